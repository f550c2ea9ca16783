/*
 * Turns the text of a play script into a list of PlaySteps and stops at the first line it cannot
 * read. Load reads the file and hands its text to Parse, which takes it line by line: Trim cuts
 * the ends, Split makes Words, and Read picks the action from the first word and fills the step
 * from the others. Reasons travel as strings, where an empty one means success, and the callers
 * add the place in front: Parse the line number, Load the file name. Lines do not affect one
 * another, apart from the running line count.
 */
#include "platform/play/PlayScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// The quoted flag outlives the quotes themselves, because it changes meaning later: a quoted
// target is a label, a quoted "to" or "at" is no keyword, and a quoted number is no number.
struct Word {
    std::string text;
    bool quoted = false;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // The carriage return is cut at the end only, so a file with Windows line ends parses the same
    // as one without.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits at spaces; false with a reason on an unclosed quote.
bool Split(std::string_view line, std::vector<Word>& words, std::string& why) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        Word w;
        // A quote opens a quoted word only at the word's start. In a"b c" the quotes are plain
        // characters and the words are a"b and c". After a closing quote the next word may follow
        // without a space.
        if (line[i] == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash escapes just a quote or another backslash; before any other
                // character it stays in the text, so "a\n" keeps both the backslash and the n.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\'))
                    c = line[i++];
                w.text += c;
            }
            if (!closed) {
                why = "a quote is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                w.text += line[i++];
        }
        words.push_back(std::move(w));
    }
    return true;
}

// Accepts a word only when the whole of it is a finite number: "1.5" and "-20" pass, while "5s"
// stops before the end and "inf" fails the last test. Out may have been written even when the
// result is false.
bool Number(const Word& w, double& out) {
    if (w.quoted || w.text.empty())
        return false;
    const char* end = w.text.data() + w.text.size();
    auto [at, ec] = std::from_chars(w.text.data(), end, out);
    return ec == std::errc() && at == end && std::isfinite(out);
}

// The rest of the line from word `from` on as one text: a single quoted word as it is, else the words
// joined by one space.
std::string Rest(const std::vector<Word>& words, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i)
        out += (i > from ? " " : "") + words[i].text;
    return out;
}

PlayTarget TargetOf(const Word& w) {
    return {w.text, w.quoted};
}

// Fills the step from the words; "" when they make a step, else why not.
std::string Read(const std::vector<Word>& w, PlayStep& step) {
    // Needs at least one word. Parse guarantees it, since a trimmed line that is not empty starts
    // with a character that begins a word.
    const std::string& verb = w[0].text;
    const std::size_t n = w.size();
    auto seconds = [&](std::size_t at, double& out) -> std::string {
        if (!Number(w[at], out) || out < 0)
            return "\"" + w[at].text + "\" is not a number of seconds";
        return "";
    };
    // The optional time-out is the last word, at index `at`. With at = 3, three words keep the
    // default, a fourth must be a number of seconds, and a fifth is refused.
    auto timeout = [&](std::size_t at) -> std::string {
        step.seconds = PlayScript::kDefaultTimeout;
        if (n == at + 1)
            return seconds(at, step.seconds);
        return n == at ? "" : "too many words";
    };
    if (w[0].quoted)
        return "a step starts with its name, not a quoted word";
    // "at FX FY" after a tap's or a press's words: the point of the target, in fractions of its rect.
    auto point = [&](std::size_t at, const char* usage) -> std::string {
        // Reads three words starting at `at`, so the caller must have checked the word count
        // first: tap calls it with 2 of 5 words, press with 3 of 6.
        double fx = 0, fy = 0;
        if (w[at].text != "at" || w[at].quoted || !Number(w[at + 1], fx) || !Number(w[at + 2], fy))
            return usage;
        if (fx < 0 || fx > 1 || fy < 0 || fy > 1)
            return "a point's fractions lie between 0 and 1";
        step.point = Vec2{static_cast<float>(fx), static_cast<float>(fy)};
        return "";
    };
    if (verb == "tap") {
        step.action = PlayAction::Tap;
        const char* usage = "tap takes one target, and may take \"at\" FX FY";
        if (n != 2 && n != 5)
            return usage;
        step.target = TargetOf(w[1]);
        return n == 5 ? point(2, usage) : "";
    }
    if (verb == "press") {
        step.action = PlayAction::Press;
        const char* usage = "press takes a target and seconds, and may take \"at\" FX FY";
        if (n != 3 && n != 6)
            return usage;
        step.target = TargetOf(w[1]);
        if (n == 6)
            if (std::string why = point(3, usage); !why.empty())
                return why;
        // The length sits at index 2 in both forms, as in press Ball 1.5 at 0.5 1, where the
        // point's words follow it.
        return seconds(2, step.seconds);
    }
    if (verb == "drag") {
        // The word count is 4 in both drag forms, so the unquoted "to" in the middle tells them
        // apart. It must be tested first, because "to" would fail as a number below.
        if (n == 4 && w[2].text == "to" && !w[2].quoted) {
            step.action = PlayAction::DragTo;
            step.target = TargetOf(w[1]);
            step.target2 = TargetOf(w[3]);
            return "";
        }
        step.action = PlayAction::Drag;
        double dx = 0, dy = 0;
        if (n != 4 || !Number(w[2], dx) || !Number(w[3], dy))
            return "drag takes a target and DX DY, or a target, \"to\" and a target";
        step.target = TargetOf(w[1]);
        step.delta = {static_cast<float>(dx), static_cast<float>(dy)};
        return "";
    }
    if (verb == "swipe") {
        step.action = PlayAction::Swipe;
        if (n != 2 ||
            (w[1].text != "left" && w[1].text != "right" && w[1].text != "up" && w[1].text != "down"))
            return "swipe takes left, right, up or down";
        step.word = w[1].text;
        return "";
    }
    if (verb == "scroll") {
        step.action = PlayAction::Scroll;
        double dy = 0;
        if (n != 3 || !Number(w[2], dy))
            return "scroll takes a target and DY";
        step.target = TargetOf(w[1]);
        step.delta = {0, static_cast<float>(dy)};
        return "";
    }
    if (verb == "type") {
        step.action = PlayAction::Type;
        if (n < 2)
            return "type takes a text";
        // The words are joined again, so type a   b gives "a b". A text whose inner spaces matter
        // has to be quoted as one word.
        step.text = Rest(w, 1);
        return "";
    }
    if (verb == "key") {
        step.action = PlayAction::KeyBack;
        if (n != 2 || w[1].text != "back")
            return "the only key is back";
        return "";
    }
    if (verb == "wait") {
        step.action = PlayAction::Wait;
        if (n != 2)
            return "wait takes seconds";
        return seconds(1, step.seconds);
    }
    if (verb == "screenshot") {
        step.action = PlayAction::Screenshot;
        if (n != 2 || w[1].text.empty())
            return "screenshot takes a name";
        // The allowed characters leave out dots and path separators, so a name cannot point into
        // another folder. The cast is needed because isalnum is undefined for negative char
        // values.
        for (char c : w[1].text)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'))
                return "a screenshot's name holds only letters, digits, '-' and '_'";
        step.text = w[1].text;
        return "";
    }
    if (verb == "wait-for" || verb == "expect") {
        // Both verbs share the page and shown kinds. The kinds gone, log and request exist for
        // wait-for alone, pointing and text for expect alone, so expect gone falls through to the
        // unknown kind message.
        const bool wait = verb == "wait-for";
        if (n < 3)
            return verb + " takes a kind and what to look for";
        const std::string& kind = w[1].text;
        if (kind == "page") {
            step.action = wait ? PlayAction::WaitForPage : PlayAction::ExpectPage;
            step.word = w[2].text;
            return wait ? timeout(3) : (n == 3 ? "" : "too many words");
        }
        if (kind == "shown") {
            step.action = wait ? PlayAction::WaitForShown : PlayAction::ExpectShown;
            step.target = TargetOf(w[2]);
            return wait ? timeout(3) : (n == 3 ? "" : "too many words");
        }
        if (wait && kind == "gone") {
            step.action = PlayAction::WaitForGone;
            step.target = TargetOf(w[2]);
            return timeout(3);
        }
        if (wait && kind == "log") {
            step.action = PlayAction::WaitForLog;
            // Takes no time-out from the script, since every remaining word belongs to the text:
            // in wait-for log loaded 5 the text looked for is "loaded 5".
            step.seconds = PlayScript::kDefaultTimeout;
            step.text = Rest(w, 2);
            return "";
        }
        if (wait && kind == "request") {
            step.action = PlayAction::WaitForRequest;
            step.text = w[2].text;
            return timeout(3);
        }
        if (!wait && kind == "pointing") {
            step.action = PlayAction::ExpectPointing;
            if (n != 4)
                return "expect pointing takes a pointer and a target";
            step.target = TargetOf(w[2]);
            step.target2 = TargetOf(w[3]);
            return "";
        }
        if (!wait && kind == "text") {
            step.action = PlayAction::ExpectText;
            if (n < 4)
                return "expect text takes a target and a text";
            step.target = TargetOf(w[2]);
            // The target is one word and all that follows is the expected text, so expect text
            // Score 10 points looks for "10 points" without quotes.
            step.text = Rest(w, 3);
            return "";
        }
        return "unknown " + verb + " kind \"" + kind + "\"";
    }
    return "unknown step \"" + verb + "\"";
}

} // namespace

std::string PlayTarget::Written() const {
    return text ? PlayScript::Quote(name) : name;
}

// Escapes exactly the two characters that Split unescapes, so a word on a single line comes back
// unchanged when parsed.
std::string PlayScript::Quote(std::string_view word) {
    std::string out = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::optional<PlayScript> PlayScript::Parse(std::string_view text, std::string& error) {
    PlayScript script;
    int number = 0;
    // The test is <= so that the position just past the last newline still counts as a line, an
    // empty one. With no newline left, end becomes the text's size and start passes it, which ends
    // the loop.
    for (std::size_t start = 0; start <= text.size();) {
        // Counted before blank lines and comments are skipped, so the number matches what an
        // editor shows.
        ++number;
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<Word> words;
        std::string why;
        PlayStep step;
        step.line = number;
        step.source = std::string(line);
        // Read runs only when Split succeeded, and whichever failed has left its reason in why. A
        // step that Read filled halfway is dropped with the return.
        if (!Split(line, words, why) || !(why = Read(words, step)).empty()) {
            error = "line " + std::to_string(number) + ": " + why + ": " + std::string(line);
            return std::nullopt;
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

std::optional<PlayScript> PlayScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file leaves the stream's text empty, which Parse accepts as a script without steps.
    text << in.rdbuf();
    auto script = Parse(text.str(), error);
    if (!script)
        error = file.string() + ": " + error;
    return script;
}

} // namespace platform
