/*
 * Builds the gift slide in one call to OnData: it sets the captions, creates a box for each club
 * in a three-column grid and attaches the handlers of the buttons and the search field. Selecting
 * and collecting work on boxList in memory, while claiming posts to the server and hides the claim
 * panel on success. Layout parts are tested for null before use, so a layout may leave some of
 * them out.
 */
#include "social/friends/Friends_Gifts_Slide.h"

#include "core/APICallManager.h"
#include "core/localization/LocalizeHelper.h"
#include "session/DataManager.h"
#include "social/friends/FriendBox.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/CustomButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/navigation/PageManager.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Quorvela {
namespace {

// Replaces the first occurrence only; a text without the placeholder comes back unchanged, so a
// translation may omit it.
std::string Replace(std::string text, std::string_view from, const std::string& to) {
    if (const auto at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

// Places the box by the current size of boxList, so the caller has to append the result before
// making the next one. Needs a non-null grid, which OnData tests.
FriendBox* Friends_Gifts_Slide::MakeBox(const std::shared_ptr<Club>& club) {
    auto* root = TemplateBlocks::Root(grid, "friendBox", {300, 90});
    auto* object = &root->GetSceneObject();
    auto* box = object->AddComponent<FriendBox>();
    box->button = TemplateBlocks::Input(object);
    box->nameLabel = TemplateBlocks::Caption(object, "nameLabel", {240, 50}, 24, {20, 0});
    box->check = &TemplateBlocks::Picture(object, "check", {30, 30}, ShapeSprites::Circle(30, true),
                                          {0.2f, 0.8f, 0.3f, 1}, {-125, 0})
                      ->GetSceneObject();
    box->check->SetActive(false);
    // The remainder by 3 gives the column and the quotient gives the row. Index 4 is column 1, row
    // 1: x = -320 + 320 = 0 and y = 200 - 100 = 100. Steps of 320 by 100 leave gaps of 20 and 10
    // around boxes of 300 by 90.
    const auto index = static_cast<float>(boxList.size());
    root->SetAnchoredPosition(
        {-320.0f + 320.0f * std::fmod(index, 3.0f), 200.0f - 100.0f * std::floor(index / 3.0f)});
    object->SetActive(true);
    box->SetBox(club);
    return box;
}

void Friends_Gifts_Slide::OnData(const std::vector<std::shared_ptr<Club>>& data, int gifts, int giftval) {
    if (inviteText)
        inviteText->SetText(LocalizeHelper::Get("Users/FriendsCenter/More friends"));
    // The closing bracket belongs to the placeholder, so "[credits]" does not match inside
    // "[creditsicon]" and the order of the two replacements does not matter. With giftval 50, the
    // first becomes "50" and the second becomes the sprite tag.
    if (sendText)
        sendText->SetText(
            Replace(Replace(LocalizeHelper::Get("Users/FriendsCenter/Send [credits] to your friends and hope "
                                                "they send you [creditsicon] back"),
                            "[credits]", std::to_string(giftval)),
                    "[creditsicon]", "<sprite=5>"));
    if (grid)
        for (const auto& club : data)
            boxList.push_back(MakeBox(club));
    // The slide owns its buttons, which own the callbacks.
    if (inviteButton)
        inviteButton->Setup("", [] {});
    if (selectMaximum)
        selectMaximum->Setup("", [this] {
            // The flag flips before it is used, so a tap that finds it false passes true to the
            // boxes. Inactive boxes are skipped and keep their selection.
            stlectMax = !stlectMax;
            if (buttonImage)
                buttonImage->SetActive(stlectMax);
            for (auto* box : boxList)
                if (box && box->GetSceneObject().ActiveSelf())
                    box->Toggle(stlectMax);
        });
    if (sendGift)
        sendGift->Setup("", [this] {
            // Both lists are emptied first, so a second tap does not add the same boxes again.
            // They are filled in step: entry i of each belongs to the same box. Selection alone
            // decides here, so a selected box counts even while its object is inactive.
            selectedIds.clear();
            selectedFacebookIds.clear();
            for (auto* box : boxList)
                if (box && box->active) {
                    selectedIds.push_back(box->id);
                    selectedFacebookIds.push_back(box->fbid);
                }
        });
    if (search)
        searchChanged_ = search->OnValueChanged.Subscribe([this](const std::string& text) {
            if (text.empty())
                for (auto* box : boxList)
                    if (box)
                        box->GetSceneObject().SetActive(true);
        });
    // The rest concerns the claim panel alone. Wiring for other parts has to stay above this
    // return, or a layout without the panel would miss it.
    if (!ClaimObj)
        return;
    // A count of zero or less hides the panel, including one left visible by an earlier call.
    if (gifts >= 1) {
        ClaimObj->SetActive(true);
        if (claimText)
            claimText->SetText(Replace(LocalizeHelper::Get("Users/FriendsCenter/You have received [credits]"),
                                       "[credits]", std::to_string(gifts)));
        if (claimButton)
            claimButton->Setup(LocalizeHelper::Get("Users/FriendsCenter/Claim all"), [this] {
                // A lost reply may hide gifts the server paid: the page loads what it holds.
                APICallManager::Instance()
                    .AfterLostReply({WeakThis<Friends_Gifts_Slide>(),
                                     [] {
                                         // This callback captures nothing from the slide and
                                         // reaches the page through the manager, which may be
                                         // null. The success callback does use the slide, so it is
                                         // passed with WeakThis.
                                         if (auto* pages = PageManager::Instance())
                                             pages->ReloadPage();
                                     }})
                    .Post(platform::HttpFields{{"facebook_token", DataManager::Instance().FacebookToken}},
                          CLAIM_CALL,
                          APICallManager::SuccessCallback(
                              WeakThis<Friends_Gifts_Slide>(),
                              [this](const platform::Json& reply) { OnClameData(reply); }),
                          nullptr);
            });
    } else {
        ClaimObj->SetActive(false);
    }
}

// The reply's content is not read; being called on success is enough to hide the panel.
void Friends_Gifts_Slide::OnClameData(const platform::Json&) {
    if (ClaimObj)
        ClaimObj->SetActive(false);
}

} // namespace Quorvela
