// The toolkit's print support is loaded by the first use of a printer, from
// the program's folder, and not before: a session that never prints never
// maps it.
#include "support/ScriptedServicesTest.h"

#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vmtest {
namespace {

// The file of the first mapping of this process whose path holds the text;
// empty when there is none.
std::string mappedFile(const std::string& name)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const size_t path = line.find('/');
        if (path != std::string::npos && line.find(name, path) != std::string::npos)
            return line.substr(path);
    }
    return {};
}

class PrintSupport : public ScriptedServicesTest {};

TEST_F(PrintSupport, IsLoadedFromTheProgramsFolderByTheFirstUseOfAPrinter)
{
    if (!mappedFile("libvalmora_print").empty())
        GTEST_SKIP() << "a printer was used earlier in this process";
    EXPECT_EQ(mappedFile("libQt6PrintSupport"), "") << "the print support is linked into the program";

    // Printers made, named and ended without output load nothing.
    const auto defaultPrinter = plat::makeDefaultPrinter();
    plat::Printer& printer = services().printer();
    printer.setDocumentName("Valmora");
    printer.endDoc();
    EXPECT_EQ(mappedFile("libQt6PrintSupport"), "");

    EXPECT_GT(printer.textWidth("Valmora"), 0);
    EXPECT_NE(mappedFile("libQt6PrintSupport"), "");
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(mappedFile("libvalmora_print"), (program.parent_path() / "libvalmora_print.so").string());
}

}  // namespace
}  // namespace vmtest
