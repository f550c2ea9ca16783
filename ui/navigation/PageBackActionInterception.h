#pragma once
#include <cstdint>
#include <functional>

namespace Quorvela {

// The back overrides: a screen that shows an inner state which back should leave first (an expanded
// detail, a panel inside a modal, a sub-menu) pushes an action that restores the outer state. Two stacks:
// one for the current page, emptied at every page switch, and one for the current modal, emptied whenever
// the modal goes. Back presses take them one at a time, newest first, modal ones before page ones.
class PageBackActionInterception {
public:
    using Action = std::function<void()>;
    enum class InterceptType : std::int32_t {
        ALL = 0, // both stacks, for queries and clearing only
        PAGE = 1,
        MODAL = 2,
    };

    // Pushes on the PAGE or MODAL stack (ALL pushes nothing); the top bar's back arrow follows.
    static void AddAction(Action action, InterceptType type);
    // Whether an action waits on the stack (ALL: on either). Empty entries on top are dropped first.
    static bool CheckForBackInterception(InterceptType type);
    // Runs the newest MODAL action, else the newest PAGE action; plays the back sound either way.
    static void InvokeAction();
    static void ClearStack(InterceptType type);

    // Hands the modal host its two hooks: its close button takes a MODAL override first, and a modal
    // that goes drops its overrides. Safe to call again.
    static void InstallModalHooks();

private:
    static bool CheckStack(InterceptType type);
};

} // namespace Quorvela
