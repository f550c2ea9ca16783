/*
 * Asks for the training state as soon as the page opens and moves straight on to the page the
 * reply calls for. Start shows the loading overlay and calls LoadData, the reply arrives in
 * OnDataSuccess, and RouteFor turns it into a target page and what to hand over to it.
 */
#include "club/training/TrainingRedirect_Page.h"

#include "core/APICallManager.h"
#include "core/Alerts.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

using platform::Json;

namespace {

// A whole number of the reply's data, 0 when absent or not a number.
int IntOf(const Json* data, const char* key) {
    // A null data is allowed and gives 0 too, so RouteFor can pass it on unchecked.
    const Json* value = data ? JsonRead::Present(*data, key) : nullptr;
    return value && value->is_number() ? JsonRead::As<int>(*value, key) : 0;
}

} // namespace

TrainingRedirect_Page::Route TrainingRedirect_Page::RouteFor(const Json& reply) {
    Route route;
    if (!reply.is_object() || JsonRead::Present(reply, "error"))
        return route;
    const Json* data = JsonRead::Present(reply, "data");
    if (data && !data->is_object())
        data = nullptr;
    const Json* canTrain = data ? JsonRead::Present(*data, "can_train") : nullptr;
    const int seconds = IntOf(data, "seconds");
    // Needs a real boolean true and seconds at 0, which a missing value also gives; true with
    // seconds 90 keeps the route's default page and passes the reply.
    if (canTrain && canTrain->is_boolean() && canTrain->get<bool>() && seconds == 0) {
        route.page = PageState::MINIGAME_TRAINING;
        route.skipCost = IntOf(data, "skip_cost");
        return route;
    }
    route.passReply = seconds != 0;
    return route;
}

void TrainingRedirect_Page::Start() {
    GamePage::Start();
    PageManager::ShowLoadingOverlay();
    LoadData();
}

void TrainingRedirect_Page::LoadData() {
    // Both marks are settled before the request goes out, whatever the reply turns out to be.
    if (PlayerPrefsHelper::IsNotComplete(PlayerPrefsEvent::TRAINING_CLICKED_FIRST_TIME))
        PlayerPrefsHelper::MarkAsComplete(PlayerPrefsEvent::TRAINING_CLICKED_FIRST_TIME);
    if (Alerts::ForcedAlertExist(Alerts::AlertType::TRAINING))
        Alerts::ForcedAlertRemove(Alerts::AlertType::TRAINING);
    APICallManager::Instance().Post(
        platform::HttpFields{}, GET_CALL,
        APICallManager::SuccessCallback(WeakThis<TrainingRedirect_Page>(),
                                        [this](const Json& reply) { OnDataSuccess(reply); }),
        nullptr);
}

void TrainingRedirect_Page::OnDataSuccess(const Json& reply) {
    const Route route = RouteFor(reply);
    auto options = PageOptions::GetInstance();
    // Tests for presence, not value: on the mini-game route a skip_cost of 0, or a missing one,
    // still adds the option as 0.
    if (route.skipCost)
        options->Add(SKIP_COST_OPTION, *route.skipCost);
    if (route.passReply)
        options->SetData(reply);
    PageManager::Navigate(route.page, options, false, 0);
}

platform::SceneObject* TrainingRedirect_Page::Build(platform::SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "TrainingRedirect_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    slideObject->AddComponent<TrainingRedirect_Slide>();
    // The page sits two levels above its slide; it is activated last, once its component and
    // pageState are in place.
    auto* page = slideObject->Parent()->Parent();
    page->AddComponent<TrainingRedirect_Page>()->pageState = PageState::TRAINING_REDIRECT;
    page->SetActive(true);
    return page;
}

void TrainingRedirect_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
