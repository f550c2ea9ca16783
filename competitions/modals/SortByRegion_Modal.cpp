/*
 * Builds the region picker's buttons from a list of codes and reports the tapped code through
 * OnSortSelection. The caller supplies the codes and the selected one.
 */
#include "competitions/modals/SortByRegion_Modal.h"

#include "core/localization/LocalizeHelper.h"

#include "platform/engine/Resources.h"

namespace Quorvela {

void SortByRegion_Modal::RegisterTemplate() {
    platform::Resources::Register(PREFAB, [](platform::SceneObject* parent) {
        return BuildTemplate<SortByRegion_Modal>(parent, "SortByRegion_Modal", ModalType::SORT_BY_REGION);
    });
}

std::string SortByRegion_Modal::RegionLabel(const std::string& code) {
    if (code.empty() || code == "world")
        return LocalizeHelper::Get("Clubs/Global");
    return LocalizeHelper::RegionNameHelper(code);
}

void SortByRegion_Modal::Set(const std::string& selectedRegion,
                             const std::vector<std::string>& regionSuffixes) {
    // Selection compares raw codes, so "" and "world" count as different although both get the
    // global label.
    for (const auto& code : regionSuffixes)
        AddButton(RegionLabel(code), code == selectedRegion, [this, code] {
            // The handler is looked up at the tap, so it may be assigned after Set; an unset one
            // ignores the tap.
            if (OnSortSelection)
                OnSortSelection(code);
        });
}

} // namespace Quorvela
