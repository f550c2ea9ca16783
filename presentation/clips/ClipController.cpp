/*
 * Runs one highlight clip on actors supplied from outside. Initialize pairs each actor with the
 * clips of its role and builds the props; Play then starts one task for the actors and props and,
 * when there are camera clips, a second that plays those one after another. _players and
 * _activeState are parallel lists: entry i of one belongs to entry i of the other. The longest
 * actor state decides when the clip ends, and an event is raised at the start and at the end.
 * Props are only hidden at the end; CleanUpProps destroys them.
 */
#include "presentation/clips/ClipController.h"

#include "model/Player.h"
#include "presentation/clips/SetDisplay.h"
#include "presentation/model/NamePlateRotation.h"
#include "presentation/model/PlayerModel.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <exception>

namespace Quorvela::Dravonel::Animation {

std::string_view ClipController::TargetName(TargetType target) {
    switch (target) {
    case TargetType::camera:
        return "camera";
    case TargetType::ball:
        return "ball";
    case TargetType::gk:
        return "gk";
    case TargetType::att1:
        return "att1";
    case TargetType::att2:
        return "att2";
    case TargetType::att3:
        return "att3";
    case TargetType::att4:
        return "att4";
    case TargetType::att5:
        return "att5";
    case TargetType::def1:
        return "def1";
    case TargetType::def2:
        return "def2";
    case TargetType::def3:
        return "def3";
    case TargetType::def4:
        return "def4";
    case TargetType::def5:
        return "def5";
    case TargetType::referee:
        return "referee";
    case TargetType::manager:
        return "manager";
    case TargetType::physio:
        return "physio";
    case TargetType::medic1:
        return "medic1";
    case TargetType::medic2:
        return "medic2";
    case TargetType::referee2:
        return "referee2";
    case TargetType::referee3:
        return "referee3";
    }
    // A value that is none of the listed roles gives an empty view.
    return "";
}

float ClipController::SpeedAt(float normalizedTime) const {
    if (_speed.Length() == 0)
        return 1;
    // A curve value of 0.02 gives 0.1, while 0.4 stays 0.4.
    return std::max(kMinimumSpeed, _speed.Evaluate(normalizedTime));
}

// Appends to _activeState, _players and _propAnimations without clearing them, so it is meant to
// run once per clip object, before Play.
void ClipController::Initialize(const std::vector<PlayerSetup>& players, std::vector<EyePair> eyesList,
                                int property, platform::SceneObject* viewer) {
    _eyesList = std::move(eyesList);
    // Read before the loop below sets the scales to zero. The first pair's left eye supplies the
    // full size for all the eyes.
    if (!_eyesList.empty() && _eyesList.front().first)
        _eyesDefaultScale = _eyesList.front().first->GetTransform().LocalScale();
    for (auto& [left, right] : _eyesList)
        for (auto* eye : {left, right})
            if (eye)
                eye->GetTransform().SetLocalScale({0, 0, 0});

    for (const auto& actor : players) {
        auto* anim = actor.anim.Get();
        // With camera clips present the camera stays out of _players: RunCameraOverride plays it,
        // so the speed curve does not touch it and its length does not count towards the clip's
        // end.
        if (actor.target == TargetType::camera && !_cameraClips.empty()) {
            _overrideCameraStates.clear();
            for (const auto& clip : _cameraClips) {
                if (anim && clip)
                    anim->AddClip(clip, clip->name);
                // A null clip still takes a slot, so indices here match those of _cameraClips.
                _overrideCameraStates.push_back(clip ? clip->name : std::string());
            }
            _overrideCamera = actor;
            continue;
        }
        // An actor gets one entry per clip of its role. With no matching clip it gets none, and is
        // then neither dressed nor played.
        for (const auto& entry : _clips) {
            if (entry.target != actor.target || !entry.clip)
                continue;
            if (anim)
                anim->AddClip(entry.clip, entry.clip->name);
            _activeState.push_back(entry.clip->name);
            _players.push_back(actor);
        }
    }

    for (const auto& prop : _props) {
        if (!prop.prefab)
            continue;
        auto* instance = prop.prefab(viewer);
        if (!instance)
            continue;
        instance->GetTransform().SetLocalPosition({0, 0, 0});
        instance->GetTransform().SetLocalEulerAngles({0, 0, 0});
        auto* anim = instance->GetComponent<platform::Animation>();
        if (!anim)
            anim = instance->AddComponent<platform::Animation>();
        // Showing the prop must not start it by itself; RunClip starts its clip after the wait.
        anim->playAutomatically = false;
        if (prop.clip)
            anim->AddClip(prop.clip, prop.clip->name);
        instance->SetActive(false);
        // Zero means the sign keeps the number its template shows.
        if (property >= 1)
            if (auto* display = instance->GetComponent<SetDisplay>())
                display->Setup(property);
        PropSetup made;
        made.prefab = prop.prefab;
        made.obj = instance->weak_from_this();
        made.clip = prop.clip;
        made.anim = anim->WeakThis<platform::Animation>();
        _propAnimations.push_back(std::move(made));
    }
}

void ClipController::Play(float delay, bool noNames) {
    // A delay of zero or less means waiting for the end of the frame, and a _delay kept from an
    // earlier call is then ignored. _delay is set before the tasks start because both read it in
    // Wait.
    const bool useDelay = delay > 0;
    if (useDelay)
        _delay = delay;
    StartTask(RunClip(useDelay, noNames));
    if (!_cameraClips.empty())
        StartTask(RunCameraOverride(useDelay));
}

platform::Task ClipController::Wait(bool useDelay) {
    if (useDelay && _delay)
        co_await platform::Seconds(*_delay);
    else
        co_await platform::EndOfFrame();
}

// Prepares a player model ahead of the wait and hides it again, so that RunClip can reveal all the
// actors together. An actor without a PlayerModel returns early and stays active. A failure is
// logged here, so it does not keep the other actors from being dressed.
void ClipController::Dress(const PlayerSetup& actor, bool noNames) {
    auto* anim = actor.anim.Get();
    if (!anim)
        return;
    auto& object = anim->GetSceneObject();
    object.SetActive(true);
    auto* model = object.GetComponent<PlayerModel>();
    if (!model)
        return;
    try {
        model->SetPlayer(actor.player, PlayerModelViewModes::FULL, std::nullopt, 0);
        if (auto* plate = model->nameLabelPlate) {
            // A player without a names record has no plain name; an empty one still counts as a name.
            const bool named = actor.player && actor.player->names;
            if (noNames || actor.fallbackPlayer || !named)
                plate->Setup(actor.lookAtTarget, std::nullopt);
            else
                plate->Setup(actor.lookAtTarget, actor.player->GetName(Player::Names::NameType::LAST));
        }
        if (actor.fallbackPlayer)
            model->SetAsGhost();
        object.SetActive(false);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("shit went wrong with nameplate :") + e.what());
    } catch (...) {
        platform::Log::Error("shit went wrong with nameplate :unknown failure");
    }
}

// Looks the state up afresh on each call, as the animation player may have gone while a task was
// suspended; callers therefore test for null every time.
platform::AnimationState* ClipController::StateOf(std::size_t i) const {
    if (i >= _players.size() || i >= _activeState.size())
        return nullptr;
    auto* anim = _players[i].anim.Get();
    return anim ? anim->State(_activeState[i]) : nullptr;
}

platform::Task ClipController::RunClip(bool useDelay, bool noNames) {
    for (const auto& actor : _players)
        Dress(actor, noNames);

    co_await Wait(useDelay);

    for (std::size_t i = 0; i < _players.size(); ++i)
        if (auto* anim = _players[i].anim.Get()) {
            anim->GetSceneObject().SetActive(true);
            // Rewinding first makes a repeated Play start from the clip's beginning.
            anim->Rewind(_activeState[i]);
            anim->Play(_activeState[i]);
        }
    for (const auto& prop : _propAnimations) {
        auto* object = prop.obj.Get();
        if (!object)
            continue;
        object->SetActive(true);
        object->GetTransform().SetLocalPosition({0, 0, 0});
        if (auto* anim = prop.anim.Get(); anim && prop.clip)
            anim->Play(prop.clip->name);
    }

    // The first of the longest states decides the end.
    std::size_t activeIndex = 0;
    // Starting at -1 lets even a state of length 0 be chosen, and the strict comparison keeps the
    // first of equals: lengths 3, 5, 5 give index 1. With no state at all the index stays 0, the
    // loop below ends at once, and both events are still raised.
    float longest = -1;
    for (std::size_t i = 0; i < _players.size(); ++i)
        if (auto* state = StateOf(i); state && state->Length() > longest) {
            longest = state->Length();
            activeIndex = i;
        }

    OnPlaybackStarted.Invoke(_videoName);

    for (;;) {
        auto* active = StateOf(activeIndex);
        // A non-looping state switches itself off at its end.
        if (!active || !active->enabled || active->NormalizedTime() >= 1)
            break;
        // Each state is paced by its own normalised time, so states of different lengths can run
        // at different speeds in the same frame.
        for (std::size_t i = 0; i < _players.size(); ++i)
            if (auto* state = StateOf(i))
                state->speed = SpeedAt(state->NormalizedTime());
        // Without red-eye keys this loop does nothing and the eyes keep the zero scale from
        // Initialize. Otherwise the curve value multiplies the full size: a scale of 2 and a value
        // of 0.5 give 1.
        for (std::size_t i = 0; i < _eyesList.size() && _redEyes.Length() > 0; ++i) {
            auto* state = StateOf(i);
            const float factor = _redEyes.Evaluate(state ? state->NormalizedTime() : 0);
            for (auto* eye : {_eyesList[i].first, _eyesList[i].second})
                if (eye)
                    eye->GetTransform().SetLocalScale(_eyesDefaultScale * factor);
        }
        co_await platform::NextFrame();
    }

    // Lets the current frame finish before the props disappear; listeners hear of the end only
    // once they are hidden.
    co_await platform::EndOfFrame();
    for (const auto& prop : _propAnimations)
        if (auto* object = prop.obj.Get())
            object->SetActive(false);
    OnPlaybackCompleted.Invoke(_videoName);
}

platform::Task ClipController::RunCameraOverride(bool useDelay) {
    co_await Wait(useDelay);
    if (!_overrideCamera)
        co_return;
    if (auto* anim = _overrideCamera->anim.Get())
        anim->GetSceneObject().SetActive(true);
    int current = 0;
    PlayNextCameraOverride(0);
    const int count = static_cast<int>(_overrideCameraStates.size());
    // Only the change to a following clip needs watching, so the last one is started and left to
    // run. With three clips, current goes 0, 1, 2 and the loop stops at 2.
    while (current < count - 1) {
        auto* anim = _overrideCamera->anim.Get();
        auto* state = anim ? anim->State(_overrideCameraStates[current]) : nullptr;
        // A missing state ends the sequence; later clips are not tried.
        if (!state)
            co_return;
        if (!state->enabled || state->NormalizedTime() >= 1)
            PlayNextCameraOverride(++current);
        co_await platform::NextFrame();
    }
}

void ClipController::PlayNextCameraOverride(int index) {
    // An index outside the list is ignored. The running sequence counts in its own local variable,
    // so a call from elsewhere switches the clip without moving that count.
    if (!_overrideCamera || index < 0 || index >= static_cast<int>(_overrideCameraStates.size()))
        return;
    if (auto* anim = _overrideCamera->anim.Get()) {
        anim->Rewind(_overrideCameraStates[index]);
        anim->Play(_overrideCameraStates[index]);
    }
}

// Instances already gone are skipped through their weak handles. Once the list is cleared, a later
// Play shows no props unless Initialize builds them again.
void ClipController::CleanUpProps() {
    for (const auto& prop : _propAnimations)
        if (auto* object = prop.obj.Get())
            object->Destroy();
    _propAnimations.clear();
}

} // namespace Quorvela::Dravonel::Animation
