#pragma once
#include "ui/modals/Modal.h"

#include "platform/engine/Json.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class InputField;
class SceneObject;
} // namespace platform

namespace Quorvela {

class Club;
class FindClubScrollerController;
class PPMainButton;

// The club search (FIND_CLUB): other managers' clubs by a search text; a tapped club opens its page.
class FindClub_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/FindClub_Modal";
    static constexpr char SEARCH_CALL[] = "club/search";

    platform::InputField* searchField = nullptr;
    PPMainButton* searchButton = nullptr;
    FindClubScrollerController* scrollerToFill = nullptr;
    platform::SceneObject* noCLubFound = nullptr;

    std::vector<std::shared_ptr<Club>> _clublist;
    std::string _searchString;

    static void RegisterTemplate();

    void Search();
    void DoSearch();
    void OnSuccess(const platform::Json& reply);
    void UpdateClubsList();
    void CellPressed(const std::string& clubId);

protected:
    void OnEnable() override;
};

} // namespace Quorvela
