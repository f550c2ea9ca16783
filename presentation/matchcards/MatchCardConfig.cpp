/*
 * Reads the match card table into a MatchCardConfig and picks pictures from it. FromJson fills the
 * frames by their field names and the covers by CoverKeys, and Instance does this for the default
 * file. Frames are then chosen by rarity through RarityConfig::Pick and covers by card type, with
 * a test for discovery first where an undiscovered picture exists. Names and descriptions are
 * passed on to LocalizeHelper.
 */
#include "presentation/matchcards/MatchCardConfig.h"

#include "core/config/TableReader.h"
#include "core/localization/LocalizeHelper.h"
#include "model/MatchCard.h"

namespace Quorvela {
namespace {

int RarityOf(const MatchCard& card) {
    return static_cast<int>(card.Rarity);
}

} // namespace

// The position is the card type minus one, so the order has to follow MatchCardType:
// coverCrosshair at 0 belongs to type 1, coverQuantumConfuser at 14 to type 15.
const std::array<const char*, 15>& MatchCardConfig::CoverKeys() {
    static const std::array<const char*, 15> keys = {
        "coverCrosshair",   "coverHellFire",       "coverDefensiveWall",  "coverAntiSerum",
        "coverBlitzAttack", "coverCryoCube",       "coverAchillesHealer", "coverSafeZone",
        "coverInferno",     "coverMemoryOverride", "coverGammaTornado",   "coverForceField",
        "coverIonCannon",   "coverIronFist",       "coverQuantumConfuser"};
    return keys;
}

MatchCardConfig MatchCardConfig::FromJson(const platform::Json& table) {
    MatchCardConfig c;
    const TableReader read(table, "match card table");
// The field name doubles as the table key, so renaming a field also changes the entry it is read
// from.
#define QUORVELA_PICTURE(field) c.field = read.Picture(#field);
    QUORVELA_PICTURE(frameUndiscovered)
    QUORVELA_PICTURE(frameCommon)
    QUORVELA_PICTURE(frameUncommon)
    QUORVELA_PICTURE(frameRare)
    QUORVELA_PICTURE(frameSuperRare)
    QUORVELA_PICTURE(frameEpic)
    QUORVELA_PICTURE(frameLegendary)
    QUORVELA_PICTURE(frameMythical)
    QUORVELA_PICTURE(frameTopCommon)
    QUORVELA_PICTURE(frameTopUncommon)
    QUORVELA_PICTURE(frameTopRare)
    QUORVELA_PICTURE(frameTopSuperRare)
    QUORVELA_PICTURE(frameTopEpic)
    QUORVELA_PICTURE(frameTopLegendary)
    QUORVELA_PICTURE(frameTopMythical)
    QUORVELA_PICTURE(coverUndiscovered)
#undef QUORVELA_PICTURE
    for (std::size_t i = 0; i < c.covers.size(); ++i)
        c.covers[i] = read.Picture(CoverKeys()[i]);
    // The platform's grayscale shader; the table names the material so it can be swapped.
    const std::string material = read.Text("grayscale");
    // With an empty name grayscale keeps its default value and no material is made.
    if (!material.empty())
        c.grayscale = platform::Material::Create("Grayscale", material);
    return c;
}

// Callers may keep the address, as each back side of the 3D card does in its config pointer.
const MatchCardConfig& MatchCardConfig::Instance() {
    return LoadedTable<MatchCardConfig>::Get([] { return FromJson(TableReader::Load(DEFAULT_FILE)); });
}

platform::SpritePtr MatchCardConfig::GetFrame(const MatchCard& card) const {
    if (!card.IsDiscovered())
        return frameUndiscovered;
    return RarityConfig::Pick(RarityOf(card), frameCommon, frameUncommon, frameRare, frameSuperRare,
                              frameEpic, frameLegendary, frameMythical);
}

// Has no test for discovery, unlike GetFrame: an undiscovered card gets the top frame of its
// rarity.
platform::SpritePtr MatchCardConfig::GetFrameTop(const MatchCard& card) const {
    return RarityConfig::Pick(RarityOf(card), frameTopCommon, frameTopUncommon, frameTopRare,
                              frameTopSuperRare, frameTopEpic, frameTopLegendary, frameTopMythical);
}

// The list is GetFrame's moved by one place, so an epic card gets frameSuperRare and a mythical
// one frameLegendary.
platform::SpritePtr MatchCardConfig::GetFrameUpgradeVersion(const MatchCard& card) const {
    if (!card.IsDiscovered())
        return frameUndiscovered;
    // One rarity lower; common and uncommon both start from the common frame.
    return RarityConfig::Pick(RarityOf(card), frameCommon, frameCommon, frameUncommon, frameRare,
                              frameSuperRare, frameEpic, frameLegendary);
}

platform::SpritePtr MatchCardConfig::GetFrameTopUpgradeVersion(const MatchCard& card) const {
    return RarityConfig::Pick(RarityOf(card), frameTopCommon, frameTopCommon, frameTopUncommon, frameTopRare,
                              frameTopSuperRare, frameTopEpic, frameTopLegendary);
}

platform::SpritePtr MatchCardConfig::GetCover(const MatchCard& card) const {
    if (!card.IsDiscovered())
        return coverUndiscovered;
    const int type = static_cast<int>(card.Type);
    // Type 8 gives covers[7], the safe zone. Type 1 and values outside 1 to 15 end at covers[0],
    // so the index stays inside the array.
    if (type >= 2 && type <= 15)
        return covers[static_cast<std::size_t>(type - 1)];
    return covers[0];
}

std::string MatchCardConfig::GetMatchCardName(const MatchCard& card) const {
    return LocalizeHelper::GetMatchCardName(card);
}

std::string MatchCardConfig::GetMatchCardDescription(const MatchCard& card) const {
    return LocalizeHelper::GetMatchCardDescription(card);
}

// Types not listed keep ShatterOnPlay false, so a new card type that should shatter needs its own
// case here.
MatchCardConfig::MatchCardEffectData MatchCardConfig::GetMatchCardEffectData(const MatchCard& card) const {
    MatchCardEffectData data;
    switch (card.Type) {
    case MatchCardType::HELL_FIRE:
    case MatchCardType::ANTISERUM:
    case MatchCardType::CRYO_CUBE:
    case MatchCardType::ACHILLES_HEALER:
    case MatchCardType::GAMMATORNADO:
    case MatchCardType::FORCE_FIELD:
    case MatchCardType::ION_CANNON:
    case MatchCardType::QUANTUM_CONFUSER:
        data.ShatterOnPlay = true;
        break;
    default:
        break;
    }
    return data;
}

} // namespace Quorvela
