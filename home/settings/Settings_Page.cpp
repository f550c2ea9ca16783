/*
 * Builds the settings page as one object tree with two slides in a shared container: the manager's
 * details first, the account rows second. The two helpers create the controls and store pointers
 * to them in the slide components; captions on buttons and their actions are not set here.
 * Registration ties Build to the page's resource path, and the page is activated only when both
 * slides are complete.
 */
#include "home/settings/Settings_Page.h"

#include "home/settings/GameSettingsType.h"
#include "home/settings/GameSettings_Slide.h"
#include "home/settings/PlayerSettings_Slide.h"
#include "home/settings/SettingsTemplates.h"

#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Quorvela {
namespace {

using platform::SceneObject;
using platform::Vec2;
using Type = GameSettingsType::TypeOfSettings;

const platform::Color kPanel{0.12f, 0.17f, 0.3f, 1};
const platform::Color kLight{0.94f, 0.95f, 0.98f, 1};

// Gives the captions of both slides the same light colour, which the dark kPanel background calls
// for.
platform::Text* Label(SceneObject* parent, const std::string& name, Vec2 size, float fontSize, Vec2 position,
                      platform::TextAlignment alignment = platform::TextAlignment::Left) {
    auto* text = TemplateBlocks::Caption(parent, name, size, fontSize, position, alignment);
    text->SetColor(kLight);
    return text;
}

void BuildPlayerSettings(PlayerSettings_Slide* s, SceneObject* slide) {
    // Everything on the slide hangs under this one object, so its FadeGroup covers the panel,
    // pictures, labels and buttons together.
    auto* content = &TemplateBlocks::Child(slide, "fadeParent", {1200, 700})->GetSceneObject();
    s->fadeParent = content->AddComponent<platform::FadeGroup>();
    // Comes before the other children, so that it lies behind them.
    SettingsTemplates::Panel(content, {1200, 700}, kPanel);
    // The logo and the flag start without a sprite; only their place and size are fixed here.
    s->imageClubLogo =
        TemplateBlocks::Picture(content, "imageClubLogo", {220, 220}, nullptr, {1, 1, 1, 1}, {-400, 150});
    s->labelManagerNameHeader = Label(content, "labelManagerNameHeader", {600, 40}, 24, {100, 260});
    s->labelManagerNameActual = Label(content, "labelManagerNameActual", {600, 60}, 40, {100, 210});
    s->imageFlag = TemplateBlocks::Picture(content, "imageFlag", {60, 40}, nullptr, {1, 1, 1, 1}, {450, 210});
    s->labelClubHeader = Label(content, "labelClubHeader", {600, 40}, 24, {100, 140});
    s->labelClubActual = Label(content, "labelClubActual", {600, 60}, 40, {100, 90});
    s->labelClubID = Label(content, "labelClubID", {600, 40}, 24, {100, 30});
    // Two buttons 420 wide at x -230 and 230 leave a gap of 40 in the middle. The third sits
    // centred below them, with 30 between the rows.
    s->buttonEditName = SettingsTemplates::Button(content, "buttonEditName", {420, 100}, {-230, -140});
    s->buttonEditNationality =
        SettingsTemplates::Button(content, "buttonEditNationality", {420, 100}, {230, -140});
    s->buttonChangeClub = SettingsTemplates::Button(content, "buttonChangeClub", {420, 100}, {0, -270});
}

// A row of the account column: its kind, a label on the left and the row's controls on the right.
SceneObject* Row(GameSettings_Slide* s, SceneObject* column, const std::string& name, Type type,
                 platform::Text** label) {
    auto* row = &TemplateBlocks::Child(column, name, {1180, 100})->GetSceneObject();
    // The kind is kept on the row object itself, so code that walks rowsOfSettings can tell the
    // rows apart without relying on names or positions.
    row->AddComponent<GameSettingsType>()->rowSettingsType = type;
    // A null label means the row gets no caption, as for the terms row with its two buttons. The
    // caption object has the same name in each labelled row; the pointer written here is what
    // tells them apart.
    if (label)
        *label = Label(row, "label", {640, 96}, 24, {-250, 0});
    // Rows are listed in the order of their creation, and creating one always lists it. A row that
    // should stay out of the list has to be taken off again by the caller.
    s->rowsOfSettings.push_back(row);
    return row;
}

// The default place suits a labelled row: the label spans x -570 to 70 and the button 220 to 560,
// inside the row's half width of 590. The terms row has no label and passes its own positions.
CustomButton* RowButton(SceneObject* row, const std::string& name, Vec2 position = {390, 0}) {
    return SettingsTemplates::TapButton(row, name, {340, 80}, position);
}

void BuildGameSettings(GameSettings_Slide* s, SceneObject* gameSlide) {
    // The column is laid out 1220 wide and scaled to the portrait screen.
    auto* slide = &TemplateBlocks::Child(gameSlide, "accountScaler", {1220, 1400})->GetSceneObject();
    // The scale applies to everything below this object, so sizes further down stay in unscaled
    // units: the width of 1220 shows as about 1049.
    slide->GetTransform().SetLocalScale({0.86f, 0.86f, 1});
    // The frame is created before the row column, so it is drawn behind the rows.
    s->frameHolder = &TemplateBlocks::Child(slide, "frameHolder", {1240, 800})->GetSceneObject();
    s->backgroundFrame = TemplateBlocks::Child(s->frameHolder, "backgroundFrame", {1220, 600});
    // The picture is stretched to backgroundFrame, so resizing that rect resizes the visible frame
    // with it.
    TemplateBlocks::Picture(&s->backgroundFrame->GetSceneObject(), "frame", {1220, 600},
                            ShapeSprites::RoundedRect(1220, 600, 36), kPanel)
        ->GetRectTransform()
        ->Stretch();
    s->contentHolder = TemplateBlocks::Child(slide, "contentHolder", {100, 700});
    auto* column = &TemplateBlocks::Child(slide, "fadeParent", {1200, 700})->GetSceneObject();
    s->fadeParent = column->AddComponent<platform::FadeGroup>();
    // The layout group places the rows, which is why Row passes no position of its own.
    column->AddComponent<platform::VerticalLayoutGroup>();
    s->fadeParentPositionCalcStart = 0;
    s->fadeParentPositionCalc = 0;

    auto* language = Row(s, column, "rowLanguage", Type::Language, &s->labelLanguage);
    s->languageButton = RowButton(language, "languageButton");
    auto* sound = Row(s, column, "rowSound", Type::Sound, &s->labelSound);
    s->soundButton = RowButton(sound, "soundButton");
    auto* google = Row(s, column, "rowGoogle", Type::Google, &s->labelGoogle);
    // The container is the whole row, so switching it off takes the label and the button away
    // together. The Facebook row is handled alike.
    s->googleContainer = google;
    s->googleButton = RowButton(google, "googleButton");
    auto* facebook = Row(s, column, "rowFacebook", Type::Facebook, &s->labelFacebook);
    s->facebookContainer = facebook;
    s->facebookButton = RowButton(facebook, "facebookButton");
    auto* email = Row(s, column, "rowEmail", Type::Email, &s->labelEmail);
    s->emailButton = RowButton(email, "emailButton");
    auto* terms = Row(s, column, "rowPrivacyTos", Type::PrivacyTos, nullptr);
    s->termsButton = RowButton(terms, "termsButton", {-200, 0});
    s->privacyPolicyButton = RowButton(terms, "privacyPolicyButton", {200, 0});
    auto* close = Row(s, column, "rowCloseRestart", Type::CloseRestart, &s->labelClose);
    s->closeClubButton = SettingsTemplates::Button(close, "closeClubButton", {260, 80}, {170, 0});
    s->restartClubButton = SettingsTemplates::Button(close, "restartClubButton", {260, 80}, {450, 0});
    // The apple row is never switched on.
    s->appleContainer = Row(s, column, "rowApple", Type::Pellar, nullptr);
    s->appleContainer->SetActive(false);
    // Row has just put the apple row at the end of the list, and this takes it out again. It must
    // run before another row is created, or the wrong entry would go. The list then holds the
    // seven rows from language to close and restart, and the debug row follows as the eighth.
    s->rowsOfSettings.pop_back();
    auto* debug = Row(s, column, "rowDebug", Type::Debug, nullptr);
    s->debugObject = debug;
    s->buttonDebugLocalPush = SettingsTemplates::Button(debug, "buttonDebugLocalPush", {900, 80}, {0, 0});
    // Unlike the apple row, the debug row starts hidden but stays in rowsOfSettings.
    debug->SetActive(false);
    // A child of the scaled slide and not of the column, so the version neither takes part in the
    // row layout nor fades with the rows.
    s->versionLabel =
        Label(slide, "versionLabel", {300, 40}, 20, {440, -480}, platform::TextAlignment::Right);
}

} // namespace

SceneObject* Settings_Page::Build(SceneObject* parent) {
    auto* playerRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "PlayerSettings_Slide");
    auto* playerObject = &playerRect->GetSceneObject();
    // The helper returns only the first slide's rect, so the container and the page are reached by
    // going up one and two parents.
    auto* container = playerObject->Parent();
    auto* page = container->Parent();
    BuildPlayerSettings(playerObject->AddComponent<PlayerSettings_Slide>(), playerObject);

    // Created after the player slide in the same container, which matches the order in Slides:
    // PlayerSettings 1, GameSettings 2.
    auto* gameRect = platform::RectTransform::Create("GameSettings_Slide", container);
    gameRect->Stretch();
    auto* gameObject = &gameRect->GetSceneObject();
    // This group covers the whole slide, with frame and version label; the one inside
    // BuildGameSettings covers the rows alone.
    gameObject->AddComponent<platform::FadeGroup>();
    BuildGameSettings(gameObject->AddComponent<GameSettings_Slide>(), gameObject);

    // The page state is set before the activation, so code that runs when the page wakes already
    // finds it.
    page->AddComponent<Settings_Page>()->pageState = PageState::SETTINGS;
    page->SetActive(true);
    return page;
}

void Settings_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
