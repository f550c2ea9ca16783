/*
 * Runs the staff page of the own club: it shows the members with their levels and perks, spends
 * and resets boosters, and hires new members. LoadData posts the request and OnDataSuccess
 * rebuilds pData, staffMembers and the unlock state from the reply, then shows hire mode, the
 * level-up look or the default look. Taps lead to SelectSlot, IncreaseLevel, ResetStaff or
 * TryAndHire, and a change the server accepts ends in another LoadData. The flags hireMode,
 * increaseLevelPressed and resetToFreshVisuals carry decisions across these asynchronous steps, so
 * the order in which they change matters.
 */
#include "club/page/ClubStaff_Slide.h"

#include "client/CountdownReload.h"
#include "club/staff/ClubStaffHires.h"
#include "club/staff/StaffTexts.h"

#include "client/services/LocalNotificationHelper.h"
#include "core/APICallManager.h"
#include "core/Extensions.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "model/PersonnelObject.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "session/config/StaffConfig.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/ProgressSquares.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/icons/IconTable.h"
#include "ui/labels/Countdown.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>

namespace Quorvela {
namespace {

using platform::Json;
using platform::Tweens;

// Both overloads skip a null pointer, so callers can pass scene references that were not set.
void SetShown(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}
template <class W> void SetShown(W* widget, bool shown) {
    if (widget)
        widget->GetSceneObject().SetActive(shown);
}
// An unset object counts as hidden, which lets the panel checks below go without null tests.
bool Shown(platform::SceneObject* object) {
    return object && object->ActiveSelf();
}
// True while the tutorial still waits for its staff hire. It decides whether the main menu is
// blocked, which hire call is sent and whether a follow-up is shown.
bool StaffStepOpen() {
    return TutorialManager::IsNotComplete(TutorialState::INVESTOR_STAFF_HIRED);
}

} // namespace

std::string ClubStaff_Slide::GetSlideName() {
    return LocalizeHelper::Get("Staff/Staff");
}

// Gives 0 both before club data has arrived and when the club has no manager level, so callers can
// compare the number directly.
int ClubStaff_Slide::BoostersAvailable() const {
    return personnelData && personnelData->manager_level ? personnelData->manager_level->boostersAvailable
                                                         : 0;
}

// Wires the buttons and the countdown each time the slide is enabled. The data itself is loaded
// later, from OnShow.
void ClubStaff_Slide::OnEnable() {
    Slide::OnEnable();
    firstTimeSet = true;
    if (closeButton) {
        auto* placed =
            closeButton->Setup("", MainButtonColorPreset::GREY_UNDECIDED, [this] { LoadData(true); });
        // The label is empty: the button says what it does by the close sign, and its taps reach the button.
        if (placed && !placed->Find("closeIcon")) {
            // Added only when no closeIcon is found, since enabling the slide again would
            // otherwise stack a second icon on the button.
            auto* icon = TemplateBlocks::Picture(placed, "closeIcon", {56, 56}, nullptr);
            icon->SetRaycastTarget(false);
            IconTable::Show(icon, "close");
        }
    }
    // Buttons belong to slots, not to staff types. ButtonTypeOfSlot gives the type whose title a
    // slot carries, while the tap handler passes on the slot number.
    for (int slot = 0; slot < StaffTexts::SLOTS; ++slot) {
        auto* button = staffButtons[static_cast<std::size_t>(slot)];
        if (!button)
            continue;
        std::string title = LocalizeHelper::StaffTitle(StaffTexts::ButtonTypeOfSlot(slot));
        if (StaffTexts::ButtonTypeOfSlot(slot) == static_cast<int>(StaffType::DNA_SPECIALIST))
            title = Extensions::AllCapsWordCorrector(title);
        button->Setup(title, MainButtonColorPreset::WHITE_STANDARD, [this, slot] { SelectSlot(slot); });
    }
    // The text is empty for now, because it depends on the selected member's level.
    // UpdateLevelUpButton sets it when the button is shown.
    if (levelUpButton)
        levelUpButton->Setup("", [this] { IncreaseLevel(); });
    // The subscription is kept in countdownEnd_ so that OnDisable can end it and a later OnEnable
    // can make a new one.
    if (unlockCountdown)
        countdownEnd_ = unlockCountdown->OnCountdownEnd.Subscribe([this](float) {
            unlockCountdown->Reset();
            // The reload goes through CountdownReload instead of being called here, with a weak
            // reference to the slide as its owner. It asks for a fresh page, because the end of
            // the countdown can switch the page into hire mode.
            CountdownReload::Later("staff_unlock", platform::Weak<void>(WeakThis<ClubStaff_Slide>()),
                                   [this] { LoadData(true); });
        });
}

void ClubStaff_Slide::OnDisable() {
    countdownEnd_.Reset();
    Slide::OnDisable();
}

void ClubStaff_Slide::OnShow() {
    // Fades in from the current alpha, not from 0, so a group that is already partly visible does
    // not jump.
    if (auto* group = GetSceneObject().GetComponent<platform::FadeGroup>())
        Tweens::Value(group->Alpha(), 1.0f, 0.5f, [group](float alpha) {
            group->SetAlpha(alpha);
        }).SetOwner(platform::Weak<void>(WeakThis<ClubStaff_Slide>()));
    // The block outlasts this method: TutorialFollowUp lifts it once the hire has been presented.
    if (StaffStepOpen())
        TopBar::BlockMainMenuOpen = true;
    LoadData(true);
}

// Buttons whose prefab has not been placed yet are passed over.
void ClubStaff_Slide::SetButtonsInteractable(bool interactable) {
    for (auto* button : staffButtons)
        if (button && button->PlacedPrefab())
            button->PlacedPrefab()->SetIsInteractable(interactable);
}

// Requests the staff of the own club. With resetToFresh the page is put back to its starting look,
// but only when the reply arrives, so the present content stays visible under the loading overlay.
// IncreaseLevel passes false to keep the selected member's panel open.
void ClubStaff_Slide::LoadData(bool resetToFresh) {
    // Undoes the lock that HireModeOn puts on the staff buttons.
    SetButtonsInteractable(true);
    // Kept in a field because OnDataSuccess reads it after this call has returned.
    resetToFreshVisuals = resetToFresh;
    ShowLoadingOverlay();
    platform::HttpFields fields;
    fields.emplace_back("club_id", std::to_string(DataManager::Instance().CLUBID()));
    APICallManager::Instance().Post(
        std::move(fields), GET_STAFF_CALL,
        {WeakThis<ClubStaff_Slide>(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

// Clears the state of the last load before the new reply is read. An unlock timer or hire mode
// left over from before would otherwise steer the choice of panels in OnDataSuccess.
void ClubStaff_Slide::ResetToFresh() {
    resetToFreshVisuals = unlockTimerSet = hireMode = resetStaffPriceExists = false;
    firstTimeSet = true;
    if (unlockCountdown)
        unlockCountdown->Reset();
    DisableVisuals();
}

// Order matters here: first the reset, then the member data, then the unlock state, and last the
// choice of panels, which depends on all of them.
void ClubStaff_Slide::OnDataSuccess(const Json& reply) {
    if (resetToFreshVisuals)
        ResetToFresh();
    auto& session = DataManager::Instance();
    // Starts from the session's list of hired types. ReadUnlock replaces the count when the reply
    // brings its own list.
    personnelCount = session.AvailableStaff ? static_cast<int>(session.AvailableStaff->size()) : 0;
    const Json* data = JsonRead::Present(reply, "data");
    if (!JsonRead::Present(reply, "error") && data && data->is_object()) {
        pData.clear();
        personnelData = Club::ClubFromToken(*data);
        // The default price stands unless the reply gives a whole number within range, and
        // resetStaffPriceExists records which of the two applies.
        resetStaffPriceExists = false;
        resetStaffPrice = DEFAULT_RESET_PRICE;
        if (const Json* cost = JsonRead::Present(*data, "reset_cost"); cost && cost->is_number_integer())
            if (const auto price = NumberInRange<int>(*cost, "reset_cost", 0, kMostCount)) {
                resetStaffPrice = *price;
                resetStaffPriceExists = true;
            }
        if (const Json* staff = JsonRead::Present(*data, "staff"); staff && staff->is_array())
            for (const auto& entry : *staff) {
                // Entries that are not objects are skipped before PersonnelObject reads them.
                if (!entry.is_object())
                    continue;
                const auto person = PersonnelObject::CreateFromJObject(entry);
                PersonnelDataClass record;
                record.personnelType = static_cast<StaffType>(person->type);
                record.personnelTitle = LocalizeHelper::StaffTitle(person->type);
                record.personnelLevel = person->level;
                if (person->perkLevels)
                    record.perkLevels = person->perkLevels->levelArray;
                pData.push_back(record);
            }
        // Each slot is cleared before it is filled, so nothing of an earlier reply survives in a
        // slot that this one does not cover.
        for (int slot = 0; slot < StaffTexts::SLOTS; ++slot) {
            auto& info = staffMembers[static_cast<std::size_t>(slot)];
            info = {};
            const auto entry = static_cast<std::size_t>(StaffTexts::EntryOfSlot(slot));
            // A short reply leaves its missing slots empty.
            if (entry < pData.size()) {
                info.title = pData[entry].personnelTitle;
                info.type = pData[entry].personnelType;
                // Levels are stored from zero here: a member at level 3 in the reply gets 2. The
                // perk icons, the level-up text and the flash all build on this lower number.
                info.level = pData[entry].personnelLevel - 1;
                // The id is the slot number itself. SelectSlot takes a negative id as an empty
                // slot.
                info.id = slot;
            }
            const auto row = static_cast<std::size_t>(slot);
            if (levelSquares[row] && row < pData.size())
                levelSquares[row]->Setup(static_cast<float>(pData[row].personnelLevel), 7, ColorPresets::GREY,
                                         ColorPresets::UI_FORMS_BLUE);
            if (smallPortraits[row])
                smallPortraits[row]->SetSprite(
                    StaffConfig::Instance().GetStaffSpriteSmall(StaffTexts::PortraitTypeOfSlot(slot), false));
        }
        if (const Json* unlock = JsonRead::Present(*data, "unlock"); unlock && unlock->is_object())
            ReadUnlock(*unlock);
        // ReadUnlock may just have switched hire mode on, and the list panels must then stay
        // hidden. A pending booster keeps the level-up look even if it was the last one, so the
        // member's panel does not close after the boost.
        if (!hireMode) {
            if (BoostersAvailable() >= 1 || increaseLevelPressed)
                TurnLevelUpOn();
            else
                TurnDefaultOn();
        }
        // Comes after the choice of panels, because PutAwayAndShowList hides the countdown by way
        // of DisableVisuals.
        if (unlockTimerSet && unlockTimeLeft > 0)
            SetTimerForStaffList(unlockTimeLeft);
    }
    // From here on the steps run after an error reply too, so the loading overlay goes away in
    // either case.
    ShowStaffRows();
    HideLoadingOverlay();
    // Cleared before the last button update, so that LevelUpShown gets true in the calls made
    // while the panels were chosen and false in this one.
    firstTimeSet = false;
    UpdateLevelUpButton();
    TutorialFollowUp();
}

// Reads who is hired and how long until the next hire. With seconds left it only records the
// timer, which OnDataSuccess then starts; with none left it clears the page and turns hire mode on
// for the offered types.
void ClubStaff_Slide::ReadUnlock(const Json& unlock) {
    auto& session = DataManager::Instance();
    if (const Json* hired = JsonRead::Present(unlock, "unlocked_staff"); hired && hired->is_array()) {
        std::vector<int> types;
        // Numbers outside 1 to SLOTS are dropped, because the types later serve as indexes into
        // the rows.
        for (const auto& type : *hired)
            if (const auto known = NumberInRange<int>(type, "unlocked_staff", 1, StaffTexts::SLOTS))
                types.push_back(*known);
        // The session's list is replaced as a whole, and ShowStaffRows reads it afterwards to
        // decide which rows to show.
        session.AvailableStaff = types;
        personnelCount = static_cast<int>(types.size());
    }
    // With eight or more members hired no timer or offer is read.
    if (personnelCount > 7)
        return;
    // Negative seconds are accepted and mean that the time has already passed: 3600 starts a
    // countdown of an hour, while -20 goes on to the offers at once.
    if (const Json* next = JsonRead::Present(unlock, "to_next_staff"); next && next->is_number())
        if (const auto seconds =
                NumberInRange<std::int64_t>(*next, "to_next_staff", -kMostSeconds, kMostSeconds)) {
            unlockTimerSet = true;
            unlockTimeLeft = *seconds;
        }
    if (unlockTimerSet && unlockTimeLeft < 1) {
        // Clears the list away before the offers appear. If no usable offer follows, hireMode
        // stays as it was and OnDataSuccess can bring the list back.
        DisableVisuals();
        std::vector<int> offered;
        if (const Json* available = JsonRead::Present(unlock, "available");
            available && available->is_array())
            for (const auto& type : *available)
                if (const auto known = NumberInRange<int>(type, "available", 1, StaffTexts::SLOTS))
                    offered.push_back(*known);
        if (!offered.empty())
            HireModeOn(offered);
    }
}

// Only turns rows on; hiding them is left to DisableVisuals. A row's index is the staff type minus
// one, so type 3 shows staffRows[2].
void ClubStaff_Slide::ShowStaffRows() {
    SetShown(staffRowsHolder, true);
    const auto& hired = DataManager::Instance().AvailableStaff;
    for (int type = 1; type <= StaffTexts::SLOTS; ++type)
        if (hired && std::find(hired->begin(), hired->end(), type) != hired->end())
            SetShown(staffRows[static_cast<std::size_t>(type - 1)], true);
    // Laid out after the rows are switched on, so that the new ones are there to be placed.
    LayOutList();
}

void ClubStaff_Slide::LayOutList() {
    if (auto* layout =
            staffRowsHolder ? staffRowsHolder->GetComponent<platform::VerticalLayoutGroup>() : nullptr)
        layout->LayoutNow();
}

// Places the two cards on either side of x = 238, with the given gap between their inner edges.
// With a half width of 200 and a spacing of 250, the centres are at -87 and 563.
void ClubStaff_Slide::PlaceHireCards(float spacing) {
    // Remembered so that the hire animation can start narrowing the gap from its present width.
    hireCardSpacing = spacing;
    for (std::size_t i = 0; i < hireCards.size(); ++i)
        if (auto* card = hireCards[i]) {
            auto& transform = card->GetSceneObject().GetTransform();
            auto position = transform.LocalPosition();
            // The cards sit about the hire-mode object's own middle (238 right of its origin).
            position.x = 238 + (i == 0 ? -1.0f : 1.0f) * (hireCardHalfWidth + spacing / 2);
            transform.SetLocalPosition(position);
        }
}

// Hides the panels and also returns what a hire animation has moved or faded to its resting state.
// Both the fresh load and the switch between looks rely on this, since the next hire starts from
// these positions.
void ClubStaff_Slide::DisableVisuals() {
    if (hireContent)
        hireContent->GetTransform().SetLocalPosition({0, 0, 0});
    if (hireModeObj)
        hireModeObj->GetTransform().SetLocalPosition({-238, 100, 0});
    if (hireFrames)
        hireFrames->SetAlpha(1);
    // A hire slides the list in from the left: it rests where the layout put it.
    if (listFrames)
        listFrames->GetTransform().SetLocalPosition(listFramesRest);
    PlaceHireCards(250);
    for (auto* object : {staffRowsHolder, perkFrames, listFrames, unlockCountdownObj, staffInfoPanel,
                         levelUpReadyPanel, notReadyPanel, defaultInfoPanel, hireModeObj})
        SetShown(object, false);
    for (auto* row : staffRows)
        SetShown(row, false);
    SetShown(perkHeader, false);
    SetShown(boosterCounter, false);
    SetShown(largePortrait, false);
    if (levelUpButton)
        SetShown(levelUpButton, false);
    if (closeButton)
        SetShown(closeButton, false);
}

// Starts from everything hidden and then shows the list with the default info panel. The level-up
// look uses the same base and adds its own panels on top.
void ClubStaff_Slide::PutAwayAndShowList() {
    DisableVisuals();
    SetShown(listFrames, true);
    SetShown(staffRowsHolder, true);
    SetShown(perkFrames, true);
    SetShown(perkHeader, true);
    SetShown(defaultInfoPanel, true);
}

// Shows the look without boosters to spend: progress to the next manager level and, from
// RESET_FROM_LEVEL on, the button that resets the boosters.
void ClubStaff_Slide::TurnDefaultOn() {
    // When the panel is already up, the layout is left alone and only the texts below are
    // refreshed.
    if (!Shown(notReadyPanel))
        PutAwayAndShowList();
    const auto& level = personnelData ? personnelData->manager_level : nullptr;
    // Missing level data counts as manager level 0.
    const int managerLevel = level && level->current ? level->current->level : 0;
    if (resetButton) {
        const bool resettable = managerLevel >= RESET_FROM_LEVEL;
        SetShown(resetButton, resettable);
        if (resettable)
            resetButton->Setup(LocalizeHelper::Get("Staff/StaffBooster/Reset staff boosters"),
                               std::to_string(resetStaffPrice) +
                                   SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE),
                               [this] { ResetStaff(); });
    }
    SetShown(notReadyPanel, true);
    SetShown(levelUpReadyPanel, false);
    SetShown(boosterCounter, false);
    if (level) {
        // The thresholds are totals, while the label counts from the current level. With
        // thresholds 1000 and 1500 and 1200 points, it reads 200 / 500 and 300 points are left.
        const std::int64_t currentXp = level->current ? level->current->xp : 0;
        const std::int64_t nextXp = level->next ? level->next->xp : 0;
        if (remainingXpLabel)
            remainingXpLabel->SetText(StaffTexts::ReplaceAll(
                LocalizeHelper::Get("Staff/StaffBooster/XP Left For Next Boost"), "[xp]",
                std::to_string(nextXp - level->xp) + SpriteHelper::GetSprite(RichTextSpriteType::XP_SYMBOL)));
        if (currentXpLabel)
            currentXpLabel->SetText(std::to_string(level->xp - currentXp) + " / " +
                                    std::to_string(nextXp - currentXp));
        if (managerLevelLabel)
            managerLevelLabel->SetText(LocalizeHelper::Get("Clubs/Experience Level") + ": " +
                                       std::to_string(managerLevel));
        // The percentage becomes a horizontal scale, so 40 gives 0.4. The clamp keeps the bar
        // within its frame for values below 0 or above 100.
        if (xpBar)
            xpBar->GetTransform().SetLocalScale({std::clamp(level->percent / 100.0f, 0.0f, 1.0f), 1, 1});
    }
    UpdatePerkIcons();
    UpdateLevelUpButton();
}

// Shows the look with boosters to spend. While a member's info panel is open the layout is not
// rebuilt, so the page stays on that member after a boost and only numbers and icons change.
void ClubStaff_Slide::TurnLevelUpOn() {
    if (!Shown(staffInfoPanel)) {
        PutAwayAndShowList();
        SetShown(levelUpReadyPanel, true);
        SetShown(boosterCounter, true);
        SetShown(notReadyPanel, false);
    }
    if (boosterCounter)
        boosterCounter->SetText(std::to_string(BoostersAvailable()));
    if (boosterCounterTitle)
        boosterCounterTitle->SetText(LocalizeHelper::Get("Staff/StaffBooster/Boosters to spend"));
    if (boosterCounterHint)
        boosterCounterHint->SetText(LocalizeHelper::Get("Staff/StaffBooster/Pick a staff member to boost"));
    UpdatePerkIcons();
    UpdateLevelUpButton();
    // Ends the lock that IncreaseLevel set. It is held until here because OnDataSuccess uses it to
    // choose this look after the last booster has been spent.
    increaseLevelPressed = false;
}

// Makes a slot the selected one and fills the info panel from it. Taps are ignored in hire mode
// and on slots for which the last reply had no member.
void ClubStaff_Slide::SelectSlot(int slot) {
    if (hireMode || slot < 0 || slot >= StaffTexts::SLOTS)
        return;
    const auto& info = staffMembers[static_cast<std::size_t>(slot)];
    if (info.id < 0)
        return;
    // IncreaseLevel sends staffType and later passes currentStaffID to the effects, so both must
    // describe the same slot.
    currentStaffID = info.id;
    staffType = info.type;
    if (selectedSlot_ == slot)
        return;
    // The swap of panels happens on the first choice only. Going from one member to another finds
    // the info panel already open.
    if (Shown(defaultInfoPanel)) {
        SetShown(defaultInfoPanel, false);
        SetShown(staffInfoPanel, true);
        SetShown(largePortrait, true);
        if (levelUpButton)
            SetShown(levelUpButton, true);
        if (closeButton)
            SetShown(closeButton, true);
    }
    // A negative index stands for no earlier selection and is passed over.
    auto recolour = [this](int at, MainButtonColorPreset colour) {
        if (at < 0 || !staffButtons[static_cast<std::size_t>(at)])
            return;
        if (auto* placed = staffButtons[static_cast<std::size_t>(at)]->PlacedPrefab())
            placed->UpdateButtonColor(colour);
    };
    recolour(selectedSlot_, MainButtonColorPreset::WHITE_STANDARD);
    recolour(slot, MainButtonColorPreset::BLUE_ALTERNATIVE);
    // Changed between the recolouring, which needs the old slot, and the updates below, which read
    // the new one.
    selectedSlot_ = slot;
    if (staffHeader)
        staffHeader->SetText(Extensions::AllCapsWordCorrector(info.title));
    UpdatePerkDescriptionLabels();
    UpdatePerkIcons();
    if (largePortrait)
        largePortrait->SetSprite(StaffConfig::Instance().GetStaffSpriteLarge(staffType, false));
    // Also depends on the info panel being shown, which the swap above has taken care of.
    UpdateLevelUpButton();
    const auto owner = platform::Weak<void>(WeakThis<ClubStaff_Slide>());
    for (int k = 0; k < StaffTexts::PERKS; ++k)
        if (auto* fade = perkRows[static_cast<std::size_t>(k)].fade) {
            fade->SetAlpha(0);
            // The perk rows appear one after another: the first waits 0.1 s, the fourth 0.175 s.
            Tweens::Value(0.0f, 1.0f, 0.1f, [fade](float alpha) { fade->SetAlpha(alpha); })
                .SetDelay(0.1f + 0.025f * static_cast<float>(k))
                .SetOwner(owner);
        }
}

// Writes the perk texts of the selected type with that member's amounts. It reads pData at type
// minus one, so it counts on the reply listing the staff in order of type.
void ClubStaff_Slide::UpdatePerkDescriptionLabels() {
    const int type = static_cast<int>(staffType);
    const auto entry = static_cast<std::size_t>(type - 1);
    for (int k = 0; k < StaffTexts::PERKS; ++k) {
        auto& row = perkRows[static_cast<std::size_t>(k)];
        // Type 0 would wrap to a huge index, so the type is tested first. Without an entry the
        // text is built with an amount of 0.
        const float amount =
            type >= 1 && entry < pData.size() ? pData[entry].perkLevels[static_cast<std::size_t>(k)] : 0;
        if (row.description)
            row.description->SetText(StaffTexts::PerkText(type, k, amount));
        if (row.number)
            row.number->SetText(std::to_string(k + 1));
    }
}

// IconOf returns one state for each perk, and comparing it three times shows the matching icon
// while hiding the other two.
void ClubStaff_Slide::UpdatePerkIcons() {
    if (selectedSlot_ < 0)
        return;
    const int level = staffMembers[static_cast<std::size_t>(selectedSlot_)].level;
    for (int k = 0; k < StaffTexts::PERKS; ++k) {
        auto& row = perkRows[static_cast<std::size_t>(k)];
        const auto icon = StaffTexts::IconOf(k, level, BoostersAvailable());
        SetShown(row.unlocked, icon == StaffTexts::PerkIcon::UNLOCKED);
        SetShown(row.locked, icon == StaffTexts::PerkIcon::LOCKED);
        SetShown(row.upgrade, icon == StaffTexts::PerkIcon::UPGRADE);
    }
}

// Shows the button when LevelUpShown agrees and the info panel is open, and sets its text anew
// each time because the level in it changes.
void ClubStaff_Slide::UpdateLevelUpButton() {
    if (!levelUpButton)
        return;
    if (selectedSlot_ < 0) {
        SetShown(levelUpButton, false);
        return;
    }
    const int level = staffMembers[static_cast<std::size_t>(selectedSlot_)].level;
    const bool shown =
        StaffTexts::LevelUpShown(level, BoostersAvailable(), firstTimeSet) && Shown(staffInfoPanel);
    SetShown(levelUpButton, shown);
    // The stored level is one below the real one, and the button names the level after that. A
    // member at level 3 is stored as 2 and the button offers level 4.
    if (shown)
        levelUpButton->Setup(
            StaffTexts::ReplaceAll(LocalizeHelper::Get("Staff/StaffBooster/Unlock level level"), "[level]",
                                   std::to_string(level + 2)),
            [this] { IncreaseLevel(); });
}

// Spends one booster on the selected staff type. Further taps do nothing until the request has
// failed or the reloaded page has been shown.
void ClubStaff_Slide::IncreaseLevel() {
    if (increaseLevelPressed)
        return;
    increaseLevelPressed = true;
    platform::HttpFields fields;
    fields.emplace_back("type", std::to_string(static_cast<int>(staffType)));
    const auto owner = WeakThis<ClubStaff_Slide>();
    // If the reply is lost, the booster may or may not have been spent, so the page is loaded
    // afresh instead of guessing.
    APICallManager::Instance()
        .AfterLostReply({WeakThis<ClubStaff_Slide>(), [this] { LoadData(true); }})
        .Post(std::move(fields), ADD_BOOSTER_CALL,
              {owner,
               [this](const Json& reply) {
                   const Json* data = JsonRead::Present(reply, "data");
                   const Json* success =
                       data && data->is_object() ? JsonRead::Present(*data, "success") : nullptr;
                   if (!JsonRead::Present(reply, "error") && data && !JsonRead::Present(*data, "error") &&
                       success && success->is_boolean() && success->get<bool>()) {
                       // Played before the reload, while staffMembers still holds the old level
                       // from which the flashing perk row is worked out.
                       ActivateLevelUpEffects(currentStaffID);
                       // False keeps the open panel and the running effects from being cleared
                       // when the reply comes.
                       LoadData(false);
                   } else {
                       increaseLevelPressed = false;
                   }
               }},
              {owner, [this](const std::string&) { increaseLevelPressed = false; }});
}

// Asks the server to reset the boosters. The button is hidden while the request runs, to prevent a
// second one, and comes back on failure; on success the reload decides whether it is shown.
void ClubStaff_Slide::ResetStaff() {
    if (resetButton)
        SetShown(resetButton, false);
    APICallManager::Instance()
        .AfterLostReply({WeakThis<ClubStaff_Slide>(), [this] { LoadData(true); }})
        .Post(platform::HttpFields{}, RESET_CALL,
              {WeakThis<ClubStaff_Slide>(),
               [this](const Json& reply) {
                   const Json* data = JsonRead::Present(reply, "data");
                   const Json* success =
                       data && data->is_object() ? JsonRead::Present(*data, "success") : nullptr;
                   if (!JsonRead::Present(reply, "error") && success && success->is_boolean() &&
                       success->get<bool>())
                       LoadData(true);
                   else if (resetButton)
                       SetShown(resetButton, true);
               }},
              {WeakThis<ClubStaff_Slide>(), [this](const std::string&) {
                   if (resetButton)
                       SetShown(resetButton, true);
               }});
}

// Plays the effects of a level-up for the member in the given slot. The parts run side by side and
// are owned by the slide, and those that move or scale a reused object put it back at the end.
void ClubStaff_Slide::ActivateLevelUpEffects(int staffId) {
    SetShown(effectsHolder, true);
    WidgetSound::Play(&SoundConfig::clubStaffHire);
    if (staffId < 0 || staffId >= StaffTexts::SLOTS)
        return;
    const auto& info = staffMembers[static_cast<std::size_t>(staffId)];
    int row = static_cast<int>(info.type) - 1;
    if (personnelCount < 8)
        for (int i = 0; i < StaffTexts::SLOTS; ++i)
            if (!Shown(staffRows[static_cast<std::size_t>(i)]) && i <= row)
                --row;
    staffMemberNumberHolder = row;
    const auto owner = platform::Weak<void>(WeakThis<ClubStaff_Slide>());
    auto fade = [owner](platform::FadeGroup* group, float to, float time) {
        return Tweens::Value(group->Alpha(), to, time, [group](float alpha) { group->SetAlpha(alpha); })
            .SetOwner(owner);
    };
    if (flash && flashFade) {
        fade(flashFade, 0.4f, 0.1f);
        Tweens::Scale(flash, 7, 0.2f).SetEase(platform::Ease::OutCirc).SetOwner(owner);
        // The flash rises to 0.4 within 0.1 s and fades again between 0.2 s and 0.3 s. Its scale
        // returns to 1 only then, when it can no longer be seen.
        Tweens::Value(0.4f, 0.0f, 0.1f, [group = flashFade](float alpha) { group->SetAlpha(alpha); })
            .SetDelay(0.2f)
            .SetOwner(owner)
            .OnComplete([this] {
                flash->GetTransform().SetLocalScale({1, 1, 1});
            });
    }
    if (fragmentsHolder) {
        // Indexed by fragment, so the table needs at least as many entries as there are fragments.
        static constexpr platform::Vec2 kFragmentEnds[] = {{86.9f, 109.8f},  {97.9f, 205},  {-61.5f, 149.4f},
                                                           {-139.9f, 78},    {146, 69.3f},  {108.3f, -65.4f},
                                                           {-33.8f, -75.8f}, {-103, -64.5f}};
        fade(fragmentsHolder, 0.7f, 0.1f).OnComplete([this, owner] {
            for (std::size_t i = 0; i < fragments.size(); ++i) {
                auto* fragment = fragments[i];
                if (!fragment)
                    continue;
                // The fade runs from 0.25 s to 0.35 s, so a fragment is gone before its 0.4 s
                // flight ends.
                Tweens::Value(1.0f, 0.0f, 0.1f, [fragment](float alpha) { fragment->SetAlpha(alpha); })
                    .SetDelay(0.25f)
                    .SetOwner(owner);
                auto move = Tweens::MoveLocal(&fragment->GetSceneObject(),
                                              {kFragmentEnds[i].x, kFragmentEnds[i].y, 0}, 0.4f)
                                .SetEase(platform::Ease::OutCubic)
                                .SetOwner(owner);
                // The flights all take equally long, so the end of the last one can reset the
                // whole group. The holder is made invisible first, and the fragments then return
                // to the middle unseen.
                if (i + 1 == fragments.size())
                    move.OnComplete([this] {
                        fragmentsHolder->SetAlpha(0);
                        for (auto* each : fragments)
                            if (each) {
                                each->GetSceneObject().GetTransform().SetLocalPosition({0, 0, 0});
                                each->SetAlpha(1);
                            }
                    });
            }
        });
    }
    if (row >= 0 && row < StaffTexts::SLOTS)
        if (auto* swoosh = swooshRows[static_cast<std::size_t>(row)]) {
            auto* object = &swoosh->GetSceneObject();
            object->SetActive(true);
            fade(swoosh, 0, 0.6f);
            Tweens::MoveLocalX(object, -498.99f, 0.8f)
                .SetEase(platform::Ease::OutQuart)
                .SetOwner(owner)
                .OnComplete([swoosh, object] {
                    // Put back to the starting alpha and x for the next level-up. The y and z are
                    // kept, since they hold the row's own place.
                    swoosh->SetAlpha(0.5f);
                    auto position = object->GetTransform().LocalPosition();
                    object->GetTransform().SetLocalPosition({-785.4f, position.y, position.z});
                    object->SetActive(false);
                });
        }
    if (largePortrait)
        Tweens::Scale(&largePortrait->GetSceneObject(), 0.3f, 0.6f)
            .SetEase(platform::Ease::Punch)
            .SetOwner(owner);
    if (textFlash) {
        // The stored level plus one is the index of the perk just gained: a member going from
        // level 3 to 4 is still stored as 2, which gives index 3, the row numbered 4.
        const int perk = info.level + 1;
        if (perk < StaffTexts::PERKS)
            if (auto* label = perkRows[static_cast<std::size_t>(perk)].description)
                textFlash->GetSceneObject().GetTransform().SetPosition(
                    label->GetSceneObject().GetTransform().Position());
        Tweens::Value(0.0f, 1.0f, 0.2f, [group = textFlash](float alpha) { group->SetAlpha(alpha); })
            .SetEase(platform::Ease::OutCubic)
            .SetOwner(owner)
            .OnComplete([group = textFlash, owner] {
                Tweens::Value(1.0f, 0.0f, 0.1f, [group](float alpha) { group->SetAlpha(alpha); })
                    .SetEase(platform::Ease::InCubic)
                    .SetOwner(owner);
            });
    }
}

// Offers the given staff types on the hire cards, one per card; types beyond the number of cards
// are not shown. The staff buttons are locked until the next LoadData.
void ClubStaff_Slide::HireModeOn(const std::vector<int>& possibleHires) {
    // Cards are hidden first, so that a single offer does not leave the second card with an
    // earlier one.
    for (auto* card : hireCards)
        if (card) {
            card->GetSceneObject().SetActive(false);
            if (card->fade)
                card->fade->SetAlpha(0);
        }
    SetShown(hireModeObj, true);
    hireMode = true;
    SetButtonsInteractable(false);
    for (std::size_t i = 0; i < possibleHires.size() && i < hireCards.size(); ++i) {
        auto* card = hireCards[i];
        if (!card)
            continue;
        const int type = possibleHires[i];
        if (card->staffImage)
            card->staffImage->SetSprite(StaffConfig::Instance().GetStaffSpriteLarge(type, false));
        card->internalNumber = type - 1;
        card->GetSceneObject().SetActive(true);
        if (card->title)
            card->title->SetText(LocalizeHelper::StaffTitle(type));
        // HireSuccess and Landing read the hired type back from the card, so it has to be set
        // along with the picture and the text.
        card->typeOfStaff = type;
        if (card->boost)
            card->boost->SetText(StaffTexts::BoostDescription(type));
        if (card->fade)
            card->fade->SetAlpha(1);
        if (card->hireButton) {
            SetShown(card->hireButton, true);
            card->hireButton->Setup(LocalizeHelper::Get("Staff/Hire"),
                                    [this, type, index = static_cast<int>(i)] { TryAndHire(type, index); });
        }
    }
}

// Sends the hire for one card. The portrait that will fly to the list is prepared here, and the
// hire buttons are hidden so that only one request is under way.
void ClubStaff_Slide::TryAndHire(int typeToHire, int leftOrRight) {
    if (leftOrRight < 0 || leftOrRight > 1)
        return;
    auto* card = hireCards[static_cast<std::size_t>(leftOrRight)];
    if (flyingPortrait && card && card->staffImage) {
        flyingPortrait->SetSprite(card->staffImage->GetSprite());
        // An earlier hire of this visit left it shrunk.
        flyingPortrait->GetSceneObject().GetTransform().SetLocalScale({1, 1, 1});
        flyingPortrait->GetSceneObject().GetTransform().SetPosition(
            card->staffImage->GetSceneObject().GetTransform().Position());
    }
    // Holds the index of the card, 0 or 1, and not a staff type. HireSuccess and Landing use it to
    // find the card again.
    staffToHireType = leftOrRight;
    for (auto* shown : hireCards)
        if (shown && shown->GetSceneObject().ActiveSelf() && shown->hireButton)
            SetShown(shown->hireButton, false);
    SetShown(landingMarker, true);
    LayOutList();
    platform::HttpFields fields;
    fields.emplace_back("type", std::to_string(typeToHire));
    // Read once, so that the extra field and the choice of call below always agree.
    const bool tutorial = StaffStepOpen();
    if (tutorial)
        fields.emplace_back("tut_version", "2");
    APICallManager::Instance()
        .AfterLostReply({WeakThis<ClubStaff_Slide>(), [this] { LoadData(true); }})
        .Post(std::move(fields), tutorial ? TUTORIAL_HIRE_CALL : HIRE_CALL,
              {WeakThis<ClubStaff_Slide>(), [this](const Json& reply) { HireSuccess(reply); }},
              {WeakThis<ClubStaff_Slide>(), [this](const std::string&) { HireFailed(); }});
}

void ClubStaff_Slide::HireFailed() {
    // The offers can be taken again; a hire whose outcome is unknown loads the page again after this.
    SetShown(landingMarker, false);
    for (auto* shown : hireCards)
        if (shown && shown->GetSceneObject().ActiveSelf() && shown->hireButton)
            SetShown(shown->hireButton, true);
}

// Records the new member in the session and slides the offers away while the list comes in. A
// reply with an error or without data is treated like a failed request.
void ClubStaff_Slide::HireSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    auto* card = hireCards[static_cast<std::size_t>(staffToHireType)];
    if (JsonRead::Present(reply, "error") || !data || !card) {
        HireFailed();
        return;
    }
    auto& session = DataManager::Instance();
    if (!session.AvailableStaff)
        session.AvailableStaff = std::vector<int>{};
    // Added locally so that the count is right before the reload; the list from the server
    // replaces it later.
    session.AvailableStaff->push_back(card->typeOfStaff);
    personnelCount = static_cast<int>(session.AvailableStaff->size());
    SetShown(flyingPortrait, true);
    SetShown(perkFrames, true);
    SetShown(perkHeader, true);
    auto* perkFade = perkFrames ? perkFrames->GetComponent<platform::FadeGroup>() : nullptr;
    // Set transparent before the fade starts, or the panel would show at full strength for a
    // moment.
    if (perkFade)
        perkFade->SetAlpha(0);
    if (listFrames) {
        // The list starts 500 left of its resting place and slides back there.
        listFrames->GetTransform().SetLocalPosition(
            {listFramesRest.x - 500, listFramesRest.y - 18, listFramesRest.z});
        listFrames->SetActive(true);
    }
    SetShown(staffRowsHolder, true);
    const auto owner = platform::Weak<void>(WeakThis<ClubStaff_Slide>());
    const auto ease = platform::Ease::InOutQuad;
    if (hireContent)
        Tweens::MoveLocalX(hireContent, -200, 0.5f).SetEase(ease).SetOwner(owner);
    if (hireModeObj)
        Tweens::MoveLocalX(hireModeObj, 200, 0.5f).SetEase(ease).SetOwner(owner);
    if (listFrames)
        Tweens::MoveLocal(listFrames, listFramesRest, 0.5f).SetEase(ease).SetOwner(owner);
    if (hireFrames)
        Tweens::Value(1.0f, 0.0f, 0.5f, [group = hireFrames](float alpha) { group->SetAlpha(alpha); })
            .SetEase(ease)
            .SetOwner(owner);
    if (perkFade)
        Tweens::Value(0.0f, 1.0f, 0.5f, [perkFade](float alpha) { perkFade->SetAlpha(alpha); })
            .SetEase(ease)
            .SetOwner(owner);
    // Narrows the gap between the cards from its present width to 50 while the whole group moves.
    Tweens::Value(hireCardSpacing, 50.0f, 0.5f, [this](float spacing) { PlaceHireCards(spacing); })
        .SetEase(ease)
        .SetOwner(owner);
    WidgetSound::Play(&SoundConfig::clubStaffMoving);
    // The slides take 0.5 s. Landing waits 0.6 s because it reads positions on the screen, which
    // must have come to rest by then.
    Tweens::DelayedCall(
        0.6f, [this] { Landing(); }, owner);
    // Schedules the reminder for the next possible hire. A missing or out-of-range time leaves it
    // out, and the hire itself still stands.
    if (const Json* next = JsonRead::Present(*data, "to_next_staff"); next && next->is_number())
        if (const auto seconds = NumberInRange<std::int64_t>(*next, "to_next_staff", 0, kMostSeconds))
            LocalNotificationHelper::Schedule(LocalNotificationHelper::NotificationType::STAFF_READY_TO_HIRE,
                                              *seconds);
}

// Second half of the hire animation: it fades the cards, makes room in the list for the new row
// and flies the portrait there. The reload at the end replaces this temporary arrangement with the
// server's data.
void ClubStaff_Slide::Landing() {
    auto* card = hireCards[static_cast<std::size_t>(staffToHireType)];
    const int type = card ? card->typeOfStaff : 0;
    platform::SceneObject* row =
        type >= 1 && type <= 8 ? staffRows[static_cast<std::size_t>(type - 1)] : nullptr;
    const auto owner = platform::Weak<void>(WeakThis<ClubStaff_Slide>());
    for (auto* shown : hireCards)
        if (shown && shown->fade)
            Tweens::Value(shown->fade->Alpha(), 0.0f, 0.25f, [group = shown->fade](float a) {
                group->SetAlpha(a);
            }).SetOwner(owner);
    // With 11 children in the holder the row goes to index 8; with two, std::max turns -1 into 0.
    if (row) {
        // The new member joins the list near its end until the page is built again.
        if (staffRowsHolder)
            row->SetSiblingIndex(std::max(0, static_cast<int>(staffRowsHolder->ChildCount()) - 3));
        // Active but scaled to nothing, the row can be laid out without being seen. Its portrait's
        // position then gives the landing point, and finish lets it grow.
        row->GetTransform().SetLocalScale({0, 0, 0});
        row->SetActive(true);
        LayOutList();
        // The portrait lands where the new row's own portrait is.
        const auto slot = static_cast<std::size_t>(StaffTexts::EntryOfSlot(type - 1));
        if (landingMarker && smallPortraits[slot])
            landingMarker->GetTransform().SetPosition(
                smallPortraits[slot]->GetSceneObject().GetTransform().Position());
    }
    // Shared by both ways through this method, with or without a flight. It captures by value
    // because it can run long after Landing has returned.
    auto finish = [this, type, row, owner] {
        SetShown(landingMarker, false);
        SetShown(flyingPortrait, false);
        WidgetSound::Play(&SoundConfig::clubStaffHire);
        auto done = [this, type] {
            hireMode = false;
            if (StaffStepOpen()) {
                // Set before the reload, because TutorialFollowUp looks at it when the reply has
                // been handled.
                showTutorialStaff = true;
                tutorialStaffToShow = static_cast<StaffType>(type);
            }
            LoadData(true);
        };
        // The reload waits until the row has grown, as a fresh load would hide the list in the
        // middle of the animation.
        if (row)
            Tweens::Scale(row, 1, 0.6f).SetEase(platform::Ease::OutElastic).SetOwner(owner).OnComplete(done);
        else
            done();
    };
    if (flyingPortrait && landingMarker) {
        auto* flying = &flyingPortrait->GetSceneObject();
        if (card && card->staffImage)
            flying->GetTransform().SetPosition(card->staffImage->GetSceneObject().GetTransform().Position());
        if (auto* flyingFade = flying->GetComponent<platform::FadeGroup>()) {
            flyingFade->SetAlpha(0);
            Tweens::Value(0.0f, 1.0f, 0.25f, [flyingFade](float alpha) {
                flyingFade->SetAlpha(alpha);
            }).SetOwner(owner);
        }
        Tweens::Scale(flying, 0.15f, 0.8f).SetOwner(owner);
        // The target is read once at this point, so the marker must already have been moved to the
        // row's portrait.
        Tweens::Move(flying, landingMarker->GetTransform().Position(), 0.8f)
            .SetEase(platform::Ease::InOutQuad)
            .SetOwner(owner)
            .OnComplete(finish);
    } else {
        // Without a portrait or a marker there is nothing to fly, and the hire is completed at
        // once.
        finish();
    }
}

// Starts the countdown to the next hire with the seconds from the reply. When it ends, the handler
// set in OnEnable loads the page again.
void ClubStaff_Slide::SetTimerForStaffList(std::int64_t timeLeft) {
    if (!unlockCountdown)
        return;
    SetShown(unlockCountdownObj, true);
    unlockCountdown->LeadingZeroExceptOnDays = true;
    // The placeholder is cut out of the translated text because the countdown gets that text as a
    // prefix to its own time.
    unlockCountdown->ResetSeconds(static_cast<float>(timeLeft))
        .SetPreText(
            StaffTexts::ReplaceAll(LocalizeHelper::Get("Staff/staff_unlockcountdown"), "[countdown]", ""))
        .Play();
}

// Presents the tutorial's hire after the reload. Nothing happens unless Landing has just asked for
// it and the tutorial step is still open.
void ClubStaff_Slide::TutorialFollowUp() {
    if (!showTutorialStaff || !StaffStepOpen())
        return;
    // Cleared at once, so that a later reload does not present the same hire again.
    showTutorialStaff = false;
    TutorialManager::MarkComplete(TutorialState::INVESTOR_STAFF_HIRED);
    auto* feedback = FeedbackModal::Instance();
    // Without a modal there is no closing event to wait for, so the main menu is released here.
    if (!feedback) {
        TopBar::BlockMainMenuOpen = false;
        return;
    }
    feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                        LocalizeHelper::Get(tutorialStaffToShow == StaffType::SECRETARY
                                                ? "Staff/Staff_modals/investor_staffhiresecr2nd"
                                                : "Staff/Staff_modals/investor_staffhireassm2nd"),
                        StaffType::CLUB_PRESIDENT, true);
    // Once the modal is closed, the arrow points to the main menu button and the menu is allowed
    // to open. The arrow goes away when it does.
    const platform::OwnedCallback<> closed(WeakThis<ClubStaff_Slide>(), [this] {
        EffectTutorialArrow::ShowAt(effectTutorialArrow, TopBar::MainMenuButton(),
                                    TopBar::MAIN_MENU_ARROW_ROTATION);
        TopBar::BlockMainMenuOpen = false;
        // The subscription is stored in a member because it has to outlive this callback.
        menuOpen_ =
            TopBar::OnMainMenuOpen().Subscribe([this] { EffectTutorialArrow::HideIn(effectTutorialArrow); });
    });
    feedback->OnHide = [closed] { closed(); };
}

} // namespace Quorvela
