/*
 * Stands in for the overlay without drawing anything or keeping state; page options and the button
 * toggle have no effect here.
 */
#include "core/Feedback.h"

#include "platform/engine/Log.h"

namespace Quorvela {

void Feedback::ShowError(const std::string& errorMessage, bool redirectToHome) {
    platform::Log::Info("error popup" + std::string(redirectToHome ? " (to home)" : "") + ": " +
                        errorMessage);
}

void Feedback::ShowStaff(const std::string& buttonText, const std::string& messageText, StaffType staffType,
                         bool) {
    platform::Log::Info("staff message from " + std::to_string(static_cast<int>(staffType)) + ": " +
                        messageText + " [" + buttonText + "]");
}

void Feedback::ShowStaff(const std::string& buttonText, const std::string& messageText, StaffType staffType,
                         PageState redirectPage, const PageOptionEntries&, bool useFallbackSystem) {
    // This call is virtual, so a derived class that overrides just the shorter overload has its
    // own version run before the page number is logged.
    ShowStaff(buttonText, messageText, staffType, useFallbackSystem);
    platform::Log::Info("  closing it opens page " + std::to_string(static_cast<int>(redirectPage)));
}

void Feedback::ToggleStaffButton(bool) {}

} // namespace Quorvela
