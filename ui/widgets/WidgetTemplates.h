#pragma once
#include "platform/engine/Math.h"

#include <string>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class CustomButton;

// The look of the pooled widgets and of the in-scene button, built in code: rounded fills in the
// preset colours, captions in DejaVu, box and circle pictures. RegisterAll registers the widget
// templates under "PoolablePrefabs/" by the names the widget table uses.
class WidgetTemplates {
public:
    static constexpr char MAIN_BUTTON[] = "MainButton";
    static constexpr char MAIN_BUTTON_DIVIDED[] = "MainButtonDivided";
    static constexpr char FORM_BUTTON_CHECK_BOX[] = "FormButtonCheckBox";
    static constexpr char FORM_BUTTON_RADIO[] = "FormButtonRadio";

    static void RegisterAll();

    static platform::SceneObject* BuildMainButton(platform::SceneObject* parent);
    static platform::SceneObject* BuildMainButtonDivided(platform::SceneObject* parent);
    static platform::SceneObject* BuildFormButtonCheckBox(platform::SceneObject* parent);
    static platform::SceneObject* BuildFormButtonRadio(platform::SceneObject* parent);

    // An in-scene button for a screen's layout, named and sized as given, with a caption. Without
    // input it is only a look (the confirm face of the main buttons).
    static CustomButton* BuildCustomButton(platform::SceneObject* parent, const std::string& name,
                                           platform::Vec2 size, bool withInput = true);
};

} // namespace Quorvela
