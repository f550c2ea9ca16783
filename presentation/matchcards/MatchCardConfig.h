#pragma once
#include "platform/engine/Json.h"
#include "platform/scene3d/Material.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <string>

namespace Quorvela {

class MatchCard;

// The art of match cards (resources/config/matchCardConfig.json) and the lookups that choose, for any
// card, its frame, top frame, cover and the grey look of a card already played in the match. Every
// lookup reads only the card's type, rarity and whether it is discovered, and falls back to the common
// picture or the crosshair cover for a value outside the named ones, never to nothing.
class MatchCardConfig {
public:
    static constexpr char DEFAULT_FILE[] = "config/matchCardConfig.json";

    // What the match slide needs of a played card.
    struct MatchCardEffectData {
        // The card shrinks to nothing instead of flying to its side's active-card place.
        bool ShatterOnPlay = false;
    };

    platform::SpritePtr frameUndiscovered;
    platform::SpritePtr frameCommon, frameUncommon, frameRare, frameSuperRare, frameEpic, frameLegendary,
        frameMythical;
    platform::SpritePtr frameTopCommon, frameTopUncommon, frameTopRare, frameTopSuperRare, frameTopEpic,
        frameTopLegendary, frameTopMythical;
    platform::SpritePtr coverUndiscovered;
    // By card type 1 to 15, crosshair first.
    std::array<platform::SpritePtr, 15> covers;
    platform::MaterialPtr grayscale;

    static const MatchCardConfig& Instance();
    static MatchCardConfig FromJson(const platform::Json& table);

    platform::SpritePtr GetFrame(const MatchCard& card) const;
    platform::SpritePtr GetFrameTop(const MatchCard& card) const;
    // The frames of the rarity one below the card's, where the upgrade effect starts.
    platform::SpritePtr GetFrameUpgradeVersion(const MatchCard& card) const;
    platform::SpritePtr GetFrameTopUpgradeVersion(const MatchCard& card) const;
    platform::SpritePtr GetCover(const MatchCard& card) const;
    std::string GetMatchCardName(const MatchCard& card) const;
    std::string GetMatchCardDescription(const MatchCard& card) const;
    // A record of the caller's own, made afresh on every call.
    MatchCardEffectData GetMatchCardEffectData(const MatchCard& card) const;

    // The cover names of the table, by card type 1 to 15.
    static const std::array<const char*, 15>& CoverKeys();
};

} // namespace Quorvela
