/*
 * Fills the manager slide from the session and opens the modals that change name, nationality and
 * club. OnEnable hides the content, wires the buttons and ends in ShowPage, which writes the
 * labels and pictures and animates the content in. Name and nationality changes come back through
 * callbacks that refresh just the label or flag concerned. A club change first asks the server for
 * its price, then waits for the confirmation, and only then checks the credits and leaves for team
 * selection.
 */
#include "home/settings/PlayerSettings_Slide.h"

#include "home/settings/SettingsChangeClub_Modal.h"
#include "home/settings/SettingsChangeName_Modal.h"
#include "home/settings/SettingsChangeNationality_Modal.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/config/ClubLogoConfig.h"
#include "core/config/FlagConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "model/User.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "shop/ShopSection.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/FadeTween.h"
#include "ui/modals/ModalData.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using platform::Json;

std::string PlayerSettings_Slide::GetSlideName() {
    return LocalizeHelper::Get("Users/Manager");
}

void PlayerSettings_Slide::OnEnable() {
    Slide::OnEnable();
    // Start values of the entrance: invisible and 150 to the left. ShowPage animates from here to
    // alpha 1 and x 0, so this has to come before it.
    if (fadeParent) {
        fadeParent->SetAlpha(0);
        fadeParent->GetTransform().SetLocalPosition({-150, 0, 0});
    }
    if (buttonEditName)
        buttonEditName->Setup(LocalizeHelper::Get("Users/Manager Name"), [this] {
            // Without a modal layer, or if the modal is of another type, the tap does nothing. The
            // modal is filled and given its callback before Show.
            auto* modals = ModalManager::Instance();
            auto* modal = modals ? dynamic_cast<SettingsChangeName_Modal*>(
                                       modals->SetModal(ModalType::SETTINGS_CHANGENAME))
                                 : nullptr;
            if (!modal)
                return;
            modal->Set(false);
            // The callback is tied to this slide by a weak reference, as the modal is a separate
            // object. It reads the name from the session again, so the session must hold the new
            // name by the time it is called.
            modal->OnNameChange = platform::OwnedCallback<>(WeakThis(), [this] {
                if (labelManagerNameActual)
                    labelManagerNameActual->SetText(DataManager::Instance().User()->managerName);
            });
            modals->Show();
        });
    if (buttonEditNationality)
        buttonEditNationality->Setup(LocalizeHelper::Get("Users/Select Country"), [this] {
            auto* modals = ModalManager::Instance();
            auto* modal = modals ? dynamic_cast<SettingsChangeNationality_Modal*>(
                                       modals->SetModal(ModalType::SETTINGS_CHANGENATIONALITY))
                                 : nullptr;
            if (!modal)
                return;
            modal->Set();
            modal->OnNationalityChange = platform::OwnedCallback<>(WeakThis(), [this] {
                // A country without a flag picture keeps the old flag.
                if (auto flag = FlagConfig::Instance().GetFlagSprite(DataManager::Instance().NATIONALITY());
                    imageFlag && flag)
                    imageFlag->SetSprite(flag);
            });
            modals->Show();
        });
    // During the tutorial the button gets no action here. Otherwise the confirm step is switched
    // on only after Setup succeeds, since it is set on the prefab that was placed.
    if (buttonChangeClub && !TutorialManager::TutorialInProgress)
        if (buttonChangeClub->Setup(LocalizeHelper::Get("Users/Settings/Change Club"),
                                    [this] { ChangeClub(); }))
            if (auto* placed = buttonChangeClub->PlacedPrefab())
                placed->SetUseConfirm(true);
    ShowPage();
}

// Widgets that are not assigned are skipped. The session must hold a user for the name label,
// while a missing club is allowed for the logo.
void PlayerSettings_Slide::ShowPage() {
    auto& session = DataManager::Instance();
    if (labelManagerNameHeader)
        labelManagerNameHeader->SetText(LocalizeHelper::Get("Users/Manager Name"));
    if (labelManagerNameActual)
        labelManagerNameActual->SetText(session.User()->managerName);
    if (labelClubHeader)
        labelClubHeader->SetText(LocalizeHelper::Get("Users/Managing"));
    if (labelClubActual)
        labelClubActual->SetText(session.CLUBNAME());
    if (imageFlag)
        imageFlag->SetSprite(FlagConfig::Instance().GetFlagSprite(session.NATIONALITY()));
    if (labelClubID)
        labelClubID->SetText(LocalizeHelper::Get("Users/Club ID") + ": " + std::to_string(session.CLUBID()));
    if (fadeParent) {
        const auto owner = platform::Weak<void>(WeakThis<PlayerSettings_Slide>());
        // Both animations end together: the fade takes 0.2 seconds, and the move waits 0.1 and
        // then takes 0.1. The weak owner ties them to this slide.
        FadeTween::To(fadeParent, 1, 0.2f).SetEase(platform::Ease::InCirc).SetOwner(owner);
        platform::Tweens::MoveLocalX(&fadeParent->GetSceneObject(), 0, 0.1f).SetDelay(0.1f).SetOwner(owner);
    }
    if (imageClubLogo) {
        const auto club = session.Club();
        // Without a club the logo is looked up with franchise 0 and an empty name.
        imageClubLogo->SetSprite(ClubLogoConfig::Instance().GetClubLogoSprite(club ? club->FranchiseID : 0,
                                                                              club ? club->Name() : ""));
    }
}

// The price is requested on each tap, and the modal opens only once the reply has brought it.
void PlayerSettings_Slide::ChangeClub() {
    APICallManager::Instance().Post(
        "user/get-settings",
        APICallManager::SuccessCallback(WeakThis<PlayerSettings_Slide>(),
                                        [this](const Json& reply) { OnChangeClubSettings(reply); }),
        nullptr);
}

void PlayerSettings_Slide::OnChangeClubSettings(const Json& reply) {
    const Json* data = JsonRead::Member(reply, "data");
    int price = 0;
    // The order matters: data is tested for null before it is dereferenced. A reply with an error,
    // without data or without a readable price ends here, and no modal opens.
    if (JsonRead::Has(reply, "error") || !data || !JsonRead::Has(reply, "data") ||
        !JsonRead::Has(*data, "franchise_change_price") ||
        !JsonRead::Field(*data, "franchise_change_price", price))
        return;
    auto* modals = ModalManager::Instance();
    changeClubModal =
        modals ? dynamic_cast<SettingsChangeClub_Modal*>(modals->SetModal(ModalType::SETTINGS_CHANGECLUB))
               : nullptr;
    if (!changeClubModal)
        return;
    changeClubModal->Set(price, CHANGE_CLUB_DAYS);
    // The price is captured by value, so the credits are later checked against the same amount the
    // modal was given.
    changeClubModal->OnChangeClub =
        platform::OwnedCallback<>(WeakThis(), [this, price] { OnChangeClubConfirmed(price); });
    modals->Show();
}

// Having exactly the price is enough: at a price of 500, 499 credits lead to the shop and 500 to
// team selection. No credits are taken here.
void PlayerSettings_Slide::OnChangeClubConfirmed(int price) {
    auto* modals = ModalManager::Instance();
    // Dropped first because the modal is about to be replaced by the shop or hidden.
    changeClubModal = nullptr;
    if (DataManager::Instance().Credits < price) {
        auto data = std::make_shared<ModalData>();
        data->shopSection = static_cast<int>(ShopSection::SectionType::CREDITS);
        // The shop opens at its credits section in place of the club change, and the page stays
        // the same.
        if (modals)
            modals->SetModalAndShow(ModalType::SHOP, data);
        return;
    }
    if (modals)
        modals->Hide();
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::TEAM_SELECT, false);
}

} // namespace Quorvela
