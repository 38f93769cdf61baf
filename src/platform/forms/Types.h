#pragma once
// Small value types shared by the windows and controls: colours, fonts, keys,
// alignments and pointers.
#include <cstdint>
#include <string>

namespace plat {

// A colour as the program gives it: red, green, blue. A colour may instead name
// one of the desktop's own colours (window background, window text, button
// face, ...), which the peer resolves when it draws.
struct Colour {
    enum class System : std::uint8_t {
        None,               // an explicit red, green, blue colour
        WindowBackground,   // background of an input box
        WindowText,
        ButtonFace,         // background of buttons, frames and panels (grey)
        ButtonText,
        GrayText,
    };

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    System system = System::None;

    constexpr Colour() = default;
    constexpr Colour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}

    static constexpr Colour rgb(int red, int green, int blue)
    {
        return Colour(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                      static_cast<std::uint8_t>(blue));
    }
    // The platform's packed colour value: red in the low byte, then green, then
    // blue (0x00BBGGRR), as the program's colour tables hold them.
    static constexpr Colour fromBgr(std::uint32_t value)
    {
        return Colour(static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
                      static_cast<std::uint8_t>((value >> 16) & 0xFF));
    }
    constexpr std::uint32_t toBgr() const
    {
        return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
               (static_cast<std::uint32_t>(b) << 16);
    }
    static constexpr Colour systemColour(System which)
    {
        Colour c;
        c.system = which;
        return c;
    }
    static constexpr Colour windowBackground() { return systemColour(System::WindowBackground); }
    static constexpr Colour windowText() { return systemColour(System::WindowText); }
    static constexpr Colour buttonFace() { return systemColour(System::ButtonFace); }
    static constexpr Colour buttonText() { return systemColour(System::ButtonText); }
    static constexpr Colour black() { return Colour(0, 0, 0); }
    static constexpr Colour white() { return Colour(255, 255, 255); }

    constexpr bool isSystem() const { return system != System::None; }
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// A font by the name the windows were designed with ("MS Sans Serif", "Times
// New Roman", "Symbol", ...) and a size in points. The peer maps the names to
// the metric twins installed on this system.
struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Alignment { Left, Right, Centre };

enum class MousePointer { Default, Busy };

// Keys by the platform's key codes: letters 'A' to 'Z' and digits '0' to '9'
// are their upper-case character codes, so Key('O') is the O key.
enum class Key : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

constexpr Key letterKey(char c) { return static_cast<Key>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

// Modifier flags of a key stroke, as the platform's shift mask.
enum Modifier : int { NoModifier = 0, ShiftModifier = 1, CtrlModifier = 2, AltModifier = 4 };

// A menu shortcut: a key with its modifiers. Shortcut{} is no shortcut.
struct Shortcut {
    Key key = Key::None;
    int modifiers = NoModifier;

    static constexpr Shortcut plain(Key k) { return Shortcut{k, NoModifier}; }
    static constexpr Shortcut ctrl(Key k) { return Shortcut{k, CtrlModifier}; }
    static constexpr Shortcut ctrl(char letter) { return Shortcut{letterKey(letter), CtrlModifier}; }
    constexpr bool isNone() const { return key == Key::None; }
    // "F7", "Ctrl+O", "Ctrl+Ins": the text shown beside a menu item.
    std::string text() const;
    friend constexpr bool operator==(const Shortcut&, const Shortcut&) = default;
};

// A key going down in a window: the window's key preview sees it before the
// control with the focus. A handler that sets consumed keeps it from the
// control, the menu shortcuts and the default and cancel buttons.
struct KeyEvent {
    Key key = Key::None;
    int modifiers = NoModifier;
    bool consumed = false;
};

}  // namespace plat
