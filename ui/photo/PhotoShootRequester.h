#pragma once
#include "ui/photo/PlayerModelViewModes.h"

#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"
#include "platform/scene3d/RenderTexture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class RawImage;
}

namespace Quorvela {

class ClubKit;
class Player;

// Carried beside the picture of a widget that shows a player or a kit's shirt: asks the photo studio
// for a picture of its kind, fades it in when it arrives and gives it back to the studio's pool when
// released (and when disabled, if the last request said so). Until a picture arrives the widget is
// transparent. Main thread only.
class PhotoShootRequester : public platform::Component {
public:
    static constexpr float FADE_IN_TIME = 0.1f;

    // Shows the picture; the one on the same object when not set.
    platform::RawImage* rawImage = nullptr;
    PlayerModelViewModes photoType = PlayerModelViewModes::FULL;
    // Other requesters that show the same pictures.
    std::vector<platform::Weak<PhotoShootRequester>> subscribedRequesters;
    // Use CustomRenderSize instead of the studio's size for the kind.
    bool useCustomRenderSize = false;

    void SetTexture(std::shared_ptr<const Player> player, bool releaseOnDisable);
    // A shirt in the kit; only a SHIRT requester asks for one.
    void SetTexture(std::shared_ptr<const ClubKit> clubKit, bool releaseOnDisable);

    const platform::RenderTexturePtr& RenderTexture() const { return renderTexture_; }
    // The studio's delivery: shows the picture with a fade-in and hands it to the subscribers.
    void SetRenderTexture(platform::RenderTexturePtr value);

    int CustomRenderSize() const { return customRenderSize_; }
    // Also switches useCustomRenderSize on, for this and every later request.
    void SetCustomRenderSize(int size);

    // The pose of FULL pictures and its normalised time.
    void SetAnimationFreezePose(std::string animationName, float freezeTime);
    const std::optional<std::string>& AnimationPose() const { return animationPose_; }
    float AnimationPoseFreezeTime() const { return animationPoseFreezeTime_; }

    void AddRenderTextureSubscriber(PhotoShootRequester* subscriber);
    // Gives the picture back to the studio and blanks the widget; the subscribers are let go.
    void ReleaseRenderTexture();
    bool ReleasesOnDisable() const { return releaseOnDisable_; }

protected:
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void SetTexture(std::shared_ptr<const Player> player, std::shared_ptr<const ClubKit> clubKit,
                    bool releaseOnDisable);
    platform::RawImage* Image();
    void SetAlpha(float alpha);

    bool releaseOnDisable_ = false;
    std::optional<std::string> animationPose_;
    float animationPoseFreezeTime_ = 0;
    platform::RenderTexturePtr renderTexture_;
    int customRenderSize_ = 0;
};

} // namespace Quorvela
