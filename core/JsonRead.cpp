/*
 * Converts JSON values into numbers, booleans and texts, and finds the members and elements they
 * come from. A number inside a text passes two stages, a scan of its notation and then
 * std::from_chars, which must use up the whole text. A conversion without a result runs on to
 * Fail, which throws and does not return, so no made-up default reaches a record. Present, TextOf
 * and Flag instead give an answer for a kind that does not fit. Nothing is kept between calls, and
 * the pointers and references answered point into the caller's JSON, which must outlive them.
 */
#include "core/JsonRead.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace Quorvela {
namespace {
using platform::Json;

// A number written in JSON's notation: optional '-', digits, optional fraction, optional exponent.
// Leading zeros are let through; blanks, '+', hex, "inf" and "nan" are not.
struct NumericText {
    bool whole = false; // no fraction and no exponent
};

// Walks the text once with i as the position shared with the digits lambda, which answers false
// when it moves over no digit. So "-", "1." and "1e" are refused, "12" is whole, and "12.0" and
// "1e3" are not whole although their values are.
std::optional<NumericText> ScanNumber(std::string_view text) {
    std::size_t i = 0, n = text.size();
    auto digits = [&] {
        std::size_t start = i;
        while (i < n && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > start;
    };
    if (i < n && text[i] == '-')
        ++i;
    if (!digits())
        return std::nullopt;
    NumericText result{true};
    if (i < n && text[i] == '.') {
        ++i;
        if (!digits())
            return std::nullopt;
        result.whole = false;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digits())
            return std::nullopt;
        result.whole = false;
    }
    // Anything left over, such as the blank in "42 " or the "x" in "0x1F", makes the text no
    // number.
    if (i != n)
        return std::nullopt;
    return result;
}

// The scan comes first because std::from_chars also takes "inf" and "nan" and would stop quietly
// at trailing letters. A well-formed text can still fail here: "1e400" is beyond the range of a
// double.
std::optional<double> TextToDouble(std::string_view text) {
    if (!ScanNumber(text))
        return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The whole number a double truncates to, when it lies within [min, max].
std::optional<std::int64_t> Truncate(double value, std::int64_t min, std::int64_t max) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Truncating before the range test lets 2147483647.9 pass as 2147483647 for a 32-bit field,
    // while 2147483648.0 is refused. The test must precede the cast, since casting a double that
    // does not fit the integer type is undefined.
    double whole = std::trunc(value);
    // (double)max may round up to 2^63; "below max + 1" keeps the test exact at both widths.
    if (whole < static_cast<double>(min) || whole >= static_cast<double>(max) + 1.0)
        return std::nullopt;
    auto result = static_cast<std::int64_t>(whole);
    if (result < min || result > max)
        return std::nullopt;
    return result;
}

// With "level" the message starts with "level": in quotes; without a name the prefix is empty, so
// the message stands alone.
std::string Context(std::string_view what) {
    return what.empty() ? std::string() : "\"" + std::string(what) + "\": ";
}
} // namespace

// Unlike Member, this answers null for a value that is no object, so a caller cannot tell a wrong
// kind, a missing key and JSON null apart.
const Json* JsonRead::Present(const Json& object, std::string_view key) {
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::string JsonRead::TextOf(const Json& value) {
    return value.is_string() ? value.get_ref<const std::string&>() : value.dump();
}

// Stricter about texts than ToBool: the text "true" is false here, and so is "1".
bool JsonRead::Flag(const Json& value) {
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    return false;
}

// The pointer leads into the object itself and is good only while that member stays in place. A
// member that holds JSON null is still found; Has and Field are the ones that treat it as not
// given.
const Json* JsonRead::Member(const Json& object, std::string_view key) {
    if (!object.is_object())
        throw ParseError("\"" + std::string(key) + "\" asked of " + std::string(KindOf(object)) +
                         ", which has no members");
    // A plain scan of the members: the records ask dozens of fields of each object, and comparing the
    // length and first letter before the rest skips nearly every name that differs.
    for (const auto& member : object.get_ref<const Json::object_t&>()) {
        const std::string& name = member.first;
        // The sizes are compared first, and key.empty() before key[0], because an empty view has
        // no first letter to read.
        if (name.size() == key.size() && (key.empty() || name[0] == key[0]) &&
            name.compare(0, name.size(), key) == 0)
            return &member.second;
    }
    return nullptr;
}

bool JsonRead::Has(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    return value != nullptr && !value->is_null();
}

// Plain values have no content by this rule, not even a text with letters or a number.
bool JsonRead::HasContent(const Json& value) {
    return (value.is_array() || value.is_object()) && !value.empty();
}

const Json::array_t& JsonRead::Array(const Json& value, std::string_view what) {
    if (!value.is_array())
        Fail(what, "an array", value);
    return value.get_ref<const Json::array_t&>();
}

// Array checks the kind before the index is looked at, so the two failures give different
// messages. An index equal to the size is already past the end: element 3 of three elements
// throws.
const Json& JsonRead::Element(const Json& array, std::size_t index, std::string_view what) {
    const auto& elements = Array(array, what);
    if (index >= elements.size())
        throw ParseError(Context(what) + "element " + std::to_string(index) + " asked of an array of " +
                         std::to_string(elements.size()));
    return elements[index];
}

std::string_view JsonRead::KindOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "a whole number";
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::binary:
        return "binary data";
    case Json::value_t::discarded:
        return "a discarded value";
    }
    return "an unknown value";
}

// A view that rests on a Json node is named by the overload above, which also knows binary and
// discarded values; other views are named by their own kind. Both lists must use the same words,
// as failure messages are built from either.
std::string_view JsonRead::KindOf(View value) {
    if (value.Node() != nullptr)
        return KindOf(*value.Node());
    using Kind = View::Kind;
    switch (value.kind()) {
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return "a boolean";
    case Kind::Integer:
    case Kind::Unsigned:
        return "a whole number";
    case Kind::Float:
        return "a number";
    case Kind::String:
        return "a text";
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    }
    return "an unknown value";
}

void JsonRead::NoMembers(std::string_view key, View value) {
    throw ParseError("\"" + std::string(key) + "\" asked of " + std::string(KindOf(value)) +
                     ", which has no members");
}

bool JsonRead::HasContent(View value) {
    return (value.is_array() || value.is_object()) && !value.empty();
}

// The view's counterpart of the pointer version: no object, no such key and JSON null all answer
// nothing, without a throw.
std::optional<JsonRead::View> JsonRead::Present(View object, std::string_view key) {
    if (!object.is_object())
        return std::nullopt;
    std::optional<View> value = object.Find(key);
    if (value && value->is_null())
        return std::nullopt;
    return value;
}

std::string JsonRead::TextOf(View value) {
    return value.is_string() ? std::string(value.String()) : value.dump();
}

bool JsonRead::Flag(View value) {
    if (value.is_boolean())
        return value.Boolean();
    if (value.is_number())
        return value.Double() != 0;
    return false;
}

void JsonRead::RequireArray(View value, std::string_view what) {
    if (!value.is_array())
        Fail(what, "an array", value);
}

JsonRead::View JsonRead::Element(View array, std::size_t index, std::string_view what) {
    RequireArray(array, what);
    const std::size_t size = array.size();
    // This test must stay ahead of the lookup below, whose answer is dereferenced without a check
    // of its own.
    if (index >= size)
        throw ParseError(Context(what) + "element " + std::to_string(index) + " asked of an array of " +
                         std::to_string(size));
    return *array.At(index);
}

// The array is checked before its size is used, and the views are gathered in the order
// EachElement visits them.
std::vector<JsonRead::View> JsonRead::Elements(View array, std::string_view what) {
    RequireArray(array, what);
    std::vector<View> elements;
    elements.reserve(array.size());
    array.EachElement([&](View element) { elements.push_back(element); });
    return elements;
}

// Names the field, the kind wanted and the kind found, as in "level": expected a number, got an
// array. It must always throw, since the conversions that end with it have no return after it.
void JsonRead::Fail(std::string_view what, std::string_view expected, View value) {
    // The value itself is left out: replies can carry ids that have no place in a log.
    throw ParseError(Context(what) + "expected " + std::string(expected) + ", got " +
                     std::string(KindOf(value)));
}

// Texts are tried as words first and as numbers second: "TRUE" and "2" are true, "False" and "0.0"
// are false, and "yes" fails. Null, arrays and objects go straight to the failure at the end.
bool JsonRead::ToBool(View value, std::string_view what) {
    using Kind = View::Kind;
    switch (value.kind()) {
    case Kind::Boolean:
        return value.Boolean();
    case Kind::Integer:
        return value.Integer() != 0;
    case Kind::Unsigned:
        return value.Unsigned() != 0;
    case Kind::Float:
        return value.Double() != 0.0;
    case Kind::String: {
        const std::string_view text = value.String();
        // Only the letters of the value are folded, so the word passed in must be in lower case.
        auto equalsFolded = [&](std::string_view word) {
            if (text.size() != word.size())
                return false;
            for (std::size_t i = 0; i < text.size(); ++i) {
                char c = text[i];
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
                if (c != word[i])
                    return false;
            }
            return true;
        };
        if (equalsFolded("true"))
            return true;
        if (equalsFolded("false"))
            return false;
        if (auto number = TextToDouble(text))
            return *number != 0.0;
        break;
    }
    default:
        break;
    }
    Fail(what, "a boolean", value);
}

// Each kind of value has its own way to a result within [min, max]; result stays empty when the
// kind does not fit or the number is out of range, and both end in the same failure. For a 32-bit
// field 21.9 gives 21, "1e3" gives 1000 and 3000000000 fails.
std::int64_t JsonRead::ToWhole(View value, std::int64_t min, std::int64_t max, std::string_view what) {
    using Kind = View::Kind;
    std::optional<std::int64_t> result;
    switch (value.kind()) {
    case Kind::Integer: {
        auto number = value.Integer();
        if (number >= min && number <= max)
            result = number;
        break;
    }
    case Kind::Unsigned: {
        auto number = value.Unsigned();
        // Compared as unsigned, so a number above the signed range is refused before the cast
        // could turn it negative. The lower bound needs no test, because As passes a negative min.
        if (number <= static_cast<std::uint64_t>(max))
            result = static_cast<std::int64_t>(number);
        break;
    }
    case Kind::Float:
        result = Truncate(value.Double(), min, max);
        break;
    case Kind::String: {
        const std::string_view text = value.String();
        auto scanned = ScanNumber(text);
        if (!scanned)
            break;
        // A text of digits alone is read as an integer, not through a double, which would round
        // "9007199254740993" to 9007199254740992. Digits beyond 64 bits make std::from_chars
        // report an error, which leaves the result empty.
        if (scanned->whole) {
            std::int64_t number = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error == std::errc() && end == text.data() + text.size() && number >= min && number <= max)
                result = number;
        } else if (auto number = TextToDouble(text)) {
            // A fraction or an exponent needs the double, so "12.5" becomes 12 by the same
            // truncation as a JSON number.
            result = Truncate(*number, min, max);
        }
        break;
    }
    default:
        break;
    }
    if (!result) {
        // The width in the message follows from max: As passes 2147483647 for int and
        // enumerations, which is not above the 32-bit limit, and a far larger max for
        // std::int64_t.
        Fail(what,
             max > std::numeric_limits<std::int32_t>::max() ? "a whole number that fits 64 bits"
                                                            : "a whole number that fits 32 bits",
             value);
    }
    return *result;
}

// Booleans are not taken as numbers: true fails here, although ToBool accepts 1 as true.
double JsonRead::ToDouble(View value, std::string_view what) {
    if (value.is_number())
        return value.Double();
    if (value.is_string()) {
        if (auto number = TextToDouble(value.String()))
            return *number;
    }
    Fail(what, "a number", value);
}

float JsonRead::ToFloat(View value, std::string_view what) {
    double number = ToDouble(value, what);
    // Checked while still a double, since converting a value beyond the float's range is
    // undefined. 1e39 is refused; 0.1 passes and is rounded to the nearest float below.
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        Fail(what, "a number within the range of a 32-bit float", value);
    return static_cast<float>(number);
}

// Lists, dictionaries and null fail instead of being written out as JSON, which is what TextOf
// does with them.
std::string JsonRead::ToText(View value, std::string_view what) {
    using Kind = View::Kind;
    switch (value.kind()) {
    case Kind::String:
        return std::string(value.String());
    case Kind::Boolean:
        return value.Boolean() ? "true" : "false";
    case Kind::Integer:
        return std::to_string(value.Integer());
    case Kind::Unsigned:
        return std::to_string(value.Unsigned());
    case Kind::Float: {
        char buffer[64];
        // Without a precision std::to_chars writes the shortest text that reads back as the same
        // double, so 0.5 gives "0.5" and 2.0 gives "2". It adds no terminating zero, hence the
        // string is built from buffer up to end.
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value.Double());
        if (error == std::errc())
            return std::string(buffer, end);
        break;
    }
    default:
        break;
    }
    Fail(what, "a text or a plain value", value);
}

} // namespace Quorvela
