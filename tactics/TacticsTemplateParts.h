#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CirclePlayer;
class Player;
class PlayerProfileFrame;

// Parts that the tactics page's code-built layouts (token, list row, side panel) share.
struct TacticsTemplateParts {
    // A round portrait with its frame and a rarity icon, as the profile frame fills it.
    static PlayerProfileFrame* Portrait(platform::SceneObject* parent, const std::string& name, float size,
                                        platform::Vec2 position);
    // A picture that takes no pointer input.
    static platform::Image* Mark(platform::SceneObject* parent, const std::string& name, platform::Vec2 size,
                                 platform::SpritePtr sprite, platform::Color color, platform::Vec2 position);
    // The personality badge: a holder with its icon and value, hidden.
    struct Personality {
        platform::SceneObject* holder = nullptr;
        platform::Image* icon = nullptr;
        platform::Text* label = nullptr;
    };
    static Personality PersonalityBadge(platform::SceneObject* parent, platform::Vec2 position, float size);
    // Fills and shows the badge for a protection or brutality player; leaves it as it is for others.
    static void ShowPersonality(const Player& player, platform::SceneObject* holder, platform::Text* label,
                                platform::Image* icon, const platform::SpritePtr& brutality,
                                const platform::SpritePtr& protection);
    // The round avatar that follows the pointer during a drag ("flyingMan"), hidden.
    static CirclePlayer* FlyingAvatar(platform::SceneObject* parent);
    static platform::SpritePtr BrutalitySprite();
    static platform::SpritePtr ProtectionSprite();
};

} // namespace Quorvela
