/*
 * Builds a one-line performance readout and keeps it current while its object is active. The
 * registered factory assembles the object and hands its text to the component. Each update adds to
 * a running sample, and once that is long enough the averaged figures are formatted, shown and the
 * sample starts again.
 */
#include "client/startup/PerformanceMonitor.h"

#include "platform/engine/ProcessMemory.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace Quorvela {

namespace {

// Above every other canvas of the client.
constexpr int kSortOrder = 32000;

// Collects the whole draw list afresh, so Update calls it once per sample rather than in each
// frame.
int DrawnItems() {
    std::vector<platform::DrawItem> items;
    platform::DrawList::Collect(items);
    int drawn = 0;
    for (const auto& item : items)
        if (item.draw)
            ++drawn;
    return drawn;
}

} // namespace

void PerformanceMonitor::RegisterTemplate() {
    platform::Resources::Register(LOAD_PATH, [](platform::SceneObject* parent) {
        auto* object = platform::SceneObject::Create("PerformanceMonitor", parent);
        // Stays inactive until the label is set, so the monitor does not run half built.
        object->SetActive(false);
        object->AddComponent<platform::RectTransform>();
        auto* canvas = object->AddComponent<platform::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortOrder(kSortOrder);
        auto* rect = platform::RectTransform::Create("label", object);
        // Anchors and pivot share the top left corner, so the position below insets the line by 10
        // units from both edges.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({700, 40});
        rect->SetAnchoredPosition({10, -10});
        auto* text = rect->GetSceneObject().AddComponent<platform::Text>();
        text->SetFontSize(22);
        text->SetColor({1, 1, 0.4f, 1});
        // The line lies over other screens, so it must not take their touches.
        text->SetRaycastTarget(false);
        auto* monitor = object->AddComponent<PerformanceMonitor>();
        monitor->label = text;
        object->SetActive(true);
        return object;
    });
}

// For 0.02 s, 104857600 bytes and 35 items the line is "20.0 ms  50 fps  100 MB  35 drawn". Dashes
// replace a frame time that is not positive, which also avoids dividing by zero, and an unknown
// memory size.
std::string PerformanceMonitor::Line(double frameSeconds, std::optional<std::int64_t> residentBytes,
                                     int drawItems) {
    char frame[64];
    if (frameSeconds > 0)
        std::snprintf(frame, sizeof frame, "%.1f ms  %.0f fps", frameSeconds * 1000, 1 / frameSeconds);
    else
        std::snprintf(frame, sizeof frame, "- ms  - fps");
    std::string line = frame;
    if (residentBytes)
        line += "  " + std::to_string(static_cast<std::int64_t>(std::llround(*residentBytes / 1048576.0))) +
                " MB";
    else
        line += "  - MB";
    return line + "  " + std::to_string(drawItems) + " drawn";
}

void PerformanceMonitor::Update() {
    sampleTime_ += platform::Time::UnscaledDeltaTime();
    ++sampleFrames_;
    if (sampleTime_ < SAMPLE_SECONDS)
        return;
    // The count was raised above, so it is at least 1 here. 30 frames in 0.51 s average 0.017 s,
    // shown as 17.0 ms and 59 fps.
    if (label)
        label->SetText(Line(sampleTime_ / sampleFrames_, platform::ResidentMemoryBytes(), DrawnItems()));
    sampleTime_ = 0;
    sampleFrames_ = 0;
}

} // namespace Quorvela
