/*
 * Builds a player's position badge and fills it: SetFavPos turns the position's member name into
 * the badge text and its number into the background colour. The two mappings are static and need
 * no badge.
 */
#include "match/page/FavPos.h"

#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

FavPos* FavPos::Build(platform::SceneObject* parent, const std::string& name) {
    auto* image = TemplateBlocks::Picture(parent, name, {70, 40}, ShapeSprites::RoundedRect(70, 40, 10));
    auto* badge = image->GetSceneObject().AddComponent<FavPos>();
    badge->image_Background = image;
    badge->text_PlayerPosition =
        TemplateBlocks::Caption(&image->GetSceneObject(), "text_PlayerPosition", {70, 40}, 22);
    return badge;
}

std::string FavPos::GetString(std::string_view name) {
    if (name.empty())
        return "";
    const auto has = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
    // The order of the tests matters: "SUB" and "F" win wherever they occur in the name, so "FCR"
    // gives "F" and never reaches the side letters below.
    if (has("SUB"))
        return "SUB";
    if (has("F"))
        return "F";
    if (has("GK"))
        return "GK";
    std::string text(name);
    // The side letter goes from four-letter names and from those with DC or MC: "DMCL" gives "DMC"
    // and "DCR" gives "DC". "DL" keeps its L.
    if (text.size() == 4 || has("DC") || has("MC")) {
        const char side = has("L") ? 'L' : has("R") ? 'R' : '\0';
        if (side)
            std::erase(text, side);
    }
    return text;
}

std::string FavPos::ColorOf(MatchPlayer::FieldPositions position) {
    const int value = static_cast<int>(position);
    if (value >= 2 && value <= 6)
        return "#29abe2";
    if (value >= 7 && value <= 21)
        return "#f7931e";
    if (value >= 22 && value <= 24)
        return "#c1272d";
    if (value >= 25 && value <= 29)
        return "#606060";
    // Reached by values below 2 and above 29, as the ranges before leave no gaps.
    return "#93278f";
}

void FavPos::SetFavPos(MatchPlayer::FieldPositions position) {
    if (text_PlayerPosition)
        text_PlayerPosition->SetText(GetString(MatchPlayer::FieldPositionName(position)));
    if (image_Background)
        image_Background->SetColor(UtilityFunctions::HexToColor(ColorOf(position)));
}

} // namespace Quorvela
