#pragma once
// Replacing a whole file so that no failure and no kill can leave it half
// written: the bytes go into a new file beside it, which is then renamed over
// it. The project files and the settings file are written this way.
#include <string>
#include <string_view>

namespace plat {

// Writes the bytes as the new contents of the file that the path names, through
// any symbolic links (a link to a file that does not exist yet creates that
// file). The file keeps its permissions; a new one gets those of a newly
// created file. A file that grants its owner no write permission, or that the
// user may not write, is left alone (EACCES), whoever the user is.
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
