#include "ui/scroll/ShowMoreCellView.h"

#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {

ShowMoreCellView* ShowMoreCellView::Create(platform::SceneObject* parent, float width, float height) {
    auto* object = &TemplateBlocks::Root(parent, ROW_KIND, {width, height})->GetSceneObject();
    auto* view = object->AddComponent<ShowMoreCellView>();
    auto* background =
        &TemplateBlocks::Child(object, "buttonShowMore", {width * 0.5f, height - 12})->GetSceneObject();
    TemplateBlocks::Picture(
        background, "graphics", {width * 0.5f, height - 12},
        ShapeSprites::RoundedRect(static_cast<int>(width * 0.5f), static_cast<int>(height - 12), 20),
        {0.2f, 0.45f, 0.85f, 1});
    view->button = TemplateBlocks::Input(background);
    view->label = TemplateBlocks::Caption(background, "label", {width * 0.5f, height - 12}, 26);
    object->SetActive(true);
    return view;
}

void ShowMoreCellView::SetData(ShowMoreScrollerData data, std::function<void()> OnCellPressed) {
    if (label)
        label->SetText(data.label);
    if (button)
        // The row owns its button, which owns this callback.
        button->OnButtonClick = std::move(OnCellPressed);
}

} // namespace Quorvela
