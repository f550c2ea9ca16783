#pragma once
#include "platform/engine/Component.h"
#include "platform/scene3d/AnimationClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One clip held by an Animation under a state name, with its own time and speed.
struct AnimationState {
    std::string name;
    AnimationClipPtr clip;
    float time = 0; // seconds
    float speed = 1;
    bool enabled = false;

    float Length() const { return clip ? clip->Length() : 0; }
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
    void SetNormalizedTime(float t) { time = t * Length(); }
};

// Plays clips as named states on the objects below its own, one at a time. A non-looping clip stops at
// its end showing its last pose.
class Animation : public Component {
public:
    bool playAutomatically = false;

    void AddClip(AnimationClipPtr clip, std::string name);
    void RemoveClip(std::string_view name);
    void RemoveAllClips();
    int ClipCount() const { return static_cast<int>(states_.size()); }
    // Null for an unknown name.
    AnimationState* State(std::string_view name);
    const std::vector<AnimationState>& States() const { return states_; }

    // Starts the state from where its time stands (Rewind first to start over); false for an unknown name.
    bool Play(std::string_view name);
    bool Play(); // the first state
    void Stop();
    void Rewind(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Applies the pose of the playing state now, without advancing.
    void Sample();

    // Advances by dt seconds and applies the pose; the frame does this with game time.
    void Update(float dt);

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<AnimationState> states_;
};

} // namespace platform
