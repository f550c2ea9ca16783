#pragma once
#include "model/MatchPlayer.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Quorvela {

// The device's preset texts: a formation is position names and a line-up player ids, each followed by a
// comma ("GK,DL,...,FCR," and "910001,910002,...,"). Reading splits at every comma and drops every
// piece shorter than two characters (the empty piece after the last comma, and one-digit ids with it).
// A formation piece, upper-cased, must be a position's exact name; a line-up piece a signed 64-bit
// decimal. An empty text is an empty list. The texts are stored on the device, so they are read as
// outside input: a broken piece gives no list at all, and never an exception.
struct PresetTexts {
    static std::optional<std::vector<MatchPlayer::FieldPositions>> ReadFormation(std::string_view text);
    static std::optional<std::vector<std::int64_t>> ReadLineUp(std::string_view text);
};

} // namespace Quorvela
