/*
 * Keeps two last-in, first-out lists of back actions and runs one action per press. Checking and
 * running share CheckStack, which trims empty entries, so an action found by a check is callable.
 * Adding a modal action also installs hooks in ModalManager, through which closing a modal reaches
 * these same stacks. AddAction and InvokeAction finish by letting the top bar recheck its back
 * button.
 */
#include "ui/navigation/PageBackActionInterception.h"

#include "core/DebugLog.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/TopAppBar.h"
#include "ui/sound/SoundManager.h"

#include "platform/engine/Singleton.h"

#include <utility>
#include <vector>

namespace Quorvela {
namespace {

struct Stacks {
    std::vector<PageBackActionInterception::Action> backInterceptActionsPage;
    std::vector<PageBackActionInterception::Action> backInterceptActionsModal;
};

Stacks& State() {
    return platform::Singleton<Stacks>([](Stacks& stacks) { stacks = Stacks(); });
}

// Null for ALL, which names no single stack; callers either test for it or pass a concrete type.
std::vector<PageBackActionInterception::Action>* StackOf(PageBackActionInterception::InterceptType type) {
    switch (type) {
    case PageBackActionInterception::InterceptType::PAGE:
        return &State().backInterceptActionsPage;
    case PageBackActionInterception::InterceptType::MODAL:
        return &State().backInterceptActionsModal;
    default:
        return nullptr;
    }
}

void RefreshBackButton() {
    if (auto* pages = PageManager::Instance(); pages && pages->topBar)
        pages->topBar->RunBackButtonCheck();
}

// Pops and runs the newest action of the stack; false when it holds none.
bool RunTop(PageBackActionInterception::InterceptType type) {
    if (!PageBackActionInterception::CheckForBackInterception(type))
        return false;
    auto& stack = *StackOf(type);
    // Taken off before it runs: the action may push the next level.
    auto action = std::move(stack.back());
    stack.pop_back();
    action();
    return true;
}

} // namespace

void PageBackActionInterception::AddAction(Action action, InterceptType type) {
    if (auto* stack = StackOf(type)) {
        // ModalManager reaches modal actions only through the hooks, so they are in place before
        // the first one is stored. Repeating the call just assigns the same callbacks.
        if (type == InterceptType::MODAL)
            InstallModalHooks();
        stack->push_back(std::move(action));
    } else {
        DebugLog::Log("Can't add action as 'ALL'");
    }
    RefreshBackButton();
}

bool PageBackActionInterception::CheckStack(InterceptType type) {
    auto* stack = StackOf(type);
    if (!stack)
        return false;
    // Only the top is trimmed. With A, an empty entry and B pushed in that order, B is found
    // first; once B has run, the next check drops the empty one and finds A.
    while (!stack->empty() && !stack->back())
        stack->pop_back();
    return !stack->empty();
}

bool PageBackActionInterception::CheckForBackInterception(InterceptType type) {
    if (type == InterceptType::ALL) {
        // Both results are taken before combining them; a direct || would skip trimming the modal
        // stack when a page action exists.
        const bool page = CheckStack(InterceptType::PAGE);
        const bool modal = CheckStack(InterceptType::MODAL);
        return page || modal;
    }
    return CheckStack(type);
}

void PageBackActionInterception::InvokeAction() {
    if (!RunTop(InterceptType::MODAL))
        RunTop(InterceptType::PAGE);
    if (auto* sound = SoundManager::Instance())
        sound->soundConfig.generalBack.Play();
    RefreshBackButton();
}

void PageBackActionInterception::ClearStack(InterceptType type) {
    if (type == InterceptType::ALL || type == InterceptType::PAGE)
        State().backInterceptActionsPage.clear();
    if (type == InterceptType::ALL || type == InterceptType::MODAL)
        State().backInterceptActionsModal.clear();
}

void PageBackActionInterception::InstallModalHooks() {
    ModalManager::runModalBackOverride = [] {
        if (!CheckForBackInterception(InterceptType::MODAL))
            return false;
        InvokeAction();
        return true;
    };
    ModalManager::clearModalBackOverrides = [] { ClearStack(InterceptType::MODAL); };
}

} // namespace Quorvela
