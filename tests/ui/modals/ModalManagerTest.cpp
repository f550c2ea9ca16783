/*
 * Drives the modal manager through opening, replacing, blocking and hiding modals, then checks the
 * table that maps modal types to their templates. Setting a modal builds it with its data but
 * leaves it unseen; showing it switches the cameras and fades it in; hiding gives the page its
 * camera back, fades out and then removes the modal. Callbacks on the manager report these phases,
 * and the tests advance the world by fractions of a second to look in between them. The table
 * tests work on a configuration of their own and need no manager.
 */
#include "tests/ui/modals/OverlayScene.h"

#include "ui/modals/ModalConfig.h"

#include <vector>

namespace Quorvela::testing_overlays {
namespace {

// Adds nothing to the scene fixture; it gives these tests their own suite name.
class ModalManagerTest : public OverlayScene {};

// A modal that reads its data when it wakes and when it is enabled, as feature modals do.
class DataReadingModal : public Modal {
public:
    // Static, so the records outlive the modals that wrote them. They are also shared between
    // tests, so a test clears them before relying on them.
    static inline std::vector<int> seenOnAwake, seenOnEnable;

protected:
    // A -1 records that no data was there at that moment, which keeps a missing pointer apart from
    // a real value.
    void Awake() override { seenOnAwake.push_back(modalData ? modalData->intValue : -1); }
    void OnEnable() override { seenOnEnable.push_back(modalData ? modalData->intValue : -1); }
};

// The callbacks are assigned between setting and showing the modal. The one before the show runs
// at once; OnShow waits for the fade to finish, so it is still 0 after 0.1 seconds and 1 after
// 0.25.
TEST_F(ModalManagerTest, ModalFadesInOverThePageAndCoversItsCamera) {
    pages->ShowPage(PageState::CLUB);
    world.Step();
    ASSERT_EQ(ShownPage(), PageState::CLUB);
    int shown = 0, beforeShow = 0;
    auto* modal = modals->SetModal(ModalType::SHOP, std::make_shared<ModalData>());
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_FALSE(modalCanvas->Enabled());
    modals->OnBeforeShow = [&] { ++beforeShow; };
    modals->OnShow = [&] { ++shown; };
    modals->Show();
    EXPECT_TRUE(modals->ModalIsVisible());
    EXPECT_TRUE(modalCanvas->Enabled());
    EXPECT_TRUE(modalCamera->Enabled());
    EXPECT_FALSE(mainCamera->Enabled());
    EXPECT_TRUE(blackBarsCamera->Enabled());
    EXPECT_EQ(beforeShow, 1);
    EXPECT_EQ(CountingModal::opened, 1);
    EXPECT_FLOAT_EQ(modalGroup->Alpha(), 0);
    EXPECT_EQ(modals->GlowTweenIDs().size(), 6u);
    world.Advance(0.1);
    EXPECT_GT(modalGroup->Alpha(), 0.2f);
    EXPECT_LT(modalGroup->Alpha(), 0.9f);
    EXPECT_EQ(shown, 0);
    world.Advance(0.15);
    EXPECT_FLOAT_EQ(modalGroup->Alpha(), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(modal->GetSceneObject().Parent(), modalHolder);
    EXPECT_EQ(ShownPage(), PageState::CLUB);

    // The main camera returns as soon as the hide starts, so the page is drawn behind the fading
    // modal. The modal, its canvas and the glow tweens go when the fade is over.
    modals->Hide();
    EXPECT_TRUE(mainCamera->Enabled());
    EXPECT_EQ(CountingModal::closed, 1);
    EXPECT_EQ(Playing("Close"), 1);
    world.Advance(0.25);
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_EQ(modals->CurrentModal(), nullptr);
    EXPECT_FALSE(modalCanvas->Enabled());
    EXPECT_TRUE(modals->GlowTweenIDs().empty());
    // Showing takes a snapshot of the cameras and hiding uses it up; one left over would mean the
    // two are out of balance.
    EXPECT_EQ(cameras->SnapshotCount(), 0u);
}

// Both failures must come before anything is switched: the call returns null and logs the cause,
// and the page keeps its camera. Otherwise the player would face an empty overlay.
TEST_F(ModalManagerTest, TypesWithoutDefinitionOrTemplateOpenNothing) {
    modals->modalConfig.modals.erase(
        std::remove_if(modals->modalConfig.modals.begin(), modals->modalConfig.modals.end(),
                       [](auto& d) { return d.modalType == ModalType::FIND_CLUB; }),
        modals->modalConfig.modals.end());
    EXPECT_EQ(modals->SetModalAndShow(ModalType::FIND_CLUB), nullptr);
    EXPECT_TRUE(world.Logged("Modal definition doesnt exist. Current State>>FIND_CLUB"));
    EXPECT_FALSE(modals->ModalIsVisible());

    // The reward chests belong to the shop, which brings its template later.
    world.ClearLogs();
    EXPECT_EQ(modals->SetModalAndShow(ModalType::REWARD_CHESTS), nullptr);
    EXPECT_TRUE(world.Logged("Modals/RewardChests_Modal"));
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_FALSE(modalCanvas->Enabled());
    EXPECT_TRUE(mainCamera->Enabled());
}

// Replacing a modal skips the fade-out but still runs its hide callbacks, in order, before the new
// modal takes over. It does not count as closing, so the closed counter stays at 0, and the back
// overrides are cleared once.
TEST_F(ModalManagerTest, SettingANewModalRemovesTheOldOneAtOnceWithoutItsSound) {
    int overridesCleared = 0;
    ModalManager::clearModalBackOverrides = [&] { ++overridesCleared; };
    modals->SetModalAndShow(ModalType::MAIN_MENU);
    std::vector<std::string> calls;
    modals->OnBeforeHide = [&] { calls.push_back("beforeHide"); };
    modals->OnHideFade = [&](float v) { calls.push_back("fade " + std::to_string(v)); };
    modals->OnHide = [&] { calls.push_back("hide"); };
    world.Advance(0.1); // still fading in
    auto* shop = modals->SetModalAndShow(ModalType::SHOP);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->modalType, ModalType::SHOP);
    // The fade callback gets a single final 0 instead of a falling series; to_string writes a
    // float with six decimals.
    EXPECT_EQ((std::vector<std::string>{"beforeHide", "fade 0.000000", "hide"}), calls);
    EXPECT_EQ(CountingModal::closed, 0);
    EXPECT_EQ(overridesCleared, 1);
    EXPECT_EQ(modals->CurrentModal(), shop);
    // Still one snapshot after two shows. A second one, taken while the page camera was off, would
    // keep Hide from bringing the page back.
    EXPECT_EQ(cameras->SnapshotCount(), 1u);
    EXPECT_FALSE(mainCamera->Enabled());
    world.Advance(0.3);
    EXPECT_EQ(modalHolder->ChildCount(), 1u);
    EXPECT_FLOAT_EQ(modalGroup->Alpha(), 1);
    modals->Hide();
    world.Advance(0.3);
    EXPECT_TRUE(mainCamera->Enabled());
    EXPECT_EQ(cameras->SnapshotCount(), 0u);
}

// Blocking also takes the close button away. ForceHide goes past the block and lifts it, so the
// next modal starts with a working button.
TEST_F(ModalManagerTest, BlockedHideKeepsTheModalUntilForced) {
    modals->SetModalAndShow(ModalType::SHOP);
    world.Advance(0.3);
    modals->SetBlockHide(true);
    EXPECT_FALSE(closeButton->GetSceneObject().ActiveSelf());
    modals->Hide();
    world.Advance(0.3);
    EXPECT_TRUE(modals->ModalIsVisible());
    modals->ForceHide();
    world.Advance(0.3);
    EXPECT_FALSE(modals->ModalIsVisible());
    EXPECT_TRUE(closeButton->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(modals->BlockHide());
}

// The layer is fully transparent after 0.11 seconds, but the value passed to OnHideFade runs on
// and reaches 0 by 0.23, so listeners must not take one for the other.
TEST_F(ModalManagerTest, FadeValueOutlastsTheLayersOwnFade) {
    modals->SetModalAndShow(ModalType::SHOP);
    world.Advance(0.3);
    std::vector<float> values;
    modals->OnHideFade = [&](float v) { values.push_back(v); };
    modals->Hide();
    world.Advance(0.11);
    EXPECT_FLOAT_EQ(modalGroup->Alpha(), 0);
    // Reading the last element of an empty vector is undefined, so the test stops here if no value
    // came.
    ASSERT_FALSE(values.empty());
    EXPECT_GT(values.back(), 0.05f);
    world.Advance(0.12);
    ASSERT_GE(values.size(), 5u);
    // The values may repeat but must not rise, so a listener can use them directly as a fade.
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_LE(values[i], values[i - 1]);
    EXPECT_FLOAT_EQ(values.back(), 0);
}

TEST_F(ModalManagerTest, CloseButtonTakesTheModalOverrideFirstAndIgnoresTheTutorialMenu) {
    int overrides = 1;
    // Returning true means the click has been used up. With one override the first click leaves
    // the modal open, and the second gets false and closes it.
    ModalManager::runModalBackOverride = [&] {
        if (overrides == 0)
            return false;
        --overrides;
        return true;
    };
    modals->SetModalAndShow(ModalType::SHOP);
    world.Advance(0.3);
    Click(closeButton);
    world.Advance(0.3);
    EXPECT_TRUE(modals->ModalIsVisible());
    Click(closeButton);
    world.Advance(0.3);
    EXPECT_FALSE(modals->ModalIsVisible());

    // The overrides are used up by now, so what keeps the main menu open here is the tutorial.
    TutorialManager::TutorialInProgress = true;
    modals->SetModalAndShow(ModalType::MAIN_MENU);
    world.Advance(0.3);
    Click(closeButton);
    world.Advance(0.3);
    EXPECT_TRUE(modals->ModalIsVisible());
}

// A second pass through Show would open the modal twice and take another camera snapshot, which
// one Hide could not undo.
TEST_F(ModalManagerTest, SecondShowDuringTheFadeInIsIgnored) {
    int beforeShow = 0;
    modals->SetModal(ModalType::SHOP);
    modals->OnBeforeShow = [&] { ++beforeShow; };
    modals->Show();
    world.Advance(0.1);
    modals->Show();
    EXPECT_EQ(beforeShow, 1);
    EXPECT_EQ(CountingModal::opened, 1);
    EXPECT_EQ(cameras->SnapshotCount(), 1u);
}

// A hide asked for while the modal still fades in (a menu entry tapped at once) closes it once it is in;
// a blocked modal stays.
TEST_F(ModalManagerTest, AHideDuringTheFadeInClosesTheModalOnceItIsIn) {
    // The hide comes 0.05 seconds into the fade-in. The 0.6 seconds after it leave room for the
    // rest of that fade and the whole fade-out.
    for (bool blocked : {false, true}) {
        int hidden = 0;
        modals->SetModalAndShow(ModalType::SHOP);
        modals->SetBlockHide(blocked);
        modals->OnHide = [&hidden] { ++hidden; };
        world.Advance(0.05);
        modals->Hide();
        world.Advance(0.6);
        EXPECT_EQ(modals->CurrentModal() == nullptr, !blocked) << blocked;
        EXPECT_EQ(hidden, blocked ? 0 : 1) << blocked;
        EXPECT_EQ(mainCamera->Enabled(), !blocked) << blocked;
        // Clears the blocked modal after its round; in the round before there is nothing left to
        // hide and the call must cope with that. The wait lets the hide finish while the counter
        // its callback refers to still exists.
        modals->ForceHide();
        world.Advance(0.5);
    }
}

// The next modal is opened from inside the end of the hide, so what the manager still clears up
// for the first one must not switch off the second one's canvas or cameras.
TEST_F(ModalManagerTest, OnHideMayOpenTheNextModal) {
    modals->SetModalAndShow(ModalType::SHOP);
    world.Advance(0.3);
    modals->OnHide = [this] { modals->SetModalAndShow(ModalType::CONFIRM); };
    modals->Hide();
    world.Advance(0.5);
    ASSERT_NE(modals->CurrentModal(), nullptr);
    EXPECT_EQ(modals->CurrentModal()->modalType, ModalType::CONFIRM);
    EXPECT_TRUE(modals->ModalIsVisible());
    EXPECT_TRUE(modalCanvas->Enabled());
    EXPECT_FALSE(mainCamera->Enabled());
    // The callback served once. Had it stayed set, this hide would open the confirm modal again
    // and the main camera would be off.
    modals->Hide();
    world.Advance(0.3);
    EXPECT_TRUE(mainCamera->Enabled());
}

// The modal holds the very object passed in, not a copy. The second call replaces a modal that was
// set but never shown.
TEST_F(ModalManagerTest, ModalGetsItsData) {
    auto data = std::make_shared<ModalData>();
    data->intValue = 7;
    auto* modal = modals->SetModal(ModalType::SHOP, data);
    EXPECT_EQ(modal->modalData, data);

    auto section = std::make_shared<ModalData>();
    section->shopSection = 3;
    modals->SetModalAndShow(ModalType::SHOP, section);
    ASSERT_NE(modals->CurrentModal(), nullptr);
    EXPECT_EQ(modals->CurrentModal()->modalType, ModalType::SHOP);
    EXPECT_EQ(modals->CurrentModal()->modalData->shopSection, 3);
    EXPECT_TRUE(modals->ModalIsVisible());
}

// The data must be attached before the object wakes. Attached after the template is built and
// awake, it would leave -1 in both records instead of 42.
TEST_F(ModalManagerTest, ModalFindsItsDataWhenItWakesAndIsEnabled) {
    DataReadingModal::seenOnAwake.clear();
    DataReadingModal::seenOnEnable.clear();
    // Registers a template whose modal records what it finds, under the path that FIND_CLUB loads
    // from.
    platform::Resources::Register("Modals/FindClub_Modal", [](SceneObject* parent) {
        auto* object = SceneObject::Create("FindClub_Modal", parent);
        object->AddComponent<platform::RectTransform>();
        object->AddComponent<DataReadingModal>()->modalType = ModalType::FIND_CLUB;
        return object;
    });
    auto data = std::make_shared<ModalData>();
    data->intValue = 42;
    auto* modal = modals->SetModalAndShow(ModalType::FIND_CLUB, data);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->GetSceneObject().Parent(), modalHolder);
    EXPECT_TRUE(modal->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(DataReadingModal::seenOnAwake, std::vector<int>{42});
    EXPECT_EQ(DataReadingModal::seenOnEnable, std::vector<int>{42});
    // Without data the modal still opens and finds none.
    modals->SetModalAndShow(ModalType::FIND_CLUB);
    EXPECT_EQ(DataReadingModal::seenOnEnable, (std::vector<int>{42, -1}));
    // A frame passes before counting, so the replaced modal has left the holder.
    world.Step();
    EXPECT_EQ(modalHolder->ChildCount(), 1u);
}

// Ring B is turned to 10 by hand, yet after the hide it stands at 0: the reset goes to zero, not
// back to the angle from before the show.
TEST_F(ModalManagerTest, GlowRingsTurnAndScaleAndAreResetWhenTheModalGoes) {
    modals->SetModal(ModalType::SHOP);
    modals->glowRectB->GetTransform().SetLocalEulerAngles({0, 0, 10});
    modals->Show();
    EXPECT_FLOAT_EQ(modals->glowRectA->GetTransform().LocalEulerAngles().z, 8);
    EXPECT_FLOAT_EQ(modals->glowRectB->GetTransform().LocalEulerAngles().z, 42);
    EXPECT_FLOAT_EQ(modals->glowRectC->GetTransform().LocalScale().x, 0.72f);
    world.Advance(1);
    EXPECT_NE(modals->glowRectA->GetTransform().LocalEulerAngles().z, 8);
    modals->Hide();
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(modals->glowRectA->GetTransform().LocalEulerAngles().z, 0);
    EXPECT_FLOAT_EQ(modals->glowRectB->GetTransform().LocalEulerAngles().z, 0);
}

// A type may be given by name or by number; 1 is MAIN_MENU. It comes second in the text but first
// in the result, as entries are sorted by type.
TEST(ModalConfigTest, TableReadsNamesAndNumbersSortedAndRefusesBadEntries) {
    auto config = ModalConfig::FromJson(platform::Json::parse(
        R"({"modals": [{"modalType": "SHOP", "loadPath": "Shop_Modal"}, {"modalType": 1, "loadPath": "Menu"}],
            "modalsToPreload": ["SHOP"]})"));
    ASSERT_TRUE(config);
    ASSERT_EQ(config->modals.size(), 2u);
    EXPECT_EQ(config->modals[0].modalType, ModalType::MAIN_MENU);
    EXPECT_EQ(config->modals[1].loadPath, "Shop_Modal");
    EXPECT_EQ(config->modalsToPreload, std::vector<ModalType>{ModalType::SHOP});
    // The preload list is a request. Reading the table does not load any template yet.
    EXPECT_FALSE(config->CheckIfModalIsPreloaded(ModalType::SHOP));

    // Refused are a table without modals, the EMPTY type, a number that is not accepted, an entry
    // without a path and an unknown name in the preload list. Each must also give a message; the
    // error pointer can be left out, as in the call above.
    for (const char* bad :
         {R"({})", R"({"modals": [{"modalType": "EMPTY", "loadPath": "x"}]})",
          R"({"modals": [{"modalType": 29, "loadPath": "x"}]})", R"({"modals": [{"modalType": "SHOP"}]})",
          R"({"modals": [], "modalsToPreload": ["NOPE"]})"}) {
        std::string error;
        EXPECT_FALSE(ModalConfig::FromJson(platform::Json::parse(bad), &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// Walks the enum's own list of members, so a new type without a row in the table fails here by
// name. EMPTY stands for no modal and needs none.
TEST(ModalConfigTest, BuiltInTableRegistersEveryModalType) {
    testing_support::TestWorld world;
    auto config = ModalConfig::Load();
    EXPECT_EQ(config.modals.size(), 55u);
    for (const auto& member : EnumNames<ModalType>::members) {
        if (member.value != ModalType::EMPTY) {
            EXPECT_TRUE(config.CheckIfModalExists(member.value)) << member.name;
        }
    }
}

// No template is registered under this path, so a result can come only from the preloaded entry.
// Each opening builds a new object from it, hence 2.
TEST(ModalConfigTest, PreloadedTemplateServesEveryOpening) {
    testing_support::TestWorld world;
    ModalConfig config;
    config.modals.push_back({ModalType::SHOP, "Missing"});
    int built = 0;
    config.preloadedModalPrefabs.push_back({ModalType::SHOP, [&](SceneObject* parent) {
                                                ++built;
                                                return SceneObject::Create("Preloaded", parent);
                                            }});
    auto* parent = SceneObject::Create("Holder");
    EXPECT_NE(config.LoadModalPrefab(config.modals[0], parent), nullptr);
    EXPECT_NE(config.LoadModalPrefab(config.modals[0], parent), nullptr);
    EXPECT_EQ(built, 2);
    EXPECT_TRUE(config.CheckIfModalIsPreloaded(ModalType::SHOP));
}

// The names come without the Modals/ folder under which the templates are registered. The list
// ends up sorted by type whatever the order of the names.
TEST(ModalConfigTest, EditorToolsRebuildTheListAndStopAtTheFirstUnfitTemplate) {
    testing_support::TestWorld world;
    RegisterModalTemplate("Shop_Modal", ModalType::SHOP);
    RegisterModalTemplate("MainMenu_Modal", ModalType::MAIN_MENU);
    RegisterModalTemplate("Untyped_Modal", ModalType::EMPTY);
    platform::Resources::Register("Modals/Plain",
                                  [](SceneObject* parent) { return SceneObject::Create("Plain", parent); });
    platform::Resources::Register("Modals/Reader_Modal", [](SceneObject* parent) {
        auto* object = SceneObject::Create("Reader_Modal", parent);
        object->AddComponent<DataReadingModal>()->modalType = ModalType::CONFIRM;
        return object;
    });
    DataReadingModal::seenOnAwake.clear();

    ModalConfig config;
    config.EditorUpdateModalList({"Shop_Modal", "Reader_Modal", "MainMenu_Modal"});
    EXPECT_FALSE(config.showError);
    ASSERT_EQ(config.modals.size(), 3u);
    EXPECT_EQ(config.modals[0].modalType, ModalType::MAIN_MENU);
    EXPECT_EQ(config.modals[0].loadPath, "MainMenu_Modal");
    EXPECT_EQ(config.modals[1].modalType, ModalType::CONFIRM);
    EXPECT_EQ(config.modals[2].modalType, ModalType::SHOP);
    // Reading the templates woke none of them.
    world.Step();
    EXPECT_TRUE(DataReadingModal::seenOnAwake.empty());

    // Templates are read in order up to the first unfit one, and those before it stay: Shop_Modal
    // alone in the first case, none in the second. A list from an earlier call is dropped, or more
    // would be kept.
    struct Case {
        std::vector<std::string> names;
        std::string error;
        std::size_t kept;
    };
    for (const auto& c :
         {Case{{"Shop_Modal", "Plain", "MainMenu_Modal"}, "Plain is missing a Modal component!", 1},
          Case{{"Untyped_Modal", "Shop_Modal"}, "Untyped_Modal is missing a ModalType!", 0}}) {
        config.EditorUpdateModalList(c.names);
        EXPECT_TRUE(config.showError);
        EXPECT_EQ(config.errorMessage, c.error);
        EXPECT_EQ(config.modals.size(), c.kept);
    }
    config.EditorUpdateModalList({"Shop_Modal", "MainMenu_Modal"});
    config.modals.push_back({ModalType::CONFIRM, "NoSuchTemplate"});
    // Only SHOP can be preloaded: CONFIRM has an entry but no template behind it, and FIND_CLUB
    // has no entry. Neither stops the others.
    config.modalsToPreload = {ModalType::SHOP, ModalType::CONFIRM, ModalType::FIND_CLUB};
    config.EditorPreloadModalPrefabs();
    EXPECT_TRUE(config.CheckIfModalIsPreloaded(ModalType::SHOP));
    EXPECT_FALSE(config.CheckIfModalIsPreloaded(ModalType::CONFIRM));
    EXPECT_FALSE(config.CheckIfModalIsPreloaded(ModalType::FIND_CLUB));
    auto* holder = SceneObject::Create("Holder");
    // The rebuilt list is sorted, so MAIN_MENU is at index 0 and SHOP at 1, although SHOP was
    // named first.
    auto* built = config.LoadModalPrefab(config.modals[1], holder);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetComponent<Modal>()->modalType, ModalType::SHOP);
}

} // namespace
} // namespace Quorvela::testing_overlays
