/*
 * Carries settings between plain values and the settings file. Numbers are read through readShort,
 * which narrows them to 16 bits, except the creep option, which CreepOption reduces to 0 or 1;
 * texts come through readText and are then cut to a token, trimmed or kept whole, depending on the
 * setting. Writing goes through write, which flattens a value to one line first. Section and key
 * names stand as literals in both readers and writers, so renaming a key means changing both
 * sides.
 */
#include "files/Settings.h"

#include "platform/locale/Format.h"
#include "platform/profile/Profile.h"


namespace files {

namespace {

std::string file() { return plat::profile::settingsFilePath(); }

// Integers are kept in 16 bits; a stored value beyond that range is taken as
// the nearest 16-bit value.
short readShort(std::string_view section, std::string_view key, int defaultValue)
{
    return plat::nearestInt16(plat::profile::readInt(file(), section, key, defaultValue));
}

// A value is one line of the file: a line break in it (a pasted text of
// several lines) becomes a blank, so that it cannot end the key early or
// start keys and sections of its own.
void write(std::string_view section, std::string_view key, std::string_view value)
{
    std::string line;
    for (size_t i = 0; i < value.size(); ++i) {
        // The CR of a CR LF pair is dropped and its LF then gives the blank, so "A\r\nB" becomes
        // "A B" with one blank. A lone CR or LF gives a blank of its own, so "A\n\nB" keeps two.
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
            continue;
        line += value[i] == '\r' || value[i] == '\n' ? ' ' : value[i];
    }
    plat::profile::writeText(file(), section, key, line);
}

}  // namespace

// Both coordinates of a window share one default: with nothing stored, window 1 is placed at 200,
// 200.
void ReadWindowPosition(int window, short& left, short& top)
{
    static const char* const keys[3][2] = {
        {"StartupX", "StartupY"}, {"MeasurementX", "MeasurementY"}, {"ResultX", "ResultY"}};
    static const int defaults[3] = {100, 200, 300};
    // Must stay ahead of the lookups below, since window indexes both tables directly.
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
    // Written untrimmed, whereas WriteExitSettings trims the number it stores under this same key.
    write("Lang", "Language", plat::numberText(languageBase));
}

// For "  1,35 x" begin stops at 2 and end at 6, which gives "1,35".
std::string FirstToken(std::string_view text)
{
    size_t begin = 0;
    // Only blanks are skipped here. A leading tab stops this loop and, being below code 32, ends
    // the token at once, so the result is empty.
    while (begin < text.size() && text[begin] == ' ')
        ++begin;
    size_t end = begin;
    // Without the cast, the bytes of a non-ASCII UTF-8 character would be negative where char is
    // signed, and "ä" would end the token.
    while (end < text.size() && static_cast<unsigned char>(text[end]) > 32)
        ++end;
    return std::string(text.substr(begin, end - begin));
}

namespace {

std::string readText(std::string_view section, std::string_view key, std::string_view defaultValue,
                     int bufferSize)
{
    return plat::profile::readText(file(), section, key, defaultValue, bufferSize);
}

}  // namespace


int CreepOption(int stored) { return stored == 1 ? 1 : 0; }

DesignDefaults ReadDesignDefaults()
{
    DesignDefaults d;
    // The two material factors keep the whole stored text, while the texts from Creep on are cut
    // to their first token. The numeric defaults are formatted by formatFixed, in the same form in
    // which WriteDesignDefaults writes its fallbacks.
    d.steelSafetyFactor = readText("Dimensioning", "SteelSafetyFactor", plat::formatFixed(1.15), 100);
    d.concreteSafetyFactor = readText("Dimensioning", "ConcreteSafetyFactor", plat::formatFixed(1.50), 100);
    d.freeCreep = CreepOption(plat::profile::readInt(file(), "Dimensioning", "FreeCreep", 0));
    d.creep = FirstToken(readText("Dimensioning", "Creep", "", 100));
    d.shrinkage = FirstToken(readText("Dimensioning", "Shrinkage", "", 100));
    d.ownWeightSafety = FirstToken(readText("Dimensioning", "OwnSafetyW", plat::formatFixed(1.35), 100));
    d.fireSafety = FirstToken(readText("Dimensioning", "FireSafetyW", plat::formatFixed(1.00), 100));
    d.liveLoadSafety = FirstToken(readText("Dimensioning", "AdditionalSafetyW", plat::formatFixed(1.50), 100));
    d.steelStrength = FirstToken(readText("Dimensioning", "SteelStrength", "500", 100));
    return d;
}

void WriteDesignDefaults(const DesignDefaults& d)
{
    // The default in the user's locale ("1,15" with a decimal comma), so
    // that the next new project reads it back as a number.
    auto numberOr = [](const std::string& text, double fallback) {
        // A text such as "abc" for the steel factor is replaced by the formatted 1.15, while one
        // that counts as a number keeps the user's own spelling apart from the outer blanks.
        return plat::isNumber(text) ? plat::trim(text) : plat::formatFixed(fallback);
    };
    write("Dimensioning", "SteelSafetyFactor", numberOr(d.steelSafetyFactor, 1.15));
    write("Dimensioning", "ConcreteSafetyFactor", numberOr(d.concreteSafetyFactor, 1.50));
    write("Dimensioning", "FreeCreep", plat::trim(plat::numberText(d.freeCreep)));
    // From here on the texts have no numeric fallback: an empty or non-numeric one is stored as it
    // stands after trimming.
    write("Dimensioning", "Creep", plat::trim(d.creep));
    write("Dimensioning", "Shrinkage", plat::trim(d.shrinkage));
    write("Dimensioning", "OwnSafetyW", plat::trim(d.ownWeightSafety));
    write("Dimensioning", "FireSafetyW", plat::trim(d.fireSafety));
    write("Dimensioning", "AdditionalSafetyW", plat::trim(d.liveLoadSafety));
    write("Dimensioning", "SteelStrength", plat::trim(d.steelStrength));
}

ContactDetails ReadContactDetails()
{
    ContactDetails c;
    // The last argument is the buffer size for the field: 80 for names and address lines, 20 for
    // the postcode and 30 for the phone number.
    c.name = plat::trim(readText("Titles", "Rname", "", 80));
    c.firm = plat::trim(readText("Titles", "Fname", "", 80));
    c.street = plat::trim(readText("Titles", "Address", "", 80));
    c.postcode = plat::trim(readText("Titles", "Postcode", "", 20));
    c.town = plat::trim(readText("Titles", "PostAddress", "", 80));
    c.phone = plat::trim(readText("Titles", "Tele", "", 30));
    return c;
}

void WriteContactDetails(const ContactDetails& c)
{
    // Outer blanks are stored as typed and go only when ReadContactDetails trims them; line breaks
    // are already turned into blanks by write.
    write("Titles", "Rname", c.name);
    write("Titles", "Fname", c.firm);
    write("Titles", "Address", c.street);
    write("Titles", "PostCode", c.postcode);
    write("Titles", "PostAddress", c.town);
    write("Titles", "Tele", c.phone);
}

void WriteExitSettings(const ExitSettings& s)
{
    // The array index is the window number of ReadWindowPosition, so these keys must match its
    // table row by row.
    write("Position", "StartupX", plat::numberText(s.windowLeft[0]));
    write("Position", "StartupY", plat::numberText(s.windowTop[0]));
    write("Position", "MeasurementX", plat::numberText(s.windowLeft[1]));
    write("Position", "MeasurementY", plat::numberText(s.windowTop[1]));
    write("Position", "ResultX", plat::numberText(s.windowLeft[2]));
    write("Position", "ResultY", plat::numberText(s.windowTop[2]));

    write("Titles", "Holes", plat::numberText(s.spanCount));
    write("Titles", "FTime", plat::numberText(s.fireTimePosition));

    // Goes through the same checks as a direct save, so a safety factor that is not a number is
    // stored as its default here too.
    WriteDesignDefaults(s.defaults);

    write("Lang", "Language", plat::trim(plat::numberText(s.languageBase)));
}

}  // namespace files
