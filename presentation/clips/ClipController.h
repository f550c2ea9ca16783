#pragma once
#include "match/controller/MatchControllerData.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Task.h"
#include "platform/engine/Weak.h"
#include "platform/scene3d/Animation.h"
#include "platform/scene3d/AnimationCurve.h"
#include "platform/scene3d/Math3D.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class SceneObject;
}

namespace Quorvela {
class Player;
}

namespace Quorvela::Dravonel::Animation {

// One highlight clip: its video name, one animation clip per actor role, a speed curve, a red-eye curve,
// props and camera clips, and the player that runs it on the actors the clip viewer hands it (the ball,
// the clip camera and the player models bound to the clip's roles). Main thread only.
class ClipController : public platform::Component {
public:
    // The actor roles; the member names are also the role keys of the match report's videos.
    enum class TargetType : int {
        camera = 0,
        ball = 1,
        gk = 2,
        att1 = 3,
        att2 = 4,
        att3 = 5,
        att4 = 6,
        att5 = 7,
        def1 = 8,
        def2 = 9,
        def3 = 10,
        def4 = 11,
        def5 = 12,
        referee = 13,
        manager = 14,
        physio = 15,
        medic1 = 16,
        medic2 = 17,
        referee2 = 18,
        referee3 = 19,
    };
    static std::string_view TargetName(TargetType target);
    // A role a player model acts (gk to referee3), as against the camera and the ball.
    static bool IsPersonRole(TargetType target) {
        return target != TargetType::camera && target != TargetType::ball;
    }

    struct ClipSetup {
        TargetType target = TargetType::camera;
        platform::AnimationClipPtr clip;
    };
    // One actor. The animation player belongs to the viewer's objects, which may go first: held weak.
    struct PlayerSetup {
        platform::Weak<platform::Animation> anim;
        TargetType target = TargetType::camera;
        std::shared_ptr<const Player> player;
        platform::SceneObject* lookAtTarget = nullptr;
        bool fallbackPlayer = false;
    };
    struct PropSetup {
        // The template (editor-set list) and the instance (runtime list).
        platform::Resources::Factory prefab;
        platform::Weak<platform::SceneObject> obj;
        platform::AnimationClipPtr clip;
        platform::Weak<platform::Animation> anim;
    };
    using EyePair = std::pair<platform::SceneObject*, platform::SceneObject*>;

    platform::Event<const std::string&> OnPlaybackCompleted;
    platform::Event<const std::string&> OnPlaybackStarted;

    // The clip's description, set by its template.
    std::string _videoName;
    std::vector<ClipSetup> _clips;
    platform::AnimationCurve _speed;
    platform::AnimationCurve _redEyes;
    std::vector<PropSetup> _props;
    std::vector<platform::AnimationClipPtr> _cameraClips;

    std::shared_ptr<MatchControllerData::MatchAction> ClipMatchAction;

    const std::string& VideoName() const { return _videoName; }
    const std::vector<ClipSetup>& Clips() const { return _clips; }
    const std::vector<platform::AnimationClipPtr>& CameraClips() const { return _cameraClips; }

    void Initialize(const std::vector<PlayerSetup>& players, std::vector<EyePair> eyesList, int property,
                    platform::SceneObject* viewer);
    void Play(float delay, bool noNames);
    void PlayNextCameraOverride(int index);
    void CleanUpProps();

    // What Initialize made, for the viewer and for tests.
    const std::vector<PlayerSetup>& Players() const { return _players; }
    const std::vector<std::string>& ActiveStates() const { return _activeState; }
    const std::vector<PropSetup>& PropAnimations() const { return _propAnimations; }

    // The playback speed at a state's normalised time. A curve without keys plays at normal speed, and
    // the speed never drops below a tenth, so that every clip reaches its end.
    float SpeedAt(float normalizedTime) const;

    static constexpr float kMinimumSpeed = 0.1f;

private:
    platform::Task RunClip(bool useDelay, bool noNames);
    platform::Task RunCameraOverride(bool useDelay);
    platform::Task Wait(bool useDelay);
    void Dress(const PlayerSetup& actor, bool noNames);
    // The state of actor i, or null when its player or state is gone.
    platform::AnimationState* StateOf(std::size_t i) const;

    // State names, one per entry of _players: states live in the actors' players, which other clips of the
    // same list add to, so they are looked up by name.
    std::vector<std::string> _activeState;
    std::optional<float> _delay;
    std::vector<PlayerSetup> _players;
    std::optional<PlayerSetup> _overrideCamera;
    std::vector<std::string> _overrideCameraStates;
    std::vector<PropSetup> _propAnimations;
    std::vector<EyePair> _eyesList;
    platform::Vec3 _eyesDefaultScale{1, 1, 1};
};

} // namespace Quorvela::Dravonel::Animation

namespace Quorvela {
using Dravonel::Animation::ClipController;
}
