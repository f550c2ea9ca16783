/*
 * Stores a shader name with its property values, keywords and draw state. Setters raise a revision
 * number, so a reader can compare it with the one it last saw instead of comparing the values.
 */
#include "platform/scene3d/Material.h"

#include "platform/ui/Texture.h"

namespace platform {

Material::Material(std::string shader, std::string name)
    : shader_(std::move(shader)), name_(std::move(name)) {
    if (const auto* source = ShaderLibrary::Find(shader_))
        blend_ = source->blend;
    // An opaque blend gives 2000 and any other 3000, so blended materials draw after opaque ones.
    // An unknown shader keeps the Opaque default and gets 2000.
    renderQueue_ = blend_ == BlendMode::Opaque ? 2000 : 3000;
}

std::shared_ptr<Material> Material::Create(std::string shader, std::string name) {
    return std::make_shared<Material>(std::move(shader), std::move(name));
}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(*this);
    // The count restarts, so a copy of a material at revision 7 is at 1. Revisions only compare
    // within one material. The maps are copied, but the textures they point to are shared.
    copy->revision_ = 1;
    return copy;
}

// Blend, queue and properties stay as they were; only the constructor takes the blend from the
// shader.
void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
    ++revision_;
}

void Material::SetFloat(std::string_view property, float value) {
    // Setting the same value again still raises the revision.
    floats_.insert_or_assign(std::string(property), value);
    ++revision_;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(std::string_view property, Color value) {
    colors_.insert_or_assign(std::string(property), value);
    ++revision_;
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color{} : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    textures_.insert_or_assign(std::string(property), std::move(texture));
    ++revision_;
}

std::shared_ptr<const Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    // A texture set to null still counts as present, while a texture offset or a keyword alone
    // does not.
    return floats_.count(property) || colors_.count(property) || textures_.count(property);
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    auto it = textureOffsets_.find(property);
    if (it == textureOffsets_.end())
        textureOffsets_.emplace(std::string(property), offset);
    else
        it->second = offset;
    ++revision_;
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    auto it = textureOffsets_.find(property);
    return it == textureOffsets_.end() ? Vec2{} : it->second;
}

void Material::EnableKeyword(std::string_view keyword) {
    // Only a real change raises the revision: enabling a keyword twice counts once.
    if (keywords_.insert(std::string(keyword)).second)
        ++revision_;
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) {
        keywords_.erase(it);
        ++revision_;
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.find(keyword) != keywords_.end();
}

void Material::SetBlend(BlendMode blend) {
    // The queue does not follow the blend; it changes only through SetRenderQueue.
    blend_ = blend;
    ++revision_;
}

void Material::SetRenderQueue(int queue) {
    renderQueue_ = queue;
    ++revision_;
}

} // namespace platform
