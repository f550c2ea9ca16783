#pragma once
#include <filesystem>

namespace testing_support {

// Makes a resources folder of a test's own at `folder` and returns it: a copy of the real configuration
// and localisation tables (config/, i18n/), which the test may overwrite, and links to the real
// pictures, sounds and models, which it only reads. A test that writes some resource files of its own
// still starts from what a real start reads, so the files it does not care about are there and quiet.
std::filesystem::path MakeResourcesFolder(const std::filesystem::path& folder);

} // namespace testing_support
