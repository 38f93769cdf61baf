#pragma once
// A test fixture with the scripted services installed: every message box or
// file dialog the script did not expect fails the test, every expected one
// that never came fails it at the end, so does an error no handler caught, the printer writes a PDF file in a
// temporary folder, the settings file lives in that folder, and ending the
// program is only counted.
#include "platform/forms/Application.h"
#include "support/ScriptedServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace vmtest {

class ScriptedServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / ("valmora-test-" + std::to_string(random()));
        std::filesystem::create_directories(folder_);
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            oldConfig_ = old;
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        services_ = std::make_unique<plat::ScriptedServices>(pdfPath());
        services_->setUnexpectedHandler([](const std::string& what) { ADD_FAILURE() << what; });
        plat::setEndProgramHandler([this] { ++programEnds_; });
        plat::setUnhandledErrorHandler([](const std::string& what) { ADD_FAILURE() << "unhandled error: " << what; });
    }

    void TearDown() override
    {
        EXPECT_EQ(services_->messages().pending(), 0u) << "message boxes the script expected were not shown";
        EXPECT_EQ(services_->files().pending(), 0u) << "file dialogs the script expected were not shown";
        plat::resetEndProgramHandler();
        plat::resetUnhandledErrorHandler();
        services_.reset();
        if (oldConfig_)
            setenv("XDG_CONFIG_HOME", oldConfig_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    plat::ScriptedServices& services() { return *services_; }
    plat::ScriptedMessageBox& messages() { return services_->messages(); }
    const std::filesystem::path& folder() const { return folder_; }
    std::string pdfPath() const { return (folder_ / "printed.pdf").string(); }
    // How often the program asked to end.
    int programEnds() const { return programEnds_; }

private:
    std::filesystem::path folder_;
    std::optional<std::string> oldConfig_;
    std::unique_ptr<plat::ScriptedServices> services_;
    int programEnds_ = 0;
};

}  // namespace vmtest
