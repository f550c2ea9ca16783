#pragma once
#include "platform/engine/Math.h"
#include "platform/scene3d/Material.h"
#include "platform/ui/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvela {

// The materials, textures and colours the player model is dressed from, built once per run from the
// player-model configuration: the base kit materials, the pattern textures, limb, head and hair
// materials and the type-7 skin colours. Shared read-only by every model; a model copies what it
// changes.
class PlayerModelAssets {
public:
    // The kit shader: "_MainTexture" masks "_ColorR", "_ColorG" and "_ColorB" by its red, green and blue.
    static constexpr char KIT_SHADER[] = "QuorvelaKit";
    // Hair, skin and heads: "_ColorMult" times the texture "_Diffuse" (white when unset).
    static constexpr char TINT_SHADER[] = "QuorvelaTint";

    platform::MaterialPtr playerOutfitMaterial, playerOutfitGKMaterial, playerOutfitBootsMaterial;
    std::vector<std::shared_ptr<const platform::Texture>> outfitTexturesFP;
    std::vector<platform::MaterialPtr> skinTypeMaterials;
    std::vector<platform::MaterialPtr> headTypeMaterials;
    std::vector<std::shared_ptr<const platform::Texture>> headSkinTypeTextures;
    std::vector<platform::MaterialPtr> hairTypeMaterials;
    std::vector<platform::Color> skinColorTypeForMaterials;
    // Template materials of the model.
    platform::MaterialPtr standardBoots, standardGKGloves, ghostPlayerMaterial, unknownPlayerMaterial;

    static const PlayerModelAssets& Instance();

    // The pattern texture of that name: stripes and halves in the three channels, so each kit colour
    // shows on its own part of the cloth.
    static std::shared_ptr<platform::Texture> MakePattern(const std::string& name, int index);
};

// An HTML colour text ("#RRGGBB" or "#RRGGBBAA"); an unparsable text gives white, so a broken server
// colour shows as a plain kit rather than a black one.
bool ParseHtmlColor(std::string_view text, platform::Color& color);

} // namespace Quorvela
