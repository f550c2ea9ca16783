#pragma once
#include "model/ClubKit.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Quorvela {

// The 3D player model. For now it keeps only the kit it was dressed in; the body, looks, poses and
// drawing come with the model itself.
class PlayerModel : public platform::Component {
public:
    // Dresses the model in a club's kit.
    void SetKit(const ClubKit& kit, bool isGK, bool randomizeModel);

    // The kit last dressed; null before the first SetKit.
    const std::shared_ptr<const ClubKit>& Kit() const { return kit_; }
    bool DressedAsGoalkeeper() const { return isGK_; }

private:
    std::shared_ptr<const ClubKit> kit_;
    bool isGK_ = false;
};

} // namespace Quorvela
