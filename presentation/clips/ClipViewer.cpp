#include "presentation/clips/ClipViewer.h"

#include "platform/engine/Resources.h"

namespace Quorvela::Dravonel::Animation {

bool ClipViewer::PrepareSequenceData(std::vector<MatchAction>& minuteData) {
    ClearData();
    if (playersList.empty())
        return false;
    // Position in the list: an action without a clip counts, a clip marked empty does not.
    int position = 0;
    for (auto& action : minuteData) {
        if (!action.vid || action.vid->id.empty()) {
            ++position;
            continue;
        }
        if (action.vid->empty)
            continue;
        const int index = position++;
        if (!platform::Resources::Has("Clips/" + action.vid->id))
            continue;
        action.indexer = index;
        ClipAction clip;
        clip.clipName = action.vid->id;
        clip.clipLenght = kStandInClipLength;
        clip.sound1Start = kStandInSound1At;
        clip.textStart = kStandInTextAt;
        clip.sound2Start = kStandInSound2At;
        clip.sound1Volume = 1;
        clip.sound2Volume = 1;
        clip.ClipMatchAction = std::make_shared<MatchAction>(action);
        clips_.push_back(std::move(clip));
    }
    return !clips_.empty();
}

void ClipViewer::Play(bool noNames) {
    noNames_ = noNames;
    playing_.Stop();
    if (!clips_.empty())
        playing_ = StartTask(PlaySequence());
}

void ClipViewer::ClearData() {
    playing_.Stop();
    playing_ = {};
    clips_.clear();
}

platform::Task ClipViewer::PlaySequence() {
    // The handlers may clear the viewer; play from a copy.
    const std::vector<ClipAction> clips = clips_;
    for (const auto& clip : clips) {
        co_await platform::Seconds(clip.sound1Start);
        OnClipSound1Start.Invoke(clip);
        co_await platform::Seconds(clip.textStart - clip.sound1Start);
        OnClipTextStart.Invoke(clip);
        co_await platform::Seconds(clip.sound2Start - clip.textStart);
        OnClipSound2Start.Invoke(clip);
        co_await platform::Seconds(clip.clipLenght - clip.sound2Start);
        OnClipComplete.Invoke(clip.clipName);
    }
    clips_.clear();
    OnSequenceComplete.Invoke();
}

} // namespace Quorvela::Dravonel::Animation
