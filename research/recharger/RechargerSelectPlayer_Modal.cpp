/*
 * Registers the picker's template and fills it for one charger. RegisterTemplate builds the panel,
 * its three captions and the list, and wires them into the modal's pointers. Setup then writes the
 * charger's times and energy amounts into the localized texts and hands the robots to the scroller
 * controller. A tapped row comes back through the controller's OnClick, which passes the robot to
 * OnPlayerSelected and closes the modal.
 */
#include "research/recharger/RechargerSelectPlayer_Modal.h"

#include "research/recharger/RechargerSelectPlayer_ScrollerController.h"

#include "core/Extensions.h"
#include "core/localization/LocalizeHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using P = TemplateBlocks;

void RechargerSelectPlayer_Modal::RegisterTemplate() {
    // The builder is stored under PREFAB and runs when the template is instantiated, so it must
    // set every pointer that Setup and the list depend on.
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = P::Root(parent, "RechargerSelectPlayer_Modal", {1020, 1300});
        auto* object = &root->GetSceneObject();
        P::Picture(object, "background", {1020, 1300}, ShapeSprites::RoundedRect(1020, 1300, 40),
                   {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<RechargerSelectPlayer_Modal>();
        modal->modalType = ModalType::RECHARGER_SELECT_PLAYER;
        modal->labelheader = P::Caption(object, "labelheader", {940, 70}, 40, {0, 580});
        modal->labelRechargingTime = P::Caption(object, "labelRechargingTime", {940, 50}, 28, {0, 510});
        modal->labelEffect = P::Caption(object, "labelEffect", {940, 50}, 28, {0, 455});
        for (auto* text : {modal->labelheader, modal->labelRechargingTime, modal->labelEffect})
            text->SetColor({0.92f, 0.94f, 0.98f, 1});
        auto* list = P::Child(object, "scrollerController", {980, 1000}, {0, -110});
        // The list view and its controller share one scene object. The controller also needs the
        // view in enhancedScroller, because FillData returns at once without it.
        auto* listView = list->GetSceneObject().AddComponent<platform::RecyclingListView>();
        listView->SetSpacing(6);
        modal->scrollerController =
            list->GetSceneObject().AddComponent<RechargerSelectPlayer_ScrollerController>();
        modal->scrollerController->enhancedScroller = listView;
        object->SetActive(true);
        return object;
    });
}

void RechargerSelectPlayer_Modal::Setup(const std::vector<std::shared_ptr<Player>>& players,
                                        const std::shared_ptr<ChargerInfo>& charger) {
    // A null charger falls back to a default ChargerInfo, so the texts below can read the fields
    // without further checks.
    const ChargerInfo info = charger ? *charger : ChargerInfo{};
    const std::string coin = SpriteHelper::GetSprite(RichTextSpriteType::ENERGY_SYMBOL_COIN);
    if (labelheader)
        labelheader->SetText(LocalizeHelper::Get("Players/Recharger/selecttxt1"));
    if (labelRechargingTime) {
        std::string text = LocalizeHelper::Get("Players/Recharger/selecttxt2");
        // ChargeTime is in seconds and is split into whole days and the whole hours left over:
        // 129600 gives 1 day and 43200 / 3600 = 12 hours. Remaining minutes are dropped.
        text = Extensions::ReplaceAll(text, "[days]", std::to_string(info.ChargeTime / 86400));
        text = Extensions::ReplaceAll(text, "[hours]", std::to_string((info.ChargeTime % 86400) / 3600));
        labelRechargingTime->SetText(text);
    }
    if (labelEffect) {
        std::string text = LocalizeHelper::Get("Players/Recharger/selecttxt3");
        // The coin sprite is appended to the number inside the replacement, so translations need
        // just the placeholder and can put it anywhere in the sentence.
        text = Extensions::ReplaceAll(text, "[energynormal]", std::to_string(info.ChargeNormal) + coin);
        text =
            Extensions::ReplaceAll(text, "[energyoverclocked]", std::to_string(info.ChargeOverclock) + coin);
        labelEffect->SetText(text);
    }
    // The captions are already filled at this point, so a modal without a list still shows its
    // texts.
    if (!scrollerController)
        return;
    // The action first: the list builds its rows as soon as it has its data.
    scrollerController->OnClick = [this](std::shared_ptr<Player> player) {
        if (OnPlayerSelected)
            OnPlayerSelected(std::move(player));
        // Hiding comes after the callback, and it happens even when no callback is set.
        if (auto* modals = ModalManager::Instance())
            modals->Hide();
    };
    scrollerController->FillData(players);
}

} // namespace Quorvela
