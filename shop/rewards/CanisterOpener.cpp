/*
 * Runs a reward canister from its idle hover through the tap to the card it reveals. SetPlayerInfo
 * must come before the tap, because the rarity and layout it stores decide whether OnTapped
 * reveals at once or goes through a chain of shake tweens. Both routes end in ShowDNACard, where
 * hasBeenRevealed lets only the first caller through. Timed steps are tied to Owner(), and the
 * current reward modal is looked up again at each use. HideDNACard and StopParticles then clear
 * the stage for what follows.
 */
#include "shop/rewards/CanisterOpener.h"

#include "core/Alerts.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "shop/rewards/Reward_Modal.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/sound/SoundManager.h"
#include "ui/visuals/ParticleEmitter.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/text/RichText.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {

namespace {

using platform::Ease;
using platform::Tweens;
using platform::Vec3;

SoundConfig* Sounds() {
    auto* sound = SoundManager::Instance();
    return sound ? &sound->soundConfig : nullptr;
}

// Takes a pointer to the sound's member instead of the sound itself, so a caller can choose a slot
// without having a SoundManager; with no manager nothing plays.
void Play(AudioContainerSound SoundConfig::*slot) {
    if (auto* sounds = Sounds())
        (sounds->*slot).Play();
}

// Null when there is no manager or when the current modal is of another type, so callers have to
// check the result.
Reward_Modal* CurrentRewardModal() {
    auto* modals = ModalManager::Instance();
    return modals ? dynamic_cast<Reward_Modal*>(modals->CurrentModal()) : nullptr;
}

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

// How long the sparkle loop plays for a rarity while the canister builds up. Values outside 1 to 6
// give nullopt, and PlayBuildUpSound then starts no loop.
std::optional<float> CanisterOpener::BuildUpSeconds(int value) {
    switch (value) {
    case 1:
        return 1.64f;
    case 2:
        return 2.64f;
    case 3:
        return 3.32f;
    case 4:
        return 3.9f;
    case 5:
        return 4.22f;
    case 6:
        return 5.59f;
    default:
        return std::nullopt;
    }
}

// Expects the rarity minus one, as ShowDNACard passes it. Rarity 3 therefore arrives as 2 and gets
// the second reveal sound, while 5, 6 and 7 share the fourth. Rarity 0 arrives as -1 and has no
// sound.
AudioContainerSound SoundConfig::*CanisterOpener::RevealSlot(int value) {
    switch (value) {
    case 0:
    case 1:
        return &SoundConfig::rewardsCanisterReveal1;
    case 2:
        return &SoundConfig::rewardsCanisterReveal2;
    case 3:
        return &SoundConfig::rewardsCanisterReveal3;
    case 4:
    case 5:
    case 6:
        return &SoundConfig::rewardsCanisterReveal4;
    default:
        return nullptr;
    }
}

// Number of turns in one shake round, rounded up. A timer of 1 gives 6.67 and so 7 turns; zero or
// less gives none. The small subtraction keeps float error from turning an exact multiple, such as
// 0.45 / 0.15, into one turn too many.
int CanisterOpener::ShakeRounds(float timer) {
    return timer <= 0 ? 0 : static_cast<int>(std::ceil(timer / 0.15f - 1e-4f));
}

platform::SceneObject* CanisterOpener::Card() const {
    return dnaCard ? &dnaCard->GetSceneObject() : nullptr;
}

void CanisterOpener::OnEnable() {
    // The progress value lives on a shared material, so it is put back to 0 for each canister.
    // Meshes with fewer than two materials are left alone.
    if (canisterMeshRenderer && canisterMeshRenderer->SharedMaterials().size() > 1)
        if (const auto& glass = canisterMeshRenderer->SharedMaterials()[1])
            glass->SetFloat("_Progress", 0);
    if (animatorComponent)
        animatorComponent->Play("DNACanisterClosed");
    // Taps are blocked for the first 0.7 seconds, so a tap meant for the previous step doesn't
    // open the canister as it appears.
    EnableCollider(false);
    Tweens::DelayedCall(
        0.7f, [this] { EnableCollider(true); }, Owner());
    if (canisterObj) {
        // This hover loops until cancelled. OnTapped needs its id, since the hover would otherwise
        // keep pulling against the move back to the origin.
        tweenHover = Tweens::MoveLocal(canisterObj, {0, 0.025f, 0}, 1.5f)
                         .SetEase(Ease::InOutQuad)
                         .SetLoops(-1, platform::LoopType::PingPong)
                         .SetOwner(Owner())
                         .Id();
    }
}

void CanisterOpener::OnDisable() {
    CancelSounds();
}

// Drops sound starts that are still pending; a sound that is already playing is not touched here.
void CanisterOpener::CancelSounds() {
    Tweens::Cancel(soundDelayedBuildUpID);
    Tweens::Cancel(soundDelayedRevealID);
}

void CanisterOpener::SetPlayerInfo(std::shared_ptr<DNAInfo> dnaData, bool singleLayout,
                                   PPDNACard* dnaCardFromModal) {
    dnaCard = dnaCardFromModal;
    dnaInfo = std::move(dnaData);
    isSingleLayout = singleLayout;
    dnaRarity = dnaInfo ? static_cast<int>(dnaInfo->Rarity) : 0;
    if (!dnaCard)
        return;
    // The card is set up before its placed prefab is asked for. That prefab is then made invisible
    // and the card scaled to zero, so nothing shows until ShowDNACard makes it visible and a tween
    // enlarges it.
    dnaCard->Setup(dnaInfo);
    if (auto* card = dnaCard->PlacedPrefab()) {
        card->SetInteractable(false);
        card->SetVisibility(false);
        card->ToggleAmountOwnedLabel(false);
    }
    Card()->GetTransform().SetLocalScale({0, 0, 0});
    Card()->GetTransform().SetLocalPosition({0, 0, 0});
}

void CanisterOpener::OnTapped() {
    // A second tap does nothing, as isOpen is not reset in this class's code here.
    if (isOpen)
        return;
    Play(&SoundConfig::rewardsCanisterClicked);
    isOpen = true;
    Tweens::Cancel(tweenHover);
    if (canisterObj) {
        auto* model = canisterObj;
        Tweens::Scale(model, {0.9f, 0.95f, 0.9f}, 0.1f)
            .SetEase(Ease::OutElastic)
            .SetOwner(Owner())
            .OnComplete([this, model] {
                Tweens::Scale(model, {0.95f, 0.95f, 0.95f}, 0.4f)
                    .SetEase(Ease::OutElastic)
                    .SetOwner(Owner())
                    .OnComplete([this, model] {
                        Tweens::MoveLocal(model, {0, 0, 0}, 1.5f).SetEase(Ease::OutQuart).SetOwner(Owner());
                    });
            });
    }
    if (animatorComponent)
        animatorComponent->speed = 1;
    // Common cards and the single layout skip the shake. FastReveal also cancels the squash tween
    // just started on the model.
    if (dnaRarity == static_cast<int>(RarityConfig::Rarity::COMMON) || isSingleLayout) {
        FastReveal();
        return;
    }
    PlayBuildUpSound(dnaRarity, false);
    if (animatorComponent)
        animatorComponent->Play("DNACanisterOpen");
    // The shake and everything chained to it run on the model, so without one the card has to be
    // shown directly.
    if (!canisterObj) {
        ShowDNACard();
        return;
    }
    // The shake: two rounds of n short turns, five settling ones, then the burst.
    const int n = ShakeRounds(revealTimer);
    auto* model = canisterObj;
    // The card comes once the settling turns are done.
    auto burst = [this, model] {
        // The settling turns end on their far side; the canister stands upright again for its card.
        platform::Tweens3D::RotateLocal(model, {0, 0, 0}, 0.06f).SetOwner(Owner());
        ShowDNACard();
    };
    // The reveal, its sound and the growth start with the settling turns.
    auto settle = [this, model, burst] {
        platform::Tweens3D::RotateLocal(model, {0, 0, 12.5f}, 0.06f)
            .SetLoops(5, platform::LoopType::PingPong)
            .SetOwner(Owner())
            .OnComplete(burst);
        if (animatorComponent) {
            animatorComponent->SetEnabled(true);
            animatorComponent->Play("DNACanisterReveal");
        }
        Play(&SoundConfig::rewardsCanisterGrowSound);
        Tweens::Scale(model, 1.15f, 0.25f).SetEase(Ease::OutBack).SetOwner(Owner());
        // The growth starts together with five settling turns of 0.06 seconds, and so does this
        // delay. The card is released after 0.3 seconds, while the canister is still enlarged, and
        // the shrink begins at 0.9.
        Tweens::Scale(model, 1.0f, 0.25f).SetDelay(0.9f).SetEase(Ease::OutCirc).SetOwner(Owner());
    };
    // Each stage starts from the completion of the one before. With n = 7 the two rounds take 2 x
    // 7 x 0.08 = 1.12 seconds, and the second swings wider than the first.
    platform::Tweens3D::RotateLocal(model, {0, 0, 12}, 0.08f)
        .SetLoops(n, platform::LoopType::PingPong)
        .SetOwner(Owner())
        .OnComplete([this, model, n, settle] {
            platform::Tweens3D::RotateLocal(model, {0, 0, 17.5f}, 0.08f)
                .SetLoops(n, platform::LoopType::PingPong)
                .SetOwner(Owner())
                .OnComplete(settle);
        });
}

// Skips whatever is left of the opening and shows the card. Running tweens on the canister and the
// card are cancelled before ShowDNACard starts new ones, as old and new would otherwise drive the
// same transforms.
void CanisterOpener::FastReveal() {
    if (hasBeenRevealed)
        return;
    CancelSounds();
    PlayBuildUpSound(dnaRarity, true);
    if (auto* card = Card())
        card->GetTransform().SetLocalScale({0, 0, 0});
    Tweens::Cancel(spawnSingleLayoutDelay);
    if (canisterObj)
        Tweens::CancelAll(canisterObj);
    if (auto* card = Card())
        Tweens::CancelAll(card);
    if (animatorComponent) {
        animatorComponent->SetEnabled(true);
        animatorComponent->Play("DNACanisterReveal");
    }
    ShowDNACard();
}

void CanisterOpener::ShowDNACard() {
    if (hasBeenRevealed)
        return;
    // Set before any delayed step is scheduled, so a FastReveal arriving during the 0.7 or 0.5
    // second wait can't start a second reveal.
    hasBeenRevealed = true;
    if (dnaCard)
        if (auto* card = dnaCard->PlacedPrefab())
            card->SetVisibility(true);
    const int rarity = dnaRarity;
    // Shared by both layouts, which differ only in where the effect goes. Rarities 3 to 7 get the
    // particles and 6 and 7 also the confetti: a 5 sparkles without confetti, a 2 has neither.
    auto effects = [this, rarity](Vec3 effectAt) {
        if (rarity >= 3 && rarity <= 7 && rarityEffect) {
            rarityEffect->GetSceneObject().SetActive(true);
            rarityEffect->GetSceneObject().GetTransform().SetLocalPosition(effectAt);
            rarityEffect->Play();
        }
        if (rarity >= 6 && rarity <= 7)
            if (auto* modal = GetSceneObject().GetComponentInParent<Reward_Modal>())
                modal->ActivateConfetti();
    };
    if (isSingleLayout) {
        spawnSingleLayoutDelay =
            Tweens::DelayedCall(
                0.7f,
                [this, rarity, effects] {
                    // The modal is looked up when the delay ends, because another one may have
                    // become current in the meantime.
                    if (auto* modal = CurrentRewardModal())
                        modal->SpawnSingleDNACardLayoutInfo(dnaInfo, true);
                    if (auto* card = Card())
                        card->GetTransform().SetLocalPosition({390, 0, 0});
                    PlayRevealSound(rarity - 1, false);
                    effects({1.1f, 0, 0});
                    if (auto* card = Card())
                        Tweens::Scale(card, {0.9f, 0.9f, 1}, 0.7f).SetEase(Ease::OutExpo).SetOwner(Owner());
                    if (auto* modal = CurrentRewardModal())
                        modal->CanisterCounter();
                },
                Owner())
                .Id();
    } else {
        if (animatorComponent)
            Tweens::MoveLocalY(&animatorComponent->GetSceneObject(), 0.24f, 0.7f)
                .SetEase(Ease::OutQuart)
                .SetOwner(Owner());
        auto* canister = canisterObj ? canisterObj : &GetSceneObject();
        // The card waits for this move to complete: only then is it placed, given its sound and
        // effects, and scaled up, so that it seems to come out of the raised canister.
        Tweens::MoveLocalY(canister, 0.2f, 0.5f)
            .SetEase(Ease::OutExpo)
            .SetOwner(Owner())
            .OnComplete([this, rarity, effects] {
                Play(&SoundConfig::rewardsCanisterMoveUp);
                if (auto* modal = CurrentRewardModal())
                    modal->CanisterCounter();
                if (auto* card = Card())
                    card->GetTransform().SetLocalPosition({-5, -160, 0});
                PlayRevealSound(rarity - 1, false);
                effects({0, -0.48f, 0});
                if (auto* card = Card())
                    Tweens::Scale(card, {0.6f, 0.6f, 1}, 0.5f).SetEase(Ease::OutExpo).SetOwner(Owner());
            });
    }
    ShowFirstPersonalityHint();
}

// Shows a staff message for the first brutal and the first protective card, each with its own
// stored flag. The flag is marked before the message is scheduled, so a second canister opened
// meanwhile doesn't repeat it.
void CanisterOpener::ShowFirstPersonalityHint() {
    if (!TacticsField::brutTestMode || !dnaInfo || !dnaInfo->Personality)
        return;
    using Type = Player::PersonalityType;
    const Type type = dnaInfo->Personality->type;
    std::string term;
    if (type == Type::BRUTAL && PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::FIRST_BRUT_DNA_GOTTEN)) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_BRUT_DNA_GOTTEN);
        term = "Staff/Staff_modals/brutdna_found";
    } else if (type == Type::PROTECTIVE &&
               PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::FIRST_PROT_DNA_GOTTEN)) {
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::FIRST_PROT_DNA_GOTTEN);
        term = "Staff/Staff_modals/protdna_found";
    } else {
        return;
    }
    // The name is escaped because it goes into rich text, where characters in it could otherwise
    // be read as markup.
    const std::string text =
        Replace(LocalizeHelper::Get(term), "[player_lastname]",
                platform::RichText::Escape(dnaInfo->GetName(Player::Names::NameType::LAST)));
    // The alert comes with the flag, so that a modal closed before the message still leaves it.
    Alerts::ForcedAlertAdd(Alerts::AlertType::BUILD_CHAMBER);
    // The wait outlasts the card's growth: in the single layout 0.7 + 0.7 = 1.4 seconds against
    // 1.6, otherwise 0.5 + 0.5 = 1.0 against 1.1.
    Tweens::DelayedCall(
        isSingleLayout ? 1.6f : 1.1f,
        [text] {
            if (auto* feedback = FeedbackModal::Instance())
                feedback->ShowStaff(LocalizeHelper::Get("Players/Training/MiniGame/Cool"), text,
                                    StaffType::ASSISTANT_MANAGER, true);
        },
        Owner());
}

// Replaces a build-up start that is still pending. A fast reveal plays the loop for 0.1 seconds
// whatever the rarity, while the normal route takes its length from BuildUpSeconds.
void CanisterOpener::PlayBuildUpSound(int rarity, bool fastReveal) {
    auto* sounds = Sounds();
    Tweens::Cancel(soundDelayedBuildUpID);
    if (fastReveal) {
        soundDelayedBuildUpID = Tweens::DelayedCall(
                                    0,
                                    [sounds] {
                                        if (sounds)
                                            sounds->rewardsCanisterSparklesLoop.PlayWithFadeOut(0.1f, 0.1f);
                                    },
                                    Owner())
                                    .Id();
        return;
    }
    const auto seconds = BuildUpSeconds(rarity);
    if (!seconds)
        return;
    soundDelayedBuildUpID = Tweens::DelayedCall(
                                0,
                                [sounds, length = *seconds] {
                                    if (sounds)
                                        sounds->rewardsCanisterSparklesLoop.PlayWithFadeOut(length, 0);
                                },
                                Owner())
                                .Id();
}

void CanisterOpener::PlayRevealSound(int rarity, bool) {
    auto slot = RevealSlot(rarity);
    if (!slot)
        return;
    Tweens::Cancel(soundDelayedRevealID);
    // Even with no delay the start goes through a tween, which gives CancelSounds an id to cancel
    // and ties the sound to the owner.
    soundDelayedRevealID = Tweens::DelayedCall(
                               0, [slot] { Play(slot); }, Owner())
                               .Id();
}

void CanisterOpener::HideDNACard() {
    if (auto* modal = CurrentRewardModal())
        if (modal->bonusCountDNALabel)
            modal->bonusCountDNALabel->SetText("");
    if (auto* card = Card()) {
        // A weak handle is taken because the card may be gone when the shrink ends. Visibility is
        // switched off only then, as doing it earlier would hide the shrinking.
        auto handle = dnaCard->WeakThis<PPDNACard>();
        Tweens::Scale(card, 0.0f, 0.1f).SetEase(Ease::OutExpo).SetOwner(Owner()).OnComplete([handle] {
            if (auto* placer = handle.Get())
                if (auto* placed = placer->PlacedPrefab())
                    placed->SetVisibility(false);
        });
    }
    if (isSingleLayout)
        if (auto* modal = CurrentRewardModal())
            modal->SpawnSingleDNACardLayoutInfo(dnaInfo, false);
}

void CanisterOpener::StopParticles() {
    // The live particles race out of sight as the pack leaves instead of hanging in the air.
    for (auto* system : {particleChargeSpark, particleChargeCrosses})
        if (system)
            system->System().simulationSpeed = CHARGE_STOP_SPEED;
    for (auto* system : {particleSpark, particleCrosses, particleChargeLightning})
        if (system)
            system->System().simulationSpeed = SPARK_STOP_SPEED;
    for (auto* system : {particleChargeSpark, particleChargeCrosses, particleSpark, particleCrosses,
                         particleChargeLightning})
        if (system)
            system->Stop(false);
}

// Switches the whole object that carries the collider, so anything else on that object or below it
// goes off too.
void CanisterOpener::EnableCollider(bool val) {
    if (objCollider)
        objCollider->GetSceneObject().SetActive(val);
}

} // namespace Quorvela
