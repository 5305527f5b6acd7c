// Files in a folder: whole reads, atomic replacement, failures that keep the
// old file, and names that stay inside the folder.
#include "platform_test_files.hpp"
#include "runtime/platform/posix/folder_storage.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Things a save.ini can be besides a save, and what read() makes of each.
struct Oddity {
    // The text goes into each failed check's message, since one loop runs every entry.
    const char* what;
    // A plain function pointer, so the lambdas below capture nothing; each is handed the full path
    // it must create.
    void (*make)(const fs::path&);
    const char* error; // part of the reason; nullptr: read whole; "": missing
};
// The set-aside test skips the last two entries, whose error is null or empty: there read() gives
// the whole text or reports the file missing, and refuses nothing.
const Oddity kOddities[] = {
    {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
     "not a regular file"},
    {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); },
     "not a regular file"},
    {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
     "not a regular file"},
    {"past the bound",
     [](const fs::path& p) {
         // The stream is a temporary that closes at the end of this statement, so resize_file then
         // works on a finished file and extends it with zeros to one byte over the cap.
         std::ofstream(p).put('x');
         fs::resize_file(p, rt::kTextFileCap + 1);
     },
     "larger than 1 MB"},
    {"at the bound",
     [](const fs::path& p) {
         // Exactly kTextFileCap bytes must still be read: the bound is inclusive.
         std::ofstream(p).put('x');
         fs::resize_file(p, rt::kTextFileCap);
     },
     nullptr},
    {"a dangling link", [](const fs::path& p) { fs::create_symlink("gone.ini", p); }, ""},
};

TEST(FolderStorage, ReadsOnlyARegularFileWithinItsBound) {
    for (const Oddity& c : kOddities) {
        test::ScratchDir dir("storage");
        c.make(dir.path / "save.ini");
        rt::ReadResult got = rt::FolderStorage(dir.path).read("save.ini");
        if (!c.error) {
            // A refused read becomes an empty text here, so it fails the size check instead of
            // throwing.
            EXPECT_EQ(got.text.value_or("").size(), rt::kTextFileCap) << c.what;
        } else if (!*c.error) {
            // The null test has to come first, because this branch dereferences the pointer.
            EXPECT_TRUE(got.missing()) << c.what;
        } else {
            EXPECT_FALSE(got.text) << c.what;
            EXPECT_NE(got.error.find(c.error), std::string::npos) << c.what << ": " << got.error;
        }
    }
}

// The entries of `dir` whose names begin with `prefix`.
std::vector<fs::path> named_like(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> out;
    // rfind with position 0 can match only at the start of the name, which makes it a test for a
    // prefix.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
}

TEST(FolderStorage, AFileThatCannotBeReadIsSetAsideNotWrittenOver) {
    for (const Oddity& c : kOddities) {
        if (!c.error || !*c.error) continue;
        test::ScratchDir dir("storage");
        c.make(dir.path / "save.ini");
        // symlink_status does not follow links, so the link to /dev/zero is recorded as a link and
        // not as the device behind it. It is taken before the write moves the entry.
        const fs::file_type type = fs::symlink_status(dir.path / "save.ini").type();
        rt::FolderStorage storage(dir.path);
        testing::internal::CaptureStderr();
        EXPECT_EQ(storage.write_atomically("save.ini", "new"), "") << c.what;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(storage.read("save.ini").text, "new") << c.what;
        std::vector<fs::path> aside = named_like(dir.path, "save.ini.unreadable-");
        ASSERT_EQ(aside.size(), 1u) << c.what;
        // The same type under the new name shows that the entry itself was moved: a pipe is still
        // a pipe, a link still a link.
        EXPECT_EQ(fs::symlink_status(aside[0]).type(), type) << c.what;
        // The message must give the new name, or nobody could tell where the old entry went.
        EXPECT_NE(err.find(aside[0].filename().string()), std::string::npos) << c.what << err;
        // A second write finds a save it can read, and sets nothing more aside.
        EXPECT_EQ(storage.write_atomically("save.ini", "newer"), "") << c.what;
        EXPECT_EQ(named_like(dir.path, "save.ini.unreadable-").size(), 1u) << c.what;
    }
}

// A child process that lives until it is killed.
pid_t live_process() {
    // The child gets 0 from fork and stays in the loop, so it never returns into the tests;
    // pause() comes back after a handled signal, hence the loop. The caller checks for a failed
    // fork and must kill and reap the child.
    pid_t pid = ::fork();
    if (pid == 0)
        for (;;)
            ::pause();
    return pid;
}

// Gives the id of a process that has ended. Without waitpid the child would remain a zombie and
// its id would still count as in use.
pid_t gone_process() {
    pid_t pid = ::fork();
    // _exit skips the exit handlers and the buffered output that the child copied from the test
    // program.
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST(FolderStorage, LeftoversOfKilledSavesAreRemovedOthersKept) {
    test::ScratchDir dir("storage");
    // Three are needed because the id is part of the name: save.ini appears with three different
    // ages, and one id would give all three the same file.
    std::vector<pid_t> live;
    for (int n = 0; n < 3; ++n) {
        live.push_back(live_process());
        ASSERT_GT(live.back(), 0);
    }
    // An id of 4711 gives "save.ini.4711.tmp".
    auto tmp = [](const std::string& name, pid_t pid) {
        return name + "." + std::to_string(pid) + ".tmp";
    };
    const pid_t gone = gone_process();
    struct Case {
        std::string name;
        // Negative means newer: -5 dates the file five seconds after the save.
        int age; // seconds older than the save beside it
        bool removed;
    };
    // The last four names each miss the pattern: an x before the id, .bak for .tmp, no file name
    // in front, and the save itself. A process that is gone is reason enough to remove its file,
    // even at age 0.
    const Case cases[] = {
        {tmp("save.ini", gone), 0, true},
        {tmp("settings.ini", gone), 0, true},
        {rt::FolderStorage::temporary_name("save.ini"), 0, true}, // an earlier run with our id
        {tmp("save.ini", live[0]), 0, false},                     // being written
        {tmp("save.ini", live[1]), -5, false},
        // Made long before the save that stands beside it: the id is another
        // process's now.
        {tmp("save.ini", live[2]), 600, true},
        {tmp("settings.ini", live[0]), 600, false}, // nothing beside it
        {"save.ini.x" + std::to_string(gone) + ".tmp", 0, false},
        {"save.ini." + std::to_string(gone) + ".bak", 0, false},
        {std::to_string(gone) + ".tmp", 0, false},
        {"save.ini", 0, false},
    };
    // Written first, because its time is the base for every age. No settings.ini is made, so its
    // temporaries have no save to be compared with.
    dir.write("save.ini", "[save]\n");
    const auto saved = fs::last_write_time(dir.path / "save.ini");
    for (const Case& c : cases) {
        // Writing this one would replace the save and shift the time the others are measured from.
        if (c.name == "save.ini") continue;
        dir.write(c.name, "partial");
        // Setting the times by hand keeps the result independent of how fast the files were
        // written.
        fs::last_write_time(dir.path / c.name, saved - std::chrono::seconds(c.age));
    }
    // The live children must still be running here, so they are killed only after the checks.
    rt::FolderStorage(dir.path).remove_stale_temporaries();
    for (const Case& c : cases)
        EXPECT_EQ(!fs::exists(dir.path / c.name), c.removed) << c.name;
    for (pid_t pid : live) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

TEST(FolderStorage, WritesReadBackWholeAndReplaceTheOldFile) {
    test::ScratchDir dir("storage");
    rt::FolderStorage storage(dir.path);
    EXPECT_TRUE(storage.read("save.ini").missing());
    // The length is given because the text holds a NUL; without it the string would end after "a".
    const std::string binary("a\0b\n\xff", 5);
    EXPECT_EQ(storage.write_atomically("save.ini", "first"), "");
    EXPECT_EQ(storage.write_atomically("save.ini", binary), "");
    EXPECT_EQ(storage.read("save.ini").text, binary);
    EXPECT_FALSE(std::filesystem::exists(dir.path / rt::FolderStorage::temporary_name("save.ini")));
}

TEST(FolderStorage, FailedWriteKeepsTheOldFileAndSaysWhatFailed) {
    test::ScratchDir dir("storage");
    rt::FolderStorage storage(dir.path);
    ASSERT_EQ(storage.write_atomically("save.ini", "old"), "");
    // A temporary file that cannot be made: its name is taken by a folder.
    const std::string tmp = rt::FolderStorage::temporary_name("save.ini");
    // A folder in the way stops the write even when the tests run as root, which permission bits
    // would not.
    std::filesystem::create_directory(dir.path / tmp);
    std::string err = storage.write_atomically("save.ini", "new");
    EXPECT_NE(err.find("cannot create"), std::string::npos) << err;
    EXPECT_NE(err.find(tmp), std::string::npos) << err;
    EXPECT_EQ(storage.read("save.ini").text, "old");
}

TEST(FolderStorage, NamesThatLeaveTheFolderAreRefused) {
    test::ScratchDir dir("storage");
    dir.write("inside/secret.ini", "kept");
    // Rooted one level down, so that "../escape.ini" would land in the scratch folder, where the
    // check below can look for it.
    rt::FolderStorage storage(dir.path / "inside");
    for (const char* name : {"../escape.ini", "sub/file.ini", "..", ".", ""}) {
        EXPECT_NE(storage.write_atomically(name, "x"), "") << name;
        EXPECT_FALSE(storage.read(name).text) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path / "escape.ini"));
    EXPECT_EQ(storage.read("secret.ini").text, "kept");
}

// Two copies of the game saving into one folder while a third reads: every
// save succeeds, and every read finds one writer's file whole.
TEST(FolderStorage, TwoProcessesSavingAtOnceNeverShowAHalfFile) {
    test::ScratchDir dir("storage");
    constexpr int kSaves = 300;
    // Large enough that one write() may not write it all at once.
    auto contents = [](char who) { return std::string(200000, who) + "\nend\n"; };
    // The reader starts at once and counts a missing file as torn, so a save has to exist before
    // the writers do.
    ASSERT_EQ(rt::FolderStorage(dir.path).write_atomically("save.ini", contents('a')), "");
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            rt::FolderStorage storage(dir.path);
            // An exit status keeps only eight bits, so 256 failures would read as 0; the count is
            // therefore capped at 100.
            int failures = 0;
            for (int i = 0; i < kSaves; ++i)
                failures += !storage.write_atomically("save.ini", contents(w ? 'b' : 'a')).empty();
            ::_exit(std::min(failures, 100));
        }
    }
    rt::FolderStorage reader(dir.path);
    int reads = 0, torn = 0, finished = 0;
    // -1 marks a writer that has not been reaped. Once its status is stored it is not waited for
    // again.
    int status[2] = {-1, -1};
    while (finished < 2) {
        std::optional<std::string> got = reader.read("save.ini").text;
        ++reads;
        // Each save is 200005 bytes of one writer's letter and ending. A short text, a mix of both
        // letters or a failed read all count as torn.
        if (!got || (*got != contents('a') && *got != contents('b'))) ++torn;
        for (int w = 0; w < 2; ++w) {
            int st = 0;
            // WNOHANG returns 0 while the writer is running, so the loop goes straight back to
            // reading.
            if (status[w] == -1 && ::waitpid(writers[w], &st, WNOHANG) > 0) {
                status[w] = st;
                ++finished;
            }
        }
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    for (int st : status) {
        // The exit code has a meaning only if the writer exited by itself, so a signal is ruled
        // out first.
        ASSERT_TRUE(WIFEXITED(st));
        EXPECT_EQ(WEXITSTATUS(st), 0) << "saves that failed in one writer";
    }
}

} // namespace
