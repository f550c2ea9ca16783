/*
 * Default modal request: logs the type's number, ignores the shop section and shows nothing.
 */
#include "core/ModalServices.h"

#include "platform/engine/Log.h"

namespace Quorvela {

void ModalServices::SetModalAndShow(int modalType, std::optional<int>) {
    platform::Log::Info("no modal host: modal " + std::to_string(modalType) + " not shown");
}

} // namespace Quorvela
