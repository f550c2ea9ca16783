#pragma once
#include "core/InstalledHook.h"
#include "core/PageNavigation.h"
#include "core/PageState.h"
#include "core/StaffType.h"

#include <string>

namespace Quorvela {

// The overlay shown above everything: staff messages and error popups. The page framework installs the
// real one; until then (and in tools) the default writes the texts to the device log.
class Feedback : public InstalledHook<Feedback> {
public:
    virtual ~Feedback() = default;

    // The error view with the text and an "Okay" button; with redirectToHome the manager hub opens when
    // it is closed.
    virtual void ShowError(const std::string& errorMessage, bool redirectToHome);
    // The staff view: the button label, the message, the staff member who delivers it (with
    // useFallbackSystem a member the club has not hired is shown as the club president).
    virtual void ShowStaff(const std::string& buttonText, const std::string& messageText, StaffType staffType,
                           bool useFallbackSystem);
    // The same, opening redirectPage with its options when the overlay is closed.
    virtual void ShowStaff(const std::string& buttonText, const std::string& messageText, StaffType staffType,
                           PageState redirectPage, const PageOptionEntries& opts, bool useFallbackSystem);
    // Shows or hides the staff view's button.
    virtual void ToggleStaffButton(bool toggle);
};

} // namespace Quorvela
