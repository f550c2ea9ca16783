/*
 * Ties a club to a selectable box: takes over its ids, shows its name escaped, and flips the
 * selection on each tap.
 */
#include "social/friends/FriendBox.h"

#include "model/Club.h"
#include "ui/buttons/ButtonClickBehaviour.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void FriendBox::SetBox(std::shared_ptr<Club> club) {
    friendClub = std::move(club);
    // With a null club, the name, ids and callback stay as they were.
    if (!friendClub)
        return;
    fbid = friendClub->FacebookId;
    id = std::to_string(friendClub->UserID);
    if (nameLabel)
        nameLabel->SetText(platform::RichText::Escape(friendClub->FacebookName));
    // The box owns its button, which owns the callback.
    if (button)
        button->OnButtonClick = [this] { Toggle(!active); };
}

// Sets the state outright; the button passes the opposite of active.
void FriendBox::Toggle(bool selected) {
    active = selected;
    if (check)
        check->SetActive(selected);
}

} // namespace Quorvela
