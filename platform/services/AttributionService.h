#pragma once
#include "platform/engine/Event.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

// The install-attribution service: named events with text parameters, a customer user id, and
// callbacks (conversion data, app-open attribution, receipt validation, links) that the service
// addresses by method name to a receiver object named when conversion data is asked for. Main thread
// only; the callbacks are raised on the main thread as well.
class AttributionService {
public:
    using Parameters = std::map<std::string, std::string>;
    // (receiver object name, method name, argument).
    using CallbackEvent = Event<const std::string&, const std::string&, const std::string&>;

    virtual ~AttributionService() = default;

    virtual void SetDebug(bool on) = 0;
    // Starts the service with the developer key (never logged).
    virtual void Start(const std::string& devKey) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    // Asks for the install's conversion data; the answer and every later callback go to the receiver.
    virtual void RequestConversionData(const std::string& receiverName) = 0;
    virtual void TrackRichEvent(const std::string& eventName, const Parameters& values) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    // The push-messaging registration token, by which the service tells an uninstall (never logged).
    virtual void UpdateServerUninstallToken(const std::string& token) = 0;

    // Where every attribution service raises its callbacks; receivers pick theirs by name.
    static CallbackEvent& Callbacks();

    // The service in use; the local one until the program or a test installs another. Null goes back to
    // the local one.
    static AttributionService& Installed();
    static void Install(std::shared_ptr<AttributionService> service);
};

// A machine without the attribution service: events and the customer user id are appended to the
// analytics log file (AnalyticsLogFile); no conversion data ever arrives.
class LocalAttributionService : public AttributionService {
public:
    void SetDebug(bool) override {}
    void Start(const std::string& devKey) override;
    void SetAppId(const std::string& appId) override;
    void RequestConversionData(const std::string&) override {}
    void TrackRichEvent(const std::string& eventName, const Parameters& values) override;
    void SetCustomerUserId(const std::string& userId) override;
    // Notes that a token came, without the token.
    void UpdateServerUninstallToken(const std::string& token) override;
};

} // namespace platform
