#pragma once
#include "model/MatchClub.h"
#include "model/MatchPlayer.h"
#include "platform/engine/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

// The coming match for the pre-match screen: both clubs with their line-ups, attacking styles,
// mentalities and team strengths, the competition and its stage, and the staff's comment, translated.
//
// Guarded ("Construct PreMatches error "): after a failure `clubs` stays null, while the comment, type
// and stage keep what was read.
class PreMatch {
public:
    // Team strength by line.
    class Strenght {
    public:
        int goalkeeping = 0;
        int defending = 0;
        int midfeilding = 0;
        int attacking = 0;
    };
    class PrematchClubs {
    public:
        std::shared_ptr<MatchClub> home;
        std::shared_ptr<MatchClub> away;
        std::vector<std::shared_ptr<MatchPlayer>> homeLineup;
        std::vector<std::shared_ptr<MatchPlayer>> awayLineup;
        int homeAttacking = 0;
        int awayAttacking = 0;
        int homeMent = 0;
        int awayMent = 0;
        std::shared_ptr<Strenght> homeStrength;
        std::shared_ptr<Strenght> awayStrength;

        // The first player of the home line-up with that id, else of the away line-up, else null.
        std::shared_ptr<MatchPlayer> FindPlayer(std::int64_t id) const;
        // The home club's id when the home line-up holds the player, otherwise the away club's (0 when
        // that club is missing).
        std::int64_t FindPlayerClubId(std::int64_t id) const;
    };

    std::shared_ptr<PrematchClubs> clubs;
    std::string personnelMessage;
    // Competition code as sent.
    std::string matchType;
    // The matchday in a league; in a knock-out the round counted back from the final (5: group stage).
    int matchStatus = 0;

    PreMatch() = default;
    // From the reply's "prematch", "home_team" and "away_team" (JSON null for one that is missing).
    // Never throws.
    PreMatch(const platform::Json& preMatch, const platform::Json& homeTeam, const platform::Json& awayTeam);

    // The staff's comment: the translation of "Staff/Prematch/" + "text_key" with the "replace" members'
    // names replaced by their values; the term itself without a translation; "Misc/Coming soon"
    // translated without a key.
    void SetPersonnelMessage(const platform::Json& preMatch);
    std::shared_ptr<PreMatch> Clone() const { return std::make_shared<PreMatch>(*this); }
};

} // namespace Quorvela
