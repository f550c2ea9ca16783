#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class RectTransform;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Countdown;
class MatchCard;
class MatchCard2D;
class PPMainButtonDivided;

// The club's match cards (MATCHES_MATCH_CARDS): the collection, the cards new or upgraded since the last
// visit revealed one after another, and, when the server offers it, the cards missing for one card's
// next level at a discount until the offer expires. Buying shows the rewards and reloads the page.
class MatchesMatchCards_Slide : public Slide {
public:
    static constexpr char GET_CALL[] = "club/get-match-cards";
    static constexpr char BUY_CALL[] = "club/buy-match-card-upgrade";

    // --- Layout ---
    platform::FadeGroup* fadeGroup = nullptr;
    std::vector<MatchCard2D*> cards;
    platform::RectTransform* contentHolder = nullptr;
    platform::RectTransform* matchCardsHolder = nullptr;
    platform::RectTransform* offerHolder = nullptr;
    Countdown* offerCountdown = nullptr;
    platform::Text* offerDescriptionLabel = nullptr;
    platform::Text* offerCountdownLabel = nullptr;
    PPMainButtonDivided* offerBtn = nullptr;
    platform::SceneObject* offerDiscountSticker = nullptr;
    platform::Text* offerDiscountStickerLabel = nullptr;
    MatchCard2D* offerMatchCard = nullptr;
    platform::SceneObject* offerMatchCardGlow = nullptr;

    // --- State ---
    std::vector<std::shared_ptr<MatchCard>> cardsToHighlight;
    std::vector<std::shared_ptr<MatchCard>> matchCards;
    platform::Json offerToken;
    float offerCardCost = 0;
    float timeLeft = 0;

    std::string GetSlideName() override;

    void SetupOffer();
    void BuyOffer(int cardID, int offerID, int amount);
    void ShowCardHighlights();
    void ShowMatchCardModal(const std::shared_ptr<MatchCard>& card);
    void SetTimerSeconds(float secondsLeft);

    // The offer's prices: the full price of `amount` cards and the price after `discount` percent.
    struct Price {
        float full = 0;
        float discounted = 0;
    };
    static Price OfferPrice(float cardCost, int amount, float discount);
    // A number in its plain decimal text form ("4800", "12.5", "-25").
    static std::string PlainNumber(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCards(const platform::Json& reply);
    std::string ExpiryText(float seconds) const;
    // An offer with no time left ("expires_in" 0 or less): the page is loaded again after a backoff.
    void ReloadEndedOfferLater();

    platform::ScopedSubscription cardHidden_;
    platform::ScopedSubscription countdownUpdate_;
    platform::ScopedSubscription countdownEnd_;
    bool offerRoomMade_ = false;
};

} // namespace Quorvela
