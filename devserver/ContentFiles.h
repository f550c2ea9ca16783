#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Reply.h"

namespace Quorvela::DevServer {

// Content files below one folder. Paths come from the network, so every path is checked to stay inside
// the folder (no "..", no absolute paths) and is opened without following any symbolic link.
class ContentFiles {
public:
    // An empty root serves nothing.
    explicit ContentFiles(std::filesystem::path root);

    // The bytes of the file a still-escaped path below the content prefix names ("pictures/a%20b.png"),
    // or nothing when the path is refused, passes a link or names no regular file.
    std::optional<std::string> Read(std::string_view escapedPath) const;
    Reply Serve(std::string_view method, std::string_view escapedPath) const;

    static std::string ContentTypeFor(const std::filesystem::path& file);

private:
    // The decoded names between the slashes, or nothing for a path that could leave the folder.
    static std::optional<std::vector<std::string>> Segments(std::string_view escapedPath);

    std::filesystem::path root_; // canonical, or empty
};

} // namespace Quorvela::DevServer
