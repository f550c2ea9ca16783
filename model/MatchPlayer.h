#pragma once
#include "model/MatchIcon.h"
#include "model/Player.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvela {

// A player in a match: the player record with its pitch slot in the line-up and in the running match,
// the icons of its moments and two flags the screens keep.
class MatchPlayer : public Player {
public:
    // The pitch slots; there is no member 0. On the wire a slot is its member name in any letter case.
    enum class FieldPositions : int {
        GK = 1,
        DL = 2,
        DCL = 3,
        DC = 4,
        DCR = 5,
        DR = 6,
        DML = 7,
        DMCL = 8,
        DMC = 9,
        DMCR = 10,
        DMR = 11,
        ML = 12,
        MCL = 13,
        MC = 14,
        MCR = 15,
        MR = 16,
        OML = 17,
        OMCL = 18,
        OMC = 19,
        OMCR = 20,
        OMR = 21,
        FCL = 22,
        FC = 23,
        FCR = 24,
        SUB1 = 25,
        SUB2 = 26,
        SUB3 = 27,
        SUB4 = 28,
        SUB5 = 29,
        SUBOUT = 30,
        NONE = 31,
    };

    // Appended by the match controller. Shared with clones, which see the same moments.
    std::shared_ptr<std::vector<MatchIcon>> matchEvents;
    // 0 (no slot) when the reply names none.
    FieldPositions fieldPositionEnum = static_cast<FieldPositions>(0);
    FieldPositions matchPositionEnum = static_cast<FieldPositions>(0);
    bool onField = false;
    bool subbedOut = false;

    MatchPlayer();

    // The player filler handles its own failures; the position keys are tested for presence only, so a
    // JSON null there throws ParseError.
    static std::shared_ptr<MatchPlayer> PlayerFromToken(platform::JsonValue token);
    // One player per element with content, in order. Throws ParseError (no partial list).
    static std::vector<std::shared_ptr<MatchPlayer>> PlayersFromToken(platform::JsonValue token);

    // The slot of a position text: upper-cased and matched exactly; "dmc" and "omc" land on the
    // left-centre slot of their row and a text that names no slot gives NONE.
    static FieldPositions ParseFieldPosition(std::string_view text);
    // The position text of requests and of Player::fieldPosition: the member name in lower case ("dcl",
    // "sub2"); empty for NONE and for a value that names no member.
    static std::string FieldPositionText(FieldPositions position);
    // The member's name ("GK", "DMCL", "SUB1"); empty for a value that is no member.
    static std::string_view FieldPositionName(FieldPositions position);

    // SUB1 to SUB5, of the match position (matchPos) or the line-up position.
    bool IsSub(bool matchPos) const;
    // A shallow copy that shares the moments list.
    std::shared_ptr<Player> Clone() const override { return std::make_shared<MatchPlayer>(*this); }
};

} // namespace Quorvela
