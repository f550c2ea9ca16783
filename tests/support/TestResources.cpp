/*
 * Builds a resources folder for one test, copying the tables it may change and linking the rest.
 */
#include "tests/support/TestResources.h"

#include "tests/support/TestPaths.h"

namespace fs = std::filesystem;

namespace testing_support {

fs::path MakeResourcesFolder(const fs::path& folder) {
    fs::create_directories(folder);
    // An entry already present in the folder makes the copy or link throw, so pass a new or empty
    // folder.
    for (const auto& entry : fs::directory_iterator(ResourcesDir())) {
        const auto name = entry.path().filename();
        if (name == "config" || name == "i18n")
            fs::copy(entry.path(), folder / name, fs::copy_options::recursive);
        else
            fs::create_symlink(entry.path(), folder / name);
    }
    return folder;
}

} // namespace testing_support
