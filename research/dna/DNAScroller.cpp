/*
 * Shows a list of DNA records as pages of cards that slide sideways. Setup sorts the host's list
 * into dnaListTotal; FilterAndShowList copies the matches into dnaToShow and goes back to the
 * first page. Three card groups are reused in turn as left, middle and right page: a swipe calls
 * MoveGroup, which slides them along, redraws the one that dropped out and swaps their roles when
 * the slide ends. While isSwitchingPage is set, further swipes are ignored.
 */
#include "research/dna/DNAScroller.h"

#include "core/localization/LocalizeHelper.h"
#include "model/DNAInfo.h"
#include "research/dna/DNAScrollerGroup.h"
#include "ui/cards/DNACard_Poolable.h"
#include "ui/displays/TemplateBlocks.h"
#include "ui/scroll/CustomSwipe.h"
#include "ui/sound/SoundConfig.h"
#include "ui/widgets/WidgetSound.h"

#include "platform/engine/SceneObject.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Quorvela {
namespace {

using P = TemplateBlocks;
using platform::SceneObject;
using Skill = DNAFilter::SkillFilterType;

constexpr platform::Vec2 kPageSize{600, 700};
// Seconds the portal takes to collapse; PortalEffect subtracts it from the slide's length.
constexpr float kPortalTime = 0.2f;

DNAScrollerGroup* BuildGroup(SceneObject* parent, const std::string& name) {
    auto* object = &P::Child(parent, name, kPageSize)->GetSceneObject();
    auto* group = object->AddComponent<DNAScrollerGroup>();
    for (int i = 0; i < DNAScrollerGroup::GROUP_SIZE; ++i) {
        // Fills rows of three from the top left around the page's centre: place 0 is at (-190,
        // 232), place 4 at (0, 0) and place 8 at (190, -232).
        const platform::Vec2 at{float(i % 3 - 1) * 190, float(1 - i / 3) * 232};
        auto* place = &P::Child(object, "DNACard" + std::to_string(i), {400, 520}, at)->GetSceneObject();
        // The card keeps its full layout size of 400 by 520 and is scaled down to fit the grid.
        place->GetTransform().SetLocalScale({DNAScroller::CARD_SCALE, DNAScroller::CARD_SCALE, 1});
        group->dnaCards[i] = place->AddComponent<PPDNACard>();
    }
    return group;
}

// The skill may stand in any of the three ranks. A record without a skill set has no skill, so it
// fails every skill condition.
bool HasSkill(const DNAInfo& record, PlayerSkills skill) {
    const auto* set = record.SkillSet.get();
    return set && (set->PrimarySkill.SkillType == skill || set->SecondarySkill.SkillType == skill ||
                   set->TernarySkill.SkillType == skill);
}

} // namespace

DNAScroller* DNAScroller::Build(SceneObject* parent, platform::Vec2 position) {
    auto* viewport =
        &P::Child(parent, "dnaScroller", {kPageSize.x + 40, kPageSize.y + 20}, position)->GetSceneObject();
    // Only the middle page shows; the neighbours wait outside the clip.
    viewport->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.15f});
    viewport->AddComponent<platform::Mask>();
    // Behind the pages: a swipe that starts between cards lands here; one that starts on a card is
    // relayed by the card.
    auto* swipeArea =
        &P::Child(viewport, "CustomSwipe", {kPageSize.x + 40, kPageSize.y + 20})->GetSceneObject();
    // Fully transparent: it is there to catch the pointer, not to be seen.
    swipeArea->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    auto* swipe = swipeArea->AddComponent<CustomSwipe>();
    auto* holder = &P::Child(viewport, "GroupHolder", kPageSize)->GetSceneObject();
    auto* scroller = viewport->AddComponent<DNAScroller>();
    scroller->customSwipe = swipe;
    scroller->groupHolder = holder;
    scroller->groupLeftHolder =
        &P::Child(holder, "GroupLeftHolder", kPageSize, {-GROUP_DISTANCE, 0})->GetSceneObject();
    scroller->groupMiddleHolder = &P::Child(holder, "GroupMiddleHolder", kPageSize)->GetSceneObject();
    scroller->groupRightHolder =
        &P::Child(holder, "GroupRightHolder", kPageSize, {GROUP_DISTANCE, 0})->GetSceneObject();
    // One step beyond the right page: a new right page slides in from here, and on the way back
    // the old one slides out to here.
    scroller->rightMostSpawnPoint =
        &P::Child(holder, "RightMostSpawnPoint", kPageSize, {2 * GROUP_DISTANCE, 0})->GetSceneObject();
    scroller->groupA = BuildGroup(scroller->groupLeftHolder, "GroupA");
    scroller->groupB = BuildGroup(scroller->groupMiddleHolder, "GroupB");
    scroller->groupC = BuildGroup(scroller->groupRightHolder, "GroupC");
    // Hidden until SetupScroller finds nothing to show.
    scroller->labelNoData = P::Caption(viewport, "LabelNoData", {kPageSize.x - 40, 200}, 34);
    scroller->labelNoData->GetSceneObject().SetActive(false);
    auto* portal = P::Picture(viewport, "PagePortal", {24, kPageSize.y}, nullptr, {0.55f, 0.85f, 1, 0.8f});
    scroller->pagePortal = &portal->GetSceneObject();
    scroller->pagePortal->SetActive(false);
    return scroller;
}

void DNAScroller::OnEnable() {
    if (pagePortal)
        pagePortal->SetActive(false);
    if (customSwipe) {
        // The finger moved right: the page before; moved left: the page after.
        swipeLeft_ = customSwipe->OnSwipeLeft.Subscribe([this] {
            if (!isSwitchingPage)
                MoveGroup(-1);
        });
        swipeRight_ = customSwipe->OnSwipeRight.Subscribe([this] {
            if (!isSwitchingPage)
                MoveGroup(+1);
        });
    }
    // The click callback is set on all three groups, since each of them becomes the middle page in
    // turn.
    for (auto* group : {groupA, groupB, groupC})
        Relay(group);
}

void DNAScroller::OnDisable() {
    // Dropped here because OnEnable subscribes anew each time; kept, they would answer one swipe
    // twice.
    swipeLeft_.Reset();
    swipeRight_.Reset();
    for (auto id : tweenIDs)
        platform::Tweens::Cancel(id);
}

// The browser owns its pages, which own this callback.
void DNAScroller::Relay(DNAScrollerGroup* group) {
    // OnDNACardClick is looked up at the click, so the host may assign it after the pages are
    // wired, as the picker does.
    if (group)
        group->OnDNACardClick = [this](std::shared_ptr<DNAInfo> record) {
            if (OnDNACardClick)
                OnDNACardClick(std::move(record));
        };
}

void DNAScroller::Setup(const std::vector<std::shared_ptr<DNAInfo>>& list,
                        const DNAFilter::Options& options) {
    // Holds the sort keys beside the record, so each name is built once and not at every
    // comparison.
    struct Keyed {
        int rarity;
        int position;
        std::string name;
        std::shared_ptr<DNAInfo> record;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    // Null entries are dropped here, which lets the filter use every record in dnaListTotal
    // unchecked.
    for (const auto& record : list)
        if (record)
            keyed.push_back({static_cast<int>(record->Rarity), record->PositionInt,
                             record->GetName(Player::Names::NameType::FULL), record});
    const auto& culture = platform::Localization::Instance().CurrentCulture();
    // Highest rarity first, then position in ascending order, then full name by the current
    // language's rules, and last the ID, so that equal names still have a fixed order. The sort is
    // stable: records with the same ID stay in the host's order.
    std::ranges::stable_sort(keyed, [&culture](const Keyed& a, const Keyed& b) {
        if (a.rarity != b.rarity)
            return a.rarity > b.rarity;
        if (a.position != b.position)
            return a.position < b.position;
        if (const int order = culture.Compare(a.name, b.name); order != 0)
            return order < 0;
        return a.record->ID < b.record->ID;
    });
    dnaListTotal.clear();
    dnaListTotal.reserve(keyed.size());
    for (auto& entry : keyed)
        dnaListTotal.push_back(std::move(entry.record));
    // The sorted list is left as it is from here on; each later filter change starts from it
    // again.
    FilterAndShowList(options);
}

// Rebuilds dnaToShow from the full list, keeping the sorted order. A record has to meet every
// condition; without options the default ones apply.
void DNAScroller::FilterAndShowList(const DNAFilter::Options& options) {
    const DNAFilter::FilterOptions defaults;
    const auto& filter = options ? *options : defaults;
    dnaToShow.clear();
    dnaToShow.reserve(dnaListTotal.size());
    std::vector<PlayerSkills> required;
    // ANY is left out here because the conversion below would turn it into a demand for
    // ROBUSTNESS.
    for (Skill skill : {filter.skillA, filter.skillB, filter.skillC})
        if (skill != Skill::ANY)
            required.push_back(ConvertFilterSkillToPlayerSkill(skill));
    for (const auto& source : dnaListTotal) {
        const auto& record = *source;
        const int rarity = static_cast<int>(record.Rarity);
        // Both rarity limits are inclusive. Available is compared before the copies in use are
        // taken off.
        if (rarity < filter.rarityMin || rarity > filter.rarityMax || record.Available < filter.owned)
            continue;
        if (filter.playerType == DNAFilter::PlayerType::GOALKEEPER && !record.IsGoalKeeper)
            continue;
        if (filter.playerType == DNAFilter::PlayerType::OUTFIELDER && record.IsGoalKeeper)
            continue;
        // A record without a personality counts as NONE, which is what the neutral choice asks
        // for.
        const auto personality =
            record.Personality ? record.Personality->type : Player::PersonalityType::NONE;
        using M = DNAFilter::MentalityFilterType;
        if ((filter.mentality == M::NEUTRAL && personality != Player::PersonalityType::NONE) ||
            (filter.mentality == M::PROTECTIVE && personality != Player::PersonalityType::PROTECTIVE) ||
            (filter.mentality == M::BRUTAL && personality != Player::PersonalityType::BRUTAL))
            continue;
        // All chosen skills are needed, in whichever rank; with none chosen the list is empty and
        // every record passes.
        if (!std::ranges::all_of(required, [&record](PlayerSkills skill) { return HasSkill(record, skill); }))
            continue;
        // A clone, because Available is lowered below. On the shared record the deduction would
        // reach the host's data and add up with every filter change.
        dnaToShow.push_back(source->Clone());
    }
    // Copies the host already uses come off the first record of that DNA.
    for (const auto& [id, count] : filter.excludedDNAs) {
        // Records already filtered out are not found and need no deduction. With 3 available and 2
        // in use the clone keeps 1; with 2 available and 2 in use it leaves the list.
        auto it = std::ranges::find_if(dnaToShow, [id](const auto& record) { return record->ID == id; });
        if (it == dnaToShow.end())
            continue;
        (*it)->Available -= count;
        if ((*it)->Available <= 0)
            dnaToShow.erase(it);
    }
    SetupScroller();
}

// Values 2 to 8 are cast straight across, so both enums must agree on them; any other value
// becomes ROBUSTNESS.
PlayerSkills DNAScroller::ConvertFilterSkillToPlayerSkill(Skill skill) {
    const int value = static_cast<int>(skill);
    return value >= 2 && value <= 8 ? static_cast<PlayerSkills>(value) : PlayerSkills::ROBUSTNESS;
}

// Puts the browser back on its first page after every filter change, whatever page and group order
// it had before.
void DNAScroller::SetupScroller() {
    if (labelNoData) {
        labelNoData->GetSceneObject().SetActive(dnaToShow.empty());
        // An empty source list and a filter without matches get different texts.
        if (dnaToShow.empty())
            labelNoData->SetText(LocalizeHelper::Get(dnaListTotal.empty() ? "Players/No DNA left text"
                                                                          : "Players/No players found text"));
    }
    // Earlier page moves may have left the groups in other holders, so each goes back to its own
    // before the roles are assigned again.
    if (groupA && groupLeftHolder)
        groupA->GetSceneObject().SetParent(groupLeftHolder);
    if (groupB && groupMiddleHolder)
        groupB->GetSceneObject().SetParent(groupMiddleHolder);
    if (groupC && groupRightHolder)
        groupC->GetSceneObject().SetParent(groupRightHolder);
    currentGroupStartIndex = 0;
    // Only the middle and right pages are drawn. Nothing lies before the first page, and the first
    // step forward redraws groupA as the new right page.
    DrawGroup(groupB, 0);
    DrawGroup(groupC, GROUP_SIZE);
    currentLeftGroup = groupA;
    currentMiddleGroup = groupB;
    currentRightGroup = groupC;
}

// Fills a group with the records from start on. The start may be negative or past the end, as for
// the page before the first or after the last; places without a record stay empty.
void DNAScroller::DrawGroup(DNAScrollerGroup* group, int start) {
    if (!group)
        return;
    DNAScrollerGroup::Places places;
    for (int i = 0; i < GROUP_SIZE; ++i) {
        const int index = start + i;
        if (index >= 0 && index < static_cast<int>(dnaToShow.size()))
            places[i] = dnaToShow[index];
    }
    // Cards relay their pointer events to the swipe area, so a swipe may start on a card. The weak
    // handle makes the handlers do nothing once that area is gone, or if there was none.
    auto swipe = customSwipe ? customSwipe->WeakThis<CustomSwipe>() : platform::Weak<CustomSwipe>();
    group->Setup(
        places,
        [swipe](platform::PointerEventData& event) {
            if (auto* s = swipe.Get())
                s->OnDrag(event);
        },
        [swipe](platform::PointerEventData& event) {
            if (auto* s = swipe.Get())
                s->OnPointerDown(event);
        },
        [swipe](platform::PointerEventData& event) {
            if (auto* s = swipe.Get())
                s->OnPointerUp(event);
        });
}

// Moves one page forward (+1) or back (-1). The start index changes at once, while the left,
// middle and right roles change only when the slide is over.
void DNAScroller::MoveGroup(int direction) {
    isSwitchingPage = true;
    const int count = static_cast<int>(dnaToShow.size());
    // With pages of 9 and 20 records, the starts are 0, 9 and 18. At 18 a step forward is blocked,
    // as 18 + 9 is not below 20; at 0 a step back is blocked, as 0 - 9 is negative.
    if ((direction >= 1 && currentGroupStartIndex + GROUP_SIZE >= count) ||
        (direction < 0 && currentGroupStartIndex - GROUP_SIZE < 0)) {
        ScrollingBlockedAnimation(direction);
        return;
    }
    const bool forward = direction >= 1;
    currentGroupStartIndex += forward ? GROUP_SIZE : -GROUP_SIZE;
    PortalEffect();
    WidgetSound::Play(&SoundConfig::generalBrowse);
    if (OnGroupScroll)
        OnGroupScroll();
    // The roles are copied now because the delayed callbacks below rotate them from the state
    // before the move.
    auto* left = currentLeftGroup;
    auto* middle = currentMiddleGroup;
    auto* right = currentRightGroup;
    platform::TweenHandle call;
    if (forward) {
        // The pages change holder but keep their place on screen, so bringing their local x to 0
        // is what slides them over.
        middle->GetSceneObject().SetParent(groupLeftHolder, true);
        right->GetSceneObject().SetParent(groupMiddleHolder, true);
        // The old left page is reused as the new right one. It is put at the spawn point first, so
        // it comes in from the right and does not cross the visible page.
        left->GetSceneObject().SetParent(groupRightHolder);
        left->GetSceneObject().GetTransform().SetPosition(rightMostSpawnPoint->GetTransform().Position());
        TweenGroupsToZero();
        // Drawn at the start of the slide, outside the clip, so its cards are ready for the next
        // step.
        DrawGroup(left, currentGroupStartIndex + GROUP_SIZE);
        // Fires when the slide is due to end. Only then do the roles fit the holders, and the next
        // swipe is let through.
        call = platform::Tweens::DelayedCall(
            animationSpeedChangeGroup,
            [this, left, middle, right] {
                currentLeftGroup = middle;
                currentMiddleGroup = right;
                currentRightGroup = left;
                isSwitchingPage = false;
            },
            WeakThis<DNAScroller>());
    } else {
        middle->GetSceneObject().SetParent(groupRightHolder, true);
        left->GetSceneObject().SetParent(groupMiddleHolder, true);
        // The old right page leaves to the right and keeps its cards while it moves; it becomes
        // the new left page only after the slide.
        right->GetSceneObject().SetParent(rightMostSpawnPoint, true);
        TweenGroupsToZero();
        call = platform::Tweens::DelayedCall(
            animationSpeedChangeGroup,
            [this, left, middle, right] {
                // Now out of view, the page jumps to the left holder and is drawn with the records
                // before the current page. If the move ended on the first page, the start is
                // negative and the page stays empty.
                right->GetSceneObject().SetParent(groupLeftHolder);
                right->GetSceneObject().GetTransform().SetLocalPosition({0, 0, 0});
                DrawGroup(right, currentGroupStartIndex - GROUP_SIZE);
                currentRightGroup = middle;
                currentMiddleGroup = left;
                currentLeftGroup = right;
                isSwitchingPage = false;
            },
            WeakThis<DNAScroller>());
    }
    // Kept so that OnDisable can cancel the call.
    tweenIDs.push_back(call.Id());
}

// Answers a swipe past either end: the holder with all pages moves a little way and comes back.
// isSwitchingPage is cleared only after the return, or at once if there is no holder to move.
void DNAScroller::ScrollingBlockedAnimation(int direction) {
    if (!groupHolder) {
        isSwitchingPage = false;
        return;
    }
    auto owner = WeakThis<DNAScroller>();
    // The sign is turned round because pages move against the direction: for a positive distance,
    // a blocked step forward nudges them left, as a real one would.
    platform::Tweens::MoveLocalX(groupHolder, scrollBlockMoveDistance * static_cast<float>(-direction),
                                 animationSpeedScrollBlockIn)
        .SetEase(animationTypeScrollBlockIn)
        .SetOwner(owner)
        .OnComplete([this, owner] {
            platform::Tweens::MoveLocalX(groupHolder, 0, animationSpeedScrollBlockOut)
                .SetEase(animationTypeScrollBlockOut)
                .SetOwner(owner)
                .OnComplete([this] { isSwitchingPage = false; });
        });
}

// Shows a narrow strip of light while the pages slide, then squeezes it to nothing.
void DNAScroller::PortalEffect() {
    if (!pagePortal)
        return;
    pagePortal->SetActive(true);
    // The last run left the width at 0, so the scale has to be restored first.
    pagePortal->GetTransform().SetLocalScale({1, 1, 1});
    auto owner = WeakThis<DNAScroller>();
    // The collapse begins early enough to end with the slide: for a slide of 0.5 seconds it would
    // start at 0.3 and take 0.2.
    auto call = platform::Tweens::DelayedCall(
        animationSpeedChangeGroup - kPortalTime,
        [this, owner] {
            if (!pagePortal)
                return;
            platform::Tweens::Scale(pagePortal, {0, 1, 1}, kPortalTime)
                .SetEase(platform::Ease::OutQuad)
                .SetOwner(owner)
                .OnComplete([this] { pagePortal->SetActive(false); });
        },
        owner);
    tweenIDs.push_back(call.Id());
}

// Slides every group to the middle of its present holder, so MoveGroup has to assign the new
// holders before calling this.
void DNAScroller::TweenGroupsToZero() {
    for (auto* group : {groupA, groupB, groupC})
        if (group)
            platform::Tweens::MoveLocalX(&group->GetSceneObject(), 0, animationSpeedChangeGroup)
                .SetEase(animationTypeChangeGroup);
}

} // namespace Quorvela
