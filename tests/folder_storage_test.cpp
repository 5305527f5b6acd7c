// Files in a folder: whole reads, atomic replacement, failures that keep the
// old file, and names that stay inside the folder.
#include "platform_test_files.hpp"
#include "runtime/platform/posix/folder_storage.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(FolderStorage, WritesReadBackWholeAndReplaceTheOldFile) {
    test::ScratchDir dir("storage");
    rt::FolderStorage storage(dir.path);
    EXPECT_FALSE(storage.read("save.ini"));
    const std::string binary("a\0b\n\xff", 5);
    EXPECT_EQ(storage.write_atomically("save.ini", "first"), "");
    EXPECT_EQ(storage.write_atomically("save.ini", binary), "");
    EXPECT_EQ(storage.read("save.ini"), binary);
    EXPECT_FALSE(std::filesystem::exists(dir.path / rt::FolderStorage::temporary_name("save.ini")));
}

TEST(FolderStorage, FailedWriteKeepsTheOldFileAndSaysWhatFailed) {
    test::ScratchDir dir("storage");
    rt::FolderStorage storage(dir.path);
    ASSERT_EQ(storage.write_atomically("save.ini", "old"), "");
    // A temporary file that cannot be made: its name is taken by a folder.
    const std::string tmp = rt::FolderStorage::temporary_name("save.ini");
    std::filesystem::create_directory(dir.path / tmp);
    std::string err = storage.write_atomically("save.ini", "new");
    EXPECT_NE(err.find("cannot create"), std::string::npos) << err;
    EXPECT_NE(err.find(tmp), std::string::npos) << err;
    EXPECT_EQ(storage.read("save.ini"), "old");
}

TEST(FolderStorage, NamesThatLeaveTheFolderAreRefused) {
    test::ScratchDir dir("storage");
    dir.write("inside/secret.ini", "kept");
    rt::FolderStorage storage(dir.path / "inside");
    for (const char* name : {"../escape.ini", "sub/file.ini", "..", ".", ""}) {
        EXPECT_NE(storage.write_atomically(name, "x"), "") << name;
        EXPECT_FALSE(storage.read(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path / "escape.ini"));
    EXPECT_EQ(storage.read("secret.ini"), "kept");
}

// Two copies of the game saving into one folder while a third reads: every
// save succeeds, and every read finds one writer's file whole.
TEST(FolderStorage, TwoProcessesSavingAtOnceNeverShowAHalfFile) {
    test::ScratchDir dir("storage");
    constexpr int kSaves = 300;
    // Large enough that one write() may not write it all at once.
    auto contents = [](char who) { return std::string(200000, who) + "\nend\n"; };
    ASSERT_EQ(rt::FolderStorage(dir.path).write_atomically("save.ini", contents('a')), "");
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            rt::FolderStorage storage(dir.path);
            int failures = 0;
            for (int i = 0; i < kSaves; ++i)
                failures += !storage.write_atomically("save.ini", contents(w ? 'b' : 'a')).empty();
            ::_exit(std::min(failures, 100));
        }
    }
    rt::FolderStorage reader(dir.path);
    int reads = 0, torn = 0, finished = 0;
    int status[2] = {-1, -1};
    while (finished < 2) {
        std::optional<std::string> got = reader.read("save.ini");
        ++reads;
        if (!got || (*got != contents('a') && *got != contents('b'))) ++torn;
        for (int w = 0; w < 2; ++w) {
            int st = 0;
            if (status[w] == -1 && ::waitpid(writers[w], &st, WNOHANG) > 0) {
                status[w] = st;
                ++finished;
            }
        }
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    for (int st : status) {
        ASSERT_TRUE(WIFEXITED(st));
        EXPECT_EQ(WEXITSTATUS(st), 0) << "saves that failed in one writer";
    }
}

} // namespace
