/*
 * Lets a club see its running sponsor contract or the deals on offer, and sign one when none is
 * running. The club's record in the directory holds the contract, so what Sign writes there is
 * what Get reads next. A contract's end is kept as a moment in time under a key of its own, and
 * turned into seconds left whenever it is shown.
 */
#include "devserver/SponsorContracts.h"

#include "devserver/ClubEndpoints.h"
#include "devserver/FormFields.h"
#include "devserver/PlayerCardEndpoints.h"

#include <algorithm>
#include <utility>

namespace Quorvela::DevServer {
namespace {

using Json = platform::Json;
constexpr const char* kExpiresAt = "sponsor_expires_at";

// A missing key and a value that isn't a whole number both read as 0.
std::int64_t Number(const Json& club, const char* key) {
    const auto it = club.find(key);
    return it != club.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

} // namespace

// Multiplies before dividing, so the percentage isn't lost to whole-number division; fractions are
// dropped. 999 with 15 percent is 114885 / 100 = 1148, and a negative bonus lowers the amount.
std::int64_t SponsorContracts::WithBonus(std::int64_t amount, int bonusPercent) {
    return amount * (100 + bonusPercent) / 100;
}

// The stored moment wins over "sponsor_expiry", which doesn't run down by itself. An end at 1500
// leaves 300 at 1200 and 0 from 1500 on, never less.
std::int64_t SponsorContracts::SecondsLeft(const Json& club, std::int64_t now) {
    if (club.contains(kExpiresAt))
        return std::max<std::int64_t>(0, Number(club, kExpiresAt) - now);
    return std::max<std::int64_t>(0, Number(club, "sponsor_expiry"));
}

Json SponsorContracts::ClubView(Json club, std::int64_t now) {
    if (club.contains(kExpiresAt)) {
        // Must run before the erase, since SecondsLeft reads the key that is removed.
        club["sponsor_expiry"] = SecondsLeft(club, now);
        club.erase(kExpiresAt);
    }
    return club;
}

// Fixes the end once: 300 seconds left at 1000 become an end at 1300, and a second call changes
// nothing, so the countdown isn't started again.
Json SponsorContracts::CountingFrom(Json club, std::int64_t now) {
    if (club.is_object() && !club.contains(kExpiresAt))
        club[kExpiresAt] = now + SecondsLeft(club, now);
    return club;
}

// The pointer leads to the directory's own record, through which Sign stores the contract.
Json* SponsorContracts::Record(std::int64_t club) const {
    for (auto& record : directory_)
        if (record.is_object() && record.value("id", std::int64_t{0}) == club)
            return &record;
    return nullptr;
}

// Offers the sponsor after the last one, wrapping at the end; the added count keeps a negative id
// in range. With five sponsors, 4 would lead to 0 and -3 to 3.
int SponsorContracts::OfferedSponsor(const Json& club) {
    const std::int64_t last = Number(club, "sponsor");
    return static_cast<int>(((last % kSponsorCount) + kSponsorCount + 1) % kSponsorCount);
}

SponsorContracts::Result SponsorContracts::Get(std::int64_t club, std::int64_t now) const {
    const Json* record = Record(club);
    if (!record)
        return {{}, "club_not_found"};
    const std::int64_t left = SecondsLeft(*record, now);
    if (left > 0) {
        // A running contract whose record has no usable income is shown with the plain income of
        // the first deal.
        Json income = record->value("sponsor_income", Json::object());
        if (!income.is_object() || !income.contains("total_credits"))
            income = {{"total_credits", kDeals[0].creditsPerDay * kDeals[0].days},
                      {"credits_per_day", kDeals[0].creditsPerDay}};
        return {{{"sponsors",
                  {{"sponsor_id", Number(*record, "sponsor")},
                   {"sponsor_expiry", left},
                   {"sponsor_income", income}}}},
                std::nullopt};
    }
    // A deal's place in this list is the "sponsor_type" that Sign uses as an index into kDeals.
    Json deals = Json::array();
    for (const auto& deal : kDeals)
        deals.push_back({{"days", deal.days},
                         {"total_credits", deal.creditsPerDay * deal.days},
                         {"credits_per_day", deal.creditsPerDay},
                         {"bonus_percent", deal.bonusPercent}});
    return {{{"sponsors",
              {{"sponsor_id", OfferedSponsor(*record)}, {"sponsor_expiry", nullptr}, {"deal_info", deals}}}},
            std::nullopt};
}

SponsorContracts::Result SponsorContracts::Sign(std::int64_t club,
                                                const std::optional<std::string>& sponsorId,
                                                const std::optional<std::string>& sponsorType,
                                                const std::optional<std::string>& result,
                                                const std::optional<std::string>& skip, std::int64_t now) {
    Json* record = Record(club);
    if (!record)
        return {{}, "club_not_found"};
    if (SecondsLeft(*record, now) > 0)
        return {{}, "sponsor_running"};
    // The offer comes from the same record as in Get, so it stays the same until a contract is
    // signed.
    const auto sponsor = WholeNumber(sponsorId);
    if (!sponsor || *sponsor != OfferedSponsor(*record))
        return {{}, "unknown_sponsor"};
    const auto type = WholeNumber(sponsorType);
    if (!type || *type < 0 || *type >= static_cast<std::int64_t>(kDeals.size()))
        return {{}, "bad_sponsor_type"};
    // A missing skip means 0, while text that isn't a whole number is refused.
    const auto skipped = WholeNumber(skip.value_or("0"));
    if (!skipped || (*skipped != 0 && *skipped != 1))
        return {{}, "bad_skip"};
    // The server keeps the negotiation honest: a skip is worth the fixed result, whatever was sent.
    const auto sent = WholeNumber(result);
    if (!*skipped && (!sent || *sent < kLowestResult || *sent > kHighestResult))
        return {{}, "bad_minigame_result"};
    const int negotiated = *skipped ? kSkipResult : static_cast<int>(*sent);
    // The price is taken after every other check, so a refused request costs nothing.
    if (*skipped && !stock_.Spend(club, kSkipPrice))
        return {{}, "not_enough_credits"};
    const Deal& deal = kDeals[static_cast<std::size_t>(*type)];
    // A result of 100 leaves the deal as it is, and 110 adds 10 percent.
    const int bonus = negotiated - 100;
    const std::int64_t perDay = WithBonus(deal.creditsPerDay, bonus);
    // Worked out from the whole sum, not from the rounded daily amount: 33 a day for 10 days with
    // 10 percent gives 36 a day, but 363 in total rather than 360.
    const std::int64_t total = WithBonus(deal.creditsPerDay * deal.days, bonus);
    // Three days are 259200 seconds. Both the length and the end are stored, and SecondsLeft goes
    // by the end.
    const std::int64_t seconds = std::int64_t{deal.days} * 86400;
    (*record)["sponsor"] = *sponsor;
    (*record)["sponsor_expiry"] = seconds;
    (*record)[kExpiresAt] = now + seconds;
    (*record)["sponsor_income"] = {{"total_credits", total}, {"credits_per_day", perDay}};
    // The result sent back is the one applied, so a skip answers kSkipResult.
    return {{{"success", true},
             {"sponsor_id", *sponsor},
             {"sponsor_expiry", seconds},
             {"sponsor_income", (*record)["sponsor_income"]},
             {"minigame_result", negotiated}},
            std::nullopt};
}

void RegisterSponsorEndpoints(ApiRouter& router, LoginState& login, SponsorContracts& sponsors,
                              ClubStock& stock, std::function<std::int64_t()> now) {
    auto add = [&router, &login, &stock](const std::string& endpoint, ClubOperation operation) {
        RegisterClubEndpoint(router, login, stock, endpoint, std::move(operation));
    };
    add("club/get-sponsors",
        [&sponsors, now](std::int64_t club, const ApiRequest&) { return sponsors.Get(club, now()); });
    // Both endpoints share the same checks and the same contract.
    for (const char* endpoint : {"club/sign-sponsor", "tutorial/sign-sponsor"})
        add(endpoint, [&sponsors, now](std::int64_t club, const ApiRequest& r) {
            return sponsors.Sign(club, r.Field("sponsor_id"), r.Field("sponsor_type"),
                                 r.Field("minigame_result"), r.Field("skip"), now());
        });
}

} // namespace Quorvela::DevServer
