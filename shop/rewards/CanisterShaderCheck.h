#pragma once
#include "platform/engine/Component.h"

namespace platform {
class MeshRenderer;
}

namespace Quorvela {

// Drops the canister's special second material where the device could not build its shader (the
// renderer then names it an error shader), so the canister draws with its body material alone.
class CanisterShaderCheck : public platform::Component {
public:
    platform::MeshRenderer* canisterMesh = nullptr;

    // Keeps only the first material when there are exactly two and the second's shader is an error one.
    static void Check(platform::MeshRenderer& renderer);

protected:
    void Start() override;
};

} // namespace Quorvela
