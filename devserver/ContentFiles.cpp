/*
 * Serves the files below one root folder over GET and HEAD. Serve hands the address to Read, which
 * has Segments turn it into plain names and then opens them one by one from the root. A refusal at
 * any stage comes back as an empty optional and becomes a 404, whatever the cause. The root is
 * fixed at construction, and an empty one turns every read down.
 */
#include "devserver/ContentFiles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "devserver/FormFields.h"

namespace Quorvela::DevServer {

namespace fs = std::filesystem;

ContentFiles::ContentFiles(fs::path root) {
    std::error_code ec;
    // The root stays empty unless it is an existing folder. The canonical path is absolute, so a
    // later change of working directory does not move it.
    if (!root.empty() && fs::is_directory(root, ec))
        root_ = fs::canonical(root, ec);
    if (ec)
        root_.clear();
}

std::optional<std::vector<std::string>> ContentFiles::Segments(std::string_view escapedPath) {
    // Cut before decoding, so a "?" or "#" that appears only through decoding stays part of a
    // name.
    if (auto query = escapedPath.find_first_of("?#"); query != std::string_view::npos)
        escapedPath = escapedPath.substr(0, query);
    const std::string path = DecodeUrlComponent(escapedPath, false);
    // The checks run on decoded text, the same text that is later opened. A NUL would cut the name
    // short at the C calls in Read.
    if (path.empty() || path.find('\0') != std::string::npos || path.find('\\') != std::string::npos)
        return std::nullopt;

    // Empty segments are skipped, as a content server does for the "//shop/…" addresses the client makes.
    std::vector<std::string> segments;
    std::string_view rest = path;
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        // Only whole segments are compared, so "a..b" is still an ordinary name.
        if (segment == "." || segment == "..")
            return std::nullopt;
        // The names are copied because the view points into a local string. "//shop/a.png?v=2"
        // gives "shop" and "a.png".
        if (!segment.empty())
            segments.emplace_back(segment);
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
    }
    if (segments.empty())
        return std::nullopt;
    return segments;
}

namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    // Copying is disabled so that two objects cannot close the same descriptor.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::optional<std::string> ContentFiles::Read(std::string_view escapedPath) const {
    if (root_.empty())
        return std::nullopt;
    const auto segments = Segments(escapedPath);
    if (!segments)
        return std::nullopt;
    // One folder at a time from the root, never through a symbolic link: a folder swapped for a link
    // between a check and the open could otherwise lead outside.
    Descriptor folder(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Stops before the last segment, which is the file itself: "shop/img/a.png" opens "shop" and
    // then "img" here.
    for (std::size_t i = 0; i + 1 < segments->size() && folder.fd >= 0; ++i) {
        const int next = ::openat(folder.fd, (*segments)[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder.fd);
        // A failed open stores -1, which ends the loop and keeps the destructor from closing the
        // old number again.
        folder.fd = next;
    }
    if (folder.fd < 0)
        return std::nullopt;
    // Non-blocking, so a named pipe planted in the folder cannot hold the server; it is refused below.
    Descriptor file(::openat(folder.fd, segments->back().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    // Checks the opened descriptor rather than the path, so the file examined is the one read.
    // Folders and pipes are refused.
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    std::string bytes;
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // A read error drops what was gathered so far, so a partial file is not served.
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

Reply ContentFiles::Serve(std::string_view method, std::string_view escapedPath) const {
    if (method != "GET" && method != "HEAD")
        return Reply::Text(405, "only GET and HEAD read content files\n");
    auto bytes = Read(escapedPath);
    if (!bytes)
        return Reply::Text(404, "no such content file\n");
    // Read succeeds only if Segments accepted this same address, so the result holds at least one
    // name.
    const auto segments = Segments(escapedPath);
    return Reply::Text(200, std::move(*bytes), ContentTypeFor(segments->back()));
}

std::string ContentFiles::ContentTypeFor(const fs::path& file) {
    std::string extension = file.extension().string();
    // Lower-casing makes "A.PNG" an image too; the unsigned type matters because tolower is
    // undefined for negative values other than EOF.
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
