#pragma once
// Message boxes: modal questions with a prompt, a set of buttons, an icon and
// a title; the answer is the button pressed.
#include <string>

namespace plat {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Information, Exclamation, Question, Critical };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// The title a message box shows when the program gives none.
inline constexpr const char* applicationName = "Valmora";

struct MessageRequest {
    std::string prompt;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    std::string title;  // empty: applicationName
    friend bool operator==(const MessageRequest&, const MessageRequest&) = default;
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows the box and waits for the answer. The title stays as given; an
    // empty title is shown as applicationName.
    virtual MsgAnswer show(const MessageRequest& request) = 0;

    MsgAnswer show(const std::string& prompt, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                   const std::string& title = {})
    {
        return show(MessageRequest{prompt, buttons, icon, title});
    }
};

// The texts of the enums, for messages of the tests.
const char* toString(MsgButtons buttons);
const char* toString(MsgIcon icon);
const char* toString(MsgAnswer answer);

}  // namespace plat
