/*
 * Switches pages and keeps the history that back navigation walks. Page requests all end in
 * SetupPage, which clears the old page, updates history, stores the new state and options,
 * announces the change and only then builds the template. The built GamePage later reports its
 * slides through UpdatePageInfo, which replaces the record and notifies listeners. Static entry
 * points act on the instance claimed in Awake and do nothing, or just log, without one. Sliding is
 * blocked per holder, so separate callers can overlap.
 */
#include "ui/navigation/PageManager.h"
#include "platform/engine/ComponentSlot.h"
#include "ui/photo/PhotoShootService.h"

#include "core/ApiLoadingOverlay.h"
#include "core/BackgroundConfig.h"

#include "session/TutorialManager.h"
#include "ui/confirm/Confirm_Modal.h"
#include "ui/navigation/AppStartState.h"
#include "ui/navigation/LoadingOverlay.h"
#include "ui/navigation/PageBackActionInterception.h"
#include "ui/navigation/PageStateNames.h"
#include "ui/navigation/Slide.h"
#include "ui/navigation/SlideSwipeInput.h"
#include "ui/navigation/TopAppBar.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {
namespace {

// The game-API client hides the overlay through the page manager of the moment.
class PageManagerLoadingOverlay final : public ApiLoadingOverlay {
public:
    void Hide() override { PageManager::HideLoadingOverlay(); }
};

struct Statics {
    platform::ComponentSlot<PageManager> instance;
    PageManager::PageManagerEvent pageDataUpdated;
    PageManager::PageManagerEvent pageChange;
};

Statics& State() {
    return platform::Singleton<Statics>([](Statics& statics) {
        statics.instance.Reset();
        statics.pageDataUpdated.Clear();
        statics.pageChange.Clear();
        // forceBlockSliding is a static of PageManager, outside Statics, so it is put back
        // separately.
        PageManager::forceBlockSliding = false;
    });
}

} // namespace

PageManager* PageManager::Instance() {
    return State().instance.Get();
}
PageManager::PageManagerEvent& PageManager::OnPageDataUpdated() {
    return State().pageDataUpdated;
}
PageManager::PageManagerEvent& PageManager::OnPageChange() {
    return State().pageChange;
}

void PageManager::Awake() {
    // When another manager already holds the slot, this object is removed and must not go on to
    // load a registry or replace the installed loading overlay.
    if (!State().instance.Claim(*this, platform::SlotTaken::RemoveObject))
        return;
    GetSceneObject().DontDestroyOnLoad();
    // A private copy of the registry, so a change made at run time never reaches the table.
    pageConfig_ = Quorvela::PageConfig::Load();
    pageConfig_.PreloadPagePrefabs();
    ApiLoadingOverlay::Install(std::make_shared<PageManagerLoadingOverlay>());
    if (!showQuitConfirmation)
        showQuitConfirmation = [] { Confirm_Modal::ShowQuitConfirmation(); };
}

void PageManager::OnDestroy() {
    State().instance.Release(*this);
}

float PageManager::SlideWidth() const {
    // A width of 0 makes GamePage place all its slides at x 0.
    if (!mainCanvas)
        return 0;
    if (auto* rect = mainCanvas->GetComponent<platform::RectTransform>())
        return rect->Width();
    return 0;
}

void PageManager::ShowPage(PageState state, bool addHistory, int startAtSlide) {
    ShowPage(state, PageOptions::GetInstance(), addHistory, startAtSlide);
}

void PageManager::ShowPage(PageState state, PageOptionsPtr opts, bool addHistory, int startAtSlide) {
    StartTask(SetupPage(state, std::move(opts), addHistory, startAtSlide));
}

void PageManager::Navigate(PageState state, PageOptionsPtr opts, bool addHistory, int startAtSlide) {
    if (auto* manager = Instance()) {
        manager->ShowPage(state, std::move(opts), addHistory, startAtSlide);
        return;
    }
    platform::Log::Info("no page manager: page " + std::to_string(static_cast<int>(state)) + " (history " +
                        (addHistory ? "on" : "off") + ", slide " + std::to_string(startAtSlide) +
                        ") not shown");
}

void PageManager::ReloadPage() {
    ShowPage(currentPageInfo_.PageState, PageOptions::GetInstance(), true, 0);
}

void PageManager::ReloadPageAndSlide() {
    // History stays off, so reloading on slide 2 leaves the stack alone and reopens at index 2.
    ShowPage(currentPageInfo_.PageState, PageOptions::GetInstance(), false, currentPageInfo_.SlideIndex);
}

void PageManager::GoToSlide(int index, bool animate, std::function<void()> onFinish) {
    if (slideSwipeInput)
        slideSwipeInput->GoToSlide(index, animate, std::move(onFinish));
}

void PageManager::HistoryGoBack() {
    if (!historyStack_.empty()) {
        // Copied, because pop_back destroys the entry.
        HistoryElement back = historyStack_.back();
        historyStack_.pop_back();
        // The page being left is forgotten so SetupPage does not push it. With A and B stacked and
        // C shown, back pops B and leaves A; if C were still recorded it would be pushed and the
        // next press would return to it.
        currentHistoryElement_.reset();
        // Slide 0 adds no start-slide option, so one already in the stored options still decides
        // where the page opens.
        ShowPage(back.GetPageState(), back.GetOptions(), true, 0);
        if (auto* sound = SoundManager::Instance())
            sound->soundConfig.generalBack.Play();
        return;
    }
    if (showQuitConfirmation)
        showQuitConfirmation();
    else
        platform::Log::Error("history is empty and no quit confirmation is installed");
}

PageOptionsPtr PageManager::GetPageOptions() const {
    // The fallback matters to GamePage::StartSlide, which dereferences the result unchecked.
    return currentPageInfo_.PageOptions ? currentPageInfo_.PageOptions : PageOptions::GetInstance();
}

void PageManager::AddOptionsToCurrentPageHistory(PageOptionsPtr opts) {
    // Only the entry for a later return changes; the options in the current page info stay as they
    // are.
    if (currentHistoryElement_)
        currentHistoryElement_.emplace(currentPageInfo_.PageState, std::move(opts));
}

void PageManager::UpdatePageInfo(PageInfo info) {
    // Stored first, so listeners that read the current page info see the new record.
    currentPageInfo_ = std::move(info);
    OnPageDataUpdated().Invoke();
}

void PageManager::UpdateOptionsSlideIndex(int) {
    if (!currentPageInfo_.PageOptions)
        currentPageInfo_.PageOptions = PageOptions::GetInstance();
    currentPageInfo_.PageOptions->SetCurrentSlide();
}

platform::Task PageManager::SetupPage(PageState state, PageOptionsPtr options, bool addHistory,
                                      int startAtSlide) {
    if (!options)
        options = PageOptions::GetInstance();
    // Slides unsubscribe before their objects are destroyed and before the record that lists them
    // is reset below.
    for (auto& slide : currentPageInfo_.SlideScripts)
        if (auto* s = slide.Get())
            s->UnsubscribePageUpdate();
    ClearPageHolder();
    // The old page's back overrides go with it.
    PageBackActionInterception::ClearStack(PageBackActionInterception::InterceptType::PAGE);
    currentPageInfo_ = PageInfo();
    if (loadingSpinner && loadingSpinner->LoadingSpinnerIsActive())
        HideLoadingOverlay();
    // Written into the options object itself, which the history entry below also holds, so the
    // entry carries it as well. GamePage::StartSlide reads it when the new page starts.
    if (startAtSlide > 0)
        options->Add(OPTS_START_SLIDE, startAtSlide);
    // The match redirect only hands on to the match it fetched: it is never a page to come back to, as
    // going back to it would fetch and replay that match.
    if (currentHistoryElement_ && currentHistoryElement_->GetPageState() == PageState::MATCHES_REDIRECT &&
        state != PageState::MATCHES_REDIRECT)
        currentHistoryElement_.reset();
    // With history off the recorded page stays: A with history, B without, then C with history
    // pushes A, so back from C skips B.
    if (addHistory && !TutorialManager::TutorialInProgress) {
        if (currentHistoryElement_) {
            // Showing the recorded page again over a non-empty stack only renews its entry. After
            // A, B, B the stack holds just A.
            if (historyStack_.empty() || currentHistoryElement_->GetPageState() != state)
                historyStack_.push_back(*currentHistoryElement_);
        }
        currentHistoryElement_.emplace(state, options);
    }
    // CreatePage takes the state from this record and GamePage takes the options, so both are set
    // before the event and the build.
    currentPageInfo_.PageState = state;
    currentPageInfo_.PageOptions = options;
    // The old page's pictures go back; the studio drops them at the end of this frame.
    if (auto* studio = PhotoShootService::Instance())
        studio->ClearCache();
    OnPageChange().Invoke();
    CreatePage();
    // Once the application runs, what the old page held is let go of before the new page's next frame;
    // during start-up the new page only gets its first frame.
    if (AppStartState::AppStarted() && AppStartState::releaseMemory)
        co_await AppStartState::releaseMemory();
    co_await platform::NextFrame();
}

void PageManager::ClearPageHolder() {
    if (!pageHolder)
        return;
    pageHolder->DestroyChildren();
}

void PageManager::CreatePage() {
    const PageState state = currentPageInfo_.PageState;
    const PageDefinition* definition = pageConfig_.GetPageDefinition(state);
    if (!definition) {
        // A state without a name is logged by its number.
        std::string name(EnumName(state));
        if (name.empty())
            name = std::to_string(static_cast<int>(state));
        platform::Log::Error("Page definition doesnt exist. Current State>>" + name);
        return;
    }
    if (topBar)
        topBar->ToggleVisibility(definition->showTopAppBar, false);
    // Without a picture the previous backdrop stays.
    if (auto sprite = BackgroundConfig::Instance().GetBackgroundSprite(
            static_cast<BackgroundType>(definition->background)))
        SetBackground(std::move(sprite));
    if (!pageHolder) {
        platform::Log::Error("page manager has no page holder; page " + definition->loadPath +
                             " not created");
        return;
    }
    // The result is not needed: a failed build has been logged, and a built page publishes itself
    // from GamePage::Start.
    pageConfig_.LoadPagePrefab(*definition, pageHolder);
}

void PageManager::SetBackground(platform::SpritePtr sprite) {
    if (!pageBackground)
        return;
    pageBackground->SetEnabled(true);
    pageBackground->SetSprite(std::move(sprite));
    pageBackground->SetColor({1, 1, 1, 1});
}

void PageManager::ShowLoadingOverlay() {
    if (auto* manager = Instance())
        manager->PrivateShowLoadingOverlay();
}

void PageManager::HideLoadingOverlay() {
    if (auto* manager = Instance())
        manager->PrivateHideLoadingOverlay();
}

void PageManager::PrivateShowLoadingOverlay() {
    if (loadingSpinner)
        loadingSpinner->Show();
}

void PageManager::PrivateHideLoadingOverlay() {
    if (loadingSpinner)
        loadingSpinner->Hide();
}

void PageManager::BlockSliding(const void* holder) {
    if (auto* manager = Instance())
        manager->PrivateBlockSliding(holder);
}

void PageManager::UnblockSliding(const void* holder) {
    // While the force flag is set the holder stays recorded, so lifting the block takes another
    // call once the flag is off.
    if (forceBlockSliding)
        return;
    if (auto* manager = Instance())
        manager->PrivateUnblockSliding(holder);
}

void PageManager::SetBlockSliding(bool block) {
    if (auto* manager = Instance())
        manager->PrivateSetBlockSliding(block);
}

void PageManager::PrivateBlockSliding(const void* holder) {
    // The holder pointer is only a key and is not dereferenced here.
    slidingHolders_.insert(holder);
    if (slideSwipeInput)
        slideSwipeInput->blockSlideMovement = true;
}
void PageManager::PrivateUnblockSliding(const void* holder) {
    slidingHolders_.erase(holder);
    // Asked again instead of set to false, since another holder may still be blocking.
    if (slideSwipeInput)
        slideSwipeInput->blockSlideMovement = SlidingBlocked();
}

void PageManager::PrivateSetBlockSliding(bool block) {
    // The unkeyed form uses the default holder argument, so it shares the bookkeeping with the
    // keyed calls.
    if (block)
        PrivateBlockSliding();
    else
        PrivateUnblockSliding();
}

} // namespace Quorvela
