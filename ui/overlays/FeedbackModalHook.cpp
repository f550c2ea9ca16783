#include "ui/overlays/FeedbackModalHook.h"

#include "ui/overlays/FeedbackModal.h"

namespace Quorvela {

void FeedbackModalHook::ShowError(const std::string& errorMessage, bool redirectToHome) {
    if (auto* overlay = FeedbackModal::Instance())
        overlay->ShowError(errorMessage, redirectToHome);
    else
        Feedback::ShowError(errorMessage, redirectToHome);
}

void FeedbackModalHook::ShowStaff(const std::string& buttonText, const std::string& messageText,
                                  StaffType staffType, bool useFallbackSystem) {
    if (auto* overlay = FeedbackModal::Instance())
        overlay->ShowStaff(buttonText, messageText, staffType, useFallbackSystem);
    else
        Feedback::ShowStaff(buttonText, messageText, staffType, useFallbackSystem);
}

void FeedbackModalHook::ShowStaff(const std::string& buttonText, const std::string& messageText,
                                  StaffType staffType, PageState redirectPage, const PageOptionEntries& opts,
                                  bool useFallbackSystem) {
    auto* overlay = FeedbackModal::Instance();
    if (!overlay) {
        Feedback::ShowStaff(buttonText, messageText, staffType, redirectPage, opts, useFallbackSystem);
        return;
    }
    PageOptionsPtr options;
    if (!opts.empty()) {
        options = PageOptions::GetInstance();
        for (const auto& [key, value] : opts)
            options->Add(key, value);
    }
    overlay->ShowStaff(buttonText, messageText, staffType, redirectPage, std::move(options),
                       useFallbackSystem);
}

void FeedbackModalHook::ToggleStaffButton(bool toggle) {
    if (auto* overlay = FeedbackModal::Instance())
        overlay->ToggleStaffButton(toggle);
}

} // namespace Quorvela
