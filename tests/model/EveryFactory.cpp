/*
 * Pushes one arbitrary JSON value through the model's parsing code and then reads the results.
 * FeedEveryFactory sends the value through Direct, MatchFactories and Unwrapped, then nests it
 * under one record key at a time. Parsed objects go to the Ask overloads, which follow their
 * pointers and call their getters, and the answers end in Use, which folds them into the shared
 * sink. Whether a call sits inside Unguarded is the contract under test: inside, a ParseError is
 * accepted; outside, any exception leaves for the caller.
 */
#include "tests/model/EveryFactory.h"

#include "core/ParseError.h"
#include "model/Club.h"
#include "model/ClubKit.h"
#include "model/DNAInfo.h"
#include "model/DNAManager.h"
#include "model/Fixture.h"
#include "model/Franchise.h"
#include "model/Gift.h"
#include "model/LiveMatch.h"
#include "model/Match.h"
#include "model/MatchCard.h"
#include "model/MatchClub.h"
#include "model/MatchPlayer.h"
#include "model/MatchReport.h"
#include "model/PersonnelObject.h"
#include "model/Player.h"
#include "model/PlayerAppearance.h"
#include "model/PlayerItem.h"
#include "model/PlayerTransfer.h"
#include "model/PostMatch.h"
#include "model/PreMatch.h"
#include "model/Record.h"
#include "model/Skills.h"
#include "model/User.h"

#include <string>

namespace model_test {
namespace {
using namespace Quorvela;
using platform::Json;

// Keeps the optimiser from dropping reads whose results nobody looks at.
volatile std::size_t sink = 0;
void Use(const std::string& text) {
    sink = sink + text.size();
}
// Bools, ints and ids convert to this overload. A negative number wraps when cast to the unsigned
// type, which is well defined: a score of -1 simply lowers sink by one.
void Use(long long number) {
    sink = sink + static_cast<std::size_t>(number);
}

// Swallows ParseError and lets every other exception through. A throw skips the rest of the
// lambda, so each factory gets its own call; sharing one would let the first failure hide the
// factories after it.
template <class Factory> void Unguarded(Factory&& factory) {
    try {
        factory();
    } catch (const ParseError&) {
        // The caller's failure path: the game-API client reports it.
    }
}

void Ask(const Club& club) {
    Use(club.Name());
    Use(club.NameShort());
    Use(club.NameMed());
    Use(club.NameNick());
    Use(club.IsInSuperLeague());
    Use(Club::GetLeagueLevelString(club.LeagueType));
}

void Ask(const Player& player) {
    // Runs through the values 0 to 6 inclusive, so the bound has to follow the enum if its range
    // changes.
    for (int type = 0; type <= 6; ++type)
        Use(player.GetName(static_cast<Player::Names::NameType>(type)));
    Use(player.GetBestQualityVal());
    Use(player.FieldPosToInt());
    Use(player.IsOverclocked());
    Use(player.EquippedItemsCount());
    Use(static_cast<long long>(Player::getCurrentSpecialState(player)));
    auto copy = player.Clone();
    Use(copy->id);
    // The club overload does not go on to players, so the walk from player to club ends there.
    if (player.club)
        Ask(*player.club);
    // An item may be null, and its rarity may have no values, so both are tested before the sizes
    // are read.
    for (const auto& item : player.EquippedPlayerItems)
        if (item && item->ValuesAtRarity(item->Rarity))
            Use(static_cast<long long>(item->ValuesAtRarity(item->Rarity)->values.size()));
}

void Ask(const MatchReport& report) {
    // Takes the addresses of the five members, so nothing is copied; that is why the loop tests
    // *period and iterates over **period.
    for (const auto* period :
         {&report.half1, &report.half2, &report.extra1, &report.extra2, &report.penalties}) {
        if (*period == nullptr)
            continue;
        for (const auto& [minute, events] : **period) {
            Use(minute);
            // The minute comes from the report itself, so this lookup asks for a key known to be
            // present in one period.
            Use(report.ContainsKey(minute, minute));
            // Events, contents and clips are followed without a null test, so the walk relies on
            // the parser storing no null entries.
            for (const auto& event : events)
                for (const auto& content : event->minuteTexts)
                    for (const auto& clip : content->clips)
                        Use(static_cast<long long>(clip->def.size() + clip->att.size()));
        }
    }
}

void Ask(const MatchClub& club) {
    // The cast selects the Club overload. Without it the call would resolve to this same function
    // and recurse without end.
    Ask(static_cast<const Club&>(club));
    for (const auto& player : club.players) {
        Ask(*player);
        Use(player->IsSub(true));
        Use(player->IsSub(false));
        // The id is narrowed to int, so a very large one may miss or match another player. Only
        // the search has to run; its result is not checked.
        Use(MatchClub::FindPlayer(club.players, static_cast<int>(player->id)) != nullptr);
    }
    // Adding the two flags evaluates both getters, where || would skip the second whenever the
    // first is true.
    for (const auto& card : club.availableMatchCards)
        Use(card->IsDiscovered() + card->IsMaxLevel());
}

void Ask(const Match& match) {
    Use(match.Clone()->startedBy);
    if (match.clubs) {
        if (match.clubs->home)
            Ask(*match.clubs->home);
        if (match.clubs->away)
            Ask(*match.clubs->away);
        // These lookups sit outside the home and away tests on purpose of coverage: they also run
        // when one side is null. The ids are fixed, and finding nobody is a valid outcome.
        Use(match.clubs->FindPlayer(9010) != nullptr);
        Use(match.clubs->FindPlayerByPos(5002, MatchPlayer::FieldPositions::GK) != nullptr);
        Use(match.clubs->FindPlayerClubId(9101));
    }
    if (match.report)
        Ask(*match.report);
    // Each pointer in the chain is tested before the next is followed; short-circuiting makes the
    // order matter.
    if (match.data && match.data->postMatch && match.data->postMatch->ratings &&
        match.data->postMatch->ratings->home)
        Use(static_cast<long long>(match.data->postMatch->ratings->home->size()));
}

// Only the home side is walked in full here, while the two lookups run whenever clubs is set, even
// without a home side.
void Ask(const PreMatch& preMatch) {
    Use(preMatch.personnelMessage);
    if (preMatch.clubs) {
        Use(preMatch.clubs->FindPlayer(9010) != nullptr);
        Use(preMatch.clubs->FindPlayerClubId(9110));
        if (preMatch.clubs->home)
            Ask(*preMatch.clubs->home);
    }
    Use(preMatch.Clone()->matchStatus);
}

void Ask(const DNAInfo& dna) {
    for (int type = 0; type <= 6; ++type)
        Use(dna.GetName(static_cast<DNAInfo::PlayerNames::NameType>(type)));
    Use(dna.Clone()->ID);
    if (dna.SkillSet)
        Use(dna.SkillSet->TernarySkill.Value);
}

// The records of the match, staff, fixture, card and DNA replies.
void MatchFactories(const Json& value) {
    // The calls from here to the first Unguarded must cope with any value without throwing, and
    // the pointers they return are dereferenced untested, so they must not be null either.
    Ask(Match(value));
    // The same value stands in for all three parts; Unwrapped passes the real, separate parts.
    Ask(PreMatch(value, value, value));
    Use(MatchCard::MatchCardFromToken(value, true)->Amount);
    Use(MatchCard::MatchCardFromToken(value, false)->Amount);
    Use(PersonnelObject::CreateFromJObject(value)->level);
    Ask(*DNAInfo::DNAInfoFromToken(value));
    Use(LiveMatch::LiveMatchFromToken(value)->MatchID);

    Unguarded([&] {
        // No report is an accepted answer here, unlike the results above, so the pointer is
        // tested.
        if (auto report = MatchReport::GetMatchReport(value))
            Ask(*report);
    });
    Unguarded([&] {
        MatchReport report;
        Use(MatchReport::AddToLiveReport(value, report).has_value());
        // The second call adds the same value to a report the first has already filled, which
        // exercises merging into existing entries. Ask then walks the combined result, unless one
        // of the calls threw.
        Use(MatchReport::AddToLiveReport(value, report).has_value());
        Ask(report);
    });
    Unguarded([&] { Ask(*MatchClub::ClubFromToken(value)); });
    Unguarded([&] { Ask(*MatchPlayer::PlayerFromToken(value)); });
    Unguarded([&] { Use(static_cast<long long>(MatchPlayer::PlayersFromToken(value).size())); });
    Unguarded([&] { Use(static_cast<long long>(MatchCard::MatchCardsFromToken(value, true).size())); });
    Unguarded([&] { Use(static_cast<long long>(MatchCard::MatchCardsFromObject(value).size())); });
    Unguarded([&] { Use(static_cast<long long>(PersonnelObject::CreateDictFromJArray(value).size())); });
    Unguarded([&] { Use(Fixture::FixtureFromToken(value)->home_score); });
    Unguarded([&] {
        // This factory takes a vector of elements, not a JSON value, so only an array is unpacked:
        // [null, {}] becomes two elements, and other kinds are skipped.
        if (value.is_array()) {
            std::vector<Json> elements(value.begin(), value.end());
            Use(static_cast<long long>(Fixture::FixturesFromToken(elements).size()));
        }
    });
    Unguarded([&] {
        auto post = PostMatch::GetPostMatch(value);
        Use(post->Clone()->score);
    });
    Unguarded([&] {
        for (const auto& dna : DNAInfo::DNAInfosFromTokens(value))
            Ask(*dna);
    });
    Unguarded([&] { Use(static_cast<long long>(DNAInfo::DNAInfosFromObject(value).size())); });
    Unguarded([&] { Use(static_cast<long long>(LiveMatch::LiveMatchesFromToken(value).size())); });
    // Read as the DNA file would be: memory only, nothing is written.
    Unguarded([&] { DNAManager::StoreDNAInfo(value, true); });
}

// Replies carry their records under "data"; live messages carry them at the top.
void Unwrapped(const Json& value) {
    if (!value.is_object())
        return;
    // Hands over each direct member that is an object or array. Scalars are left out, and nothing
    // deeper is visited.
    auto members = [](const Json& object) {
        for (const auto& member : object.items())
            if (member.value().is_object() || member.value().is_array())
                MatchFactories(member.value());
    };
    members(value);
    auto data = value.find("data");
    if (data == value.end() || !data->is_object())
        return;
    // Goes one level further down. For {"data": {"fixtures": []}} the pass above feeds the data
    // object itself, and this one feeds the fixtures array.
    members(*data);
    // Indexing a const object with a missing key is not allowed, so contains comes first; an
    // absent part becomes null.
    auto member = [&](const char* key) { return data->contains(key) ? (*data)[key] : Json(); };
    // Stands outside Unguarded, so a missing or ill-typed part must not make the constructor
    // throw.
    Ask(PreMatch(member("prematch"), member("home_team"), member("away_team")));
}

void Direct(const Json& value) {
    // As in MatchFactories, the calls before the first Unguarded must neither throw nor return
    // null, whatever kind of value arrives.
    Ask(*Club::ClubFromToken(value));
    Use(ClubKit::FromJToken(value)->single_color);
    Use(Gift::GiftFromToken(value)->timeLeft);
    auto item = PlayerItem::PlayerItemFromToken(value);
    // The rarity was parsed from the same input, so it may have no matching values.
    if (auto values = item->ValuesAtRarity(item->Rarity))
        Use(static_cast<long long>(values->values.size()));
    Use(PlayerAppearance::FromJToken(value)->hair_color);
    Ask(*Player::PlayerFromToken(value));
    Use(static_cast<long long>(PlayerTransfer::TransferFromToken(value)->transferList.size()));
    Use(Record::RecordFromToken(value)->first_season);

    // From here on a ParseError is a permitted answer, and each factory is wrapped separately so
    // that one refusal does not stop the next.
    Unguarded([&] { Use(Skills::FromJToken(value)->Robustness); });
    Unguarded([&] { Use(Franchise::FranchiseFromToken(value)->Name); });
    Unguarded([&] { Use(static_cast<long long>(Franchise::FranchisesFromToken(value).size())); });
    Unguarded([&] { Use(static_cast<long long>(Franchise::GetExpertiseListFromToken(value).size())); });
    Unguarded([&] { Use(User::UserFromToken(value)->managerName); });
    Unguarded([&] {
        for (const auto& club : Club::ClubsFromToken(value))
            Ask(*club);
    });
    Unguarded([&] {
        for (const auto& player : Player::PlayersFromToken(value))
            Ask(*player);
    });
    Unguarded([&] {
        for (const auto& player : Player::PlayersFromObjects(value))
            Ask(*player);
    });
    Unguarded([&] { Use(static_cast<long long>(PlayerItem::PlayerItemsFromToken(value).size())); });
    Unguarded([&] { Use(static_cast<long long>(PlayerItem::PlayerItemsFromObject(value).size())); });
}
} // namespace

// The value is only read, so each pass sees the same document. An exception that escapes one pass
// ends the whole run, and the later passes are not fed.
void FeedEveryFactory(const Json& value) {
    Direct(value);
    MatchFactories(value);
    Unwrapped(value);
    // The places where one record carries another.
    for (const char* key :
         {"kit", "skills", "appearance", "items", "club", "status", "skill_sum", "dna", "names", "transfer",
          "traits", "manager_level", "ranks", "club_form", "reputation_next_level"}) {
        // A fresh holder each round keeps the keys apart: for the value 5 and the key "traits" the
        // records see just {"traits": 5}.
        Json holder = Json::object();
        holder[key] = value;
        // Player and club must absorb a bad nested record themselves, while the franchise below
        // may reject the whole holder.
        Ask(*Player::PlayerFromToken(holder));
        Ask(*Club::ClubFromToken(holder));
        Unguarded([&] { Use(Franchise::FranchiseFromToken(holder)->Name); });
    }
}

} // namespace model_test
