#include "devserver/ContentFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "devserver/FormFields.h"

namespace Quorvela::DevServer {

namespace fs = std::filesystem;

ContentFiles::ContentFiles(fs::path root) {
    std::error_code ec;
    if (!root.empty() && fs::is_directory(root, ec))
        root_ = fs::canonical(root, ec);
    if (ec)
        root_.clear();
}

std::optional<fs::path> ContentFiles::Resolve(std::string_view escapedPath) const {
    if (root_.empty())
        return std::nullopt;
    if (auto query = escapedPath.find_first_of("?#"); query != std::string_view::npos)
        escapedPath = escapedPath.substr(0, query);
    const std::string path = DecodeUrlComponent(escapedPath, false);
    if (path.empty() || path.find('\0') != std::string::npos || path.find('\\') != std::string::npos)
        return std::nullopt;

    // Empty segments are skipped, as a content server does for the "//shop/…" addresses the client makes.
    fs::path file = root_;
    bool named = false;
    std::string_view rest = path;
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        if (segment == "." || segment == "..")
            return std::nullopt;
        if (!segment.empty()) {
            file /= std::string(segment);
            named = true;
        }
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
    }
    if (!named)
        return std::nullopt;

    std::error_code ec;
    const fs::path real = fs::canonical(file, ec);
    if (ec)
        return std::nullopt;
    // Symbolic links may point anywhere: the real path must still lie below the root.
    auto [rootEnd, realIt] = std::mismatch(root_.begin(), root_.end(), real.begin(), real.end());
    if (rootEnd != root_.end())
        return std::nullopt;
    if (!fs::is_regular_file(real, ec))
        return std::nullopt;
    return real;
}

Reply ContentFiles::Serve(std::string_view method, std::string_view escapedPath) const {
    if (method != "GET" && method != "HEAD")
        return Reply::Text(405, "only GET and HEAD read content files\n");
    const auto file = Resolve(escapedPath);
    if (!file)
        return Reply::Text(404, "no such content file\n");
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return Reply::Text(404, "no such content file\n");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Reply::Text(200, bytes.str(), ContentTypeFor(*file));
}

std::string ContentFiles::ContentTypeFor(const fs::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".png")
        return "image/png";
    if (extension == ".jpg" || extension == ".jpeg")
        return "image/jpeg";
    if (extension == ".json")
        return "application/json";
    if (extension == ".txt")
        return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

} // namespace Quorvela::DevServer
