/*
 * Binds the card, item and transfer endpoints to the club's stock through one shared wrapper. The
 * wrapper turns the request's token into a club id, runs the operation for that club, and builds
 * the reply from its result and the balance read afterwards. The operations are thin lambdas that
 * pass request fields to the stock. The refresh endpoint goes round the wrapper, since its body is
 * the world's reply with the balance written over it.
 */
#include "devserver/PlayerCardEndpoints.h"

#include "devserver/TacticsEndpoints.h"

#include <functional>

namespace Quorvela::DevServer {

void RegisterClubEndpoint(ApiRouter& router, LoginState& login, ClubStock& stock, const std::string& endpoint,
                          ClubOperation operation) {
    // The router, the login state and the stock outlive their handlers.
    router.Register(
        endpoint, [&router, &login, &stock, operation = std::move(operation)](const ApiRequest& request) {
            const auto token = request.Field("token");
            // A missing and an empty token are treated alike: neither is looked up, and both end
            // in "no_club" before the operation can run.
            const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt;
            if (!club)
                return Reply::ApiError(200, "no_club");
            // The balance in the reply is read after this call, so a purchase or sale answers with
            // the credits it left, not those it started from.
            const auto result = operation(*club, request);
            // A refusal sends null data even if the result holds some, and goes out with status
            // 200, so the caller has to read "error" to tell the outcomes apart.
            platform::Json reply{
                {"data", result.error ? platform::Json(nullptr) : result.data},
                {"error", result.error ? platform::Json(*result.error) : platform::Json(nullptr)},
                {"user", {{"credits", stock.Credits(*club)}}}};
            return Reply::FromJson(reply);
        });
}

void RegisterPlayerCardEndpoints(ApiRouter& router, LoginState& login, ClubStock& stock) {
    auto add = [&router, &login, &stock](const std::string& endpoint, ClubOperation operation) {
        RegisterClubEndpoint(router, login, stock, endpoint, std::move(operation));
    };
    add("player/get-player", [&stock](std::int64_t club, const ApiRequest& r) {
        return stock.GetPlayer(club, r.Field("player_id"));
    });
    // The user's block of the world, with the club's own balance once the token has a club.
    router.Register("user/refresh", [&router, &login, &stock](const ApiRequest& request) {
        // The world's reply is made first, because it goes out unchanged when the token has no
        // club or the body is no JSON object.
        Reply reply = router.WorldReply(request);
        const auto token = request.Field("token");
        const auto club = token && !token->empty() ? ClubOfToken(router, login, *token) : std::nullopt;
        if (!club)
            return reply;
        // With exceptions turned off, a malformed body parses to a discarded value, which the
        // object check below turns away.
        platform::Json json = platform::Json::parse(reply.body, nullptr, false);
        if (!json.is_object())
            return reply;
        // Other members of "user" stay as the world gave them, and an absent "user" is created
        // here. The reply is then built anew from the JSON and the old status, so its other
        // members return to their defaults.
        json["user"]["credits"] = stock.Credits(*club);
        return Reply::FromJson(json, reply.status);
    });
    add("club/get-items", [&stock](std::int64_t club, const ApiRequest&) { return stock.GetItems(club); });
    add("club/get-item",
        [&stock](std::int64_t club, const ApiRequest& r) { return stock.GetItem(club, r.Field("item_id")); });
    add("player/add-item", [&stock](std::int64_t club, const ApiRequest& r) {
        return stock.AddItem(club, r.Field("player_id"), r.Field("item_id"));
    });
    add("player/upgrade-item", [&stock](std::int64_t club, const ApiRequest& r) {
        return stock.UpgradeItem(club, r.Field("player_id"), r.Field("item_id"), r.Field("buy_items"));
    });
    add("player/destroy-item", [&stock](std::int64_t club, const ApiRequest& r) {
        return stock.DestroyItem(club, r.Field("player_id"), r.Field("item_id"));
    });
    add("player/sell-player", [&stock](std::int64_t club, const ApiRequest& r) {
        return stock.SellPlayer(club, r.Field("player_id"));
    });
    add("club/buy-items", [&stock](std::int64_t club, const ApiRequest& r) {
        return stock.BuyItems(club, r.Field("item_id"), r.Field("amount"), r.Field("offer_id"));
    });
    add("club/sell-item", [&stock](std::int64_t club, const ApiRequest& r) {
        return stock.SellItem(club, r.Field("item_id"), r.Field("all"));
    });
    add("transfer/buy", [&stock](std::int64_t club, const ApiRequest& r) {
        return stock.BuyListing(club, r.Field("transfer_id"));
    });
    add("transfer/get", [&stock](std::int64_t club, const ApiRequest&) { return stock.GetTransfers(club); });
    add("transfer/search", [&stock](std::int64_t club, const ApiRequest& r) {
        return stock.SearchTransfers(club,
                                     TransferListings::ReadSearch(r.Field("att_skill"), r.Field("mid_skill"),
                                                                  r.Field("def_skill"), r.Field("gk_skill"),
                                                                  r.Field("min_rarity"), r.Field("offset")));
    });
    add("transfer/get-free-agents",
        [&stock](std::int64_t club, const ApiRequest&) { return stock.GetFreeAgents(club); });
    add("transfer/buy-free-agent", [&stock](std::int64_t club, const ApiRequest& r) {
        return stock.BuyFreeAgent(club, r.Field("transfer_id"), r.Field("offer_id"));
    });
}

} // namespace Quorvela::DevServer
