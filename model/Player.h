#pragma once
#include "core/RarityConfig.h"
#include "model/Club.h"
#include "model/PlayerAppearance.h"
#include "model/PlayerItem.h"
#include "model/SkillCircleType.h"
#include "model/Skills.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvela {

// A robot football player as the server describes it: identity, skills and positional sums, names,
// club, rarity, personality, fitness and energy, season figures, appearance, DNA strands, items and, on
// market and scouting screens, its offer. Filled by a guarded parser ("Construct player error ").
class Player {
public:
    enum class PlayerType : int {
        technical_goalkeeper = 0,
        powerful_goalkeeper = 1,
        committed_goalkeeper = 2,
        technical_defender = 3,
        powerful_defender = 4,
        committed_defender = 5,
        technical_fullback = 6,
        powerful_fullback = 7,
        committed_fullback = 8,
        technical_midfield = 9,
        powerful_midfield = 10,
        committed_midfield = 11,
        technical_winger = 12,
        powerful_winger = 13,
        committed_winger = 14,
        technical_forward = 15,
        powerful_forward = 16,
        committed_forward = 17,
    };
    enum class PlayerTypeSimplified : int { goalkeeper = 0, defender = 1, midfielder = 2, attacker = 3 };
    enum class PersonalityType : int { NONE = 0, PROTECTIVE = 1, BRUTAL = 2 };
    enum class SpecialStates : int { NONE = 0, CHARGING = 1, NO_ENERGY = 2, OVERCLOCKED = 3 };

    // Positional skill sums. A sent goalkeeping sum of 0 is kept as 1, so every robot whose sums carry
    // "g" counts as a goalkeeper.
    class SkillSum {
    public:
        int attack = 0;
        int midfield = 0;
        int defense = 0;
        int goalkeeper = 0;
        // [attack, midfield, defense, goalkeeper]; empty for the squad-slot placeholders.
        std::vector<int> SkillSumArray;
    };
    class Status {
    public:
        // Seconds until the injury heals; 0 when fit.
        std::int64_t injury = 0;
        std::int64_t injuryEnd = 0;
        // Not read from the server ("ban" is ignored).
        std::int64_t ban = 0;
        std::int64_t banEnd = 0;
        bool isFit = false;
        // Energy left; 0 means none.
        int charge = 0;
        // In-match condition in per cent; set by the match controller, never by the parser.
        double condition = 0;
        std::int64_t yellow = 0;
        // Red-card ban still to serve.
        std::int64_t red = 0;
        bool canPlay = false;
    };
    // A name never sent is empty; a missing `name` takes the first non-empty of the full, short, first
    // and last names.
    class Names {
    public:
        enum class NameType : int { FIRST = 1, LAST = 2, FULL = 3, SHORT = 4, NAME = 5 };
        std::string name;
        std::string firstName;
        std::string lastName;
        std::string fullName;
        std::string shortName;

        // The five names of a "names" object, with the fallback for `name`.
        static std::shared_ptr<Names> FromJToken(platform::JsonValue token);
        // The chosen name, or `name` when that one is empty.
        std::string Get(NameType type) const;
    };
    class PersonalityInfo {
    public:
        PersonalityType type = PersonalityType::NONE;
        // The strength, never negative after parsing.
        int value = 0;

        // From the server's signed number: negative PROTECTIVE, positive BRUTAL, 0 NONE.
        static std::shared_ptr<PersonalityInfo> FromSigned(int sent);
    };
    // Five lists filled element by element of "dna"; each gets an entry only from the elements that
    // carry its key, so their lengths can differ.
    class PlayerDNAList {
    public:
        std::vector<int> dnaIDs;
        std::vector<std::string> checkSums;
        std::vector<std::int64_t> sellValues;
        std::vector<std::int64_t> availabes;
        std::vector<std::int64_t> totals;
    };
    class Stats {
    public:
        int season = 0;
        int goals = 0;
        int assists = 0;
        int cards = 0;
        int mom = 0;
        int rating = 0;
        float avg_rating = 0;
        bool display_avg_rating = false;
        int matches = 0;
        std::string type;
        int division = 0;
        int group = 0;
    };
    // The offer of a scouted or market robot.
    class Scouting {
    public:
        bool IsBought = false;
        std::int64_t Price = 0;
        // Seconds left.
        std::int64_t ExpiresIn = 0;
        bool IsNew = false;
        std::int64_t offerExpiresIn = 0;
        int offer_id = 0;
        int discount = 0;
        std::int64_t priceBefore = 0;
    };
    // The transfer-list entry of the same robot.
    class Transfer {
    public:
        int Transfer_Id = 0;
        std::int64_t Price = 0;
        std::int64_t ExpiresIn = 0;
        // Unix seconds at which the entry expires: "expires_in" from the moment of parsing.
        std::int64_t ExpiresInDate = 0;
    };

    Player();
    Player(const Player&) = default;
    Player& operator=(const Player&) = default;
    virtual ~Player() = default;

    std::int64_t id = 0;
    // The robot's serial code.
    std::string robot_id;
    // Lower-case name of the line-up slot the robot holds ("dl", "dcl").
    std::string fieldPosition;
    std::shared_ptr<Skills> skills;
    // Whole and fractional skill values, ROBUSTNESS first; empty without "skills".
    std::vector<int> skillsArray;
    std::vector<float> skillsArrayFloat;
    std::shared_ptr<SkillSum> skillSum;
    // The largest positional sum and which one it is.
    int topSkillValue = 0;
    SkillCircleType TopSkillSkillCircleType = SkillCircleType::PLAYER_ATTACK;
    std::shared_ptr<Names> names;
    std::int64_t clubID = 0;
    std::string country;
    // Kept as sent.
    RarityConfig::Rarity Rarity = static_cast<RarityConfig::Rarity>(0);
    // Always there after parsing (NONE, 0 without "personality").
    std::shared_ptr<PersonalityInfo> Personality;
    bool is_charging = false;
    std::shared_ptr<Status> status;
    std::shared_ptr<Club> club;
    // Always there after a complete parse.
    std::shared_ptr<Stats> stats;
    std::int64_t sellPrice = 0;
    bool isForSale = false;
    bool isGoalkeeper = false;
    // Artificial-intelligence level in per cent.
    float artificialIntelligence = 0;
    // Kept as sent; worked out from the skill sums when the key is missing.
    PlayerType type_int = PlayerType::technical_goalkeeper;
    PlayerTypeSimplified type_simplified = PlayerTypeSimplified::goalkeeper;
    int goals = 0;
    int assists = 0;
    int productivity = 0;
    int cards = 0;
    int mom = 0;
    int rating = 0;
    bool showAvgRating = false;
    float averageRating = 0;
    int matches = 0;
    int leagueDivision = 0;
    int leagueGroup = 0;
    std::shared_ptr<PlayerAppearance> appearance;
    // Null also for an empty "dna" array.
    std::shared_ptr<PlayerDNAList> dnaDataList;
    // Unix seconds; 64-bit so that times after 2038 survive.
    std::int64_t created_date = 0;
    bool is_new = false;
    // The record stands for a free squad slot.
    bool isEmptyBot = false;
    bool can_upgrade = false;
    bool can_overclock = false;
    std::vector<std::shared_ptr<PlayerItem>> EquippedPlayerItems;
    // Open item slots, of the card's five.
    static constexpr int kMostItemSlots = 5;
    int PlayerItemsAvailableSlots = 0;
    // The record stands for a locked squad slot (only GetLockedBot sets it).
    bool PlayerIsLocked = false;
    SpecialStates currentSpecialState = SpecialStates::NONE;
    std::shared_ptr<Scouting> ScoutingData;
    std::shared_ptr<Transfer> TransferData;
    int PlayerItemsUsable = 0;

    // More than eight DNA strands.
    bool IsOverclocked() const;
    int EquippedItemsCount() const { return static_cast<int>(EquippedPlayerItems.size()); }

    // A new player from one JSON object. Never throws. TransferFromToken and ClubFromToken are the same
    // factory under the names the transfer and club screens use.
    static std::shared_ptr<Player> PlayerFromToken(platform::JsonValue token);
    static std::shared_ptr<Player> TransferFromToken(platform::JsonValue token) {
        return PlayerFromToken(token);
    }
    static std::shared_ptr<Player> ClubFromToken(platform::JsonValue token) { return PlayerFromToken(token); }
    // The filler; a match player fills its player part with it.
    static void PlayerFromJTokenConstructor(platform::JsonValue token, Player& player);
    // Players of an array, or of an object's member values, skipping elements without content, in
    // order. Throw ParseError for a value of the wrong kind.
    static std::vector<std::shared_ptr<Player>> PlayersFromToken(platform::JsonValue token);
    static std::vector<std::shared_ptr<Player>> PlayersFromObjects(platform::JsonValue token);

    // Placeholders for a free and a locked squad slot.
    static std::shared_ptr<Player> GetEmptyBot();
    static std::shared_ptr<Player> GetLockedBot();

    // CHARGING, else NO_ENERGY without charge, else OVERCLOCKED with nine or more DNA strands, else NONE.
    static SpecialStates getCurrentSpecialState(const Player& player);

    // The chosen name, or `name` when that one is empty.
    std::string GetName(Names::NameType type) const;
    // The largest positional sum; 0 without sums.
    int GetBestQualityVal() const;
    // 1 attack, 2 midfield, 3 defense, 4 goalkeeper: the largest sum, the earlier winning a tie; 0
    // without sums.
    int FieldPosToInt() const;
    // A shallow copy: nested records are shared with this player.
    virtual std::shared_ptr<Player> Clone() const { return std::make_shared<Player>(*this); }
};

} // namespace Quorvela
