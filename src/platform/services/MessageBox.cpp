/*
 * Turns the message box enums into display text and splits a file dialog's filter text into
 * description and pattern pairs. The functions keep no state and do not call each other. The pairs
 * keep the order of the text, which is what a filterIndex counts in.
 */
#include "platform/services/FileDialog.h"
#include "platform/services/MessageBox.h"

namespace plat {

const char* toString(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return "OK";
    case MsgButtons::OkCancel: return "OK, Cancel";
    case MsgButtons::YesNo: return "Yes, No";
    case MsgButtons::YesNoCancel: return "Yes, No, Cancel";
    case MsgButtons::RetryCancel: return "Retry, Cancel";
    case MsgButtons::AbortRetryIgnore: return "Abort, Retry, Ignore";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

const char* toString(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return "no icon";
    case MsgIcon::Information: return "information";
    case MsgIcon::Exclamation: return "exclamation";
    case MsgIcon::Question: return "question";
    case MsgIcon::Critical: return "critical";
    }
    return "?";
}

const char* toString(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok: return "OK";
    case MsgAnswer::Cancel: return "Cancel";
    case MsgAnswer::Yes: return "Yes";
    case MsgAnswer::No: return "No";
    case MsgAnswer::Retry: return "Retry";
    case MsgAnswer::Abort: return "Abort";
    case MsgAnswer::Ignore: return "Ignore";
    }
    return "?";
}

std::vector<std::pair<std::string, std::string>> parseFileFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    // The equality lets a text that ends in a bar yield a last empty part: "A|*.a|" gives "A",
    // "*.a" and "". The pairing below then drops that part for want of a partner, and an empty
    // filter gives no pairs.
    while (start <= filter.size()) {
        const auto bar = filter.find('|', start);
        if (bar == std::string::npos) {
            parts.push_back(filter.substr(start));
            break;
        }
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        pairs.emplace_back(parts[i], parts[i + 1]);
    return pairs;
}

}  // namespace plat
