// Reading and replacing files, and the file error numbers of their failures.
#include "files/FileAccess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks files::replaceFile and files::readWholeFile on real files, each test in its own temporary
// folder that is deleted at its end. errorOf turns a thrown FileError into its number, so failures
// can be compared as plain values.
class TempFolder {
public:
    TempFolder()
    {
        // An array, not a pointer to a literal, because mkdtemp writes the final name into it.
        char pattern[] = "/tmp/valmora-files-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~TempFolder()
    {
        std::error_code ec;
        // A test that stopped early may have left the folder without write permission, which would
        // block the removal. The error_code overloads keep the destructor from throwing on file
        // system errors.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Returns 0 when the action succeeds; an exception of another type passes through and fails the
// test.
short errorOf(void (*action)(const std::string&), const std::string& path)
{
    try {
        action(path);
    } catch (const files::FileError& e) {
        return e.number();
    }
    return 0;
}

void writeSomething(const std::string& path) { files::replaceFile(path, "new"); }
void readSomething(const std::string& path) { files::readWholeFile(path); }

}  // namespace

TEST(FileAccess, MapsOperatingSystemErrorsOntoFileErrorNumbers)
{
    const struct {
        int os;
        short number;
    } cases[] = {
        {ENOENT, 76}, {ENOTDIR, 76}, {EACCES, 54}, {EPERM, 54}, {EROFS, 54}, {ENOSPC, 61},
        {EDQUOT, 61}, {ENAMETOOLONG, 52}, {EIO, 68}, {EBUSY, 75}, {EISDIR, 75}, {ENOTSUP, 75},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::fileErrorNumberOf(c.os), c.number) << c.os;
}

TEST(FileAccess, ReplacesAFileWholeAndKeepsItsPermissions)
{
    TempFolder dir;
    const std::string path = dir / "slab.vlm";
    // The length is given because the text holds a NUL: 5 letters, CR, LF, NUL and x make 9 bytes,
    // while a plain literal would end after 7.
    files::replaceFile(path, std::string("first\r\n\0x", 9));
    EXPECT_EQ(files::readWholeFile(path), std::string("first\r\n\0x", 9));

    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    files::replaceFile(path, "second");
    EXPECT_EQ(files::readWholeFile(path), "second");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Nothing but the file is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(FileAccess, AFailedWriteLeavesTheOldFileAndNoLitter)
{
    TempFolder dir;
    EXPECT_EQ(errorOf(writeSomething, dir / "missing/slab.vlm"), 76);
    EXPECT_EQ(errorOf(writeSomething, dir.path()), 75);   // a folder is no file

    const std::string path = dir / "slab.vlm";
    files::replaceFile(path, "old contents");
    // Root is not held back by permission bits, so this part would fail for it.
    if (geteuid() != 0) {
        // No new file in a folder the user may not write.
        fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_EQ(errorOf(writeSomething, dir / "new.vlm"), 54);
        fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::add);
    }
    // A read-only file, also for root.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    // The folder is writable again, so a bare rename onto the file would succeed; the file's own
    // mode must be what refuses the write.
    EXPECT_EQ(errorOf(writeSomething, path), 54);
    EXPECT_EQ(files::readWholeFile(path), "old contents");
    // A temporary file left by a failed write would raise the count above 1.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(FileAccess, ReadingAMissingFileAFolderOrAPipeFails)
{
    TempFolder dir;
    EXPECT_EQ(errorOf(readSomething, dir / "none.vlm"), 76);
    EXPECT_EQ(errorOf(readSomething, dir.path()), 75);
    // A pipe that nothing writes does not hold the reader up, and is not
    // written over.
    const std::string pipe = dir / "pipe.vlm";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_EQ(errorOf(readSomething, pipe), 75);
    EXPECT_EQ(errorOf(writeSomething, pipe), 75);
    EXPECT_TRUE(fs::is_fifo(pipe));
}
