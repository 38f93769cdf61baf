// Speed of the design calculation and of the sheet section properties.
#include "calc/DesignCalculation.h"
#include "calc/SheetSection.h"

#include <benchmark/benchmark.h>

namespace {

// Four spans of profile 45 with fire requirements and bars over every support.
calc::DesignInputs fourSpanProject()
{
    // Every value is fixed here, so all runs time the same work. The fields not set keep the
    // defaults of DesignInputs.
    calc::DesignInputs in;
    in.spanCount = 4;
    in.sheetProfile = 0;
    in.deadLoadFactor = 1.35;
    in.liveLoadFactor = 1.5;
    in.bondFactor = 1.25;
    in.fireLoadFactor = 1.0;
    in.finalCreep = 2.44;
    in.finalShrinkage = 0.59;
    in.sheetYieldStrength = 350;
    in.concreteStrength = 25;
    in.concretePartialFactor = 1.5;
    in.nominalSheetThickness = 0.9;
    in.propRailWidth = 50;
    in.propSafetyFactor = 1.9;
    in.propDeflectionRatio = 300;
    in.barYieldStrength = 500;
    in.barPartialFactor = 1.15;
    in.barDistance = 40;
    in.stripWidth = 1000;
    for (int i = 0; i < 4; ++i) {
        calc::SpanInputs& s = in.spans[i];
        // The lengths rise from span to span: 4000, 4250, 4500 and 4750 mm.
        s.length = 4000 + 250 * i;
        s.slabThickness = 160;
        s.liveLoad = 2.5;
        s.longTermSharePercent = 30;
        s.deflectionLimitRatio = 300;
        // The calculation takes position − 1 as the fire class, so the four spans cover the
        // classes 0 to 3.
        s.fireTimePosition = 1 + i;   // 30 to 120 min
        s.fireLiveLoad = 1.0;
        s.spanBarArea = 335;
        s.spanBarDiameter = 8;
    }
    for (auto& s : in.supports) {
        s.barArea = 523;
        s.barDiameter = 10;
    }
    return in;
}

void BM_CalculateFourSpans(benchmark::State& state)
{
    const calc::DesignInputs in = fourSpanProject();
    const calc::TextSource texts = [](int) { return std::string("text"); };
    // One object serves all iterations: each call first resets the sums and flags that it builds
    // up.
    calc::DesignCalculation run;
    for (auto _ : state) {
        const calc::DesignResult result = run.CalculateAllSpans(in, texts);
        // Without this the compiler could drop work whose result nobody reads.
        benchmark::DoNotOptimize(result.records.results.governingSpans.data());
    }
}
BENCHMARK(BM_CalculateFourSpans);

void BM_SheetProperties(benchmark::State& state)
{
    const double height = static_cast<double>(state.range(0));
    calc::SheetSectionValues values{};
    for (auto _ : state) {
        // The last but one argument goes with the height: 50 for Arg(45), 100 for Arg(93).
        calc::ComputeSheetProperties(values, height, 0.63, 350, height == 45 ? 50 : 100, 1.9);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_SheetProperties)->Arg(45)->Arg(93);

}  // namespace
