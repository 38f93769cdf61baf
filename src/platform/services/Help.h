#pragma once
// The help engine. The help files are named by their bare name
// ("VMENGEUR.HLP"); the program's data folder holds them.
#include <string>

namespace plat {

class HelpService {
public:
    virtual ~HelpService() = default;
    // Shows the contents of the help file. Returns false, showing nothing,
    // when there is no such help file: the caller tells the user.
    virtual bool showContents(const std::string& helpFile) = 0;
    // Shows help on using the help; false as above.
    virtual bool showHelpOnHelp(const std::string& helpFile) = 0;
};

}  // namespace plat
