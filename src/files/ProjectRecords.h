#pragma once
// The line records of a project file. Each record is one line ended by CR LF
// and holds one item, or two separated by a comma:
//   text          "the text"   (a double quote inside is not escaped)
//   integer       -12          (digits, a minus sign for a negative number)
//   position      1200,1500.5  (Left and Top in twips, single precision)
//   truth value   #TRUE# or #FALSE#
// The file is Windows-1252; the texts given and returned here are UTF-8.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace files {

class RecordWriter {
public:
    void text(std::string_view utf8);
    void integer(long value);
    void position(double left, double top);
    void truth(bool value);

    // The file's contents so far.
    const std::string& bytes() const { return bytes_; }
    int count() const { return count_; }

private:
    void line(std::string_view record);
    std::string bytes_;
    int count_ = 0;
};

// A record that is missing or cannot be read as the form asked for.
class RecordError : public std::runtime_error {
public:
    enum Kind { EndOfFile, BadForm };
    RecordError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

class RecordReader {
public:
    // The file's contents; lines may end with CR LF or with LF alone, and the
    // last line needs no line end.
    explicit RecordReader(std::string bytes);
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    std::string text();
    short integer();
    // Left and Top, each rounded to a whole number (halves to even); one
    // beyond the 16-bit range is the nearest 16-bit value.
    std::pair<short, short> position();
    bool truth();

    bool atEnd() const { return next_ >= lines_.size(); }

private:
    std::string_view nextLine();
    std::string bytes_;
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

}  // namespace files
