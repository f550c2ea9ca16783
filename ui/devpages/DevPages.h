#pragma once

namespace platform {
class SceneObject;
}

namespace Quorvela {

class PageManager;

// The developer test pages. They exist only in debug builds and in testing mode: Install registers
// their templates and adds them to the page manager's registry then, and does nothing otherwise.
class DevPages {
public:
    static constexpr char TEST_PAGE[] = "Test_Page";
    static constexpr char MODEL_TEST_PAGE[] = "ModelTest_Page";

    static bool Allowed();
    // True when the pages were added. testingMode: this run was started in testing mode, which the
    // start-up's switches apply only later.
    static bool Install(PageManager& pages, bool testingMode = false);

    static platform::SceneObject* BuildTestPage(platform::SceneObject* parent);
    static platform::SceneObject* BuildModelTestPage(platform::SceneObject* parent);
};

} // namespace Quorvela
