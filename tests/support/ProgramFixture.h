#pragma once
// A program for window tests: a fresh settings folder, a temporary folder for
// project files, scripted services that fail the test on any message box or
// file dialog the test did not script, the end of the program recorded instead
// of leaving the process, and the point locale. start() runs the start-up as
// the platform does: the program object gets its windows installed and the
// main window is loaded (its load handling runs the start-up) and shown.
#include "app/Windows.h"
#include "data/ChoiceLists.h"
#include "files/FileAccess.h"
#include "platform/forms/Application.h"
#include "platform/locale/Format.h"
#include "platform/text/Catalogue.h"
#include "program/Program.h"
#include "support/ScriptedServices.h"
#include "support/TempConfig.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace vm;

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::setCurrentLocale(plat::pointLocale());
        services.setUnexpectedHandler([](const std::string& what) { ADD_FAILURE() << "unexpected: " << what; });
        plat::setEndProgramHandler([this] { ++ends; });
        char pattern[] = "/tmp/valmora-projects-XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override
    {
        program.reset();
        plat::resetEndProgramHandler();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    Program& start()
    {
        program = std::make_unique<Program>(services);
        InstallWindows(*program);
        program->mainWindow.show();
        return *program;
    }
    liittolev& main() { return program->mainWindow.get(); }
    mitoitus& spans() { return program->spanWindow.get(); }
    plat::ScriptedMessageBox& boxes() { return services.messages(); }

    std::string path(const std::string& name) const { return folder + "/" + name; }
    // A project file of tests/files/fixtures.
    static std::string fixture(const std::string& name)
    {
        return std::string(VALMORA_SOURCE_DIR) + "/tests/files/fixtures/" + name;
    }
    static std::string english(int offset) { return plat::text::lookup(5000 + offset); }

    // A file's records (its lines without their CR LF).
    static std::vector<std::string> records(const std::string& file)
    {
        std::vector<std::string> out;
        const std::string bytes = files::readWholeFile(file);
        std::size_t start = 0;
        while (start < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", start);
            out.push_back(bytes.substr(start, end - start));
            start = end == std::string::npos ? bytes.size() : end + 2;
        }
        return out;
    }
    // The first n records of a file, written to a new file.
    std::string firstRecords(const std::string& file, std::size_t n, const std::string& name)
    {
        std::string out;
        const auto all = records(file);
        for (std::size_t i = 0; i < n && i < all.size(); ++i)
            out += all[i] + "\r\n";
        files::replaceFile(path(name), out);
        return path(name);
    }

    TempConfig config;
    plat::ScriptedServices services;
    std::unique_ptr<Program> program;
    std::string folder;
    int ends = 0;
};

// The same with the program started before each test.
class StartedProgramTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        start();
    }
};
