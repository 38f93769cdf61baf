#pragma once
// Reading and replacing whole files, with the failures given as the run-time
// file error numbers that the program's file messages are keyed by.
#include <stdexcept>
#include <string>
#include <string_view>

namespace files {

// The run-time file error numbers.
enum FileErrorNumber : short {
    InvalidCallError = 5,     // invalid procedure call or argument
    TypeMismatchError = 13,
    BadFileNameError = 52,    // bad file name or number
    FileNotFoundError = 53,
    BadFileModeError = 54,    // no permission to open the file as asked
    DiskFullError = 61,
    DeviceUnavailableError = 68,
    DiskNotReadyError = 71,
    PathFileAccessError = 75, // the file is busy or cannot be used this way
    PathNotFoundError = 76,
};

class FileError : public std::runtime_error {
public:
    FileError(short number, const std::string& what) : std::runtime_error(what), number_(number) {}
    short number() const { return number_; }

private:
    short number_;
};

// The file error number of an operating-system error (errno). Errors without
// a closer match are a path or file access error.
short fileErrorNumberOf(int osError);

// The whole contents of a file. FileError when it cannot be read, also for a
// folder, a pipe or a device.
std::string readWholeFile(const std::string& path);

// Writes the bytes as the file's new contents by a new file renamed over it
// (plat::replaceFile: through symbolic links, keeping the owner, the
// permissions and the extended attributes, refusing a read-only file and
// anything that is no regular file), so that a failed write leaves the file
// that stood there unharmed. FileError on failure.
void replaceFile(const std::string& path, std::string_view bytes);

}  // namespace files
