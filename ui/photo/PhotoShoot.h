#pragma once
#include "platform/ui/Texture.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Quorvela {

class ClubKit;
class Player;

// The views a player picture can be rendered in.
enum class PlayerModelViewModes : int { FULL = 0, UPPER_BODY = 1, SHIRT = 2, FACE = 3, FACE_DNA = 4 };

// What the interface asks the render service for: a player in a view, or a kit's shirt, as a square
// picture of the given size in pixels.
struct PhotoRequest {
    std::shared_ptr<const Player> player;
    std::shared_ptr<const ClubKit> kit;
    PlayerModelViewModes viewMode = PlayerModelViewModes::FULL;
    int renderSize = 256;
};

// The render service that turns the 3D player model into pictures for the interface. The match
// presentation installs the implementation; until one is installed there is none and no picture is
// drawn. Pictures are pooled by the service: a holder gives its ticket back when it no longer shows it.
class PhotoShoot {
public:
    using Ticket = std::uint64_t;
    using Ready = std::function<void(std::shared_ptr<const platform::Texture>)>;

    virtual ~PhotoShoot() = default;

    // The installed service, or null.
    static PhotoShoot* Instance();
    static void Install(std::shared_ptr<PhotoShoot> service);

    // Starts a render; onReady runs on the main thread when the picture is there (at once when it is
    // cached). The ticket names the request for ReleasePicture; 0 when nothing was started.
    virtual Ticket RequestPicture(const PhotoRequest& request, Ready onReady) = 0;
    // Gives the picture back, or drops a request that has not been answered yet.
    virtual void ReleasePicture(Ticket ticket) = 0;
    // Starts clearing the pool of rendered pictures unless it is already clear or empty.
    virtual void ClearCache() = 0;
};

} // namespace Quorvela
