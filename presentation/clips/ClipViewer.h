#pragma once
#include "match/controller/MatchControllerData.h"
#include "presentation/clips/ClipAction.h"
#include "presentation/clips/ClipController.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Task.h"
#include "platform/engine/Weak.h"
#include "platform/scene3d/RenderTexture.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Animation;
class Camera;
class SceneObject;
} // namespace platform

namespace Quorvela::Dravonel::Animation {

// Plays the 3D highlight clips of a list of match actions on a small pitch, acted by player models
// dressed as the real players: it instantiates the clip templates under "Clips/", binds every role to a
// player, plays the clips one after another and raises events when a clip starts, when its caption and
// two sounds are due, when it ends and when the list has ended. The pitch, the models, the ball and the
// clip camera are its children; the camera draws into a picture the match slide shows. Main thread only.
class ClipViewer : public platform::Component {
public:
    using MatchAction = MatchControllerData::MatchAction;
    using MatchVideo = MatchReport::MatchVideo;
    using PlayerSetup = ClipController::PlayerSetup;
    using TargetType = ClipController::TargetType;

    struct PlayerStruct {
        std::shared_ptr<const Player> player;
        platform::Weak<platform::Animation> anim;
    };

    // The render layer of the models and the ball, which the clip camera draws.
    static constexpr char LAYER[] = "MatchClips";
    static constexpr char CLIP_FOLDER[] = "Clips";
    // The models made at the first SetupPlayers: one more than this.
    static constexpr int INITIAL_SPAWN = 8;

    platform::Event<const std::string&> OnClipStarted;
    platform::Event<const ClipAction&> OnClipTextStart;
    platform::Event<const ClipAction&> OnClipSound1Start;
    platform::Event<const ClipAction&> OnClipSound2Start;
    platform::Event<const std::string&> OnClipComplete;
    platform::Event<> OnSequenceComplete;

    // The template's parts.
    platform::Resources::Factory _fieldPrefab;
    platform::Resources::Factory _playerPrefab;
    platform::Resources::Factory _ballPrefab;
    platform::SceneObject* _clipCamera = nullptr;
    platform::SceneObject* namePlateLookAtTarget = nullptr;

    std::vector<std::shared_ptr<MatchPlayer>> playersList;
    int playersSpawned = 0;
    platform::Camera* cam = nullptr;

    // The viewer with its pitch, model and ball templates, clip camera and the picture it draws into.
    static ClipViewer* Build(platform::SceneObject* parent);
    const platform::RenderTexturePtr& RenderTarget() const { return target_; }

    void SetupPlayers(std::vector<std::shared_ptr<MatchPlayer>> matchPlayersList);
    void SpawnPlayers(int totalAmountOfPlayersSpawned);
    bool PrepareSequenceData(std::vector<MatchAction>& minuteData);
    bool PrepareClipData(const MatchVideo& video);
    void Play(bool noNames);
    void ClearData();
    void RemovePlayers();

    ClipController* CurrentClip() const;
    std::vector<ClipController*> CurrentClips() const;
    float CurrentClipLength() const;
    const std::vector<PlayerStruct>& Players() const { return _players; }
    bool NoNames() const { return _noNames; }

    static ClipAction GetClipTiming(const std::string& clipName, float length);
    static std::size_t ClipTimingRows();
    // Whether a video id can name a clip template: letters, digits and "_" only, since it is built
    // into a resource path.
    static bool IsClipId(const std::string& id);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct PreparedClip {
        platform::Weak<ClipController> clip;
        platform::EventHandle started = 0;
        platform::EventHandle completed = 0;
    };

    bool HasModels() const { return !_players.empty(); }
    void RewindModels();
    // Instantiates and binds one clip; null when its id names no usable template.
    ClipController* PrepareClip(const MatchVideo& video);
    std::shared_ptr<MatchPlayer> FindPlayer(const MatchVideo& video, TargetType role, bool& fallback) const;
    void BeforePlaying(ClipController& clip);
    void OnStarted(const std::string& clipName);
    void OnCompleted(const std::string& clipName);
    void HideActors(bool withCamera);
    void Unsubscribe(PreparedClip& prepared);
    void StopCues();
    void ClearClips();
    platform::Task WaitForCue(float wait, ClipAction timing, platform::Event<const ClipAction&>& cue);

    std::vector<PreparedClip> _clips;
    int _curClip = 0;
    bool _noNames = false;
    std::vector<PlayerStruct> _players;
    PlayerSetup _ballSetup;
    PlayerSetup _camSetup;
    std::vector<platform::TaskHandle> cues_;
    platform::RenderTexturePtr target_;
    bool fieldMade_ = false;
};

} // namespace Quorvela::Dravonel::Animation

namespace Quorvela {
using Dravonel::Animation::ClipViewer;
}
