/*
 * Records picture requests as numbered calls and delivers nothing until the test passes a number
 * to Answer. The request methods differ only in subject, view mode, size and pose, and share one
 * private step that stores the call. A call holds its requester weakly, so one destroyed before
 * the answer is skipped. Pictures given back through FreeRenderTexture are marked on the calls
 * that handed them out.
 */
#pragma once
#include "ui/photo/PhotoShootRequester.h"
#include "ui/photo/PhotoShootService.h"

#include "platform/engine/Weak.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Quorvela {

// A photo studio that records requests and serves them when the test says so, as the real one does:
// the requester's old picture is released just before the new one is handed over.
class FakePhotoShoot : public PhotoShootService {
public:
    struct Request {
        std::shared_ptr<const Player> player;
        std::shared_ptr<const ClubKit> kit;
        PlayerModelViewModes viewMode = PlayerModelViewModes::FULL;
        int renderSize = 0;
        std::optional<std::string> pose;
        float poseTime = 0;
    };
    struct Call {
        Request request;
        platform::Weak<PhotoShootRequester> requester;
        platform::RenderTexturePtr picture;
        bool released = false;
    };

    // Installs a fresh fake for the current test.
    static std::shared_ptr<FakePhotoShoot> Install() {
        auto fake = std::make_shared<FakePhotoShoot>();
        // The lambda captures its own shared_ptr, so the raw pointer it returns stays valid for as
        // long as the lambda exists, even if the test drops the returned handle.
        PhotoShootService::Install([fake] { return fake.get(); });
        return fake;
    }

    void RequestTextureClubShirt(std::shared_ptr<const Player> player, PhotoShootRequester* target) override {
        Add(target, {player, nullptr, PlayerModelViewModes::SHIRT, 128, std::nullopt, 0});
    }
    void RequestTextureClubShirt(std::shared_ptr<const ClubKit> club, PhotoShootRequester* target) override {
        Add(target, {nullptr, club, PlayerModelViewModes::SHIRT, 128, std::nullopt, 0});
    }
    void RequestTextureFace(std::shared_ptr<const Player> player, PhotoShootRequester* target) override {
        Add(target, {player, nullptr, PlayerModelViewModes::FACE, 128, std::nullopt, 0});
    }
    void RequestTextureUpperBody(std::shared_ptr<const Player> player, PhotoShootRequester* target) override {
        Add(target, {player, nullptr, PlayerModelViewModes::UPPER_BODY, 128, std::nullopt, 0});
    }
    void RequestTextureFaceDNA(std::shared_ptr<const Player> player, PhotoShootRequester* target) override {
        Add(target, {player, nullptr, PlayerModelViewModes::FACE_DNA, 128, std::nullopt, 0});
    }
    void RequestTextureFullBody(std::shared_ptr<const Player> player, PhotoShootRequester* target,
                                std::optional<std::string> pose, float time) override {
        Add(target, {player, nullptr, PlayerModelViewModes::FULL, 512, std::move(pose), time});
    }
    void FreeRenderTexture(platform::RenderTexturePtr rt) override {
        // Calls still waiting for an answer have a null picture and are skipped, so freeing a null
        // texture marks nothing as released.
        for (auto& [number, call] : calls)
            if (call.picture && call.picture == rt)
                call.released = true;
    }
    void ClearCache() override { ++clears; }

    // Serves the request with a small picture, when its requester still exists.
    void Answer(int number) {
        auto it = calls.find(number);
        if (it == calls.end())
            return;
        auto* requester = it->second.requester.Get();
        if (!requester)
            return;
        if (requester->RenderTexture())
            requester->ReleaseRenderTexture();
        // The picture is stored on the call before it is handed over, so a later FreeRenderTexture
        // with it can find this call.
        it->second.picture = platform::RenderTexture::Create(4, 4, 16);
        requester->SetRenderTexture(it->second.picture);
    }
    std::size_t Count() const { return calls.size(); }
    // Needs at least one recorded call, because rbegin of an empty map must not be dereferenced.
    const Call& Last() const { return calls.rbegin()->second; }

    std::map<int, Call> calls;
    int next = 0;
    int clears = 0;

private:
    void Add(PhotoShootRequester* target, Request request) {
        // A custom size replaces the 128 or 512 the request method filled in.
        if (target && target->useCustomRenderSize)
            request.renderSize = target->CustomRenderSize();
        Call call;
        call.request = std::move(request);
        if (target)
            call.requester = target->WeakThis<PhotoShootRequester>();
        // Incrementing first makes the first call number 1, and leaves next equal to the newest
        // number.
        calls[++next] = std::move(call);
    }
};

} // namespace Quorvela
