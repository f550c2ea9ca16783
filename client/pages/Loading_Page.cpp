/*
 * Registers the loading page's template and drives its progress bar. The template builds the bar
 * and its fill, gives the fill to the slide and then wakes the slide, which records the fill's
 * full width and hooks itself to AppInitializer::OnLoaderUpdate. From then on, each start-up
 * report widens the fill by one step. The width recorded at waking is the scale for the later
 * steps, so the fill must have its full size by then.
 */
#include "client/pages/Loading_Page.h"

#include "client/pages/PageLayout.h"
#include "client/startup/AppInitializer.h"
#include "ui/navigation/GamePage.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

void Loading_Slide::Awake() {
    auto* rect = fill ? fill->GetComponent<platform::RectTransform>() : nullptr;
    fillBarMaxLength = rect ? rect->SizeDelta().x : 0;
    if (fill)
        fill->SetActive(false);
    AppInitializer::OnLoaderUpdate = platform::OwnedCallback<>(WeakThis(), [this] { OnLoaderUpdate(); });
}

// With the nine steps of this bar and a fill 600 wide, the third call gives 3 / 9 * 600 = 200. A
// report after the last step still counts but leaves the bar full.
void Loading_Slide::OnLoaderUpdate() {
    if (!fill)
        return;
    fill->SetActive(true);
    ++currentProgress;
    if (currentProgress > AppInitializer::PROGRESS_STEPS)
        return;
    if (auto* rect = fill->GetComponent<platform::RectTransform>()) {
        auto size = rect->SizeDelta();
        // The cast comes before the division; in whole numbers the quotient would stay 0 until the
        // last step.
        size.x = static_cast<float>(currentProgress) / AppInitializer::PROGRESS_STEPS * fillBarMaxLength;
        rect->SetSizeDelta(size);
    }
}

void Loading_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + TEMPLATE, [](platform::SceneObject* parent) {
        auto* page = PageLayout::Page(TEMPLATE, parent);
        auto* slideObject = PageLayout::SlideObject("Loading_Slide", page);
        auto* bar = PageLayout::Rect("Bar", slideObject, {0, -200}, {600, 24});
        bar->AddComponent<platform::Image>()->SetColor({0.1f, 0.1f, 0.15f, 1});
        auto* fill = PageLayout::Rect("Fill", bar, {0, 0}, {600, 24});
        if (auto* rect = fill->GetComponent<platform::RectTransform>()) {
            // Grows from the bar's left end.
            rect->SetAnchorMin({0, 0.5f});
            rect->SetAnchorMax({0, 0.5f});
            rect->SetPivot({0, 0.5f});
            rect->SetAnchoredPosition({0, 0});
        }
        fill->AddComponent<platform::Image>()->SetColor({0.95f, 0.76f, 0.05f, 1});
        // The fill is wired before the slide wakes, so the slide reads the full width.
        slideObject->SetActive(false);
        auto* slide = slideObject->AddComponent<Loading_Slide>();
        // Awake on a slide without a fill would record a width of 0, and each step would then
        // scale to nothing.
        slide->fill = fill;
        slideObject->SetActive(true);
        page->AddComponent<GamePage>()->pageState = PageState::LOADING;
        return page;
    });
}

} // namespace Quorvela
