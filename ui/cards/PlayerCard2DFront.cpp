/*
 * Adds a lock overlay, a rendered face and upgrade notices to the shared card face. Setup2D lets
 * the base fill the card, requests a render unless the player is locked, puts the arrows and glow
 * to rest and then lets NoticesFor decide what to show. The holder object's active state doubles
 * as the mark that a notice is already displayed, so it has to be switched off before a new
 * player's notices are chosen. ResetData stops the endless arrow tweens and releases the render
 * texture.
 */
#include "ui/cards/PlayerCard2DFront.h"

#include "model/Player.h"
#include "session/DataManager.h"
#include "ui/photo/PhotoShootRequester.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quorvela {

PlayerCard2DFront::Notices PlayerCard2DFront::NoticesFor(const Player& data, std::int64_t ownClubId) {
    Notices notices;
    // Tested before the items, so an equipped item with CanUpgrade raises no notice when both
    // counts are 0 and can_upgrade is false.
    bool nothingToDo =
        data.PlayerItemsUsable == 0 && data.PlayerItemsAvailableSlots == 0 && !data.can_upgrade;
    if (data.clubID != ownClubId || data.isEmptyBot || nothingToDo)
        return notices;
    for (const auto& item : data.EquippedPlayerItems)
        if (item && item->CanUpgrade)
            notices.item = true;
    // A free slot needs something to put in it: 3 slots, 1 equipped and 2 usable items give the
    // notice, while 3 slots with 3 equipped do not.
    if (data.PlayerItemsAvailableSlots > 0 && data.PlayerItemsUsable > 0 &&
        data.PlayerItemsAvailableSlots != data.EquippedItemsCount())
        notices.item = true;
    notices.dna = data.can_upgrade;
    return notices;
}

void PlayerCard2DFront::StopArrows() {
    for (auto* arrow : notificationArrows) {
        if (!arrow)
            continue;
        // The arrow tweens loop without end, so they are cancelled before the start height is
        // restored; a running one would move the arrow away again.
        platform::Tweens::CancelAll(arrow);
        auto p = arrow->GetTransform().LocalPosition();
        arrow->GetTransform().SetLocalPosition({p.x, ARROW_START_Y, 0});
    }
    for (auto* group : notifCanvasGroups)
        if (group)
            group->SetAlpha(0);
}

void PlayerCard2DFront::Setup2D(std::shared_ptr<Player> data, const PlayerCardConfig* playerCardConfig,
                                std::shared_ptr<PlayerCardAdditionalData> additionalData) {
    if (!data)
        return;
    PlayerCardBase::Setup2D(data, playerCardConfig, additionalData);
    bool locked = data->PlayerIsLocked;
    if (lockedPlayerGraphics)
        lockedPlayerGraphics->SetActive(locked);
    // ResetData disables the picture through the base, so it is enabled again here. A locked
    // player gets no render request.
    if (!locked && photoShootRequester) {
        if (playerPicture)
            playerPicture->SetEnabled(true);
        photoShootRequester->SetCustomRenderSize(RENDER_SIZE);
        photoShootRequester->SetTexture(std::shared_ptr<const Player>(data), true);
    }
    StopArrows();
    if (labelSkillCircleCenter)
        labelSkillCircleCenter->GetSceneObject().SetActive(!data->isEmptyBot && !locked);
    if (notificationItemUpgradeBG) {
        platform::Tweens::CancelAll(notificationItemUpgradeBG);
        notificationItemUpgradeBG->GetTransform().SetLocalScale({1, 1, 1});
        notificationItemUpgradeBG->SetActive(false);
    }
    // Must precede ToggleNotificationItems, which starts the arrows or the glow only when this
    // holder is inactive or not set.
    if (notificationArrowsAndGlowObj)
        notificationArrowsAndGlowObj->SetActive(false);
    if (!data->ScoutingData)
        ToggleNotificationItems(*data);
}

void PlayerCard2DFront::ResetData() {
    PlayerCardBase::ResetData();
    StopArrows();
    if (notificationDNAUpgrade)
        notificationDNAUpgrade->GetSceneObject().SetActive(false);
    if (notificationItemUpgradeBG)
        notificationItemUpgradeBG->SetActive(false);
    if (notificationArrowsAndGlowObj)
        notificationArrowsAndGlowObj->SetActive(false);
    if (photoShootRequester)
        photoShootRequester->ReleaseRenderTexture();
}

void PlayerCard2DFront::ToggleNotificationItems(const Player& data) {
    std::int64_t ownClub = DataManager::Instance().CLUBID();
    auto notices = NoticesFor(data, ownClub);
    if (!notices.item && !notices.dna) {
        // A card shown before for one of the own players must not keep its notices.
        if (notificationItemUpgradeBG)
            notificationItemUpgradeBG->SetActive(false);
        if (notificationDNAUpgrade)
            notificationDNAUpgrade->GetSceneObject().SetActive(false);
        return;
    }
    // The DNA notice outranks the item notice: with both set, the arrows run and the item
    // background stays off.
    if (notificationItemUpgradeBG)
        notificationItemUpgradeBG->SetActive(notices.item && !notices.dna);
    ToggleDNAUpgradeNotification(notices.dna);
    bool holderHidden = !notificationArrowsAndGlowObj || !notificationArrowsAndGlowObj->ActiveSelf();
    if (notices.item && !notices.dna && holderHidden)
        ToggleOrangeBackground(true);
}

void PlayerCard2DFront::ToggleDNAUpgradeNotification(bool toggle) {
    if (notificationDNAUpgrade)
        notificationDNAUpgrade->GetSceneObject().SetActive(toggle);
    // An active holder blocks a second start, so repeated calls don't stack endless tweens on the
    // arrows.
    bool holderHidden = !notificationArrowsAndGlowObj || !notificationArrowsAndGlowObj->ActiveSelf();
    if (toggle && holderHidden)
        AnimateArrows();
}

void PlayerCard2DFront::AnimateArrows() {
    if (notificationArrowsAndGlowObj)
        notificationArrowsAndGlowObj->SetActive(true);
    auto owner = platform::Weak<void>(WeakThis<PlayerCard2DFront>());
    for (std::size_t i = 0; i < notificationArrows.size(); ++i) {
        auto* arrow = notificationArrows[i];
        if (!arrow)
            continue;
        // Arrows follow one another: index 0 starts at once, index 2 after 1.6 s.
        float delay = static_cast<float>(i) * ARROW_STAGGER;
        platform::Tweens::MoveLocalY(arrow, ARROW_END_Y, ARROW_RISE_TIME)
            .SetEase(platform::Ease::Linear)
            .SetLoops(-1, platform::LoopType::Restart)
            .SetDelay(delay)
            .SetOwner(owner);
        if (i >= notifCanvasGroups.size() || !notifCanvasGroups[i])
            continue;
        // Fading in and out takes 2 x 1.75 s, the same 3.5 s as one rise, so an arrow is opaque
        // halfway up and transparent when it jumps back from 30 to -15. The tween animates a plain
        // value, so naming the arrow as its target is what lets the cancel in StopArrows reach it.
        auto group = notifCanvasGroups[i]->WeakThis<platform::FadeGroup>();
        platform::Tweens::Value(0.0f, 1.0f, ARROW_FADE_TIME,
                                [group](float a) {
                                    if (auto* g = group.Get())
                                        g->SetAlpha(a);
                                })
            .SetEase(platform::Ease::OutExpo)
            .SetLoops(-1, platform::LoopType::PingPong)
            .SetDelay(delay)
            .SetTarget(arrow)
            .SetOwner(owner);
    }
}

void PlayerCard2DFront::ToggleOrangeBackground(bool toggle) {
    // Activating the holder also keeps later calls from starting the arrows or glow until Setup2D
    // or ResetData switches it off.
    if (notificationArrowsAndGlowObj)
        notificationArrowsAndGlowObj->SetActive(true);
    if (orangGlowObj)
        orangGlowObj->SetActive(toggle);
}

} // namespace Quorvela
