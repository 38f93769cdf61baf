#pragma once
// Replacing a whole file so that no failure and no kill can leave it half
// written: the bytes go into a new file beside it, which is then renamed over
// it, and the file stays the same file to its users. The project files and the
// settings file are written this way.
#include <string>
#include <string_view>

namespace plat {

// Writes the bytes as the new contents of the file that the path names, through
// any symbolic links (a link to a file that does not exist yet creates that
// file). A new file gets the permissions of a newly created file.
//
// The file stays the same file to its users: the new one gets its owner and
// group, its permissions and its extended attributes (its access-control list
// among them). Where a new file cannot be that (a file of several names, an
// owner or group the user may not give a file, a folder the user may not
// write, such as a shared or a sticky one), the bytes are written over the
// file itself, into room taken for them beforehand, so that only a failing
// disk can leave it part written.
//
// Refused, and left as they are: a folder (EISDIR), a file that is no regular
// one, such as a pipe or a device (ENOTSUP), a file that grants its owner no
// write permission or that the user may not write (EACCES), whoever the user
// is.
//
// The new file is a hidden one in the same folder, named after the file and
// the writing process; what a killed writer left there for the same file is
// removed by the next write, and nothing of a writer that still runs is
// touched. Throws std::system_error with the operating-system error; the new
// file is then removed and the old one stands as it was.
void replaceFile(const std::string& path, std::string_view bytes);

// The path of the file a path names after following its symbolic links; the
// path itself when it is no link. std::system_error (ELOOP) for a loop.
std::string followLinks(const std::string& path);

}  // namespace plat
