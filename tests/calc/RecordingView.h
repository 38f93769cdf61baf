/*
 * Turns the callbacks of a design run into text lines in one shared log, so a test can compare
 * both the content and the relative order of the window updates as plain strings. Messages and
 * chart steps are also kept as objects in lists of their own. One callback returns an answer to
 * the calculation, and the test sets that answer before the run.
 */
#pragma once
// A results window stand-in that records every write of a design run in order.
#include "calc/DesignCalculation.h"
#include "calc/DesignRunView.h"

#include <string>
#include <vector>

namespace calctest {

// Nothing empties the lists, so a second run with the same object appends to the first; use a new
// object to look at one run alone.
struct RecordingView : calc::DesignRunView {
    std::vector<std::string> log;                 // one line per call, in order
    std::vector<calc::DesignMessage> messages;
    // Holds the complete steps, since the log line shows only their span, pass and side.
    std::vector<calc::ChartStep> steps;

    // A colour outside the three known ones is logged as "other", so a wrong colour shows up as a
    // difference in the log.
    static std::string colour(std::uint32_t c)
    {
        return c == calc::kRed ? "red" : c == calc::kDarkGreen ? "darkgreen" : c == calc::kBlue ? "blue" : "other";
    }
    void setSpanLengthCaption(int span, const std::string& caption) override
    {
        log.push_back("span " + std::to_string(span) + " length [" + caption + "]");
    }
    // The caption is left out when the label is hidden, as in "span 0 anchorage hidden", so a test
    // cannot see from the log what text came with a hidden label.
    void setSpanBarAnchorage(int span, bool visible, const std::string& caption) override
    {
        log.push_back("span " + std::to_string(span) + " anchorage " + (visible ? "[" + caption + "]" : "hidden"));
    }
    void setSupportBarAnchorage(int support, bool visible, const std::string& caption) override
    {
        log.push_back("support " + std::to_string(support) + " anchorage " +
                      (visible ? "[" + caption + "]" : "hidden"));
    }
    // The three omega callbacks share the prefix "omega" and the support index; the ending tells
    // them apart: a bracketed caption, a colour word, or shown or hidden.
    void setOmegaCaption(int support, const std::string& caption) override
    {
        log.push_back("omega " + std::to_string(support) + " [" + caption + "]");
    }
    void setOmegaForeColor(int support, std::uint32_t bgr) override
    {
        log.push_back("omega " + std::to_string(support) + " " + colour(bgr));
    }
    void setOmegaVisible(int support, bool visible) override
    {
        log.push_back("omega " + std::to_string(support) + (visible ? " shown" : " hidden"));
    }
    void chartStep(const calc::ChartStep& step) override
    {
        steps.push_back(step);
        log.push_back("chart " + std::to_string(step.span) + " pass " + std::to_string(step.pass) + " side " +
                      std::to_string(step.side));
    }
    void setSpanStatus(int span, std::uint32_t bgr, const std::string& caption) override
    {
        log.push_back("status " + std::to_string(span) + " " + colour(bgr) + " [" + caption + "]");
    }
    void showMessage(const calc::DesignMessage& message) override
    {
        messages.push_back(message);
        log.push_back("message [" + message.prompt + "] title [" + message.title + "]");
    }
    std::vector<int> unpropped;   // what showCastingProps answers
    // The request is logged before the answer is returned, so its place among the writes can be
    // tested. The answer is empty unless the test fills it.
    std::vector<int> showCastingProps() override
    {
        log.push_back("props");
        return unpropped;
    }
    void setSupportReaction(int support, const std::string& caption) override
    {
        log.push_back("reaction " + std::to_string(support) + " [" + caption + "]");
    }
    void setReportEnabled(bool enabled) override { log.push_back(enabled ? "report on" : "report off"); }
    void setResistancesEnabled(bool enabled) override
    {
        log.push_back(enabled ? "resistances on" : "resistances off");
    }
};

// Texts "<offset>", so the tests see which texts were joined, with any catalogue.
inline std::string offsetText(int offset) { return "<" + std::to_string(offset) + ">"; }

}  // namespace calctest
