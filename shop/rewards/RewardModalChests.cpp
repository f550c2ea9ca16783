// The reward modal's chest step and the rewards shown as one 3D object (credits, staff boosters, a robot
// player, anything else).
#include "shop/rewards/Reward_Modal.h"

#include "core/Config.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/DNAManager.h"
#include "model/Player.h"
#include "session/DataManager.h"
#include "shop/rewards/OpenRewardChest.h"
#include "shop/rewards/RewardModels.h"
#include "shop/rewards/RewardQueue.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectCreditsCounter.h"
#include "ui/effects/EffectManager.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/visuals/ConfettiController.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Quorvela {

namespace {

using platform::Ease;
using platform::SceneObject;
using platform::Tweens;
using platform::Vec3;

// False when there is no page manager, so callers then treat the modal as being outside the hub.
bool OnManagerHub() {
    auto* pages = PageManager::Instance();
    return pages && pages->CurrentPageInfo().PageState == PageState::MANAGER_HUB;
}

platform::EaseFunction E(Ease ease) {
    return platform::Eases3D::Of(ease);
}

// Takes a pointer to a SoundConfig member, so the caller names the sound and the null check on the
// manager stays here. Without a manager the request is dropped silently.
void PlaySound(AudioContainerSound SoundConfig::*slot) {
    if (auto* sound = SoundManager::Instance())
        (sound->soundConfig.*slot).Play();
}

// Both tables are indexed by slot: 0 left, 1 middle, 2 right. The yaw is where the chest's tilt
// ends; SpawnChest starts each chest at 190, so the slots turn by 20, 40 and 60 degrees.
constexpr float CHEST_X[] = {-440, 0, 440};
constexpr float CHEST_YAW[] = {210, 230, 250};

} // namespace

// Finds the reward inside a reply and hands it to the pointer overload below. The order of
// preference is data.rewards, data.gifts, data.success, then dataToken. An empty list counts as
// missing: with rewards [] and one entry in gifts, gifts is used.
void Reward_Modal::SpawnGift(int amount, RarityConfig::Rarity rarity, const platform::Json& data,
                             const platform::Json& dataToken) {
    // The gift form: the reward data of a reply object.
    const platform::Json* body = data.is_object() ? JsonRead::Present(data, "data") : nullptr;
    if (body && body->is_object()) {
        for (const char* key : {"rewards", "gifts"}) {
            const platform::Json* list = JsonRead::Present(*body, key);
            if (list && list->is_array() && !list->empty()) {
                SpawnGift(amount, rarity, list, nullptr, false, nullptr);
                return;
            }
        }
        if (const platform::Json* success = JsonRead::Present(*body, "success")) {
            // Sent as one object or as a list whose first element is the reward.
            const platform::Json object =
                success->is_array() && !success->empty() ? success->front() : *success;
            // The address of a local is enough here, because the overload copies the value into
            // rewardData before it returns. An empty success list arrives as an array and is
            // replaced there by an empty object.
            SpawnGift(amount, rarity, &object, nullptr, true, nullptr);
            return;
        }
    }
    // A null token becomes a null pointer, so the overload takes none of its data branches and
    // works with the rewardData and rewardType the modal already holds.
    SpawnGift(amount, rarity, nullptr, dataToken.is_null() ? nullptr : &dataToken, false, nullptr);
}

// The third argument is ignored. The default Json is null, so this form can only take its reward
// from data.
void Reward_Modal::SpawnGiftAndConfetti(int amount, RarityConfig::Rarity rarity, int,
                                        const platform::Json& data) {
    SpawnGift(amount, rarity, data, platform::Json());
}

// Common end of the spawn overloads. It first settles rewardData and rewardType, then the chest
// model and reward objects, and only then spawns, since the spawning steps read all of these. An
// amount of 0 or less shows the reward without a chest, 1 gives the middle chest, and 2 or more
// gives all three.
void Reward_Modal::SpawnGift(int amount, RarityConfig::Rarity rarity, const platform::Json* rewards,
                             const platform::Json* dataToken, bool successTutorialCrap,
                             const std::vector<platform::Json>* itemList) {
    BlockHide(true);
    PlaySound(&SoundConfig::rewardsChestSpawn);
    if (OnManagerHub())
        ShowSkipButton(false);
    if (amount != 0 && headerLabel) {
        headerLabel->GetSceneObject().SetActive(true);
        Tweens::Scale(&headerLabel->GetSceneObject(), 1.0f, 0.6f)
            .SetDelay(0.2f)
            .SetEase(Ease::OutBack)
            .SetOwner(Owner());
    }
    // At most one source is used, in the order success object, reward list, token, item list. In
    // the first three a rewardType that is already set wins over the kind read from the data.
    if (successTutorialCrap && rewards) {
        // This flag also stops AnimateOpenSequence from lifting the hide block later on.
        tutorialModeActive = true;
        ShowSkipButton(false);
        BlockHide(true);
        rewardData = rewards->is_object() ? *rewards : platform::Json::object();
        if (rewardType.empty())
            rewardType = RewardQueue::KindOf(rewardData);
    } else if (rewards) {
        // Only the first entry of the list is shown. Anything but a filled array leaves rewardData
        // null, which SetupRewardObjects treats as having no data.
        rewardData = rewards->is_array() && !rewards->empty() ? rewards->front() : platform::Json();
        if (rewardType.empty())
            rewardType = RewardQueue::KindOf(rewardData);
    } else if (dataToken) {
        rewardData = *dataToken;
        if (rewardType.empty())
            rewardType = RewardQueue::KindOf(rewardData);
    } else if (itemList) {
        tempItemListToSpawnFromChest = *itemList;
        // Unlike the branches above, this overwrites a type that was set earlier.
        rewardType = "item";
    }
    if (rewardType == "dna" || rewardType == "dna_pack") {
        const bool pack = rewardType == "dna_pack";
        // An exception from ResolveDNA is logged and the spawn goes on, so a bad DNA reward does
        // not keep the chests from appearing.
        try {
            ResolveDNA(rewardData, [this, pack](const std::vector<std::shared_ptr<DNAInfo>>& list) {
                (pack ? dnaList : dnaListBonus) = list;
            });
        } catch (const std::exception& error) {
            platform::Log::Warning(std::string("DNA reward not shown: ") + error.what());
        }
    } else {
        SetupContinueButton(LocalizeHelper::Get("Misc/Buttons/Awesome"));
        // Out of sight until this reward is on show: a button that takes no tap does not stay up.
        HideContinueButton();
    }
    // Has to come before SpawnChest, which builds its model from chestObj.
    SetChestRarity(static_cast<int>(rarity));
    SetupRewardObjects();
    // With no chest to tap, the rewards come out at once, using the same two calls that
    // RevealChest makes after a chest has opened.
    if (amount <= 0) {
        for (int i = 0; i < static_cast<int>(animTargets.size()); ++i)
            SpawnSmallRewards(i);
        SpawnReward();
        return;
    }
    // Slot 1 lies at x 0, so a single chest stands in the centre.
    if (amount == 1) {
        giftM = SpawnChest(1)->WeakThis<OpenRewardChest>();
        return;
    }
    giftL = SpawnChest(0)->WeakThis<OpenRewardChest>();
    giftM = SpawnChest(1)->WeakThis<OpenRewardChest>();
    giftR = SpawnChest(2)->WeakThis<OpenRewardChest>();
}

void Reward_Modal::SetChestRarity(int chestRarity) {
    // The seven chests are rarities 1 to 7; a value outside takes the nearest.
    chestObj = std::clamp(chestRarity, 1, 7);
}

// Turns rewardType into the models to spawn and the label texts. Where there is no data object,
// rewardAmount keeps the value it had.
void Reward_Modal::SetupRewardObjects() {
    const bool hasData = rewardData.is_object();
    std::string label;
    std::string kind;
    if (rewardType == "credits") {
        // Credits use one model for both the main and the small rewards. This is also the branch
        // that sets animateToTopbar, which makes RemoveChest fly the rewards to rewardEndPos
        // instead of simply destroying the main one.
        mainRewardObj = rewardSmallObj = RewardObject::CREDITS;
        rewardEndPos = {170, 222, -300};
        animateToTopbar = true;
        if (hasData)
            rewardAmount = RewardQueue::AmountOf(rewardData, 0);
        label = "+ " + UtilityFunctions::CashToString(static_cast<double>(rewardAmount), true, true);
        kind = LocalizeHelper::Get("Shop/Rewards/Credits");
    } else if (rewardType == "staff_booster") {
        mainRewardObj = RewardObject::STAFF_BOOSTER;
        rewardSmallObj = RewardObject::STARS;
        if (hasData)
            rewardAmount = RewardQueue::AmountOf(rewardData, 0);
        label = LocalizeHelper::Get("Staff/StaffBooster/Staff Booster Earned");
    } else if (rewardType == "player") {
        mainRewardObj = RewardObject::PLAYER;
        rewardSmallObj = RewardObject::STARS;
        const platform::Json* player = hasData ? JsonRead::Present(rewardData, "player") : nullptr;
        // A missing player is passed on as an empty object, so the parser is handed an object even
        // without data.
        rewardPlayerInfo = Player::PlayerFromToken(player ? *player : platform::Json::object());
    } else if (rewardType == "dna" || rewardType == "dna_pack") {
        // Returns before the labels are written, so they keep their text. RevealChest shows DNA
        // through canisters and does not use mainRewardObj for it.
        rewardSmallObj = RewardObject::STARS;
        return;
    } else if (rewardType == "item" || rewardType == "matchcard") {
        return;
    } else {
        // An unknown type still gets a model, and its label names the problem: type "foo" with
        // amount 0 reads "error:  foo   amount: 0".
        mainRewardObj = RewardObject::XP;
        rewardSmallObj = RewardObject::STARS;
        rewardEndPos = {0, 0, 0};
        label = "error:  " + rewardType + "   amount: " + std::to_string(rewardAmount);
    }
    if (rewardLabel)
        rewardLabel->SetText(label);
    // Only credits fill in kind; the other types that get this far clear the text with an empty
    // string.
    if (rewardKindLabel)
        rewardKindLabel->SetText(kind);
}

// Returns null when there is no holder or no model was built, so callers have to check. The layer
// is set recursively because a model may have child parts that need it too.
SceneObject* Reward_Modal::Spawn3D(RewardObject kind) {
    if (!chestHolderObj)
        return nullptr;
    auto* object = RewardModels::Build(kind, chestHolderObj);
    if (object)
        platform::Layers::SetLayerRecursively(*object, platform::Layers::NameToLayer(CHEST_LAYER));
    return object;
}

// Builds a chest at scale zero, grows it with one tween and tilts it with another; taps and
// swaying begin when the tilt completes. The slot must be 0 to 2 because it indexes the position
// and yaw tables. The callers keep only a weak handle to the returned chest.
OpenRewardChest* Reward_Modal::SpawnChest(int slot) {
    auto* object = RewardModels::BuildChest(chestHolderObj, chestObj);
    platform::Layers::SetLayerRecursively(*object, platform::Layers::NameToLayer(CHEST_LAYER));
    auto* chest = object->GetComponent<OpenRewardChest>();
    chest->rewardModal = WeakThis<Reward_Modal>();
    auto& transform = object->GetTransform();
    transform.SetLocalPosition({CHEST_X[slot], -50, 0});
    transform.SetLocalEulerAngles({0, 190, 0});
    transform.SetLocalScale({0, 0, 0});
    // The tap area over the chest's picture, switched on once the chest has tilted into place.
    if (chestTapAreaHolder) {
        // As wide as the screen leaves beside an outer chest.
        const float width = std::min(300.0f, 2 * (540 - std::abs(CHEST_X[slot])));
        // For the outer chests the width is 2 * (540 - 440) = 200. For the middle one 2 * 540 =
        // 1080 is capped at 300.
        auto* area = TemplateBlocks::Child(chestTapAreaHolder, "chestTapArea" + std::to_string(slot),
                                           {width, 300}, {CHEST_X[slot], -50});
        area->GetSceneObject().AddComponent<platform::Image>()->SetColor({1, 1, 1, 0});
        auto* input = TemplateBlocks::Input(&area->GetSceneObject());
        // The tap area hangs under its own holder, not under the chest, so it can outlive the
        // chest. The weak handle turns a tap after that into nothing.
        input->OnButtonClick = [handle = chest->WeakThis<OpenRewardChest>()] {
            if (auto* tapped = handle.Get())
                tapped->OnTapped();
        };
        chest->collider = input->WeakThis<ButtonClickBehaviour>();
        chest->EnableCollider(false);
    }
    Tweens::Scale(object, giftScale, 1.0f).SetEase(Ease::OutElastic).SetOwner(Owner());
    // The outer chests begin to sway 0.2 seconds after the middle one, so the three do not bob in
    // step.
    const float side = slot == 1 ? 0.0f : 0.2f;
    platform::Tweens3D::RotateLocal(object, {5, CHEST_YAW[slot], 5}, tiltSpeed, E(Ease::OutBack))
        .SetDelay(tiltDelay)
        .SetOwner(Owner())
        .OnComplete([this, handle = chest->WeakThis<OpenRewardChest>(), side] {
            // The chest may be gone by the time the tilt ends, hence the check before it is made
            // tappable.
            if (auto* tilted = handle.Get()) {
                tilted->EnableCollider(true);
                GiftSwayAnim(true, *tilted, side);
            }
        });
    return chest;
}

// Bobs the chest between its current height and -60, 1.5 seconds each way, until cancelled; a
// chest from SpawnChest starts at -50. Passing false cancels every tween on the object, not just
// the sway.
void Reward_Modal::GiftSwayAnim(bool val, OpenRewardChest& chest, float delay) {
    auto* object = &chest.GetSceneObject();
    if (!val) {
        Tweens::CancelAll(object);
        return;
    }
    Tweens::MoveLocalY(object, -60, 1.5f)
        .SetDelay(delay)
        .SetLoops(-1, platform::LoopType::PingPong)
        .SetEase(Ease::InOutSine)
        .SetOwner(Owner());
}

// Lists the living chests from left to right. A handle can still resolve while its object waits to
// be destroyed, so those are left out as well.
std::vector<OpenRewardChest*> Reward_Modal::Chests() const {
    std::vector<OpenRewardChest*> chests;
    for (const auto* gift : {&giftL, &giftM, &giftR})
        if (auto* chest = gift->Get())
            if (!chest->GetSceneObject().DestroyPending())
                chests.push_back(chest);
    return chests;
}

void Reward_Modal::DisableColliders() {
    for (auto* chest : Chests())
        chest->EnableCollider(false);
}

void Reward_Modal::ActivateConfetti() {
    if (confettiController)
        confettiController->StartEmission();
}

void Reward_Modal::OpenGift(OpenRewardChest& chest) {
    // Comes first so that no second chest can be tapped while this one opens.
    DisableColliders();
    BlockHide(true);
    PlaySound(&SoundConfig::rewardsChestClicked);
    if (headerLabel) {
        auto* header = &headerLabel->GetSceneObject();
        // Deactivated only after shrinking, or the header would vanish without its animation.
        Tweens::Scale(header, 0.0f, 0.2f).SetEase(Ease::OutExpo).SetOwner(Owner()).OnComplete([header] {
            header->SetActive(false);
        });
    }
    auto* object = &chest.GetSceneObject();
    // The sway loops forever on the y position, so it has to stop before the moves below take that
    // position over.
    Tweens::CancelAll(object);
    platform::Tweens3D::RotateLocal(object, {0, 200, 0}, 1.8f, E(Ease::OutCirc)).SetOwner(Owner());
    Tweens::MoveLocalY(object, -70, 1.0f).SetEase(Ease::OutExpo).SetOwner(Owner());
    Tweens::MoveLocalX(object, 0, 1.0f).SetEase(Ease::OutExpo).SetOwner(Owner());
    auto handle = chest.WeakThis<OpenRewardChest>();
    Tweens::Scale(object, 120.0f, 1.5f).SetOwner(Owner()).OnComplete([this, handle] {
        Later(0.2f, [this, handle] {
            // Each delayed step looks the chest up again, because it may have been destroyed while
            // the timer ran.
            if (auto* opened = handle.Get())
                AnimateOpenSequence(*opened);
        });
        Later(0.35f, [this, handle] {
            if (auto* opened = handle.Get())
                RevealChest(*opened);
        });
    });
    for (auto* other : Chests()) {
        if (other == &chest)
            continue;
        // The right chest drops to -600, the other ones to -1000.
        const float fallTo = other == giftR.Get() ? -600.0f : -1000.0f;
        Later(0.1f, [this, falling = other->WeakThis<OpenRewardChest>(), fallTo] {
            auto* gone = falling.Get();
            if (!gone)
                return;
            auto* obj = &gone->GetSceneObject();
            Tweens::CancelAll(obj);
            Tweens::Scale(obj, 0.0f, 0.7f).SetOwner(Owner());
            // The fall lasts 0.8 seconds and the shrink 0.7, so the chest is already at scale zero
            // when it is destroyed.
            Tweens::MoveLocalY(obj, fallTo, 0.8f).SetEase(Ease::OutCirc).SetOwner(Owner()).OnComplete([obj] {
                obj->Destroy();
            });
        });
    }
}

// Plays the opening of the body, lid, model, glow and particles side by side; parts the chest
// lacks are skipped. The hide block set during the spawn is lifted here, except on the manager hub
// and in tutorial mode.
void Reward_Modal::AnimateOpenSequence(OpenRewardChest& chest) {
    if (OnManagerHub()) {
        BlockHide(true);
        ShowSkipButton(false);
    } else if (!tutorialModeActive) {
        BlockHide(false);
    }
    auto* object = &chest.GetSceneObject();
    // A quick dip to -90 and a slower return to -70, the resting height OpenGift moved the chest
    // to.
    Tweens::MoveLocalY(object, -90, 0.1f).SetEase(Ease::OutExpo).SetOwner(Owner()).OnComplete([this, object] {
        Tweens::MoveLocalY(object, -70, 0.5f).SetEase(Ease::OutExpo).SetOwner(Owner());
    });
    if (auto* lid = chest.lid) {
        // The lid springs open for 0.8 seconds, stays open for 1 second and then closes. The
        // second, smaller dip of the body hangs on the start of the closing turn, so the two stay
        // together if the delay is changed.
        platform::Tweens3D::RotateLocal(lid, {280, 0, 0}, 0.8f, E(Ease::OutElastic))
            .SetOwner(Owner())
            .OnComplete([this, lid, object] {
                platform::Tweens3D::RotateLocal(lid, {0, 0, 0}, 0.8f, E(Ease::InBack))
                    .SetDelay(1.0f)
                    .SetOwner(Owner())
                    .OnStart([this, object] {
                        Tweens::MoveLocalY(object, -75, 0.1f)
                            .SetEase(Ease::OutExpo)
                            .SetOwner(Owner())
                            .OnComplete([this, object] {
                                Tweens::MoveLocalY(object, -70, 0.5f)
                                    .SetEase(Ease::OutExpo)
                                    .SetOwner(Owner());
                            });
                    });
            });
    }
    if (auto* model = chest.mainModel) {
        platform::Tweens3D::RotateLocal(model, {15, 0, 0}, 0.8f, E(Ease::OutElastic))
            .SetOwner(Owner())
            .OnComplete([this, model] {
                platform::Tweens3D::RotateLocal(model, {0, 0, 0}, 0.7f, E(Ease::InExpo))
                    .SetDelay(0.3f)
                    .SetOwner(Owner());
            });
    }
    if (auto* glow = chest.glow) {
        // Changes only the z scale; x and y are read from the glow each time a tween is set up.
        // The glow stretches to 280, falls to 115 and, after a pause, settles at 80.
        auto z = [glow](float value) {
            auto scale = glow->GetTransform().LocalScale();
            return Vec3{scale.x, scale.y, value};
        };
        Tweens::Scale(glow, z(280), 0.3f)
            .SetEase(Ease::OutExpo)
            .SetOwner(Owner())
            .OnComplete([this, glow, z] {
                Tweens::Scale(glow, z(115), 0.8f).SetOwner(Owner()).OnComplete([this, glow, z] {
                    Tweens::Scale(glow, z(80), 0.8f).SetDelay(1.0f).SetOwner(Owner());
                });
            });
    }
    if (chest.particles)
        chest.particles->Play();
}

// Brings the reward out according to rewardType. The player and DNA branches destroy the chest;
// the item and default branches only shrink it to zero, so its object stays in place.
void Reward_Modal::RevealChest(OpenRewardChest& chest) {
    auto* object = &chest.GetSceneObject();
    auto shrink = [this, object](float delay, float time) {
        Tweens::Scale(object, 0.0f, time).SetDelay(delay).SetEase(Ease::OutExpo).SetOwner(Owner());
    };
    if (rewardType == "player") {
        // The short wait lets the lid begin to open before the chest's camera is switched off and
        // the chest removed.
        Later(0.3f, [this, object] {
            if (chestCamera)
                chestCamera->SetEnabled(false);
            object->Destroy();
            // Nothing more comes out of the chest; the button leads on.
            ShowContinueButton();
        });
    } else if (rewardType == "dna" || rewardType == "dna_pack") {
        Tweens::MoveLocal(object, {object->GetTransform().LocalPosition().x, -70, 290}, 0.9f)
            .SetEase(Ease::OutBack)
            .SetOwner(Owner());
        // The shrink waits 1 second because the move above takes 0.9. The chest is destroyed about
        // 1.7 seconds after the reveal.
        Tweens::Scale(object, 0.0f, 0.7f)
            .SetDelay(1.0f)
            .SetEase(Ease::OutExpo)
            .SetOwner(Owner())
            .OnComplete([object] { object->Destroy(); });
        // Has to match the split in SpawnGift, where "dna" fills dnaListBonus and "dna_pack" fills
        // dnaList.
        const auto list = rewardType == "dna" ? dnaListBonus : dnaList;
        SpawnCanistersFromChest(list);
    } else if (rewardType == "item") {
        // The items are copied so that the list stays valid whatever happens to the member, which
        // is then reset so they are not handed out twice. If it was not set, an empty list is
        // passed on.
        const std::vector<platform::Json> list =
            itemsAndMatchcards ? *itemsAndMatchcards : std::vector<platform::Json>{};
        SpawnRewardFromToken(nullptr, &list);
        itemsAndMatchcards.reset();
        shrink(0.1f, 0.4f);
    } else {
        // One small reward goes to each target marker. The chest waits 2 seconds before shrinking,
        // so they fly out while it is still visible.
        for (int i = 0; i < static_cast<int>(animTargets.size()); ++i)
            SpawnSmallRewards(i);
        SpawnReward();
        shrink(2.0f, 0.4f);
    }
}

// Sends one small reward from the chest to the marker at index val, which supplies its final
// position and scale. Credits stay on show until RemoveChest collects them; other small rewards
// shrink, flash and are destroyed. A bad index or an empty marker is skipped.
void Reward_Modal::SpawnSmallRewards(int val) {
    if (val < 0 || val >= static_cast<int>(animTargets.size()) || !animTargets[val])
        return;
    // Gives each marker a slot, so that rewardObj[val] is in range even when some markers are
    // skipped.
    if (rewardObj.size() < animTargets.size())
        rewardObj.resize(animTargets.size());
    auto* object = Spawn3D(rewardSmallObj);
    if (!object)
        return;
    rewardObj[val] = object->WeakThis();
    auto& transform = object->GetTransform();
    transform.SetLocalScale({0, 0, 0});
    transform.SetLocalPosition({0, -55, -250});
    transform.SetLocalEulerAngles({-90, 0, 0});
    auto* marker = animTargets[val];
    const Vec3 target = marker->GetTransform().LocalPosition();
    if (rewardType == "credits") {
        Tweens::Scale(object, marker->GetTransform().LocalScale(), 0.3f)
            .SetDelay(0.7f)
            .SetEase(Ease::OutBack)
            .SetOwner(Owner());
        Tweens::MoveLocal(object, {-50, 80, -250}, 0.3f)
            .SetDelay(0.7f)
            .SetEase(Ease::OutExpo)
            .SetOwner(Owner())
            .OnComplete([this, object, target] {
                // Covers 70 percent of the way quickly and leaves the rest to a slow drift: for a
                // target at x 200, y 100 the coin darts to 140, 70 and then takes 20 seconds for
                // the remainder.
                Tweens::MoveLocal(object, {target.x * 0.7f, target.y * 0.7f, target.z}, 0.4f)
                    .SetEase(Ease::OutExpo)
                    .SetOwner(Owner())
                    .OnComplete([this, object, target] {
                        Tweens::MoveLocal(object, target, 20.0f).SetOwner(Owner());
                    });
            });
        return;
    }
    // The flash waits at the target at scale zero and is shown only once the small reward has
    // shrunk away.
    auto* shine = RewardModels::BuildStarShine(chestHolderObj);
    platform::Layers::SetLayerRecursively(*shine, platform::Layers::NameToLayer(CHEST_LAYER));
    shine->GetTransform().SetLocalPosition(target);
    shine->GetTransform().SetLocalScale({0, 0, 0});
    // A marker at scale 1 gives a small reward at 0.6, while credits take the marker's full scale.
    const Vec3 scaled = marker->GetTransform().LocalScale() * 0.6f;
    marker->GetTransform().SetLocalScale(scaled);
    Tweens::Scale(object, scaled, 0.3f).SetDelay(0.7f).SetEase(Ease::OutBack).SetOwner(Owner());
    Tweens::MoveLocal(object, {-15, 80, -250}, 0.3f)
        .SetDelay(0.7f)
        .SetEase(Ease::OutExpo)
        .SetOwner(Owner())
        .OnComplete([this, object, target] {
            Tweens::MoveLocal(object, {target.x * 0.7f, target.y * 0.7f, target.z}, 0.4f)
                .SetEase(Ease::OutExpo)
                .SetOwner(Owner())
                .OnComplete(
                    [this, object, target] { Tweens::MoveLocal(object, target, 6.0f).SetOwner(Owner()); });
        });
    // The index staggers the endings: index 0 starts to shrink at 2.0 seconds, index 3 at 2.3. By
    // then the scale-up, done at 1.0 second, no longer competes for the scale.
    Tweens::Scale(object, 0.0f, 0.3f)
        .SetDelay(2.0f + 0.1f * static_cast<float>(val))
        .SetEase(Ease::InOutQuart)
        .SetOwner(Owner())
        .OnComplete([this, object, shine] {
            Tweens::Scale(shine, 0.7f, 0.1f)
                .SetEase(Ease::OutElastic)
                .SetOwner(Owner())
                .OnComplete([this, shine] {
                    Tweens::Scale(shine, 0.0f, 0.05f)
                        .SetEase(Ease::OutExpo)
                        .SetOwner(Owner())
                        .OnComplete([shine] { shine->Destroy(); });
                });
            object->Destroy();
        });
}

// Raises the main reward, brings it forward while it grows, then shows the label and spins it
// once. The continue button appears last, after about 0.5 + 1.5 + 1.0 + 0.8 = 3.8 seconds.
void Reward_Modal::SpawnReward() {
    auto* object = Spawn3D(mainRewardObj);
    if (!object) {
        // Without a model there is no animation whose end could show the button, so it is shown at
        // once; otherwise the player could not go on from here.
        ShowContinueButton();
        return;
    }
    rewardMainObj = object->WeakThis();
    auto& transform = object->GetTransform();
    transform.SetLocalScale({150, 150, 150});
    transform.SetLocalPosition({0, -55, -50});
    transform.SetLocalEulerAngles({-90, 0, 0});
    Tweens::MoveLocal(object, {0, 150, -50}, 0.5f)
        .SetEase(Ease::OutCirc)
        .SetOwner(Owner())
        .OnComplete([this, object] {
            Tweens::MoveLocal(object, {0, 12, -300}, 0.5f).SetEase(Ease::OutCirc).SetOwner(Owner());
            Tweens::Scale(object, 250.0f, 1.5f)
                .SetEase(Ease::OutElastic)
                .SetOwner(Owner())
                .OnComplete([this, object] {
                    // The bob loops without end; RemoveChest and CutFlightShort cancel it through
                    // rewardMainObj.
                    Tweens::MoveLocalY(object, 0, 2.8f)
                        .SetLoops(-1, platform::LoopType::PingPong)
                        .SetEase(Ease::InOutSine)
                        .SetOwner(Owner());
                    if (rewardLabel)
                        rewardLabel->GetSceneObject().SetActive(true);
                    platform::Tweens3D::RotateAround(object, {0, 0, 1}, 360, 0.8f, E(Ease::OutExpo))
                        .SetDelay(1.0f)
                        .SetOwner(Owner())
                        .OnComplete([this] { ShowContinueButton(); });
                });
        });
}

// Clears the reward away and moves on. With animateToTopbar it flies the rewards off and leaves
// PostGiftHandler to EndFlight; otherwise it calls PostGiftHandler directly. For items without
// that flag it does neither.
void Reward_Modal::RemoveChest() {
    if (rewardType == "credits")
        PlaySound(&SoundConfig::generalCreditsGet);
    if (animateToTopbar) {
        if (auto* main = rewardMainObj.Get()) {
            // Stops the endless bob, which would otherwise work against the move to rewardEndPos.
            Tweens::CancelAll(main);
            platform::Tweens3D::RotateAround(main, {0, -1, 0}, 720, 3.0f, E(Ease::OutExpo))
                .SetDelay(0.3f)
                .SetOwner(Owner());
            Tweens::MoveLocal(main, rewardEndPos, 1.0f).SetEase(Ease::InOutQuart).SetOwner(Owner());
        }
        // Small rewards that were already destroyed resolve to null and are skipped. The others
        // reach the end position after 0.2 seconds and are gone from sight after 0.6.
        for (auto& small : rewardObj) {
            auto* object = small.Get();
            if (!object)
                continue;
            Tweens::CancelAll(object);
            platform::Tweens3D::RotateAround(object, {0, -1, 0}, 1080, 0.5f).SetOwner(Owner());
            Tweens::MoveLocal(object, rewardEndPos, 0.2f).SetOwner(Owner());
            Tweens::Scale(object, 0.0f, 0.6f).SetEase(Ease::InOutQuart).SetOwner(Owner());
        }
        if (auto* effects = EffectManager::Instance()) {
            if (auto* counter = effects->ShowEffect<EffectCreditsCounter>(EffectType::CREDITS_COUNTER)) {
                const std::int64_t credits = DataManager::Instance().Credits;
                // The balance is taken to include the reward already, so the count starts below
                // it: with 5000 credits and a reward of 1200 it runs from 3800 to 5000.
                counter->Setup(credits - rewardAmount, credits, 0.3f);
            }
        }
        // The button stays up and takes a tap while the coins fly: the tap ends the flight and goes on.
        flightPending_ = true;
        // The number ties the timers below to this flight. If a tap ends flight 1 and flight 2
        // begins, the late timer of flight 1 still carries 1 and EndFlight ignores it.
        const int flight = ++flight_;
        ShowContinueButton();
        // The main reward swells for 0.2 seconds, shrinks for 0.9 and is followed by a pause of
        // 0.65, so an uncut flight ends after about 1.75 seconds. With no main reward only the
        // pause remains.
        if (auto* main = rewardMainObj.Get()) {
            Tweens::Scale(main, 255.0f, 0.2f)
                .SetEase(Ease::OutCubic)
                .SetOwner(Owner())
                .OnComplete([this, main, flight] {
                    Tweens::Scale(main, 0.0f, 0.9f)
                        .SetEase(Ease::InOutQuart)
                        .SetOwner(Owner())
                        .OnComplete([this, main, flight] {
                            main->Destroy();
                            rewardMainObj = {};
                            Later(0.65f, [this, flight] { EndFlight(flight); });
                        });
                });
        } else {
            Later(0.65f, [this, flight] { EndFlight(flight); });
        }
        return;
    }
    if (rewardType != "item") {
        if (auto* main = rewardMainObj.Get())
            main->Destroy();
        rewardMainObj = {};
        PostGiftHandler();
    }
}

void Reward_Modal::EndFlight(int flight) {
    // Once per flight, whether the flight ended by itself or by a tap.
    if (!flightPending_ || flight != flight_)
        return;
    // Cleared before PostGiftHandler runs, so another call for the same flight, even from within
    // that handler, returns at the check above.
    flightPending_ = false;
    // The button's tap was for the flight; whatever comes next shows it again when it can take one.
    HideContinueButton();
    PostGiftHandler();
}

void Reward_Modal::HideContinueButton() {
    if (!continueBtn)
        return;
    // A running scale tween from ShowContinueButton would make the button grow back, so it is
    // cancelled before the scale is set to zero. The object itself stays active.
    Tweens::CancelAll(&continueBtn->GetSceneObject());
    continueBtn->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
}

// Ends the flight early by removing the main reward and finishing at once. During the final pause
// the main reward is already gone and only EndFlight has work to do. The small rewards keep their
// own short tweens.
void Reward_Modal::CutFlightShort() {
    if (auto* main = rewardMainObj.Get()) {
        // Cancelled first so that the shrinking chain does not carry on with an object that is
        // being destroyed.
        Tweens::CancelAll(main);
        main->Destroy();
    }
    rewardMainObj = {};
    EndFlight(flight_);
}

// Puts the continue button up in place of the reveal and next-pack buttons and makes it tappable.
// It may be called while the button is already showing, as RemoveChest does; the small bounce then
// simply plays again.
void Reward_Modal::ShowContinueButton() {
    if (!continueBtn)
        return;
    auto* object = &continueBtn->GetSceneObject();
    object->SetActive(true);
    if (revealBtn)
        revealBtn->GetSceneObject().SetActive(false);
    if (nextPackBtn)
        nextPackBtn->GetSceneObject().SetActive(false);
    if (auto* button = continueBtn->PlacedPrefab())
        button->SetIsInteractable(true);
    // HideContinueButton leaves the scale at zero, so a visible starting size is set before the
    // bounce from 0.85 to 0.9.
    object->GetTransform().SetLocalScale({0.85f, 0.85f, 1});
    Tweens::Scale(object, {0.9f, 0.9f, 1}, 0.4f).SetEase(Ease::OutBounce).SetOwner(Owner());
    if (Config::DEBUG())
        DebugLog::Log("Continue button made interactable");
}

} // namespace Quorvela
