/*
 * Drives the filter panel: a choice button hands its menu a return handler and opens it, and the
 * handler writes the choice into CurrentFilter, redraws the button and broadcasts. When the host
 * passes a record, CurrentFilter points to that same object, so the host sees each write at once,
 * even before Okay. Setup has to run before the choice handlers, which dereference CurrentFilter
 * without a check. The exclusions and locks are read during Setup, and the locks again on reset
 * and on a skill choice.
 */
#include "research/DNAFilter.h"

#include "core/localization/LocalizeHelper.h"
#include "research/dna/DNAFilterSelectMenuMentality.h"
#include "research/dna/DNAFilterSelectMenuOwned.h"
#include "research/dna/DNAFilterSelectMenuRarity.h"
#include "research/dna/DNAFilterSelectMenuSkills.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/modals/ModalManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {
namespace {

void Heading(platform::Text* label, const char* term) {
    // A heading missing from the layout is skipped, and its text is not looked up.
    if (label)
        label->SetText(LocalizeHelper::Get(term));
}

} // namespace

void DNAFilter::LockPlayerType(PlayerType type) {
    playerTypeIsLocked = true;
    lockedPlayerType = type;
}

void DNAFilter::LockPlayerRarity(RarityConfig::Rarity rarity) {
    playerRarityIsLocked = true;
    lockedPlayerRarity = rarity;
}

// Passing an empty vector differs from not calling this: Setup then clears the rarity menu's list,
// while an unset optional leaves that list as it was. Both give the default range in the two
// getters below.
void DNAFilter::SetExcludedRarities(std::vector<RarityConfig::Rarity> excluded) {
    excludedRarities = std::move(excluded);
}

// The panel owns its buttons and menus, which own the callbacks set here.
void DNAFilter::Setup(Options options) {
    // StartFilter takes its pointer first, since the move on the next line empties options. Both
    // then point to one record; with no options StartFilter stays null and only CurrentFilter gets
    // a fresh record.
    StartFilter = options;
    CurrentFilter = options ? std::move(options) : std::make_shared<FilterOptions>();
    // Written into the record before the skill buttons are drawn further down, because their
    // labels depend on the player type.
    if (playerTypeIsLocked)
        CurrentFilter->playerType = lockedPlayerType;

    Heading(labelRarity, "Players/Rarity (min-max)");
    Heading(labelMentality, "Players/Player mentality");
    Heading(labelSkills, "Players/Attributes");
    Heading(labelOwned, "Players/Owned");
    textAny = LocalizeHelper::Get("Clubs/Any");
    textMentalityNeu = LocalizeHelper::Get("Players/Is neutral");
    textMentalityBru = LocalizeHelper::Get("Players/Is brutal");
    textMentalityPro = LocalizeHelper::Get("Players/Is protective");

    // The menu keeps rarities as ints, so the list is rebuilt by cast. Clearing it first keeps a
    // second Setup from adding duplicates.
    if (excludedRarities && menuRarity) {
        menuRarity->excludedRarities.clear();
        for (auto rarity : *excludedRarities)
            menuRarity->excludedRarities.push_back(static_cast<int>(rarity));
    }

    const bool minEnd[] = {true, false};
    CustomButton* rarityButtons[] = {buttonRarityMin, buttonRarityMax};
    for (int i = 0; i < 2; ++i) {
        auto* button = rarityButtons[i];
        if (!button)
            continue;
        // A locked button gets no handler and cannot be pressed; the continue skips the binding
        // below, so the rarity menu cannot be opened from it.
        if (playerRarityIsLocked) {
            button->Setup("", MainButtonColorPreset::GREY_DISABLED, nullptr);
            button->SetIsInteractable(false);
            continue;
        }
        // Both ends share one rarity menu, so its OnReturn is replaced on each click, before the
        // menu opens. Binding it once would send the choices of both buttons to one handler. min
        // is copied into the lambda because the local array is gone when the click comes.
        button->Setup("", [this, min = minEnd[i]] {
            if (menuRarity)
                menuRarity->OnReturn = [this, min](int rarity) {
                    min ? OnRarityMinChosen(rarity) : OnRarityMaxChosen(rarity);
                };
            SetViewMode(ViewModeType::RARITY);
        });
    }
    if (playerRarityIsLocked)
        for (auto* image : {imageRarityMin, imageRarityMax})
            if (image)
                image->SetSprite(RarityConfig::Instance().GetIconFramed(lockedPlayerRarity));

    // The three skill buttons share one menu in the same way; the captured slot tells the handler
    // which of the three skills to write.
    for (int slot = 0; slot < 3; ++slot)
        if (auto* button = SkillButton(slot))
            button->Setup("", [this, slot] {
                if (menuSkills)
                    menuSkills->OnReturn = [this, slot](SkillFilterType skill, PlayerType type) {
                        OnSkillChosen(slot, skill, type);
                    };
                SetViewMode(ViewModeType::SKILLS);
            });
    if (buttonMentality)
        buttonMentality->Setup("", [this] {
            if (menuMentality)
                menuMentality->OnReturn = [this](MentalityFilterType mentality) {
                    OnMentalityChosen(mentality);
                };
            SetViewMode(ViewModeType::MENTALITY);
        });
    if (buttonOwned)
        buttonOwned->Setup("", [this] {
            if (menuOwned)
                menuOwned->OnReturn = [this](int owned) { OnOwnedChosen(owned); };
            SetViewMode(ViewModeType::OWNED);
        });
    if (buttonReset)
        buttonReset->Setup(LocalizeHelper::Get("Misc/Buttons/Reset"), [this] { ButtonClickReset(); });
    if (buttonOkay)
        buttonOkay->Setup(LocalizeHelper::Get("Misc/Buttons/Okay"), [this] { ButtonClickOkay(); });

    // With a locked rarity the images end up showing the options' range.
    DrawRarityImages();
    UpdateButtonMentality(CurrentFilter->mentality);
    UpdateButtonOwned(CurrentFilter->owned);
    for (int slot = 0; slot < 3; ++slot)
        UpdateButtonSkill(SkillButton(slot), *SkillSlot(slot));

    if (menuOwned)
        menuOwned->Setup();
    if (menuMentality)
        menuMentality->Setup();
    // Runs after the exclusions were copied into the menu above, so the menu is set up with its
    // final list.
    if (menuRarity)
        menuRarity->Setup();
    if (menuSkills)
        menuSkills->Setup();
}

void DNAFilter::BroadcastFilterUpdate() {
    if (OnFilterUpdated)
        OnFilterUpdated(CurrentFilter);
}

void DNAFilter::ButtonClickOkay() {
    if (OnReturn)
        OnReturn(CurrentFilter);
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

void DNAFilter::ButtonClickReset() {
    // With a host record the defaults go into that same object, so the host's pointer stays
    // current. Without one, each reset makes a new record; pointers from earlier broadcasts no
    // longer follow the panel, and the broadcast at the end hands out the new one.
    CurrentFilter = StartFilter ? StartFilter : std::make_shared<FilterOptions>();
    auto& filter = *CurrentFilter;
    filter.playerType = playerTypeIsLocked ? lockedPlayerType : PlayerType::UNDECIDED;
    // A locked rarity leaves the range alone. Otherwise only the two ends avoid the exclusions:
    // with 1 and 7 excluded the range becomes 2 to 6, while an excluded 4 would still lie inside
    // it.
    if (!playerRarityIsLocked) {
        filter.rarityMin = GetMinNotExcludedRarity();
        filter.rarityMax = GetMaxNotExcludedRarity();
    }
    filter.owned = FILTER_DEFAULT_OWNED;
    filter.mentality = MentalityFilterType::ANY;
    ResetCurrentSkills();
    DrawRarityImages();
    UpdateButtonMentality(filter.mentality);
    UpdateButtonOwned(filter.owned);
    BroadcastFilterUpdate();
}

// The menu's OnReturn must be set before a call that opens it. The choice handlers come back here
// with MAIN, which only brings the main view back.
void DNAFilter::SetViewMode(ViewModeType mode) {
    if (mainView)
        mainView->SetActive(mode == ViewModeType::MAIN);
    switch (mode) {
    case ViewModeType::RARITY:
        if (menuRarity)
            menuRarity->Show();
        break;
    case ViewModeType::SKILLS:
        // The skills menu is the one that is handed the record, so it is not opened while there is
        // none.
        if (menuSkills && CurrentFilter)
            menuSkills->Show(*CurrentFilter);
        break;
    case ViewModeType::MENTALITY:
        if (menuMentality)
            menuMentality->Show();
        break;
    case ViewModeType::OWNED:
        if (menuOwned)
            menuOwned->Show();
        break;
    case ViewModeType::MAIN:
        // A menu hides itself when a choice is made.
        break;
    }
}

int DNAFilter::GetMinNotExcludedRarity() const {
    if (!excludedRarities || excludedRarities->empty())
        return FILTER_DEFAULT_RARITY_MIN;
    // Steps up from the lowest rarity to the first one that is not excluded: excluding 1 and 2
    // gives 3, excluding only 2 gives 1. Order and duplicates in the list do not matter.
    int rarity = FILTER_DEFAULT_RARITY_MIN;
    while (std::ranges::count(*excludedRarities, static_cast<RarityConfig::Rarity>(rarity)) > 0)
        ++rarity;
    return rarity;
}

int DNAFilter::GetMaxNotExcludedRarity() const {
    if (!excludedRarities || excludedRarities->empty())
        return FILTER_DEFAULT_RARITY_MAX;
    // The same walk downwards: excluding 7 and 6 gives 5, excluding only 3 gives 7.
    int rarity = FILTER_DEFAULT_RARITY_MAX;
    while (std::ranges::count(*excludedRarities, static_cast<RarityConfig::Rarity>(rarity)) > 0)
        --rarity;
    return rarity;
}

void DNAFilter::ResetCurrentSkills() {
    for (int slot = 0; slot < 3; ++slot) {
        *SkillSlot(slot) = SkillFilterType::ANY;
        UpdateButtonSkill(SkillButton(slot), SkillFilterType::ANY);
    }
}

std::string DNAFilter::SkillGetLabelText(SkillFilterType skill) const {
    const int value = static_cast<int>(skill);
    // ANY is 0 and falls out here together with values that name no skill.
    if (value < 1 || value > 8)
        return textAny;
    // The text depends on the record's player type as well as on the skill, so the type has to be
    // written before a skill button is redrawn.
    const bool goalkeeper = CurrentFilter && CurrentFilter->playerType == PlayerType::GOALKEEPER;
    return LocalizeHelper::Skills(value, goalkeeper);
}

void DNAFilter::CheckIfPlayerIsUndecided() {
    if (!CurrentFilter)
        return;
    const auto& f = *CurrentFilter;
    // SPEED (4), ANY (0) and VISION (2) together drop the type to UNDECIDED; with TACKLING (5) in
    // one slot it is kept. The type lock is not looked at here, so OnSkillChosen leaves this call
    // out when the type is locked.
    if (CheckIfSkillIsGeneral(f.skillA) && CheckIfSkillIsGeneral(f.skillB) && CheckIfSkillIsGeneral(f.skillC))
        CurrentFilter->playerType = PlayerType::UNDECIDED;
}

bool DNAFilter::CheckIfSkillIsGeneral(SkillFilterType skill) {
    const int value = static_cast<int>(skill);
    return value >= 0 && value <= 4;
}

void DNAFilter::UpdateButtonRarityMin(int rarity) {
    if (imageRarityMin)
        imageRarityMin->SetSprite(RarityConfig::Instance().GetIconFramed(rarity));
}

void DNAFilter::UpdateButtonRarityMax(int rarity) {
    if (imageRarityMax)
        imageRarityMax->SetSprite(RarityConfig::Instance().GetIconFramed(rarity));
}

void DNAFilter::UpdateButtonMentality(MentalityFilterType mentality) {
    if (!buttonMentality)
        return;
    const bool any = mentality == MentalityFilterType::ANY;
    const std::string* text = &textAny;
    platform::SpritePtr icon;
    switch (mentality) {
    case MentalityFilterType::NEUTRAL:
        text = &textMentalityNeu;
        break;
    case MentalityFilterType::PROTECTIVE:
        text = &textMentalityPro;
        icon = spriteProtective;
        break;
    case MentalityFilterType::BRUTAL:
        text = &textMentalityBru;
        icon = spriteBrutal;
        break;
    case MentalityFilterType::ANY:
        break;
    }
    // Only these two have an icon. With it the image is shown and the label moves to x 18; without
    // it the image is hidden and the label goes back to x -74. The label's y is kept.
    const bool withIcon =
        mentality == MentalityFilterType::PROTECTIVE || mentality == MentalityFilterType::BRUTAL;
    buttonMentality->UpdateLabel(*text);
    buttonMentality->UpdateLabelColor(any ? ColorPresets::LIGHT_GREY : ColorPresets::HEADER_GREY);
    if (imageMentalityIcon) {
        imageMentalityIcon->GetSceneObject().SetActive(withIcon);
        if (withIcon)
            imageMentalityIcon->SetSprite(icon);
    }
    if (buttonMentality->buttonLabel) {
        auto* rect = platform::RectTransform::Of(&buttonMentality->buttonLabel->GetSceneObject());
        const auto at = rect->AnchoredPosition();
        rect->SetAnchoredPosition({withIcon ? MENTALITY_LABEL_X_ICON : MENTALITY_LABEL_X_PLAIN, at.y});
    }
}

void DNAFilter::UpdateButtonOwned(int owned) {
    // The count is a minimum, so 3 reads "3+".
    if (buttonOwned)
        buttonOwned->UpdateLabel(std::to_string(owned) + "+");
}

void DNAFilter::UpdateButtonSkill(CustomButton* button, SkillFilterType skill) {
    if (!button)
        return;
    button->UpdateLabel(SkillGetLabelText(skill));
    button->UpdateLabelColor(skill == SkillFilterType::ANY ? ColorPresets::LIGHT_GREY
                                                           : ColorPresets::HEADER_GREY);
}

void DNAFilter::OnRarityMinChosen(int rarity) {
    auto& f = *CurrentFilter;
    f.rarityMin = rarity;
    UpdateButtonRarityMin(f.rarityMin);
    // Keeps rarityMin at or below rarityMax by pulling the other end along: with a range of 2 to
    // 4, choosing 6 as the minimum gives 6 to 6, and the second image has to follow.
    if (f.rarityMax < f.rarityMin) {
        f.rarityMax = f.rarityMin;
        UpdateButtonRarityMax(f.rarityMax);
    }
    SetViewMode(ViewModeType::MAIN);
    BroadcastFilterUpdate();
}

void DNAFilter::OnRarityMaxChosen(int rarity) {
    auto& f = *CurrentFilter;
    f.rarityMax = rarity;
    UpdateButtonRarityMax(f.rarityMax);
    // The mirror case: with a range of 4 to 6, choosing 2 as the maximum gives 2 to 2.
    if (f.rarityMax < f.rarityMin) {
        f.rarityMin = f.rarityMax;
        UpdateButtonRarityMin(f.rarityMin);
    }
    SetViewMode(ViewModeType::MAIN);
    BroadcastFilterUpdate();
}

void DNAFilter::OnSkillChosen(int slot, SkillFilterType skill, PlayerType reportedType) {
    // SkillSlot and SkillButton take every slot but 0 and 1 for C, so without this check a bad
    // slot would overwrite skillC.
    if (slot < 0 || slot > 2)
        return;
    // A skill is held by one slot at most; ANY may stand in several.
    for (int other = 0; other < 3; ++other)
        if (other != slot && skill != SkillFilterType::ANY && *SkillSlot(other) == skill) {
            *SkillSlot(other) = SkillFilterType::ANY;
            // Choosing SHOOTING for C while A holds it sets A to ANY, and A's button must be
            // redrawn to show that.
            UpdateButtonSkill(SkillButton(other), SkillFilterType::ANY);
        }
    *SkillSlot(slot) = skill;
    // The new skill is already stored, as the check below reads all three slots. A reported
    // UNDECIDED keeps the earlier type while another slot holds a position skill: with GOALKEEPER
    // and HEADING in B, choosing SPEED for A stays GOALKEEPER.
    if (!playerTypeIsLocked) {
        if (reportedType != PlayerType::UNDECIDED)
            CurrentFilter->playerType = reportedType;
        CheckIfPlayerIsUndecided();
    }
    // Comes after the type is settled, because the label is built from it.
    UpdateButtonSkill(SkillButton(slot), skill);
    SetViewMode(ViewModeType::MAIN);
    BroadcastFilterUpdate();
}

void DNAFilter::OnMentalityChosen(MentalityFilterType mentality) {
    CurrentFilter->mentality = mentality;
    UpdateButtonMentality(mentality);
    BroadcastFilterUpdate();
    SetViewMode(ViewModeType::MAIN);
}

void DNAFilter::OnOwnedChosen(int owned) {
    CurrentFilter->owned = owned;
    UpdateButtonOwned(owned);
    BroadcastFilterUpdate();
    SetViewMode(ViewModeType::MAIN);
}

// Returns a writable pointer into the current record. A reset may replace that record, so fetch
// the pointer anew instead of keeping it.
DNAFilter::SkillFilterType* DNAFilter::SkillSlot(int slot) const {
    auto& f = *CurrentFilter;
    return slot == 0 ? &f.skillA : slot == 1 ? &f.skillB : &f.skillC;
}

CustomButton* DNAFilter::SkillButton(int slot) const {
    return slot == 0 ? buttonSkillA : slot == 1 ? buttonSkillB : buttonSkillC;
}

void DNAFilter::DrawRarityImages() {
    UpdateButtonRarityMin(CurrentFilter->rarityMin);
    UpdateButtonRarityMax(CurrentFilter->rarityMax);
}

} // namespace Quorvela
