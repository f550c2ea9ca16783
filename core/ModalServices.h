#pragma once
#include "core/InstalledHook.h"

#include <optional>

namespace Quorvela {

// What the application core asks of the modal host and the 3D card overlays. The page framework
// installs the real one; the default shows nothing.
class ModalServices : public InstalledHook<ModalServices> {
public:
    // ModalType of the shop modal and the shop section of the credit packs.
    static constexpr int SHOP = 28;
    static constexpr int SHOP_SECTION_CREDITS = 3;

    virtual ~ModalServices() = default;

    // The ModalType number of the modal shown now, or nothing.
    virtual std::optional<int> CurrentModalType() const { return std::nullopt; }
    // Replaces any current modal with one of the type and shows it; shopSection is the section the shop
    // opens on.
    virtual void SetModalAndShow(int modalType, std::optional<int> shopSection);
    // Hides the open 3D player card and match card.
    virtual void HideGameCards() {}
};

} // namespace Quorvela
