/*
 * Opens and closes one report row by writing a new height into its layout element, switching its
 * data box and swapping its icon. Taps and SetState both set the expanded flag first and then call
 * Resize, which reads it.
 */
#include "match/page/ExpandPanel.h"

#include "ui/buttons/ButtonClickBehaviour.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace Quorvela {

void ExpandPanel::Start() {
    // A SetState that ran before Start has set this flag, so a row opened early is not resized a
    // second time.
    if (_initialized)
        return;
    _initialized = true;
    Resize(false);
}

void ExpandPanel::OnEnable() {
    if (mainRowBtn)
        // The row owns its button, which owns this callback.
        mainRowBtn->OnButtonClick = [this] { ToggleExpand(); };
}

void ExpandPanel::OnDisable() {
    if (mainRowBtn)
        mainRowBtn->OnButtonClick = nullptr;
}

void ExpandPanel::SetState(bool open, bool animate) {
    _initialized = true;
    expanded = open;
    Resize(animate);
}

void ExpandPanel::ToggleExpand() {
    expanded = !expanded;
    Resize(true);
}

void ExpandPanel::Resize(bool) {
    // Without a content box an open row keeps the collapsed height, 75 by default.
    const float height = expanded && contentBox ? contentBox->SizeDelta().y : innerHeightCollapsed;
    if (expandBox) {
        expandBox->SetPreferredHeight(height);
        expandBox->SetMinHeight(height);
        if (auto* rect = expandBox->GetSceneObject().GetComponent<platform::RectTransform>())
            rect->SetSizeDelta({rect->SizeDelta().x, height});
    }
    if (dataBox)
        dataBox->SetActive(expanded);
    SetIcon();
    GetSceneObject().GetTransform().SetLocalScale({1, 1, 1});
}

void ExpandPanel::SetIcon() {
    if (!iconImage || !IsActiveAndEnabled())
        return;
    iconImage->SetSprite(expanded ? collapseIcon : expandIcon);
}

void ExpandPanel::SetImportant(bool importantOn, bool important) {
    // While the filter is on, an important row is left as it is, neither shown nor hidden.
    if (importantOn && !important)
        GetSceneObject().SetActive(false);
    else if (!importantOn)
        GetSceneObject().SetActive(true);
}

} // namespace Quorvela
