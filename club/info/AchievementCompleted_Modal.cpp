/*
 * Celebrates completed achievement levels, one modal at a time. Queue puts each achievement into a
 * list shared by the whole program; OpenNext takes the front entry, sets the modal and hands the
 * data over just before it shows, and when the modal hides, OpenNext runs again until the list is
 * empty. Within one showing, SetData fills the pictures and shrinks them to nothing, and Animate,
 * started after a short delay by OnEnable, grows them back. The ids of the started tweens collect
 * in tweenIDs, which ButtonPress passes on for closing.
 */
#include "club/info/AchievementCompleted_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/Celebration.h"
#include "ui/modals/ModalManager.h"
#include "ui/visuals/ConfettiController.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::Tweens;

// The list is built on first use and lives until the program ends, so its entries don't depend on
// any one modal object.
std::deque<std::pair<AchievementType, int>>& AchievementCompleted_Modal::Waiting() {
    static std::deque<std::pair<AchievementType, int>> waiting;
    return waiting;
}

void AchievementCompleted_Modal::Queue(AchievementType type, int currentLevel) {
    Waiting().emplace_back(type, currentLevel);
    // One at a time: setting a modal would close the one being shown.
    if (ModalManager::CurrentType() != ModalType::ACHIEVEMENT_COMPLETED)
        OpenNext();
}

// Runs from Queue and again from OnHide. Without a ModalManager the entries stay in the list, so a
// later Queue can still show them.
void AchievementCompleted_Modal::OpenNext() {
    auto* modals = ModalManager::Instance();
    if (Waiting().empty() || !modals)
        return;
    // The pair is copied out of the list, so type and level stay valid after pop_front and can be
    // captured below.
    const auto [type, level] = Waiting().front();
    Waiting().pop_front();
    // If the modal can't be set, the whole backlog goes, not just this entry: of three waiting,
    // one is already popped and the other two are cleared here.
    if (!modals->SetModal(ModalType::ACHIEVEMENT_COMPLETED)) {
        Waiting().clear();
        return;
    }
    // The modal object is looked up when it is about to show, not now. The cast gives null if a
    // modal of another type is current by then, and no data is set.
    modals->OnBeforeShow = [type, level] {
        auto* manager = ModalManager::Instance();
        if (auto* modal =
                manager ? dynamic_cast<AchievementCompleted_Modal*>(manager->CurrentModal()) : nullptr)
            modal->SetData(type, level);
    };
    // Keeps the chain going: with two more waiting, closing this modal opens the next, and closing
    // that one opens the last. On an empty list OpenNext returns at once.
    modals->OnHide = [] { OpenNext(); };
    modals->Show();
}

void AchievementCompleted_Modal::OnEnable() {
    Modal::OnEnable();
    if (button)
        button->Setup(LocalizeHelper::Get("Misc/Buttons/Awesome"), [this] { ButtonPress(); });
    if (header)
        header->SetText(LocalizeHelper::Get("Clubs/Achievements/achievement_completed"));
    // The lambda uses this, so the weak owner ties the delayed call to the modal. Its id is stored
    // so that ButtonPress passes on a call still pending.
    tweenIDs.push_back(Tweens::DelayedCall(
                           ANIMATE_DELAY, [this] { Animate(); },
                           platform::Weak<void>(WeakThis<AchievementCompleted_Modal>()))
                           .Id());
}

// If the config has no info for the type, icon and title stay as they are, while frame and scaling
// still apply.
void AchievementCompleted_Modal::SetData(AchievementType type, int currentLevel) {
    achType = type;
    const auto& config = AchievementsConfig::Instance();
    const auto info = config.GetAchievementInfo(type);
    if (achIconImage && info)
        achIconImage->SetSprite(info->icon);
    if (achLabel && info)
        achLabel->SetText(info->title);
    // Level 3 gets gold and level 2 silver; any other number, such as 1, 0 or 4, ends in bronze.
    if (achBorderImage)
        achBorderImage->SetSprite(
            config.GetAchievementFrameSolo(currentLevel == 3   ? AchievementSoloFrames::FRAME_GOLD
                                           : currentLevel == 2 ? AchievementSoloFrames::FRAME_SILVER
                                                               : AchievementSoloFrames::FRAME_BRONZE));
    // At scale zero these three can't be seen until Animate grows them. glowObj isn't among them
    // because RegisterTemplate already builds it at zero.
    for (auto* object : {achIconObj, achBorderObj, achLabelObj})
        if (object)
            object->GetTransform().SetLocalScale({0, 0, 0});
}

// Counted from the start of this method, the glow is full after 0.4 s, the label after 0.3 s of
// delay plus 0.3 s of growth, so at 0.6 s, and icon and border settle last, at 0.8 s.
void AchievementCompleted_Modal::Animate() {
    const auto owner = platform::Weak<void>(WeakThis<AchievementCompleted_Modal>());
    if (confettiController)
        confettiController->StartEmission();
    WidgetSound::Play(&SoundConfig::generalCheer);
    if (glowObj) {
        tweenIDs.push_back(Tweens::Scale(glowObj, platform::Vec3{1, 1, 0}, 0.4f)
                               .SetEase(platform::Ease::OutBack)
                               .SetOwner(owner)
                               .Id());
        // One turn takes 15 s and repeats without end (-1 loops), so stopping it depends on its id
        // in tweenIDs or on its owner.
        tweenIDs.push_back(Tweens::RotateAroundZ(glowObj, -360, 15).SetLoops(-1).SetOwner(owner).Id());
    }
    for (auto* object : {achIconObj, achBorderObj})
        if (object)
            tweenIDs.push_back(Tweens::Scale(object, platform::Vec3{1, 1, 0}, 0.8f)
                                   .SetEase(platform::Ease::OutElastic)
                                   .SetOwner(owner)
                                   .Id());
    if (achLabelObj)
        tweenIDs.push_back(Tweens::Scale(achLabelObj, platform::Vec3{1, 1, 0}, 0.3f)
                               .SetDelay(0.3f)
                               .SetEase(platform::Ease::OutQuad)
                               .SetOwner(owner)
                               .Id());
}

void AchievementCompleted_Modal::ButtonPress() {
    Celebration::Close(tweenIDs, confettiController);
}

void AchievementCompleted_Modal::RegisterTemplate() {
    platform::Resources::Register(std::string("Modals/") + LOAD_PATH, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, LOAD_PATH, {900, 1000});
        auto* object = &root->GetSceneObject();
        TemplateBlocks::Picture(object, "background", {900, 1000}, ShapeSprites::RoundedRect(900, 1000, 44),
                                {0.12f, 0.17f, 0.30f, 0.97f});
        auto* modal = object->AddComponent<AchievementCompleted_Modal>();
        modal->modalType = ModalType::ACHIEVEMENT_COMPLETED;
        modal->header = TemplateBlocks::Caption(object, "header", {820, 100}, 48, {0, 400});
        // Glow, border and icon share the centre {0, 90} with sizes 600, 340 and 260, so each is
        // framed by the one before it.
        modal->glowObj = &TemplateBlocks::Picture(object, "glowObj", {600, 600}, TemplateBlocks::Disc(600),
                                                  {1, 0.9f, 0.5f, 0.35f}, {0, 90})
                              ->GetSceneObject();
        modal->glowObj->GetTransform().SetLocalScale({0, 0, 0});
        modal->achBorderObj =
            &TemplateBlocks::Child(object, "achBorderObj", {340, 340}, {0, 90})->GetSceneObject();
        modal->achBorderImage =
            TemplateBlocks::Picture(modal->achBorderObj, "achBorderImage", {340, 340}, ShapeSprites::Plain());
        modal->achIconObj =
            &TemplateBlocks::Child(object, "achIconObj", {260, 260}, {0, 90})->GetSceneObject();
        modal->achIconImage =
            TemplateBlocks::Picture(modal->achIconObj, "achIconImage", {260, 260}, ShapeSprites::Plain());
        modal->achLabelObj =
            &TemplateBlocks::Child(object, "achLabelObj", {760, 80}, {0, -200})->GetSceneObject();
        modal->achLabel = TemplateBlocks::Caption(modal->achLabelObj, "achLabel", {760, 80}, 40);
        modal->confettiController = ConfettiController::Create(object, "confettiController", {900, 1000});
        modal->button = TemplateBlocks::Child(object, "button", {420, 120}, {0, -400})
                            ->GetSceneObject()
                            .AddComponent<PPMainButton>();
        // Activated last, once the fields that OnEnable, SetData and Animate use are assigned.
        object->SetActive(true);
        return object;
    });
}

} // namespace Quorvela
