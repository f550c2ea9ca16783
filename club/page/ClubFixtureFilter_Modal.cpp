/*
 * Builds the fixtures filter modal and keeps a set of switches in step with its check boxes. The
 * template creates the boxes and the button, Awake wires them, and SetData loads the states to
 * start from. Each box writes its own entry of states_ when it changes, and pressing the button
 * passes the whole set to OnFilterUpdated before the modal hides. Whoever opens the modal must set
 * that callback.
 */
#include "club/page/ClubFixtureFilter_Modal.h"

#include "core/localization/LocalizeHelper.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/controls/PPFormButtonCheckBox.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/sound/SoundConfig.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Quorvela {

void ClubFixtureFilter_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, "FixturesFilter_Modal", {860, 1000});
        auto* object = &root->GetSceneObject();
        TemplateBlocks::Picture(object, "background", {860, 1000}, ShapeSprites::RoundedRect(860, 1000, 40),
                                {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<ClubFixtureFilter_Modal>();
        modal->modalType = ModalType::FIXTURES_FILTER;
        // The boxes stack downwards in steps of 110: index 0 sits at y = 340, index 1 at 230 and
        // index 2 at 120. At a height of 90 this leaves a gap of 20 between them.
        for (int i = 0; i < FixtureScrollerController::FILTER_GROUPS; ++i)
            modal->filterToggles[static_cast<std::size_t>(i)] =
                TemplateBlocks::Child(object, "filterToggle" + std::to_string(i), {700, 90},
                                      {0, 340.0f - 110.0f * static_cast<float>(i)})
                    ->GetSceneObject()
                    .AddComponent<PPFormButtonCheckBox>();
        modal->updateButton = TemplateBlocks::Child(object, "updateButton", {400, 110}, {0, -380})
                                  ->GetSceneObject()
                                  .AddComponent<PPMainButton>();
        object->SetActive(true);
        return object;
    });
}

void ClubFixtureFilter_Modal::Awake() {
    // The modal owns its button, which owns the callback.
    if (updateButton)
        updateButton->Setup(LocalizeHelper::Get("Misc/Buttons/Update"),
                            MainButtonColorPreset::ORANGE_IMPORTANT, [this] { UpdateButton(); });
    // Labels the boxes from the states already held, so they are usable even before an opener
    // calls SetData with its own.
    SetData(states_);
}

void ClubFixtureFilter_Modal::SetData(const Toggles& buttonStartStates) {
    states_ = buttonStartStates;
    for (std::size_t i = 0; i < filterToggles.size(); ++i)
        if (filterToggles[i])
            filterToggles[i]->Setup(LocalizeHelper::Get(GROUP_TERMS[i]), states_[i],
                                    [this, i](bool on) { states_[i] = on; });
}

void ClubFixtureFilter_Modal::UpdateButton() {
    // With no callback set the press ends here, before Hide, and the modal stays open.
    if (!OnFilterUpdated)
        return;
    // Copied first: the call may close this modal.
    const auto update = OnFilterUpdated;
    update(states_);
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

void ClubFixtureFilter_Modal::OpenModalSound() {
    Modal::OpenModalSound();
    WidgetSound::Play(&SoundConfig::generalFilterOpen);
}

} // namespace Quorvela
