#pragma once
#include <string>

namespace Quorvela {

// The base of one row's data in lists whose rows are of several kinds; the controller tells the kinds
// apart by their type.
class ScrollerData {
public:
    virtual ~ScrollerData() = default;
};

// The trailing row that asks for the next batch of a list.
class ShowMoreScrollerData : public ScrollerData {
public:
    explicit ShowMoreScrollerData(std::string label = {}) : label(std::move(label)) {}
    std::string label;
};

} // namespace Quorvela
