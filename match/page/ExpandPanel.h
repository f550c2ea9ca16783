#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Image;
class LayoutElement;
class RectTransform;
class SceneObject;
} // namespace platform

namespace Quorvela {

class ButtonClickBehaviour;

// One collapsible row of the match report: a title box that is always shown and a data box that shows
// when the row is open. A tap on the row opens or closes it; the change of height is immediate.
class ExpandPanel : public platform::Component {
public:
    bool expanded = false;
    float innerHeightCollapsed = 75;
    float collapseSpeed = 0.4f; // kept with the row; the change is immediate
    ButtonClickBehaviour* mainRowBtn = nullptr;
    platform::Image* iconImage = nullptr;
    platform::LayoutElement* expandBox = nullptr;
    platform::RectTransform* contentBox = nullptr;
    platform::SceneObject* titleBox = nullptr;
    platform::SceneObject* dataBox = nullptr;
    platform::SpritePtr expandIcon;
    platform::SpritePtr collapseIcon;

    void SetState(bool open, bool animate);
    void ToggleExpand();
    void Resize(bool animate);
    // Hidden when only important rows show and this one is not; shown again when all rows show.
    void SetImportant(bool importantOn, bool important);
    void SetIcon();
    bool Initialized() const { return _initialized; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _initialized = false;
};

} // namespace Quorvela
