/*
 * Fills one bonus box with its number and text and unlocks it once there are enough friends.
 */
#include "social/friends/FriendBonus.h"

#include "core/localization/LocalizeHelper.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void FriendBonus::SetBonus(const std::string& text, int box, int fbFriends) {
    // Box 3 opens with 3 friends but not with 2. Nothing here locks a box again.
    if (box >= 1 && box <= 5 && fbFriends >= box) {
        if (locked)
            locked->SetActive(false);
        if (unlocked)
            unlocked->SetActive(true);
    }
    if (boxNum) {
        std::string label = LocalizeHelper::Get("Users/FriendsCenter/Bonus [number]");
        // The 8 is the length of "[number]"; a label without it stays as it is.
        if (const auto at = label.find("[number]"); at != std::string::npos)
            label.replace(at, 8, std::to_string(box));
        boxNum->SetText(label);
    }
    if (description)
        description->SetText(text);
}

} // namespace Quorvela
