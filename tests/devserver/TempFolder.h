/*
 * Creates a randomly named folder under the system's temp directory, lets a test write files into
 * it, and deletes it with all its content on destruction.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace devserver_tests {

// A folder of its own for one test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        path_ =
            std::filesystem::temp_directory_path() / ("quorvela-devserver-test-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The overload with an error code does not throw on a failed removal, which would end the
        // program from a destructor. The folder then stays behind.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = path_ / relative;
        // Creates missing folders first, so "a/b.json" works without preparation.
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line ends as given. The temporary stream closes with this statement,
        // so the file can be read at once.
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

} // namespace devserver_tests
