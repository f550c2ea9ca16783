/*
 * Builds the widgets of one report row in code and refills them from a TrainingReportCellData each
 * time the row is given an entry. Create lays out two alternative halves under one root,
 * standardCell and listInfoCell, and SetData shows one and hides the other. Since a row object can
 * serve several players in turn, SetData first undoes what the previous entry left visible, then
 * shows the badges and circles of its own. The id it stores in playerId is what a later tap uses
 * to open the card.
 */
#include "club/training/TrainingReportCellView.h"

#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::SceneObject;

constexpr float kWidth = 1000;
const platform::Color kLight{0.92f, 0.94f, 0.98f, 1};
const platform::Color kGain{0.45f, 0.95f, 0.45f, 1};

PPSkillCircle* Circle(SceneObject* parent, const char* name, float x) {
    auto* circle =
        TemplateBlocks::Child(parent, name, {60, 60}, {x, 0})->GetSceneObject().AddComponent<PPSkillCircle>();
    // Rows are 75 high: the small preset keeps a large circle inside its row.
    circle->sizePreset = SkillCircleSizePreset::SMALL;
    return circle;
}
// Takes a component and switches its whole scene object. A null widget is skipped, as a null
// object is in Show.
template <class W> void ShowWidget(W* widget, bool shown) {
    if (widget)
        widget->GetSceneObject().SetActive(shown);
}
void Show(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
// Returns the badge's scene object and hands its caption back through label, because ShowBadge
// needs both: the object to switch and the text to fill. A new badge starts hidden, so a row shows
// none before it has data.
SceneObject* Badge(SceneObject* parent, const char* name, float x, platform::Text*& label) {
    auto* badge = &TemplateBlocks::Picture(parent, name, {54, 30}, ShapeSprites::RoundedRect(54, 30, 12),
                                           {0.15f, 0.55f, 0.25f, 1}, {x, 0})
                       ->GetSceneObject();
    label = TemplateBlocks::Caption(badge, std::string(name) + "Text", {54, 30}, 18);
    label->SetColor(kLight);
    badge->SetActive(false);
    return badge;
}
// Only a gain of 1 or more is shown: 3 gives "+3", while 0 or -2 hides the badge and leaves its
// old text in place, out of sight.
void ShowBadge(SceneObject* badge, platform::Text* label, int gain) {
    Show(badge, gain >= 1);
    if (gain >= 1 && label)
        label->SetText("+" + std::to_string(gain));
}

} // namespace

// Prepares the layout, the fixed colours and the widget pointers. The player's texts, portrait and
// tap handler come with SetData.
TrainingReportCellView* TrainingReportCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, ROW_KIND, {kWidth, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<TrainingReportCellView>();
    view->standardCell =
        &TemplateBlocks::Child(object, "standardCell", {kWidth, ROW_HEIGHT})->GetSceneObject();
    auto* cell = view->standardCell;
    TemplateBlocks::Picture(cell, "rowBackground", {kWidth, ROW_HEIGHT - 5}, ShapeSprites::Plain(),
                            {0.18f, 0.24f, 0.38f, 0.9f});
    view->buttonSpawnPlayerCard = TemplateBlocks::Input(cell);
    view->playerFacePicture = TemplateBlocks::Child(cell, "playerFacePicture", {64, 64}, {-455, 0})
                                  ->GetSceneObject()
                                  .AddComponent<PlayerProfileFrame>();
    view->playerNameText = TemplateBlocks::Caption(cell, "playerNameText", {300, 36}, 24, {-250, 0},
                                                   platform::TextAlignment::Left);
    view->playerNameText->SetColor(kLight);
    view->playerGain = TemplateBlocks::Caption(cell, "playerGain", {180, 36}, 26, {0, 0});
    view->playerGain->SetColor(kGain);
    view->defenseStatGain = Badge(cell, "defenseStatGain", 95, view->defenseStatGainText);
    view->midStatGain = Badge(cell, "midStatGain", 150, view->midStatGainText);
    view->attStatGain = Badge(cell, "attStatGain", 205, view->attStatGainText);
    // Sits at the same x = 150 as midStatGain. The two never show together, because SetData hides
    // all four badges and then fills either this one or the three outfield ones.
    view->gkStatGain = Badge(cell, "gkStatGain", 150, view->gkStatGainText);
    // From left to right: defence, midfield, attack. A keeper's row uses the middle circle alone,
    // for goalkeeping.
    view->leftCircle = Circle(cell, "leftCircle", 310);
    view->middleCircle = Circle(cell, "middleCircle", 380);
    view->rightCircle = Circle(cell, "rightCircle", 450);
    view->listInfoCell =
        &TemplateBlocks::Child(object, "listInfoCell", {kWidth, ROW_HEIGHT})->GetSceneObject();
    view->listInfoCell->SetActive(false);
    object->SetActive(true);
    return view;
}

void TrainingReportCellView::SetData(const TrainingReportCellData& data) {
    isInfoCell = data.isInfoCell;
    // An info row has no player to show, so the rest is skipped; what standardCell held before
    // stays in it, hidden.
    if (data.isInfoCell) {
        Show(listInfoCell, true);
        Show(standardCell, false);
        return;
    }
    Show(standardCell, true);
    Show(listInfoCell, false);
    // The handler reads playerId at the moment of the tap, so a refilled row opens its current
    // player and not the one it was first built for.
    if (buttonSpawnPlayerCard)
        buttonSpawnPlayerCard->OnButtonClick = [this] { SpawnPlayerCard(); };
    // The branches below touch either the keeper badge or the three outfield badges. Without this
    // reset, a row that goes from a keeper to a defender would still show the keeper's badge.
    for (auto* badge : {defenseStatGain, midStatGain, attStatGain, gkStatGain})
        Show(badge, false);
    const Player* player = data.player.get();
    playerId = player ? std::to_string(player->id) : "";
    // The name is data and the label may read markup, so the name is escaped to appear as plain
    // characters.
    if (playerNameText)
        playerNameText->SetText(
            player ? platform::RichText::Escape(player->GetName(Player::Names::NameType::SHORT)) : "");
    if (playerFacePicture && data.player)
        playerFacePicture->Setup(data.player, false);
    if (playerGain)
        playerGain->SetText("+" +
                            platform::Localization::Instance().CurrentCulture().FormatNumber(
                                static_cast<double>(data.aiGain), "n1") +
                            " " + LocalizeHelper::Get("Clubs/Expertise/AI"));
    if (data.isAKeeper) {
        ShowBadge(gkStatGain, gkStatGainText, data.keeperSkillGain);
    } else {
        ShowBadge(attStatGain, attStatGainText, data.attackSkillGain);
        ShowBadge(defenseStatGain, defenseStatGainText, data.defenseSkillGain);
        ShowBadge(midStatGain, midStatGainText, data.midSkillGain);
    }
    if (!player || !player->skillSum)
        return;
    const auto& sums = *player->skillSum;
    // A keeper has one sum worth showing, so the outer circles go and the middle one is set up
    // large (last argument true).
    if (data.isAKeeper) {
        ShowWidget(leftCircle, false);
        ShowWidget(rightCircle, false);
        ShowWidget(middleCircle, true);
        if (middleCircle)
            middleCircle->Setup(SkillCircleType::PLAYER_GOALKEEPER, sums.goalkeeper, true);
        return;
    }
    // A keeper's data may have hidden the outer circles of this same row, so all three are
    // switched on again.
    for (auto* circle : {leftCircle, middleCircle, rightCircle})
        ShowWidget(circle, true);
    // All three circles are first set up small (last argument false). The switch below then
    // repeats the call for one of them with true; this order also shrinks a circle that was large
    // for the previous player.
    if (leftCircle)
        leftCircle->Setup(SkillCircleType::PLAYER_DEFENSE, sums.defense, false);
    if (middleCircle)
        middleCircle->Setup(SkillCircleType::PLAYER_MIDFIELD, sums.midfield, false);
    if (rightCircle)
        rightCircle->Setup(SkillCircleType::PLAYER_ATTACK, sums.attack, false);
    // The player's own line again, large.
    switch (player->type_simplified) {
    case Player::PlayerTypeSimplified::defender:
        if (leftCircle)
            leftCircle->Setup(SkillCircleType::PLAYER_DEFENSE, sums.defense, true);
        break;
    case Player::PlayerTypeSimplified::midfielder:
        if (middleCircle)
            middleCircle->Setup(SkillCircleType::PLAYER_MIDFIELD, sums.midfield, true);
        break;
    case Player::PlayerTypeSimplified::attacker:
        if (rightCircle)
            rightCircle->Setup(SkillCircleType::PLAYER_ATTACK, sums.attack, true);
        break;
    // Reached only when the type says goalkeeper while data.isAKeeper is false; the three circles
    // then all stay small.
    case Player::PlayerTypeSimplified::goalkeeper:
        break;
    }
}

// playerId is empty before the first player is set, and after an entry without a player; a tap
// then does nothing.
void TrainingReportCellView::SpawnPlayerCard() {
    if (!playerId.empty())
        GameCardManager::ShowPlayerCard(playerId);
}

} // namespace Quorvela
