#pragma once
#include "core/localization/LocalizeHelper.h"

#include "platform/ui/RecyclingCellView.h"

#include <optional>
#include <string>

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;

// A row of the language picker: two languages side by side, each a button with its flag and name.
class LanguageButton : public platform::RecyclingCellView {
public:
    static constexpr char ROW_KIND[] = "LanguageButton";
    static LanguageButton* Create(platform::SceneObject* parent);

    CustomButton* buttonLeft = nullptr;
    CustomButton* buttonRight = nullptr;
    platform::Image* flagLeft = nullptr;
    platform::Image* flagRight = nullptr;
    platform::Text* countryNameLeft = nullptr;
    platform::Text* countryNameRight = nullptr;

    // Fills the halves that have a language; without a right language its button is hidden.
    void Set(const std::optional<LocalizeHelper::Language>& languageLeft,
             const std::optional<LocalizeHelper::Language>& languageRight,
             const std::string& selectedLanguage);
    void setButton(const LocalizeHelper::Language& language, const std::string& selectedLanguage,
                   CustomButton* button, platform::Image* flag, platform::Text* text);
    void SetSelected(bool selected, CustomButton* button);
};

} // namespace Quorvela
