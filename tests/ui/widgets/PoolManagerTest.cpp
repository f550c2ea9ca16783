/*
 * Checks how placers obtain their widgets from the pool manager and how the table of widget kinds
 * is read, sorted and rebuilt. A placer's Setup looks up a template by kind, using a preloaded one
 * or a table row, and puts the result under itself. Many tests edit the live pool's configuration
 * first and then call Setup to see which template was used. The later tests build their own world,
 * because they depend on what exists before the pool wakes or need no pool at all.
 */
#include "ui/widgets/PoolManager.h"

#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/controls/PPFormButtonCheckBox.h"
#include "ui/widgets/PoolablePrefabConfig.h"

#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using platform::SceneObject;

class PoolManagerTest : public WidgetFixture {};

TEST_F(PoolManagerTest, SecondSetupResetsAndReusesTheOneWidget) {
    auto* placer = MakePlacer<PPMainButton>("Slot");
    EXPECT_EQ(placer->PlacedPrefab(), nullptr);
    auto* first = placer->Setup("One", [] {});
    ASSERT_NE(first, nullptr);
    auto* button = placer->PlacedPrefab();
    // Leaves a trace on the widget that the second Setup has to wipe out, which shows that the
    // widget is reset and not just relabelled.
    button->SetIsInteractable(false);
    int clicks = 0;
    auto* second = placer->Setup("Two", [&] { ++clicks; });
    EXPECT_EQ(second, first);
    EXPECT_EQ(placer->PlacedPrefab(), button);
    // A count of one rules out a second widget being added beside the first.
    EXPECT_EQ(placer->GetSceneObject().ChildCount(), 1u);
    EXPECT_TRUE(button->IsInteractable()); // the reset made it interactable again
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(button->buttonLabel->GetText(), "Two");
}

TEST_F(PoolManagerTest, ScaleMovesFromThePlacerToTheWidgetWhichTakesThePlacerSize) {
    auto* placer = MakePlacer<PPMainButton>("Slot", {500, 140});
    placer->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
    auto* object = placer->Setup("Scaled", [] {});
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTransform().LocalScale(), (platform::Vec3{0.8f, 0.8f, 0.8f}));
    // The scale has to leave the placer, or it would apply twice and the widget would appear at
    // 0.8 * 0.8 = 0.64. The widget's size stays at the unscaled 500 by 140.
    EXPECT_EQ(placer->GetTransform().LocalScale(), (platform::Vec3{1, 1, 1}));
    auto* rect = placer->PlacedPrefab()->mainRectTransform;
    EXPECT_FLOAT_EQ(rect->Width(), 500);
    EXPECT_FLOAT_EQ(rect->Height(), 140);
}

TEST_F(PoolManagerTest, PreloadedTemplateIsUsedForItsKindOnly) {
    // Taken by reference, so the changes below reach the configuration that the placers use.
    auto& config = PoolManager::Instance()->poolablePrefabConfig;
    EXPECT_TRUE(config.preloadedPrefabs.empty());
    int preloadedBuilds = 0;
    config.preloadedPrefabs.push_back({PoolablePrefabType::MAIN_BUTTON, [&](SceneObject* parent) {
                                           ++preloadedBuilds;
                                           return WidgetTemplates::BuildMainButton(parent);
                                       }});
    EXPECT_TRUE(config.CheckIfPoolablePrefabIsPreloaded(PoolablePrefabType::MAIN_BUTTON));
    EXPECT_NE(MakePlacer<PPMainButton>("A")->Setup("A", [] {}), nullptr);
    EXPECT_NE(MakePlacer<PPFormButtonCheckBox>("B")->Setup("B", false, {}), nullptr);
    // Two widgets were made but this builder ran once: the check box kind has no preloaded entry
    // and came from its table row.
    EXPECT_EQ(preloadedBuilds, 1);
}

TEST_F(PoolManagerTest, MissingTemplateLeavesThePlacerEmptyUntilOneExists) {
    auto& config = PoolManager::Instance()->poolablePrefabConfig;
    config.prefabs.clear();
    auto* placer = MakePlacer<PPMainButton>("Slot");
    EXPECT_EQ(placer->Setup("Nothing", [] {}), nullptr);
    EXPECT_EQ(placer->PlacedPrefab(), nullptr);
    EXPECT_EQ(placer->GetSceneObject().ChildCount(), 0u);
    // The log names the kind by its number, and MAIN_BUTTON is 1.
    EXPECT_TRUE(world.Logged("no widget template for kind 1"));
    config.prefabs.push_back({PoolablePrefabType::MAIN_BUTTON, WidgetTemplates::MAIN_BUTTON});
    // The failed attempt leaves nothing behind, so the same placer works as soon as a row exists.
    EXPECT_NE(placer->Setup("Now", [] {}), nullptr);
    EXPECT_NE(placer->PlacedPrefab(), nullptr);
}

TEST_F(PoolManagerTest, WidgetOfAnotherClassIsRefused) {
    auto& config = PoolManager::Instance()->poolablePrefabConfig;
    // Points the main button kind at the check box template. That template exists and builds, so
    // the refusal comes from the class of the widget and not from a failed lookup.
    config.prefabs = {{PoolablePrefabType::MAIN_BUTTON, WidgetTemplates::FORM_BUTTON_CHECK_BOX}};
    auto* placer = MakePlacer<PPMainButton>("Slot");
    EXPECT_EQ(placer->Setup("Wrong", [] {}), nullptr);
    EXPECT_EQ(placer->PlacedPrefab(), nullptr);
    EXPECT_TRUE(world.Logged("another class"));
    // The step comes before the count so that a removal put off until the end of the frame has
    // taken place.
    world.Step();
    EXPECT_EQ(placer->GetSceneObject().ChildCount(), 0u);
}

TEST_F(PoolManagerTest, SlotPictureGoesWhenThePlacerWakes) {
    auto* rect = platform::RectTransform::Create("Slot", canvas);
    auto* object = &rect->GetSceneObject();
    // Kept inactive while it is put together, so that placerImageComponent is already set when the
    // placer wakes on activation.
    object->SetActive(false);
    auto* image = object->AddComponent<platform::Image>();
    auto* placer = object->AddComponent<PPMainButton>();
    placer->placerImageComponent = image;
    object->SetActive(true);
    world.Step();
    EXPECT_EQ(object->GetComponent<platform::Image>(), nullptr);
    EXPECT_EQ(placer->placerImageComponent, nullptr);
}

TEST_F(PoolManagerTest, SecondPoolManagerRemovesItsOwnObject) {
    auto* first = PoolManager::Instance();
    auto* other = SceneObject::Create("Other");
    // The object is expected to vanish, so the test keeps a weak handle and does not touch other
    // after the step.
    auto weak = other->WeakThis();
    other->AddComponent<PoolManager>();
    world.Step();
    EXPECT_EQ(PoolManager::Instance(), first);
    EXPECT_FALSE(weak.Alive());
}

TEST_F(PoolManagerTest, ReturnedWidgetIsResetAndKeptUnderThePool) {
    auto* pool = PoolManager::Instance();
    auto* placer = MakePlacer<PPMainButton>("Slot");
    placer->Setup("Back", [] {});
    auto* widget = placer->PlacedPrefab();
    pool->ReturnToPool(widget);
    // A null widget is ignored: the list below still holds just the one returned before.
    pool->ReturnToPool(nullptr);
    EXPECT_FALSE(widget->GetSceneObject().ActiveSelf());
    // The widget leaves its placer and hangs under the pool's own object, switched off, filed
    // under its kind.
    EXPECT_EQ(widget->GetSceneObject().Parent(), &pool->GetSceneObject());
    ASSERT_EQ(pool->pool[PoolablePrefabType::MAIN_BUTTON].size(), 1u);
    EXPECT_TRUE(pool->GetPoolGroup(PoolGroup::MODAL).empty());
}

// The kinds whose templates this folder builds, with the template names the shipped table must use.
const std::pair<PoolablePrefabType, const char*> kButtonTemplates[] = {
    {PoolablePrefabType::MAIN_BUTTON, WidgetTemplates::MAIN_BUTTON},
    {PoolablePrefabType::MAIN_BUTTON_DIVIDED, WidgetTemplates::MAIN_BUTTON_DIVIDED},
    {PoolablePrefabType::FORM_BUTTON_CHECK_BOX, WidgetTemplates::FORM_BUTTON_CHECK_BOX},
    {PoolablePrefabType::FORM_BUTTON_RADIO, WidgetTemplates::FORM_BUTTON_RADIO},
};

TEST_F(PoolManagerTest, ShippedTableNamesTheButtonTemplates) {
    auto config = PoolablePrefabConfig::Load();
    ASSERT_FALSE(config.prefabs.empty());
    for (auto [kind, name] : kButtonTemplates) {
        const auto* row = config.GetPoolablePrefabDefinition(kind);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->loadPath, name);
        // The table stores short names, which ResourcePath turns into the key under which the
        // template is registered.
        EXPECT_TRUE(platform::Resources::Has(PoolablePrefabConfig::ResourcePath(row->loadPath))) << name;
    }
    // Strictly rising kinds mean that the table is sorted and that no kind appears twice.
    for (std::size_t i = 1; i < config.prefabs.size(); ++i)
        EXPECT_LT(static_cast<int>(config.prefabs[i - 1].prefabType),
                  static_cast<int>(config.prefabs[i].prefabType));
}

TEST(PoolManagerStartTest, NothingIsMadeBeforeThePageManagerExists) {
    testing_support::TestWorld world;
    // Asking for the pool too early returns null and creates nothing. Once a page manager exists,
    // the same call puts the pool on that manager's object.
    EXPECT_EQ(PoolManager::Instance(), nullptr);
    EXPECT_FALSE(PoolManager::IsInstantiated());
    auto* object = SceneObject::Create("PageManager");
    object->AddComponent<PageManager>();
    auto* pool = PoolManager::Instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(&pool->GetSceneObject(), object);
    EXPECT_EQ(PoolManager::Instance(), pool);
}

TEST(PoolManagerStartTest, WakingPoolRegistersTheWidgetTemplatesNobodyElseHas) {
    testing_support::TestWorld world;
    // Starts from an empty registry, so the templates found later must come from this test or from
    // the waking pool.
    platform::Resources::ClearTemplates();
    int ownBuilds = 0;
    // Must be registered before the pool wakes. The counter then tells this builder apart from the
    // one the pool would supply under the same path.
    platform::Resources::Register(PoolablePrefabConfig::ResourcePath(WidgetTemplates::MAIN_BUTTON),
                                  [&](SceneObject* parent) {
                                      ++ownBuilds;
                                      return WidgetTemplates::BuildMainButton(parent);
                                  });
    auto* root = SceneObject::Create("Main");
    root->AddComponent<PageManager>();
    ASSERT_NE(PoolManager::Instance(), nullptr);
    for (auto [kind, name] : kButtonTemplates)
        EXPECT_TRUE(platform::Resources::Has(PoolablePrefabConfig::ResourcePath(name))) << name;
    // There is no fixture here to make a placer, so the slot is put together by hand.
    auto* slot = platform::RectTransform::Create("Slot", root);
    slot->SetSizeDelta({600, 130});
    EXPECT_NE(slot->GetSceneObject().AddComponent<PPMainButton>()->Setup("Go", [] {}), nullptr);
    EXPECT_EQ(ownBuilds, 1); // the template registered before the pool woke is kept
}

TEST(PoolablePrefabConfigTest, TableIsReadByNameOrNumberAndSortedByKind) {
    auto config = PoolablePrefabConfig::FromJson(platform::Json::parse(R"({
        "prefabs": [ { "prefabType": 21, "loadPath": "Radio" }, { "prefabType": "main_button", "loadPath": "Main" } ],
        "poolablePrefabsToPreload": [ "FORM_BUTTON_RADIO" ] })"));
    ASSERT_TRUE(config);
    ASSERT_EQ(config->prefabs.size(), 2u);
    // The rows were given as 21 first and the main button second, and come back in kind order. The
    // lower-case name is accepted too.
    EXPECT_EQ(config->prefabs[0].prefabType, PoolablePrefabType::MAIN_BUTTON);
    EXPECT_EQ(config->prefabs[1].loadPath, "Radio");
    EXPECT_EQ(config->poolablePrefabsToPreload,
              std::vector<PoolablePrefabType>{PoolablePrefabType::FORM_BUTTON_RADIO});
}

TEST(PoolablePrefabConfigTest, MalformedTablesAreRefusedWithAReason) {
    // The texts in turn have no prefabs list, a kind number that is not accepted, a row without
    // loadPath, the kind EMPTY, and an unknown name in the preload list.
    for (const char* text : {R"({})", R"({"prefabs": [ { "prefabType": 3, "loadPath": "X" } ]})",
                             R"({"prefabs": [ { "prefabType": "MAIN_BUTTON" } ]})",
                             R"({"prefabs": [ { "prefabType": "EMPTY", "loadPath": "X" } ]})",
                             R"({"prefabs": [], "poolablePrefabsToPreload": [ "NOPE" ]})"}) {
        // Fresh for each text, so a message left by one case cannot pass for the next.
        std::string error;
        EXPECT_FALSE(PoolablePrefabConfig::FromJson(platform::Json::parse(text), &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// A template whose widget has no kind.
class KindlessWidget : public PoolablePrefab {};

TEST(PoolablePrefabConfigTest, ListRebuildSkipsNonWidgetsAndStopsAtAKindlessOne) {
    testing_support::TestWorld world;
    WidgetTemplates::RegisterAll();
    platform::Resources::Register("PoolablePrefabs/Plain",
                                  [](SceneObject* parent) { return SceneObject::Create("Plain", parent); });
    platform::Resources::Register("PoolablePrefabs/Kindless", [](SceneObject* parent) {
        auto* object = SceneObject::Create("Kindless", parent);
        object->AddComponent<KindlessWidget>();
        return object;
    });
    PoolablePrefabConfig config;
    // Plain has no widget and is passed over. Kindless ends the rebuild, so MainButtonDivided
    // after it is not reached. The two rows found before that are kept and sorted, which puts
    // MainButton ahead of FormButtonRadio.
    config.EditorUpdatePoolablePrefabList(
        {"FormButtonRadio", "Plain", "MainButton", "Kindless", "MainButtonDivided"});
    EXPECT_TRUE(config.showError);
    EXPECT_EQ(config.errorMessage, "Kindless is missing a PoolablePrefabType!");
    ASSERT_EQ(config.prefabs.size(), 2u);
    EXPECT_EQ(config.prefabs[0].loadPath, "MainButton");
    EXPECT_EQ(config.prefabs[1].loadPath, "FormButtonRadio");

    // A row whose template makes no widget is preloaded empty, like a kind without a row.
    config.prefabs.push_back({PoolablePrefabType::PROGRESS_BAR, "Plain"});
    // Covers three cases in order: a row with a working template, a kind without a row, and a row
    // whose template has no widget.
    config.poolablePrefabsToPreload = {PoolablePrefabType::FORM_BUTTON_RADIO,
                                       PoolablePrefabType::SKILL_CIRCLE, PoolablePrefabType::PROGRESS_BAR};
    config.EditorPreloadPoolablePrefabs();
    // Failed kinds keep an empty entry, so the positions match the requested list.
    ASSERT_EQ(config.preloadedPrefabs.size(), 3u);
    EXPECT_TRUE(config.preloadedPrefabs[0].prefab);
    EXPECT_FALSE(config.preloadedPrefabs[1].prefab);
    EXPECT_FALSE(config.preloadedPrefabs[2].prefab);
}

} // namespace
} // namespace Quorvela
