/*
 * Builds a small folder tree with files, links and a pipe, then asks for paths inside and outside
 * it. A plain file below the content folder is served with its type; everything on the refused
 * list gets the same 404, whether it exists or not.
 */
#include "devserver/ContentFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempFolder.h"

namespace {

using namespace Quorvela::DevServer;
using devserver_tests::TempFolder;

TEST(ContentFilesTest, ServesFilesInsideTheFolderOnly) {
    TempFolder folder;
    folder.Write("content/quorvela/pictures/a b.png", "PNGDATA");
    folder.Write("secret.txt", "outside");
    folder.Write("content/quorvela/inside.txt", "inside");
    std::filesystem::create_symlink(folder.Path() / "secret.txt",
                                    folder.Path() / "content/quorvela/link.txt");
    // Links are never followed, not even to a file or folder inside: a folder swapped for a link between
    // a check and the open could lead anywhere.
    std::filesystem::create_symlink(folder.Path() / "content/quorvela/inside.txt",
                                    folder.Path() / "content/quorvela/inner.txt");
    std::filesystem::create_directory_symlink(folder.Path() / "content/quorvela/pictures",
                                              folder.Path() / "content/quorvela/alias");
    // An ordinary blocking open of a pipe for reading waits until someone writes, and nobody does
    // here. The lookup has to refuse it without hanging.
    ASSERT_EQ(::mkfifo((folder.Path() / "content/quorvela/pipe.txt").c_str(), 0600), 0);
    ContentFiles content(folder.Path() / "content");

    const Reply picture = content.Serve("GET", "quorvela/pictures/a%20b.png");
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.body, "PNGDATA");
    EXPECT_EQ(picture.contentType, "image/png");
    EXPECT_EQ(content.Serve("GET", "quorvela/inside.txt").body, "inside");
    EXPECT_EQ(content.Serve("GET", "quorvela//pictures/a%20b.png").body, "PNGDATA")
        << "empty segments are skipped";

    // Paths are percent-decoded, so the dots and slashes are tried in both spellings. A decoded
    // slash inside a segment is refused even when it would lead somewhere valid: .%2Fpictures
    // names the same folder that is served above.
    const char* refused[] = {
        "../secret.txt",
        "quorvela/../../secret.txt",
        "quorvela/%2e%2e/%2E%2E/secret.txt",
        "quorvela/..%2F..%2Fsecret.txt",
        "/etc/passwd",
        "%2Fetc%2Fpasswd",
        "quorvela/link.txt",
        "quorvela/inner.txt",
        "quorvela/alias/a%20b.png",
        "quorvela/pipe.txt",
        "quorvela/pictures",
        "quorvela/.%2Fpictures/a%20b.png",
        "quorvela\\..\\..\\secret.txt",
        "quorvela/none.png",
        "",
        "//",
    };
    for (const char* path : refused) {
        EXPECT_FALSE(content.Read(path)) << path;
        EXPECT_EQ(content.Serve("GET", path).status, 404) << path;
    }
    // The path is one that GET serves, so the 405 comes from the method alone.
    EXPECT_EQ(content.Serve("POST", "quorvela/pictures/a%20b.png").status, 405);
}

TEST(ContentFilesTest, WithoutAFolderNothingIsServed) {
    // Constructing with a missing folder must not fail; each request is then simply not found.
    ContentFiles content("/nonexistent/content");
    EXPECT_EQ(content.Serve("GET", "a.png").status, 404);
}

} // namespace
