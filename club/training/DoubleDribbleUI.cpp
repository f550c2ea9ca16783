#include "club/training/DoubleDribbleUI.h"

#include "club/training/StatOverlayScript.h"

#include "client/services/LocalNotificationHelper.h"
#include "core/APICallManager.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "shop/modal/Shop_Modal.h"
#include "ui/buttons/PPMainButtonDivided.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/SpriteHelper.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/topbar/TopBar.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {

using platform::Json;

namespace {

TopBar* TheTopBar() {
    auto* pages = PageManager::Instance();
    return pages ? dynamic_cast<TopBar*>(pages->topBar) : nullptr;
}

bool Listed(const Json& data, const char* key) {
    const Json* list = JsonRead::Present(data, key);
    return list && list->is_array();
}

} // namespace

std::string DoubleDribbleUI::GetSlideName() {
    return LocalizeHelper::Get("Players/Training/Training");
}

void DoubleDribbleUI::Awake() {
    Slide::Awake();
    PageManager::HideLoadingOverlay();
    if (!skipToWinBtn)
        return;
    const auto* pages = PageManager::Instance();
    const int skipCost = pages ? pages->GetPageOptions()->GetInt("skip_cost", 0) : 0;
    skipToWinBtn->Setup(LocalizeHelper::Get("Misc/Skip (max score)"),
                        std::to_string(skipCost) + " " +
                            SpriteHelper::GetSprite(RichTextSpriteType::QUORCOIN_SYMBOL),
                        [this] { SkipGame(); });
}

void DoubleDribbleUI::OnEnable() {
    Slide::OnEnable();
    shopClosed_ = Shop_Modal::OnShopClosed().Subscribe([this] { ResumeGame(); });
}

void DoubleDribbleUI::OnDisable() {
    shopClosed_.Reset();
    Slide::OnDisable();
}

void DoubleDribbleUI::SkipGame() {
    WidgetSound::Play(&SoundConfig::miniGameHandshakeSkipped);
    StartDailyTraining(true);
    // Frozen while the run is awaited: no game time passes.
    isPaused = true;
    gameTimerModifier = 0;
}

void DoubleDribbleUI::StartDailyTraining(bool shouldSkip) {
    int result = static_cast<int>(gameScoreCalc);
    PageManager::ShowLoadingOverlay();
    if (miniGameHolder)
        GetSceneObject().SetParent(miniGameHolder);
    platform::HttpFields form;
    if (shouldSkip) {
        form.emplace_back("skip", "1");
        result = BEST_RESULT;
        gameScoreCalc = static_cast<float>(BEST_RESULT);
    }
    form.emplace_back("minigame", std::to_string(result));
    // A transport failure opens the report, which asks the server itself, instead of leaving the game
    // frozen behind the error popup.
    APICallManager::Instance().Post(
        std::move(form), RUN_CALL,
        APICallManager::SuccessCallback(WeakThis<DoubleDribbleUI>(),
                                        [this](const Json& reply) { OnMiniGameDataSuccess(reply); }),
        APICallManager::FailCallback(WeakThis<DoubleDribbleUI>(), [this](const std::string&) {
            PageManager::HideLoadingOverlay();
            OpenReport();
        }));
}

void DoubleDribbleUI::OnMiniGameDataSuccess(const Json& reply) {
    if (const Json* error = reply.is_object() ? JsonRead::Present(reply, "error") : nullptr) {
        PageManager::HideLoadingOverlay();
        if (JsonRead::TextOf(*error) != "not_enough_credits")
            OpenReport();
        else if (ModalManager::CurrentType() != ModalType::SHOP)
            // No shop came up to close: nothing else would ever unfreeze the game.
            ResumeGame();
        return;
    }
    LocalNotificationHelper::Schedule(LocalNotificationHelper::NotificationType::TRAINING_READY,
                                      TRAINING_READY_SECONDS);
    auto* topBar = TheTopBar();
    if (topBar)
        topBar->ToggleVisibility(true, false);
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    if (!data || !data->is_object() || !Listed(*data, "players_before") || !Listed(*data, "players_after")) {
        PageManager::HideLoadingOverlay();
        OpenReport();
        return;
    }
    auto* parent = topBar ? &topBar->GetSceneObject() : GetSceneObject().Parent();
    auto* object = statOverlay.empty() ? nullptr : platform::Resources::Instantiate(statOverlay, parent);
    auto* overlay = object ? object->GetComponent<StatOverlayScript>() : nullptr;
    if (overlay) {
        overlay->overlayData = reply;
        object->SetAsFirstSibling();
        object->GetTransform().SetLocalScale({1, 1, 1});
        object->GetTransform().SetLocalPosition({0, 0, 0});
        if (gameScoreCalc <= 100)
            overlay->DataNumberExtractor();
        else
            overlay->StartOverlay(gameScoreCalc);
    } else {
        OpenReport();
    }
    PageManager::HideLoadingOverlay();
}

void DoubleDribbleUI::ResumeGame() {
    if (getReadyLabel)
        getReadyLabel->GetSceneObject().SetActive(true);
    platform::Tweens::DelayedCall(
        RESUME_DELAY,
        [this] {
            gameTimerModifier = 1;
            isPaused = false;
            if (getReadyLabel)
                getReadyLabel->GetSceneObject().SetActive(false);
        },
        platform::Weak<void>(WeakThis<DoubleDribbleUI>()));
}

void DoubleDribbleUI::OpenReport() {
    PageManager::Navigate(PageState::TRAINING_REPORT, PageOptions::GetInstance(), true, 0);
}

platform::SceneObject* Training_Page::Build(platform::SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "DoubleDribbleUI");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* game = slideObject->AddComponent<DoubleDribbleUI>();
    game->statOverlay = StatOverlayScript::PREFAB;
    game->miniGameHolder = &TemplateBlocks::Child(page, "miniGameHolder", {1080, 1920})->GetSceneObject();
    game->getReadyLabel = TemplateBlocks::Caption(slideObject, "getReadyLabel", {900, 100}, 64, {0, 200});
    game->getReadyLabel->SetText(LocalizeHelper::Get("Game/Get ready"));
    game->getReadyLabel->GetSceneObject().SetActive(false);
    game->skipToWinBtn = TemplateBlocks::Child(slideObject, "skipToWinBtn", {640, 120}, {0, -600})
                             ->GetSceneObject()
                             .AddComponent<PPMainButtonDivided>();
    page->AddComponent<Training_Page>()->pageState = PageState::MINIGAME_TRAINING;
    page->SetActive(true);
    return page;
}

void Training_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
