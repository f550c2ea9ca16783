#pragma once
#include "ui/modals/Modal.h"

#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

class PPMainButton;

// The data and privacy policy (SETTINGS_PRIVACY), built like the terms of use.
class SettingsPrivacyPolicy_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/SettingsPrivacy_Modal";
    static void RegisterTemplate();

    platform::Text* allTextHolder = nullptr;
    PPMainButton* closeButton = nullptr;

    // The whole policy text.
    static std::string Text();

    void Set();

protected:
    void Awake() override;
};

} // namespace Quorvela
