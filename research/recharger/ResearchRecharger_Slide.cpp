/*
 * Runs the recharger screen: it loads the chargers, shows their state and carries out charging,
 * aborting and claiming. LoadData refreshes chargerInfos, and SetupButtons and SetupChargers draw
 * them. Button taps enter SelectFlow, AbortFlow or ClaimFlow, which end in ChargePlayer or
 * ReleasePlayer, and a successful reply there loads the chargers again. The squad is fetched once
 * and cached in players, so its is_charging flags are changed locally with each action and set
 * back when the server refuses or the call fails.
 */
#include "research/recharger/ResearchRecharger_Slide.h"

#include "research/recharger/HealBotController.h"
#include "research/recharger/RechargerAbortConfirm_Modal.h"
#include "research/recharger/RechargerSelectPlayer_Modal.h"
#include "research/recharger/ResearchRechargerButton.h"

#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/Extensions.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "core/tween/LeanTweenHelper.h"
#include "model/Player.h"
#include "ui/modals/ModalManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/sound/SoundConfig.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"

namespace Quorvela {
namespace {

using platform::Json;

void StaffMessage(const std::string& text, const std::string& button) {
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get(button), text, StaffType::ASSISTANT_MANAGER, true);
}

} // namespace

std::string ResearchRecharger_Slide::GetSlideName() {
    return LocalizeHelper::Get("Players/Cryo Charger");
}

const Json* ResearchRecharger_Slide::DataOf(const Json& reply) {
    // Null stands for a failed reply here: not an object, one with an error, or one without data.
    // The returned pointer points into the reply, so it must not be kept after the reply is gone.
    if (!reply.is_object() || JsonRead::Present(reply, "error"))
        return nullptr;
    return JsonRead::Present(reply, "data");
}

void ResearchRecharger_Slide::OnEnable() {
    Slide::OnEnable();
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::INTRO_FLOW_RECHARGER_FIRST_VISIT)) {
        // Marked as complete before the message is shown, so enabling the slide again does not
        // repeat it. The chargers are loaded below in either case.
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::INTRO_FLOW_RECHARGER_FIRST_VISIT);
        StaffMessage(LocalizeHelper::Get("Staff/Staff_modals/firstvisit_recharger"), "Misc/Buttons/Got It");
        Alerts::ForcedAlertRemove(Alerts::AlertType::RECHARGER);
    }
    LoadData([this] {
        SetupButtons();
        SetupChargers();
    });
}

void ResearchRecharger_Slide::Reload() {
    LoadData([this] {
        SetupButtons();
        SetupChargers();
    });
}

void ResearchRecharger_Slide::LoadData(std::function<void()> continuation) {
    ShowLoadingOverlay();
    // The handler is passed with a weak reference to the slide, because the lambda captures a bare
    // this and the reply may come after the slide has gone. The other calls here follow the same
    // pattern.
    APICallManager::Instance().Post(platform::HttpFields{}, GET_CHARGERS_CALL,
                                    {WeakThis<ResearchRecharger_Slide>(),
                                     [this, continuation](const Json& reply) {
                                         if (const Json* data = DataOf(reply)) {
                                             // Good data without a charger list keeps the previous
                                             // chargerInfos, and the continuation still runs.
                                             // After a failed reply neither the list nor the
                                             // screen changes, since the continuation is skipped.
                                             if (const Json* chargers = JsonRead::Present(*data, "chargers"))
                                                 chargerInfos = ChargerInfo::ChargersFromToken(*chargers);
                                             if (continuation)
                                                 continuation();
                                         }
                                         HideLoadingOverlay();
                                     }},
                                    nullptr);
}

void ResearchRecharger_Slide::SetupButtons() {
    // The layout has one button per charger; chargers beyond it are not shown.
    for (std::size_t i = 0; i < chargerInfos.size() && i < buttons.size(); ++i) {
        auto* button = buttons[i];
        if (!button)
            continue;
        // A null entry makes the button's Setup return early, which leaves that button in its
        // earlier state.
        button->Setup(chargerInfos[i]);
        // Select and abort capture the index and look the charger up when tapped, while claim uses
        // the charger that the button passes along. Assigning them after Setup works because the
        // button reads its handlers at the moment of the tap.
        button->OnClickEmptyCharger = [this, i](std::shared_ptr<ChargerInfo>) { SelectFlow(i); };
        button->OnClickAbort = [this, i](std::shared_ptr<ChargerInfo>) { AbortFlow(i); };
        button->OnClaim = [this](std::shared_ptr<ChargerInfo> charger) { ClaimFlow(charger); };
    }
}

void ResearchRecharger_Slide::SetupChargers() {
    // The three lists are walked with one index, so the pictures and particles are updated only if
    // all of them have exactly CHARGER_COUNT entries. Otherwise the pods keep their current look,
    // and the heal bot is still set up below.
    if (imageChargers.size() == CHARGER_COUNT && chargerInfos.size() == CHARGER_COUNT &&
        particleHolders.size() == CHARGER_COUNT) {
        // Both arrays hold three sprites, one per pod, so CHARGER_COUNT must not go above three
        // without extending them.
        const platform::SpritePtr full[] = {spriteCharger1Full, spriteCharger2Full, spriteCharger3Full};
        const platform::SpritePtr empty[] = {spriteCharger1Empty, spriteCharger2Empty, spriteCharger3Empty};
        for (std::size_t i = 0; i < CHARGER_COUNT; ++i) {
            const auto& charger = chargerInfos[i];
            if (!charger)
                continue;
            if (imageChargers[i])
                imageChargers[i]->SetSprite(charger->IsFilled() ? full[i] : empty[i]);
            if (particleHolders[i])
                particleHolders[i]->SetActive(charger->IsFilled());
        }
    }
    if (healBotController)
        healBotController->Setup(chargerInfos);
}

void ResearchRecharger_Slide::GetPlayers(std::function<void(const Players&)> action) {
    // With a cached squad the action runs right here, before GetPlayers returns; otherwise it runs
    // later, from the reply. Callers must cope with both.
    if (players) {
        action(*players);
        return;
    }
    ShowLoadingOverlay();
    APICallManager::Instance().Post(platform::HttpFields{}, GET_PLAYERS_CALL,
                                    {WeakThis<ResearchRecharger_Slide>(),
                                     [this, action](const Json& reply) {
                                         // A failed reply leaves players unset and skips the
                                         // action, so the next tap on an empty charger asks the
                                         // server again.
                                         if (const Json* data = DataOf(reply)) {
                                             // A reply without robots is an empty squad.
                                             players = Players{};
                                             if (const Json* list = JsonRead::Present(*data, "players")) {
                                                 // The empty squad assigned above stays in place if
                                                 // parsing throws, so the action below can
                                                 // dereference players and the picker opens without
                                                 // rows.
                                                 try {
                                                     players = Player::PlayersFromToken(*list);
                                                 } catch (const std::exception& failure) {
                                                     platform::Log::Warning(
                                                         std::string("recharger: the squad is unreadable: ") +
                                                         failure.what());
                                                 }
                                             }
                                             action(*players);
                                         }
                                         HideLoadingOverlay();
                                     }},
                                    nullptr);
}

void ResearchRecharger_Slide::SelectFlow(std::size_t i) {
    if (i >= chargerInfos.size())
        return;
    auto charger = chargerInfos[i];
    // The charger is captured as a shared pointer, so the picker keeps describing the charger that
    // was tapped even if a reload replaces chargerInfos in the meantime.
    GetPlayers([this, charger, i](const Players& squad) {
        // A missing manager or a modal of another type both give null, and the flow ends without
        // showing anything.
        auto* modals = ModalManager::Instance();
        auto* modal = modals ? dynamic_cast<RechargerSelectPlayer_Modal*>(
                                   modals->SetModal(ModalType::RECHARGER_SELECT_PLAYER))
                             : nullptr;
        if (!modal)
            return;
        // The modal is filled in a callback set before Show. It takes a copy of the squad, since
        // the reference passed to this lambda need not outlive it; the copy still points to the
        // same robots as the cache.
        modals->OnBeforeShow = platform::OwnedCallback<>(
            modal->WeakThis<RechargerSelectPlayer_Modal>(), [this, modal, squad, charger, i] {
                modal->OnPlayerSelected = platform::OwnedCallback<std::shared_ptr<Player>>(
                    WeakThis<ResearchRecharger_Slide>(), [this, charger, i](std::shared_ptr<Player> player) {
                        if (!player)
                            return;
                        ChargePlayer(player, charger->ID);
                        // The robot is marked as charging without waiting for the reply, so a
                        // picker opened in between already leaves it out. ChargePlayer takes the
                        // mark back if the charge does not go through.
                        UpdatePlayerChargingStatus(player, true);
                        // The index is checked again because the flashes are a separate list that
                        // may be shorter than the chargers.
                        if (i < canvasGroupChamberFillFlashes.size() && canvasGroupChamberFillFlashes[i])
                            LeanTweenHelper::FlashEffect(canvasGroupChamberFillFlashes[i], 0.8f);
                    });
                modal->Setup(squad, charger);
            });
        modals->Show();
    });
}

void ResearchRecharger_Slide::ChargePlayer(std::shared_ptr<Player> player, int chargerId) {
    ShowLoadingOverlay();
    APICallManager::Instance()
        .AfterLostReply({WeakThis<ResearchRecharger_Slide>(), [this] { Reload(); }})
        .Post(platform::HttpFields{{"player_id", std::to_string(player->id)},
                                   {"charger", std::to_string(chargerId)}},
              CHARGE_CALL,
              {WeakThis<ResearchRecharger_Slide>(),
               [this, player](const Json& reply) {
                   if (DataOf(reply)) {
                       // The chargers are reloaded before anything is shown. The first-recharge
                       // message sits in the continuation and therefore waits for a good charger
                       // reply as well.
                       LoadData([this, player] {
                           if (PlayerPrefsHelper::IsNotComplete(
                                   PlayerPrefsEvent::INTRO_FLOW_RECHARGER_FIRST_RECHARGE)) {
                               // Marked first, so the message comes once, even if a further charge
                               // follows quickly.
                               PlayerPrefsHelper::MarkAsComplete(
                                   PlayerPrefsEvent::INTRO_FLOW_RECHARGER_FIRST_RECHARGE);
                               // The name is escaped before it goes into the message, as it is for
                               // the picker's label. A robot without names leaves the placeholder
                               // empty.
                               const std::string last =
                                   player->names ? platform::RichText::Escape(
                                                       player->names->Get(Player::Names::NameType::LAST))
                                                 : "";
                               StaffMessage(Extensions::ReplaceAll(
                                                LocalizeHelper::Get("Staff/Staff_modals/first_recharge"),
                                                "[player]", last),
                                            "Misc/Buttons/Okay");
                           }
                           SetupButtons();
                           SetupChargers();
                       });
                   } else {
                       // A refused charge leaves the robot out of the charger: offer it again.
                       UpdatePlayerChargingStatus(player, false);
                   }
                   HideLoadingOverlay();
               }},
              {WeakThis<ResearchRecharger_Slide>(),
               [this, player](const std::string&) { UpdatePlayerChargingStatus(player, false); }});
}

void ResearchRecharger_Slide::AbortFlow(std::size_t i) {
    // An abort needs a robot in the charger, so the Player checked here can be used unchecked in
    // the confirm handler below.
    if (i >= chargerInfos.size() || !chargerInfos[i] || !chargerInfos[i]->Player)
        return;
    auto charger = chargerInfos[i];
    auto* modals = ModalManager::Instance();
    auto* modal =
        modals
            ? dynamic_cast<RechargerAbortConfirm_Modal*>(modals->SetModal(ModalType::RECHARGER_ABORT_CONFIRM))
            : nullptr;
    if (!modal)
        return;
    // As in SelectFlow, the modal is prepared before Show. The captured charger fixes which robot
    // is released, however long the question stays open.
    modals->OnBeforeShow =
        platform::OwnedCallback<>(modal->WeakThis<RechargerAbortConfirm_Modal>(), [this, modal, charger] {
            modal->OnConfirm =
                platform::OwnedCallback<>(WeakThis<ResearchRecharger_Slide>(), [this, charger] {
                    // Nothing changes until the player confirms. Then the robot is marked as free
                    // first, and ReleasePlayer marks it as charging again if the release fails.
                    UpdatePlayerChargingStatus(charger->Player, false);
                    ReleasePlayer(charger, false);
                });
            modal->Setup(charger->Player);
        });
    modals->Show();
}

void ResearchRecharger_Slide::ClaimFlow(const std::shared_ptr<ChargerInfo>& charger) {
    if (!charger || !charger->Player)
        return;
    // The same two steps as a confirmed abort, without a question; the true passed below asks for
    // the card and the sound afterwards.
    UpdatePlayerChargingStatus(charger->Player, false);
    ReleasePlayer(charger, true);
}

void ResearchRecharger_Slide::ReleasePlayer(std::shared_ptr<ChargerInfo> charger, bool isClaim) {
    if (!charger || !charger->Player)
        return;
    ShowLoadingOverlay();
    // Held separately from the charger, so the reply handlers can still correct this robot's flag
    // after chargerInfos has been replaced.
    auto robot = charger->Player;
    APICallManager::Instance()
        .AfterLostReply({WeakThis<ResearchRecharger_Slide>(), [this] { Reload(); }})
        .Post(platform::HttpFields{{"player_id", std::to_string(robot->id)}}, RELEASE_CALL,
              {WeakThis<ResearchRecharger_Slide>(),
               [this, isClaim, robot](const Json& reply) {
                   const Json* data = DataOf(reply);
                   if (!data) {
                       // The robot stays in its charger: keep it out of the picker.
                       UpdatePlayerChargingStatus(robot, true);
                       HideLoadingOverlay();
                       return;
                   }
                   // The data is copied into the continuation because it points into this reply,
                   // while the continuation runs when the later charger reply arrives.
                   LoadData([this, isClaim, kept = *data] {
                       SetupButtons();
                       SetupChargers();
                       if (!isClaim)
                           return;
                       std::shared_ptr<Player> released;
                       // Stays 0 when the reply names no amount.
                       int amount = 0;
                       // The robot is read before the amount, so if reading the amount throws, the
                       // card can still be shown. An unreadable robot is logged, and the rest of
                       // the claim goes on without a card.
                       try {
                           if (const Json* player = JsonRead::Present(kept, "player");
                               player && JsonRead::HasContent(*player))
                               released = Player::PlayerFromToken(*player);
                           JsonRead::Field(kept, "charge_added", amount);
                       } catch (const std::exception& failure) {
                           platform::Log::Warning(
                               std::string("recharger: the claimed robot is unreadable: ") + failure.what());
                       }
                       // Without a robot there is no card to show.
                       if (released) {
                           auto extra = std::make_shared<PlayerCardAdditionalData>();
                           extra->ShowEffectRecharged = true;
                           extra->EffectRechargeAmount = amount;
                           GameCardManager::ShowPlayerCard(released, false, extra);
                       }
                       // Comes after SetupChargers, which hands the new chargers to the same
                       // controller earlier in this continuation.
                       if (healBotController)
                           healBotController->GetSceneObject().SetActive(false);
                       WidgetSound::Play(&SoundConfig::rechargerClaim);
                   });
                   HideLoadingOverlay();
               }},
              {WeakThis<ResearchRecharger_Slide>(),
               [this, robot](const std::string&) { UpdatePlayerChargingStatus(robot, true); }});
}

void ResearchRecharger_Slide::UpdatePlayerChargingStatus(const std::shared_ptr<Player>& player,
                                                         bool isCharging) {
    // Without a cached squad there is nothing to correct: the next GetPlayers fetches the flags
    // from the server.
    if (!players || !player)
        return;
    // Robots are matched by id and not by pointer, because a charger's Player comes from the
    // charger reply and is a different object from the cached one. DisplayOrder reads the flag the
    // next time the picker is filled.
    for (auto& cached : *players)
        if (cached && cached->id == player->id)
            cached->is_charging = isCharging;
}

} // namespace Quorvela
