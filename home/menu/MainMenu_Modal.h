/*
 * Declares the main menu as a single Modal with eight levels, each backed by its own fade group.
 * MenuType is the key that ties the levels together: ShowMenu and GetMenuCanvasGroup both take
 * one, and CurrentMenu holds one. The widget pointers start out null and have to be filled before
 * code dereferences them. Setup is split into one private method per level, plus one for the top
 * row and one for the live matches.
 */
#pragma once
#include "home/menu/MainMenuConfig.h"
#include "ui/modals/Modal.h"

#include "core/MainMenuItemType.h"
#include "core/PageState.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
// Forward declarations are enough because the class only holds pointers to these types; code that
// calls their members needs the full headers.
class FadeGroup;
class Image;
class HorizontalLayoutGroup;
class RectTransform;
class Text;
} // namespace platform

namespace Quorvela {

class EffectTutorialArrow;
class MainMenu_Button;

// The main menu (MAIN_MENU): the top row, nine main entries, seven sub-menus shown in the main level's
// place and up to three of the club's live matches. A fresh menu is built at every opening and reads the
// session, the tutorial and the alerts once, while its entries are set up.
class MainMenu_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/MainMenu_Modal";
    // Static, so it can run before any menu instance exists.
    static void RegisterTemplate();

    // The three _3 values form one set for a row of three small entries and have to be used
    // together. Against the _4 set, the home size is 75 larger (465 to 390) and the small buttons'
    // size 50 smaller (580 to 630).
    static constexpr float TOP_BUTTON_HORIZONTAL_SPACING_3 = -85;
    static constexpr float TOP_BUTTON_HOME_SIZE_3 = 465;
    static constexpr float TOP_SMALL_BUTTONS_SIZE_3 = 580;
    // A row of four small entries (with the exit entry); never shown.
    static constexpr float TOP_BUTTON_HORIZONTAL_SPACING_4 = -75;
    static constexpr float TOP_BUTTON_HOME_SIZE_4 = 390;
    static constexpr float TOP_SMALL_BUTTONS_SIZE_4 = 630;

    // Apart from MAIN, each value has a matching holderSubmenu field and SetupSubmenu method, so a
    // new sub-menu needs all three.
    enum class MenuType {
        MAIN = 0,
        CLUB = 1,
        DNA = 2,
        FANZONE = 3,
        MATCH_PREP = 4,
        PLAYERS = 5,
        RESEARCH = 6,
        TOURNAMENT = 7
    };

    // Held by value, so each menu instance has its own config and the full type must be included
    // above.
    MainMenuConfig config;

    // The eight holders follow the order of MenuType, from MAIN to TOURNAMENT.
    platform::FadeGroup* holderMain = nullptr;
    platform::FadeGroup* holderSubmenuClub = nullptr;
    platform::FadeGroup* holderSubmenuDNA = nullptr;
    platform::FadeGroup* holderSubmenuFanZone = nullptr;
    platform::FadeGroup* holderSubmenuMatchPreparation = nullptr;
    platform::FadeGroup* holderSubmenuPlayers = nullptr;
    platform::FadeGroup* holderSubmenuResearch = nullptr;
    platform::FadeGroup* holderSubmenuTournament = nullptr;

    platform::HorizontalLayoutGroup* topButtonsSmallLayoutGroup = nullptr;
    platform::RectTransform* topButtonHomeGraphicsRectTransform = nullptr;
    platform::RectTransform* topButtonSmallButtonsRectTransform = nullptr;
    // Each name in these lists needs its own star and its own nullptr; without the star it would
    // declare an object of an incomplete type and not compile.
    MainMenu_Button *buttonTopHome = nullptr, *buttonTopInbox = nullptr, *buttonTopHelp = nullptr,
                    *buttonTopSettings = nullptr, *buttonTopExit = nullptr, *buttonTopBack = nullptr;

    MainMenu_Button *buttonMainClub = nullptr, *buttonMainPlayers = nullptr, *buttonMainNextMatch = nullptr,
                    *buttonMainRD = nullptr, *buttonMainDNA = nullptr, *buttonMainMatchPrep = nullptr,
                    *buttonMainFanZone = nullptr, *buttonMainBuildChamber = nullptr,
                    *buttonMainTournaments = nullptr;
    platform::Image* imageMainLogo = nullptr;
    platform::Text* labelMainScarf = nullptr;
    platform::Image *imageMainScarfLayer1 = nullptr, *imageMainScarfLayer2 = nullptr,
                    *imageMainPlayersLayer = nullptr;

    MainMenu_Button *buttonClubMyClub = nullptr, *buttonClubAchievements = nullptr,
                    *buttonClubStadium = nullptr, *buttonClubStaff = nullptr, *buttonClubHistory = nullptr;
    platform::Image* imageClubShirt = nullptr;
    MainMenu_Button *buttonDnaMarket = nullptr, *buttonDnaInventory = nullptr,
                    *buttonDnaDiscoveries = nullptr;
    MainMenu_Button *buttonFanZoneFanSection = nullptr, *buttonFanZoneCommunity = nullptr,
                    *buttonFanZoneFanLeague = nullptr, *buttonFanZoneFriends = nullptr;
    platform::Text* labelFanZoneScarf = nullptr;
    platform::Image *imageFanZoneScarfLayer1 = nullptr, *imageFanZoneScarfLayer2 = nullptr;
    MainMenu_Button *buttonMatchTactics = nullptr, *buttonMatchMatchCards = nullptr,
                    *buttonMatchFixtures = nullptr;
    MainMenu_Button *buttonPlayersTraining = nullptr, *buttonPlayersPlayerItems = nullptr,
                    *buttonPlayersSquad = nullptr, *buttonPlayersMarket = nullptr,
                    *buttonPlayersScouting = nullptr;
    MainMenu_Button *buttonResearchLab = nullptr, *buttonResearchRecharger = nullptr,
                    *buttonResearchFactory = nullptr;
    MainMenu_Button *buttonTournamentLeague = nullptr, *buttonTournamentSuperLeague = nullptr,
                    *buttonTournamentCL = nullptr, *buttonTournamentWorldTour = nullptr,
                    *buttonTournamentCup = nullptr;
    platform::SpritePtr spriteTournamentsMastersLeague;
    // The braces set all three slots to null; without them the pointers would be indeterminate.
    // Valid indexes are 0 to 2, so a fourth live match has no slot.
    std::array<MainMenu_Button*, 3> buttonLiveMatches{};

    // Set when the menu opens while the tutorial runs.
    std::vector<MainMenuItemType> tutorialItemsToShow;
    // Assigning this field directly changes only the stored value; it does not switch the visible
    // group.
    MenuType CurrentMenu = MenuType::MAIN;
    EffectTutorialArrow* TutorialArrow() const { return effectTutorialArrow.Get(); }

    void ShowMenu(MenuType type);
    platform::FadeGroup* GetMenuCanvasGroup(MenuType type) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr float SLIDE_IN_FROM = 1000;
    // Shares its time unit with slideInElapsed_, where 0 is a valid moment of the slide, which is
    // why a negative value marks the settled state.
    static constexpr float SLIDE_IN_TIME = 0.2f;

    platform::Weak<EffectTutorialArrow> effectTutorialArrow;
    // Time into the main level's slide-in; negative once it has settled.
    float slideInElapsed_ = -1;

    void SetupTopRow();
    void SetupMain();
    void SetupSubmenuClub();
    void SetupSubmenuDNA();
    void SetupSubmenuFanZone();
    void SetupSubmenuMatchPrep();
    void SetupSubmenuPlayers();
    void SetupSubmenuResearch();
    void SetupSubmenuTournament();
    void SetupLiveMatches();
    void ShowTutorialArrow();
    void MoveTutorialArrow(MainMenu_Button* entry, float rotation);
    // Leaving out options passes null, so null is an ordinary input here.
    void GoToPage(PageState page, PageOptionsPtr options = nullptr);
    // The id is 64 bits wide; storing it in a narrower integer could cut off large values.
    void GoToLiveMatch(std::int64_t matchID);
};

} // namespace Quorvela
