/*
 * Keeps one fixed appearance record as JSON and feeds it through PlayerAppearance's own parser, so
 * the built-in look needs no second way of constructing a player.
 */
#include "home/onboarding/FistbumpPlayerAppearance.h"

#include "model/PlayerAppearance.h"

namespace Quorvela {

const platform::Json& FistbumpPlayerAppearance::playerJsonData() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good and later calls share the one record.
    static const platform::Json record = {
        {"skin_color", 7},
        {"hair_color", "6C280A"},
        {"hair_style", 12},
        {"face",
         {{"head", 0.58},
          {"ears", 0.79},
          {"nose_top", 0.69},
          {"nose_mid", 0.32},
          {"nose_base", 0.08},
          {"nose_sides", 0.54},
          {"lips_side", 0.57},
          {"lips_sup_mid", 0.57},
          {"lips_sup", 0.57},
          {"lips_inf", 0.53},
          {"lips_inf_mid", 0.53},
          {"maxilars", 0.5}}},
        {"eye_color", 0.0},
        {"boots", {{"color1", "FFFFFF"}, {"color2", "FFFFFF"}, {"color3", "FF4F00"}, {"pattern", 2}}},
        {"head_type", 9},
        // The server's 1-based robot type; the parser stores it less one.
        {"robot_type", 8},
        {"head_texture", 0},
    };
    return record;
}

// Keys and value types in the record must stay as FromJToken reads them.
std::shared_ptr<PlayerAppearance> FistbumpPlayerAppearance::Parse() {
    return PlayerAppearance::FromJToken(playerJsonData());
}

} // namespace Quorvela
