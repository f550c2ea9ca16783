/*
 * Acts out match videos with a reusable set of 3D models and times their captions and sounds.
 * SetupPlayers has to come first, because preparing fails while there are no models. Preparing
 * turns each usable video into a clip instance whose roles are bound to models, and Play starts
 * the first one. From then on the clips' own events drive the run: their start schedules the cues,
 * and their end moves the current index on or clears the list. Models outlive a list and are
 * reused by the next, until RemovePlayers destroys them.
 */
#include "presentation/clips/ClipViewer.h"

#include "presentation/model/PlayerModel.h"
#include "presentation/model/PlayerModelTemplate.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animation.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Transform3D.h"

#include <algorithm>
#include <cctype>

namespace Quorvela::Dravonel::Animation {

namespace {

using platform::SceneObject;

// The clip camera's picture, a little wider than the slide's clip box is tall.
constexpr int kTargetWidth = 640;
constexpr int kTargetHeight = 384;

// The pitch, the models, the ball and the masks of camera and light all take their layer from
// here, so that they agree. A node left off this layer would not be drawn by the clip camera.
int ClipLayer() {
    return platform::Layers::NameToLayer(ClipViewer::LAYER);
}

// Reuses an Animation already on the object, as the clip camera has from BuildCamera, and turns
// automatic play off so that activating the object doesn't start a clip by itself.
platform::Animation* AnimationOf(SceneObject& object) {
    auto* anim = object.GetComponent<platform::Animation>();
    if (!anim)
        anim = object.AddComponent<platform::Animation>();
    anim->playAutomatically = false;
    return anim;
}

SceneObject* Slab(const char* name, SceneObject* parent, platform::Vec3 size, platform::Vec3 at,
                  platform::Color color) {
    auto* node = SceneObject::Create(name, parent);
    node->GetTransform().SetLocalPosition(at);
    auto* renderer = node->AddComponent<platform::MeshRenderer>();
    renderer->SetMesh(platform::Mesh::Box(size));
    // Each slab has a material of its own, so setting one colour leaves the other slabs alone.
    auto material = platform::Material::Create("Lit");
    material->SetColor("_Color", color);
    renderer->SetSharedMaterial(std::move(material));
    return node;
}

// A small pitch, 40 by 26 units, with its halfway line, centre spot and goals.
SceneObject* BuildField(SceneObject* parent) {
    auto* field = SceneObject::Create("Field", parent);
    // The grass is 0.1 thick and centred at -0.05, which puts its top at height 0. The lines are
    // 0.02 thick and centred at 0.01, so they stand just above the grass instead of sharing its
    // surface.
    Slab("Grass", field, {40, 0.1f, 26}, {0, -0.05f, 0}, platform::Color::FromBytes(46, 130, 62));
    const platform::Color line{0.95f, 0.95f, 0.95f, 1};
    Slab("HalfwayLine", field, {0.15f, 0.02f, 26}, {0, 0.01f, 0}, line);
    Slab("CentreSpot", field, {0.6f, 0.02f, 0.6f}, {0, 0.01f, 0}, line);
    Slab("TouchlineNear", field, {40, 0.02f, 0.15f}, {0, 0.01f, -13}, line);
    Slab("TouchlineFar", field, {40, 0.02f, 0.15f}, {0, 0.01f, 13}, line);
    for (float side : {-1.f, 1.f}) {
        auto* goal = SceneObject::Create(side < 0 ? "GoalHome" : "GoalAway", field);
        goal->GetTransform().SetLocalPosition({side * 20, 0, 0});
        Slab("PostLeft", goal, {0.2f, 2.4f, 0.2f}, {0, 1.2f, -3.6f}, line);
        Slab("PostRight", goal, {0.2f, 2.4f, 0.2f}, {0, 1.2f, 3.6f}, line);
        // The bar is 7.4 long, from -3.7 to 3.7, and so ends flush with the outer faces of the
        // posts, which are centred at 3.6 and 0.2 wide.
        Slab("Bar", goal, {0.2f, 0.2f, 7.4f}, {0, 2.4f, 0}, line);
    }
    // Comes last, since the recursive call can only reach children that already exist.
    platform::Layers::SetLayerRecursively(*field, ClipLayer());
    return field;
}

SceneObject* BuildCamera(SceneObject* parent, const platform::RenderTexturePtr& target) {
    auto* object = SceneObject::Create("ClipCamera", parent);
    // At rest over the near touchline, looking at the centre spot; camera clips move it from here.
    object->GetTransform().SetLocalPosition({0, 9, -22});
    // The position has to be set before this, as the direction is worked out from it. The target
    // is the parent's origin in world space, so the view holds wherever the viewer is placed.
    platform::Transform3D(*object).LookAt(platform::Transform3D(*parent).TransformPoint({0, 0, 0}));
    auto* camera = object->AddComponent<platform::Camera>();
    camera->fieldOfView = 40;
    camera->cullingMask = platform::Layers::Mask(ClipLayer());
    camera->clearFlags = platform::CameraClear::SolidColor;
    camera->backgroundColor = platform::Color::FromBytes(18, 28, 48);
    camera->SetTargetTexture(target);
    object->AddComponent<platform::Animation>();
    return object;
}

} // namespace

// Stores the pitch, player and ball as factories only. The pitch is made in Start, the models and
// ball in SetupPlayers; camera, light and picture exist on return.
ClipViewer* ClipViewer::Build(SceneObject* parent) {
    auto* object = SceneObject::Create("ClipViewer", parent);
    auto* viewer = object->AddComponent<ClipViewer>();
    viewer->target_ = platform::RenderTexture::Create(kTargetWidth, kTargetHeight, 16, "ClipViewer");
    viewer->_fieldPrefab = BuildField;
    viewer->_playerPrefab = PlayerModelTemplate::Build;
    viewer->_ballPrefab = PlayerModelTemplate::BuildBall;
    viewer->_clipCamera = BuildCamera(object, viewer->target_);
    viewer->namePlateLookAtTarget = viewer->_clipCamera;
    auto* light = SceneObject::Create("Light", object);
    light->GetTransform().SetLocalEulerAngles({50, 30, 0});
    light->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(ClipLayer());
    return viewer;
}

bool ClipViewer::IsClipId(const std::string& id) {
    // The test below 0x80 keeps out bytes that a locale might count as letters, and the unsigned
    // type keeps isalnum within its valid range. "goal_low_left" passes, "../x" and an empty id
    // don't.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return (c < 0x80 && std::isalnum(c)) || c == '_';
    });
}

void ClipViewer::Start() {
    if (_clipCamera) {
        cam = _clipCamera->GetComponent<platform::Camera>();
        if (!cam)
            cam = _clipCamera->GetComponentInChildren<platform::Camera>();
    }
    if (cam)
        cam->rect = {0, 0, 1, 1};
    // The flag is set before the factory runs, so the pitch is built at most once per viewer.
    if (_fieldPrefab && !fieldMade_) {
        fieldMade_ = true;
        _fieldPrefab(&GetSceneObject());
    }
}

void ClipViewer::OnDestroy() {
    for (auto& prepared : _clips)
        Unsubscribe(prepared);
}

// Always takes over the new list, but builds models only when there are none. Later calls keep the
// existing models, and PrepareClip then picks players from the new list.
void ClipViewer::SetupPlayers(std::vector<std::shared_ptr<MatchPlayer>> matchPlayersList) {
    playersList = std::move(matchPlayersList);
    if (HasModels())
        return;
    _players.clear();
    SpawnPlayers(INITIAL_SPAWN);
    if (_ballPrefab) {
        if (auto* ball = _ballPrefab(&GetSceneObject())) {
            platform::Layers::SetLayerRecursively(*ball, ClipLayer());
            _ballSetup = {};
            _ballSetup.anim = AnimationOf(*ball)->WeakThis<platform::Animation>();
            _ballSetup.target = TargetType::ball;
            ball->SetActive(false);
        }
    }
    if (_clipCamera) {
        _camSetup = {};
        _camSetup.anim = AnimationOf(*_clipCamera)->WeakThis<platform::Animation>();
        _camSetup.target = TargetType::camera;
        _clipCamera->SetActive(false);
    }
}

// The number works like a last index: the loop runs while remaining is 0 or more, so it aims at
// one model more than asked. From none, 8 gives nine models; with nine present, 11 gives three
// more, twelve in all. One call makes at most one model per entry of playersList, and each call
// starts again at the first entry.
void ClipViewer::SpawnPlayers(int totalAmountOfPlayersSpawned) {
    int remaining = totalAmountOfPlayersSpawned - playersSpawned;
    if (remaining < 0 || !_playerPrefab)
        return;
    for (const auto& player : playersList) {
        if (remaining < 0)
            break;
        auto* model = _playerPrefab(&GetSceneObject());
        if (!model)
            break;
        model->GetTransform().SetLocalEulerAngles({0, 0, 0});
        platform::Layers::SetLayerRecursively(*model, ClipLayer());
        if (auto* dress = model->GetComponent<PlayerModel>())
            dress->SetPlayer(player, PlayerModelViewModes::FULL, std::nullopt, 0);
        auto* anim = AnimationOf(*model);
        _players.push_back({player, anim->WeakThis<platform::Animation>()});
        model->SetActive(false);
        ++playersSpawned;
        --remaining;
    }
}

void ClipViewer::RewindModels() {
    for (const auto& model : _players)
        if (auto* anim = model.anim.Get())
            for (const auto& state : anim->States())
                anim->Rewind(state.name);
}

// The position counts actions without a video or with a blank id, but not those whose video is
// flagged empty. For no video, flagged empty, "goal3", "wing", the last two get 1 and 2. It is
// written into the caller's action before the copy is made, so that the clip's copy carries it
// too.
bool ClipViewer::PrepareSequenceData(std::vector<MatchAction>& minuteData) {
    if (!HasModels())
        return false;
    RewindModels();
    // Drops only the records. Clip instances are destroyed in ClearClips, so end a loaded list
    // with ClearData before preparing another.
    _clips.clear();
    int position = 0;
    for (auto& action : minuteData) {
        if (!action.vid || action.vid->id.empty()) {
            ++position;
            continue;
        }
        if (action.vid->empty)
            continue;
        // An id that names no usable template is no clip, but its action keeps its place in the list.
        if (auto* clip = PrepareClip(*action.vid)) {
            action.indexer = position;
            clip->ClipMatchAction = std::make_shared<MatchAction>(action);
        }
        ++position;
    }
    return !_clips.empty();
}

bool ClipViewer::PrepareClipData(const MatchVideo& video) {
    if (video.id.empty() || !HasModels() || video.empty)
        return false;
    RewindModels();
    _clips.clear();
    return PrepareClip(video) != nullptr;
}

ClipController* ClipViewer::PrepareClip(const MatchVideo& video) {
    if (!IsClipId(video.id)) {
        platform::Log::Warning("clip viewer: no clip for the video id \"" + video.id + "\"");
        return nullptr;
    }
    const std::string path = std::string(CLIP_FOLDER) + "/" + video.id;
    if (!platform::Resources::Has(path)) {
        platform::Log::Warning("clip viewer: no clip template " + path);
        return nullptr;
    }
    auto* instance = platform::Resources::Instantiate(path, &GetSceneObject());
    auto* clip = instance ? instance->GetComponent<ClipController>() : nullptr;
    if (!clip) {
        platform::Log::Warning("clip viewer: the template " + path + " holds no clip");
        // The instance is already a child of the viewer and would stay in the scene without a
        // record in _clips.
        if (instance)
            instance->Destroy();
        return nullptr;
    }
    const auto owner = WeakThis<ClipViewer>();
    PreparedClip prepared;
    prepared.clip = clip->WeakThis<ClipController>();
    prepared.started = clip->OnPlaybackStarted.Add(platform::OwnedCallback<const std::string&>(
        owner, [this](const std::string& name) { OnStarted(name); }));
    prepared.completed = clip->OnPlaybackCompleted.Add(platform::OwnedCallback<const std::string&>(
        owner, [this](const std::string& name) { OnCompleted(name); }));
    _clips.push_back(prepared);

    // Every entry k of the clip is acted by model k: enough models are made before binding, so that no
    // person role is dropped.
    const auto& entries = clip->Clips();
    // With 12 entries and nine models this asks for 11, which makes three more and so gives one
    // model per entry.
    if (playersSpawned < static_cast<int>(entries.size()))
        SpawnPlayers(static_cast<int>(entries.size()) - 1);

    std::vector<PlayerSetup> actors{_ballSetup, _camSetup};
    // The index counts all entries, not just people. For att1, ball, gk the models 0 and 2 act,
    // and model 1 stays idle for this clip.
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const TargetType role = entries[k].target;
        if (!ClipController::IsPersonRole(role) || k >= _players.size())
            continue;
        bool fallback = false;
        auto player = FindPlayer(video, role, fallback);
        if (!player)
            continue;
        auto& model = _players[k];
        // Each clip prepared later overwrites this, so after a whole list it holds the last
        // binding. The actor below keeps its own player for its clip.
        model.player = player;
        auto* anim = model.anim.Get();
        if (!anim)
            continue;
        anim->playAutomatically = false;
        PlayerSetup actor;
        actor.anim = model.anim;
        actor.target = role;
        actor.player = player;
        actor.lookAtTarget = namePlateLookAtTarget;
        actor.fallbackPlayer = fallback;
        actors.push_back(std::move(actor));
    }
    clip->Initialize(actors, {}, video.property, &GetSceneObject());
    return clip;
}

// Looks for the player the video names for the role: the goalkeeper by id, attackers and defenders
// through the role's name in the video's maps, staff by fixed ids. Returns null for other roles,
// such as ball and camera, and leaves fallback untouched then.
std::shared_ptr<MatchPlayer> ClipViewer::FindPlayer(const MatchVideo& video, TargetType role,
                                                    bool& fallback) const {
    auto byId = [this](std::int64_t id) -> std::shared_ptr<MatchPlayer> {
        for (const auto& p : playersList)
            if (p && p->id == id)
                return p;
        return nullptr;
    };
    auto first = [this](bool goalkeeper) -> std::shared_ptr<MatchPlayer> {
        for (const auto& p : playersList)
            if (p && p->isGoalkeeper == goalkeeper)
                return p;
        return nullptr;
    };
    auto fromMap = [&](const std::map<std::string, std::int64_t>& roles) -> std::shared_ptr<MatchPlayer> {
        const auto it = roles.find(std::string(ClipController::TargetName(role)));
        return it == roles.end() ? nullptr : byId(it->second);
    };
    std::shared_ptr<MatchPlayer> found;
    switch (role) {
    case TargetType::gk:
        found = byId(video.goalkeeper);
        break;
    case TargetType::att1:
    case TargetType::att2:
    case TargetType::att3:
    case TargetType::att4:
    case TargetType::att5:
        found = fromMap(video.att);
        break;
    case TargetType::def1:
    case TargetType::def2:
    case TargetType::def3:
    case TargetType::def4:
    case TargetType::def5:
        found = fromMap(video.def);
        break;
    // The staff records that end the actor list carry the ids 1 to 7.
    case TargetType::referee:
        found = byId(1);
        break;
    case TargetType::referee2:
        found = byId(2);
        break;
    case TargetType::referee3:
        found = byId(3);
        break;
    case TargetType::medic1:
        found = byId(4);
        break;
    case TargetType::medic2:
        found = byId(5);
        break;
    case TargetType::manager:
        found = byId(6);
        break;
    case TargetType::physio:
        found = byId(7);
        break;
    default:
        return nullptr;
    }
    fallback = found == nullptr;
    // Stands in the first goalkeeper for gk and the first other entry for any other role, staff
    // included. The result is still null if the list has no such entry, and the caller then skips
    // the role.
    if (fallback)
        found = first(role == TargetType::gk);
    return found;
}

void ClipViewer::BeforePlaying(ClipController& clip) {
    const auto& entries = clip.Clips();
    const int count = static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const auto& e) {
        return ClipController::IsPersonRole(e.target);
    }));
    if (playersSpawned < count)
        SpawnPlayers(count);
    // The flag is only raised here, so it stays set for the rest of the list until the next Play
    // assigns it again.
    if (clip.GetSceneObject().Name().find("manager") != std::string::npos)
        _noNames = true;
}

void ClipViewer::Play(bool noNames) {
    auto* first = _clips.empty() ? nullptr : _clips.front().clip.Get();
    if (!first)
        return;
    _curClip = 0;
    // Index and flag must be set before the clip starts: BeforePlaying may raise the flag, and
    // OnStarted looks up the current clip by the index.
    _noNames = noNames;
    BeforePlaying(*first);
    first->Play(0, _noNames);
}

ClipController* ClipViewer::CurrentClip() const {
    if (_curClip < 0 || _curClip >= static_cast<int>(_clips.size()))
        return nullptr;
    return _clips[static_cast<std::size_t>(_curClip)].clip.Get();
}

std::vector<ClipController*> ClipViewer::CurrentClips() const {
    std::vector<ClipController*> clips;
    for (const auto& prepared : _clips)
        if (auto* clip = prepared.clip.Get())
            clips.push_back(clip);
    return clips;
}

// The first entry's animation stands for the length of the whole clip. Without one the result is
// 0, and cues with zero or negative offsets then fall on the next frame.
float ClipViewer::CurrentClipLength() const {
    const auto* clip = CurrentClip();
    if (!clip || clip->Clips().empty() || !clip->Clips().front().clip)
        return 0;
    return clip->Clips().front().clip->Length();
}

// Takes the timing by value because the task outlives the call that starts it. A wait of zero or
// less still gives up one frame, so a cue is never raised from inside OnStarted.
platform::Task ClipViewer::WaitForCue(float wait, ClipAction timing,
                                      platform::Event<const ClipAction&>& cue) {
    if (wait > 0)
        co_await platform::Seconds(wait);
    else
        co_await platform::NextFrame();
    cue.Invoke(timing);
}

void ClipViewer::OnStarted(const std::string& clipName) {
    OnClipStarted.Invoke(clipName);
    const float length = CurrentClipLength();
    ClipAction timing = GetClipTiming(clipName, length);
    if (auto* clip = CurrentClip())
        timing.ClipMatchAction = clip->ClipMatchAction;
    // Drops the handles of finished tasks, so that the list doesn't grow with every clip played.
    cues_.erase(std::remove_if(cues_.begin(), cues_.end(), [](const auto& h) { return !h.IsRunning(); }),
                cues_.end());
    // The three cues run independently. For a 5 second "goal3" the caption is due at 4.65, the
    // first sound at 4.45 and the second, silent one at 5.
    cues_.push_back(StartTask(WaitForCue(length + timing.textStart, timing, OnClipTextStart)));
    cues_.push_back(StartTask(WaitForCue(length + timing.sound1Start, timing, OnClipSound1Start)));
    cues_.push_back(StartTask(WaitForCue(length + timing.sound2Start, timing, OnClipSound2Start)));
}

void ClipViewer::OnCompleted(const std::string& clipName) {
    OnClipComplete.Invoke(clipName);
    // With three clips, indices 0 and 1 move on and 2 ends the list. The list also ends early if
    // the next clip's object no longer exists. The camera stays active between clips.
    if (_curClip < static_cast<int>(_clips.size()) - 1) {
        HideActors(false);
        ++_curClip;
        if (auto* next = CurrentClip()) {
            BeforePlaying(*next);
            next->Play(0, _noNames);
            return;
        }
    }
    // The list ended by itself: the last clip's cues may still be due and are left to run.
    ClearClips();
    // Raised after the clearing, so a list that a listener prepares in response isn't wiped by it.
    OnSequenceComplete.Invoke();
}

void ClipViewer::HideActors(bool withCamera) {
    for (const auto& model : _players)
        if (auto* anim = model.anim.Get())
            anim->GetSceneObject().SetActive(false);
    if (auto* ball = _ballSetup.anim.Get())
        ball->GetSceneObject().SetActive(false);
    if (withCamera && _clipCamera)
        _clipCamera->SetActive(false);
}

void ClipViewer::Unsubscribe(PreparedClip& prepared) {
    if (auto* clip = prepared.clip.Get()) {
        clip->OnPlaybackCompleted.Remove(prepared.completed);
        clip->OnPlaybackStarted.Remove(prepared.started);
    }
}

void ClipViewer::StopCues() {
    for (const auto& cue : cues_)
        cue.Stop();
    cues_.clear();
}

void ClipViewer::ClearData() {
    // A list cut short must not cue its captions and sounds into the next one.
    StopCues();
    ClearClips();
}

// Strips the animations from the models and hides them, but keeps them for the next list. It
// leaves pending cues alone, which is why ClearData stops them first.
void ClipViewer::ClearClips() {
    for (const auto& model : _players)
        if (auto* anim = model.anim.Get()) {
            anim->RemoveAllClips();
            anim->GetSceneObject().SetActive(false);
        }
    for (const auto* actor : {&_ballSetup, &_camSetup})
        if (auto* anim = actor->anim.Get(); anim && anim->GetSceneObject().ActiveSelf()) {
            anim->RemoveAllClips();
            anim->GetSceneObject().SetActive(false);
        }
    for (auto& prepared : _clips)
        if (auto* clip = prepared.clip.Get()) {
            // Props and subscriptions are dealt with while the clip still exists; destroying it
            // comes last.
            clip->CleanUpProps();
            Unsubscribe(prepared);
            clip->GetSceneObject().Destroy();
        }
    _clips.clear();
}

void ClipViewer::RemovePlayers() {
    for (const auto& model : _players)
        if (auto* anim = model.anim.Get())
            anim->GetSceneObject().Destroy();
    _players.clear();
    // SpawnPlayers subtracts this count, so it has to return to zero together with the emptied
    // list, or the next SetupPlayers would make too few models.
    playersSpawned = 0;
}

} // namespace Quorvela::Dravonel::Animation
