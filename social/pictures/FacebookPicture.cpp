/*
 * Shows one user's picture in the image on the same object, taking it from the session's picture
 * cache or from an HTTPS download. SetFacebookPicture stores the id and address, tries the cache
 * first, and otherwise starts the GetFBPicture task if the object is active in the hierarchy.
 * OnEnable starts the same path from the stored values for an object that was inactive at the
 * time. A decoded download goes through SetPictureSprite, which also fills the cache, so a later
 * request for that id needs no network.
 */
#include "social/pictures/FacebookPicture.h"

#include "core/Config.h"
#include "session/DataManager.h"
#include "ui/displays/FadeTween.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlEncoding.h"
#include "platform/render/ImageLoader.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"

#include <memory>

namespace Quorvela {
namespace {

struct Download {
    bool done = false;
    platform::HttpResponse response;
};

// Drops the request when the task ends before its reply (the widget went away).
struct CancelUnfinished {
    platform::HttpClient* client;
    platform::HttpRequestId id;
    std::shared_ptr<Download> download;
    ~CancelUnfinished() {
        // The stored pointer is compared with the installed client before it is used, so a client
        // that has since been replaced is never called through it. Id 0 means that no request was
        // recorded.
        if (!download->done && client && id != 0 && platform::HttpClient::Installed() == client)
            client->Cancel(id);
    }
};

bool IsHttps(const std::string& url) {
    return url.rfind("https://", 0) == 0;
}

} // namespace

std::string FacebookPicture::PictureAddress(const std::string& fbId, const std::string& url) {
    if (!url.empty())
        return url;
    // With PICTURE_SIZE 75 the query asks for width=75 and height=75. The id is escaped because it
    // becomes a path segment, where a "/" or "?" would change the address.
    const std::string size = std::to_string(PICTURE_SIZE);
    return Config::SOCIAL_PICTURE_URL() + platform::EscapeUrlComponent(fbId) + "/picture?width=" + size +
           "&height=" + size + "&type=square&redirect=true";
}

platform::Image* FacebookPicture::GetImage() {
    if (!_image)
        _image = GetSceneObject().GetComponent<platform::Image>();
    return _image;
}

FacebookPicture& FacebookPicture::Clear() {
    if (auto* image = GetImage())
        image->SetColor({1, 1, 1, 0});
    if (group)
        group->SetAlpha(0);
    return *this;
}

void FacebookPicture::OnEnable() {
    if (!facebook_id.empty() && !hasRun)
        SetFacebookPicture(facebook_id, _url);
}

void FacebookPicture::FadeIn() {
    if (group)
        FadeTween::To(group, 1, 0.2f).SetOwner(WeakThis<FacebookPicture>());
}

void FacebookPicture::SetFacebookPicture(const std::string& fbId, const std::string& url) {
    facebook_id = fbId;
    _url = url;
    if (auto cached = DataManager::Instance().FacebookPictures().Get(fbId)) {
        if (auto* image = GetImage()) {
            image->SetSprite(cached);
            image->SetColor({1, 1, 1, 1});
        }
        FadeIn();
        return;
    }
    // Cleared before the activity check, so that an inactive object passes the test in OnEnable
    // and loads when it is enabled.
    hasRun = false;
    if (!GetSceneObject().ActiveInHierarchy())
        return;
    download_.Stop();
    download_ = StartTask(GetFBPicture(fbId, url));
}

platform::Task FacebookPicture::GetFBPicture(std::string fbId, std::string url) {
    const std::string address = PictureAddress(fbId, url);
    // Pictures come from outside the game server: only over TLS, and never with the game's own fields.
    if (!IsHttps(address)) {
        platform::Log::Warning("profile picture not fetched: its address is not https");
        co_return;
    }
    // Shared between the task and the reply callback: a reply that arrives after the task has gone
    // still writes into live memory.
    auto download = std::make_shared<Download>();
    platform::HttpClient* client = platform::HttpClient::Installed();
    platform::HttpRequestId id = 0;
    if (client) {
        platform::HttpRequest http;
        http.method = platform::HttpMethod::Get;
        http.url = address;
        http.downloadImage = true;
        id = client->Send(std::move(http), [download](const platform::HttpResponse& response) {
            // The response is stored before the flag is raised, since the waiting task reads it as
            // soon as done is true.
            download->response = response;
            download->done = true;
        });
    } else {
        co_return;
    }
    // Must exist before the first co_await, so that a task destroyed while suspended still runs
    // the cancelling destructor.
    CancelUnfinished cancel{client, id, download};
    co_await platform::NextFrame();
    const platform::Until replied([download] { return download->done; });
    co_await replied;
    const platform::HttpResponse& response = download->response;
    if (response.error != platform::HttpTransportError::None || response.status != 200) {
        platform::Log::Warning("profile picture not shown: " + response.FailureText());
        co_return;
    }
    auto texture = platform::DecodeImage(response.body, "fb_pic" + fbId);
    if (!texture)
        co_return;
    SetPictureSprite(platform::Sprite::FromTexture(texture), fbId);
    // Clear leaves the image at alpha 0, so a new sprite alone would stay invisible.
    if (auto* image = GetImage())
        image->SetColor({1, 1, 1, 1});
}

void FacebookPicture::SetPictureSprite(platform::SpritePtr picture, const std::string& fbId) {
    auto* image = GetImage();
    if (!picture || !image)
        return;
    // The name is set on a copy, which leaves the caller's sprite unchanged; the cache and the
    // image then share that copy.
    auto named = std::make_shared<platform::Sprite>(*picture);
    named->name = "fb_pic" + fbId;
    DataManager::Instance().FacebookPictures().Set(fbId, named);
    image->SetSprite(named);
    FadeIn();
}

} // namespace Quorvela
