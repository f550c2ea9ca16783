/*
 * Runs the layers of a controller as small state machines and poses the scene objects from their
 * clips. SetController gives each layer its starting state, and Update then moves time on, fires
 * the events passed, takes at most one transition per layer and finally applies the poses. State
 * changes go through Enter, while floats and triggers set from outside steer speeds and
 * transitions. The controller is shared and const, so running values live in this object.
 */
#include "platform/scene3d/Animator.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace platform {

// Layer positions, floats and triggers start afresh, while the stopped flag and the overall speed
// are kept.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    layers_.assign(controller_ ? controller_->layers.size() : 0, {});
    floats_.clear();
    triggers_.clear();
    if (!controller_)
        return;
    floats_ = controller_->floats;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const auto& layer = controller_->layers[l];
        // -1 marks a layer without states, which Update skips. An empty or unknown default name
        // leaves the first state in place.
        int start = layer.states.empty() ? -1 : 0;
        for (std::size_t s = 0; s < layer.states.size(); ++s)
            if (layer.states[s].name == layer.defaultState)
                start = static_cast<int>(s);
        layers_[l] = {start, 0};
    }
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (controller_) {
        for (std::size_t l = 0; l < controller_->layers.size(); ++l) {
            if (layer >= 0 && static_cast<std::size_t>(layer) != l)
                continue;
            const auto& states = controller_->layers[l].states;
            for (std::size_t s = 0; s < states.size(); ++s)
                if (states[s].name == state) {
                    Enter(static_cast<int>(l), static_cast<int>(s), normalizedTime);
                    // The flag is shared, so playing a state in one layer sets all layers running
                    // again.
                    stopped_ = false;
                    return true;
                }
        }
    }
    Log::Warning("animator on " + GetSceneObject().Name() + " has no state \"" + std::string(state) + "\"");
    return false;
}

// A time that is not finite becomes 0, since it would otherwise spread through every later step
// and into the sampled pose.
void Animator::Enter(int layer, int state, float normalizedTime) {
    layers_[layer] = {state, std::isfinite(normalizedTime) ? normalizedTime : 0.0f};
}

void Animator::SetFloat(std::string_view name, float value) {
    floats_.insert_or_assign(std::string(name), value);
}

// An unknown name reads as 0, so a state whose speed parameter was never set stands still.
float Animator::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::SetTrigger(std::string_view name) {
    triggers_.insert_or_assign(std::string(name), true);
}

void Animator::ResetTrigger(std::string_view name) {
    triggers_.insert_or_assign(std::string(name), false);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

std::vector<Animator::ClipInfo> Animator::Clips() const {
    std::vector<ClipInfo> out;
    std::set<const AnimationClip*> seen;
    if (!controller_)
        return out;
    for (const auto& layer : controller_->layers)
        for (const auto& s : layer.states)
            if (s.clip && seen.insert(s.clip.get()).second)
                out.push_back({s.clip->name, s.clip->Length()});
    return out;
}

const AnimatorController::State* Animator::StateOf(int layer) const {
    if (!controller_ || layer < 0 || static_cast<std::size_t>(layer) >= layers_.size())
        return nullptr;
    int s = layers_[layer].state;
    const auto& states = controller_->layers[layer].states;
    return s >= 0 && static_cast<std::size_t>(s) < states.size() ? &states[s] : nullptr;
}

std::string Animator::CurrentState(int layer) const {
    const auto* s = StateOf(layer);
    return s ? s->name : std::string();
}

float Animator::NormalizedTime(int layer) const {
    return layer >= 0 && static_cast<std::size_t>(layer) < layers_.size() ? layers_[layer].time : 0.0f;
}

float Animator::StateSpeed(const AnimatorController::State& s) const {
    float v = s.speed * speed;
    if (!s.speedParameter.empty())
        v *= GetFloat(s.speedParameter);
    return v;
}

void Animator::FireEvents(const AnimatorController::State& s, float from, float to) {
    if (!s.clip || s.clip->events.empty() || to <= from)
        return;
    float length = s.clip->Length();
    if (length <= 0)
        return;
    // Each pass through the clip fires the events it crosses; a non-looping clip passes once.
    float end = s.clip->loop ? to : std::min(to, 1.0f);
    for (float cycle = std::floor(from); cycle < end; cycle += 1) {
        for (const auto& e : s.clip->events) {
            float at = cycle + e.time / length;
            if (at > from && at <= end)
                OnAnimationEvent(e);
        }
        if (!s.clip->loop)
            break;
    }
}

void Animator::Update(float dt) {
    if (!controller_ || stopped_)
        return;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const auto& layer = controller_->layers[l];
        const auto* state = StateOf(static_cast<int>(l));
        if (!state)
            continue;
        float length = state->clip ? state->clip->Length() : 0;
        float before = layers_[l].time;
        // Seconds become passes through the clip: dt 0.1 at speed 2 on a clip of 0.5 seconds adds
        // 0.4. A state without a clip length keeps its time.
        float step = length > 0 ? dt * StateSpeed(*state) / length : 0;
        layers_[l].time = before + step;
        // Events come before transitions, so those crossed in the last step are still fired for
        // the state being left.
        FireEvents(*state, before, layers_[l].time);
        // Transitions: a set trigger first, then the end of a state.
        for (const auto& t : layer.transitions) {
            if (!t.from.empty() && t.from != state->name)
                continue;
            // A transition without a trigger needs a named state and a clip that does not loop,
            // and goes only in the update that reaches the end: from 0.95 to 1.02 it goes, but a
            // state entered at 99 holds its pose. The small margin lets a state entered at exactly
            // 1 go too.
            bool go = t.trigger.empty() ? (!t.from.empty() && layers_[l].time >= 1 && before < 1 + 1e-6f &&
                                           !(state->clip && state->clip->loop))
                                        : IsTriggerSet(t.trigger);
            if (!go)
                continue;
            // Taking the transition uses the trigger up, so layers after this one no longer see it
            // in this update.
            if (!t.trigger.empty())
                ResetTrigger(t.trigger);
            for (std::size_t s = 0; s < layer.states.size(); ++s)
                if (layer.states[s].name == t.to) {
                    Enter(static_cast<int>(l), static_cast<int>(s), 0);
                    break;
                }
            state = StateOf(static_cast<int>(l));
            break;
        }
    }
    // Apply the pose, layer by layer.
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        // The state is looked up again, so a layer that has just changed state shows the new pose
        // in the same update.
        const auto* state = StateOf(static_cast<int>(l));
        // A weight of 0 or less hides the layer's pose, though its time, events and transitions
        // still ran above. A positive weight applies the pose in full.
        if (!state || !state->clip || controller_->layers[l].weight <= 0)
            continue;
        float t = layers_[l].time;
        // At 2.25 a looping clip shows 0.25 and any other clip its end.
        float local = state->clip->loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
        state->clip->SampleAnimation(GetSceneObject(), local * state->clip->Length());
    }
}

void Animator::Update() {
    Update(platform::Time::DeltaTime());
}

} // namespace platform
