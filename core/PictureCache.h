#pragma once
#include "platform/engine/Clock.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace Quorvela {

// Downloaded pictures by id, answered from memory for a life time after they were stored. Ages are
// measured on the local clock; an entry exactly as old as the life time is still valid. Valid entries
// are never evicted, so the cache may hold more than its maximum; each Set beyond it cleans again.
template <class Picture> class PictureCache {
public:
    struct Logo {
        std::shared_ptr<Picture> sprite;
        std::string id;
        platform::SystemTimePoint time;
    };

    PictureCache(double lifeTime, std::size_t maxCount) : lifeTime(lifeTime), maxCount(maxCount) {}

    // The picture stored under id, or null when none is stored or it is older than the life time (the
    // stale entry is dropped).
    std::shared_ptr<Picture> Get(const std::string& id) {
        auto it = logos.find(id);
        if (it == logos.end())
            return nullptr;
        if (AgeOf(it->second, Now()) > lifeTime) {
            logos.erase(it);
            return nullptr;
        }
        return it->second.sprite;
    }

    void Set(const std::string& id, std::shared_ptr<Picture> picture) {
        logos.insert_or_assign(id, Logo{std::move(picture), id, Now()});
        if (logos.size() > maxCount)
            Clean();
    }

    // Drops every entry older than the life time.
    void Clean() {
        const auto now = Now();
        std::erase_if(logos, [&](const auto& entry) { return AgeOf(entry.second, now) > lifeTime; });
    }

    std::map<std::string, Logo> logos;
    const double lifeTime;
    const std::size_t maxCount;

private:
    static platform::SystemTimePoint Now() { return platform::Clock::Current().LocalNow(); }
    static double AgeOf(const Logo& logo, platform::SystemTimePoint now) {
        return std::chrono::duration<double>(now - logo.time).count();
    }
};

} // namespace Quorvela
