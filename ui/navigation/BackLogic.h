#pragma once

namespace Quorvela {

// The one back action behind the device's back key, the top bar's back button and the screens' own back
// controls. Each press closes one thing, in this order: the staff or error overlay, a modal's override,
// the modal, the 3D player card, the 3D match card, a page's override, and otherwise the previous page
// (or the quit confirmation when there is none). Nothing happens during the tutorial or while the loading
// overlay shows.
class BackLogic {
public:
    static void GoBack();
};

} // namespace Quorvela
