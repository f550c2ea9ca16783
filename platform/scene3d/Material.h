#pragma once
#include "platform/engine/Math.h"
#include "platform/scene3d/Shader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace platform {

class Texture;

// A shader by name with its property values: floats, colours and textures by property name, keywords
// that switch parts of the shader on, and a blend mode. A copy is independent of its source (set a
// property on it and the source keeps its own), which is how one model's parts get their own colours.
// Every change bumps the revision.
class Material {
public:
    // The shader's default blend; an unknown shader name draws as "Unlit" and is reported by the backend.
    explicit Material(std::string shader = "Unlit", std::string name = {});
    static std::shared_ptr<Material> Create(std::string shader = "Unlit", std::string name = {});
    std::shared_ptr<Material> Copy() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shader_; }
    void SetShader(std::string shader);

    void SetFloat(std::string_view property, float value);
    // 0 when never set.
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    // White when never set.
    Color GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;
    // Where a texture property's picture starts, in texture units: the scrolling of a pitch. The built-in
    // shaders read "_MainTex"'s. (0, 0) when never set.
    void SetTextureOffset(std::string_view property, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view property) const;

    // "_Color" and "_MainTex", the properties every built-in shader reads.
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<const Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<const Texture> t) { SetTexture("_MainTex", std::move(t)); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::set<std::string, std::less<>>& Keywords() const { return keywords_; }

    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend);
    // Draws after lower queues; transparent materials sort back to front within theirs.
    int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue);

    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }
    const std::map<std::string, std::shared_ptr<const Texture>, std::less<>>& Textures() const {
        return textures_;
    }
    std::uint64_t Revision() const { return revision_; }

private:
    std::string shader_;
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
    std::map<std::string, Vec2, std::less<>> textureOffsets_;
    std::set<std::string, std::less<>> keywords_;
    BlendMode blend_ = BlendMode::Opaque;
    int renderQueue_ = 2000;
    std::uint64_t revision_ = 1;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace platform
