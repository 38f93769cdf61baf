#pragma once
// A started program on scripted services: the main window loaded and shown
// (which runs the start-up and a new project), a fresh settings folder, and a
// temporary folder for project files. Any message box or file dialog the test
// did not script fails the test.
#include "files/FileAccess.h"
#include "platform/forms/Application.h"
#include "platform/locale/Format.h"
#include "platform/services/ScriptedServices.h"
#include "platform/text/Catalogue.h"
#include "program/TempConfig.h"
#include "ui/Program.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::setCurrentLocale(plat::pointLocale());
        services.setUnexpectedHandler([](const std::string& what) { ADD_FAILURE() << what; });
        plat::setEndProgramHandler([this] { ++ends; });
        char pattern[] = "/tmp/valmora-projects-XXXXXX";
        folder = mkdtemp(pattern);
        program = std::make_unique<Program>(services);
        program->mainWindow.show();
    }
    void TearDown() override
    {
        program.reset();
        plat::resetEndProgramHandler();
        std::filesystem::remove_all(folder);
    }

    liittolev& main() { return program->mainWindow.get(); }
    mitoitus& spans() { return program->spanWindow.get(); }
    plat::ScriptedMessageBox& boxes() { return services.messages(); }

    std::string path(const std::string& name) const { return folder + "/" + name; }
    static std::string fixture(const std::string& name)
    {
        const std::string here = __FILE__;
        return here.substr(0, here.rfind('/')) + "/fixtures/" + name;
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
