#pragma once
// The standard output of a shell command (the tests read printed PDF files
// back with poppler-utils).
#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace vmtest {

inline std::string commandOutput(const std::string& command)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        out.append(buffer.data(), n);
    return out;
}

}  // namespace vmtest
