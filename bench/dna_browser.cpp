// The DNA card browser over a large collection: Setup (sorting 2,000 records by rarity, position, name in
// the culture's order and id, then filtering and drawing the first two pages) followed by one filter
// change. The aim is both under 5 ms together, so a filter tap answers within a frame.
#include "model/DNAInfo.h"
#include "research/DNAFilter.h"
#include "research/dna/DNAScroller.h"
#include "tests/support/StartTemplates.h"
#include "tests/support/TestWorld.h"
#include "ui/widgets/PoolManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Quorvela;

// Every value follows from the index alone, so each run measures the same records.
std::vector<std::shared_ptr<DNAInfo>> Collection(int count) {
    const char* first[] = {"Ada", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy", "Jo"};
    const char* positions[] = {"a", "m", "d", "g"};
    std::vector<std::shared_ptr<DNAInfo>> list;
    for (int i = 0; i < count; ++i) {
        auto dna = std::make_shared<DNAInfo>();
        // 7919 shares no factor with 100000, so ids stay distinct up to 100,000 records, yet do
        // not rise with the index: i = 12 gives 195028 and i = 13 gives 102947.
        dna->ID = 100000 + (i * 7919) % 100000;
        dna->Rarity = static_cast<RarityConfig::Rarity>(1 + i % 7);
        dna->Position = positions[i % 4];
        dna->PositionInt = DNAInfo::ConvertPositionToInt(dna->Position);
        dna->IsGoalKeeper = dna->Position == "g";
        dna->Names = std::make_shared<DNAInfo::PlayerNames>();
        // A full name comes back every 970 records: i = 0 and i = 970 are both "Ada Strand 0",
        // with rarities 1 and 5.
        dna->Names->fullName = std::string(first[i % 10]) + " Strand " + std::to_string(i % 97);
        // Personality is used without being created here, unlike Names, so it relies on DNAInfo
        // having made it.
        dna->Personality->type = static_cast<Player::PersonalityType>(i % 3);
        // Skills fall between 5 and 24; i = 1, s = 2 gives 5 + 27 % 20 = 12. The loop must finish
        // before SkillSetFrom reads the array.
        for (int s = 0; s < 8; ++s)
            dna->SkillsArray.push_back(5 + (i * 13 + s * 7) % 20);
        dna->SkillSet = DNAInfo::SkillSetFrom(dna->SkillsArray);
        dna->Available = 1 + i % 6;
        list.push_back(std::move(dna));
    }
    return list;
}

void BM_DnaBrowserSetupAndFilter(benchmark::State& state) {
    testing_support::TestWorld world;
    testing_support::RegisterStartTemplates();
    WidgetTemplates::RegisterAll();
    auto* root = platform::RectTransform::Create("Canvas");
    root->SetSizeDelta({1080, 1920});
    root->GetSceneObject().AddComponent<PoolManager>();
    auto* scroller = DNAScroller::Build(&root->GetSceneObject(), {0, 0});
    world.Step();
    // Built once and const, so its order never changes and each Setup gets the records in the same
    // generated order.
    const auto list = Collection(static_cast<int>(state.range(0)));
    auto options = std::make_shared<DNAFilter::FilterOptions>();
    for (auto _ : state) {
        // The options object is shared by both calls and left changed by the last iteration, so
        // both fields are set again before Setup. Nothing pauses the clock, so the time covers
        // both calls.
        options->owned = 1;
        options->skillA = DNAFilter::SkillFilterType::ANY;
        scroller->Setup(list, options);
        options->owned = 2;
        options->skillA = DNAFilter::SkillFilterType::VISION;
        scroller->FilterAndShowList(options);
        benchmark::DoNotOptimize(scroller->dnaToShow.data());
    }
}
BENCHMARK(BM_DnaBrowserSetupAndFilter)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
