#pragma once
#include "tactics/TacticsSave.h"

#include "platform/engine/Component.h"
#include "platform/engine/Json.h"

#include <functional>

namespace platform {
class Slider;
}

namespace Quorvela {

class LineRendererProt;
class SliderTooltip;
class TacticsField;

// The mentality slider beside a pitch: seven whole values, 1 Catenaccio to 7 All out attack. Each new
// value lays the pitch out in that stance, shows its caption, shifts the brutality zones, redraws the
// protection lines and is handed to OnChange. Letting go on a changed value sends it to the game server
// ("tactics/set-mentality"), except in the live tactics editor, which sends OnChange's values with its
// own orders; a refused or failed save puts the slider back on the mentality the server holds. The host calls
// SetUpSlider once, then StartSliderValue with the club's mentality. Main thread only.
class SliderEvents : public platform::Component {
public:
    static constexpr char SET_MENTALITY[] = "tactics/set-mentality";

    struct BrutFieldOffset {
        float center, wing;
    };
    // "_CenterOffset" and "_WingOffset" of a mentality; 0 for values outside 1 to 7.
    static BrutFieldOffset OffsetFor(int mentality);

    // Layout.
    TacticsField* tacticsField = nullptr;
    SliderTooltip* tooltip = nullptr;
    platform::Slider* slider = nullptr;
    std::function<void(int)> OnChange;

    bool firstTimeSkipped = false;
    int savedSliderVal = 0;
    int currentSliderVal = 0;
    bool isLiveMatch = false;

    void SetUpSlider(bool liveMatch);
    // The club's mentality, applied without being sent.
    void StartSliderValue(int val);
    void ShowTooltip();
    void DisableSlider();

    // `shownBefore`: the mentality the slider showed before this change.
    void SaveMentality(int ment, int shownBefore);
    void SetValueSucces(const platform::Json& reply);
    void CalculateBrutFieldOffset(int mentality);

private:
    void OnValueChanged(int value);
    void OnPointerReleased();

    LineRendererProt* lineRendererProt_ = nullptr;
    TacticsSave save_{SET_MENTALITY, "mentality"};
};

} // namespace Quorvela
