/*
 * Fills a second set of rank labels from text the ladder slide already shows, so nothing is
 * requested or formatted here apart from the club's name.
 */
#include "competitions/ladder/LadderMatch_RanksLoader.h"

#include "competitions/ladder/LadderMatch_Slide.h"
#include "session/DataManager.h"

#include "platform/text/RichText.h"
#include "platform/ui/Text.h"

namespace Quorvela {

void LadderMatch_RanksLoader::SetRanksData() {
    if (!parentSlide)
        return;
    auto copy = [](platform::Text* to, platform::Text* from) {
        if (to && from)
            to->SetText(from->GetText());
    };
    copy(worldRank, parentSlide->rankValues[0]);
    copy(countryRank, parentSlide->rankValues[1]);
    // Index 3 is the division rank in the order of Scopes(); index 2, the franchise rank, is left
    // out.
    copy(leagueRank, parentSlide->rankValues[3]);
    if (clubNameLabel)
        clubNameLabel->SetText(platform::RichText::Escape(DataManager::Instance().CLUBNAMEMED()));
}

} // namespace Quorvela
