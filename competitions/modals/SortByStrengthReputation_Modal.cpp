/*
 * Offers two fixed ranking lists as buttons and passes the chosen list's number to
 * OnSortSelection, which is read at the tap and may be unset.
 */
#include "competitions/modals/SortByStrengthReputation_Modal.h"

#include "core/localization/LocalizeHelper.h"

#include "platform/engine/Resources.h"

#include <utility>

namespace Quorvela {

void SortByStrengthReputation_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        return BuildTemplate<SortByStrengthReputation_Modal>(parent, "SortByStrengthReputation_Modal",
                                                             ModalType::SORT_BY_STRENGTH_REPUTATION);
    });
}

void SortByStrengthReputation_Modal::Set(int currentSelectedOption) {
    const std::pair<int, const char*> options[] = {{CLUB_STRENGTH, "Clubs/Club Strength"},
                                                   {MANAGER_REPUTATION, "Clubs/Manager Reputation"}};
    // The init-capture copies the number into a real variable, since C++17 lambdas can't capture a
    // structured binding directly. A currentSelectedOption other than 0 or 1 marks neither button.
    for (const auto& [option, term] : options)
        AddButton(LocalizeHelper::Get(term), option == currentSelectedOption, [this, option = option] {
            if (OnSortSelection)
                OnSortSelection(option);
        });
}

} // namespace Quorvela
