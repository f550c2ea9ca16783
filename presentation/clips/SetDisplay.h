#pragma once
#include "platform/engine/Component.h"
#include "platform/scene3d/Material.h"

#include <memory>
#include <string>

namespace platform {
class MeshRenderer;
class Texture;
} // namespace platform

namespace Quorvela::Dravonel::Animation {

// Sits on a sign prop of a highlight clip (the substitution board) and shows a number on it: the sign
// texture "Sign/tex_sign_number_<n>" as the main texture of the sign renderer's own material.
class SetDisplay : public platform::Component {
public:
    static constexpr char TEXTURE_FOLDER[] = "Sign";
    static constexpr char TEXTURE_PREFIX[] = "tex_sign_number_";
    // The numbers the built-in sign textures cover.
    static constexpr int LAST_NUMBER = 130;

    platform::MeshRenderer* _mesh = nullptr;

    void Setup(int index);
    const platform::MaterialPtr& Material() const { return _mat; }

    // The built-in sign texture at a resource path ("Sign/tex_sign_number_12"); null for any other path.
    static std::shared_ptr<const platform::Texture> LoadTexture(const std::string& path);

protected:
    void Awake() override;

private:
    platform::MaterialPtr _mat;
};

} // namespace Quorvela::Dravonel::Animation

namespace Quorvela {
using Dravonel::Animation::SetDisplay;
}
