#pragma once
#include "platform/play/PlayRunner.h"

#include <filesystem>

namespace platform {
class Renderer;
}

namespace Quorvela {

// The game's side of a play script: the shown page and the open modal by the names scripts use
// (PageState and ModalType members), and pictures into the screenshot folder when there is one.
platform::PlayHooks MakePlayHooks(platform::Renderer* renderer, std::filesystem::path screenshotFolder);

} // namespace Quorvela
