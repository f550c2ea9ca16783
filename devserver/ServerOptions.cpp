/*
 * Turns the argument list into a ServerOptions in a single pass, checking each value as it is read
 * and stopping at the first mistake with a message for the caller. What depends on several
 * arguments together, the required ones and the default content directory, is settled after the
 * loop, so arguments may come in any order.
 */
#include "devserver/ServerOptions.h"

#include <charconv>

namespace Quorvela::DevServer {

namespace {

constexpr const char* kUsage =
    "usage: quorvela-devserver --port P --world DIR [--content DIR] [--app-id ID] [--pace-ms N] "
    "[--first-gift-in S] [--test-routes]\n"
    "  --port P        port on 127.0.0.1; 0 picks a free one (printed as \"listening on 127.0.0.1:<port>\")\n"
    "  --world DIR     the sample world (replies/, matches/)\n"
    "  --content DIR   content files served below /content/ (default: DIR/content of the world)\n"
    "  --app-id ID     path of the live-match feed (default quor_dev)\n"
    "  --pace-ms N     milliseconds between two live-match messages (default 1000)\n"
    "  --first-gift-in S  seconds until each club's first login gift is due (default 0: at once)\n"
    "  --test-routes   enable /test/... routes and test feed controls\n";

// Accepts only text that is a number from end to end: "80" gives 80, while "80x" stops at the "x"
// and gives nothing, as do empty text and a value too large for long long.
std::optional<long long> Number(const std::string& text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool ValidAppId(const std::string& id) {
    if (id.empty())
        return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-'))
            return false;
    return true;
}

} // namespace

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& message,
                                                bool& help) {
    ServerOptions options;
    help = false;
    // Port 0 is a valid choice, so the port's value can't tell whether "--port" was given.
    bool havePort = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves the loop's own index onto the value, so the next round starts after it; as the
        // last argument an option gets nothing.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            help = true;
            message = kUsage;
            return std::nullopt;
        } else if (arg == "--test-routes") {
            options.testRoutes = true;
        } else if (arg == "--port" || arg == "--world" || arg == "--content" || arg == "--app-id" ||
                   arg == "--pace-ms" || arg == "--first-gift-in") {
            auto text = value();
            if (!text) {
                message = arg + " needs a value\n" + kUsage;
                return std::nullopt;
            }
            if (arg == "--port") {
                auto port = Number(*text);
                // The range has to be checked before the cast: 65536 would otherwise become 0 and
                // quietly ask for a free port.
                if (!port || *port < 0 || *port > 65535) {
                    message = "--port must be 0 to 65535\n";
                    return std::nullopt;
                }
                options.port = static_cast<unsigned short>(*port);
                havePort = true;
            } else if (arg == "--world") {
                options.world = *text;
            } else if (arg == "--content") {
                options.content = *text;
            } else if (arg == "--app-id") {
                if (!ValidAppId(*text)) {
                    message = "--app-id takes letters, digits, \"_\" and \"-\"\n";
                    return std::nullopt;
                }
                options.appId = *text;
            } else if (arg == "--first-gift-in") {
                auto seconds = Number(*text);
                if (!seconds || *seconds < 0 || *seconds > 864000) {
                    message = "--first-gift-in must be 0 to 864000\n";
                    return std::nullopt;
                }
                options.firstGiftIn = *seconds;
            } else {
                // This last branch takes whatever the list above lets through, so a new option
                // with a value needs its own branch before it.
                auto pace = Number(*text);
                if (!pace || *pace < 0 || *pace > 3600000) {
                    message = "--pace-ms must be 0 to 3600000\n";
                    return std::nullopt;
                }
                options.pace = std::chrono::milliseconds(*pace);
            }
        } else {
            message = "unknown argument " + arg + "\n" + kUsage;
            return std::nullopt;
        }
    }
    // An empty "--world" value counts as missing.
    if (!havePort || options.world.empty()) {
        message = std::string("--port and --world are required\n") + kUsage;
        return std::nullopt;
    }
    // Set only now because "--world" may follow "--content"; a world of "w" gives "w/content".
    if (options.content.empty())
        options.content = options.world / "content";
    return options;
}

} // namespace Quorvela::DevServer
