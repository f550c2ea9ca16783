/*
 * Builds the shared materials, textures and colours that player models are dressed from. Instance
 * hands Build to the config table; Build registers the two shaders, then turns the pattern counts
 * and hex colours of PlayerModelConfig into textures, tinted materials and plain colours. Each
 * colour list keeps the order of its configuration entries, so an index means the same in both.
 */
#include "presentation/model/PlayerModelAssets.h"

#include "model/ConfigTable.h"
#include "model/PlayerModelConfig.h"

#include "platform/engine/Log.h"
#include "platform/scene3d/Shader.h"

#include <charconv>
#include <cstdio>

namespace Quorvela {
namespace {

using platform::Color;
using platform::Material;
using platform::MaterialPtr;

// Directions point the way the light travels, hence the minus sign before the dot product; a
// surface turned away gets 0 from that light and keeps the ambient part. uLightCount must not
// exceed 4, the length of both arrays.
const char* kLighting = R"(
uniform int uLightCount;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform vec3 uAmbient;
vec3 lightAt(vec3 normal) {
    vec3 n = normalize(normal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i)
        light += uLightColor[i] * max(dot(n, -uLightDirection[i]), 0.0);
    return light;
}
)";

// A pure red mask gives exactly _ColorR, and a black one gives black cloth. Alpha is fixed at 1,
// whatever the alpha of the kit colours.
const char* kKitFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
uniform sampler2D _MainTexture;
uniform vec4 _ColorR;
uniform vec4 _ColorG;
uniform vec4 _ColorB;
out vec4 fragColor;
void main() {
    vec3 mask = texture(_MainTexture, vUv).rgb;
    vec3 cloth = _ColorR.rgb * mask.r + _ColorG.rgb * mask.g + _ColorB.rgb * mask.b;
    fragColor = vec4(cloth * vColor.rgb * lightAt(vNormal), 1.0);
}
)";

const char* kTintFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
uniform sampler2D _Diffuse;
uniform vec4 _ColorMult;
out vec4 fragColor;
void main() {
    vec4 base = texture(_Diffuse, vUv) * _ColorMult * vColor;
    fragColor = vec4(base.rgb * lightAt(vNormal), 1.0);
}
)";

// Both shaders take the built-in lit vertex stage and light their colour as "Lit" does.
void RegisterShader(const char* name, const char* fragment) {
    const auto* lit = platform::ShaderLibrary::Find("Lit");
    platform::ShaderSource source;
    source.name = name;
    if (lit)
        source.vertex = lit->vertex;
    // The lighting text goes first because GLSL needs lightAt declared before main calls it.
    source.fragment = kLighting;
    source.fragment += fragment;
    platform::ShaderLibrary::Register(std::move(source));
}

void RegisterShaders() {
    RegisterShader(PlayerModelAssets::KIT_SHADER, kKitFragment);
    RegisterShader(PlayerModelAssets::TINT_SHADER, kTintFragment);
}

Color ColorOf(const std::string& hex) {
    Color color;
    // The configured texts carry no "#", so it is put in front. The return value can be ignored: a
    // failed parse leaves white in color.
    ParseHtmlColor("#" + hex, color);
    return color;
}

MaterialPtr Tinted(const std::string& name, Color color) {
    auto material = Material::Create(PlayerModelAssets::TINT_SHADER, name);
    material->SetColor("_ColorMult", color);
    return material;
}

MaterialPtr Kit(const std::string& name) {
    auto material = Material::Create(PlayerModelAssets::KIT_SHADER, name);
    material->SetColor("_ColorR", {1, 1, 1, 1});
    material->SetColor("_ColorG", {1, 1, 1, 1});
    material->SetColor("_ColorB", {1, 1, 1, 1});
    return material;
}

std::vector<MaterialPtr> TintedList(const std::string& prefix, const std::vector<std::string>& colors) {
    std::vector<MaterialPtr> list;
    for (std::size_t i = 0; i < colors.size(); ++i)
        list.push_back(Tinted(prefix + std::to_string(i), ColorOf(colors[i])));
    return list;
}

std::unique_ptr<PlayerModelAssets> Build() {
    RegisterShaders();
    const auto& config = PlayerModelConfig::Instance();
    auto assets = std::make_unique<PlayerModelAssets>();
    assets->playerOutfitMaterial = Kit("PlayerOutfit");
    assets->playerOutfitGKMaterial = Kit("PlayerOutfitGK");
    assets->playerOutfitBootsMaterial = Kit("PlayerOutfitBoots");
    char name[32];
    for (int i = 0; i < config.outfieldPatternCount; ++i) {
        std::snprintf(name, sizeof name, "FPlayer_Color_PT%02d", i);
        assets->outfitTexturesFP.push_back(PlayerModelAssets::MakePattern(name, i));
    }
    // Goalkeeper patterns follow the outfield ones in the same list: with 10 outfield patterns,
    // goalkeeper pattern 2 is entry 12. Since i restarts at 0, equal indexes give equal pixels
    // under different names.
    for (int i = 0; i < config.goalkeeperPatternCount; ++i) {
        std::snprintf(name, sizeof name, "Goalkeeper_Color_PT%02d", i);
        assets->outfitTexturesFP.push_back(PlayerModelAssets::MakePattern(name, i));
    }
    assets->skinTypeMaterials = TintedList("SkinType", config.skinTypeColors);
    assets->headTypeMaterials = TintedList("HeadType", config.headTypeColors);
    for (std::size_t i = 0; i < config.headSkinColors.size(); ++i)
        assets->headSkinTypeTextures.push_back(platform::Texture::Create(
            4, 4, ColorOf(config.headSkinColors[i]), "HeadSkin" + std::to_string(i)));
    assets->hairTypeMaterials = TintedList("Hair", config.hairColors);
    for (const auto& hex : config.skinColors)
        assets->skinColorTypeForMaterials.push_back(ColorOf(hex));
    assets->standardBoots = Tinted("StandardBoots", {0.1f, 0.1f, 0.1f, 1});
    assets->standardGKGloves = Tinted("StandardGKGloves", {0.9f, 0.9f, 0.2f, 1});
    // The ghost uses Unlit with alpha blending because the kit and tint shaders write alpha 1,
    // which would lose its 0.5.
    assets->ghostPlayerMaterial = Material::Create("Unlit", "Ghost");
    assets->ghostPlayerMaterial->SetMainColor({0.6f, 0.8f, 1, 0.5f});
    assets->ghostPlayerMaterial->SetBlend(platform::BlendMode::Alpha);
    assets->unknownPlayerMaterial = Material::Create("Unlit", "Unknown");
    assets->unknownPlayerMaterial->SetMainColor({0.05f, 0.05f, 0.05f, 1});
    return assets;
}

} // namespace

const PlayerModelAssets& PlayerModelAssets::Instance() {
    return ConfigTable<PlayerModelAssets>::Get(Build);
}

std::shared_ptr<platform::Texture> PlayerModelAssets::MakePattern(const std::string& name, int index) {
    constexpr int kSize = 32;
    auto texture = std::make_shared<platform::Texture>(kSize, kSize, std::vector<std::uint8_t>{}, name);
    std::vector<std::uint8_t> pixels(kSize * kSize * 4);
    // The index gives 2 to 6 stripes, split along x when even and along y when odd. Index 3 gives
    // 5 stripes along y: row 7 is 7 * 5 / 32 = 1, an odd band, so green; row 13 is band 2, red
    // again.
    int stripes = 2 + index % 5;
    bool vertical = index % 2 == 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int along = vertical ? x : y;
            int band = along * stripes / kSize;
            // Plain patterns (index 0) are all red: the second kit colour covers the cloth.
            int channel = index == 0 ? 0 : (band % 2 == 0 ? 0 : 1);
            if (index != 0 && (vertical ? y : x) >= kSize - 4)
                channel = 2; // a trim in the third channel
            // The buffer starts at zero, so setting one channel plus alpha leaves the other two at
            // 0, and each pixel belongs to exactly one kit colour.
            auto* p = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[channel] = 255;
            p[3] = 255;
        }
    texture->SetPixels(std::move(pixels));
    return texture;
}

bool ParseHtmlColor(std::string_view text, platform::Color& color) {
    color = {1, 1, 1, 1};
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
        return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        unsigned value = 0;
        const char* first = text.data() + i;
        auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops at a non-hex character without an error if a digit came before it, so
        // the end is checked too: "1G" reads as 1 but ends one character early.
        if (error != std::errc() || end != first + 2)
            return false;
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

} // namespace Quorvela
