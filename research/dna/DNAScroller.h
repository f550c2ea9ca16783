#pragma once
#include "model/PlayerSkills.h"
#include "research/DNAFilter.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomSwipe;
class DNAInfo;
class DNAScrollerGroup;

// The DNA card browser: sorts a list of DNA records once (rarity highest first, position, full name in
// the culture's order, id), filters copies of them as often as the filter changes, and shows them nine
// to a page. Horizontal swipes page through three rotating pages; a page move redraws only the page
// that becomes the new neighbour. A tapped card reports the browser's copy of its record, whose
// Available already counts the copies the host has in use.
class DNAScroller : public platform::Component {
public:
    static constexpr int GROUP_SIZE = 9;
    // The horizontal spacing of the three page positions.
    static constexpr float GROUP_DISTANCE = 765.5f;
    // A card place's scale on a page.
    static constexpr float CARD_SCALE = 0.42f;

    // Layout.
    platform::SceneObject* groupHolder = nullptr;
    DNAScrollerGroup* groupA = nullptr;
    DNAScrollerGroup* groupB = nullptr;
    DNAScrollerGroup* groupC = nullptr;
    platform::SceneObject* groupLeftHolder = nullptr;
    platform::SceneObject* groupMiddleHolder = nullptr;
    platform::SceneObject* groupRightHolder = nullptr;
    platform::SceneObject* rightMostSpawnPoint = nullptr;
    platform::Text* labelNoData = nullptr;
    CustomSwipe* customSwipe = nullptr;
    platform::SceneObject* pagePortal = nullptr;

    std::vector<std::shared_ptr<DNAInfo>> dnaListTotal;
    std::vector<std::shared_ptr<DNAInfo>> dnaToShow;
    // Index in dnaToShow of the middle page's first card; a multiple of GROUP_SIZE.
    int currentGroupStartIndex = 0;
    DNAScrollerGroup* currentLeftGroup = nullptr;
    DNAScrollerGroup* currentMiddleGroup = nullptr;
    DNAScrollerGroup* currentRightGroup = nullptr;

    float animationSpeedChangeGroup = 0.45f;
    platform::Ease animationTypeChangeGroup = platform::Ease::InOutQuad;
    float scrollBlockMoveDistance = 60;
    float animationSpeedScrollBlockIn = 0.15f;
    platform::Ease animationTypeScrollBlockIn = platform::Ease::InOutQuad;
    float animationSpeedScrollBlockOut = 0.2f;
    platform::Ease animationTypeScrollBlockOut = platform::Ease::InQuad;

    bool isSwitchingPage = false;
    // The delayed calls scheduled; cancelled when the browser is disabled.
    std::vector<platform::TweenId> tweenIDs;

    // One subscriber each, assigned by the host.
    std::function<void()> OnGroupScroll;
    std::function<void(std::shared_ptr<DNAInfo>)> OnDNACardClick;

    // The browser's layout under parent; the browser's component is on the returned object.
    static DNAScroller* Build(platform::SceneObject* parent, platform::Vec2 position);

    // The caller's list is not changed.
    void Setup(const std::vector<std::shared_ptr<DNAInfo>>& list, const DNAFilter::Options& options);
    void FilterAndShowList(const DNAFilter::Options& filter);
    // 2..8 as they are, anything else ROBUSTNESS.
    static PlayerSkills ConvertFilterSkillToPlayerSkill(DNAFilter::SkillFilterType skill);

    void SetupScroller();
    void DrawGroup(DNAScrollerGroup* group, int start);
    // +1 the next page, -1 the previous one.
    void MoveGroup(int direction);
    void ScrollingBlockedAnimation(int direction);
    void PortalEffect();
    void TweenGroupsToZero();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Relay(DNAScrollerGroup* group);

    platform::ScopedSubscription swipeLeft_;
    platform::ScopedSubscription swipeRight_;
};

} // namespace Quorvela
