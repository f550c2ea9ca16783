/*
 * Connects the mentality slider to the pitch: a move shifts the rows, updates the tooltip and may
 * redraw the protection lines, while a release saves the value if it differs from the last saved
 * one. SetUpSlider prepares the range and handlers, and StartSliderValue then puts in the known
 * mentality. In a live match nothing is saved from here, and moves reach the outside through
 * OnChange.
 */
#include "tactics/pitch/SliderEvents.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "session/TutorialManager.h"
#include "tactics/pitch/LineRendererProt.h"
#include "tactics/pitch/SliderTooltip.h"
#include "tactics/pitch/TacticsField.h"
#include "ui/sound/SoundManager.h"
#include "ui/visuals/MaterialProperties.h"

#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Slider.h"

#include <array>
#include <cmath>
#include <string>

#include <cstdlib>

namespace Quorvela {

namespace {
// Indexed by mentality minus one. The middle entry, mentality 4, is neutral, and entries equally
// far from it are opposites.
constexpr std::array<SliderEvents::BrutFieldOffset, 7> kOffsets = {{
    {0.06f, 0.06f},
    {0.04f, 0.05f},
    {0.02f, 0.03f},
    {0, 0},
    {-0.02f, -0.03f},
    {-0.04f, -0.05f},
    {-0.06f, -0.06f},
}};

bool IsMentality(int value) {
    return value >= 1 && value <= 7;
}
} // namespace

// Mentality 2 reads index 1, {0.04, 0.05}; a value outside 1 to 7, such as 9, gets zero offsets
// instead of reading past the table.
SliderEvents::BrutFieldOffset SliderEvents::OffsetFor(int mentality) {
    return IsMentality(mentality) ? kOffsets[static_cast<std::size_t>(mentality - 1)] : BrutFieldOffset{0, 0};
}

void SliderEvents::SetUpSlider(bool liveMatch) {
    isLiveMatch = liveMatch;
    if (tooltip)
        tooltip->liveTactics = liveMatch;
    if (tacticsField)
        lineRendererProt_ = tacticsField->GetSceneObject().GetComponent<LineRendererProt>();
    if (!slider)
        return;
    slider->SetMinValue(1);
    slider->SetMaxValue(7);
    slider->SetWholeNumbers(true);
    // Set without notifying, so the neutral starting position is not taken for a player's choice.
    slider->SetValueWithoutNotify(4);
    auto self = WeakThis<SliderEvents>();
    slider->OnValueChanged.Add(platform::OwnedCallback<float>(
        self, [this](float value) { OnValueChanged(static_cast<int>(std::lround(value))); }));
    slider->OnPointerReleased.Add(platform::OwnedCallback<>(self, [this] { OnPointerReleased(); }));
    slider->OnSelected.Add(platform::OwnedCallback<>(self, [this] { ShowTooltip(); }));
    slider->OnDeselected.Add(platform::OwnedCallback<>(self, [this] {
        if (tooltip)
            tooltip->GetSceneObject().SetActive(false);
    }));
    if (!TutorialManager::IsComplete(TutorialState::TACTICS_ADD_PLAYER_TO_LINEUP))
        slider->SetEnabled(false);
}

// Also runs when the server answers with another mentality. Saved and current value then agree
// outside a live match, so a release without a further move sends nothing.
void SliderEvents::StartSliderValue(int val) {
    savedSliderVal = val;
    if (tacticsField)
        tacticsField->SetFieldStance(val);
    if (slider) {
        slider->SetValue(static_cast<float>(val));
        const int held = static_cast<int>(std::lround(slider->Value()));
        // The flag is set only after SetValue, so a change reported during the first call does not
        // yet redraw the protection lines.
        if (held == val)
            firstTimeSkipped = true;
        // The value the slider shows is the one a release compares with, even when it did not change.
        if (!isLiveMatch)
            currentSliderVal = held;
    }
    CalculateBrutFieldOffset(val);
}

void SliderEvents::OnValueChanged(int value) {
    if (tacticsField)
        tacticsField->SetFieldStance(value);
    if (tooltip)
        tooltip->SetTooltip(value);
    if (firstTimeSkipped && lineRendererProt_)
        StartTask(lineRendererProt_->SetProtLines());
    if (!isLiveMatch) {
        currentSliderVal = value;
        CalculateBrutFieldOffset(value);
    }
    if (OnChange)
        OnChange(value);
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.tacticsAdjustMentality.Play();
}

// Saves once per release, not for every step of a drag. From 4 to 6 it sends 6 with 4 as the value
// shown before; dragging to 6 and back to 4 sends nothing.
void SliderEvents::OnPointerReleased() {
    if (savedSliderVal == currentSliderVal)
        return;
    const int before = savedSliderVal;
    savedSliderVal = currentSliderVal;
    SaveMentality(currentSliderVal, before);
}

void SliderEvents::ShowTooltip() {
    if (tooltip)
        tooltip->GetSceneObject().SetActive(true);
}

void SliderEvents::DisableSlider() {
    if (slider)
        slider->SetInteractable(false);
}

// While firstTimeSkipped is still false, a call sends nothing and only sets the flag, so the next
// one can save.
void SliderEvents::SaveMentality(int ment, int shownBefore) {
    if (firstTimeSkipped && !isLiveMatch && IsMentality(ment))
        save_.Save(std::to_string(ment), std::to_string(shownBefore),
                   platform::Weak<void>(WeakThis<SliderEvents>()), [this](const std::string& taken) {
                       // The server holds another mentality: the slider shows it, without saving it again.
                       const int held = std::atoi(taken.c_str());
                       // Text that is not a number becomes 0 in atoi and fails this test, which
                       // leaves the slider where it is.
                       if (IsMentality(held))
                           StartSliderValue(held);
                   });
    firstTimeSkipped = true;
}

void SliderEvents::SetValueSucces(const platform::Json& reply) {
    DebugLog::Log(reply);
}

void SliderEvents::CalculateBrutFieldOffset(int mentality) {
    if (!tacticsField || !tacticsField->brutMat)
        return;
    const BrutFieldOffset offset = OffsetFor(mentality);
    tacticsField->brutMat->SetFloat("_CenterOffset", offset.center);
    tacticsField->brutMat->SetFloat("_WingOffset", offset.wing);
}

} // namespace Quorvela
