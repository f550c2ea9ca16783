#pragma once
#include "tactics/TacticsSave.h"

#include "platform/engine/Component.h"
#include "platform/engine/Json.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Image;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;

// The attacking-style selector of the advanced tactics: six styles stepped through with two arrows,
// each step saved on the game server at once. Also owns the club's tactics record that every tactics
// reply carries.
class TacticsStyle : public platform::Component {
public:
    static constexpr int STYLE_COUNT = 6;
    static constexpr char SET_ATTACKING_STYLE_CALL[] = "tactics/set-attacking-style";

    // The "tactics" object of a tactics reply. Every field is 0 until read.
    class Tactics {
    public:
        int mentality = 0;
        int playingStyle = 0;
        int focusSide = 0;
        std::int64_t captain = 0;
        std::int64_t corners = 0;
        std::int64_t penalty = 0;
        std::int64_t freekick = 0;
    };

    // Layout.
    platform::Text* text_Style = nullptr;
    std::vector<platform::Image*> image_Attacks;
    std::vector<platform::Image*> indicators;
    platform::SpritePtr indicatorOn;
    platform::SpritePtr indicatorOff;
    CustomButton* button_Left = nullptr;
    CustomButton* button_Right = nullptr;

    int CurrentStyleIndex() const { return _currentStyleIndex; }

    // A new record from the object; never throws.
    static std::shared_ptr<Tactics> TacticsFromToken(const platform::Json& token);
    // Reads the keys in order, each only when present and not null; a value of the wrong kind ends the
    // reading there (logged), keeping what was read before it.
    static void TacticsFromJTokenConstructor(const platform::Json& token, Tactics& tactics);
    // The style one arrow step away: past 6 comes 1, before 1 comes 6.
    static int WrapStyle(int style);

    void InitStyle(const Tactics& tactics);
    void SetStyleIndicator(int style);
    void ChangeStyle(int increment);
    // `shownBefore`: the style shown before this step; a refused or failed save shows the server's again.
    void SavePlayingStyle(int style, int shownBefore);

private:
    void ShowStyle(int style);

    int _currentStyleIndex = 0;
    TacticsSave save_{SET_ATTACKING_STYLE_CALL, "attacking_style"};
};

} // namespace Quorvela
