#include "ui/photo/PhotoShootRequester.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RawImage.h"

namespace Quorvela {

platform::RawImage* PhotoShootRequester::Target() {
    if (!targetImage)
        targetImage = GetSceneObject().GetComponent<platform::RawImage>();
    return targetImage;
}

bool PhotoShootRequester::HasPicture() const {
    return targetImage && targetImage->GetTexture();
}

void PhotoShootRequester::SetTexture(std::shared_ptr<const Player> player, bool releaseOnDisable) {
    if (!player)
        return;
    PhotoRequest request;
    request.player = std::move(player);
    request.viewMode = photoType;
    Request(std::move(request), releaseOnDisable);
}

void PhotoShootRequester::SetTexture(std::shared_ptr<const ClubKit> kit, bool releaseOnDisable) {
    if (!kit)
        return;
    PhotoRequest request;
    request.kit = std::move(kit);
    request.viewMode = PlayerModelViewModes::SHIRT;
    Request(std::move(request), releaseOnDisable);
}

void PhotoShootRequester::Request(PhotoRequest request, bool releaseOnDisable) {
    Release();
    releaseOnDisable_ = releaseOnDisable;
    auto* service = PhotoShoot::Instance();
    if (!service)
        return;
    request.renderSize = RenderSize();
    std::uint64_t generation = ++generation_;
    // A late answer to an older request must not replace the newer picture.
    ticket_ = service->RequestPicture(
        request, platform::OwnedCallback<std::shared_ptr<const platform::Texture>>(
                     WeakThis(), [this, generation](std::shared_ptr<const platform::Texture> picture) {
                         if (generation_ != generation)
                             return;
                         if (auto* target = Target()) {
                             target->SetTexture(std::move(picture));
                             target->SetEnabled(target->GetTexture() != nullptr);
                         }
                     }));
}

void PhotoShootRequester::Release() {
    ++generation_;
    if (ticket_ != 0) {
        if (auto* service = PhotoShoot::Instance())
            service->ReleasePicture(ticket_);
        ticket_ = 0;
    }
    // An empty picture would draw as a plain white square.
    if (auto* target = Target()) {
        target->SetTexture(nullptr);
        target->SetEnabled(false);
    }
}

void PhotoShootRequester::OnDisable() {
    if (releaseOnDisable_)
        Release();
}

void PhotoShootRequester::OnDestroy() {
    // Only the service is told: the picture it drew into may be going away with this object.
    ++generation_;
    if (ticket_ != 0)
        if (auto* service = PhotoShoot::Instance())
            service->ReleasePicture(ticket_);
    ticket_ = 0;
}

} // namespace Quorvela
