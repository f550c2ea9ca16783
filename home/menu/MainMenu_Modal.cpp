/*
 * Builds the main menu's widgets in code and runs the open menu: a main level, seven sub-menu
 * levels, a top row and up to three live-match entries. Build creates the tree as a template, and
 * OnEnable resets levels, texts, locks and badges from the current session, so an opening starts
 * at the main level. ShowMenu swaps one level for another through CurrentMenu, and GoToPage
 * navigates and then hides the modals. While a tutorial runs, tutorialItemsToShow limits the
 * usable entries and a single arrow effect points at the one the step needs.
 */
#include "home/menu/MainMenu_Modal.h"

#include "home/menu/MainMenu_Button.h"

#include "core/Extensions.h"
#include "core/StaffType.h"
#include "core/config/ClubLogoConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "model/Club.h"
#include "model/ClubKit.h"
#include "model/LiveMatch.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/effects/EffectType.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/icons/IconTable.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/BackLogic.h"
#include "ui/navigation/PageBackActionInterception.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/sound/SoundConfig.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {
namespace {

using Item = MainMenuItemType;
using Menu = MainMenu_Modal::MenuType;

std::string Term(const std::string& term) {
    return LocalizeHelper::Get(term);
}

std::string Caps(const std::string& term) {
    return Extensions::AllCapsWordCorrector(Term(term));
}

void ShowSecretaryNotice(const char* term) {
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(Term("Misc/Buttons/Okay"), Term(term), StaffType::SECRETARY, true);
}

// Stores the term, not its translation, so the text is looked up when the locked entry is tapped.
// Just the pointer is captured: the argument must outlive the entry, as a string literal does, and
// the c_str() of a temporary string would dangle.
MainMenu_Button::Action Notice(const char* term) {
    return [term] { ShowSecretaryNotice(term); };
}

// The pointer to member picks which of the kit's colour strings is read, so one helper serves the
// scarf, the label and the socks colour. Without a kit an empty string goes to HexToColor instead
// of a null kit being read.
platform::Color Kit(const std::string ClubKit::*colour) {
    const auto kit = DataManager::Instance().CLUBKIT();
    return UtilityFunctions::HexToColor(kit ? (*kit).*colour : std::string());
}

void Tint(platform::Graphic* graphic, platform::Color color) {
    if (graphic)
        graphic->SetColor(color);
}

void ShowOwnLogo(platform::Image* image) {
    if (!image)
        return;
    const auto club = DataManager::Instance().Club();
    image->SetSprite(ClubLogoConfig::Instance().GetClubLogoSprite(
        static_cast<int>(DataManager::Instance().CLUBFRANCHISEID()), club ? club->Name() : ""));
    image->SetEnabled(true);
}

// --- layout ---

const platform::Color kPanel{0.12f, 0.17f, 0.30f, 0.97f};
const platform::Color kEntry{0.20f, 0.27f, 0.45f, 1};
const platform::Color kBadge{0.96f, 0.45f, 0.12f, 1};

// The fade group sits on the level's root object, so this one pointer serves both to switch a
// whole level on or off and to fade all its entries together.
platform::FadeGroup* Holder(platform::SceneObject* parent, const char* name) {
    auto* rect = TemplateBlocks::Child(parent, name, {1000, 1400}, {0, -120});
    return rect->GetSceneObject().AddComponent<platform::FadeGroup>();
}

// The badge objects of an entry, in its top right corner.
void AddBadge(MainMenu_Button* button, platform::Vec2 size) {
    // The badge parts hang on the entry itself and not on graphicsHolder, so the press tween
    // leaves them alone. The frame is 8 units larger than the entry, 4 on each side. For a 300 by
    // 300 entry the disc's centre lies at 150 - 22 = 128 on both axes, which puts its edge flush
    // with the corner. Both start hidden until SetNotification decides.
    auto* object = &button->GetSceneObject();
    button->alertFrame =
        &TemplateBlocks::Picture(object, "alertFrame", {size.x + 8, size.y + 8},
                                 ShapeSprites::RoundedRect(int(size.x + 8), int(size.y + 8), 24),
                                 {kBadge.r, kBadge.g, kBadge.b, 0.35f})
             ->GetSceneObject();
    button->notification =
        &TemplateBlocks::Picture(object, "notification", {44, 44}, TemplateBlocks::Disc(44), kBadge,
                                 {size.x / 2 - 22, size.y / 2 - 22})
             ->GetSceneObject();
    button->alertFrame->SetActive(false);
    button->notification->SetActive(false);
}

// The common skeleton of the entry kinds. Fade and touch input sit on the outer object, while the
// visuals go under graphicsHolder, the object the press tween works on. Callers add their own
// pictures and labels there, and fields they don't set stay null, which the Setup methods check
// for.
MainMenu_Button* Entry(platform::SceneObject* parent, const std::string& name, platform::Vec2 size,
                       platform::Vec2 position) {
    auto* rect = TemplateBlocks::Child(parent, name, size, position);
    auto* object = &rect->GetSceneObject();
    auto* button = object->AddComponent<MainMenu_Button>();
    button->canvasGroup = object->AddComponent<platform::FadeGroup>();
    button->clickBehaviour = TemplateBlocks::Input(object);
    button->graphicsHolder = &TemplateBlocks::Child(object, "graphicsHolder", size)->GetSceneObject();
    return button;
}

// Created at the parent's centre: home and back are meant to overlap, and the small entries are
// spaced by their layout group.
MainMenu_Button* TopEntry(platform::SceneObject* parent, const std::string& name, platform::Vec2 size,
                          const char* icon) {
    auto* button = Entry(parent, name, size, {0, 0});
    auto* graphics = button->graphicsHolder;
    button->imageTopButtonGraphic = TemplateBlocks::Picture(
        graphics, "imageTopButtonGraphic", size, ShapeSprites::RoundedRect(int(size.x), int(size.y), 30));
    button->imageTopButtonIcon =
        TemplateBlocks::Picture(graphics, "imageTopButtonIcon", {60, 60}, TemplateBlocks::Disc(60));
    IconTable::Show(button->imageTopButtonIcon, icon);
    AddBadge(button, size);
    return button;
}

MainMenu_Button* MainEntry(platform::SceneObject* parent, const std::string& name, platform::Vec2 position,
                           const char* icon) {
    const platform::Vec2 size{300, 300};
    auto* button = Entry(parent, name, size, position);
    TemplateBlocks::Picture(button->graphicsHolder, "background", size,
                            ShapeSprites::RoundedRect(300, 300, 36), kEntry);
    IconTable::Show(
        TemplateBlocks::Picture(button->graphicsHolder, "icon", {130, 130}, nullptr, {1, 1, 1, 1}, {0, 40}),
        icon);
    button->labelOptional =
        TemplateBlocks::Caption(button->graphicsHolder, "labelOptional", {280, 90}, 34, {0, -95});
    AddBadge(button, size);
    return button;
}

// Rows are 160 apart and 130 high, which leaves a gap of 30. Row 0 lies at 480 and row 4, the last
// of the five-entry levels, at 480 - 640 = -160. The visible button and its text come from
// PPMainButton, so no label is created here.
MainMenu_Button* SubEntry(platform::SceneObject* parent, const std::string& name, int row) {
    const platform::Vec2 size{760, 130};
    auto* button = Entry(parent, name, size, {0, 480 - 160.0f * row});
    button->buttonOptional = TemplateBlocks::Child(button->graphicsHolder, "buttonOptional", size)
                                 ->GetSceneObject()
                                 .AddComponent<PPMainButton>();
    AddBadge(button, size);
    return button;
}

// Indices 0, 1 and 2 give x = -330, 0 and 330, so entries 310 wide stand 20 apart. They belong to
// the menu's root and not to a level, so they stay in view when a sub-menu opens. No badge is
// added, as SetupMatchButton shows none.
MainMenu_Button* MatchEntry(platform::SceneObject* parent, int index) {
    const platform::Vec2 size{310, 150};
    auto* button =
        Entry(parent, "buttonLiveMatch" + std::to_string(index), size, {-330 + 330.0f * index, -830});
    auto* graphics = button->graphicsHolder;
    TemplateBlocks::Picture(graphics, "background", size, ShapeSprites::RoundedRect(310, 150, 30),
                            {0.75f, 0.1f, 0.15f, 1});
    button->imageMatchTeamLeft =
        TemplateBlocks::Picture(graphics, "imageMatchTeamLeft", {90, 90}, nullptr, {1, 1, 1, 1}, {-100, 15});
    button->imageMatchTeamRight =
        TemplateBlocks::Picture(graphics, "imageMatchTeamRight", {90, 90}, nullptr, {1, 1, 1, 1}, {100, 15});
    button->labelOptional = TemplateBlocks::Caption(graphics, "labelOptional", {300, 50}, 30, {0, -50});
    button->GetSceneObject().SetActive(false);
    return button;
}

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "MainMenu_Modal", {1040, 1800});
    auto* object = &root->GetSceneObject();
    TemplateBlocks::Picture(object, "background", {1040, 1800}, ShapeSprites::RoundedRect(1040, 1800, 44),
                            kPanel);
    auto* menu = object->AddComponent<MainMenu_Modal>();
    menu->modalType = ModalType::MAIN_MENU;

    // Top row: the home entry, then the block of small entries.
    // The row keeps clear of the modal close button in the corner above the menu's top right: it is
    // drawn a little smaller and to the left.
    auto* top = TemplateBlocks::Child(object, "topRow", {1000, 150}, {-56, 780});
    top->GetSceneObject().GetTransform().SetLocalScale({0.88f, 0.88f, 1});
    // Home and back are two entries in the same holder at the same position. SetupTopRow and
    // ShowMenu therefore keep exactly one of them active, and resizing the holder concerns both.
    auto* homeGraphics =
        TemplateBlocks::Child(&top->GetSceneObject(), "topButtonHome", {465, 150}, {-260, 0});
    menu->topButtonHomeGraphicsRectTransform = homeGraphics;
    menu->buttonTopHome = TopEntry(&homeGraphics->GetSceneObject(), "buttonTopHome", {440, 140}, "home");
    menu->buttonTopBack = TopEntry(&homeGraphics->GetSceneObject(), "buttonTopBack", {440, 140}, "back");
    auto* small = TemplateBlocks::Child(&top->GetSceneObject(), "topSmallButtons", {580, 150}, {220, 0});
    menu->topButtonSmallButtonsRectTransform = small;
    menu->topButtonsSmallLayoutGroup =
        small->GetSceneObject().AddComponent<platform::HorizontalLayoutGroup>();
    menu->topButtonsSmallLayoutGroup->SetChildAlignment(platform::TextAlignment::Center);
    menu->topButtonsSmallLayoutGroup->SetChildControlWidth(false);
    menu->topButtonsSmallLayoutGroup->SetChildControlHeight(false);
    menu->topButtonsSmallLayoutGroup->SetChildForceExpandWidth(false);
    menu->topButtonsSmallLayoutGroup->SetChildForceExpandHeight(false);
    auto* smallObject = &small->GetSceneObject();
    menu->buttonTopInbox = TopEntry(smallObject, "buttonTopInbox", {250, 140}, "inbox");
    menu->buttonTopHelp = TopEntry(smallObject, "buttonTopHelp", {250, 140}, "help");
    menu->buttonTopSettings = TopEntry(smallObject, "buttonTopSettings", {250, 140}, "settings");
    // Exit gets a holder of its own between itself and the layout row, because SetupTopRow hides
    // the entry through its parent. Placed directly in the row, its parent would be the whole
    // block of small entries, and hiding that would take inbox, help and settings with it.
    auto* exitParent = TemplateBlocks::Child(smallObject, "exitHolder", {250, 140});
    menu->buttonTopExit = TopEntry(&exitParent->GetSceneObject(), "buttonTopExit", {250, 140}, "exit");

    // Main level: a three by three grid with the club's colours above it.
    menu->holderMain = Holder(object, "holderMain");
    auto* main = &menu->holderMain->GetSceneObject();
    menu->imageMainScarfLayer1 =
        TemplateBlocks::Picture(main, "imageMainScarfLayer1", {900, 70},
                                ShapeSprites::RoundedRect(900, 70, 20), {1, 1, 1, 1}, {0, 620});
    menu->imageMainScarfLayer2 =
        TemplateBlocks::Picture(main, "imageMainScarfLayer2", {900, 24},
                                ShapeSprites::RoundedRect(900, 24, 10), {1, 1, 1, 1}, {0, 575});
    menu->labelMainScarf = TemplateBlocks::Caption(main, "labelMainScarf", {860, 70}, 44, {0, 620});
    menu->imageMainLogo =
        TemplateBlocks::Picture(main, "imageMainLogo", {120, 120}, nullptr, {1, 1, 1, 1}, {-420, 620});
    menu->imageMainPlayersLayer =
        TemplateBlocks::Picture(main, "imageMainPlayersLayer", {900, 16},
                                ShapeSprites::RoundedRect(900, 16, 8), {1, 1, 1, 1}, {0, 540});
    // The three arrays run in parallel, and their order is the order on screen, row by row from
    // the top left. Index 5, match preparation, gives column 5 % 3 = 2 and row 5 / 3 = 1, so it
    // lies at x = 320, y = 0. An entry moved in one array has to move in the other two, and the
    // loop's count of 9 must match them.
    MainMenu_Button** grid[] = {
        &menu->buttonMainClub,    &menu->buttonMainPlayers,      &menu->buttonMainNextMatch,
        &menu->buttonMainRD,      &menu->buttonMainDNA,          &menu->buttonMainMatchPrep,
        &menu->buttonMainFanZone, &menu->buttonMainBuildChamber, &menu->buttonMainTournaments};
    const char* gridNames[] = {"buttonMainClub",    "buttonMainPlayers",      "buttonMainNextMatch",
                               "buttonMainRD",      "buttonMainDNA",          "buttonMainMatchPrep",
                               "buttonMainFanZone", "buttonMainBuildChamber", "buttonMainTournaments"};
    const char* gridIcons[] = {"club",    "squad",   "matches", "research", "dna",
                               "tactics", "friends", "robot",   "trophy"};
    for (int i = 0; i < 9; ++i)
        *grid[i] =
            MainEntry(main, gridNames[i], {-320 + 320.0f * (i % 3), 330 - 330.0f * (i / 3)}, gridIcons[i]);

    // Takes the holder field by reference and the entry fields by address, so it can fill in the
    // menu's members while it creates the objects. The position in the list becomes the row, so
    // reordering a list reorders the sub-menu on screen.
    auto sub = [&](platform::FadeGroup*& holder, const char* name,
                   std::initializer_list<std::pair<MainMenu_Button**, const char*>> entries) {
        holder = Holder(object, name);
        int row = 0;
        for (const auto& [field, entryName] : entries)
            *field = SubEntry(&holder->GetSceneObject(), entryName, row++);
        // A level is left inactive after it is built. The shirt and scarf pictures added to such a
        // holder later follow its state and appear with it.
        holder->GetSceneObject().SetActive(false);
    };
    sub(menu->holderSubmenuClub, "holderSubmenuClub",
        {{&menu->buttonClubMyClub, "buttonClubMyClub"},
         {&menu->buttonClubAchievements, "buttonClubAchievements"},
         {&menu->buttonClubStadium, "buttonClubStadium"},
         {&menu->buttonClubStaff, "buttonClubStaff"},
         {&menu->buttonClubHistory, "buttonClubHistory"}});
    menu->imageClubShirt =
        TemplateBlocks::Picture(&menu->holderSubmenuClub->GetSceneObject(), "imageClubShirt", {140, 140},
                                nullptr, {1, 1, 1, 1}, {0, 620});
    sub(menu->holderSubmenuDNA, "holderSubmenuDNA",
        {{&menu->buttonDnaMarket, "buttonDnaMarket"},
         {&menu->buttonDnaInventory, "buttonDnaInventory"},
         {&menu->buttonDnaDiscoveries, "buttonDnaDiscoveries"}});
    sub(menu->holderSubmenuFanZone, "holderSubmenuFanZone",
        {{&menu->buttonFanZoneFanSection, "buttonFanZoneFanSection"},
         {&menu->buttonFanZoneCommunity, "buttonFanZoneCommunity"},
         {&menu->buttonFanZoneFanLeague, "buttonFanZoneFanLeague"},
         {&menu->buttonFanZoneFriends, "buttonFanZoneFriends"}});
    auto* fan = &menu->holderSubmenuFanZone->GetSceneObject();
    menu->imageFanZoneScarfLayer1 =
        TemplateBlocks::Picture(fan, "imageFanZoneScarfLayer1", {900, 70},
                                ShapeSprites::RoundedRect(900, 70, 20), {1, 1, 1, 1}, {0, 620});
    menu->imageFanZoneScarfLayer2 =
        TemplateBlocks::Picture(fan, "imageFanZoneScarfLayer2", {900, 24},
                                ShapeSprites::RoundedRect(900, 24, 10), {1, 1, 1, 1}, {0, 575});
    menu->labelFanZoneScarf = TemplateBlocks::Caption(fan, "labelFanZoneScarf", {860, 70}, 44, {0, 620});
    sub(menu->holderSubmenuMatchPreparation, "holderSubmenuMatchPreparation",
        {{&menu->buttonMatchTactics, "buttonMatchTactics"},
         {&menu->buttonMatchMatchCards, "buttonMatchMatchCards"},
         {&menu->buttonMatchFixtures, "buttonMatchFixtures"}});
    sub(menu->holderSubmenuPlayers, "holderSubmenuPlayers",
        {{&menu->buttonPlayersTraining, "buttonPlayersTraining"},
         {&menu->buttonPlayersPlayerItems, "buttonPlayersPlayerItems"},
         {&menu->buttonPlayersSquad, "buttonPlayersSquad"},
         {&menu->buttonPlayersMarket, "buttonPlayersMarket"},
         {&menu->buttonPlayersScouting, "buttonPlayersScouting"}});
    sub(menu->holderSubmenuResearch, "holderSubmenuResearch",
        {{&menu->buttonResearchLab, "buttonResearchLab"},
         {&menu->buttonResearchRecharger, "buttonResearchRecharger"},
         {&menu->buttonResearchFactory, "buttonResearchFactory"}});
    sub(menu->holderSubmenuTournament, "holderSubmenuTournament",
        {{&menu->buttonTournamentLeague, "buttonTournamentLeague"},
         {&menu->buttonTournamentSuperLeague, "buttonTournamentSuperLeague"},
         {&menu->buttonTournamentCL, "buttonTournamentCL"},
         {&menu->buttonTournamentWorldTour, "buttonTournamentWorldTour"},
         {&menu->buttonTournamentCup, "buttonTournamentCup"}});
    menu->spriteTournamentsMastersLeague =
        TemplateBlocks::Tinted(ShapeSprites::RoundedRect(760, 130, 30), {0.85f, 0.68f, 0.2f, 1});

    for (int i = 0; i < 3; ++i)
        menu->buttonLiveMatches[i] = MatchEntry(object, i);
    object->SetActive(true);
    return object;
}

} // namespace

// Makes Build available under the PREFAB name; it has to run before the menu is first requested by
// that name.
void MainMenu_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

void MainMenu_Modal::OnEnable() {
    // The item list must be fetched before the Setup calls below, because CheckInteractivity and
    // HasBadge read it for every entry they handle. Outside a tutorial both ignore the list, so
    // one left from an earlier opening has no effect.
    if (TutorialManager::TutorialInProgress) {
        tutorialItemsToShow = TutorialManager::GetMainMenuItemsToShow();
        ShowTutorialArrow();
    }
    if (holderMain)
        holderMain->GetSceneObject().SetActive(true);
    CurrentMenu = MenuType::MAIN;
    // The menu may have been closed while a sub-menu was showing, so the levels are reset here and
    // not on closing. The loop covers the values 1 to 7: a sub-menu added with a higher value
    // would stay visible over the main level until the bound is raised.
    for (int type = 1; type <= 7; ++type)
        if (auto* holder = GetMenuCanvasGroup(static_cast<MenuType>(type)))
            holder->GetSceneObject().SetActive(false);

    SetupTopRow();
    SetupMain();
    SetupSubmenuClub();
    SetupSubmenuDNA();
    SetupSubmenuFanZone();
    SetupSubmenuMatchPrep();
    SetupSubmenuPlayers();
    SetupSubmenuResearch();
    SetupSubmenuTournament();
    SetupLiveMatches();

    if (holderMain) {
        // Starts the slide by placing the level at its start offset and setting the timer to 0.
        // Update does the moving, and a negative timer means that no slide is running.
        holderMain->GetSceneObject().GetTransform().SetLocalPosition({SLIDE_IN_FROM, 0, 0});
        slideInElapsed_ = 0;
    }
    WidgetSound::Play(&SoundConfig::generalModalOpen);
}

// The main level slides in with ease-out-quad. A finger that touches it holds it still, so a tap that
// lands during the slide is released on the button it pressed; and it moves in the frame's update, after
// the frame's touches and before what is drawn, so a touch lands where the buttons were drawn.
void MainMenu_Modal::Update() {
    // The elapsed time is not advanced while a finger is down either, so the slide continues from
    // where it stopped and does not jump on release.
    if (slideInElapsed_ < 0 || !holderMain || platform::Input::TouchOrMousePressed())
        return;
    slideInElapsed_ += platform::Time::DeltaTime();
    const float t = std::min(slideInElapsed_ / SLIDE_IN_TIME, 1.0f);
    // Halfway through the time t is 0.5 and eased is 1 - 0.5 * 0.5 = 0.75, so a quarter of the
    // start offset is left. The cap on t makes the last step land exactly on x = 0, even after a
    // long frame.
    const float eased = 1 - (1 - t) * (1 - t);
    auto& transform = holderMain->GetSceneObject().GetTransform();
    const auto at = transform.LocalPosition();
    transform.SetLocalPosition({SLIDE_IN_FROM * (1 - eased), at.y, at.z});
    if (t >= 1)
        slideInElapsed_ = -1;
}

// The arrow belongs to the effect manager and not to this menu's objects, so it would stay on
// screen if it were not hidden here. Clearing the reference makes the next opening request a new
// arrow instead of moving the hidden one.
void MainMenu_Modal::OnDisable() {
    if (auto* arrow = effectTutorialArrow.Get())
        if (auto* effects = EffectManager::Instance())
            effects->HideEffect(arrow);
    effectTutorialArrow = {};
}

void MainMenu_Modal::SetupTopRow() {
    buttonTopHome->SetupTopButton(*this, Item::SMALL_HOME, [this] { GoToPage(PageState::MANAGER_HUB); });
    buttonTopInbox->SetupTopButton(*this, Item::SMALL_INBOX, [this] { GoToPage(PageState::INBOX); });
    buttonTopHelp->SetupTopButton(*this, Item::SMALL_HELP, [this] { GoToPage(PageState::HELP_CENTER); });
    buttonTopSettings->SetupTopButton(*this, Item::SMALL_SETTINGS, [this] { GoToPage(PageState::SETTINGS); });
    // Back knows nothing about menu levels: it takes the general back route, and the return to the
    // main level is the action that ShowMenu registers there.
    buttonTopBack->SetupTopButton(*this, Item::SMALL_BACK, [] { BackLogic::GoBack(); });
    buttonTopBack->GetSceneObject().SetActive(false);
    buttonTopHome->GetSceneObject().SetActive(true);
    // The sizes here are for three small entries, since exit is hidden below. They replace the
    // template's values, and just the widths change: each rect keeps its own height. An exit entry
    // that is to be shown needs other widths and its own SetupTopButton call, which is not made
    // here.
    if (topButtonsSmallLayoutGroup)
        topButtonsSmallLayoutGroup->SetSpacing(TOP_BUTTON_HORIZONTAL_SPACING_3);
    if (topButtonHomeGraphicsRectTransform)
        topButtonHomeGraphicsRectTransform->SetSizeDelta(
            {TOP_BUTTON_HOME_SIZE_3, topButtonHomeGraphicsRectTransform->SizeDelta().y});
    if (topButtonSmallButtonsRectTransform)
        topButtonSmallButtonsRectTransform->SetSizeDelta(
            {TOP_SMALL_BUTTONS_SIZE_3, topButtonSmallButtonsRectTransform->SizeDelta().y});
    if (buttonTopExit)
        if (auto* exitParent = buttonTopExit->GetSceneObject().Parent())
            exitParent->SetActive(false);
}

void MainMenu_Modal::SetupMain() {
    // Makes the click callback for entries that open a level. The type is captured by value
    // because the callback runs long after this method has returned. Next match and build chamber
    // have no sub-menu and go straight to their pages, so they use page-level item types for their
    // locks and badges.
    auto sub = [this](MenuType type) { return [this, type] { ShowMenu(type); }; };
    buttonMainClub->SetupMainMenuButton(*this, Item::MAIN_CLUB, Term("Clubs/Club"), sub(MenuType::CLUB));
    buttonMainPlayers->SetupMainMenuButton(*this, Item::MAIN_PLAYERS, Term("Game/Shop/playerstab"),
                                           sub(MenuType::PLAYERS));
    buttonMainNextMatch->SetupMainMenuButton(*this, Item::MATCHES_NEXT_MATCH,
                                             Term("Matches/NextMatch/NextMatch"),
                                             [this] { GoToPage(PageState::MATCHES_NEXTMATCH); });
    buttonMainRD->SetupMainMenuButton(*this, Item::MAIN_RD, Term("Players/R&D"), sub(MenuType::RESEARCH));
    buttonMainDNA->SetupMainMenuButton(*this, Item::MAIN_DNA, Term("Players/DNA"), sub(MenuType::DNA));
    buttonMainMatchPrep->SetupMainMenuButton(*this, Item::MAIN_MATCH_PREPARATION,
                                             Term("Matches/Match Preparation"), sub(MenuType::MATCH_PREP));
    buttonMainFanZone->SetupMainMenuButton(*this, Item::MAIN_FAN_ZONE, Term("Clubs/Fan Zone"),
                                           sub(MenuType::FANZONE));
    buttonMainBuildChamber->SetupMainMenuButton(*this, Item::RD_BUILD_CHAMBER, Term("Players/Build Chamber"),
                                                [this] { GoToPage(PageState::RESEARCH_BUILD_CHAMBER); });
    buttonMainTournaments->SetupMainMenuButton(*this, Item::MAIN_TOURNAMENTS, Term("Tournaments/Tournaments"),
                                               sub(MenuType::TOURNAMENT));

    ShowOwnLogo(imageMainLogo);
    if (labelMainScarf) {
        // The label takes the second kit colour and the scarf layer behind it the first, so the
        // club name contrasts with its background as far as the kit's two colours differ.
        labelMainScarf->SetText(DataManager::Instance().CLUBNAMEMED());
        labelMainScarf->SetColor(Kit(&ClubKit::two_colors_2));
    }
    Tint(imageMainScarfLayer1, Kit(&ClubKit::two_colors_1));
    Tint(imageMainScarfLayer2, Kit(&ClubKit::two_colors_2));
    Tint(imageMainPlayersLayer, Kit(&ClubKit::socks_color_1));
}

void MainMenu_Modal::SetupSubmenuClub() {
    ShowOwnLogo(imageClubShirt);
    auto& session = DataManager::Instance();
    // The translated text holds a placeholder for the club's name, which is filled in at each
    // opening, so a changed name shows the next time the menu opens.
    buttonClubMyClub->SetupSubMenuButton(
        *this, Item::CLUB_MY_FRANCHISE,
        Extensions::ReplaceAll(Term("Clubs/My franchise"), "[franchise_name_medium]", session.CLUBNAMEMED()),
        [this] { GoToPage(PageState::CLUB); });
    buttonClubAchievements->SetupSubMenuButton(*this, Item::CLUB_ACHIEVEMENTS, Term("Clubs/Achievements"),
                                               [this] { GoToPage(PageState::CLUB_ACHIEVEMENTS); });
    buttonClubStadium->SetupSubMenuButton(*this, Item::CLUB_STADIUM, Term("Clubs/Stadiums/stadium"),
                                          [this] { GoToPage(PageState::CLUB_STADIUM); });
    // Staff and history have no page state of their own here: both open the club page, and the
    // club_slide option names the slide. The value is wrapped in std::string so that the option
    // holds a string and not a character pointer.
    buttonClubStaff->SetupSubMenuButton(*this, Item::CLUB_STAFF, Term("Staff/Staff"), [this] {
        GoToPage(PageState::CLUB, PageOptions::GetInstance("club_slide", std::string("Staff")));
    });
    buttonClubHistory->SetupSubMenuButton(*this, Item::CLUB_HISTORY, Term("Clubs/History"), [this] {
        GoToPage(PageState::CLUB, PageOptions::GetInstance("club_slide", std::string("History")));
    });
}

void MainMenu_Modal::SetupSubmenuDNA() {
    // The DNA terms go through Caps, which corrects capitalised words after the translation, while
    // the plainer names elsewhere use Term directly.
    buttonDnaMarket->SetupSubMenuButton(*this, Item::RD_DNA_MARKET, Caps("Players/DNA Vault"),
                                        [this] { GoToPage(PageState::RESEARCH_DNA_MARKET); });
    buttonDnaInventory->SetupSubMenuButton(*this, Item::PLAYERS_DNA_INVENTORY, Caps("Players/DNA Inventory"),
                                           [this] { GoToPage(PageState::PLAYERS_INVENTORY); });
    buttonDnaDiscoveries->SetupSubMenuButton(*this, Item::PLAYERS_DISCOVERIES, Caps("Players/DNA Archive"),
                                             [this] { GoToPage(PageState::PLAYERS_DISCOVERIES); });
}

void MainMenu_Modal::SetupSubmenuFanZone() {
    auto& session = DataManager::Instance();
    // The club's name is inserted before the capitals are corrected, so the correction works on
    // the finished text, name included.
    buttonFanZoneFanSection->SetupSubMenuButton(
        *this, Item::FAN_ZONE_FAN_SECTION,
        Extensions::AllCapsWordCorrector(Extensions::ReplaceAll(
            Term("Clubs/FanSection/franchise Fan Section"), "[franchise]", session.CLUBNAME())),
        [this] { GoToPage(PageState::FANZONE_FANSECTION); });
    buttonFanZoneCommunity->SetupSubMenuButton(*this, Item::FAN_ZONE_COMMUNITY,
                                               Term("Clubs/FanSection/Community"),
                                               [this] { GoToPage(PageState::FANZONE_COMMUNITY); });
    buttonFanZoneFanLeague->SetupSubMenuButton(*this, Item::FAN_ZONE_FAN_LEAGUE,
                                               Term("Tournaments/TourneyNames/Fan League"),
                                               [this] { GoToPage(PageState::FANZONE_FAN_LEAGUE); });
    buttonFanZoneFriends->SetupSubMenuButton(*this, Item::FAN_ZONE_FRIENDS, Term("Users/Friends"),
                                             [this] { GoToPage(PageState::FANZONE_FRIENDS); });
    if (labelFanZoneScarf) {
        labelFanZoneScarf->SetText(session.CLUBNAMEMED());
        labelFanZoneScarf->SetColor(Kit(&ClubKit::two_colors_2));
        // Uses the same check as the fan section entry above, so the club's name on the scarf is
        // hidden whenever that entry is locked. The two scarf layers stay visible in either case.
        labelFanZoneScarf->GetSceneObject().SetActive(
            MainMenu_Button::CheckInteractivity(*this, Item::FAN_ZONE_FAN_SECTION));
    }
    Tint(imageFanZoneScarfLayer1, Kit(&ClubKit::two_colors_1));
    Tint(imageFanZoneScarfLayer2, Kit(&ClubKit::two_colors_2));
}

void MainMenu_Modal::SetupSubmenuMatchPrep() {
    buttonMatchTactics->SetupSubMenuButton(*this, Item::MATCHES_TACTICS, Term("Matches/Tactics/Tactics"),
                                           [this] { GoToPage(PageState::MATCHES_TACTICS); });
    buttonMatchMatchCards->SetupSubMenuButton(*this, Item::MATCHES_MATCH_CARDS, Term("Matches/Match cards"),
                                              [this] { GoToPage(PageState::MATCHES_MATCH_CARDS); });
    // Fixtures also lead to a slide of the club page, though the entry is listed under match
    // preparation.
    buttonMatchFixtures->SetupSubMenuButton(
        *this, Item::MATCHES_FIXTURES, Term("Tournaments/Fixtures"), [this] {
            GoToPage(PageState::CLUB, PageOptions::GetInstance("club_slide", std::string("Fixtures")));
        });
}

void MainMenu_Modal::SetupSubmenuPlayers() {
    // Training, player items and the market are items that HideDuringStart can lock, so they carry
    // a notice that tells the manager why. The click handler looks at IsInteractable alone, so the
    // same notice also answers a tap when it is the tutorial that locks the entry. Squad and
    // scouting have no start rule and no notice.
    buttonPlayersTraining->SetupSubMenuButton(
        *this, Item::PLAYERS_TRAINING, Term("Players/Training/Training"),
        [this] { GoToPage(PageState::TRAINING_REDIRECT); },
        Notice("Players/Training will open within a few hours"));
    buttonPlayersPlayerItems->SetupSubMenuButton(
        *this, Item::PLAYERS_PLAYER_ITEMS, Term("Players/Player items"),
        [this] { GoToPage(PageState::PLAYERS_PLAYER_ITEMS); }, Notice("Game/Itemspage_blocktext"));
    buttonPlayersSquad->SetupSubMenuButton(*this, Item::PLAYERS_SQUAD, Term("Players/Squad"),
                                           [this] { GoToPage(PageState::PLAYERS_SQUAD); });
    buttonPlayersMarket->SetupSubMenuButton(
        *this, Item::PLAYERS_TRANSFER_MARKET, Term("Players/Transfer Market"),
        [this] { GoToPage(PageState::PLAYERS_TRANSFER_MARKET); }, Notice("Game/transferpage_blocktext"));
    buttonPlayersScouting->SetupSubMenuButton(*this, Item::PLAYERS_SCOUTING, Term("Players/Scouting"),
                                              [this] { GoToPage(PageState::PLAYERS_SCOUTING); });
}

void MainMenu_Modal::SetupSubmenuResearch() {
    // The notice has to agree with the rule in HideDuringStart: a normal-league club is locked up
    // to division 2, so the text speaks of level 3. If the threshold there changes, this term must
    // change too.
    buttonResearchLab->SetupSubMenuButton(
        *this, Item::RD_DNA_LAB, Caps("Players/DNA Lab"), [this] { GoToPage(PageState::RESEARCH_DNA_LAB); },
        Notice("Players/Reach league level 3 to unlock the DNA lab"));
    buttonResearchRecharger->SetupSubMenuButton(*this, Item::RD_RECHARGER, Term("Players/Cryo Charger"),
                                                [this] { GoToPage(PageState::RESEARCH_RECHARGER); });
    buttonResearchFactory->SetupSubMenuButton(*this, Item::RD_FACTORY, Term("Clubs/Factory"),
                                              [this] { GoToPage(PageState::RESEARCH_FACTORY); });
}

void MainMenu_Modal::SetupSubmenuTournament() {
    const auto club = DataManager::Instance().Club();
    // For a club in the Super League the two entries shift up by one: the first leads to the Super
    // League and the second stands for the Masters League. The item types stay the same in both
    // branches, so locks and badges don't depend on the club's league. Without a club the ordinary
    // branch applies.
    if (club && club->IsInSuperLeague()) {
        buttonTournamentLeague->SetupSubMenuButton(*this, Item::TOURNAMENTS_LEAGUE,
                                                   Term("Tournaments/TourneyNames/Super League"),
                                                   [this] { GoToPage(PageState::TOURNAMENTS_SUPER_LEAGUE); });
        // This one shows a message from the club president and does not navigate, so the menu is
        // not closed by the tap. Its callback needs no access to the menu and captures nothing.
        buttonTournamentSuperLeague->SetupSubMenuButton(
            *this, Item::TOURNAMENTS_SUPER_LEAGUE, Term("Tournaments/TourneyNames/Masters League"), [] {
                if (auto* feedback = FeedbackModal::Instance())
                    feedback->ShowStaff(Term("Misc/Buttons/Got It"),
                                        Extensions::ReplaceAll(Term("Staff/Staff_modals/Masters League"),
                                                               "[game]", "Quorvela"),
                                        StaffType::CLUB_PRESIDENT, true);
            });
        if (auto* group = buttonTournamentSuperLeague->canvasGroup)
            if (auto* image = group->GetSceneObject().GetComponent<platform::Image>())
                image->SetSprite(spriteTournamentsMastersLeague);
    } else {
        buttonTournamentLeague->SetupSubMenuButton(*this, Item::TOURNAMENTS_LEAGUE,
                                                   Term("Tournaments/TourneyNames/League"),
                                                   [this] { GoToPage(PageState::TOURNAMENTS_LEAGUE); });
        buttonTournamentSuperLeague->SetupSubMenuButton(
            *this, Item::TOURNAMENTS_SUPER_LEAGUE, Term("Tournaments/TourneyNames/Super League"),
            [this] { GoToPage(PageState::TOURNAMENTS_SUPER_LEAGUE); });
    }
    buttonTournamentCL->SetupSubMenuButton(*this, Item::TOURNAMENTS_CHAMPIONS_LEAGUE,
                                           Term("Tournaments/TourneyNames/Champions League"),
                                           [this] { GoToPage(PageState::TOURNAMENTS_CHAMPIONS_LEAGUE); });
    buttonTournamentWorldTour->SetupSubMenuButton(
        *this, Item::TOURNAMENTS_WORLD_TOUR, Term("Tournaments/TourneyNames/World Tour"),
        [this] { GoToPage(PageState::MATCHES_NEXTMATCH_NEW_WORLD_TOUR); });
    buttonTournamentCup->SetupSubMenuButton(*this, Item::TOURNAMENTS_CUP,
                                            Term("Tournaments/TourneyNames/Cup"),
                                            [this] { GoToPage(PageState::TOURNAMENTS_CUP); });
}

void MainMenu_Modal::SetupLiveMatches() {
    // Entries from the previous opening are hidden first, so fewer matches, or none, leave no old
    // entry behind.
    for (auto* button : buttonLiveMatches)
        if (button)
            button->GetSceneObject().SetActive(false);
    auto& live = DataManager::Instance().LiveMatches;
    if (!live || live->empty())
        return;
    // A reference to the session's own list, not a copy, so the reordering below changes what
    // other readers of the session see.
    auto& matches = *live;
    // The first competitive match leads; the session keeps this order.
    auto competitive = std::find_if(matches.begin(), matches.end(),
                                    [](const auto& match) { return match && match->IsCompetitive; });
    // Moves the first competitive match to the front and shifts the ones before it back by one,
    // leaving the rest as they were. With A, B, C, D and C the first competitive one, the result
    // is C, A, B, D. On the next opening C is already in front, so the rotation changes nothing.
    if (competitive != matches.end())
        std::rotate(matches.begin(), competitive, competitive + 1);
    for (std::size_t i = 0; i < buttonLiveMatches.size() && i < matches.size(); ++i) {
        auto* button = buttonLiveMatches[i];
        // A null match leaves its slot hidden, and later matches do not move up to fill the gap.
        // Matches beyond the third are not shown.
        if (!button || !matches[i])
            continue;
        button->GetSceneObject().SetActive(true);
        // The id is copied into the callback because the session's list may have changed by the
        // time the entry is tapped. A reference to the match could then be invalid.
        const std::int64_t id = matches[i]->MatchID;
        button->SetupMatchButton(*this, Item::MATCH, *matches[i], [this, id] { GoToLiveMatch(id); });
    }
}

void MainMenu_Modal::ShowMenu(MenuType type) {
    // The old level has to be hidden while CurrentMenu still names it. Once the field is
    // overwritten, nothing here remembers which level was open, and two levels would show at once.
    if (auto* current = GetMenuCanvasGroup(CurrentMenu))
        current->GetSceneObject().SetActive(false);
    CurrentMenu = type;
    if (auto* next = GetMenuCanvasGroup(type)) {
        next->GetSceneObject().SetActive(true);
        // Alpha goes to 0 before the fade starts, because a level shown earlier may still have the
        // full alpha its last fade gave it and would otherwise flash up.
        next->SetAlpha(0);
        LeanTweenHelper::FadeInContent(next);
    }
    // Back takes home's place in a sub-menu; home leaves it, or its sign would show through a faded back.
    buttonTopBack->GetSceneObject().SetActive(type != MenuType::MAIN);
    buttonTopHome->GetSceneObject().SetActive(type == MenuType::MAIN);
    if (type == MenuType::MAIN)
        return;
    // Each opening of a sub-menu registers one back action that returns to the main level instead
    // of leaving the page. The return goes through ShowMenu(MAIN), which exits above and so
    // registers nothing new. The callback carries a weak reference to the menu as its owner, since
    // it is stored outside the menu's own objects, unlike the entries' callbacks.
    PageBackActionInterception::AddAction(
        platform::OwnedCallback<>(WeakThis<MainMenu_Modal>(), [this] { ShowMenu(MenuType::MAIN); }),
        PageBackActionInterception::InterceptType::MODAL);

    // Only an arrow that is already showing is moved on. A step for which ShowTutorialArrow found
    // no entry gets none in the sub-menu either.
    if (!TutorialManager::TutorialInProgress || !effectTutorialArrow.Get())
        return;
    const int step = static_cast<int>(TutorialManager::CurrentTutorialState);
    if (type == MenuType::CLUB) {
        // The tests run in rising order, so the second one covers just the steps after 301020.
        // Step 301020 points at the stadium, step 302010 at staff, and a step above 302020 leaves
        // the arrow where it is.
        if (step <= 301020)
            MoveTutorialArrow(buttonClubStadium, -45);
        else if (step <= 302020)
            MoveTutorialArrow(buttonClubStaff, -90);
    } else if (type == MenuType::DNA && step <= 201030) {
        // From the side: the vault's row is wide and the inventory's lies close under it, where an arrow
        // from below would rest.
        MoveTutorialArrow(buttonDnaMarket, 90);
    }
}

platform::FadeGroup* MainMenu_Modal::GetMenuCanvasGroup(MenuType type) const {
    switch (type) {
    case MenuType::MAIN:
        return holderMain;
    case MenuType::CLUB:
        return holderSubmenuClub;
    case MenuType::DNA:
        return holderSubmenuDNA;
    case MenuType::FANZONE:
        return holderSubmenuFanZone;
    case MenuType::MATCH_PREP:
        return holderSubmenuMatchPreparation;
    case MenuType::PLAYERS:
        return holderSubmenuPlayers;
    case MenuType::RESEARCH:
        return holderSubmenuResearch;
    case MenuType::TOURNAMENT:
        return holderSubmenuTournament;
    }
    // Reached when a value is none of the named levels, which the integer cast in OnEnable makes
    // possible. Callers test the result, as a level's holder may be null too.
    return nullptr;
}

void MainMenu_Modal::ShowTutorialArrow() {
    // Each step's arrow points at the entry the step asks for, wherever the layout puts it; where the
    // entry sits by the screen's edge the arrow comes from inside the menu.
    using Entry = MainMenu_Button* MainMenu_Modal::*;
    // A row covers the steps above after, up to and including upTo. Step 201030 therefore points
    // at the DNA entry, while 201035 lies between two rows and gets no arrow. Where one row's upTo
    // is the next one's after, as with 301010, the step itself still belongs to the earlier row.
    // The entry is a pointer to member, so the table can be constant and is resolved against the
    // open menu.
    struct Row {
        int after, upTo;
        Entry entry;
        float rotation;
    };
    static constexpr Row rows[] = {
        {.after = 201020, .upTo = 201030, .entry = &MainMenu_Modal::buttonMainDNA, .rotation = 135},
        {.after = 201040, .upTo = 202010, .entry = &MainMenu_Modal::buttonMainBuildChamber, .rotation = 135},
        {.after = 203020, .upTo = 204010, .entry = &MainMenu_Modal::buttonMainNextMatch, .rotation = 135},
        {.after = 204050, .upTo = 301010, .entry = &MainMenu_Modal::buttonTopHome, .rotation = 180},
        {.after = 301010, .upTo = 301020, .entry = &MainMenu_Modal::buttonMainClub, .rotation = 0},
        {.after = 301020, .upTo = 302010, .entry = &MainMenu_Modal::buttonTopHome, .rotation = 180},
        {.after = 302010, .upTo = 302020, .entry = &MainMenu_Modal::buttonMainClub, .rotation = 0},
        {.after = 302020, .upTo = 303010, .entry = &MainMenu_Modal::buttonTopHome, .rotation = 180},
        {.after = 303010, .upTo = 303020, .entry = &MainMenu_Modal::buttonMainClub, .rotation = 0},
    };
    const int step = static_cast<int>(TutorialManager::CurrentTutorialState);
    const Row* match = nullptr;
    for (const auto& row : rows)
        if (row.after < step && step <= row.upTo) {
            match = &row;
            break;
        }
    // The open-ended last row is kept out of the table because its upTo of 0 could never pass the
    // range test. It applies to each step above 303040, so 303040 itself still shows no arrow.
    static constexpr Row last{
        .after = 303040, .upTo = 0, .entry = &MainMenu_Modal::buttonTopHome, .rotation = 180};
    if (!match && step > last.after)
        match = &last;
    if (match)
        MoveTutorialArrow(this->*match->entry, match->rotation);
}

void MainMenu_Modal::MoveTutorialArrow(MainMenu_Button* entry, float rotation) {
    if (!entry)
        return;
    // One arrow is reused for the whole opening: it is requested on the first call and merely
    // pointed elsewhere afterwards. The menu keeps a weak reference, so if the effect has gone in
    // the meantime Get gives null and a new one is requested. Without an effect manager the
    // tutorial goes on without an arrow.
    auto* arrow = effectTutorialArrow.Get();
    if (!arrow) {
        auto* effects = EffectManager::Instance();
        arrow = effects ? effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW) : nullptr;
        if (!arrow)
            return;
        effectTutorialArrow = arrow->WeakThis<EffectTutorialArrow>();
    }
    arrow->PointAt(entry->GetSceneObject(), rotation);
}

void MainMenu_Modal::GoToPage(PageState page, PageOptionsPtr options) {
    // Callers may leave the options out, and the page then gets an empty set instead of a null
    // pointer. Navigation is requested before the modals are hidden, because hiding them also
    // closes this menu, whose callback is still running.
    PageManager::Navigate(page, options ? std::move(options) : PageOptions::GetInstance(), true, 0);
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

void MainMenu_Modal::GoToLiveMatch(std::int64_t matchID) {
    // The redirect page receives just the id under the key matchId, so choosing the view for the
    // match is left to that page.
    GoToPage(PageState::MATCHES_REDIRECT, PageOptions::GetInstance("matchId", matchID));
}

} // namespace Quorvela
