/*
 * Shows the club's stadium with its boosts, lets the player start a facility upgrade and
 * celebrates a finished build. Enabling the slide requests the data; the reply fills the pictures,
 * the boost values and the facility rows. UpdateInfoBox presents a picked facility or a build that
 * has just started, and the countdown it starts leads through OnBuildCountdownEnd to the banner,
 * the counting numbers and a page reload. The session's DataManager carries the build's facility
 * and boosts across reloads, and there the facility value "0" marks a reload that follows a
 * celebration. In tutorial mode the same path runs with staff messages and a pointing arrow,
 * without storing the build in the session.
 */
#include "club/stadium/ClubStadium_Slide.h"

#include "club/stadium/ClubStadium_Modal.h"
#include "club/stadium/StadiumUpgradeScrollerController.h"

#include "client/services/LocalNotificationHelper.h"
#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/DateAndTimeHelper.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/SafeArithmetic.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "session/TutorialManager.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/EffectPlusParticle.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/effects/EffectType.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/labels/Countdown.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/scroll/MagicScroll.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {
namespace {

using platform::Json;
using platform::Tweens;
using Boost = StadiumTables::Boost;

// The codes run from 1 to 4, as SpawnParticleEffect relies on; 0 in boostType marks an empty slot.
constexpr Boost kAllBoosts[] = {Boost::MATCH_REVENUE, Boost::HOME_ADVANTAGE, Boost::SPONSOR_REVENUE,
                                Boost::REPAIR_DISCOUNT};

std::string Number(float value, const char* format) {
    return platform::Localization::Instance().CurrentCulture().FormatNumber(static_cast<double>(value),
                                                                            format);
}

// A percentage as a number's plain text: "1.5", "2", "0.25" (the culture's decimal mark, no trailing
// zeros, at most two decimals).
std::string PlainNumber(float value) {
    std::string text = Number(value, "n2");
    // "n2" always ends in two decimals after the culture's mark.
    for (int i = 0; i < 2 && !text.empty() && text.back() == '0'; ++i)
        text.pop_back();
    // Drops a decimal mark left without digits: "2.00" loses its zeros to become "2." and then
    // "2", while "1.50" ends as "1.5" and keeps its mark.
    if (!text.empty() && (text.back() < '0' || text.back() > '9'))
        text.pop_back();
    return text;
}

// Takes a number that is already formatted, so the caller decides how many decimals appear. The
// float overload below is the form for a slot at rest.
std::string SlotText(const std::string& number, const std::string& header) {
    return "<color=green><size=28>+" + number + "%</size></color><br> " + header;
}

// A slot at rest shows its plain percentage; counting down it shows two decimals at every step.
std::string SlotText(float value, const std::string& header) {
    return SlotText(PlainNumber(value), header);
}

void SetShown(platform::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// The search goes on behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. The placeholder must not be empty, since an empty one is found at each
// position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

std::string ClubStadium_Slide::GetSlideName() {
    return LocalizeHelper::Get("Clubs/Stadiums/stadium");
}

std::string ClubStadium_Slide::BoostValueText(float value) {
    return "<color=green>+" + Number(value, "n2") + "%";
}

// The pictures are collapsed by scale because UpdateStadiumSprites and SetupNextLevelValues grow
// them back; the panels are switched off and come back in OnDataSuccess.
void ClubStadium_Slide::Awake() {
    // Nothing shows before the data arrives.
    for (auto* image : {currStadiumImg, nextStadiumImg})
        if (image)
            image->GetSceneObject().GetTransform().SetLocalScale({0, 0, 0});
    SetShown(currentStadiumObj, false);
    SetShown(upgradeStadiumObj, false);
    SetShown(upgradeDoneBanner, false);
    // Until a facility is picked the info box invites a pick and offers nothing to buy.
    SetShown(btnUpgrade ? &btnUpgrade->GetSceneObject() : nullptr, false);
    if (infoTextEmpty)
        infoTextEmpty->SetText(LocalizeHelper::Get("Clubs/Stadium/select_facility"));
}

void ClubStadium_Slide::OnEnable() {
    Slide::OnEnable();
    menuOpen_ = TopBar::OnMainMenuOpen().Subscribe([this] { DisableTutorialArrow(); });
    ShowLoadingOverlay();
    if (btnUpgrade)
        btnUpgrade->Setup(LocalizeHelper::Get("Misc/Upgrade"), "", [this] { RunUpgrade(); });
    // The picture's click behaviour lies in the slide's own subtree.
    if (stadiumImgBtn)
        stadiumImgBtn->OnButtonClick = [this] { OpenStadiumModal(); };
    // The first visit opens with a staff message. The arrow needs two things that can arrive in
    // either order, the closed message and the filled rows, so both the callback here and
    // OnDataSuccess try to place it.
    if (TutorialManager::IsNotComplete(TutorialState::INVESTOR_STADIUM_UPGRADE_STARTED)) {
        isInTutorialMode = true;
        tutorialIntroClosed_ = false;
        // A shared flag of the top bar, not of this slide: OnDisable has to clear it, or the menu
        // would stay blocked on other pages.
        TopBar::BlockMainMenuOpen = true;
        if (auto* feedback = FeedbackModal::Instance()) {
            feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                LocalizeHelper::Get("Staff/Staff_modals/stadium"),
                                StaffType::FINANCIAL_DIRECTOR, false);
            // The feedback dialog keeps this callback after the method has returned, so it is
            // bound to a weak reference to the slide.
            const platform::OwnedCallback<> closed(WeakThis<ClubStadium_Slide>(), [this] {
                tutorialIntroClosed_ = true;
                PointAtTheFirstFacility();
            });
            feedback->OnHide = [closed] { closed(); };
        }
    }
    Alerts::ForcedAlertRemove(Alerts::AlertType::STADIUM);
    LoadData();
}

// Drops the two subscriptions whose handlers capture this, so neither the menu nor a running
// countdown calls into a disabled slide.
void ClubStadium_Slide::OnDisable() {
    if (isInTutorialMode)
        DisableTutorialArrow();
    menuOpen_.Reset();
    countdownEnd_.Reset();
    TopBar::BlockMainMenuOpen = false;
}

// Runs when the slide is enabled and again after an upgrade request whose reply was lost, so
// OnDataSuccess must cope with widgets that are already filled.
void ClubStadium_Slide::LoadData() {
    APICallManager::Instance().Post(
        platform::HttpFields{}, GET_STADIUM_CALL,
        {WeakThis<ClubStadium_Slide>(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

// Fills the whole slide from one reply. A reply with an error, without a data object or with a
// season update changes nothing and only takes the overlay away.
void ClubStadium_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    // Between seasons the club screens have nothing to show.
    if (data && data->is_object() && !JsonRead::Present(reply, "error") &&
        !JsonRead::Present(*data, "season_update")) {
        // Build timers in the reply count from this moment; GetFranchiseTimeStamp falls back to it
        // for a facility without a stamp of its own.
        pageLoadTime = DateAndTimeHelper::CurrentDateTimeInSeconds();
        stadiumData = reply;
        const Json* stadium = JsonRead::Present(*data, "stadium");
        // Stands in when the reply has no boosts, so that the headings and labels are still set.
        const Json noBoosts = Json::object();
        const Json* boosts = stadium ? JsonRead::Present(*stadium, "boosts") : nullptr;
        // An unreadable level is logged and does not stop the page: the steps below go on with the
        // value stadiumLevel then holds.
        try {
            if (stadium)
                // The level picks the stadium's pictures and names.
                FieldInRange(*stadium, "level", stadiumLevel, 0, StadiumTables::MAX_STADIUM_LEVEL);
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("stadium: unreadable level: ") + failure.what());
        }
        // This call and the next read the "0" mark that AfterBannerFaded leaves in the session and
        // then skip their entrance animation. They have to run before the mark is cleared further
        // down.
        UpdateStadiumSprites();
        SetupNextLevelValues();
        SetupCurrentValues(boosts && boosts->is_object() ? *boosts : noBoosts);
        SetShown(currentStadiumObj, true);
        SetShown(upgradeStadiumObj, true);
        if (magicScroller)
            magicScroller->Set();
        if (scroller)
            scroller->FillData(reply, "", 0);
        // The staff's word may have been closed before the rows came.
        if (isInTutorialMode && tutorialIntroClosed_ && !effect.Get())
            PointAtTheFirstFacility();
        if (!scroller || !scroller->buildingInProgress)
            SetShown(countdownHolder, false);
        auto& session = DataManager::Instance();
        // The mark is used up. Without this, later loads would also show the pictures without
        // animation.
        session.SetStadiumDataTypeInProgress("");
        // For a stadium of level 1 or below with no upgrade under way, the present UTC time is
        // stored as the start for the stadium alert.
        if (stadiumLevel <= 1 && !session.StadiumDataUpgradeInProgress())
            session.SetStadiumAlertTimeStamp(
                DateAndTimeHelper::UtcTimeToText(platform::Clock::Current().UtcNow()));
    }
    HideLoadingOverlay();
}

void ClubStadium_Slide::UpdateStadiumSprites() {
    const bool instant = DataManager::Instance().StadiumDataTypeInProgress() == "0";
    // Levels count from 1 and the pictures from 0: at level 3 the current picture has index 2 and
    // the next one index 3. Level 0 asks for index -1 and gets no picture.
    const auto at = [this](int index) -> platform::SpritePtr {
        return index >= 0 && index < static_cast<int>(stadiumSprite.size())
                   ? stadiumSprite[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    if (currStadiumImg) {
        currStadiumImg->SetSprite(at(stadiumLevel - 1));
        auto* object = &currStadiumImg->GetSceneObject();
        // After a celebration the player has just seen this stadium, so it appears at full size at
        // once.
        if (instant)
            object->GetTransform().SetLocalScale({1, 1, 1});
        else
            Tweens::Scale(object, 1, 0.5f)
                .SetDelay(0.4f)
                .SetEase(platform::Ease::OutBack)
                .SetOwner(platform::Weak<void>(WeakThis<ClubStadium_Slide>()));
    }
    if (nextStadiumImg && stadiumLevel < StadiumTables::MAX_STADIUM_LEVEL)
        nextStadiumImg->SetSprite(at(stadiumLevel));
}

void ClubStadium_Slide::SetupNextLevelValues() {
    if (nextLevelHeader)
        nextLevelHeader->SetText(StadiumTables::CurrentStadiumName(stadiumLevel + 1));
    // Level 0, meaning no readable level, and the highest level both count as having no next
    // stadium.
    const bool hasNext = stadiumLevel >= 1 && stadiumLevel < StadiumTables::MAX_STADIUM_LEVEL;
    if (!nextStadiumImg)
        return;
    auto* object = &nextStadiumImg->GetSceneObject();
    if (!hasNext) {
        object->SetActive(false);
        if (infoTextEmpty)
            infoTextEmpty->GetSceneObject().SetActive(false);
        return;
    }
    // Without a table entry the picture keeps the size and position it was built with.
    if (const auto picture = StadiumTables::NextStadiumPicture(stadiumLevel + 1)) {
        if (auto* rect = platform::RectTransform::Of(object))
            rect->SetSizeDelta(picture->size);
        object->GetTransform().SetLocalPosition({picture->x, StadiumTables::NEXT_PICTURE_Y, 0});
    }
    // At level 4 the next picture is scaled to half; at the other levels it is scaled to three
    // quarters.
    const float scale = stadiumLevel == 4 ? 0.5f : 0.75f;
    const bool instant = DataManager::Instance().StadiumDataTypeInProgress() == "0";
    Tweens::Scale(object, scale, instant ? 0.0f : 0.5f)
        .SetDelay(instant ? 0.0f : 0.5f)
        .SetEase(platform::Ease::OutBack)
        .SetOwner(platform::Weak<void>(WeakThis<ClubStadium_Slide>()));
}

// Also records the current percentages that the later counting animations start from or end at.
void ClubStadium_Slide::SetupCurrentValues(const Json& boosts) {
    for (auto kind : kAllBoosts) {
        const auto* info = StadiumTables::BoostOf(kind);
        if (auto* header = kind == Boost::MATCH_REVENUE     ? currMatchRevHeader
                           : kind == Boost::HOME_ADVANTAGE  ? currHomeAdvHeader
                           : kind == Boost::SPONSOR_REVENUE ? currSponsorBoostHeader
                                                            : currRepairDiscountHeader)
            header->SetText(LocalizeHelper::Get(info->headerTerm));
        float& value = CurrentValue(kind);
        // The try block sits inside the loop, so one unreadable boost is logged and the others are
        // still read and shown.
        try {
            JsonRead::Field(boosts, info->jsonKey, value);
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("stadium: unreadable boost: ") + failure.what());
        }
        if (auto* label = CurrentValueLabel(kind))
            label->SetText(BoostValueText(value));
    }
    if (currStadiumHeader)
        currStadiumHeader->SetText(StadiumTables::CurrentStadiumName(stadiumLevel));
    // Fades from the alpha the group has now, so a second load while the panel is visible does not
    // make it blink.
    if (currentStadiumGroup)
        Tweens::Value(currentStadiumGroup->Alpha(), 1.0f, 0.5f, [group = currentStadiumGroup](float alpha) {
            group->SetAlpha(alpha);
        }).SetOwner(platform::Weak<void>(WeakThis<ClubStadium_Slide>()));
}

// Returns a reference because SetupCurrentValues writes the value through it. The repair discount
// leaves the switch for the final return, so the function returns a value on every path.
float& ClubStadium_Slide::CurrentValue(Boost kind) {
    switch (kind) {
    case Boost::MATCH_REVENUE:
        return currMatchValue;
    case Boost::HOME_ADVANTAGE:
        return currHomeValue;
    case Boost::SPONSOR_REVENUE:
        return currSponsorValue;
    case Boost::REPAIR_DISCOUNT:
        break;
    }
    return currRepairValue;
}

platform::Text* ClubStadium_Slide::CurrentValueLabel(Boost kind) const {
    switch (kind) {
    case Boost::MATCH_REVENUE:
        return currMatchRevValue;
    case Boost::HOME_ADVANTAGE:
        return currHomeAdvValue;
    case Boost::SPONSOR_REVENUE:
        return currSponsorBoostValue;
    case Boost::REPAIR_DISCOUNT:
        break;
    }
    return currRepairDiscountValue;
}

// The percentage the upgrade in the info box adds, as stored by PlaceBoost; a boost the upgrade
// does not raise gives 0.
float ClubStadium_Slide::SavedPercentage(Boost kind) const {
    switch (kind) {
    case Boost::MATCH_REVENUE:
        return savedBoostPercentageMatch;
    case Boost::HOME_ADVANTAGE:
        return savedBoostPercentageHomeAdv;
    case Boost::SPONSOR_REVENUE:
        return savedBoostPercentageSponsor;
    case Boost::REPAIR_DISCOUNT:
        break;
    }
    return savedBoostPercentageRepairCost;
}

// Notes when a build started in this session, because its duration counts from then and not from
// the page load. Sort positions start at 1, hence the shift to an array index; an unknown key is
// ignored.
void ClubStadium_Slide::SetFranchiseTimeStamp(const std::string& key) {
    if (const auto* facility = StadiumTables::FacilityOf(key))
        timestampData[static_cast<std::size_t>(facility->sortPosition - 1)] =
            DateAndTimeHelper::CurrentDateTimeInSeconds();
}

std::int64_t ClubStadium_Slide::GetFranchiseTimeStamp(const std::string& key) const {
    const auto* facility = StadiumTables::FacilityOf(key);
    const std::int64_t stamp =
        facility ? timestampData[static_cast<std::size_t>(facility->sortPosition - 1)] : 0;
    // Zero means that no build of this facility was started since the slide was created.
    return stamp != 0 ? stamp : pageLoadTime;
}

// Starts the countdown and the sentence above it. The facility's name is taken from
// nextLevelHeader, so the header must already show the facility being built.
void ClubStadium_Slide::SetTimerSeconds(float seconds) {
    if (buildingCountdown && nextLevelHeader) {
        std::string text = LocalizeHelper::Get("Clubs/Stadium/building_countdown");
        text = ReplaceAll(text, "[facility]", nextLevelHeader->GetText());
        // The digits are drawn by countdownObj, so the sentence's own placeholder for them is
        // emptied.
        buildingCountdown->SetText(ReplaceAll(text, "[countdown]", ""));
    }
    if (!countdownObj)
        return;
    countdownObj->Reset();
    countdownObj->SetSeconds(seconds);
    countdownObj->LeadingZeros = true;
    countdownObj->SetSplitterText("d ", countdownObj->splitterHours, countdownObj->splitterMinutes,
                                  countdownObj->splitterSeconds);
    countdownObj->onZero = LocalizeHelper::Get("Clubs/Achievements/complete");
    countdownObj->Play();
    // Assigning here replaces the subscription of an earlier countdown. The handler drops the
    // subscription before it passes the end on, so one countdown reports its end once.
    countdownEnd_ = countdownObj->OnCountdownEnd.Subscribe([this](float) {
        countdownEnd_.Reset();
        OnBuildCountdownEnd();
    });
}

// Shows one boost in slot 0 or 1 and remembers its value, heading and code. The slot arrays serve
// the slot's own animation, the particles and the session; the percentage saved per boost serves
// the count in the panel above.
void ClubStadium_Slide::PlaceBoost(int slot, Boost kind, float value) {
    const auto* info = StadiumTables::BoostOf(kind);
    switch (kind) {
    case Boost::MATCH_REVENUE:
        savedBoostPercentageMatch = value;
        break;
    case Boost::HOME_ADVANTAGE:
        savedBoostPercentageHomeAdv = value;
        break;
    case Boost::SPONSOR_REVENUE:
        savedBoostPercentageSponsor = value;
        break;
    case Boost::REPAIR_DISCOUNT:
        savedBoostPercentageRepairCost = value;
        break;
    }
    const std::size_t at = static_cast<std::size_t>(slot);
    SetShown(boostObjsLayoutGroup[at], true);
    const auto* header = kind == Boost::MATCH_REVENUE     ? currMatchRevHeader
                         : kind == Boost::HOME_ADVANTAGE  ? currHomeAdvHeader
                         : kind == Boost::SPONSOR_REVENUE ? currSponsorBoostHeader
                                                          : currRepairDiscountHeader;
    // Prefers the heading already on the screen, so that the slot and the panel use the same
    // words.
    const std::string headerText = header ? header->GetText() : LocalizeHelper::Get(info->headerTerm);
    if (boostLabels[at])
        boostLabels[at]->SetText(SlotText(value, headerText));
    boostFloats[at] = value;
    boostStrings[at] = headerText;
    boostType[at] = static_cast<int>(kind);
}

// Works in two ways. With a record it shows that facility as locked, building, at its maximum or
// open to upgrade; without one it takes the reply to an accepted upgrade and switches the box to
// the running build. With neither, the box is left with its groups hidden.
void ClubStadium_Slide::UpdateInfoBox(std::shared_ptr<StadiumUpgradeCellData> record, const Json* reply) {
    // A confirmation still waiting belongs to the facility and price picked before, so it must not
    // carry over to the new pick.
    if (btnUpgrade)
        if (auto* placed = btnUpgrade->PlacedPrefab())
            placed->CancelConfirm();
    // This becomes null in the form without a record, which is why OnUpgradeSuccess saves it to
    // buildingData beforehand.
    tmpData = record;
    HideLoadingOverlay();
    // The next stadium belongs to the box's first look, with nothing picked: a facility's own text and
    // picture take its place.
    for (auto* group :
         {nextStatusLocked, nextStatusBuilding, nextStatusDefault, nextStatusEmpty, infoTextBuildingBG,
          boostsHolder, nextStadiumImg ? &nextStadiumImg->GetSceneObject() : nullptr})
        SetShown(group, false);
    if (isInTutorialMode)
        DisableTutorialArrow();
    auto* button = btnUpgrade ? &btnUpgrade->GetSceneObject() : nullptr;
    const bool building = scroller && scroller->buildingInProgress;
    if (record) {
        if (nextLevelHeader)
            nextLevelHeader->SetText(record->translatedType.empty()
                                         ? StadiumTables::FacilityName(record->type)
                                         : record->translatedType);
        // currentFacilitySelection is the name RunUpgrade sends to the server;
        // lastFacilitySelection names the facility for the form without a record.
        currentFacilitySelection = record->type;
        lastFacilitySelection = record->type;
        const std::string& state = record->cellStatus;
        if (state == StadiumUpgradeCellData::LOCKED) {
            SetShown(nextStatusLocked, true);
            SetShown(button, false);
            SetShown(facilitiesImageObj ? &facilitiesImageObj->GetSceneObject() : nullptr, true);
            if (infoTextLocked)
                infoTextLocked->SetText(LocalizeHelper::Get(
                    record->minLevel == 5
                        ? "Clubs/Stadium/Unlucks when you reach a regional stadium level."
                        : "Clubs/Stadium/Unlucks when you reach a national stadium level."));
        } else if (state == StadiumUpgradeCellData::BUILDING) {
            SetShown(nextStatusBuilding, true);
            SetShown(nextStatusDefault, true);
            SetShown(infoTextBuildingBG, true);
            SetShown(button, false);
            SetShown(facilitiesImageObj ? &facilitiesImageObj->GetSceneObject() : nullptr, true);
            if (infoTextDefault)
                infoTextDefault->SetText(StadiumTables::FacilityDescription(record->type));
            // A record rebuilt from stored values is for a build that is already over, so it
            // starts no countdown here.
            if (!showOldData) {
                activeTimerData = reply ? *reply : Json();
                buildingData = record;
                // The timer is relative to its stamp, so the time passed since then is taken off.
                // With a timer of 600, a stamp of 1000 and the clock at 1200, 400 seconds are
                // left. The saturating operations keep extreme server values from overflowing.
                SetTimerSeconds(static_cast<float>(
                    SaturatedSub(SaturatedAdd(record->buildingTimer, GetFranchiseTimeStamp(record->type)),
                                 DateAndTimeHelper::CurrentDateTimeInSeconds())));
            }
        } else {
            SetShown(nextStatusDefault, true);
            SetShown(facilitiesImageObj ? &facilitiesImageObj->GetSceneObject() : nullptr, true);
            if (infoTextDefault)
                infoTextDefault->SetText(StadiumTables::FacilityDescription(record->type));
            if (infoTextDefaultBoost)
                infoTextDefaultBoost->SetText("");
            if (state == StadiumUpgradeCellData::MAX) {
                SetShown(button, false);
            } else {
                // While one facility is being built, no other upgrade is offered.
                SetShown(button, !building);
                if (auto* placed = btnUpgrade ? btnUpgrade->PlacedPrefab() : nullptr) {
                    placed->UpdateLabelRight(
                        UtilityFunctions::CashToString(static_cast<double>(record->upgradeCost), true, true) +
                        SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL));
                    placed->UseConfirm(static_cast<int>(record->upgradeCost));
                }
            }
        }
        // The running countdown stays visible even when the picked facility is not the one being
        // built.
        if (building)
            SetShown(countdownHolder, true);
        // Everything is cleared first, because the previous facility may have raised other boosts,
        // and its percentages would otherwise be counted up at the end of this build.
        if (record->showBoosts) {
            for (auto* slot : boostObjsLayoutGroup)
                SetShown(slot, false);
            SetShown(boostsHolder, true);
            savedBoostPercentageHomeAdv = savedBoostPercentageRepairCost = savedBoostPercentageMatch =
                savedBoostPercentageSponsor = 0;
            boostStrings = {};
            boostFloats = {};
            boostType = {};
            int slot = 0;
            // Walks the boosts in the table's order and fills the slots without gaps: an upgrade
            // raising only the second and the fourth puts them in slots 0 and 1. There are two
            // slots, so a third raised boost would not be shown.
            for (const auto& kind : StadiumTables::BoostsInInfoBoxOrder()) {
                if (slot >= 2)
                    break;
                const auto [raises, value] = [&]() -> std::pair<bool, float> {
                    switch (kind.code) {
                    case Boost::MATCH_REVENUE:
                        return {record->showBoostMatchRev, record->boostPercentageMatchRev};
                    case Boost::HOME_ADVANTAGE:
                        return {record->showBoostHomeAdv, record->boostPercentageHomeAdv};
                    case Boost::SPONSOR_REVENUE:
                        return {record->showBoostSponsorRev, record->boostPercentageSponsorRev};
                    case Boost::REPAIR_DISCOUNT:
                        break;
                    }
                    // The repair discount is held in the record's InjuryRed fields.
                    return {record->showBoostInjuryRed, record->boostPercentageInjuryRed};
                }();
                if (raises)
                    PlaceBoost(slot++, kind.code, value);
            }
        }
        if (const auto* facility = StadiumTables::FacilityOf(record->type); facility && facilitiesImageObj) {
            const auto index = static_cast<std::size_t>(facility->pictureIndex);
            if (index < facilitiesImage.size())
                facilitiesImageObj->SetSprite(facilitiesImage[index]);
        }
        return;
    }
    if (!reply)
        return;
    // Stamped now, so that picking this facility again later subtracts only the time since the
    // build began.
    SetFranchiseTimeStamp(lastFacilitySelection);
    SetShown(countdownHolder, true);
    SetShown(nextStatusDefault, true);
    SetShown(nextStatusBuilding, true);
    SetShown(button, false);
    SetShown(facilitiesImageObj ? &facilitiesImageObj->GetSceneObject() : nullptr, true);
    if (showOldData) {
        SetTimerSeconds(1);
    } else {
        // A missing or unreadable duration stays at 0 and the countdown is still started.
        std::int64_t seconds = 0;
        try {
            if (const Json* data = JsonRead::Present(*reply, "data"); data && data->is_object())
                JsonRead::Field(*data, "upgrade_finished", seconds);
        } catch (const std::exception& failure) {
            platform::Log::Warning(std::string("stadium: unreadable build time: ") + failure.what());
        }
        SetTimerSeconds(static_cast<float>(seconds));
        if (scroller)
            scroller->FillData(*reply, lastFacilitySelection, seconds);
    }
    // The holder was hidden at the top with the other groups; its slots still hold the boosts of
    // the facility picked before the upgrade.
    SetShown(boostsHolder, true);
}

void ClubStadium_Slide::RunUpgrade() {
    // Set before the request goes out, so a facility picked while the reply is pending does not
    // offer a second upgrade. UpgradeFailed takes it back.
    if (scroller)
        scroller->buildingInProgress = true;
    SetShown(btnUpgrade ? &btnUpgrade->GetSceneObject() : nullptr, false);
    auto done = APICallManager::SuccessCallback(WeakThis<ClubStadium_Slide>(),
                                                [this](const Json& reply) { OnUpgradeSuccess(reply); });
    // The tutorial step is marked complete here, before the reply, so the later check cannot use
    // it; tutCompleteStadium carries the fact over to OnUpgradeSuccess.
    if (TutorialManager::IsNotComplete(TutorialState::INVESTOR_STADIUM_UPGRADE_STARTED)) {
        TutorialManager::MarkComplete(TutorialState::INVESTOR_STADIUM_UPGRADE_STARTED);
        tutCompleteStadium = true;
        APICallManager::Instance()
            .AfterLostReply({WeakThis<ClubStadium_Slide>(), [this] { LoadData(); }})
            .Post(platform::HttpFields{{"tut_version", "2"}, {"facility_name", currentFacilitySelection}},
                  TUTORIAL_UPGRADE_CALL, std::move(done),
                  {WeakThis<ClubStadium_Slide>(), [this](const std::string&) { UpgradeFailed(); }});
        return;
    }
    // After a lost reply the server may or may not have started the build, so the page asks for
    // its state again instead of assuming either.
    APICallManager::Instance()
        .AfterLostReply({WeakThis<ClubStadium_Slide>(), [this] { LoadData(); }})
        .Post(platform::HttpFields{{"facility_name", currentFacilitySelection}}, UPGRADE_CALL,
              std::move(done),
              {WeakThis<ClubStadium_Slide>(), [this](const std::string&) { UpgradeFailed(); }});
}

void ClubStadium_Slide::UpgradeFailed() {
    // The upgrade can be started again; one whose outcome is unknown loads the page again after this.
    if (scroller)
        scroller->buildingInProgress = false;
    SetShown(btnUpgrade ? &btnUpgrade->GetSceneObject() : nullptr, true);
}

// A reply can arrive and still carry an error; it is then treated like a failed request.
void ClubStadium_Slide::OnUpgradeSuccess(const Json& reply) {
    if (JsonRead::Present(reply, "error")) {
        UpgradeFailed();
        return;
    }
    // Kept in the session so that GenerateTempStadiumData can rebuild the upgrade and celebrate it
    // after this slide is gone. A tutorial build is not stored.
    if (!isInTutorialMode) {
        auto& session = DataManager::Instance();
        session.SetStadiumDataUpgradeInProgress(true);
        session.SetStadiumDataTypeInProgress(currentFacilitySelection);
        session.SetStadiumDataBoostValue1(boostFloats[0]);
        session.SetStadiumDataBoostValue2(boostFloats[1]);
        session.SetStadiumDataBoostType1(std::to_string(boostType[0]));
        // An empty second slot writes no type; its value of 0 makes GenerateTempStadiumData skip
        // it.
        if (boostObjsLayoutGroup[1] && boostObjsLayoutGroup[1]->ActiveSelf())
            session.SetStadiumDataBoostType2(std::to_string(boostType[1]));
    }
    if (tutCompleteStadium) {
        DisableTutorialArrow();
        ScrollToTop(true, SCROLL_TOP_TIME);
        tutCompleteStadium = false;
        TutorialManager::MarkComplete(TutorialState::INVESTOR_STADIUM_UPGRADE_STARTED);
        WidgetSound::Play(&SoundConfig::stadiumUpgradeFullSequence);
    }
    // Covers the slide while the rows change; UpdateInfoBox takes the overlay away again.
    ShowLoadingOverlay();
    if (scroller)
        scroller->ConditionUpdateOnUpgradeSuccess();
    // Has to happen before the next call, which sets tmpData to null. The record is needed again
    // when the countdown ends.
    if (!buildingData)
        buildingData = tmpData;
    UpdateInfoBox(nullptr, &reply);
    CheckAndScheduleLocalPush(reply);
}

// Schedules a device notification for the end of the build, but only when it lasts longer than
// NOTIFY_ABOVE_SECONDS. Without a readable duration there is no notification, and the upgrade
// itself is unaffected.
void ClubStadium_Slide::CheckAndScheduleLocalPush(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    std::int64_t seconds = 0;
    try {
        if (!data || !data->is_object() || !JsonRead::Field(*data, "upgrade_finished", seconds))
            return;
    } catch (const std::exception&) {
        return;
    }
    if (seconds > NOTIFY_ABOVE_SECONDS)
        LocalNotificationHelper::Schedule(LocalNotificationHelper::NotificationType::STADIUM_UPGRADE_DONE,
                                          seconds);
}

// Brings the list to its first row. With disableInput the current stadium's panel also stops
// reacting, so that it cannot be used during the celebration.
void ClubStadium_Slide::ScrollToTop(bool disableInput, float scrollTime) {
    if (disableInput && currentStadiumGroup) {
        currentStadiumGroup->SetInteractable(false);
        currentStadiumGroup->SetBlocksInput(false);
    }
    if (scroller && scroller->myReportScroller)
        scroller->myReportScroller->JumpToDataIndex(0, 0, 0, true, platform::Ease::OutCirc, scrollTime);
}

void ClubStadium_Slide::OpenStadiumModal() {
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    // The modal is filled before it is shown, from the picture and name now on the slide. The last
    // argument is false because opening it by hand is no new stadium, so no confetti starts.
    if (auto* modal = dynamic_cast<ClubStadium_Modal*>(modals->SetModal(ModalType::CLUB_STADIUM))) {
        modal->SetData(currStadiumImg ? currStadiumImg->GetSprite() : nullptr,
                       currStadiumHeader ? currStadiumHeader->GetText() : "", false);
        modals->Show();
    }
}

void ClubStadium_Slide::PointAtTheFirstFacility() {
    platform::SceneObject* name = nullptr;
    if (scroller && !scroller->listData.empty()) {
        // The list recycles its row views, so a view may meanwhile show another record. It is used
        // only while it still holds the first one.
        const auto& first = scroller->listData.front();
        if (auto* row = first->ownCellView.Get(); row && row->cellData == first && row->type)
            name = &row->type->GetSceneObject();
    }
    // Down from the info box's empty foot onto the row's name, so that no other row lies under it.
    EffectTutorialArrow::ShowAt(effect, name, 0);
}

void ClubStadium_Slide::DisableTutorialArrow() {
    EffectTutorialArrow::HideIn(effect);
}

// The end of a build.

void ClubStadium_Slide::OnBuildCountdownEnd() {
    if (buildEndHandled_)
        return;
    // Set before anything else: showing the build record again below can start another countdown
    // with no time left, and its end would lead back here.
    buildEndHandled_ = true;
    if (stadiumImgBtn)
        stadiumImgBtn->isInteractable = false;
    // The tutorial moves the row on through the scroller; otherwise the box returns to the
    // facility that was built, in case the player had picked another one.
    if (isInTutorialMode) {
        if (scroller)
            scroller->CellLevelUpdater();
    } else {
        WidgetSound::Play(&SoundConfig::stadiumUpgradeStampAndCountingUp);
        if (buildingData)
            UpdateInfoBox(buildingData, &activeTimerData);
    }
    ShowUpgradeBanner(true);
}

// Rebuilds a finished build from the session's stored values, for a celebration after the slide
// was left. The current values must already be loaded, because the labels below are worked out
// from them, and tempData must exist.
void ClubStadium_Slide::GenerateTempStadiumData() {
    auto& session = DataManager::Instance();
    tempData->cellStatus = StadiumUpgradeCellData::BUILDING;
    tempData->type = session.StadiumDataTypeInProgress();
    tempData->translatedType = StadiumTables::FacilityName(tempData->type);
    tempData->showBoosts = true;
    // Has to be set before UpdateInfoBox, which then starts no countdown. It also makes the final
    // count run up to the loaded value instead of beyond it.
    showOldData = true;
    const auto apply = [this](const std::string& code, float value) {
        const auto kind = StadiumTables::BoostFromText(code);
        // The stored values can be edited on the device: an unknown code or a broken number is skipped.
        if (!kind || !std::isfinite(value))
            return;
        const auto* info = StadiumTables::BoostOf(*kind);
        switch (*kind) {
        case Boost::MATCH_REVENUE:
            tempData->showBoostMatchRev = true;
            // Added rather than assigned, so two stored entries of the same kind sum up.
            tempData->boostPercentageMatchRev += value;
            tempData->boostTypeMatchRev = info->jsonKey;
            break;
        case Boost::HOME_ADVANTAGE:
            tempData->showBoostHomeAdv = true;
            tempData->boostPercentageHomeAdv += value;
            tempData->boostTypeHomeAdv = info->jsonKey;
            break;
        case Boost::SPONSOR_REVENUE:
            tempData->showBoostSponsorRev = true;
            tempData->boostPercentageSponsorRev += value;
            tempData->boostTypeSponsorRev = info->jsonKey;
            break;
        case Boost::REPAIR_DISCOUNT:
            tempData->showBoostInjuryRed = true;
            tempData->boostPercentageInjuryRed += value;
            tempData->boostTypeInjuryRed = info->jsonKey;
            break;
        }
        // The loaded value already contains the upgrade, so the label first steps back: with 5
        // loaded and a boost of 1.5 it shows 3.50, and the celebration later counts up to 5.00.
        if (auto* label = CurrentValueLabel(*kind))
            label->SetText(BoostValueText(CurrentValue(*kind) - value));
    };
    apply(session.StadiumDataBoostType1(), session.StadiumDataBoostValue1());
    if (session.StadiumDataBoostValue2() != 0)
        apply(session.StadiumDataBoostType2(), session.StadiumDataBoostValue2());
    ScrollToTop(true, SCROLL_TOP_TIME);
    const Json empty = Json::object();
    UpdateInfoBox(tempData, &empty);
}

void ClubStadium_Slide::ShowUpgradeBanner(bool disableInput) {
    if (upgradeDoneLabel)
        upgradeDoneLabel->SetText(LocalizeHelper::Get("Clubs/Upgrade completed"));
    UpgradeCompletedAnimation();
    // Cleared as the banner shows: a build is celebrated once.
    DataManager::Instance().SetStadiumDataUpgradeInProgress(false);
    ScrollToTop(disableInput, disableInput ? SCROLL_TOP_TIME : 0.0f);
}

// Runs the celebration as a chain of delayed calls. When the banner has come in and been held, the
// particles start at once, the slots count down from 0.3 s to 0.8 s and the panel's values count
// up from 0.5 s to 1.0 s, while the banner fades.
void ClubStadium_Slide::UpgradeCompletedAnimation() {
    const auto owner = platform::Weak<void>(WeakThis<ClubStadium_Slide>());
    if (upgradeDoneBanner) {
        upgradeDoneBanner->SetActive(true);
        upgradeDoneBanner->GetTransform().SetLocalScale({4, 4, 1});
        if (upgradeDoneCanvasGroup)
            upgradeDoneCanvasGroup->SetAlpha(1);
        Tweens::Scale(upgradeDoneBanner, 1, BANNER_IN_TIME).SetEase(platform::Ease::OutBack).SetOwner(owner);
    }
    Tweens::DelayedCall(
        BANNER_IN_TIME + BANNER_HOLD_TIME,
        [this, owner] {
            // A first slot with code 0 means that the upgrade raised no boost, so there is nothing
            // to send flying or to count down.
            if (boostType[0] != 0) {
                SpawnParticleEffect();
                Tweens::DelayedCall(
                    0.3f, [this] { AnimateBoostValuesToZero(); }, owner);
            }
            Tweens::DelayedCall(
                0.5f,
                [this] {
                    // Runs over all four boosts; one that was not raised has a saved percentage of
                    // 0 and its number stays the same.
                    for (auto kind : kAllBoosts)
                        AnimateCurrValue(kind, SavedPercentage(kind), false, showOldData);
                },
                owner);
            if (upgradeDoneCanvasGroup)
                Tweens::Value(1.0f, 0.0f, BANNER_FADE_TIME, [group = upgradeDoneCanvasGroup](float alpha) {
                    group->SetAlpha(alpha);
                }).SetOwner(owner);
            Tweens::DelayedCall(
                BANNER_FADE_TIME, [this] { AfterBannerFaded(); }, owner);
            if (isInTutorialMode)
                Tweens::DelayedCall(
                    1.0f,
                    [this] {
                        auto* feedback = FeedbackModal::Instance();
                        // Released before the dialog is looked up, so the menu opens again even
                        // when there is no dialog to show.
                        TopBar::BlockMainMenuOpen = false;
                        if (!feedback)
                            return;
                        feedback->ShowStaff(LocalizeHelper::Get("Misc/Buttons/Okay"),
                                            LocalizeHelper::Get("Staff/Staff_modals/investor_stadiumdone1st"),
                                            StaffType::CLUB_PRESIDENT, false);
                        const platform::OwnedCallback<> closed(WeakThis<ClubStadium_Slide>(), [this] {
                            EffectTutorialArrow::ShowAt(effect, TopBar::MainMenuButton(),
                                                        TopBar::MAIN_MENU_ARROW_ROTATION);
                        });
                        feedback->OnHide = [closed] { closed(); };
                    },
                    owner);
        },
        owner);
}

void ClubStadium_Slide::AfterBannerFaded() {
    const auto owner = platform::Weak<void>(WeakThis<ClubStadium_Slide>());
    SetShown(upgradeDoneBanner, false);
    auto& session = DataManager::Instance();
    // The session names the facility just celebrated when the build was started outside the
    // tutorial. Its stored boosts are then cleared right before the reload, so they are not
    // celebrated twice.
    if (session.StadiumDataTypeInProgress() == currentFacilitySelection) {
        // Tells the reloaded slide to show its pictures without the entrance animation.
        session.SetStadiumDataTypeInProgress("0");
        Tweens::DelayedCall(
            1.0f, [] { PageManager::ShowLoadingOverlay(); }, owner);
        Tweens::DelayedCall(
            1.5f,
            [] {
                auto& stored = DataManager::Instance();
                stored.SetStadiumDataBoostValue1(0);
                stored.SetStadiumDataBoostValue2(0);
                stored.SetStadiumDataBoostType1("");
                stored.SetStadiumDataBoostType2("");
                if (auto* pages = PageManager::Instance())
                    pages->ReloadPage();
            },
            owner);
    } else if (showOldData || !isInTutorialMode) {
        Tweens::DelayedCall(
            1.0f,
            [] {
                if (auto* pages = PageManager::Instance())
                    pages->ReloadPage();
            },
            owner);
    }
    // The move ends after 0.8 s, before the earliest reload at 1 s.
    if (!isInTutorialMode && upgradeStadiumObj)
        Tweens::MoveLocalX(upgradeStadiumObj, 450, 0.3f).SetDelay(0.5f).SetOwner(owner);
}

// Counts only the label and leaves the stored value as it is. With a current value of 10 and a
// boost of 2 it runs from 10 to 12, from the previous value 8 to 10, or from zero 0 to 2;
// animateFromZero wins when both flags are set.
void ClubStadium_Slide::AnimateCurrValue(Boost kind, float value, bool animateFromZero,
                                         bool animateFromPreviousValue) {
    const float current = CurrentValue(kind);
    float start = current, end = current + value;
    if (animateFromZero) {
        start = 0;
        end = value;
    } else if (animateFromPreviousValue) {
        start = current - value;
        end = current;
    }
    auto* label = CurrentValueLabel(kind);
    if (!label)
        return;
    const auto owner = platform::Weak<void>(WeakThis<ClubStadium_Slide>());
    Tweens::Value(start, end, 0.5f, [label](float shown) { label->SetText(BoostValueText(shown)); })
        .SetOwner(owner)
        .OnComplete([label, start, end, owner] {
            // The short pulse is for a number that rose; an unchanged or zero value stays still.
            if (end == 0 || end == start)
                return;
            auto* object = &label->GetSceneObject();
            Tweens::Scale(object, 1.1f, 0.1f)
                .SetEase(platform::Ease::InOutCirc)
                .SetOwner(owner)
                .OnComplete([object, owner] {
                    Tweens::Scale(object, 1.0f, 0.1f).SetEase(platform::Ease::InOutCirc).SetOwner(owner);
                });
        });
}

void ClubStadium_Slide::AnimateBoostValuesToZero() {
    const auto owner = platform::Weak<void>(WeakThis<ClubStadium_Slide>());
    for (std::size_t slot = 0; slot < 2; ++slot) {
        auto* label = boostLabels[slot];
        if (!label || !boostObjsLayoutGroup[slot] || !boostObjsLayoutGroup[slot]->ActiveSelf())
            continue;
        Tweens::Value(boostFloats[slot], 0.0f, 0.5f, [label, header = boostStrings[slot]](float shown) {
            // Two fixed decimals at each step keep the text from changing its form while it
            // counts.
            label->SetText(SlotText(Number(shown, "n2"), header));
        }).SetOwner(owner);
    }
}

void ClubStadium_Slide::SpawnParticleEffect() {
    auto* effects = EffectManager::Instance();
    if (!effects)
        return;
    for (std::size_t slot = 0; slot < 2; ++slot) {
        auto* origin = boostObjsLayoutGroup[slot];
        if (!origin || !origin->ActiveSelf())
            continue;
        platform::Vec2 target{0, 0};
        // Checked before the cast, because an empty slot holds 0, which is no boost; its particle
        // keeps the target (0, 0).
        if (boostType[slot] >= 1 && boostType[slot] <= 4)
            if (auto* label = CurrentValueLabel(static_cast<Boost>(boostType[slot]))) {
                const auto local = label->GetSceneObject().GetTransform().LocalPosition();
                target = {local.x, local.y};
            }
        if (auto* particle = effects->ShowEffect<EffectPlusParticle>(EffectType::PLUS_PARTICLE)) {
            const auto from = origin->GetTransform().Position();
            particle->Setup({from.x, from.y}, target);
        }
    }
}

} // namespace Quorvela
