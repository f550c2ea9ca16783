/*
 * Sets the assigned scroll block at start; without one, nothing happens.
 */
#include "research/items/Offer_MagicScroller.h"

#include "ui/scroll/MagicScroll.h"

namespace Quorvela {

void Offer_MagicScroller::Start() {
    if (magicScrollContent)
        magicScrollContent->Set();
}

} // namespace Quorvela
