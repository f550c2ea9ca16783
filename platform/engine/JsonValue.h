#pragma once
#include "platform/engine/Json.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// The little a view needs to know of a read text's index (JsonParse.cpp builds it), so that a name an
// object surely lacks is answered without a call: records ask for many names a reply leaves out.
namespace json_text {
// What a view of a read text's object or array points at.
struct Head {
    // The index: an object's sketch, one bit of 256 per name it holds, lies kSketchAt words on from its
    // first word, the bit for a name taken from SketchBit.
    const std::uint64_t* words = nullptr;
    // The read text itself.
    const void* text = nullptr;
};
inline constexpr std::uint32_t kSketchAt = 2;

// A name's first eight bytes (all of a shorter one) as one little-endian word: with the length, this
// tells apart nearly every pair of names without a look at their bytes. Folds to a constant for a name
// written in the code.
inline std::uint64_t NameHead(const char* at, std::size_t n) {
    auto load = [at](std::size_t from, auto word) {
        std::memcpy(&word, at + from, sizeof word);
        return std::uint64_t{word};
    };
    if (n >= 8)
        return load(0, std::uint64_t{});
    if (n >= 4)
        return load(0, std::uint32_t{}) | load(n - 4, std::uint32_t{}) << (8 * (n - 4));
    if (n == 0)
        return 0;
    return load(0, std::uint8_t{}) | load(n / 2, std::uint8_t{}) << (8 * (n / 2)) |
           load(n - 1, std::uint8_t{}) << (8 * (n - 1));
}
inline unsigned SketchBit(std::uint64_t head, std::size_t n) {
    return static_cast<unsigned>(((head ^ n) * 0x9E3779B97F4A7C15u) >> 56);
}
} // namespace json_text

// A read-only view of one JSON value, wherever it lives: a node of a Json document, or an element of a
// JsonDocument read straight from text (see JsonDocument.h). Both read alike: member order, integers from
// zero up as unsigned, and a repeated name seen once, at its first place with its last value.
//
// A view is small and copied by value. It borrows: the document it points into must outlive it.
// Use: reading records from replies and tables without building a Json document first; a Json converts
// to a view where one is asked for.
class JsonValue {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    // JSON null.
    JsonValue() = default;
    // A view of a Json node (also a discarded value, seen as null).
    JsonValue(const Json& node); // NOLINT(google-explicit-constructor): a Json is read where a view is

    Kind kind() const { return kind_; }
    bool is_null() const { return kind_ == Kind::Null; }
    bool is_boolean() const { return kind_ == Kind::Boolean; }
    bool is_number() const {
        return kind_ == Kind::Integer || kind_ == Kind::Unsigned || kind_ == Kind::Float;
    }
    bool is_string() const { return kind_ == Kind::String; }
    bool is_array() const { return kind_ == Kind::Array; }
    bool is_object() const { return kind_ == Kind::Object; }

    // The plain values; each asks for its own kind (a number of any kind for Double). A read text's
    // value of the kind asked is answered here, without a call: records read thousands of them.
    bool Boolean() const { return text_ && kind_ == Kind::Boolean ? where_ != 0 : NodeBoolean(); }
    std::int64_t Integer() const {
        return text_ && kind_ == Kind::Integer ? *static_cast<const std::int64_t*>(source_) : NodeInteger();
    }
    std::uint64_t Unsigned() const {
        return text_ && kind_ == Kind::Unsigned ? *static_cast<const std::uint64_t*>(source_)
                                                : NodeUnsigned();
    }
    double Double() const {
        return text_ && kind_ == Kind::Float ? *static_cast<const double*>(source_) : NodeDouble();
    }
    std::string_view String() const {
        return text_ && kind_ == Kind::String ? std::string_view(static_cast<const char*>(source_), where_)
                                              : NodeString();
    }

    // Members of an object or elements of an array; 0 for anything else.
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    // The member of an object by name; none when the value is no object or has no such member.
    std::optional<JsonValue> Find(std::string_view key) const {
        if (kind_ != Kind::Object)
            return std::nullopt;
        if (!text_)
            return FindInNode(key);
        const std::uint64_t head = json_text::NameHead(key.data(), key.size());
        const unsigned bit = json_text::SketchBit(head, key.size());
        const std::uint64_t* sketch =
            static_cast<const json_text::Head*>(source_)->words + where_ + json_text::kSketchAt;
        if ((sketch[bit >> 6] >> (bit & 63) & 1) == 0)
            return std::nullopt;
        return FindInText(key, head);
    }
    // Element i of an array; none when the value is no array or is too short.
    std::optional<JsonValue> At(std::size_t index) const;

    // Every member (name, value) of an object in member order, or every element of an array.
    template <class Visit> void EachMember(Visit&& visit) const {
        Walk(
            [](void* context, std::string_view key, const JsonValue& value) {
                (*static_cast<std::remove_reference_t<Visit>*>(context))(key, value);
            },
            &visit);
    }
    template <class Visit> void EachElement(Visit&& visit) const {
        Walk([](void* context, std::string_view,
                const JsonValue& value) { (*static_cast<std::remove_reference_t<Visit>*>(context))(value); },
             &visit);
    }

    // The Json node viewed, or null for an element read straight from text.
    const Json* Node() const { return text_ ? nullptr : static_cast<const Json*>(source_); }

    // A Json copy of the value, for keeping it past its document or writing it.
    Json ToJson() const;
    // The value as JSON text, written as Json writes it.
    std::string dump() const;

private:
    friend class JsonDocument;
    struct Access;
    using Visitor = void (*)(void* context, std::string_view key, const JsonValue& value);
    void Walk(Visitor visit, void* context) const;
    std::optional<JsonValue> FindInNode(std::string_view key) const;
    // The member of a read text's object whose sketch may hold the name; head is its NameHead.
    std::optional<JsonValue> FindInText(std::string_view key, std::uint64_t head) const;
    // The plain values of a Json node, and of a read text's value read as another kind.
    bool NodeBoolean() const;
    std::int64_t NodeInteger() const;
    std::uint64_t NodeUnsigned() const;
    double NodeDouble() const;
    std::string_view NodeString() const;

    // Two words, so a view is passed in registers.
    Kind kind_ = Kind::Null;
    // Whether source_ is a text read straight (a JsonDocument's), rather than a Json node.
    bool text_ = false;
    // For a value of a read text: its entry in the text's index when it is an object or array, a text's
    // length, a boolean's value (1 for true).
    std::uint32_t where_ = 0;
    // The Json node viewed; or, of a read text: its json_text::Head for an object or array, a number's value
    // word in the reader's document, a text's bytes.
    const void* source_ = nullptr;
};

} // namespace platform
