/*
 * Reads whole files and replaces them, reporting operating system errors as FileError. Both
 * functions hand the error number to fail, which picks the program's file error through
 * fileErrorNumberOf and adds the path and the system's text.
 */
#include "files/FileAccess.h"

#include "platform/ReplaceFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace files {

namespace {

// Takes the error number by value, because building the message may change errno.
[[noreturn]] void fail(int osError, const std::string& doing, const std::string& path)
{
    throw FileError(fileErrorNumberOf(osError), doing + " " + path + ": " + std::strerror(osError));
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    // -1 means nothing to close. A copy would close the same descriptor twice, so build it in
    // place.
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

short fileErrorNumberOf(int osError)
{
    switch (osError) {
    case ENOENT:
    case ENOTDIR:
        return PathNotFoundError;
    case EACCES:
    case EPERM:
    case EROFS:
        return BadFileModeError;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DiskFullError;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ELOOP:
        return BadFileNameError;
    case EIO:
    case ENXIO:
    case ENODEV:
        return DeviceUnavailableError;
#ifdef ENOMEDIUM
    case ENOMEDIUM:
        return DiskNotReadyError;
#endif
    case ENOTSUP:   // a pipe, a device: no file to hold a project
    default:
        return PathFileAccessError;
    }
}

std::string readWholeFile(const std::string& path)
{
    // Not held up by a pipe that nothing writes.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0)
        fail(errno, "cannot open", path);
    // Asks the open descriptor, not the path, so the check and the read concern the same file even
    // if the path is replaced meanwhile.
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        fail(errno, "cannot read", path);
    // A directory can be opened for reading; EISDIR has no case of its own and becomes
    // PathFileAccessError.
    if (S_ISDIR(info.st_mode))
        fail(EISDIR, "cannot read", path);
    if (!S_ISREG(info.st_mode))
        fail(ENOTSUP, "cannot read", path);
    std::string contents;
    char buffer[65536];
    for (;;) {
        // A read may return fewer bytes than asked for; only 0 marks the end.
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno, "cannot read", path);
        }
        if (n == 0)
            break;
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    return contents;
}

void replaceFile(const std::string& path, std::string_view bytes)
{
    try {
        plat::replaceFile(path, bytes);
    } catch (const std::system_error& e) {
        // The code's value is looked up as an errno number; exceptions other than
        // std::system_error pass through unchanged.
        fail(e.code().value(), "cannot write", path);
    }
}

}  // namespace files
