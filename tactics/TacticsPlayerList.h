#pragma once
#include "model/MatchPlayer.h"

#include "platform/engine/Component.h"

#include <memory>
#include <vector>

namespace platform {
class RecyclingListView;
}

namespace Quorvela {

// The squad list beside the pitch: the pitch's working list of players, and the rows that show them.
class TacticsPlayerList : public platform::Component {
public:
    std::vector<std::shared_ptr<MatchPlayer>> players;
    // Layout, optional: the rows of the list.
    platform::RecyclingListView* listView = nullptr;

    // The players standing on a pitch slot that is no bench slot.
    int GetOnFieldCount() const;
    // Redraws the rows on screen.
    void RefreshListData();
};

} // namespace Quorvela
