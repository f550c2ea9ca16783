/*
 * Fills a badge's number and tints its background, skipping whichever of the two is absent.
 */
#include "tactics/pitch/SkillNumbers.h"

#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quorvela {

platform::Image* SkillNumbers::Background() {
    return GetSceneObject().GetComponent<platform::Image>();
}

void SkillNumbers::SetSkill(int skillValue) {
    SetValueWithString(std::to_string(skillValue));
    if (auto* background = Background())
        background->SetColor(UIColorPresets::GetColorFromSkillValue(skillValue));
}

// Leaves the background colour as it was; only SetSkill changes both.
void SkillNumbers::SetValueWithString(const std::string& value) {
    if (skillNumber)
        skillNumber->SetText(value);
}

// Disables the image without removing it, and SetSkill does not enable it again.
void SkillNumbers::RemoveBackgroud() {
    if (auto* background = Background())
        background->SetEnabled(false);
}

} // namespace Quorvela
