#pragma once
#include "model/MatchPlayer.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Quorvela {

// Which occupied slots a PROTECTIVE player's slot is joined to, and whether each line is full or dashed.
// The answer depends only on the player's position and on which slots are occupied, never on who stands
// there; the redraw of the protection lines turns every item into a line and merges them.
class ProtectionLineRules {
public:
    using FieldPositions = MatchPlayer::FieldPositions;

    // A set of positions, one bit per position value.
    class Occupancy {
    public:
        Occupancy() = default;
        Occupancy(std::initializer_list<FieldPositions> positions) {
            for (auto position : positions)
                Add(position);
        }
        void Add(FieldPositions position) { bits_ |= Bit(position); }
        bool Has(FieldPositions position) const { return (bits_ & Bit(position)) != 0; }

    private:
        static std::uint64_t Bit(FieldPositions position) {
            const int value = static_cast<int>(position);
            return value >= 0 && value < 64 ? std::uint64_t{1} << value : 0;
        }
        std::uint64_t bits_ = 0;
    };

    struct Item {
        FieldPositions target;
        bool dashed;
        friend bool operator==(const Item&, const Item&) = default;
    };

    // The lines of a protector on the position; the position itself counts as occupied. Every item names
    // an occupied slot other than the position. GK, the bench and positions without a slot give none.
    static std::vector<Item> LinesFor(FieldPositions position, Occupancy occupied);
    // Same, appending to a list the caller reuses.
    static void AppendLinesFor(FieldPositions position, Occupancy occupied, std::vector<Item>& out);

    // Left and right exchanged; central positions stay.
    static FieldPositions Mirror(FieldPositions position);
};

} // namespace Quorvela
