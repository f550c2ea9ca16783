#pragma once

namespace Quorvela {

// The main scene: the interface canvas with the page holder and the top bar, the page manager's object
// (which also carries the managers that live for the whole run), the layers above the pages (modals,
// staff and error messages, effects, loading) and the start-up object.
class MainScene {
public:
    // testingMode: start in testing mode with the developer test page as the first page after login.
    static void Build(bool testingMode = false, bool modelPage = false);
};

} // namespace Quorvela
