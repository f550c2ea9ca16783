#pragma once
#include <filesystem>

namespace testing_support {

// Makes a resources folder of a test's own at `folder` and returns it: a copy of the real configuration
// and localisation tables (config/, i18n/), which the test may overwrite, and links to the real
// pictures, sounds and models, which it only reads. The files the test does not write are those of a
// real start, so reading them stays quiet. For a fixture that writes some resource files of its own.
std::filesystem::path MakeResourcesFolder(const std::filesystem::path& folder);

} // namespace testing_support
