#pragma once
#include "ui/modals/Modal.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {
class Text;
}

namespace Quorvela {

class PPMainButton;

// The terms of use (SETTINGS_TERMS): one long text joined from localisation terms, with the game's
// title, the company's name, support address and registration number filled in.
class SettingsTerms_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/SettingsTerms_Modal";
    static void RegisterTemplate();

    platform::Text* modalHeader = nullptr;
    platform::Text* textField = nullptr;
    PPMainButton* closeButton = nullptr;

    // The text's pieces in order: literal pieces as they are, term pieces translated.
    static std::string JoinPieces(const std::vector<std::pair<bool, const char*>>& pieces);
    // Every occurrence of each placeholder replaced, in the order given.
    static std::string FillPlaceholders(std::string text,
                                        const std::vector<std::pair<std::string, std::string>>& values);
    // The whole terms text.
    static std::string Text();

    void Set();

protected:
    void Awake() override;
};

} // namespace Quorvela
