#pragma once
#include <string>

namespace plat {

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    // Replaces the plain-text content of the clipboard (UTF-8).
    virtual void setText(const std::string& text) = 0;
    virtual std::string text() const = 0;
};

}  // namespace plat
