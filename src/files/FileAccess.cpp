#include "files/FileAccess.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

[[noreturn]] void fail(int osError, const std::string& doing, const std::string& path)
{
    throw FileError(fileErrorNumberOf(osError), doing + " " + path + ": " + std::strerror(osError));
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int release()
    {
        const int d = fd;
        fd = -1;
        return d;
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
    default:
        return PathFileAccessError;
    }
}

std::string readWholeFile(const std::string& path)
{
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0)
        fail(errno, "cannot open", path);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        fail(errno, "cannot read", path);
    if (S_ISDIR(info.st_mode))
        fail(EISDIR, "cannot read", path);
    std::string contents;
    char buffer[65536];
    for (;;) {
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
    if (path.empty())
        fail(ENOENT, "cannot write", "an empty path");

    // The new file gets the permissions of the one it replaces, or those of a
    // newly created file.
    mode_t mode = 0;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            fail(EISDIR, "cannot write", path);
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    std::string temporary = path + ".XXXXXX";
    Descriptor file{::mkstemp(temporary.data())};
    if (file.fd < 0)
        fail(errno, "cannot write", path);

    const auto discard = [&](int osError) {
        ::close(file.release());
        ::unlink(temporary.c_str());
        fail(osError, "cannot write", path);
    };
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(file.fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            discard(errno);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fchmod(file.fd, mode) != 0 || ::fsync(file.fd) != 0)
        discard(errno);
    if (::close(file.release()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(error, "cannot write", path);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(error, "cannot write", path);
    }
}

}  // namespace files
