#pragma once
#include <string>

// The form of a path that window captions show: "[path]" for a path of at
// most 16 characters, otherwise "[..." with the last 16 characters and "]".
std::string ShortFileTitle(const std::string& path);
