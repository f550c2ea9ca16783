/*
 * Builds and fills the parts that the item screens share. The Build methods create scene objects
 * and components under a given parent and hand back raw pointers to them; BuildRows also fills the
 * caller's row array. Draw later writes an item's bonuses for one side into those rows. SetupSides
 * wires two radio buttons to the caller's redraw and asks the caller which side is on show, so the
 * class itself keeps no state.
 */
#include "squad/items/PlayerItemStockTable.h"

#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "squad/items/PlayerItemRarityHighlighterItem.h"
#include "ui/controls/FormButtonRadio_Poolable.h"
#include "ui/controls/PPFormButtonRadio.h"
#include "ui/controls/PPFormButtonRadioController.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/items/PlayerItemButton.h"
#include "ui/items/PlayerItemLargeIcon.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

using P = TemplateBlocks;
using Kind = PlayerItem::PlayerItemType;

PlayerItemButton* PlayerItemStockTable::BuildItemButton(platform::SceneObject* parent,
                                                        const std::string& name, float side,
                                                        platform::Vec2 at) {
    // The layout is drawn up for a side of 150 and scaled from there: a side of 75 gives k = 0.5,
    // a picture of 50 and a corner radius of 9.
    const float k = side / 150.0f;
    auto* buttonObject = &P::Child(parent, name, {side, side}, at)->GetSceneObject();
    auto* button = buttonObject->AddComponent<PlayerItemButton>();
    button->clickBehaviour = P::Input(buttonObject);
    const int edge = static_cast<int>(side);
    button->buttonGraphics = P::Picture(buttonObject, "Graphics", {side, side},
                                        ShapeSprites::RoundedRect(edge, edge, static_cast<int>(18 * k)));
    auto* icon = &P::Child(buttonObject, "HolderIcon", {side, side})->GetSceneObject();
    icon->AddComponent<platform::FadeGroup>();
    button->holderIcon = icon;
    // Unseen until an item's picture is set (a slot without one showed a white square).
    button->imageItemIcon = P::Picture(icon, "Icon", {100 * k, 100 * k}, nullptr, {1, 1, 1, 0});
    button->holderLocked = &P::Child(buttonObject, "HolderLocked", {side, side})->GetSceneObject();
    // Small buttons keep a minimum font size: a side of 60 would give 7.2 and gets 8, while 150
    // gives 18.
    const float font = std::max(8.0f, 18 * k);
    button->labelItemName = P::Caption(buttonObject, "Name", {side, 30 * k}, font, {0, -60 * k});
    button->labelAddItem = P::Caption(buttonObject, "Add", {side, 30 * k}, font);
    button->labelAmount = P::Caption(buttonObject, "Amount", {side, 30 * k}, font, {0, 60 * k});
    // The rarity's frame is an outline around the picture, not a fill over it.
    button->imageItemRarityFrame =
        P::Picture(buttonObject, "Frame", {side, side}, ShapeSprites::Box(edge, false));
    button->imageItemRarityIcon =
        P::Picture(buttonObject, "RarityIcon", {30 * k, 30 * k}, nullptr, {1, 1, 1, 0}, {55 * k, 55 * k});
    // The equip flash is a burst of light, out of sight until an item is equipped.
    button->flashEffect = P::Picture(buttonObject, "Flash", {side, side}, TemplateBlocks::Disc(edge));
    button->flashEffect->GetSceneObject().AddComponent<platform::FadeGroup>()->SetAlpha(0);
    return button;
}

PlayerItemLargeIcon* PlayerItemStockTable::BuildLargeIcon(platform::SceneObject* parent, platform::Vec2 at) {
    auto* object = &P::Child(parent, "ItemIcon", {300, 300}, at)->GetSceneObject();
    auto* icon = object->AddComponent<PlayerItemLargeIcon>();
    icon->imageRarityBackground =
        P::Picture(object, "Back", {300, 300}, ShapeSprites::RoundedRect(300, 300, 30));
    // The rarity's glow, behind the picture (made after it, the glow covered it as a flat square).
    icon->imageEffectSprite =
        P::Picture(object, "Effect", {260, 260}, TemplateBlocks::Disc(260), {1, 1, 1, 0.25f});
    icon->imageIcon = P::Picture(object, "Icon", {200, 200}, nullptr);
    icon->whiteOverlay = P::Picture(object, "Overlay", {300, 300}, nullptr, {1, 1, 1, 0});
    icon->rarityLabel = P::Caption(object, "Rarity", {300, 34}, 22, {0, -120});
    icon->itemTypeLabel = P::Caption(object, "Type", {300, 34}, 22, {0, 120});
    icon->itemAmountLabel = P::Caption(object, "Amount", {150, 30}, 20, {-70, -150});
    icon->itemTotalAmountLabel = P::Caption(object, "Total", {150, 30}, 20, {70, -150});
    icon->labelStatBoxOutfielder = P::Caption(object, "Outfielder", {300, 80}, 18);
    icon->labelStatBoxGoalkeeper = P::Caption(object, "Goalkeeper", {300, 80}, 18);
    icon->statLabelsObj = &P::Child(object, "Stats")->GetSceneObject();
    // The stats holder starts switched off; the two stat boxes above are separate children of the
    // icon and are not hidden by this.
    icon->statLabelsObj->SetActive(false);
    icon->goalkeeperSplitterImage = &P::Child(object, "Splitter")->GetSceneObject();
    icon->imageDividerItemAmount = &P::Child(object, "Divider")->GetSceneObject();
    return icon;
}

platform::SceneObject* PlayerItemStockTable::BuildRows(platform::SceneObject* parent, const char* holderName,
                                                       float topY, Rows& rows) {
    auto* holder = &P::Child(parent, holderName, {800, 490})->GetSceneObject();
    // Rows are 64 high and 66 apart, which leaves a gap of 2. With a topY of 110 the first three
    // sit at 110, 44 and -22.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        auto* rowObject = &P::Child(holder, "RarityItem" + std::to_string(r + 1), {800, 64},
                                    {0, topY - 66.0f * static_cast<float>(r)})
                               ->GetSceneObject();
        auto* row = rowObject->AddComponent<PlayerItemRarityHighlighterItem>();
        row->labelRarity = P::Caption(rowObject, "LabelRarity", {180, 40}, 22, {-300, 0});
        // Columns stand at -100, 100 and 300; each is 190 wide, so 10 is left between neighbours.
        for (std::size_t s = 0; s < row->labelsSkill.size(); ++s)
            row->labelsSkill[s] = P::Caption(rowObject, "LabelSkill" + std::to_string(s + 1), {190, 40}, 20,
                                             {-100.0f + 200.0f * static_cast<float>(s), 0});
        // Placed at -32, half the row's height of 64, so the line runs along the row's lower edge.
        row->splitter =
            &P::Picture(rowObject, "Splitter", {800, 3}, ShapeSprites::Plain(), {1, 1, 1, 0.6f}, {0, -32})
                 ->GetSceneObject();
        rows[r] = row;
    }
    return holder;
}

void PlayerItemStockTable::Draw(const Rows& rows, const PlayerItem& item, bool isGK,
                                const std::function<bool(int rarity)>& highlight, const std::string& sign) {
    const auto& skills = isGK ? item.SkillsGoalkeeper : item.SkillsOutfielder;
    std::array<std::string, 3> names;
    // Names are looked up once, as they are the same in each row. An item with fewer than three
    // skills leaves the rest empty.
    for (std::size_t s = 0; s < names.size() && s < skills.size(); ++s)
        names[s] = LocalizeHelper::Skills(skills[s], isGK);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        auto* line = rows[row];
        if (!line)
            continue;
        const auto& values = item.Values[row];
        std::array<std::string, 3> texts;
        for (std::size_t s = 0; s < texts.size(); ++s) {
            // A rarity without values, or with fewer than three, shows 0 for what is lacking:
            // values of 5 and 10 with the default sign give +5, +10 and +0, each followed by its
            // skill name.
            const int bonus = values && s < values->values.size() ? values->values[s] : 0;
            texts[s] = sign + std::to_string(bonus) + " " + names[s];
        }
        // Rows count from 0 and rarities from 1, so row 2 shows rarity 3.
        const int rarity = static_cast<int>(row) + 1;
        line->SetText(static_cast<RarityConfig::Rarity>(rarity), texts);
        // An empty function highlights nothing; it is tested first because calling an empty
        // std::function throws.
        line->ToggleHighlight(highlight && highlight(rarity));
    }
}

// False for each kind that has both sides, which agrees with the outfielder button SetupSides
// selects; otherwise the first table drawn and the chosen button would differ.
bool PlayerItemStockTable::StartsOnGoalkeeper(Kind kind) {
    return kind == Kind::THERMAL_GLOVES_GOALKEEPER;
}

std::shared_ptr<PPFormButtonRadioController>
PlayerItemStockTable::SetupSides(Kind kind, PPFormButtonRadio* outfielder, PPFormButtonRadio* goalkeeper,
                                 platform::FadeGroup* table, std::function<bool()> showingGK,
                                 std::function<void(bool)> redraw) {
    if (kind == Kind::CLUSTER_MATE_OUTFIELDER || kind == Kind::THERMAL_GLOVES_GOALKEEPER)
        return nullptr;
    auto group = std::make_shared<PPFormButtonRadioController>();
    // The modal owns the buttons and the group, so the redraw outlives neither.
    auto choose = [table, showingGK, redraw](bool isGK) {
        // Choosing the side already on show would otherwise blank the table and fade in the same
        // content.
        if (showingGK() == isGK)
            return;
        // Hidden before the redraw, so the texts change out of sight.
        if (table)
            table->SetAlpha(0);
        redraw(isGK);
        if (table)
            LeanTweenHelper::FadeInContent(table);
    };
    auto place = [&](PPFormButtonRadio* button, const char* term, bool isGK) {
        if (!button)
            return;
        button->Setup(LocalizeHelper::Get(term), group, [choose, isGK] { choose(isGK); });
        // Read after Setup, and checked, since there may be no placed button or label to adjust.
        if (auto* placed = button->PlacedPrefab(); placed && placed->buttonLabel)
            placed->buttonLabel->SetFontSizeMax(24);
    };
    place(outfielder, "Players/Outfielder", false);
    place(goalkeeper, "Players/Tactics/Subs/Goalkeeper", true);
    // The outfielder button was placed first, so index 0 stands for it.
    group->SetSelectedIndex(0, false);
    return group;
}

} // namespace Quorvela
