/*
 * Helpers make JSON replies in the envelope of data and error that the chamber's requests expect,
 * and the fixture plays them through the real page. Open registers the chamber reply, shows the
 * page and moves the clock and the HTTP queue until the slide is up. OpenManual goes on past the
 * assistant, Place fills a slot through the picker, and Fields reads back what was posted. Replies
 * have to be registered before the action that requests them.
 */
#pragma once
#include "tests/research/ResearchTestSupport.h"

#include "research/buildchamber/BuildChamberAssistant_Modal.h"
#include "research/buildchamber/ResearchBuildChamber_Page.h"
#include "research/buildchamber/ResearchBuildChamber_Slide.h"

#include "core/PlayerPrefsHelper.h"
#include "session/TutorialManager.h"
#include "ui/buttons/CustomButton.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/topbar/TopBar.h"

#include "platform/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

// The build chamber's page on a fake game server, with the replies its tests share.
namespace Quorvela::testing_research::build_chamber {

using platform::FakeHttpClient;
using platform::Json;
using Slide = ResearchBuildChamber_Slide;
using State = Slide::ViewState;
using Mode = Slide::Mode;

inline constexpr char kChamber[] = "/api/v1/player/get-build-chamber";
inline constexpr char kPreview[] = "/api/v1/player/get-tmp-build-result";
inline constexpr char kBuild[] = "/api/v1/player/build";
inline constexpr char kTutorialBuild[] = "/api/v1/tutorial/build";

// Owned-DNA entries of the world's definitions (501, 502, 503, 505 outfield; 504, 508 goalkeepers).
inline Json Owned(const std::vector<int>& ids) {
    // Repeated ids stay separate entries: {501, 502, 501} gives three, each with its own count of
    // two available.
    Json list = Json::array();
    for (int id : ids)
        list.push_back({{"id", id}, {"checksum", ""}, {"available", 2}, {"total", 2}, {"owned", true}});
    return list;
}
// The argument sets only the first of the eight skills, enough to tell two previews apart. The
// differences come in two shapes: a full list of eight for 501, and for 502 an object that names
// only the indexes 0 and 3.
inline Json Preview(int first) {
    return {{"skills_pct", {first, 20, 30, 40, 50, 60, 70, 80}},
            {"skills_pct_diff", {{"501", {1, 2, 3, 4, 5, 6, 7, 8}}, {"502", {{"0", 5}, {"3", 7}}}}},
            {"skill_sums", {{"a", 30}, {"m", 30}, {"d", 30}}},
            {"personality", -12},
            {"protection", 10},
            {"brutality", 10},
            {"charge", 96}};
}
inline Json NewBuild(int robots, int minimum, Json dna) {
    Json data = {{"available_robots", robots},
                 {"slots_available", 10},
                 {"minimum_dnas", minimum},
                 {"dna_slots", Json::array()}};
    // A null argument leaves the key out altogether, while an empty array is sent as an empty
    // list.
    if (!dna.is_null())
        data["dna"] = std::move(dna);
    return {{"data", data}, {"error", nullptr}};
}
// A reply for an existing robot: the strands it carries are inside player, the ones on offer
// beside it. Unlike NewBuild, it brings its first preview along.
inline Json Robot(int strands, int minimum = 4) {
    std::vector<int> carried;
    // Even places get 501 and odd ones 502, so three strands are 501, 502, 501.
    for (int i = 0; i < strands; ++i)
        carried.push_back(i % 2 ? 502 : 501);
    Json player = {{"id", 910004},
                   {"is_gk", false},
                   {"skills", {10, 20, 30, 40, 50, 60, 70, 80}},
                   {"names", {{"short_name", "D. Tornet"}}},
                   {"dna", Owned(carried)}};
    return {{"data",
             {{"player", player},
              {"available_robots", 0},
              {"slots_available", 10},
              {"minimum_dnas", minimum},
              {"tmp_build", Preview(10)},
              {"dna", Owned({501, 502, 503})}}},
            {"error", nullptr}};
}
inline Json Ok(Json data) {
    return {{"data", std::move(data)}, {"error", nullptr}};
}

class BuildChamberTest : public ResearchScene {
protected:
    void SetUp() override {
        ResearchScene::SetUp();
        ResearchBuildChamber_Page::RegisterTemplate();
        BuildChamberAssistant_Modal::RegisterTemplate();
        modals->modalConfig.modals.push_back(
            {ModalType::BUILD_CHAMBER_ASSISTANT, "BuildChamberAssistant_Modal"});
        ServePage(PageState::RESEARCH_BUILD_CHAMBER, ResearchBuildChamber_Page::LOAD_PATH, true);
        // With these marked as done, the first-time introductions do not count as pending when a
        // test opens the page.
        for (auto event : {PlayerPrefsEvent::INTRO_FLOW_BUILD_CHAMBER_FIRST_VISIT,
                           PlayerPrefsEvent::INTRO_FLOW_BUILD_CHAMBER_FIRST_UPGRADE,
                           PlayerPrefsEvent::INTRO_FLOW_BUILD_CHAMBER_FIRST_OVERCLOCK,
                           PlayerPrefsEvent::FACTORY_HAS_BEEN_BUILT})
            PlayerPrefsHelper::MarkAsComplete(event);
        // The first skill is 11 here and 10 in Robot, so a fetched preview can be told from the
        // one that came with the robot.
        Answer(kPreview, Ok(Preview(11)));
    }
    // Both flags are static and outlive the fixture; left set, they would carry over into the next
    // test.
    void TearDown() override {
        TutorialManager::TutorialInProgress = false;
        TopBar::BlockMainMenuOpen = false;
        ResearchScene::TearDown();
    }
    // A player id of 0 adds no option to the page. Callers should check the returned slide for
    // null before using it.
    Slide* Open(const Json& reply, std::int64_t playerId = 0) {
        Answer(kChamber, reply);
        auto options = PageOptions::GetInstance();
        if (playerId)
            options->Add(std::string(ResearchBuildChamber_Page::PLAYER_ID), std::to_string(playerId));
        pages->ShowPage(PageState::RESEARCH_BUILD_CHAMBER, options, false);
        // Time passes on both sides of the poll: first for the page to open, then for whatever the
        // replies have started.
        world.Advance(1);
        http->PollUntilIdle();
        world.Advance(1);
        return ShownSlide<Slide>();
    }
    // Opens a new build of outfield strands and answers the assistant with a manual build.
    Slide* OpenManual(int minimum = 2) {
        auto* slide = Open(NewBuild(1, minimum, Owned({501, 502, 503})));
        // If the assistant is not the current modal the cast gives null, and the slide is returned
        // as it stands.
        if (auto* assistant = dynamic_cast<BuildChamberAssistant_Modal*>(modals->CurrentModal())) {
            assistant->SelectionNo(false);
            world.Advance(1);
        }
        return slide;
    }
    // Taps slot i and picks the offered strand of that id.
    void Place(Slide* slide, int slot, std::int64_t id) {
        // A fatal assertion leaves only this helper, so the calling test runs on after a failed
        // placement.
        Click(slide->skillButtons[slot]);
        world.Advance(1);
        auto* picker = dynamic_cast<DNAPicker_Modal*>(modals->CurrentModal());
        ASSERT_NE(picker, nullptr) << "slot " << slot;
        for (const auto& strand : picker->dnaScroller->dnaToShow)
            if (strand->ID == id) {
                picker->dnaScroller->OnDNACardClick(strand);
                world.Advance(1);
                // Returning here also ends the loop over a list that the click may have changed.
                return;
            }
        FAIL() << "strand " << id << " not offered";
    }
    static std::string Label(PPMainButton* button) { return button->PlacedPrefab()->buttonLabel->GetText(); }
    // The form the chamber sent last to the path, without the REST client's common fields.
    std::vector<std::pair<std::string, std::string>> Fields(const char* path) {
        // The result is empty both when nothing was sent and when only common fields were. Order
        // is kept, so comparisons depend on it.
        auto sent = http->RequestsTo(path);
        std::vector<std::pair<std::string, std::string>> own;
        if (!sent.empty())
            for (const auto& field : sent.back().request.fields)
                if (field.first != "token" && field.first != "APP_VERSION" &&
                    field.first != "DEVICE_PLATFORM")
                    own.push_back(field);
        return own;
    }
};

} // namespace Quorvela::testing_research::build_chamber
