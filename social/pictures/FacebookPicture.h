#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace platform {
class FadeGroup;
class Image;
} // namespace platform

namespace Quorvela {

// Fills the image on its object with a social-network user's square profile picture: from the client's
// picture cache when it holds one, else downloaded from the network's picture service by the user's id
// (or from an https address given), kept in the cache and faded in. A failed download shows nothing.
class FacebookPicture : public platform::Component {
public:
    static constexpr int PICTURE_SIZE = 75;

    std::string facebook_id;
    std::string _url;
    bool hasRun = false;
    platform::FadeGroup* group = nullptr;

    void SetFacebookPicture(const std::string& fbId, const std::string& url);
    platform::Image* GetImage();
    FacebookPicture& Clear();
    void SetPictureSprite(platform::SpritePtr picture, const std::string& fbId);
    // The address a picture is fetched from: the given one, else the picture service's for the id.
    static std::string PictureAddress(const std::string& fbId, const std::string& url);

protected:
    void OnEnable() override;

private:
    platform::Task GetFBPicture(std::string fbId, std::string url);
    void FadeIn();

    platform::Image* _image = nullptr;
    platform::TaskHandle download_;
};

} // namespace Quorvela
