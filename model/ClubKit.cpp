/*
 * Builds kits in three ways: plain white, read from JSON, and random. The JSON reader starts from
 * the plain white kit and writes the keys it finds over it, so a partial object still gives a
 * complete kit. The random maker fills a fresh kit instead, and each call hands out a kit of its
 * own.
 */
#include "model/ClubKit.h"

#include "core/JsonRead.h"
#include "model/RecordParsing.h"
#include "platform/engine/Random.h"

#include <cstdio>
#include <string>

namespace Quorvela {
namespace {
constexpr char kWhite[] = "FFFFFF";
constexpr char kPlainPattern[] = "FPlayer_Color_PT00";

std::string RandomColour() {
    char text[8];
    // The upper bound is left out of the draw, so the largest number is 16777215, printed as
    // #FFFFFF; 255 prints as #0000FF. Seven characters and the closing zero just fill the buffer.
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(platform::Random::Range(0, 16777216)));
    return text;
}
} // namespace

std::shared_ptr<ClubKit> ClubKit::CreateDefault() {
    auto kit = std::make_shared<ClubKit>();
    // A colour left out of this list would start as an empty text, and FromJToken would leave it
    // empty when its key is missing.
    for (auto* colour : {&kit->shirt_color_1, &kit->shirt_color_2, &kit->shirt_color_3, &kit->shorts_color_1,
                         &kit->shorts_color_2, &kit->shorts_color_3, &kit->socks_color_1, &kit->socks_color_2,
                         &kit->socks_color_3, &kit->single_color, &kit->two_colors_1, &kit->two_colors_2})
        *colour = kWhite;
    kit->shirt_pattern = kit->shorts_pattern = kit->socks_pattern = kPlainPattern;
    kit->polo_collar = false;
    return kit;
}

std::shared_ptr<ClubKit> ClubKit::FromJToken(platform::JsonValue token) {
    auto kit = CreateDefault();
    // Fields are written straight into the kit, so a failure part way keeps those already read but
    // skips the fallbacks at the end: summary colours not reached by then stay white.
    RecordParsing::Guarded("Construct t-shirt error ", ParseFailureLog::DeviceLog, [&] {
        JsonRead::Field(token, "shirt_color_1", kit->shirt_color_1);
        JsonRead::Field(token, "shirt_color_2", kit->shirt_color_2);
        JsonRead::Field(token, "shirt_color_3", kit->shirt_color_3);
        JsonRead::Field(token, "shirt_pattern", kit->shirt_pattern);
        JsonRead::Field(token, "polo_collar", kit->polo_collar);
        JsonRead::Field(token, "shorts_color_1", kit->shorts_color_1);
        JsonRead::Field(token, "shorts_color_2", kit->shorts_color_2);
        JsonRead::Field(token, "shorts_color_3", kit->shorts_color_3);
        JsonRead::Field(token, "shorts_pattern", kit->shorts_pattern);
        JsonRead::Field(token, "socks_color_1", kit->socks_color_1);
        JsonRead::Field(token, "socks_color_2", kit->socks_color_2);
        JsonRead::Field(token, "socks_color_3", kit->socks_color_3);
        JsonRead::Field(token, "socks_pattern", kit->socks_pattern);
        // The summary colours fall back on the shirt as it now stands.
        if (!JsonRead::Field(token, "single_color", kit->single_color))
            kit->single_color = kit->shirt_color_1;
        if (!JsonRead::Field(token, "two_colors_1", kit->two_colors_1))
            kit->two_colors_1 = kit->shirt_color_1;
        if (!JsonRead::Field(token, "two_colors_2", kit->two_colors_2))
            kit->two_colors_2 = kit->shirt_color_2;
    });
    return kit;
}

std::shared_ptr<ClubKit> ClubKit::CreateRandom(bool isGK) {
    auto kit = std::make_shared<ClubKit>();
    kit->shirt_color_1 = RandomColour();
    kit->shirt_color_2 = RandomColour();
    kit->shirt_color_3 = RandomColour();
    kit->shirt_pattern = RandomPattern(isGK);
    kit->polo_collar = false;
    kit->shorts_color_1 = RandomColour();
    kit->shorts_color_2 = RandomColour();
    kit->shorts_color_3 = RandomColour();
    // isGK reaches the shirt alone; shorts and socks take outfield patterns for a goalkeeper too.
    kit->shorts_pattern = RandomPattern(false);
    kit->socks_color_1 = RandomColour();
    kit->socks_color_2 = RandomColour();
    kit->socks_color_3 = RandomColour();
    kit->socks_pattern = RandomPattern(false);
    kit->single_color = RandomColour();
    kit->two_colors_1 = RandomColour();
    kit->two_colors_2 = RandomColour();
    return kit;
}

std::string ClubKit::RandomPattern(bool isGK) {
    int n = platform::Random::Range(0, 87);
    if (isGK) {
        // The outfield draw is thrown away, so both kinds take the same numbers from the random source.
        int m = platform::Random::Range(0, 3);
        return "Goalkeeper_Color_PT0" + std::to_string(m);
    }
    // Numbers below ten get a leading zero: 7 gives PT07, 42 gives PT42.
    return std::string("FPlayer_Color_PT") + (n <= 9 ? "0" : "") + std::to_string(n);
}

} // namespace Quorvela
