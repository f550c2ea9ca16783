#pragma once
#include "ui/navigation/GamePage.h"

#include "platform/engine/Math.h"

#include <string>

namespace platform {
class SceneObject;
}

namespace Quorvela {

struct SubtitlePlayerDataConfig;

// The intro film page of the new-user road (INTRO_VIDEO): a plain page with one slide, IntroVideo_Slide.
class IntroVideo_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "IntroVideo_Page";
    static constexpr char CLIP[] = "intro";
    static constexpr char SUBTITLES[] = "config/introSubtitles.json";
    // The night sky of the film, a near-black blue.
    static constexpr platform::Color FILM_STAND_IN{0.04f, 0.05f, 0.08f, 1};
    // Behind the subtitles.
    static constexpr platform::Color SUBTITLE_BAND{0.02f, 0.03f, 0.05f, 0.7f};

    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
    // The film's subtitles from the built-in table; none (error logged) when it is missing or damaged.
    static SubtitlePlayerDataConfig LoadSubtitles(const std::string& resource);
};

} // namespace Quorvela
