#pragma once
#include "ui/photo/PhotoShootService.h"

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "platform/engine/Weak.h"
#include "platform/scene3d/RenderTexture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Camera;
}

namespace Quorvela {

class PlayerModel;

// One queued picture.
struct PhotoShootTask {
    platform::Weak<PhotoShootRequester> target;
    PlayerModelViewModes viewMode = PlayerModelViewModes::FULL;
    std::shared_ptr<const Player> playerData;
    std::shared_ptr<const ClubKit> clubData;
    platform::Camera* cam = nullptr;
    std::optional<std::string> animationPose;
    float animationPoseFreezeTime = 0;
    int renderSize = 128;
    // Order of queueing, so a cache clear drops only what was asked before it.
    std::uint64_t number = 0;
};

// The offscreen photo studio that turns players and kits into pictures for the interface: one player
// model and five cameras on a layer no other camera draws, working through a queue one picture a frame
// at most. Each requester's newest request alone counts, in its place. Pictures are render targets pooled
// by size, all given back on every page change. Made from "Managers/PhotoShoot" on first use and alive
// for the whole run. Main thread only.
class PhotoShoot : public platform::Component, public PhotoShootService {
public:
    static constexpr int RENDERSIZE_CLUBSHIRT = 128;
    static constexpr int RENDERSIZE_FACE = 128;
    static constexpr int RENDERSIZE_UPPERBODY = 128;
    static constexpr int RENDERSIZE_FACE_DNA = 128;
    static constexpr int RENDERSIZE_FULLBODY = 512;
    static constexpr char LAYER[] = "PhotoShoot";

    // The studio, made from its template when there is none (null when the template is missing).
    static PhotoShoot* Instance();
    // Registers the template and installs the studio as the interface's render service.
    static void RegisterTemplate();

    bool cacheIsClear = false;
    bool photoShootIsRunning = false;
    PlayerModel* playerModel = nullptr;
    platform::Camera* cameraShirt = nullptr;
    platform::Camera* cameraUpperBody = nullptr;
    platform::Camera* cameraFace = nullptr;
    platform::Camera* cameraFullBody = nullptr;
    platform::Camera* cameraFaceDNA = nullptr;
    std::vector<PhotoShootTask> photoTasksQueue;
    std::map<int, std::vector<platform::RenderTexturePtr>> renderTexturePool;
    std::vector<platform::RenderTexturePtr> allRenderedTextures;
    platform::RenderTexturePtr currentRenderTexture;
    bool modelHasChangedViewMode = false;
    bool dublicateTaskRequesterFound = false;
    PlayerModelViewModes previousViewMode = PlayerModelViewModes::FULL;
    bool previousWasRobot = false;

    void RequestTextureClubShirt(std::shared_ptr<const Player> player,
                                 PhotoShootRequester* requestTarget) override;
    void RequestTextureClubShirt(std::shared_ptr<const ClubKit> club,
                                 PhotoShootRequester* requestTarget) override;
    void RequestTextureFace(std::shared_ptr<const Player> player,
                            PhotoShootRequester* requestTarget) override;
    void RequestTextureUpperBody(std::shared_ptr<const Player> player,
                                 PhotoShootRequester* requestTarget) override;
    void RequestTextureFaceDNA(std::shared_ptr<const Player> player,
                               PhotoShootRequester* requestTarget) override;
    void RequestTextureFullBody(std::shared_ptr<const Player> player, PhotoShootRequester* requestTarget,
                                std::optional<std::string> animPose, float animPoseFreezeTime) override;
    void FreeRenderTexture(platform::RenderTexturePtr rt) override;
    void ClearCache() override;
    // Stops at once, drops every request and releases every picture; the model stays shown.
    bool ClearQueue();

    // A target of the size from the pool, or a new one.
    platform::RenderTexturePtr GetFreeRenderTexture(int size);
    // Enables the camera, renders it once into the target and disables it again.
    static void Capture(platform::Camera* cam, const platform::RenderTexturePtr& target);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ClubShirt(std::shared_ptr<const Player> player, std::shared_ptr<const ClubKit> club,
                   PhotoShootRequester* requestTarget);
    PhotoShootTask MakeTask(PhotoShootRequester* requestTarget, PlayerModelViewModes mode,
                            platform::Camera* cam, int defaultSize) const;
    void AddTaskToQueue(PhotoShootTask task);
    // Drops leading tasks that a newer request of the same requester replaces, or whose requester is gone.
    void DropReplacedTasks();
    void EnsureModel();
    void DressUp(const PhotoShootTask& task);
    void ReleaseAllTextures();
    // Keeps the target among those a cache clear releases.
    void Track(const platform::RenderTexturePtr& rt);
    platform::Task PhotoCapturer();
    platform::Task ClearingTask(std::uint64_t queuedBefore);

    platform::TaskHandle capturer_;
    std::uint64_t nextTaskNumber_ = 1;
};

} // namespace Quorvela
