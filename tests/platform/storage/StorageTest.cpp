/*
 * Tests the file store on a real temporary folder: reading, writing, removing and setting aside,
 * and which names it accepts. The central rule is that a write replaces a file completely or
 * leaves the old one as it was, even if the process is killed midway. What such a death leaves
 * behind is cleared by the next Storage made for the folder, unless another instance still holds
 * it locked. The default folders are tested last, in a child process.
 */
#include <csignal>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "platform/base/TempDir.h"
#include "platform/storage/DefaultFolders.h"
#include "platform/storage/Storage.h"
#include "support/FullDisk.h"
#include "support/TestFiles.h"

namespace qb {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The members build on each other from top to bottom, so their order has to stay.
struct StorageTest : testing::Test {
    TempDir dir;
    std::filesystem::path folder = dir.path() / "data/app";
    Storage files{folder};
};

TEST_F(StorageTest, WritesReadsAndRemoves) {
    EXPECT_FALSE(files.read("page"));
    EXPECT_FALSE(files.remove("page"));

    // Each text is shorter than the one before, so remains of the old content would show. The s
    // suffix keeps the zero byte, at which a plain literal would end.
    for (const std::string& content : {"a long first text"s, "a\0b"s, ""s}) {
        ASSERT_TRUE(files.write("page", asBytes(content)));
        EXPECT_EQ(asText(*files.read("page")), content);
    }
    EXPECT_THAT(namesIn(folder), ElementsAre("page"));
    // Two dots inside a name are harmless; only a whole ".." step leads upwards. The folder sub
    // does not exist yet and is made by the write.
    EXPECT_TRUE(files.write("sub/a..b", asBytes("x")));
    EXPECT_TRUE(files.exists("sub/a..b"));

    EXPECT_TRUE(files.remove("page"));
    EXPECT_FALSE(files.exists("page"));
}

TEST_F(StorageTest, NoNameLeavesTheDirectory) {
    const auto outside = dir.path() / "data/outside";
    putFile(outside, "theirs");
    // Also creates sub, without which "sub/../../outside" would fail merely because its first step
    // is missing.
    putFile(folder / "sub/page", "ours");

    // Covers steps upwards, an absolute path, which would replace the folder when joined to it,
    // and zero bytes. A system call would read "sub/page\0x" as "sub/page" and so reach a file
    // that exists.
    for (const std::string& name :
         {"../outside"s, "sub/../../outside"s, outside.string(), "..\0"s, "sub/page\0x"s, ""s}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.exists(name));
        EXPECT_FALSE(files.read(name));
        EXPECT_FALSE(files.write(name, asBytes("x")));
        EXPECT_FALSE(files.setAside(name));
        EXPECT_FALSE(files.remove(name));
    }
    EXPECT_EQ(contentOf(outside), "theirs");
    EXPECT_EQ(contentOf(folder / "sub/page"), "ours");
}

TEST_F(StorageTest, TheDirectoryItselfIsNoFile) {
    putFile(folder / "page", "ours");
    // Both names stay inside the folder but mean the folder itself, so they have no path as a
    // file.
    for (const char* name : {".", "./"}) EXPECT_FALSE(files.pathOf(name)) << name;
}

TEST_F(StorageTest, AFullDiskKeepsTheOldFileAndLeavesNoLitter) {
    ASSERT_TRUE(files.write("page", asBytes("old")));
    // FullDisk lasts until the end of this statement, so it covers the write but not the checks.
    const Status status = (FullDisk(), files.write("page", Bytes(100)));
    EXPECT_FALSE(status);
    EXPECT_NE(status.error(), "");
    EXPECT_EQ(contentOf(folder / "page"), "old");
    EXPECT_THAT(namesIn(folder), ElementsAre("page"));
}

TEST_F(StorageTest, UnusableFoldersAndOddFilesAreErrors) {
    putFile(folder / "folder/file", "x");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(files.read("folder"));
    // Opening a pipe that has no writer normally waits for one, so reading it has to be refused
    // without hanging.
    EXPECT_FALSE(files.read("pipe"));
    EXPECT_FALSE(files.write("folder", asBytes("x")));
    EXPECT_THAT(namesIn(folder), ElementsAre("folder", "pipe"));

    // The first cannot become a folder because a file has its name; /proc takes no new files, not
    // even from root.
    for (const auto& unusable : {folder / "folder/file", std::filesystem::path("/proc")}) {
        EXPECT_FALSE(Storage(unusable).write("page", asBytes("x"))) << unusable;
    }
}

TEST_F(StorageTest, DyingInMidWriteKeepsTheOldFileAndTheNextLaunchTidiesUp) {
    ASSERT_TRUE(files.write("page", asBytes("old")));
    const auto dieWriting = [this] {
        const FullDisk full;
        // The system sends SIGXFSZ when a write passes the size limit for files. Turning it into
        // SIGKILL ends the process in the middle of the write, with no chance to clean up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        (void)files.write("page", Bytes(100));
    };
    // The write runs in a child process, so its death leaves this one alive to look at the folder.
    EXPECT_EXIT(dieWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(contentOf(folder / "page"), "old");
    // The old page and the unfinished file. The code below opens the first name, so the unfinished
    // file has to sort before "page".
    ASSERT_EQ(namesIn(folder).size(), 2U);

    // Locked, it looks like the write of an instance that is still running.
    const int writer = open((folder / *namesIn(folder).begin()).c_str(), O_RDONLY);
    // Such a lock belongs to the opened file and not to the process, so a Storage in this same
    // process meets it too.
    flock(writer, LOCK_EX);
    const Storage secondInstance(folder);
    EXPECT_EQ(namesIn(folder).size(), 2U);

    // Closing the only descriptor gives up the lock, after which the file counts as abandoned.
    close(writer);
    const Storage nextLaunch(folder);
    EXPECT_THAT(namesIn(folder), ElementsAre("page"));
}

TEST_F(StorageTest, SettingAsideNeverOverwrites) {
    for (const char* content : {"first", "second"}) {
        putFile(folder / "page", content);
        ASSERT_TRUE(files.setAside("page"));
    }
    // The page was moved away by the last round, so there is nothing left to set aside.
    EXPECT_FALSE(files.setAside("page"));
    EXPECT_EQ(contentOf(folder / "page.unreadable-1"), "first");
    EXPECT_EQ(contentOf(folder / "page.unreadable-2"), "second");
}

TEST(DefaultFolders, FollowTheDesktopsSettings) {
    const TempDir home;
    const auto check = [&home] {
        clearenv();
        setenv("HOME", home.path().c_str(), 1);
        // The desktop standard asks for an absolute path here, so a relative one is ignored and
        // the folder under HOME is used.
        setenv("XDG_DATA_HOME", "relative", 1);
        bool right = defaultStorageFolder() == home.path() / ".local/share/quillbury" &&
                     defaultPhotoFolder() == home.path() / "Pictures/Quillbury";

        setenv("XDG_DATA_HOME", "/data", 1);
        // Written only now, so that the checks above see a home without it. The line with # must
        // be skipped, and $HOME and the space in the name must come out right.
        putFile(home.path() / ".config/user-dirs.dirs",
                "# XDG_PICTURES_DIR=\"/no\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
        right = right && defaultStorageFolder() == "/data/quillbury" &&
                defaultPhotoFolder() == home.path() / "Meine Bilder/Quillbury";
        // Ends the child at once, without running exit handlers copied from the test program; the
        // result travels in the exit code.
        _exit(right ? 0 : 1);
    };
    // In a child, as it changes the environment.
    EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qb
