/*
 * Shows the two clubs' shirts and counts down to a final, then has the match loaded again.
 * SetupFinale dresses the models and arms the countdown, Update runs it down frame by frame, and
 * OnApplicationFocus takes off the time spent in the background. All three work on
 * timeToStartFromSetup, and startCountDown decides whether Update acts. The controller is held
 * weakly, so the panel does not keep it alive.
 */
#include "match/controller/MatchFinalePreparation.h"

#include "match/controller/MatchController.h"
#include "model/Club.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "presentation/PlayerModel.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/helpers/UtilityFunctions.h"

#include <cmath>

namespace Quorvela {

namespace {

std::string TwoDigits(long value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

// Without a kit the model is left as it is, so one made by ModelAt stays inactive.
void Dress(PlayerModel* model, const std::shared_ptr<Club>& club) {
    if (!model || !club || !club->Kit)
        return;
    model->SetKit(*club->Kit, false, false);
    // A model made here waits inactive until it is dressed, so it wakes with its parts set.
    model->GetSceneObject().SetActive(true);
}

// The model at the anchor, made on first use; none where the anchor or the build's model is missing.
PlayerModel* ModelAt(platform::SceneObject* anchor, PlayerModel* made) {
    // A model that exists already is handed back, so setting up a finale again makes no second
    // one.
    if (made || !anchor || !PrefabResourceLoader::Load(PrefabResourceType::PLAYER_MODEL))
        return made;
    auto* object = PrefabResourceLoader::Instantiate(PrefabResourceType::PLAYER_MODEL, anchor);
    if (!object)
        return nullptr;
    UtilityFunctions::ChangeLayersRecursively(object, MatchFinalePreparation::RENDER_LAYER);
    // The search includes inactive objects, since the model is still waiting to be dressed.
    auto* model = object->GetComponentInChildren<PlayerModel>(true);
    // A shirt model: of the robot only the shirt shows, in the club's kit.
    if (model)
        PlayerModel::Show(model->shirt, true);
    return model;
}

} // namespace

// 3725.9 is floored to 3725, which is 1 hour, 2 minutes and 5 seconds, and gives "1:02:05"; 125
// gives "2:05".
std::string MatchFinalePreparation::CountdownText(double secondsLeft) {
    const auto total = static_cast<long>(std::floor(secondsLeft));
    const long hours = total / 3600;
    const long minutes = total % 3600 / 60;
    const long seconds = total % 60;
    std::string text;
    if (hours >= 1)
        text += std::to_string(hours) + ":";
    text += (hours >= 1 ? TwoDigits(minutes) : std::to_string(minutes)) + ":";
    text += TwoDigits(seconds);
    return text;
}

void MatchFinalePreparation::SetupFinale(const std::shared_ptr<Club>& home, const std::shared_ptr<Club>& away,
                                         std::int64_t timeToStart, std::int64_t matchID,
                                         MatchController* matchController) {
    _matchController = matchController ? matchController->WeakThis<MatchController>() : nullptr;
    _matchID = matchID;
    club1tShirtModel = ModelAt(club1Holder, club1tShirtModel);
    club2tShirtModel = ModelAt(club2Holder, club2tShirtModel);
    Dress(club1tShirtModel, home);
    Dress(club2tShirtModel, away);
    // -1 means no countdown. A time of 0 does start one, and the next Update then loads the match
    // at once.
    if (timeToStart != -1) {
        timeToStartFromSetup = static_cast<double>(timeToStart);
        startCountDown = true;
    }
}

void MatchFinalePreparation::Update() {
    if (!startCountDown)
        return;
    if (timeToStartFromSetup > 0) {
        const auto total = static_cast<long>(std::floor(timeToStartFromSetup));
        stringHours = std::to_string(total / 3600);
        stringMinutes = std::to_string(total % 3600 / 60);
        stringSeconds = std::to_string(total % 60);
        totalTimeLeft = CountdownText(timeToStartFromSetup);
        if (timerLabel)
            timerLabel->SetText(totalTimeLeft);
        // Taken off after the text is set, so the first frame shows the full time.
        timeToStartFromSetup -= platform::Time::DeltaTime();
        return;
    }
    // The server starts the match once it may begin: load it again.
    startCountDown = false;
    // The countdown was switched off first, so one expiry causes one load; a later SetupFinale can
    // arm it again.
    if (auto* controller = _matchController.Get())
        controller->SetMatchID(_matchID);
}

void MatchFinalePreparation::OnApplicationFocus(bool focused) {
    if (!focused) {
        savedTime = static_cast<float>(platform::Time::RealTimeSinceStart());
        return;
    }
    // Without an earlier loss of focus savedTime is 0 and nothing is taken off. Left at 100 and
    // back at 130, the countdown loses 30 seconds; it may fall below zero, which Update treats as
    // used up.
    if (savedTime > 0)
        timeToStartFromSetup -= platform::Time::RealTimeSinceStart() - savedTime;
    savedTime = 0;
}

} // namespace Quorvela
