#pragma once
// The Windows-1252 code page: project files are 8-bit text in it, so that a
// file written on one system opens on any other, and settings files of older
// installations hold their texts in it. The program's own strings are UTF-8;
// these convert between the two.
#include <string>
#include <string_view>

namespace plat {

// UTF-8 to Windows-1252. A character the code page cannot hold, and a byte
// that is not valid UTF-8, become "?".
std::string toCp1252(std::string_view utf8);

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number.
std::string fromCp1252(std::string_view bytes);

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates).
bool isUtf8(std::string_view bytes);

}  // namespace plat
