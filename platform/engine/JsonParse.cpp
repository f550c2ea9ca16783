#include "platform/engine/JsonParse.h"

#include <stdexcept>
#include <string>

namespace platform {

Json ParseJson(std::string_view text, bool allowExceptions) {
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
