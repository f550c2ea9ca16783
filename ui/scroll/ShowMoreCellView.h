#pragma once
#include "ui/scroll/ScrollerCellView.h"
#include "ui/scroll/ScrollerData.h"

#include <functional>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;

// The show-more row of a recycling list: one labelled button whose press asks the list's owner for
// more rows.
class ShowMoreCellView : public ScrollerCellView<ShowMoreScrollerData> {
public:
    static constexpr char ROW_KIND[] = "ShowMoreCellView";

    // Builds the row template under parent, of the given size.
    static ShowMoreCellView* Create(platform::SceneObject* parent, float width, float height);

    platform::Text* label = nullptr;
    ButtonClickBehaviour* button = nullptr;

    void SetData(ShowMoreScrollerData data, std::function<void()> OnCellPressed) override;
};

} // namespace Quorvela
