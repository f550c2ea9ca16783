#pragma once
#include <string>

namespace Quorvela {

// The base of one row's data in lists whose rows are of several kinds; the controller picks the row view
// by the row's exact class.
class ScrollerData {
public:
    virtual ~ScrollerData() = default;
};

// The trailing row that asks for the next batch of a list.
class ShowMoreScrollerData : public ScrollerData {
public:
    explicit ShowMoreScrollerData(std::string label = {}) : showMoreString(std::move(label)) {}
    // The button's label: the translation of "Misc/Buttons/Show More" in every list.
    std::string showMoreString;
};

} // namespace Quorvela
