/*
 * Builds a row of the squad list and redraws it from the record that the recycling list hands
 * over. Create lays out the parts once; SetData clears the variable ones and fills those that suit
 * the player. While the row is enabled, card updates pass through UpdatePlayerData, which compares
 * ids with playerID and then draws through SetData again.
 */
#include "squad/PlayersSquadCellView.h"

#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Player.h"
#include "model/SkillCircleType.h"
#include "session/DataManager.h"
#include "squad/SquadSort.h"
#include "tactics/TacticsTemplateParts.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/PPSkillCircle.h"
#include "ui/cards/SkillCircleDefinitions.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {
namespace {

using platform::SceneObject;

template <class T> void Show(T* part, bool shown) {
    if (part)
        part->GetSceneObject().SetActive(shown);
}

void SetText(platform::Text* label, const std::string& text) {
    if (label)
        label->SetText(text);
}

PPSkillCircle* Circle(SceneObject* parent, const char* name, float x) {
    auto* circle =
        TemplateBlocks::Child(parent, name, {70, 70}, {x, 0})->GetSceneObject().AddComponent<PPSkillCircle>();
    circle->sizePreset = SkillCircleSizePreset::SMALL;
    return circle;
}

} // namespace

PlayersSquadCellView* PlayersSquadCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "PlayersSquadCellView", {1040, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<PlayersSquadCellView>();
    view->btnClick = TemplateBlocks::Input(object);
    TemplateBlocks::Picture(object, "rowBackground", {1030, ROW_HEIGHT - 6}, ShapeSprites::Plain(),
                            {0.13f, 0.19f, 0.33f, 0.9f});
    // The robot's face in its frame, as the tactics lists show it.
    view->playerProfile = TacticsTemplateParts::Portrait(object, "playerProfile", 64, {-480, 0});
    view->playerNameLabel = TemplateBlocks::Caption(object, "playerNameLabel", {250, 40}, 24, {-310, 0},
                                                    platform::TextAlignment::Left);
    view->leftCircle = Circle(object, "leftCircle", -150);
    view->middleCircle = Circle(object, "middleCircle", -60);
    view->rightCircle = Circle(object, "rightCircle", 30);
    // The columns start at x = 90 and stand 56 apart, so the eighth is centred at 90 + 56 * 7 =
    // 482, inside the row's right edge at 520. The page's list headers use the same formula;
    // change both together.
    for (int i = 0; i < SKILLS; ++i)
        view->skills[static_cast<std::size_t>(i)] = TemplateBlocks::Caption(
            object, "skill" + std::to_string(i), {56, 36}, 22, {90.0f + 56.0f * static_cast<float>(i), 0});
    // Energy and price share the centre x = 300 and lie over the skill columns. They don't collide
    // because SetData empties all three groups and then fills at most one.
    view->energyLabel = TemplateBlocks::Caption(object, "energyLabel", {200, 36}, 24, {300, 0});
    view->sellPrice = TemplateBlocks::Caption(object, "sellPrice", {240, 36}, 24, {300, 0});
    object->SetActive(true);
    return view;
}

void PlayersSquadCellView::OnEnable() {
    auto& updates = GameCardManager::OnPlayerCardUpdate();
    cardUpdate_ = platform::ScopedSubscription(
        updates, updates.Add([this](std::shared_ptr<Player> player) { UpdatePlayerData(player); }));
}

void PlayersSquadCellView::OnDisable() {
    cardUpdate_.Reset();
}

// Rows are recycled, so the value columns and circles of the previous player are cleared before
// anything can return early.
void PlayersSquadCellView::SetData(const PlayersSquadData& data) {
    SetText(energyLabel, "");
    SetText(sellPrice, "");
    for (auto* label : skills)
        SetText(label, "");
    for (auto* circle : {leftCircle, middleCircle, rightCircle})
        Show(circle, false);
    const std::shared_ptr<Player>& player = data.player;
    if (!player)
        return;
    playerID = player->id;
    SetText(playerNameLabel, platform::RichText::Escape(player->GetName(Player::Names::NameType::FULL)));
    Show(playerProfile, !player->PlayerIsLocked);
    if (playerProfile && !player->PlayerIsLocked)
        playerProfile->Setup(player, false);
    // The callback keeps its own shared pointer, so the record outlives a list reload, and the
    // lock is tested at the tap rather than when the row is drawn.
    if (btnClick)
        // The row owns its button, which owns this callback.
        btnClick->OnButtonClick = [player] {
            if (player->PlayerIsLocked) {
                if (auto* overlay = FeedbackModal::Instance())
                    overlay->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                       LocalizeHelper::Get("Staff/Staff_modals/locked_bots"),
                                       StaffType::ROBOT_CONSTRUCTOR, true);
                return;
            }
            GameCardManager::ShowPlayerCard(player);
        };
    // Empty and locked bots end here with a name, and their circles and value column stay blank.
    // The tap handler is set above this return because those rows react to taps as well.
    if (player->isEmptyBot || player->PlayerIsLocked)
        return;

    // A player without a skill sum gets a default-constructed one, so the code below needs no null
    // check.
    const auto sum = player->skillSum ? *player->skillSum : Player::SkillSum{};
    auto place = [](PPSkillCircle* circle, SkillCircleType type, int value, bool large) {
        if (!circle)
            return;
        Show(circle, true);
        circle->Setup(type, value, large);
    };
    if (player->isGoalkeeper) {
        place(middleCircle, SkillCircleType::PLAYER_GOALKEEPER, sum.goalkeeper, true);
    } else {
        // All three circles are first set up with the large flag off, then the one for the
        // player's type is set up again with it on. With sums 40, 55 and 38, a midfielder ends
        // with 55 large in the middle and 40 and 38 at the sides.
        place(leftCircle, SkillCircleType::PLAYER_DEFENSE, sum.defense, false);
        place(middleCircle, SkillCircleType::PLAYER_MIDFIELD, sum.midfield, false);
        place(rightCircle, SkillCircleType::PLAYER_ATTACK, sum.attack, false);
        switch (player->type_simplified) {
        case Player::PlayerTypeSimplified::defender:
            place(leftCircle, SkillCircleType::PLAYER_DEFENSE, sum.defense, true);
            break;
        case Player::PlayerTypeSimplified::midfielder:
            place(middleCircle, SkillCircleType::PLAYER_MIDFIELD, sum.midfield, true);
            break;
        case Player::PlayerTypeSimplified::attacker:
            place(rightCircle, SkillCircleType::PLAYER_ATTACK, sum.attack, true);
            break;
        // Reached by a player whose isGoalkeeper is false but whose simplified type says
        // goalkeeper; the three circles stay as they are, without a large one.
        case Player::PlayerTypeSimplified::goalkeeper:
            break;
        }
    }

    // The column follows the stored sort, also while an intro flow sorts the page otherwise.
    switch (static_cast<SortingOption>(DataManager::Instance().SquadSortingOption())) {
    case SortingOption::ENERGY:
        SetText(energyLabel, std::to_string(player->status ? player->status->charge : 0) +
                                 SpriteHelper::GetSprite(RichTextSpriteType::ENERGY_SYMBOL_COIN));
        break;
    case SortingOption::VALUE:
        SetText(sellPrice, std::to_string(player->sellPrice) +
                               SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE));
        break;
    case SortingOption::QUALITY:
    case SortingOption::RARITY:
    case SortingOption::POSITION:
        // Bounded by both arrays: a shorter skill list leaves the remaining columns blank.
        for (std::size_t i = 0; i < skills.size() && i < player->skillsArray.size(); ++i)
            SetText(skills[i], std::to_string(player->skillsArray[i]));
        break;
    }
}

// The event reports any player's card, so other ids are ignored. The row draws first and then
// passes the record on through OnDataChanged, where the list controller stores it; without that
// step, scrolling the row away and back would bring the old record again.
void PlayersSquadCellView::UpdatePlayerData(const std::shared_ptr<Player>& player) {
    if (!player || player->id != playerID)
        return;
    const PlayersSquadData row{player};
    SetData(row);
    if (OnDataChanged)
        OnDataChanged(row);
}

} // namespace Quorvela
