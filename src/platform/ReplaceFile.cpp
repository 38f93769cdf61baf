#include "platform/ReplaceFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace plat {

namespace {

[[noreturn]] void fail(int osError, const std::string& path)
{
    throw std::system_error(osError, std::generic_category(), path);
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The digits and the six letters that follow the stem in a new file's name.
constexpr std::size_t pidDigits = 10;
constexpr std::size_t uniqueLetters = 6;

// The part of the new files' names that names the file they replace: the
// file's own name, or, when that leaves no room in a name of NAME_MAX bytes
// for ".", the pid and the unique letters, its beginning and a hash of it.
std::string stemOf(const std::string& name)
{
    const std::size_t room = NAME_MAX - 3 - pidDigits - uniqueLetters;
    if (name.size() <= room)
        return name;
    std::uint64_t hash = 14695981039346656037ull;   // FNV-1a
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    std::size_t keep = room - 1 - 16;
    // Not within a UTF-8 character.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return name.substr(0, keep) + "~" + hex;
}

// The writing process of a new file of the stem, or 0 when the name is not one.
pid_t writerOf(const std::string& entry, const std::string& prefix)
{
    if (entry.size() <= prefix.size() + 1 + uniqueLetters || entry.compare(0, prefix.size(), prefix) != 0)
        return 0;
    const std::size_t digitsEnd = entry.size() - 1 - uniqueLetters;
    if (entry[digitsEnd] != '.' || digitsEnd - prefix.size() > pidDigits)
        return 0;
    for (std::size_t i = digitsEnd + 1; i < entry.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(entry[i])))
            return 0;
    long long pid = 0;
    for (std::size_t i = prefix.size(); i < digitsEnd; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(entry[i])))
            return 0;
        pid = pid * 10 + (entry[i] - '0');
    }
    return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

// Removes the new files that writers of the same file left when they were
// killed: those whose process has ended. Those of a process that still runs,
// another instance writing at this moment, stay. A process of this one's
// number is no writer any more: this one writes one file at a time.
void removeLeftovers(const std::string& folder, const std::string& prefix)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t writer = writerOf(entry->d_name, prefix);
        if (writer == 0)
            continue;
        if (writer == ::getpid() || (::kill(writer, 0) != 0 && errno == ESRCH))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// A file that is to be replaced: a folder, a file that is no regular one (a
// pipe, a device, a socket) and a file that is not to be written are refused.
void refuseUnwritable(const std::string& target, const struct stat& old)
{
    if (S_ISDIR(old.st_mode))
        fail(EISDIR, target);
    if (!S_ISREG(old.st_mode))
        fail(ENOTSUP, target);
    // The owner's write permission decides for every user, so that a file
    // made read-only stays so also for a user whom the modes do not bind.
    if ((old.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0)
        fail(EACCES, target);
}

// The permissions of a newly created file.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool isMemberOf(gid_t group)
{
    if (group == ::getegid())
        return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// Whether a new file renamed over the old one can be the same file to its
// users: the old one has no other name, the user may give the new one its
// owner and group, and may write the folder.
bool renameKeepsIdentity(const struct stat& old, const std::string& folder)
{
    if (old.st_nlink > 1)
        return false;
    if (::geteuid() != 0 && (old.st_uid != ::geteuid() || !isMemberOf(old.st_gid)))
        return false;
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// The list of extended attribute names or an attribute's value that read()
// gives (the listxattr and getxattr calls), asked again while it grows. An
// empty list on a file system that keeps none; false when it cannot be read.
template <class Read>
bool readAttributes(Read read, std::string& out)
{
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0) {
            out.clear();
            return errno == ENOTSUP;
        }
        out.assign(static_cast<std::size_t>(size), '\0');
        const ssize_t got = read(out.data(), out.size());
        if (got >= 0) {
            out.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

std::vector<std::string> namesIn(const std::string& list)
{
    std::vector<std::string> names;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = std::min(list.find('\0', at), list.size());
        if (end > at)
            names.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

// Gives the new file the extended attributes of the old one, its access-
// control list among them, and no others (such as a list that the folder's
// default gave it). false when one cannot be copied.
bool copyAttributes(const std::string& from, int to)
{
    std::string fromList;
    std::string toList;
    if (!readAttributes([&](char* b, std::size_t n) { return ::llistxattr(from.c_str(), b, n); }, fromList) ||
        !readAttributes([&](char* b, std::size_t n) { return ::flistxattr(to, b, n); }, toList))
        return false;
    const std::vector<std::string> wanted = namesIn(fromList);
    for (const std::string& name : namesIn(toList))
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() && ::fremovexattr(to, name.c_str()) != 0)
            return false;
    for (const std::string& name : wanted) {
        std::string value;
        const auto read = [&](char* b, std::size_t n) { return ::lgetxattr(from.c_str(), name.c_str(), b, n); };
        if (!readAttributes(read, value) || ::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}

// Makes the new file the old one's to its users: its owner and group, its
// permissions and its extended attributes. false when the user may not.
bool takeIdentity(int fd, const std::string& target, const struct stat& old)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return false;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    // After the owner, which takes the set-user and set-group bits away.
    return ::fchmod(fd, old.st_mode & 07777) == 0 && copyAttributes(target, fd);
}

// Writes every byte; 0, or the operating-system error.
int writeAll(int fd, std::string_view bytes)
{
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Writes the bytes over the file itself, for a file that a new one renamed
// over it would not be the same file to its users. The room for them is taken
// first, so that a full disk fails before the file changes: only a failing
// disk can leave it part written.
void rewriteInPlace(const std::string& target, std::string_view bytes, const std::string& path)
{
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        fail(errno, path);
    struct stat info {};
    int error = ::fstat(fd, &info) != 0 ? errno : S_ISREG(info.st_mode) ? 0 : ENOTSUP;
    if (error == 0 && !bytes.empty() &&
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS)
        error = errno;
    if (error == 0)
        error = writeAll(fd, bytes);
    if (error == 0 && (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0))
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        fail(error, path);
}

}  // namespace

std::string followLinks(const std::string& path)
{
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        if (links == 40)
            fail(ELOOP, path);
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0)
            fail(errno, path);
        target.resize(static_cast<std::size_t>(n));
        current = !target.empty() && target.front() == '/' ? target : folderOf(current) + "/" + target;
    }
}

void replaceFile(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        fail(ENOENT, path);
    const std::string target = followLinks(path);
    const std::string folder = folderOf(target);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        fail(errno, path);
    if (exists) {
        refuseUnwritable(target, old);
        if (!renameKeepsIdentity(old, folder)) {
            rewriteInPlace(target, bytes, path);
            return;
        }
    }

    const std::string prefix = "." + stemOf(nameOf(target)) + ".";
    removeLeftovers(folder, prefix);

    std::string temporary = folder + "/" + prefix + std::to_string(::getpid()) + "." +
                            std::string(uniqueLetters, 'X');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        // A folder that grants the user less than its modes say.
        if (exists && (errno == EACCES || errno == EPERM)) {
            rewriteInPlace(target, bytes, path);
            return;
        }
        fail(errno, path);
    }
    bool renamed = false;
    bool sameFile = true;
    int error = 0;
    if (exists)
        sameFile = takeIdentity(fd, target, old);
    else if (::fchmod(fd, newFileMode()) != 0)
        error = errno;
    if (error == 0 && sameFile)
        error = writeAll(fd, bytes);
    if (error == 0 && sameFile && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && sameFile) {
        renamed = ::rename(temporary.c_str(), target.c_str()) == 0;
        // A sticky folder keeps the file from being replaced by another's.
        if (!renamed && exists && (errno == EPERM || errno == EACCES))
            sameFile = false;
        else if (!renamed)
            error = errno;
    }
    if (!renamed)
        ::unlink(temporary.c_str());
    if (error != 0)
        fail(error, path);
    if (!sameFile)
        rewriteInPlace(target, bytes, path);
}

}  // namespace plat
