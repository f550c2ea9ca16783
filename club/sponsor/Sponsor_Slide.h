#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class EffectTutorialArrow;
class FormButtonRadio_Poolable;
class MiniGameTextBoxSystem;
class PPFormButtonRadio;
class PPFormButtonRadioController;
class PPMainButton;

// The club's sponsor contract. Without a running contract: a paper contract with the three lengths the
// server offers, raised by the boost won in the handshake game (animated when the game has just handed
// over its final-deal box), signed with the server; with one: the signed contract, its income and the
// time left. Signing schedules the reminder for the contract's end. The negotiation travels in the
// settings store (the keys below), shared with the club overview and the handshake game; a signing
// reply, granted or refused for lack of credits, discards it.
class Sponsor_Slide : public Slide {
public:
    static constexpr char GET_SPONSORS_CALL[] = "club/get-sponsors";
    static constexpr char SIGN_CALL[] = "club/sign-sponsor";
    static constexpr char TUTORIAL_SIGN_CALL[] = "tutorial/sign-sponsor";
    static constexpr char FINAL_DEAL_OPTION[] = "FinalDealObj";
    static constexpr char KEY_SCORE[] = "NegotiationScore";
    static constexpr char KEY_PLAYED[] = "NegotiationGamePlayed";
    static constexpr char KEY_ANIMATED[] = "NegotiationAnimted";
    static constexpr char KEY_SKIPPED[] = "NegotiationSkipped";
    static constexpr char KEY_SKIPPED_TUTORIAL[] = "NegotiationSkippedTutorial";
    static constexpr char KEY_TUTORIAL_COMPLETED[] = "NegotiationTutorialCompleted";
    static constexpr double TWO_DAYS = 172800;
    static constexpr float SIGNATURE_WIDTH = 237.4f;
    static constexpr float SIGNATURE_HEIGHT = 86;

    // State.
    int sponsorId = 0;
    int tierForDeal = 0;
    int contractLength = 0;
    std::int64_t contractAmountMoney = 0, contractDailyAmountMoney = 0;
    std::int64_t contractAmountMoneyWithNegotiationBonus = 0,
                 contractDailyAmountMoneyWithNegotiationBonus = 0;
    int negotiationGameBoostAmount = 0;
    bool negotiationNumberHasNotBeenAnimatedYet = false;
    std::vector<int> sponsorListDays;
    std::vector<std::int64_t> sponsorListAmount, sponsorListDailyAmount;
    std::vector<int> sponsorListBonusProcent;
    bool timerHasBeenSet = false;
    double timerLeftBeforeExpire = 0;
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    platform::SceneObject* negotiationHolder = nullptr;
    platform::Text* negotiationFinalDealAmount = nullptr;
    platform::Weak<EffectTutorialArrow> effectTutorialArrow;
    bool showStaffTut = false;
    std::shared_ptr<PPFormButtonRadioController> toggleController;

    // Layout wiring.
    platform::SceneObject* contractDetails = nullptr;
    platform::FadeGroup* contractDetailsGroup = nullptr;
    platform::SceneObject* contractExpiration = nullptr;
    platform::Text* negotiationPerformanceLabel = nullptr;
    platform::Text* contractBonusLabel = nullptr;
    PPMainButton* buttonSignContract = nullptr;
    PPFormButtonRadio* button3days = nullptr;
    PPFormButtonRadio* button7days = nullptr;
    PPFormButtonRadio* button14days = nullptr;
    platform::SceneObject* dealPimpSunsplotion = nullptr;
    platform::Text* clubNameLabel = nullptr;
    platform::Text* contractAmountMoneyLabel = nullptr;
    platform::Text* contractDailyAmountMoneyLabel = nullptr;
    platform::SceneObject* paperContract = nullptr;
    // Where a signed contract's paper rests beside the expiry panel and the home button, and its scale
    // there: the layout's numbers, so the whole paper stays on the screen.
    platform::Vec3 signedPaperPosition{-260, 0, 0};
    float signedPaperScale = 1;
    platform::FadeGroup* paperContractGroup = nullptr;
    std::vector<platform::SpritePtr> sponsorImages;
    platform::Image* sponsorLogo = nullptr;
    platform::SceneObject* signature = nullptr;
    platform::Image* signatureImage = nullptr;
    platform::SceneObject* stamp = nullptr;
    platform::FadeGroup* stampGroup = nullptr;
    platform::Text* sponSorAgreementLabel = nullptr;
    platform::Text* signatureText = nullptr;
    platform::Text* timeLeftText = nullptr;
    PPMainButton* homeButton = nullptr;

    std::string GetSlideName() override;
    void OnShow() override;

    // Chooses an offered deal; in animation mode the amounts stay the offered ones (the boost animation
    // adds the bonus on screen). A tier that was not offered is ignored.
    void ChangeValueOfContract(int tierChosen, bool negotiationAnimMode);
    void SignContract();
    void DisableTutorialArrow();
    // The countdown's text for the seconds left; the days form is filled only once (see the label).
    std::string CountdownText(double secondsLeft) const;
    // Cash as the contract shows it: exact below the eight-digit limit, in millions from there.
    static std::string CashText(std::int64_t credits);
    static bool InSponsorTutorial();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnSponsorsReply(const platform::Json& reply);
    void OnSignReply(const platform::Json& reply);
    // A refused or failed signing: the button back, the credits display free.
    void SignFailed();
    void ShowSignedLook();
    void EntryAnimation();
    void BoostAnimation();
    void SignedAnimation();
    void ShowAmounts(std::int64_t total, std::int64_t daily);
    void LockTutorialDeals();
    void SetDealsClickable(bool clickable);
    void SetSignInteractable(bool interactable);
    void ResetNegotiationKeys();
    void ReleaseCreditHold();
    void SignedTutorialStaffPop();

    platform::ScopedSubscription menuOpen_;
    bool daysFilled_ = false;
    // The final-deal box handed over by the game: destroyed when the slide hides.
    platform::Weak<platform::SceneObject> handedOverBox_;
};

} // namespace Quorvela
