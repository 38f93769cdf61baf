#pragma once
// A started program with a project that designs: the spans given a length
// and a fire-design load, every other field at its new-project default. Message boxes are scripted:
// expectBox() names the next one by its English text, and a test fails on a
// box it did not expect or on an expected one that never came.
#include "support/UserInput.h"
#include "platform/text/Catalogue.h"
#include "support/ProgramFixture.h"
#include "results/tulokset.h"
#include "ui/DesignData.h"

#include <string>
#include <vector>

using namespace vm;

// The name of a case of span lengths in the list of tests: "spans_4000_3000".
inline std::string spanLengthsName(const ::testing::TestParamInfo<std::vector<std::string>>& info)
{
    std::string name = "spans";
    for (const std::string& length : info.param)
        name += "_" + length;
    return name;
}

class ResultsTest : public ProgramTest {
protected:
    void TearDown() override
    {
        EXPECT_EQ(services.messages().pending(), 0u) << "an expected message box was not shown";
        ProgramTest::TearDown();
    }

    static std::string english(int offset) { return plat::text::lookup(5000 + offset); }

    // Starts the program with `count` spans of the given lengths (mm).
    Program& startWith(const std::vector<std::string>& lengths)
    {
        start();
        const int count = static_cast<int>(lengths.size());
        if (count != 1) {
            EXPECT_TRUE(plat::user::click(main().aukkoja(count - 1)));
        }
        for (int k = 0; k < count; ++k) {
            EXPECT_TRUE(plat::user::replaceText(spans().jannemitta(k), lengths[k]));
            // A new project asks for fire resistance and leaves its load empty.
            spans().palokuorma(k).setText("1");
        }
        return *program;
    }

    // Sets the span count and the span lengths as code would, then lays the
    // chart out for them.
    tulokset& layOut(const std::vector<std::string>& lengths)
    {
        const int count = static_cast<int>(lengths.size());
        main().aukkoja(count - 1).setValue(true);
        for (int k = 0; k < count; ++k)
            spans().jannemitta(k).setText(lengths[k]);
        tulokset& r = program->resultsWindow.get();
        r.LayoutResultsChart(ReadDesignFields(*program));
        return r;
    }

    // The next message box must show this prompt; it is answered OK.
    void expectBox(const std::string& prompt) { services.messages().expect(plat::MsgAnswer::Ok, prompt); }

    // Calculate (F7) in the main window's Design menu.
    void calculate() { EXPECT_TRUE(plat::user::pressKey(main(), plat::Key::F7)); }

    const plat::MessageRequest& lastBox() { return services.messages().shown().back().request; }
};
