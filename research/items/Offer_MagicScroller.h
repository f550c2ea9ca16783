#pragma once
#include "platform/engine/Component.h"

namespace Quorvela {

class MagicScroll;

// On the offer row: once the row starts, the block it sits in follows the squad list's scrolling.
class Offer_MagicScroller : public platform::Component {
public:
    MagicScroll* magicScrollContent = nullptr;

protected:
    void Start() override;
};

} // namespace Quorvela
