// One frame of the loop with 1,000 active components, 100 running tasks and 100 tweens.
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace {
class Spinner : public platform::Component {
protected:
    void Update() override {
        auto e = GetTransform().LocalEulerAngles();
        GetTransform().SetLocalEulerAngles({e.x, e.y, e.z + 1});
    }
};

// Never finishes: each pass suspends until the next frame, so the task stays alive for the whole
// run.
platform::Task Ticker() {
    for (;;)
        co_await platform::NextFrame();
}

void BM_Frame(benchmark::State& state) {
    testing_support::TestWorld world;
    auto* root = platform::SceneObject::Create("Root");
    std::vector<platform::SceneObject*> objects;
    for (int i = 0; i < 1000; ++i) {
        auto* o = platform::SceneObject::Create("Item" + std::to_string(i), root);
        auto* spinner = o->AddComponent<Spinner>();
        // The first 100 objects carry a task here and a tween below; the other 900 only spin.
        if (i < 100)
            spinner->StartTask(Ticker());
        objects.push_back(o);
    }
    // Endless back-and-forth loops keep the tweens running however many frames are measured.
    for (int i = 0; i < 100; ++i)
        platform::Tweens::MoveLocalX(objects[i], 1000, 1.0f).SetLoops(-1, platform::LoopType::PingPong);
    // The first frame after the setup passes untimed.
    world.Step();
    for (auto _ : state)
        world.Step();
    // One item is one frame, so the items rate reads as frames per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
