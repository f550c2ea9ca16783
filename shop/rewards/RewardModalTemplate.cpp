// The reward modal's layout: the chest camera's picture with its 3D holder, the labels, the buttons and
// the row of items and match cards.
#include "shop/rewards/Reward_Modal.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/visuals/ConfettiController.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Layers.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/RenderTexture.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quorvela {

namespace {

using platform::SceneObject;
using platform::Vec2;

// The chest camera's picture: canvas units drawn at two thirds of the reference resolution.
constexpr Vec2 VIEW_SIZE{1080, 2 * Reward_Modal::CHEST_VIEW_HALF_HEIGHT};
constexpr Vec2 VIEW_AT{0, 60};
constexpr int VIEW_PIXELS_W = 720;
constexpr int VIEW_PIXELS_H = 800;
// Far from every other 3D scene; only the chest camera sees its layer anyway.
constexpr platform::Vec3 HOLDER_AT{0, -20000, 0};

PPMainButton* Button(SceneObject* parent, const char* name, Vec2 at, Vec2 size = {460, 120}) {
    auto* slot = TemplateBlocks::Child(parent, name, size, at);
    return slot->GetSceneObject().AddComponent<PPMainButton>();
}

void BuildChestScene(Reward_Modal* modal, SceneObject* root) {
    const int layer = platform::Layers::NameToLayer(Reward_Modal::CHEST_LAYER);
    auto* holder = SceneObject::Create("chestHolderObj", root);
    holder->GetTransform().SetLocalPosition(HOLDER_AT);
    modal->chestHolderObj = holder;
    auto* cameraObject = SceneObject::Create("chestCamera", holder);
    cameraObject->GetTransform().SetLocalPosition({0, 0, -1000});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = VIEW_SIZE.y / 2;
    camera->nearClipPlane = 1;
    camera->farClipPlane = 3000;
    camera->cullingMask = platform::Layers::Mask(layer);
    camera->backgroundColor = {0, 0, 0, 0};
    auto target = platform::RenderTexture::Create(VIEW_PIXELS_W, VIEW_PIXELS_H, 16, "RewardChests");
    camera->SetTargetTexture(target);
    modal->chestCamera = camera;
    auto* light = SceneObject::Create("chestLight", holder);
    light->GetTransform().SetLocalEulerAngles({35, 20, 0});
    light->AddComponent<platform::Light>()->cullingMask = platform::Layers::Mask(layer);
    // Where the small reward objects come to rest around the main one.
    const platform::Vec3 markers[] = {{-330, 260, -250}, {330, 260, -250},   {-420, 30, -250},
                                      {420, 30, -250},   {-300, -200, -250}, {300, -200, -250}};
    for (std::size_t i = 0; i < std::size(markers); ++i) {
        auto* marker = SceneObject::Create("animTarget" + std::to_string(i), holder);
        marker->GetTransform().SetLocalPosition(markers[i]);
        marker->GetTransform().SetLocalScale({60, 60, 60});
        modal->animTargets.push_back(marker);
    }
    platform::Layers::SetLayerRecursively(*holder, layer);
    auto* picture = TemplateBlocks::Child(root, "chestView", VIEW_SIZE, VIEW_AT);
    auto* image = picture->GetSceneObject().AddComponent<platform::RawImage>();
    image->SetTexture(target);
    image->SetRaycastTarget(false);
    modal->chestTapAreaHolder =
        &TemplateBlocks::Child(root, "chestTapAreas", VIEW_SIZE, VIEW_AT)->GetSceneObject();
}

platform::HorizontalLayoutGroup* Row(SceneObject* parent, const char* name, Vec2 at) {
    auto* row = TemplateBlocks::Child(parent, name, {1080, 420}, at)
                    ->GetSceneObject()
                    .AddComponent<platform::HorizontalLayoutGroup>();
    row->SetChildAlignment(platform::TextAlignment::Center);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    return row;
}

// The canister row, the revealed cards (one holder under each canister slot), the single canister's
// biography panel, the bonus counter and the overview that ends a DNA presentation.
void BuildCanisterParts(Reward_Modal* modal, SceneObject* root) {
    constexpr Vec2 ROW_AT{0, 34.5f};
    // The cards' row a little lower: a pack's revealed card, placed under its risen canister, then stands
    // clear of the canister's base instead of over it.
    constexpr Vec2 CARDS_AT{0, ROW_AT.y - 50};
    constexpr Vec2 SLOT{205, 420};
    modal->canisterLayoutGroup = Row(root, "canisterLayoutGroup", ROW_AT);
    auto* cards = Row(root, "dnaCardGroupLayoutGroup", CARDS_AT);
    modal->dnaCardGroupLayoutGroup = &cards->GetSceneObject();
    for (int i = 0; i < 5; ++i) {
        auto* holder =
            TemplateBlocks::Child(modal->dnaCardGroupLayoutGroup, "dnaCardHolder" + std::to_string(i), SLOT);
        // The card stands at the scales and places the reveal gives it within a holder drawn at 0.8: so
        // the large card beside a single canister ends inside the screen, and a pack's five cards each
        // inside their slot.
        holder->GetSceneObject().GetTransform().SetLocalScale({0.8f, 0.8f, 1});
        auto* card = TemplateBlocks::Child(&holder->GetSceneObject(), "dnaCard", {400, 520});
        modal->dnaCardModal.push_back(card->GetSceneObject().AddComponent<PPDNACard>());
        modal->dnaCardHolders.push_back(&holder->GetSceneObject());
        holder->GetSceneObject().SetActive(false);
    }
    modal->dnaCardGroupLayoutGroup->SetActive(false);
    modal->bonusCountDNALabel = TemplateBlocks::Caption(root, "bonusCountDNALabel", {900, 70}, 40, {0, 430});
    auto* bio = TemplateBlocks::Picture(root, "singleLayoutBioObj", {960, 300},
                                        ShapeSprites::RoundedRect(960, 300, 30), {0.1f, 0.14f, 0.26f, 0.9f},
                                        {0, -400});
    modal->singleLayoutBioObj = &bio->GetSceneObject();
    modal->bioHeader =
        TemplateBlocks::Caption(modal->singleLayoutBioObj, "bioHeader", {900, 60}, 36, {0, 105});
    modal->bioDescription = TemplateBlocks::Caption(modal->singleLayoutBioObj, "bioDescription", {900, 200},
                                                    26, {0, -30}, platform::TextAlignment::Left);
    auto* overview =
        &TemplateBlocks::Child(root, "canisterOverviewObj", {1080, 1300}, {0, 60})->GetSceneObject();
    modal->canisterOverviewObj = overview;
    modal->canisterOverviewCanvasGroup = overview->AddComponent<platform::FadeGroup>();
    for (int i = 0; i < 6; ++i) {
        const Vec2 at{static_cast<float>(-320 + 320 * (i % 3)), i < 3 ? 330.0f : -80.0f};
        auto* card = TemplateBlocks::Child(overview, "DNACardObj" + std::to_string(i), {400, 520}, at);
        modal->DNACardObj.push_back(card->GetSceneObject().AddComponent<PPDNACard>());
    }
    for (int rarity = 1; rarity <= 7; ++rarity) {
        const Vec2 at{static_cast<float>(-450 + 150 * (rarity - 1)), -420};
        TemplateBlocks::Picture(overview, "rarity" + std::to_string(rarity), {90, 90},
                                ShapeSprites::Circle(90, true), RarityConfig::GetRaritySimpleColor(rarity),
                                at);
        modal->canisterCounterOverviewLabels.push_back(
            TemplateBlocks::Caption(overview, "canisterCounterOverviewLabel" + std::to_string(rarity),
                                    {140, 60}, 40, {at.x, at.y - 80}));
    }
    overview->SetActive(false);
}

} // namespace

void Reward_Modal::RegisterTemplate() {
    platform::Resources::Register(std::string("Modals/") + LOAD_PATH, [](SceneObject* parent) {
        auto* rootRect = TemplateBlocks::Root(parent, LOAD_PATH, {1080, 1920});
        auto* root = &rootRect->GetSceneObject();
        TemplateBlocks::Picture(root, "background", {1080, 1920}, ShapeSprites::Plain(),
                                {0.05f, 0.07f, 0.14f, 0.85f})
            ->SetRaycastTarget(false);
        auto* modal = root->AddComponent<Reward_Modal>();
        modal->modalType = ModalType::REWARD_CHESTS;
        BuildChestScene(modal, root);
        auto* flash = TemplateBlocks::Picture(root, "itemFlash", {200, 200}, ShapeSprites::Circle(200, true),
                                              {1, 0.95f, 0.7f, 0.35f}, {0, 100});
        flash->SetRaycastTarget(false);
        modal->itemFlash = &flash->GetSceneObject();
        modal->itemFlash->SetActive(false);
        auto* row = TemplateBlocks::Child(root, "itemLayoutGroup", {1040, 420}, {0, 100});
        modal->itemLayoutGroup = row->GetSceneObject().AddComponent<platform::HorizontalLayoutGroup>();
        modal->itemLayoutGroup->SetChildAlignment(platform::TextAlignment::Center);
        // The containers keep their own sizes; an empty one holds the single layout's large icon.
        modal->itemLayoutGroup->SetChildControlWidth(false);
        modal->itemLayoutGroup->SetChildControlHeight(false);
        modal->itemLayoutGroup->SetChildForceExpandWidth(false);
        modal->itemLayoutGroup->SetChildForceExpandHeight(false);
        BuildCanisterParts(modal, root);
        modal->headerLabel = TemplateBlocks::Caption(root, "headerLabel", {980, 120}, 56, {0, 640});
        modal->rewardLabel = TemplateBlocks::Caption(root, "rewardLabel", {980, 100}, 60, {0, -300});
        modal->rewardKindLabel = TemplateBlocks::Caption(&modal->rewardLabel->GetSceneObject(),
                                                         "rewardKindLabel", {980, 50}, 34, {0, -70});
        modal->continueBtn = Button(root, "continueBtn", {0, -620});
        modal->revealBtn = Button(root, "revealBtn", {0, -620});
        // Wide enough for "Next pack - 10 left" on one line.
        modal->nextPackBtn = Button(root, "nextPackBtn", {0, -620}, {640, 120});
        modal->closeConfirmationBtn = Button(root, "closeConfirmationBtn", {0, -760});
        // The skip button: a cross in the top right corner.
        auto* skip = TemplateBlocks::Picture(root, "closeModalBtn", {110, 110},
                                             ShapeSprites::Circle(110, true), {1, 1, 1, 0.2f}, {440, 800});
        for (float angle : {45.0f, -45.0f}) {
            auto* bar =
                TemplateBlocks::Picture(&skip->GetSceneObject(), "cross", {70, 12}, ShapeSprites::Plain());
            bar->SetRaycastTarget(false);
            bar->GetSceneObject().GetTransform().SetLocalEulerAngles({0, 0, angle});
        }
        modal->closeModalBtn = TemplateBlocks::Input(&skip->GetSceneObject());
        modal->confettiController = ConfettiController::Create(root, "confettiController", {1080, 1920});
        root->SetActive(true);
        return root;
    });
}

} // namespace Quorvela
