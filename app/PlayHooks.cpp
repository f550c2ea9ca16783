/*
 * Builds the callbacks through which a play script asks which page and modal are up and orders a
 * picture; each looks at the game's state when it is called, not when it is made.
 */
#include "app/PlayHooks.h"

#include "ui/modals/ModalManager.h"
#include "ui/modals/ModalType.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageStateNames.h"

#include "platform/render/Renderer.h"

namespace Quorvela {

platform::PlayHooks MakePlayHooks(platform::Renderer* renderer, std::filesystem::path screenshotFolder) {
    platform::PlayHooks hooks;
    hooks.page = [] {
        auto* pages = PageManager::Instance();
        return pages ? std::string(EnumName(pages->CurrentPageInfo().PageState)) : std::string("none");
    };
    hooks.modals = [] {
        std::vector<std::string> open;
        auto* modals = ModalManager::Instance();
        // The list holds at most one name, and none while the current modal is hidden.
        if (modals && modals->CurrentModal() && modals->ModalIsVisible())
            if (auto type = ModalManager::CurrentType())
                open.emplace_back(EnumName(*type));
        return open;
    };
    // The renderer is not owned here: main() declares it before the runner that gets these hooks,
    // so it outlives them.
    hooks.screenshot = [renderer, folder = std::move(screenshotFolder)](const std::string& name) {
        if (!renderer || folder.empty())
            return false;
        return renderer->CaptureLater(folder / (name + ".png"));
    };
    return hooks;
}

} // namespace Quorvela
