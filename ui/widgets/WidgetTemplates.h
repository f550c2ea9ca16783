#pragma once
#include "platform/engine/Math.h"

#include <string>

namespace platform {
class SceneObject;
}

namespace Quorvela {

class CustomButton;
class CustomButtonDivided;

// The look of the pooled widgets and of the in-scene button, built in code: rounded fills in the
// preset colours, captions in DejaVu, box and circle pictures. RegisterAll registers the widget
// templates under "PoolablePrefabs/" by the names the widget table uses.
class WidgetTemplates {
public:
    static constexpr char MAIN_BUTTON[] = "MainButton";
    static constexpr char MAIN_BUTTON_DIVIDED[] = "MainButtonDivided";
    static constexpr char FORM_BUTTON_CHECK_BOX[] = "FormButtonCheckBox";
    static constexpr char FORM_BUTTON_RADIO[] = "FormButtonRadio";
    // How far an in-scene button's caption stands in from its left and right edges.
    static constexpr float BUTTON_LABEL_INSET = 24;

    static void RegisterAll();
    // Registers the templates that nothing has registered yet (the pool does this when it wakes, so a
    // template registered elsewhere for a kind is kept).
    static void RegisterMissing();

    static platform::SceneObject* BuildMainButton(platform::SceneObject* parent);
    static platform::SceneObject* BuildMainButtonDivided(platform::SceneObject* parent);
    static platform::SceneObject* BuildFormButtonCheckBox(platform::SceneObject* parent);
    static platform::SceneObject* BuildFormButtonRadio(platform::SceneObject* parent);

    // An in-scene button for a screen's layout, named and sized as given, with a caption. Without
    // input it is only a look (the confirm face of the main buttons).
    static CustomButton* BuildCustomButton(platform::SceneObject* parent, const std::string& name,
                                           platform::Vec2 size, bool withInput = true);
    // A two-part in-scene button: the left part takes leftShare of the width, the right part the rest
    // and is drawn over the seam.
    static CustomButtonDivided* BuildCustomButtonDivided(platform::SceneObject* parent,
                                                         const std::string& name, platform::Vec2 size,
                                                         float leftShare = 0.65f);
};

} // namespace Quorvela
