/*
 * Fetches content files, from the cache folder or over HTTP, and hands them to the callbacks of a
 * request handle. GetBytes makes the handle and starts Fetch, a coroutine that checks the path,
 * tries the cache, then sends a request or joins one already under way for the same file. The
 * reply travels through a shared Download record, which later requests find through its weak entry
 * in downloading_. The sender stores the bytes only after its own delivery succeeded. ClearCache
 * and CleanCache walk the same folder that the fetches write to.
 */
#include "core/content/CDNManager.h"

#include "core/Config.h"
#include "core/ManagerHost.h"

#include "platform/engine/Clock.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlEncoding.h"
#include "platform/render/ImageLoader.h"
#include "platform/ui/Image.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <span>
#include <string_view>

namespace Quorvela {
namespace {

platform::ComponentSlot<CDNManager>& TheInstance() {
    return platform::Singleton<platform::ComponentSlot<CDNManager>>([](auto& instance) { instance.Reset(); });
}

} // namespace

// The fetch tasks and the HTTP reply handler own this record together, while downloading_ refers
// to it weakly. done is set after response is filled, so a waiter that sees it true can read the
// response.
struct CDNManager::Download {
    bool done = false;
    platform::HttpResponse response;
};

namespace {

// Cancels the web request when the fetch task ends before the reply (the fetcher went away).
struct CancelUnfinished {
    platform::HttpClient* client;
    platform::HttpRequestId id;
    std::shared_ptr<CDNManager::Download> download;
    // A request that merely waits on another's download keeps id 0 and so cancels nothing. The
    // comparison with Installed keeps the stored pointer from being used once a different client,
    // or none, is installed.
    ~CancelUnfinished() {
        if (!download->done && client && id != 0 && platform::HttpClient::Installed() == client)
            client->Cancel(id);
    }
};

// An exception_ptr cannot be inspected directly, so it is thrown again here to reach its message.
std::string WhatOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Runs one callback; what it throws is kept for the caller.
template <class Callback, class... A>
void Run(const Callback& callback, std::exception_ptr& error, A&&... args) {
    // After the first exception the remaining success callbacks are skipped: of three callbacks
    // where the second throws, the third does not run and the second's exception is the one
    // reported.
    if (error)
        return;
    try {
        callback(std::forward<A>(args)...);
    } catch (...) {
        error = std::current_exception();
    }
}

} // namespace

// ---- request handle ----

CDNManager::RequestInstance& CDNManager::RequestInstance::SetImageSprite(platform::Image* image) {
    // Kept apart from the weak reference so that "no element was given" differs from "the element
    // is gone". In the second case the picture is still decoded, and a decoding failure is still
    // reported.
    _hasImage = image != nullptr;
    _image = image ? image->WeakThis<platform::Image>() : platform::Weak<platform::Image>();
    return *this;
}

bool CDNManager::RequestInstance::Decode(const Bytes& bytes, Picture& picture) {
    if (!picture)
        picture = CDNManager::GetTexture(bytes);
    return static_cast<bool>(picture);
}

// Delivery runs in a fixed order: the picture element, then the callbacks taking nothing, bytes,
// text, picture and sprite. The result tells Fetch whether the bytes may be cached.
bool CDNManager::RequestInstance::CallOnSuccess(const Bytes& bytes) {
    Picture picture;
    platform::SpritePtr sprite;
    // Decoded before any callback runs: a picture that was asked for and cannot be made is one failure,
    // never a success followed by a failure.
    const bool wantsPicture = _hasImage || !_onSuccessTexture.empty() || !_onSuccessSprite.empty();
    if (wantsPicture && !Decode(bytes, picture)) {
        // The status stays 200 because the transfer itself succeeded; only the content could not
        // be used.
        CallOnFail("Call Success Error\n", 200);
        return false;
    }
    std::exception_ptr error;
    if (_hasImage) {
        sprite = GetSprite(picture);
        // The element may have been destroyed while the download ran, and then Get yields null.
        if (auto* image = _image.Get())
            image->SetSprite(sprite);
    }
    for (const auto& callback : _onSuccess)
        Run(callback, error);
    for (const auto& callback : _onSuccessBytes)
        Run(callback, error, bytes);
    if (!_onSuccessString.empty()) {
        const std::string text(bytes.begin(), bytes.end());
        for (const auto& callback : _onSuccessString)
            Run(callback, error, text);
    }
    for (const auto& callback : _onSuccessTexture)
        Run(callback, error, picture);
    if (!_onSuccessSprite.empty()) {
        // The sprite made for the picture element is reused, so element and callbacks share one.
        if (!sprite)
            sprite = GetSprite(picture);
        for (const auto& callback : _onSuccessSprite)
            Run(callback, error, sprite);
    }
    if (!error)
        return true;
    const std::string what = WhatOf(error);
    CDNManager::Log("Call on success fail", what);
    // Each failure callback is called twice here, first with the exception's message and then with
    // the fixed text, so it has to tolerate a repeat.
    CallOnFail("Call Success Exception\n" + what, 200);
    CallOnFail("Call Success Error\n", 200);
    return false;
}

void CDNManager::RequestInstance::CallOnFail(const std::string& text, long status) {
    for (const auto& callback : _onFail) {
        // Caught per callback, so one that throws does not keep the rest from being told, and
        // nothing escapes into the fetch task.
        try {
            callback(text, status);
        } catch (...) {
            platform::Log::Error("content download: a failure callback threw: " +
                                 WhatOf(std::current_exception()));
        }
    }
}

// ---- fetcher ----

CDNManager& CDNManager::Instance() {
    return ManagerHost::Instance(TheInstance(), "CDNManager");
}

bool CDNManager::IsInstantiated() {
    return TheInstance().Alive();
}

void CDNManager::Awake() {
    // A component that does not get the slot stops here and leaves its address unset.
    if (!ManagerHost::Claim(TheInstance(), *this))
        return;
    // The closing slash is what GetUrl checks for before it drops leading slashes from a file
    // path.
    CDNCallurl = Config::CDN_URL() + "/";
}

void CDNManager::OnDestroy() {
    TheInstance().Release(*this);
}

void CDNManager::Write(bool error, const std::string& line) {
    if (error)
        platform::Log::Error(line);
    else
        platform::Log::Info(line);
}

bool CDNManager::IsSafeFilePath(const std::string& file) {
    // ".." is refused anywhere, not only as a whole segment: no name of ours needs it.
    if (file.empty() || file.back() == '/' || file.find("..") != std::string::npos ||
        file.find('\\') != std::string::npos || file.find('\0') != std::string::npos)
        return false;
    std::string_view rest = file;
    bool any = false;
    while (true) {
        const auto slash = rest.find('/');
        // When no slash is left, substr takes the whole remainder as the last segment.
        // "/shop/a.png" passes, its first segment being empty; "shop/./a.png" fails on "." and
        // "c:/a.png" on the colon.
        const std::string_view segment = rest.substr(0, slash);
        if (segment == "." || segment.find(':') != std::string_view::npos)
            return false;
        any = any || !segment.empty();
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
    }
    return any;
}

std::string CDNManager::GetUrl(const std::string& file) const {
    // Each segment escaped, the slashes kept as they are, except that a file named from the root
    // ("/shop/…") joins the content address, which ends in one, without a second.
    std::string url = CDNCallurl;
    std::string_view rest = file;
    if (!url.empty() && url.back() == '/')
        while (!rest.empty() && rest.front() == '/')
            rest.remove_prefix(1);
    // Escaping the path in one piece would encode its slashes too, so the segments are escaped one
    // at a time. An empty segment inside the path survives: "a//b" keeps both slashes.
    while (true) {
        const auto slash = rest.find('/');
        url += platform::EscapeUrlComponent(rest.substr(0, slash));
        if (slash == std::string_view::npos)
            break;
        url += '/';
        rest.remove_prefix(slash + 1);
    }
    return url;
}

std::string CDNManager::GetCachePath(const std::string& file) const {
    return platform::DataFolder::Root().string() + "/" + CachePath + file;
}

CDNManager::Request CDNManager::GetBytes(const std::string& file, bool cache) {
    auto request = std::make_shared<RequestInstance>();
    // The task holds its own reference to the handle, so the callbacks still run when the caller
    // drops the returned one.
    StartTask(Fetch(request, file, cache));
    return request;
}

CDNManager::Request CDNManager::SetImageSprite(const std::string& file, platform::Image* image, bool cache) {
    auto request = GetBytes(file, cache);
    // Attaching the element after the fetch has started is in time only because Fetch waits a
    // frame before it delivers.
    request->SetImageSprite(image);
    return request;
}

// The parameters are taken by value because the coroutine outlives the call; references to a
// caller's strings could dangle after the first co_await.
platform::Task CDNManager::Fetch(Request request, std::string file, bool cache) {
    Log("request bytes", file);
    if (!IsSafeFilePath(file)) {
        platform::Log::Error("content download: refused the file path \"" + file + "\"");
        // Even a refusal waits a frame, so that failure callbacks attached after the call receive
        // it. Status 0 tells it apart from an HTTP answer.
        co_await platform::NextFrame();
        request->CallOnFail("refused file path: " + file, 0);
        co_return;
    }
    if (cache) {
        // The copy is read before the frame wait and delivered after it. An absent, expired or
        // unreadable copy comes back empty, and the fetch goes on to the download.
        if (auto cached = LoadFromCache(file)) {
            co_await platform::NextFrame();
            request->CallOnSuccess(*cached);
            co_return;
        }
    }

    platform::HttpClient* client = platform::HttpClient::Installed();
    std::shared_ptr<Download> download;
    // lock yields null when no task holds the record any more, and the file then counts as not
    // being downloaded.
    if (const auto under = downloading_.find(file); under != downloading_.end())
        download = under->second.lock();
    // The first asker sends and, once the reply is there, stores it in the cache; the others wait with it.
    const bool sender = !download || download->done;
    if (sender) {
        download = std::make_shared<Download>();
        downloading_[file] = download;
    }
    platform::HttpRequestId id = 0;
    if (!sender) {
        Log("shares the download of", file);
    } else if (client) {
        platform::HttpRequest http;
        http.method = platform::HttpMethod::Get;
        http.url = GetUrl(file);
        // The handler captures the record and not the task, so it stays valid however the fetch
        // ends.
        id = client->Send(std::move(http), [download](const platform::HttpResponse& response) {
            download->response = response;
            download->done = true;
        });
    } else {
        // The missing client is recorded as a finished, failed download, so the ordinary failure
        // path below reports it.
        download->response.error = platform::HttpTransportError::Other;
        download->response.errorMessage = "no HTTP client is installed";
        download->done = true;
    }
    // Created after Send because it needs the id. It lives in the coroutine's frame, so its
    // destructor also runs when the task is destroyed while waiting.
    CancelUnfinished cancel{client, id, download};
    // A result is never delivered inside the call, even when the transport fails at once.
    co_await platform::NextFrame();
    // Named awaitable: the compiler mishandles temporaries with destructors inside co_await.
    const platform::Until replied([download] { return download->done; });
    if (client || !sender)
        co_await replied;
    // A request arriving after the reply but before this point sees done and puts its own record
    // under the same file. Comparing the records keeps that newer entry from being erased.
    if (sender)
        if (const auto under = downloading_.find(file);
            under != downloading_.end() && under->second.lock() == download)
            downloading_.erase(under);

    const platform::HttpResponse& response = download->response;
    // Only 200 counts as success; another 2xx status such as 204 goes to the failure callbacks.
    if (response.error != platform::HttpTransportError::None || response.status != 200) {
        const std::string failure = response.FailureText();
        LogError("error:", failure, "file:", file, "code:", response.status);
        request->CallOnFail(failure, response.status);
        co_return;
    }
    const Bytes bytes = response.Bytes();
    Log("Request bytes text: ", response.body);
    const bool ok = request->CallOnSuccess(bytes);
    // Shared replies are written once, by the sender. A reply that could not be delivered is not
    // kept, so a 200 answer whose picture does not decode is downloaded again next time.
    if (sender && cache && ok && !bytes.empty())
        SaveToCache(file, bytes);
}

std::optional<CDNManager::Bytes> CDNManager::LoadFromCache(const std::string& file) const {
    Log("Load from cache", file);
    const std::string relative = CacheRelative(file);
    auto path = platform::DataFolder::Resolve(relative);
    std::error_code ec;
    // The error_code form reports a file system problem as "not a file" instead of throwing.
    if (!path || !std::filesystem::is_regular_file(*path, ec))
        return std::nullopt;
    Log("File exists", file);
    // An expired copy is left on disk; a later save or a cleaning removes it.
    if (IsCacheFileExpired(relative))
        return std::nullopt;
    auto text = platform::ReadFile(*path);
    if (!text)
        return std::nullopt;
    return Bytes(text->begin(), text->end());
}

bool CDNManager::IsCacheFileExpired(const std::string& relative) const {
    auto created = platform::DataFolder::CreationTime(relative);
    // A copy whose creation time cannot be told counts as fresh.
    if (!created)
        return false;
    const auto age = platform::Clock::Current().UtcNow() - *created;
    // Fractions are kept: with a life of 2160 minutes, 36 hours, a copy aged 2159.5 is still used
    // and one aged exactly 2160 is expired.
    const double minutes = std::chrono::duration<double, std::ratio<60>>(age).count();
    Log(" MINUTES", minutes);
    return minutes >= cacheLifeMinutes;
}

void CDNManager::SaveToCache(const std::string& file, const Bytes& bytes) const {
    Log("save cache BYTES", bytes.size());
    const std::string relative = CacheRelative(file);
    auto path = platform::DataFolder::Resolve(relative);
    std::error_code ec;
    // A file named "shop" cannot be stored once "shop/a.png" has made a folder of that name.
    if (!path || std::filesystem::is_directory(*path, ec)) {
        platform::Log::Error("content cache: cannot keep " + file + " (its place is a folder)");
        return;
    }
    const std::filesystem::path parent = std::filesystem::path(relative).parent_path();
    // The folders must exist before the write. For "shop/a.png" under the default CachePath this
    // makes "cache/shop".
    if (!parent.empty())
        platform::DataFolder::MakeFolders(parent.string());
    // Deleting first starts the copy's age afresh.
    if (std::filesystem::exists(*path, ec))
        platform::DataFolder::Delete(relative);
    if (!platform::DataFolder::WriteAtomic(
            relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        platform::Log::Error("content cache: cannot write " + file);
}

void CDNManager::CleanCacheDir(const std::string& folder, bool all) const {
    // Never the data folder itself, whatever CachePath was set to.
    if (folder.empty())
        return;
    auto path = platform::DataFolder::Resolve(folder);
    std::error_code ec;
    if (!path || !std::filesystem::is_directory(*path, ec))
        return;
    const auto names = platform::DataFolder::List(folder);
    // Files go first and folders second, working from one listing, so that a folder's contents are
    // dealt with before it is tested for emptiness.
    for (const auto& name : names) {
        const std::string child = folder + "/" + name;
        auto childPath = platform::DataFolder::Resolve(child);
        if (!childPath || !std::filesystem::is_regular_file(*childPath, ec))
            continue;
        const bool expired = IsCacheFileExpired(child);
        Log("FILE", child, expired);
        if (all || expired)
            platform::DataFolder::Delete(child);
    }
    for (const auto& name : names) {
        const std::string child = folder + "/" + name;
        auto childPath = platform::DataFolder::Resolve(child);
        if (!childPath || !std::filesystem::is_directory(*childPath, ec))
            continue;
        Log("DIR", child);
        CleanCacheDir(child, all);
        // Tested after the recursion: a subfolder that still holds a fresh copy stays, while one
        // emptied just now, or empty before, is deleted. Only children are deleted, which is why
        // the starting folder remains.
        if (platform::DataFolder::List(child).empty())
            platform::DataFolder::Delete(child);
    }
}

std::string CDNManager::CacheFolder() const {
    std::string folder = CachePath;
    // "cache/" becomes "cache", ready for the "/" that CleanCacheDir adds before each name. A
    // CachePath of "/" becomes empty, which CleanCacheDir turns away.
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder;
}

void CDNManager::ClearCache() {
    CleanCacheDir(CacheFolder(), true);
}

void CDNManager::CleanCache() {
    CleanCacheDir(CacheFolder(), false);
}

CDNManager::Picture CDNManager::GetTexture(const Bytes& bytes) {
    auto texture = platform::DecodeImage(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    // The null test comes first so that the size is read only from a decoded picture. An 8 x 8
    // picture is treated like a decoding failure, while 8 x 9 passes.
    if (!texture || (texture->Width() == 8 && texture->Height() == 8)) {
        LogError("STUPID QUESTION MARK");
        return nullptr;
    }
    return texture;
}

platform::SpritePtr CDNManager::GetSprite(const Picture& picture) {
    return platform::Sprite::FromTexture(picture);
}

} // namespace Quorvela
