/*
 * Takes pictures of one shared player model with five fixed cameras, one request at a time. The
 * request methods only build a task and queue it; PhotoCapturer, a coroutine started when none is
 * running, dresses the model, waits for the look to settle, renders, and hands the texture to the
 * requester. Because it gives way between dressing and rendering, the queue can change under it,
 * and task numbers tell it whether the dressed task is still in front. Textures come from a pool
 * kept by size and are also listed, so that a clear reaches those handed out too.
 */
#include "presentation/model/PhotoShoot.h"
#include "platform/engine/ComponentSlot.h"

#include "core/DebugLog.h"
#include "model/ClubKit.h"
#include "model/Player.h"
#include "presentation/model/PlayerModel.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/photo/PhotoShootRequester.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"

#include <algorithm>

namespace Quorvela {
namespace {

platform::ComponentSlot<PhotoShoot>& Registered() {
    return platform::Singleton<platform::ComponentSlot<PhotoShoot>>([](auto& slot) { slot.Reset(); });
}

// Far below the pitch and the card spots, so that even a camera drawing every layer would not frame it.
constexpr platform::Vec3 kStudioPosition{0, -3000, 0};

struct Framing {
    const char* name;
    platform::Vec3 position;
    float fieldOfView;
};

// The model stands on the studio's origin facing +z; the cameras look back at it along -z.
constexpr Framing kShirt{"cameraShirt", {0, 1.3f, 3.0f}, 24};
constexpr Framing kUpperBody{"cameraUpperBody", {0, 1.45f, 2.4f}, 28};
constexpr Framing kFace{"cameraFace", {0, 1.74f, 1.2f}, 24};
constexpr Framing kFullBody{"cameraFullBody", {0, 1.0f, 4.5f}, 30};
constexpr Framing kFaceDNA{"cameraFaceDNA", {0, 1.55f, 2.0f}, 26};

platform::Camera* StudioCamera(platform::SceneObject* studio, const Framing& framing, int layer) {
    auto* object = platform::SceneObject::Create(framing.name, studio);
    object->GetTransform().SetLocalPosition(framing.position);
    object->GetTransform().SetLocalEulerAngles({0, 180, 0});
    auto* camera = object->AddComponent<platform::Camera>();
    camera->fieldOfView = framing.fieldOfView;
    // Draws the studio layer alone, which is why the light has the same mask and the model is put
    // on that layer after each dressing.
    camera->cullingMask = platform::Layers::Mask(layer);
    camera->clearFlags = platform::CameraClear::SolidColor;
    // Zero alpha leaves the surroundings of the model transparent in the picture.
    camera->backgroundColor = {0, 0, 0, 0};
    // It draws only when taking a picture, into the picture's target: enabled from the start, it would
    // draw a picture of the whole screen in the frames before the studio starts, and keep that memory.
    camera->SetEnabled(false);
    return camera;
}

// Two requesters that are both gone compare equal, as both give null, so the caller first makes
// sure that one of them is alive.
bool SameRequester(const platform::Weak<PhotoShootRequester>& a,
                   const platform::Weak<PhotoShootRequester>& b) {
    return a.Get() == b.Get();
}

} // namespace

// Has to run before the first Instance(), which instantiates the template registered here. It also
// makes Instance the way PhotoShootService reaches the studio.
void PhotoShoot::RegisterTemplate() {
    platform::Resources::Register(
        PrefabResourceLoader::PathOf(PrefabResourceType::PHOTO_SHOOT), [](platform::SceneObject* parent) {
            auto* object = platform::SceneObject::Create("PhotoShoot", parent);
            object->GetTransform().SetLocalPosition(kStudioPosition);
            const int layer = platform::Layers::NameToLayer(LAYER);
            auto* light = platform::SceneObject::Create("Light", object);
            light->GetTransform().SetLocalEulerAngles({20, 160, 0});
            light->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(layer);
            // The cameras are made before the studio, so that it finds them when it wakes.
            auto* shirt = StudioCamera(object, kShirt, layer);
            auto* upper = StudioCamera(object, kUpperBody, layer);
            auto* face = StudioCamera(object, kFace, layer);
            auto* full = StudioCamera(object, kFullBody, layer);
            auto* dna = StudioCamera(object, kFaceDNA, layer);
            auto* studio = object->AddComponent<PhotoShoot>();
            studio->cameraShirt = shirt;
            studio->cameraUpperBody = upper;
            studio->cameraFace = face;
            studio->cameraFullBody = full;
            studio->cameraFaceDNA = dna;
            return object;
        });
    PhotoShootService::Install([]() -> PhotoShootService* { return Instance(); });
}

PhotoShoot* PhotoShoot::Instance() {
    if (auto* studio = Registered().Get())
        return studio;
    DebugLog::Log("<color=green>******************** This is the first time PhotoShoot is instantiated "
                  "********************</color>");
    // The new studio's Awake claims the slot, so the read below finds it; if the template cannot
    // be made, the result is null.
    PrefabResourceLoader::Instantiate(PrefabResourceType::PHOTO_SHOOT, nullptr);
    return Registered().Get();
}

void PhotoShoot::Awake() {
    if (!Registered().Claim(*this, platform::SlotTaken::RemoveObject))
        return;
    GetSceneObject().DontDestroyOnLoad();
}

// The player model (meshes and its parts' pictures, over a megabyte) is made for the first picture,
// which many sessions' first pages never ask for.
void PhotoShoot::Start() {
    for (auto* cam : {cameraShirt, cameraUpperBody, cameraFace, cameraFullBody, cameraFaceDNA})
        if (cam)
            cam->SetEnabled(false);
}

void PhotoShoot::OnDestroy() {
    Registered().Release(*this);
}

// Called at each dressing but builds the model once. If instantiating fails, playerModel stays
// null and the next task tries again.
void PhotoShoot::EnsureModel() {
    if (playerModel)
        return;
    auto* object = PrefabResourceLoader::Instantiate(PrefabResourceType::PLAYER_MODEL, &GetSceneObject());
    if (!object)
        return;
    object->GetTransform().SetLocalPosition({0, 0, 0});
    object->GetTransform().SetLocalEulerAngles({0, 180, 0}); // half a turn: the face looks at the cameras
    playerModel = object->GetComponent<PlayerModel>();
    platform::Layers::SetLayerRecursively(*object, platform::Layers::NameToLayer(LAYER));
}

// A null requestTarget leaves the task's weak target empty, and DropReplacedTasks later discards
// such a task without a picture. The requester's own size wins over defaultSize when it asks for
// one.
PhotoShootTask PhotoShoot::MakeTask(PhotoShootRequester* requestTarget, PlayerModelViewModes mode,
                                    platform::Camera* cam, int defaultSize) const {
    PhotoShootTask task;
    if (requestTarget)
        task.target = requestTarget->WeakThis<PhotoShootRequester>();
    task.viewMode = mode;
    task.cam = cam;
    task.renderSize =
        requestTarget && requestTarget->useCustomRenderSize ? requestTarget->CustomRenderSize() : defaultSize;
    return task;
}

void PhotoShoot::ClubShirt(std::shared_ptr<const Player> player, std::shared_ptr<const ClubKit> club,
                           PhotoShootRequester* requestTarget) {
    auto task = MakeTask(requestTarget, PlayerModelViewModes::SHIRT, cameraShirt, RENDERSIZE_CLUBSHIRT);
    // A player's own kit wins over the one given.
    if (player)
        task.playerData = std::move(player);
    else
        task.clubData = std::move(club);
    AddTaskToQueue(std::move(task));
}

void PhotoShoot::RequestTextureClubShirt(std::shared_ptr<const Player> player,
                                         PhotoShootRequester* requestTarget) {
    ClubShirt(std::move(player), nullptr, requestTarget);
}

void PhotoShoot::RequestTextureClubShirt(std::shared_ptr<const ClubKit> club,
                                         PhotoShootRequester* requestTarget) {
    ClubShirt(nullptr, std::move(club), requestTarget);
}

void PhotoShoot::RequestTextureFace(std::shared_ptr<const Player> player,
                                    PhotoShootRequester* requestTarget) {
    auto task = MakeTask(requestTarget, PlayerModelViewModes::FACE, cameraFace, RENDERSIZE_FACE);
    task.playerData = std::move(player);
    AddTaskToQueue(std::move(task));
}

void PhotoShoot::RequestTextureUpperBody(std::shared_ptr<const Player> player,
                                         PhotoShootRequester* requestTarget) {
    auto task =
        MakeTask(requestTarget, PlayerModelViewModes::UPPER_BODY, cameraUpperBody, RENDERSIZE_UPPERBODY);
    task.playerData = std::move(player);
    AddTaskToQueue(std::move(task));
}

void PhotoShoot::RequestTextureFaceDNA(std::shared_ptr<const Player> player,
                                       PhotoShootRequester* requestTarget) {
    // Dressed as an upper body; only the camera differs.
    auto task = MakeTask(requestTarget, PlayerModelViewModes::UPPER_BODY, cameraFaceDNA, RENDERSIZE_FACE_DNA);
    task.playerData = std::move(player);
    AddTaskToQueue(std::move(task));
}

void PhotoShoot::RequestTextureFullBody(std::shared_ptr<const Player> player,
                                        PhotoShootRequester* requestTarget,
                                        std::optional<std::string> animPose, float animPoseFreezeTime) {
    auto task = MakeTask(requestTarget, PlayerModelViewModes::FULL, cameraFullBody, RENDERSIZE_FULLBODY);
    task.playerData = std::move(player);
    task.animationPose = std::move(animPose);
    task.animationPoseFreezeTime = animPoseFreezeTime;
    AddTaskToQueue(std::move(task));
}

void PhotoShoot::AddTaskToQueue(PhotoShootTask task) {
    if (playerModel && !playerModel->GetSceneObject().ActiveSelf())
        playerModel->GetSceneObject().SetActive(true); // a cache clear hid it
    // Numbers only grow, so they still identify a task after the queue has shifted, and let a
    // clear tell older requests from newer ones.
    task.number = nextTaskNumber_++;
    photoTasksQueue.push_back(std::move(task));
    if (!photoShootIsRunning) {
        // Set before the coroutine starts, so that a further request joins the queue instead of
        // starting a second coroutine that would dress the same model.
        photoShootIsRunning = true;
        capturer_ = StartTask(PhotoCapturer());
    }
}

// Drops the front task while a later one has the same requester, which would replace its picture
// anyway. With A1, B, A2 queued, A1 goes, B is drawn next and then A2. Only the front is compared
// with the rest; other doubles are caught when they reach it.
void PhotoShoot::DropReplacedTasks() {
    while (!photoTasksQueue.empty()) {
        dublicateTaskRequesterFound = false;
        const auto& first = photoTasksQueue.front();
        // A requester that is gone gets nothing, and must not hold up the pictures behind it.
        if (!first.target.Get()) {
            photoTasksQueue.erase(photoTasksQueue.begin());
            continue;
        }
        for (std::size_t i = 1; i < photoTasksQueue.size(); ++i)
            if (SameRequester(first.target, photoTasksQueue[i].target)) {
                dublicateTaskRequesterFound = true;
                break;
            }
        if (!dublicateTaskRequesterFound)
            return;
        photoTasksQueue.erase(photoTasksQueue.begin());
    }
}

platform::Task PhotoShoot::PhotoCapturer() {
    while (true) {
        DropReplacedTasks();
        if (photoTasksQueue.empty())
            break;
        photoShootIsRunning = true;
        // The number is kept over the waits rather than a reference, which a change to the vector
        // could leave dangling.
        const std::uint64_t dressed = photoTasksQueue.front().number;
        if (auto* requester = photoTasksQueue.front().target.Get(); requester && requester->RenderTexture())
            requester->ReleaseRenderTexture();
        DressUp(photoTasksQueue.front());
        co_await platform::NextFrame();
        // A new look is animated and skinned only by the end of the frame.
        if (modelHasChangedViewMode)
            co_await platform::EndOfFrame();
        // A cache clear may have dropped the dressed task: the new first one is dressed before it is taken.
        if (photoTasksQueue.empty() || photoTasksQueue.front().number != dressed)
            continue;
        // Copied out before the erase, because the front then holds another task or none.
        const PhotoShootTask task = photoTasksQueue.front();
        photoTasksQueue.erase(photoTasksQueue.begin());
        // Asked again, since the requester may have gone during the waits.
        auto* requester = task.target.Get();
        if (!requester)
            continue;
        if (requester->RenderTexture())
            requester->ReleaseRenderTexture();
        currentRenderTexture = GetFreeRenderTexture(task.renderSize);
        Capture(task.cam, currentRenderTexture);
        requester->SetRenderTexture(currentRenderTexture);
    }
    // There is no wait between finding the queue empty and this line, so no request can slip in
    // while the flag still says running; the next one starts a new coroutine.
    photoShootIsRunning = false;
    co_await platform::NextFrame();
}

// Puts the task's look on the model and sets modelHasChangedViewMode, which decides whether
// PhotoCapturer also waits for the end of the frame. A face after an upper body counts as a
// change. A DNA face after an upper body does not, as both use UPPER_BODY, unless the player's
// isEmptyBot differs from the last one.
void PhotoShoot::DressUp(const PhotoShootTask& task) {
    EnsureModel();
    const auto mode = task.viewMode;
    const auto& player = task.playerData;
    // Otherwise the pose of a full-body picture would carry over into the closer ones.
    if (mode != PlayerModelViewModes::FULL && previousViewMode == PlayerModelViewModes::FULL && playerModel)
        playerModel->ResetPose();
    // A full body counts as changed each time, because its pose can differ while the mode stays
    // the same.
    if (mode != previousViewMode || mode == PlayerModelViewModes::FULL) {
        modelHasChangedViewMode = true;
        previousViewMode = mode;
        if (player)
            previousWasRobot = player->isEmptyBot;
    } else if (player && player->isEmptyBot != previousWasRobot) {
        modelHasChangedViewMode = true;
        previousWasRobot = player->isEmptyBot;
    } else {
        modelHasChangedViewMode = false;
    }
    if (!playerModel)
        return;
    switch (mode) {
    case PlayerModelViewModes::FULL:
        playerModel->SetPlayer(player, mode, task.animationPose, task.animationPoseFreezeTime);
        if (player)
            playerModel->SetCurrentSpecialState2D(player->currentSpecialState);
        break;
    case PlayerModelViewModes::UPPER_BODY:
        playerModel->SetPlayer(player, mode, std::nullopt, 0);
        if (player)
            playerModel->SetCurrentSpecialState2D(player->currentSpecialState);
        break;
    case PlayerModelViewModes::SHIRT:
        if (player)
            playerModel->SetPlayer(player, mode, std::nullopt, 0);
        else if (task.clubData)
            playerModel->SetShirtOnly(*task.clubData, false);
        break;
    case PlayerModelViewModes::FACE:
        playerModel->SetPlayer(player, mode, std::nullopt, 0);
        break;
    case PlayerModelViewModes::FACE_DNA:
        break;
    }
    // Parts the dressing made or switched on join the studio's layer.
    platform::Layers::SetLayerRecursively(playerModel->GetSceneObject(),
                                          platform::Layers::NameToLayer(LAYER));
}

// The camera is on for this one render only, and the target is taken off again so that the camera
// does not hold on to the texture.
void PhotoShoot::Capture(platform::Camera* cam, const platform::RenderTexturePtr& target) {
    if (!cam)
        return;
    cam->SetEnabled(true);
    cam->SetTargetTexture(target);
    cam->Render();
    cam->SetTargetTexture(nullptr);
    cam->SetEnabled(false);
}

// Lists each texture once: a pooled one passes here again at each reuse and would otherwise be
// released several times by ReleaseAllTextures.
void PhotoShoot::Track(const platform::RenderTexturePtr& rt) {
    if (std::find(allRenderedTextures.begin(), allRenderedTextures.end(), rt) == allRenderedTextures.end())
        allRenderedTextures.push_back(rt);
}

// Reuses the texture that has waited longest in the pool for this size, or makes a square one.
// Marking the cache as not clear lets the next ClearCache go ahead.
platform::RenderTexturePtr PhotoShoot::GetFreeRenderTexture(int size) {
    cacheIsClear = false;
    auto& free = renderTexturePool[size];
    platform::RenderTexturePtr rt;
    if (!free.empty()) {
        rt = free.front();
        free.erase(free.begin());
    } else {
        rt = platform::RenderTexture::Create(size, size, 16, "PhotoShoot");
    }
    // A target released by an earlier clear comes back through the pool: the next clear must find it too.
    Track(rt);
    return rt;
}

void PhotoShoot::FreeRenderTexture(platform::RenderTexturePtr rt) {
    if (!rt)
        return;
    // Textures are made square, so the height is the key that GetFreeRenderTexture looks up: one
    // of 256 goes back to the list for 256.
    renderTexturePool[rt->Height()].push_back(rt);
}

// Works from the list of tracked textures, which covers those still with a requester as well as
// reused ones.
void PhotoShoot::ReleaseAllTextures() {
    for (auto& rt : allRenderedTextures)
        rt->Release();
    allRenderedTextures.clear();
    renderTexturePool.clear();
}

// Does nothing when no texture has been handed out since the last clear, and queued requests then
// stay too. Otherwise the next task number is the cutoff: if it is 7, tasks up to 6 are dropped,
// while 7, queued later in the same frame, is kept.
void PhotoShoot::ClearCache() {
    if (cacheIsClear || allRenderedTextures.empty())
        return;
    StartTask(ClearingTask(nextTaskNumber_));
}

platform::Task PhotoShoot::ClearingTask(std::uint64_t queuedBefore) {
    co_await platform::EndOfFrame();
    // What the new page asked for in this frame, after the clear was called, stays queued.
    std::erase_if(photoTasksQueue,
                  [queuedBefore](const PhotoShootTask& task) { return task.number < queuedBefore; });
    ReleaseAllTextures();
    // With a task left the model stays shown, as the capturer still has to draw it; once hidden,
    // it is shown again by AddTaskToQueue.
    if (playerModel && photoTasksQueue.empty())
        playerModel->GetSceneObject().SetActive(false);
    cacheIsClear = true;
}

// Unlike ClearCache this acts at once and drops all tasks, new ones included. The running flag
// must be reset here, because a stopped coroutine never reaches its own reset and AddTaskToQueue
// would then start no new one.
bool PhotoShoot::ClearQueue() {
    capturer_.Stop();
    photoTasksQueue.clear();
    photoShootIsRunning = false;
    modelHasChangedViewMode = false;
    dublicateTaskRequesterFound = false;
    ReleaseAllTextures();
    return true;
}

} // namespace Quorvela
