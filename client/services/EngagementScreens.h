#pragma once
#include "core/InstalledHook.h"
#include "platform/engine/Json.h"

#include <optional>

namespace Quorvela {

// What the engagement helper asks of the screens it may open or must not disturb: the feedback
// overlay, the modal host, the 3D cards, the timed-offer and reward modals and the page manager. The
// page framework and the shop install the real one; until then the default answers from the modal
// host's hook (ModalServices) where it can and otherwise shows nothing.
class EngagementScreens : public InstalledHook<EngagementScreens> {
public:
    // The kinds of the timed bonus-offer modal.
    enum class OfferType {
        NONE = 0,
        ITEMS = 1,
        DNA_PRICE = 2,
        DNA_AMOUNT = 3,
        MATCHCARD_UPGRADE = 4,
        SCOUTING_DISCOUNT = 5
    };

    // ModalType numbers the helper names.
    static constexpr int REWARD_CHESTS = 10;
    static constexpr int SHOP = 28;
    static constexpr int RATE_APP = 47;
    static constexpr int GAME_OFFERS = 49;
    static constexpr int WORLD_TOUR_TICKETS = 52;

    virtual ~EngagementScreens() = default;

    // A staff message or an error popup shows.
    virtual bool FeedbackIsVisible() const { return false; }
    // A modal shows.
    virtual bool ModalIsVisible() const;
    // The ModalType of the modal shown now, or nothing.
    virtual std::optional<int> CurrentModalType() const;
    // The 3D player card or the match card is open.
    virtual bool AnyCardIsActive() const { return false; }
    // Replaces any modal with one of the type and shows it; shopSection is the shop's opening section.
    virtual void SetModalAndShow(int modalType, std::optional<int> shopSection);
    // Replaces any modal with the timed-offer modal, fills it for the kind just before it shows and
    // starts its countdown at expiresIn seconds.
    virtual void ShowBonusOffer(OfferType kind, float expiresIn);
    // Opens the reward modal and spawns the rewards with that chest amount and rarity once it shows.
    virtual void PopRewardsModal(const platform::Json& rewards, int chestAmount, int rarity);
    virtual void HideModal() {}
    // Shows the current page again.
    virtual void ReloadPage() {}
};

} // namespace Quorvela
