#pragma once
#include "core/localization/LocalizeHelper.h"
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"
#include "platform/ui/RecyclingListDataSource.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

class CustomButton;

// The language picker (LANGUAGE_SELECT): the game's languages two to a row with the current one
// highlighted; the tapped language goes to the opener, which does the switching.
class LanguageSelect_Modal : public Modal, public platform::RecyclingListDataSource {
public:
    static constexpr char PREFAB[] = "Modals/LanguageSelect_Modal";
    static constexpr char GET_LANGUAGES_CALL[] = "user/get-languages";
    static constexpr float ROW_HEIGHT = 75;
    static void RegisterTemplate();

    std::vector<std::string> currentQuorVelaLanguages;
    platform::RecyclingListView* scroller = nullptr;
    std::function<void(const LocalizeHelper::Language&)> OnLanguage;
    std::vector<LocalizeHelper::Language> languageList;

    // The current language (none: nothing highlighted) and the opener's list, shown as it is; without
    // a list the modal asks the server and shows the supported languages of its answer.
    void Set(const std::optional<LocalizeHelper::Language>& language,
             const std::optional<std::vector<LocalizeHelper::Language>>& languages);
    void LoadData();
    void OnData(const platform::Json& reply);
    void RemovedUnsupportedLangugages(std::vector<LocalizeHelper::Language>& langs) const;
    void Render(std::vector<LocalizeHelper::Language> languages);

    const std::string& Selected() const { return _selected; }

    int GetNumberOfCells(platform::RecyclingListView&) override;
    float GetCellViewSize(platform::RecyclingListView&, int) override { return ROW_HEIGHT; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingListView& list, int dataIndex, int) override;

private:
    void SelectLanguage(std::size_t index, CustomButton* button);

    std::string _selected;
    CustomButton* _currentSelectedMainButton = nullptr; // a button of a row this modal's list holds
};

} // namespace Quorvela
