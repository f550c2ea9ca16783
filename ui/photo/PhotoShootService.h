#pragma once
#include "ui/photo/PlayerModelViewModes.h"

#include "platform/scene3d/RenderTexture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quorvela {

class ClubKit;
class Player;
class PhotoShootRequester;

// The requests of the photo studio that renders players and shirts into pictures. The interface
// widgets reach it through their requester; the match presentation's studio installs itself here, so
// that the interface layer can ask without knowing the 3D model. Main thread only.
class PhotoShootService {
public:
    virtual ~PhotoShootService() = default;

    // The installed studio, made on first use; null when none is installed.
    static PhotoShootService* Instance();
    // How the studio is found (and made); empty to install none.
    static void Install(std::function<PhotoShootService*()> instance);

    // Each queues one picture for the requester and returns at once; the picture arrives through the
    // requester's SetRenderTexture. Only the requester calls these, passing itself.
    virtual void RequestTextureClubShirt(std::shared_ptr<const Player> player,
                                         PhotoShootRequester* requestTarget) = 0;
    virtual void RequestTextureClubShirt(std::shared_ptr<const ClubKit> club,
                                         PhotoShootRequester* requestTarget) = 0;
    virtual void RequestTextureFace(std::shared_ptr<const Player> player,
                                    PhotoShootRequester* requestTarget) = 0;
    virtual void RequestTextureUpperBody(std::shared_ptr<const Player> player,
                                         PhotoShootRequester* requestTarget) = 0;
    virtual void RequestTextureFaceDNA(std::shared_ptr<const Player> player,
                                       PhotoShootRequester* requestTarget) = 0;
    virtual void RequestTextureFullBody(std::shared_ptr<const Player> player,
                                        PhotoShootRequester* requestTarget,
                                        std::optional<std::string> animPose, float animPoseFreezeTime) = 0;
    // Gives a picture back to the studio's pool.
    virtual void FreeRenderTexture(platform::RenderTexturePtr rt) = 0;
    // Releases all pictures at the end of the current frame (every page change).
    virtual void ClearCache() = 0;
};

} // namespace Quorvela
