#pragma once
// A started program for window tests: a fresh settings folder, scripted
// services that fail the test on any message box the test did not expect, the
// end of the program recorded instead of leaving the process, and the point
// locale. start() runs the start-up as the platform does: the main window is
// loaded (its load handling runs the start-up) and shown.
#include "data/ChoiceLists.h"
#include "platform/forms/Application.h"
#include "platform/locale/Format.h"
#include "platform/services/ScriptedServices.h"
#include "program/TempConfig.h"
#include "ui/Program.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

#include <gtest/gtest.h>

#include <memory>

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::setCurrentLocale(plat::pointLocale());
        services.setUnexpectedHandler([](const std::string& what) { ADD_FAILURE() << "unexpected: " << what; });
        plat::setEndProgramHandler([this] { ++ends; });
    }
    void TearDown() override
    {
        program.reset();
        plat::resetEndProgramHandler();
    }

    Program& start()
    {
        program = std::make_unique<Program>(services);
        program->mainWindow.show();
        return *program;
    }
    liittolev& main() { return program->mainWindow.get(); }
    mitoitus& spans() { return program->spanWindow.get(); }

    TempConfig config;
    plat::ScriptedServices services;
    std::unique_ptr<Program> program;
    int ends = 0;
};
