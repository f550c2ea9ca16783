/*
 * Opens a filter menu by fading its group in from transparent, and closes it by deactivating the
 * object at once, without a fade.
 */
#include "research/dna/DNAFilterSelectMenu.h"

#include "core/tween/LeanTweenHelper.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"

namespace Quorvela {

void DNAFilterSelectMenu::ShowGroup() {
    // Cleared before activation, so the menu does not flash at the opacity its last opening left.
    if (group)
        group->SetAlpha(0);
    GetSceneObject().SetActive(true);
    LeanTweenHelper::FadeInContent(group);
}

void DNAFilterSelectMenu::Close() {
    GetSceneObject().SetActive(false);
}

} // namespace Quorvela
