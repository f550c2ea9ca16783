#pragma once
#include <memory>
#include <string>

namespace platform {

class RenderTexture;
struct RenderList;

// Draws render lists into render textures and reads the pixels back into them.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string Name() const = 0;
    // False when nothing was drawn (the reason logged by the backend).
    virtual bool Draw(const RenderList& list, const std::shared_ptr<RenderTexture>& target) = 0;
};

} // namespace platform
