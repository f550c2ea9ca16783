#pragma once
#include "tests/tactics/pitch/LineUpFixture.h"

#include "tactics/TacticsPresetSelect_Modal.h"
#include "tactics/Tactics_Slide.h"
#include "ui/effects/EffectTutorialArrow.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/scene/OverlayLayers.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/Resources.h"

namespace Quorvela::tactics_test {

// The pitch on a tactics slide, with the game's modal layer, staff overlay and overlay effects above
// it; the slide's squad is the typed squad, nobody placed.
class SlideFixture : public LineUpFixture, protected OverlayLayers {
protected:
    SlideFixture() : OverlayLayers(platform::SceneObject::Create("Overlays")) {
        TacticsPresetSelect_Modal::RegisterTemplate();
        SoundManager::RegisterTemplate();
        platform::Resources::Register("Effects/EffectTutorialArrow", [](platform::SceneObject* parent) {
            auto* object = platform::SceneObject::Create("EffectTutorialArrow", parent);
            object->AddComponent<platform::RectTransform>();
            object->AddComponent<EffectTutorialArrow>();
            return object;
        });
        // The presets modal's main buttons come from the widget pool, which lives beside the page manager.
        WidgetTemplates::RegisterAll();
        platform::SceneObject::Create("PageManager")->AddComponent<PageManager>();
        BuildCameras();
        BuildModalLayer();
        BuildFeedback();
        BuildEffects();
        slide = platform::SceneObject::Create("Slide", canvas)->AddComponent<Tactics_Slide>();
        slide->tacticsField = field;
        field->parentSlide = slide->WeakThis<Tactics_Slide>();
        slide->_playersList = TypedSquad();
        slide->currentFormation = {FieldPositions::GK, FieldPositions::DC};
        slide->currentPLayerLineUp = {1, 11};
        list->players = slide->_playersList;
        field->InitField(list->players, false);
        world.Step();
    }

    Tactics_Slide* slide = nullptr;
};

} // namespace Quorvela::tactics_test
