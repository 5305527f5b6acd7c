// Files in a folder: whole reads, atomic replacement, failures that keep the
// old file, and names that stay inside the folder.
#include "platform_test_files.hpp"
#include "runtime/platform/posix/folder_storage.hpp"

#include <gtest/gtest.h>

namespace {

TEST(FolderStorage, WritesReadBackWholeAndReplaceTheOldFile) {
    test::ScratchDir dir("storage");
    rt::FolderStorage storage(dir.path);
    EXPECT_FALSE(storage.read("save.ini"));
    const std::string binary("a\0b\n\xff", 5);
    EXPECT_EQ(storage.write_atomically("save.ini", "first"), "");
    EXPECT_EQ(storage.write_atomically("save.ini", binary), "");
    EXPECT_EQ(storage.read("save.ini"), binary);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "save.ini.tmp"));
}

TEST(FolderStorage, FailedWriteKeepsTheOldFileAndSaysWhatFailed) {
    test::ScratchDir dir("storage");
    rt::FolderStorage storage(dir.path);
    ASSERT_EQ(storage.write_atomically("save.ini", "old"), "");
    // A temporary file that cannot be made: its name is taken by a folder.
    std::filesystem::create_directory(dir.path / "save.ini.tmp");
    std::string err = storage.write_atomically("save.ini", "new");
    EXPECT_NE(err.find("cannot create"), std::string::npos) << err;
    EXPECT_NE(err.find("save.ini.tmp"), std::string::npos) << err;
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

} // namespace
