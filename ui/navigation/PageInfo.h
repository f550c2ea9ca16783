#pragma once
#include "core/PageState.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/Weak.h"

#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class GamePage;
class Slide;

// The published record of the page and slide now shown. A new record replaces it at every
// publication, so a holder of an old one keeps a stale record.
struct PageInfo {
    platform::Weak<GamePage> Page;
    Quorvela::PageState PageState = Quorvela::PageState::EMPTY;
    PageOptionsPtr PageOptions;
    platform::Weak<Quorvela::Slide> Slide;
    // The page's slides in container order; an entry is empty for an inactive child or one without a slide.
    std::vector<platform::Weak<Quorvela::Slide>> SlideScripts;
    int SlideIndex = 0;
    int NumberOfSlides = 0;
    platform::Weak<platform::SceneObject> SlideContainer;
    std::string SlideName;
};

} // namespace Quorvela
