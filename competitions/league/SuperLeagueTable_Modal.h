#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Event.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"
#include "platform/engine/Weak.h"

#include <string>
#include <vector>

namespace platform {
class InputField;
class SceneObject;
class Text;
} // namespace platform

namespace Quorvela {

class CustomButton;
class PPLeagueLevelBadge;
class PPMainButton;
class SuperLeagueTable_Slide;

// The super-league group picker (SUPER_LEAGUE_SELECTION): a division of the table reply's
// "super_league_divisions" and a group within it; with more than 32 groups the group is typed. Update
// opens the super-league page for the choice unless the table already shows it. Sends nothing itself.
class SuperLeagueTable_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/SuperLeagueSelection_Modal";
    // Above this many groups the group is typed in.
    static constexpr int MAX_GROUP_BUTTONS = 32;

    // Registers the modal's template under PREFAB.
    static void RegisterTemplate();

    // A list of buttons laid out as a grid: constraintCount columns, filled row by row or, with
    // verticalStart, column by column.
    struct Grid {
        platform::SceneObject* holder = nullptr;
        platform::Vec2 cell;
        int constraintCount = 1;
        bool verticalStart = false;
        void LayOut(const std::vector<platform::SceneObject*>& items) const;
    };

    platform::Text* headerLabel = nullptr;
    platform::SceneObject* selectStartObj = nullptr;
    CustomButton* btnDivision = nullptr;
    platform::Text* divisionText = nullptr;
    PPLeagueLevelBadge* leagueLevelBadge = nullptr;
    CustomButton* btnGroup = nullptr;
    PPMainButton* updateLeagueSelection = nullptr;
    platform::SceneObject* selectDivisionObj = nullptr;
    Grid divisionGrid;
    platform::SceneObject* selectGroupObj = nullptr;
    platform::SceneObject* groupButtonLayoutObj = nullptr;
    Grid groupGrid;
    platform::SceneObject* groupSearchLayoutObj = nullptr;
    platform::InputField* groupSearchInputField = nullptr;
    platform::Text* groupSearchMaxValueLabel = nullptr;
    PPMainButton* btnGroupSearch = nullptr;

    platform::Json divInfo = platform::Json::array();
    platform::Weak<SuperLeagueTable_Slide> slTableSlide;
    int selectedDivision = 0;
    int selectedGroup = 0;
    int groupNum = 0;
    int amountGroup = 0;
    int divisionValue = 0;
    std::vector<platform::SceneObject*> divisionButtons;
    std::vector<platform::SceneObject*> groupButtons;

    void Show(const platform::Json& divisionInfo, SuperLeagueTable_Slide* slide);
    void ShowDivisionSelect();
    void SelectDivision(int selection, bool updateSelectorBtns);
    void HideDivisionSelect();
    void ShowGroupSelect();
    void SelectGroup(int selection);
    void HideGroupSelect();
    void UpdateSelectorButtons();
    std::string Divisioni2LConverter(const std::string& leagueType, int division);
    void OnInputFieldEndEdit();
    void ConfirmTypedGroup();
    void UpdateSelection();

    // The display name of a division, with the badge set up for it.
    static std::string DivisionName(PPLeagueLevelBadge* badge, const std::string& leagueType, int division);
    // The entry at a 1-based position; the first for 0 or a position outside the list; null without one.
    const platform::Json* Entry(int position) const;
    static int IntOf(const platform::Json* entry, const char* key);
    static std::string TextOf(const platform::Json* entry, const char* key);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The typed group within 1 and the number of groups; empty stays empty.
    void ClampTypedGroup();
    void Highlight(const std::vector<platform::SceneObject*>& buttons, int selection) const;
    platform::ScopedSubscription endEdit_;
    platform::ScopedSubscription valueChanged_;
};

} // namespace Quorvela
