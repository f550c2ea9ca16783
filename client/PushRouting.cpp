/*
 * Answers what a push message says and which page, options and slide it leads to. PageOf and
 * OptionsOf read the message's values through PushValue, and Bag turns the parsed options into
 * what a page switch takes. Text works on its own, from the plain text or from a localisation key
 * with arguments.
 */
#include "client/PushRouting.h"

#include "client/startup/PushPages.h"
#include "core/Config.h"
#include "platform/engine/Log.h"
#include "platform/i18n/Localization.h"

#include <regex>
#include <string_view>

namespace Quorvela {
namespace {
std::optional<std::string> PushValue(const std::optional<PushRouting::Data>& data, std::string_view key) {
    if (!data)
        return std::nullopt;
    // The first entry wins when a name occurs twice.
    for (const auto& [name, value] : *data)
        if (name == key)
            return value;
    return std::nullopt;
}
} // namespace

std::optional<std::string> PushRouting::Text(const std::optional<std::string>& text,
                                             const std::optional<std::string>& key,
                                             const std::optional<std::vector<std::string>>& args) {
    // Plain text wins over the key, and its arguments are then ignored.
    if (text && !text->empty())
        return text;
    if (!key || key->empty())
        return std::nullopt;
    // A key without a translation gives an empty text, not nullopt; a debug build shows the key
    // itself.
    std::string result = platform::Localization::Instance().TranslateOrEmpty("Push/" + *key);
    if (result.empty() && Config::DEBUG())
        result = *key;
    if (args) {
        static const std::regex placeholder(R"(%s|\[.+?\])");
        // Each argument fills the first placeholder left, of either form: "[name] scored %s" with
        // "Ann" and "2" becomes "Ann scored 2". Surplus arguments are dropped and surplus
        // placeholders stay.
        for (const auto& arg : *args) {
            std::smatch match;
            if (!std::regex_search(result, match, placeholder))
                break;
            // The match points into result, so the new text is built in full before it is
            // assigned.
            result = match.prefix().str() + arg + match.suffix().str();
        }
    }
    return result;
}

PageState PushRouting::PageOf(const std::optional<Data>& data) {
    const auto name = PushValue(data, "p");
    if (!name)
        return PageState::EMPTY;
    if (auto page = PushPages::Find(*name))
        return *page;
    platform::Log::Warning("push message names a page it may not open; ignored");
    return PageState::EMPTY;
}

PushRouting::PageOptions PushRouting::OptionsOf(const std::optional<Data>& data) {
    PageOptions options;
    if (!data)
        return options;
    if (const auto text = PushValue(data, "o")) {
        std::size_t start = 0;
        // For "id:5,tab:2" the pieces are "id:5" and "tab:2". After a trailing comma start equals
        // the size, which substr still accepts, and the empty piece is skipped without a warning.
        while (start <= text->size()) {
            const std::size_t comma = text->find(',', start);
            const std::string piece =
                text->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            const std::size_t colon = piece.find(':');
            if (colon == std::string::npos) {
                if (!piece.empty())
                    platform::Log::Warning("push option without a value skipped");
            } else {
                // The value ends at a second colon: "id:5:x" gives id the value "5".
                const std::size_t second = piece.find(':', colon + 1);
                options.entries.emplace_back(piece.substr(0, colon),
                                             piece.substr(colon + 1, second == std::string::npos
                                                                         ? std::string::npos
                                                                         : second - colon - 1));
            }
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    if (const auto slide = PushValue(data, "s"))
        options.slide = *slide;
    return options;
}

PageOptionsPtr PushRouting::PageOptions::Bag() const {
    // The qualified name is needed because PageOptions alone means the nested struct here.
    auto bag = Quorvela::PageOptions::FromEntries(entries);
    if (!slide.empty())
        bag->SetSlide(slide);
    return bag;
}

} // namespace Quorvela
