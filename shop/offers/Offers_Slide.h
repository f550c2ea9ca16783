#pragma once
#include "ui/navigation/Slide.h"

#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

class CustomButton;

// The free-offers slide of the OFFERS page: a header and two entries, rewarded videos and the offerwall,
// each with a button that does nothing but press (the working entries are the shop's special-offer
// cards). It loads no data.
class Offers_Slide : public Slide {
public:
    // The page that hosts it: a plain page with this one slide.
    static constexpr char PAGE_LOAD_PATH[] = "Offers_Page";

    CustomButton* videoButton = nullptr;
    CustomButton* tasksButton = nullptr;
    platform::Text* header = nullptr;
    platform::Text* videoText = nullptr;
    platform::Text* wallText = nullptr;

    static void RegisterTemplate();
    std::string GetSlideName() override;

protected:
    void OnEnable() override;

private:
    bool filled_ = false;
};

} // namespace Quorvela
