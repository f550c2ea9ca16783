#pragma once
#include "platform/engine/Json.h"

#include <string>

namespace Quorvela {

// Sends analytics events through the game server ("public/send-delta-event"), which passes them on to
// its analytics service. Fire and forget: a silent call without callbacks.
class DeltaDNAEventHelper {
public:
    // {"name": eventname, "params": params}, with "user_id" when userid is not empty and "use_dev_key"
    // "1" in debug builds.
    static void SendEventPublic(const std::string& eventname, const std::string& userid,
                                const platform::Json& params);
    // "tutorialStep" with the step's part, step, sub-step and version as texts and the extra text as
    // "typeThing". The login token is not put into the event: an analytics event never carries it (the
    // request itself is authenticated by its common fields).
    static void SendTutorialEvent(const std::string& token, const std::string& userid, int part, int step,
                                  int substep, const std::string& extra, int version);
    static void SendTutorialEvent(const std::string& token, const std::string& userid, int part, int step,
                                  int substep, int version);
};

} // namespace Quorvela
