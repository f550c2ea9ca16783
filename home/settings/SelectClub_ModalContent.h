#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"

#include <cstdint>
#include <string>

namespace platform {
class Text;
}

namespace Quorvela {

class ClubSelectionOverview;

// The two-club chooser (SELECT_BETWEEN_CLUBS): an outside login already belongs to another account, so
// the manager keeps either that account's club ("old", left) or the current one ("new", right). The
// server answers the pick with the chosen account's login token, and the game logs in again with it on
// the page it was on (AccountSwitch).
class SelectClub_ModalContent : public Modal {
public:
    // Which login found the second club.
    enum class MultipleTeamsModalType { FACEBOOK = 0, GOOGLE = 1, FIREBASE = 2 };

    static constexpr char PREFAB[] = "Modals/SelectBetweenClubs_Modal";
    static constexpr char SELECT_FACEBOOK_CALL[] = "user/select-from-double-users-facebook";
    static constexpr char SELECT_GOOGLE_CALL[] = "user/select-from-double-users-google";
    static constexpr char SELECT_FIREBASE_CALL[] = "user/select-from-double-users-firebase";
    static constexpr float HIDE_DELAY = 0.1f;
    static void RegisterTemplate();

    // Sets the modal, fills it with the "double_clubs" object and shows it; what the openers call.
    static void Open(const platform::Json& dataForClubs, MultipleTeamsModalType type,
                     const std::string& userAccount);

    ClubSelectionOverview* clubLeft = nullptr;
    ClubSelectionOverview* clubRight = nullptr;
    platform::Text* headerText = nullptr;
    platform::Text* warningText = nullptr;

    std::string tokenOld;
    std::string tokenNew;
    std::int64_t userIdOld = 0;
    std::int64_t userIdNew = 0;
    std::string discardToken;
    std::int64_t discardUserId = 0;
    bool otherUserSelected = false;

    MultipleTeamsModalType Type() const { return _type; }

    void Set(const platform::Json& dataForClubs, MultipleTeamsModalType type, const std::string& userAccount);
    void SelectPlatformToken(const std::string& token, std::int64_t userId);
    void SelectPlatformTokenFacebook(const std::string& token, std::int64_t userId);
    void SelectPlatformTokenFirebase(const std::string& token, std::int64_t userId);
    void SelectPlatformTokenGoogle(const std::string& token, std::int64_t userId);
    void HideDelayed();

private:
    void Select(const char* call, const char* tokenField, const std::string& outsideToken,
                std::int64_t userId);
    void OnSelected(const platform::Json& reply);
    // Hides the chooser when it is the modal on show, at once or as soon as its fade-in has ended.
    void HideChooser();

    MultipleTeamsModalType _type = MultipleTeamsModalType::FACEBOOK;
};

} // namespace Quorvela
