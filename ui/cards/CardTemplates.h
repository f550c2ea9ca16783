#pragma once

namespace platform {
class SceneObject;
}

namespace Quorvela {

// The code-built templates of the skill circle, the flat player card and the DNA card, registered
// under "PoolablePrefabs/" by the names of the widget table.
class CardTemplates {
public:
    static constexpr char SKILL_CIRCLE[] = "SkillCircle";
    static constexpr char PLAYER_CARD_2D[] = "PlayerCard2D";
    static constexpr char DNA_CARD[] = "DNACard";

    static void RegisterAll();

    static platform::SceneObject* BuildSkillCircle(platform::SceneObject* parent);
    static platform::SceneObject* BuildPlayerCard2D(platform::SceneObject* parent);
    static platform::SceneObject* BuildDNACard(platform::SceneObject* parent);
};

} // namespace Quorvela
