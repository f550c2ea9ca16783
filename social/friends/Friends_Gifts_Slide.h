#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class InputField;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class Club;
class CustomButton;
class FriendBox;

// The gift slide of the friends centre: social-network friends to select and send credits to, and the
// credits received to claim. Nothing feeds it yet; OnData says what it shows when fed.
class Friends_Gifts_Slide : public Slide {
public:
    static constexpr char CLAIM_CALL[] = "user/claim-friend-gifts";

    platform::SceneObject* InvivteObj = nullptr;
    platform::Text* inviteText = nullptr;
    CustomButton* inviteButton = nullptr;
    platform::SceneObject* ClaimObj = nullptr;
    platform::Text* claimText = nullptr;
    CustomButton* claimButton = nullptr;
    platform::SceneObject* SendObj = nullptr;
    platform::Text* sendText = nullptr;
    platform::InputField* search = nullptr;
    platform::SceneObject* grid = nullptr;
    CustomButton* selectMaximum = nullptr;
    CustomButton* sendGift = nullptr;
    platform::SceneObject* buttonImage = nullptr;

    bool stlectMax = false;
    std::vector<FriendBox*> boxList;
    // The ids the send button collected last (nothing is sent).
    std::vector<std::string> selectedIds;
    std::vector<std::string> selectedFacebookIds;

    void OnData(const std::vector<std::shared_ptr<Club>>& data, int gifts, int giftval);
    void OnClameData(const platform::Json& reply);

private:
    FriendBox* MakeBox(const std::shared_ptr<Club>& club);

    platform::ScopedSubscription searchChanged_;
};

} // namespace Quorvela
