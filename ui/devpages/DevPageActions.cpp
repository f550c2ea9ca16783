/*
 * Keeps the actions in one shared list; All hands out a reference to it, so later additions show
 * there, though Add may move the entries already stored.
 */
#include "ui/devpages/DevPageActions.h"

#include "platform/engine/Singleton.h"

namespace Quorvela {
namespace {

std::vector<DevPageActions::Action>& Actions() {
    return platform::Singleton<std::vector<DevPageActions::Action>>([](auto& actions) { actions.clear(); });
}

} // namespace

void DevPageActions::Add(std::string label, std::function<void()> run) {
    Actions().push_back({std::move(label), std::move(run)});
}

const std::vector<DevPageActions::Action>& DevPageActions::All() {
    return Actions();
}

} // namespace Quorvela
