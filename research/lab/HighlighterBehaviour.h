#pragma once
#include "research/lab/IHighlighter.h"

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Weak.h"

#include <vector>

namespace Quorvela {

// Radio-button behaviour over a group of items: a tap highlights that item alone; a second tap on the
// highlighted item, or a tap on an item that cannot be highlighted, clears the highlight and runs the
// item's own action. It listens to the items' tap actions while enabled.
template <class Member> class HighlighterBehaviour : public platform::Component {
public:
    // Set in the layout (or by FillGroupFromChildren).
    std::vector<Member*> _highlighterGroup;
    // -1 for none; the first member's index before the first tap or reset.
    int currentHighlighted = 0;
    // The action added to each member's tap action, by member.
    std::vector<platform::EventHandle> _highlighterInteractDelegate;

    void UpdateHighlighting(int index) {
        if (index < 0 || index >= static_cast<int>(_highlighterGroup.size()) || !_highlighterGroup[index])
            return;
        UnHighlightAll();
        Member* member = _highlighterGroup[index];
        if (!member->CanBeHighlighted() || index == currentHighlighted) {
            currentHighlighted = -1;
            member->EntityBehaviour();
            return;
        }
        member->Highlight();
        currentHighlighted = index;
    }

    void ResetHighlighting() {
        currentHighlighted = -1;
        UnHighlightAll();
    }

    // Layout time: every descendant's member component, depth first in child order.
    void FillGroupFromChildren() {
        _highlighterGroup.clear();
        for (const auto& child : GetSceneObject().Children())
            child->GetComponentsInChildren(_highlighterGroup, true);
    }

protected:
    void OnEnable() override {
        attached_.clear();
        _highlighterInteractDelegate.clear();
        for (std::size_t i = 0; i < _highlighterGroup.size(); ++i) {
            Member* member = _highlighterGroup[i];
            if (!member) {
                _highlighterInteractDelegate.push_back(0);
                attached_.emplace_back();
                continue;
            }
            // Removed again in OnDisable, which runs before this component goes.
            _highlighterInteractDelegate.push_back(
                member->InteractAction().Add([this, i] { UpdateHighlighting(static_cast<int>(i)); }));
            attached_.push_back(member->template WeakThis<Member>());
        }
    }

    void OnDisable() override {
        for (std::size_t i = 0; i < attached_.size(); ++i)
            if (auto* member = attached_[i].Get())
                member->InteractAction().Remove(_highlighterInteractDelegate[i]);
        attached_.clear();
    }

private:
    void UnHighlightAll() {
        for (Member* member : _highlighterGroup)
            if (member)
                member->UnHighlight();
    }

    std::vector<platform::Weak<Member>> attached_;
};

} // namespace Quorvela
