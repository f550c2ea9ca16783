/*
 * Lets the player choose how the squad page sorts and displays its players. Awake builds two
 * independent radio groups, sets them to the options held in the session and notes the starting
 * indexes. OkayButtonAction writes the chosen indexes back to the session and reloads the squad
 * slide only if one of them differs from its start. The slide and the modal therefore share their
 * settings through DataManager and not through direct calls with values.
 */
#include "squad/PlayerSquadFilter_Modal.h"

#include "squad/PlayersSquad_Slide.h"

#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/controls/PPFormButtonRadio.h"
#include "ui/controls/PPFormButtonRadioController.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/sound/SoundConfig.h"
#include "ui/widgets/ShapeSprites.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// Each radio button is 700 by 90 and centred horizontally, so callers choose only its height on
// the modal.
PPFormButtonRadio* Radio(platform::SceneObject* parent, const char* name, float y) {
    return TemplateBlocks::Child(parent, name, {700, 90}, {0, y})
        ->GetSceneObject()
        .AddComponent<PPFormButtonRadio>();
}

} // namespace

void PlayerSquadFilter_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        auto* root = TemplateBlocks::Root(parent, "PlayersSquadFilter_Modal", {860, 1300});
        auto* object = &root->GetSceneObject();
        TemplateBlocks::Picture(object, "background", {860, 1300}, ShapeSprites::RoundedRect(860, 1300, 40),
                                {0.13f, 0.19f, 0.33f, 0.97f});
        auto* modal = object->AddComponent<PlayerSquadFilter_Modal>();
        modal->modalType = ModalType::PLAYERS_SQUAD_FILTER;
        modal->quality = Radio(object, "quality", 520);
        modal->energy = Radio(object, "energy", 420);
        modal->rarity = Radio(object, "rarity", 320);
        modal->value = Radio(object, "value", 220);
        modal->position = Radio(object, "position", 120);
        // The sorting buttons stand 100 apart; the step from 120 to -60 is 180, which sets the two
        // display buttons off as a group of their own.
        modal->overview = Radio(object, "overview", -60);
        modal->list = Radio(object, "list", -160);
        modal->btnReset = TemplateBlocks::Child(object, "btnReset", {360, 110}, {-200, -520})
                              ->GetSceneObject()
                              .AddComponent<PPMainButton>();
        modal->btnOkay = TemplateBlocks::Child(object, "btnOkay", {360, 110}, {200, -520})
                             ->GetSceneObject()
                             .AddComponent<PPMainButton>();
        object->SetActive(true);
        return object;
    });
}

// Runs after RegisterTemplate's builder has created the modal, and needs its button fields: a null
// button is skipped, while both controllers are created in either case.
void PlayerSquadFilter_Modal::Awake() {
    // The modal owns its buttons, which own these callbacks.
    if (btnOkay)
        btnOkay->Setup(LocalizeHelper::Get("Misc/Buttons/Okay"), MainButtonColorPreset::ORANGE_IMPORTANT,
                       [this] { OkayButtonAction(); });
    if (btnReset)
        btnReset->Setup(LocalizeHelper::Get("Misc/Buttons/Reset"), MainButtonColorPreset::GREY_UNDECIDED,
                        [this] { ResetButtonAction(); });
    auto& session = DataManager::Instance();
    // One controller is shared by the five sorting buttons, which makes them a single choice. The
    // display buttons get another, so choosing a layout leaves the sorting alone.
    sortingController = std::make_shared<PPFormButtonRadioController>();
    // The session keeps the choice as a bare index with no name attached. Changing the order of
    // this table can therefore change which option a stored index selects.
    const std::pair<PPFormButtonRadio*, const char*> sorting[] = {{quality, "Players/Headers/Quality"},
                                                                  {energy, "Players/Energy"},
                                                                  {rarity, "Players/Rarity"},
                                                                  {value, "Players/Info/Value"},
                                                                  {position, "Players/Headers/Position"}};
    for (const auto& [button, term] : sorting)
        if (button)
            button->Setup(LocalizeHelper::Get(term, std::string()), sortingController, nullptr);
    // Comes after the loop, because the start position refers to buttons that must already have
    // joined the controller.
    sortingController->SetStartTogglePosition(session.SquadSortingOption());

    viewController = std::make_shared<PPFormButtonRadioController>();
    const std::pair<PPFormButtonRadio*, const char*> display[] = {{overview, "Game/Overview"},
                                                                  {list, "Players/List format"}};
    for (const auto& [button, term] : display)
        if (button)
            button->Setup(LocalizeHelper::Get(term, std::string()), viewController, nullptr);
    // Same order as for sorting: first the buttons join, then the stored display option selects
    // one of them.
    viewController->SetStartTogglePosition(session.SquadDisplayOption());

    // The starting values are read back from the controllers and not from the session, so the
    // later comparison is with what the controllers really selected.
    sortingStartValue = sortingController->SelectedIndex();
    viewStartValue = viewController->SelectedIndex();
}

// The filter's own sound is played in addition to the one from the base class.
void PlayerSquadFilter_Modal::OpenModalSound() {
    Modal::OpenModalSound();
    WidgetSound::Play(&SoundConfig::generalFilterOpen);
}

void PlayerSquadFilter_Modal::OkayButtonAction() {
    auto& session = DataManager::Instance();
    const int sorting = sortingController->SelectedIndex();
    const int view = viewController->SelectedIndex();
    // Both options are stored before the slide reloads, so a reload that reads the session finds
    // the new values. They are written even when nothing changed.
    session.SetSquadSortingOption(sorting);
    session.SetSquadDisplayOption(view);
    auto* modals = ModalManager::Instance();
    // Either difference is enough. Starting from sorting 0 and view 1, leaving with 2 and 1
    // reloads the slide; leaving with 0 and 1 does not.
    if (sorting != sortingStartValue || view != viewStartValue)
        if (auto* pages = PageManager::Instance())
            if (auto* slide = dynamic_cast<PlayersSquad_Slide*>(pages->CurrentPageInfo().Slide.Get()))
                slide->ReloadPage();
    // The modal closes whether or not a reload took place.
    if (modals)
        modals->Hide();
}

void PlayerSquadFilter_Modal::ResetButtonAction() {
    if (auto* modals = ModalManager::Instance())
        modals->Hide();
}

} // namespace Quorvela
