/*
 * Builds the show-more row in code and fills it: Create assembles a row with one button, and
 * SetData later gives that button its label and callback.
 */
#include "ui/scroll/ShowMoreCellView.h"

#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

ShowMoreCellView* ShowMoreCellView::Create(platform::SceneObject* parent, float width, float height) {
    auto* object = &TemplateBlocks::Root(parent, ROW_KIND, {width, height})->GetSceneObject();
    auto* view = object->AddComponent<ShowMoreCellView>();
    // The button takes half the row's width and 12 less than its height, so a 1000 by 100 row gets
    // 500 by 88.
    view->buttonShowMore =
        WidgetTemplates::BuildCustomButton(object, "buttonShowMore", {width * 0.5f, height - 12}, true);
    object->SetActive(true);
    return view;
}

void ShowMoreCellView::SetData(ShowMoreScrollerData data, std::function<void()> OnCellPressed) {
    if (buttonShowMore)
        buttonShowMore->Setup(data.showMoreString, std::move(OnCellPressed));
}

} // namespace Quorvela
