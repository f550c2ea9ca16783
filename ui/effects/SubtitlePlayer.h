#pragma once
#include "platform/engine/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {
class Text;
}

namespace Quorvela {

// One subtitle: a localisation term shown from the first to the second second, both included.
struct SubtitleInfo {
    std::string term;
    std::pair<float, float> time;
};

// The subtitles of a video, searched in order.
struct SubtitlePlayerDataConfig {
    std::vector<SubtitleInfo> subtitles;
};

// Shows the subtitle of the video's play time; the label changes only when the term does.
class SubtitlePlayer : public platform::Component {
public:
    platform::Text* subtitleLabel = nullptr;
    SubtitlePlayerDataConfig subtitleData;

    void Playback(float currentTime);

    const std::string& SubtitleTerm() const { return subtitleTerm; }
    const std::string& CurrentDisplayedTerm() const { return currentDisplayedTerm; }

private:
    std::string subtitleTerm;
    std::string currentDisplayedTerm;
};

} // namespace Quorvela
