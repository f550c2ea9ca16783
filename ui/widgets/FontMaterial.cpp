/*
 * Sets a label's font and weight and notes the style's name in a small component on the label's
 * object, where NameOf reads it back. The name is needed because Shadow and Default have the same
 * face and weight.
 */
#include "ui/widgets/FontMaterial.h"

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"

namespace Quorvela {
namespace {

// Holds the name of the style a label shows.
class LabelMaterial : public platform::Component {
public:
    std::string name;
};

} // namespace

void FontMaterial::Apply(platform::Text* label, const FontMaterial& material) {
    if (!label)
        return;
    label->SetFont(material.font);
    label->SetBold(material.bold);
    auto& object = label->GetSceneObject();
    // An existing record is reused, so restyling replaces the name.
    auto* record = object.GetComponent<LabelMaterial>();
    if (!record)
        record = object.AddComponent<LabelMaterial>();
    record->name = material.name;
}

std::string FontMaterial::NameOf(const platform::Text* label) {
    if (!label)
        return {};
    auto* record = label->GetSceneObject().GetComponent<LabelMaterial>();
    return record ? record->name : std::string();
}

} // namespace Quorvela
