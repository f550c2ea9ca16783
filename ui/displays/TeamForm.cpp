/*
 * Turns a text of results into a row of images. ShowForm clears the holder, has MarkersFor choose
 * letters and alphas, and builds one image for each marker from left to right. Start and SetForm
 * both end in ShowForm.
 */
#include "ui/displays/TeamForm.h"

#include "ui/helpers/UtilityFunctions.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cctype>

namespace Quorvela {

// For "WWDL" with limit 3, start is 1 and k is 2, giving W at 0.25, D at 0.625 and L at 1. An
// empty form or a limit of 0 or less gives no markers.
std::vector<TeamForm::Marker> TeamForm::MarkersFor(const std::string& form, int limit) {
    int length = static_cast<int>(form.size());
    int start = std::max(0, length - std::max(limit, 0));
    int k = length - start - 1;
    std::vector<Marker> markers;
    for (int i = 0; start + i < length; ++i) {
        // Lower case letters count too. The unsigned char cast is needed because toupper is
        // undefined for negative values other than EOF.
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(form[start + i])));
        Marker marker;
        marker.type = c == 'D' || c == 'L' ? c : 'W';
        // With one result there is no range to spread over; it is the newest, so it shows fully.
        marker.alpha = k > 0 ? static_cast<float>(i) / static_cast<float>(k) * 0.75f + 0.25f : 1.0f;
        markers.push_back(marker);
    }
    return markers;
}

void TeamForm::Start() {
    if (loadOnStart)
        ShowForm(formString);
}

void TeamForm::SetForm(const std::string& form, int newLimit) {
    // The new limit stays in force for later ShowForm calls.
    limit = newLimit;
    ShowForm(form);
}

const platform::SpritePtr& TeamForm::GetElem(char type) const {
    if (type == 'D')
        return d;
    if (type == 'L')
        return l;
    return w;
}

void TeamForm::SetElemSprite(platform::Image* marker, char type, float alpha) {
    if (!marker)
        return;
    marker->SetSprite(GetElem(type));
    marker->SetColor({1, 1, 1, alpha});
}

void TeamForm::clearTransform(platform::SceneObject* parent) {
    TransformExtension::Clear(parent);
}

void TeamForm::ShowForm(const std::string& form) {
    auto* holder = GetSceneObject().Find(FORM_HOLDER);
    if (!holder) {
        auto* rect = platform::RectTransform::Create(FORM_HOLDER, &GetSceneObject());
        rect->Stretch();
        holder = &rect->GetSceneObject();
    }
    // Markers of an earlier call go first, or the rows would pile up.
    clearTransform(holder);
    auto markers = MarkersFor(form, limit);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        auto* rect = platform::RectTransform::Create(std::string(1, markers[i].type), holder);
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetSizeDelta({markerSize, markerSize});
        // With the default size 40 and spacing 8, markers start at 0, 48, 96 and so on.
        rect->SetAnchoredPosition({static_cast<float>(i) * (markerSize + markerSpacing), 0});
        auto* image = rect->GetSceneObject().AddComponent<platform::Image>();
        image->SetRaycastTarget(false);
        SetElemSprite(image, markers[i].type, markers[i].alpha);
    }
}

} // namespace Quorvela
