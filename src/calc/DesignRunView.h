#pragma once
// What a design run writes into the results window while it runs, in the order
// it produces them. The results window implements it; the run gives it finished
// texts, so the window formats nothing of its own here, except the chart bars,
// which it lays out from the records (see ChartStep).
#include "calc/DesignMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calc {

class DesignCalculation;

// Colours in the platform's blue-green-red order.
inline constexpr std::uint32_t kRed = 0x0000FF;
inline constexpr std::uint32_t kDarkGreen = 0x004000;
inline constexpr std::uint32_t kBlue = 0xFF0000;

// One chart step: span `span`, pass 0 (simply supported) or 1 (continuous),
// side 0 or 1. Before the call the run has written, for this step, the
// admissible spans, the first-side copy, the governing spans and the shear
// replacement into the records of `run`; the window lays out the bars and
// their labels of the step from them (and from its own support lines).
struct ChartStep {
    const DesignCalculation* run = nullptr;
    int span = 0;
    int spanCount = 1;
    int pass = 0;
    int side = 0;
    double spanLength = 0;          // mm, L
    short fireClass = -1;
    double supportBarArea = 0;      // mm²/m, of the side's support in pass 1, else 0
    double simpleShearSpan = 0;     // mm, V0: the simply supported shear span taken on side 0
};

class DesignRunView {
public:
    virtual ~DesignRunView() = default;

    // tulokset.jannemitta(span).Caption
    virtual void setSpanLengthCaption(int span, const std::string& caption) = 0;
    // tulokset.kenttatartunta(span): Visible, and the Caption when visible
    virtual void setSpanBarAnchorage(int span, bool visible, const std::string& caption) = 0;
    // tulokset.tukitartunta(support): Visible, and the Caption when visible
    virtual void setSupportBarAnchorage(int support, bool visible, const std::string& caption) = 0;
    // tulokset.Omega(support)
    virtual void setOmegaCaption(int support, const std::string& caption) = 0;
    virtual void setOmegaForeColor(int support, std::uint32_t bgr) = 0;
    virtual void setOmegaVisible(int support, bool visible) = 0;
    virtual void chartStep(const ChartStep& step) = 0;
    // tulokset.stPnl(span): ForeColor and Caption
    virtual void setSpanStatus(int span, std::uint32_t bgr, const std::string& caption) = 0;
    // A modal message box with an OK button.
    virtual void showMessage(const DesignMessage& message) = 0;
    // ShowCastingProps, when every span is designed. Returns the spans (from 0)
    // whose sheet carries the wet concrete at no prop spacing.
    virtual std::vector<int> showCastingProps() = 0;
    // tulokset.tukivoima(support): Caption, Visible := True
    virtual void setSupportReaction(int support, const std::string& caption) = 0;
    // tmnu(6) and raporttiCmd of the results window
    virtual void setReportEnabled(bool enabled) = 0;
    // Resistances items of the three Design menus
    virtual void setResistancesEnabled(bool enabled) = 0;
};

}  // namespace calc
