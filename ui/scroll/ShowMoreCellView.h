#pragma once
#include "ui/scroll/ScrollerCellView.h"
#include "ui/scroll/ScrollerData.h"

#include <functional>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class CustomButton;

// The show-more row of a recycling list: one button whose press asks the list's owner for more rows.
class ShowMoreCellView : public ScrollerCellView<ShowMoreScrollerData> {
public:
    static constexpr char ROW_KIND[] = "ShowMoreCellView";

    // Builds the row template under parent, of the given size.
    static ShowMoreCellView* Create(platform::SceneObject* parent, float width, float height);

    CustomButton* buttonShowMore = nullptr;

    // The button shows the row's label and runs OnCellPressed when clicked; nothing else.
    void SetData(ShowMoreScrollerData data, std::function<void()> OnCellPressed) override;
};

} // namespace Quorvela
