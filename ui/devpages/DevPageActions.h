#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Quorvela {

// Buttons the game adds to the developer test page, for screens of the game layer that the page
// itself cannot reach (the item shop modals). Added at start-up, before the page is built; the page
// shows one button per action, in the order added.
class DevPageActions {
public:
    struct Action {
        std::string label;
        std::function<void()> run;
    };

    static void Add(std::string label, std::function<void()> run);
    static const std::vector<Action>& All();
};

} // namespace Quorvela
