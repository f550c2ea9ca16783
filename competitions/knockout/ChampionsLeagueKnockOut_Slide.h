#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <string>
#include <vector>

namespace platform {
class Text;
}

namespace Quorvela {

class CLMatchScrollerController;
class KnockOutScroller;

// The champions-league bracket: the groups, then the round of 16 to the final, filled once from the
// reply the hub handed over, a tenth of a second after the slide is enabled.
class ChampionsLeagueKnockOut_Slide : public Slide {
public:
    static constexpr float LOAD_DELAY = 0.1f;
    static constexpr int COLUMNS = 5;

    KnockOutScroller* knockOutScroller = nullptr;
    std::vector<CLMatchScrollerController*> controllers;
    platform::Text* errorLabel = nullptr;

    std::string GetSlideName() override;
    void LoadData();
    void SetupPage(const platform::Json& data);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quorvela
