/*
 * Sends a decision point to the server, acts on the engagement that comes back, and later claims
 * its reward. Engage filters and counts the request, then its reply handler passes the engagement
 * to CheckEngagement and afterwards to the caller's callback. CheckEngagement either opens a modal
 * or stores a transaction id in OffersManager, which ClaimEngagement later reads, so the id must
 * be stored before a claim. The rating prompt takes a further path through PopAppRating, which
 * decides from the stored answer and its time.
 */
#include "client/services/DeltaDNAEngageHelper.h"

#include "client/services/OffersManager.h"
#include "core/APICallManager.h"
#include "core/Config.h"
#include "core/DateAndTimeHelper.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Singleton.h"
#include "session/TutorialManager.h"
#include "shop/ShopSection.h"
#include "shop/offers/GameOffers_Modal.h"
#include "ui/confirm/ModalHelper.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"

#include <charconv>
#include <exception>
#include <string_view>
#include <utility>

namespace Quorvela {

namespace {
std::map<std::string, int>& Counts() {
    // One map shared by all callers; the function passed in puts it back to empty.
    return platform::Singleton<std::map<std::string, int>>(
        [](std::map<std::string, int>& counts) { counts.clear(); });
}

using Span = DateAndTimeHelper::NewUserTimeSpan;

// A staff message or an error popup shows.
bool FeedbackIsVisible() {
    auto* overlay = FeedbackModal::Instance();
    return overlay && overlay->ModalIsVisible();
}

// Replaces any modal with one of the type; shopSection 0 leaves the shop on its first section.
void OpenModal(ModalType type, int shopSection = 0) {
    auto data = std::make_shared<ModalData>();
    data->shopSection = shopSection;
    ModalManager::Open(type, std::move(data));
}

const platform::Json* Member(const platform::Json& object, std::string_view key) {
    return JsonRead::Present(object, key);
}

// The transaction id as text; a number is taken as its decimal text.
std::optional<std::string> TransactionText(const platform::Json& engagement) {
    const auto* id = Member(engagement, "transactionID");
    if (!id)
        return std::nullopt;
    return JsonRead::TextOf(*id);
}

std::int64_t StoredTimeStamp() {
    // The time is stored as text, and the whole text must be a number: "1200" gives 1200, while
    // "", "12x" and " 12" all give 0. Checking the end pointer is what rejects "12x", because
    // from_chars alone would accept its leading 12.
    const std::string text = platform::Settings::GetString(DeltaDNAEngageHelper::RATE_APP_TIMESTAMP_KEY);
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return 0;
    return value;
}
} // namespace

const std::map<std::string, int>& DeltaDNAEngageHelper::EngageCounts() {
    return Counts();
}

bool DeltaDNAEngageHelper::IsSkippedForNewUser(const std::string& decisionPoint) {
    // Each listed point has its own minimum account age. Points not listed, such as "league" or
    // "squad", are open to new users at once.
    if (decisionPoint == DecisionPoints::DNA_MARKET)
        return DateAndTimeHelper::IsNewUser(Span::NEWER_THAN_DAYS_2);
    if (decisionPoint == DecisionPoints::BUILD_CHAMBER)
        return DateAndTimeHelper::IsNewUser(Span::NEWER_THAN_DAYS_14);
    if (decisionPoint == DecisionPoints::POSTMATCH)
        return DateAndTimeHelper::IsNewUser(Span::NEWER_THAN_HOUR_1);
    if (decisionPoint == DecisionPoints::TACTICS)
        return DateAndTimeHelper::IsNewUser(Span::NEWER_THAN_HOUR_90);
    // Both conditions must hold to skip, so a user under 30 minutes old who has completed
    // FIRST_DNA_PULL is still asked about.
    if (decisionPoint == DecisionPoints::NEXT_MATCH)
        return DateAndTimeHelper::IsNewUser(Span::NEWER_THAN_MINUTES_30) &&
               PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::FIRST_DNA_PULL);
    return false;
}

void DeltaDNAEngageHelper::Engage(const std::string& decisionPoint,
                                  const std::optional<platform::Json>& parameters, Completion onCompleted) {
    // On this and the next early return onCompleted is not called, so callers can't rely on it to
    // continue their own flow.
    if (FeedbackIsVisible() || TutorialManager::TutorialInProgress)
        return;
    if (IsSkippedForNewUser(decisionPoint))
        return;
    try {
        // Raised only after the filters, so skipped visits don't count. A new key starts at 0,
        // which makes the first request send dp_count "1" and the second "2".
        const int count = ++Counts()[decisionPoint];
        platform::HttpFields fields{{"decision_point", decisionPoint}, {"dp_count", std::to_string(count)}};
        if (parameters)
            fields.emplace_back("params",
                                parameters->dump(-1, ' ', false, platform::Json::error_handler_t::replace));
        if (Config::DEBUG()) {
            fields.emplace_back("use_dev_key", "1");
            fields.emplace_back("return_params", "1");
        }
        APICallManager::Instance().PostSilent(
            std::move(fields), "delta-dna/request-engagement",
            [decisionPoint, onCompleted = std::move(onCompleted)](const platform::Json& reply) {
                // The reply arrives after the outer try has been left, so it needs its own.
                try {
                    const auto* data = Member(reply, "data");
                    const auto* engagement = data ? Member(*data, "engagement") : nullptr;
                    if (!engagement)
                        return;
                    // CheckEngagement swallows standard exceptions, so onCompleted still runs when
                    // the action could not be carried out.
                    CheckEngagement(decisionPoint, *engagement);
                    if (onCompleted)
                        onCompleted(*engagement);
                } catch (const std::exception& e) {
                    platform::Log::Error(std::string("engagement request error: ") + e.what());
                }
            },
            nullptr);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("engagement request error: ") + e.what());
    }
}

void DeltaDNAEngageHelper::CheckEngagement(const std::string&, const platform::Json& engagement) {
    // Asked again here because a message may have appeared while the request was under way.
    if (FeedbackIsVisible())
        return;
    try {
        const auto* parameters = Member(engagement, "parameters");
        const auto* actionToken = parameters ? Member(*parameters, "action") : nullptr;
        // An engagement without a text action is normal and means there is nothing to show.
        if (!actionToken || !actionToken->is_string())
            return;
        const std::string action = JsonRead::TextOf(*actionToken);

        if (action == "app_rating") {
            PopAppRating();
        } else if (action == "bonus_offer") {
            const auto* offer = Member(*parameters, "offer");
            if (!offer)
                return;
            const auto* type = Member(*offer, "type");
            // A missing or non-text type becomes NONE and a missing time becomes 0. NONE leaves
            // before SetModal, so an unknown offer doesn't replace the modal on screen.
            const auto kind =
                type && type->is_string() ? GetOfferType(JsonRead::TextOf(*type)) : OfferType::NONE;
            const auto* expires = Member(*offer, "expires_in");
            const float expiresIn = expires && expires->is_number() ? expires->get<float>() : 0.0f;
            if (kind == OfferType::NONE)
                return;
            auto* modals = ModalManager::Instance();
            auto* modal =
                modals ? dynamic_cast<GameOffers_Modal*>(modals->SetModal(ModalType::GAME_OFFERS)) : nullptr;
            if (!modal)
                return;
            // Must be set between SetModal, which supplies the modal, and Show, so that the offer
            // data is in place before it appears.
            modals->OnBeforeShow =
                platform::OwnedCallback<>(modal->WeakThis<GameOffers_Modal>(),
                                          [modal, kind, expiresIn] { modal->SetData(kind, expiresIn); });
            modals->Show();
        } else if (action == "show_store") {
            const auto* section = Member(*parameters, "shop_section");
            // A missing or unknown section becomes NONE, but the shop opens all the same.
            const auto type = section && section->is_string()
                                  ? ShopSection::GetShopSectionType(JsonRead::TextOf(*section),
                                                                    ShopSection::SectionType::NONE)
                                  : ShopSection::SectionType::NONE;
            OpenModal(ModalType::SHOP, static_cast<int>(type));
        } else if (action == EngageActions::REWARDED_VIDEO) {
            // Without a transaction there is nothing to claim, so no video is offered.
            const auto id = TransactionText(engagement);
            if (!id)
                return;
            auto& offers = OffersManager::Instance();
            offers.TransactionId = *id;
            offers.SetVideoOfferable(true);
        } else if (action == EngageActions::REWARDED_VIDEO_WORLD_TOUR_FREE_TICKET) {
            auto& offers = OffersManager::Instance();
            offers.SetVideoOfferable(true);
            // Unlike the plain rewarded video, this one is offered even without an id; the stored
            // id then stays as it was.
            if (const auto id = TransactionText(engagement))
                offers.TransactionId = *id;
        }
    } catch (const std::exception&) {
        // An answer the client cannot carry out changes nothing.
    }
}

void DeltaDNAEngageHelper::ClaimEngagement() {
    try {
        platform::HttpFields fields{{"transaction_id", OffersManager::Instance().TransactionId}};
        APICallManager::Instance().PostSilent(
            std::move(fields), "delta-dna/claim-engagement",
            [](const platform::Json& reply) {
                try {
                    // An error or a reply without rewards ends the claim quietly, with nothing
                    // shown.
                    if (Member(reply, "error"))
                        return;
                    const auto* data = Member(reply, "data");
                    const auto* rewards = data ? Member(*data, "rewards") : nullptr;
                    if (!rewards)
                        return;
                    const auto* rarityToken = Member(*data, "rarity");
                    // Only an integer is taken: 2 gives rarity 2, while "2", 2.5 or no value gives
                    // 0.
                    const int rarity =
                        rarityToken && rarityToken->is_number_integer() ? rarityToken->get<int>() : 0;
                    if (ModalManager::CurrentType() == ModalType::WORLD_TOUR_TICKETS) {
                        // The tickets modal shows the new ticket on the reloaded page instead.
                        ModalManager::Instance()->Hide();
                        if (auto* pages = PageManager::Instance())
                            pages->ReloadPage();
                    } else {
                        ModalHelper::PopRewardsModal(*rewards, 3, static_cast<RarityConfig::Rarity>(rarity));
                    }
                } catch (const std::exception& e) {
                    platform::Log::Error(std::string("engagement claim error: ") + e.what());
                }
            },
            nullptr);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("engagement claim error: ") + e.what());
    }
}

void DeltaDNAEngageHelper::PopAppRating() {
    // The prompt doesn't replace an open modal or cover a message or card; it is dropped, not
    // queued.
    if (ModalManager::CurrentType() || FeedbackIsVisible() || GameCardManager::AnyCardIsActive())
        return;
    const std::int64_t timeStamp = StoredTimeStamp();
    // Low ratings wait longest before the next prompt, and a closed prompt the shortest.
    // STARS_FIVE has no case and lands in default, so the player isn't asked again.
    switch (static_cast<RateAppValue>(platform::Settings::GetInt(RATE_APP_LAST_VALUE_KEY))) {
    case RateAppValue::NOT_YET_RATED:
        OpenModal(ModalType::RATE_APP);
        break;
    case RateAppValue::STARS_ONE:
    case RateAppValue::STARS_TWO:
        CheckDaysAndOpen(timeStamp, 27);
        break;
    case RateAppValue::STARS_THREE:
    case RateAppValue::STARS_FOUR:
        CheckDaysAndOpen(timeStamp, 13);
        break;
    case RateAppValue::CLOSED:
        CheckDaysAndOpen(timeStamp, 3);
        break;
    default:
        break;
    }
}

void DeltaDNAEngageHelper::CheckDaysAndOpen(std::int64_t timeStamp, int days) {
    // The comparison is strict: with days 3, three lapsed days don't open the prompt, but four do.
    if (DateAndTimeHelper::DaysLapsedSinceDate(timeStamp, false) > days)
        OpenModal(ModalType::RATE_APP);
}

DeltaDNAEngageHelper::OfferType DeltaDNAEngageHelper::GetOfferType(const std::string& name) {
    // These texts are the server's offer names, so a new kind needs a line here; otherwise its
    // offer is ignored.
    if (name == "items_discount")
        return OfferType::ITEMS;
    if (name == "dna_discount")
        return OfferType::DNA_PRICE;
    if (name == "dna_boost")
        return OfferType::DNA_AMOUNT;
    if (name == "matchcards_upgrade")
        return OfferType::MATCHCARD_UPGRADE;
    if (name == "transfer_discount")
        return OfferType::SCOUTING_DISCOUNT;
    return OfferType::NONE;
}

} // namespace Quorvela
