/*
 * Answers each capture request with a logged warning and false; no file is written.
 */
#include "platform/render/NullRenderer.h"

#include "platform/engine/Log.h"

namespace platform {

bool NullRenderer::CaptureLater(const std::filesystem::path& file) {
    Log::Warning("no renderer: " + file.string() + " not captured");
    return false;
}

} // namespace platform
