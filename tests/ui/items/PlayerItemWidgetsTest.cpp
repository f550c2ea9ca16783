/*
 * Builds an item button, a detailed item row and a large item icon from bare child objects and
 * checks what their Setup calls show, write and animate. The widgets' parts are plain fields, so
 * the fixtures fill them by hand before the first Setup. The item helper makes a new item on each
 * call, which lets a test shorten its skill lists without touching another's. Several tests set up
 * the same widget repeatedly, so their checks also cover what an earlier Setup left behind.
 * Effects are observed by advancing the test world between checks.
 */
#include "ui/items/PlayerItemButton.h"

#include "core/localization/LocalizeHelper.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/items/PlayerItemButtonDetailed.h"
#include "ui/items/PlayerItemLargeIcon.h"
#include "ui/visuals/MaterialProperties.h"
#include "ui/widgets/MainButtonDefinitions.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/i18n/Localization.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace Quorvela {
namespace {

using P = TemplateBlocks;
using R = RarityConfig::Rarity;
using S = PlayerItemButton::State;

// Only the slot of the given rarity gets values, at index rarity - 1. RARE is the third rarity, as
// its start value of 17 shows, so its values land in slot 2. A rarity of 0 would wrap to a huge
// unsigned index, so pass 1 or more.
std::shared_ptr<PlayerItem> Item(int amount = 4, R rarity = R::RARE) {
    auto item = std::make_shared<PlayerItem>();
    item->ItemType = PlayerItem::PlayerItemType::JET_PACK;
    item->Rarity = rarity;
    item->Amount = amount;
    // Order matters here: a skill takes the value at its own position, so SPEED reads +3, SHOOTING
    // +2 and TACKLING +1. The goalkeeper list starts with a different skill, which lets a test
    // tell from the first label alone which list was used.
    item->SkillsOutfielder = {PlayerSkills::SPEED, PlayerSkills::SHOOTING, PlayerSkills::TACKLING};
    item->SkillsGoalkeeper = {PlayerSkills::ROBUSTNESS, PlayerSkills::SPEED, PlayerSkills::TECHNIQUE};
    auto values = std::make_shared<PlayerItem::SkillValues>();
    values->values = {3, 2, 1};
    item->Values[static_cast<std::size_t>(rarity) - 1] = values;
    return item;
}

class PlayerItemWidgetsTest : public WidgetFixture {
protected:
    // Wires a button under the given parent but does not call Setup, so the caller picks the
    // state. The parent is a parameter because the detailed row needs the button inside its own
    // object rather than directly on the canvas.
    PlayerItemButton* MakeButton(platform::SceneObject* parent) {
        auto* root = P::Child(parent, "ItemButton", {200, 200});
        auto* object = &root->GetSceneObject();
        auto* button = object->AddComponent<PlayerItemButton>();
        button->clickBehaviour = P::Input(object);
        button->buttonGraphics =
            P::Picture(object, "Graphics", {200, 200}, ShapeSprites::RoundedRect(200, 200, 20));
        auto* icon = &P::Child(object, "HolderIcon", {200, 200})->GetSceneObject();
        // The equip effect fades this holder and the flash image, so both need a fade group; its
        // test reads them back with GetComponent.
        icon->AddComponent<platform::FadeGroup>();
        button->holderIcon = icon;
        button->imageItemIcon = P::Picture(icon, "Icon", {120, 120}, nullptr);
        button->holderLocked = &P::Child(object, "HolderLocked", {200, 200})->GetSceneObject();
        button->labelItemName = P::Caption(object, "Name", {200, 40}, 20);
        button->labelAddItem = P::Caption(object, "Add", {200, 40}, 20);
        button->labelAmount = P::Caption(object, "Amount", {200, 40}, 20);
        button->imageItemRarityFrame = P::Picture(object, "Frame", {200, 200}, nullptr);
        button->imageItemRarityIcon = P::Picture(object, "RarityIcon", {40, 40}, nullptr);
        button->flashEffect = P::Picture(object, "Flash", {200, 200}, nullptr);
        button->flashEffect->GetSceneObject().AddComponent<platform::FadeGroup>();
        return button;
    }
    // Two overloads, because holders are stored as scene objects while labels and images are
    // stored as components. Both read the object's own active flag, so a hidden parent does not
    // count.
    static bool Shown(platform::SceneObject* o) { return o->ActiveSelf(); }
    static bool Shown(platform::Component* c) { return c->GetSceneObject().ActiveSelf(); }
};

// One button goes through all the rows, so each Setup has to hide what the row before it showed:
// the icon is on in the second row and must be off again in the third.
TEST_F(PlayerItemWidgetsTest, ButtonStatesShowTheirPartsAndFills) {
    auto* button = MakeButton(canvas);
    struct Row {
        S state;
        bool icon, add, locked, rarity, name, amount;
        MainButtonColorPreset fill;
    };
    using C = MainButtonColorPreset;
    // The flags are positional: icon, add, locked, rarity, name, amount. A new field in Row has to
    // go into each line at the same place.
    const Row rows[] = {
        {S::PLAYER_CARD_FILLED, true, false, false, true, false, false, C::WHITE_STANDARD},
        {S::PLAYER_CARD_FILLED_AND_UPGRADEABLE, true, false, false, true, false, false, C::ORANGE_IMPORTANT},
        {S::PLAYER_CARD_OPEN, false, true, false, true, false, false, C::ORANGE_IMPORTANT},
        {S::PLAYER_CARD_LOCKED, false, false, true, true, false, false, C::GREY_DISABLED},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.state));
        button->Setup(Item(), row.state, {});
        EXPECT_EQ(Shown(button->holderIcon), row.icon);
        EXPECT_EQ(Shown(button->labelAddItem), row.add);
        EXPECT_EQ(Shown(button->holderLocked), row.locked);
        EXPECT_EQ(Shown(button->imageItemRarityFrame), row.rarity);
        EXPECT_EQ(Shown(button->labelItemName), row.name);
        EXPECT_EQ(Shown(button->labelAmount), row.amount);
        EXPECT_EQ(button->buttonGraphics->GetColor(), MainButtonDefinitions::GetColorPreset(row.fill));
    }
    // The last row left the button locked, so this colour is read from a label that is hidden at
    // this point.
    EXPECT_EQ(button->labelAddItem->GetColor(), UIColorPresets::GetColorF(ColorPresets::WHITE));

    button->Setup(Item(), S::OVERVIEW_WITH_AMOUNT, {});
    // The button puts a blank between the x and the number; the detailed row's own label has none.
    EXPECT_EQ(button->labelAmount->GetText(), "x 4");
    EXPECT_FALSE(Shown(button->labelItemName));
    EXPECT_EQ(button->imageItemRarityFrame->GetColor(), RarityConfig::GetRaritySimpleColor(R::RARE));
    button->Setup(Item(), S::OVERVIEW, {});
    EXPECT_FALSE(Shown(button->imageItemRarityIcon));
    EXPECT_EQ(button->labelItemName->GetText(),
              LocalizeHelper::GetItemName(PlayerItem::PlayerItemType::JET_PACK));
}

// The same button is set up twice before the press. A Setup that added its callback instead of
// replacing the old one would leave first at 1.
TEST_F(PlayerItemWidgetsTest, ButtonClickRunsTheLatestCallbackWithSounds) {
    auto* button = MakeButton(canvas);
    int first = 0, second = 0;
    button->Setup(Item(), S::OVERVIEW, [&] { ++first; });
    button->Setup(Item(), S::OVERVIEW, [&] { ++second; });
    // Press and release are separate steps because each has its own sound: the down sound is
    // checked while the button is still held, the confirm sound and the callback after the
    // release.
    Press(kCentre);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonDown), 1);
    Release(kCentre);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Played(&SoundConfig::generalClickOnButtonConfirm), 1);
}

// The effect hides the icon at once, brings it back within half a second while the flash grows to
// about twice its size, and has shrunk and faded the flash to nothing by 0.8 seconds.
TEST_F(PlayerItemWidgetsTest, EquipEffectFlashesAndFadesTheIconBackIn) {
    auto* button = MakeButton(canvas);
    button->Setup(Item(), S::PLAYER_CARD_FILLED, {});
    button->PlayEquipEffect();
    auto* icon = button->holderIcon->GetComponent<platform::FadeGroup>();
    auto* flash = &button->flashEffect->GetSceneObject();
    EXPECT_FLOAT_EQ(icon->Alpha(), 0);
    world.Advance(0.5);
    // The scale is still moving around this moment, so anything from 1.85 to 2.15 passes.
    EXPECT_NEAR(flash->GetTransform().LocalScale().x, 2, 0.15);
    EXPECT_FLOAT_EQ(icon->Alpha(), 1);
    world.Advance(0.3);
    EXPECT_FLOAT_EQ(flash->GetTransform().LocalScale().x, 0);
    EXPECT_FLOAT_EQ(flash->GetComponent<platform::FadeGroup>()->Alpha(), 0);
}

// A row can be chosen when the player owns at least one of the item and it is not equipped.
// Otherwise it fades to a quarter and its button stops reacting; the check mark follows the
// equipped flag alone, so an amount of 0 fades the row without a mark.
TEST_F(PlayerItemWidgetsTest, DetailedRowFadesWhatCannotBeChosen) {
    auto* row = P::Child(canvas, "Row", {900, 200});
    auto* object = &row->GetSceneObject();
    auto* detailed = object->AddComponent<PlayerItemButtonDetailed>();
    // The row's object is the parent here, and the row also has an amount label of its own,
    // separate from the one inside the button.
    detailed->button = MakeButton(object);
    detailed->canvasGroup = object->AddComponent<platform::FadeGroup>();
    detailed->labelAmount = P::Caption(object, "Amount", {100, 40}, 20);
    for (int i = 0; i < 3; ++i)
        detailed->labelsStat[static_cast<std::size_t>(i)] =
            P::Caption(object, "Stat" + std::to_string(i), {300, 40}, 20);
    detailed->checkMark = &P::Child(object, "Check", {40, 40})->GetSceneObject();
    struct Case {
        int amount;
        bool equipped;
        float alpha;
        bool interactable;
    };
    for (const auto& c :
         {Case{3, false, 1, true}, Case{0, false, 0.25f, false}, Case{3, true, 0.25f, false}}) {
        // Gives each case its own number in a failure message: 30, 0 and 31.
        SCOPED_TRACE(c.amount * 10 + c.equipped);
        detailed->Setup(Item(c.amount), false, c.equipped, {});
        EXPECT_FLOAT_EQ(detailed->canvasGroup->Alpha(), c.alpha);
        EXPECT_EQ(detailed->checkMark->ActiveSelf(), c.equipped);
        EXPECT_EQ(detailed->button->clickBehaviour->isInteractable, c.interactable);
        EXPECT_EQ(detailed->labelAmount->GetText(), "x" + std::to_string(c.amount));
    }
    // The second argument switches to the goalkeeper skills, whose first entry is ROBUSTNESS; the
    // outfielder list would give SPEED here.
    detailed->Setup(Item(), true, false, {});
    EXPECT_EQ(detailed->labelsStat[0]->GetText(),
              "+ " + LocalizeHelper::Skills(PlayerSkills::ROBUSTNESS, true));
    // An item with only two skills leaves the third label empty and hidden.
    auto shortItem = Item();
    shortItem->SkillsOutfielder.pop_back();
    detailed->Setup(shortItem, false, false, {});
    // The earlier calls all passed three skills, so this also shows that a reused row clears a
    // label it no longer needs.
    EXPECT_FALSE(detailed->labelsStat[2]->GetSceneObject().ActiveSelf());
    EXPECT_EQ(detailed->labelsStat[1]->GetText(),
              "+ " + LocalizeHelper::Skills(PlayerSkills::SHOOTING, false));
}

// Rarities 1 to 7 have their own start values. Numbers outside that range, here 0 and 9, fall back
// to 1 instead of failing. The function is static, so no fixture is needed.
TEST(PlayerItemLargeIconMathTest, StartValuesByRarity) {
    const std::pair<int, int> rows[] = {{1, 1},   {2, 5},    {3, 17}, {4, 64}, {5, 180},
                                        {6, 450}, {7, 1000}, {0, 1},  {9, 1}};
    for (auto [rarity, base] : rows)
        EXPECT_EQ(PlayerItemLargeIcon::ItemRarityStartValue(static_cast<R>(rarity)), base) << rarity;
}

// Holds one large icon with its parts wired, ready for a first Setup in each test.
class LargeIconTest : public WidgetFixture {
protected:
    void SetUp() override {
        // The base fixture prepares itself first, since the canvas it provides is used as a parent
        // right below.
        WidgetFixture::SetUp();
        auto* object = &P::Child(canvas, "Large", {600, 600})->GetSceneObject();
        icon = object->AddComponent<PlayerItemLargeIcon>();
        icon->imageIcon = P::Picture(object, "Icon", {300, 300}, nullptr);
        icon->imageRarityBackground = P::Picture(object, "Back", {600, 600}, nullptr);
        icon->imageEffectSprite = P::Picture(object, "Effect", {600, 600}, nullptr);
        icon->whiteOverlay = P::Picture(object, "Overlay", {600, 600}, nullptr);
        icon->rarityLabel = P::Caption(object, "Rarity", {300, 40}, 20);
        icon->itemTypeLabel = P::Caption(object, "Type", {300, 40}, 20);
        icon->itemAmountLabel = P::Caption(object, "Amount", {300, 40}, 20);
        icon->itemTotalAmountLabel = P::Caption(object, "Total", {300, 40}, 20);
        icon->labelStatBoxOutfielder = P::Caption(object, "Outfielder", {300, 200}, 20);
        icon->labelStatBoxGoalkeeper = P::Caption(object, "Goalkeeper", {300, 200}, 20);
        icon->statLabelsObj = &P::Child(object, "Stats")->GetSceneObject();
        icon->goalkeeperSplitterImage = &P::Child(object, "Splitter")->GetSceneObject();
        icon->imageDividerItemAmount = &P::Child(object, "Divider")->GetSceneObject();
    }
    // Looks expected titles up in the same translations the widget uses, so the tests do not
    // depend on the wording of a language.
    static std::string T(const char* term) {
        return platform::Localization::Instance().TranslateOrEmpty(term);
    }
    PlayerItemLargeIcon* icon = nullptr;
};

// The amount is split at the rarity's start value: 20 of a RARE item is 17 as the total and 20 -
// 17 = 3 as the extra. The item is a temporary that is gone after the call, so the checks rest on
// what Setup wrote.
TEST_F(LargeIconTest, RewardAmountSplitsIntoBaseAndExtra) {
    icon->Setup(*Item(), R::RARE, false, 20, true);
    EXPECT_EQ(icon->itemTotalAmountLabel->GetText(), "17");
    EXPECT_EQ(icon->itemAmountLabel->GetText(), "+3 extra");
    EXPECT_FALSE(icon->statLabelsObj->ActiveSelf());
    EXPECT_EQ(icon->imageRarityBackground->GetColor(), RarityConfig::GetRaritySimpleColor(R::RARE));
    // An amount equal to the start value leaves an extra of zero, which is still written out
    // rather than left blank.
    icon->Setup(*Item(1, R::COMMON), R::COMMON, true, 1, false);
    EXPECT_EQ(icon->itemTotalAmountLabel->GetText(), "1");
    EXPECT_EQ(icon->itemAmountLabel->GetText(), "+0 extra");
}

TEST_F(LargeIconTest, SingleLayoutFillsBothStatBoxes) {
    icon->Setup(*Item(), R::RARE, true, 17, false);
    EXPECT_TRUE(icon->statLabelsObj->ActiveSelf());
    // A stat box is the title, an empty line, then one line per skill with its value in front and
    // no line break at the end.
    std::string expected = T("Players/Outfielder") + "\n\n+3 " +
                           LocalizeHelper::Skills(PlayerSkills::SPEED, false) + "\n+2 " +
                           LocalizeHelper::Skills(PlayerSkills::SHOOTING, false) + "\n+1 " +
                           LocalizeHelper::Skills(PlayerSkills::TACKLING, false);
    EXPECT_EQ(icon->labelStatBoxOutfielder->GetText(), expected);
    EXPECT_TRUE(icon->labelStatBoxGoalkeeper->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(icon->goalkeeperSplitterImage->ActiveSelf());
}

// With no outfielder skills the goalkeeper text moves up into the outfielder box, and the second
// box and the splitter are hidden so that no gap stays.
TEST_F(LargeIconTest, GoalkeeperOnlyItemUsesTheFirstBox) {
    auto item = Item();
    item->SkillsOutfielder.clear();
    icon->Setup(*item, R::RARE, true, 17, false);
    EXPECT_TRUE(icon->labelStatBoxOutfielder->GetSceneObject().ActiveSelf());
    // A search from the back limited to position 0 is a starts-with test; the rest of the box is
    // not compared.
    EXPECT_EQ(icon->labelStatBoxOutfielder->GetText().rfind(T("Players/Quality/Goalkeeper"), 0), 0u);
    EXPECT_FALSE(icon->labelStatBoxGoalkeeper->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(icon->goalkeeperSplitterImage->ActiveSelf());
}

// The item has values for RARE alone. Asking for another rarity must give lines with +0 instead of
// reading a slot that was never filled.
TEST_F(LargeIconTest, RarityWithoutValuesReadsAsZerosInsteadOfFailing) {
    auto item = Item();
    EXPECT_NE(PlayerItemLargeIcon::StatBoxText(*item, R::EPIC, false).find("+0 "), std::string::npos);
    // Rarity 0 has no slot at rarity - 1, and 8 lies above the highest rarity with its own start
    // value, so both must be caught before indexing.
    EXPECT_NE(PlayerItemLargeIcon::StatBoxText(*item, static_cast<R>(0), false).find("+0 "),
              std::string::npos);
    EXPECT_NE(PlayerItemLargeIcon::StatBoxText(*item, static_cast<R>(8), true).find("+0 "),
              std::string::npos);
}

// Starting the fade with no main group set reports it in the log and returns, so the same icon can
// go on to the overlay animation.
TEST_F(LargeIconTest, FadeWithoutMainGroupLogsAndOverlayAnimatesItsMaterial) {
    icon->AnimationFadeThenScaleEffect(0.3f, 0, platform::Ease::Linear);
    EXPECT_TRUE(world.Logged("No main canvas group set"));
    icon->TEst();
    auto* material = icon->whiteOverlay->GetSceneObject().GetComponent<MaterialProperties>();
    // Stops the test here, as the pointer is dereferenced in the checks that follow.
    ASSERT_NE(material, nullptr);
    EXPECT_FLOAT_EQ(material->GetFloat(PlayerItemLargeIcon::USE_WHITENING), 1);
    world.Advance(0.25);
    // Strictly between 0 and 1, so a value that jumps straight to its end would fail. After 0.65
    // seconds in all, the lerp stays at 1 while the whitening switch goes back to 0.
    float mid = material->GetFloat(PlayerItemLargeIcon::WHITEN_LERP_VALUE);
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 1);
    world.Advance(0.4);
    EXPECT_FLOAT_EQ(material->GetFloat(PlayerItemLargeIcon::WHITEN_LERP_VALUE), 1);
    EXPECT_FLOAT_EQ(material->GetFloat(PlayerItemLargeIcon::USE_WHITENING), 0);
}

} // namespace
} // namespace Quorvela
