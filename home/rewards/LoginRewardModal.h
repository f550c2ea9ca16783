#pragma once
#include "model/Gift.h"
#include "ui/modals/Modal.h"

namespace Quorvela {

// What the manager hub needs of the three login-reward modals (LOGIN_REWARD_DAY_1, LOGIN_REWARD_2_TO_4,
// LOGIN_REWARD_5_TO_11): the gift to show, handed over just before the modal shows.
class LoginRewardModal : public Modal {
public:
    virtual void SetData(const Gift& gift) = 0;
};

} // namespace Quorvela
