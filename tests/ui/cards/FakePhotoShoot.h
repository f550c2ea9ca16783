#pragma once
#include "ui/photo/PhotoShoot.h"

#include <map>
#include <vector>

namespace Quorvela {

// A render service that records requests and answers them when the test says so.
class FakePhotoShoot : public PhotoShoot {
public:
    struct Call {
        PhotoRequest request;
        Ready onReady;
        bool released = false;
    };

    Ticket RequestPicture(const PhotoRequest& request, Ready onReady) override {
        calls[++next] = Call{request, std::move(onReady)};
        return next;
    }
    void ReleasePicture(Ticket ticket) override {
        if (auto it = calls.find(ticket); it != calls.end())
            it->second.released = true;
    }
    void ClearCache() override { ++clears; }

    // Answers the request with a small picture.
    void Answer(Ticket ticket) {
        auto picture = platform::Texture::Create(4, 4, {1, 1, 1, 1});
        if (auto it = calls.find(ticket); it != calls.end() && it->second.onReady)
            it->second.onReady(picture);
    }
    std::size_t Count() const { return calls.size(); }
    const Call& Last() const { return calls.rbegin()->second; }

    std::map<Ticket, Call> calls;
    Ticket next = 0;
    int clears = 0;
};

} // namespace Quorvela
