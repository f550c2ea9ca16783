#pragma once
// The sample match reply with its report stretched to 120 minutes (two halves and extra time), for the
// benchmarks that parse or play a whole match.
#include "platform/engine/Json.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench_support {
using platform::Json;

inline Json LoadFixture() {
    const auto path = std::filesystem::path(testing_support::FixturesDir()) / "match.json";
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("no fixture " + path.string());
    std::stringstream text;
    text << file.rdbuf();
    return Json::parse(text.str());
}

// The reply with every minute from 1 to 120 played, each minute's events taken in turn from the
// fixture's own minutes.
inline Json ScaledReply() {
    Json reply = LoadFixture();
    Json& report = reply["data"]["match"]["report"];
    std::vector<Json> minutes;
    for (const char* half : {"half1", "half2"})
        for (const auto& minute : report[half].items())
            minutes.push_back(minute.value());
    const struct {
        const char* key;
        int first, last;
    } periods[] = {{"half1", 1, 45}, {"half2", 46, 90}, {"extra_half1", 91, 105}, {"extra_half2", 106, 120}};
    std::size_t next = 0;
    for (const auto& period : periods) {
        Json half = Json::object();
        for (int minute = period.first; minute <= period.last; ++minute)
            half[std::to_string(minute)] = minutes[next++ % minutes.size()];
        report[period.key] = half;
    }
    return reply;
}

} // namespace bench_support
