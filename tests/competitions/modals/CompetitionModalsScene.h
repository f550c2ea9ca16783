#pragma once
#include "tests/ui/modals/OverlayScene.h"

#include "model/Club.h"
#include "session/DataManager.h"
#include "ui/badges/BadgeTemplates.h"
#include "ui/modals/ModalManager.h"
#include "ui/widgets/WidgetTemplates.h"

#include <memory>
#include <string>

namespace Quorvela::testing_overlays {

// The client's layers with widgets and badges, and a signed-in club of a normal league.
class CompetitionModalsScene : public OverlayScene {
protected:
    void SetUp() override {
        OverlayScene::SetUp();
        WidgetTemplates::RegisterAll();
        BadgeTemplates::RegisterAll();
        SignIn(LeaguelLevelType::NORMAL, 3);
    }

    static void SignIn(LeaguelLevelType type, int division) {
        auto club = std::make_shared<Club>();
        club->ID = 5001;
        club->league_division = division;
        club->LeagueType = type;
        club->HasLeagueType = true;
        DataManager::Instance().SetClub(club);
    }

    // Registers a modal's template and type, and sets it.
    template <class M> M* Open(ModalType type, const char* loadPath) {
        M::RegisterTemplate();
        modals->modalConfig.modals.push_back({type, loadPath});
        auto* modal = dynamic_cast<M*>(modals->SetModal(type));
        if (modal)
            modals->Show();
        world.Advance(0.5);
        return modal;
    }
};

} // namespace Quorvela::testing_overlays
