#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Player;
class PPMainButton;

// One trained player as the skill-gain overlay counts it.
struct StatOverLayData {
    std::string id;
    int rarity = 0;
    std::string country;
    std::string firstName, lastName;
    // AI after minus AI before.
    float totalTi = 0;
    // The player before the training, for the card.
    std::shared_ptr<Player> playerForCard;
};

// The skill-gain overlay shown after a training run, under the top bar's canvas: it shows the mini-game's
// bonus, counts the squad's total AI gain up (the part the bonus added last), then opens the 3D player
// card of the first trained player in its training mode. Its last step, Proceed, leads on to the
// training report, also from the card's report button.
class StatOverlayScript : public platform::Component {
public:
    static constexpr char PREFAB[] = "Effects/StatOverlay";
    static constexpr char GET_TRAINING_CALL[] = "training/get-training";
    static constexpr char ANIMATE_OPTION[] = "animate";
    static constexpr float CARD_DELAY = 2;
    static constexpr float CARD_SCALE = 0.85f;
    // When the overlay's clip offers its own proceed button, after the card has opened.
    static constexpr float PROCEED_BUTTON_TIME = 3;

    enum class skillGainMost : int { attack = 0, midfield = 1, defense = 2, goalkeeping = 3 };

    platform::SceneObject* totalTi = nullptr;
    platform::Text* totalValueGain = nullptr;
    platform::Text* totalAIGainLabel = nullptr;
    platform::SceneObject* flexmanHolder = nullptr;
    platform::SceneObject* playerCardHolder = nullptr;
    platform::SceneObject* SkillGainHolder1 = nullptr;
    platform::Text* SkillGainCard1 = nullptr;
    platform::SceneObject* Flare1 = nullptr;
    PPMainButton* proceedButton = nullptr;
    platform::SceneObject *swooshEffect = nullptr, *blinkEffect = nullptr;
    platform::SceneObject* movementHolder = nullptr;
    platform::SceneObject* extraScoreBox = nullptr;
    platform::Text* extraScoreTextLabel = nullptr;
    platform::SceneObject* extraScoreDestinationTwo = nullptr;
    // The flex figure's template.
    std::string flexMan;

    // The "training/run-training" reply, set by the mini-game before the start.
    platform::Json overlayData;
    float totalTiNumber = 0;
    float extraTotalTiNumber = 0;
    std::vector<StatOverLayData> dataSquad;
    std::vector<std::shared_ptr<Player>> players, playersAfter, highLightPlayers;
    // The mini-game result (101 to 120), then its factor (1.01 to 1.2) once the bonus has shown.
    float extraTrainingFromMiniGame = 0;

    static void RegisterTemplate();
    // "n1" followed by "% AI", as the total panel and the card's figure show a gain.
    static std::string AiGainText(float gain);

    // The bonus first when the result is above 0, else straight to the counting.
    void StartOverlay(float extraTrainingAmount);
    // Pairs the squad before and after, counts the gains, splits off the bonus and shows them.
    void DataNumberExtractor();
    // Asks for the training again and opens the report with the reply (animated, no history entry);
    // then the overlay goes. A refusal leaves the overlay; a failed call opens the report without data.
    void Proceed();

    // Steps the overlay's clip runs.
    void ActuallyShowProceedButton();
    void CheckTutorialPrompt() { ActuallyShowProceedButton(); }
    void FlashCard(platform::SceneObject* flashObject);
    void Screenshake();
    void ShowSkillGain();
    void FlareBackgroundEffects();
    void SkillGainBoxes();
    void Activations() { ArrowActivation1(); }
    void ArrowActivation1();
    void ArrowActivation2() {}
    void ArrowActivation3() {}
    void FlexManQualityGains();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The card's canvas parent's own scale before the overlay shrank it: the card's world holds its
    // canvas at a scale of its own, so the overlay scales by CARD_SCALE from there and puts it back.
    std::optional<platform::Vec3> cardParentScale_;
    void ShowBonusText();
    void TotalTiShow();
    void PlayerCardHolderShow();
    void OnTraining(const platform::Json& reply);
    void OpenReport(const platform::Json* reply);
    platform::Weak<void> Owner() { return platform::Weak<void>(WeakThis<StatOverlayScript>()); }
};

} // namespace Quorvela
