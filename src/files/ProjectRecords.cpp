/*
 * Writes and reads project data as text records, one value per line. RecordWriter collects the
 * lines in memory; RecordReader splits the whole contents up front and then hands out one line per
 * call. Records carry no names, so they must be read in the order and with the types they were
 * written in. Texts are stored in code page 1252 and handled as UTF-8 elsewhere.
 */
#include "files/ProjectRecords.h"

#include "platform/locale/Format.h"
#include "platform/text/Cp1252.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace files {

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

[[noreturn]] void badForm(const char* form, std::string_view line)
{
    throw RecordError(RecordError::BadForm, std::string("not ") + form + ": " + plat::fromCp1252(line));
}

// A whole number of digits with an optional minus sign.
bool parseWhole(std::string_view s, long& value)
{
    if (s.empty() || s.front() == '+')
        return false;
    // The number must fill the whole text, so "12a" is refused, and ec reports a value too large
    // for long.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// A number with a point as decimal separator, as the positions are written.
bool parsePointNumber(std::string_view s, double& value)
{
    if (s.empty() || s.front() == '+')
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars also accepts "inf" and "nan", which are no positions; isfinite turns them away.
    // It ignores the locale, so the separator is a point everywhere.
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(value);
}

std::string singleText(double value)
{
    char buffer[64];
    // The shortest digits that restore the float, without an exponent: 0.1 is written as "0.1".
    // Even the longest float in this form fits the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                      std::chars_format::fixed);
    std::string s(buffer, result.ptr);
    return s == "-0" ? "0" : s;
}

}  // namespace

void RecordWriter::line(std::string_view record)
{
    bytes_ += record;
    bytes_ += "\r\n";
    ++count_;
}

void RecordWriter::text(std::string_view utf8)
{
    line("\"" + plat::toCp1252(utf8) + "\"");
}

void RecordWriter::integer(long value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    line(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void RecordWriter::position(double left, double top)
{
    line(singleText(left) + "," + singleText(top));
}

void RecordWriter::truth(bool value)
{
    line(value ? "#TRUE#" : "#FALSE#");
}

RecordReader::RecordReader(std::string contents) : bytes_(std::move(contents))
{
    // Walks over bytes_, since contents has been moved from by now. Empty lines are kept as
    // records, a final line without a line end counts too, and a closing line end adds no extra
    // record.
    std::string_view bytes = bytes_;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.push_back(line);
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
}

std::string_view RecordReader::nextLine()
{
    if (atEnd())
        throw RecordError(RecordError::EndOfFile, "the file ends early");
    // The view points into storage held by the reader and must not outlive it. The line is used up
    // even if the caller then rejects its form.
    return lines_[next_++];
}

std::string RecordReader::text()
{
    const std::string_view line = nextLine();
    const std::string_view item = trimmed(line);
    if (item.size() < 2 || item.front() != '"')
        badForm("a text", line);
    // The next quote must be the last character, so a text with a quote inside is refused, while
    // two quotes alone give an empty text.
    const std::size_t close = item.find('"', 1);
    if (close != item.size() - 1)
        badForm("a text", line);
    return plat::fromCp1252(item.substr(1, close - 1));
}

short RecordReader::integer()
{
    const std::string_view line = nextLine();
    long value = 0;
    // Values must fit 16 bits: 32767 is accepted and 32768 is refused, not cut off.
    if (!parseWhole(trimmed(line), value) || value < std::numeric_limits<short>::min() ||
        value > std::numeric_limits<short>::max())
        badForm("an integer", line);
    return static_cast<short>(value);
}

std::pair<short, short> RecordReader::position()
{
    const std::string_view line = nextLine();
    const std::size_t comma = line.find(',');
    double left = 0;
    double top = 0;
    // The first comma splits the pair. In "1.5,2,3" the second part is "2,3", which is no complete
    // number, so the line is refused.
    if (comma == std::string_view::npos || !parsePointNumber(trimmed(line.substr(0, comma)), left) ||
        !parsePointNumber(trimmed(line.substr(comma + 1)), top))
        badForm("a position", line);
    // A window right of or below 32767 twips (a second screen) is written as
    // it stands and read back as near as 16 bits reach.
    return {plat::nearestInt16(left), plat::nearestInt16(top)};
}

bool RecordReader::truth()
{
    const std::string_view line = nextLine();
    const std::string_view item = trimmed(line);
    if (item == "#TRUE#")
        return true;
    if (item == "#FALSE#")
        return false;
    // Other spellings, lower case included, end here. badForm does not return, so no value is
    // needed after it.
    badForm("a truth value", line);
}

}  // namespace files
