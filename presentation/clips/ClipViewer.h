#pragma once
#include "match/controller/MatchControllerData.h"
#include "presentation/clips/ClipAction.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvela::Dravonel::Animation {

// The 3D highlight clip viewer. For one list of match actions it prepares a clip for every action whose
// video names a clip template under "Clips/", plays them in order and raises the cue events of each.
// For now a prepared clip is a stand-in of fixed length with its cues at fixed offsets: the 3D actors,
// the clip controllers and the timing table come with the clips themselves. No clip templates ship yet,
// so a list of the live match prepares nothing and is shown as texts. Main thread only.
class ClipViewer : public platform::Component {
public:
    using MatchAction = MatchControllerData::MatchAction;
    // The stand-in clip: its length and when its caption and sounds are due, in seconds from its start.
    static constexpr float kStandInClipLength = 2.0f;
    static constexpr float kStandInSound1At = 0.2f;
    static constexpr float kStandInTextAt = 0.5f;
    static constexpr float kStandInSound2At = 1.2f;

    platform::Event<const ClipAction&> OnClipTextStart;
    platform::Event<const ClipAction&> OnClipSound1Start;
    platform::Event<const ClipAction&> OnClipSound2Start;
    platform::Event<const std::string&> OnClipComplete;
    platform::Event<> OnSequenceComplete;

    std::vector<std::shared_ptr<MatchPlayer>> playersList;

    void SetupPlayers(std::vector<std::shared_ptr<MatchPlayer>> matchPlayersList) {
        playersList = std::move(matchPlayersList);
    }
    // Prepares a clip for each action whose video names an existing template, writing the action's
    // position in the list to its indexer; true when at least one was prepared. Nothing without actors.
    bool PrepareSequenceData(std::vector<MatchAction>& minuteData);
    void Play(bool noNames);
    // Stops playback and forgets the prepared clips.
    void ClearData();
    std::size_t PreparedClips() const { return clips_.size(); }

private:
    platform::Task PlaySequence();

    std::vector<ClipAction> clips_;
    platform::TaskHandle playing_{};
    bool noNames_ = false;
};

} // namespace Quorvela::Dravonel::Animation

namespace Quorvela {
using Dravonel::Animation::ClipViewer;
}
