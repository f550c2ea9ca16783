#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/GraphicMaterial.h"
#include "platform/scene3d/Material.h"

#include <string>
#include <string_view>

namespace Quorvela {

// The float properties of a picture's material (shader switches and animated values), by name, kept in
// a platform material (shader "UI") that the picture on the same object draws with in 3D.
class MaterialProperties : public platform::Component {
public:
    std::string materialName;

    void SetFloat(std::string_view name, float value) { Material()->SetFloat(name, value); }
    // 0 for a property never set.
    float GetFloat(std::string_view name) const { return material_ ? material_->GetFloat(name) : 0.0f; }
    bool HasProperty(std::string_view name) const { return material_ && material_->HasProperty(name); }
    const platform::MaterialPtr& Material() {
        if (!material_) {
            material_ = platform::Material::Create("UI", materialName);
            auto* own = GetSceneObject().GetComponent<platform::GraphicMaterial>();
            (own ? own : GetSceneObject().AddComponent<platform::GraphicMaterial>())->material = material_;
        }
        return material_;
    }

    // Shader keywords: named switches, off unless enabled.
    void EnableKeyword(std::string_view name) { Material()->EnableKeyword(name); }
    void DisableKeyword(std::string_view name) { Material()->DisableKeyword(name); }
    bool IsKeywordEnabled(std::string_view name) const {
        return material_ && material_->IsKeywordEnabled(name);
    }

private:
    platform::MaterialPtr material_;
};

} // namespace Quorvela
