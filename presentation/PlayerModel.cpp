/*
 * Keeps its own shared copy of the kit and the goalkeeper flag.
 */
#include "presentation/PlayerModel.h"

namespace Quorvela {

void PlayerModel::SetKit(const ClubKit& kit, bool isGK, bool /*randomizeModel*/) {
    kit_ = std::make_shared<const ClubKit>(kit);
    isGK_ = isGK;
}

} // namespace Quorvela
