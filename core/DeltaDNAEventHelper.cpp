#include "core/DeltaDNAEventHelper.h"

#include "core/APICallManager.h"
#include "core/Config.h"

namespace Quorvela {

void DeltaDNAEventHelper::SendEventPublic(const std::string& eventname, const std::string& userid,
                                          const platform::Json& params) {
    platform::Json event{{"name", eventname}, {"params", params}};
    if (!userid.empty())
        event["user_id"] = userid;
    if (Config::DEBUG())
        event["use_dev_key"] = "1";
    APICallManager::Instance().PostSilent(std::move(event), "public/send-delta-event", nullptr, nullptr);
}

void DeltaDNAEventHelper::SendTutorialEvent(const std::string&, const std::string& userid, int part, int step,
                                            int substep, const std::string& extra, int version) {
    platform::Json params{{"tutorialPart", std::to_string(part)},
                          {"tutorialStep", std::to_string(step)},
                          {"tutorialSubstep", std::to_string(substep)},
                          {"tutorialVersion", std::to_string(version)},
                          {"typeThing", extra}};
    SendEventPublic("tutorialStep", userid, params);
}

void DeltaDNAEventHelper::SendTutorialEvent(const std::string& token, const std::string& userid, int part,
                                            int step, int substep, int version) {
    SendTutorialEvent(token, userid, part, step, substep, "", version);
}

} // namespace Quorvela
