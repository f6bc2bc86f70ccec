/*
 * Exercises file lookup, reading, atomic writing, folder operations and the writable folder on a
 * real file system. Tests build their files under a temporary folder with writeFile, act through
 * the shared FileUtils object, and then look at the disk with readFile or std::filesystem, so a
 * wrong result cannot hide behind the class's own view. Search paths, resource root and writable
 * path live in that shared object, which is why the fixture resets it after each test. Two tests
 * also change process-wide state, the file size limit and an environment variable, and put it back
 * themselves.
 */
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace {

using engine::FileUtils;
using platform_test::readFile;
using platform_test::TempDir;
using platform_test::writeFile;

// The temporary folder is new for each test, but `files` refers to the one FileUtils object that
// all tests share.
class FileUtilsTest : public ::testing::Test {
  protected:
    // Without this reset, search paths pointing into one test's folder would still be set when the
    // next test looks up a name.
    void TearDown() override { files.reset(); }

    // Entries of a folder other than `keep`; an atomic write must leave no temporary file behind.
    std::vector<std::string> strayEntries(const std::string& dir, const std::string& keep) const {
        std::vector<std::string> stray;
        // Looks at the folder's direct entries only, and compares bare file names, so `keep` must
        // not contain a folder.
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().filename() != keep) {
                stray.push_back(entry.path().filename().string());
            }
        }
        return stray;
    }

    FileUtils& files = FileUtils::get();
    TempDir temp;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderAndAbsoluteNamesAreTakenAsTheyAre) {
    // The trailing slashes matter, because the file names below are appended by plain
    // concatenation.
    const std::string update = temp / "upd/res/";
    const std::string packaged = temp / "res/";
    writeFile(update + "flist", "updated");
    writeFile(packaged + "flist", "packaged");
    writeFile(packaged + "only_packaged.json", "{}");
    // A folder of the same name must not hide the file of a later search path.
    std::filesystem::create_directories(update + "ui.json");
    writeFile(packaged + "ui.json", "layout");

    files.setSearchPaths({update, packaged});
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{update, packaged}));
    // "flist" exists under both paths, and the earlier one wins.
    EXPECT_EQ(files.fullPathForFilename("flist"), update + "flist");
    EXPECT_EQ(files.getStringFromFile("flist"), "updated");
    EXPECT_EQ(files.fullPathForFilename("only_packaged.json"), packaged + "only_packaged.json");
    EXPECT_EQ(files.getStringFromFile("ui.json"), "layout");
    EXPECT_EQ(files.fullPathForFilename("absent.png"), "");
    EXPECT_EQ(files.getStringFromFile("absent.png"), std::nullopt);
    EXPECT_FALSE(files.isFileExist("absent.png"));
    EXPECT_EQ(files.fullPathForFilename(packaged + "flist"), packaged + "flist");
    // An absolute name that does not exist gives an empty path; it is not looked up under the
    // search paths.
    EXPECT_EQ(files.fullPathForFilename(temp / "nowhere/flist"), "");

    files.addSearchPath(packaged, true);  // already listed: no second entry
    EXPECT_EQ(files.getSearchPaths().size(), 2u);
    // The same name was found under `update` a moment ago. After the swap it has to come from
    // `packaged`, so an earlier lookup must not outlive a change of the search paths.
    files.setSearchPaths({packaged, update});
    EXPECT_EQ(files.getStringFromFile("flist"), "packaged");
}

TEST_F(FileUtilsTest, ReadGivesEveryByteOfTheFile) {
    // The length 6 counts the NUL, both line-end bytes and 0xff, so a read that stops at NUL or
    // translates line ends would change the content.
    std::string binary("a\0b\r\n\xff", 6);
    std::string large(3 << 20, 'x');
    // The marks are 4093 bytes apart, so a 4096-byte block holds at least one, and they vary:
    // offsets 0, 4093 and 8186 get 0, 77 and 154. A block that is lost, repeated or out of place
    // therefore shows up.
    for (std::size_t i = 0; i < large.size(); i += 4093) {
        large[i] = static_cast<char>(i % 251);
    }
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {{"empty", ""}, {"binary", binary}, {"large", large}};
    for (const auto& c : cases) {
        writeFile(temp / c.name, c.content);
        const auto read = files.getStringFromFile(temp / c.name);
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_EQ(read->size(), c.content.size()) << c.name;
        // Compared inside EXPECT_TRUE so that a mismatch does not print two strings of 3 MB.
        EXPECT_TRUE(*read == c.content) << c.name;
    }
}

TEST_F(FileUtilsTest, RelativeSearchPathsAreTakenUnderTheResourceRoot) {
    writeFile(temp / "res/ui/login.json", "{}");
    std::filesystem::create_directories(temp / "res/ui/panels");
    files.setResourceRoot(temp.path());
    // The root is put in front and a missing trailing slash is added: "src" becomes temp / "src/".
    // That folder does not exist, yet it stays in the list.
    files.setSearchPaths({"src", "res/ui/"});
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{temp / "src/", temp / "res/ui/"}));
    EXPECT_EQ(files.fullPathForFilename("login.json"), temp / "res/ui/login.json");
    EXPECT_TRUE(files.isDirectoryExist("panels"));
    EXPECT_FALSE(files.isDirectoryExist("login.json"));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheFileKeepsItsPermissionsAndLeavesNoTemporaryFile) {
    const std::string target = temp / "flist";
    writeFile(target, "old");
    ::chmod(target.c_str(), 0600);

    ASSERT_TRUE(files.writeStringToFile(std::string("new\0bytes", 9), target));
    EXPECT_EQ(readFile(target), std::string("new\0bytes", 9));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask drops the file type bits. A write that swaps a new file into place would bring that
    // file's own mode with it, so the old 0600 has to be carried over.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(strayEntries(temp.path(), "flist").empty());

    ASSERT_TRUE(files.writeStringToFile("", temp / "empty"));
    EXPECT_EQ(readFile(temp / "empty"), "");
}

TEST_F(FileUtilsTest, FailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    const std::string target = temp / "flist";
    const std::string old(4096, 'o');
    writeFile(target, old);

    // The file size limit makes the write itself fail halfway, which works even for root.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored because its default action ends the process; when it is ignored, writing
    // past the limit returns an error instead. The limit holds for the whole process, so the old
    // one is saved here.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Copying the saved limits and lowering just the soft one leaves the hard limit alone, so the
    // soft limit can be raised again without privileges.
    rlimit small = saved;
    small.rlim_cur = 1024;
    ::setrlimit(RLIMIT_FSIZE, &small);
    engine::LogCapture capture;
    // The result is stored and checked after the limit is restored, so that output from a failing
    // check is not cut off by the limit too. Of the 8192 bytes, 1024 fit.
    const bool written = files.writeStringToFile(std::string(8192, 'n'), target);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(capture.containsError(target));
    EXPECT_EQ(readFile(target), old);
    EXPECT_TRUE(strayEntries(temp.path(), "flist").empty());
}

TEST_F(FileUtilsTest, WriteThatCannotLandFailsWithALoggedErrorAndTouchesNothing) {
    writeFile(temp / "plain_file", "x");
    // The inner folder keeps "folder" from being empty, so nothing can be renamed over it, and its
    // survival is checked at the end.
    std::filesystem::create_directories(temp / "folder/inner");
    const struct {
        const char* what;
        std::string target;
    } cases[] = {
        {"rename onto a folder", temp / "folder"},
        {"folder missing", temp / "missing/flist"},
        {"parent is a file", temp / "plain_file/flist"},
    };
    for (const auto& c : cases) {
        engine::LogCapture capture;
        EXPECT_FALSE(files.writeStringToFile("data", c.target)) << c.what;
        EXPECT_TRUE(capture.containsError("cannot write file")) << c.what;
    }
    EXPECT_TRUE(std::filesystem::is_directory(temp / "folder/inner"));
    EXPECT_EQ(readFile(temp / "plain_file"), "x");
    // The two entries are "folder" and "plain_file"; a leftover temporary file or a newly made
    // "missing" folder would be a third.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 2);
}

TEST_F(FileUtilsTest, FolderOperations) {
    const std::string root = temp / "upd/";
    ASSERT_TRUE(files.createDirectory(root + "res/ui"));
    EXPECT_TRUE(files.createDirectory(root + "res/ui"));
    writeFile(root + "res/b.png", "b");
    writeFile(root + "res/a.png", "a");
    // b.png was written first but comes second: the list has to be sorted, since the file system
    // gives no fixed order. Folders carry a trailing slash.
    EXPECT_EQ(files.listFiles(root + "res"),
              (std::vector<std::string>{root + "res/a.png", root + "res/b.png", root + "res/ui/"}));

    EXPECT_TRUE(files.copyFile(root + "res/a.png", root + "res/ui/a.png"));
    EXPECT_EQ(readFile(root + "res/ui/a.png"), "a");
    // The target already exists and is replaced, so a.png now holds "b".
    EXPECT_TRUE(files.renameFile(root + "res/b.png", root + "res/a.png"));
    EXPECT_EQ(readFile(root + "res/a.png"), "b");
    EXPECT_FALSE(std::filesystem::exists(root + "res/b.png"));

    EXPECT_TRUE(files.removeFile(root + "res/a.png"));
    EXPECT_TRUE(files.removeFile(root + "res/a.png")) << "removing what is absent succeeds";
    EXPECT_FALSE(files.removeFile(root + "res/ui")) << "a folder is not removed as a file";
    EXPECT_FALSE(files.copyFile(root + "res/absent", root + "res/copy"));
    EXPECT_FALSE(files.renameFile(root + "res/absent", root + "res/copy"));

    // The tree still contains res/ui/a.png, so this removal has to be recursive. That is also why
    // "/" is refused below.
    EXPECT_TRUE(files.removeDirectory(root));
    EXPECT_FALSE(files.isDirectoryExist(root));
    EXPECT_TRUE(files.removeDirectory(root));
    engine::LogCapture capture;
    EXPECT_FALSE(files.removeDirectory("/"));
    EXPECT_FALSE(files.removeDirectory(""));
    EXPECT_TRUE(capture.containsError("refused"));
    EXPECT_TRUE(files.listFiles(root).empty());
}

TEST_F(FileUtilsTest, WritablePathIsCreatedAndDefaultsToTheDataFolderVariable) {
    ASSERT_TRUE(files.setWritablePath(temp / "data/one"));
    EXPECT_EQ(files.writablePath(), temp / "data/one/");
    EXPECT_TRUE(std::filesystem::is_directory(temp / "data/one"));

    writeFile(temp / "blocked", "a file where a folder should be");
    engine::LogCapture capture;
    EXPECT_FALSE(files.setWritablePath(temp / "blocked"));
    EXPECT_EQ(files.writablePath(), temp / "data/one/") << "a failed change keeps the old folder";

    // Forgets the explicit folder. The variable is set after this call, so it has to be read when
    // writablePath() is next asked, not during the reset.
    files.reset();
    const char* saved = std::getenv("HG_DATA_DIR");
    // Copied into a string because setenv() may invalidate the pointer that getenv() returned.
    const std::string savedValue = saved ? saved : "";
    ::setenv("HG_DATA_DIR", (temp / "from_env").c_str(), 1);
    EXPECT_EQ(files.writablePath(), temp / "from_env/");
    EXPECT_TRUE(std::filesystem::is_directory(temp / "from_env"));
    // A variable that was not set has to be removed again; setting it to an empty value would
    // leave it defined.
    if (saved) {
        ::setenv("HG_DATA_DIR", savedValue.c_str(), 1);
    } else {
        ::unsetenv("HG_DATA_DIR");
    }
}

}  // namespace
