#pragma once
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace ui_test {

// A root canvas; with the default scale its units are screen pixels.
inline platform::SceneObject* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
    auto* rt = platform::RectTransform::Create(name);
    rt->GetSceneObject().AddComponent<platform::Canvas>()->SetSortOrder(sortOrder);
    return &rt->GetSceneObject();
}

// A rect at x, y (from the parent's lower-left corner) of that size.
inline platform::RectTransform* Place(const std::string& name, platform::SceneObject* parent,
                                      platform::Rect at) {
    auto* rt = platform::RectTransform::Create(name, parent);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({at.width, at.height});
    rt->SetAnchoredPosition({at.x, at.y});
    return rt;
}

// An image placed as Place does.
inline platform::Image* PlaceImage(const std::string& name, platform::SceneObject* parent, platform::Rect at,
                                   platform::Color color = {1, 1, 1, 1}) {
    auto* image = Place(name, parent, at)->GetSceneObject().AddComponent<platform::Image>();
    image->SetColor(color);
    return image;
}

inline void ExpectRect(platform::Rect actual, platform::Rect expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

} // namespace ui_test
