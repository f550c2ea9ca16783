#include "platform/engine/JsonParse.h"

#include <stdexcept>
#include <string>

namespace platform {

Json ParseJson(std::string_view text, bool allowExceptions) {
    // The reader takes a zero byte for the end of the text, so "{}\0anything" would read as "{}"; JSON
    // has no raw zero byte anywhere (inside a string it is written "\u0000").
    if (text.find('\0') != std::string_view::npos) {
        if (allowExceptions)
            throw std::runtime_error("the JSON text holds a zero byte");
        return Json(Json::value_t::discarded);
    }
    bool tooDeep = false;
    // Refusing a container only skips it; the reader itself keeps no recursion, so the rest of the
    // text is still walked safely and the whole parse is then reported as failed.
    auto refuseDeep = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kJsonDepthLimit) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    Json parsed = Json::parse(text, refuseDeep, allowExceptions);
    if (!tooDeep)
        return parsed;
    if (allowExceptions)
        throw std::runtime_error("the JSON text nests deeper than " + std::to_string(kJsonDepthLimit) +
                                 " levels");
    return Json(Json::value_t::discarded);
}

} // namespace platform
