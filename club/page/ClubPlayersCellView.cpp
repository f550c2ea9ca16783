/*
 * Builds one row of a club's player list and fills it from row data. Create lays out the widgets
 * and stores them in the view's fields; SetData then writes one player into them and can be called
 * again on the same view for another row. For that reason SetData sets visibility both ways
 * instead of relying on what the last row left. The row shows name, figures, retiring marker and
 * skill circles, and a press opens the card of the player held at that moment.
 */
#include "club/page/ClubPlayersCellView.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cstdio>
#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;

const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};

PPSkillCircle* Circle(SceneObject* parent, const char* name, float x) {
    return TemplateBlocks::Child(parent, name, {70, 70}, {x, 0})
        ->GetSceneObject()
        .AddComponent<PPSkillCircle>();
}

// Accepts a null widget, so callers can pass layout fields that were never set.
template <class W> void ShowWidget(W* widget, bool shown) {
    if (widget)
        widget->GetSceneObject().SetActive(shown);
}

// Rounds to one decimal, so 6.87 gives "6.9"; snprintf cuts anything longer than the buffer
// instead of overrunning it.
std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// Every type other than defender and midfielder falls to the attack circle. Keeper rows don't
// depend on this, because SetData returns before calling it for them.
SkillCircleType CircleOf(Player::PlayerTypeSimplified type) {
    switch (type) {
    case Player::PlayerTypeSimplified::defender:
        return SkillCircleType::PLAYER_DEFENSE;
    case Player::PlayerTypeSimplified::midfielder:
        return SkillCircleType::PLAYER_MIDFIELD;
    default:
        return SkillCircleType::PLAYER_ATTACK;
    }
}

} // namespace

ClubPlayersCellView* ClubPlayersCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "ClubPlayersCellView", {1000, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<ClubPlayersCellView>();
    // Five units lower than the row, which leaves a gap between neighbouring rows.
    TemplateBlocks::Picture(object, "rowBackground", {1000, ROW_HEIGHT - 5}, ShapeSprites::Plain(),
                            {0.18f, 0.24f, 0.38f, 0.9f});
    view->rowButton = TemplateBlocks::Input(object);
    view->profileFrame = TemplateBlocks::Child(object, "profileFrame", {70, 70}, {-455, 0})
                             ->GetSceneObject()
                             .AddComponent<PlayerProfileFrame>();
    view->nameLabel =
        TemplateBlocks::Caption(object, "nameLabel", {260, 40}, 24, {-280, 0}, platform::TextAlignment::Left);
    view->nameLabel->SetColor(kLight);
    for (std::size_t i = 0; i < view->statLabels.size(); ++i) {
        // Columns are 62 apart and start at -70, so the label at index 2 sits at x = 54.
        view->statLabels[i] = TemplateBlocks::Caption(object, "statLabel" + std::to_string(i), {60, 40}, 22,
                                                      {-70.0f + 62.0f * static_cast<float>(i), 0});
        view->statLabels[i]->SetColor(kLight);
    }
    view->defenceCircle = Circle(object, "defenceCircle", 330);
    view->middleCircle = Circle(object, "middleCircle", 400);
    view->attackCircle = Circle(object, "attackCircle", 470);
    view->retiringMarker =
        &TemplateBlocks::Picture(object, "retiringMarker", {20, 20}, ShapeSprites::Circle(20, true),
                                 {0.9f, 0.3f, 0.2f, 1}, {-150, 20})
             ->GetSceneObject();
    view->retiringMarker->SetActive(false);
    // Activated last, when the fields above are all assigned.
    object->SetActive(true);
    return view;
}

void ClubPlayersCellView::SetData(const ClubPlayersScrollerData& row) {
    savedPlayer = row.playerData;
    if (rowButton)
        rowButton->OnButtonClick = [this] {
            if (savedPlayer)
                GameCardManager::ShowPlayerCard(savedPlayer);
        };
    const Player* player = row.playerData.get();
    if (nameLabel)
        nameLabel->SetText(player ? platform::RichText::Escape(player->GetName(Player::Names::NameType::FULL))
                                  : "");
    if (profileFrame && row.playerData)
        profileFrame->Setup(row.playerData, false);
    // Must come before the first use of player below, which is dereferenced without a further
    // check.
    if (row.isEmpty || !player) {
        if (retiringMarker)
            retiringMarker->SetActive(false);
        for (auto* label : statLabels)
            if (label)
                label->SetText("");
        for (auto* circle : {defenceCircle, middleCircle, attackCircle})
            ShowWidget(circle, false);
        return;
    }
    // A previous empty or keeper row may have hidden these circles, so they are shown again before
    // the keeper case hides two of them.
    for (auto* circle : {defenceCircle, middleCircle, attackCircle})
        ShowWidget(circle, true);
    playerID = player->id;
    // A player without stats gets a default Stats, so the texts below can be built without null
    // checks.
    const Player::Stats stats = player->stats ? *player->stats : Player::Stats{};
    // The order here decides which figure lands in which column, since texts and statLabels share
    // an index.
    const std::string texts[6] = {std::to_string(stats.matches), std::to_string(stats.goals),
                                  std::to_string(stats.assists), std::to_string(stats.mom),
                                  OneDecimal(stats.avg_rating),  std::to_string(stats.cards)};
    for (std::size_t i = 0; i < statLabels.size(); ++i)
        if (statLabels[i])
            statLabels[i]->SetText(texts[i]);
    if (retiringMarker)
        retiringMarker->SetActive(row.isRetiring);
    // A keeper has one skill figure, shown large in the middle circle; returning here keeps the
    // outfield setup from overwriting it.
    if (row.isAKeeper) {
        ShowWidget(defenceCircle, false);
        ShowWidget(attackCircle, false);
        if (middleCircle)
            middleCircle->Setup(SkillCircleType::PLAYER_GOALKEEPER, row.keeperSkill, true);
        return;
    }
    if (defenceCircle)
        defenceCircle->Setup(SkillCircleType::PLAYER_DEFENSE, row.defenceSkill, false);
    if (middleCircle)
        middleCircle->Setup(SkillCircleType::PLAYER_MIDFIELD, row.midSkill, false);
    if (attackCircle)
        attackCircle->Setup(SkillCircleType::PLAYER_ATTACK, row.attackSkill, false);
    // The player's own kind of circle is drawn large, whichever sum is largest.
    const SkillCircleType own = CircleOf(player->type_simplified);
    // The chosen circle was already set up small above and is now set up a second time. A defender
    // with defence 40, midfield 55 and attack 30 gets a large 40, while the 55 stays small.
    PPSkillCircle* large = own == SkillCircleType::PLAYER_DEFENSE    ? defenceCircle
                           : own == SkillCircleType::PLAYER_MIDFIELD ? middleCircle
                                                                     : attackCircle;
    // Has to follow the same case order as the circle choice, or the large circle would show
    // another skill's number.
    const int value = own == SkillCircleType::PLAYER_DEFENSE    ? row.defenceSkill
                      : own == SkillCircleType::PLAYER_MIDFIELD ? row.midSkill
                                                                : row.attackSkill;
    if (large)
        large->Setup(own, value, true);
}

} // namespace Quorvela
