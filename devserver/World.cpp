/*
 * Loads a folder of JSON files into maps once and then answers lookups from them without touching
 * the disk. Load fills a World step by step, first the variant tables, then the plain replies,
 * then the stored matches, and gives up at the first broken file with the reason in the error
 * text. The lookups are const and hand out pointers into those maps, so the World must outlive
 * what they return. What Load checks, the lookups rely on without checking again.
 */
#include "devserver/World.h"

#include <fstream>
#include <set>

namespace Quorvela::DevServer {

namespace fs = std::filesystem;
using platform::Json;

namespace {

constexpr const char* kVariantsFile = "_variants.json";

// Both ways to fail, an unopened file and a parse exception, become an empty result with a text
// naming the file, so a broken file cannot throw out of Load. The error is left alone on success.
std::optional<Json> ReadJson(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    try {
        return Json::parse(in);
    } catch (const std::exception& e) {
        error = file.string() + ": " + e.what();
        return std::nullopt;
    }
}

// "public/connect" for replies/public/connect.json; generic separators whatever the system.
std::string EndpointOf(const fs::path& relative) {
    fs::path withoutExtension = relative;
    // Just the last extension goes: "club/get-stadium.json" becomes "club/get-stadium", the form a
    // request's endpoint is compared with.
    withoutExtension.replace_extension();
    return withoutExtension.generic_string();
}

// Fills the output arguments as it goes, so after a false return they may be half filled and the
// caller has to drop them. Load does so by returning no world at all.
bool LoadVariantTable(const fs::path& file, const fs::path& folder,
                      std::map<std::string, Json>& variantReplies, std::string& error, std::string& field,
                      std::map<std::string, std::string>& byValue, std::string& defaultVariant) {
    auto table = ReadJson(file, error);
    if (!table)
        return false;
    // The object test must come first, because the subscript throws on other JSON types. A missing
    // "field" is inserted as null by the subscript and then fails the text test.
    if (!table->is_object() || !(*table)["field"].is_string() ||
        !(table->contains("values") && (*table)["values"].is_object())) {
        error = file.string() + ": needs a \"field\" text and a \"values\" object";
        return false;
    }
    field = (*table)["field"].get<std::string>();
    for (const auto& [value, variant] : (*table)["values"].items()) {
        if (!variant.is_string()) {
            error = file.string() + ": the variant of \"" + value + "\" is not a text";
            return false;
        }
        byValue[value] = variant.get<std::string>();
    }
    // Without a "default" the variant stays empty, which Find reads as no reply for an unmatched
    // value.
    if (table->contains("default")) {
        if (!(*table)["default"].is_string()) {
            error = file.string() + ": \"default\" is not a text";
            return false;
        }
        defaultVariant = (*table)["default"].get<std::string>();
    }
    // Each reply file beside the table is read, even one the table never names, so a broken spare
    // file also stops the load.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto& path = entry.path();
        if (!entry.is_regular_file() || path.extension() != ".json" || path.filename() == kVariantsFile)
            continue;
        auto reply = ReadJson(path, error);
        if (!reply)
            return false;
        variantReplies[path.stem().string()] = std::move(*reply);
    }
    std::set<std::string> named;
    for (const auto& [value, variant] : byValue)
        named.insert(variant);
    if (!defaultVariant.empty())
        named.insert(defaultVariant);
    // This check is what lets Find fetch a chosen variant with at() and no test: a table naming a
    // variant without its file never gets into the world.
    for (const auto& variant : named) {
        if (!variantReplies.contains(variant)) {
            error = file.string() + ": no reply file " + variant + ".json beside it";
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<World> World::Load(const fs::path& dir, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = "no world folder at " + dir.string();
        return std::nullopt;
    }
    World world;
    world.dir_ = dir;

    const fs::path replies = dir / "replies";
    if (fs::is_directory(replies, ec)) {
        // Two passes are needed because a directory walk has no promised order: a variant's file
        // could turn up before its _variants.json and be taken for a plain reply.
        std::set<fs::path> variantFolders;
        for (const auto& entry : fs::recursive_directory_iterator(replies)) {
            if (entry.is_regular_file() && entry.path().filename() == kVariantsFile) {
                const fs::path folder = entry.path().parent_path();
                VariantTable table;
                if (!LoadVariantTable(entry.path(), folder, table.replies, error, table.field, table.byValue,
                                      table.defaultVariant))
                    return std::nullopt;
                world.variants_[fs::relative(folder, replies).generic_string()] = std::move(table);
                variantFolders.insert(folder);
            }
        }
        for (const auto& entry : fs::recursive_directory_iterator(replies)) {
            const auto& path = entry.path();
            if (!entry.is_regular_file() || path.extension() != ".json")
                continue;
            // The test looks at the direct parent only, so a file in a deeper folder below a
            // variant folder still counts as a plain endpoint.
            if (variantFolders.contains(path.parent_path()))
                continue;
            auto reply = ReadJson(path, error);
            if (!reply)
                return std::nullopt;
            world.replies_[EndpointOf(fs::relative(path, replies))] = std::move(*reply);
        }
    }

    const fs::path matches = dir / "matches";
    if (fs::is_directory(matches, ec)) {
        for (const auto& entry : fs::directory_iterator(matches)) {
            const auto& path = entry.path();
            if (!entry.is_regular_file() || path.extension() != ".json")
                continue;
            auto match = ReadJson(path, error);
            if (!match)
                return std::nullopt;
            if (!match->is_object() || !match->contains("messages") || !(*match)["messages"].is_array()) {
                error = path.string() + ": needs a \"messages\" array";
                return std::nullopt;
            }
            std::vector<Json> messages;
            for (const auto& message : (*match)["messages"]) {
                if (!message.is_object()) {
                    error = path.string() + ": every message must be a JSON object";
                    return std::nullopt;
                }
                // The messages are copied out in file order, and the file's name without its
                // extension becomes the match id.
                messages.push_back(message);
            }
            world.matches_[path.stem().string()] = std::move(messages);
            if (const auto skip = match->find("skip_error"); skip != match->end() && skip->is_string())
                world.matchSkipErrors_[path.stem().string()] = skip->get<std::string>();
        }
    }
    return world;
}

// A plain reply wins over a variant table of the same endpoint. With a table, a listed field value
// picks its variant, while a missing or unlisted value falls back to the default. With values
// {"t1": "v1"} and no default, "t1" finds v1, but "t2" gives a null reply with endpointKnown true,
// which tells it apart from an unknown endpoint.
World::Found World::Find(const ApiRequest& request) const {
    Found found;
    if (auto plain = replies_.find(request.endpoint); plain != replies_.end()) {
        found.endpointKnown = true;
        found.reply = &plain->second;
        return found;
    }
    auto table = variants_.find(request.endpoint);
    if (table == variants_.end())
        return found;
    found.endpointKnown = true;
    const VariantTable& variants = table->second;
    std::string variant = variants.defaultVariant;
    if (auto value = request.Field(variants.field)) {
        if (auto chosen = variants.byValue.find(*value); chosen != variants.byValue.end()) {
            variant = chosen->second;
            found.chosenByValue = true;
        }
    }
    if (variant.empty())
        return found;
    found.variant = variant;
    found.reply = &variants.replies.at(variant);
    return found;
}

const std::vector<Json>* World::Match(const std::string& matchId) const {
    auto it = matches_.find(matchId);
    return it == matches_.end() ? nullptr : &it->second;
}

std::string World::MatchSkipError(const std::string& matchId) const {
    const auto it = matchSkipErrors_.find(matchId);
    return it == matchSkipErrors_.end() ? std::string() : it->second;
}

// Plain endpoints come first, then those with variants, each part sorted by its map. An endpoint
// that has both is listed twice.
std::vector<std::string> World::Endpoints() const {
    std::vector<std::string> endpoints;
    for (const auto& [endpoint, reply] : replies_)
        endpoints.push_back(endpoint);
    for (const auto& [endpoint, table] : variants_)
        endpoints.push_back(endpoint);
    return endpoints;
}

} // namespace Quorvela::DevServer
