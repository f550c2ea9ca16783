#pragma once
#include "ui/navigation/Slide.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Club;
class FriendBonus;

// The friend-bonus slide of the friends centre: five boxes that unlock with social-network friends.
// Nothing feeds it yet; it shows what its layout holds.
class Friends_Bonuses_Slide : public Slide {
public:
    platform::SceneObject* inviteObj = nullptr;
    platform::Text* inviteFriendsText = nullptr;
    std::array<FriendBonus*, 5> bonuses{};

    void OnData(const std::vector<std::shared_ptr<Club>>&) {}
    void OpenInviteFriendsModal() {}
};

} // namespace Quorvela
