#pragma once
#include "model/MatchPlayer.h"

#include "platform/engine/Component.h"

#include <string>
#include <string_view>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

// The coloured position badge of a player row: the short form of the position on the colour of its
// line (defence blue, midfield orange, attack red, substitutes grey, goalkeeper and the rest purple).
class FavPos : public platform::Component {
public:
    platform::Image* image_Background = nullptr;
    platform::Text* text_PlayerPosition = nullptr;

    static FavPos* Build(platform::SceneObject* parent, const std::string& name);

    void SetFavPos(MatchPlayer::FieldPositions position);
    // The badge text of a position's member name: "DMCL" -> "DMC", "FCR" -> "F", "SUB3" -> "SUB".
    static std::string GetString(std::string_view name);
    // The badge colour of a position, "#rrggbb".
    static std::string ColorOf(MatchPlayer::FieldPositions position);
};

} // namespace Quorvela
