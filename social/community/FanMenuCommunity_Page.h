#pragma once
#include "ui/navigation/GamePage.h"
#include "ui/navigation/Slide.h"

#include <string>

namespace platform {
class FadeGroup;
class Image;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;

// The community page (FANZONE_COMMUNITY): a plain page with one slide.
class FanMenuCommunity_Page : public GamePage {
public:
    static constexpr char LOAD_PATH[] = "FanMenuCommunity_Page";
    static void RegisterTemplate();
    static platform::SceneObject* Build(platform::SceneObject* parent);
};

// The game's news page and debate group on the social network, each with its text and button; opened in
// the network's app when it is installed, else on the web. The addresses are build settings.
class FanMenuCommunity_Slide : public Slide {
public:
    platform::SceneObject* frameHolder = nullptr;
    platform::FadeGroup* frameCanvas = nullptr;
    CustomButton* news = nullptr;
    CustomButton* engDebate = nullptr;
    platform::Text* gameNewsText = nullptr;
    platform::Text* engDebateText = nullptr;
    platform::Image* imageDebateFlag = nullptr;

    std::string gameNewsLink;
    std::string debateGroupLink;

    std::string GetSlideName() override;
    void RenderPage();
    void OpenNews();
    void OpenDebateGroup();
    // The address a button opens: the app form when the app is installed, else the web form, then the id.
    static std::string Address(bool group, bool appInstalled, const std::string& id);

protected:
    void OnEnable() override;
};

} // namespace Quorvela
