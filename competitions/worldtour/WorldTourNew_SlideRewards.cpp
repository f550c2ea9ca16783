// The world-tour slide's rank badge, lifetime-reward strip and its claims, and the season-reward panel.
#include "competitions/worldtour/WorldTourNew_Slide.h"

#include "competitions/worldtour/WorldTourTierUpgrade_Modal.h"
#include "competitions/worldtour/WorldTourTiers.h"
#include "core/APICallManager.h"
#include "core/DebugLog.h"
#include "core/Extensions.h"
#include "core/JsonRange.h"
#include "core/JsonRead.h"
#include "core/RarityConfig.h"
#include "core/StaffType.h"
#include "core/localization/LocalizeHelper.h"
#include "model/MatchCard.h"
#include "presentation/matchcards/MatchCardConfig.h"
#include "session/DataManager.h"
#include "squad/items/PlayerItemStockTable.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/confirm/RewardModal.h"
#include "ui/helpers/RichTextSpriteType.h"
#include "ui/helpers/UtilityFunctions.h"
#include "ui/items/PlayerItemLargeIcon.h"
#include "ui/modals/ModalManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/PageOptions.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/engine/Log.h"
#include "platform/engine/OwnedCallback.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace Quorvela {
namespace {

using platform::Ease;
using platform::Json;
using platform::Tweens;

void Show(platform::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}

void ShowStaff(const char* message, StaffType staff, const char* button) {
    if (auto* feedback = FeedbackModal::Instance())
        feedback->ShowStaff(LocalizeHelper::Get(button), LocalizeHelper::Get(message), staff, true);
}

const Json* Key(const Json& object, const char* key) {
    return object.is_object() ? JsonRead::Present(object, key) : nullptr;
}

int IntOr(const Json& object, const char* key, int fallback) {
    return CountOr(object, key, fallback);
}

// The symbol is chosen by the enum's number inside a rich-text sprite tag, so the result makes
// sense only when appended to text that a label renders, as the credit and division amounts do.
std::string CoinTag() {
    return "<sprite=" + std::to_string(static_cast<int>(RichTextSpriteType::QUORCOIN_SYMBOL_PURPLE)) + ">";
}

} // namespace

// --- Rank badge ---

void WorldTourNew_Slide::UpdateRank(int points, platform::Image* background, platform::Image* header,
                                    platform::Text* label, bool expandedView) {
    // Serves both the page's own badge and the expanded view's. expandedView decides whether the
    // result is stored in expandedViewTier or currentUserTier, and the page's own badge is hidden
    // while the expanded one is in use. SetupExpandedViewRewards compares the two fields, so a
    // mixed-up flag would distort its bar as well.
    Show(objectRank, !expandedView);
    const int index = WorldTourTiers::IndexOf(points);
    // index is used unchecked here and for spriteRankTiers, so both tables need an entry for each
    // value IndexOf can return.
    const auto& look = WorldTourTiers::kLooks[index];
    if (header)
        header->SetSprite(spriteRankTiers[index]);
    if (background)
        background->SetColor(UtilityFunctions::HexToColor(look.hex, look.alpha));
    if (label)
        label->SetText(LocalizeHelper::Get(look.term));
    // One field serves both views, so it belongs to whichever view was updated last. PreviousPage
    // uses it as the points of its request for the tier below.
    lowerTierPreviousMin = WorldTourTiers::LowerTierPreviousMin(points, lowerTierPreviousMin);
    // Table indices start at 0 and the tier enum at 1, so index 0 becomes the tier with the value
    // 1.
    const auto tier = static_cast<WorldTourTier>(index + 1);
    if (expandedView) {
        expandedViewTier = tier;
        // The shield keeps the place this layout gives it beside the tier's name, inside the view.
        if (header && tier == WorldTourTier::ROOKIE)
            header->GetSceneObject().GetTransform().SetLocalScale({1, 1, 1});
    } else {
        currentUserTier = tier;
    }
    // Has to follow SetSprite, since the native size is that of the sprite now set.
    if (header)
        header->SetNativeSize();
}

void WorldTourNew_Slide::PopRankStaffMessage() {
    // Reads currentUserTier, so UpdateRank must already have run for the user's own points.
    if (currentUserTier == WorldTourTier::MASTER)
        ShowStaff("Staff/Staff_modals/wt_level5", StaffType::ASSISTANT_MANAGER, "Misc/Buttons/Awesome");
    else
        ShowStaff("Staff/Staff_modals/wt_level1to4", StaffType::ASSISTANT_MANAGER, "Misc/Buttons/Got It");
}

// --- Lifetime-reward strip ---

void WorldTourNew_Slide::SetupLifetimeRewards(const Json& rewards) {
    if (pointsTotal != 0 && !CanUserClaimReward(pageData) && buttonSeasonScore)
        buttonSeasonScore->GetSceneObject().SetActive(true);
    const auto owner = platform::Weak<void>(WeakThis<WorldTourNew_Slide>());
    // A shorter list fills only its own slots.
    const int count = rewards.is_array() ? std::min<int>(4, static_cast<int>(rewards.size())) : 0;
    // Several rewards can be claimable at once, but only the first in the list gets the glow and
    // the claim button. Later ones still pass through the hiding steps below, which have no
    // further effect when repeated.
    bool glowGiven = false;
    for (int i = 0; i < count; ++i) {
        const Json& entry = rewards[i];
        if (!entry.is_object())
            continue;
        const Json* list = Key(entry, "reward");
        const Json* rewardInfo = list && list->is_array() && !list->empty() ? &(*list)[0] : nullptr;
        // A missing or out-of-range figure leaves both the label and pointsForRewards[i] as they
        // were.
        if (const Json* value = Key(entry, "points"); value && value->is_number())
            if (const auto points = NumberInRange<int>(*value, "points", 0, kMostCount)) {
                if (labelLifetimeRewardsPoints[i])
                    labelLifetimeRewardsPoints[i]->SetText(
                        std::to_string(*points) + LocalizeHelper::Get("Tournaments/Points.abbreviated"));
                // A reward's mark is the server's figure, not a sum over the page's loads.
                pointsForRewards[i] = *points;
            }
        if (const Json* image = Key(entry, "image"); image && image->is_string() && imageLifetimeRewards[i]) {
            auto* picture = imageLifetimeRewards[i];
            auto* rect = picture->GetSceneObject().GetComponent<platform::RectTransform>();
            picture->SetSprite(RewardImageSetup(image->get<std::string>(), IntOr(entry, "rarity", 0), rect,
                                                nullptr, "", 0, false, rewardInfo));
            auto* object = &picture->GetSceneObject();
            object->GetTransform().SetLocalScale({0, 0, 1});
            object->SetActive(true);
            // The pictures start 0.1 s apart, at 0.1, 0.2, 0.3 and 0.4 s, and the fourth ends
            // larger than the others.
            Tweens::Scale(object, i == 3 ? 1.0f : 0.7f, 0.3f)
                .SetEase(Ease::OutBack)
                .SetDelay(i == 3 ? 0.4f : 0.1f + 0.1f * i)
                .SetTarget(object)
                .SetOwner(owner);
        }
        const Json* claimable = Key(entry, "claimable");
        if (claimable && JsonRead::Flag(*claimable)) {
            if (!glowGiven) {
                glowGiven = true;
                if (auto* glow = objectLifeTimeRewardsClaimEffect[i]) {
                    glow->GetTransform().SetLocalScale({0, 0, 1});
                    glow->SetActive(true);
                    Tweens::Scale(glow, 1.2f, 0.5f).SetDelay(0.8f).SetTarget(glow).SetOwner(owner);
                    Tweens::RotateAroundZ(glow, 360, 3)
                        .SetDelay(0.7f)
                        .SetLoops(-1)
                        .SetTarget(glow)
                        .SetOwner(owner);
                }
                if (buttonClaimLifetimeReward) {
                    // Copied into the button's callback, because entry belongs to the list passed
                    // in and may be gone by the time of the tap.
                    const int claimPoints = IntOr(entry, "points", 0);
                    buttonClaimLifetimeReward->Setup(
                        LocalizeHelper::Get("Misc/Buttons/Claim"), MainButtonColorPreset::ORANGE_IMPORTANT,
                        [this, claimPoints] { ClaimLifetimeReward(claimPoints); });
                    auto* button = &buttonClaimLifetimeReward->GetSceneObject();
                    button->SetActive(true);
                    auto& transform = button->GetTransform();
                    const auto at = transform.LocalPosition();
                    float x = imageLifetimeRewards[i]
                                  ? imageLifetimeRewards[i]->GetSceneObject().GetTransform().LocalPosition().x
                                  : at.x;
                    // Under its reward, but whole inside the strip: the last slot sits near its end.
                    auto* rect = platform::RectTransform::Of(button);
                    auto* strip = button->Parent() ? platform::RectTransform::Of(button->Parent()) : nullptr;
                    if (rect && strip) {
                        // room is how far the button's centre may move from the strip's middle. A
                        // strip 800 wide and a button 200 wide give 300, so a slot at x = 350 puts
                        // the button at 300. The floor of 0 keeps the limits of the clamp in order
                        // when the button is wider than the strip, and centres it.
                        const float room = std::max(0.0f, (strip->SizeDelta().x - rect->SizeDelta().x) / 2);
                        x = std::clamp(x, -room, room);
                    }
                    transform.SetLocalPosition({x, at.y, at.z});
                    transform.SetLocalScale({0, 0, 1});
                    Tweens::Scale(button, 1, 0.6f)
                        .SetEase(Ease::InOutExpo)
                        .SetDelay(1.2f)
                        .SetTarget(button)
                        .SetOwner(owner);
                }
            }
            // A waiting claim takes over the slide: the kick-off buttons, the season button shown
            // at the top of this method and the expand button make way for it.
            for (auto& slot : slots)
                if (slot.kickOff)
                    slot.kickOff->GetSceneObject().SetActive(false);
            if (buttonSeasonScore)
                buttonSeasonScore->GetSceneObject().SetActive(false);
            Show(buttonExpandRewards, false);
            if (pointScore)
                pointScore->GetTransform().SetLocalPosition({0, 63, 0});
        }
        const Json* claimed = Key(entry, "claimed");
        if (claimed && JsonRead::Flag(*claimed))
            Show(objectLifeTimeRewardsCheckmark[i], true);
    }
    // The bar needs all four marks. By now the loop has stored them in pointsForRewards, which
    // SetupProgressBarSlider reads.
    if (count == 4 && pointsTotal != 0) {
        const float max = static_cast<float>(CountOr(rewards[3], "points", 0));
        if (max != 0)
            SetupProgressBarSlider(static_cast<float>(CountOr(rewards[0], "points", 0)), max);
    }
}

// Turns points into a place on the strip: k + 1 on the mark at index k, and a half step between
// marks. With marks 10, 20, 30 and 40, 20 points give 2, 25 points pass two marks and stop at 2.5,
// and 5 points give 0.5. The marks must ascend, because the loop stops at the first one not yet
// passed.
float WorldTourNew_Slide::ProgressPosition(int points, const std::array<int, 4>& marks, float max) {
    float position = 0;
    for (int k = 0; k < 4; ++k) {
        if (points == marks[k]) {
            position = k + 1.0f;
            break;
        }
        if (points > marks[k]) {
            position = k + 0.5f;
            continue;
        }
        // Below this mark: between the last passed mark and this one.
        position = k + 0.5f;
        break;
    }
    // Beyond the last mark the loop ends at 3.5, the same as just before it; 5 sets that case
    // apart, and ProgressWidth turns it into the full 970.
    if (max < static_cast<float>(points))
        position = 5;
    return position;
}

float WorldTourNew_Slide::ProgressWidth(float position) {
    constexpr std::pair<float, float> kWidths[] = {{0.5f, 115}, {1, 190}, {1.5f, 280}, {2, 345},
                                                   {2.5f, 450}, {3, 515}, {3.5f, 640}, {4, 730}};
    // Comparing floats for equality works here because ProgressPosition yields whole and half
    // steps, which a float holds exactly. A position outside the table, such as 5, falls through
    // to the full width.
    for (const auto& [at, width] : kWidths)
        if (position == at)
            return width;
    return 970;
}

void WorldTourNew_Slide::SetupProgressBarSlider(float, float max) {
    const float position = ProgressPosition(pointsTotal, pointsForRewards, max);
    if (position == 0 || !rectSliderSeasonProgress)
        return;
    const float width = ProgressWidth(position);
    auto* rect = rectSliderSeasonProgress;
    const float height = rect->SizeDelta().y;
    // Starts empty and grows to the target over 1.5 s. ExpandedViewFirstSetup reads this same
    // width, so its answer depends on how far the bar has grown.
    rect->SetSizeDelta({0, height});
    Tweens::Value(0.0f, width, 1.5f,
                  [rect, height](float w) {
                      rect->SetSizeDelta({w, height});
                  })
        .SetEase(Ease::InOutExpo)
        .SetTarget(&rect->GetSceneObject())
        .SetOwner(WeakThis<WorldTourNew_Slide>());
}

// --- Claims ---

void WorldTourNew_Slide::ShowRewards(const Json& rewards, bool blockHide) {
    auto* modals = ModalManager::Instance();
    if (!modals)
        return;
    // The cast covers both a missing modal and one of another type. SetModal has to come before
    // the callback is assigned, since it clears the per-showing callbacks.
    auto* modal = dynamic_cast<RewardModal*>(modals->SetModal(ModalType::REWARD_CHESTS));
    if (!modal) {
        platform::Log::Error("world tour rewards not shown: no reward modal is available");
        return;
    }
    // The reward modal owns the hand-over: the last season claim opens the ranks page at once, which
    // destroys this slide before the modal has finished fading in.
    const auto weakModal = modal->WeakThis<RewardModal>();
    // rewards is captured by value, because the reply it comes from is gone when the modal opens.
    // The callback is tied to the modal and not to the slide, so it captures nothing of this
    // object.
    modals->OnShow = platform::OwnedCallback<>(weakModal, [weakModal, rewards, blockHide] {
        if (auto* modals = ModalManager::Instance(); modals && blockHide)
            modals->SetBlockHide(true);
        if (auto* shown = weakModal.Get())
            shown->SpawnMultipleRewards(rewards, 0, RarityConfig::Rarity::COMMON);
    });
    modals->Show();
}

void WorldTourNew_Slide::ClaimLifetimeReward(int claimPoints) {
    // If the reply is lost, it is unknown here whether the claim went through, so the slide loads
    // its state again instead of guessing.
    APICallManager::Instance()
        .AfterLostReply({WeakThis<WorldTourNew_Slide>(), [this] { Load(); }})
        .Post(platform::HttpFields{}, CLAIM_LIFETIME_CALL,
              APICallManager::SuccessCallback(
                  WeakThis<WorldTourNew_Slide>(),
                  [this, claimPoints](const Json& reply) {
                      auto& session = DataManager::Instance();
                      // Kept in the session because the reward modal hands it to PostClaim when it
                      // closes, long after this callback has ended. The request itself carries no
                      // points.
                      session.SetWorldTourClaimPoints(claimPoints);
                      if (const Json* error = Key(reply, "error")) {
                          // One refusal gets an explanation, that of the 16-point reward; other
                          // errors end the claim without a message.
                          if (error->is_string() && *error == "reward_fail" && claimPoints == 16)
                              ShowStaff("Staff/Staff_modals/wt_16pclaim", StaffType::SECRETARY,
                                        "Misc/Buttons/Okay");
                          return;
                      }
                      const Json* data = Key(reply, "data");
                      const Json* rewards = data ? Key(*data, "rewards") : nullptr;
                      if (!rewards)
                          return;
                      session.SetWorldTourPoints(pointsTotal);
                      ShowRewards(*rewards, true);
                  }),
              nullptr);
}

void WorldTourNew_Slide::PostClaim(int p) {
    // Follows up a lifetime claim once its rewards have been shown. A claim of 2 points brings the
    // staff message, one at a tier's start brings the upgrade modal, and other values, including
    // the 0 stored by a season claim, bring an upgrade only if the tier table lists them. In each
    // case the page is reloaded when the modal closes.
    auto* modals = ModalManager::Instance();
    const auto startTier = UpgradeStartTier(p);
    if (p == 2) {
        ShowStaff("Staff/Staff_modals/wt_firstclaim", StaffType::SECRETARY, "Misc/Buttons/Okay");
    } else if (startTier && modals) {
        auto* modal =
            dynamic_cast<WorldTourTierUpgrade_Modal*>(modals->SetModal(ModalType::WORLD_TOUR_RANK_UPGRADE));
        if (modal) {
            const auto weakModal = modal->WeakThis<WorldTourTierUpgrade_Modal>();
            modals->OnBeforeShow = [weakModal, tier = *startTier] {
                if (auto* shown = weakModal.Get())
                    shown->Set(tier);
            };
            modals->Show();
        }
    }
    // After SetModal, which clears the per-showing callbacks.
    if (modals)
        modals->OnHide = [] {
            // Looked up when the modal hides, since the page manager may no longer be there by
            // then.
            if (auto* pages = PageManager::Instance())
                pages->ReloadPage();
        };
}

// --- Reward pictures ---

int WorldTourNew_Slide::GetItemRarity(int a) {
    // Maps an item amount to a rarity from 1 to 7. The limits are exclusive, so 17 gives 3 and 18
    // gives 4. Rarity 7 needs exactly 1000; an amount above that gives 1.
    if (a < 2)
        return 1;
    if (a < 6)
        return 2;
    if (a < 18)
        return 3;
    if (a < 65)
        return 4;
    if (a < 181)
        return 5;
    if (a < 1000)
        return 6;
    return a == 1000 ? 7 : 1;
}

std::optional<int> WorldTourNew_Slide::UpgradeStartTier(int p) {
    // Needs an exact hit: points one above a tier's start give nullopt, so the upgrade shows for
    // the claim that opens the tier and not for later ones.
    for (int i = 0; i < 4; ++i)
        if (p == WorldTourTiers::kTierStarts[i])
            return i;
    return std::nullopt;
}

// Reads the pile's zero-based index from the last character: "credits3" gives 2. A final 0 gives
// -1, so the caller has to check the range. The cast is needed because isdigit is undefined for
// negative char values.
std::optional<int> WorldTourNew_Slide::CreditPileOf(const std::string& imageString) {
    if (imageString.empty() || !std::isdigit(static_cast<unsigned char>(imageString.back())))
        return std::nullopt;
    return imageString.back() - '0' - 1;
}

platform::SpritePtr WorldTourNew_Slide::cannisterSpriteRarity(int rarity) const {
    // Takes a rarity from 0 to 6 and maps it to sprites 2 to 8. The "dna" kind in RewardImageSetup
    // reaches the same sprites with rarities from 1 to 7, hence its + 1.
    return rarity >= 0 && rarity <= 6 ? spriteRewards[rarity + 2] : nullptr;
}

// Prepares one reward's picture for the strip or the expanded view. It returns the sprite, or null
// when there is none, sizes the picture through size and, given a label, writes the caption with
// its placeholders filled in. An item returns null as well, because it gets an icon object built
// under the picture instead.
platform::SpritePtr WorldTourNew_Slide::RewardImageSetup(const std::string& imageString, int rarityVal,
                                                         platform::RectTransform* size, platform::Text* label,
                                                         const std::string& translation, int amount,
                                                         bool expandedView, const Json* rewardInfo) {
    auto resize = [size](float w, float h) {
        if (size)
            size->SetSizeDelta({w, h});
    };
    // Zero is the default for kinds that set no size of their own, so a reward without a sprite
    // shows no blank rectangle.
    resize(0, 0);
    std::string kind;
    const Json* values = nullptr;
    if (rewardInfo && rewardInfo->is_object() && imageString != "chest") {
        if (const Json* type = Key(*rewardInfo, "type"); type && type->is_string())
            kind = type->get<std::string>();
        values = Key(*rewardInfo, "values");
        // The rarity inside "values" outranks the one passed in. This has to happen before the
        // caption is built, which names the rarity.
        if (values && values->is_object())
            rarityVal = IntOr(*values, "rarity", rarityVal);
    }
    std::string text = label ? LocalizeHelper::Get(translation) : "";
    if (label) {
        text = Extensions::ReplaceAll(text, "[rarity]", RarityConfig::GetTranslatedName(rarityVal));
        text = Extensions::ReplaceAll(text, "[amount]", std::to_string(amount));
    }
    // The label is written here at the very end, so the branches below can still replace text
    // after the general placeholders.
    auto finish = [&](platform::SpritePtr sprite) {
        if (label)
            label->SetText(text);
        return sprite;
    };
    if (imageString == "chest") {
        resize(125, 125);
        return finish(RarityConfig::Instance().GetChest(rarityVal, false));
    }
    // This is the number inside "values", naming a card or an item, and not the reward's own
    // "type" string held in kind.
    const int type = values && values->is_object() ? IntOr(*values, "type", 0) : 0;
    if (kind == "matchcard") {
        resize(66.5f, 94.75f);
        if (expandedView)
            text = Extensions::ReplaceAll(
                text, "[matchcard]", LocalizeHelper::Get("Matches/Matchcards/card") + std::to_string(type));
        const auto card = MatchCard::CreateMatchCardTemplate(static_cast<MatchCardType>(type),
                                                             RarityConfig::Rarity::COMMON);
        return finish(card ? MatchCardConfig::Instance().GetCover(*card) : nullptr);
    }
    if (kind == "dna_pack") {
        static constexpr const char* kPacks[] = {"dnapack1", "dnapack2", "dnapack3", "dnapack4", "dnapack5"};
        // An unknown image name keeps index 0 and so shows the first pack. "dnapack4" gives index
        // 3 and the 184.32 by 92.16 size.
        int index = 0;
        for (int i = 0; i < 5; ++i)
            if (imageString == kPacks[i])
                index = i;
        if (index == 2)
            resize(206, 103);
        else if (index >= 3)
            resize(184.32f, 92.16f);
        else
            resize(100, 100);
        return finish(dnapackRewards[index]);
    }
    if (kind == "credits") {
        resize(100, 100);
        // Starts again from the untouched translation: the general pass above has already replaced
        // "[amount]" with the plain number, leaving nothing for the formatted one to replace.
        if (label)
            text = Extensions::ReplaceAll(
                LocalizeHelper::Get(translation), "[amount]",
                UtilityFunctions::CashToString(static_cast<double>(amount), true, true) + CoinTag());
        const auto pile = CreditPileOf(imageString);
        return finish(pile && *pile >= 0 && *pile < static_cast<int>(creditsRewards.size())
                          ? creditsRewards[*pile]
                          : nullptr);
    }
    if (kind == "chest") {
        resize(100, 100);
        return finish(RarityConfig::Instance().GetChest(rarityVal, false));
    }
    if (kind == "item") {
        const int itemAmount = values && values->is_object() ? IntOr(*values, "amount", 0) : 0;
        if (size) {
            auto* icon = PlayerItemStockTable::BuildLargeIcon(&size->GetSceneObject(), {0, 0});
            icon->Setup(static_cast<PlayerItem::PlayerItemType>(type),
                        static_cast<RarityConfig::Rarity>(GetItemRarity(itemAmount)));
            auto* object = &icon->GetSceneObject();
            // Shrinks the large icon to fit the slot, a little more on the strip than in the
            // expanded view.
            const float scale = expandedView ? 0.5f : 0.45f;
            object->GetTransform().SetLocalScale({scale, scale, 1});
            if (expandedView) {
                text = Extensions::ReplaceAll(text, "[item]", LocalizeHelper::GetItemName(type));
                // Only icons of the expanded view are recorded, so RemoveItemAndMatchCards clears
                // them on a page turn and leaves those of the strip alone.
                spawnedItemPrefabs.push_back(object);
            }
        }
        return finish(nullptr);
    }
    if (kind == "dna") {
        resize(100, 100);
        return finish(rarityVal >= 1 && rarityVal <= 7 ? spriteRewards[rarityVal + 1] : nullptr);
    }
    if (kind == "booster" || kind == "staffbooster") {
        resize(100, 100);
        return finish(spriteRewards[9]);
    }
    DebugLog::Log("type: " + kind);
    return finish(nullptr);
}

// --- Season rewards ---

void WorldTourNew_Slide::SeasonButtonClick() {
    // The token decides where the button leads: while it is set, to the claim panel, otherwise to
    // the ranks page. TakeSeasonClaim relies on this by clearing the token and calling this
    // method.
    if (!seasonRewardsToken.is_null()) {
        ShowClaim(true);
        return;
    }
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::MATCHES_NEXTMATCH_LADDER_RANKS,
                        PageOptions::GetInstance("show_as_world_tour", true), true);
}

namespace {
struct Scope {
    const char* type;
    const char* header;
};
// The order is a contract: the button, header and amount arrays in the methods below are indexed
// by the same position, so a scope moved here has to move in each of them.
constexpr Scope kScopes[4] = {{"world_tour_global", "Clubs/Global"},
                              {"world_tour_region", "Clubs/Region"},
                              {"world_tour_franchise", "Clubs/Club"},
                              {"world_tour_division", "Misc/Stats/League Level"}};
bool IsSeasonScope(const std::string& type) {
    for (const Scope& scope : kScopes)
        if (type == scope.type)
            return true;
    return false;
}
} // namespace

void WorldTourNew_Slide::ShowClaim(bool val) {
    Show(claimHolder, val);
    Show(worldtourHolder, !val);
    if (!val)
        return;
    PPMainButton* buttons[4] = {claimWorldRewardBtn, claimCountryRewardBtn, claimFranchiseRewardBtn,
                                claimDivisionRewardBtn};
    // The buttons start hidden, and SetClaimValues, which therefore has to run last, shows those
    // whose scope has a reward.
    for (int i = 0; i < 4; ++i) {
        if (!buttons[i])
            continue;
        const std::string type = kScopes[i].type;
        buttons[i]->Setup(LocalizeHelper::Get("Misc/Buttons/Claim"), [this, type] { ClaimReward(type); });
        buttons[i]->GetSceneObject().SetActive(false);
    }
    SetClaimValues();
}

void WorldTourNew_Slide::SetClaimValues() {
    const Json* data = Key(pageData, "data");
    const Json* list = data ? Key(*data, "season_rewards") : nullptr;
    const Json rewards = list && list->is_array() ? *list : Json::array();
    // TakeSeasonClaim counts this down to tell when the last reward has been taken; showing the
    // panel again sets it anew from pageData.
    numberOfRewards = static_cast<int>(rewards.size());
    platform::Text* headers[4] = {worldHeader, regionHeader, franchiseHeader, divisionHeader};
    platform::Text* amounts[4] = {worldAmountLabel, regionAmountLabel, franchiseAmountLabel,
                                  divisionAmountLabel};
    PPMainButton* buttons[4] = {claimWorldRewardBtn, claimCountryRewardBtn, claimFranchiseRewardBtn,
                                claimDivisionRewardBtn};
    for (int i = 0; i < 4; ++i) {
        if (headers[i])
            headers[i]->SetText(LocalizeHelper::Get(kScopes[i].header));
        if (amounts[i])
            amounts[i]->SetText("-");
    }
    auto hide = [](platform::Text* label) {
        if (label)
            label->GetSceneObject().SetActive(false);
    };
    for (const auto& reward : rewards) {
        const Json* typeValue = Key(reward, "type");
        const std::string type = typeValue && typeValue->is_string() ? typeValue->get<std::string>() : "";
        const Json* body = Key(reward, "reward");
        const Json* values = body ? Key(*body, "values") : nullptr;
        int scope = -1;
        for (int i = 0; i < 4; ++i)
            if (type == kScopes[i].type)
                scope = i;
        if (scope < 0)
            continue;
        // The first two scopes show a picture in place of the amount, so their text label is
        // hidden.
        if (scope <= 1) {
            hide(amounts[scope]);
            auto* image = scope == 0 ? imgSeasonRewardsGlobal : imgSeasonRewardsRegion;
            if (image) {
                // The server's rarity starts at 1 and cannisterSpriteRarity at 0. A missing rarity
                // counts as 1, becomes 0 and picks sprite 2.
                image->SetSprite(cannisterSpriteRarity(IntOr(values ? *values : Json{}, "rarity", 1) - 1));
                image->GetSceneObject().SetActive(true);
            }
        } else if (scope == 2) {
            hide(franchiseAmountLabel);
            if (seasonRewardPlayerItem) {
                // The item's type is not known in advance, so the icon shows an unknown item in
                // the rarity that the amount stands for.
                seasonRewardPlayerItem->Setup(PlayerItem::PlayerItemType::UNKNOWN,
                                              static_cast<RarityConfig::Rarity>(GetItemRarity(
                                                  IntOr(values ? *values : Json{}, "amount", 0))));
                auto* object = &seasonRewardPlayerItem->GetSceneObject();
                object->GetTransform().SetLocalScale({0.65f, 0.65f, 1});
                object->SetActive(true);
            }
        } else if (divisionAmountLabel) {
            // Here "values" is the bare number; anything else is shown as 0.
            const std::string amount =
                values && values->is_number() ? std::to_string(values->get<long long>()) : "0";
            divisionAmountLabel->SetText(amount + CoinTag());
        }
        if (buttons[scope])
            buttons[scope]->GetSceneObject().SetActive(true);
    }
}

void WorldTourNew_Slide::ClaimReward(const std::string& type) {
    claimedType = type;
    APICallManager::Instance()
        .AfterLostReply({WeakThis<WorldTourNew_Slide>(), [this] { Load(); }})
        .Post(platform::HttpFields{{"type", type}}, CLAIM_SEASON_CALL,
              APICallManager::SuccessCallback(WeakThis<WorldTourNew_Slide>(),
                                              [this, type](const Json& reply) {
                                                  // Each reply greys the scope it
                                                  // answers.
                                                  claimedType = type;
                                                  // Known scopes take their rewards from
                                                  // "data"."rewards", others from the whole "data";
                                                  // both end in TakeSeasonClaim.
                                                  if (IsSeasonScope(type))
                                                      OnClaimSuccess(reply);
                                                  else
                                                      OnClaimSuccessPopReward(reply);
                                              }),
              nullptr);
}

void WorldTourNew_Slide::OnClaimSuccess(const Json& reply) {
    // On an error nothing changes: the button stays active and the count is not lowered, so the
    // claim can be tried again.
    if (Key(reply, "error"))
        return;
    const Json* data = Key(reply, "data");
    const Json* rewards = data ? Key(*data, "rewards") : nullptr;
    TakeSeasonClaim(rewards ? *rewards : Json::array());
}

void WorldTourNew_Slide::OnClaimSuccessPopReward(const Json& reply) {
    // A claim of no known scope hands the modal the whole "data"; its button is unknown, so the panel
    // closes.
    if (Key(reply, "error"))
        return;
    const Json* data = Key(reply, "data");
    TakeSeasonClaim(data ? *data : Json::array());
}

void WorldTourNew_Slide::TakeSeasonClaim(const Json& rewards) {
    // The reward modal hands the claim points back to PostClaim when it closes on this page; a season
    // reward is no lifetime mark, so the last lifetime claim's tier upgrade must not show again.
    DataManager::Instance().SetWorldTourClaimPoints(0);
    ShowRewards(rewards, false);
    // claimedType has to name the scope of this reply by now, which the reply handler in
    // ClaimReward sees to.
    DisableClaimButton(claimedType);
    numberOfRewards -= 1;
    if (numberOfRewards <= 0) {
        // Cleared before the call, or SeasonButtonClick would open the claim panel again instead
        // of the ranks page. With two rewards, the first claim leaves a count of 1 and the panel
        // open, and the second brings it to 0 and gets here.
        seasonRewardsToken = Json();
        SeasonButtonClick();
    }
}

void WorldTourNew_Slide::DisableClaimButton(const std::string& type) {
    PPMainButton* buttons[4] = {claimWorldRewardBtn, claimCountryRewardBtn, claimFranchiseRewardBtn,
                                claimDivisionRewardBtn};
    for (int i = 0; i < 4; ++i) {
        if (type != kScopes[i].type)
            continue;
        if (auto* button = buttons[i] ? buttons[i]->PlacedPrefab() : nullptr) {
            button->SetIsInteractable(false);
            button->UpdateButtonColor(MainButtonColorPreset::GREY_DISABLED);
            button->UpdateLabel(LocalizeHelper::Get("Misc/Claimed"));
        }
        // Leaves once the scope is found, so the closing of the panel below is reached only by a
        // type that matches no scope.
        return;
    }
    ShowClaim(false);
}

} // namespace Quorvela
