#pragma once
#include "platform/engine/OwnedCallback.h"

#include "platform/engine/Component.h"
#include "platform/engine/Weak.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {
class Image;
}

namespace Quorvela {

// Files of the content server (pictures above all) by their path below the content address, handed
// over as bytes, text, picture or sprite, or put straight into a picture element. Each successful
// download is kept under "cache/" in the data folder and answered from there for cacheLifeMinutes,
// counted from when the copy was written.
//
// A request returns its handle at once; results are always delivered at least one frame later, so
// callbacks attached right after the call are in place. A callback given with an owner is dropped once
// the owner is gone; a picture element is held weakly.
//
// File paths come from screens and from server replies, so a path holding "..", a backslash or a NUL
// anywhere, "." as a segment, a segment with ':' (a drive or scheme), an empty name or one naming a
// folder is refused: its handle only fails, and nothing is read, written or deleted. Each segment is
// percent-encoded in the address.
class CDNManager : public platform::Component {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Picture = std::shared_ptr<const platform::Texture>;

    static inline bool DEBUG = false;

    class RequestInstance {
    public:
        using SuccessCallback = platform::OwnedCallback<>;
        using BytesCallback = platform::OwnedCallback<const Bytes&>;
        using StringCallback = platform::OwnedCallback<const std::string&>;
        using TextureCallback = platform::OwnedCallback<const Picture&>;
        using SpriteCallback = platform::OwnedCallback<const platform::SpritePtr&>;
        using FailCallback = platform::OwnedCallback<const std::string&, long>;

        // Adds a success callback of the form the callable takes: nothing, the bytes, the text, the
        // picture or the sprite. With an owner, it runs only while the owner exists.
        template <class F> RequestInstance& OnSuccess(F callback) {
            return AddSuccess(Free{}, std::move(callback));
        }
        template <class T, class F> RequestInstance& OnSuccess(const platform::Weak<T>& owner, F callback) {
            return AddSuccess(owner, std::move(callback));
        }
        RequestInstance& OnFail(FailCallback callback) {
            _onFail.push_back(std::move(callback));
            return *this;
        }
        template <class T, class F> RequestInstance& OnFail(const platform::Weak<T>& owner, F callback) {
            _onFail.emplace_back(owner, std::move(callback));
            return *this;
        }
        RequestInstance& SetImageSprite(platform::Image* image);

        // Delivers a download; false when a picture was asked for and none could be made, or a callback
        // threw (the failure callbacks have then been told).
        bool CallOnSuccess(const Bytes& bytes);
        void CallOnFail(const std::string& text, long status);

        std::vector<SuccessCallback> _onSuccess;
        std::vector<BytesCallback> _onSuccessBytes;
        std::vector<StringCallback> _onSuccessString;
        std::vector<TextureCallback> _onSuccessTexture;
        std::vector<SpriteCallback> _onSuccessSprite;
        std::vector<FailCallback> _onFail;
        bool _hasImage = false;
        platform::Weak<platform::Image> _image;

    private:
        struct Free {};
        template <class Callback, class O, class F> static Callback Bind(const O& owner, F callback) {
            if constexpr (std::is_same_v<O, Free>)
                return Callback(std::move(callback));
            else
                return Callback(owner, std::move(callback));
        }
        template <class O, class F> RequestInstance& AddSuccess(const O& owner, F callback) {
            if constexpr (std::is_invocable_v<F&>)
                _onSuccess.push_back(Bind<SuccessCallback>(owner, std::move(callback)));
            else if constexpr (std::is_invocable_v<F&, const Bytes&>)
                _onSuccessBytes.push_back(Bind<BytesCallback>(owner, std::move(callback)));
            else if constexpr (std::is_invocable_v<F&, const std::string&>)
                _onSuccessString.push_back(Bind<StringCallback>(owner, std::move(callback)));
            else if constexpr (std::is_invocable_v<F&, const Picture&>)
                _onSuccessTexture.push_back(Bind<TextureCallback>(owner, std::move(callback)));
            else if constexpr (std::is_invocable_v<F&, const platform::SpritePtr&>)
                _onSuccessSprite.push_back(Bind<SpriteCallback>(owner, std::move(callback)));
            else
                static_assert(std::is_invocable_v<F&>, "a success callback takes nothing, bytes, text, a "
                                                       "picture or a sprite");
            return *this;
        }
        bool Decode(const Bytes& bytes, Picture& picture);
    };
    using Request = std::shared_ptr<RequestInstance>;

    // The run's one fetcher, on the page manager's object.
    static CDNManager& Instance();
    static bool IsInstantiated();

    int cacheLifeMinutes = 2160;
    std::string CDNCallurl;
    std::string CachePath = "cache/";

    // cache both allows answering from the cache and saving the download to it.
    Request GetBytes(const std::string& file, bool cache);
    Request GetString(const std::string& file, bool cache) { return GetBytes(file, cache); }
    Request GetTexture(const std::string& file, bool cache) { return GetBytes(file, cache); }
    Request GetSprite(const std::string& file, bool cache) { return GetBytes(file, cache); }
    Request SetImageSprite(const std::string& file, platform::Image* image, bool cache);

    // Deletes every cached file, or only the expired ones; the cache folder itself stays.
    void ClearCache();
    void CleanCache();

    std::string GetUrl(const std::string& file) const;
    std::string GetCachePath(const std::string& file) const;
    // Whether a caller's or the server's file path may be fetched and cached (see above).
    static bool IsSafeFilePath(const std::string& file);

    // A picture of the bytes; none when they are no PNG or JPEG picture or it is exactly 8 x 8 pixels.
    static Picture GetTexture(const Bytes& bytes);
    static platform::SpritePtr GetSprite(const Picture& picture);

    template <class... V> static void Log(const V&... values) {
        if (DEBUG)
            Write(false, Line(values...));
    }
    template <class... V> static void LogError(const V&... values) {
        if (DEBUG)
            Write(true, Line(values...));
    }

    // One download under way, shared by every request for its file.
    struct Download;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Task Fetch(Request request, std::string file, bool cache);
    std::optional<Bytes> LoadFromCache(const std::string& file) const;
    bool IsCacheFileExpired(const std::string& relative) const;
    void SaveToCache(const std::string& file, const Bytes& bytes) const;
    void CleanCacheDir(const std::string& folder, bool all) const;
    std::string CacheRelative(const std::string& file) const { return CachePath + file; }
    std::string CacheFolder() const;

    template <class... V> static std::string Line(const V&... values) {
        std::ostringstream line;
        line << "[CDN]";
        ((line << values << ' '), ...);
        return line.str();
    }
    static void Write(bool error, const std::string& line);
    // Downloads under way by file: a file asked for again while it downloads waits for the same reply,
    // so a reply whose entries repeat a picture downloads it once.
    std::map<std::string, std::weak_ptr<Download>> downloading_;
};

} // namespace Quorvela
