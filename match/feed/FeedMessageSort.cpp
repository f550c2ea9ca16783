/*
 * Checks a text as strict JSON in a single forward pass and notes which known keys its top-level
 * object has, without building a document. FeedMessageSort::Of runs a Scanner, whose Document loop
 * tracks the nesting and hands each value or key to the small readers for strings, numbers and
 * literals. Those readers share the cursor p_: each starts on the first character of its piece and
 * leaves the cursor just past it on success. A false from any of them ends the scan, and the
 * caller then gets a result with every flag false.
 */
#include "match/feed/FeedMessageSort.h"

#include "platform/engine/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Quorvela::VornicConnection {

namespace {

// The 256th open bracket is accepted and the 257th refuses the text.
constexpr std::size_t kMaxDepth = 256;

// Bytes a string may hold as they are: printable ASCII apart from the quote and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
    // Entries from 0x80 up stay false, so the byte loop in String stops at every multi-byte
    // character and Utf8 gets to check it.
    std::array<bool, 256> table{};
    for (int c = 0x20; c < 0x80; ++c)
        table[c] = c != '"' && c != '\\';
    return table;
}();

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Whether any of eight bytes needs a closer look in a string: below 0x20, a quote, a backslash or not
// ASCII. Lets plain text go by a word at a time.
bool HasSpecialByte(std::uint64_t word) {
    // Subtracting 1 sets the top bit of a zero byte, and ~x rules out bytes that had it already.
    // The XORs below turn a quote or a backslash into such a zero byte.
    auto hasZero = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighBits; };
    // A byte of 0x1F becomes 0xFF and is flagged, while 0x20 becomes 0 and is not. A borrow can
    // wrongly flag the next byte up, but only out of a byte that is flagged itself, so the answer
    // for the whole word holds.
    const std::uint64_t control = (word - kOnes * 0x20) & ~word & kHighBits;
    return (control | hasZero(word ^ (kOnes * '"')) | hasZero(word ^ (kOnes * '\\')) | (word & kHighBits)) !=
           0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}

// One pass over the text, checking the grammar as the document reader would, without keeping values.
class Scanner {
public:
    explicit Scanner(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    FeedMessageSort Run() {
        FeedMessageSort sort;
        SkipSpace();
        // Keys are noted before the rest of the text is checked, so a failure returns a fresh
        // result instead of the flags gathered so far.
        if (p_ >= end_ || *p_ != '{' || !Document(sort))
            return {};
        sort.isObject = true;
        return sort;
    }

private:
    enum class Next { Value, Key, AfterValue };

    // Keeps the open brackets in a vector instead of recursing, so deep nesting costs no call
    // stack. In {"min":[1,2]} the brace is pushed and "min" noted at depth 1; the bracket is
    // pushed, the comma leads to another value because '[' is on top, and the two closers empty
    // the vector. Only white space may follow.
    bool Document(FeedMessageSort& sort) {
        std::vector<char> open;
        Next next = Next::Value;
        for (;;) {
            SkipSpace();
            if (p_ >= end_)
                return false;
            switch (next) {
            case Next::Value:
                if (*p_ == '{' || *p_ == '[') {
                    if (open.size() == kMaxDepth)
                        return false;
                    const char bracket = *p_++;
                    open.push_back(bracket);
                    SkipSpace();
                    // An empty object or array has to be closed here, because the Key and Value
                    // states accept no closing bracket. That is also what refuses a trailing
                    // comma, as in [1,].
                    if (p_ < end_ && *p_ == (bracket == '{' ? '}' : ']')) {
                        ++p_;
                        open.pop_back();
                        if (open.empty()) {
                            SkipSpace();
                            return p_ == end_;
                        }
                        next = Next::AfterValue;
                    } else {
                        next = bracket == '{' ? Next::Key : Next::Value;
                    }
                    continue;
                }
                if (!Scalar())
                    return false;
                next = Next::AfterValue;
                continue;
            case Next::Key: {
                const char* start = p_;
                bool escaped = false;
                if (*p_ != '"' || !String(escaped))
                    return false;
                SkipSpace();
                if (p_ >= end_ || *p_ != ':')
                    return false;
                ++p_;
                SkipSpace();
                // Depth 1 means a key of the outermost object, since Run lets no other value start
                // the text. If the text ends after the colon, '\0' is passed and the next round of
                // the loop fails.
                if (open.size() == 1)
                    NoteKey(sort, start, escaped, p_ < end_ ? *p_ : '\0');
                next = Next::Value;
                continue;
            }
            // open is not empty in this state: Run guarantees an outer brace, and closing the last
            // bracket returns at once. open.back() relies on that.
            case Next::AfterValue:
                if (*p_ == ',') {
                    ++p_;
                    next = open.back() == '{' ? Next::Key : Next::Value;
                    continue;
                }
                if (*p_ != (open.back() == '{' ? '}' : ']'))
                    return false;
                ++p_;
                open.pop_back();
                if (open.empty()) {
                    SkipSpace();
                    return p_ == end_;
                }
                continue;
            }
        }
    }

    bool Scalar() {
        switch (*p_) {
        case '"': {
            bool escaped = false;
            if (!String(escaped))
                return false;
            break;
        }
        case 't':
            if (!Literal("true"))
                return false;
            break;
        case 'f':
            if (!Literal("false"))
                return false;
            break;
        case 'n':
            if (!Literal("null"))
                return false;
            break;
        // Whatever starts no other scalar goes to Number, which refuses it unless it begins with a
        // minus sign or a digit.
        default:
            if (!Number())
                return false;
        }
        return true;
    }

    // valueStart is the first character of the key's value (checked later with the rest).
    static void NoteKey(FeedMessageSort& sort, const char* start, bool escaped, char valueStart) {
        // start is the opening quote of a key already checked whole.
        const char* close = start + 1;
        // No end check is needed, because String has already found the closing quote. Stepping two
        // characters over a backslash keeps an escaped quote from ending the key early.
        while (*close != '"')
            close += *close == '\\' ? 2 : 1;
        std::string_view raw(start + 1, static_cast<std::size_t>(close - start - 1));
        std::string decoded;
        if (escaped) {
            // The added 2 takes in both quotes, so the parser sees a complete JSON string. decoded
            // is declared outside this block because raw points into it for the comparisons below.
            decoded = platform::Json::parse(std::string_view(start, raw.size() + 2)).get<std::string>();
            raw = decoded;
        }
        if (raw == "subscribed")
            sort.hasSubscribed = true;
        else if (raw == "unsubscribed")
            sort.hasUnsubscribed = true;
        else if (raw == "match_end")
            sort.endsMatch = true;
        // The keys that make a message, each with a value (null counts as none); the others a message
        // carries ("data", "club_id", "min_total", "min_length_ms", "postmatch") make none on their own.
        static constexpr std::string_view kMessageKeys[] = {"match_end", "half", "min", "pause",
                                                            "skip_error"};
        // Keys whose value is an object.
        static constexpr std::string_view kObjectKeys[] = {"catchup", "online"};
        // In valid JSON null is the only value that starts with 'n', so one character is enough to
        // tell it.
        if (valueStart != 'n' &&
            std::find(std::begin(kMessageKeys), std::end(kMessageKeys), raw) != std::end(kMessageKeys))
            sort.isFeedMessage = true;
        // A subscription's answer is one whatever its value.
        if (sort.hasSubscribed || sort.hasUnsubscribed)
            sort.isFeedMessage = true;
        // {"online":{}} counts as a feed message, {"online":3} does not.
        if (valueStart == '{' &&
            std::find(std::begin(kObjectKeys), std::end(kObjectKeys), raw) != std::end(kObjectKeys))
            sort.isFeedMessage = true;
    }

    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
            ++p_;
    }

    // Looks no further than the word itself: in "truex" the word passes and Document then refuses
    // the 'x', which is neither a comma nor a closer.
    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return false;
        p_ += word.size();
        return true;
    }

    bool Digits() {
        if (p_ >= end_ || !IsDigit(*p_))
            return false;
        while (p_ < end_ && IsDigit(*p_))
            ++p_;
        return true;
    }

    bool Number() {
        const char* start = p_;
        if (p_ < end_ && *p_ == '-')
            ++p_;
        if (p_ >= end_)
            return false;
        // A leading zero stands alone. In "01" the cursor stops at the 1, which Document refuses
        // as it expects a comma or a closer.
        if (*p_ == '0')
            ++p_;
        else if (!Digits())
            return false;
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (!Digits())
                return false;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-'))
                ++p_;
            if (!Digits())
                return false;
        }
        return Finite(std::string_view(start, static_cast<std::size_t>(p_ - start)));
    }

    // The document reader refuses a number past the range of a double (a number too small reads as zero).
    static bool Finite(std::string_view number) {
        // Only an exponent or some 300 digits can leave the range; most numbers are short.
        if (number.size() < 300 && number.find_first_of("eE") == std::string_view::npos)
            return true;
        double value = 0;
        // from_chars takes the end of the number explicitly and ignores the locale. It reports
        // overflow and underflow with the same error, hence the work below.
        const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
        if (result.ec != std::errc::result_out_of_range)
            return true;
        // Out of range either way: the power of ten of the leading digit tells which.
        const std::size_t mark = number.find_first_of("eE");
        const std::string_view mantissa = number.substr(0, mark);
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t first = mantissa.find_first_of("123456789");
        if (first == std::string_view::npos)
            return true; // zero
        // "123.4" gives 2 and "0.005" gives -3. A minus sign shifts both positions equally and
        // drops out of the difference.
        long power = first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
        long exponent = 0;
        bool negative = false;
        if (mark != std::string_view::npos) {
            std::size_t at = mark + 1;
            negative = number[at] == '-';
            if (number[at] == '+' || number[at] == '-')
                ++at;
            // Stopping once the exponent reaches 100000 keeps it at 999999 at most, so a long run
            // of digits cannot overflow it.
            for (; at < number.size() && exponent < 100000; ++at)
                exponent = exponent * 10 + (number[at] - '0');
        }
        // 1e400 gives 400 and is refused; 1e-400 gives -400 and is accepted as a number too small.
        return power + (negative ? -exponent : exponent) < 0;
    }

    // Four hex digits after "\u"; -1 when they are not.
    int Hex4() {
        // The cursor moves only after all four digits have proved valid; "0041" yields 65.
        if (end_ - p_ < 4)
            return -1;
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(p_[i]);
            if (digit < 0)
                return -1;
            value = value * 16 + digit;
        }
        p_ += 4;
        return value;
    }

    bool Escape() {
        if (p_ >= end_)
            return false;
        switch (*p_++) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            return true;
        case 'u': {
            const int unit = Hex4();
            if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF))
                return false;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                // A high surrogate must be followed by its low half.
                if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                    return false;
                p_ += 2;
                const int low = Hex4();
                // A failed Hex4 gives -1, which falls outside this range too.
                return low >= 0xDC00 && low <= 0xDFFF;
            }
            return true;
        }
        default:
            return false;
        }
    }

    // One multi-byte UTF-8 character (RFC 3629: no overlong forms, no surrogates, at most U+10FFFF).
    bool Utf8() {
        // The caller guarantees at least one byte. Leads 0x80 to 0xC1 and 0xF5 to 0xFF match no
        // branch and leave secondOk false.
        const auto* u = reinterpret_cast<const unsigned char*>(p_);
        const auto left = end_ - p_;
        const unsigned char lead = u[0];
        int length = 0;
        bool secondOk = false;
        if (InRange(lead, 0xC2, 0xDF)) {
            length = 2;
            secondOk = left >= 2 && InRange(u[1], 0x80, 0xBF);
        } else if (InRange(lead, 0xE0, 0xEF)) {
            length = 3;
            // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above
            // 0x9F would be a surrogate.
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
            secondOk = left >= 3 && InRange(u[1], low, high);
        } else if (InRange(lead, 0xF0, 0xF4)) {
            length = 4;
            // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F
            // would pass U+10FFFF.
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
            secondOk = left >= 4 && InRange(u[1], low, high);
        }
        if (!secondOk)
            return false;
        // The branches above have checked that all length bytes are there, so these reads stay
        // inside the text.
        for (int i = 2; i < length; ++i)
            if (!InRange(u[i], 0x80, 0xBF))
                return false;
        p_ += length;
        return true;
    }

    // p_ is on the opening quote; ends after the closing one.
    bool String(bool& escaped) {
        ++p_;
        for (;;) {
            std::uint64_t word;
            // memcpy reads the word without needing an aligned address. A word with a special
            // byte, or a tail under eight bytes, is left to the byte loop, which stops exactly on
            // the byte in question.
            while (end_ - p_ >= 8 && (std::memcpy(&word, p_, 8), !HasSpecialByte(word)))
                p_ += 8;
            while (p_ < end_ && kPlain[static_cast<unsigned char>(*p_)])
                ++p_;
            if (p_ >= end_)
                return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c == '\\') {
                ++p_;
                // This is set but not cleared here, so callers start it at false.
                escaped = true;
                if (!Escape())
                    return false;
            } else if (c < 0x20 || !Utf8()) {
                return false;
            }
        }
    }

    // Both pointers refer to the caller's text, which must outlive the scanner.
    const char* p_;
    const char* end_;
};

} // namespace

// The text is needed only during this call, as the result holds nothing but flags.
FeedMessageSort FeedMessageSort::Of(std::string_view text) {
    Scanner scanner(text);
    FeedMessageSort sort = scanner.Run();
    return sort;
}

} // namespace Quorvela::VornicConnection
