#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"

#include <functional>
#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

class SettingsNationalityScrollerController;

// The nationality picker (SETTINGS_CHANGENATIONALITY): every flag of the game by continent; a tapped
// flag is saved at once as the manager's nationality.
class SettingsChangeNationality_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/SettingsChangenationality_Modal";
    static constexpr char SET_COUNTRY_CALL[] = "user/set-country";
    static void RegisterTemplate();

    SettingsNationalityScrollerController* scrollerController = nullptr;
    platform::Text* header = nullptr;
    std::function<void()> OnNationalityChange;
    std::string newCountryId;

    void Set();
    void SetNationality(const std::string& countryID);
    void OnDataSuccess(const platform::Json& reply);
};

} // namespace Quorvela
