#pragma once
#include "platform/engine/Component.h"

namespace Quorvela {

// Names the row of the account settings column that its object is.
class GameSettingsType : public platform::Component {
public:
    enum class TypeOfSettings {
        Debug = 0,
        Language = 1,
        Sound = 2,
        Pellar = 3,
        Google = 4,
        CloseRestart = 5,
        Email = 6,
        Facebook = 7,
        Rate = 8,
        Follow = 9,
        RewardTRVL = 10,
        RewardVM = 11,
        RewardNESTRUM = 12,
        RewardFB = 13,
        PrivacyTos = 14,
    };

    TypeOfSettings rowSettingsType = TypeOfSettings::Debug;
};

} // namespace Quorvela
