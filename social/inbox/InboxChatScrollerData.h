#pragma once
#include <cstdint>
#include <string>

namespace Quorvela {

// One line of a conversation with another manager.
struct InboxChatScrollerData {
    std::string message;
    std::int64_t timestamp = 0;
    bool ownMessage = false;
    // The line's height in the list; 0 until its row view has measured it.
    float cellHeight = 0;
};

} // namespace Quorvela
