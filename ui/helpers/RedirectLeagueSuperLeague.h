#pragma once
#include "ui/navigation/PageOptions.h"

namespace Quorvela {

// Opens the league page or the super-league page for a division named in page options.
class RedirectLeagueSuperLeague {
public:
    static void RedirectViaPageOptions(const PageOptionsPtr& pageOptions);
    // The super-league page on its premier division.
    static void GoToDefaultPremierDivision();
};

} // namespace Quorvela
