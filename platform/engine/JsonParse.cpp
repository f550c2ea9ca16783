#include "platform/engine/JsonParse.h"

#include "platform/engine/JsonDocument.h"
#include "platform/engine/JsonValue.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

// The index walks the reader's tape, whose layout the reader documents for its major version.
static_assert(simdjson::SIMDJSON_VERSION_MAJOR == 3,
              "the tape walk in TextIndex::Build expects this reader's tape layout");

namespace platform {
namespace {

// Objects with more members than this find repeated names through an index rather than a search.
constexpr std::size_t kIndexedFrom = 32;

// Builds the reader of record's document from its events. Its own builder looks every name up in the
// object's list, which is quadratic in the members; here a large object's names are indexed. A repeated
// name keeps its first place and takes the last value, as nlohmann's builder does.
class DocumentBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(number_float_t value, const string_t&) { return Put(Json(value)); }
    bool string(string_t& value) { return Put(Json(std::move(value))); }
    bool binary(binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool key(string_t& name) {
        levels_.back().key = std::move(name);
        return true;
    }
    bool end_object() {
        levels_.pop_back();
        return true;
    }
    bool end_array() {
        levels_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) {
        error_ = failure.what();
        return false;
    }

    Json& Root() { return root_; }
    bool TooDeep() const { return tooDeep_; }
    const std::string& Error() const { return error_; }

private:
    struct Level {
        Json* container;
        std::string key;
        std::unordered_map<std::string, std::size_t> index;
    };

    bool Open(Json::value_t type) {
        if (levels_.size() >= static_cast<std::size_t>(kJsonDepthLimit)) {
            tooDeep_ = true;
            return false;
        }
        Json* placed = Place(Json(type));
        levels_.push_back(Level{placed, {}, {}});
        return true;
    }
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }
    // The value's place in the open container (or the root). A container stays put while it is filled:
    // its parent gets nothing new until it is closed.
    Json* Place(Json value) {
        if (levels_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Level& level = levels_.back();
        if (level.container->is_array()) {
            auto& items = level.container->get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        auto& members = level.container->get_ref<Json::object_t&>();
        std::size_t at = members.size();
        if (members.size() < kIndexedFrom) {
            for (std::size_t i = 0; i < members.size(); ++i)
                if ((members.begin() + i)->first == level.key)
                    at = i;
        } else {
            if (level.index.empty())
                for (std::size_t i = 0; i < members.size(); ++i)
                    level.index.emplace((members.begin() + i)->first, i);
            at = level.index.emplace(level.key, members.size()).first->second;
        }
        if (at < members.size()) {
            auto same = members.begin() + at;
            same->second = std::move(value);
            return &same->second;
        }
        members.emplace_back(std::move(level.key), std::move(value));
        return &members.back().second;
    }

    Json root_;
    std::vector<Level> levels_;
    bool tooDeep_ = false;
    std::string error_;
};

// The reader of record: nlohmann's, with the depth limit. It decides every text the fast reader below
// does not take, so both agree on what is refused, how, and on the odd numbers (integers beyond 64 bits).
Json ParseChecked(std::string_view text, bool allowExceptions) {
    DocumentBuilder builder;
    // Refusing a container stops the reader, which keeps no recursion of its own, and the whole parse is
    // reported as failed.
    if (Json::sax_parse(text, &builder, Json::input_format_t::json, true))
        return std::move(builder.Root());
    if (!allowExceptions)
        return Json(Json::value_t::discarded);
    if (builder.TooDeep())
        throw std::runtime_error("the JSON text nests deeper than " + std::to_string(kJsonDepthLimit) +
                                 " levels");
    throw std::runtime_error(builder.Error().empty() ? "the text is no JSON" : builder.Error());
}

// Thrown inside the conversion when the fast reader's document cannot be taken as it stands.
struct NotTaken {};

// Which names an object being built holds so far, one bit of 256 per name: a name whose bit is clear is
// surely new, so a search for a repeat is made only for the few whose bit is already set.
class NameSketch {
public:
    bool MayHold(std::string_view name) const { return (words_[Bit(name) >> 6] >> (Bit(name) & 63)) & 1; }
    void Add(std::string_view name) { words_[Bit(name) >> 6] |= std::uint64_t{1} << (Bit(name) & 63); }

private:
    // Length, first, middle and last letter tell apart the names replies use ("1" to "120", field names).
    static unsigned Bit(std::string_view name) {
        const std::size_t n = name.size();
        std::uint32_t h = static_cast<std::uint32_t>(n) * 0x9E3779B1u;
        if (n != 0) {
            h += static_cast<unsigned char>(name[0]) * 0x85EBCA6Bu;
            h += static_cast<unsigned char>(name[n / 2]) * 0xC2B2AE35u;
            h += static_cast<unsigned char>(name[n - 1]) * 0x27D4EB2Fu;
        }
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        return h >> 24;
    }
    std::uint64_t words_[4] = {};
};

// Builds the document from the leaves up: every value is complete before it is moved into its parent,
// and each container is sized once, so no finished subtree is ever copied.
Json Convert(simdjson::dom::element element, int depth) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::OBJECT: {
        if (depth >= kJsonDepthLimit)
            throw NotTaken{};
        const simdjson::dom::object object(element.get_object().value_unsafe());
        Json result(Json::value_t::object);
        auto& members = result.get_ref<Json::object_t&>();
        members.reserve(object.size());
        NameSketch names;
        // Past a few dozen names the sketch is mostly set: the names are indexed instead, so an object of
        // any size is read in time linear in its members. The views point into the document, which
        // outlives this conversion.
        std::unordered_map<std::string_view, std::size_t> index;
        for (const simdjson::dom::key_value_pair field : object) {
            Json value = Convert(field.value, depth + 1);
            // A repeated key keeps its first place and takes the last value, as the reader of record does.
            if (members.size() >= kIndexedFrom) {
                if (index.empty()) {
                    index.reserve(object.size());
                    std::size_t at = 0;
                    for (const simdjson::dom::key_value_pair earlier : object) {
                        if (at == members.size())
                            break;
                        // Earlier repeats were folded into their first place: index each name once.
                        if (index.emplace(earlier.key, index.size()).second)
                            ++at;
                    }
                }
                const auto [where, added] = index.emplace(field.key, members.size());
                if (!added) {
                    (members.begin() + where->second)->second = std::move(value);
                    continue;
                }
                members.emplace_back(std::string(field.key), std::move(value));
                continue;
            }
            if (names.MayHold(field.key)) {
                auto same = members.begin();
                while (same != members.end() && same->first != field.key)
                    ++same;
                if (same != members.end()) {
                    same->second = std::move(value);
                    continue;
                }
            }
            names.Add(field.key);
            members.emplace_back(std::string(field.key), std::move(value));
        }
        return result;
    }
    case Type::ARRAY: {
        if (depth >= kJsonDepthLimit)
            throw NotTaken{};
        const simdjson::dom::array array(element.get_array().value_unsafe());
        Json result(Json::value_t::array);
        auto& items = result.get_ref<Json::array_t&>();
        items.reserve(array.size());
        for (const simdjson::dom::element item : array)
            items.push_back(Convert(item, depth + 1));
        return result;
    }
    case Type::STRING:
        return Json(element.get_string().value_unsafe());
    case Type::INT64: {
        // The reader of record keeps every integer from zero up as unsigned.
        const std::int64_t value = element.get_int64().value_unsafe();
        if (value >= 0)
            return Json(static_cast<std::uint64_t>(value));
        return Json(value);
    }
    case Type::UINT64:
        return Json(element.get_uint64().value_unsafe());
    case Type::DOUBLE:
        return Json(element.get_double().value_unsafe());
    case Type::BOOL:
        return Json(element.get_bool().value_unsafe());
    case Type::NULL_VALUE:
        return Json(nullptr);
    }
    throw NotTaken{};
}

// One fast reader per thread, reused so its buffers are made once; one grown by a very large text is
// let go again rather than kept for the life of the thread.
constexpr std::size_t kLargestKeptCapacity = std::size_t{4} << 20;

simdjson::dom::parser& FastReader() {
    thread_local std::unique_ptr<simdjson::dom::parser> reader;
    if (reader == nullptr || reader->capacity() > kLargestKeptCapacity) {
        reader = std::make_unique<simdjson::dom::parser>();
        // Deeper text fails here and goes to the reader of record, which refuses it.
        if (reader->allocate(simdjson::SIMDJSON_PADDING, kJsonDepthLimit + 1) != simdjson::SUCCESS)
            throw std::bad_alloc();
    }
    return *reader;
}

// Answers whether the text may be read on; a zero byte is refused as the caller asks.
bool TakesZeroBytes(std::string_view text, bool allowExceptions) {
    // The reader of record takes a zero byte for the end of the text, so "{}\0anything" would read as
    // "{}"; JSON has no raw zero byte anywhere (inside a string it is written "\u0000").
    if (text.find('\0') == std::string_view::npos)
        return true;
    if (allowExceptions)
        throw std::runtime_error("the JSON text holds a zero byte");
    return false;
}

// A view's element is kept as its two words, so the view's header needs nothing of the fast reader.
using Element = simdjson::dom::element;
struct ElementWords {
    const void* document;
    std::size_t place;
};
static_assert(sizeof(Element) == sizeof(ElementWords) && std::is_trivially_copyable_v<Element>);

std::size_t PlaceOf(simdjson::dom::element element) {
    ElementWords words;
    std::memcpy(&words, &element, sizeof words);
    return words.place;
}

std::uint64_t Load8(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}
// A name's json_text::NameHead, for a name in the reader's strings, which may be read eight bytes on from
// any name's start: each ends in a zero byte and the last is followed by the buffer's padding.
std::uint64_t HeadInStrings(const char* at, std::size_t n) {
    const std::uint64_t mask = n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1;
    return Load8(at) & mask;
}

// Whether n bytes at a and b are the same; names are short, so this beats a call out.
bool SameBytes(const char* a, const char* b, std::size_t n) {
    for (; n >= 8; n -= 8, a += 8, b += 8)
        if (Load8(a) != Load8(b))
            return false;
    return json_text::NameHead(a, n) == json_text::NameHead(b, n);
}

constexpr std::uint64_t kTapePayload = 0x00FFFFFFFFFFFFFFu;

// Where the fast reader put every member and element of a text's objects and arrays, made in one pass
// over its document that also checks the text reads plainly: views find names, walk members and take
// elements from here, without searching the fast reader's document.
//
// It is one run of words, each container's next to its entries, so a search reads memory in order:
//  - a container at c: words[c] = its member or element count | its place in the document << 32, and
//    words[c + 1] unused; an object then has four words of sketch (one bit of 256 per name, which
//    answers most searches for a name it lacks), then its entries; an array its entries at once;
//  - an entry, two words: the first eight bytes of its name (all of a shorter one; none for an
//    element), then the name's length | the value's kind << 24 | where the value is << 32 (its place in
//    the document, or its own container's c).
// The names' bytes stay in the document: a name's word there comes just before its value's.
struct TextIndex {
    using Kind = JsonValue::Kind;
    static constexpr std::uint32_t kHeader = 2;
    static constexpr std::uint32_t kSketch = 4;
    static constexpr std::uint32_t kLongestName = 0xFFFFFF;

    // The words, made without being cleared (each is written before it is read) and kept from text to
    // text; the first of them hold this text's index.
    std::unique_ptr<std::uint64_t[]> words;

    static std::uint32_t EntriesOf(std::uint32_t container, bool object) {
        return container + kHeader + (object ? kSketch : 0);
    }
    static unsigned Bit(std::uint64_t head, std::size_t n) { return json_text::SketchBit(head, n); }
    static std::uint32_t LengthOf(std::uint64_t second) {
        return static_cast<std::uint32_t>(second) & kLongestName;
    }
    static Kind KindOf(std::uint64_t second) { return static_cast<Kind>(second >> 24 & 0xFF); }
    static std::uint32_t WhereOf(std::uint64_t second) { return static_cast<std::uint32_t>(second >> 32); }
    static bool IsContainer(Kind kind) { return kind == Kind::Object || kind == Kind::Array; }

    std::uint32_t Count(std::uint32_t container) const {
        return static_cast<std::uint32_t>(words[container]);
    }
    // The entry's value's place in the document.
    std::size_t PlaceOf(const std::uint64_t* entry) const {
        const std::uint32_t where = WhereOf(entry[1]);
        return IsContainer(KindOf(entry[1])) ? static_cast<std::size_t>(words[where] >> 32) : where;
    }

    std::size_t Bytes() const {
        return capacity_ * sizeof(std::uint64_t) + sorted_.capacity() * sizeof(Name);
    }

    // What a value's first letter on the tape tells: its kind (the low three bits) and whether it opens
    // an object or array (the top bit). A signed integer is told from the unsigned by its value's sign
    // (see KindOfValue).
    static constexpr std::uint8_t kOpens = 0x80;
    static constexpr auto kTraits = [] {
        const auto of = [](Kind kind) { return static_cast<std::uint8_t>(kind); };
        std::array<std::uint8_t, 256> traits{};
        traits['"'] = of(Kind::String);
        traits['t'] = of(Kind::Boolean);
        traits['f'] = of(Kind::Boolean);
        traits['l'] = of(Kind::Unsigned);
        traits['u'] = of(Kind::Unsigned);
        traits['d'] = of(Kind::Float);
        traits['{'] = of(Kind::Object) | kOpens;
        traits['['] = of(Kind::Array) | kOpens;
        return traits;
    }();
    static_assert(static_cast<unsigned>(Kind::Object) < 8 && static_cast<unsigned>(Kind::Array) < 8);
    static_assert(static_cast<unsigned>(Kind::Integer) + 1 == static_cast<unsigned>(Kind::Unsigned));

    // The kind of the value whose word is at place i of the tape, of the letter's traits. The reader of
    // record keeps every integer from zero up as unsigned: a signed integer's value is the next word (a
    // value's word is never the last of the tape), and one below zero is the kind before Unsigned.
    static unsigned KindOfValue(const std::uint64_t* tape, std::size_t i, std::uint8_t traits) {
        const auto letter = static_cast<unsigned>(tape[i] >> 56);
        return (traits & 7u) - static_cast<unsigned>((letter == 'l') & (tape[i + 1] >> 63));
    }
    static Kind KindAt(const std::uint64_t* tape, std::size_t i) {
        return static_cast<Kind>(KindOfValue(tape, i, kTraits[tape[i] >> 56]));
    }

    // The bytes of the name of the member whose value is at place.
    static const char* NameAt(const simdjson::dom::document& document, std::size_t place) {
        return reinterpret_cast<const char*>(document.string_buf.get()) +
               (document.tape[place - 1] & kTapePayload) + sizeof(std::uint32_t);
    }

    // Indexes the document read; answers false when an object names a member twice, the text nests
    // deeper than the limit or a container or name is too large to count, for then the text is read as
    // a Json document instead. The walk follows the fast reader's documented tape: one word per value
    // (numbers take a second), a container's first word holding its count, a text's word its place
    // among the strings (a 32-bit length, then the bytes).
    //
    // It is the hot part of reading a reply, so the open container's state lives in locals and its
    // parents in a fixed stack (the depth is limited).
    bool Build(const simdjson::dom::document& document) {
        constexpr std::uint32_t kCountSaturated = 0xFFFFFF;
        const std::uint64_t* tape = document.tape.get();
        const char* strings = reinterpret_cast<const char*>(document.string_buf.get());
        if ((tape[0] & kTapePayload) > UINT32_MAX)
            return false;
        // A plain root value has nothing to index.
        if ((kTraits[tape[1] >> 56] & kOpens) == 0)
            return true;

        // The open container: where it is in the index, where its next entry goes, whether it is an
        // object, whether it is small enough to be searched for repeats as it is filled, and one bit of
        // 64 per name it has so far (which tells most new names from repeats without a search). The
        // root is read as the one element of an array around it whose entry is the root's own first
        // words, written before them.
        std::uint32_t container = 0;
        std::uint32_t at = 0;
        bool object = false;
        bool few = true;
        std::uint64_t seen = 0;
        struct Parent {
            std::uint64_t seen;
            std::uint32_t container;
            std::uint32_t at;
            bool object;
            bool few;
        };
        Parent parents[kJsonDepthLimit];
        std::uint32_t depth = 0;
        std::size_t used = 0;
        std::uint64_t* index = capacity_ >= kHeader ? words.get() : Grow(0, kHeader);

        for (std::uint32_t i = 1;;) {
            std::uint64_t word = tape[i];
            if (word >> 56 == (object ? '}' : ']')) {
                if (object && !few && !NamesOnce(document, container))
                    return false;
                ++i;
                if (--depth == 0)
                    return true;
                seen = parents[depth].seen;
                container = parents[depth].container;
                at = parents[depth].at;
                object = parents[depth].object;
                few = parents[depth].few;
                continue;
            }
            std::uint64_t head = 0;
            std::uint32_t length = 0;
            if (object) {
                // A member: its name's word, then its value.
                const char* text = strings + (word & kTapePayload);
                std::memcpy(&length, text, sizeof length);
                if (length > kLongestName)
                    return false;
                const char* name = text + sizeof length;
                head = HeadInStrings(name, length);
                const unsigned bit = Bit(head, length);
                // A small object looks for a repeat among its earlier names only for a name whose bit
                // it has seen; a larger one is checked once it is closed. The sketch is not tested here:
                // a test of the word just set for the last name, at a place known only once the name is
                // read, would hold the walk up.
                const std::uint64_t mask = std::uint64_t{1} << (bit & 63);
                if ((seen & mask) != 0 && few && NamedBefore(document, container, at, head, name, length))
                    return false;
                seen |= mask;
                index[container + kHeader + (bit >> 6)] |= mask;
                word = tape[++i];
            }
            // The branches test the letter itself ('[' is '{' but for one bit), so a wrong guess is found
            // before the table is read; the number of words taken is branched on rather than added, so
            // the walk can run ahead to the next value before this one's letter is read.
            const auto letter = static_cast<unsigned>(word >> 56);
            const std::uint8_t traits = kTraits[letter];
            const std::uint32_t entry = at;
            at += 2;
            if ((letter | 0x20u) != '{') {
                index[entry] = head;
                if (letter == 'l' || letter == 'u' || letter == 'd') {
                    const std::uint64_t kind = KindOfValue(tape, i, traits);
                    index[entry + 1] = length | kind << 24 | std::uint64_t{i} << 32;
                    i += 2;
                } else {
                    index[entry + 1] = length | std::uint64_t{traits & 7u} << 24 | std::uint64_t{i} << 32;
                    i += 1;
                }
                continue;
            }
            // A container: its entry points at the words made for it here, and it is opened.
            const bool isObject = letter == '{';
            const auto count = static_cast<std::uint32_t>(word >> 32) & kCountSaturated;
            const std::size_t size = EntriesOf(0, isObject) + std::size_t{2} * count;
            if (depth >= static_cast<std::uint32_t>(kJsonDepthLimit) || count == kCountSaturated ||
                used + size > UINT32_MAX)
                return false;
            index[entry] = head;
            index[entry + 1] = length | std::uint64_t{traits & 7u} << 24 | std::uint64_t{used} << 32;
            if (used + size > capacity_)
                index = Grow(used, used + size);
            parents[depth++] = Parent{seen, container, at, object, few};
            seen = 0;
            container = static_cast<std::uint32_t>(used);
            index[container] = count | std::uint64_t{i} << 32;
            index[container + 1] = 0;
            if (isObject) {
                index[container + 2] = 0;
                index[container + 3] = 0;
                index[container + 4] = 0;
                index[container + 5] = 0;
            }
            at = EntriesOf(container, isObject);
            object = isObject;
            few = count <= kIndexedFrom;
            used += size;
            ++i;
        }
    }

private:
    struct Name {
        std::uint64_t head;
        std::uint32_t length;
        const char* bytes;
    };

    // Whether the name (head, bytes and length) is one of the object's entries before last. Rarely
    // asked, so kept out of the walk.
    [[gnu::noinline]] bool NamedBefore(const simdjson::dom::document& document, std::uint32_t container,
                                       std::uint32_t last, std::uint64_t head, const char* name,
                                       std::uint32_t length) const {
        for (std::uint32_t e = EntriesOf(container, true); e != last; e += 2)
            if (words[e] == head && LengthOf(words[e + 1]) == length &&
                (length <= 8 || SameBytes(NameAt(document, PlaceOf(&words[e])) + 8, name + 8, length - 8)))
                return true;
        return false;
    }

    // Whether a large object names each member once: its names sorted, in n log n. Names are ordered by
    // their first eight bytes and length, which tell nearly all apart, and only then by the rest.
    bool NamesOnce(const simdjson::dom::document& document, std::uint32_t container) {
        sorted_.clear();
        const std::uint32_t first = EntriesOf(container, true);
        for (std::uint32_t e = first; e < first + 2 * Count(container); e += 2)
            sorted_.push_back(Name{words[e], LengthOf(words[e + 1]), NameAt(document, PlaceOf(&words[e]))});
        const auto before = [](const Name& a, const Name& b) {
            if (a.head != b.head)
                return a.head < b.head;
            if (a.length != b.length)
                return a.length < b.length;
            return a.length > 8 && std::memcmp(a.bytes + 8, b.bytes + 8, a.length - 8) < 0;
        };
        std::sort(sorted_.begin(), sorted_.end(), before);
        return std::adjacent_find(sorted_.begin(), sorted_.end(), [&](const Name& a, const Name& b) {
                   return !before(a, b);
               }) == sorted_.end();
    }

    // Makes room for size words, keeping the used ones; answers where the words now are.
    std::uint64_t* Grow(std::size_t used, std::size_t size) {
        const std::size_t capacity = std::max(size, 2 * capacity_);
        auto grown = std::make_unique_for_overwrite<std::uint64_t[]>(capacity);
        std::copy_n(words.get(), used, grown.get());
        words = std::move(grown);
        capacity_ = capacity;
        return words.get();
    }

    std::size_t capacity_ = 0;
    std::vector<Name> sorted_;
};

// A text the fast reader read and indexed: views of it point here.
struct ReadText {
    // What its object and array views point at; its words are the index's once it is built.
    json_text::Head head{nullptr, this};
    simdjson::dom::document document;
    TextIndex index;

    ReadText() = default;
    // Views point at head, which points back here: a read text stays where it was made.
    ReadText(const ReadText&) = delete;
    ReadText& operator=(const ReadText&) = delete;
};
static_assert(TextIndex::kHeader == json_text::kSketchAt);

} // namespace

struct JsonValue::Access {
    // The view of a read text's value; where is its container in the index when it is an object or
    // array, and its place in the reader's document otherwise.
    static JsonValue Of(const ReadText& text, std::uint32_t where, Kind kind) {
        JsonValue value;
        value.kind_ = kind;
        value.text_ = true;
        switch (kind) {
        case Kind::Object:
        case Kind::Array:
            value.where_ = where;
            value.source_ = &text.head;
            break;
        case Kind::Boolean:
            value.where_ = static_cast<char>(text.document.tape[where] >> 56) == 't' ? 1 : 0;
            break;
        case Kind::Integer:
        case Kind::Unsigned:
        case Kind::Float:
            // A number's value is the word after its own (see TextIndex::Build).
            value.source_ = &text.document.tape[where + 1];
            break;
        case Kind::String: {
            const char* at = reinterpret_cast<const char*>(text.document.string_buf.get()) +
                             (text.document.tape[where] & kTapePayload);
            std::uint32_t length = 0;
            std::memcpy(&length, at, sizeof length);
            value.where_ = length;
            value.source_ = at + sizeof length;
            break;
        }
        case Kind::Null:
            break;
        }
        return value;
    }
    // The value of an entry of the text's index.
    static JsonValue Of(const ReadText& text, const std::uint64_t* entry) {
        return Of(text, TextIndex::WhereOf(entry[1]), TextIndex::KindOf(entry[1]));
    }
    static const Json& NodeOf(const JsonValue& value) { return *static_cast<const Json*>(value.source_); }
    static const ReadText& TextOf(const JsonValue& value) {
        return *static_cast<const ReadText*>(static_cast<const json_text::Head*>(value.source_)->text);
    }
    // The first entry of an object or array.
    static const std::uint64_t* EntriesOf(const JsonValue& value) {
        return TextOf(value).index.words.get() +
               TextIndex::EntriesOf(value.where_, value.kind_ == Kind::Object);
    }
};

static_assert(sizeof(JsonValue) == 2 * sizeof(void*) && std::is_trivially_copyable_v<JsonValue>);

JsonValue::JsonValue(const Json& node) : source_(&node) {
    switch (node.type()) {
    case Json::value_t::boolean:
        kind_ = Kind::Boolean;
        break;
    case Json::value_t::number_integer:
        kind_ = Kind::Integer;
        break;
    case Json::value_t::number_unsigned:
        kind_ = Kind::Unsigned;
        break;
    case Json::value_t::number_float:
        kind_ = Kind::Float;
        break;
    case Json::value_t::string:
        kind_ = Kind::String;
        break;
    case Json::value_t::array:
        kind_ = Kind::Array;
        break;
    case Json::value_t::object:
        kind_ = Kind::Object;
        break;
    default:
        // Null, and what text never reads as (binary data, a discarded value): a view sees null.
        kind_ = Kind::Null;
        break;
    }
}

// What a view of a read text's plain value does not answer at once: a Json node's value, or a value of
// another kind read as this one (as the fast reader converts it: a number's other kinds, else nothing).
bool JsonValue::NodeBoolean() const {
    return Node() != nullptr && Access::NodeOf(*this).get<bool>();
}

std::int64_t JsonValue::NodeInteger() const {
    if (Node() != nullptr)
        return Access::NodeOf(*this).get<std::int64_t>();
    if (text_ && kind_ == Kind::Unsigned) {
        const std::uint64_t value = *static_cast<const std::uint64_t*>(source_);
        return value <= static_cast<std::uint64_t>(INT64_MAX) ? static_cast<std::int64_t>(value) : 0;
    }
    return 0;
}

std::uint64_t JsonValue::NodeUnsigned() const {
    if (Node() != nullptr)
        return Access::NodeOf(*this).get<std::uint64_t>();
    // A negative integer reads as its two's complement, as before.
    return text_ && kind_ == Kind::Integer ? *static_cast<const std::uint64_t*>(source_) : 0;
}

double JsonValue::NodeDouble() const {
    if (Node() != nullptr)
        return Access::NodeOf(*this).get<double>();
    if (text_ && kind_ == Kind::Integer)
        return static_cast<double>(*static_cast<const std::int64_t*>(source_));
    if (text_ && kind_ == Kind::Unsigned)
        return static_cast<double>(*static_cast<const std::uint64_t*>(source_));
    return 0;
}

std::string_view JsonValue::NodeString() const {
    if (Node() != nullptr)
        return Access::NodeOf(*this).get_ref<const std::string&>();
    return {};
}

std::size_t JsonValue::size() const {
    if (kind_ != Kind::Object && kind_ != Kind::Array)
        return 0;
    if (Node() != nullptr)
        return Access::NodeOf(*this).size();
    return Access::TextOf(*this).index.Count(where_);
}

namespace {
// The entry of the object's member of that name (whose sketch bit is set), or null. Names are unique
// here (a text with repeats is held as Json), so the first match is the one.
//
// Records mostly ask for fields in the order they are sent: the search starts one member on from the
// one the thread found last in the same object (so the next in order is found at once) and wraps
// around. Any start finds the one match, so a hint left by another text in the same storage costs only
// time.
const std::uint64_t* FindNamed(const ReadText& text, std::uint32_t container, const char* key, std::size_t n,
                               std::uint64_t head) {
    struct Hint {
        const ReadText* text = nullptr;
        std::uint32_t container = 0;
        std::uint32_t next = 0;
    };
    thread_local Hint hint;
    const std::uint32_t count = text.index.Count(container);
    const std::uint64_t* entries = text.index.words.get() + TextIndex::EntriesOf(container, true);
    std::uint32_t i = hint.text == &text && hint.container == container && hint.next < count ? hint.next : 0;
    for (std::uint32_t left = count; left != 0; --left) {
        const std::uint64_t* entry = entries + 2 * std::size_t{i};
        if (++i == count)
            i = 0;
        if (entry[0] == head && TextIndex::LengthOf(entry[1]) == n &&
            (n <= 8 ||
             SameBytes(TextIndex::NameAt(text.document, text.index.PlaceOf(entry)) + 8, key + 8, n - 8))) {
            hint = Hint{&text, container, i};
            return entry;
        }
    }
    return nullptr;
}
} // namespace

std::optional<JsonValue> JsonValue::FindInNode(std::string_view key) const {
    for (const auto& member : Access::NodeOf(*this).get_ref<const Json::object_t&>())
        if (member.first.size() == key.size() && member.first == key)
            return JsonValue(member.second);
    return std::nullopt;
}

std::optional<JsonValue> JsonValue::FindInText(std::string_view key, std::uint64_t head) const {
    const ReadText& text = Access::TextOf(*this);
    if (const std::uint64_t* entry = FindNamed(text, where_, key.data(), key.size(), head))
        return Access::Of(text, entry);
    return std::nullopt;
}

std::optional<JsonValue> JsonValue::At(std::size_t index) const {
    if (kind_ != Kind::Array || index >= size())
        return std::nullopt;
    if (Node() != nullptr)
        return JsonValue(Access::NodeOf(*this)[index]);
    return Access::Of(Access::TextOf(*this), Access::EntriesOf(*this) + 2 * index);
}

void JsonValue::Walk(Visitor visit, void* context) const {
    if (Node() != nullptr) {
        if (kind_ == Kind::Object) {
            for (const auto& member : Access::NodeOf(*this).get_ref<const Json::object_t&>())
                visit(context, member.first, JsonValue(member.second));
        } else if (kind_ == Kind::Array) {
            for (const auto& item : Access::NodeOf(*this).get_ref<const Json::array_t&>())
                visit(context, {}, JsonValue(item));
        }
        return;
    }
    if (kind_ != Kind::Object && kind_ != Kind::Array)
        return;
    const ReadText& text = Access::TextOf(*this);
    const std::uint64_t* entry = Access::EntriesOf(*this);
    const std::uint64_t* last = entry + 2 * std::size_t{text.index.Count(where_)};
    for (; entry != last; entry += 2) {
        const JsonValue value = Access::Of(text, entry);
        const std::string_view name =
            kind_ == Kind::Object
                ? std::string_view(TextIndex::NameAt(text.document, text.index.PlaceOf(entry)),
                                   TextIndex::LengthOf(entry[1]))
                : std::string_view();
        visit(context, name, value);
    }
}

Json JsonValue::ToJson() const {
    if (!text_)
        return source_ != nullptr ? Access::NodeOf(*this) : Json(nullptr);
    // Read from the index: every name is there once and nothing nests deeper than the limit.
    switch (kind_) {
    case Kind::Object: {
        Json result(Json::value_t::object);
        auto& members = result.get_ref<Json::object_t&>();
        members.reserve(size());
        EachMember([&](std::string_view name, const JsonValue& value) {
            members.emplace_back(std::string(name), value.ToJson());
        });
        return result;
    }
    case Kind::Array: {
        Json result(Json::value_t::array);
        auto& items = result.get_ref<Json::array_t&>();
        items.reserve(size());
        EachElement([&](const JsonValue& value) { items.push_back(value.ToJson()); });
        return result;
    }
    case Kind::String:
        return Json(std::string(String()));
    case Kind::Unsigned:
        return Json(Unsigned());
    case Kind::Integer:
        return Json(Integer());
    case Kind::Float:
        return Json(Double());
    case Kind::Boolean:
        return Json(Boolean());
    case Kind::Null:
        break;
    }
    return Json(nullptr);
}

std::string JsonValue::dump() const {
    if (Node() != nullptr)
        return Access::NodeOf(*this).dump();
    return ToJson().dump();
}

namespace {
// Documents let go are kept for the thread's next read, so their buffers are made once; one grown by a
// large text is let go.
constexpr std::size_t kLargestKeptDocument = std::size_t{1} << 20;
constexpr std::size_t kLargestKeptIndex = std::size_t{4} << 20;
} // namespace

struct JsonDocument::Fast {
    ReadText text;

    static std::vector<std::unique_ptr<Fast>>& Spare() {
        thread_local std::vector<std::unique_ptr<Fast>> spare;
        return spare;
    }
    static std::unique_ptr<Fast> Take() {
        auto& spare = Spare();
        if (spare.empty())
            return std::make_unique<Fast>();
        std::unique_ptr<Fast> taken = std::move(spare.back());
        spare.pop_back();
        return taken;
    }
    static void Give(std::unique_ptr<Fast> fast) {
        auto& spare = Spare();
        if (fast != nullptr && fast->text.document.capacity() <= kLargestKeptDocument &&
            fast->text.index.Bytes() <= kLargestKeptIndex && spare.size() < 2)
            spare.push_back(std::move(fast));
    }
};

JsonDocument::JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&& other) noexcept {
    if (this != &other) {
        Fast::Give(std::move(fast_));
        fast_ = std::move(other.fast_);
        json_ = std::move(other.json_);
    }
    return *this;
}
JsonDocument::~JsonDocument() {
    Fast::Give(std::move(fast_));
}

JsonValue JsonDocument::Root() const {
    if (fast_ != nullptr) {
        // A root object or array is the index's first container.
        const std::size_t place = PlaceOf(fast_->text.document.root());
        const TextIndex::Kind kind = TextIndex::KindAt(fast_->text.document.tape.get(), place);
        return JsonValue::Access::Of(
            fast_->text, TextIndex::IsContainer(kind) ? 0 : static_cast<std::uint32_t>(place), kind);
    }
    if (json_ != nullptr)
        return JsonValue(*json_);
    return JsonValue();
}

JsonDocument ReadJson(std::string_view text, bool allowExceptions) {
    JsonDocument read;
    if (!TakesZeroBytes(text, allowExceptions)) {
        read.json_ = std::make_unique<Json>(Json::value_t::discarded);
        return read;
    }
    std::unique_ptr<JsonDocument::Fast> fast = JsonDocument::Fast::Take();
    simdjson::dom::element root;
    if (FastReader().parse_into_document(fast->text.document, text.data(), text.size()).get(root) ==
            simdjson::SUCCESS &&
        fast->text.index.Build(fast->text.document)) {
        fast->text.head.words = fast->text.index.words.get();
        read.fast_ = std::move(fast);
        return read;
    }
    JsonDocument::Fast::Give(std::move(fast));
    // Repeated names, deep nesting and whatever the fast reader refused: as ParseJson reads them.
    read.json_ = std::make_unique<Json>(ParseJson(text, allowExceptions));
    return read;
}

Json ParseJson(std::string_view text, bool allowExceptions) {
    if (!TakesZeroBytes(text, allowExceptions))
        return Json(Json::value_t::discarded);
    simdjson::dom::element root;
    if (FastReader().parse(text.data(), text.size()).get(root) == simdjson::SUCCESS) {
        try {
            return Convert(root, 0);
        } catch (const NotTaken&) {
            // Falls through to the reader of record.
        }
    }
    return ParseChecked(text, allowExceptions);
}

} // namespace platform
