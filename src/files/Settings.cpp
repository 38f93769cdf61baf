#include "files/Settings.h"

#include "platform/locale/Format.h"
#include "platform/profile/Profile.h"

#include <limits>

namespace {

std::string file() { return plat::profile::settingsFilePath(); }

// Integers are kept in 16 bits; a stored value beyond that range is taken as
// the nearest 16-bit value.
short readShort(std::string_view section, std::string_view key, int defaultValue)
{
    int v = plat::profile::readInt(file(), section, key, defaultValue);
    if (v > std::numeric_limits<short>::max())
        return std::numeric_limits<short>::max();
    if (v < std::numeric_limits<short>::min())
        return std::numeric_limits<short>::min();
    return static_cast<short>(v);
}

void write(std::string_view section, std::string_view key, std::string_view value)
{
    plat::profile::writeText(file(), section, key, value);
}

}  // namespace

void ReadWindowPosition(int window, short& left, short& top)
{
    static const char* const keys[3][2] = {
        {"StartupX", "StartupY"}, {"MeasurementX", "MeasurementY"}, {"ResultX", "ResultY"}};
    static const int defaults[3] = {100, 200, 300};
    if (window < 0 || window > 2)
        return;
    left = readShort("Position", keys[window][0], defaults[window]);
    top = readShort("Position", keys[window][1], defaults[window]);
}

short ReadLanguageSetting() { return readShort("Lang", "Language", 5); }
short ReadSpanCountSetting() { return readShort("Titles", "Holes", 1); }
short ReadFireTimeSetting() { return readShort("Titles", "FTime", 1); }
short ReadSteelGradeFlag() { return readShort("Titles", "VekloVersio", 0); }

void WriteLanguageSetting(short languageBase)
{
    write("Lang", "Language", plat::numberText(languageBase));
}

std::string FirstToken(std::string_view text)
{
    size_t begin = 0;
    while (begin < text.size() && text[begin] == ' ')
        ++begin;
    size_t end = begin;
    while (end < text.size() && static_cast<unsigned char>(text[end]) > 32)
        ++end;
    return std::string(text.substr(begin, end - begin));
}
