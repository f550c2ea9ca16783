/*
 * Looks up the subtitle for the given play time from scratch on each call, so jumping backwards
 * works too, and touches the label only on a change.
 */
#include "ui/effects/SubtitlePlayer.h"

#include "platform/i18n/Localization.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void SubtitlePlayer::Playback(float currentTime) {
    subtitleTerm.clear();
    for (const auto& subtitle : subtitleData.subtitles) {
        // The first match wins: with ranges 1 to 3 and 3 to 5, time 3 shows the first.
        if (subtitle.time.first <= currentTime && currentTime <= subtitle.time.second) {
            subtitleTerm = subtitle.term;
            break;
        }
    }
    if (subtitleTerm == currentDisplayedTerm)
        return;
    // An empty term, as in a gap between subtitles, blanks the label without a translation lookup.
    if (subtitleLabel)
        subtitleLabel->SetText(subtitleTerm.empty()
                                   ? std::string()
                                   : platform::Localization::Instance().TranslateOrEmpty(subtitleTerm));
    currentDisplayedTerm = subtitleTerm;
}

} // namespace Quorvela
