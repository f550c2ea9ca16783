/*
 * Takes one HTTP exchange and picks who answers it by its path: the API, the content store, the
 * probe or the test routes. API and test calls are first parsed into one request form, where
 * query, form and JSON fields become a single list of text pairs. A planned answer can stand in
 * for the API's, with or without the API having run. All branches meet again at the log line,
 * which needs the finished reply.
 */
#include "devserver/RequestRouter.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "devserver/FormFields.h"
#include "platform/engine/JsonParse.h"
#include "platform/engine/Log.h"

namespace Quorvela::DevServer {

using platform::Json;

namespace {

std::string MediaType(std::string_view contentType) {
    // "Application/JSON; charset=utf-8" ends up as "application/json"; with no semicolon the whole
    // text is taken.
    std::string type(contentType.substr(0, contentType.find(';')));
    type.erase(std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }),
               type.end());
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type;
}

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12x", an empty text and a value too large for int give
    // nothing, while a minus sign is read and left to the callers' range checks.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// An HTML error page, as web servers in front of an API answer.
std::string ErrorPage(int status) {
    const std::string code = std::to_string(status);
    return "<html>\n<head><title>" + code + "</title></head>\n<body>\n<h1>" + code +
           "</h1>\n<p>chosen by the test route</p>\n</body>\n</html>\n";
}

} // namespace

std::optional<ApiRequest> RequestRouter::ParseApiRequest(const HttpExchange& exchange,
                                                         std::string_view endpoint, Reply& refusal) {
    ApiRequest request;
    request.method = exchange.method;
    request.endpoint = DecodeUrlComponent(endpoint, false);
    const auto queryStart = exchange.target.find('?');
    // Query fields go in before body fields, and a name given in both stays in the list twice.
    if (queryStart != std::string::npos)
        request.fields = ParseFormFields(std::string_view(exchange.target).substr(queryStart + 1));

    const std::string type = MediaType(exchange.contentType);
    if (type == "application/json") {
        Json body;
        try {
            body = platform::ParseJson(exchange.body);
        } catch (const std::exception&) {
            refusal = Reply::ApiError(400, "body_not_json");
            return std::nullopt;
        }
        if (!body.is_object()) {
            refusal = Reply::ApiError(400, "body_not_json_object");
            return std::nullopt;
        }
        // Strings go in without their quotes and other values as JSON text, so 5 becomes "5" and
        // null becomes "null"; handlers can then read a JSON body like a form.
        for (const auto& [key, value] : body.items())
            request.fields.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
        // The body is moved after the loop has read it; moving it earlier would leave nothing to
        // list.
        request.json = std::move(body);
    } else if (!exchange.body.empty() && (type.empty() || type == "application/x-www-form-urlencoded")) {
        // A body without a media type counts as a form; one of another type adds no fields.
        for (auto& field : ParseFormFields(exchange.body))
            request.fields.push_back(std::move(field));
    }
    // Text that is no UTF-8 could be neither stored nor answered: it is refused here, once.
    bool wellFormed = IsUtf8(exchange.contentType) && IsUtf8(request.endpoint);
    for (const auto& [name, value] : request.fields)
        wellFormed = wellFormed && IsUtf8(name) && IsUtf8(value);
    if (!wellFormed) {
        refusal = Reply::ApiError(400, "text_not_utf8");
        return std::nullopt;
    }
    return request;
}

Reply RequestRouter::Handle(const HttpExchange& exchange) const {
    const std::string_view target = exchange.target;
    const std::string_view path = target.substr(0, target.find('?'));
    Reply reply;
    std::string fieldsText;

    auto apiCall = [&](std::string_view endpoint, bool test) {
        Reply refusal;
        auto request = ParseApiRequest(exchange, endpoint, refusal);
        if (!request)
            return refusal;
        // Set before the call is carried out, and left empty for a refused request, whose log line
        // then shows no fields.
        fieldsText = FieldsForLog(request->fields);
        if (test)
            return HandleTest(exchange, endpoint, *request);
        if (testRoutes_ && answers_)
            if (auto planned = answers_->Take(request->endpoint)) {
                // Tested first, so this case wins when both flags are set.
                if (planned->answerAfterCarryingOut) {
                    api_.Handle(*request);
                    return std::move(*planned);
                }
                // With neither flag the planned reply goes out and the API is not called at all.
                if (!planned->loseAfterCarryingOut)
                    return std::move(*planned);
                Reply carriedOut = api_.Handle(*request);
                carriedOut.closeUnanswered = true;
                return carriedOut;
            }
        return api_.Handle(*request);
    };

    if (path.starts_with(kApiPrefix)) {
        reply = apiCall(path.substr(std::string_view(kApiPrefix).size()), false);
    } else if (path.starts_with(kContentPrefix)) {
        // The content store is given the target with its query, unlike the API calls, which get
        // the path alone. Cutting the prefix off the target works because the path is its
        // beginning.
        reply = content_.Serve(exchange.method, target.substr(std::string_view(kContentPrefix).size()));
    } else if (path == kProbePath) {
        reply = Reply::Text(204, "");
    } else if (testRoutes_ && path.starts_with(kTestPrefix)) {
        reply = apiCall(path.substr(std::string_view(kTestPrefix).size()), true);
    } else {
        reply = Reply::Text(404, "nothing here\n");
    }

    std::string line = exchange.method + " " + ForLog(path);
    if (!fieldsText.empty())
        line += " " + fieldsText;
    // A reply closed unanswered still holds a status, which the client will not see, so the log
    // names the closing instead.
    line +=
        reply.closeUnanswered ? std::string(" -> closed unanswered") : " -> " + std::to_string(reply.status);
    platform::Log::Info(line);
    return reply;
}

Reply RequestRouter::HandleTest(const HttpExchange& exchange, std::string_view route,
                                const ApiRequest& request) const {
    if (route == "echo") {
        Json fields = Json::array();
        // Pairs in an array, unlike members of an object, keep their order and repeated names.
        for (const auto& [key, value] : request.fields)
            fields.push_back(Json::array({key, value}));
        Json echo{{"method", exchange.method},
                  {"content_type", exchange.contentType},
                  {"fields", std::move(fields)},
                  {"json", request.json ? *request.json : Json(nullptr)}};
        return Reply::FromJson(echo);
    }
    if (route.starts_with("status/")) {
        // Seven is the length of "status/", so "status/404" leaves "404" to be read.
        const auto status = ParseNumber(route.substr(7));
        if (!status || *status < 200 || *status > 599)
            return Reply::Text(400, "status must be 200 to 599\n");
        return Reply::Text(*status, ErrorPage(*status), "text/html; charset=utf-8");
    }
    if (route.starts_with("slow/")) {
        const auto ms = ParseNumber(route.substr(5));
        if (!ms || *ms < 0 || *ms > 60000)
            return Reply::Text(400, "delay must be 0 to 60000 ms\n");
        Reply reply = Reply::FromJson(Json{{"data", {{"slow_ms", *ms}}}, {"error", nullptr}});
        // The wait is a value on the reply, so this call itself returns at once.
        reply.delay = std::chrono::milliseconds(*ms);
        return reply;
    }
    // Without a store of planned answers, this route and the clearing one end in the 404 at the
    // bottom.
    if (route == "answer" && answers_)
        return answers_->Control(request);
    if (route == "answer/clear" && answers_) {
        answers_->Clear();
        return Reply::FromJson(Json{{"data", {{"cleared", true}}}, {"error", nullptr}});
    }
    if (route == "feed/cut") {
        // The count is 0 when no function for cutting feeds is set.
        const std::size_t cut = cutFeeds_ ? cutFeeds_() : 0;
        return Reply::FromJson(Json{{"data", {{"cut", cut}}}, {"error", nullptr}});
    }
    if (route == "cut") {
        Reply reply = Reply::FromJson(Json{{"data", {{"text", std::string(512, 'x')}}}, {"error", nullptr}});
        reply.cutShort = true;
        return reply;
    }
    return Reply::Text(404, "no such test route\n");
}

} // namespace Quorvela::DevServer
