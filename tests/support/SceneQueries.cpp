/*
 * Path-based helpers that let a test read and operate the scene. Each goes through Find, which
 * reports a missing object as a non-fatal failure, so the test keeps running and the helpers
 * return "" or false instead of using a null pointer.
 */
#include "tests/support/SceneQueries.h"

#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace testing_support {

// Callers still have to check for null, since the reported failure does not stop the test.
platform::SceneObject* Find(std::string_view path) {
    auto* object = platform::SceneManager::Instance().Find(path);
    if (!object)
        ADD_FAILURE() << "no object at \"" << path << "\"";
    return object;
}

std::string TextOf(std::string_view path) {
    auto* object = Find(path);
    if (!object)
        return "";
    auto* text = object->GetComponent<platform::Text>();
    if (!text) {
        ADD_FAILURE() << "\"" << path << "\" has no text";
        return "";
    }
    return text->PlainText();
}

bool Click(std::string_view path) {
    auto* object = Find(path);
    if (!object)
        return false;
    auto* button = object->GetComponent<platform::Button>();
    if (!button || !button->IsActiveAndEnabled()) {
        ADD_FAILURE() << "\"" << path << "\" has no active button";
        return false;
    }
    // Calls the button directly, so unlike Tap it does not depend on where the button is on
    // screen.
    button->Click();
    return true;
}

bool Tap(std::string_view path) {
    auto* object = Find(path);
    if (!object)
        return false;
    auto* rect = object->GetComponent<platform::RectTransform>();
    if (!rect) {
        ADD_FAILURE() << "\"" << path << "\" has no rect";
        return false;
    }
    auto world = rect->WorldRect();
    // A rect at x 100 with width 60 is tapped at x 130. The true returned below says the tap was
    // sent, not that something received it.
    platform::Input::Tap({world.x + world.width / 2, world.y + world.height / 2});
    return true;
}

} // namespace testing_support
