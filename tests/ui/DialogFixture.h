#pragma once
// A started program for the tests of the settings dialog and the about box:
// the program fixture, plus a folder for project files, a check that every
// message box and file dialog the test scripted was shown, and any error
// that no handler caught failing the test.
#include "platform/forms/Application.h"
#include "support/UserInput.h"
#include "support/ProgramFixture.h"
#include "ui/Menus.h"

#include <filesystem>
#include <string>

using namespace vm;

class DialogTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        plat::setUnhandledErrorHandler([](const std::string& what) { ADD_FAILURE() << "unhandled error: " << what; });
        char pattern[] = "/tmp/valmora-dialogs-XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override
    {
        EXPECT_EQ(services.messages().pending(), 0u) << "a scripted message box was not shown";
        EXPECT_EQ(services.files().pending(), 0u) << "a scripted file dialog was not shown";
        ProgramTest::TearDown();
        plat::resetUnhandledErrorHandler();
        std::filesystem::remove_all(folder);
    }

    std::string path(const std::string& name) const { return folder + "/" + name; }
    WindowMenus& menus(MainWindowKind kind) { return *MenusOf(*program, kind); }
    plat::ScriptedMessageBox& boxes() { return services.messages(); }

    std::string folder;
};
