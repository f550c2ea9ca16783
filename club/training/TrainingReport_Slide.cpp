/*
 * Shows the result of the last training with a countdown to the next one, and builds the page that
 * holds it. OnShow gets the seconds left from the page data or from the server, and only then is
 * the report requested; its reply fills the player list, the team total and the alert badges.
 * Meanwhile Update runs the countdown each frame and at its end swaps the timer for the start
 * button. The loading overlay spans both requests, so the handler that ends the sequence has to
 * hide it. On a first visit three staff messages follow the report.
 */
#include "club/training/TrainingReport_Slide.h"

#include "club/training/StatOverlayScript.h"
#include "club/training/TrainingReportScrollerController.h"

#include "client/services/DeltaDNAEngageHelper.h"
#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/badges/ProgressBar_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

using platform::Ease;
using platform::Json;
using platform::SceneObject;
using platform::Tweens;

namespace {

// A reply that is no object, or that carries an "error", stops the loading sequence in both reply
// handlers.
bool Unusable(const Json& reply) {
    return !reply.is_object() || JsonRead::Present(reply, "error");
}
void Show(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
std::string N1(float value) {
    return platform::Localization::Instance().CurrentCulture().FormatNumber(static_cast<double>(value), "n1");
}

} // namespace

std::string TrainingReport_Slide::GetSlideName() {
    return LocalizeHelper::Get("Players/TrainingTrainingReport");
}

// Sets the texts and the start button each time the slide is enabled. The button begins hidden,
// because TrainingTimer takes a hidden button as the sign that the countdown has yet to hand over
// to it.
void TrainingReport_Slide::OnEnable() {
    Slide::OnEnable();
    if (CanvasGroup())
        CanvasGroup()->SetAlpha(1);
    if (buttonStartDailyTraining) {
        // A fixed caption: the start button is only the way back into the training.
        buttonStartDailyTraining->Setup("Start training", [] {
            PageManager::Navigate(PageState::TRAINING_REDIRECT, PageOptions::GetInstance(), true, 0);
        });
        Show(&buttonStartDailyTraining->GetSceneObject(), false);
    }
    if (nextTrainingTimer)
        nextTrainingTimer->SetText(LocalizeHelper::Get("Players/Training/Next_Teamtraining_In"));
    if (personalTraining)
        personalTraining->SetText(LocalizeHelper::Get("Players/Training/PersonalTraining"));
    if (campTraining)
        campTraining->SetText(LocalizeHelper::Get("Players/Training/TrainingCamp"));
}

// The flare's tweens call back into this slide and start further ones, so whatever still runs on
// the two animated objects is cancelled when the slide goes away.
void TrainingReport_Slide::OnDisable() {
    for (auto* group : {totalTeamImprovementHolder, flareEffect})
        if (group)
            Tweens::CancelAll(&group->GetSceneObject());
    Slide::OnDisable();
}

// Starts the sequence: overlay, page options, seconds left, report. The overlay comes first
// because page data can lead straight into LoadTimerDataSuccess, which may hide it again.
void TrainingReport_Slide::OnShow() {
    PageManager::ShowLoadingOverlay();
    if (auto* pages = PageManager::Instance()) {
        // The page data is kept in a member, since the check below and LoadTimerDataSuccess both
        // read it after the options have gone out of scope.
        const auto options = pages->GetPageOptions();
        if (options->Data())
            pageOptionsDataKeeper = options->Data();
        if (options->Has(StatOverlayScript::ANIMATE_OPTION))
            showTeamImprovementEffects = true;
    }
    const Json* data = pageOptionsDataKeeper && pageOptionsDataKeeper->is_object()
                           ? JsonRead::Member(*pageOptionsDataKeeper, "data")
                           : nullptr;
    // Page data such as {"data": {"seconds": 3600}} has the shape of the server's reply and goes
    // through the same handler, which saves one request. Without "seconds" the server is asked.
    if (data && data->is_object() && data->contains("seconds"))
        LoadTimerDataSuccess(*pageOptionsDataKeeper);
    else
        LoadTimerData();
}

// The lambda holds a bare this pointer, so the callback is tied to the slide through WeakThis: the
// reply may arrive after the slide has gone. LoadData does the same.
void TrainingReport_Slide::LoadTimerData() {
    APICallManager::Instance().Post(
        platform::HttpFields{}, GET_TRAINING_CALL,
        APICallManager::SuccessCallback(WeakThis<TrainingReport_Slide>(),
                                        [this](const Json& reply) { LoadTimerDataSuccess(reply); }),
        nullptr);
}

// Starts the countdown and then asks for the report, so the timer already runs while the report
// loads. An unusable reply ends the sequence here, with no report request, and must therefore hide
// the overlay itself.
void TrainingReport_Slide::LoadTimerDataSuccess(const Json& reply) {
    if (Unusable(reply)) {
        PageManager::HideLoadingOverlay();
        return;
    }
    const Json* data = JsonRead::Present(reply, "data");
    const Json* left = data && data->is_object() ? JsonRead::Present(*data, "seconds") : nullptr;
    // Missing or non-numeric seconds count as 0. The countdown then ends at the next Update, which
    // shows the start button at once.
    StartCountdown(left && left->is_number() ? static_cast<float>(JsonRead::As<int>(*left, "seconds")) : 0);
    LoadData();
}

// Restarts the countdown from a whole number of seconds without requesting the report again.
void TrainingReport_Slide::SetSecondsBeforeNextTraining(int value) {
    StartCountdown(static_cast<float>(value));
}

// Both values start equal, so the bar begins at 100. timeLeftAtArrival then stays fixed as the
// full length, while timeLeftBeforeTraining runs down.
void TrainingReport_Slide::StartCountdown(float secondsLeft) {
    timeLeftBeforeTraining = secondsLeft;
    timeLeftAtArrival = secondsLeft;
    timerHasBeenSet = true;
    Show(timerObject, true);
}

void TrainingReport_Slide::LoadData() {
    APICallManager::Instance().Post(
        platform::HttpFields{}, GET_REPORT_CALL,
        APICallManager::SuccessCallback(WeakThis<TrainingReport_Slide>(),
                                        [this](const Json& reply) { OnDataSuccess(reply); }),
        nullptr);
}

// Fills the page from the report. The total must be set to 0 before FillData, which adds to it row
// by row, and SetupSkillGainsOverview must come after, because it prints the finished sum.
void TrainingReport_Slide::OnDataSuccess(const Json& reply) {
    if (Unusable(reply)) {
        PageManager::HideLoadingOverlay();
        return;
    }
    playerGainsTotal = 0;
    if (trainingReportScrollerController)
        trainingReportScrollerController->FillData(reply);
    SetupSkillGainsOverview();
    PageManager::HideLoadingOverlay();
    Show(trainingCampAlert, Alerts::AlertIsActive(Alerts::AlertType::TRAINING_CAMP));
    Show(personalTrainingAlert, Alerts::AlertIsActive(Alerts::AlertType::TRAINING_PERSONAL));
    DeltaDNAEngageHelper::Engage(DeltaDNAEngageHelper::DecisionPoints::TRAINING, nullptr);
    // The introduction runs only until its event is marked complete, which Staff3 does at the end
    // of the chain.
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::TRAINING_REPORT_FIRST_VISIT))
        Staff1();
}

// Writes the team total and either animates it or puts it in its final state at once. The
// animation is asked for by the page option that OnShow reads.
void TrainingReport_Slide::SetupSkillGainsOverview() {
    const std::string ai = LocalizeHelper::Get("Clubs/Expertise/AI");
    if (totalTeamImprovementLabel)
        totalTeamImprovementLabel->SetText("+" + N1(playerGainsTotal) + " " + ai);
    if (totalTeamImprovementHeader)
        totalTeamImprovementHeader->SetText(LocalizeHelper::Get("Players/Training/Total_improvement"));
    // Without effects nothing will fade the panel in, so it is made fully visible here, and the
    // flare is kept invisible.
    if (!showTeamImprovementEffects) {
        if (totalTeamImprovementHolder)
            totalTeamImprovementHolder->SetAlpha(1);
        if (flareEffect)
            flareEffect->SetAlpha(0);
        return;
    }
    const auto owner = Owner();
    if (totalTeamImprovementHolder) {
        totalTeamImprovementHolder->SetAlpha(0);
        // After a pause of 0.25 s the panel fades in over 0.5 s, so it is fully visible at 0.75 s.
        FadeTween::To(totalTeamImprovementHolder, 1, 0.5f)
            .SetDelay(0.25f)
            .SetEase(Ease::InSine)
            .SetOwner(owner);
    }
    if (!flareEffect)
        return;
    auto* flare = &flareEffect->GetSceneObject();
    flare->GetTransform().SetLocalScale({0, 0, 0});
    // The flare grows from 0.25 to 0.75 s, still at the alpha of 0 that Build gave it. It then
    // starts turning for 2 s and fades in until 1.0 s, waits until 1.5 s and is gone at 2.0 s. The
    // turn runs on unseen until 2.75 s.
    Tweens::Scale(flare, {0.75f, 0.75f, 0}, 0.5f)
        .SetDelay(0.25f)
        .SetEase(Ease::InSine)
        .SetOwner(owner)
        .OnComplete([this, flare] {
            Tweens::RotateAroundZ(flare, -600, 2).SetOwner(Owner());
            FadeTween::To(flareEffect, 1, 0.25f).SetEase(Ease::OutSine).SetOwner(Owner()).OnComplete([this] {
                FadeTween::To(flareEffect, 0, 0.5f).SetDelay(0.5f).SetEase(Ease::InSine).SetOwner(Owner());
            });
        });
}

// Nothing counts down before StartCountdown has set the flag, nor after TrainingTimer has cleared
// it.
void TrainingReport_Slide::Update() {
    if (timerHasBeenSet)
        TrainingTimer();
}

// Takes the frame time off the countdown and refreshes its display, or swaps the timer for the
// start button once nothing is left.
void TrainingReport_Slide::TrainingTimer() {
    timeLeftBeforeTraining -= platform::Time::DeltaTime();
    if (timeLeftBeforeTraining > 0) {
        // The fraction is cut off before the split: 3725.4 s gives t = 3725, so 1 hour, 125 / 60 =
        // 2 minutes and 3725 % 60 = 5 seconds.
        const auto t = static_cast<std::int64_t>(timeLeftBeforeTraining);
        hours = static_cast<int>(t / 3600);
        minutes = static_cast<int>(t % 3600 / 60);
        seconds = static_cast<int>(t % 60);
        // During the last fraction of a second t is 0 and the fixed "0:00" is shown. The bar below
        // still uses the exact time: 900 s left of 3600 s gives 25. Its check for a positive start
        // value rules out a division by zero.
        if (timeLeftText)
            timeLeftText->SetText(t >= 1 ? DateAndTimeHelper::SecondsToHours(t) : "0:00");
        // The bar drains over the time that was left when the page opened.
        if (timeLeftSlider && timeLeftAtArrival > 0)
            timeLeftSlider->Setup(100.0f * timeLeftBeforeTraining / timeLeftAtArrival);
        return;
    }
    // The button must still be hidden, so the swap happens once; clearing the flag then stops
    // Update from coming back here.
    if (buttonStartDailyTraining && !buttonStartDailyTraining->GetSceneObject().ActiveSelf()) {
        timerHasBeenSet = false;
        Show(timerObject, false);
        Show(&buttonStartDailyTraining->GetSceneObject(), true);
    }
}

// Makes up for the time spent in the background by the real-time clock: with 300 s left and 120 s
// away, 180 s remain. If more time has passed than was left, the value turns negative and the next
// TrainingTimer call shows the start button.
void TrainingReport_Slide::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        savedTime = platform::Time::RealTimeSinceStart();
        isPaused = true;
        return;
    }
    // Time is taken off only after a recorded loss of focus; otherwise savedTime would not mark
    // the start of an absence.
    if (isPaused)
        timeLeftBeforeTraining -= static_cast<float>(platform::Time::RealTimeSinceStart() - savedTime);
    isPaused = false;
}

// First of three chained messages. Hiding one starts the next after STAFF_DELAY, so the shared
// modal is closed before it is used again. Without a modal the chain ends here and the event stays
// open, so the introduction is tried again at a later report.
void TrainingReport_Slide::Staff1() {
    auto* feedback = FeedbackModal::Instance();
    if (!feedback)
        return;
    feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                        LocalizeHelper::Get("Staff/Staff_modals/quor_training1"),
                        StaffType::ASSISTANT_MANAGER, false);
    feedback->OnHide = [this] {
        // The delayed call is given the slide's Owner(), as the tweens are, because it will use
        // this after a wait.
        Tweens::DelayedCall(
            STAFF_DELAY, [this] { Staff2(); }, Owner());
    };
}

// Same pattern as Staff1, leading on to the last message.
void TrainingReport_Slide::Staff2() {
    auto* feedback = FeedbackModal::Instance();
    if (!feedback)
        return;
    feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Got It"),
                        LocalizeHelper::Get("Staff/Staff_modals/quor_training2"),
                        StaffType::ASSISTANT_MANAGER, false);
    feedback->OnHide = [this] {
        Tweens::DelayedCall(
            STAFF_DELAY, [this] { Staff3(); }, Owner());
    };
}

void TrainingReport_Slide::Staff3() {
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Awesome"),
                            LocalizeHelper::Get("Staff/Staff_modals/quor_training3"),
                            StaffType::ASSISTANT_MANAGER, false);
    // Marked only here, so a player who leaves during the first two messages gets the whole
    // introduction again next time.
    PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::TRAINING_REPORT_FIRST_VISIT);
}

// Creates the page's widgets in code and stores them in the slide's pointers. The slide checks
// many of these for null before use, so a pointer left unset tends to show as a missing text or
// button instead of an error.
SceneObject* TrainingReport_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "TrainingReport_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The helper returns the slide's rectangle; the page object that must be returned and
    // activated lies two levels above it.
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<TrainingReport_Slide>();
    const platform::Color panel{0.13f, 0.19f, 0.33f, 0.92f}, light{0.92f, 0.94f, 0.98f, 1};
    auto caption = [&](SceneObject* at, const char* name, platform::Vec2 size, float font,
                       platform::Vec2 pos) {
        auto* text = TemplateBlocks::Caption(at, name, size, font, pos);
        text->SetColor(light);
        return text;
    };
    // The total panel with its flare.
    auto* total = &TemplateBlocks::Child(slideObject, "totalTeamImprovementHolder", {1040, 220}, {0, 720})
                       ->GetSceneObject();
    s->totalTeamImprovementHolder = total->AddComponent<platform::FadeGroup>();
    auto* flare = TemplateBlocks::Picture(total, "flareEffect", {420, 420}, TemplateBlocks::Disc(420),
                                          {1, 0.85f, 0.3f, 0.5f});
    s->flareEffect = flare->GetSceneObject().AddComponent<platform::FadeGroup>();
    // Invisible from the start, because the animation scales the flare up before it fades it in.
    s->flareEffect->SetAlpha(0);
    TemplateBlocks::Picture(total, "panel", {1040, 220}, ShapeSprites::RoundedRect(1040, 220, 30), panel);
    s->totalTeamImprovementHeader = caption(total, "totalTeamImprovementHeader", {1000, 50}, 30, {0, 60});
    s->totalTeamImprovementLabel = caption(total, "totalTeamImprovementLabel", {1000, 100}, 72, {0, -30});
    s->totalTeamImprovementLabel->SetColor({0.45f, 0.95f, 0.45f, 1});
    // The countdown and, at its end, the start button.
    s->timerObject =
        &TemplateBlocks::Child(slideObject, "timerObject", {1040, 160}, {0, 520})->GetSceneObject();
    s->nextTrainingTimer = caption(s->timerObject, "nextTrainingTimer", {1000, 44}, 26, {0, 50});
    s->timeLeftText = caption(s->timerObject, "timeLeftText", {1000, 60}, 44, {0, 0});
    s->timeLeftSlider = TemplateBlocks::Child(s->timerObject, "timeLeftSlider", {800, 30}, {0, -55})
                            ->GetSceneObject()
                            .AddComponent<PPProgressBar>();
    // Lies at the same position as timerObject. OnEnable hides the button, and TrainingTimer shows
    // it in the same step in which it hides the timer.
    s->buttonStartDailyTraining =
        TemplateBlocks::Child(slideObject, "buttonStartDailyTraining", {560, 120}, {0, 520})
            ->GetSceneObject()
            .AddComponent<PPMainButton>();
    // The two further training buttons with their badges.
    struct Extra {
        const char* name;
        // These point at the slide's own pointer fields, so the loop below can store each new
        // widget straight into the slide.
        PPMainButton** button;
        platform::Text** label;
        SceneObject** alert;
        float x;
    };
    // Buttons 500 wide, centred at -265 and 265, reach to -15 and 15, which leaves a gap of 30
    // between them.
    const Extra extras[] = {
        {"buttonPersonalTraining", &s->buttonPersonalTraining, &s->personalTraining,
         &s->personalTrainingAlert, -265},
        {"buttonTrainingCamp", &s->buttonTrainingCamp, &s->campTraining, &s->trainingCampAlert, 265}};
    // The labels stay empty here, since OnEnable sets their texts. The alert badges start hidden
    // and are switched by OnDataSuccess once the report has arrived.
    for (const auto& extra : extras) {
        auto* holder =
            &TemplateBlocks::Child(slideObject, extra.name, {500, 110}, {extra.x, 370})->GetSceneObject();
        TemplateBlocks::Picture(holder, "background", {500, 110}, ShapeSprites::RoundedRect(500, 110, 24),
                                panel);
        *extra.button = holder->AddComponent<PPMainButton>();
        *extra.label = caption(holder, "label", {460, 50}, 26, {0, 0});
        *extra.alert = &TemplateBlocks::Picture(holder, "alert", {36, 36}, ShapeSprites::Circle(36, true),
                                                {0.9f, 0.25f, 0.2f, 1}, {230, 45})
                            ->GetSceneObject();
        (*extra.alert)->SetActive(false);
    }
    // The list of players.
    auto* list = TemplateBlocks::Child(slideObject, "scroller", {1020, 1000}, {0, -280});
    auto* listView = list->GetSceneObject().AddComponent<platform::RecyclingListView>();
    listView->SetSpacing(6);
    s->trainingReportScrollerController =
        list->GetSceneObject().AddComponent<TrainingReportScrollerController>();
    // Both links are needed before the first report: without listView the rows would be built but
    // never loaded into the list, and without the slide the team total would stay at 0.
    s->trainingReportScrollerController->listView = listView;
    s->trainingReportScrollerController->trainingReportSlide = s;
    auto* error = caption(slideObject, "errorLabel", {1000, 60}, 30, {0, -200});
    error->SetText(LocalizeHelper::Get("Players/Transfer/NoPlayersFound_TransferSearch"));
    // Hidden until FillData finds that the report holds no players at all.
    s->errorLabel = &error->GetSceneObject();
    s->errorLabel->SetActive(false);
    page->AddComponent<TrainingReport_Page>()->pageState = PageState::TRAINING_REPORT;
    // Activated last, when the pointers that the slide works with have been filled in.
    page->SetActive(true);
    return page;
}

// Makes Build available under "Pages/" plus LOAD_PATH, so this has to run before the page is
// loaded by that path.
void TrainingReport_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
