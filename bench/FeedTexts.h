#pragma once
// Feed texts for the benchmarks that push the live feed.

#include <string>

namespace bench_support {

// A minute text of about 4 KB: the minute's header, then the same shot event until the size is reached.
inline std::string MinuteText(int minute, const char* half = "half1") {
    const std::string event =
        R"({"club":5001,"priority":3,"name":"shot","score":"1-0","content":[{"texts":[{"text":"A low shot )"
        R"(into the corner \u266A","team":"a","effect":"goal"}],"highlight":"box"}],"parameters":[{"shot":)"
        R"({"team":5001,"player":9001,"assist":9004,"target":"on","goal":true,"set_piece":false,"penalty":false}}]})";
    std::string text = R"({"half":")" + std::string(half) + R"(","min":)" + std::to_string(minute) +
                       R"(,"min_total":)" + std::to_string(minute) + R"(,"min_length_ms":2000,"data":[)";
    for (bool first = true; text.size() < 4000; first = false)
        text += (first ? "" : ",") + event;
    return text + "]}";
}

} // namespace bench_support
