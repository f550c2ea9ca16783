/*
 * Puts player models on the home and away anchors and dresses them for the match.
 * SetModelsForMatch records the players of both sides and sends each one through Dress, which gets
 * its model from ModelAt. A side with no entries then goes to SetModelsForMatchBlack, which
 * dresses its anchors from the other side's recorded players and marks them unknown.
 */
#include "match/before/PlayerModelForMatch.h"

#include "model/Player.h"
#include "presentation/model/PlayerModel.h"
#include "presentation/model/ScriptForDefaultPellarSelectionModel.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/helpers/UtilityFunctions.h"

#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace Quorvela {

namespace {

PlayerModel* ModelOf(platform::SceneObject* object) {
    return object ? object->GetComponentInChildren<PlayerModel>(true) : nullptr;
}

std::shared_ptr<Player> DefaultPlayer() {
    std::shared_ptr<Player> player;
    // The result stays null if the parse or a lookup inside the guard does not finish.
    platform::GuardedCall("next match: the default player record", [&] {
        const auto record = platform::Json::parse(ScriptForDefaultPellarSelectionModel::jsonPellar);
        player = Player::PlayerFromToken(record.at("data").at("player"));
    });
    return player;
}

} // namespace

platform::SceneObject* PlayerModelForMatch::ModelAt(bool home, std::size_t i, bool& made) {
    auto& models = home ? spawnedHomePlayers : awayHomePlayers;
    const auto& anchors = home ? homeTeamHolders : awayTeamHolders;
    made = false;
    if (i >= MODELS_PER_SIDE || i >= anchors.size() || !anchors[i])
        return nullptr;
    // Sizes the list so that models[i] is valid: with 2 anchors it gets 2 slots, with 5 it gets 3,
    // and i is already below both limits here.
    if (models.size() < anchors.size())
        models.resize(std::min<std::size_t>(anchors.size(), MODELS_PER_SIDE), nullptr);
    if (models[i])
        return models[i];
    auto* object = PrefabResourceLoader::Instantiate(PrefabResourceType::PLAYER_MODEL, anchors[i]);
    if (!object) {
        platform::Log::Warning("next match: no player model could be made");
        return nullptr;
    }
    auto& t = object->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    models[i] = object;
    made = true;
    return object;
}

void PlayerModelForMatch::Dress(bool home, std::size_t i, const std::shared_ptr<Player>& player,
                                bool unknown) {
    bool made = false;
    auto* object = ModelAt(home, i, made);
    auto* model = ModelOf(object);
    if (!model)
        return;
    if (model->playerModelSpotLight)
        model->playerModelSpotLight->SetActive(false);
    // A reused model may still be marked unknown from an earlier call, so that is undone before
    // the new player is set.
    if (!made)
        model->RevertUnknown();
    model->SetPlayerFullyStatic(player, PlayerModel::ViewModes::FULL);
    const int pose = static_cast<int>(i);
    if (home)
        model->HomeTeamMatchPose(pose);
    else
        model->AwayTeamMatchPose(pose);
    if (made)
        UtilityFunctions::ChangeLayersRecursively(object, RENDER_LAYER);
    if (unknown)
        model->SetAsUnknown();
}

void PlayerModelForMatch::SetModelsForMatch(const std::vector<std::shared_ptr<Player>>& home,
                                            const std::vector<std::shared_ptr<Player>>& away) {
    spawnedHomePlayersInfo.clear();
    // The index picks the anchor, but the recorded list is packed: {A, null, C} fills anchors 0
    // and 2 and records {A, C}.
    for (std::size_t i = 0; i < home.size(); ++i) {
        if (!home[i])
            continue;
        spawnedHomePlayersInfo.push_back(home[i]);
        Dress(true, i, home[i], false);
    }
    spawnedAwayPlayersInfo.clear();
    for (std::size_t i = 0; i < away.size(); ++i) {
        if (!away[i])
            continue;
        spawnedAwayPlayersInfo.push_back(away[i]);
        Dress(false, i, away[i], false);
    }
    // This has to follow both loops, because the silhouettes read the other side's recorded list.
    if (home.empty())
        SetModelsForMatchBlack(true);
    else if (away.empty())
        SetModelsForMatchBlack(false);
}

void PlayerModelForMatch::SetModelsForMatchBlack(bool hometeamUnknown) {
    const auto fallback = DefaultPlayer();
    const auto& known = hometeamUnknown ? spawnedAwayPlayersInfo : spawnedHomePlayersInfo;
    const auto& anchors = hometeamUnknown ? homeTeamHolders : awayTeamHolders;
    // With 2 known players and 3 anchors, the third gets the default player. Anchors past the
    // third are turned away by ModelAt.
    for (std::size_t i = 0; i < anchors.size(); ++i)
        Dress(hometeamUnknown, i, i < known.size() ? known[i] : fallback, true);
}

} // namespace Quorvela
