/*
 * Turns stored formation and line-up texts into lists. Both readers take their pieces from one
 * splitter and stop at the first piece they can't read, so a caller gets a complete list or none.
 */
#include "tactics/pitch/PresetTexts.h"

#include <cctype>
#include <charconv>
#include <string>

namespace Quorvela {

namespace {
// The pieces are views into the text, so they hold only while its characters live. "GK,7,DL" gives
// "GK" and "DL".
std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        if (end - start >= 2)
            pieces.push_back(text.substr(start, end - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return pieces;
}

std::optional<MatchPlayer::FieldPositions> PositionNamed(std::string_view piece) {
    std::string upper(piece);
    // The cast to unsigned char matters because toupper is undefined for a negative char, which a
    // non-ASCII byte can be.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    using P = MatchPlayer::FieldPositions;
    for (int value = static_cast<int>(P::GK); value <= static_cast<int>(P::NONE); ++value)
        if (MatchPlayer::FieldPositionName(static_cast<P>(value)) == upper)
            return static_cast<P>(value);
    return std::nullopt;
}
} // namespace

std::optional<std::vector<MatchPlayer::FieldPositions>> PresetTexts::ReadFormation(std::string_view text) {
    std::vector<MatchPlayer::FieldPositions> positions;
    for (auto piece : Pieces(text)) {
        auto position = PositionNamed(piece);
        if (!position)
            return std::nullopt;
        positions.push_back(*position);
    }
    return positions;
}

std::optional<std::vector<std::int64_t>> PresetTexts::ReadLineUp(std::string_view text) {
    std::vector<std::int64_t> ids;
    for (auto piece : Pieces(text)) {
        std::int64_t id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // Checking the end as well rejects "12x", where parsing stops after two digits without an
        // error; a number beyond 64 bits sets the error.
        if (error != std::errc() || end != piece.data() + piece.size())
            return std::nullopt;
        ids.push_back(id);
    }
    return ids;
}

} // namespace Quorvela
