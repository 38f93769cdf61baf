#pragma once
// The beep and the pointer over the whole screen.
#include "platform/forms/Types.h"

namespace plat {

class DesktopService {
public:
    virtual ~DesktopService() = default;
    virtual void beep() = 0;
    // The pointer over every window of the program (the busy pointer of a
    // design run); a window's own pointer is Form::setMousePointer.
    virtual void setScreenPointer(MousePointer pointer) = 0;
    virtual MousePointer screenPointer() const = 0;
};

}  // namespace plat
