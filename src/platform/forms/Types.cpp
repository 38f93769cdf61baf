/*
 * Builds the text of a menu shortcut from its key code and modifier flags. The key's name is found
 * first, and the modifiers are then put before it in a fixed order.
 */
#include "platform/forms/Types.h"

// Every public header of the window layer, so that each compiles on its own.
#include "platform/forms/Application.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormSlot.h"
#include "platform/forms/Menu.h"

namespace plat {

std::string Shortcut::text() const
{
    std::string name;
    const int code = static_cast<int>(key);
    // Relies on F1 to F12 having consecutive codes: F5 is 116, and 116 - 112 + 1 gives 5. These
    // codes are also those of the lower-case letters p to z and '{', so letter keys must be
    // upper-case, as letterKey makes them.
    if (key >= Key::F1 && key <= Key::F12)
        name = "F" + std::to_string(code - static_cast<int>(Key::F1) + 1);
    else if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        name = std::string(1, static_cast<char>(code));
    else {
        switch (key) {
        case Key::Insert: name = "Ins"; break;
        case Key::Delete: name = "Del"; break;
        case Key::Enter: name = "Enter"; break;
        case Key::Escape: name = "Esc"; break;
        case Key::Backspace: name = "Backspace"; break;
        case Key::Tab: name = "Tab"; break;
        case Key::Space: name = "Space"; break;
        case Key::Home: name = "Home"; break;
        case Key::End: name = "End"; break;
        case Key::PageUp: name = "PgUp"; break;
        case Key::PageDown: name = "PgDn"; break;
        case Key::Left: name = "Left"; break;
        case Key::Right: name = "Right"; break;
        case Key::Up: name = "Up"; break;
        case Key::Down: name = "Down"; break;
        // A key without a name, Key::None included, gives an empty text even when modifiers are
        // set.
        default: return {};
        }
    }
    std::string out;
    if (modifiers & CtrlModifier)
        out += "Ctrl+";
    if (modifiers & AltModifier)
        out += "Alt+";
    if (modifiers & ShiftModifier)
        out += "Shift+";
    return out + name;
}

}  // namespace plat
