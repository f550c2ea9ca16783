/*
 * Builds the default look of the player cards and picks from a card set the sprite of a rarity or
 * the bottom material of a skill line. Default makes its set on the first call, registering the
 * strip shader before it creates the eight materials that name it, and then hands out copies of
 * the kept set. The lookups are const, yet GetBottomMaterial still writes a colour into the
 * material it returns.
 */
#include "ui/cards/PlayerCardConfig.h"

#include "ui/cards/SkillCircleDefinitions.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Singleton.h"
#include "platform/scene3d/Shader.h"

#include <algorithm>
#include <optional>

namespace Quorvela {

platform::SpritePtr PlayerCardConfig::GetRaritySprite(RarityConfig::Rarity rarity) const {
    return RarityConfig::Pick(static_cast<int>(rarity), common, uncommon, rare, superRare, epic, legendary,
                              mythical);
}

platform::SpritePtr PlayerCardConfig::GetRaritySprite(int rarity) const {
    // For example, 0 becomes 1 and 9 becomes 7, so the cast stays within the seven rarities.
    return GetRaritySprite(static_cast<RarityConfig::Rarity>(std::clamp(rarity, 1, 7)));
}

platform::MaterialPtr PlayerCardConfig::GetBottomMaterial(SkillCircleType type, bool isFront) const {
    platform::MaterialPtr material;
    switch (type) {
    case SkillCircleType::PLAYER_MIDFIELD:
        material = isFront ? bottomTallMidfield : bottomWideMidfield;
        break;
    case SkillCircleType::PLAYER_DEFENSE:
        material = isFront ? bottomTallDefense : bottomWideDefense;
        break;
    case SkillCircleType::PLAYER_GOALKEEPER:
        material = isFront ? bottomTallGoalkeeper : bottomWideGoalkeeper;
        break;
    // Attack has no case of its own: it lands here, together with NONE and the club kinds.
    default:
        material = isFront ? bottomTallAttack : bottomWideAttack;
        break;
    }
    // A slot that was never filled gives null, which the caller gets back. The strip shader uses
    // only the rgb of "_Hue", so the colour's alpha has no effect on the strip.
    if (material)
        material->SetColor("_Hue", SkillCircleDefinitions::GetColorInfo(type).frame);
    return material;
}

namespace {

// Interface pictures tinted by the colour "_Hue": the bottom strip takes its skill line's colour.
const char* kStripFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform vec4 _Color;
uniform vec4 _Hue;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUv) * _Color * vColor * vec4(_Hue.rgb, 1.0);
}
)";

void RegisterStripShader() {
    const auto* ui = platform::ShaderLibrary::Find("UI");
    platform::ShaderSource source;
    source.name = PlayerCardConfig::STRIP_SHADER;
    // The fragment code reads vUv and vColor, which the vertex stage must write, so that stage is
    // borrowed from the "UI" shader with its blend and depth settings. If "UI" is not found, these
    // three fields keep their defaults.
    if (ui) {
        source.vertex = ui->vertex;
        source.blend = ui->blend;
        source.depthWrite = ui->depthWrite;
    }
    source.fragment = kStripFragment;
    platform::ShaderLibrary::Register(std::move(source));
}

PlayerCardConfig Build() {
    RegisterStripShader();
    PlayerCardConfig c;
    const auto badge = ShapeSprites::RoundedRect(48, 48, 10);
    platform::SpritePtr* sprites[] = {&c.common, &c.uncommon,  &c.rare,    &c.superRare,
                                      &c.epic,   &c.legendary, &c.mythical};
    // The array order must follow the rarity numbers, which start at 1: i = 0 colours `common` as
    // rarity 1, i = 6 colours `mythical` as rarity 7.
    for (int i = 0; i < 7; ++i)
        *sprites[i] = TemplateBlocks::Tinted(
            badge, RarityConfig::GetRaritySimpleColor(static_cast<RarityConfig::Rarity>(i + 1)));
    c.brutalityIcon = TemplateBlocks::Tinted(ShapeSprites::Box(40, true), {0.9f, 0.2f, 0.2f, 1});
    c.protectionIcon = TemplateBlocks::Tinted(TemplateBlocks::Disc(40), {0.2f, 0.5f, 1, 1});
    auto strip = [](const char* name) {
        return platform::Material::Create(PlayerCardConfig::STRIP_SHADER, name);
    };
    // Each line and shape needs its own material, because "_Hue" is stored in it: with one shared
    // strip, an attack face and a defence face would overwrite each other's colour.
    c.bottomTallAttack = strip("BottomTallAttack");
    c.bottomTallMidfield = strip("BottomTallMidfield");
    c.bottomTallDefense = strip("BottomTallDefense");
    c.bottomTallGoalkeeper = strip("BottomTallGoalkeeper");
    c.bottomWideAttack = strip("BottomWideAttack");
    c.bottomWideMidfield = strip("BottomWideMidfield");
    c.bottomWideDefense = strip("BottomWideDefense");
    c.bottomWideGoalkeeper = strip("BottomWideGoalkeeper");
    c.energyChargeBlue = {"EnergyChargeBlue", "DejaVuSans", true};
    c.energyChargeRed = {"EnergyChargeRed", "DejaVuSans", true};
    return c;
}

} // namespace

PlayerCardConfig PlayerCardConfig::Default() {
    // The optional is empty until the first call; the lambda given to the singleton empties it
    // again, after which the next call builds a new set.
    auto& built = platform::Singleton<std::optional<PlayerCardConfig>>([](auto& value) { value.reset(); });
    if (!built)
        built = Build();
    return *built;
}

} // namespace Quorvela
