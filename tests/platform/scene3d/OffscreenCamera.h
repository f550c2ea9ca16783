#pragma once
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/GlRenderBackend.h"
#include "platform/scene3d/RenderSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Installs the OpenGL backend (EGL surfaceless) and makes a camera that draws into a target of that size
// on black, only when asked. Without a context the test fails (null camera): CI must draw.
inline platform::Camera* OffscreenCamera(int width, int height) {
    std::string reason;
    auto backend = platform::GlRenderBackend::Create(&reason);
    if (!backend) {
        ADD_FAILURE() << "no OpenGL context: " << reason;
        return nullptr;
    }
    platform::RenderSystem::Install(std::move(backend));
    auto* camera = platform::SceneObject::Create("Camera")->AddComponent<platform::Camera>();
    camera->SetTargetTexture(platform::RenderTexture::Create(width, height, 24));
    camera->backgroundColor = {0, 0, 0, 1};
    camera->SetEnabled(false);
    return camera;
}

} // namespace testing_support
