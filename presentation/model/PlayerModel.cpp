/*
 * Dresses, poses and lights one 3D player model from player, appearance or kit data. The SetPlayer
 * family starts with Reset, which hides the parts, then shows the body parts the robot type calls
 * for, gives them materials and adds the equipped items last. Kits can be swapped on a dressed
 * model, and the ghost and unknown looks swap materials while keeping the old ones for their
 * revert. Poses drive the model's animator and, when a matching clip exists, the ball's, unless a
 * charging or empty energy state takes over. The currentActive head, hair and facial hair parts
 * are shared state: dressing sets them, and the tinting, item and look methods read them.
 */
#include "presentation/model/PlayerModel.h"

#include "core/DateAndTimeHelper.h"
#include "model/ClubKit.h"
#include "model/PlayerAppearance.h"
#include "model/PlayerModelConfig.h"
#include "presentation/model/PlayerModelAssets.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/SkinnedMeshRenderer.h"
#include "platform/scene3d/Transform3D.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace Quorvela {
namespace {

using platform::MaterialPtr;
using Part = PlayerModel::Part;

// Float parameter set on both the body's and the ball's animator: 1 runs a pose, 0 holds the
// current frame, and the stone and empty robot poses use 100.
constexpr char kSpeed[] = "SpeedMultiplier";

// Lowers an index from the server to the last entry of a list of count entries, and lifts a negative one
// to 0 (logged: a negative index is a fault of the sender).
int Clamp(int index, std::size_t count, const char* what) {
    // With 10 entries, 12 becomes 9 and -3 becomes 0. An empty list also gives 0, which is no
    // valid index there, so callers still go through At or MatAt or test for an empty list.
    if (index < 0) {
        platform::Log::Warning(std::string("Player model: negative ") + what + " " + std::to_string(index));
        return 0;
    }
    int last = static_cast<int>(count) - 1;
    return index > last ? std::max(last, 0) : index;
}

// Null for an index outside the list. Show and SetMaterial accept a null part, so callers can pass
// the result straight on when a model lacks that part.
Part At(const std::vector<Part>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

MaterialPtr MatAt(const std::vector<MaterialPtr>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}

// Colours come with or without a leading '#'. Callers strip it and then prepend exactly one before
// parsing, so "#ff0000" and "ff0000" give the same colour.
std::string WithoutHash(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '#'), text.end());
    return text;
}

bool IsChristmas() {
    return DateAndTimeHelper::IsChristmas();
}

} // namespace

// Reads the part's own active flag and counts a null part as hidden. The look methods use it to
// tell which of two alternative parts, such as shirt and gkShirt, is being worn.
bool PlayerModel::Shown(Part part) {
    return part && part->ActiveSelf();
}

void PlayerModel::Show(Part part, bool shown) {
    if (part)
        part->SetActive(shown);
}

// Hands out the renderer's shared material, not a copy. Changing it in place affects whatever else
// uses that material, so code that tints takes a Copy first or relies on the part already having
// its own.
MaterialPtr PlayerModel::MaterialOf(Part part) {
    auto* renderer = part ? part->GetComponent<platform::MeshRenderer>() : nullptr;
    return renderer ? renderer->SharedMaterial() : nullptr;
}

// Does nothing for a null part or one without a MeshRenderer, which lets the dressing code skip
// those checks.
void PlayerModel::SetMaterial(Part part, MaterialPtr material) {
    if (auto* renderer = part ? part->GetComponent<platform::MeshRenderer>() : nullptr)
        renderer->SetSharedMaterial(std::move(material));
}

// ---- lifecycle -------------------------------------------------------------------------------------

void PlayerModel::Awake() {
    anim = GetSceneObject().GetComponent<platform::Animator>();
    if (playerBall)
        SetAnimBall();
    if (!playerModelSpotLight)
        return;
    // On the training page the spot light is switched off and stays a child. Elsewhere, also when
    // there is no page manager, it is taken out of the model's hierarchy with its world pose kept,
    // so it no longer follows the model.
    auto* pages = PageManager::Instance();
    bool training = pages && pages->CurrentPageInfo().PageState == PageState::MINIGAME_TRAINING;
    if (training)
        Show(playerModelSpotLight, false);
    else
        platform::Transform3D(*playerModelSpotLight).SetParentKeepingWorldPose(nullptr);
}

void PlayerModel::OnEnable() {
    // Acts only after an OnDisable has set the flag; the first enable leaves the light as Awake
    // arranged it.
    if (!playerModelSpotLight || !disabled)
        return;
    auto* pages = PageManager::Instance();
    bool hiddenHere =
        pages && (pages->CurrentPageInfo().PageState == PageState::MINIGAME_TRAINING ||
                  pages->CurrentPageInfo().PageState == PageState::MATCHES_NEXTMATCH_MATCH_CENTER);
    // On a page that hides the light the flag stays set, so a later enable on another page can
    // still bring the light back.
    if (!hiddenHere) {
        Show(playerModelSpotLight, true);
        disabled = false;
    }
}

void PlayerModel::OnDisable() {
    if (!playerModelSpotLight)
        return;
    // A detached light is not switched off along with the model, so it is hidden by hand and the
    // flag records that OnEnable has to restore it.
    Show(playerModelSpotLight, false);
    disabled = true;
}

void PlayerModel::OnDestroy() {
    // A pending freeze calls back into this object, so it is cancelled before the object goes.
    CancelFreeze();
    // The spot light lives apart from the model in the scene, so it goes with it by hand.
    if (playerModelSpotLight && !playerModelSpotLight->IsChildOf(&GetSceneObject()))
        playerModelSpotLight->Destroy();
    playerModelSpotLight = nullptr;
    savedMaterials.clear();
    savedGhostMaterials.clear();
}

void PlayerModel::Update() {
    if (!drawBlobShadow_ || !shadowPlane || !shadowCastOrigin)
        return;
    // The shadow takes x and z from the body point that casts it but its height from the model's
    // root, lifted by 0.0025. It therefore follows a moving body sideways and stays at floor level
    // when the body rises.
    auto origin = shadowCastOrigin->GetTransform().Position();
    auto y = GetSceneObject().GetTransform().Position().y;
    shadowPlane->GetTransform().SetPosition({origin.x, y + 0.0025f, origin.z});
}

// ---- reset -----------------------------------------------------------------------------------------

void PlayerModel::Reset() {
    // Hides the parts and clears the state flags but leaves materials and the currentActive
    // pointers as they are. It also sets the special state to NONE, so a caller that wants an
    // energy state has to set it after dressing.
    RemoveAllItems();
    currentSpecialState = SpecialStates::NONE;
    for (Part effect : {overclockedEffect, cryoChargePortrait, cryoChargeLandscape, noEnergyPortrait,
                        noEnergyLandScape, cryoCharge2D, noEnergy2D})
        Show(effect, false);
    isEmptyBot = false;
    Show(emptyRobotObj, false);
    // SetFaceStructure needs these bones, and dressing starts with Reset, so the lookup is done
    // here.
    FindFaceBones();
    DisableAllGameObjects();
}

void PlayerModel::FindFaceBones() {
    // Head doubles as the mark that the search has been done: once it is found, later resets skip
    // the walk. Without a rig nothing is looked up and the bones stay null, which SetFaceStructure
    // tolerates.
    if (xyzScalableBones.Head || !rigTransform)
        return;
    auto& b = xyzScalableBones;
    const std::pair<const char*, Part*> names[] = {
        {"Head", &b.Head},
        {"LeftEarAdjust", &b.LeftEarAdjust},
        {"RightEarAdjust", &b.RightEarAdjust},
        {"LeftLowMaxilarAdjust", &b.LeftLowMaxilarAdjust},
        {"RightLowMaxilarAdjust", &b.RightLowMaxilarAdjust},
        {"NoseMiddleAdjust", &b.NoseMiddleAdjust},
        {"NoseBaseAdjust", &b.NoseBaseAdjust},
        {"NoseTopAdjust", &b.noseTopAdjust},
        {"RightNoseAdjust", &b.RightNoseAdjust},
        {"LeftNoseAdjust", &b.LeftNoseAdjust},
        {"LipsSuperiorAdjust", &b.LipsSuperiorAdjust},
        {"LipsInferiorAdjust", &b.LipsInferiorAdjust},
        {"LeftLipsAdjust", &b.LeftLipsAdjust},
        {"RightLipsAdjust", &b.RightLipsAdjust},
        {"LeftLipsSuperiorMiddleAdjust", &b.LeftLipsSuperiorMiddleAdjust},
        {"RightLipsSuperiorMiddleAdjust", &b.RightLipsSuperiorMiddleAdjust},
        {"LeftLipsInferiorAdjust", &b.LeftLipsInferiorAdjust},
        {"RightLipsInferiorAdjust", &b.RightLipsInferiorAdjust},
    };
    // Depth-first walk over the whole rig. It is a std::function so that it can call itself.
    // Should two nodes share a name, the one visited last is kept.
    std::function<void(Part)> walk = [&](Part node) {
        for (const auto& [name, field] : names)
            if (node->Name() == name)
                *field = node;
        for (const auto& child : node->Children())
            walk(child.get());
    };
    walk(rigTransform);
}

void PlayerModel::DisableAllGameObjects() {
    Show(emptyRobotObj, false);
    DisableGameObjectHead();
    if (auto* skinned = eyes ? eyes->GetComponent<platform::SkinnedMeshRenderer>() : nullptr)
        skinned->updateWhenOffscreen = true;
    for (Part part : {robotArms, robotKnees, arms, poloNeck, shirt, knees, shorts, socks, boots, captainShirt,
                      captainBracelet, gkShirt, gkGloves, shirtStatic})
        Show(part, false);
}

// Hides every head and hair in the lists, not just the current ones, so whatever an earlier
// dressing showed is gone before the next begins.
void PlayerModel::DisableGameObjectHead() {
    for (const auto* list : {&heads, &robotHeads, &hairStyles, &facialHairStyles})
        for (Part part : *list)
            Show(part, false);
    Show(eyes, false);
    Show(mouth, false);
}

// ---- dressing --------------------------------------------------------------------------------------

void PlayerModel::SetPlayer(std::shared_ptr<const Player> player, ViewModes mode,
                            std::optional<std::string> chosenPose, float chosenTime) {
    // The stone pose follows the reset so that a null player, or one without appearance, leaves a
    // hidden model in a neutral pose and not in the last player's.
    Reset();
    StonePose();
    if (!player)
        return;
    if (mode != ViewModes::FULL && player->isEmptyBot) {
        SetPlayerEmptyRobot();
        return;
    }
    if (!player->appearance)
        return;
    auto& a = *player->appearance;
    int m = static_cast<int>(mode);
    // Mode values beyond FACE_DNA are also treated as full body. SHIRT gets the shirt alone, and
    // the remaining modes share the upper body.
    if (mode == ViewModes::FULL || m > static_cast<int>(ViewModes::FACE_DNA)) {
        FullBody(a, player->isGoalkeeper, static_cast<int>(player->Rarity), &chosenPose, chosenTime);
        // Items come after the clothes because some of them override clothing: nitro boots and
        // thermal gloves replace materials the kit has just set, and the hyper helmet hides the
        // hair that was just shown.
        SetItems(player->EquippedPlayerItems);
    } else if (mode == ViewModes::SHIRT) {
        ShirtOnly(a, player->isGoalkeeper);
    } else {
        SetUpperBodyPlayer(a, player->isGoalkeeper);
        SetItems(player->EquippedPlayerItems);
    }
}

// The view mode is ignored: the card shows the full body with items. SetPlayerFullyStatic does the
// same without items.
void PlayerModel::SetPlayer3DCard(std::shared_ptr<const Player> player, ViewModes) {
    StaticBody(player.get(), true);
}

void PlayerModel::SetPlayerFullyStatic(std::shared_ptr<const Player> player, ViewModes) {
    StaticBody(player.get(), false);
}

void PlayerModel::StaticBody(const Player* player, bool withItems) {
    Reset();
    if (!player)
        return;
    if (player->isEmptyBot) {
        SetPlayerEmptyRobot();
        return;
    }
    if (!player->appearance)
        return;
    // A null pose pointer tells FullBody to leave the animator alone, unlike a pointer to an empty
    // optional, which asks for the pose that goes with the rarity.
    FullBody(*player->appearance, player->isGoalkeeper, static_cast<int>(player->Rarity), nullptr, 0);
    if (withItems)
        SetItems(player->EquippedPlayerItems);
}

void PlayerModel::SetPlayerEmptyRobot() {
    // Callers may have reset already, but this method can also be used alone. The reset clears
    // isEmptyBot, which is why the flag is set at the very end.
    Reset();
    EmptyRobotPose();
    Show(emptyRobotObj, true);
    Show(At(robotHeads, 0), true);
    // The bare chassis in the first robot type's metal, its eyes lit: a robot waiting to be made.
    const auto metal = MatAt(PlayerModelAssets::Instance().skinTypeMaterials, 0);
    SetMaterial(emptyRobotObj, metal);
    SetMaterial(At(robotHeads, 0), metal);
    Show(eyes, true);
    // While this is set, BeginKit, SetAsUnknown and RevertUnknown return early, so the bare robot
    // is neither given a kit nor the unknown look.
    isEmptyBot = true;
}

// The order matters: SetRobotType gives the limbs their base material and SetHead gives the head
// its own copy, and SetSkinColor then replaces the first and tints the second. Called earlier, the
// skin colour would be overwritten or land on the previous head.
void PlayerModel::FullBody(PlayerAppearance& a, bool gk, int rarity, const std::optional<std::string>* pose,
                           float chosenTime) {
    if (gk) {
        Show(gkShirt, true);
        Show(gkGloves, true);
    } else {
        Show(shirt, true);
    }
    Show(shorts, true);
    Show(socks, true);
    Show(boots, true);
    Show(poloNeck, a.kit && a.kit->polo_collar);
    SetRobotType(a.robotType, gk);
    SetHead(a);
    SetHairStyle(a);
    SetFacialHair(a);
    FullKitFromAppearance(a.kit.get(), gk);
    // Only types from 7 up have a skin colour; lower types keep the material of their type.
    if (static_cast<int>(a.robotType) > 6)
        SetSkinColor(a.skin_color);
    if (!pose)
        return;
    // Three cases: no pointer leaves the pose alone, an empty optional picks the pose by rarity,
    // and a value names the pose. Rarity 1 takes the first table entry and rarity 3 the third; a
    // rarity above the table's length takes the last.
    if (!pose->has_value()) {
        const auto& table = gk ? arrayOfPosesStaticGK : arrayOfPosesStaticOutField;
        int index = std::clamp(rarity - 1, 0, static_cast<int>(table.size()) - 1);
        if (!table.empty())
            PlayerPose(table[static_cast<std::size_t>(index)]);
    } else if (chosenTime > 0.05f) {
        // A time of 0.05 or less counts as no time chosen and goes through PlayerPose, which
        // passes 99. With 0.5 the pose is played from 0.5.
        PlayerPoseFreezeAtTime(**pose, chosenTime);
    } else {
        PlayerPose(**pose);
    }
}

void PlayerModel::SetUpperBodyPlayer(PlayerAppearance& a, bool gk) {
    Show(gk ? gkShirt : shirt, true);
    if (gk)
        Show(gkGloves, true);
    Show(poloNeck, a.kit && a.kit->polo_collar);
    SetRobotType(a.robotType, gk);
    // SetRobotType has just shown one of the two knee parts, so both are hidden after it. The rest
    // of the lower body is already off from the reset in SetPlayer.
    Show(knees, false);
    Show(robotKnees, false);
    SetHead(a);
    SetHairStyle(a);
    SetFacialHair(a);
    if (a.kit)
        KitShirt(gk ? gkShirt : shirt, *a.kit, gk);
    if (static_cast<int>(a.robotType) > 6)
        SetSkinColor(a.skin_color);
}

void PlayerModel::ShirtOnly(PlayerAppearance& a, bool gk) {
    Show(poloNeck, a.kit && a.kit->polo_collar);
    // An outfield shirt alone uses the separate shirtStatic object and not the shirt worn on the
    // body; a keeper's uses gkShirt in both cases.
    Part part = gk ? gkShirt : shirtStatic;
    Show(part, true);
    if (a.kit)
        KitShirt(part, *a.kit, gk);
}

// Shows a bare kit without a player, so it does the reset and the neutral pose itself, where
// ShirtOnly relies on SetPlayer for both.
void PlayerModel::SetShirtOnly(const ClubKit& kit, bool isGK) {
    Reset();
    StonePose();
    Show(poloNeck, kit.polo_collar);
    Part part = isGK ? gkShirt : shirtStatic;
    Show(part, true);
    KitShirt(part, kit, isGK);
}

void PlayerModel::SetRobotType(RobotType type, bool isGK) {
    currentRobotType = type;
    int t = static_cast<int>(type);
    const auto& assets = PlayerModelAssets::Instance();
    // A negative type keeps the limb materials as they are and ends up with robot limbs below.
    // Types above 7 share the material of type 7.
    if (t >= 0) {
        auto material = MatAt(assets.skinTypeMaterials, std::min(t, 7));
        SetMaterial(robotArms, material);
        SetMaterial(robotKnees, material);
    }
    // Limbs turn human one after the other: type 4 has robot arms and knees, type 5 robot arms
    // with human knees, and type 6 both human.
    bool humanArms = t >= 6, humanKnees = t >= 5;
    Show(arms, humanArms);
    Show(robotArms, !humanArms);
    Show(knees, humanKnees);
    Show(robotKnees, !humanKnees);
    // A keeper shows neither pair of arms, whatever the type, so this has to follow the choice
    // above.
    if (isGK) {
        Show(arms, false);
        Show(robotArms, false);
    }
}

void PlayerModel::SetHead(PlayerAppearance& a) {
    Show(eyes, true);
    Show(mouth, true);
    int type = static_cast<int>(a.robotType);
    const auto& assets = PlayerModelAssets::Instance();
    Part head = nullptr;
    // Types 0 to 2 use the robot head of the same index, and type 2 needs the object at index 3 as
    // well. From type 3 on the head comes from the heads list.
    if (type >= 0 && type <= 2) {
        head = At(robotHeads, type);
        if (type == 2)
            Show(At(robotHeads, 3), true);
    } else if (type >= 3) {
        // The corrected index is written back into the appearance, which the player object shares,
        // so later dressings start from the valid value and do not log it again.
        a.head_type = Clamp(a.head_type, heads.size(), "head type");
        char name[16];
        // Heads are matched by object name and not by list position: head type 7 looks for
        // "Head_F07". The order of the heads list therefore does not matter here.
        std::snprintf(name, sizeof name, "Head_F%02d", a.head_type);
        for (Part candidate : heads)
            if (candidate && candidate->Name() == name)
                head = candidate;
        if (head) {
            auto base = MatAt(assets.headTypeMaterials, std::min(type, 7));
            // Every head gets its own copy: the shared material changed in place would give every
            // model the skin of the last one dressed.
            auto material = base ? base->Copy() : nullptr;
            // Type 7 is the one type whose head texture is chosen separately; the others look as
            // their type's material does.
            if (material && type == 7) {
                a.head_texture = Clamp(a.head_texture, assets.headSkinTypeTextures.size(), "head texture");
                if (!assets.headSkinTypeTextures.empty())
                    material->SetTexture(
                        "_Diffuse", assets.headSkinTypeTextures[static_cast<std::size_t>(a.head_texture)]);
            }
            SetMaterial(head, material);
        }
    }
    if (head)
        currentActiveHead = head;
    // With no matching head, or a negative type, the first robot head is shown so that the model
    // is not left headless.
    Show(head ? head : At(robotHeads, 0), true);
    Show(nisseHueObj, IsChristmas());
    SetFaceStructure(a.face.get());
}

// Hair begins at type 4 and facial hair at type 5. Below that the style in the appearance is
// ignored, and the parts stay hidden from the reset.
void PlayerModel::SetHairStyle(PlayerAppearance& a) {
    if (static_cast<int>(a.robotType) >= 4)
        DressHair(a, a.hair_style, hairStyles, currentActiveHair, "hair style");
}

void PlayerModel::SetFacialHair(PlayerAppearance& a) {
    if (static_cast<int>(a.robotType) >= 5)
        DressHair(a, a.facial_hair, facialHairStyles, currentActiveFacialHair, "facial hair");
}

// Shared by hair and facial hair; style and current are references, so the clamped style goes back
// into the appearance and the chosen part into the matching currentActive field. Style 0 means
// none and returns before anything is shown.
void PlayerModel::DressHair(PlayerAppearance& a, int& style, const std::vector<Part>& styles, Part& current,
                            const char* what) {
    style = Clamp(style, styles.size(), what);
    if (style > 0)
        current = At(styles, style);
    if (!current || style <= 0)
        return;
    // The cleaned colour is stored back without its '#', and the parsed result goes through
    // hexColor, a scratch member that MakeKitMaterial overwrites too. Read it right after parsing.
    a.hair_color = WithoutHash(a.hair_color);
    Show(current, true);
    ParseHtmlColor("#" + a.hair_color, hexColor);
    auto base = MaterialOf(current);
    // The tint goes on a copy, so other models with the same hair keep their colour. A part
    // without a material gets a new one made from the tint shader.
    auto material = base ? base->Copy() : platform::Material::Create(PlayerModelAssets::TINT_SHADER);
    material->SetColor("_ColorMult", hexColor);
    SetMaterial(current, material);
}

// Expects SetRobotType and the head to be done already. Arms and knees share one tinted copy of
// the type 7 skin, and the visible head takes the same tint.
void PlayerModel::SetSkinColor(int c) {
    const auto& assets = PlayerModelAssets::Instance();
    auto base = MatAt(assets.skinTypeMaterials, 7);
    if (!base)
        return;
    auto skin = base->Copy();
    c = Clamp(c, assets.skinColorTypeForMaterials.size(), "skin colour");
    if (!assets.skinColorTypeForMaterials.empty())
        skin->SetColor("_ColorMult", assets.skinColorTypeForMaterials[static_cast<std::size_t>(c)]);
    SetMaterial(arms, skin);
    SetMaterial(knees, skin);
    // The head's material is changed in place, which is right only because dressing gave a type 7
    // head its own copy. The colour is read back from the limb skin, so head and limbs match even
    // when the colour list is empty.
    if (auto head = MaterialOf(currentActiveHead))
        head->SetColor("_ColorMult", skin->GetColor("_ColorMult"));
}

void PlayerModel::SetFaceStructure(const PlayerAppearance::Face* face) {
    // Without face data the bones keep the scale they have; Reset does not bring them back to a
    // neutral size.
    if (!face)
        return;
    // Face values are 0 to 1; the bones take the scale ranges of the configuration's bone table.
    const auto& ranges = PlayerModelConfig::Instance().boneScales;
    auto& b = xyzScalableBones;
    auto scale = [](Part bone, float v, PlayerModelConfig::Range range) {
        if (!bone)
            return;
        // One factor is used for all three axes. In a range of 0.8 to 1.2, a value of 0.5 gives
        // 1.0, and 1.4 is first cut to 1 and gives 1.2.
        v = std::clamp(v, 0.0f, 1.0f);
        float s = range.first + v * (range.second - range.first);
        bone->GetTransform().SetLocalScale({s, s, s});
    };
    scale(b.Head, face->head, ranges.xyzHeadScale);
    scale(b.LeftEarAdjust, face->ears, ranges.xyzEarsScale);
    scale(b.RightEarAdjust, face->ears, ranges.xyzEarsScale);
    scale(b.noseTopAdjust, face->nose_top, ranges.xyzNoseTopScale);
    scale(b.NoseMiddleAdjust, face->nose_mid, ranges.xyzNoseMiddleScale);
    scale(b.NoseBaseAdjust, face->nose_base, ranges.xyzNoseBaseScale);
    scale(b.LeftNoseAdjust, face->nose_sides, ranges.xyzNoseSidesScale);
    scale(b.RightNoseAdjust, face->nose_sides, ranges.xyzNoseSidesScale);
    scale(b.LeftLowMaxilarAdjust, face->maxilars, ranges.xyzMaxilarScale);
    scale(b.RightLowMaxilarAdjust, face->maxilars, ranges.xyzMaxilarScale);
    // The lips_side value drives the corners and the whole upper lip, five bones in all, while
    // lips_inf drives the three bones of the lower lip.
    scale(b.LeftLipsAdjust, face->lips_side, ranges.xyzSuperiorLipsScale);
    scale(b.RightLipsAdjust, face->lips_side, ranges.xyzSuperiorLipsScale);
    scale(b.LeftLipsSuperiorMiddleAdjust, face->lips_side, ranges.xyzSuperiorLipsScale);
    scale(b.RightLipsSuperiorMiddleAdjust, face->lips_side, ranges.xyzSuperiorLipsScale);
    scale(b.LipsSuperiorAdjust, face->lips_side, ranges.xyzSuperiorLipsScale);
    scale(b.LipsInferiorAdjust, face->lips_inf, ranges.xyzLowerLipsScale);
    scale(b.LeftLipsInferiorAdjust, face->lips_inf, ranges.xyzLowerLipsScale);
    scale(b.RightLipsInferiorAdjust, face->lips_inf, ranges.xyzLowerLipsScale);
}

// Builds a new material on each call, so the result can be given to one model without recolouring
// others. Returns null when the asset for the kind is missing.
MaterialPtr PlayerModel::MakeKitMaterial(std::string patternName, std::string color1, std::string color2,
                                         std::string color3, PlayerModelMaterialType type) {
    const auto& assets = PlayerModelAssets::Instance();
    MaterialPtr base = type == PlayerModelMaterialType::GKMAT   ? assets.playerOutfitGKMaterial
                       : type == PlayerModelMaterialType::BOOTS ? assets.playerOutfitBootsMaterial
                                                                : assets.playerOutfitMaterial;
    if (!base)
        return nullptr;
    auto material = base->Copy();
    std::shared_ptr<const platform::Texture> pattern;
    // The pattern is found by texture name and the first match wins. An unknown name leaves the
    // pattern null, and the colours are still set.
    for (const auto& texture : assets.outfitTexturesFP)
        if (texture && texture->Name() == patternName) {
            pattern = texture;
            break;
        }
    material->SetTexture("_MainTexture", pattern);
    color1 = WithoutHash(color1);
    color2 = WithoutHash(color2);
    color3 = WithoutHash(color3);
    // The colour numbers do not follow the channel order: colour 2 goes to the R channel of the
    // pattern, colour 3 to G and colour 1 to B. Swapping them would exchange the kit's main and
    // detail colours.
    ParseHtmlColor("#" + color2, hexColor);
    material->SetColor("_ColorR", hexColor);
    ParseHtmlColor("#" + color3, hexColor);
    material->SetColor("_ColorG", hexColor);
    ParseHtmlColor("#" + color1, hexColor);
    material->SetColor("_ColorB", hexColor);
    return material;
}

void PlayerModel::FullKitFromAppearance(const ClubKit* k, bool gk) {
    using T = PlayerModelMaterialType;
    if (k) {
        if (gk) {
            SetMaterial(gkShirt, MakeKitMaterial(k->shirt_pattern, k->shirt_color_1, k->shirt_color_2,
                                                 k->shirt_color_3, T::GKMAT));
            SetMaterial(gkGloves, standardGKGloves);
        } else {
            SetMaterial(shirt, MakeKitMaterial(k->shirt_pattern, k->shirt_color_1, k->shirt_color_2,
                                               k->shirt_color_3, T::PLAYERMAT));
        }
        // An empty pattern means the kit says nothing about this garment, so the material already
        // on it stays.
        if (!k->shorts_pattern.empty())
            SetMaterial(shorts, MakeKitMaterial(k->shorts_pattern, k->shorts_color_1, k->shorts_color_2,
                                                k->shorts_color_3, T::PLAYERMAT));
        if (!k->socks_pattern.empty())
            SetMaterial(socks, MakeKitMaterial(k->socks_pattern, k->socks_color_1, k->socks_color_2,
                                               k->socks_color_3, T::PLAYERMAT));
    }
    // Done with or without a kit. It also takes off nitro boots left from an earlier player, since
    // those are a material and hiding the item objects does not remove them.
    SetMaterial(boots, standardBoots);
    // The collar has no pattern or colours of its own and takes those of the shorts. The other kit
    // methods do the same.
    if (k && k->polo_collar)
        SetMaterial(poloNeck, MakeKitMaterial(k->shorts_pattern, k->shorts_color_1, k->shorts_color_2,
                                              k->shorts_color_3, T::PLAYERMAT));
}

void PlayerModel::KitShirt(Part part, const ClubKit& k, bool gk) {
    using T = PlayerModelMaterialType;
    if (!k.shirt_pattern.empty())
        SetMaterial(part, MakeKitMaterial(k.shirt_pattern, k.shirt_color_1, k.shirt_color_2, k.shirt_color_3,
                                          gk ? T::GKMAT : T::PLAYERMAT));
    if (k.polo_collar)
        SetMaterial(poloNeck, MakeKitMaterial(k.shorts_pattern, k.shorts_color_1, k.shorts_color_2,
                                              k.shorts_color_3, T::PLAYERMAT));
}

// Changes materials only and shows or hides nothing. Unlike FullKitFromAppearance it leaves boots
// and gloves alone, so boots or gloves from equipped items survive a change of kit.
void PlayerModel::FullKitFromClubKit(const ClubKit& k, bool gk) {
    using T = PlayerModelMaterialType;
    if (!k.shirt_pattern.empty())
        SetMaterial(gk ? gkShirt : shirt, MakeKitMaterial(k.shirt_pattern, k.shirt_color_1, k.shirt_color_2,
                                                          k.shirt_color_3, gk ? T::GKMAT : T::PLAYERMAT));
    if (!k.shorts_pattern.empty())
        SetMaterial(shorts, MakeKitMaterial(k.shorts_pattern, k.shorts_color_1, k.shorts_color_2,
                                            k.shorts_color_3, T::PLAYERMAT));
    if (!k.socks_pattern.empty())
        SetMaterial(socks, MakeKitMaterial(k.socks_pattern, k.socks_color_1, k.socks_color_2, k.socks_color_3,
                                           T::PLAYERMAT));
    if (k.polo_collar)
        SetMaterial(poloNeck, MakeKitMaterial(k.shorts_pattern, k.shorts_color_1, k.shorts_color_2,
                                              k.shorts_color_3, T::PLAYERMAT));
}

// Common start of both SetKit methods; false means the model is an empty robot and must not be
// dressed. The static shirt is hidden so that a model last used for a shirt picture does not show
// two shirts.
bool PlayerModel::BeginKit(bool isGK, bool randomizeModel, const PlayerModelData* preset) {
    if (isEmptyBot)
        return false;
    if (Shown(shirtStatic))
        Show(shirtStatic, false);
    // Randomizing resets the whole model, so it has to come before the kit's materials and collar
    // are set.
    if (randomizeModel)
        RandomizeModel(isGK, preset);
    return true;
}

void PlayerModel::SetKit(const ClubKit& kit, bool isGK, bool randomizeModel, const PlayerModelData* preset) {
    // The kit and role are stored before the check, so they are remembered even when an empty
    // robot refuses the kit.
    kit_ = std::make_shared<ClubKit>(kit);
    isGK_ = isGK;
    if (!BeginKit(isGK, randomizeModel, preset))
        return;
    Show(poloNeck, kit.polo_collar);
    FullKitFromClubKit(kit, isGK);
}

void PlayerModel::SetKit(PlayerAppearance& a, bool isGK, bool randomizeModel, const PlayerModelData* preset) {
    if (!BeginKit(isGK, randomizeModel, preset))
        return;
    if (isGK) {
        Show(arms, false);
        Show(robotArms, false);
        Show(shirt, false);
        Show(gkShirt, true);
        Show(gkGloves, true);
    } else {
        // Type 4 gets human arms here, unlike SetRobotType: kept as the game has it.
        bool human = a.robotType == RobotType::ROBOT_TIER_FOUR;
        Show(arms, human);
        Show(robotArms, !human);
        Show(gkShirt, false);
        Show(gkGloves, false);
        Show(shirt, true);
    }
    Show(poloNeck, a.kit && a.kit->polo_collar);
    FullKitFromAppearance(a.kit.get(), isGK);
}

// Builds a body without a player, from the preset or by chance, and leaves the kit to the caller.
// The preset branch returns on its own, and the random hair further down belongs to models without
// a preset.
void PlayerModel::RandomizeModel(bool isGK, const PlayerModelData* preset) {
    using platform::Random;
    Reset();
    for (Part part : {shirt, shorts, socks, boots})
        Show(part, true);
    int type, headIndex;
    if (preset) {
        type = preset->robotType;
        headIndex = preset->headType;
    } else {
        type = Random::Range(0, 5);
        // The upper bound is at least 1, so the range stays valid with an empty head list; At then
        // returns null and no head is shown.
        headIndex = Random::Range(0, std::max(1, static_cast<int>(heads.size())));
    }
    SetRobotType(static_cast<RobotType>(type), isGK);
    if (type < 3) {
        Part head = At(robotHeads, type);
        Show(head, true);
        if (type == 2)
            Show(At(robotHeads, 3), true);
        // Set before any head material is touched, because the material code below and
        // SetSkinColor both work on currentActiveHead.
        currentActiveHead = head;
    } else {
        headIndex = Clamp(headIndex, heads.size(), "head type");
        Part head = At(heads, headIndex);
        Show(head, true);
        currentActiveHead = head;
    }
    Show(eyes, true);
    Show(mouth, true);
    const auto& assets = PlayerModelAssets::Instance();
    // Per-model copies: the shared head materials changed in place would recolour every model.
    auto ownCopy = [](const MaterialPtr& m) { return m ? m->Copy() : nullptr; };
    if (preset) {
        if (preset->hasHair && preset->hairType != 0) {
            currentActiveHair = At(hairStyles, Clamp(preset->hairType, hairStyles.size(), "hair style"));
            Show(currentActiveHair, true);
            // Hair from a preset uses a ready material from the list, picked by index, where
            // DressHair tints a copy from a colour string. Hair and facial hair share the preset's
            // one colour index.
            SetMaterial(currentActiveHair,
                        MatAt(assets.hairTypeMaterials,
                              Clamp(preset->hairColor, assets.hairTypeMaterials.size(), "hair colour")));
        } else if (!preset->hasHair) {
            Show(currentActiveHair, false);
        }
        if (preset->hasFacialHair && preset->facialHairType > 0) {
            currentActiveFacialHair =
                At(facialHairStyles, Clamp(preset->facialHairType, facialHairStyles.size(), "facial hair"));
            Show(currentActiveFacialHair, true);
            SetMaterial(currentActiveFacialHair,
                        MatAt(assets.hairTypeMaterials,
                              Clamp(preset->hairColor, assets.hairTypeMaterials.size(), "hair colour")));
        } else {
            Show(currentActiveFacialHair, false);
        }
        // Only type 3 and types from 7 up get a head material here; types 4 to 6 keep the one
        // their head already has.
        if (type == 3) {
            SetMaterial(currentActiveHead, ownCopy(MatAt(assets.headTypeMaterials, 3)));
        } else if (type >= 7) {
            auto head = ownCopy(MatAt(assets.headTypeMaterials, 7));
            if (head && !assets.headSkinTypeTextures.empty())
                // The preset path writes the head skin under "_ColorMult", as the game does.
                head->SetTexture(
                    "_ColorMult",
                    assets.headSkinTypeTextures[static_cast<std::size_t>(
                        Clamp(preset->headTexture, assets.headSkinTypeTextures.size(), "head texture"))]);
            SetMaterial(currentActiveHead, head);
            // Has to follow the line above: it tints the head's material in place, and that must
            // be the copy just made.
            SetSkinColor(preset->skinColor);
        }
        return;
    }
    // One material is drawn for both hair and beard, so they match when both turn up. Robot heads,
    // types below 3, get neither.
    int hairMaterial = Random::Range(0, std::max(1, static_cast<int>(assets.hairTypeMaterials.size())));
    auto material = MatAt(assets.hairTypeMaterials, hairMaterial);
    if (Random::Range(0, 4) == 3 && type >= 3 && !hairStyles.empty()) {
        currentActiveHair = At(hairStyles, Random::Range(0, static_cast<int>(hairStyles.size())));
        Show(currentActiveHair, true);
        SetMaterial(currentActiveHair, material);
    }
    if (Random::Range(0, 4) == 3 && type >= 3 && !facialHairStyles.empty()) {
        currentActiveFacialHair =
            At(facialHairStyles, Random::Range(0, static_cast<int>(facialHairStyles.size())));
        Show(currentActiveFacialHair, true);
        SetMaterial(currentActiveFacialHair, material);
    }
    if (type == 3)
        SetMaterial(currentActiveHead, ownCopy(MatAt(assets.headTypeMaterials, 3)));
}

// ---- whole-body looks ------------------------------------------------------------------------------

void PlayerModel::SetAsGhost() {
    // A second call without a revert would save the ghost material as the original, so the first
    // ghost look is undone beforehand.
    if (!savedGhostMaterials.empty())
        RevertGhost();
    // The order fixes the index RevertGhost reads: 0 is the worn shirt, 1 to 8 the body parts and
    // head, 9 the hair, 10 the facial hair, 11 the collar and 13 the gloves. Missing parts save
    // the shirt's material to keep the positions.
    const Part slots[] = {Shown(gkShirt) ? gkShirt : shirt, arms, knees, shorts, socks, boots, eyes, mouth,
                          currentActiveHead, currentActiveHair ? currentActiveHair : shirt,
                          currentActiveFacialHair ? currentActiveFacialHair : shirt,
                          Shown(poloNeck) ? poloNeck : shirt, shirt,
                          // The gloves get the ghost look shown or not, so their own material is kept
                          // (saving the shirt's for hidden gloves would dress them in it on revert).
                          gkGloves ? gkGloves : shirt};
    for (Part part : slots)
        savedGhostMaterials.push_back(MaterialOf(part));
    for (Part part : {slots[0], arms, knees, shorts, socks, boots, eyes, mouth, currentActiveHead})
        SetMaterial(part, ghostPlayerMaterial);
    if (currentActiveHair)
        SetMaterial(currentActiveHair, ghostPlayerMaterial);
    if (currentActiveFacialHair)
        SetMaterial(currentActiveFacialHair, ghostPlayerMaterial);
    if (Shown(poloNeck))
        SetMaterial(poloNeck, ghostPlayerMaterial);
    SetMaterial(gkGloves, ghostPlayerMaterial);
}

void PlayerModel::RevertGhost() {
    // SetAsGhost saves 14 entries, so a shorter list is no complete set and is dropped without
    // touching the model.
    if (savedGhostMaterials.size() < 14) {
        savedGhostMaterials.clear();
        return;
    }
    auto& s = savedGhostMaterials;
    SetMaterial(Shown(gkShirt) ? gkShirt : shirt, s[0]);
    const Part middle[] = {arms, knees, shorts, socks, boots, eyes, mouth, currentActiveHead};
    // Entry 0 was the shirt, so these eight parts sit one place further on: arms at 1, the head at
    // 8.
    for (int i = 0; i < 8; ++i)
        SetMaterial(middle[i], s[static_cast<std::size_t>(i + 1)]);
    if (currentActiveHair)
        SetMaterial(currentActiveHair, s[9]);
    if (currentActiveFacialHair)
        SetMaterial(currentActiveFacialHair, s[10]);
    if (Shown(poloNeck))
        SetMaterial(poloNeck, s[11]);
    SetMaterial(gkGloves, s[13]);
    s.clear();
}

// Gives the part whose material is saved under a slot number. Where a model does not wear the
// part, the shirt stands in so that the slots keep their places; RevertUnknown uses the same
// numbering.
Part PlayerModel::SelectUnknownSlot(int slot) const {
    switch (slot) {
    case 0:
        return Shown(shirt) ? shirt : Shown(gkShirt) ? gkShirt : shirt;
    case 1:
        return Shown(arms) ? arms : Shown(robotArms) ? robotArms : shirt;
    case 2:
        return Shown(knees) ? knees : Shown(robotKnees) ? robotKnees : shirt;
    case 3:
        return shorts;
    case 4:
        return socks;
    case 5:
        return boots;
    case 6:
        return eyes;
    case 7:
        return mouth;
    case 8:
        return currentActiveHead;
    case 9:
        return currentActiveHair ? currentActiveHair : shirt;
    case 10:
        return currentActiveFacialHair ? currentActiveFacialHair : shirt;
    case 11:
        return Shown(poloNeck) ? poloNeck : shirt;
    default:
        return Shown(gkGloves) ? gkGloves : shirt;
    }
}

void PlayerModel::SetAsUnknown() {
    if (isEmptyBot)
        return;
    if (!savedMaterials.empty())
        RevertUnknown();
    // The materials have to be saved before the first put below, or the unknown material itself
    // would be stored.
    for (int slot = 0; slot < 13; ++slot)
        savedMaterials.push_back(MaterialOf(SelectUnknownSlot(slot)));
    auto put = [this](Part part) { SetMaterial(part, unknownPlayerMaterial); };
    // Only the first shown part of each pair is changed, the same one whose material
    // SelectUnknownSlot saved.
    for (Part part : {shirt, gkShirt})
        if (Shown(part)) {
            put(part);
            break;
        }
    for (Part part : {arms, robotArms})
        if (Shown(part)) {
            put(part);
            break;
        }
    for (Part part : {knees, robotKnees})
        if (Shown(part)) {
            put(part);
            break;
        }
    for (Part part : {shorts, socks, boots, eyes, mouth, currentActiveHead})
        put(part);
    if (currentActiveHair)
        put(currentActiveHair);
    if (currentActiveFacialHair)
        put(currentActiveFacialHair);
    if (Shown(poloNeck))
        put(poloNeck);
    if (Shown(gkGloves))
        put(gkGloves);
}

void PlayerModel::RevertUnknown() {
    if (isEmptyBot || savedMaterials.empty())
        return;
    auto restore = [this](int slot, Part part) {
        if (part && slot < static_cast<int>(savedMaterials.size()))
            SetMaterial(part, savedMaterials[static_cast<std::size_t>(slot)]);
    };
    restore(0, Shown(shirt) ? shirt : Shown(gkShirt) ? gkShirt : nullptr);
    restore(1, Shown(arms) ? arms : Shown(robotArms) ? robotArms : nullptr);
    restore(2, Shown(knees) ? knees : Shown(robotKnees) ? robotKnees : nullptr);
    const Part middle[] = {shorts, socks, boots, eyes, mouth, currentActiveHead};
    for (int i = 0; i < 6; ++i)
        restore(i + 3, middle[i]);
    restore(9, currentActiveHair);
    restore(10, currentActiveFacialHair);
    restore(11, Shown(poloNeck) ? poloNeck : nullptr);
    restore(12, Shown(gkGloves) ? gkGloves : nullptr);
    savedMaterials.clear();
}

// ---- poses -----------------------------------------------------------------------------------------

void PlayerModel::SetSpeed(float speed) {
    if (anim)
        anim->SetFloat(kSpeed, speed);
}

// An animator without a controller has no states to play, so the call is dropped.
void PlayerModel::Play(const std::string& state, int layer, float normalizedTime) {
    if (anim && anim->Controller())
        anim->Play(state, layer, normalizedTime);
}

// Called first by most pose methods: while the player is charging or out of energy it plays the
// energy pose, and true tells the caller to drop the pose it was asked for.
bool PlayerModel::EnergyCheck() {
    if (currentSpecialState != SpecialStates::CHARGING && currentSpecialState != SpecialStates::NO_ENERGY)
        return false;
    EnergyPose();
    return true;
}

void PlayerModel::BallPart(const std::string& pose, int layer, float normalizedTime) {
    if (!playerBall || !animBall)
        return;
    Show(playerBall, true);
    // The ball's clip is named after the pose: "FP_Pose_05" needs "FP_Pose_05_ball". A pose
    // without one hides the ball, so it does not hang in the air from the pose before.
    if (CheckExistenceOfBallClip(pose + "_ball")) {
        animBall->SetFloat(kSpeed, 1);
        animBall->Play(pose + "_ball", layer, normalizedTime);
    } else {
        Show(playerBall, false);
    }
}

// The neutral pose that many pose methods play first. If the pose asked for cannot be played, the
// model is left in this one and not in the previous pose.
void PlayerModel::StonePose() {
    SetSpeed(100);
    Play("FP_Pose_00", 0, 99);
}

void PlayerModel::ResetPose() {
    StonePose();
    if (playerBall && animBall) {
        animBall->SetFloat(kSpeed, 0);
        Show(playerBall, false);
    }
}

void PlayerModel::EmptyRobotPose() {
    SetSpeed(100);
    Play("empty_robot_standing", 0, 99);
}

void PlayerModel::RandomPose() {
    using platform::Random;
    StonePose();
    if (Shown(playerBall))
        Show(playerBall, false);
    int n = Random::Range(1, 21);
    if (n == 2 || n == 11)
        n = Random::Range(1, 10);
    char state[16];
    // Single digits are padded to match the state names: 7 becomes "FP_Pose_07".
    std::snprintf(state, sizeof state, "FP_Pose_%02d", n);
    SetSpeed(100);
    Play(state, 0, 99);
}

void PlayerModel::HomeTeamMatchPose(int i) {
    StonePose();
    SetSpeed(100);
    // An index outside the table plays nothing, which leaves the stone pose from above.
    if (i >= 0 && i < static_cast<int>(homeTeamPoses.size()))
        Play(homeTeamPoses[static_cast<std::size_t>(i)], 0, 99);
}

void PlayerModel::AwayTeamMatchPose(int i) {
    StonePose();
    SetSpeed(100);
    if (i >= 0 && i < static_cast<int>(awayTeamPoses.size()))
        Play(awayTeamPoses[static_cast<std::size_t>(i)], 0, 99);
}

void PlayerModel::PlayerPose(const std::string& pose) {
    PlayerPoseFreezeAtTime(pose, 99);
}

void PlayerModel::PlayerPoseFreezeAtTime(const std::string& pose, float time) {
    if (EnergyCheck())
        return;
    StonePose();
    SetSpeed(1);
    BallPart(pose, -1, 0);
    Play(pose, 0, time);
}

void PlayerModel::PlayerAnimPose(const std::string& pose, bool avoidStonePose) {
    if (EnergyCheck())
        return;
    if (!avoidStonePose)
        StonePose();
    // A freeze still waiting from FreezePose would otherwise stop this animation partway through.
    CancelFreeze();
    BallPart(pose, -1, 0);
    SetSpeed(1);
    Play(pose, -1, 0);
}

void PlayerModel::PlayerAnimPoseShifted(const std::string& pose, float timeStart) {
    if (EnergyCheck())
        return;
    StonePose();
    CancelFreeze();
    BallPart(pose, 1, timeStart);
    SetSpeed(1);
    Play(pose, 0, timeStart);
}

void PlayerModel::PlayAnimationStateFromKeyFrame(const std::string& animationState, int startKeyframe) {
    if (EnergyCheck())
        return;
    StonePose();
    if (!anim)
        return;
    // Keyframes count at 30 a second and are turned into a fraction of the clip: frame 15 of a
    // clip 2 seconds long is 0.5 seconds, so 0.25. The length check prevents a division by zero;
    // an unknown clip leaves the stone pose.
    for (const auto& clip : anim->Clips())
        if (clip.name == animationState && clip.length > 0) {
            PlayerAnimPoseShifted(animationState,
                                  static_cast<float>(startKeyframe) * (1.0f / 30.0f) / clip.length);
            return;
        }
}

// Plays the pose from its start and stops it after invokeTime. Unlike the other pose methods it
// does not check the energy state.
void PlayerModel::FreezePose(const std::string& pose, float invokeTime) {
    StonePose();
    CancelFreeze();
    BallPart(pose, -1, 0);
    SetSpeed(1);
    Play(pose, -1, 0);
    // The handle is kept so that a later pose, StopPose or OnDestroy can cancel the call. The
    // lambda holds a bare this, so a weak handle to the model is passed with it.
    pendingFreezes_.push_back(platform::Tweens::DelayedCall(
        invokeTime, [this] { FrozenPose(); }, platform::Weak<void>(WeakThis())));
}

void PlayerModel::FrozenPose() {
    // Speed 0 holds the frame reached and keeps the state, so the next pose has to raise the speed
    // again; the pose methods do so themselves.
    SetSpeed(0);
    if (playerBall && animBall) {
        Show(playerBall, true);
        animBall->SetFloat(kSpeed, 0);
    }
}

void PlayerModel::CancelFreeze() {
    for (const auto& freeze : pendingFreezes_)
        freeze.Cancel();
    pendingFreezes_.clear();
}

void PlayerModel::StopPose() {
    // Cancels first, so that an earlier delayed freeze cannot fire into whatever pose is started
    // next.
    CancelFreeze();
    FrozenPose();
}

void PlayerModel::EnergyPose() {
    SetSpeed(1);
    // Charging uses the standing pose of the empty robot, no energy a standing idle. The ball is
    // stopped and hidden for both.
    Play(currentSpecialState == SpecialStates::CHARGING ? "empty_robot_standing" : "FP_idle_standing_01", -1,
         0);
    if (playerBall && animBall) {
        animBall->SetFloat(kSpeed, 0);
        Show(playerBall, false);
    }
}

void PlayerModel::TorsoPose() {
    if (coolTorsoPoses.empty())
        return;
    int index =
        static_cast<int>(platform::Random::Range(0.0f, static_cast<float>(coolTorsoPoses.size() - 1)));
    FreezePose(coolTorsoPoses[static_cast<std::size_t>(index)], 0);
}

int PlayerModel::GetPoseTier(int skillValue) const {
    int tier = 0;
    // Takes the last entry that does not exceed the skill, so the table should rise. With
    // thresholds 0, 40 and 70, a skill of 50 gives tier 1. A skill below all of them, or an empty
    // table, gives 0.
    for (std::size_t i = 0; i < arrayOfPoseValuesStatic.size(); ++i)
        if (arrayOfPoseValuesStatic[i] <= skillValue)
            tier = static_cast<int>(i);
    return tier;
}

// Awake fetches the animators once; after playerBall or the model's animator is replaced, this has
// to run before BallPart can drive the new ones.
void PlayerModel::UpdateAnimBall() {
    anim = GetSceneObject().GetComponent<platform::Animator>();
    SetAnimBall();
}

void PlayerModel::SetAnimBall() {
    animBall = playerBall ? playerBall->GetComponent<platform::Animator>() : nullptr;
}

bool PlayerModel::CheckExistenceOfBallClip(const std::string& clipToCheck) const {
    if (!animBall)
        return false;
    for (const auto& clip : animBall->Clips())
        if (clip.name == clipToCheck)
            return true;
    return false;
}

// ---- state, items, shadow ---------------------------------------------------------------------------

void PlayerModel::SetCurrentSpecialState(Player::SpecialStates state, bool isPortrait, bool isMatchCard) {
    // Starts from NONE with the effects hidden, so states do not add up. Call it after dressing,
    // because Reset clears the state, and before posing, because the pose methods read it; it does
    // not change the current pose itself.
    currentSpecialState = SpecialStates::NONE;
    for (Part effect :
         {overclockedEffect, cryoChargePortrait, cryoChargeLandscape, noEnergyPortrait, noEnergyLandScape})
        Show(effect, false);
    switch (state) {
    case Player::SpecialStates::OVERCLOCKED:
        currentSpecialState = SpecialStates::OVERCLOCKED;
        Show(overclockedEffect, true);
        break;
    case Player::SpecialStates::NO_ENERGY:
        // On a match card the state stays NONE, so no effect is shown and EnergyCheck lets normal
        // poses through.
        if (isMatchCard)
            break;
        currentSpecialState = SpecialStates::NO_ENERGY;
        Show(isPortrait ? noEnergyPortrait : noEnergyLandScape, true);
        break;
    case Player::SpecialStates::CHARGING:
        currentSpecialState = SpecialStates::CHARGING;
        Show(isPortrait ? cryoChargePortrait : cryoChargeLandscape, true);
        break;
    default:
        break;
    }
}

// The flat variant has one object each for charging and no energy, with no portrait or landscape
// choice. Overclocked only records the state here and shows no effect.
void PlayerModel::SetCurrentSpecialState2D(Player::SpecialStates state) {
    currentSpecialState = SpecialStates::NONE;
    for (Part effect : {overclockedEffect, cryoCharge2D, noEnergy2D})
        Show(effect, false);
    switch (state) {
    case Player::SpecialStates::OVERCLOCKED:
        currentSpecialState = SpecialStates::OVERCLOCKED;
        break;
    case Player::SpecialStates::NO_ENERGY:
        currentSpecialState = SpecialStates::NO_ENERGY;
        Show(noEnergy2D, true);
        break;
    case Player::SpecialStates::CHARGING:
        currentSpecialState = SpecialStates::CHARGING;
        Show(cryoCharge2D, true);
        break;
    default:
        break;
    }
}

// Only adds to what is shown, so items from an earlier player must be cleared first; Reset does
// that through RemoveAllItems.
void PlayerModel::SetItems(const std::vector<std::shared_ptr<PlayerItem>>& playerItems) {
    using T = PlayerItem::PlayerItemType;
    // The kinds shown by one object of their rarity.
    const std::pair<T, const std::vector<Part>*> shownKinds[] = {
        {T::JET_PACK, &jetPacks},
        {T::HYPER_HELMET, &hyperHelmets},
        {T::TRICORD_GOGGLES, &tricordGoogles},
        {T::XENON_SHINGUARDS, &xenonShinguards},
        {T::SUPER_CHIP, &superChips},
        {T::TASER_PULSE_CHAIN, &shockCollar},
        {T::QUANTUM_BELT, &quantumBelt},
        {T::CLUSTER_MATE_OUTFIELDER, &shoulderScanner}};
    for (const auto& item : playerItems) {
        if (!item)
            continue;
        // Rarities 1 to 7 map to entries 0 to 6 of each list. Anything else is logged and skipped,
        // so one bad item does not stop the others.
        int r = static_cast<int>(item->Rarity) - 1;
        if (r < 0 || r > 6) {
            platform::Log::Warning("Player model: item of rarity " + std::to_string(r + 1) + " ignored");
            continue;
        }
        for (const auto& [kind, objects] : shownKinds)
            if (item->ItemType == kind)
                Show(At(*objects, r), true);
        // The shinguard list holds one leg's seven guards and then the other's: rarity 3 shows
        // entries 2 and 9.
        if (item->ItemType == T::XENON_SHINGUARDS)
            Show(At(xenonShinguards, r + 7), true); // the other leg's guard
        else if (item->ItemType == T::HYPER_HELMET)
            Show(currentActiveHair, false);
        else if (item->ItemType == T::NITRO_BOOTS)
            SetMaterial(boots, MatAt(nitroBoots, r));
        else if (item->ItemType == T::THERMAL_GLOVES_GOALKEEPER)
            SetMaterial(gkGloves, MatAt(thermalGloves, r));
    }
}

// Hides the item objects only. Nitro boots and thermal gloves are materials on the ordinary boots
// and gloves, so they stay until a kit method sets the standard ones.
void PlayerModel::RemoveAllItems() {
    for (const auto* list : {&jetPacks, &hyperHelmets, &tricordGoogles, &xenonShinguards, &shockCollar,
                             &quantumBelt, &shoulderScanner, &superChips})
        for (Part part : *list)
            Show(part, false);
}

void PlayerModel::ToggleBlobShadow(bool toggle) {
    // The flag also stops Update from moving the shadow plane while it is hidden.
    drawBlobShadow_ = toggle;
    Show(shadowPlane, toggle);
}

} // namespace Quorvela
