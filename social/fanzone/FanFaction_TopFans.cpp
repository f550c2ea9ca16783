/*
 * Opens the club page for the stored clubID, and does nothing without a PageManager.
 */
#include "social/fanzone/FanFaction_TopFans.h"

#include "ui/navigation/PageManager.h"

namespace Quorvela {

void FanFaction_TopFans::GoToClub() {
    if (auto* pages = PageManager::Instance())
        pages->ShowPage(PageState::CLUB, PageOptions::GetInstance("club_id", clubID));
}

} // namespace Quorvela
