/*
 * Loads a club's achievements whenever the slide is enabled and shows them in a recycling list.
 * LoadData settles from "club_id" whether it is the own club and posts the request; OnDataSuccess
 * hands the reply and that flag to the AchievementScrollerController, then shows a notice on
 * certain season days. The loading overlay goes up before the request and comes down on both ways
 * out of OnDataSuccess. ClubAchievements_Page::Build creates the objects and wires the fields
 * these methods use.
 */
#include "club/info/ClubAchievements_Slide.h"

#include "club/info/AchievementScrollerController.h"

#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <exception>
#include <string>

namespace Quorvela {

using platform::Json;

std::string ClubAchievements_Slide::GetSlideName() {
    return LocalizeHelper::Get("Clubs/Achievements");
}

void ClubAchievements_Slide::OnEnable() {
    ShowLoadingOverlay();
    LoadData();
    Slide::OnEnable();
}

// A missing "club_id" reads as 0 and counts as the own club, as does the player's own id. The
// number is posted as it was read, so the own club may go out as 0.
void ClubAchievements_Slide::LoadData() {
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : PageOptions::GetInstance();
    const std::int64_t clubID = options ? options->GetLong("club_id", 0) : 0;
    if (clubID != 0 && clubID != DataManager::Instance().CLUBID()) {
        isOwnClub = false;
        DebugLog::Log("Other club: ", clubID);
    } else {
        isOwnClub = true;
        DebugLog::Log("Own club: ", clubID);
    }
    platform::HttpFields form;
    form.emplace_back("club_id", std::to_string(clubID));
    // The reply handler uses this, so WeakThis goes with it to tie the handler to the slide.
    APICallManager::Instance().Post(
        std::move(form), GET_CALL,
        {WeakThis<ClubAchievements_Slide>(), [this](const Json& reply) { OnDataSuccess(reply); }}, nullptr);
}

void ClubAchievements_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = reply.is_object() ? JsonRead::Present(reply, "data") : nullptr;
    // Without achievements in the reply, the rows, the notice and seasonDay stay as they were;
    // only the overlay goes.
    if (!data || !data->is_object() || !JsonRead::Has(*data, "achievements")) {
        HideLoadingOverlay();
        return;
    }
    if (achScrollerController)
        achScrollerController->FillData(*data, isOwnClub);
    // The day only matters for the notice, so a failure to read it is logged and goes no further:
    // the rows filled above stay and the overlay still comes down.
    try {
        JsonRead::Field(*data, "season_day", seasonDay);
    } catch (const std::exception& failure) {
        platform::Log::Warning(std::string("achievements: season_day unreadable: ") + failure.what());
    }
    // The notice moves the backgrounds once, however often the list reloads.
    if ((seasonDay == 1 || seasonDay == 13 || seasonDay == 14) && !updateShown_) {
        // Nothing in this method takes the notice down again, so it stays up even if a later reply
        // brings another day.
        updateShown_ = true;
        if (updateLabel)
            updateLabel->SetText(LocalizeHelper::Get("Game/Achievement update text"));
        if (objUpdateElement)
            objUpdateElement->SetActive(true);
        if (achScrollerController && achScrollerController->myReportScroller) {
            // This is a copy of the padding, so the new top takes effect only through SetPadding.
            // The top is replaced, not added to.
            auto padding = achScrollerController->myReportScroller->GetPadding();
            padding.top = UPDATE_OFFSET;
            achScrollerController->myReportScroller->SetPadding(padding);
        }
        // The backgrounds move down by the same 120 units that the rows gain as top padding: with
        // the positions from Build, the header goes from 800 to 680 and the image from -20 to
        // -140.
        for (auto* background : {backgroundHeader, backgroundImage})
            if (background) {
                const auto at = background->GetTransform().LocalPosition();
                background->GetTransform().SetLocalPosition({0, at.y - UPDATE_OFFSET, 0});
            }
    }
    HideLoadingOverlay();
}

platform::SceneObject* ClubAchievements_Page::Build(platform::SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "ClubAchievements_Slide");
    slideRect->Stretch(0, 0, 0, 140);
    auto* slideObject = &slideRect->GetSceneObject();
    // The page object sits two levels above the slide; it carries the page component and is what
    // Build returns.
    auto* page = slideObject->Parent()->Parent();
    auto* s = slideObject->AddComponent<ClubAchievements_Slide>();
    s->backgroundHeader = &TemplateBlocks::Picture(slideObject, "backgroundHeader", {1080, 120},
                                                   ShapeSprites::Plain(), {0.10f, 0.14f, 0.26f, 1}, {0, 800})
                               ->GetSceneObject();
    s->backgroundImage = &TemplateBlocks::Picture(slideObject, "backgroundImage", {1080, 1500},
                                                  ShapeSprites::Plain(), {0.12f, 0.17f, 0.30f, 1}, {0, -20})
                              ->GetSceneObject();
    s->objUpdateElement =
        &TemplateBlocks::Child(slideObject, "objUpdateElement", {1040, 110}, {0, 790})->GetSceneObject();
    s->updateLabel = TemplateBlocks::Caption(s->objUpdateElement, "updateLabel", {1000, 100}, 26);
    s->updateLabel->SetColor({1, 0.9f, 0.5f, 1});
    // updateLabel is a child of this object, so the whole notice stays hidden until OnDataSuccess
    // activates it.
    s->objUpdateElement->SetActive(false);
    auto* list = TemplateBlocks::Child(slideObject, "myReportScroller", {1040, 1500}, {0, -20});
    // Controller and list share one object, but the controller still needs the pointer set below:
    // FillData does nothing without myReportScroller.
    auto* controller = list->GetSceneObject().AddComponent<AchievementScrollerController>();
    controller->myReportScroller = list->GetSceneObject().AddComponent<platform::RecyclingListView>();
    s->achScrollerController = controller;
    page->AddComponent<ClubAchievements_Page>()->pageState = PageState::CLUB_ACHIEVEMENTS;
    page->SetActive(true);
    return page;
}

// Registers Build as the maker of the page; no object is created here.
void ClubAchievements_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
