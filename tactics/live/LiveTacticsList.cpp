/*
 * Collects substitutions and position changes as orders, shows one row for each and passes the
 * whole collection to OnSubmit. MakeListChange sorts a change into one of two kinds, and both end
 * in Append, which reloads the list view; that asks for cells, and PlayerChangeRow draws them.
 * Init must run before rows can appear, because it makes this object the view's data source.
 * Submitting does not empty listData.
 */
#include "tactics/live/LiveTacticsList.h"

#include "core/localization/LocalizeHelper.h"
#include "match/controller/MatchController.h"
#include "ui/buttons/MainButton_Poolable.h"
#include "ui/buttons/PPMainButton.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/widgets/ShapeSprites.h"

#include "platform/engine/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"

namespace Quorvela {

namespace {
// Null stays null, so an order without a second player can be built by the same call.
LiveTacticsList::PlayerPtr Copy(const LiveTacticsList::PlayerPtr& player) {
    return player ? std::make_shared<MatchPlayer>(*player) : nullptr;
}
} // namespace

void LiveTacticsList::Init(MatchController* controller) {
    if (tacticsScroller)
        tacticsScroller->SetDataSource(this);
    if (!submit)
        return;
    // The list owns its submit button, which owns this callback.
    submit->Setup(LocalizeHelper::Get("Misc/Buttons/Submit"), [this] { OnSubmitClicked(); });
    // The button exists only once placed, so it is looked up after Setup and may be null. While it
    // is inert, SubmitChangeTutorialMatch is the way to send the orders.
    if (controller && controller->matchRunningType == MatchController::MatchRunningType::TUTORIALMATCH)
        if (auto* button = submit->PlacedPrefab()) {
            button->UpdateButtonColor(MainButtonColorPreset::GREY_DISABLED);
            button->SetIsInteractable(false);
        }
}

void LiveTacticsList::OnSubmitClicked() {
    auto* button = submit ? submit->PlacedPrefab() : nullptr;
    // The state is checked again at the click, so a greyed button submits nothing even if its
    // callback is raised.
    if (button && button->IsInteractable() && OnSubmit)
        OnSubmit(listData);
}

void LiveTacticsList::SubmitChangeTutorialMatch() {
    if (OnSubmit)
        OnSubmit(listData);
}

// Expects the players as they stand after the move. If either is now a substitute the change is a
// substitution; two players still on the pitch, or one moved to an empty slot, make a position
// change. A null p1 records nothing.
void LiveTacticsList::MakeListChange(const PlayerPtr& p1, const PlayerPtr& p2) {
    if (!p1)
        return;
    if (p1->IsSub(false) || (p2 && p2->IsSub(false)))
        AddSubToList(p1, p2);
    else
        AddPositionChangeToList(p1, p2);
}

void LiveTacticsList::AddSubToList(const PlayerPtr& p1, const PlayerPtr& p2) {
    // The one now on the bench is the one going off, whichever of the two was moved.
    LiveOrder order{.type = LiveOrderType::SUBSTITUTION};
    // p1 is tested first, so p2 is used only when MakeListChange has already found it to be a
    // non-null substitute. If A is dragged from the bench onto B, then p1 is A, p2 is B on the
    // bench, and the order reads B off, A on.
    if (p1->IsSub(false)) {
        // The flag is set on the live player before the copy is taken, so the order's snapshot
        // carries it too.
        p1->subbedOut = true;
        order.player1 = Copy(p1);
        order.player2 = Copy(p2);
    } else {
        p2->subbedOut = true;
        order.player1 = Copy(p2);
        order.player2 = Copy(p1);
    }
    Append(std::move(order));
}

void LiveTacticsList::AddPositionChangeToList(const PlayerPtr& p1, const PlayerPtr& p2) {
    LiveOrder order{.type = LiveOrderType::POSITION_CHANGE, .player1 = Copy(p1)};
    if (p2)
        order.player2 = Copy(p2);
    else
        order.position1 = p1->fieldPositionEnum;
    Append(std::move(order));
}

void LiveTacticsList::Append(LiveOrder order) {
    listData.push_back(std::move(order));
    if (tacticsScroller)
        tacticsScroller->ReloadData();
}

int LiveTacticsList::GetNumberOfCells(platform::RecyclingListView&) {
    return static_cast<int>(listData.size());
}

float LiveTacticsList::GetCellViewSize(platform::RecyclingListView&, int) {
    return ROW_HEIGHT;
}

platform::RecyclingCellView* LiveTacticsList::GetCellView(platform::RecyclingListView& list, int dataIndex,
                                                          int) {
    auto* row =
        list.GetCellView<PlayerChangeRow>(PlayerChangeRow::ROW_KIND, [](platform::SceneObject* parent) {
            return &PlayerChangeRow::Create(parent)->GetSceneObject();
        });
    if (row && dataIndex >= 0 && dataIndex < static_cast<int>(listData.size()))
        row->SetRow(listData[static_cast<std::size_t>(dataIndex)]);
    return row;
}

void PlayerChangeRow::SetRow(const LiveTacticsList::LiveOrder& order) {
    using NameType = Player::Names::NameType;
    // Names are escaped so that markup characters in them appear as text and are not read as
    // formatting.
    if (order.player1 && leftText)
        leftText->SetText(platform::RichText::Escape(order.player1->GetName(NameType::LAST)));
    if (order.player2 && rightText)
        rightText->SetText(platform::RichText::Escape(order.player2->GetName(NameType::LAST)));
    if (!icon)
        return;
    icon->SetPreserveAspect(true);
    // Two players alone do not decide the arrow: a substitution gets the round one first. After
    // that, a position change with player2 is a swap and gets the double arrow, and one without
    // gets the single arrow.
    if (order.type == LiveTacticsList::LiveOrderType::SUBSTITUTION)
        icon->SetSprite(roundArrow);
    else if (order.type == LiveTacticsList::LiveOrderType::POSITION_CHANGE && order.player2)
        icon->SetSprite(doubleArrow);
    else
        icon->SetSprite(singleArrow);
}

PlayerChangeRow* PlayerChangeRow::Create(platform::SceneObject* parent) {
    auto* root = TemplateBlocks::Root(parent, ROW_KIND, {340, LiveTacticsList::ROW_HEIGHT});
    auto* object = &root->GetSceneObject();
    auto* row = object->AddComponent<PlayerChangeRow>();
    // The background is 4 units lower than ROW_HEIGHT, 46 against 50, which leaves a gap between
    // neighbouring rows.
    TemplateBlocks::Picture(object, "background", {336, LiveTacticsList::ROW_HEIGHT - 4},
                            ShapeSprites::RoundedRect(336, 46, 10), {0.13f, 0.19f, 0.33f, 0.9f});
    // The captions mirror each other around the icon. The left one spans -163 to -33 and the right
    // one 33 to 163, while the 48 wide icon takes -24 to 24, so all fit in the 340 wide row.
    row->leftText =
        TemplateBlocks::Caption(object, "leftText", {130, 40}, 22, {-98, 0}, platform::TextAlignment::Right);
    row->rightText =
        TemplateBlocks::Caption(object, "rightText", {130, 40}, 22, {98, 0}, platform::TextAlignment::Left);
    // The arrows differ in shape, so the kind of change reads without the pictures of a release build.
    row->roundArrow = TemplateBlocks::Tinted(ShapeSprites::Circle(36, true), {0.95f, 0.65f, 0.2f, 1});
    row->doubleArrow = TemplateBlocks::Tinted(ShapeSprites::RoundedRect(48, 24, 8), {0.4f, 0.8f, 1, 1});
    row->singleArrow = TemplateBlocks::Tinted(ShapeSprites::Box(24, true), {0.4f, 0.8f, 1, 1});
    row->icon = TemplateBlocks::Picture(object, "icon", {48, 36}, row->singleArrow);
    object->SetActive(true);
    return row;
}

} // namespace Quorvela
