#pragma once
#include "core/Feedback.h"

namespace Quorvela {

// Hands the application core's staff messages and error popups to the staff and error overlay; while
// there is none, the core's default (the device log) takes them.
class FeedbackModalHook : public Feedback {
public:
    void ShowError(const std::string& errorMessage, bool redirectToHome) override;
    void ShowStaff(const std::string& buttonText, const std::string& messageText, StaffType staffType,
                   bool useFallbackSystem) override;
    void ShowStaff(const std::string& buttonText, const std::string& messageText, StaffType staffType,
                   PageState redirectPage, const PageOptionEntries& opts, bool useFallbackSystem) override;
    void ToggleStaffButton(bool toggle) override;
};

} // namespace Quorvela
