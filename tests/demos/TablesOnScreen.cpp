// Shows one of the table windows on the screen for a while, to look at it:
// VALMORA_SHOW_WINDOW=propping (the default), sheet or resistances,
// VALMORA_SHOW_LANGUAGE (5 English, 13 German, ...) and VALMORA_SHOW_SPANS
// (1 to 4). Painted by refresh only, with no event loop.
#include "demos/Demo.h"
#include "results/Kestavyydet.h"
#include "results/tekniset.h"
#include "results/tuenta.h"
#include "results/TableFixture.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace vm;

namespace {

std::string env(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return v ? v : fallback;
}

}  // namespace

using TablesOnScreen = TableTest;

TEST_F(TablesOnScreen, ShowsATableWindow)
{
    config.write("[Lang]\nLanguage=" + env("VALMORA_SHOW_LANGUAGE", "5") + "\n");
    Program& p = startKnownProject(std::atoi(env("VALMORA_SHOW_SPANS", "4").c_str()));
    const std::string which = env("VALMORA_SHOW_WINDOW", "propping");
    plat::Form* shown = nullptr;
    if (which == "propping") {
        shown = p.proppingWindow.show();
    } else if (which == "sheet") {
        shown = p.sheetDataWindow.show();
    } else {
        plat::user::replaceText(spans_().jannemitta(0), "4000");
        p.lastRun.records.results.momentResistance = {40.71, 38.2, 36.05, 41.5, 0};
        p.lastRun.records.results.supportMomentResistance = {12.34, 11.5, 10.25, 0, 0};
        p.lastRun.records.results.bendingStiffness = {2964.68, 2800.5, 2700.25, 2990.1, 0};
        p.lastRun.records.results.shearResistance = {58293, 57000, 56500, 58000, 0};
        p.lastRun.records.results.spanLength = {4000, 4000, 4000, 4000, 0};
        p.lastRun.records.results.bondLimitedSpan = {14503, 3000, 5000, 4000, 0};
        p.resistancesTop = 300;
        p.resistancesLeft = 300;
        shown = p.resistancesWindow.show();
    }
    ASSERT_NE(shown, nullptr);
    shown->refresh();
    std::this_thread::sleep_for(std::chrono::seconds(vmdemo::seconds()));
}
