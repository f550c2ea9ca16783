/*
 * Builds the card's object tree as a template, then turns an instance into a live card and cleans
 * up after it. GenerateCard borrows a render texture, makes it both the model camera's target and
 * the picture on the face, loads and poses the model, and moves model and camera to a free spot.
 * The heal and brutality effects read the condition of the player stored there, so they come after
 * it. OnDestroy gives back the spot and the texture, the two things a card takes from shared
 * stock.
 */
#include "presentation/effects/MatchEffectAnimatedPlayerCard.h"

#include "model/Player.h"
#include "presentation/model/PlayerModel.h"
#include "ui/cards/PlayerCardBase.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/PrefabResourceLoader.h"
#include "ui/overlays/CameraDepthAssigner.h"
#include "ui/overlays/LayerCamera.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"
#include "platform/i18n/Localization.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/Tweens3D.h"
#include "platform/scene3d/WorldCanvas.h"
#include "platform/tween/Ease.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <array>
#include <set>

namespace Quorvela {
namespace {

using P = TemplateBlocks;

// The card face is laid out in interface pixels and drawn in the 3D scene at this many units a pixel.
constexpr float kFaceScale = 0.013f;
// Live cards film their models this far apart along x, from x 1000 (right and middle) or -1000 (left).
constexpr float kSpotSpacing = 100;

// The spots in use, per side (false: right and middle, true: left).
std::set<int>& SpotsInUse(bool left) {
    // Both sets are shared by all live cards. A number stays in its set from TakeSpot until that
    // card's OnDestroy erases it.
    auto& spots = platform::Singleton<std::array<std::set<int>, 2>>([](std::array<std::set<int>, 2>& s) {
        s[0].clear();
        s[1].clear();
    });
    return spots[left ? 1 : 0];
}

// Returns the lowest free number and marks it used: with 0, 1 and 3 taken it gives 2. Gaps left by
// destroyed cards are filled first, so the spots stay close to the start of the row.
int TakeSpot(bool left) {
    auto& used = SpotsInUse(left);
    int spot = 0;
    while (used.count(spot))
        ++spot;
    used.insert(spot);
    return spot;
}

platform::EaseFunction OutQuad() {
    return [](float t) { return platform::ApplyEase(platform::Ease::OutQuad, t); };
}

struct Pose {
    const char* state;
    // Belongs to the state beside it: playback starts at this keyframe instead of the clip's
    // beginning, so change the two together.
    int startKeyframe;
};

constexpr std::array<Pose, 6> kGoalPoses{{{"FP_celebration_06", 35},
                                          {"FP_celebration_03", 15},
                                          {"new_Celebrations_b01", 18},
                                          {"new_Celebrations_b03", 9},
                                          {"new_Celebrations_b04", 85},
                                          {"new_Celebrations_b06", 75}}};
constexpr std::array<Pose, 4> kYellowCardPoses{{{"FP_dissapointment_01", 18},
                                                {"FP_dissapointment_03", 135},
                                                {"FP_dissapointment_04", 75},
                                                {"new_Dissapointments_b03", 44}}};
constexpr Pose kPenaltyMissPose{"new_Dissapointments_b01", 6};
constexpr Pose kRedCardPose{"FP_dissapointment_02", 88};

} // namespace

// The lambda runs for each instance, so every pointer it stores in the card refers to that
// instance's own objects. Names of layers are turned into numbers inside it, when an instance is
// built.
void MatchEffectAnimatedPlayerCard::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = platform::SceneObject::Create("MatchEffectAnimatedPlayerCard", parent);
        auto* card = root->AddComponent<MatchEffectAnimatedPlayerCard>();
        const int cardLayer = platform::Layers::NameToLayer(CARD_LAYER);
        const int modelLayer = platform::Layers::NameToLayer(MODEL_LAYER);

        // The camera that draws the card onto the screen, 10 units in front of the card's root.
        auto* cameraObject = platform::SceneObject::Create("CardCamera", root);
        // The height of 1.35 cancels the -1.35 at which MatchEffectsPresenter places the card's
        // root, which leaves this camera at world height 0.
        cameraObject->GetTransform().SetLocalPosition({0, 1.35f, -10});
        auto* cardCamera = cameraObject->AddComponent<platform::Camera>();
        cardCamera->orthographic = true;
        cardCamera->orthographicSize = 13.3f;
        cardCamera->cullingMask = platform::Layers::Mask(cardLayer);
        cardCamera->backgroundColor = {0, 0, 0, 0};
        auto* layerCamera = cameraObject->AddComponent<LayerCamera>();
        card->cardCameraAssigner = cameraObject->AddComponent<CameraDepthAssigner>();
        card->cardCameraAssigner->cam = layerCamera;

        auto* anchorParent = platform::SceneObject::Create("CardHolder", root);
        card->cardAnchor = platform::SceneObject::Create("cardAnchor", anchorParent);
        card->cardAnchor->AddComponent<platform::WorldCanvas>();
        card->canvasGroup = card->cardAnchor->AddComponent<platform::FadeGroup>();
        auto* faceRect = P::Child(card->cardAnchor, "frontCover", {260, 360});
        // Children of the face can be laid out in pixels from here on: 260 by 360 pixels become
        // 3.38 by 4.68 scene units.
        faceRect->GetTransform().SetLocalScale({kFaceScale, kFaceScale, 1});
        auto* face = &faceRect->GetSceneObject();
        P::Picture(face, "CardFace", {260, 360}, ShapeSprites::RoundedRect(260, 360, 24),
                   platform::Color::FromBytes(34, 44, 74));
        card->frontCover = face->AddComponent<PlayerCardBase>();
        auto* picture = P::Child(face, "ImagePlayer", {240, 300}, {0, 20});
        card->frontCover->playerPicture = picture->GetSceneObject().AddComponent<platform::RawImage>();
        card->frontCover->labelName = P::Caption(face, "LabelName", {240, 40}, 30, {0, -150});
        card->frontCover->labelCharge = P::Caption(face, "LabelCharge", {100, 30}, 22, {80, 155});
        card->frontCover->imageRarity =
            P::Picture(face, "ImageRarity", {40, 40}, nullptr, {1, 1, 1, 1}, {-100, 150});

        card->batteryDamageObj = &P::Child(face, "batteryDamageObj", {160, 44}, {0, -110})->GetSceneObject();
        P::Picture(card->batteryDamageObj, "BatteryFrame", {160, 44}, ShapeSprites::RoundedRect(160, 44, 8),
                   {0.1f, 0.1f, 0.1f, 1});
        card->batteryCharge =
            P::Picture(card->batteryDamageObj, "batteryCharge", {150, 34}, ShapeSprites::Plain());
        // Filled and horizontal make the fill amount decide how much of the bar's width is drawn;
        // the effects animate that amount and leave the size alone.
        card->batteryCharge->SetType(platform::ImageType::Filled);
        card->batteryCharge->SetFillMethod(platform::FillMethod::Horizontal);
        card->damageNumberBG = &P::Picture(face, "damageNumberBG", {140, 60},
                                           ShapeSprites::RoundedRect(140, 60, 12), {0, 0, 0, 0.7f}, {0, 90})
                                    ->GetSceneObject();
        card->damageNumberLabel = P::Caption(face, "damageNumberLabel", {140, 60}, 40, {0, 90});
        card->damageNumberLabel->SetColor({1, 0.2f, 0.2f, 1});
        card->stampMalfunctionObj =
            &P::Picture(face, "stampMalfunctionObj", {200, 80}, ShapeSprites::Plain(), {0.8f, 0, 0, 0.6f})
                 ->GetSceneObject();
        for (auto* hidden : {card->batteryDamageObj, card->damageNumberBG, card->stampMalfunctionObj})
            hidden->SetActive(false);
        // Has to come after the whole face is built, since objects added later would not get the
        // layer and the card camera's mask would leave them out. The model branch is not under
        // anchorParent and so keeps out of this camera's picture.
        platform::Layers::SetLayerRecursively(*anchorParent, cardLayer);

        // The model and its camera stand far off in the scene; GenerateCard places them.
        card->holderForPlayerAndCamera = platform::SceneObject::Create("holderForPlayerAndCamera", root);
        card->playerModelHolder =
            platform::SceneObject::Create("playerModelHolder", card->holderForPlayerAndCamera);
        card->playerModelHolder->GetTransform().SetLocalEulerAngles({0, 180, 0}); // facing its camera
        auto* modelCameraObject =
            platform::SceneObject::Create("playerModelCamera", card->holderForPlayerAndCamera);
        // The camera looks back at the holder from 4.4 units away. With a square target, 30
        // degrees cover about 2 × 4.4 × tan 15° = 2.36 units, so at the model's distance the
        // picture spans heights of roughly -0.18 to 2.18.
        modelCameraObject->GetTransform().SetLocalPosition({0, 1.0f, 4.4f});
        modelCameraObject->GetTransform().SetLocalEulerAngles({0, 180, 0});
        card->playerModelCamera = modelCameraObject->AddComponent<platform::Camera>();
        card->playerModelCamera->fieldOfView = 30;
        card->playerModelCamera->cullingMask = platform::Layers::Mask(modelLayer);
        card->playerModelCamera->backgroundColor = {0, 0, 0, 0};
        auto* modelLight = platform::SceneObject::Create("ModelLight", card->holderForPlayerAndCamera);
        modelLight->GetTransform().SetLocalEulerAngles({20, 160, 0});
        modelLight->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(modelLayer);
        return root;
    });
}

void MatchEffectAnimatedPlayerCard::GenerateCard(std::shared_ptr<Player> player, Alignment alignment,
                                                 PlayerAnimation playerAnimation) {
    _player = player;
    // One texture joins the two halves of the card: the model camera draws into it and the face
    // shows it. It must exist before either is set up.
    renderTexture_ = platform::RenderTexture::GetTemporary(RENDER_TEXTURE_SIZE, RENDER_TEXTURE_SIZE, 16);
    if (playerModelCamera)
        playerModelCamera->SetTargetTexture(renderTexture_);
    if (frontCover) {
        frontCover->SetupMatch3D(player, configForCard, renderTexture_);
        frontCover->ToggleContent(true);
    }
    SetPlayerAnimation(player, playerAnimation);

    // Every live card has a spot of its own, so no model camera sees another card's model.
    const bool left = alignment == Alignment::LEFT;
    spot_ = TakeSpot(left);
    spotLeft_ = left;
    // The second spot on the right (number 1) gives x 1100, and the third on the left (number 2)
    // gives -1200. Middle cards draw from the same numbers as right ones, so those two cannot
    // collide either.
    const float x = (1000 + kSpotSpacing * static_cast<float>(spot_)) * (left ? -1.0f : 1.0f);
    if (holderForPlayerAndCamera)
        holderForPlayerAndCamera->GetTransform().SetPosition({x, 0, 0});
    // The spot and the texture are already taken when this returns early; OnDestroy gives them
    // back in that case too.
    if (!cardAnchor)
        return;
    auto& anchor = cardAnchor->GetTransform();
    float yaw = 0, turnTo = 0, modelTurn = 0;
    switch (alignment) {
    case Alignment::LEFT:
        // Side cards start at the angle they are turned to. The middle card starts at 2 degrees
        // and is turned to 0.
        yaw = turnTo = -CARD_ROTATION_ANGLE;
        modelTurn = -10;
        break;
    case Alignment::RIGHT:
        yaw = turnTo = CARD_ROTATION_ANGLE;
        modelTurn = 10;
        break;
    case Alignment::MIDDLE:
        yaw = 2;
        anchor.SetLocalPosition({0, -2.5f, 0});
        break;
    }
    const auto euler = anchor.LocalEulerAngles();
    anchor.SetLocalEulerAngles({euler.x, yaw, euler.z});
    if (playerModelHolder) {
        const auto modelEuler = playerModelHolder->GetTransform().LocalEulerAngles();
        // The turn is added to the yaw the holder has, 180 from the template, giving 170 on the
        // left and 190 on the right. A second call on the same card would add it again.
        playerModelHolder->GetTransform().SetLocalEulerAngles({0, modelEuler.y + modelTurn, 0});
    }
    activeRotationTween = platform::Tweens3D::WorldYaw(cardAnchor, turnTo, 1.5f, OutQuad())
                              .SetOwner(platform::Weak<void>(WeakThis<MatchEffectAnimatedPlayerCard>()))
                              .Id();
}

void MatchEffectAnimatedPlayerCard::SetPlayerAnimation(const std::shared_ptr<Player>& player,
                                                       PlayerAnimation playerAnimation) {
    if (!playerModelHolder)
        return;
    auto* object = PrefabResourceLoader::Instantiate(PrefabResourceType::PLAYER_MODEL, playerModelHolder);
    model_ = object ? object->GetComponent<PlayerModel>() : nullptr;
    if (!model_)
        return;
    // The model camera and its light accept this one layer. It is set again after the model is
    // dressed, so that parts which those calls may have added under the object are drawn as well.
    platform::Layers::SetLayerRecursively(*object, platform::Layers::NameToLayer(MODEL_LAYER));
    model_->SetPlayer(player, PlayerModelViewModes::FULL, std::nullopt, 0);
    if (player)
        model_->SetCurrentSpecialState(player->currentSpecialState, true, true);
    platform::Layers::SetLayerRecursively(*object, platform::Layers::NameToLayer(MODEL_LAYER));
    // The null state is a placeholder that the cases below replace. A value added to
    // PlayerAnimation needs its own case, or the null would be passed on as the state name.
    Pose pose{nullptr, 0};
    switch (playerAnimation) {
    case PlayerAnimation::NO_ANIMATION:
        // A still card is done here: the pose is frozen at time 0, and the playback call at the
        // end must not run over it.
        model_->PlayerPoseFreezeAtTime("FP_Pose_00", 0);
        return;
    case PlayerAnimation::GOAL:
        // The drawn number is used directly as an index, so this counts on Range leaving out its
        // upper bound: 0 to 5 for the six goal poses.
        pose = kGoalPoses[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(kGoalPoses.size())))];
        break;
    case PlayerAnimation::YELLOW_CARD:
        pose = kYellowCardPoses[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(kYellowCardPoses.size())))];
        break;
    case PlayerAnimation::PENALTY_MISS:
        pose = kPenaltyMissPose;
        break;
    case PlayerAnimation::RED_CARD:
        pose = kRedCardPose;
        break;
    }
    model_->PlayAnimationStateFromKeyFrame(pose.state, pose.startKeyframe);
}

// Gives points, not a fraction; callers divide by 100. A card with no player or no status counts
// as 0.
float MatchEffectAnimatedPlayerCard::Condition() const {
    return _player && _player->status ? static_cast<float>(_player->status->condition) : 0.0f;
}

// Both effects call this first, so a label left enlarged by an earlier punch, or parts shown by
// another effect, do not carry over into the new one.
void MatchEffectAnimatedPlayerCard::ResetDisplays() {
    if (damageNumberLabel)
        damageNumberLabel->GetTransform().SetLocalScale({1, 1, 1});
    for (auto* hidden : {damageNumberBG, stampMalfunctionObj, batteryDamageObj})
        if (hidden)
            hidden->SetActive(false);
}

void MatchEffectAnimatedPlayerCard::PunchLabel() {
    if (!damageNumberLabel)
        return;
    platform::Tweens::Scale(&damageNumberLabel->GetSceneObject(), {1.4f, 1.4f, 1.4f}, 0.5f)
        .SetEase(platform::Ease::Punch)
        .SetDelay(0.2f)
        .SetOwner(platform::Weak<void>(WeakThis<MatchEffectAnimatedPlayerCard>()));
}

// Works backwards from the value after the hit. With a condition of 45 and a damage of -30 the
// label reads -30%, the battery starts at 0.75 and drains to 0.45, passing from light green to
// yellow.
void MatchEffectAnimatedPlayerCard::BrutalityEffect(float damageTaken) {
    ResetDisplays();
    // Limits the loss to 100 points: -130 is shown and animated as -100.
    const float d = std::max(damageTaken, -100.0f);
    const auto& culture = platform::Localization::Instance().CurrentCulture();
    if (damageNumberLabel)
        damageNumberLabel->SetText(culture.FormatNumber(static_cast<double>(d), "n0") + "%");
    if (damageNumberBG)
        damageNumberBG->SetActive(true);
    const float before = Condition() - d;
    // The animation waits 0.3 seconds before it starts, so the old level is set at once; otherwise
    // the battery would show whatever fill it had until then.
    if (batteryCharge)
        batteryCharge->SetFillAmount(before / 100);
    if (batteryDamageObj)
        batteryDamageObj->SetActive(true);
    PunchLabel();
    AnimateBatteryFill(before / 100, (before + d) / 100);
}

// Works forwards from the value before the heal: a condition of 60 and a heal of 25 fill the
// battery from 0.6 to 0.85, and it turns from light green to green at 0.8. The plus sign is added
// by hand, while a hit's minus comes from the number itself.
void MatchEffectAnimatedPlayerCard::HealEffect(float healAmount) {
    ResetDisplays();
    const auto& culture = platform::Localization::Instance().CurrentCulture();
    if (damageNumberLabel) {
        damageNumberLabel->SetText("+" + culture.FormatNumber(static_cast<double>(healAmount), "n0") + "%");
        damageNumberLabel->SetColor({0, 1, 0, 1});
    }
    if (damageNumberBG)
        damageNumberBG->SetActive(true);
    const float condition = Condition();
    if (batteryCharge)
        batteryCharge->SetFillAmount(condition / 100);
    if (batteryDamageObj)
        batteryDamageObj->SetActive(true);
    PunchLabel();
    AnimateBatteryFill(condition / 100, (condition + healAmount) / 100);
}

// Each limit belongs to the better colour, so 0.8 is green and 0.79 light green. The tests must
// run from high to low, and whatever falls below 0.2, negative values included, is red.
platform::Color MatchEffectAnimatedPlayerCard::BatteryColorFor(float fill) const {
    if (fill >= 0.8f)
        return batteryColorGreen;
    if (fill >= 0.6f)
        return batteryColorLightGreen;
    if (fill >= 0.4f)
        return batteryColorYellow;
    if (fill >= 0.2f)
        return batteryColorOrange;
    return batteryColorRed;
}

void MatchEffectAnimatedPlayerCard::AnimateBatteryFill(float startVal, float endVal) {
    // Colour and fill come from the same running value, so the colour changes exactly as the bar
    // crosses a limit. The lambda uses the card itself; the owner ties the tween to the card's
    // life, and the stored id lets OnDestroy cancel it.
    batteryFillTweenID = platform::Tweens::Value(startVal, endVal, 1.7f,
                                                 [this](float v) {
                                                     if (!batteryCharge)
                                                         return;
                                                     batteryCharge->SetColor(BatteryColorFor(v));
                                                     // Above 1 the battery is drawn full.
                                                     batteryCharge->SetFillAmount(v);
                                                 })
                             .SetDelay(0.3f)
                             .SetEase(platform::Ease::OutCubic)
                             .SetOwner(platform::Weak<void>(WeakThis<MatchEffectAnimatedPlayerCard>()))
                             .Id();
}

void MatchEffectAnimatedPlayerCard::OnDestroy() {
    platform::Tweens::Cancel(batteryFillTweenID);
    platform::Tweens::Cancel(activeRotationTween);
    // A spot of -1 means GenerateCard never ran, so there is nothing to give back.
    if (spot_ >= 0)
        SpotsInUse(spotLeft_).erase(spot_);
    // The card owns its target; nothing uses it once the card is gone.
    if (playerModelCamera)
        playerModelCamera->SetTargetTexture(nullptr);
    if (frontCover && frontCover->playerPicture)
        frontCover->playerPicture->SetTexture(nullptr);
    // Comes after the camera and the picture have let go of the texture: a temporary texture may
    // be handed to another user once released, and neither should still draw into it or show it.
    platform::RenderTexture::ReleaseTemporary(renderTexture_);
    renderTexture_.reset();
}

} // namespace Quorvela
