#pragma once
#include "core/JsonRead.h"
#include "model/OrderedMap.h"
#include "platform/engine/Json.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvela {

// How a guarded parser tells about a failure. Every way writes only while the debug switch is on.
enum class ParseFailureLog {
    DeviceLog, // one line at error level: the record's text followed by the failure
    DebugLog,  // the same text as one value through DebugLog::LogError
    Silent,    // nothing
};

// What all record parsers share: the guarded block and the list factories.
//
// Records are plain classes with public fields, held by std::shared_ptr. A new record holds 0, false, an
// empty text or list, or null in every field; a missing key or a JSON null leaves the field as it is. A
// text or list that was never sent is empty (records do not tell it from an empty one sent). A nested
// record is made only when its key is there, unless the record says otherwise, and is attached only once
// it is read whole. Clone, where a record has it, copies every field: nested records are then shared by
// the copy and the source, lists are copied (their records shared).
//
// A guarded parser runs its reads inside Guarded(): at the first failure reading stops, the fields read
// so far keep their values and the rest their defaults, and the record goes back to the caller as if it
// were complete. An unguarded parser lets the ParseError reach its caller (the game-API client reports
// it as a failure of the success callback).
class RecordParsing {
public:
    // Runs reads(); answers false after a failure, which it reports as the record's log asks.
    template <class Reads> static bool Guarded(std::string_view logText, ParseFailureLog log, Reads&& reads) {
        try {
            reads();
            return true;
        } catch (const std::exception& failure) {
            Report(logText, log, failure);
            return false;
        }
    }

    // Whether a list factory skips the element: JSON null, or a value without content (an empty array,
    // an empty object or a plain value).
    static bool SkipsElement(platform::JsonValue element) { return !JsonRead::HasContent(element); }

    // One record per element of the array that has content, in the array's order. Unguarded: a value
    // that is no array throws. Over a Json the factory gets each element's node, over a view a view.
    template <class Record, class Factory>
    static std::vector<std::shared_ptr<Record>> ListFromArray(const platform::Json& array,
                                                              Factory&& factory) {
        std::vector<std::shared_ptr<Record>> result;
        for (const auto& element : JsonRead::Array(array))
            if (!SkipsElement(element))
                result.push_back(factory(element));
        return result;
    }
    template <class Record, class Factory>
    static std::vector<std::shared_ptr<Record>> ListFromArray(platform::JsonValue array, Factory&& factory) {
        JsonRead::RequireArray(array);
        std::vector<std::shared_ptr<Record>> result;
        result.reserve(array.size());
        array.EachElement([&](platform::JsonValue element) {
            if (!SkipsElement(element))
                result.push_back(factory(element));
        });
        return result;
    }

    // The same over the values of an object's members, in member order; the member names are not used.
    template <class Record, class Factory>
    static std::vector<std::shared_ptr<Record>> ListFromObject(const platform::Json& object,
                                                               Factory&& factory) {
        if (!object.is_object())
            throw ParseError("expected an object, got " + std::string(JsonRead::KindOf(object)));
        std::vector<std::shared_ptr<Record>> result;
        for (const auto& member : object.items())
            if (!SkipsElement(member.value()))
                result.push_back(factory(member.value()));
        return result;
    }
    template <class Record, class Factory>
    static std::vector<std::shared_ptr<Record>> ListFromObject(platform::JsonValue object,
                                                               Factory&& factory) {
        if (!object.is_object())
            throw ParseError("expected an object, got " + std::string(JsonRead::KindOf(object)));
        std::vector<std::shared_ptr<Record>> result;
        object.EachMember([&](std::string_view, platform::JsonValue value) {
            if (!SkipsElement(value))
                result.push_back(factory(value));
        });
        return result;
    }

    // Every member of an object as (name, converted value), in member order. Unguarded.
    template <class T>
    static std::shared_ptr<OrderedMap<std::string, T>> MembersToMap(platform::JsonValue object,
                                                                    std::string_view what) {
        if (!object.is_object())
            throw ParseError("\"" + std::string(what) + "\": expected an object, got " +
                             std::string(JsonRead::KindOf(object)));
        auto map = std::make_shared<OrderedMap<std::string, T>>();
        map->reserve(object.size());
        object.EachMember([&](std::string_view name, platform::JsonValue value) {
            map->Add(std::string(name), JsonRead::As<T>(value, what));
        });
        return map;
    }

private:
    static void Report(std::string_view logText, ParseFailureLog log, const std::exception& failure);
};

} // namespace Quorvela
