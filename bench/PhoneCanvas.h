#pragma once
// The app's root canvas for the benchmarks that build pages' lists.

#include "tests/support/StartTemplates.h"
#include "ui/widgets/PoolManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace bench_support {

// The app's root canvas on a phone-sized screen, with the templates every list's rows are made from.
inline platform::SceneObject& PhoneCanvas() {
    platform::DeviceInfo::SetScreen(1080, 1920, 160);
    testing_support::RegisterStartTemplates();
    Quorvela::WidgetTemplates::RegisterAll();
    auto* canvas = platform::RectTransform::Create("Canvas");
    canvas->GetSceneObject().AddComponent<platform::Canvas>()->SetReferenceResolution({1080, 1920});
    canvas->GetSceneObject().AddComponent<Quorvela::PoolManager>();
    return canvas->GetSceneObject();
}

} // namespace bench_support
