#include "devserver/TestAnswers.h"

namespace Quorvela::DevServer {

using platform::Json;

void TestAnswers::Plan(std::string endpoint, Reply reply, int times) {
    planned_[std::move(endpoint)] = Planned{std::move(reply), times};
}

std::optional<Reply> TestAnswers::Take(const std::string& endpoint) {
    auto it = planned_.find(endpoint);
    if (it == planned_.end())
        return std::nullopt;
    Reply reply = it->second.reply;
    if (it->second.left > 0 && --it->second.left == 0)
        planned_.erase(it);
    return reply;
}

Reply TestAnswers::Control(const ApiRequest& request) {
    if (!request.json || !request.json->is_object())
        return Reply::ApiError(400, "answer_not_json_object");
    const Json& plan = *request.json;
    const auto endpoint = plan.find("endpoint");
    if (endpoint == plan.end() || !endpoint->is_string() || endpoint->get<std::string>().empty())
        return Reply::ApiError(400, "answer_needs_endpoint");

    Reply reply;
    if (const auto status = plan.find("status"); status != plan.end()) {
        if (!status->is_number_integer() || status->get<int>() < 200 || status->get<int>() > 599)
            return Reply::ApiError(400, "answer_status_200_to_599");
        reply.status = status->get<int>();
    }
    if (const auto json = plan.find("json"); json != plan.end()) {
        reply.contentType = "application/json";
        reply.body = json->dump();
    } else if (const auto body = plan.find("body"); body != plan.end()) {
        if (!body->is_string())
            return Reply::ApiError(400, "answer_body_not_text");
        reply.body = body->get<std::string>();
        reply.contentType = "text/plain; charset=utf-8";
    }
    if (const auto type = plan.find("content_type"); type != plan.end() && type->is_string())
        reply.contentType = type->get<std::string>();
    if (const auto cut = plan.find("cut"); cut != plan.end() && cut->is_boolean() && cut->get<bool>()) {
        reply.cutShort = true;
        if (reply.body.size() < 2)
            reply.body = std::string(512, 'x');
    }
    if (const auto drop = plan.find("drop"); drop != plan.end() && drop->is_boolean() && drop->get<bool>())
        reply.closeUnanswered = true;
    if (const auto lose = plan.find("lose"); lose != plan.end() && lose->is_boolean() && lose->get<bool>())
        reply.loseAfterCarryingOut = true;
    if (const auto after = plan.find("carry_out");
        after != plan.end() && after->is_boolean() && after->get<bool>())
        reply.answerAfterCarryingOut = true;
    int times = 1;
    if (const auto count = plan.find("times"); count != plan.end()) {
        if (!count->is_number_integer())
            return Reply::ApiError(400, "answer_times_not_a_number");
        times = count->get<int>();
    }
    Plan(endpoint->get<std::string>(), reply, times);
    return Reply::FromJson(
        Json{{"data", {{"planned", endpoint->get<std::string>()}, {"times", times}}}, {"error", nullptr}});
}

} // namespace Quorvela::DevServer
