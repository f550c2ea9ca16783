#pragma once
#include "core/PageState.h"
#include "match/before/ScreenBlocks.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Quorvela::CompetitionPages {

using ScreenBlocks::Placer;

// The frame of a competition page with one slide: the page's root, its slide behaviour and the holder of
// the slide's layout. The page template fills the content, then Finish names the page and shows it.
template <class Page, class SlideType> struct OneSlidePage {
    platform::SceneObject* page = nullptr;
    SlideType* slide = nullptr;
    platform::SceneObject* content = nullptr;

    static OneSlidePage Make(platform::SceneObject* parent, platform::Vec2 contentPosition) {
        auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, Page::LOAD_PATH, SlideName());
        auto* slideObject = &slideRect->GetSceneObject();
        OneSlidePage made;
        made.page = slideObject->Parent()->Parent();
        made.slide = slideObject->template AddComponent<SlideType>();
        made.content = ScreenBlocks::Holder(slideObject, "contentHolder", {1080, 1600}, contentPosition);
        return made;
    }
    platform::SceneObject* Finish(PageState state) {
        page->template AddComponent<Page>()->pageState = state;
        page->SetActive(true);
        return page;
    }
    static void Register(platform::SceneObject* (*build)(platform::SceneObject*)) {
        platform::Resources::Register(std::string("Pages/") + Page::LOAD_PATH, build);
    }

private:
    static std::string SlideName() {
        std::string name = Page::LOAD_PATH;
        // "LadderMatch_Page" holds "LadderMatch_Slide".
        if (const auto at = name.rfind("_Page"); at != std::string::npos)
            name.replace(at, 5, "_Slide");
        return name;
    }
};

} // namespace Quorvela::CompetitionPages
