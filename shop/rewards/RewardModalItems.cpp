// The reward modal's step for player items and match cards: all of one array together, as one large
// layout or as rows, with the item factory's first-production hints.
#include "shop/rewards/Reward_Modal.h"

#include "core/Alerts.h"
#include "core/JsonRead.h"
#include "core/PlayerPrefsHelper.h"
#include "core/localization/LocalizeHelper.h"
#include "model/MatchCard.h"
#include "model/PlayerItem.h"
#include "presentation/matchcards/MatchCardReward.h"
#include "shop/rewards/RewardQueue.h"
#include "squad/items/PlayerItemStockTable.h"
#include "ui/buttons/ButtonClickBehaviour.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/items/PlayerItemLargeIcon.h"
#include "ui/navigation/PageManager.h"
#include "ui/overlays/FeedbackModal.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

namespace {

using platform::Ease;
using platform::SceneObject;
using platform::Tweens;

// Hands back a reference into token, or to one shared static empty object when Present gives null,
// so the result can go straight to the FromToken calls. In the first case the reference lives only
// as long as token does.
const platform::Json& MemberOrEmpty(const platform::Json& token, const char* key) {
    static const platform::Json empty = platform::Json::object();
    const platform::Json* member = JsonRead::Present(token, key);
    return member ? *member : empty;
}

} // namespace

// The bounds are exclusive and tested in rising order, so the first match wins: 4 is COMMON, 5 is
// UNCOMMON, 63 is RARE, 64 is SUPER_RARE and 1000 is MYTHICAL. Zero and negative amounts come out
// as COMMON.
RarityConfig::Rarity Reward_Modal::ItemRarityFunction(int amount) {
    using R = RarityConfig::Rarity;
    if (amount < 5)
        return R::COMMON;
    if (amount < 17)
        return R::UNCOMMON;
    if (amount < 64)
        return R::RARE;
    if (amount < 180)
        return R::SUPER_RARE;
    if (amount < 450)
        return R::EPIC;
    if (amount < 1000)
        return R::LEGENDARY;
    return R::MYTHICAL;
}

// Sorts the tokens into items and cards, starts the entrance effect, picks a layout for each kind,
// then queues the hints and the continue button. Tokens of another kind are skipped without adding
// an amount, so index i in an amount vector still belongs to index i in its item or card vector.
void Reward_Modal::SpawnPlayerItem(const std::vector<platform::Json>& data) {
    itemMode = true;
    showCanisterOverview = false;
    // The layouts look amounts up by index, so values left from an earlier call would pair with
    // the wrong rewards.
    tmpItemAmount.clear();
    tmpCardAmount.clear();
    std::vector<std::shared_ptr<PlayerItem>> items;
    std::vector<std::shared_ptr<MatchCard>> cards;
    for (const auto& token : data) {
        const std::string kind = RewardQueue::KindOf(token);
        // A token without "amount" counts one, so the amounts stay paired with their items.
        if (kind == "item") {
            tmpItemAmount.push_back(RewardQueue::AmountOf(token, 1));
            items.push_back(PlayerItem::PlayerItemFromToken(MemberOrEmpty(token, "item")));
        } else if (kind == "matchcard") {
            tmpCardAmount.push_back(RewardQueue::AmountOf(token, 1));
            cards.push_back(MatchCard::MatchCardFromToken(MemberOrEmpty(token, "card"), false));
        }
    }
    if (spawnItemsFromChest) {
        if (itemLayoutGroup) {
            // Set at once as well as by the tween, so the row is already bunched up during the 0.1
            // second delay. It then spreads from -250 to 0.
            itemLayoutGroup->SetSpacing(-250);
            Tweens::Value(-250.0f, 0.0f, 1.35f,
                          [this](float spacing) { itemLayoutGroup->SetSpacing(spacing); })
                .SetDelay(0.1f)
                .SetEase(Ease::OutBack)
                .SetOwner(Owner());
        }
    } else if (itemFlash) {
        // Starts at zero width and height, grows to 6 times its size in 0.35 seconds and shrinks
        // away in 0.2. The template's 200 unit picture thus peaks at 1200 units, and the 4 second
        // turn is only partly seen before the flash is switched off.
        itemFlash->GetTransform().SetLocalScale({0, 0, 1});
        itemFlash->SetActive(true);
        Tweens::RotateAroundZ(itemFlash, 360, 4.0f).SetOwner(Owner());
        Tweens::Scale(itemFlash, {6, 6, 1}, 0.35f)
            .SetEase(Ease::OutBack)
            .SetOwner(Owner())
            .OnComplete([this] {
                Tweens::Scale(itemFlash, {0, 0, 1}, 0.2f)
                    .SetEase(Ease::InCubic)
                    .SetOwner(Owner())
                    .OnComplete([this] { itemFlash->SetActive(false); });
            });
    }
    // The single layout needs the whole array to hold just one reward. One item plus one card
    // makes both conditions false, so each goes through its row method into the same layout group,
    // items first.
    if (items.size() == 1 && cards.empty())
        SpawnSingleItemLayout(items.front(), tmpItemAmount.front());
    else if (!items.empty())
        ItemSpawning(items);
    if (cards.size() == 1 && items.empty())
        SpawnSingleMatchCardLayout(cards.front());
    else if (!cards.empty())
        MatchCardsSpawning(cards);
    // Passed by reference: it stays 0 unless a hint is queued, which raises it to 2 and holds the
    // continue button back.
    float buttonDelay = 0;
    ShowItemFactoryHints(!cards.empty(), !items.empty(), buttonDelay);
    ShowContinueAfterItems(buttonDelay);
}

// Adds one more child to the shared row, or returns null when there is no layout group, which the
// callers check. A sized container takes 267 by 267 units in the row; an unsized one takes no
// room, and its content is drawn around that point.
SceneObject* Reward_Modal::RowContainer(const char* name, bool sized) {
    if (!itemLayoutGroup)
        return nullptr;
    auto* container = TemplateBlocks::Child(&itemLayoutGroup->GetSceneObject(), name,
                                            sized ? platform::Vec2{267, 267} : platform::Vec2{0, 0});
    auto* object = &container->GetSceneObject();
    object->GetTransform().SetLocalScale({1, 1, 1});
    return object;
}

void Reward_Modal::SpawnSingleItemLayout(const std::shared_ptr<PlayerItem>& itemData, int amount) {
    auto* container = RowContainer("itemContainer", false);
    if (!container || !itemData)
        return;
    itemLayoutGroup->SetChildAlignment(platform::TextAlignment::Center);
    shownItems.push_back(container->WeakThis());
    auto* icon = PlayerItemStockTable::BuildLargeIcon(container, {0, 0});
    auto* object = &icon->GetSceneObject();
    object->GetTransform().SetLocalScale({0, 0, 1});
    icon->Setup(*itemData, ItemRarityFunction(amount), true, amount, true);
    // The icon pops in from 0.2 to 0.9 seconds, rests for 1 second, then slides left from 1.9 to
    // 2.8. The icon is moved rather than its container, because the container's place belongs to
    // the layout group.
    Tweens::Scale(object, {1.16f, 1.16f, 1}, 0.7f)
        .SetDelay(0.2f)
        .SetEase(Ease::OutElastic)
        .SetOwner(Owner())
        .OnComplete([this, object] {
            Tweens::MoveLocalX(object, -300, 0.9f).SetDelay(1.0f).SetEase(Ease::InOutCirc).SetOwner(Owner());
        });
    icon->ShowLabels(0.3f, 2.0f);
}

void Reward_Modal::SpawnSingleMatchCardLayout(const std::shared_ptr<MatchCard>& matchCard) {
    auto* container = RowContainer("CardContainer", true);
    if (!container || !matchCard)
        return;
    shownCards.push_back(container->WeakThis());
    auto* card = MatchCardReward::Build(container, "MatchCardReward");
    auto* object = &card->GetSceneObject();
    object->GetTransform().SetLocalScale({0, 0, 1});
    card->Setup(matchCard, true, tmpCardAmount.empty() ? 1 : tmpCardAmount.front());
    card->ShowLabels(0.5f, 1.5f);
    // The labels are shown again only after the tween ends, so the card is looked up through a
    // weak handle then and skipped if it has gone.
    auto handle = card->WeakThis<MatchCardReward>();
    Tweens::Scale(object, {0.8f, 0.8f, 1}, 0.8f)
        .SetDelay(0.3f)
        .SetEase(Ease::OutElastic)
        .SetOwner(Owner())
        .OnComplete([this, object, handle] {
            Tweens::MoveLocalX(object, -300, 0.9f).SetEase(Ease::InOutCirc).SetOwner(Owner());
            if (auto* shown = handle.Get())
                shown->ShowLabels(0.5f, 3.5f);
        });
}

// Works in two passes: it first builds every icon at zero scale, then starts the tweens together
// with the same delay, so the row pops in as one.
void Reward_Modal::ItemSpawning(const std::vector<std::shared_ptr<PlayerItem>>& items) {
    std::vector<SceneObject*> spawned;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* container = RowContainer("itemContainer", true);
        if (!container || !items[i])
            continue;
        const int amount = i < tmpItemAmount.size() ? tmpItemAmount[i] : 1;
        // The large icon is drawn for the single layout; in a row it fits its container.
        auto* fit = &TemplateBlocks::Child(container, "fit", {267, 267})->GetSceneObject();
        // The scale sits on a separate object because the tween below overwrites the icon's own
        // scale. The two multiply: 0.77 * 1.16 draws the icon at about 0.89 of its built size.
        fit->GetTransform().SetLocalScale({0.77f, 0.77f, 1});
        auto* icon = PlayerItemStockTable::BuildLargeIcon(fit, {0, 0});
        icon->Setup(*items[i], ItemRarityFunction(amount), false, amount, true);
        icon->ShowLabels(0.5f, 1.5f);
        icon->GetSceneObject().GetTransform().SetLocalScale({0, 0, 1});
        shownItems.push_back(container->WeakThis());
        spawned.push_back(&icon->GetSceneObject());
    }
    // From a chest the pop ends at 0.2 + 0.7 = 0.9 seconds, otherwise at 0.3 + 0.8 = 1.1.
    for (auto* object : spawned)
        Tweens::Scale(object, {1.16f, 1.16f, 1}, spawnItemsFromChest ? 0.7f : 0.8f)
            .SetDelay(spawnItemsFromChest ? 0.2f : 0.3f)
            .SetEase(Ease::OutElastic)
            .SetOwner(Owner());
}

// Follows the same two passes as ItemSpawning, but needs no fitting object: the card's own scale
// ends at 0.8.
void Reward_Modal::MatchCardsSpawning(const std::vector<std::shared_ptr<MatchCard>>& cards) {
    std::vector<SceneObject*> spawned;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto* container = RowContainer("CardContainer", true);
        if (!container || !cards[i])
            continue;
        auto* card = MatchCardReward::Build(container, "MatchCardReward");
        card->Setup(cards[i], false, i < tmpCardAmount.size() ? tmpCardAmount[i] : 1);
        card->ShowLabels(0.5f, 1.5f);
        card->GetSceneObject().GetTransform().SetLocalScale({0, 0, 1});
        shownCards.push_back(container->WeakThis());
        spawned.push_back(&card->GetSceneObject());
    }
    for (auto* object : spawned)
        Tweens::Scale(object, {0.8f, 0.8f, 1}, spawnItemsFromChest ? 0.7f : 0.8f)
            .SetDelay(spawnItemsFromChest ? 0.2f : 0.3f)
            .SetEase(Ease::OutElastic)
            .SetOwner(Owner());
}

// Queues at most one hint per call, and only on the RESEARCH_FACTORY page. Cards come first; the
// item hint needs an array without cards, so a mixed array whose card hint is already complete
// shows none.
void Reward_Modal::ShowItemFactoryHints(bool cardsShown, bool itemsShown, float& buttonDelay) {
    auto* pages = PageManager::Instance();
    if (!pages || pages->CurrentPageInfo().PageState != PageState::RESEARCH_FACTORY)
        return;
    // Captures nothing, so the delayed callbacks can hold their own copy after this method has
    // returned.
    auto staff = [](const char* button, const char* message) {
        if (auto* feedback = FeedbackModal::Instance())
            feedback->ShowStaff(LocalizeHelper::Get(button), LocalizeHelper::Get(message),
                                StaffType::ASSISTANT_MANAGER, true);
    };
    using E = PlayerPrefsEvent;
    if (cardsShown && PlayerPrefsHelper::IsNotComplete(E::INTRO_FLOW_FACTORY_FIRST_MATCHCARD)) {
        Alerts::ForcedAlertAdd(Alerts::AlertType::MATCH_CARDS);
        // Marked now rather than in the callback, so another call within the 2.5 seconds does not
        // queue the hint again.
        PlayerPrefsHelper::MarkAsComplete(E::INTRO_FLOW_FACTORY_FIRST_MATCHCARD);
        ShowSkipButton(false);
        // Read here and captured, so the choice between the two messages is fixed when the hint is
        // queued. A first production that is also a first card gets the one combined call and
        // completes both events.
        const bool firstProduction =
            PlayerPrefsHelper::IsNotComplete(E::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED);
        Later(2.5f, [this, staff, firstProduction] {
            ShowSkipButton(true);
            if (firstProduction) {
                PlayerPrefsHelper::MarkAsComplete(E::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED);
                staff("Misc/Buttons/Got It", "Staff/Staff_modals/firstlab_results");
            } else {
                staff("Misc/Buttons/Okay", "Staff/Staff_modals/firstmatchcardproduction");
            }
        });
        // The button is activated at 2 seconds but its growth waits 1.3 more, so it starts at 3.3,
        // after the hint at 2.5.
        buttonDelay = 2;
    } else if (PlayerPrefsHelper::IsNotComplete(E::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED) &&
               itemsShown && !cardsShown) {
        Later(2.0f, [staff] {
            PlayerPrefsHelper::MarkAsComplete(E::INTRO_FLOW_FACTORY_FIRST_PRODUCTION_RECIEVED);
            staff("Misc/Buttons/Got It", "Staff/Staff_modals/firstlab_results");
        });
        buttonDelay = 2;
    }
}

void Reward_Modal::ShowContinueAfterItems(float buttonDelay) {
    // continueBtn is tested inside the callback, so the check reflects the moment the button is
    // needed, not the moment of the call.
    Later(buttonDelay, [this] {
        if (!continueBtn)
            return;
        auto* object = &continueBtn->GetSceneObject();
        object->SetActive(true);
        if (auto* button = continueBtn->PlacedPrefab()) {
            button->UpdateLabel(LocalizeHelper::Get("Misc/Buttons/Awesome"));
            button->SetIsInteractable(true);
        }
        Tweens::Scale(object, {1, 1, 1}, 0.5f).SetDelay(1.3f).SetEase(Ease::OutBack).SetOwner(Owner());
    });
}

} // namespace Quorvela
