#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/net/HttpClient.h"

#include <functional>
#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

class Countdown;
class PPMainButton;
class PPMainButtonDivided;

// The world-tour tickets modal (WORLD_TOUR_TICKETS): one ticket for a rewarded video, a credit purchase
// that fills the ticket stock, and the globetrotter pack. Amounts, prices and caps are the server's; the
// modal shows them, sends the purchase and has the page reload after it.
class WorldTourTickets_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/WorldTourTickets_Modal";
    static constexpr char BUY_TICKETS_CALL[] = "world-tour/buy-tickets";
    static constexpr char BUY_GLOBETROTTER_CALL[] = "world-tour/buy-globetrotter";
    // A pack is active exactly when the stock limit is this.
    static constexpr int GLOBETROTTER_TICKETS_MAX = 25;
    static constexpr int MAX_OFFERED = 5;

    static void RegisterTemplate();

    // Template parts.
    platform::Text* modalHeader = nullptr;
    platform::Text* modalButtomText = nullptr;
    platform::Text* ticketLeftHeader = nullptr;
    platform::Text* ticketLeftDescription = nullptr;
    platform::Text* ticketCenterHeader = nullptr;
    platform::Text* ticketCenterDescription = nullptr;
    platform::Text* ticketRightHeader = nullptr;
    platform::Text* ticketRightDescription = nullptr;
    platform::Text* labelGlobetrotterActive = nullptr;
    Countdown* globetrotterCountdown = nullptr;
    PPMainButton* ticketLeftButton = nullptr;
    PPMainButtonDivided* ticketCenterButton = nullptr;
    PPMainButton* ticketCenterButtonInactive = nullptr;
    PPMainButtonDivided* ticketRightButton = nullptr;
    // Set by the opener; run 0.5 s after the modal closed itself at the end of the pack's countdown.
    std::function<void()> onGlobetrotterCountdownFinished;
    // Set by the opener: its load, run when a purchase's reply is lost.
    platform::OwnedCallback<> reloadAfterLostReply;

    // Read from the reply's "data".
    int ticketsCurrent = 0;
    int ticketsMax = 0;
    int pricePerTicketCredits = 0;
    int globetrotterPrice = 0;
    int ticketsMaxBuyCredits = 0;
    int ticketsCreditsToday = 0;
    bool videoTicketAllowed = false;
    int globetrotterCountdownValue = 0;
    // Derived.
    int ticketsMissing = 0;
    int ticketsRemainingToBuyCredits = 0;
    bool canBuyTickets = false;
    bool globetrotterActive = false;

    // The whole "world-tour/get-world-tour" reply.
    void Setup(const platform::Json& data);
    void CloseModal();
    void TicketCenterButtonAction();
    void BuyGlobetrotter();
    void TicketLeftButtonAction();
    void WatchVideo();
    void RefreshVideoButton();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Buy(const char* endpoint, platform::HttpFields fields);
    void OnPurchase(const platform::Json& reply);
    void OnVideoRewarded(const std::string&, int);
    platform::ScopedSubscription availability_;
    platform::EventHandle rewardHandler_ = 0;
};

} // namespace Quorvela
