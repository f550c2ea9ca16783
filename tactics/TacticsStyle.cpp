/*
 * Shows one attacking style at a time and steps through the styles in a ring. InitStyle takes the
 * index from the tactics record and wires the arrows; a tap then goes through ChangeStyle, which
 * wraps the index, redraws and hands the value to save_. The screen changes before the server
 * answers, so a refused save comes back through ShowStyle.
 */
#include "tactics/TacticsStyle.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "tactics/TacticsSound.h"
#include "ui/buttons/CustomButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <exception>
#include <string>

#include <cstdlib>

namespace Quorvela {

std::shared_ptr<TacticsStyle::Tactics> TacticsStyle::TacticsFromToken(const platform::Json& token) {
    auto tactics = std::make_shared<Tactics>();
    TacticsFromJTokenConstructor(token, *tactics);
    return tactics;
}

void TacticsStyle::TacticsFromJTokenConstructor(const platform::Json& token, Tactics& tactics) {
    try {
        JsonRead::Field(token, "mentality", tactics.mentality);
        JsonRead::Field(token, "playing_style", tactics.playingStyle);
        JsonRead::Field(token, "focus_side", tactics.focusSide);
        JsonRead::Field(token, "captain", tactics.captain);
        JsonRead::Field(token, "corners", tactics.corners);
        JsonRead::Field(token, "penalty", tactics.penalty);
        JsonRead::Field(token, "freekick", tactics.freekick);
    } catch (const std::exception& failure) {
        DebugLog::LogError(std::string("Construct player error ") + failure.what());
    }
}

// Corrects a single step only, not by modulo: 6 + 1 gives 1 and 1 - 1 gives 6, but 9 would also
// give 1. From an unread style 0, the right arrow leads to 1 and the left one to 6.
int TacticsStyle::WrapStyle(int style) {
    if (style >= STYLE_COUNT + 1)
        return 1;
    if (style < 1)
        return STYLE_COUNT;
    return style;
}

void TacticsStyle::InitStyle(const Tactics& tactics) {
    _currentStyleIndex = tactics.playingStyle;
    SetStyleIndicator(_currentStyleIndex);
    if (text_Style)
        text_Style->SetText(LocalizeHelper::AttackingStyle(_currentStyleIndex));
    // This selector owns its arrows, which own these callbacks.
    if (button_Left)
        button_Left->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this] { ChangeStyle(-1); });
    if (button_Right)
        button_Right->Setup("", MainButtonColorPreset::WHITE_STANDARD, [this] { ChangeStyle(1); });
}

void TacticsStyle::SetStyleIndicator(int style) {
    for (std::size_t i = 0; i < image_Attacks.size(); ++i) {
        // Styles count from 1 and images from 0, so style 3 lights index 2, and style 0 lights
        // nothing.
        const bool lit = static_cast<int>(i) == style - 1;
        if (i < indicators.size() && indicators[i])
            indicators[i]->SetSprite(lit ? indicatorOn : indicatorOff);
        if (image_Attacks[i])
            image_Attacks[i]->GetSceneObject().SetActive(lit);
    }
}

void TacticsStyle::ChangeStyle(int increment) {
    PlayTacticsSound(&SoundConfig::tacticsChangeToAttackStyle);
    // Must be read before ShowStyle overwrites the index, as the save needs it for the put-back.
    const int before = _currentStyleIndex;
    ShowStyle(WrapStyle(_currentStyleIndex + increment));
    SavePlayingStyle(_currentStyleIndex, before);
}

void TacticsStyle::ShowStyle(int style) {
    _currentStyleIndex = style;
    SetStyleIndicator(_currentStyleIndex);
    if (text_Style)
        text_Style->SetText(LocalizeHelper::AttackingStyle(_currentStyleIndex));
}

void TacticsStyle::SavePlayingStyle(int style, int shownBefore) {
    // The put-back calls ShowStyle, not ChangeStyle, so restoring a style plays no sound and sends
    // no further save.
    save_.Save(std::to_string(style), std::to_string(shownBefore),
               platform::Weak<void>(WeakThis<TacticsStyle>()),
               [this](const std::string& taken) { ShowStyle(std::atoi(taken.c_str())); });
}

} // namespace Quorvela
