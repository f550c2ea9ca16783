/*
 * Declares a scene component that turns football data into a visible, posed 3D figure. The public
 * dressing calls take a player, an appearance or a club kit, and the private helpers divide that
 * work into head, hair, face, shirt and kit steps. Posing is a second path, through animation
 * state names and the animator, with delayed freezes tracked as tween handles. Both paths share
 * the part pointers, the current kit and the goalkeeper flag. Scene parts are borrowed raw
 * pointers, while materials and the kit are held through smart handles.
 */
#pragma once
#include "model/Player.h"
#include "model/PlayerItem.h"
#include "ui/photo/PlayerModelControls.h"

#include "platform/scene3d/Material.h"
#include "platform/tween/Tweens.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Animator;
class SceneObject;
} // namespace platform

namespace Quorvela {

// These declarations are enough for pointers and references only. PlayerAppearance::Face, used by
// SetFaceStructure below, is a nested name, so the full PlayerAppearance definition has to arrive
// through one of the includes; removing that include breaks this header even with the declaration
// here.
class ClubKit;
class NamePlateRotation;
class PlayerAppearance;

// The 3D robot footballer every screen that shows a player in 3D uses. It dresses itself from a player,
// an appearance or a club kit (body parts shown, head, hair, face-bone scales, kit materials from pattern
// textures and three colours), poses itself through its animator's states and "SpeedMultiplier", shows
// equipment items and special states, and has two whole-body looks (ghost, anonymous) that can be
// undone. Its parts are the objects of the "PlayerModel/PlayerModel" template, found under its own
// object, so raw pointers; any part may be missing and is then skipped. Every material a model changes is
// its own copy, released when replaced. Main thread only.
class PlayerModel : public PlayerModelControls {
public:
    using ViewModes = PlayerModelViewModes;
    using RobotType = Quorvela::RobotType;
    // A separate type from Player::SpecialStates, which the setters below take. Scoped enums do
    // not convert implicitly, so moving a value from one to the other needs an explicit cast or
    // mapping, and a cast is right only while the numbers of both agree.
    enum class SpecialStates : int { NONE = 0, CHARGING = 1, LOW_ENERGY = 2, NO_ENERGY = 3, OVERCLOCKED = 4 };
    enum class PlayerModelMaterialType : int { GKMAT = 0, BOOTS = 1, PLAYERMAT = 2 };
    using Part = platform::SceneObject*;

    // Plain pointers to bones that belong to the scene: copying the struct copies the pointers,
    // not the bones. A bone that is never looked up stays null.
    struct XYZScalableBones {
        Part Head = nullptr, LeftEarAdjust = nullptr, RightEarAdjust = nullptr,
             LeftLowMaxilarAdjust = nullptr, RightLowMaxilarAdjust = nullptr, NoseMiddleAdjust = nullptr,
             NoseBaseAdjust = nullptr, noseTopAdjust = nullptr, RightNoseAdjust = nullptr,
             LeftNoseAdjust = nullptr, LipsSuperiorAdjust = nullptr, LipsInferiorAdjust = nullptr,
             LeftLipsAdjust = nullptr, RightLipsAdjust = nullptr, LeftLipsSuperiorMiddleAdjust = nullptr,
             RightLipsSuperiorMiddleAdjust = nullptr, LeftLipsInferiorAdjust = nullptr,
             RightLipsInferiorAdjust = nullptr;
    };

    // Appearance fields (the template fills the parts).
    bool isEmptyBot = false;
    platform::Animator* anim = nullptr;
    Part rigTransform = nullptr;
    Part emptyRobotObj = nullptr;
    Part playerModelSpotLight = nullptr;
    platform::MaterialPtr standardBoots, standardGKGloves;
    std::vector<Part> heads, robotHeads, hairStyles, facialHairStyles;
    Part eyes = nullptr, mouth = nullptr, arms = nullptr, knees = nullptr, boots = nullptr,
         robotKnees = nullptr, robotArms = nullptr;
    Part shirt = nullptr, captainShirt = nullptr, captainBracelet = nullptr, poloNeck = nullptr,
         shorts = nullptr, socks = nullptr, gkShirt = nullptr, gkGloves = nullptr, shirtStatic = nullptr;
    Part currentActiveHead = nullptr, currentActiveHair = nullptr, currentActiveFacialHair = nullptr;
    XYZScalableBones xyzScalableBones;
    // The two whole-body looks have separate saved lists, so undoing one need not read materials
    // stored for the other.
    std::vector<platform::MaterialPtr> savedMaterials;
    platform::MaterialPtr unknownPlayerMaterial;
    std::vector<platform::MaterialPtr> savedGhostMaterials;
    platform::MaterialPtr ghostPlayerMaterial;
    platform::Color hexColor;
    Part nisseHueObj = nullptr;
    bool disabled = false;

    // Pose, item and effect fields.
    SpecialStates currentSpecialState = SpecialStates::NONE;
    Part playerBall = nullptr;
    platform::Animator* animBall = nullptr;
    NamePlateRotation* nameLabelPlate = nullptr;
    std::vector<Part> jetPacks, hyperHelmets, tricordGoogles, xenonShinguards, shockCollar, quantumBelt,
        shoulderScanner, superChips;
    std::vector<platform::MaterialPtr> nitroBoots, thermalGloves;
    // Seven ascending values, as many as there are names in each of the static, tall and wide pose
    // lists below. Index 2, for instance, is 148 here and FP_Pose_04 in the static outfield list.
    // Add or remove a tier in all of them together, or an index valid in one list runs past the
    // end of another.
    std::vector<int> arrayOfPoseValuesStatic{109, 131, 148, 162, 174, 187, 200};
    std::vector<std::string> arrayOfPosesStaticOutField{
        "FP_Pose_00", "FP_Pose_13", "FP_Pose_04", "FP_Pose_10", "FP_Pose_25", "FP_Pose_26", "FP_Pose_31"};
    // Seven copies of one name: the pose is the same at each tier, yet the list can still be
    // indexed like the outfield one.
    std::vector<std::string> arrayOfPosesStaticGK = std::vector<std::string>(7, "FP_Pose_14");
    std::vector<std::string> arrayOfPosesTallOutField = std::vector<std::string>(7, "FP_idle_standing_01");
    std::vector<std::string> arrayOfPosesTallGK = std::vector<std::string>(7, "FP_idle_standing_01");
    std::vector<std::string> arrayOfPosesWideDefender = std::vector<std::string>(7, "FP_tactics_01");
    std::vector<std::string> arrayOfPosesWideMidfielder = std::vector<std::string>(7, "FP_runGoal_01");
    std::vector<std::string> arrayOfPosesWideAttack = std::vector<std::string>(7, "FP_scissor_01");
    std::vector<std::string> arrayOfPosesWideGK = std::vector<std::string>(7, "GK_TakingGoalKick_01");
    Part shadowCastOrigin = nullptr, shadowPlane = nullptr;
    Part overclockedEffect = nullptr, cryoChargePortrait = nullptr, cryoChargeLandscape = nullptr,
         noEnergyPortrait = nullptr, noEnergyLandScape = nullptr, cryoCharge2D = nullptr,
         noEnergy2D = nullptr;
    // Three names for each side, so an index into either list is valid only from 0 to 2.
    std::vector<std::string> homeTeamPoses{"FP_GK_Pose_23", "FP_Pose_21", "FP_Pose_14"};
    std::vector<std::string> awayTeamPoses{"FP_Pose_26", "FP_Pose_13", "FP_Pose_17"};
    std::vector<std::string> coolTorsoPoses{"FP_GK_Pose_24"};

    bool DrawBlobShadow() const { return drawBlobShadow_; }
    // Only stores the flag. No part is shown or hidden here, so a change is seen when other code
    // next reads it.
    void SetDrawBlobShadow(bool draw) { drawBlobShadow_ = draw; }

    // Dressing.
    using PlayerModelControls::SetPlayer;
    // Declaring this overload would hide the base class's other SetPlayer forms from calls made on
    // a PlayerModel; the using-declaration above keeps them reachable. An absent chosenPose is
    // distinct from an empty string.
    void SetPlayer(std::shared_ptr<const Player> player, ViewModes mode,
                   std::optional<std::string> chosenPose, float chosenTime) override;
    void SetPlayer3DCard(std::shared_ptr<const Player> player, ViewModes mode);
    void SetPlayerFullyStatic(std::shared_ptr<const Player> player, ViewModes mode);
    void SetPlayerEmptyRobot();
    void SetShirtOnly(const ClubKit& kit, bool isGK);
    void SetUpperBodyPlayer(PlayerAppearance& appearance, bool gk);
    void SetKit(const ClubKit& kit, bool isGK, bool randomizeModel, const PlayerModelData* preset) override;
    // The appearance is taken by non-const reference, so dressing may write to the caller's
    // object, unlike the club kit form. Pass a copy if the original must stay as it is.
    void SetKit(PlayerAppearance& appearance, bool isGK, bool randomizeModel,
                const PlayerModelData* preset) override;
    // The club-kit dressing the match finale's shirts use.
    void SetKit(const ClubKit& kit, bool isGK, bool randomizeModel) {
        // Forwards to the virtual four-argument form with no preset, so a subclass that overrides
        // that form is reached from here too.
        SetKit(kit, isGK, randomizeModel, nullptr);
    }
    void RandomizeModel(bool isGK, const PlayerModelData* preset) override;
    void SetRobotType(RobotType type, bool isGK);
    void SetAsGhost();
    void RevertGhost();
    void SetAsUnknown() override;
    void RevertUnknown() override;
    void DisableAllGameObjects();
    void DisableGameObjectHead();
    // The kit last dressed through a club kit; null before.
    const std::shared_ptr<const ClubKit>& Kit() const { return kit_; }
    // Also false before the first dressing, so false alone does not prove that an outfield kit is
    // on.
    bool DressedAsGoalkeeper() const { return isGK_; }
    platform::MaterialPtr MakeKitMaterial(std::string patternName, std::string color1, std::string color2,
                                          std::string color3, PlayerModelMaterialType type);

    // Poses.
    void StonePose();
    void ResetPose();
    void EmptyRobotPose();
    void RandomPose() override;
    void HomeTeamMatchPose(int i);
    void AwayTeamMatchPose(int i);
    void PlayerPose(const std::string& pose);
    void PlayerPoseFreezeAtTime(const std::string& pose, float time);
    void PlayerAnimPose(const std::string& pose, bool avoidStonePose) override;
    void PlayerAnimPoseShifted(const std::string& pose, float timeStart);
    void PlayAnimationStateFromKeyFrame(const std::string& animationState, int startKeyframe);
    // The freeze can come after this call has returned, so a pose started in the meantime may
    // still be the one that gets frozen unless the pending handle is cancelled first.
    void FreezePose(const std::string& pose, float invokeTime);
    void StopPose();
    void EnergyPose();
    int GetPoseTier(int skillValue) const;
    void UpdateAnimBall();
    void SetAnimBall();

    // State, items, shadow.
    void SetCurrentSpecialState(Player::SpecialStates state, bool isPortrait, bool isMatchCard);
    // Takes no orientation, matching the single cryoCharge2D and noEnergy2D parts; the 3D effects
    // come as portrait and landscape pairs.
    void SetCurrentSpecialState2D(Player::SpecialStates state);
    void SetItems(const std::vector<std::shared_ptr<PlayerItem>>& playerItems);
    void RemoveAllItems();
    void ToggleBlobShadow(bool toggle);

    // Shown: the part exists and is active.
    static bool Shown(Part part);
    static void Show(Part part, bool shown);
    static platform::MaterialPtr MaterialOf(Part part);
    static void SetMaterial(Part part, platform::MaterialPtr material);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Reset();
    // The full body without the pose step (3D card, next-match scene).
    void StaticBody(const Player* player, bool withItems);
    void FindFaceBones();
    // The pointer to an optional separates three cases: null for no pose argument at all, an empty
    // optional for no chosen pose, and a named pose.
    void FullBody(PlayerAppearance& a, bool gk, int rarity, const std::optional<std::string>* pose,
                  float chosenTime);
    void ShirtOnly(PlayerAppearance& a, bool gk);
    void SetHead(PlayerAppearance& a);
    void SetHairStyle(PlayerAppearance& a);
    void SetFacialHair(PlayerAppearance& a);
    // Shared by hair and facial hair. Both style and current are references, so the helper can
    // correct the appearance's stored index and update the matching currentActive pointer in
    // place.
    void DressHair(PlayerAppearance& a, int& style, const std::vector<Part>& styles, Part& current,
                   const char* what);
    void SetSkinColor(int c);
    void SetFaceStructure(const PlayerAppearance::Face* face);
    // Takes a pointer because an appearance may come without a club kit; FullKitFromClubKit takes
    // a reference and so always has one.
    void FullKitFromAppearance(const ClubKit* kit, bool gk);
    void KitShirt(Part part, const ClubKit& kit, bool gk);
    void FullKitFromClubKit(const ClubKit& kit, bool gk);
    // The start both kit dressings share; false on an empty bot, which wears no kit.
    bool BeginKit(bool isGK, bool randomizeModel, const PlayerModelData* preset);
    void SetSpeed(float speed);
    // normalizedTime is a fraction of the clip, not seconds or a frame number: 0 is the start and
    // 0.5 the middle. A keyframe number has to be converted before it is passed here.
    void Play(const std::string& state, int layer, float normalizedTime);
    bool EnergyCheck();
    void BallPart(const std::string& pose, int layer, float normalizedTime);
    void FrozenPose();
    void CancelFreeze();
    void TorsoPose();
    bool CheckExistenceOfBallClip(const std::string& clipToCheck) const;
    Part SelectUnknownSlot(int slot) const;

    bool drawBlobShadow_ = false;
    // A list, since more than one delayed freeze can be outstanding. Handles left running past
    // this object's life would let a callback reach a destroyed model.
    std::vector<platform::TweenHandle> pendingFreezes_;
    // Shared ownership keeps the kit alive while the model refers to it. Kit() returns a reference
    // to this very member, so a caller who needs the present kit after a later dressing must copy
    // the pointer.
    std::shared_ptr<const ClubKit> kit_;
    bool isGK_ = false;
};

} // namespace Quorvela
