// Replacing a whole file: through symbolic links, keeping a read-only file,
// any name the file system takes, no new files left by killed writers, and
// what a save leaves of each kind of file it meets.
#include "platform/ReplaceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string contentsOf(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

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
    static std::string read(const std::string& file) { return contentsOf(file); }
    std::vector<std::string> names() const { return namesIn(dir_); }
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

// What a save leaves of the file it writes, case by case: the file the path
// names (after its links) keeps its kind, owner, group, mode, links and
// extended attributes; a file that a new one renamed over it could not be is
// rewritten in place; a file that is no regular one or is read-only is left
// as it is; and no new file is left in its folder.
namespace {

// Users and groups of no account, for files of other users and for a saver
// who is not root.
constexpr uid_t saverUser = 65534;
constexpr gid_t saverGroup = 65534;
constexpr uid_t otherUser = 65533;
constexpr gid_t otherGroup = 65533;
constexpr gid_t sharedGroup = 65532;
// The user who runs the test, and that user's group.
constexpr uid_t self = static_cast<uid_t>(-1);

struct SaveCase {
    const char* name;
    // Makes what the save meets in the folder; the path to save to, relative.
    std::function<std::string(const std::string& folder)> make;
    // Who saves: the user who runs the test, or saverUser in saverGroup and
    // these further groups.
    bool asSelf;
    std::vector<gid_t> saverGroups;
    int error;       // the operating-system error, 0 when the save succeeds
    bool inPlace;    // the file itself is written (or left): the same inode
    mode_t kind;     // S_IFREG, S_IFIFO or S_IFCHR
    uid_t owner;     // or self
    gid_t group;     // or self
    mode_t mode;
    nlink_t links;
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

std::string makeFile(const std::string& file, mode_t mode, uid_t owner = self, gid_t group = self)
{
    std::ofstream(file, std::ios::binary) << "old";
    if ((owner != self && ::chown(file.c_str(), owner, group) != 0) || ::chmod(file.c_str(), mode) != 0)
        throw std::system_error(errno, std::generic_category(), file);
    return file;
}

std::string makeFolder(const std::string& folder, mode_t mode)
{
    fs::create_directory(folder);
    if (::chmod(folder.c_str(), mode) != 0)
        throw std::system_error(errno, std::generic_category(), folder);
    return folder;
}

// An access-control list (the system.posix_acl_access attribute as the
// kernel keeps it) that gives the owner rw, otherUser rw, the group and the
// others r.
std::string aclGivingOtherUserWrite()
{
    std::string acl;
    const auto put = [&acl](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    const auto entry = [&put](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
        put(tag, 2);
        put(perm, 2);
        put(id, 4);
    };
    constexpr std::uint32_t none = 0xFFFFFFFF;
    put(2, 4);   // version
    entry(0x01, 6, none);        // owner
    entry(0x02, 6, otherUser);   // a named user
    entry(0x04, 4, none);        // the group
    entry(0x10, 6, none);        // the mask
    entry(0x20, 4, none);        // the others
    return acl;
}

// The extended attributes of a file, name by name.
std::vector<std::pair<std::string, std::string>> attributesOf(const std::string& file)
{
    std::vector<std::pair<std::string, std::string>> out;
    char list[4096];
    const ssize_t size = ::listxattr(file.c_str(), list, sizeof list);
    for (ssize_t at = 0; at < size; at += static_cast<ssize_t>(std::strlen(list + at)) + 1) {
        char value[4096];
        const ssize_t n = ::getxattr(file.c_str(), list + at, value, sizeof value);
        out.emplace_back(list + at, std::string(value, n > 0 ? static_cast<std::size_t>(n) : 0));
    }
    std::sort(out.begin(), out.end());
    return out;
}

const SaveCase saveCases[] = {
    {"RegularFile", [](const std::string& d) { return makeFile(d + "/slab.vlm", 0640); },
     true, {}, 0, false, S_IFREG, self, self, 0640, 1},
    {"ThroughALink",
     [](const std::string& d) {
         makeFile(d + "/slab.vlm", 0644);
         fs::create_symlink("slab.vlm", d + "/link.vlm");
         return d + "/link.vlm";
     },
     true, {}, 0, false, S_IFREG, self, self, 0644, 1},
    {"Pipe",
     [](const std::string& d) {
         if (::mkfifo((d + "/slab.vlm").c_str(), 0644) != 0)
             throw std::system_error(errno, std::generic_category(), "mkfifo");
         return d + "/slab.vlm";
     },
     true, {}, ENOTSUP, true, S_IFIFO, self, self, 0644, 1},
    {"DeviceNodeThroughALink",
     [](const std::string& d) {
         // A node of the device that /dev/null is, made here.
         struct stat null {};
         const std::string node = d + "/null";
         if (::stat("/dev/null", &null) != 0 || ::mknod(node.c_str(), S_IFCHR | 0666, null.st_rdev) != 0)
             return std::string();
         ::chmod(node.c_str(), 0666);
         fs::create_symlink("null", d + "/slab.vlm");
         return d + "/slab.vlm";
     },
     true, {}, ENOTSUP, true, S_IFCHR, self, self, 0666, 1},
    {"ReadOnly", [](const std::string& d) { return makeFile(d + "/slab.vlm", 0444); },
     true, {}, EACCES, true, S_IFREG, self, self, 0444, 1},
    {"SeveralLinks",
     [](const std::string& d) {
         makeFile(d + "/slab.vlm", 0644);
         fs::create_hard_link(d + "/slab.vlm", d + "/copy.vlm");
         return d + "/slab.vlm";
     },
     true, {}, 0, true, S_IFREG, self, self, 0644, 2},
    {"OwnerKeptByRoot",
     [](const std::string& d) { return makeFile(d + "/slab.vlm", 0600, saverUser, saverGroup); },
     true, {}, 0, false, S_IFREG, saverUser, saverGroup, 0600, 1},
    {"ExtendedAttributesKept",
     [](const std::string& d) {
         const std::string file = makeFile(d + "/slab.vlm", 0640);
         const std::string acl = aclGivingOtherUserWrite();
         if (::setxattr(file.c_str(), "user.valmora.note", "kept", 4, 0) != 0 ||
             ::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
             return std::string();
         return file;
     },
     true, {}, 0, false, S_IFREG, self, self, 0664, 1},
    {"FolderTheSaverMayNotWrite",
     [](const std::string& d) {
         makeFolder(d + "/shared", 0755);
         return makeFile(d + "/shared/slab.vlm", 0644, saverUser, saverGroup);
     },
     false, {}, 0, true, S_IFREG, saverUser, saverGroup, 0644, 1},
    {"StickyFolder",
     [](const std::string& d) {
         makeFolder(d + "/sticky", 01777);
         return makeFile(d + "/sticky/slab.vlm", 0666, otherUser, otherGroup);
     },
     false, {}, 0, true, S_IFREG, otherUser, otherGroup, 0666, 1},
    {"SharedFileOfAnotherUser",
     [](const std::string& d) {
         makeFolder(d + "/group", 0777);
         return makeFile(d + "/group/slab.vlm", 0664, otherUser, sharedGroup);
     },
     false, {sharedGroup}, 0, true, S_IFREG, otherUser, sharedGroup, 0664, 1},
    {"GroupKeptByItsMember",
     [](const std::string& d) {
         makeFolder(d + "/group", 0777);
         return makeFile(d + "/group/slab.vlm", 0660, saverUser, sharedGroup);
     },
     false, {sharedGroup}, 0, false, S_IFREG, saverUser, sharedGroup, 0660, 1},
    {"GroupTheSaverIsNotIn",
     [](const std::string& d) {
         makeFolder(d + "/group", 0777);
         return makeFile(d + "/group/slab.vlm", 0666, saverUser, sharedGroup);
     },
     false, {}, 0, true, S_IFREG, saverUser, sharedGroup, 0666, 1},
};

class SaveCases : public ::testing::TestWithParam<SaveCase> {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/valmora-save-XXXXXX";
        dir_ = mkdtemp(pattern);
        // Open to the saver who is not root.
        ::chmod(dir_.c_str(), 0755);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Saves as the case's saver: the operating-system error, 0 on success.
    static int save(const SaveCase& c, const std::string& path, const std::string& bytes)
    {
        const auto attempt = [&] {
            try {
                plat::replaceFile(path, bytes);
            } catch (const std::system_error& e) {
                return e.code().value();
            }
            return 0;
        };
        if (c.asSelf)
            return attempt();
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgroups(c.saverGroups.size(), c.saverGroups.data()) != 0 || ::setgid(saverGroup) != 0 ||
                ::setuid(saverUser) != 0)
                ::_exit(255);
            ::_exit(attempt());
        }
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }

    std::string dir_;
};

}  // namespace

TEST_P(SaveCases, TheFileStaysWhatItWas)
{
    const SaveCase& c = GetParam();
    if ((!c.asSelf || c.owner != self) && ::geteuid() != 0)
        GTEST_SKIP() << "the case makes a file of another user or saves as one, which needs root";
    const std::string path = c.make(dir_);
    if (path.empty())
        GTEST_SKIP() << "this machine cannot make the file of the case (a device node or extended attributes)";
    const std::string target = plat::followLinks(path);
    const std::string folder = fs::path(target).parent_path().string();
    struct stat before {};
    ASSERT_EQ(::lstat(target.c_str(), &before), 0);
    const auto attributes = attributesOf(target);
    const auto names = namesIn(folder);
    const bool link = fs::is_symlink(path);

    EXPECT_EQ(save(c, path, "the new project"), c.error);

    struct stat after {};
    ASSERT_EQ(::lstat(target.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & S_IFMT, c.kind);
    EXPECT_EQ(after.st_uid, c.owner == self ? ::geteuid() : c.owner);
    EXPECT_EQ(after.st_gid, c.group == self ? ::getegid() : c.group);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
    EXPECT_EQ(after.st_nlink, c.links);
    if (c.kind == S_IFCHR) {
        EXPECT_EQ(after.st_rdev, before.st_rdev);
    }
    if (c.inPlace) {
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    if (c.kind == S_IFREG) {
        EXPECT_EQ(contentsOf(target), c.error == 0 ? "the new project" : "old");
    }
    EXPECT_EQ(attributesOf(target), attributes);
    EXPECT_EQ(fs::is_symlink(path), link);
    EXPECT_EQ(namesIn(folder), names);
}

INSTANTIATE_TEST_SUITE_P(ReplaceFile, SaveCases, ::testing::ValuesIn(saveCases),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });
