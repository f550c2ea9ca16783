/*
 * Turns the program's arguments into a filled-in CommandLine, or into nullopt with one message in
 * error, and holds the help text. Parse walks the list once from left to right, takes an option's
 * value from the argument after it and stops at the first bad one. Only when the whole list is
 * read does it check which options exclude each other. main() prints the message together with
 * Usage() when parsing fails, and Usage() alone for --help.
 */
#include "app/CommandLine.h"

#include <cmath>
#include <cstdlib>

namespace Quorvela {

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again as an option. With "--data --demo" it fails and leaves i alone, as
        // anything that starts with "--" counts as the next option. A single dash is let through:
        // "--seconds -5" gets its value here and is refused later for its sign.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // Parsing goes on after this flag, so "--help --nonsense" still ends in an error.
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--window") {
            line.window = true;
        } else if (arg == "--demo") {
            line.demo = true;
        } else if (arg == "--test-page") {
            line.testPage = true;
            // The name is optional: another option or the end of the list leaves testPageName
            // empty, which selects the plain developer test page. "--test-page --demo" sets both
            // flags, while "--test-page squad" is refused.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                line.testPageName = args[++i];
                if (line.testPageName != "model") {
                    error = "--test-page takes no name or \"model\"";
                    return std::nullopt;
                }
            }
        } else if (arg == "--screenshot") {
            if (!value(line.screenshotFolder))
                return std::nullopt;
        } else if (arg == "--data") {
            if (!value(line.dataFolder))
                return std::nullopt;
        } else if (arg == "--api") {
            if (!value(line.api))
                return std::nullopt;
        } else if (arg == "--cdn") {
            if (!value(line.cdn))
                return std::nullopt;
        } else if (arg == "--live") {
            if (!value(line.live))
                return std::nullopt;
        } else if (arg == "--push-message") {
            if (!value(line.pushMessage))
                return std::nullopt;
        } else if (arg == "--push") {
            if (!value(line.push))
                return std::nullopt;
        } else if (arg == "--open-notification") {
            if (!value(line.openNotification))
                return std::nullopt;
        } else if (arg == "--play") {
            if (!value(line.play))
                return std::nullopt;
        } else if (arg == "--record") {
            if (!value(line.record))
                return std::nullopt;
        } else if (arg == "--timings") {
            line.timings = true;
        } else if (arg == "--seconds") {
            std::string text;
            if (!value(text))
                return std::nullopt;
            char* end = nullptr;
            double s = std::strtod(text.c_str(), &end);
            // "abc" holds no number, "10s" stops at the s, and "inf" and "1e999" are not finite. 0
            // is refused too, because 0 in the field stands for no time limit.
            if (end == text.c_str() || *end != '\0' || !std::isfinite(s) || s <= 0) {
                error = "--seconds needs a positive number, not \"" + text + "\"";
                return std::nullopt;
            }
            line.seconds = s;
        } else {
            error = "unknown option \"" + arg + "\"";
            return std::nullopt;
        }
    }
    // Checked after the loop, so the result does not depend on which of the two options came
    // first.
    if (line.headless && line.window) {
        error = "--headless and --window exclude each other";
        return std::nullopt;
    }
    if (line.headless && !line.record.empty()) {
        error = "--record takes what a person does in a window, not --headless";
        return std::nullopt;
    }
    return line;
}

std::string CommandLine::Usage() {
    // Parse does not read this text, so a new option has to be added in both places.
    return "usage: quorvela [options]\n"
           "  --headless          run without a window (no drawing)\n"
           "  --window            open a window (the default when a display is present)\n"
           "  --screenshot DIR    write a PNG of every shown page into DIR\n"
           "  --seconds S         stop after S seconds of frames\n"
           "  --data DIR          data folder (default: $XDG_DATA_HOME/quorvela)\n"
           "  --api URL           game server address\n"
           "  --cdn URL           content server address\n"
           "  --live URL          live-match host\n"
           "  --push URL          push-registration service address\n"
           "  --push-message JSON deliver this push message as if it had arrived\n"
           "  --open-notification JSON  start as if a notification with this intent data was tapped\n"
           "  --demo              show the interface demo canvas and the 3D demo\n"
           "  --test-page [model] testing mode: the developer test page (or model page) follows the login\n"
           "  --play FILE         run the play script beside the frame loop; exit 3 at its first failed "
           "step\n"
           "  --record FILE       write what is tapped, dragged and typed in the window as a play script\n"
           "  --timings           log the first frame, \"public/connect\" sent and its reply handled, in ms\n"
           "                      since the program started\n"
           "  --help              this text\n";
}

} // namespace Quorvela
