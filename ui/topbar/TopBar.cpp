/*
 * Builds the strip along the top of the screen and keeps it in step with the current page, the
 * shop alert and the player's credits. Create assembles the parts on an inactive object and then
 * activates it, so Awake can attach the click handlers and subscribe to page updates. Each page
 * update runs Refresh, which passes the page's data on to the title, slide dots, swipe arrows,
 * back button, assistant and testing banner. ToggleVisibility slides the strip in or out, and
 * UpdateCredits counts the balance to its new value. The visibility and blocking flags are static,
 * so they belong to no single bar.
 */
#include "ui/topbar/TopBar.h"

#include "core/Alerts.h"
#include "core/Config.h"
#include "core/tween/LeanTweenHelper.h"
#include "platform/engine/OwnedCallback.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/icons/IconTable.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/AppStartState.h"
#include "ui/navigation/BackLogic.h"
#include "ui/navigation/PageBackActionInterception.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/Slide.h"
#include "ui/topbar/TopBarServices.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// Clearing the event also puts the static flags back to false, so listeners and flags start over
// together.
platform::Event<>& MainMenuOpenEvent() {
    return platform::Singleton<platform::Event<>>([](platform::Event<>& event) {
        event.Clear();
        TopBar::IsVisible = false;
        TopBar::CreditsUpdatingHalted = false;
        TopBar::BlockMainMenuOpen = false;
        TopBar::blockShopMenu = false;
    });
}

void SetShown(platform::Component* part, bool shown) {
    if (part)
        part->GetSceneObject().SetActive(shown);
}

platform::RectTransform* Part(const std::string& name, platform::SceneObject* parent, platform::Vec2 at,
                              platform::Vec2 size) {
    auto* rect = platform::RectTransform::Create(name, parent);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

platform::Text* Label(const std::string& name, platform::SceneObject* parent, platform::Vec2 at,
                      platform::Vec2 size) {
    return Part(name, parent, at, size)->GetSceneObject().AddComponent<platform::Text>();
}

ButtonClickBehaviour* Button(const std::string& name, platform::SceneObject* parent, platform::Vec2 at) {
    auto& object = Part(name, parent, at, {112, 112})->GetSceneObject();
    // Alpha 0 keeps the 112 by 112 button area itself invisible; what the player sees is the icon
    // placed inside it. Centred at x -480, the back button covers -536 to -424 of a strip that
    // ends at -540.
    object.AddComponent<platform::Image>()->SetColor({1, 1, 1, 0});
    object.AddComponent<platform::Button>();
    return object.AddComponent<ButtonClickBehaviour>();
}

} // namespace

platform::Event<>& TopBar::OnMainMenuOpen() {
    return MainMenuOpenEvent();
}

TopBar* TopBar::Current() {
    auto* pages = PageManager::Instance();
    // The cast gives null when the page manager holds no bar or one of another type.
    return pages ? dynamic_cast<TopBar*>(pages->topBar) : nullptr;
}

platform::SceneObject* TopBar::MainMenuButton() {
    auto* bar = Current();
    return bar && bar->buttonMainMenu ? &bar->buttonMainMenu->GetSceneObject() : nullptr;
}

TopBar* TopBar::Create(platform::SceneObject* parent) {
    auto* rootRect = platform::RectTransform::Create("TopBar", parent);
    rootRect->Stretch();
    auto* root = &rootRect->GetSceneObject();
    // The parts are wired before the behaviour wakes.
    root->SetActive(false);
    // Added while the root is inactive, so Awake waits for SetActive(true) at the end; a button or
    // label set after that call would miss its handler or colour.
    auto* bar = root->AddComponent<TopBar>();
    bar->canvas = root->AddComponent<platform::Canvas>();
    // The strip moves inside the canvas, which spans the screen.
    auto* barRect = platform::RectTransform::Create("rect", root);
    // Hangs from the top edge, so HIDDEN_Y lifts it just off the screen.
    barRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    barRect->SetPivot({0.5f, 1});
    barRect->SetSizeDelta({1080, 128});
    bar->rect = barRect;
    auto* object = &barRect->GetSceneObject();

    bar->buttonBack = Button("buttonBack", object, {-480, 0});
    auto* backImage = Part("buttonBackImage", &bar->buttonBack->GetSceneObject(), {0, 0}, {64, 64});
    bar->buttonBackImage = backImage->GetSceneObject().AddComponent<platform::Image>();
    IconTable::Show(bar->buttonBackImage, "back");
    bar->labelSlideName = Label("labelSlideName", object, {-150, 0}, {480, 80});
    // Between the page-assistant button (to x 152) and the shop button (from x 304); a long balance
    // shrinks to fit rather than run under either.
    bar->labelCurrency = Label("labelCurrency", object, {230, 0}, {146, 80});
    // The size the label starts with is the upper limit, so a short balance keeps it and only a
    // long one shrinks, down to 18.
    bar->labelCurrency->SetFontSizeMax(bar->labelCurrency->FontSize());
    bar->labelCurrency->SetFontSizeMin(18);
    bar->labelCurrency->SetAutoSize(true);
    bar->buttonShop = Button("buttonShop", object, {360, 0});
    bar->shopSaleFlashEffect =
        Part("shopSaleFlashEffect", &bar->buttonShop->GetSceneObject(), {0, 0}, {112, 112})
            ->GetSceneObject()
            .AddComponent<platform::Image>();
    bar->shopSaleFlashEffect->GetSceneObject().SetActive(false);
    IconTable::Show(Part("icon", &bar->buttonShop->GetSceneObject(), {0, 0}, {72, 72})
                        ->GetSceneObject()
                        .AddComponent<platform::Image>(),
                    "shop");
    bar->buttonMainMenu = Button("buttonMainMenu", object, {480, 0});
    bar->cornerMenuGlow = Part("cornerMenuGlow", &bar->buttonMainMenu->GetSceneObject(), {0, 0}, {140, 140})
                              ->GetSceneObject()
                              .AddComponent<platform::Image>();
    // A faint halo behind the menu icon rather than a plain square.
    bar->cornerMenuGlow->SetSprite(TemplateBlocks::Disc(140));
    bar->cornerMenuGlow->SetColor({1, 1, 1, 0.12f});
    IconTable::Show(Part("icon", &bar->buttonMainMenu->GetSceneObject(), {0, 0}, {72, 72})
                        ->GetSceneObject()
                        .AddComponent<platform::Image>(),
                    "menu");

    bar->slideIndicatorBG = Part("slideIndicatorBG", object, {0, -56}, {0, SLIDE_DOT_BAR_HEIGHT});
    bar->slideIndicatorBG->GetSceneObject().AddComponent<platform::Image>()->SetColor({1, 1, 1, 0.25f});
    bar->slideIndicatorActiveDot =
        Part("slideIndicatorActiveDot", &bar->slideIndicatorBG->GetSceneObject(), {0, 0}, {16, 16})
            ->GetSceneObject()
            .AddComponent<platform::Image>();
    bar->slideIndicatorActiveDot->SetSprite(TemplateBlocks::Disc(16));

    bar->swipeIndicatorHolder = &Part("swipeIndicatorHolder", object, {0, -960}, {1080, 0})->GetSceneObject();
    bar->swipeIndicatorArrowLeft =
        Part("swipeIndicatorArrowLeft", bar->swipeIndicatorHolder, {0, 0}, {40, 80});
    IconTable::Show(bar->swipeIndicatorArrowLeft->GetSceneObject().AddComponent<platform::Image>(),
                    "arrow_left");
    bar->swipeIndicatorArrowLeft->GetSceneObject().GetTransform().SetLocalPosition({-SWIPE_ARROW_X, 0, 0});
    bar->swipeIndicatorArrowRight =
        Part("swipeIndicatorArrowRight", bar->swipeIndicatorHolder, {0, 0}, {40, 80});
    IconTable::Show(bar->swipeIndicatorArrowRight->GetSceneObject().AddComponent<platform::Image>(),
                    "arrow_right");
    bar->swipeIndicatorArrowRight->GetSceneObject().GetTransform().SetLocalPosition({SWIPE_ARROW_X, 0, 0});

    bar->testingTextBackground = Part("testingTextBackground", object, {0, 40}, {1080, 32})
                                     ->GetSceneObject()
                                     .AddComponent<platform::Image>();
    bar->testingTextBackground->SetColor({0.8f, 0.1f, 0.1f, 0.8f});
    bar->testingText =
        Label("testingText", &bar->testingTextBackground->GetSceneObject(), {0, 0}, {1080, 32});
    bar->testingTextBackground->GetSceneObject().SetActive(false);
    root->SetActive(true);
    return bar;
}

void TopBar::Awake() {
    (void)MainMenuOpenEvent();
    // A new bar starts hidden: the strip is at its shown position, but the canvas is off.
    ToggleVisibility(false, false);
    // Held until OnDestroy, so page updates also reach a bar that is disabled; the alert
    // subscription lasts only while the bar is enabled.
    pageDataHandle = PageManager::OnPageDataUpdated().Subscribe(
        platform::OwnedCallback<>(WeakThis<TopBar>(), [this] { Refresh(); }));
    if (buttonBack)
        buttonBack->OnButtonClick =
            platform::OwnedCallback<>(WeakThis<TopBar>(), [this] { BackButtonClicked(); });
    if (buttonMainMenu)
        buttonMainMenu->OnButtonClick =
            platform::OwnedCallback<>(WeakThis<TopBar>(), [this] { MainMenuButtonClicked(); });
    if (buttonShop)
        buttonShop->OnButtonClick =
            platform::OwnedCallback<>(WeakThis<TopBar>(), [this] { ShopButtonClicked(); });
    if (labelSlideName)
        labelSlideName->SetColor(UIColorPresets::GetColorF(ColorPresets::TOPBAR_PAGENAME));
    if (labelCurrency)
        labelCurrency->SetColor(UIColorPresets::GetColorF(ColorPresets::TOPBAR_QUORCOINS));
}

void TopBar::OnEnable() {
    // Avoids a second subscription when the handle is still active.
    if (!alertsHandle.Active())
        alertsHandle = Alerts::OnAlertsUpdated.Subscribe(
            platform::OwnedCallback<>(WeakThis<TopBar>(), [this] { CheckForSale(); }));
}

void TopBar::OnDisable() {
    alertsHandle.Reset();
}

void TopBar::OnDestroy() {
    pageDataHandle.Reset();
}

void TopBar::BackButtonClicked() {
    // Hiding the back button hides only its image, so clicks can still arrive and the condition
    // has to be tested again here.
    if (ShowBackButton())
        BackLogic::GoBack();
}

void TopBar::MainMenuButtonClicked() {
    if (BlockMainMenuOpen)
        return;
    // Listeners hear of the menu before it opens, and also when there is no modal manager to open
    // it.
    OnMainMenuOpen().Invoke();
    if (auto* modals = ModalManager::Instance())
        modals->SetModalAndShow(ModalType::MAIN_MENU);
}

void TopBar::ShopButtonClicked() {
    if (blockShopMenu || TutorialManager::TutorialInProgress)
        return;
    auto shop = TopBarShopAccess::Current();
    if (shop->IsInitialized()) {
        OpenShopModal();
        return;
    }
    // Set before loading starts, so a load that finishes at once still finds its callback. The
    // overlay goes up before the load for the same reason: the callback takes it down and must not
    // run first.
    shop->SetOnInitialize(platform::OwnedCallback<>(WeakThis<TopBar>(), [this] {
        PageManager::HideLoadingOverlay();
        OpenShopModal();
    }));
    PageManager::ShowLoadingOverlay();
    shop->LoadShopProducts();
}

void TopBar::OpenShopModal() {
    if (auto* modals = ModalManager::Instance())
        modals->SetModalAndShow(ModalType::SHOP, std::make_shared<ModalData>());
}

void TopBar::Refresh() {
    auto* pages = PageManager::Instance();
    if (!pages)
        return;
    const PageInfo& info = pages->CurrentPageInfo();
    SetSlideName(info.SlideName);
    SetupSlideIndicator(info.NumberOfSlides, info.SlideIndex);
    SetupSwipeIndicatorArrows(info.NumberOfSlides, info.SlideIndex);
    RunBackButtonCheck();
    CheckPageAssistantVisibility();
    CheckTestingMode();
}

void TopBar::SetSlideName(const std::string& name) {
    if (labelSlideName)
        labelSlideName->SetText(name);
}

void TopBar::SetupSlideIndicator(int amountOfSlides, int currentSlideIndex) {
    if (!slideIndicatorBG)
        return;
    // One slide or none needs no position marker, so the indicator is hidden and the dot is left
    // as it was.
    if (amountOfSlides < 2) {
        SetShown(slideIndicatorBG, false);
        return;
    }
    SetShown(slideIndicatorBG, true);
    slideIndicatorBG->SetSizeDelta(
        {static_cast<float>(amountOfSlides) * SLIDE_DOT_SPACING, SLIDE_DOT_BAR_HEIGHT});
    if (!slideIndicatorActiveDot)
        return;
    auto& dot = slideIndicatorActiveDot->GetSceneObject();
    // The position follows the slide index: slide 0 gives x -8, slide 2 gives twice the spacing
    // less 8.
    if (auto* dotRect = dot.GetComponent<platform::RectTransform>())
        dotRect->SetAnchoredPosition({static_cast<float>(currentSlideIndex) * SLIDE_DOT_SPACING - 8, 0});
    slideIndicatorActiveDot->SetColor({1, 1, 1, 0});
    // A fade left from the previous slide change would write the same alpha as the new one.
    platform::Tweens::Cancel(dotTweenID);
    auto weakDot = slideIndicatorActiveDot->WeakThis<platform::Image>();
    dotTweenID = platform::Tweens::Value(0.f, 1.f, 0.4f,
                                         [weakDot](float alpha) {
                                             if (auto* image = weakDot.Get())
                                                 image->SetAlpha(alpha);
                                         })
                     .SetEase(platform::Ease::OutQuad)
                     .SetTarget(&dot)
                     .Id();
}

void TopBar::SetupSwipeIndicatorArrows(int amountOfSlides, int currentSlideIndex) {
    if (amountOfSlides < 2) {
        ToggleSwipeIndicatorCanvas(false);
        return;
    }
    ToggleSwipeIndicatorCanvas(true);
    // With three slides, index 0 shows only the right arrow, index 1 shows both, and index 2 only
    // the left.
    SetShown(swipeIndicatorArrowLeft, currentSlideIndex != 0);
    SetShown(swipeIndicatorArrowRight, currentSlideIndex + 1 != amountOfSlides);
}

void TopBar::ToggleSwipeIndicatorCanvas(bool toggle) {
    if (!toggle) {
        if (swipeIndicatorHolder)
            swipeIndicatorHolder->SetActive(false);
        // The pulses loop without end, so hiding the holder has to cancel them; clearing the flag
        // lets the next show start new ones.
        platform::Tweens::Cancel(swipeArrowTweenID1);
        platform::Tweens::Cancel(swipeArrowTweenID2);
        swipeArrowTweenID1 = swipeArrowTweenID2 = 0;
        isAnimatingSwipeArrows = false;
        return;
    }
    if (swipeIndicatorHolder)
        swipeIndicatorHolder->SetActive(true);
    // Refresh comes here on each update of a page with several slides; without this test the swing
    // would restart and the arrows would jump back.
    if (isAnimatingSwipeArrows)
        return;
    isAnimatingSwipeArrows = true;
    // Starts one arrow's endless swing and returns the tween id that is needed to cancel it, or 0
    // when there is no arrow.
    auto pulse = [this](platform::RectTransform* arrow, float from, float to) -> platform::TweenId {
        if (!arrow)
            return 0;
        auto& object = arrow->GetSceneObject();
        auto position = object.GetTransform().LocalPosition();
        // Back to the starting x first, since a cancelled pulse can leave the arrow anywhere along
        // its path.
        object.GetTransform().SetLocalPosition({from, position.y, position.z});
        return platform::Tweens::MoveLocalX(&object, to, SWIPE_INDICATOR_ARROW_TWEEN_TIME)
            .SetEase(SWIPE_INDICATOR_ARROW_TWEEN_TYPE)
            .SetLoops(-1, platform::LoopType::PingPong)
            .SetOwner(Owner())
            .Id();
    };
    // Both pulses start whichever arrow is shown, since visibility changes from slide to slide
    // while the pulses run on. The left one uses the negated values, so the two mirror each other.
    swipeArrowTweenID1 = pulse(swipeIndicatorArrowRight, SWIPE_ARROW_X, SWIPE_ARROW_PULSE_X);
    swipeArrowTweenID2 = pulse(swipeIndicatorArrowLeft, -SWIPE_ARROW_X, -SWIPE_ARROW_PULSE_X);
}

bool TopBar::ShowBackButton() const {
    // A tutorial overrides both reasons below for going back.
    if (TutorialManager::TutorialInProgress)
        return false;
    auto* pages = PageManager::Instance();
    // The interception check is reached only without page history, so a first page can still offer
    // back when that check says yes.
    return (pages && pages->HistoryExists()) || PageBackActionInterception::CheckForBackInterception(
                                                    PageBackActionInterception::InterceptType::ALL);
}

void TopBar::SetBackButtonVisibility(bool visible) {
    SetShown(buttonBackImage, visible);
}

void TopBar::RunBackButtonCheck() {
    SetBackButtonVisibility(ShowBackButton());
}

void TopBar::CheckPageAssistantVisibility() {
    auto* pages = PageManager::Instance();
    if (!pageAssistantButton || !pages)
        return;
    const PageInfo& info = pages->CurrentPageInfo();
    const auto* slide = info.Slide.Get();
    // With no live slide the assistant is asked about the page under EMPTY_IGNORE.
    const SlideState slideState = slide ? slide->GetSlideState() : SlideState::EMPTY_IGNORE;
    auto assistant = TopBarPageAssistant::Current();
    auto content = assistant->GetContent(info.PageState, slideState);
    const bool shownBefore = assistant->PageAssistantShownBefore(info.PageState, slideState);
    pageAssistantButton->Setup(std::move(content), shownBefore);
}

void TopBar::CheckTestingMode() {
    const bool debug = Config::DEBUG();
    const bool testing = AppStartState::IsInTestingMode();
    if (!debug && !testing)
        return;
    SetShown(testingTextBackground, true);
    if (!testingText)
        return;
    SetShown(testingText, true);
    std::string text;
    if (testing)
        text = " TESTING MODE ENABLED    ";
    if (debug)
        text += " CONFIG.DEBUG TRUE";
    testingText->SetText(text);
}

// During a tutorial the flash stays off even with an active shop alert, in line with
// ShopButtonClicked, which ignores clicks then.
void TopBar::CheckForSale() {
    SetShown(shopSaleFlashEffect,
             !TutorialManager::TutorialInProgress && Alerts::AlertIsActive(Alerts::AlertType::SHOP));
}

void TopBar::ToggleVisibility(bool show, bool animate) {
    // Each call lifts the menu block, including one that changes nothing else.
    BlockMainMenuOpen = false;
    if (!animate) {
        // A slide under way is dropped, or its completion would later overwrite the canvas state
        // and IsVisible set here.
        platform::Tweens::Cancel(moveTweenID);
        moveTweenID = 0;
        if (rect)
            rect->SetAnchoredPosition({0, SHOWN_Y});
        if (canvas)
            canvas->SetEnabled(show);
        IsVisible = show;
        return;
    }
    if (show == IsVisible)
        return;
    // On before the move in either direction: hiding needs the canvas until the strip has slid
    // out.
    if (canvas)
        canvas->SetEnabled(true);
    if (show)
        MoveBar(HIDDEN_Y, SHOWN_Y, true);
    else
        MoveBar(SHOWN_Y, HIDDEN_Y, false);
}

void TopBar::MoveBar(float fromY, float toY, bool showAtEnd) {
    platform::Tweens::Cancel(moveTweenID);
    auto place = [this](float y) {
        if (rect)
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    };
    // Moves to the start at once rather than at the tween's first step: after an instant hide the
    // strip rests at SHOWN_Y, and could show there for a moment before sliding in.
    place(fromY);
    // The move belongs to the bar: its steps and completion run only while the bar lives.
    moveTweenID = platform::Tweens::Value(fromY, toY, TOGGLE_TIME, place)
                      .SetEase(platform::Ease::OutQuad)
                      .SetOwner(Owner())
                      .OnComplete([this, showAtEnd] {
                          // IsVisible changes here, when the slide ends, not when it begins. The
                          // canvas goes off only now, so the strip stays visible on its way out.
                          moveTweenID = 0;
                          if (!showAtEnd && canvas)
                              canvas->SetEnabled(false);
                          IsVisible = showAtEnd;
                      })
                      .Id();
}

// The first call and calls on an inactive bar write the balance directly; later ones count from
// the amount last recorded to the new one.
void TopBar::UpdateCredits() {
    const std::int64_t credits = DataManager::Instance().Credits;
    if (creditsCounterInitialized && GetSceneObject().ActiveInHierarchy()) {
        // Returns before the amount is recorded. If 100 is shown and the balance goes to 150 and
        // then 180 during a halt, the first update after it counts from 100 to 180.
        if (CreditsUpdatingHalted)
            return;
        if (currentlyDisplayedCredits != credits && labelCurrency) {
            // A count still under way would write its old target over the new one.
            platform::Tweens::CancelAll(&labelCurrency->GetSceneObject());
            LeanTweenHelper::AnimateCreditsCounter(
                labelCurrency, static_cast<double>(currentlyDisplayedCredits), static_cast<double>(credits),
                CURRENCY_ANIMATION_DELAY, true);
        }
    } else {
        UpdateCreditsInstantly();
        creditsCounterInitialized = true;
    }
    // Recorded when the count starts, not when it ends: a change to 180 during a count from 100 to
    // 150 starts the next count at 150.
    currentlyDisplayedCredits = credits;
}

void TopBar::UpdateCreditsInstantly() {
    if (labelCurrency)
        labelCurrency->SetText(
            UtilityFunctions::CashToString(static_cast<double>(DataManager::Instance().Credits), true, true));
    // Writing the balance directly also lifts a halt, so later updates animate again.
    CreditsUpdatingHalted = false;
}

} // namespace Quorvela
