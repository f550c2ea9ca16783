/*
 * Gathers the arguments of the Setup overloads into one ButtonInfo for the divided button. The
 * four shorter overloads pass a fixed true or false for the sale and read the colours they were
 * not given from buttonColorLeft and buttonColorRight. All of them end in the seven-argument
 * overload, which fills the info, obtains the button through placed_, sets it up and then
 * activates it.
 */
#include "ui/buttons/PPMainButtonDivided.h"

#include "platform/engine/SceneObject.h"

namespace Quorvela {

platform::SceneObject* PPMainButtonDivided::Setup(const std::string& buttonTextLeft,
                                                  const std::string& buttonTextRight, Action OnButtonClick) {
    return Setup(buttonTextLeft, buttonTextRight, false, "", buttonColorLeft, buttonColorRight,
                 std::move(OnButtonClick));
}

platform::SceneObject* PPMainButtonDivided::Setup(const std::string& buttonTextLeft,
                                                  const std::string& buttonTextRight,
                                                  MainButtonColorPreset colorRight, Action OnButtonClick) {
    return Setup(buttonTextLeft, buttonTextRight, false, "", buttonColorLeft, colorRight,
                 std::move(OnButtonClick));
}

// With four arguments, a string in third place selects the sale form and a colour preset the plain
// one. Setup("Buy", "100", "80", action) arrives here, with 100 as the original price and 80 as
// the sale price.
platform::SceneObject* PPMainButtonDivided::Setup(const std::string& buttonTextLeft,
                                                  const std::string& buttonTextRightOriginalPrice,
                                                  const std::string& buttonTextRightSalePrice,
                                                  Action OnButtonClick) {
    return Setup(buttonTextLeft, buttonTextRightOriginalPrice, true, buttonTextRightSalePrice,
                 buttonColorLeft, buttonColorRight, std::move(OnButtonClick));
}

platform::SceneObject* PPMainButtonDivided::Setup(const std::string& buttonTextLeft,
                                                  const std::string& buttonTextRightOriginalPrice,
                                                  const std::string& buttonTextRightSalePrice,
                                                  MainButtonColorPreset colorRight, Action OnButtonClick) {
    return Setup(buttonTextLeft, buttonTextRightOriginalPrice, true, buttonTextRightSalePrice,
                 buttonColorLeft, colorRight, std::move(OnButtonClick));
}

platform::SceneObject* PPMainButtonDivided::Setup(const std::string& buttonTextLeft,
                                                  const std::string& buttonTextRight, bool isSale,
                                                  const std::string& buttonTextRightSale,
                                                  MainButtonColorPreset colorLeft,
                                                  MainButtonColorPreset colorRight, Action OnButtonClick) {
    MainButtonDivided_Poolable::ButtonInfo info;
    info.buttonTextLeft = buttonTextLeft;
    info.showSale = isSale;
    info.buttonColorLeft = colorLeft;
    info.buttonColorRight = colorRight;
    // The share is in percent, so the slot's default of 30 goes in as 30, not as 0.3.
    info.dividerFillPercent = dividerFillPercentage;
    // Outside a sale this field carries the ordinary right-hand text; the shorter overloads then
    // leave salePrice empty.
    info.originalPrice = buttonTextRight;
    info.salePrice = buttonTextRightSale;
    auto* button = PrepareWidget(placed_);
    if (!button)
        return nullptr;
    button->Setup(info, std::move(OnButtonClick));
    button->Activate();
    return &button->GetSceneObject();
}

} // namespace Quorvela
