#include "platform/engine/JsonParse.h"

#include "platform/engine/JsonDocument.h"
#include "platform/engine/JsonValue.h"

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

// The sketch of every object's names, by the object's place in its document: a search for a name the
// sketch does not hold (most of what records ask for is not sent) is answered without walking the members.
struct Sketches {
    std::vector<NameSketch> names;
    std::vector<std::uint32_t> at;
};

std::size_t PlaceOf(simdjson::dom::element element);

// Whether every object of the element names each member once and nothing nests deeper than the limit:
// then its views read as the reader of record's document would, without folding anything. Sketches the
// names of every object on the way.
bool Plain(simdjson::dom::element element, int depth, Sketches& sketches) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::OBJECT: {
        if (depth >= kJsonDepthLimit)
            return false;
        const simdjson::dom::object object(element.get_object().value_unsafe());
        NameSketch sketch;
        std::size_t count = 0;
        std::unordered_set<std::string_view> index;
        // The names before the count-th, to look a possible repeat up among.
        auto earlier = [&](auto&& visit) {
            std::size_t at = 0;
            for (const simdjson::dom::key_value_pair before : object) {
                if (at++ == count)
                    break;
                visit(before.key);
            }
        };
        for (const simdjson::dom::key_value_pair field : object) {
            if (count < kIndexedFrom) {
                bool repeated = false;
                if (sketch.MayHold(field.key))
                    earlier([&](std::string_view name) { repeated = repeated || name == field.key; });
                if (repeated)
                    return false;
            } else {
                if (index.empty()) {
                    index.reserve(object.size());
                    earlier([&](std::string_view name) { index.insert(name); });
                }
                if (!index.insert(field.key).second)
                    return false;
            }
            sketch.Add(field.key);
            ++count;
            if (!Plain(field.value, depth + 1, sketches))
                return false;
        }
        const std::size_t place = PlaceOf(element);
        if (place >= sketches.at.size())
            sketches.at.resize(place + 1);
        sketches.at[place] = static_cast<std::uint32_t>(sketches.names.size());
        sketches.names.push_back(sketch);
        return true;
    }
    case Type::ARRAY: {
        if (depth >= kJsonDepthLimit)
            return false;
        for (const simdjson::dom::element item : simdjson::dom::array(element.get_array().value_unsafe()))
            if (!Plain(item, depth + 1, sketches))
                return false;
        return true;
    }
    default:
        return true;
    }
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

// The sketches of the thread's last text read, while its document lives; views of other documents
// search without them.
struct LastRead {
    const void* document = nullptr;
    const Sketches* sketches = nullptr;
};
LastRead& TheLastRead() {
    thread_local LastRead last;
    return last;
}

// Comparing the length and first letter before the rest skips nearly every name that differs.
bool SameName(std::string_view name, std::string_view key) {
    return name.size() == key.size() && (key.empty() || (name[0] == key[0] && name == key));
}

// Where the thread's last search by name found its member. Every new text read clears it, since a
// document's storage is reused by the next.
struct FindHint {
    const void* document = nullptr;
    std::size_t place = 0;
    simdjson::dom::object::iterator at;
};
FindHint& TheFindHint() {
    thread_local FindHint hint;
    return hint;
}

} // namespace

struct JsonValue::Access {
    static JsonValue Of(Element element) {
        JsonValue value;
        ElementWords words;
        std::memcpy(&words, &element, sizeof words);
        value.document_ = words.document;
        value.place_ = words.place;
        using Type = simdjson::dom::element_type;
        switch (element.type()) {
        case Type::OBJECT:
            value.kind_ = Kind::Object;
            break;
        case Type::ARRAY:
            value.kind_ = Kind::Array;
            break;
        case Type::STRING:
            value.kind_ = Kind::String;
            break;
        case Type::INT64:
            // The reader of record keeps every integer from zero up as unsigned.
            value.kind_ = element.get_int64().value_unsafe() >= 0 ? Kind::Unsigned : Kind::Integer;
            break;
        case Type::UINT64:
            value.kind_ = Kind::Unsigned;
            break;
        case Type::DOUBLE:
            value.kind_ = Kind::Float;
            break;
        case Type::BOOL:
            value.kind_ = Kind::Boolean;
            break;
        case Type::NULL_VALUE:
            value.kind_ = Kind::Null;
            break;
        }
        return value;
    }
    static Element ElementOf(const JsonValue& value) {
        const ElementWords words{value.document_, value.place_};
        Element element;
        // An element is its document and place (checked where ElementWords is declared).
        std::memcpy(static_cast<void*>(&element), &words, sizeof words);
        return element;
    }
};

JsonValue::JsonValue(const Json& node) : node_(&node) {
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

bool JsonValue::Boolean() const {
    return node_ != nullptr ? node_->get<bool>() : Access::ElementOf(*this).get_bool().value_unsafe();
}

std::int64_t JsonValue::Integer() const {
    return node_ != nullptr ? node_->get<std::int64_t>()
                            : Access::ElementOf(*this).get_int64().value_unsafe();
}

std::uint64_t JsonValue::Unsigned() const {
    if (node_ != nullptr)
        return node_->get<std::uint64_t>();
    const Element element = Access::ElementOf(*this);
    if (element.type() == simdjson::dom::element_type::INT64)
        return static_cast<std::uint64_t>(element.get_int64().value_unsafe());
    return element.get_uint64().value_unsafe();
}

double JsonValue::Double() const {
    if (node_ != nullptr)
        return node_->get<double>();
    return Access::ElementOf(*this).get_double().value_unsafe();
}

std::string_view JsonValue::String() const {
    if (node_ != nullptr)
        return node_->get_ref<const std::string&>();
    return Access::ElementOf(*this).get_string().value_unsafe();
}

std::size_t JsonValue::size() const {
    if (kind_ != Kind::Object && kind_ != Kind::Array)
        return 0;
    if (node_ != nullptr)
        return node_->size();
    const Element element = Access::ElementOf(*this);
    if (kind_ == Kind::Object)
        return element.get_object().value_unsafe().size();
    return element.get_array().value_unsafe().size();
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    if (kind_ != Kind::Object)
        return std::nullopt;
    if (node_ != nullptr) {
        for (const auto& member : node_->get_ref<const Json::object_t&>())
            if (SameName(member.first, key))
                return JsonValue(member.second);
        return std::nullopt;
    }
    if (const LastRead& last = TheLastRead(); last.document == document_ && last.sketches != nullptr &&
                                              place_ < last.sketches->at.size() &&
                                              !last.sketches->names[last.sketches->at[place_]].MayHold(key))
        return std::nullopt;
    // Names are unique here (a document with repeats is held as Json), so the first match is the one,
    // and the search may start anywhere: records mostly ask for fields in the order they are sent, so it
    // starts at the member found last in the same object and wraps around.
    const simdjson::dom::object object(Access::ElementOf(*this).get_object().value_unsafe());
    FindHint& hint = TheFindHint();
    const bool hinted = hint.document == document_ && hint.place == place_;
    const simdjson::dom::object::iterator first = object.begin();
    const simdjson::dom::object::iterator last = object.end();
    const simdjson::dom::object::iterator start = hinted ? hint.at : first;
    // The hint stays on the member found, so a name asked twice in a row (Has, then Member) is found
    // at once, and the next name in order one step on.
    auto found = [&](simdjson::dom::object::iterator at) {
        hint = FindHint{document_, place_, at};
        return Access::Of(at.value());
    };
    for (auto at = start; at != last; ++at)
        if (SameName(at.key(), key))
            return found(at);
    for (auto at = first; at != start; ++at)
        if (SameName(at.key(), key))
            return found(at);
    return std::nullopt;
}

std::optional<JsonValue> JsonValue::At(std::size_t index) const {
    if (kind_ != Kind::Array || index >= size())
        return std::nullopt;
    if (node_ != nullptr)
        return JsonValue((*node_)[index]);
    simdjson::dom::element item;
    if (Access::ElementOf(*this).get_array().value_unsafe().at(index).get(item) != simdjson::SUCCESS)
        return std::nullopt;
    return Access::Of(item);
}

void JsonValue::Walk(Visitor visit, void* context) const {
    if (node_ != nullptr) {
        if (kind_ == Kind::Object) {
            for (const auto& member : node_->get_ref<const Json::object_t&>())
                visit(context, member.first, JsonValue(member.second));
        } else if (kind_ == Kind::Array) {
            for (const auto& item : node_->get_ref<const Json::array_t&>())
                visit(context, {}, JsonValue(item));
        }
        return;
    }
    const Element element = Access::ElementOf(*this);
    // The object or array is copied out of its result: a range over the result's rvalue reference would
    // outlive the result.
    if (kind_ == Kind::Object) {
        const simdjson::dom::object object = element.get_object().value_unsafe();
        for (const simdjson::dom::key_value_pair field : object)
            visit(context, field.key, Access::Of(field.value));
    } else if (kind_ == Kind::Array) {
        const simdjson::dom::array array = element.get_array().value_unsafe();
        for (const Element item : array)
            visit(context, {}, Access::Of(item));
    }
}

Json JsonValue::ToJson() const {
    if (node_ != nullptr)
        return *node_;
    if (document_ == nullptr)
        return Json(nullptr);
    // Plain documents only: nothing here is deeper than the limit nor folded.
    return Convert(Access::ElementOf(*this), 0);
}

std::string JsonValue::dump() const {
    if (node_ != nullptr)
        return node_->dump();
    return ToJson().dump();
}

namespace {
// Documents let go are kept for the thread's next read, so their buffers are made once; one grown by a
// large text is let go.
constexpr std::size_t kLargestKeptDocument = std::size_t{1} << 20;
} // namespace

struct JsonDocument::Fast {
    simdjson::dom::document document;
    Sketches sketches;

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
        if (fast != nullptr && TheLastRead().document == &fast->document)
            TheLastRead() = LastRead{};
        auto& spare = Spare();
        if (fast != nullptr && fast->document.capacity() <= kLargestKeptDocument && spare.size() < 2)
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
    if (fast_ != nullptr)
        return JsonValue::Access::Of(fast_->document.root());
    if (json_ != nullptr)
        return JsonValue(*json_);
    return JsonValue();
}

JsonDocument ReadJson(std::string_view text, bool allowExceptions) {
    TheFindHint() = FindHint{};
    TheLastRead() = LastRead{};
    JsonDocument read;
    if (!TakesZeroBytes(text, allowExceptions)) {
        read.json_ = std::make_unique<Json>(Json::value_t::discarded);
        return read;
    }
    std::unique_ptr<JsonDocument::Fast> fast = JsonDocument::Fast::Take();
    fast->sketches.names.clear();
    simdjson::dom::element root;
    if (FastReader().parse_into_document(fast->document, text.data(), text.size()).get(root) ==
            simdjson::SUCCESS &&
        Plain(root, 0, fast->sketches)) {
        TheLastRead() = LastRead{&fast->document, &fast->sketches};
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
