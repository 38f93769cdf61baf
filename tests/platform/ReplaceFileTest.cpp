// Replacing a whole file: through symbolic links, keeping a read-only file,
// any name the file system takes, and no new files left by killed writers.
#include "platform/ReplaceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class ReplaceFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/valmora-replace-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The names in the folder, sorted.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    static int errorOf(const std::string& file, const std::string& bytes)
    {
        try {
            plat::replaceFile(file, bytes);
        } catch (const std::system_error& e) {
            return e.code().value();
        }
        return 0;
    }

    // A writer in a process of its own that stops in the middle of the write:
    // files may grow to 100 bytes there, and the signal of a file grown too
    // large ends it (killed) or holds it until it is killed (alive).
    pid_t writerStoppedInTheMiddle(const std::string& file, bool killed)
    {
        const std::string bytes(4096, 'x');
        const pid_t child = ::fork();
        if (child == 0) {
            rlimit none{0, 0};
            ::setrlimit(RLIMIT_CORE, &none);
            rlimit small{100, 100};
            ::setrlimit(RLIMIT_FSIZE, &small);
            if (killed)
                std::signal(SIGXFSZ, SIG_DFL);
            else
                std::signal(SIGXFSZ, [](int) {
                    for (;;)
                        ::pause();
                });
            plat::replaceFile(file, bytes);
            ::_exit(0);
        }
        return child;
    }
    // Waits until the folder holds the given number of files.
    bool waitForFiles(std::size_t count) const
    {
        for (int i = 0; i < 500 && names().size() != count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return names().size() == count;
    }

    std::string dir_;
};

}  // namespace

TEST_F(ReplaceFile, WritesThroughSymbolicLinksBesideTheFileTheyName)
{
    fs::create_directories(path("real"));
    plat::replaceFile(path("real/slab.vlm"), "old");
    fs::create_symlink("real/slab.vlm", path("relative.vlm"));
    fs::create_symlink(path("relative.vlm"), path("chain.vlm"));
    fs::create_symlink("real/new.vlm", path("dangling.vlm"));

    plat::replaceFile(path("chain.vlm"), "through two links");
    EXPECT_EQ(read(path("real/slab.vlm")), "through two links");
    plat::replaceFile(path("dangling.vlm"), "a new file");
    EXPECT_EQ(read(path("real/new.vlm")), "a new file");
    // The links are still links, and nothing else was left anywhere.
    for (const char* link : {"relative.vlm", "chain.vlm", "dangling.vlm"})
        EXPECT_TRUE(fs::is_symlink(path(link))) << link;
    EXPECT_EQ(names(), (std::vector<std::string>{"chain.vlm", "dangling.vlm", "real", "relative.vlm"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(path("real")), fs::directory_iterator()), 2);

    fs::create_symlink("loop.vlm", path("loop.vlm"));
    EXPECT_EQ(errorOf(path("loop.vlm"), "x"), ELOOP);
}

TEST_F(ReplaceFile, AReadOnlyFileIsLeftAloneWhoeverTheUserIs)
{
    // Also for root, whom the modes do not bind: the owner's write permission
    // decides.
    const std::string file = path("kept.vlm");
    plat::replaceFile(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(errorOf(file, "new"), EACCES);
    fs::create_symlink("kept.vlm", path("link.vlm"));
    EXPECT_EQ(errorOf(path("link.vlm"), "new"), EACCES);
    EXPECT_EQ(read(file), "old");
    EXPECT_EQ(names(), (std::vector<std::string>{"kept.vlm", "link.vlm"}));

    // A file kept from the group and the others keeps its mode.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    plat::replaceFile(file, "new");
    EXPECT_EQ(read(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ReplaceFile, AnyNameTheFileSystemTakes)
{
    // Names up to 255 bytes, also two long ones that differ only at their end
    // and a long one of two-byte characters.
    std::vector<std::string> written;
    for (const std::size_t length : {230, 236, 237, 249, 255}) {
        written.push_back(std::string(length - 4, 'a') + ".vlm");
        written.push_back(std::string(length - 5, 'a') + "b.vlm");
    }
    std::string umlauts;
    while (umlauts.size() < 250)
        umlauts += "ä";
    written.push_back(umlauts + ".vlm");
    for (const std::string& name : written) {
        plat::replaceFile(path(name), "first " + name);
        plat::replaceFile(path(name), "second " + name);
    }
    for (const std::string& name : written)
        EXPECT_EQ(read(path(name)), "second " + name);
    std::sort(written.begin(), written.end());
    EXPECT_EQ(names(), written);
    EXPECT_EQ(errorOf(path(std::string(256, 'a')), "x"), ENAMETOOLONG);
}

TEST_F(ReplaceFile, WhatAKilledWriterLeftGoesWithTheNextWriteAndALiveWritersStays)
{
    const std::string file = path("slab.vlm");
    plat::replaceFile(file, "saved");
    plat::replaceFile(path("other.vlm"), "another project");

    const pid_t alive = writerStoppedInTheMiddle(file, false);
    ASSERT_TRUE(waitForFiles(3));
    for (int i = 0; i < 3; ++i) {
        const pid_t killed = writerStoppedInTheMiddle(file, true);
        int status = 0;
        ASSERT_EQ(::waitpid(killed, &status, 0), killed);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    // Each writer took what the killed one before it left, and left the live
    // one's: two half-written new files stand beside the two files.
    ASSERT_EQ(names().size(), 4u);
    EXPECT_EQ(read(file), "saved");

    // The next write of another file leaves them; that of the file takes the
    // killed writer's and leaves the live one's.
    plat::replaceFile(path("other.vlm"), "again");
    EXPECT_EQ(names().size(), 4u);
    plat::replaceFile(file, "saved again");
    EXPECT_EQ(names().size(), 3u);
    EXPECT_EQ(read(file), "saved again");

    ::kill(alive, SIGKILL);
    ::waitpid(alive, nullptr, 0);
    plat::replaceFile(file, "and again");
    EXPECT_EQ(names(), (std::vector<std::string>{"other.vlm", "slab.vlm"}));
    EXPECT_EQ(read(file), "and again");
}
