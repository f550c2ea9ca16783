#include "tests/model/EveryFactory.h"

#include "model/Club.h"
#include "model/ClubKit.h"
#include "model/Franchise.h"
#include "model/Gift.h"
#include "model/ParseError.h"
#include "model/Player.h"
#include "model/PlayerAppearance.h"
#include "model/PlayerItem.h"
#include "model/PlayerTransfer.h"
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
void Use(long long number) {
    sink = sink + static_cast<std::size_t>(number);
}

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
    auto facts = club.SessionFacts();
    Use(facts.Name);
}

void Ask(const Player& player) {
    for (int type = 0; type <= 6; ++type)
        Use(player.GetName(static_cast<Player::Names::NameType>(type)));
    Use(player.GetBestQualityVal());
    Use(player.FieldPosToInt());
    Use(player.IsOverclocked());
    Use(player.EquippedItemsCount());
    Use(static_cast<long long>(Player::getCurrentSpecialState(player)));
    auto copy = player.Clone();
    Use(copy->id);
    if (player.club)
        Ask(*player.club);
    for (const auto& item : player.EquippedPlayerItems)
        if (item && item->ValuesAtRarity(item->Rarity))
            Use(static_cast<long long>(item->ValuesAtRarity(item->Rarity)->values.size()));
}

void Direct(const Json& value) {
    Ask(*Club::ClubFromToken(value));
    Use(ClubKit::FromJToken(value)->single_color);
    Use(Gift::GiftFromToken(value)->timeLeft);
    auto item = PlayerItem::PlayerItemFromToken(value);
    if (auto values = item->ValuesAtRarity(item->Rarity))
        Use(static_cast<long long>(values->values.size()));
    Use(PlayerAppearance::FromJToken(value)->hair_color);
    Ask(*Player::PlayerFromToken(value));
    Use(static_cast<long long>(PlayerTransfer::TransferFromToken(value)->transferList.size()));
    Use(Record::RecordFromToken(value)->first_season);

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

void FeedEveryFactory(const Json& value) {
    Direct(value);
    // The places where one record carries another.
    for (const char* key :
         {"kit", "skills", "appearance", "items", "club", "status", "skill_sum", "dna", "names", "transfer",
          "traits", "manager_level", "ranks", "club_form", "reputation_next_level"}) {
        Json holder = Json::object();
        holder[key] = value;
        Ask(*Player::PlayerFromToken(holder));
        Ask(*Club::ClubFromToken(holder));
        Unguarded([&] { Use(Franchise::FranchiseFromToken(holder)->Name); });
    }
}

} // namespace model_test
