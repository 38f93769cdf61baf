#pragma once
// A started program with a known project for the table windows: profile 45,
// 0.80 mm sheet (core 0.72), f_y 350, rail 100 mm, safety factor 1.70, L/300,
// slab 200 mm; message boxes answered from the script and checked at the end.
#include "support/UserInput.h"
#include "support/ProgramFixture.h"
#include "ui/Menus.h"

#include <string>
#include <utility>
#include <vector>

using namespace vm;

class TableTest : public ProgramTest {
protected:
    void TearDown() override
    {
        EXPECT_EQ(services.messages().pending(), 0u) << "message boxes the script expected were not shown";
        ProgramTest::TearDown();
    }

    Program& startKnownProject(int spans = 1)
    {
        Program& p = start();
        if (spans > 1)
            plat::user::click(main().aukkoja(spans - 1));
        plat::user::pick(main().levypaksuus, 1);
        plat::user::replaceText(main().tukileveys, "100");
        plat::user::replaceText(main().työtuki, "1.70");
        plat::user::replaceText(main().tukitaipuma, "300");
        for (int i = 0; i < spans; ++i)
            spans_().laatanpaksuus(i).setText(" 200");
        return p;
    }
    mitoitus& spans_() { return program->spanWindow.get(); }

    WindowMenus& menusOf(MainWindowKind kind) { return *MenusOf(*program, kind); }
    // Chooses a Design item in the main window.
    bool design(int item) { return plat::user::choose(menusOf(MainWindowKind::Main).design(item)); }

    // The next message boxes, in order, answered with OK.
    void expectMessages(const std::vector<int>& offsets)
    {
        for (int offset : offsets)
            services.messages().expect(plat::MsgAnswer::Ok, program->Text(offset));
    }
    // The icons of the message boxes shown so far.
    std::vector<plat::MsgIcon> icons()
    {
        std::vector<plat::MsgIcon> out;
        for (const auto& shown : services.messages().shown())
            out.push_back(shown.request.icon);
        return out;
    }

    bool mainWindowsEnabled() { return main().enabled() && spans_().enabled(); }
    std::string clipboard() { return services.clip().text(); }
};
