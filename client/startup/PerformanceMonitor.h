#pragma once
#include "platform/engine/Component.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

// A small line over every screen, for testing builds: the mean frame time and frames per second of the
// last half second, the resident memory and the number of items drawn. The start-up makes it from its
// built-in template when `AppInitializer::showPerformanceMonitor` is set.
class PerformanceMonitor : public platform::Component {
public:
    static constexpr char LOAD_PATH[] = "Prefabs/PerformanceMonitor";
    static void RegisterTemplate();

    // How often the line is rewritten, in real seconds.
    static constexpr double SAMPLE_SECONDS = 0.5;

    platform::Text* label = nullptr;

    // The line for these figures.
    static std::string Line(double frameSeconds, std::optional<std::int64_t> residentBytes, int drawItems);

protected:
    void Update() override;

private:
    double sampleTime_ = 0;
    int sampleFrames_ = 0;
};

} // namespace Quorvela
