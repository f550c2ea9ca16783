#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/Reply.h"

namespace Quorvela::DevServer {

// Content files below one folder. Paths come from the network, so every path is checked to stay inside
// the folder (no "..", no absolute paths, no symbolic link that leads outside).
class ContentFiles {
public:
    // An empty root serves nothing.
    explicit ContentFiles(std::filesystem::path root);

    // The file for a still-escaped path below the content prefix ("pictures/a%20b.png"), or nothing when
    // the path is refused or names no regular file.
    std::optional<std::filesystem::path> Resolve(std::string_view escapedPath) const;
    Reply Serve(std::string_view method, std::string_view escapedPath) const;

    static std::string ContentTypeFor(const std::filesystem::path& file);

private:
    std::filesystem::path root_; // canonical, or empty
};

} // namespace Quorvela::DevServer
