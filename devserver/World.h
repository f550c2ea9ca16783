#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/ApiRequest.h"
#include "platform/engine/Json.h"

namespace Quorvela::DevServer {

// The sample world, read once at start-up from a folder:
//   replies/<endpoint>.json               the reply of an endpoint ("replies/club/get-stadium.json")
//   replies/<endpoint>/_variants.json     a reply chosen by a request field:
//                                         {"field": "token", "values": {"<value>": "<variant>"}, "default":
//                                         "<variant>"}
//   replies/<endpoint>/<variant>.json     the replies it chooses from
//   matches/<match id>.json               a stored live match: {"messages": [{...}, ...]}, optionally
//                                         with "skip_error": "<code>" to refuse skipping it
class World {
public:
    // Reads the whole world; a missing folder or a broken file gives no world and a readable error.
    static std::optional<World> Load(const std::filesystem::path& dir, std::string& error);

    struct Found {
        const platform::Json* reply = nullptr; // null: no reply for this request
        bool endpointKnown = false;
        std::string variant;        // the variant chosen, empty for a plain reply
        bool chosenByValue = false; // the request's field value picked the variant (not the default)
    };
    Found Find(const ApiRequest& request) const;

    // The messages of a stored match, or null.
    const std::vector<platform::Json>* Match(const std::string& matchId) const;
    // The "skip_error" a stored match answers every skip request with; empty when it may be skipped.
    std::string MatchSkipError(const std::string& matchId) const;

    std::vector<std::string> Endpoints() const;
    const std::filesystem::path& Dir() const { return dir_; }

private:
    struct VariantTable {
        std::string field;
        std::map<std::string, std::string> byValue;
        std::string defaultVariant;
        std::map<std::string, platform::Json> replies;
    };

    std::filesystem::path dir_;
    std::map<std::string, platform::Json> replies_;
    std::map<std::string, VariantTable> variants_;
    std::map<std::string, std::vector<platform::Json>> matches_;
    std::map<std::string, std::string> matchSkipErrors_;
};

} // namespace Quorvela::DevServer
