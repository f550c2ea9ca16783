/*
 * Shows the languages in a recycling list, two to a row, and reports the tapped one through
 * OnLanguage. Set stores the current language and either renders the given list or has LoadData
 * fetch one, which OnData filters before rendering. Render keeps the list and reloads the
 * scroller, which then calls back into GetNumberOfCells and GetCellView. Both read languageList,
 * and GetCellView also reads _selected, so these must be in place before the reload.
 */
#include "home/settings/LanguageSelect_Modal.h"

#include "home/settings/LanguageButton.h"
#include "home/settings/SettingsTemplates.h"

#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "session/DataManager.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/MainButtonColorPreset.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"

#include <algorithm>

namespace Quorvela {
namespace {

platform::SceneObject* Build(platform::SceneObject* parent) {
    auto* object = SettingsTemplates::ModalRoot(parent, "LanguageSelect_Modal", {1000, 1300});
    auto* modal = object->AddComponent<LanguageSelect_Modal>();
    modal->modalType = ModalType::LANGUAGE_SELECT;
    auto* list = &TemplateBlocks::Child(object, "scroller", {920, 1180}, {0, 0})->GetSceneObject();
    modal->scroller = list->AddComponent<platform::RecyclingListView>();
    object->SetActive(true);
    return object;
}

} // namespace

void LanguageSelect_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, Build);
}

// The supported languages are copied first because the filter in OnData reads that copy, and
// _selected is set before Render because the rows compare against it. With no current language
// _selected becomes empty.
void LanguageSelect_Modal::Set(const std::optional<LocalizeHelper::Language>& language,
                               const std::optional<std::vector<LocalizeHelper::Language>>& languages) {
    currentQuorVelaLanguages.assign(DataManager::languagesQuorvela.begin(),
                                    DataManager::languagesQuorvela.end());
    _selected = language ? language->suffix : std::string();
    if (languages)
        Render(*languages);
    else
        LoadData();
}

// The callback is paired with a weak reference to this modal because the reply arrives later.
// OnData takes the loading overlay down again.
void LanguageSelect_Modal::LoadData() {
    PageManager::ShowLoadingOverlay();
    APICallManager::Instance().Get(
        GET_LANGUAGES_CALL,
        {WeakThis<LanguageSelect_Modal>(), [this](const platform::Json& reply) { OnData(reply); }}, nullptr);
}

void LanguageSelect_Modal::OnData(const platform::Json& reply) {
    // Comes before the checks, so a reply without languages does not leave the overlay up. Such a
    // reply leaves the current list as it was.
    PageManager::HideLoadingOverlay();
    const platform::Json* data = JsonRead::Present(reply, "data");
    const platform::Json* languages = data ? JsonRead::Present(*data, "languages") : nullptr;
    if (!languages)
        return;
    auto list = LocalizeHelper::Language::CreateList(languages);
    RemovedUnsupportedLangugages(list);
    Render(std::move(list));
}

// Keeps the order of the languages that remain. With "en" and "ar" supported, a list of "ar",
// "fr", "en" becomes "ar", "en"; an empty supported list removes everything.
void LanguageSelect_Modal::RemovedUnsupportedLangugages(std::vector<LocalizeHelper::Language>& langs) const {
    std::erase_if(langs, [this](const LocalizeHelper::Language& language) {
        return std::find(currentQuorVelaLanguages.begin(), currentQuorVelaLanguages.end(), language.suffix) ==
               currentQuorVelaLanguages.end();
    });
}

void LanguageSelect_Modal::Render(std::vector<LocalizeHelper::Language> languages) {
    // Stored before the reload, which asks this object for its rows, and kept even when there is
    // no scroller.
    languageList = std::move(languages);
    if (!scroller)
        return;
    scroller->SetDataSource(this);
    scroller->ReloadData(0);
}

int LanguageSelect_Modal::GetNumberOfCells(platform::RecyclingListView&) {
    const int count = static_cast<int>(languageList.size());
    // Rounds up so that an odd last language gets a row of its own: 5 languages give 2 + 1 = 3
    // rows, 4 give 2, none gives 0.
    return count / 2 + count % 2;
}

platform::RecyclingCellView* LanguageSelect_Modal::GetCellView(platform::RecyclingListView& list,
                                                               int dataIndex, int) {
    auto* row = list.GetCellView<LanguageButton>(LanguageButton::ROW_KIND, [](platform::SceneObject* parent) {
        return &LanguageButton::Create(parent)->GetSceneObject();
    });
    // Checked before the cast below, which would turn a negative index into a huge one.
    if (!row || dataIndex < 0)
        return row;
    // Row 2 holds the languages 4 and 5; in a list of five only index 4 exists and the right half
    // stays empty.
    const std::size_t left = static_cast<std::size_t>(dataIndex) * 2;
    if (left >= languageList.size())
        return row;
    // Hooks a button up to its language and remembers the highlighted button for SelectLanguage.
    // It must run before row->Set, which gives the filled buttons their final colour.
    auto prepare = [this](std::size_t index, CustomButton* button) {
        if (languageList[index].suffix == _selected) {
            button->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
            _currentSelectedMainButton = button;
        }
        // The row owns its buttons, which own this callback; the row lives under this modal's list.
        button->Setup("", MainButtonColorPreset::WHITE_STANDARD,
                      [this, index, button] { SelectLanguage(index, button); });
    };
    prepare(left, row->buttonLeft);
    std::optional<LocalizeHelper::Language> right;
    if (left + 1 < languageList.size()) {
        prepare(left + 1, row->buttonRight);
        right = languageList[left + 1];
    }
    row->Set(languageList[left], right, _selected);
    return row;
}

// The remembered button turns white before the tapped one turns blue, so tapping the language that
// is already highlighted still ends in blue. The index is checked again because the list may have
// been replaced since the button was set up.
void LanguageSelect_Modal::SelectLanguage(std::size_t index, CustomButton* button) {
    if (_currentSelectedMainButton)
        _currentSelectedMainButton->UpdateButtonColor(MainButtonColorPreset::WHITE_STANDARD);
    button->UpdateButtonColor(MainButtonColorPreset::BLUE_ALTERNATIVE);
    if (OnLanguage && index < languageList.size())
        OnLanguage(languageList[index]);
}

} // namespace Quorvela
