#include "devserver/LiveOrders.h"

#include "devserver/TacticsEndpoints.h"

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"

#include <charconv>

namespace Quorvela::DevServer {

using platform::Json;

void LiveOrders::Add(const std::string& matchId, Card card) {
    std::lock_guard guard(lock_);
    waiting_[matchId].push_back(card);
}

std::vector<LiveOrders::Card> LiveOrders::Take(const std::string& matchId) {
    std::lock_guard guard(lock_);
    auto it = waiting_.find(matchId);
    if (it == waiting_.end())
        return {};
    std::vector<Card> cards = std::move(it->second);
    waiting_.erase(it);
    return cards;
}

namespace {
bool IsMinuteObject(const Json& message) {
    return message.is_object() && message.contains("min") && message.contains("data") &&
           message["data"].is_array();
}
} // namespace

bool LiveOrders::IsMinute(const std::string& message) {
    return IsMinuteObject(Json::parse(message, nullptr, false));
}

std::string LiveOrders::WithCards(const std::string& message, const std::vector<Card>& cards) {
    if (cards.empty())
        return message;
    Json minute = Json::parse(message, nullptr, false);
    if (!IsMinuteObject(minute))
        return message;
    for (const Card& card : cards) {
        Json text = {{"text", "A match card comes into play!"}, {"team", "a"}, {"effect", "boost"}};
        Json use = {
            {"team", card.club}, {"min", kCardMinutes}, {"id", card.type}, {"anim", kCardAnimationMs}};
        minute["data"].push_back(Json{
            {"club", card.club},
            {"priority", 1},
            {"name", "boost"},
            {"content",
             Json::array({Json{{"texts", Json::array({text})}, {"highlight", "mid"}, {"matchcard", true}}})},
            {"parameters", Json::array({Json{{"matchcard", use}}})}});
    }
    return minute.dump();
}

namespace {

std::optional<int> CardType(const ApiRequest& request) {
    if (request.Field("orders[0][command]").value_or("") != "match_card")
        return std::nullopt;
    const std::string text = request.Field("orders[0][par1]").value_or("");
    int type = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), type);
    if (error != std::errc() || end != text.data() + text.size() || type < 1 || type > 15)
        return std::nullopt;
    return type;
}

// The orders of a form, one "command par1 par2 par3" group each, in the form's order.
std::string OrdersText(const ApiRequest& request) {
    std::string text;
    for (const auto& [key, value] : request.fields) {
        if (key.rfind("orders[", 0) != 0)
            continue;
        const bool command = key.size() > 9 && key.compare(key.size() - 9, 9, "[command]") == 0;
        text += (command && !text.empty() ? "; " : (text.empty() ? "" : " ")) + value;
    }
    return text.empty() ? "none" : text;
}

Reply Success(bool success) {
    return Reply::FromJson(Json{{"data", {{"success", success}}}, {"error", nullptr}});
}

} // namespace

void RegisterLiveOrderEndpoints(ApiRouter& router, LoginState& login, LiveOrders& orders) {
    router.Register("match/run-live-orders", [&router, &login, &orders](const ApiRequest& request) {
        const std::string matchId = request.Field("match_id").value_or("");
        const bool number = !matchId.empty() && matchId.size() <= 18 &&
                            matchId.find_first_not_of("0123456789") == std::string::npos;
        platform::Log::Info("live orders for match " + matchId + " at minute " +
                            request.Field("min").value_or("?") + ": " + OrdersText(request));
        if (!number || matchId == LiveOrders::kRefusingMatchId)
            return Success(false);
        // Other orders (line-up and tactics changes) are taken and change nothing here.
        if (const auto type = CardType(request)) {
            const auto club = ClubOfToken(router, login, request.Field("token").value_or(""));
            orders.Add(matchId, {club.value_or(0), *type});
            platform::Log::Info("live orders: match card " + std::to_string(*type) + " for match " + matchId);
        }
        return Success(true);
    });
}

} // namespace Quorvela::DevServer
