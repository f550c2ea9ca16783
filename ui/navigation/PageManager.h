#pragma once
#include "core/PageState.h"
#include "platform/ui/Image.h"
#include "ui/navigation/HistoryElement.h"
#include "ui/navigation/PageConfig.h"
#include "ui/navigation/PageInfo.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class LoadingOverlay;
class SlideSwipeInput;
class TopAppBar;

// The single owner of navigation: switches the page shown, keeps the history the back button walks and
// publishes the current page and slide to every listener. Lives on one scene object for the whole run;
// the first instance registers itself, a later one destroys itself.
class PageManager : public platform::Component {
public:
    using PageManagerEvent = platform::Event<>;
    static constexpr char OPTS_START_SLIDE[] = "start_At_Slide";

    static PageManager* Instance();
    static bool IsInstantiated() { return Instance() != nullptr; }
    // Raised whenever CurrentPageInfo is published.
    static PageManagerEvent& OnPageDataUpdated();
    // Raised at every page switch, before the new page is created (the render service clears its
    // picture cache here).
    static PageManagerEvent& OnPageChange();
    // While set, UnblockSliding is refused.
    static inline bool forceBlockSliding = false;

    // Scene wiring.
    platform::SceneObject* mainCanvas = nullptr;
    platform::SceneObject* pageHolder = nullptr;
    platform::Image* pageBackground = nullptr;
    LoadingOverlay* loadingSpinner = nullptr;
    TopAppBar* topBar = nullptr;
    SlideSwipeInput* slideSwipeInput = nullptr;
    // Shows the quit confirmation when the history is empty: the confirm modal's quit variant unless
    // replaced.
    std::function<void()> showQuitConfirmation;

    void ShowPage(PageState state, bool addHistory = true, int startAtSlide = 0);
    void ShowPage(PageState state, PageOptionsPtr opts, bool addHistory = true, int startAtSlide = 0);
    // ShowPage on the run's page manager; before there is one the switch is logged and dropped.
    static void Navigate(PageState state, PageOptionsPtr opts, bool addHistory, int startAtSlide);
    void ReloadPage();
    void ReloadPageAndSlide();
    void GoToSlide(int index, bool animate, std::function<void()> onFinish = {});
    void HistoryGoBack();
    bool HistoryExists() const { return !historyStack_.empty(); }
    void HistoryClear() { historyStack_.clear(); }
    const std::vector<HistoryElement>& History() const { return historyStack_; }
    const std::optional<HistoryElement>& CurrentHistoryElement() const { return currentHistoryElement_; }
    // The current options, or a new empty bag (not stored) when there are none.
    PageOptionsPtr GetPageOptions() const;
    void AddOptionsToCurrentPageHistory(PageOptionsPtr opts);
    void UpdatePageInfo(PageInfo info);
    void UpdateOptionsSlideIndex(int index);

    const PageInfo& CurrentPageInfo() const { return currentPageInfo_; }
    PageInfo& MutableCurrentPageInfo() { return currentPageInfo_; }
    const Quorvela::PageConfig& PageConfig() const { return pageConfig_; }
    void SetPageConfig(Quorvela::PageConfig config) { pageConfig_ = std::move(config); }
    // The width of the main canvas, which is the width of one slide.
    float SlideWidth() const;

    // Shows the picture as the backdrop behind every page: image on, picture set, opaque white.
    void SetBackground(platform::SpritePtr sprite);

    static void ShowLoadingOverlay();
    static void HideLoadingOverlay();
    void PrivateShowLoadingOverlay();
    void PrivateHideLoadingOverlay();
    // Blocks of page sliding are counted per holder (an overlay, a card): sliding is blocked while any
    // holder blocks it, and one holder's release leaves the others' blocks in place. The calls without a
    // holder share one anonymous holder.
    static void BlockSliding(const void* holder = nullptr);
    static void UnblockSliding(const void* holder = nullptr);
    static void SetBlockSliding(bool block);
    void PrivateBlockSliding(const void* holder = nullptr);
    void PrivateUnblockSliding(const void* holder = nullptr);
    void PrivateSetBlockSliding(bool block);
    bool SlidingBlocked() const { return !slidingHolders_.empty(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Task SetupPage(PageState state, PageOptionsPtr options, bool addHistory, int startAtSlide);
    void ClearPageHolder();
    void CreatePage();

    Quorvela::PageConfig pageConfig_;
    PageInfo currentPageInfo_;
    std::vector<HistoryElement> historyStack_;
    std::optional<HistoryElement> currentHistoryElement_;
    std::set<const void*> slidingHolders_; // who blocks page sliding now (null: the anonymous holder)
};

} // namespace Quorvela
