#pragma once
#include "tests/core/PipelineTestSupport.h"
#include "tests/support/StartTemplates.h"

#include "session/config/StaffConfig.h"
#include "ui/buttons/CustomButton.h"
#include "ui/confirm/RewardModal.h"
#include "ui/modals/Modal.h"
#include "ui/modals/ModalConfig.h"
#include "ui/modals/ModalManager.h"
#include "ui/modals/ModalType.h"
#include "ui/navigation/PageConfig.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageStateNames.h"
#include "ui/navigation/TopAppBar.h"
#include "ui/overlays/FeedbackModal.h"
#include "ui/overlays/GameCardManager.h"
#include "ui/overlays/LoadingSpinner.h"
#include "ui/overlays/MatchCardViewer.h"
#include "ui/scene/OverlayLayers.h"

#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core_test {

// A modal template for every type: each showing is recorded with the shop section it was given.
class RecordingModal : public Quorvela::Modal {
public:
    static inline std::vector<std::pair<int, std::optional<int>>> opened;
    void OpenModalSound() override {
        const int section = modalData ? modalData->shopSection : 0;
        opened.emplace_back(static_cast<int>(modalType),
                            section != 0 ? std::optional<int>(section) : std::nullopt);
    }
};

// The reward modal's template: records the rewards it is given once it shows.
class RecordingRewardModal : public Quorvela::RewardModal {
public:
    struct Spawned {
        platform::Json rewards;
        int chestAmount;
        Quorvela::RarityConfig::Rarity rarity;
    };
    static inline std::vector<Spawned> spawned;
    void OpenModalSound() override {
        RecordingModal::opened.emplace_back(static_cast<int>(modalType), std::nullopt);
    }
    void SpawnMultipleRewards(const platform::Json& rewards, int chestAmount,
                              Quorvela::RarityConfig::Rarity rarity) override {
        spawned.push_back({rewards, chestAmount, rarity});
    }
    void Setup(const std::vector<std::shared_ptr<Quorvela::DNAInfo>>&) override {}
    void SpawnGift(int, Quorvela::RarityConfig::Rarity, const platform::Json&,
                   const platform::Json&) override {}
    void PrepareStaffModalPopAfterInvestorFlow(bool) override {}
};

// The 3D match card's template: opens and closes at once.
class StillMatchCard : public Quorvela::MatchCardViewer {
public:
    void Setup(std::shared_ptr<Quorvela::MatchCard>,
               std::shared_ptr<Quorvela::MatchCardAdditionalData>) override {}
    void CloseMatchCard() override { Quorvela::GameCardManager::Hide(); }
};

// The top bar, counting its credit label's refreshes.
struct CountingTopBar : Quorvela::TopAppBar {
    int creditsUpdated = 0;
    void ToggleVisibility(bool, bool) override {}
    void UpdateCredits() override { ++creditsUpdated; }
};

// The screens the game reaches, built for real: the overlay layers (modal layer, staff and error overlay,
// loading overlay), a recording modal for every modal type (a reward modal for the rewards), a 3D match
// card, the shared templates of a real start, and a page manager that knows every page and builds each
// as an empty object, with a counting top bar; its page switches are recorded.
struct Screens {
    struct Switch {
        Quorvela::PageState state;
        Quorvela::PageOptionsPtr opts;
        bool addHistory;
        int startAtSlide;
        // The options hold exactly these texts (the start slide aside).
        bool OptsAre(const Quorvela::PageOptionEntries& entries) const {
            const std::size_t extra = opts && opts->Has(Quorvela::PageManager::OPTS_START_SLIDE) ? 1 : 0;
            if ((opts ? opts->Count() - extra : 0) != entries.size())
                return false;
            for (const auto& [key, value] : entries)
                if (!opts->Has(key) || opts->GetString(key) != value)
                    return false;
            return true;
        }
    };
    // What the staff and error overlay shows now.
    struct Shown {
        bool error = false;
        std::string button;
        std::string text;
        std::string staffTitle;
        bool buttonShown = false;
        Quorvela::PageState redirect = Quorvela::PageState::EMPTY;
        Quorvela::PageOptionsPtr opts;
    };

    Quorvela::OverlayLayers layers{platform::SceneObject::Create("Overlays")};
    Quorvela::PageManager* pages = nullptr;
    CountingTopBar topBar;
    std::vector<Switch> switches;

    Screens() {
        testing_support::RegisterStartTemplates();
        RecordingModal::opened.clear();
        RecordingRewardModal::spawned.clear();
        pages = platform::SceneObject::Create("PageManager")->AddComponent<Quorvela::PageManager>();
        pages->topBar = &topBar;
        pages->pageHolder = platform::SceneObject::Create("PageHolder");
        Quorvela::PageConfig config;
        for (const auto& member : Quorvela::EnumNames<Quorvela::PageState>::members) {
            const std::string path = "Test_" + std::string(member.name);
            platform::Resources::Register("Pages/" + path, [path](platform::SceneObject* parent) {
                return platform::SceneObject::Create(path, parent);
            });
            config.pages.push_back({member.value, path, 0, false});
        }
        pages->SetPageConfig(std::move(config));
        pageChange = Quorvela::PageManager::OnPageChange().Add([this] {
            const auto& info = pages->CurrentPageInfo();
            const auto& entry = pages->CurrentHistoryElement();
            const bool added =
                entry && entry->GetPageState() == info.PageState && entry->GetOptions() == info.PageOptions;
            const int slide =
                info.PageOptions ? info.PageOptions->GetInt(Quorvela::PageManager::OPTS_START_SLIDE) : 0;
            switches.push_back({info.PageState, info.PageOptions, added, slide});
        });
        layers.BuildAll([] { return false; });
        Quorvela::ModalConfig modals;
        for (const auto& member : Quorvela::EnumNames<Quorvela::ModalType>::members) {
            const std::string path = "Test_" + std::string(member.name);
            const auto type = member.value;
            platform::Resources::Register("Modals/" + path, [type, path](platform::SceneObject* parent) {
                auto* object = platform::SceneObject::Create(path, parent);
                if (type == Quorvela::ModalType::REWARD_CHESTS)
                    object->AddComponent<RecordingRewardModal>()->modalType = type;
                else
                    object->AddComponent<RecordingModal>()->modalType = type;
                return object;
            });
            modals.modals.push_back({type, path});
        }
        layers.modals->modalConfig = std::move(modals);
        pages->loadingSpinner = layers.spinner;
        platform::Resources::Register("MatchCard/MatchCard3D", [](platform::SceneObject* parent) {
            auto* object = platform::SceneObject::Create("MatchCard3D", parent);
            object->AddComponent<StillMatchCard>();
            return object;
        });
    }
    ~Screens() { Quorvela::PageManager::OnPageChange().Remove(pageChange); }

    static std::vector<std::pair<int, std::optional<int>>>& Opened() { return RecordingModal::opened; }
    static std::vector<RecordingRewardModal::Spawned>& Rewards() { return RecordingRewardModal::spawned; }
    // The ModalType number of the modal shown now, or nothing.
    std::optional<int> CurrentModal() const {
        auto* modal = layers.modals->CurrentModal();
        return modal ? std::optional<int>(static_cast<int>(modal->modalType)) : std::nullopt;
    }
    // The overlay's content while it shows.
    std::optional<Shown> Overlay() const {
        auto* overlay = layers.feedback;
        if (!overlay->ModalIsVisible())
            return std::nullopt;
        Shown shown;
        shown.error = overlay->errorModalObject->ActiveSelf();
        auto* button = shown.error ? overlay->buttonErrorConfirm : overlay->buttonStaffConfirm;
        shown.button = button->buttonLabel->GetText();
        shown.buttonShown = button->GetSceneObject().ActiveSelf();
        shown.text = (shown.error ? overlay->labelErrorText : overlay->labelStaffText)->GetText();
        shown.staffTitle = shown.error ? "" : overlay->labelStaffTitle->GetText();
        shown.redirect = overlay->RedirectPageState();
        shown.opts = overlay->RedirectOpts();
        return shown;
    }
    // The text of the error shown now, or "" when the overlay shows none.
    std::string ErrorText() const {
        const auto shown = Overlay();
        return shown && shown->error ? shown->text : "";
    }
    // The title the overlay gives the staff member (every member counts as hired, see PipelineTest).
    static std::string Title(Quorvela::StaffType staff) {
        return Quorvela::StaffConfig::GetStaffTitle(static_cast<int>(staff), true);
    }
    // Closes the overlay and lets its fade end.
    void CloseOverlay(testing_support::TestWorld& world) {
        layers.feedback->Hide();
        world.Advance(0.5);
    }
    bool LoadingShown() const { return Quorvela::LoadingSpinner::IsActive(); }
    // Whether the loading overlay is still up once a hide would have faded it out.
    bool LoadingShownAfterFade(testing_support::TestWorld& world) const {
        world.Advance(0.5);
        return LoadingShown();
    }

private:
    platform::EventHandle pageChange = 0;
};

// The pipeline's world with the real screens the game reaches, or without them for a suite that tests
// without screens. Every staff member is hired, so the overlay shows the one a message names.
struct ScreensTest : PipelineTest {
    std::optional<Screens> screens;
    explicit ScreensTest(bool withScreens = true) {
        if (!withScreens)
            return;
        Session().AvailableStaff = std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8};
        screens.emplace();
        world.Step();
    }
    ~ScreensTest() override { screens.reset(); }
};

} // namespace core_test
