/*
 * Keeps a rotating five-step gift run per club and answers the hub and claim endpoints from it. A
 * club's run is made by Of at its first offer or claim, so the starting gift and delay must be set
 * before that. Offer reads the run without moving it; ClaimGift moves it on only when the type
 * matches and the time has come. The claim handler then takes the world's rewards for the request,
 * pays their credits into ClubStock and answers with the next gift and the new balance.
 */
#include "devserver/LoginGifts.h"

#include "devserver/SeasonEvaluations.h"

#include "devserver/TacticsEndpoints.h"

#include "platform/engine/JsonParse.h"

#include <algorithm>
#include <array>

namespace Quorvela::DevServer {
namespace {

using platform::Json;

// The index in this array is the stage kept in Run and also the claim order, so kDay11Stage must
// stay the index of "day11".
constexpr std::array<const char*, 5> kRun{"day1", "day2", "day3", "day4", "day11"};
constexpr int kDay11Stage = 4;

std::optional<int> StageOf(const std::string& type) {
    for (int i = 0; i < static_cast<int>(kRun.size()); ++i)
        if (type == kRun[i])
            return i;
    return std::nullopt;
}

// Null for a non-object as well as for a missing key, which lets lookups be chained; the pointer
// leads into `object` and lives no longer than it.
const Json* Member(const Json& object, const char* key) {
    if (!object.is_object())
        return nullptr;
    const auto at = object.find(key);
    return at == object.end() ? nullptr : &*at;
}

} // namespace

bool LoginGifts::IsRunGift(const std::string& type) {
    return StageOf(type).has_value();
}

void LoginGifts::SetFirstGift(const std::string& type) {
    // Affects only clubs that have no run yet, since Of reads firstStage_ once per club.
    std::lock_guard guard(lock_);
    firstStage_ = StageOf(type).value_or(0);
}

void LoginGifts::SetFirstGiftDelay(std::int64_t seconds) {
    std::lock_guard guard(lock_);
    firstDelay_ = std::max<std::int64_t>(0, seconds);
}

// The caller must hold lock_, as Offer and ClaimGift do; locking it here again would lock a
// std::mutex twice on one thread.
LoginGifts::Run& LoginGifts::Of(std::int64_t club, std::int64_t now) {
    auto [at, made] = runs_.try_emplace(club);
    if (made) {
        int stage = firstStage_;
        // A club listed here overrides firstStage_, but firstDelay_ still applies to it.
        for (const auto& first : kHomeFirstGifts)
            if (first.club == club)
                stage = StageOf(first.type).value_or(firstStage_);
        at->second = Run{.stage = stage, .dueAt = now + firstDelay_, .since = now};
    }
    return at->second;
}

Json LoginGifts::OfferOf(const Run& run, std::int64_t now) {
    const std::int64_t countdown = std::max<std::int64_t>(0, run.dueAt - now);
    // The first four gifts show their stage, so "day3" says 2. "day11" counts whole days since it
    // was offered: three and a half days after the claim of "day4" it says 3, with a countdown of
    // 302400.
    int days = run.stage;
    if (run.stage == kDay11Stage)
        days = static_cast<int>(std::clamp<std::int64_t>((now - run.since) / kDaySeconds, 0, kDay11Days));
    // A run that begins at "day11" has no waiting days behind it, so once due it is shown as if
    // all seven had passed.
    if (run.stage == kDay11Stage && countdown == 0)
        days = kDay11Days;
    return Json{{"type", kRun[run.stage]}, {"countdown", countdown}, {"days", days}};
}

Json LoginGifts::Offer(std::int64_t club, std::int64_t now) {
    std::lock_guard guard(lock_);
    return OfferOf(Of(club, now), now);
}

LoginGifts::Claim LoginGifts::ClaimGift(std::int64_t club, const std::string& type, std::int64_t now) {
    std::lock_guard guard(lock_);
    Run& run = Of(club, now);
    if (type != kRun[run.stage])
        return {Json(), "wrong_gift"};
    if (now < run.dueAt)
        return {Json(), "gift_not_ready"};
    // Claiming "day4" (stage 3) gives stage 4 and a wait of 604800 seconds; claiming "day11" gives
    // (4 + 1) % 5 = 0, so "day1" again after one day. The wait counts from the claim and not from
    // the old dueAt, so a late claim moves the rest of the run back.
    const int next = (run.stage + 1) % static_cast<int>(kRun.size());
    const std::int64_t wait = next == kDay11Stage ? kDay11Days * kDaySeconds : kDaySeconds;
    run = Run{.stage = next, .dueAt = now + wait, .since = now};
    return {OfferOf(run, now), std::nullopt};
}

std::string FirstLoginGift(const ApiRouter& router) {
    ApiRequest request;
    request.method = "POST";
    request.endpoint = "club/get-manager-hub";
    const Json hub = platform::ParseJson(router.WorldReply(request).body, false);
    const Json* data = Member(hub, "data");
    const Json* gifts = data ? Member(*data, "gifts") : nullptr;
    const Json* type = gifts ? Member(*gifts, "type") : nullptr;
    if (type && type->is_string() && LoginGifts::IsRunGift(type->get<std::string>()))
        return type->get<std::string>();
    return "day1";
}

// The credits a reward array grants, in either token form ({"type": "credits", "amount": N} or
// {"credits": N}).
std::int64_t CreditsOf(const Json& rewards) {
    std::int64_t total = 0;
    if (!rewards.is_array())
        return 0;
    for (const auto& token : rewards) {
        if (!token.is_object())
            continue;
        const Json* amount =
            token.value("type", "") == "credits" ? Member(token, "amount") : Member(token, "credits");
        // Amounts that are not positive integers are skipped and each token is capped: 500 and
        // 2000000 add up to 1000500.
        if (amount && amount->is_number_integer() && amount->get<std::int64_t>() > 0)
            total += std::min<std::int64_t>(amount->get<std::int64_t>(), 1000000);
    }
    return total;
}

void RegisterLoginGiftEndpoints(ApiRouter& router, LoginState& login, TutorialGifts& tutorial,
                                LoginGifts& gifts, ClubStock& stock, std::function<std::int64_t()> now,
                                SeasonEvaluations* evaluations) {
    // The router and the states outlive their handlers.
    router.Register(
        "club/get-manager-hub", [&router, &login, &gifts, now, evaluations](const ApiRequest& request) {
            Reply reply = router.WorldReply(request);
            const auto token = request.Field("token");
            const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt;
            if (!club)
                return reply;
            const std::int64_t clubId = club.value();
            Json hub = platform::ParseJson(reply.body, false);
            if (!hub.is_object() || !hub.contains("data") || !hub["data"].is_object())
                return reply;
            hub["data"]["gifts"] = gifts.Offer(clubId, now());
            if (evaluations && evaluations->Due(clubId))
                hub["data"]["season_evaluation_claim"] = true;
            return Reply::FromJson(hub, reply.status);
        });
    router.Register(
        "tutorial/claim-gift", [&router, &login, &tutorial, &gifts, &stock, now](const ApiRequest& request) {
            const std::string type = request.Field("type").value_or("");
            if (!LoginGifts::IsRunGift(type))
                return ClaimTutorialGift(router, tutorial, request);
            const auto token = request.Field("token");
            const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt;
            if (!club)
                return Reply::ApiError(200, "no_club");
            // Moves the run on before the rewards are read, so repeating the same claim is refused
            // and pays nothing.
            const auto claim = gifts.ClaimGift(*club, type, now());
            if (claim.error)
                return Reply::FromJson({{"data", {{"success", false}}}, {"error", nullptr}});
            Json reply = platform::ParseJson(router.WorldReply(request).body, false);
            // The gift is already used up here, so a world reply without a "data" object still
            // answers success, with no rewards.
            if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object())
                reply = Json{{"data", {{"success", true}, {"rewards", Json::array()}}}, {"error", nullptr}};
            Json& data = reply["data"];
            data["success"] = true;
            data["gifts"] = claim.next;
            if (data.contains("rewards"))
                stock.Pay(*club, CreditsOf(data["rewards"]));
            // Read after Pay, so that the balance includes this gift's credits.
            reply["user"] = {{"credits", stock.Credits(*club)}};
            return Reply::FromJson(reply);
        });
}

} // namespace Quorvela::DevServer
