#pragma once
// A fresh configuration folder for one test: XDG_CONFIG_HOME points at an
// empty temporary folder while the object lives, so the settings file starts
// missing and what a test writes is read back from there.
#include "platform/profile/Profile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempConfig {
public:
    TempConfig()
    {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadOld_ = old != nullptr;
        if (old)
            old_ = old;
        char pattern[] = "/tmp/valmora-test-XXXXXX";
        dir_ = mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    }
    ~TempConfig()
    {
        if (hadOld_)
            setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempConfig(const TempConfig&) = delete;
    TempConfig& operator=(const TempConfig&) = delete;

    std::string path() const { return plat::profile::settingsFilePath(); }

    // Writes the whole settings file.
    void write(const std::string& contents) const
    {
        std::filesystem::create_directories(std::filesystem::path(path()).parent_path());
        std::ofstream(path(), std::ios::binary) << contents;
    }
    std::string read() const
    {
        std::ifstream in(path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The raw value of Key=... in the file (first match, exact key), or "<none>".
    std::string rawValue(const std::string& key) const
    {
        std::ifstream in(path());
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.rfind(key + "=", 0) == 0)
                return line.substr(key.size() + 1);
        }
        return "<none>";
    }

private:
    std::string dir_;
    std::string old_;
    bool hadOld_ = false;
};
