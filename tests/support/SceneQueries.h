#pragma once
#include "platform/engine/SceneObject.h"

#include <string>
#include <string_view>

namespace testing_support {

// Finds scene objects by path from a root ("Canvas/Page/Title") and reads or works what they show.
// Each one fails the running test with the path when there is nothing to act on.
platform::SceneObject* Find(std::string_view path);
// The text of the object's Text, rich-text tags removed; "" when there is none.
std::string TextOf(std::string_view path);
// Clicks the object's Button as a pointer would; false when it is missing, inactive or not interactable.
bool Click(std::string_view path);
// Taps the middle of the object's rect through the input system (a frame is needed to deliver it).
bool Tap(std::string_view path);

} // namespace testing_support
