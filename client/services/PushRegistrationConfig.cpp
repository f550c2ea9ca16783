#include "client/services/PushRegistrationConfig.h"

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Singleton.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace Quorvela {

namespace {
struct State {
    std::string override;
    std::optional<std::string> resolved;
};

State& TheState() {
    return platform::Singleton<State>([](State& state) { state = State{}; });
}

std::string FromBuildSettings() {
    auto settings = platform::Resources::LoadJson("config/build.json");
    if (!settings || !settings->is_object())
        return {};
    auto it = settings->find("VORNIC_NOTIFICATIONS_DOMAIN");
    return it != settings->end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string Resolve() {
    std::string domain = TheState().override;
    if (domain.empty())
        if (const char* env = std::getenv("QUORVELA_PUSH"))
            domain = env;
    if (domain.empty())
        domain = FromBuildSettings();
    while (!domain.empty() && domain.back() == '/')
        domain.pop_back();
    if (domain.empty())
        return {};
    if (!PushRegistrationConfig::IsAcceptable(domain)) {
        platform::Log::Error("push-registration address refused: only https (or http to this machine) may "
                             "carry its API token");
        return {};
    }
    return domain;
}
} // namespace

void PushRegistrationConfig::SetDomain(const std::string& domain) {
    TheState().override = domain;
    TheState().resolved.reset();
}

std::string PushRegistrationConfig::Domain() {
    auto& state = TheState();
    if (!state.resolved)
        state.resolved = Resolve();
    return *state.resolved;
}

std::string PushRegistrationConfig::PushURL() {
    const std::string domain = Domain();
    return domain.empty() ? std::string() : domain + "/api/";
}

bool PushRegistrationConfig::IsAcceptable(const std::string& domain) {
    const std::string_view text(domain);
    if (text.starts_with("https://") && text.size() > 8)
        return true;
    for (std::string_view local : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (!text.starts_with(local))
            continue;
        const auto rest = text.substr(local.size());
        if (rest.empty() || rest.front() == ':' || rest.front() == '/')
            return true;
    }
    return false;
}

} // namespace Quorvela
