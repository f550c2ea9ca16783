#pragma once
#include "platform/ui/Texture.h"

#include <cstdint>
#include <memory>

namespace platform {

// A picture that cameras draw into. It is a Texture, so a RawImage shows it: each render bumps its
// revision, and the backend reads the pixels back when something first reads them after it. The depth buffer has 0, 16 or 24 bits (other
// values become 24). Release gives the GPU memory back; the next render makes it again.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 16, std::string name = {});
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 16,
                                                 std::string name = {});

    int DepthBits() const { return depthBits_; }
    // Frees the GPU side; the pixels read back last stay.
    void Release() { ++gpuGeneration_; }
    // Bumped by Release; backends remake their storage when it changes.
    std::uint64_t GpuGeneration() const { return gpuGeneration_; }
    // Renders into it so far.
    int RenderCount() const { return renderCount_; }
    void NoteRendered() { ++renderCount_; }

    // A shared pool of targets by size and depth, for targets that live a short while (a card, a photo).
    // GetTemporary reuses a free target of the same size and depth or makes one; ReleaseTemporary gives
    // it back (null and unknown targets are ignored).
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 16);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Free targets waiting in the pool, and all made by it that are still out.
    static std::size_t FreeTemporaryCount();
    static std::size_t TemporaryInUseCount();
    // Drops the free targets (the ones still out stay valid and are forgotten by the pool).
    static void ClearTemporaryPool();

private:
    int depthBits_;
    std::uint64_t gpuGeneration_ = 1;
    int renderCount_ = 0;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

} // namespace platform
