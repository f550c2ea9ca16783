#pragma once
#include "ui/photo/PhotoShoot.h"

#include "platform/engine/Component.h"

#include <memory>

namespace platform {
class RawImage;
}

namespace Quorvela {

// Shows a rendered picture of a player or of a kit's shirt on a picture of the interface. Only the
// answer to the latest request is shown; with releaseOnDisable the picture goes back to the render
// service when the requester is disabled.
class PhotoShootRequester : public platform::Component {
public:
    static constexpr int DEFAULT_RENDER_SIZE = 256;

    // The picture drawn into; the one on the same object when not set.
    platform::RawImage* targetImage = nullptr;
    PlayerModelViewModes photoType = PlayerModelViewModes::FULL;

    // Square render size in pixels; 0 or less means the default size.
    int CustomRenderSize() const { return customRenderSize_; }
    void SetCustomRenderSize(int size) { customRenderSize_ = size; }
    int RenderSize() const { return customRenderSize_ > 0 ? customRenderSize_ : DEFAULT_RENDER_SIZE; }

    void SetTexture(std::shared_ptr<const Player> player, bool releaseOnDisable);
    void SetTexture(std::shared_ptr<const ClubKit> kit, bool releaseOnDisable);
    // Gives the shown picture back and clears it.
    void Release();

    // The request being shown or awaited; 0 when none.
    PhotoShoot::Ticket CurrentTicket() const { return ticket_; }
    bool HasPicture() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Request(PhotoRequest request, bool releaseOnDisable);
    platform::RawImage* Target();

    int customRenderSize_ = 0;
    bool releaseOnDisable_ = false;
    PhotoShoot::Ticket ticket_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace Quorvela
