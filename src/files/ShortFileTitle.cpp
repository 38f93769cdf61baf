#include "files/ShortFileTitle.h"

#include <cstdint>

namespace {

// Where each character of a UTF-8 text begins.
bool startsCharacter(char c)
{
    return (static_cast<std::uint8_t>(c) & 0xC0) != 0x80;
}

}  // namespace

std::string ShortFileTitle(const std::string& path)
{
    // Counted in characters, not bytes, so that "ä" counts once.
    std::size_t characters = 0;
    std::size_t start = path.size();
    for (std::size_t i = path.size(); i-- > 0;) {
        if (!startsCharacter(path[i]))
            continue;
        ++characters;
        if (characters == 16)
            start = i;
        if (characters > 16)
            return "[..." + path.substr(start) + "]";
    }
    return "[" + path + "]";
}
