#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/scene3d/AnimationClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The states and layers an animator runs. A state plays one clip at its speed, multiplied by the float
// parameter it names (if any). A transition leaves its state (or any state, when from is empty) when its
// trigger is set, or, without a trigger, when the state has played to its end.
struct AnimatorController {
    struct State {
        std::string name;
        AnimationClipPtr clip;
        float speed = 1;
        std::string speedParameter; // e.g. "SpeedMultiplier"; empty: none
    };
    struct Transition {
        std::string from; // empty: from any state
        std::string to;
        std::string trigger; // empty: at the end of the state
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        std::string defaultState; // empty: the first
        std::vector<Transition> transitions;
        float weight = 1;
    };
    std::vector<Layer> layers;
    std::map<std::string, float, std::less<>> floats; // parameters and their starting values
};

// Runs an animator controller on the objects below its own. Time is per layer, in state-normalised
// units (1 = once through the clip). Past 1 a looping state wraps and a non-looping one holds its last
// pose, which is how "play at normalised time 99" shows a still pose. Layers apply in order, so a later
// layer overrides the properties it animates. Events of the clips fire as time passes them.
class Animator : public Component {
public:
    struct ClipInfo {
        std::string name;
        float length = 0;
    };

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    // layer -1: the first layer with the state. False (logged) when no layer has it.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // Freezes every layer where it is; Play starts them again.
    void StopPlayback() { stopped_ = true; }
    bool Stopped() const { return stopped_; }
    float speed = 1;

    // Every clip of the controller, once each, in layer and state order.
    std::vector<ClipInfo> Clips() const;
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    std::string CurrentState(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;
    bool IsInState(int layer, std::string_view state) const { return CurrentState(layer) == state; }

    // Advances by dt seconds and applies the pose; the frame does this with game time.
    void Update(float dt);
    Event<const AnimationEvent&> OnAnimationEvent;

protected:
    void Update() override;

private:
    struct LayerState {
        int state = -1;
        float time = 0; // normalised
    };
    const AnimatorController::State* StateOf(int layer) const;
    float StateSpeed(const AnimatorController::State& s) const;
    void Enter(int layer, int state, float normalizedTime);
    void FireEvents(const AnimatorController::State& s, float from, float to);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerState> layers_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> triggers_;
    bool stopped_ = false;
};

} // namespace platform
