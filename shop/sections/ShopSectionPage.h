#pragma once
#include "shop/ShopSection.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Task.h"
#include "platform/ui/PointerEventData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class FadeGroup;
class HorizontalLayoutGroup;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Countdown;
class ShopProduct;
class ShopProductPrefab;
class Shop_Modal;

// One page of the shop: the cards of one server section in a top and a bottom row, placed one product
// (or special offer) per frame, with an optional offer countdown that closes the shop at its end. It
// reports once how many cards it placed.
class ShopSectionPage : public platform::Component {
public:
    using Type = ShopSection::SectionType;
    using OnComplete = std::function<void(int renderedProducts, Type type)>;

    // The kinds this version renders.
    static const std::vector<Type>& VersionEnabled();
    static bool IsRendered(Type type);

    platform::SceneObject* topRow = nullptr;
    platform::SceneObject* bottomRow = nullptr;
    platform::FadeGroup* bottomRowCanvasGroup = nullptr;
    platform::HorizontalLayoutGroup* topRowLayout = nullptr;
    platform::HorizontalLayoutGroup* bottomRowLayout = nullptr;
    platform::SceneObject* paymentLabel = nullptr;
    platform::Text* paymentSecture = nullptr;
    platform::SceneObject* offerAvaialbe = nullptr;
    Countdown* countdown = nullptr;

    bool highlight = false;
    Type sectionType = Type::NONE;
    // Absent when the package is no product array (the special section's object).
    std::optional<std::vector<std::shared_ptr<ShopProduct>>> shopProductsList;
    platform::Json _shopPackage;
    platform::Weak<Shop_Modal> _modalRef;
    OnComplete _onComplete;
    std::function<void(platform::PointerEventData&)> OnShopSectionDrag;
    std::string preCreditProductName;
    // The cards placed, in order.
    std::vector<ShopProductPrefab*> cards;

    static void RegisterTemplate();
    static constexpr char PREFAB[] = "PoolablePrefabs/ShopSection";

    void SetShopSection(Type type, Shop_Modal* modal, const platform::Json& package, OnComplete onComplete);
    void SetOfferCountdown(std::int64_t seconds);
    void CloseModal(float);

private:
    platform::Task RenderProducts(Type type);
    platform::Task RenderSpecial();
    // Makes the card of the kind in a row, forwarding its drags; null when the kind has no card.
    ShopProductPrefab* PlaceCard(Type kind, bool top, float height, float width);
    void Report(int count);

    platform::ScopedSubscription countdownEnd_;
    bool reported_ = false;
};

} // namespace Quorvela
