#pragma once
#include "model/SkillCircleType.h"
#include "ui/modals/Modal.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/Task.h"
#include "platform/engine/Weak.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ConfettiController;
class ParticleEmitter;
class Player;
class PlayerModel;
class PPMainButton;
class PPProgressBar;
class PPSkillCircle;
struct PlayerCardConfig;

// Presents a robot the build chamber has just built (ModalType BUILD_CHAMBER_PLAYER_COMPLETE): its model
// in the presentation pose with fireworks, its name, personality, rarity, charge and eight skills counting
// up, the positional circles and a rarity effect. Hiding stays blocked until the close button takes the
// manager to the tactics page, where the model shrinks into place.
class BuildChamberPlayerComplete_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/BuildChamberPlayerComplete_Modal";
    static constexpr char PRESENTATION_POSE[] = "FP_presentation_01";
    // The layer only the presentation's own camera and light see the robot on.
    static constexpr char MODEL_LAYER[] = "BuildChamberPresentation";

    std::shared_ptr<const PlayerCardConfig> playerCardConfig;
    std::shared_ptr<Player> player;
    platform::Weak<PlayerModel> playerModel;
    platform::Weak<platform::SceneObject> playerObj;
    platform::SceneObject* playerHolder = nullptr;
    // The camera's picture of the robot; shown once the model step has a robot to draw in it.
    platform::SceneObject* playerPicture = nullptr;
    platform::Text* playerName = nullptr;
    std::array<PPSkillCircle*, 3> skillCircles{};
    std::array<platform::Text*, 3> skillCirclesLabels{};
    platform::SceneObject* skillCircleLabelsObj = nullptr;
    platform::Text* aiProgressLabel = nullptr;
    PPProgressBar* aiProgressBar = nullptr;
    std::array<platform::Text*, 8> skillValuesLabel{};
    std::array<int, 8> skillVal{};
    std::array<platform::Text*, 8> skillNames{};
    platform::Text* playerID = nullptr;
    platform::Image* imageRarity = nullptr;
    platform::Text* labelCharge = nullptr;
    platform::Text* labelBrutality = nullptr;
    platform::Image* imageBrutalityIcon = nullptr;
    platform::RectTransform* frameRectTransform = nullptr;
    platform::SceneObject* frameGlowEffect = nullptr;
    std::array<platform::SpritePtr, 7> rarityHeaders{};
    platform::FadeGroup* infoCanvasGroup = nullptr;
    platform::FadeGroup* rarityImageCanvasGroup = nullptr;
    platform::FadeGroup* nameCanvasGroup = nullptr;
    platform::FadeGroup* frameGlowEffectCanvasGroup = nullptr;
    PageOptionsPtr pageOptions;
    PPMainButton* closeBtn = nullptr;
    ConfettiController* confettiController = nullptr;
    std::array<ParticleEmitter*, 5> rarityEffects{};
    platform::SceneObject* revealFireworks = nullptr;
    ParticleEmitter* revealFireworksParticleSystem = nullptr;
    platform::SceneObject* particleFlashesObj = nullptr;

    static void RegisterTemplate();

    void Setup(const std::shared_ptr<Player>& p);
    void SetRedirectInfo(PageOptionsPtr options) { pageOptions = std::move(options); }
    void SetupPlayerInfo(const std::shared_ptr<Player>& p);
    std::string SkillCircleTranslator(SkillCircleType type, bool shortForm);
    platform::Task SkillAnimator(std::array<int, 8> values);
    void RedirectToTactics();
    void CloseSequence();

    // The rarity step's effect entry, confetti and sound slot index (2 to 4 of rewardsCanisterReveal);
    // none for a rarity outside 1..7.
    struct RarityStep {
        int effect;
        bool confetti;
        int revealSound;
    };
    static std::optional<RarityStep> RarityStepFor(int rarity);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ModelStep();
    void SkillsStep();
    void ValuesStep();
    void RarityStepRun();
    void ShowStaffTip();
    void BlockHide(bool block);
    platform::Weak<void> Owner() {
        return platform::Weak<void>(WeakThis<BuildChamberPlayerComplete_Modal>());
    }
};

} // namespace Quorvela
