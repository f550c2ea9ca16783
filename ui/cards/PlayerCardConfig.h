#pragma once
#include "core/RarityConfig.h"
#include "model/SkillCircleType.h"
#include "ui/widgets/FontMaterial.h"

#include "platform/scene3d/Material.h"
#include "platform/ui/Sprite.h"

namespace Quorvela {

// The pictures and materials every player card face draws with: one rarity sprite per rarity, the two
// personality icons, the bottom strip's materials for tall (front) and wide faces by skill line, and the
// charge label's two styles on 3D faces. A card template fills it, as an editor would.
struct PlayerCardConfig {
    // The shader of the bottom-strip materials: an interface picture tinted by the colour "_Hue".
    static constexpr char STRIP_SHADER[] = "PlayerCardStrip";

    platform::SpritePtr common, uncommon, rare, superRare, epic, legendary, mythical;
    platform::SpritePtr brutalityIcon, protectionIcon;
    platform::MaterialPtr bottomTallAttack, bottomTallMidfield, bottomTallDefense, bottomTallGoalkeeper;
    platform::MaterialPtr bottomWideAttack, bottomWideMidfield, bottomWideDefense, bottomWideGoalkeeper;
    FontMaterial energyChargeBlue, energyChargeRed;

    // The sprite of the rarity; `common` for a value that is no rarity.
    platform::SpritePtr GetRaritySprite(RarityConfig::Rarity rarity) const;
    // The same for a rarity number, clamped to 1..7 first.
    platform::SpritePtr GetRaritySprite(int rarity) const;
    // The rarity's bottom material of a front (tall) or other (wide) face, its "_Hue" colour set to the
    // line's frame colour first. The material is shared, so every face using it changes with it.
    platform::MaterialPtr GetBottomMaterial(SkillCircleType type, bool isFront) const;

    // Plain shapes in the line and rarity colours: the look of this build's card templates. Made once;
    // the copies share their materials.
    static PlayerCardConfig Default();
};

} // namespace Quorvela
