#include "club/training/TrainingFlex.h"

#include "core/tween/LeanTweenHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

using P = TemplateBlocks;

void TrainingFlex::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* object = &P::Child(parent, "TrainingFlex", {120, 160})->GetSceneObject();
        auto* flex = object->AddComponent<TrainingFlex>();
        auto* cone = P::Picture(object, "Cone", {120, 160}, ShapeSprites::Plain(), {1, 0.9f, 0.5f, 0.35f});
        flex->cone = cone->GetSceneObject().AddComponent<platform::FadeGroup>();
        auto* person = P::Picture(object, "PersonCanvas", {40, 80}, P::Disc(40), {1, 1, 1, 1}, {0, -20});
        flex->personCanvas = person->GetSceneObject().AddComponent<platform::FadeGroup>();
        flex->aiGainHolder = &P::Child(object, "AiGainHolder", {200, 40}, {0, 60})->GetSceneObject();
        flex->aiGainHolder->AddComponent<platform::FadeGroup>();
        flex->trainingLabel = P::Caption(flex->aiGainHolder, "TrainingLabel", {200, 40}, 26);
        for (auto* group : {flex->cone, flex->personCanvas})
            group->SetAlpha(0);
        return object;
    });
}

void TrainingFlex::StartFlex() {
    started_ = true;
    for (auto* group : {cone, personCanvas})
        if (group) {
            group->SetAlpha(0);
            LeanTweenHelper::FadeInContent(group);
        }
}

} // namespace Quorvela
