#pragma once
#include "model/DNAInfo.h"
#include "ui/sound/SoundConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"
#include "platform/tween/Tweens.h"

#include <memory>
#include <optional>

namespace platform {
class Animator;
class MeshRenderer;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class MeshMaterials;
class ParticleEmitter;
class PPDNACard;
class Reward_Modal;

// One DNA canister of the reward modal: it hovers until tapped, then builds up for a time that grows with
// the DNA's rarity (COMMON and single-layout canisters open at once), bursts and shows the DNA card the
// modal handed it. The first brutal and the first protective DNA ever revealed bring a staff hint.
class CanisterOpener : public platform::Component {
public:
    // The simulation speeds the particles leave at when the pack is removed.
    static constexpr float CHARGE_STOP_SPEED = 230;
    static constexpr float SPARK_STOP_SPEED = 430.00003f;

    ButtonClickBehaviour* objCollider = nullptr;
    platform::SceneObject* canisterObj = nullptr;
    platform::MeshRenderer* canisterMeshRenderer = nullptr;
    platform::Animator* animatorComponent = nullptr;
    ParticleEmitter* particleChargeSpark = nullptr;
    ParticleEmitter* particleChargeCrosses = nullptr;
    ParticleEmitter* particleChargeLightning = nullptr;
    ParticleEmitter* particleSpark = nullptr;
    ParticleEmitter* particleCrosses = nullptr;
    ParticleEmitter* rarityEffect = nullptr;
    float revealTimer = 1.2f;

    std::shared_ptr<DNAInfo> dnaInfo;
    int dnaRarity = 0;
    bool isSingleLayout = false;
    PPDNACard* dnaCard = nullptr;

    bool isOpen = false;
    bool hasBeenRevealed = false;
    platform::TweenId tweenHover = 0;
    platform::TweenId soundDelayedBuildUpID = 0;
    platform::TweenId soundDelayedRevealID = 0;
    platform::TweenId spawnSingleLayoutDelay = 0;

    void SetPlayerInfo(std::shared_ptr<DNAInfo> dnaData, bool singleLayout, PPDNACard* dnaCardFromModal);
    // What a tap on the canister does.
    void OnTapped();
    void FastReveal();
    void HideDNACard();
    void StopParticles();
    void EnableCollider(bool val);
    void PlayBuildUpSound(int rarity, bool fastReveal);
    void PlayRevealSound(int rarity, bool fastReveal);

    // The build-up loop's length for a value, none for values outside 1..6.
    static std::optional<float> BuildUpSeconds(int value);
    // The reveal sound's slot for a value (rarity − 1), none outside 0..6.
    static AudioContainerSound SoundConfig::*RevealSlot(int value);
    // Shake rounds of the build-up: the rounds of 0.15 s that fill the reveal timer.
    static int ShakeRounds(float revealTimer);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowDNACard();
    void ShowFirstPersonalityHint();
    void CancelSounds();
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<CanisterOpener>()); }
    platform::SceneObject* Card() const;
};

} // namespace Quorvela
