#include "platform/ReplaceFile.h"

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
#include <unistd.h>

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

// The permissions for the new file: those of the file it replaces, or those of
// a newly created file. A file that is not to be written gives EACCES.
mode_t modeFor(const std::string& target)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT)
            fail(errno, target);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }
    if (S_ISDIR(old.st_mode))
        fail(EISDIR, target);
    // The owner's write permission decides for every user, so that a file
    // made read-only stays so also for a user whom the modes do not bind.
    if ((old.st_mode & S_IWUSR) == 0 || ::access(target.c_str(), W_OK) != 0)
        fail(EACCES, target);
    return old.st_mode & 07777;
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
    const mode_t mode = modeFor(target);

    const std::string folder = folderOf(target);
    const std::string prefix = "." + stemOf(nameOf(target)) + ".";
    removeLeftovers(folder, prefix);

    std::string temporary = folder + "/" + prefix + std::to_string(::getpid()) + "." +
                            std::string(uniqueLetters, 'X');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        fail(errno, path);
    int error = writeAll(fd, bytes);
    if (error == 0 && (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0))
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        fail(error, path);
    }
}

}  // namespace plat
