/*
 * Draws one player as a pitch token and derives what it shows from the player's slot, skill sums
 * and status. SetPlayerBox is the centre: it clears the overlays, takes the player, picks the
 * circle through CircleFor and CircleValue, then chooses a status badge or, in a live match, the
 * energy sprite. The star and the flash are separate effects that callers set off afterwards, and
 * a new SetPlayerBox clears the star. Build creates the parts and wires them to the fields, and
 * the methods that use those parts accept null ones.
 */
#include "tactics/TacticsPlayerBox.h"

#include "core/RarityConfig.h"
#include "tactics/TacticsTemplateParts.h"
#include "ui/cards/SkillCircleDefinitions.h"
#include "ui/displays/FadeTween.h"
#include "ui/displays/PlayerProfileFrame.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

using FieldPositions = MatchPlayer::FieldPositions;
using platform::SceneObject;

namespace {
void Show(SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Both ends are included. The test compares enumerator numbers, so the groups in CircleFor depend
// on the order in which FieldPositions declares its values; a position inserted inside a range
// joins that group.
bool Between(FieldPositions position, FieldPositions first, FieldPositions last) {
    const int value = static_cast<int>(position);
    return value >= static_cast<int>(first) && value <= static_cast<int>(last);
}
} // namespace

// Bench slots are tested by name beside the ranges. Whatever matches no test ends as midfield, and
// so would a newly added position.
SkillCircleType TacticsPlayerBox::CircleFor(FieldPositions position) {
    if (position == FieldPositions::GK || position == FieldPositions::SUB1)
        return SkillCircleType::PLAYER_GOALKEEPER;
    if (Between(position, FieldPositions::DL, FieldPositions::DR) || position == FieldPositions::SUB2)
        return SkillCircleType::PLAYER_DEFENSE;
    if (Between(position, FieldPositions::FCL, FieldPositions::FCR) || position == FieldPositions::SUB5)
        return SkillCircleType::PLAYER_ATTACK;
    return SkillCircleType::PLAYER_MIDFIELD;
}

int TacticsPlayerBox::CircleValue(const Player& player, SkillCircleType circle) {
    if (!player.skillSum)
        return 0;
    switch (circle) {
    case SkillCircleType::PLAYER_GOALKEEPER:
        return player.skillSum->goalkeeper;
    case SkillCircleType::PLAYER_DEFENSE:
        return player.skillSum->defense;
    case SkillCircleType::PLAYER_ATTACK:
        return player.skillSum->attack;
    // The default takes in NONE as well as midfield, so a circle without a case of its own still
    // gives a number.
    default:
        return player.skillSum->midfield;
    }
}

// The bounds are strict and tested from the top down: 85 is GREEN, 84 is YELLOW_GREEN and 0.5 is
// still RED. Only exactly 0 is EMPTY. A negative condition passes every test and gives KEEP.
TacticsPlayerBox::Battery TacticsPlayerBox::BatteryFor(double condition) {
    if (condition > 84)
        return Battery::GREEN;
    if (condition > 69)
        return Battery::YELLOW_GREEN;
    if (condition > 49)
        return Battery::YELLOW;
    if (condition > 29)
        return Battery::ORANGE;
    if (condition > 0)
        return Battery::RED;
    if (condition == 0)
        return Battery::EMPTY;
    return Battery::KEEP;
}

platform::SpritePtr TacticsPlayerBox::BatterySprite(Battery battery) const {
    switch (battery) {
    case Battery::GREEN:
        return batGreen;
    case Battery::YELLOW_GREEN:
        return batYellowGreen;
    case Battery::YELLOW:
        return batYellow;
    case Battery::ORANGE:
        return batOrange;
    case Battery::RED:
        return batRed;
    case Battery::EMPTY:
        return batEmpty;
    case Battery::KEEP:
        break;
    }
    return nullptr;
}

void TacticsPlayerBox::SetPlayerBox(std::shared_ptr<MatchPlayer> newPlayer, bool liveMatch) {
    // A token can be filled again, so whatever the previous player may have switched on is cleared
    // before the null check. A null player therefore leaves the overlays off, while name, portrait
    // and skill stay as they were.
    Show(starPlayerStar, false);
    DisableInjuriesAndCards();
    Show(mentalityHolder, false);
    if (batteryHolder)
        batteryHolder->GetSceneObject().SetActive(false);
    player = std::move(newPlayer);
    if (!player)
        return;
    // Escaping keeps characters in a name from being read as rich text markup.
    if (text_Name)
        text_Name->SetText(platform::RichText::Escape(player->GetName(Player::Names::NameType::LAST)));
    if (playerProfile) {
        playerProfile->Setup(player, false);
        if (playerProfile->imageRarity)
            playerProfile->imageRarity->GetSceneObject().SetActive(false);
        // With its rarity icon hidden, the token's frame tells the rarity by its colour.
        if (playerProfile->frameImage)
            playerProfile->frameImage->SetColor(RarityConfig::GetRaritySimpleColor(player->Rarity));
    }
    // The ones are written into the shared player object, not into a copy, so other holders of
    // this player see them too. It has to happen before CircleValue reads the sums below, or the
    // label could show the old value.
    if (player->isEmptyBot) {
        if (!player->skillSum)
            player->skillSum = std::make_shared<Player::SkillSum>();
        player->skillSum->attack = player->skillSum->midfield = player->skillSum->defense =
            player->skillSum->goalkeeper = 1;
    }
    shownCircle = CircleFor(player->fieldPositionEnum);
    const int value = CircleValue(*player, shownCircle);
    if (skillCircle)
        skillCircle->SetColor(SkillCircleDefinitions::GetColor(shownCircle));
    if (skillLabel)
        skillLabel->SetText(std::to_string(value));

    const auto& status = player->status;
    const bool bot = player->isEmptyBot;
    // At most one branch runs, in the order injury, red card, yellow card: a player with both an
    // injury and a yellow card shows just the injury. In a live match the first three tests fail,
    // which leaves the energy display.
    if (status && status->injury >= 1 && !liveMatch && !bot) {
        Show(bloodAndGore, true);
        Show(injuryIcon, true);
    } else if (status && status->red >= 1 && !liveMatch && !bot) {
        Show(bloodAndGore, true);
        Show(redCardIcon, true);
    } else if (status && status->yellow > 0 && !liveMatch) {
        Show(yellowCardIcon, true);
    } else if (liveMatch && batteryHolder) {
        batteryHolder->GetSceneObject().SetActive(true);
        // A missing status counts as condition 0 and shows the empty battery. For KEEP the sprite
        // is null, so the holder is visible with the sprite it had before.
        if (auto sprite = BatterySprite(BatteryFor(status ? status->condition : 0)))
            batteryHolder->SetSprite(sprite);
    }
    if (fader)
        fader->SetAlpha(player->subbedOut ? 0.6f : 1.0f);
    TacticsTemplateParts::ShowPersonality(*player, mentalityHolder, mentalityLabel, mentalityIcon,
                                          brutalityIcon, protectionIcon);
    // Independent of the chain above: a charging player gets the overlay in a live match too, and
    // without an injury or card.
    if (player->is_charging)
        Show(bloodAndGore, true);
    // Has to stay last, because it takes back the overlay and injury icon that the steps above may
    // have shown.
    if (bot && player->clubID == 0)
        SetNullBotGraphics();
}

void TacticsPlayerBox::SetNullBotGraphics() {
    // SetPlayerBox has already given a bot sums of 1 by this point, so the correction matters when
    // the method is called on its own.
    if (skillLabel && skillLabel->GetText() == "0")
        skillLabel->SetText("1");
    Show(bloodAndGore, false);
    Show(injuryIcon, false);
}

void TacticsPlayerBox::ActivateStar() {
    // In the layout from Build the two icons touch at the left edge: the star covers y 44 to 92
    // and the injury icon 8 to 48. Hiding the injury icon keeps them from overlapping.
    Show(starPlayerStar, true);
    Show(injuryIcon, false);
}

void TacticsPlayerBox::DeactivateStar() {
    // The injury icon that ActivateStar hid is not brought back here; SetPlayerBox works it out
    // anew.
    Show(starPlayerStar, false);
}

void TacticsPlayerBox::DisableInjuriesAndCards() {
    Show(injuryIcon, false);
    Show(redCardIcon, false);
    Show(yellowCardIcon, false);
    Show(bloodAndGore, false);
}

void TacticsPlayerBox::ShowPlayerCard() {
    if (player)
        GameCardManager::ShowPlayerCard(std::to_string(player->id));
}

void TacticsPlayerBox::PreMatchSpawnEffect() {
    if (!flashSpawnEffect)
        return;
    using platform::Ease;
    using platform::Tweens;
    auto* flash = &flashSpawnEffect->GetSceneObject();
    const platform::Weak<void> owner = WeakThis<TacticsPlayerBox>();
    // The turn runs for 3 seconds, far longer than the flash can be seen, so it is still moving
    // when the fade-out ends.
    Tweens::RotateAroundZ(flash, 300, 3).SetDelay(0.1f).SetOwner(owner);
    Tweens::Scale(flash, {1.1f, 1.1f, 1}, 0.3f).SetEase(Ease::Punch).SetDelay(0.1f).SetOwner(owner);
    if (flashFader) {
        // The two fades follow each other on one group: full at 0.2 seconds, held until 0.5 and
        // gone at 0.7. The second delay has to stay beyond the end of the first fade, or both
        // would drive the alpha at once.
        FadeTween::To(flashFader, 1, 0.1f).SetEase(Ease::InCubic).SetDelay(0.1f).SetOwner(owner);
        FadeTween::To(flashFader, 0, 0.2f).SetEase(Ease::OutCubic).SetDelay(0.5f).SetOwner(owner);
    }
}

TacticsPlayerBox* TacticsPlayerBox::Build(SceneObject* parent) {
    using Parts = TacticsTemplateParts;
    // Everything stays inside the token's box: scaled onto a pitch slot, the box is the slot's tap area,
    // and neighbouring rows (the goalkeeper's and the defenders' most) sit close.
    auto* rect = platform::RectTransform::Create("TacticsPlayerBox", parent);
    rect->SetSizeDelta({174, 188});
    auto* object = &rect->GetSceneObject();
    auto* token = object->AddComponent<TacticsPlayerBox>();
    token->fader = object->AddComponent<platform::FadeGroup>();
    token->playerProfile = Parts::Portrait(object, "playerProfile", 140, {0, 24});
    token->bloodAndGore = &Parts::Mark(object, "bloodAndGore", {124, 124}, TemplateBlocks::Disc(124),
                                       {0.55f, 0.05f, 0.05f, 0.45f}, {0, 24})
                               ->GetSceneObject();
    // The plate is as wide as the box and spans y -92 to -52, just inside the box's lower edge at
    // -94.
    auto* plate = Parts::Mark(object, "NamePlate", {174, 40}, ShapeSprites::RoundedRect(174, 40, 12),
                              {0.05f, 0.07f, 0.1f, 0.85f}, {0, -72});
    token->text_Name = TemplateBlocks::Caption(&plate->GetSceneObject(), "text_Name", {166, 36}, 24);
    // The number sits at the portrait's side rather than above it, clear of the name plate of the row
    // above.
    token->skillCircle =
        Parts::Mark(object, "skillCircle", {56, 56}, TemplateBlocks::Disc(56), {1, 1, 1, 1}, {58, -20});
    token->skillLabel = TemplateBlocks::Caption(&token->skillCircle->GetSceneObject(), "Skill", {56, 36}, 24);
    token->starPlayerStar = &Parts::Mark(object, "starPlayerStar", {48, 48}, TemplateBlocks::Disc(48),
                                         UIColorPresets::GetColorF(ColorPresets::YELLOW), {-60, 68})
                                 ->GetSceneObject();
    token->injuryIcon = &Parts::Mark(object, "injuryIcon", {40, 40}, ShapeSprites::Box(40, true),
                                     UIColorPresets::GetColorF(ColorPresets::RED), {-62, 28})
                             ->GetSceneObject();
    token->redCardIcon = &Parts::Mark(object, "redCardIcon", {28, 40}, nullptr,
                                      UIColorPresets::GetColorF(ColorPresets::RED), {66, 36})
                              ->GetSceneObject();
    // Shares its place with the red card. That works because SetPlayerBox shows one of the two at
    // most.
    token->yellowCardIcon = &Parts::Mark(object, "yellowCardIcon", {28, 40}, nullptr,
                                         UIColorPresets::GetColorF(ColorPresets::YELLOW), {66, 36})
                                 ->GetSceneObject();
    // The colour is put into each sprite, so changing the state only swaps the sprite while the
    // holder's own tint stays white.
    auto battery = [](platform::Color colour) {
        return TemplateBlocks::Tinted(ShapeSprites::RoundedRect(60, 28, 6), colour);
    };
    token->batGreen = battery({0.2f, 0.8f, 0.3f, 1});
    token->batYellowGreen = battery({0.6f, 0.85f, 0.25f, 1});
    token->batYellow = battery({0.95f, 0.85f, 0.2f, 1});
    token->batOrange = battery({0.95f, 0.55f, 0.15f, 1});
    token->batRed = battery({0.9f, 0.2f, 0.15f, 1});
    token->batEmpty = battery({0.3f, 0.3f, 0.3f, 1});
    // Green is the starting sprite, so it is also what KEEP shows when no other state has been set
    // yet.
    token->batteryHolder =
        Parts::Mark(object, "batteryHolder", {60, 28}, token->batGreen, {1, 1, 1, 1}, {0, -36});
    auto badge = Parts::PersonalityBadge(object, {-50, -22}, 36);
    token->mentalityHolder = badge.holder;
    token->mentalityIcon = badge.icon;
    token->mentalityLabel = badge.label;
    token->brutalityIcon = Parts::BrutalitySprite();
    token->protectionIcon = Parts::ProtectionSprite();
    // The flash object stays active and is hidden by its alpha of 0 alone, because
    // PreMatchSpawnEffect fades the group and does not activate the object. That is why it is
    // absent from the list of hidden parts below.
    token->flashSpawnEffect =
        Parts::Mark(object, "flashSpawnEffect", {170, 170}, TemplateBlocks::Disc(170), {1, 1, 1, 1}, {0, 24});
    token->flashFader = token->flashSpawnEffect->GetSceneObject().AddComponent<platform::FadeGroup>();
    token->flashFader->SetAlpha(0);
    for (auto* hidden : {token->bloodAndGore, token->starPlayerStar, token->injuryIcon, token->redCardIcon,
                         token->yellowCardIcon, &token->batteryHolder->GetSceneObject()})
        hidden->SetActive(false);
    return token;
}

} // namespace Quorvela
