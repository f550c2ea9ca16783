#include "home/rewards/LoginReward2to4_Modal.h"

#include "home/rewards/LoginGiftReply.h"

#include "client/services/LocalNotificationHelper.h"
#include "core/DebugLog.h"
#include "core/Extensions.h"
#include "core/RarityConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/effects/EffectType.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/sound/SoundConfig.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

using platform::Ease;
using platform::Json;
using platform::Tweens;
using Notification = LocalNotificationHelper::NotificationType;

struct FlyTarget {
    platform::Vec3 position;
    float scale;
};
constexpr FlyTarget kFlyTargets[3] = {
    {{659, 50.7f, 0}, 0.67f}, {{240.7f, 50.7f, 0}, 0.67f}, {{-177.5f, 49.4f, 0}, 0.79f}};

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "LoginReward2To4_Modal", {1000, 900});
    auto* object = &root->GetSceneObject();
    TemplateBlocks::Picture(object, "background", {1000, 900}, ShapeSprites::RoundedRect(1000, 900, 44),
                            {0.12f, 0.17f, 0.30f, 0.97f});
    auto* modal = object->AddComponent<LoginReward2to4_Modal>();
    modal->modalType = ModalType::LOGIN_REWARD_2_TO_4;
    modal->checkmarkSprite = TemplateBlocks::Tinted(TemplateBlocks::Disc(200), {0.3f, 0.8f, 0.35f, 1});
    // Each day's gift as the chests it brings: day 2's super-rare, day 3's epic, day 4's the best.
    const auto& rarity = RarityConfig::Instance();
    const platform::SpritePtr chests[3] = {rarity.chestSuperRare, rarity.chestEpic, rarity.chestLegendary};
    for (int i = 0; i < 3; ++i) {
        const float x = -320 + 320.0f * i;
        auto* slot =
            &TemplateBlocks::Child(object, "slot" + std::to_string(i), {300, 800}, {x, 0})->GetSceneObject();
        modal->headerObj[i] =
            &TemplateBlocks::Child(slot, "headerObj", {300, 80}, {0, 300})->GetSceneObject();
        modal->headerLabel[i] = TemplateBlocks::Caption(modal->headerObj[i], "headerLabel", {300, 80}, 32);
        modal->giftImage[i] =
            TemplateBlocks::Picture(slot, "giftImage", {240, 192}, chests[i], {1, 1, 1, 1}, {0, 80});
        modal->giftImageObj[i] = &modal->giftImage[i]->GetSceneObject();
        auto* timer = TemplateBlocks::Caption(slot, "countdownObj", {300, 70}, 36, {0, -150});
        modal->countdownObj[i] = &timer->GetSceneObject();
        modal->countdown[i] = modal->countdownObj[i]->AddComponent<Countdown>();
        modal->countdownObj[i]->SetActive(false);
        modal->claimBtn[i] = TemplateBlocks::Child(slot, "claimBtn", {280, 110}, {0, -280})
                                 ->GetSceneObject()
                                 .AddComponent<PPMainButton>();
        modal->claimBtn[i]->GetSceneObject().SetActive(false);
    }
    for (int i = 0; i < 2; ++i)
        modal->splitters[i] = &TemplateBlocks::Picture(object, "splitter" + std::to_string(i), {6, 700},
                                                       nullptr, {1, 1, 1, 0.3f}, {-160 + 320.0f * i, 0})
                                   ->GetSceneObject();
    modal->closeModalBtn = LoginRewardModal::AddCloseControl(object, {440, 400});
    object->SetActive(true);
    return object;
}

} // namespace

void LoginReward2to4_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

void LoginReward2to4_Modal::OnEnable() {
    for (auto* splitter : splitters)
        SetScale(splitter, {1, 0, 0});
    for (int i = 0; i < 3; ++i) {
        SetScale(giftImageObj[i], 0);
        SetScale(countdownObj[i], 0);
        SetScale(headerObj[i], 0);
        // The modal owns its buttons, which own these callbacks.
        if (claimBtn[i]) {
            claimBtn[i]->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"),
                               MainButtonColorPreset::ORANGE_IMPORTANT, [this] { Claim(); });
            SetScale(ObjectOf(claimBtn[i]), 0);
        }
    }
    if (closeModalBtn)
        closeModalBtn->OnButtonClick = [this] { CloseModal(); };
    if (auto* modals = ModalManager::Instance())
        modals->SetBlockHide(true);
    Record(Tweens::DelayedCall(0.5f, [this] { Intro(); }));
}

void LoginReward2to4_Modal::OnDisable() {
    LoginRewardModal::OnDisable();
    HideArrow();
}

void LoginReward2to4_Modal::SetData(const Gift& gift) {
    giftType = gift.type;
    giftClaimable = gift.hasCountdown && gift.timeLeft == 0;
    HideCloseWhileClaimable(giftClaimable);
    int slot = 0;
    auto check = [this](int i) {
        if (giftImage[i]) {
            giftImage[i]->SetSprite(checkmarkSprite);
            giftImage[i]->SetColor({1, 1, 1, 1});
            if (auto* rect = giftImageObj[i]->GetComponent<platform::RectTransform>())
                rect->SetSizeDelta({200, 200});
        }
    };
    if (giftType == "day2") {
        giftRarity = RarityConfig::Rarity::SUPER_RARE;
    } else if (giftType == "day3") {
        check(0);
        slot = 1;
        giftRarity = RarityConfig::Rarity::EPIC;
    } else if (giftType == "day4") {
        check(0);
        check(1);
        slot = 2;
    } else {
        DebugLog::Log("something went wrong");
        return;
    }
    if (headerLabel[0])
        headerLabel[0]->SetText(LocalizeHelper::Get("Game/Tomorrow"));
    for (int i = 1; i < 3; ++i)
        if (headerLabel[i])
            headerLabel[i]->SetText(Extensions::ReplaceAll(LocalizeHelper::Get("Game/in x days"), "[days]",
                                                           std::to_string(i + 1)));
    for (int i = 0; i <= slot; ++i)
        if (headerObj[i])
            headerObj[i]->SetActive(false);

    if (gift.timeLeft > 0 && countdown[slot]) {
        countdownObj[slot]->SetActive(true);
        auto* timer = countdown[slot];
        timer->Reset();
        timer->SetSeconds(static_cast<float>(gift.timeLeft));
        timer->LeadingZeros = true;
        timer->splitterDays = "d ";
        timer->OnCountdownEnd.Clear();
        timer->OnCountdownEnd.Add([this, slot](float) {
            giftClaimable = true;
            HideCloseWhileClaimable(true);
            Record(Tweens::Scale(countdownObj[slot], 0, 0.2f).OnComplete([this, slot] {
                countdownObj[slot]->SetActive(false);
            }));
            ShowClaimButton(slot);
            Record(Tweens::Scale(ObjectOf(claimBtn[slot]), 1, 0.4f).SetEase(Ease::OutBack));
            Record(Tweens::Scale(giftImageObj[slot], 1.2f, 0.3f).SetEase(Ease::OutBack));
        });
        timer->Play();
    } else if (giftClaimable) {
        ShowClaimButton(slot);
    }
    giftDayIndex = slot;
}

void LoginReward2to4_Modal::ShowClaimButton(int slot) {
    if (claimBtn[slot])
        claimBtn[slot]->GetSceneObject().SetActive(true);
}

void LoginReward2to4_Modal::Intro() {
    if (splitters[0])
        Record(Tweens::Scale(splitters[0], {1, 1, 1}, 0.5f).SetEase(Ease::OutBack));
    if (splitters[1])
        Record(Tweens::Scale(splitters[1], {1, 1, 1}, 0.5f).SetEase(Ease::OutBack));
    for (int i = 0; i < 3; ++i) {
        Record(Tweens::Scale(giftImageObj[i], 1, 0.3f).SetDelay(0.3f).SetEase(Ease::OutBack));
        Record(Tweens::Scale(headerObj[i], 1, 0.3f).SetDelay(0.3f).SetEase(Ease::OutExpo));
        if (countdownObj[i] && countdownObj[i]->ActiveSelf())
            Record(Tweens::Scale(countdownObj[i], 1, 0.4f).SetDelay(0.3f).SetEase(Ease::OutBack));
        if (claimBtn[i] && claimBtn[i]->GetSceneObject().ActiveSelf())
            Record(Tweens::Scale(ObjectOf(claimBtn[i]), 1, 0.4f).SetDelay(0.5f).SetEase(Ease::OutBack));
    }
    auto& session = DataManager::Instance();
    if (session.GetShowLoginRewardDay2t4TutorialHandValue() == 0 && !giftClaimable) {
        session.SetShowLoginReward2to4TutorialHandValue(1);
        // Recorded, so a modal closed earlier never shows the arrow.
        Record(Tweens::DelayedCall(TUTORIAL_HAND_DELAY, [this] {
            auto* effects = EffectManager::Instance();
            auto* arrow =
                effects ? effects->ShowEffect<EffectTutorialArrow>(EffectType::TUTORIAL_ARROW) : nullptr;
            if (!arrow)
                return;
            effect = arrow->WeakThis<EffectTutorialArrow>();
            arrow->Setup({508, 225}, -45, false);
        }));
    }
}

void LoginReward2to4_Modal::HideArrow() {
    if (auto* arrow = effect.Get())
        if (auto* effects = EffectManager::Instance())
            effects->HideEffect(arrow);
    effect = {};
}

void LoginReward2to4_Modal::CloseModal() {
    HideArrow();
    if (giftClaimable)
        return;
    const int slot = giftDayIndex;
    for (int i = 0; i < 3; ++i) {
        if (i != slot) {
            Record(Tweens::Scale(headerObj[i], 0, 0.2f));
            Record(Tweens::Scale(giftImageObj[i], 0, 0.2f));
        }
        Record(Tweens::Scale(countdownObj[i], 0, 0.2f));
    }
    for (auto* splitter : splitters)
        if (splitter)
            Record(Tweens::Scale(splitter, {0, 0, 0}, 0.1f).SetEase(Ease::OutExpo));
    const FlyTarget target = kFlyTargets[slot];
    Record(
        Tweens::MoveLocal(giftImageObj[slot], target.position, 0.9f).SetDelay(0.2f).SetEase(Ease::OutExpo));
    WidgetSound::Play(&SoundConfig::tacticsPlayerLineupStrengthIncreased);
    Record(Tweens::Scale(giftImageObj[slot], 1.15f, 0.55f)
               .SetDelay(0.25f)
               .SetEase(Ease::OutBack)
               .OnComplete([this, slot, target] {
                   WidgetSound::Play(&SoundConfig::retentionRewardStamp);
                   Record(Tweens::Scale(giftImageObj[slot], target.scale, 0.35f)
                              .SetEase(Ease::OutBounce)
                              .OnComplete([this] { ReleaseAndHide(); }));
               }));
}

void LoginReward2to4_Modal::Claim() {
    PostClaim(giftType);
}

void LoginReward2to4_Modal::OnClaimed(const Json& reply) {
    const auto claim = GrantedOrClose(reply);
    if (!claim)
        return;
    const std::string type = giftType;
    const auto rarity = giftRarity;
    if (claim->nextCountdown) {
        if (type == "day2")
            LocalNotificationHelper::Schedule(Notification::DAY_3_GIFT_READY, *claim->nextCountdown);
        else if (type == "day3")
            LocalNotificationHelper::Schedule(Notification::DAY_4_GIFT_READY, *claim->nextCountdown);
    }
    // The reward modal takes this modal's place; nothing of this modal is used after it.
    if (type == "day4")
        ModalHelper::PopRewardsModal(claim->rewards);
    else
        ModalHelper::PopRewardsModal(claim->rewards, 3, rarity);
}

} // namespace Quorvela
