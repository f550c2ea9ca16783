/*
 * Turns relative names into paths under one data folder and reads, writes, lists and removes files
 * there. The DataFolder methods that take a name pass it through Resolve first, and a refused name
 * comes back as false, nullopt or an empty list. Root() works the folder out once and keeps it
 * until SetRoot. Whole-file writes go to a temporary file that is renamed into place, while the
 * free functions ReadFile, WriteFileAtomic and AppendFile take a path as it is, without Resolve's
 * checks.
 */
#include "platform/engine/DataFolder.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {
std::optional<fs::path>& ChosenRoot() {
    static std::optional<fs::path> root;
    return root;
}
// Empty means not worked out yet; Root() fills it and SetRoot() clears it.
fs::path& ResolvedRoot() {
    static fs::path root;
    return root;
}
} // namespace

fs::path DataFolder::DefaultRoot() {
    // An empty variable counts as unset. With only HOME=/home/u the result is
    // /home/u/.local/share/quorvela.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "quorvela";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "quorvela";
}

void DataFolder::SetRoot(fs::path root) {
    ChosenRoot() = std::move(root);
    ResolvedRoot().clear();
}

const fs::path& DataFolder::Root() {
    auto& resolved = ResolvedRoot();
    if (resolved.empty()) {
        fs::path root = ChosenRoot().value_or(DefaultRoot());
        std::error_code ec;
        // The folder holds the login token: only its owner may look inside, whatever the umask.
        if (fs::create_directories(root, ec))
            fs::permissions(root, fs::perms::owner_all, fs::perm_options::replace, ec);
        // Resolve compares canonical paths with this one, so it must be free of links too; a root
        // reached through a link would otherwise make its own files look outside.
        auto canonical = fs::weakly_canonical(fs::absolute(root, ec), ec);
        resolved = ec ? root : canonical;
    }
    return resolved;
}

std::optional<fs::path> DataFolder::Resolve(std::string_view relative) {
    std::string text(relative);
    // Joining an absolute path to the root would discard the root, so "/a.json" is read as
    // "a.json".
    while (!text.empty() && text.front() == '/')
        text.erase(text.begin());
    // System calls end a path at the first NUL, so the path checked here would differ from the one
    // opened.
    if (text.find('\0') != std::string::npos) {
        Log::Error("data folder: refused a path with a NUL character");
        return std::nullopt;
    }
    const fs::path& root = Root();
    // Folds ".." before the check: "saves/../a.json" becomes a.json in the root, while "../a.json"
    // lands beside the root and is refused.
    fs::path candidate = (root / fs::path(text)).lexically_normal();
    // Symbolic links inside the folder must not lead out of it either.
    std::error_code ec;
    fs::path real = fs::weakly_canonical(candidate, ec);
    if (ec)
        real = candidate;
    // For root /d, the path /d/a/b is a/b relative to it, and /e is ../e; a leading ".." therefore
    // marks a path outside.
    auto inside = [&](const fs::path& p) {
        auto rel = p.lexically_relative(root);
        return !rel.empty() && *rel.begin() != "..";
    };
    if (text.empty())
        return root;
    if (!inside(candidate) || !inside(real)) {
        Log::Error("data folder: refused a path outside the data folder: " + std::string(relative));
        return std::nullopt;
    }
    // Links stay unresolved in the result, so deleting a name that is itself a link removes the
    // link and leaves its target.
    return candidate;
}

bool DataFolder::Exists(std::string_view relative) {
    auto path = Resolve(relative);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    // An empty file sets the fail bit on `out`, not on `in`, so it is returned as an empty string
    // and not as nullopt.
    out << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return out.str();
}

std::optional<std::string> DataFolder::ReadText(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path)
        return std::nullopt;
    return ReadFile(*path);
}

namespace {
// A new file of the data folder: never through a link planted in its place, and owner-only whatever the
// umask.
int OpenOwnFile(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // The mode given to open() is reduced by the umask and ignored for a file that already exists,
    // as when appending, so it is set again here.
    if (fd >= 0)
        ::fchmod(fd, 0600);
    return fd;
}
} // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view contents) {
    std::error_code ec;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    // The temporary file sits in the same folder because rename replaces a file in one step only
    // within a file system.
    fs::path temp = path;
    temp += ".tmp";
    int fd = OpenOwnFile(temp, O_WRONLY | O_EXCL);
    if (fd < 0 && errno == EEXIST) {
        // Left by an interrupted write, or planted: removing it removes a link, never what it points to.
        ::unlink(temp.c_str());
        fd = OpenOwnFile(temp, O_WRONLY | O_EXCL);
    }
    if (fd < 0) {
        Log::Error("cannot write " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    const char* data = contents.data();
    std::size_t left = contents.size();
    bool ok = true;
    // write() may take fewer bytes than asked: if 4096 of 10000 go out, the next round sends the
    // other 5904. An interrupted call is repeated with nothing counted.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // Flushed before the rename, so that the final name does not come to stand for contents that
    // have not reached the disk.
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok) {
        Log::Error("cannot write " + path.string() + ": " + std::strerror(errno));
        // Only the temporary file goes; whatever stood at `path` before stays as it was.
        fs::remove(temp, ec);
    }
    return ok;
}

// Not atomic: after a failure midway, the bytes already written remain. Missing parent folders are
// not created, and the caller alone learns of a failure, as nothing is logged.
bool AppendFile(const fs::path& path, std::string_view text) {
    const int fd = OpenOwnFile(path, O_WRONLY | O_APPEND);
    if (fd < 0)
        return false;
    bool ok = true;
    for (std::size_t written = 0; ok && written < text.size();) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as failure, which also keeps the loop from spinning.
        ok = n > 0;
        if (ok)
            written += static_cast<std::size_t>(n);
    }
    // close() comes first in the condition so that the descriptor is released even when ok is
    // already false.
    return ::close(fd) == 0 && ok;
}

bool DataFolder::WriteAtomic(std::string_view relative, std::string_view contents) {
    auto path = Resolve(relative);
    if (!path || !WriteFileAtomic(*path, contents))
        return false;
    // Files are always written whole, so their write time is their creation time; it is taken from the
    // program's clock so ages agree with every other "now" of the game.
    std::error_code ec;
    // The contents are in place by now, so failing to set the time does not fail the write.
    // CreationTime reads this stamp back.
    fs::last_write_time(*path, fs::file_time_type::clock::from_sys(Clock::Current().UtcNow()), ec);
    return true;
}

bool DataFolder::Delete(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path || *path == Root())
        return false;
    std::error_code ec;
    fs::remove_all(*path, ec);
    // remove_all reports no error for a path that does not exist, so deleting a missing file
    // returns true.
    return !ec;
}

std::optional<std::string> DataFolder::SetAside(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path || *path == Root())
        return std::nullopt;
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::Current().UtcNow().time_since_epoch());
    std::string aside(relative);
    // At second 1767268800, "save.json" becomes "save.json.damaged-1767268800". A second file of
    // that name set aside within the same second replaces the first.
    aside += ".damaged-" + std::to_string(stamp.count());
    auto target = Resolve(aside);
    std::error_code ec;
    if (!target)
        return std::nullopt;
    fs::rename(*path, *target, ec);
    if (ec)
        return std::nullopt;
    return aside;
}

bool DataFolder::MakeFolders(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path)
        return false;
    std::error_code ec;
    fs::create_directories(*path, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // the error code and by what is there now.
    return !ec && fs::is_directory(*path, ec);
}

std::vector<std::string> DataFolder::List(std::string_view relative) {
    std::vector<std::string> names;
    auto path = Resolve(relative);
    if (!path)
        return names;
    std::error_code ec;
    // The error-code forms do not throw: a missing folder gives an empty list, and an error midway
    // ends the list with the names read so far.
    for (fs::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // Directory order is unspecified; sorting gives callers a stable one.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::chrono::system_clock::time_point> DataFolder::CreationTime(std::string_view relative) {
    auto path = Resolve(relative);
    if (!path)
        return std::nullopt;
    std::error_code ec;
    auto stamp = fs::last_write_time(*path, ec);
    if (ec)
        return std::nullopt;
    // The file clock may have another epoch and resolution than the system clock, so the stamp is
    // converted and then cast.
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        fs::file_time_type::clock::to_sys(stamp));
}

} // namespace platform
