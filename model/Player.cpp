/*
 * Builds player records from server JSON and answers questions about them, such as the name to
 * show, the best skill and the special state. One guarded routine reads the fields in order,
 * handing nested objects to small readers that return finished parts. Later steps use earlier
 * results: the type may come from the skill sums, and the special state from charging, status and
 * DNA, so the reading order matters. Placeholder players for empty and locked bots are put
 * together without JSON.
 */
#include "model/Player.h"

#include "core/DateAndTimeHelper.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/ParseError.h"
#include "model/RecordParsing.h"
#include "platform/i18n/Localization.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace Quorvela {
namespace {
using platform::Json;
using platform::JsonValue;

// A goalkeeper value sent as 0 is raised to 1, because SetTopSkill and SetTypeFromSums recognise a
// goalkeeper by that value not being zero. An outfield player is therefore one for whom "g" is not
// sent at all.
std::shared_ptr<Player::SkillSum> ReadSkillSum(JsonValue token) {
    auto sum = std::make_shared<Player::SkillSum>();
    JsonRead::Field(token, "a", sum->attack);
    JsonRead::Field(token, "m", sum->midfield);
    JsonRead::Field(token, "d", sum->defense);
    if (JsonRead::Field(token, "g", sum->goalkeeper) && sum->goalkeeper == 0)
        sum->goalkeeper = 1;
    // Built after the raise so that the array agrees with the fields; its order is attack,
    // midfield, defense, goalkeeper.
    sum->SkillSumArray = {sum->attack, sum->midfield, sum->defense, sum->goalkeeper};
    return sum;
}

// Any nonzero goalkeeper value wins, even when it is lower than the others. Otherwise ties go to
// attack, then midfield: 40/50/50 for attack, midfield and defense gives midfield with 50.
void SetTopSkill(Player& player, const Player::SkillSum& sum) {
    if (sum.goalkeeper != 0) {
        player.TopSkillSkillCircleType = SkillCircleType::PLAYER_GOALKEEPER;
        player.topSkillValue = sum.goalkeeper;
    } else if (sum.attack >= sum.midfield && sum.attack >= sum.defense) {
        player.TopSkillSkillCircleType = SkillCircleType::PLAYER_ATTACK;
        player.topSkillValue = sum.attack;
    } else if (sum.midfield >= sum.defense) {
        player.TopSkillSkillCircleType = SkillCircleType::PLAYER_MIDFIELD;
        player.topSkillValue = sum.midfield;
    } else {
        player.TopSkillSkillCircleType = SkillCircleType::PLAYER_DEFENSE;
        player.topSkillValue = sum.defense;
    }
}

// Each field goes into its own list, and a strand lacking a field adds nothing to that list. Equal
// indexes therefore belong to the same strand only while every strand sends every field. The
// number of ids is what decides whether a player is overclocked.
std::shared_ptr<Player::PlayerDNAList> ReadDNAList(JsonValue token) {
    auto list = std::make_shared<Player::PlayerDNAList>();
    for (const JsonValue strand : JsonRead::Elements(token, "dna")) {
        int id = 0;
        if (JsonRead::Field(strand, "id", id))
            list->dnaIDs.push_back(id);
        std::string checksum;
        if (JsonRead::Field(strand, "checksum", checksum))
            list->checkSums.push_back(checksum);
        // Shared by the three reads below; each pushes only after its own field was read, so a
        // value left from the one before is not added twice.
        std::int64_t value = 0;
        if (JsonRead::Field(strand, "sell_value", value))
            list->sellValues.push_back(value);
        if (JsonRead::Field(strand, "available", value))
            list->availabes.push_back(value);
        if (JsonRead::Field(strand, "total", value))
            list->totals.push_back(value);
    }
    return list;
}

// A part read whole before it replaces the held one, so a failed read leaves the old part. A part no
// other record shares is filled in place: a parsed player keeps the one its constructor made.
template <class Part> void Refill(std::shared_ptr<Part>& held, Part&& fresh) {
    // When the part is shared, a new object is made instead, so the other holders keep seeing the
    // old values.
    if (held != nullptr && held.use_count() == 1)
        *held = std::move(fresh);
    else
        held = std::make_shared<Part>(std::move(fresh));
}

// Starts from a fresh Status, so fields that are not sent fall back to their defaults rather than
// to the player's previous values. canPlay is not read from the reply but worked out at the end.
Player::Status ReadStatus(JsonValue token) {
    Player::Status status;
    status.canPlay = true;
    JsonRead::Field(token, "injury", status.injury);
    JsonRead::Field(token, "yellow", status.yellow);
    JsonRead::Field(token, "red", status.red);
    JsonRead::Field(token, "injury_end", status.injuryEnd);
    JsonRead::Field(token, "is_fit", status.isFit);
    JsonRead::Field(token, "charge", status.charge);
    // Yellow cards and the charge do not count here; a player with charge 0 can still have canPlay
    // true and shows up as NO_ENERGY in getCurrentSpecialState.
    if (status.red > 0 || !status.isFit || status.injury > 0)
        status.canPlay = false;
    return status;
}

Player::Names ReadNames(JsonValue token) {
    Player::Names names;
    JsonRead::Field(token, "name", names.name);
    JsonRead::Field(token, "first_name", names.firstName);
    JsonRead::Field(token, "last_name", names.lastName);
    JsonRead::Field(token, "full_name", names.fullName);
    JsonRead::Field(token, "short_name", names.shortName);
    // Names::Get falls back to the plain name, so it is filled from the first other name that has
    // text: full, short, first, last. With only first_name "Kay" and short_name "K9" sent, it
    // becomes "K9". It stays empty when all five are empty.
    if (names.name.empty()) {
        for (const auto* other : {&names.fullName, &names.shortName, &names.firstName, &names.lastName}) {
            if (!other->empty()) {
                names.name = *other;
                break;
            }
        }
    }
    return names;
}

// The sign picks the type and the magnitude becomes the value: -30 gives PROTECTIVE with 30, and
// 30 gives BRUTAL with 30. Zero leaves both at their defaults.
Player::PersonalityInfo SignedPersonality(int sent) {
    Player::PersonalityInfo personality;
    if (sent < 0) {
        personality.type = Player::PersonalityType::PROTECTIVE;
        // The strongest protective value the server can send has no positive twin in 32 bits.
        personality.value = sent == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -sent;
    } else if (sent > 0) {
        personality.type = Player::PersonalityType::BRUTAL;
        personality.value = sent;
    }
    return personality;
}

// Relies on the numeric order of PlayerType: below 3 is a goalkeeper, 3 to 5 a defender, 6 to 14 a
// midfielder, and 15 upwards an attacker. Renumbering or inserting members there means changing
// these bounds.
Player::PlayerTypeSimplified Simplified(Player::PlayerType type) {
    int number = static_cast<int>(type);
    if (number < 3)
        return Player::PlayerTypeSimplified::goalkeeper;
    if (number < 6)
        return Player::PlayerTypeSimplified::defender;
    if (number > 14)
        return Player::PlayerTypeSimplified::attacker;
    return Player::PlayerTypeSimplified::midfielder;
}

// The fallback when no "type_int" is sent; without skill sums the player counts as a midfielder.
// Ties differ from SetTopSkill: with attack 40, midfield 50 and defense 50 the type is defender,
// while the top skill is midfield.
void SetTypeFromSums(Player& player) {
    using Type = Player::PlayerType;
    using Simple = Player::PlayerTypeSimplified;
    const auto* sum = player.skillSum.get();
    if (sum == nullptr) {
        player.type_int = Type::committed_midfield;
        player.type_simplified = Simple::midfielder;
    } else if (sum->goalkeeper >= 1) {
        player.type_int = Type::committed_goalkeeper;
        player.type_simplified = Simple::goalkeeper;
    } else if (sum->attack >= sum->midfield && sum->attack >= sum->defense) {
        player.type_int = Type::committed_forward;
        player.type_simplified = Simple::attacker;
    } else if (sum->defense > sum->attack && sum->defense >= sum->midfield) {
        player.type_int = Type::committed_defender;
        player.type_simplified = Simple::defender;
    } else {
        player.type_int = Type::committed_midfield;
        player.type_simplified = Simple::midfielder;
    }
}

std::shared_ptr<Player::Stats> ReadStats(JsonValue token) {
    auto stats = std::make_shared<Player::Stats>();
    JsonRead::Field(token, "season", stats->season);
    JsonRead::Field(token, "goals", stats->goals);
    JsonRead::Field(token, "assists", stats->assists);
    JsonRead::Field(token, "cards", stats->cards);
    JsonRead::Field(token, "mom", stats->mom);
    JsonRead::Field(token, "rating", stats->rating);
    JsonRead::Field(token, "avg_rating", stats->avg_rating);
    JsonRead::Field(token, "display_avg_rating", stats->display_avg_rating);
    JsonRead::Field(token, "matches", stats->matches);
    JsonRead::Field(token, "type", stats->type);
    JsonRead::Field(token, "division", stats->division);
    JsonRead::Field(token, "group", stats->group);
    return stats;
}

// Reads the same "transfer" object as ReadTransfer, so the price and the remaining time end up in
// both records.
std::shared_ptr<Player::Scouting> ReadScouting(JsonValue token) {
    auto offer = std::make_shared<Player::Scouting>();
    JsonRead::Field(token, "is_bought", offer->IsBought);
    JsonRead::Field(token, "price", offer->Price);
    JsonRead::Field(token, "expires_in", offer->ExpiresIn);
    JsonRead::Field(token, "is_new", offer->IsNew);
    JsonRead::Field(token, "offer_expires_in", offer->offerExpiresIn);
    JsonRead::Field(token, "offer_id", offer->offer_id);
    FieldInRange(token, "discount", offer->discount, 0, 100);
    JsonRead::Field(token, "price_before", offer->priceBefore);
    return offer;
}

// "expires_in" counts seconds from now, so the current time is added to get a fixed end: 3600
// received at 1700000000 gives 1700003600. Without the field, ExpiresInDate keeps its default.
std::shared_ptr<Player::Transfer> ReadTransfer(JsonValue token) {
    auto entry = std::make_shared<Player::Transfer>();
    JsonRead::Field(token, "transfer_id", entry->Transfer_Id);
    JsonRead::Field(token, "price", entry->Price);
    if (JsonRead::Field(token, "expires_in", entry->ExpiresIn)) {
        std::int64_t now = DateAndTimeHelper::CurrentDateTimeInSeconds();
        // A plain signed addition that overflows is undefined, so the checked one is used and the
        // entry is given up when the sum does not fit.
        if (__builtin_add_overflow(entry->ExpiresIn, now, &entry->ExpiresInDate))
            throw ParseError("\"expires_in\": too far in the future");
    }
    return entry;
}

// The same translated text goes into all five names, so GetName returns it for whichever name type
// is asked. It writes through player->names, which the constructor has already made.
std::shared_ptr<Player> Placeholder(std::string_view term) {
    auto player = std::make_shared<Player>();
    std::string text = platform::Localization::Instance().TranslateOrEmpty(term);
    for (auto* name : {&player->names->name, &player->names->firstName, &player->names->lastName,
                       &player->names->fullName, &player->names->shortName})
        *name = text;
    player->skillSum = std::make_shared<Player::SkillSum>();
    player->skillSum->attack = player->skillSum->midfield = player->skillSum->defense =
        player->skillSum->goalkeeper = -1;
    player->status = std::make_shared<Player::Status>();
    // -1 rather than 0, since a charge of exactly 0 means NO_ENERGY to getCurrentSpecialState.
    player->status->charge = -1;
    return player;
}
} // namespace

std::shared_ptr<Player::Names> Player::Names::FromJToken(JsonValue token) {
    return std::make_shared<Player::Names>(ReadNames(token));
}

std::shared_ptr<Player::PersonalityInfo> Player::PersonalityInfo::FromSigned(int sent) {
    return std::make_shared<Player::PersonalityInfo>(SignedPersonality(sent));
}

// Both parts exist from the start, so Placeholder can write the names directly and Refill can
// reuse the objects.
Player::Player() : names(std::make_shared<Names>()), status(std::make_shared<Status>()) {}

// True from nine DNA ids upwards; getCurrentSpecialState tests the same limit as ">= 9", so the
// two must change together.
bool Player::IsOverclocked() const {
    return dnaDataList != nullptr && dnaDataList->dnaIDs.size() > 8;
}

std::shared_ptr<Player> Player::PlayerFromToken(JsonValue token) {
    auto player = std::make_shared<Player>();
    PlayerFromJTokenConstructor(token, *player);
    return player;
}

// Also works on a player that already holds data: most fields that are not sent keep their old
// value, while the country, personality, stats and type are set anew. A throw ends the read at
// that point; what was stored before it stays, and nothing after it is touched.
void Player::PlayerFromJTokenConstructor(JsonValue token, Player& player) {
    // Made before the guarded part, so it is not null even if the read fails early, and the
    // personality step below can assign through it. It also clears the personality of a player
    // being read again.
    player.Personality = std::make_shared<PersonalityInfo>();
    RecordParsing::Guarded("Construct player error ", ParseFailureLog::DeviceLog, [&] {
        JsonRead::Field(token, "id", player.id);
        JsonRead::Field(token, "club_id", player.clubID);
        JsonRead::Field(token, "is_empty", player.isEmptyBot);
        JsonRead::Field(token, "field_position", player.fieldPosition);
        JsonRead::Field(token, "is_gk", player.isGoalkeeper);
        if (!JsonRead::Field(token, "country", player.country))
            player.country.clear();
        if (const std::optional<JsonValue> sent = JsonRead::Given(token, "skills")) {
            auto skills = Skills::FromJToken(*sent);
            player.skills = skills;
            // The two arrays are copies of those in Skills, so they have to be assigned together
            // with player.skills or they would go stale.
            player.skillsArray.assign(skills->SkillArray.begin(), skills->SkillArray.end());
            player.skillsArrayFloat.assign(skills->SkillArrayFloat.begin(), skills->SkillArrayFloat.end());
        }
        JsonRead::Field(token, "sellable", player.isForSale);
        JsonRead::Field(token, "created", player.created_date);
        JsonRead::Field(token, "is_new", player.is_new);
        JsonRead::Field(token, "can_upgrade", player.can_upgrade);
        JsonRead::Field(token, "can_overclock", player.can_overclock);
        FieldInRange(token, "item_slots", player.PlayerItemsAvailableSlots, 0, kMostItemSlots);
        FieldInRange(token, "items_available", player.PlayerItemsUsable, 0, kMostCount);
        if (const std::optional<JsonValue> sent = JsonRead::Given(token, "items"))
            player.EquippedPlayerItems = PlayerItem::PlayerItemsFromToken(*sent);
        // Has to come before "type_int" below, whose fallback works from player.skillSum.
        if (const std::optional<JsonValue> sent = JsonRead::Given(token, "skill_sum")) {
            auto sum = ReadSkillSum(*sent);
            player.skillSum = sum;
            SetTopSkill(player, *sum);
        }
        JsonRead::Field(token, "robot_id", player.robot_id);
        if (const std::optional<JsonValue> sent = JsonRead::Given(token, "dna");
            sent && JsonRead::HasContent(*sent))
            player.dnaDataList = ReadDNAList(*sent);
        if (const std::optional<JsonValue> sent = JsonRead::Given(token, "names");
            sent && JsonRead::HasContent(*sent))
            Refill(player.names, ReadNames(*sent));
        JsonRead::Field(token, "sell_value", player.sellPrice);
        JsonRead::Field(token, "ai", player.artificialIntelligence);
        JsonRead::Field(token, "is_charging", player.is_charging);
        // Unlike "names", no HasContent test is made, so a given status always replaces the held
        // one as a whole.
        if (const std::optional<JsonValue> sent = JsonRead::Given(token, "status"))
            Refill(player.status, ReadStatus(*sent));
        FieldInRange(token, "rarity", player.Rarity, RarityConfig::Rarity{}, RarityConfig::MAX_RARITY);
        int personality = 0;
        if (JsonRead::Field(token, "personality", personality))
            *player.Personality = SignedPersonality(personality);
        // A type that was sent takes precedence over the skill sums, and the simplified type is
        // derived from it so that the two agree.
        if (JsonRead::Field(token, "type_int", player.type_int))
            player.type_simplified = Simplified(player.type_int);
        else
            SetTypeFromSums(player);
        if (const std::optional<JsonValue> sent = JsonRead::Given(token, "club"))
            player.club = Club::ClubFromToken(*sent);
        JsonRead::Field(token, "player_goals", player.goals);
        JsonRead::Field(token, "player_assists", player.assists);
        JsonRead::Field(token, "player_productivity", player.productivity);
        JsonRead::Field(token, "player_cards", player.cards);
        JsonRead::Field(token, "player_mom", player.mom);
        JsonRead::Field(token, "player_rating", player.rating);
        JsonRead::Field(token, "display_league_avg_rating", player.showAvgRating);
        JsonRead::Field(token, "player_average_rating", player.averageRating);
        JsonRead::Field(token, "player_matches", player.matches);
        JsonRead::Field(token, "league_division", player.leagueDivision);
        JsonRead::Field(token, "league_group", player.leagueGroup);
        const std::optional<JsonValue> stats = JsonRead::Given(token, "stats");
        // Replaced even when no stats are sent, so old figures do not linger and the pointer is
        // not null from here on.
        player.stats = stats ? ReadStats(*stats) : std::make_shared<Stats>();
        const std::optional<JsonValue> transfer = JsonRead::Given(token, "transfer");
        if (transfer)
            player.ScoutingData = ReadScouting(*transfer);
        if (const std::optional<JsonValue> sent = JsonRead::Given(token, "appearance"))
            player.appearance = PlayerAppearance::FromJToken(*sent);
        // Kept apart from the scouting step so that an expiry time that throws comes after the
        // appearance has been read; only TransferData and the special state are then left as they
        // were.
        if (transfer)
            player.TransferData = ReadTransfer(*transfer);
        // Last because it depends on the charging flag, the status and the DNA list read above.
        player.currentSpecialState = getCurrentSpecialState(player);
    });
}

std::vector<std::shared_ptr<Player>> Player::PlayersFromToken(JsonValue token) {
    return RecordParsing::ListFromArray<Player>(token, [](JsonValue e) { return PlayerFromToken(e); });
}

std::vector<std::shared_ptr<Player>> Player::PlayersFromObjects(JsonValue token) {
    return RecordParsing::ListFromObject<Player>(token, [](JsonValue e) { return PlayerFromToken(e); });
}

std::shared_ptr<Player> Player::GetEmptyBot() {
    auto player = Placeholder("Players/Empty bot");
    player->isEmptyBot = true;
    return player;
}

std::shared_ptr<Player> Player::GetLockedBot() {
    auto player = Placeholder("Players/Locked bot");
    player->PlayerIsLocked = true;
    return player;
}

// The order of the tests sets the precedence: a charging player with charge 0 and nine DNA ids is
// CHARGING, and without the charging flag the same player is NO_ENERGY rather than OVERCLOCKED.
Player::SpecialStates Player::getCurrentSpecialState(const Player& player) {
    if (player.is_charging)
        return SpecialStates::CHARGING;
    // A player whose status was taken away counts as one without energy.
    if (player.status == nullptr || player.status->charge == 0)
        return SpecialStates::NO_ENERGY;
    if (player.dnaDataList != nullptr && player.dnaDataList->dnaIDs.size() >= 9)
        return SpecialStates::OVERCLOCKED;
    return SpecialStates::NONE;
}

std::string Player::Names::Get(NameType type) const {
    const std::string* chosen = &name;
    switch (type) {
    case NameType::FIRST:
        chosen = &firstName;
        break;
    case NameType::LAST:
        chosen = &lastName;
        break;
    case NameType::FULL:
        chosen = &fullName;
        break;
    case NameType::SHORT:
        chosen = &shortName;
        break;
    default:
        break;
    }
    // A variant that was not sent gives the plain name instead; the result is empty only when that
    // is empty too.
    return chosen->empty() ? name : *chosen;
}

std::string Player::GetName(Names::NameType type) const {
    return names == nullptr ? std::string() : names->Get(type);
}

// The highest of the four sums. 0 means there are no sums, while the placeholder bots give -1.
int Player::GetBestQualityVal() const {
    if (skillSum == nullptr)
        return 0;
    return std::max({skillSum->attack, skillSum->midfield, skillSum->defense, skillSum->goalkeeper});
}

// 1 is attack, 2 midfield, 3 defense, 4 goalkeeper, and 0 means there are no sums. The first match
// wins a tie, so a placeholder with -1 everywhere gives 1. The goalkeeper has no precedence here
// as it has in SetTopSkill: a goalkeeper value of 1 beside a defense of 30 gives 3.
int Player::FieldPosToInt() const {
    if (skillSum == nullptr)
        return 0;
    int best = GetBestQualityVal();
    if (skillSum->attack == best)
        return 1;
    if (skillSum->midfield == best)
        return 2;
    if (skillSum->defense == best)
        return 3;
    return 4;
}

} // namespace Quorvela
