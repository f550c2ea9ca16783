/*
 * Shows the clubs of a reply's "new_clubs" as a scrolling list under a franchise title. Each show
 * of the slide posts a request; the reply handler passes the whole reply to the scroller, which
 * turns it into plain row records, and the list then asks back for cells by index. Cells hold no
 * data of their own beyond what SetData last wrote, so the row vector is the one source of what is
 * on screen, and it must be followed by a reload whenever it changes. Build wires the labels, list
 * and scroller together before the page is activated.
 */
#include "social/fanzone/FanSectionNewManagers.h"

#include "core/APICallManager.h"
#include "core/DateAndTimeHelper.h"
#include "core/DebugLog.h"
#include "core/JsonRead.h"
#include "core/config/FlagConfig.h"
#include "core/localization/LocalizeHelper.h"
#include "model/Club.h"
#include "session/DataManager.h"
#include "social/fanzone/FanClubManagerRank.h"
#include "social/fanzone/FanZoneLayout.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/UIColorPresets.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Quorvela {

using platform::Json;
using platform::SceneObject;
using platform::TextAlignment;
using L = FanZoneLayout;

// Lays the row out around its centre: the label spans x -490 to -30, the date button 25 to 275 and
// the message button 290 to 490, inside a half width of 500. Buttons 66 high in a 75 high row
// leave 4.5 above and below. The flag gets no sprite here; SetData supplies it for each row.
FanSectionNewManagerRanksCellView* FanSectionNewManagerRanksCellView::Create(SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, "FanSectionNewManagerRanksCellView", {1000, ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* view = object->AddComponent<FanSectionNewManagerRanksCellView>();
    view->managerPosAndNameLabel = TemplateBlocks::Caption(object, "managerPosAndNameLabel", {460, 40}, 26,
                                                           {-260, 0}, TextAlignment::Left);
    view->nationality = TemplateBlocks::Picture(object, "nationality", {36, 24}, nullptr);
    view->buttonStandardCell = L::Button(object, "buttonStandardCell", {250, 66}, {150, 0});
    view->sendMessage = L::Button(object, "sendMessage", {200, 66}, {390, 0});
    object->SetActive(true);
    return view;
}

// Rewrites the whole cell, because a recycled cell still carries the texts, colours and click
// handlers of the row it showed before. The name is escaped so that markup typed into it is not
// read as rich text.
void FanSectionNewManagerRanksCellView::SetData(const FanSectionNewManagerScrollerData& row) {
    managerPosAndNameLabel->SetText(platform::RichText::Escape(row.managerPosAndName));
    // Set in both directions: a cell that last showed a row without a country must get its flag
    // object back.
    nationality->GetSceneObject().SetActive(!row.countryId.empty());
    if (!row.countryId.empty()) {
        nationality->SetSprite(FlagConfig::Instance().GetFlagSprite(row.countryId));
        auto* rect = managerPosAndNameLabel->GetSceneObject().GetComponent<platform::RectTransform>();
        const float width =
            std::min(managerPosAndNameLabel->PreferredWidth(), rect ? rect->SizeDelta().x : 0.f);
        nationality->GetSceneObject().GetTransform().SetLocalPosition({width + 50, 0, 0});
    }
    managerPosAndNameLabel->SetColor(
        UIColorPresets::GetColorF(row.isOwnClub ? ColorPresets::YELLOW : ColorPresets::HEADER_GREY));
    // The handler keeps its own copy of the row. The reference passed in points into listData,
    // which FillData clears, and a press can come long after this call returns.
    sendMessage->Setup(LocalizeHelper::Get("Users/Send Message"), MainButtonColorPreset::BLUE_ALTERNATIVE,
                       false, [row] {
                           DebugLog::Log("<color=Orange>Pressed Send Message</color>");
                           auto options = PageOptions::GetInstance("player_id", row.userId);
                           options->Add("club_name", row.managerName + " / " + row.clubName);
                           options->Add("club_id", row.clubId);
                           if (auto* pages = PageManager::Instance())
                               pages->ShowPage(PageState::INBOX, options, true, 0);
                       });
    buttonStandardCell->Setup(
        DateAndTimeHelper::TimeConverter(row.signUpDateLong,
                                         DateAndTimeHelper::TimeConvertOptionsEnum::DateMonthAbbrYear, false),
        MainButtonColorPreset::WHITE_STANDARD, false, [clubId = row.clubId] {
            if (auto* pages = PageManager::Instance())
                pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_id", clubId), true, 0);
        });
}

// Rebuilds the rows from a full reply, looking up "data" and "new_clubs" itself. Rows keep the
// order of the reply, as nothing here sorts them. A reply without that array leaves the list
// empty.
void FanSectionNewManagerScroller::FillData(const Json& reply) {
    listData.clear();
    // Reloading right after the clear keeps the list in step with the now empty vector while the
    // new rows are being read.
    if (scroller) {
        scroller->SetDataSource(this);
        scroller->ReloadData();
    }
    const Json* data = JsonRead::Present(reply, "data");
    const Json* clubs = data ? JsonRead::Present(*data, "new_clubs") : nullptr;
    if (clubs && clubs->is_array()) {
        int position = 0;
        for (const auto& token : *clubs) {
            Club club;
            // A club that cannot be parsed costs its own row only; without the catch, one bad
            // entry would end the whole fill.
            try {
                Club::ClubFromToken(token, club);
            } catch (const std::exception& failure) {
                platform::Log::Warning(std::string("a newest manager was skipped: ") + failure.what());
                continue;
            }
            FanSectionNewManagerScrollerData row;
            row.signUpDateLong = club.Created;
            row.managerName = club.ManagerName;
            row.clubName = club.NameMed();
            // The number is raised only for a club that parsed, so a skipped one leaves no gap:
            // with the second of three clubs unreadable, the rows read "1." and "2.", the latter
            // being the third club.
            row.managerPosAndName = std::to_string(++position) + ". " + club.ManagerName;
            row.clubId = club.ID;
            row.userId = club.UserID;
            row.countryId = club.ManagerCountry;
            row.isOwnClub = club.OwnClub;
            listData.push_back(std::move(row));
        }
    }
    if (scroller) {
        scroller->SetDataSource(this);
        scroller->ReloadData();
    }
}

// Asks the list for a cell of ROW_KIND, with a factory for when one has to be built, then fills it
// on each call so that a reused cell never keeps its old row. An index outside listData leaves the
// cell's contents untouched.
platform::RecyclingCellView* FanSectionNewManagerScroller::GetCellView(platform::RecyclingListView& list,
                                                                       int dataIndex, int) {
    auto* view = list.GetCellView<FanSectionNewManagerRanksCellView>(ROW_KIND, [](SceneObject* parent) {
        return &FanSectionNewManagerRanksCellView::Create(parent)->GetSceneObject();
    });
    if (view && dataIndex >= 0 && dataIndex < static_cast<int>(listData.size()))
        view->SetData(listData[static_cast<std::size_t>(dataIndex)]);
    return view;
}

std::string FanSectionNewManagers_Slide::GetSlideName() {
    return LocalizeHelper::Get("Clubs/FanSection/newest_managers");
}

void FanSectionNewManagers_Slide::OnEnable() {
    Slide::OnEnable();
    if (foundedLabel)
        foundedLabel->SetText(LocalizeHelper::Get("Clubs/Founded"));
}

void FanSectionNewManagers_Slide::OnShow() {
    LoadData();
}

// Without a page manager or options the request falls back to 0, and RequestedFranchise decides
// what that means. The same rule serves the ranking slide, so both must keep reading
// "franchise_id".
void FanSectionNewManagers_Slide::LoadData() {
    ShowLoadingOverlay();
    auto* pages = PageManager::Instance();
    const auto options = pages ? pages->GetPageOptions() : nullptr;
    // Named like the ranking's request, so a rival's page lists the rival's managers.
    const std::int64_t franchise =
        FanClubManagerRank_Slide::RequestedFranchise(options ? options->GetLong("franchise_id", 0) : 0);
    APICallManager::Instance().Post(
        {{"franchise_id", std::to_string(franchise)}}, LOAD_CALL,
        APICallManager::SuccessCallback(WeakThis<FanSectionNewManagers_Slide>(),
                                        [this](const Json& reply) { OnDataSuccess(reply); }),
        nullptr);
}

// Fills the page only when there is no "error", "data" is a non-empty object and it carries no
// "season_update". In the other cases rows and title stay as they were, and the overlay is still
// taken down.
void FanSectionNewManagers_Slide::OnDataSuccess(const Json& reply) {
    const Json* data = JsonRead::Present(reply, "data");
    if (!JsonRead::Present(reply, "error") && data && data->is_object() && !data->empty() &&
        !JsonRead::Present(*data, "season_update")) {
        if (controller)
            controller->FillData(reply);
        auto* pages = PageManager::Instance();
        const auto options = pages ? pages->GetPageOptions() : nullptr;
        const std::int64_t option = options ? options->GetLong("franchise_id", 0) : 0;
        std::string title;
        // For another franchise the title is the "club_name" sent along by the opening page; for
        // the own one it comes from the reply. A non-zero option can only have come from non-null
        // options, so they need no second check here. With neither source the title is empty.
        if (option != 0 && option != DataManager::Instance().CLUBFRANCHISEID()) {
            title = options->GetString("club_name", "");
        } else if (const Json* franchise = JsonRead::Present(*data, "franchise")) {
            if (const Json* name = JsonRead::Present(*franchise, "name"))
                title = JsonRead::TextOf(*name);
        }
        if (clubNameText)
            clubNameText->SetText(platform::RichText::Escape(title));
    }
    HideLoadingOverlay();
}

// Creates the page with its slide, then climbs two parents from the slide object to reach the page
// itself.
SceneObject* FanSectionNewManagers_Page::Build(SceneObject* parent) {
    auto* slideRect = TemplateBlocks::PageWithOneSlide(parent, LOAD_PATH, "FanSectionNewManagers_Slide");
    auto* slideObject = &slideRect->GetSceneObject();
    auto* page = slideObject->Parent()->Parent();
    auto* slide = slideObject->AddComponent<FanSectionNewManagers_Slide>();
    auto* content = platform::RectTransform::Create("content", slideObject);
    content->Stretch(0, 0, 0, 140);
    auto* root = &content->GetSceneObject();
    slide->clubNameText = L::Label(root, "clubNameText", {1000, 60}, 40, {0, 800});
    // Placed at x 150 and 250 wide, like the date button in each row, so it heads that column.
    // Moving one means moving the other.
    slide->foundedLabel = L::Label(root, "foundedLabel", {250, 40}, 22, {150, 720});
    // At 1400 high the list shows 18 full rows of 75, which take 1350, and part of a further one.
    auto* cells = TemplateBlocks::Child(root, "scroller", {1000, 1400}, {0, -20});
    auto* list = cells->GetSceneObject().AddComponent<platform::RecyclingListView>();
    slide->controller = cells->GetSceneObject().AddComponent<FanSectionNewManagerScroller>();
    slide->controller->scroller = list;
    page->AddComponent<FanSectionNewManagers_Page>()->pageState =
        PageState::FANZONE_FANSECTION_NEWEST_MANAGER;
    // Activation comes last so that OnEnable finds foundedLabel set; it skips a null label and the
    // heading would stay without its text.
    page->SetActive(true);
    return page;
}

void FanSectionNewManagers_Page::RegisterTemplate() {
    platform::Resources::Register(std::string("Pages/") + LOAD_PATH, Build);
}

} // namespace Quorvela
