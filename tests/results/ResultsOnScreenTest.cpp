// Shows the results window of a designed project on the real screen for a
// while, to look at it (under Xvfb: QT_QPA_PLATFORM=xcb
// VALMORA_DEMO_SECONDS=5, VALMORA_DEMO_LANGUAGE=13 for German, then a
// screenshot of the root window). Skipped otherwise.
#include "results/ResultsFixture.h"
#include "results/tulokset.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdlib>

using namespace vm;

namespace {

class ResultsOnScreen : public ResultsTest, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(ResultsOnScreen, ShowsTheDesignedProject)
{
    const char* seconds = std::getenv("VALMORA_DEMO_SECONDS");
    if (!seconds)
        GTEST_SKIP() << "set VALMORA_DEMO_SECONDS to show the window";
    if (const char* language = std::getenv("VALMORA_DEMO_LANGUAGE"))
        config.write(std::string("[Lang]\nLanguage=") + language + "\n[Position]\nResultX=300\nResultY=300\n");
    services.messages().answerAll(plat::MsgAnswer::Ok);
    startWith(GetParam());
    mitoitus& s = spans();
    s.kenttänimi(0).setListIndex(3);
    if (GetParam().size() > 1) {
        s.tukinimi(0).setListIndex(4);
        s.tukinimi(1).setListIndex(2);
        if (GetParam()[1] == "6000")
            s.hyötykuorma(0).setText("5");
    }
    calculate();
    main().hide();
    s.hide();
    QEventLoop loop;
    QTimer::singleShot(std::atoi(seconds) * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

INSTANTIATE_TEST_SUITE_P(Projects, ResultsOnScreen,
                         ::testing::Values(std::vector<std::string>{"4800"},
                                           std::vector<std::string>{"3000", "6000", "5000", "3600"},
                                           std::vector<std::string>{"2400", "4200", "3900", "3300"}),
                         spanLengthsName);

}  // namespace
