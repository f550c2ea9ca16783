#pragma once
#include "research/DNAFilter.h"

#include "ui/modals/Modal.h"

#include <functional>

namespace Quorvela {

// The DNA inventory's filter (PLAYERS_DNA_INVENTORY_FILTER): hosts the DNA filter panel and hands the
// confirmed filter back to the opener through OnReturn.
class PlayersDNAInventoryFilter_Modal : public Modal {
public:
    static constexpr char PREFAB[] = "Modals/PlayersDnaInventoryFilter_Modal";
    static void RegisterTemplate();

    DNAFilter* dnaFilter = nullptr;
    // Set by the opener.
    std::function<void(const DNAFilter::Options&)> OnReturn;

    // Before the modal shows: the opener's stored options, or none for the defaults.
    void Setup(DNAFilter::Options options);
    void OpenModalSound() override;

protected:
    void OnEnable() override;
};

} // namespace Quorvela
