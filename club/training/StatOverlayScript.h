#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Json.h"

namespace Quorvela {

// The skill-gain overlay shown after a training run. Its last step leads on to the training report,
// also from the 3D player card's report button.
class StatOverlayScript : public platform::Component {
public:
    static constexpr char GET_TRAINING_CALL[] = "training/get-training";
    static constexpr char ANIMATE_OPTION[] = "animate";

    // Asks for the training again and opens the report with the reply (animated, no history entry);
    // then the overlay goes. A refused reply leaves the overlay where it is.
    void Proceed();

private:
    void OnTraining(const platform::Json& reply);
};

} // namespace Quorvela
