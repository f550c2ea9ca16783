#pragma once
#include "ui/modals/Modal.h"

#include <functional>

namespace platform {
class Text;
}

namespace Quorvela {

class PPMainButton;
class PPMainButtonDivided;

// The change-of-franchise confirmation (SETTINGS_CHANGECLUB): free, or for a price in credits shown on
// the divided button. It sends nothing; the opener's action does the change.
class SettingsChangeClub_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/SettingsChangeclub_Modal";
    static void RegisterTemplate();

    platform::Text* infoText = nullptr;
    PPMainButton* buttonConfirmFree = nullptr;
    PPMainButtonDivided* buttonConfirmPro = nullptr;
    PPMainButton* buttonCancel = nullptr;
    std::function<void()> OnChangeClub;

    // The price in credits (0: free). The opener passes a count of days too, which the modal neither
    // shows nor keeps.
    void Set(int price, int days);
    void Confirm();

protected:
    void OnEnable() override;
};

} // namespace Quorvela
