#pragma once

namespace platform {
class SceneObject;
}

namespace Quorvela {

class SliderEvents;
class TacticsField;
class TacticsPlayerBox;

// The pitch's layout, built in code: the pitch with its six rows and their centre sub-rows, the 27
// slots, the bench, the strength display, the overlay toggle and the presets button, every part named
// after the pitch's field that holds it ("Inner/row_Midfielders/row_Midfielders_Center/MCL").
class TacticsFieldTemplate {
public:
    static constexpr char PATH[] = "Prefabs/TacticsField";
    static constexpr float WIDTH = 640;
    static constexpr float HEIGHT = 980;

    // A wired pitch under the parent, waiting for its host's InitField.
    static TacticsField* Build(platform::SceneObject* parent);
    // One token, as the pitch creates them on its slots.
    static TacticsPlayerBox* BuildToken(platform::SceneObject* parent);
    // The mentality slider of a pitch under the parent: a vertical track of the seven values with its
    // caption to the left ("MentalitySlider/Slider", "MentalitySlider/Caption"), the caption hidden.
    // The host calls SetUpSlider.
    static SliderEvents* BuildMentalitySlider(platform::SceneObject* parent, TacticsField* field);
    // Registers Build under PATH.
    static void Register();
};

} // namespace Quorvela
