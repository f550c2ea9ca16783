#pragma once
#include "platform/engine/Component.h"

#include <memory>

namespace platform {
class FadeGroup;
class Image;
class Text;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;
class ShopProduct;

// A small product widget (amount, price, picture and button) that can be greyed out. No shop screen
// places it today: the section cards (ShopProductPrefab) show the products.
class Shop_ModalProduct : public platform::Component {
public:
    platform::Text* amount = nullptr;
    platform::Text* price = nullptr;
    platform::Image* picture = nullptr;
    ButtonClickBehaviour* button = nullptr;
    platform::FadeGroup* group = nullptr;
    std::shared_ptr<ShopProduct> product;

    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float DISABLED_ALPHA = 0.5f;

    bool IsDisabled() const { return isDisabled_; }
    // Half faded in FADE_SECONDS.
    void Disable();
    // Back to full in FADE_SECONDS.
    void Enable();
    // Nothing to fill: the widget shows what its template holds.
    void SetProduct(const std::shared_ptr<ShopProduct>&) {}
    void RenderNormalProduct() {}

private:
    void FadeTo(float alpha);
    bool isDisabled_ = false;
};

} // namespace Quorvela
