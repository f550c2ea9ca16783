/*
 * Builds the star-rating prompt and runs it through three views, of which one is shown at a time:
 * rating, comment and thanks. The slider holds the choice; a tap on a star moves the slider, and
 * OnSliderChanged turns its value into currentSliderIndex, star colours and texts. RatingSubmit
 * stores the rating, then either leaves for the store page or shows the comment view, whose
 * CommentSubmit posts to the server and shows the thanks. hasSubmitted links RatingSubmit to
 * OnDisable, which stores CLOSED when no rating was given.
 */
#include "home/rating/RateApp_Modal.h"

#include "client/rating/AppRating.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/DateAndTimeHelper.h"
#include "core/DeltaDNAEventHelper.h"
#include "core/Extensions.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "session/config/StaffConfig.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/scene3d/GraphicMaterial.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {
namespace {

std::string Term(const std::string& term) {
    return LocalizeHelper::Get(term);
}

// Does nothing when there is no modal manager. Hiding goes through the manager and takes no modal,
// so the button callbacks that call it need not capture this.
void Hide() {
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

PPMainButton* Button(platform::SceneObject* parent, const char* name, platform::Vec2 position) {
    return TemplateBlocks::Child(parent, name, {420, 120}, position)
        ->GetSceneObject()
        .AddComponent<PPMainButton>();
}

// The three views get the same size and place, so they would overlap if more than one were active.
platform::SceneObject* View(platform::SceneObject* parent, const char* name) {
    return &TemplateBlocks::Child(parent, name, {860, 1000}, {0, -150})->GetSceneObject();
}

// Wires each part into the modal's public fields. OnEnable, OnSliderChanged and the submit methods
// work on these fields and do not search for children by name.
platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "RateApp_Modal", {900, 1500});
    auto* object = &root->GetSceneObject();
    TemplateBlocks::Picture(object, "background", {900, 1500}, ShapeSprites::RoundedRect(900, 1500, 44),
                            {0.12f, 0.17f, 0.30f, 0.97f});
    auto* modal = object->AddComponent<RateApp_Modal>();
    modal->modalType = ModalType::RATE_APP;
    modal->imageStaff =
        TemplateBlocks::Picture(object, "imageStaff", {260, 320}, nullptr, {1, 1, 1, 1}, {0, 520});
    modal->labelStaffTitle = TemplateBlocks::Caption(object, "labelStaffTitle", {700, 60}, 34, {0, 330});

    modal->rateView = View(object, "rateView");
    modal->labelRateHeader =
        TemplateBlocks::Caption(modal->rateView, "labelRateHeader", {800, 120}, 48, {0, 380});
    modal->labelRateDescription =
        TemplateBlocks::Caption(modal->rateView, "labelRateDescription", {800, 200}, 36, {0, 200});
    auto* sliderRect = TemplateBlocks::Child(modal->rateView, "slider", {750, 150}, {0, -20});
    modal->slider = sliderRect->GetSceneObject().AddComponent<platform::Slider>();
    // Whole steps from 0 to 4 give one slider position per star. SLIDER_INDEX_MAX has to stay one
    // below the size of imageStars and sliderButtons.
    modal->slider->SetMinValue(0);
    modal->slider->SetMaxValue(RateApp_Modal::SLIDER_INDEX_MAX);
    modal->slider->SetWholeNumbers(true);
    for (int i = 0; i < 5; ++i) {
        // Star centres run from -300 to 300 in steps of 150, so star 2 sits at 0, the middle of
        // the 750 wide slider.
        auto* star = TemplateBlocks::Child(&sliderRect->GetSceneObject(), "star" + std::to_string(i),
                                           {140, 140}, {-300 + 150.0f * i, 0});
        modal->imageStars[i] = TemplateBlocks::Picture(&star->GetSceneObject(), "imageStar", {120, 120},
                                                       TemplateBlocks::Disc(120), {1.0f, 0.78f, 0.1f, 1});
        // The input area is on the star's 140 wide holder, not on the 120 wide picture, so a tap
        // just beside the disc still counts.
        modal->sliderButtons[i] = TemplateBlocks::Input(&star->GetSceneObject());
    }
    modal->buttonRateSubmit = Button(modal->rateView, "buttonRateSubmit", {0, -300});

    modal->submitView = View(object, "submitView");
    modal->labelSubmitHeader =
        TemplateBlocks::Caption(modal->submitView, "labelSubmitHeader", {800, 120}, 48, {0, 380});
    auto* input = TemplateBlocks::Child(modal->submitView, "inputField", {780, 300}, {0, 80});
    TemplateBlocks::Picture(&input->GetSceneObject(), "background", {780, 300},
                            ShapeSprites::RoundedRect(780, 300, 24), {1, 1, 1, 1});
    modal->inputField = input->GetSceneObject().AddComponent<platform::InputField>();
    auto* inputText = TemplateBlocks::Caption(&input->GetSceneObject(), "text", {740, 260}, 32);
    inputText->SetColor({0.1f, 0.1f, 0.1f, 1});
    modal->inputField->SetTextComponent(inputText);
    // This caption is both the field's placeholder and a modal field, because OnEnable sets its
    // text and the selection callback empties it.
    modal->labelInputFieldDefault =
        TemplateBlocks::Caption(&input->GetSceneObject(), "labelInputFieldDefault", {740, 260}, 32);
    modal->labelInputFieldDefault->SetColor({0.5f, 0.5f, 0.5f, 1});
    modal->inputField->SetPlaceholder(modal->labelInputFieldDefault);
    modal->buttonSubmitConfirm = Button(modal->submitView, "buttonSubmitConfirm", {220, -300});
    modal->buttonSubmitCancel = Button(modal->submitView, "buttonSubmitCancel", {-220, -300});

    modal->thanksView = View(object, "thanksView");
    modal->labelThanksHeader =
        TemplateBlocks::Caption(modal->thanksView, "labelThanksHeader", {800, 200}, 48, {0, 200});
    modal->buttonThanksOkay = Button(modal->thanksView, "buttonThanksOkay", {0, -300});
    // OnEnable uses rateView, submitView and thanksView without a null check, so they must be
    // assigned before it runs.
    object->SetActive(true);
    return object;
}

} // namespace

void RateApp_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

// Puts the prompt back to its first view and starting rating on each opening, so nothing of an
// earlier answer decides how this one is stored. Optional parts are checked for null; the three
// views are required.
void RateApp_Modal::OnEnable() {
    hasSubmitted = false;
    rateView->SetActive(true);
    submitView->SetActive(false);
    thanksView->SetActive(false);
    if (imageStaff)
        imageStaff->SetSprite(StaffConfig::Instance().GetStaffSpriteLarge(StaffType::SECRETARY, true));
    if (labelStaffTitle)
        labelStaffTitle->SetText(StaffConfig::GetStaffTitle(StaffType::SECRETARY, true));

    // The modal owns its buttons and slider, which own these callbacks.
    if (labelRateHeader)
        labelRateHeader->SetText(Term("Game/Rate/give_evauation"));
    if (buttonRateSubmit)
        buttonRateSubmit->Setup(Term("Misc/Buttons/Submit"), MainButtonColorPreset::ORANGE_IMPORTANT,
                                [this] { RatingSubmit(); });
    // A tap goes through the slider and does not set the rating itself, so taps and drags end in
    // the same OnSliderChanged. Each callback holds its own copy of i: the fourth star sets the
    // value 3, which is a rating of 4.
    for (int i = 0; i < static_cast<int>(sliderButtons.size()); ++i)
        if (sliderButtons[i])
            sliderButtons[i]->OnButtonClick = [this, i] {
                if (slider)
                    slider->SetValue(static_cast<float>(i));
            };
    if (slider) {
        sliderSubscription = platform::ScopedSubscription(
            slider->OnValueChanged,
            slider->OnValueChanged.Add([this](float value) { OnSliderChanged(value); }));
        // Setting the value that is already there raises nothing, so the texts are laid out directly too.
        slider->SetValueWithoutNotify(static_cast<float>(SLIDER_INDEX_START));
        slider->SetValue(static_cast<float>(SLIDER_INDEX_START));
    }
    // Also covers a modal without a slider. It resets currentSliderIndex to 2, a rating of 3, and
    // must follow the button's Setup, because it replaces the header and button label set above.
    OnSliderChanged(static_cast<float>(SLIDER_INDEX_START));

    if (labelSubmitHeader)
        labelSubmitHeader->SetText(Term("Game/Rate/whattoimprove"));
    if (labelInputFieldDefault)
        labelInputFieldDefault->SetText(Term("Users/Inbox/Write text here") + "...");
    // Selecting the field empties the placeholder.
    if (inputField)
        inputSelected_ = inputField->OnSelected.Subscribe([this] {
            if (labelInputFieldDefault)
                labelInputFieldDefault->SetText("");
        });
    if (buttonSubmitConfirm)
        buttonSubmitConfirm->Setup(Term("Misc/Buttons/Submit"), MainButtonColorPreset::ORANGE_IMPORTANT,
                                   [this] { CommentSubmit(); });
    // Skipping drops only the comment: RatingSubmit has already stored the rating and set
    // hasSubmitted, so OnDisable does not replace it with CLOSED.
    if (buttonSubmitCancel)
        buttonSubmitCancel->Setup(Term("Misc/Skip"), MainButtonColorPreset::GREY_UNDECIDED, [] { Hide(); });

    if (labelThanksHeader)
        labelThanksHeader->SetText(Term("Game/Rate/thanks_feedback"));
    if (buttonThanksOkay)
        buttonThanksOkay->Setup(Term("Misc/Buttons/Okay"), MainButtonColorPreset::ORANGE_IMPORTANT,
                                [] { Hide(); });
}

// Drops the subscriptions that OnEnable makes anew. A modal disabled before RatingSubmit counts as
// an answer of its own, CLOSED, with a fresh timestamp.
void RateApp_Modal::OnDisable() {
    sliderSubscription = {};
    inputSelected_ = {};
    if (!hasSubmitted)
        SaveUserData(Value::CLOSED);
}

// Brings the whole rating view in line with one slider value. It can be called with any index in
// or out of range, since the result is clamped before it is used.
void RateApp_Modal::OnSliderChanged(float value) {
    const int index = static_cast<int>(std::trunc(value));
    // The clamp keeps the index within 0 to 4, which the descriptions array below relies on. For
    // example, 3.7 is cut to 3, -2 becomes 0 and 9 becomes 4.
    currentSliderIndex = index < 0 ? 0 : (index > SLIDER_INDEX_MAX ? SLIDER_INDEX_MAX : index);
    for (int i = 0; i < static_cast<int>(imageStars.size()); ++i) {
        if (!imageStars[i])
            continue;
        auto& star = imageStars[i]->GetSceneObject();
        auto* holder = star.GetComponent<platform::GraphicMaterial>();
        // The material holder is added on the first pass and found again on later ones, so a star
        // does not collect several.
        if (!holder)
            holder = star.AddComponent<platform::GraphicMaterial>();
        // Stars past the chosen one turn grey, and a null material takes the grey away again. At
        // index 2, stars 0 to 2 keep their colour and stars 3 and 4 are grey.
        holder->material = i > currentSliderIndex ? greyscaleMaterial : nullptr;
    }
    static const char* descriptions[] = {"1startxt", "2startxt", "3startxt", "4startxt", "5startxt"};
    // The top rating leads to the store, so the header and the button label change with it, and
    // change back as soon as the slider leaves the last star.
    const bool five = currentSliderIndex == SLIDER_INDEX_MAX;
    const std::string header = five ? "rate_instore" : "give_evauation";
    const std::string button = five ? "Game/Rate/give5stars" : "Misc/Buttons/Submit";
    if (labelRateHeader)
        labelRateHeader->SetText(
            Extensions::ReplaceAll(Term("Game/Rate/" + header), "[gametitle]", "Quorvela"));
    if (labelRateDescription)
        labelRateDescription->SetText(Term(std::string("Game/Rate/") + descriptions[currentSliderIndex]));
    if (buttonRateSubmit)
        if (auto* placed = buttonRateSubmit->PlacedPrefab())
            placed->UpdateLabel(Term(button));
}

// Stores the rating, one above the slider index, and then picks the next step. Index 4 is stored
// as 5 and opens the store; index 1 is stored as 2 and leads to the comment view.
void RateApp_Modal::RatingSubmit() {
    SaveUserData(static_cast<Value>(CurrentRating()));
    // Must be set before Hide, because OnDisable would otherwise store CLOSED over the rating just
    // saved.
    hasSubmitted = true;
    if (currentSliderIndex == SLIDER_INDEX_MAX) {
        Hide();
        OpenStorePage();
        return;
    }
    rateView->SetActive(false);
    submitView->SetActive(true);
}

// Shows the thanks at once and passes no callbacks to the request, so the player neither waits for
// the server nor learns of a failure. An empty comment is sent as it is, together with the rating.
void RateApp_Modal::CommentSubmit() {
    submitView->SetActive(false);
    thanksView->SetActive(true);
    const std::string comment = inputField ? inputField->GetText() : std::string();
    APICallManager::Instance().PostSilent({{"comment", comment}, {"rating", std::to_string(CurrentRating())}},
                                          SAVE_RATING_CALL, nullptr, nullptr);
}

// Writes the time and the value together, so the stored pair belongs to one answer, and reports
// the same value as an analytics event. RatingSubmit passes 1 to 5, OnDisable passes CLOSED.
void RateApp_Modal::SaveUserData(Value value) {
    platform::Settings::SetString(QUORVELA_RATE_APP_TIMESTAMP,
                                  std::to_string(DateAndTimeHelper::CurrentDateTimeInSeconds()));
    platform::Settings::SetInt(QUORVELA_RATE_APP_LAST_VALUE, static_cast<int>(value));
    DeltaDNAEventHelper::SendEventPublic("ratingAnswer", DataManager::Instance().UserID(),
                                         {{"ratingValue", static_cast<int>(value)}});
}

// Static and free of modal state, so RatingSubmit can call it after Hide.
void RateApp_Modal::OpenStorePage() {
    // The same package identifier the start-up rating prompt opens.
    const std::string id = AppRating::ApplicationIdentifier ? AppRating::ApplicationIdentifier()
                                                            : Config::APPSFLYER_ANDROID_PACKAGE_NAME();
    // Without an identifier the link would name no app, so nothing is opened.
    if (id.empty())
        return;
    // Each store has its own link scheme, and the identifier is appended directly, so the prefix
    // must end with the equals sign.
    const char* prefix = Config::ANDROID_STORE() == Config::ANDROID_STORES::AMAZON ? "amzn://apps/android?p="
                                                                                   : "market://details?id=";
    platform::UrlOpener::Installed().OpenUrl(prefix + id);
}

} // namespace Quorvela
