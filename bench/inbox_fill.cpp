// Fills a page of ten inbox messages into an inbox list that already holds 90 rows and reloads the
// list view, as "Show More" does; the list keeps a fresh copy of its 90 rows for every run.
#include "social/inbox/InboxScrollerController.h"

#include "core/DateAndTimeHelper.h"
#include "session/DataManager.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

using platform::Json;

namespace {

// A message is unread when its id divides by three, so a page mixes both states: of 1000 to 1005,
// only 1002 and 1005 are unread.
Json Message(int id, std::int64_t time) {
    return {{"id", id},
            {"time", time},
            {"is_read", id % 3 != 0},
            {"type", "system"},
            {"content", ""},
            {"subject", "Notice " + std::to_string(id)},
            {"from", 0},
            {"messages", Json::array({{{"message", "The transfer window stays open."}}})}};
}

// Messages run newest first, 30 seconds apart, starting a minute before now. With first 89 and
// count 10 the ids are 1089 to 1098 and the oldest is 3,000 seconds old, so a following page
// repeats no id and carries on back in time.
Json Page(int first, int count, std::int64_t now) {
    Json messages = Json::array();
    for (int i = first; i < first + count; ++i)
        messages.push_back(Message(1000 + i, now - 60 - i * 30));
    return {{"data", {{"total_count", 200}, {"messages", messages}}}, {"error", nullptr}};
}

void BM_InboxPageIntoNinetyRows(benchmark::State& state) {
    testing_support::TestWorld world;
    Quorvela::DataManager::Instance().SetInboxMessageSelectionID(0);
    auto* canvas = platform::RectTransform::Create("Canvas");
    canvas->GetSceneObject().AddComponent<platform::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* rect = platform::RectTransform::Create("inboxScroller", &canvas->GetSceneObject());
    rect->SetSizeDelta({1020, 630});
    auto* list = rect->GetSceneObject().AddComponent<platform::RecyclingListView>();
    auto* controller = rect->GetSceneObject().AddComponent<Quorvela::InboxScrollerController>();
    // Set before the first step, so the list is already in place when the controller's first frame
    // runs.
    controller->inboxScroller = list;
    world.Step();
    const auto now = Quorvela::DateAndTimeHelper::CurrentDateTimeInSeconds();
    // One day's header and 89 messages.
    controller->FillData(Page(0, 89, now), true, -1, 200);
    // Plain auto copies the rows instead of referring to them, so this starting state does not
    // grow with the controller's list.
    const auto rows = controller->listOfCellData;
    const auto ids = controller->messageIDList;
    const auto headers = controller->headerList;
    const auto unread = controller->unreadList;
    const auto date = controller->date2;
    // Built once ahead of the loop, which keeps making the JSON out of the measured time.
    const Json next = Page(89, 10, now);
    for (auto _ : state) {
        state.PauseTiming();
        // The fields go back together and untimed. Otherwise each run would start from the rows
        // the one before it left, and the list would grow with the iteration count.
        controller->listOfCellData = rows;
        controller->messageIDList = ids;
        controller->headerList = headers;
        controller->unreadList = unread;
        controller->date2 = date;
        state.ResumeTiming();
        controller->FillData(next, true, -1, 200);
        benchmark::DoNotOptimize(controller->listOfCellData.size());
    }
    // Read after the last fill with nothing put back, so it includes the added page.
    state.counters["rows"] = static_cast<double>(controller->listOfCellData.size());
}
BENCHMARK(BM_InboxPageIntoNinetyRows)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
