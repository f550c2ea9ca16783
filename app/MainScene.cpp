#include "app/MainScene.h"

#include "client/pages/StartupHooks.h"
#include "client/startup/AppInitializer.h"
#include "client/startup/PerformanceMonitor.h"
#include "club/factory/FactoryUpgrade_Modal.h"
#include "club/factory/Factory_Slide.h"
#include "club/info/AchievementCompleted_Modal.h"
#include "club/info/ClubAchievements_Slide.h"
#include "club/info/ClubManagerRanking_Slide.h"
#include "club/info/ClubRecords_Slide.h"
#include "club/info/ClubStats_Slide.h"
#include "club/page/Club_Page.h"
#include "club/sponsor/MinigameSponsor_Page.h"
#include "club/sponsor/Sponsor_Page.h"
#include "club/stadium/ClubStadium_Modal.h"
#include "club/stadium/ClubStadium_Page.h"
#include "club/training/DoubleDribbleUI.h"
#include "club/training/StatOverlayScript.h"
#include "club/training/TrainingRedirect_Page.h"
#include "club/training/TrainingReport_Slide.h"
#include "competitions/knockout/ChampionsLeagueKnockOut_Page.h"
#include "competitions/knockout/ChampionsLeaguePages.h"
#include "competitions/knockout/TournamentsChampionsLeagueGroupView_Page.h"
#include "competitions/knockout/TournamentsCup_Page.h"
#include "competitions/ladder/LadderMatch_Page.h"
#include "competitions/ladder/LadderRanks_Page.h"
#include "competitions/league/League_Page.h"
#include "competitions/league/SuperLeagueTable_Modal.h"
#include "competitions/league/SuperLeague_Page.h"
#include "competitions/modals/LeagueUnlocked_ModalContent.h"
#include "competitions/modals/SortByRegion_Modal.h"
#include "competitions/modals/SortByStrengthReputation_Modal.h"
#include "competitions/worldtour/WorldTourNew_Page.h"
#include "competitions/worldtour/WorldTourTickets_Modal.h"
#include "competitions/worldtour/WorldTourTierUpgrade_Modal.h"
#include "competitions/worldtour/WorldTour_Page.h"
#include "core/ManagerHost.h"
#include "home/assistant/PageAssistant.h"
#include "home/hub/ManagerHub_Page.h"
#include "home/menu/MainMenu_Modal.h"
#include "home/rating/RateApp_Modal.h"
#include "home/rewards/LoginReward2to4_Modal.h"
#include "home/rewards/LoginReward5to11_Modal.h"
#include "home/rewards/LoginRewardDay1_Modal.h"
#include "home/settings/SettingsTemplates.h"
#include "match/before/MatchField.h"
#include "match/before/MatchesMatchCards_Page.h"
#include "match/before/NextMatch_Page.h"
#include "match/before/PreMatch_Page.h"
#include "match/page/MatchRedirectPage.h"
#include "match/page/Match_Page.h"
#include "match/tutorial/TutorialMatchController.h"
#include "presentation/clips/ClipTemplates.h"
#include "presentation/effects/MatchEffectsPresenter.h"
#include "presentation/matchcards/MatchCard3DTemplate.h"
#include "presentation/matchcards/MatchCardEffectTemplates.h"
#include "presentation/matchcards/MatchCardReveal_Modal.h"
#include "presentation/model/PhotoShoot.h"
#include "presentation/model/PlayerModelTemplate.h"
#include "research/archive/PlayersDiscoveries_Page.h"
#include "research/archive/PlayersInventory_Page.h"
#include "research/buildchamber/AssistantDevActions.h"
#include "research/buildchamber/BuildChamberAssistant_Modal.h"
#include "research/buildchamber/ResearchBuildChamber_Page.h"
#include "research/chamber/BuildChamberNamePlayer_Modal.h"
#include "research/chamber/BuildChamberPlayerComplete_Modal.h"
#include "research/dna/DNACardInfo_Modal.h"
#include "research/dna/DNAPicker_Modal.h"
#include "research/dna/DnaDevActions.h"
#include "research/items/ItemUpgradeDevActions.h"
#include "research/items/PlayersPlayerItems_Page.h"
#include "research/lab/ResearchDNALab_Page.h"
#include "research/market/ResearchDNAMarket_Page.h"
#include "research/modals/DiscoveryClaim_Modal.h"
#include "research/recharger/RechargerAbortConfirm_Modal.h"
#include "research/recharger/RechargerSelectPlayer_Modal.h"
#include "research/recharger/ResearchRecharger_Page.h"
#include "session/TimeChecker.h"
#include "shop/modal/Shop_Modal.h"
#include "shop/offers/GameOffers_Modal.h"
#include "shop/offers/Offers_Slide.h"
#include "shop/rewards/CanisterTemplate.h"
#include "shop/rewards/Reward_Modal.h"
#include "social/community/FanMenuCommunity_Page.h"
#include "social/crosspromo/CrossPromo_Page.h"
#include "social/fanzone/FanClubManagerRank.h"
#include "social/fanzone/FanLeague_Page.h"
#include "social/fanzone/FanSectionClubFranchiseRank_Page.h"
#include "social/fanzone/FanSectionNewManagers.h"
#include "social/fanzone/FanSection_Page.h"
#include "social/friends/FriendsCenter_Page.h"
#include "social/help/HelpCenter_Page.h"
#include "social/inbox/Inbox_Page.h"
#include "social/search/FindClub_Modal.h"
#include "squad/PlayersSquad_Page.h"
#include "squad/card/PlayerCard3DTemplate.h"
#include "squad/items/PlayerItemBuy_Modal.h"
#include "squad/items/PlayerItemDevActions.h"
#include "squad/items/PlayerItemSell_Modal.h"
#include "squad/scouting/PlayersScouting_Page.h"
#include "squad/transfer/PlayersTransferMarket_Page.h"
#include "tactics/TacticsPresetSelect_Modal.h"
#include "tactics/Tactics_Page.h"
#include "ui/badges/BadgeTemplates.h"
#include "ui/cards/CardTemplates.h"
#include "ui/confirm/Confirm_Modal.h"
#include "ui/devpages/DevPages.h"
#include "ui/effects/CreditEffectTemplates.h"
#include "ui/effects/OverlayEffectTemplates.h"
#include "ui/icons/IconTable.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/SlideSwipeInput.h"
#include "ui/overlays/CameraManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/LayerCamera.h"
#include "ui/overlays/LoadingSpinner.h"
#include "ui/scene/OverlayLayers.h"
#include "ui/topbar/TopBar.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

void MainScene::Build(bool testingMode, bool modelPage) {
    platform::Log::Info("device language " + platform::DeviceInfo::SystemLanguage() + ", game language " +
                        platform::Localization::Instance().CurrentLanguage());
    StartupHooks::Install();
    IconTable::InstallTextSprites();
    // The pool registers the widget templates it lacks when it wakes; these kinds are kept then.
    CardTemplates::RegisterAll();
    BadgeTemplates::RegisterAll();
    Confirm_Modal::RegisterTemplate();
    ManagerHub_Page::RegisterTemplate();
    MainMenu_Modal::RegisterTemplate();
    LoginRewardDay1_Modal::RegisterTemplate();
    LoginReward2to4_Modal::RegisterTemplate();
    LoginReward5to11_Modal::RegisterTemplate();
    RateApp_Modal::RegisterTemplate();
    SettingsTemplates::RegisterAll();
    PlayerModelTemplate::Register();
    PhotoShoot::RegisterTemplate();
    MatchEffectsPresenter::RegisterTemplate();
    // The credit and overlay effects play on the hub too (a claimed gift, a tutorial arrow).
    CreditEffectTemplates::Register();
    OverlayEffectTemplates::Register();
    TutorialMatchController::Install();
    // The other screens (squad, tactics, matches, club, rewards, competitions, the inbox, research, the
    // shop, social and sponsors) register their templates once the first template not registered above
    // is asked for: the manager hub needs none of them, and registering them at start paged in the code
    // of every screen.
    platform::Resources::RegisterOnDemand([] {
        PlayersSquad_Page::RegisterTemplate();
        PlayersTransferMarket_Page::RegisterTemplate();
        PlayersScouting_Page::RegisterTemplate();
        Tactics_Page::RegisterTemplate();
        PlayerCard3DTemplate::Register();
        PlayerItemBuy_Modal::RegisterTemplate();
        PlayerItemSell_Modal::RegisterTemplate();
        Match_Page::RegisterTemplate();
        ClipTemplates::Register();
        MatchRedirectPage::RegisterTemplate();
        NextMatch_Page::RegisterTemplate();
        MatchField::RegisterTemplate();
        PreMatch_Page::RegisterTemplate();
        MatchesMatchCards_Page::RegisterTemplate();
        TacticsPresetSelect_Modal::RegisterTemplate();
        MatchCardReveal_Modal::RegisterTemplate();
        MatchCard3DTemplate::Register();
        MatchCardEffectTemplates::Register();
        // Club page: overview, fixtures with their filter, history and squad.
        Club_Page::RegisterTemplate();
        // Rewards: the reward modal.
        Reward_Modal::RegisterTemplate();
        // Competitions: the league page and the top-player page.
        League_Page::RegisterTemplate();
        // Competitions: the ladder, its ranks and the first world tour.
        LadderMatch_Page::RegisterTemplate();
        LadderRanks_Page::RegisterTemplate();
        WorldTour_Page::RegisterTemplate();
        // The inbox.
        Inbox_Page::RegisterTemplate();
        // The DNA card and picker modals.
        DNACardInfo_Modal::RegisterTemplate();
        DNAPicker_Modal::RegisterTemplate();
        // Shop: the bonus-offer modal and the free-offers page.
        GameOffers_Modal::RegisterTemplate();
        Offers_Slide::RegisterTemplate();
        // The stadium.
        ClubStadium_Page::RegisterTemplate();
        ClubStadium_Modal::RegisterTemplate();
        // Shop: the shop modal, its pages, tabs and cards.
        Shop_Modal::RegisterTemplate();
        // Competitions: the super league, its group picker, the ranking sorters and the league-unlocked
        // modal.
        SuperLeague_Page::RegisterTemplate();
        SuperLeagueTable_Modal::RegisterTemplate();
        SortByRegion_Modal::RegisterTemplate();
        SortByStrengthReputation_Modal::RegisterTemplate();
        LeagueUnlocked_ModalContent::RegisterTemplate();
        // The fan zone: the fan section with its fan duel, and the fan league.
        FanSection_Page::RegisterTemplate();
        FanLeague_Page::RegisterTemplate();
        // Social: the friends centre, cross-promotion codes and club search.
        FriendsCenter_Page::RegisterTemplate();
        CrossPromo_Page::RegisterTemplate();
        FindClub_Modal::RegisterTemplate();
        // The world tour: its page and the tickets modal.
        WorldTourNew_Page::RegisterTemplate();
        WorldTourTickets_Modal::RegisterTemplate();
        // Rewards: the DNA canister; research: the built-robot presentation, its name picker and the
        // discovery.
        CanisterTemplate::Register();
        BuildChamberPlayerComplete_Modal::RegisterTemplate();
        BuildChamberNamePlayer_Modal::RegisterTemplate();
        DiscoveryClaim_Modal::RegisterTemplate();
        // Competitions: the cup and the champions league.
        TournamentsCup_Page::RegisterTemplate();
        TournamentsChampionsLeagueHub_Page::RegisterTemplate();
        TournamentsChampionsLeagueGroupView_Page::RegisterTemplate();
        TournamentsChampionsLeagueDNQ_Page::RegisterTemplate();
        ChampionsLeagueKnockOut_Page::RegisterTemplate();
        // Research: the recharger with its modals, the DNA lab and the build-chamber assistant.
        ResearchRecharger_Page::RegisterTemplate();
        RechargerSelectPlayer_Modal::RegisterTemplate();
        RechargerAbortConfirm_Modal::RegisterTemplate();
        ResearchDNALab_Page::RegisterTemplate();
        BuildChamberAssistant_Modal::RegisterTemplate();
        // The item factory and its upgrade modal.
        Factory_Page::RegisterTemplate();
        FactoryUpgrade_Modal::RegisterTemplate();
        // The DNA archive and inventory, and the player-items screen.
        PlayersDiscoveries_Page::RegisterTemplate();
        PlayersInventory_Page::RegisterTemplate();
        // Rankings and links: franchise and manager rankings, newest managers, community, help centre
        FanSectionClubFranchiseRank_Page::RegisterTemplate();
        FanClubManagerRank_Page::RegisterTemplate();
        FanSectionNewManagers_Page::RegisterTemplate();
        FanMenuCommunity_Page::RegisterTemplate();
        HelpCenter_Page::RegisterTemplate();
        // The world tour's tier-upgrade modal.
        WorldTourTierUpgrade_Modal::RegisterTemplate();
        // The build chamber.
        ResearchBuildChamber_Page::RegisterTemplate();
        // Club information: the achievements, the achievement-completed modal, the rankings, the records and
        // the season statistics.
        ClubAchievements_Page::RegisterTemplate();
        AchievementCompleted_Modal::RegisterTemplate();
        ClubManagerRanking_Page::RegisterTemplate();
        ClubRecords_Page::RegisterTemplate();
        ClubStats_Page::RegisterTemplate();
        // The player-items screen.
        PlayersPlayerItems_Page::RegisterTemplate();
        // The daily training: the mini-game, the report, the routing page and the skill-gain overlay.
        Training_Page::RegisterTemplate();
        TrainingReport_Page::RegisterTemplate();
        TrainingRedirect_Page::RegisterTemplate();
        StatOverlayScript::RegisterTemplate();
        // The DNA market.
        ResearchDNAMarket_Page::RegisterTemplate();
        // Sponsors: the contract page and the handshake negotiation.
        Sponsor_Page::RegisterTemplate();
        MinigameSponsor_Page::RegisterTemplate();
    });
    // The performance monitor of testing runs.
    PerformanceMonitor::RegisterTemplate();

    auto* root = platform::RectTransform::Create("MainCanvas");
    platform::SceneObject* canvasObject = &root->GetSceneObject();
    canvasObject->DontDestroyOnLoad();
    auto* canvas = canvasObject->AddComponent<platform::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetMatchWidthOrHeight(0.5f);
    canvas->SetSortOrder(CameraManager::ZONE_MAIN_DEPTH);
    auto* background = platform::RectTransform::Create("PageBackground", canvasObject);
    background->Stretch();
    auto* backgroundImage = background->GetSceneObject().AddComponent<platform::Image>();
    backgroundImage->SetColor(platform::Color::FromBytes(0x10, 0x18, 0x30));
    auto* holder = platform::RectTransform::Create("PageHolder", canvasObject);
    holder->Stretch();
    // Last in the page canvas, so it draws over every page.
    auto* topBar = TopBar::Create(canvasObject);

    // The managers made on first use live on the page manager's object.
    auto* managers = platform::SceneObject::Create("PageManager");
    managers->SetActive(false);
    ManagerHost::Install(managers);
    auto* pages = managers->AddComponent<PageManager>();
    pages->mainCanvas = canvasObject;
    pages->pageHolder = &holder->GetSceneObject();
    pages->pageBackground = backgroundImage;
    pages->slideSwipeInput = managers->AddComponent<SlideSwipeInput>();
    pages->topBar = topBar;
    managers->SetActive(true);

    // The layers above the pages, each with its camera.
    auto* overlays = platform::SceneObject::Create("Overlays");
    overlays->DontDestroyOnLoad();
    OverlayLayers layers(overlays);
    layers.BuildAll([] { return TopBar::IsVisible; });
    layers.mainCamera->SetCanvas(canvas); // the pages and the top bar are the main zone's
    pages->loadingSpinner = layers.spinner;
    PageAssistant::Install(&layers.feedback->GetSceneObject(), &topBar->GetSceneObject());
    // The ball turns by this many degrees a second.
    layers.spinner->spinSpeed = 180;
    if (DevPages::Install(*pages, testingMode)) {
        PlayerItemDevActions::Install();
        DnaDevActions::Install();
        AssistantDevActions::Install();
        ItemUpgradeDevActions::Install();
    }

    // The forced menu alerts that come with time run for the whole session.
    auto* timeChecker = platform::SceneObject::Create("TimeChecker");
    timeChecker->DontDestroyOnLoad();
    timeChecker->AddComponent<TimeChecker>();

    auto* initializer = platform::SceneObject::Create("AppInitializer")->AddComponent<AppInitializer>();
    if (testingMode) {
        initializer->isInTestingMode = true;
        initializer->isTestOptionSpecific = true;
        initializer->showPerformanceMonitor = true;
        initializer->testPageStateSpecific =
            modelPage ? PageState::DEVELOPER_MODEL_TEST_PAGE : PageState::DEVELOPER_TEST_PAGE;
    }
}

} // namespace Quorvela
