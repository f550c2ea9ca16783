/*
 * Answers requests for DNA definitions from the world's replies. Without a list of ids the world's
 * reply goes out unchanged; with one, each id gets a world lookup of its own and the matching
 * entries are gathered into a new reply.
 */
#include "devserver/DnaEndpoints.h"

#include <string_view>

namespace Quorvela::DevServer {
namespace {
using platform::Json;

constexpr const char* kEndpoint = "public/get-dna-data";

// The entry of that id in a world reply, or null.
const Json* EntryOf(const Json& reply, const std::string& id) {
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object() ||
        !reply["data"].contains("dna") || !reply["data"]["dna"].is_array())
        return nullptr;
    // Ids are compared as text, so "7" finds the entry 7 but "07" finds none.
    for (const auto& entry : reply["data"]["dna"])
        if (entry.is_object() && entry.contains("id") && entry["id"].is_number_integer() &&
            std::to_string(entry["id"].get<long long>()) == id)
            return &entry;
    return nullptr;
}
} // namespace

void RegisterDnaEndpoints(ApiRouter& router) {
    // The router outlives its handlers.
    router.Register(kEndpoint, [&router](const ApiRequest& request) {
        const auto ids = request.Field("ids");
        if (!ids)
            return router.WorldReply(request);
        Json entries = Json::array();
        std::string_view rest = *ids;
        // For "3,9" the passes take "3" and then "9". A trailing comma adds no pass, and an id
        // listed twice is answered twice.
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string id(rest.substr(0, comma));
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
            ApiRequest single = request;
            // The other fields are dropped, so the lookup sees this one id alone.
            single.fields = {{"ids", id}};
            const World::Found found = router.GetWorld().Find(single);
            if (!found.reply)
                continue;
            if (const Json* entry = EntryOf(*found.reply, id))
                entries.push_back(*entry);
        }
        return Reply::FromJson({{"data", {{"dna", entries}}}, {"error", nullptr}});
    });
}

} // namespace Quorvela::DevServer
