#pragma once
#include "ui/navigation/Slide.h"

#include "platform/engine/Json.h"

#include <string>

namespace platform {
class FadeGroup;
class Image;
class Text;
} // namespace platform

namespace Quorvela {

class PPMainButton;
class SettingsChangeClub_Modal;

// The manager settings slide of the settings page: the manager's name, club, flag and club id, and the
// changes of name, nationality and (for credits) club.
class PlayerSettings_Slide : public Slide {
public:
    static constexpr int CHANGE_CLUB_DAYS = 7;

    platform::FadeGroup* fadeParent = nullptr;
    platform::Text* labelManagerNameHeader = nullptr;
    platform::Text* labelManagerNameActual = nullptr;
    platform::Text* labelClubHeader = nullptr;
    platform::Text* labelClubActual = nullptr;
    platform::Text* labelClubID = nullptr;
    platform::Image* imageFlag = nullptr;
    platform::Image* imageClubLogo = nullptr;
    PPMainButton* buttonEditName = nullptr;
    PPMainButton* buttonEditNationality = nullptr;
    PPMainButton* buttonChangeClub = nullptr;
    SettingsChangeClub_Modal* changeClubModal = nullptr;

    std::string GetSlideName() override;
    void ShowPage();
    void GetAndSetProfilePicture() {}
    void ChangeClub();
    void OnChangeClubSettings(const platform::Json& reply);

protected:
    void OnEnable() override;

private:
    void OnChangeClubConfirmed(int price);
};

} // namespace Quorvela
