#pragma once
#include "tests/tactics/pitch/PitchFixture.h"

#include "platform/engine/Time.h"

#include <algorithm>

namespace Quorvela::tactics_test {

using Type = Player::PlayerTypeSimplified;

// A fit player of a type with his four sums (attack, midfield, defence, goalkeeping), on no position.
inline PlayerPtr Skilled(std::int64_t id, Type type, int a, int m, int d, int g, bool fit = true) {
    auto player = MakePlayer(id, "", std::max({a, m, d, g}));
    player->type_simplified = type;
    player->skillSum->attack = a;
    player->skillSum->midfield = m;
    player->skillSum->defense = d;
    player->skillSum->goalkeeper = g;
    player->status->isFit = fit;
    return player;
}

// Keepers 1 and 2, defenders 11 to 15, midfielders 21 to 26 and forwards 31 to 33, each line
// ranked by id (the lower id the stronger); nobody on the pitch.
inline std::vector<PlayerPtr> TypedSquad() {
    std::vector<PlayerPtr> players;
    for (int i = 0; i < 2; ++i)
        players.push_back(Skilled(1 + i, Type::goalkeeper, 10, 10, 20, 80 - i));
    for (int i = 0; i < 5; ++i)
        players.push_back(Skilled(11 + i, Type::defender, 20, 30, 70 - i, 5));
    for (int i = 0; i < 6; ++i)
        players.push_back(Skilled(21 + i, Type::midfielder, 30, 75 - i, 40, 5));
    for (int i = 0; i < 3; ++i)
        players.push_back(Skilled(31 + i, Type::attacker, 80 - i, 40, 20, 5));
    return players;
}

inline std::vector<FieldPositions> Formation442() {
    using P = FieldPositions;
    return {P::GK, P::DL, P::DCL, P::DCR, P::DR, P::ML, P::MCL, P::MCR, P::MR, P::FCL, P::FCR};
}

// A pitch whose squad list is filled from a squad of typed players, with the whole line-up saves
// recorded (and the clock time each was sent at).
class LineUpFixture : public PitchFixture {
protected:
    static constexpr char kFullLineUp[] = "/api/v1/tactics/set-full-lineup";
    static constexpr char kTutorialLineUp[] = "/api/v1/tutorial/set-full-lineup";

    LineUpFixture() {
        for (const char* path : {kFullLineUp, kTutorialLineUp})
            http->Route(platform::HttpMethod::Post, path, [this](const platform::HttpRequest&) {
                sentAt.push_back(platform::Time::TimeSinceStart());
                return platform::FakeHttpClient::Reply::With(200,
                                                             R"({"data":{"success":true},"error":null})");
            });
    }

    // Puts the squad in the list (nobody placed) and runs a fill from the preset fields to its end.
    void Fill(const std::vector<PlayerPtr>& squad, std::vector<FieldPositions> positions,
              std::vector<std::int64_t> ids, bool useBest) {
        if (list->players.empty()) {
            list->players = squad;
            field->InitField(squad, false);
            world.Step();
        }
        field->tacticsPresetPositions = std::move(positions);
        field->tacticsPresetPlayerIds = std::move(ids);
        field->tacticsPresetUseBest = useBest;
        field->RefreshField();
        world.Advance(0.5);
    }

    // The line-up fields of every whole line-up save sent to a path.
    std::vector<Fields> LineUps(const char* path) const {
        std::vector<Fields> sent;
        for (auto& request : http->RequestsTo(path)) {
            Fields fields;
            for (auto& [name, value] : request.request.fields)
                if (name.rfind("lineup[", 0) == 0 || name == "tut_version")
                    fields[name] = value;
            sent.push_back(fields);
        }
        return sent;
    }

    std::vector<double> sentAt;
};

} // namespace Quorvela::tactics_test
