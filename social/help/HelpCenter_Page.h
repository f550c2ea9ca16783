#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include <string>

namespace platform {
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;

// The help centre page (HELP_CENTER): a plain page with one slide.
class HelpCenter_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "HelpCenter_Page";
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// Four buttons into the customer-support site: its articles for the guide and questions, its contact form
// for faults and payments. No server call, no state.
class HelpCenter_Slide : public Slide {
public:
    platform::Text* header = nullptr;
    CustomButton* btnUserGuide = nullptr;
    CustomButton* btnAskAQuestion = nullptr;
    CustomButton* btnReportBug = nullptr;
    CustomButton* btnProblemsWithPayment = nullptr;

    std::string GetSlideName() override;
    // The support site's base address (a build setting) + "/a/quorvela/".
    static std::string ArticleHome();
    // The article home + "?contact=1".
    static std::string ContactForm();

protected:
    // Replaces the base slide's: this slide does not follow page-data events.
    void OnEnable() override;
};

} // namespace Quorvela
