#pragma once
#include "platform/services/AttributionService.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

// Records every call; tests raise the service's callbacks with Raise.
class FakeAttributionService : public AttributionService {
public:
    void SetDebug(bool on) override { debug = on; }
    void Start(const std::string& key) override { startedWith.push_back(key); }
    void SetAppId(const std::string& id) override { appId = id; }
    void RequestConversionData(const std::string& receiverName) override {
        conversionReceivers.push_back(receiverName);
    }
    void TrackRichEvent(const std::string& eventName, const Parameters& values) override {
        events.emplace_back(eventName, values);
    }
    void SetCustomerUserId(const std::string& userId) override { customerUserIds.push_back(userId); }
    void UpdateServerUninstallToken(const std::string& token) override { uninstallTokens.push_back(token); }

    // Delivers a callback to the receiver named in the last conversion-data request.
    void Raise(const std::string& method, const std::string& argument) const;
    // The names of the events tracked, in order.
    std::vector<std::string> EventNames() const;

    bool debug = false;
    std::vector<std::string> startedWith;
    std::string appId;
    std::vector<std::string> conversionReceivers;
    std::vector<std::pair<std::string, Parameters>> events;
    std::vector<std::string> customerUserIds;
    std::vector<std::string> uninstallTokens;
};

} // namespace platform
