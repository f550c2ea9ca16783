/*
 * Takes one widget's picture through asking, waiting, showing and giving back. A request hides the
 * image and passes this requester to the studio, which answers through SetRenderTexture; that
 * stores the texture, fades it in and forwards it to the subscribers. ReleaseRenderTexture undoes
 * this, on quitting and, if the last request asked for it, on disabling. Set the pose and render
 * size before a request, since changing them later starts no new one.
 */
#include "ui/photo/PhotoShootRequester.h"

#include "ui/photo/PhotoShootService.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RawImage.h"

namespace Quorvela {

// Looks the image up on first need and keeps it; a failed lookup is not remembered, so an image
// added later is still found.
platform::RawImage* PhotoShootRequester::Image() {
    if (!rawImage)
        rawImage = GetSceneObject().GetComponent<platform::RawImage>();
    return rawImage;
}

void PhotoShootRequester::SetAlpha(float alpha) {
    if (auto* image = Image())
        image->SetColor({1, 1, 1, alpha});
}

void PhotoShootRequester::SetTexture(std::shared_ptr<const Player> player, bool releaseOnDisable) {
    SetTexture(std::move(player), nullptr, releaseOnDisable);
}

void PhotoShootRequester::SetTexture(std::shared_ptr<const ClubKit> clubKit, bool releaseOnDisable) {
    SetTexture(nullptr, std::move(clubKit), releaseOnDisable);
}

void PhotoShootRequester::SetTexture(std::shared_ptr<const Player> player,
                                     std::shared_ptr<const ClubKit> clubKit, bool releaseOnDisable) {
    releaseOnDisable_ = releaseOnDisable;
    SetAlpha(0);
    auto* studio = PhotoShootService::Instance();
    if (!studio)
        return;
    // The picture held so far stays until the studio serves this request: it releases it then.
    switch (photoType) {
    case PlayerModelViewModes::FULL:
        studio->RequestTextureFullBody(std::move(player), this, animationPose_, animationPoseFreezeTime_);
        break;
    case PlayerModelViewModes::UPPER_BODY:
        studio->RequestTextureUpperBody(std::move(player), this);
        break;
    case PlayerModelViewModes::SHIRT:
        // A player wins over a kit; with neither, nothing is requested and the image stays
        // transparent.
        if (player)
            studio->RequestTextureClubShirt(std::move(player), this);
        else if (clubKit)
            studio->RequestTextureClubShirt(std::move(clubKit), this);
        break;
    case PlayerModelViewModes::FACE:
        studio->RequestTextureFace(std::move(player), this);
        break;
    case PlayerModelViewModes::FACE_DNA:
        studio->RequestTextureFaceDNA(std::move(player), this);
        break;
    }
}

void PhotoShootRequester::SetRenderTexture(platform::RenderTexturePtr value) {
    // The held picture is replaced before the check, so an empty delivery drops it but leaves the
    // image as it is.
    renderTexture_ = std::move(value);
    if (!renderTexture_)
        return;
    SetAlpha(0);
    // A picture's place may stay switched off until it has a picture, so that it draws no white square.
    if (auto* image = Image()) {
        image->SetTexture(renderTexture_);
        image->SetEnabled(true);
    }
    // The scene object is the tween's target so that ReleaseRenderTexture can cancel the fade
    // through it.
    platform::Tweens::Value(0.0f, 1.0f, FADE_IN_TIME, [this](float alpha) { SetAlpha(alpha); })
        .SetTarget(&GetSceneObject())
        .SetOwner(platform::Weak<void>(WeakThis<PhotoShootRequester>()));
    // Subscribers that no longer exist are skipped; the others run their own fade and pass the
    // texture on to their own subscribers.
    for (const auto& subscriber : subscribedRequesters)
        if (auto* other = subscriber.Get())
            other->SetRenderTexture(renderTexture_);
}

void PhotoShootRequester::SetCustomRenderSize(int size) {
    customRenderSize_ = size;
    useCustomRenderSize = true;
}

void PhotoShootRequester::SetAnimationFreezePose(std::string animationName, float freezeTime) {
    animationPose_ = std::move(animationName);
    animationPoseFreezeTime_ = freezeTime;
}

void PhotoShootRequester::AddRenderTextureSubscriber(PhotoShootRequester* subscriber) {
    if (subscriber)
        subscribedRequesters.push_back(subscriber->WeakThis<PhotoShootRequester>());
}

void PhotoShootRequester::ReleaseRenderTexture() {
    if (renderTexture_) {
        if (auto* studio = PhotoShootService::Instance())
            studio->FreeRenderTexture(renderTexture_);
        renderTexture_.reset();
    }
    // Cancelled before the alpha goes to zero, or a running fade could make the blanked image
    // visible again.
    platform::Tweens::CancelAll(&GetSceneObject());
    if (auto* image = Image())
        image->SetTexture(nullptr);
    SetAlpha(0);
    subscribedRequesters.clear();
}

void PhotoShootRequester::OnDisable() {
    if (releaseOnDisable_)
        ReleaseRenderTexture();
}

void PhotoShootRequester::OnApplicationQuit() {
    ReleaseRenderTexture();
}

} // namespace Quorvela
