/*
 * Offers the four focus sides as buttons and turns a press into a change of the shared tactics
 * record and a save. SetContent binds the record, the save object and the button callbacks, so it
 * has to come before any press counts. A press runs Choose, which writes the record, passes the
 * new and the earlier side to SetFocusSide, then tells the opener and hides the modal. The save's
 * callback can write the record again later, with the side it is handed.
 */
#include "tactics/TacticsFocusSelect_Modal.h"

#include "core/APICallManager.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <cstdlib>

namespace Quorvela {

std::string TacticsFocusSelect_Modal::FocusTerm(int side) {
    switch (side) {
    case 1:
        return "Matches/Balanced";
    case 2:
        return "Matches/FocusSide/Left";
    case 3:
        return "Matches/FocusSide/Central";
    case 4:
        return "Matches/FocusSide/Right";
    default:
        return "";
    }
}

void TacticsFocusSelect_Modal::SetContent(std::shared_ptr<TacticsStyle::Tactics> tactics, TacticsSave* save,
                                          platform::Weak<void> owner, std::function<void(int side)> putBack) {
    tactics_ = std::move(tactics);
    save_ = save ? save : &ownSave_;
    saveOwner_ = std::move(owner);
    putBack_ = std::move(putBack);
    // The order has to match sides 1 to 4, because the loop takes index side - 1: side 3 reaches
    // buttonCenter at index 2. A null button is skipped.
    const std::array<PPMainButton*, 4> buttons = {buttonBalanced, buttonLeft, buttonCenter, buttonRight};
    for (int side = 1; side <= 4; ++side)
        if (auto* button = buttons[static_cast<std::size_t>(side - 1)])
            // The modal owns its buttons, which own these callbacks.
            button->Setup(LocalizeHelper::Get(FocusTerm(side)), [this, side] { Choose(side); });
}

void TacticsFocusSelect_Modal::Choose(int side) {
    // Read before the record is overwritten, since the save needs the earlier side. Without a
    // record the chosen side stands in for it.
    const int before = tactics_ ? tactics_->focusSide : side;
    if (tactics_)
        tactics_->focusSide = side;
    // Saving comes before the listener check, so a choice is saved even when nobody listens; the
    // modal then stays open.
    SetFocusSide(side, before);
    if (!OnButtonClicked)
        return;
    OnButtonClicked(LocalizeHelper::Get(FocusTerm(side)));
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

void TacticsFocusSelect_Modal::SetFocusSide(int focus, int shownBefore) {
    // The opener's saves live as long as the opener; once it is gone the modal saves through its own.
    if (save_ == &ownSave_ || !saveOwner_) {
        save_ = &ownSave_;
        saveOwner_ = platform::Weak<void>(WeakThis<TacticsFocusSelect_Modal>());
    }
    // The record and the put-back are the opener's and outlive the modal; the saves keep copies.
    save_->Save(std::to_string(focus), std::to_string(shownBefore), saveOwner_,
                [tactics = tactics_, putBack = putBack_](const std::string& taken) {
                    const int held = std::atoi(taken.c_str());
                    if (tactics)
                        tactics->focusSide = held;
                    if (putBack)
                        putBack(held);
                });
}

void TacticsFocusSelect_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, "TacticsFocusSelect_Modal", {800, 760});
        auto* object = &root->GetSceneObject();
        TemplateBlocks::Picture(object, "background", {800, 760}, ShapeSprites::RoundedRect(800, 760, 40),
                                {0.12f, 0.17f, 0.30f, 0.97f});
        auto* modal = object->AddComponent<TacticsFocusSelect_Modal>();
        modal->modalType = ModalType::TACTICS_FOCUS_SELECT;
        PPMainButton** buttons[] = {&modal->buttonBalanced, &modal->buttonLeft, &modal->buttonCenter,
                                    &modal->buttonRight};
        const char* names[] = {"buttonBalanced", "buttonLeft", "buttonCenter", "buttonRight"};
        // The centres fall at y 240, 80, -80 and -240, which leaves 40 between buttons 120 high.
        for (int i = 0; i < 4; ++i)
            *buttons[i] = TemplateBlocks::Child(object, names[i], {560, 120},
                                                {0, 240.0f - 160.0f * static_cast<float>(i)})
                              ->GetSceneObject()
                              .AddComponent<PPMainButton>();
        object->SetActive(true);
        return object;
    });
}

} // namespace Quorvela
