/*
 * Turns right-to-left text into the order in which a left-to-right renderer has to draw it, while
 * its rich-text tags keep covering the same characters. Tokens separates the tags from the text,
 * Shape joins the letters, WriteLine asks ICU for the visual order of one line, and Writer puts
 * the tags back around whatever it is given. They share one index: unit i of the token text, the
 * shaped text, the dropped flags and the state list is the same place. A step that added or
 * removed units in one of these alone would attach tags to the wrong characters.
 */
#include "platform/i18n/RightToLeft.h"

#include "platform/engine/Log.h"
#include "platform/text/RichTextTag.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>
#include <unicode/utf16.h>

#include <cstdint>
#include <vector>

namespace platform {

namespace {

constexpr UChar kObject = 0xFFFC; // stands for an icon or another tag that takes a place in the line
constexpr std::string_view kNoParseCloser = "</noparse>";

// Positions change here from UTF-8 bytes to UTF-16 code units: an Arabic letter of two bytes
// becomes one unit, a character above U+FFFF becomes two. Ill-formed bytes turn into U+FFFD.
icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// Digits do not count, not even Arabic-Indic ones, which have a direction class of their own; a
// line of numbers alone is therefore left in its order. The controls that open a right-to-left run
// do count.
bool IsRightToLeft(UChar32 c) {
    switch (u_charDirection(c)) {
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
    case U_RIGHT_TO_LEFT_EMBEDDING:
    case U_RIGHT_TO_LEFT_OVERRIDE:
    case U_RIGHT_TO_LEFT_ISOLATE:
        return true;
    default:
        return false;
    }
}

bool IsMark(UChar32 c) {
    auto category = u_charType(c);
    return category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK ||
           category == U_COMBINING_SPACING_MARK;
}

// The text split into the characters the bidirectional algorithm orders and the style tags around them.
// Every code unit knows the tags open over it (a state) and, when it stands for a tag that keeps a place
// in the line (<br>, <sprite>, a stray closer), that tag's text.
class Tokens {
public:
    struct StyleTag {
        std::string open;
        std::string close;
        // A view, not a copy: only Pop reads it, and Pop runs only while the constructor does.
        std::string_view name;
    };

    explicit Tokens(std::string_view text) {
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t next = text.find('<', pos);
            if (next == std::string_view::npos)
                next = text.size();
            AddText(text.substr(pos, next - pos));
            pos = next;
            if (pos >= text.size())
                break;
            auto tag = RichTextTag::Read(text, pos);
            // A '<' that starts no tag is ordinary text. Stepping one byte past it keeps the loop
            // moving.
            if (!tag) {
                AddText("<");
                ++pos;
                continue;
            }
            std::string_view tagText = text.substr(pos, tag->bytes);
            pos += tag->bytes;
            switch (tag->kind) {
            case RichTextTag::Kind::Open:
                Push(tagText, tag->name);
                if (tag->name == "noparse") {
                    std::size_t end = RichTextTag::NoParseEnd(text, pos);
                    // Without a closer the rest of the text is literal, and noparse stays in the
                    // current state, so Finish leaves it open.
                    if (end == std::string_view::npos) {
                        AddText(text.substr(pos));
                        pos = text.size();
                    } else {
                        AddText(text.substr(pos, end - pos));
                        Pop("noparse", text.substr(end, kNoParseCloser.size()));
                        pos = end + kNoParseCloser.size();
                    }
                }
                break;
            case RichTextTag::Kind::Close:
                // A closer that matches no open tag changes no state; it keeps its place in the
                // line as an object and is written back as it was.
                if (!Pop(tag->name, tagText))
                    AddPlaceholder(kObject, tagText);
                break;
            case RichTextTag::Kind::LineBreak:
                // Standing in as a newline makes Fix end the line here, while Unit still writes
                // the tag's own text.
                AddPlaceholder(u'\n', tagText);
                break;
            case RichTextTag::Kind::Sprite:
            case RichTextTag::Kind::Position:
                AddPlaceholder(kObject, tagText);
                break;
            }
        }
    }

    // The next two vectors grow with this string, one entry per code unit, so both halves of a
    // surrogate pair have the same state.
    icu::UnicodeString text;
    std::vector<int> state;       // per code unit, an index into states
    std::vector<int> placeholder; // per code unit, an index into placeholders, or -1
    std::vector<std::string> placeholders;
    std::vector<StyleTag> tags;
    // State 0 is the empty list: no tag is open.
    std::vector<std::vector<int>> states{{}}; // each a list of indexes into tags, outermost first
    int current = 0;                          // the state at the end: tags the text leaves open

private:
    void AddText(std::string_view utf8) {
        if (utf8.empty())
            return;
        icu::UnicodeString piece = FromUtf8(utf8);
        text.append(piece);
        state.insert(state.end(), piece.length(), current);
        placeholder.insert(placeholder.end(), piece.length(), -1);
    }

    void AddPlaceholder(UChar standIn, std::string_view tagText) {
        text.append(standIn);
        state.push_back(current);
        placeholder.push_back(static_cast<int>(placeholders.size()));
        placeholders.emplace_back(tagText);
    }

    void Push(std::string_view tagText, std::string_view name) {
        // The closer built here serves a tag the text never closes, which may still have to be
        // closed around a piece moved elsewhere in the line.
        tags.push_back({std::string(tagText), "</" + std::string(name) + ">", name});
        // States are added and never edited, because earlier code units refer to them by index.
        std::vector<int> next = states[current];
        next.push_back(static_cast<int>(tags.size()) - 1);
        states.push_back(std::move(next));
        current = static_cast<int>(states.size()) - 1;
    }

    // Closes the innermost open tag of that name, even when others were opened inside it. For
    // <b><i>x</b>y, x has the state [0, 1] and y has [1]: the tag i stays open over y though b has
    // ended. Returns false, with nothing changed, when no such tag is open.
    bool Pop(std::string_view name, std::string_view closerText) {
        std::vector<int> next = states[current];
        for (auto it = next.rbegin(); it != next.rend(); ++it) {
            if (tags[*it].name != name)
                continue;
            // The closer as the text spells it replaces the built one, and is then used at every
            // place where this tag is closed.
            tags[*it].close = std::string(closerText);
            // The base of a reverse iterator lies one element further on, so the iterator is
            // advanced first to erase the element it points at.
            next.erase(std::next(it).base());
            states.push_back(std::move(next));
            current = static_cast<int>(states.size()) - 1;
            return true;
        }
        return false;
    }
};

// Writes the characters in visual order, opening and closing tags so that each character has the same
// tags around it as before.
class Writer {
public:
    Writer(const Tokens& tokens, const icu::UnicodeString& shaped) : tokens_(tokens), shaped_(shaped) {}

    void Character(int index, UChar32 c) {
        Enter(tokens_.state[index]);
        out_.append(c);
    }
    // Writes one code unit as it stands, or the tag it stands for. The halves of a surrogate pair
    // may come through here one by one: their state is the same, so no tag gets between them.
    void Unit(int index) {
        Enter(tokens_.state[index]);
        int placeholder = tokens_.placeholder[index];
        if (placeholder >= 0)
            out_.append(FromUtf8(tokens_.placeholders[placeholder]));
        else
            out_.append(shaped_[index]);
    }

    std::string Finish() {
        // The last character written need not be the last of the source. Moving to the final state
        // closes what the text closed and leaves open, or opens again, what it left open.
        Enter(tokens_.current);
        std::string result;
        out_.toUTF8String(result);
        return result;
    }

private:
    // Moves from the open tags to those of the target state, touching only what follows their
    // common beginning. From [0, 1] to [0, 2] it closes tag 1 and opens tag 2; tag 0 stays open.
    // Closing runs from the innermost outwards, so the output stays nested even where the source
    // overlapped.
    void Enter(int stateIndex) {
        const auto& target = tokens_.states[stateIndex];
        std::size_t common = 0;
        while (common < open_.size() && common < target.size() && open_[common] == target[common])
            ++common;
        while (open_.size() > common) {
            out_.append(FromUtf8(tokens_.tags[open_.back()].close));
            open_.pop_back();
        }
        for (std::size_t i = common; i < target.size(); ++i) {
            out_.append(FromUtf8(tokens_.tags[target[i]].open));
            open_.push_back(target[i]);
        }
    }

    const Tokens& tokens_;
    const icu::UnicodeString& shaped_;
    std::vector<int> open_;
    icu::UnicodeString out_;
};

// Arabic letters in their joined forms; the code units a lam-alef ligature freed are marked to be dropped.
icu::UnicodeString Shape(const icu::UnicodeString& text, std::vector<bool>& dropped) {
    const int32_t length = text.length();
    dropped.assign(length, false);
    if (length == 0)
        return text;
    std::vector<UChar> shaped(length);
    UErrorCode status = U_ZERO_ERROR;
    // The output has exactly the input's length: where lam and alef merge, the unit left over
    // becomes a space beside the ligature. That keeps the shared index valid.
    u_shapeArabic(text.getBuffer(), length, shaped.data(), length,
                  U_SHAPE_LETTERS_SHAPE | U_SHAPE_LAMALEF_NEAR | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
    if (U_FAILURE(status)) {
        Log::Warning(std::string("RightToLeft: Arabic shaping failed: ") + u_errorName(status));
        return text;
    }
    for (int32_t i = 0; i < length; ++i) {
        // A space that was no space before is such a leftover; spaces of the text itself are kept.
        dropped[i] = text[i] != u' ' && shaped[i] == u' ';
        // Vowel marks stay combining marks, drawn over the letter before them, rather than spacing forms.
        if (!U16_IS_SURROGATE(text[i]) && IsMark(text[i]))
            shaped[i] = text[i];
    }
    return icu::UnicodeString(shaped.data(), length);
}

// The first code unit of the character or letter-with-marks each code unit of [begin, end) belongs to.
std::vector<int32_t> Clusters(const icu::UnicodeString& text, int32_t begin, int32_t end) {
    std::vector<int32_t> start(end - begin);
    int32_t i = begin;
    while (i < end) {
        int32_t first = i;
        UChar32 c;
        // U16_NEXT advances i past a whole character, so both halves of a surrogate pair get the
        // same start. A letter at 4 with marks at 5 and 6 yields 4, 4, 4.
        U16_NEXT(text.getBuffer(), i, end, c);
        for (int32_t k = first; k < i; ++k)
            start[k - begin] = first;
        (void)c;
        while (i < end) {
            int32_t markStart = i;
            UChar32 mark;
            U16_NEXT(text.getBuffer(), i, end, mark);
            if (!IsMark(mark)) {
                // The character just read begins the next cluster, so the position goes back to
                // it.
                i = markStart;
                break;
            }
            for (int32_t k = markStart; k < i; ++k)
                start[k - begin] = first;
        }
    }
    return start;
}

void WriteLine(const Tokens& tokens, const icu::UnicodeString& shaped, const std::vector<bool>& dropped,
               int32_t begin, int32_t end, Writer& writer) {
    auto writeLogical = [&](int32_t from, int32_t to) {
        for (int32_t i = from; i < to; ++i)
            if (!dropped[i])
                writer.Unit(i);
    };
    const int32_t length = end - begin;
    bool hasRightToLeft = false;
    // Decided for each line by itself, so a purely Latin line in a mixed text keeps its order and
    // is not laid out with a right-to-left base.
    for (int32_t i = begin; i < end && !hasRightToLeft;) {
        UChar32 c;
        U16_NEXT(shaped.getBuffer(), i, end, c);
        hasRightToLeft = IsRightToLeft(c);
    }
    if (!hasRightToLeft)
        return writeLogical(begin, end);

    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUBiDiPointer bidi(ubidi_openSized(length, 0, &status));
    // ICU calls do nothing once the status holds a failure, so one check after the last call
    // covers them all. The base level is right-to-left even when the line begins with a Latin
    // word.
    ubidi_setPara(bidi.getAlias(), shaped.getBuffer() + begin, length, UBIDI_RTL, nullptr, &status);
    std::vector<int32_t> visual(length);
    ubidi_getVisualMap(bidi.getAlias(), visual.data(), &status);
    const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);
    if (U_FAILURE(status) || levels == nullptr) {
        Log::Warning(std::string("RightToLeft: reordering failed: ") + u_errorName(status));
        // A line that cannot be reordered is still written, in logical order, so no text is lost.
        return writeLogical(begin, end);
    }

    std::vector<int32_t> cluster = Clusters(shaped, begin, end);
    std::vector<bool> written(length, false);
    for (int32_t logical : visual) {
        if (logical < 0 || logical >= length)
            continue; // only inserted marks have no logical index
        // In a right-to-left run a mark comes up before its letter. For a letter at 0, its mark at
        // 1 and a letter at 2 the visual order is 2, 1, 0: index 1 leads to cluster 0, which is
        // written whole, letter then mark, and index 0 is then skipped as written.
        int32_t first = cluster[logical];
        if (written[first - begin])
            continue;
        written[first - begin] = true;
        int32_t i = first;
        bool base = true;
        while (i < end && cluster[i - begin] == first) {
            int32_t at = i;
            if (tokens.placeholder[at] >= 0) {
                writer.Unit(at);
                ++i;
            } else {
                UChar32 c;
                U16_NEXT(shaped.getBuffer(), i, end, c);
                // An odd level means the character runs right to left, where an opening bracket
                // has to be drawn as a closing one. Levels count from the start of the line, hence
                // the subtraction.
                if (base && (levels[at - begin] & 1) && u_isMirrored(c))
                    c = u_charMirror(c);
                if (!dropped[at])
                    writer.Character(at, c);
            }
            base = false;
        }
    }
}

} // namespace

bool RightToLeft::HasRightToLeft(std::string_view text) {
    icu::UnicodeString unicode = FromUtf8(text);
    for (int32_t i = 0; i < unicode.length();) {
        UChar32 c = unicode.char32At(i);
        if (IsRightToLeft(c))
            return true;
        i += U16_LENGTH(c);
    }
    return false;
}

std::string RightToLeft::Fix(std::string_view text) {
    // Returning before any tokenizing hands such text back byte for byte.
    if (!HasRightToLeft(text))
        return std::string(text);
    Tokens tokens(text);
    std::vector<bool> dropped;
    icu::UnicodeString shaped = Shape(tokens.text, dropped);
    Writer writer(tokens, shaped);
    int32_t lineStart = 0;
    // The loop goes one past the end so that the last line, which no newline follows, is written
    // too.
    for (int32_t i = 0; i <= shaped.length(); ++i) {
        if (i < shaped.length() && shaped[i] != u'\n')
            continue;
        WriteLine(tokens, shaped, dropped, lineStart, i, writer);
        // The break is written between the lines and never reordered; for a <br> this writes the
        // tag.
        if (i < shaped.length())
            writer.Unit(i);
        lineStart = i + 1;
    }
    return writer.Finish();
}

} // namespace platform
