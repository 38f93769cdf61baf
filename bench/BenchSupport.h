#pragma once
// What the benchmarks share: a settings folder of their own.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace bench {

// Points the settings folder at an empty folder of this run (removed at exit),
// so that every start finds no settings file and leaves none behind.
inline void useFreshSettingsFolder()
{
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/valmora-bench-XXXXXX";
        folder = mkdtemp(pattern);
        std::atexit([] { std::filesystem::remove_all(folder); });
    }
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
}

inline bool haveDisplay()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

}  // namespace bench
