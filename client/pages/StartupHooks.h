#pragma once

namespace Quorvela {

// Wires start-up and login to the data model, the sound manager, the widget pool and the page
// templates of this folder. Called once by the program (and by tests that run the whole road).
class StartupHooks {
public:
    static void Install();
    // Registers the loading and connecting page templates.
    static void RegisterTemplates();
};

} // namespace Quorvela
