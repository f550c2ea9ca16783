#pragma once

namespace platform {
class RawImage;
class SceneObject;
} // namespace platform

namespace Quorvela {

class IntroVideo_Slide;

// The intro film of the game's own: two teams of robots and a ball on a floodlit pitch at night, drawn by
// the 3D renderer into the film's picture, the camera drifting along the touchline while the film
// plays. It stands far from the interface on a layer of its own, under the page.
struct IntroFilmStudio {
    static constexpr int RENDER_LAYER = 17;
    // The film's picture, in pixels (portrait, as the screen).
    static constexpr int WIDTH = 540, HEIGHT = 960;

    // Builds the scene under the page and shows it on the film's picture; its motion lives as long as
    // the slide.
    static void Build(platform::SceneObject* page, platform::RawImage* film, IntroVideo_Slide* slide);
};

} // namespace Quorvela
