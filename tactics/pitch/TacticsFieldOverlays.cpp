/*
 * Drives two overlays on the pitch: the zones of brutal players, set as float switches on brutMat,
 * and the lines drawn by LineRendererProt. SetBrutFields clears the switches, collects the slots
 * with brutal players and turns on one zone for each, chosen in the central rows by who else
 * stands there. brutToggleCurrent gates it, so the toggles set that flag before they ask for a
 * redraw.
 */
#include "tactics/pitch/TacticsField.h"

#include "tactics/TacticsPlayerBox.h"
#include "tactics/pitch/FieldPositionBox.h"
#include "tactics/pitch/LineRendererProt.h"
#include "ui/visuals/MaterialProperties.h"

#include "platform/engine/SceneObject.h"
#include "platform/scene3d/GraphicMaterial.h"
#include "platform/ui/Image.h"

#include <array>
#include <string>

namespace Quorvela {

namespace {

using P = MatchPlayer::FieldPositions;

// The zone switches and offsets, in the order the reset clears them.
constexpr std::array<const char*, 31> kZoneParameters = {
    "_DR",   "_DCR",  "_DCCR", "_DC",   "_DCCL", "_DCL",        "_DL",          "_DMR",
    "_DMCR", "_DMC",  "_DMCL", "_DML",  "_MR",   "_MCR",        "_MCCR",        "_MC",
    "_MCCL", "_MCL",  "_ML",   "_OMR",  "_OMCR", "_OMC",        "_OMCL",        "_OML",
    "_FCR",  "_FCCR", "_FC",   "_FCCL", "_FCL",  "_WingOffset", "_CenterOffset"};

bool Occupied(const FieldPositionBox* slot) {
    return slot && slot->playerbox;
}

bool IsBrutal(const FieldPositionBox& slot) {
    const auto player = slot.Player();
    return player && player->Personality && player->Personality->type == Player::PersonalityType::BRUTAL;
}

// A three-slot row: the zone of its left (side -1), centre (0) or right (1) player, by who stands
// beside him. The prefix names the row ("_D", "_M", "_F").
std::string RowZone(const std::string& prefix, int side, bool left, bool centre, bool right) {
    const std::string own = prefix + "C" + (side < 0 ? "L" : side > 0 ? "R" : "");
    const std::string middle = prefix + "C";
    // With three in the row the left player has his own zone, _DCL. With just the right one beside
    // him he gets _DCCL, and next to a centre player, or alone, the middle zone _DC.
    if (side < 0) {
        if (centre && right)
            return own;
        if (right)
            return prefix + "CCL";
        return middle;
    }
    if (side > 0) {
        if (centre && left)
            return own;
        if (left)
            return prefix + "CCR";
        return middle;
    }
    // The centre player yields to a single neighbour: with one on his left he moves to _DCCR, so
    // the pair takes _DC and _DCCR and not the same zone twice.
    if (left == right)
        return middle;
    return left ? prefix + "CCR" : prefix + "CCL";
}

// DMCL with DMCR filled gives _DMCL, without it _DMC.
std::string PairZone(const std::string& prefix, bool left, bool partner) {
    return partner ? prefix + "C" + (left ? "L" : "R") : prefix + "C";
}

} // namespace

void TacticsField::SetProtLines() {
    if (auto* lines = GetSceneObject().GetComponent<LineRendererProt>())
        StartTask(lines->SetProtLines());
}

void TacticsField::ToggleProtLines(bool isVisible) {
    if (auto* lines = GetSceneObject().GetComponent<LineRendererProt>())
        lines->ToggleLines(isVisible);
}

void TacticsField::SetBrutFields() {
    if (!brutToggleCurrent)
        return;
    brutalityPlayerBoxes.clear();
    // Switches left from the former line-up go off first; a player who moved would otherwise light
    // two zones.
    ResetBrutFieldOFF();
    for (auto* slot : fieldPositions)
        if (Occupied(slot) && IsBrutal(*slot))
            brutalityPlayerBoxes.push_back(slot);

    // Occupancy counts every player in the row, brutal or not, as a neighbour of either kind
    // shifts the zone.
    const bool dcl = Occupied(DCL), dc = Occupied(DC), dcr = Occupied(DCR);
    const bool mcl = Occupied(MCL), mc = Occupied(MC), mcr = Occupied(MCR);
    const bool fcl = Occupied(FCL), fc = Occupied(FC), fcr = Occupied(FCR);
    for (auto* slot : brutalityPlayerBoxes) {
        std::string zone;
        switch (slot->GetBoxPosition()) {
        case P::DCL:
            zone = RowZone("_D", -1, dcl, dc, dcr);
            break;
        case P::DC:
            zone = RowZone("_D", 0, dcl, dc, dcr);
            break;
        case P::DCR:
            zone = RowZone("_D", 1, dcl, dc, dcr);
            break;
        case P::MCL:
            zone = RowZone("_M", -1, mcl, mc, mcr);
            break;
        case P::MC:
            zone = RowZone("_M", 0, mcl, mc, mcr);
            break;
        case P::MCR:
            zone = RowZone("_M", 1, mcl, mc, mcr);
            break;
        case P::FCL:
            zone = RowZone("_F", -1, fcl, fc, fcr);
            break;
        case P::FC:
            zone = RowZone("_F", 0, fcl, fc, fcr);
            break;
        case P::FCR:
            zone = RowZone("_F", 1, fcl, fc, fcr);
            break;
        case P::DMCL:
            zone = PairZone("_DM", true, Occupied(DMCR));
            break;
        case P::DMCR:
            zone = PairZone("_DM", false, Occupied(DMCL));
            break;
        case P::OMCL:
            zone = PairZone("_OM", true, Occupied(OMCR));
            break;
        case P::OMCR:
            zone = PairZone("_OM", false, Occupied(OMCL));
            break;
        // The remaining slots do not depend on their neighbours: the slot's name behind an
        // underscore is the parameter.
        default:
            zone = "_" + std::string(MatchPlayer::FieldPositionName(slot->GetBoxPosition()));
            break;
        }
        if (brutMat)
            brutMat->SetFloat(zone, 1);
    }
    // The overlay picture takes the material again, so it shows the new switches.
    if (brutMat && brutFieldOBJ)
        if (auto* own = brutFieldOBJ->GetComponent<platform::GraphicMaterial>())
            own->material = brutMat->Material();
}

void TacticsField::ResetBrutFieldOFF() {
    if (!brutMat)
        return;
    // A zone name that SetBrutFields can set has to stand in this table as well, or its switch
    // stays on after a reset.
    for (const char* parameter : kZoneParameters)
        brutMat->SetFloat(parameter, 0);
}

void TacticsField::ToggleBrut(bool toggle) {
    brutToggleCurrent = toggle;
    if (toggle)
        SetBrutFields();
    else
        ResetBrutFieldOFF();
}

void TacticsField::SetToggleForBrutProt(int toggle) {
    if (toggle < 0)
        return;
    // Values past 3 start over, so a caller that counts up gets 0 after 3. 0 shows zones and
    // lines, 1 lines, 2 zones, 3 neither; pictures is indexed in the same order.
    if (toggle > 3)
        toggle = 0;
    const platform::SpritePtr pictures[4] = {toggleSpriteBrutProt, ToggleSpriteProt, ToggleSpriteBrut,
                                             ToggleSpriteBrutProtOff};
    if (toggleSpriteButton)
        toggleSpriteButton->SetSprite(pictures[toggle]);
    const bool zones = toggle == 0 || toggle == 2;
    brutToggleCurrent = zones;
    if (zones)
        SetBrutFields();
    else
        ResetBrutFieldOFF();
    if (auto* lines = GetSceneObject().GetComponent<LineRendererProt>())
        lines->AlphaToggleLines(toggle == 0 || toggle == 1);
}

} // namespace Quorvela
