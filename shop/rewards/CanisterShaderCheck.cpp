/*
 * Compares the second material's shader name, in lower case, with the word "error", once when the
 * component starts or for a renderer handed to the static check.
 */
#include "shop/rewards/CanisterShaderCheck.h"

#include "platform/scene3d/MeshRenderer.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Quorvela {

void CanisterShaderCheck::Check(platform::MeshRenderer& renderer) {
    const auto& materials = renderer.SharedMaterials();
    if (materials.size() != 2 || !materials[1])
        return;
    std::string shader = materials[1]->ShaderName();
    // The unsigned char parameter keeps std::tolower defined for bytes above 127.
    std::transform(shader.begin(), shader.end(), shader.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (shader.find("error") != std::string::npos)
        renderer.SetSharedMaterials({materials[0]});
}

void CanisterShaderCheck::Start() {
    if (canisterMesh)
        Check(*canisterMesh);
}

} // namespace Quorvela
