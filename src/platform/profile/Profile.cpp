/*
 * Reads and writes single entries of a text settings file. Both reading functions go through
 * findValue, which splits the file into lines with readLines and walks them with sectionOf and
 * keyOf; readInt and readText differ only in how they turn the raw value into a result. writeText
 * walks the lines the same way, changes or adds one line and puts the whole file back through
 * replaceFile. The helpers sectionOf, keyOf and trimBlanks hand out views into the caller's line,
 * so that line must outlive their results.
 */
#include "platform/profile/Profile.h"

#include "platform/ReplaceFile.h"
#include "platform/text/Cp1252.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plat::profile {

namespace {

// Folds case for ASCII letters only. Bytes from 128 up must match exactly, so accented letters
// that differ in case are different names.
bool equalNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        if (x < 128 && y < 128) {
            if (std::tolower(x) != std::tolower(y))
                return false;
        } else if (x != y) {
            return false;
        }
    }
    return true;
}

std::string_view trimBlanks(std::string_view s)
{
    const char* ws = " \t\r\n";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos)
        return {};
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

struct Line {
    std::string raw;   // as in the file, without its line end
};

// Splits at each line feed and drops a carriage return before it. A final line end adds no empty
// line: "a\nb" and "a\nb\n" both give two lines. The line end reported is that of the first line,
// and "\n" for an empty or missing file.
std::vector<std::string> readLines(const std::string& file, bool& exists, std::string& lineEnd)
{
    std::vector<std::string> lines;
    // Read by the system calls: the C++ streams would set up their locales
    // for one small file at every start. A pipe or a device is no settings
    // file, and waiting on a pipe would hold the program up.
    lineEnd = "\n";
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    // The check is made on the open descriptor, so it concerns the very file that is read below.
    exists = in >= 0 && ::fstat(in, &info) == 0 && S_ISREG(info.st_mode);
    std::string all;
    char buffer[4096];
    for (ssize_t got; exists && (got = ::read(in, buffer, sizeof buffer)) != 0;) {
        // A read interrupted by a signal is tried again; another error ends the reading.
        if (got > 0)
            all.append(buffer, static_cast<size_t>(got));
        else if (errno != EINTR)
            break;
    }
    if (in >= 0)
        ::close(in);
    size_t pos = 0;
    bool first = true;
    while (pos < all.size()) {
        size_t nl = all.find('\n', pos);
        std::string line = all.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            if (first)
                lineEnd = "\r\n";
        }
        first = false;
        lines.push_back(line);
        if (nl == std::string::npos)
            break;
        pos = nl + 1;
    }
    return lines;
}

// The section name of a "[name]" line, or nothing.
bool sectionOf(std::string_view line, std::string_view& name)
{
    std::string_view t = trimBlanks(line);
    if (t.size() < 2 || t.front() != '[')
        return false;
    size_t close = t.find(']');
    if (close == std::string_view::npos)
        return false;
    // Text after the closing bracket is ignored: "[ Main ] x" gives "Main".
    name = trimBlanks(t.substr(1, close - 1));
    return true;
}

// Splits at the first equals sign, so "a=b=c" has the key "a" and the value "b=c". The value keeps
// its blanks for the caller to trim. A line that begins with a semicolon is a comment and has no
// key.
bool keyOf(std::string_view line, std::string_view& key, std::string_view& value)
{
    size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    std::string_view t = trimBlanks(line);
    if (!t.empty() && t.front() == ';')
        return false;
    key = trimBlanks(line.substr(0, eq));
    value = line.substr(eq + 1);
    return true;
}

// The first match in file order wins. When a section name occurs twice, the search goes on in the
// later section if the earlier one lacks the key.
bool findValue(const std::string& file, std::string_view section, std::string_view key, std::string& value)
{
    bool exists = false;
    std::string lineEnd;
    auto lines = readLines(file, exists, lineEnd);
    bool inSection = false;
    for (const auto& line : lines) {
        std::string_view name;
        if (sectionOf(line, name)) {
            inSection = equalNoCase(name, section);
            continue;
        }
        std::string_view k, v;
        if (inSection && keyOf(line, k, v) && equalNoCase(k, key)) {
            value = std::string(v);
            return true;
        }
    }
    return false;
}

// At most n characters (UTF-8 sequences count as one character).
std::string cutToChars(std::string_view s, int n)
{
    if (n <= 0)
        return std::string();
    size_t i = 0;
    int count = 0;
    while (i < s.size() && count < n) {
        unsigned char c = s[i];
        // The lead byte tells the length of the sequence: 0xC3 >> 5 is 6, so two bytes. A stray
        // byte counts as one character, and the min below covers a sequence broken off at the end
        // of the text.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        i += len;
        ++count;
    }
    return std::string(s.substr(0, std::min(i, s.size())));
}

}  // namespace

int readInt(const std::string& file, std::string_view section, std::string_view key, int defaultValue)
{
    std::string raw;
    if (!findValue(file, section, key, raw))
        return defaultValue;
    std::string_view v = trimBlanks(raw);
    size_t i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) {
        negative = v[i] == '-';
        ++i;
    }
    long long n = 0;
    // Stopping once n reaches ten thousand million keeps a long run of digits from overflowing;
    // the limits below then bring it to the end of the range. "12abc" gives 12, and a quoted
    // number gives 0, since quotes are not removed here.
    while (i < v.size() && v[i] >= '0' && v[i] <= '9' && n < 10000000000LL)
        n = n * 10 + (v[i++] - '0');
    if (negative)
        n = -n;
    if (n > 2147483647LL)
        n = 2147483647LL;
    if (n < -2147483647LL)
        n = -2147483647LL;
    return static_cast<int>(n);
}

std::string readText(const std::string& file, std::string_view section, std::string_view key,
                     std::string_view defaultValue, int bufferSize)
{
    std::string raw;
    if (!findValue(file, section, key, raw))
        return cutToChars(defaultValue, bufferSize - 1);
    std::string_view v = trimBlanks(raw);
    // One matching pair of either quote goes, after the trimming, so blanks inside the quotes
    // survive.
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        v = v.substr(1, v.size() - 2);
    // A value written by an older installation in the Windows code page.
    if (!isUtf8(v))
        return cutToChars(fromCp1252(v), bufferSize - 1);
    return cutToChars(v, bufferSize - 1);
}

bool writeText(const std::string& file, std::string_view section, std::string_view key, std::string_view value)
{
    bool exists = false;
    std::string lineEnd;
    auto lines = readLines(file, exists, lineEnd);
    const std::string entry = std::string(key) + "=" + std::string(value);

    int sectionStart = -1;   // index of the section's header line
    int lastInSection = -1;  // last key line of the section
    int keyLine = -1;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view name;
        if (sectionOf(lines[i], name)) {
            // Only the first section of this name is used. An entry put there comes before those
            // of a later namesake, so findValue meets it first.
            inSection = sectionStart < 0 && equalNoCase(name, section);
            if (inSection) {
                sectionStart = static_cast<int>(i);
                // Starting at the header lets an empty section take its first key right below it.
                lastInSection = static_cast<int>(i);
            }
            continue;
        }
        std::string_view k, v;
        if (inSection && keyOf(lines[i], k, v)) {
            lastInSection = static_cast<int>(i);
            if (equalNoCase(k, key) && keyLine < 0)
                keyLine = static_cast<int>(i);
        }
    }
    if (keyLine >= 0) {
        lines[keyLine] = entry;
    } else if (sectionStart >= 0) {
        // The new key follows the section's last key, ahead of blank or comment lines that trail
        // it: with the header at 0, keys at 1 and 2 and a blank at 3, it goes in at 3.
        lines.insert(lines.begin() + lastInSection + 1, entry);
    } else {
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
    }

    std::string contents;
    // Each line gets the first line's ending, the last one included, so mixed endings become
    // uniform.
    for (const auto& line : lines)
        contents += line + lineEnd;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // A bare file name has no folder to create. An error here is not reported by itself; the
    // result depends on replaceFile.
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    try {
        replaceFile(file, contents);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

// A variable that is set but empty counts as unset. With neither variable the path is relative to
// the current directory.
std::string settingsFilePath()
{
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".";
    return base + "/valmora/VMEURO.INI";
}

}  // namespace plat::profile
