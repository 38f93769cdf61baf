// Shows the results window of a designed project on the screen for a while,
// to look at it (VALMORA_DEMO_LANGUAGE=13 for German).
#include "demos/Demo.h"
#include "results/ResultsFixture.h"
#include "results/tulokset.h"

#include <cstdlib>

using namespace vm;

namespace {

// Designs a project for each set of span lengths and leaves only its results on the screen. The
// settings are written before the program starts, the bars and load are chosen before calculate(),
// and the other windows are hidden last.
class ResultsOnScreen : public ResultsTest, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(ResultsOnScreen, ShowsTheDesignedProject)
{
    if (const char* language = std::getenv("VALMORA_DEMO_LANGUAGE"))
        config.write(std::string("[Lang]\nLanguage=") + language + "\n[Position]\nResultX=300\nResultY=300\n");
    services.messages().answerAll(plat::MsgAnswer::Ok);
    startWith(GetParam());
    mitoitus& s = spans();
    s.kenttänimi(0).setListIndex(3);
    // A single span has no inner support to give bars to.
    if (GetParam().size() > 1) {
        s.tukinimi(0).setListIndex(4);
        s.tukinimi(1).setListIndex(2);
        // Picks out the 3000, 6000, 5000, 3600 project; the index is valid because the size was
        // checked above.
        if (GetParam()[1] == "6000")
            s.hyötykuorma(0).setText("5");
    }
    calculate();
    main().hide();
    s.hide();
    vmdemo::showForAWhile();
}

INSTANTIATE_TEST_SUITE_P(Projects, ResultsOnScreen,
                         ::testing::Values(std::vector<std::string>{"4800"},
                                           std::vector<std::string>{"3000", "6000", "5000", "3600"},
                                           std::vector<std::string>{"2400", "4200", "3900", "3300"}),
                         spanLengthsName);

}  // namespace
