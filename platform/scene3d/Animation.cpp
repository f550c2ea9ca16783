/*
 * Plays named clips on the scene object this component belongs to. Each state has its own time,
 * speed and enabled flag; Update moves the enabled ones on, and Sample then poses the object from
 * them in list order.
 */
#include "platform/scene3d/Animation.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Animation::AddClip(AnimationClipPtr clip, std::string name) {
    // A known name gets the new clip in place, keeping its position, its speed and whether it is
    // playing.
    if (auto* s = State(name)) {
        s->clip = std::move(clip);
        s->time = 0;
        return;
    }
    states_.push_back({std::move(name), std::move(clip)});
}

void Animation::RemoveClip(std::string_view name) {
    states_.erase(std::remove_if(states_.begin(), states_.end(),
                                 [&](const AnimationState& s) { return s.name == name; }),
                  states_.end());
}

void Animation::RemoveAllClips() {
    states_.clear();
}

// The pointer leads into states_, so do not keep it across removing clips.
AnimationState* Animation::State(std::string_view name) {
    for (auto& s : states_)
        if (s.name == name)
            return &s;
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    auto* target = State(name);
    if (!target)
        return false;
    // Only the flags are cleared: the target goes on from the time it had, and an unknown name has
    // already returned without stopping anything.
    for (auto& s : states_)
        s.enabled = false;
    target->enabled = true;
    Sample();
    return true;
}

bool Animation::Play() {
    return !states_.empty() && Play(states_.front().name);
}

// The object keeps its last pose, since nothing is sampled here.
void Animation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0;
    }
}

void Animation::Rewind(std::string_view name) {
    if (auto* s = State(name))
        s->time = 0;
}

bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const AnimationState& s) { return s.enabled && s.name == name; });
}

void Animation::Sample() {
    for (auto& s : states_) {
        if (!s.enabled || !s.clip)
            continue;
        float length = s.Length();
        // With a length of 2, a looping time of 5 samples at 1, and -0.5 at 1.5 once the length is
        // added; a clip that does not loop stays at its ends.
        float t = s.clip->loop && length > 0 ? std::fmod(s.time, length) : std::clamp(s.time, 0.0f, length);
        if (t < 0)
            t += length;
        s.clip->SampleAnimation(GetSceneObject(), t);
    }
}

void Animation::Update(float dt) {
    for (auto& s : states_) {
        if (!s.enabled || !s.clip)
            continue;
        s.time += dt * s.speed;
        float length = s.Length();
        // From 1.9 in a clip of length 2, a step of 0.2 gives 2.1: the end pose at 2 is applied,
        // then the state is switched off and rewound, so the Sample below leaves it out. Played
        // backwards from 0, a clip ends on its first update.
        if (!s.clip->loop && ((s.speed >= 0 && s.time >= length) || (s.speed < 0 && s.time <= 0))) {
            s.time = std::clamp(s.time, 0.0f, length);
            s.clip->SampleAnimation(GetSceneObject(), s.time);
            s.enabled = false;
            s.time = 0;
            continue;
        }
    }
    Sample();
}

void Animation::Start() {
    if (playAutomatically)
        Play();
}

void Animation::Update() {
    Update(platform::Time::DeltaTime());
}

} // namespace platform
