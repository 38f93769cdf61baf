#pragma once
// Access to a settings file of sections and keys ("[Section]", "Key=Value").
// Section and key names compare without regard to case. Every call opens the
// file anew; nothing is cached. A write replaces the file at once (a new file
// renamed over the old one, plat::replaceFile), keeping every other line as it
// was. A file that is no regular one (a pipe, a device) reads as missing and
// is not written. Values are written as UTF-8; one that is not valid UTF-8 is read as
// Windows-1252, as older installations wrote it.
#include <string>
#include <string_view>

namespace plat::profile {

// The key's value as an integer: leading digits of the value (with an optional
// sign); 0 for a value that does not begin with a number; the default when the
// file, the section or the key is missing.
int readInt(const std::string& file, std::string_view section, std::string_view key, int defaultValue);

// The key's value without surrounding blanks (and without surrounding double
// quotes), in UTF-8, at most bufferSize - 1 characters; the default (also cut
// to that length) when missing.
std::string readText(const std::string& file, std::string_view section, std::string_view key,
                     std::string_view defaultValue, int bufferSize);

// Creates the file (and its folder), the section and the key as needed and
// replaces the value. Returns false when the file could not be written.
bool writeText(const std::string& file, std::string_view section, std::string_view key,
               std::string_view value);

// The program's settings file: VMEURO.INI in $XDG_CONFIG_HOME/valmora (by
// default ~/.config/valmora).
std::string settingsFilePath();

}  // namespace plat::profile
