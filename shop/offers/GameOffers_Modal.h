#pragma once
#include "client/services/DeltaDNAEngageHelper.h"
#include "core/Alerts.h"
#include "core/PageState.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Event.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Image;
class Text;
} // namespace platform

namespace Quorvela {

class Countdown;
class PPMainButton;

// Announces a timed bonus offer on a game feature (ModalType GAME_OFFERS): its header, the feature's
// art, the time left and "Show More", which opens the feature's page. It ends in one of three ways:
// "Show More" (the page opens), the countdown's end (it closes itself), or any other hide, a replacing
// modal included, which leaves the feature's menu alert on.
class GameOffers_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/GameOffers_Modal";
    using OfferType = DeltaDNAEngageHelper::OfferType;

    platform::Text* headerLabel = nullptr;
    platform::Text* expiresInLabel = nullptr;
    // The countdown writes its own label here.
    platform::Text* timerLabel = nullptr;
    PPMainButton* showMoreButton = nullptr;
    platform::Image* backgroundArtHolder = nullptr;
    platform::SpritePtr dnaArt;
    platform::SpritePtr transferArt;
    Countdown* countdown = nullptr;
    Alerts::AlertType alertToAdd = Alerts::AlertType::ACHIEVEMENTS;

    static void RegisterTemplate();

    // Fills the modal for the kind; from the modal manager's before-show callback.
    void SetData(OfferType type, float timerSeconds);
    void SetButton(PageState pageState);
    // Counts down only above 0 seconds.
    void SetTimerSeconds(float secondsLeft);
    void SetAlertOnClose();

private:
    // Takes SetAlertOnClose off the modal manager's hide event.
    void UnhookAlert();

    platform::ScopedSubscription countdownEnd_;
};

} // namespace Quorvela
