#pragma once
// A message box the design run asks for: finished prompt and title texts, the
// icon, and the catalogue offsets it was made of (for the caller's and the
// tests' benefit). Texts come through a TextSource, so the run can be tested
// with any catalogue.
#include <functional>
#include <string>
#include <vector>

namespace calc {

// The text of a catalogue offset in the current language.
using TextSource = std::function<std::string(int offset)>;
// Texts of the catalogue for a language base (languageBase x 1000 + offset).
TextSource catalogueTexts(int languageBase);

enum class MessageIcon { None, Exclamation };

struct DesignMessage {
    std::string prompt;
    std::string title;                  // empty: the box shows the application's name
    MessageIcon icon = MessageIcon::Exclamation;
    std::vector<int> promptOffsets;     // texts the prompt was joined from, in order
    int titleOffset = 0;                // 0 when the box has no title text of its own

    bool operator==(const DesignMessage&) const = default;
};

// A message of one catalogue text with the title text `titleOffset` (0 none).
DesignMessage makeMessage(const TextSource& texts, int promptOffset, int titleOffset);

inline constexpr int kErroneousValueTitle = 1022;
inline constexpr int kCannotCalculateText = 1063;
inline constexpr int kNoPropSpacingText = 1064;

// Message `promptOffset` (title 1022) followed by a span number and ".".
DesignMessage spanMessage(const TextSource& texts, int promptOffset, int spanNumber);

}  // namespace calc
