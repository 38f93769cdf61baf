/*
 * Turns a DesignResult into a list of strings that tests can compare whole, so a changed order
 * fails as well as a changed value. describeResult goes through the spans first and then the
 * summary, and optional parts that are absent leave no line. messagesOf pulls out the messages
 * separately, since the log does not contain them.
 */
#pragma once
// A design run's result described line by line, in the order the results
// window shows it, with the captions in the window's forms.
#include "calc/DesignCalculation.h"
#include "platform/locale/Format.h"

#include <string>
#include <vector>

namespace calctest {

// Texts "<offset>", so the tests see which texts were joined, with any catalogue.
inline std::string offsetText(int offset) { return "<" + std::to_string(offset) + ">"; }

inline std::vector<std::string> describeResult(const calc::DesignResult& r)
{
    std::vector<std::string> log;
    const auto anchorage = [&](const std::string& what, const calc::Anchorage& a) {
        // The length is rounded down to a whole number, so 123.9 counts as 123.
        log.push_back(what + " anchorage " +
                      (a.shown ? "[" + plat::numberText(plat::intFloor(a.length)) + "]" : std::string("hidden")));
    };
    for (int i = 0; i < r.spanCount; ++i) {
        const calc::SpanShown& s = r.spans[i];
        const std::string span = "span " + std::to_string(i);
        if (s.length)
            log.push_back(span + " length [" + plat::format(*s.length, "###### mm") + "]");
        if (s.spanBarAnchorage)
            anchorage(span, *s.spanBarAnchorage);
        for (int pass = 0; pass <= 1; ++pass) {
            for (int side = 0; side <= 1; ++side) {
                // Supports are described in pass 1 only, just before the chart line of the same
                // side; pass 0 can add nothing but chart lines.
                if (pass == 1 && s.supports[side]) {
                    const calc::SupportShown& support = *s.supports[side];
                    const std::string omega = "omega " + std::to_string(support.support);
                    anchorage("support " + std::to_string(support.support), support.anchorage);
                    if (support.omega) {
                        using Kind = calc::OmegaShown::Kind;
                        const std::string value = plat::format(support.omega->omega, "0.00");
                        if (support.omega->kind == Kind::OverLimit) {
                            log.push_back(omega + " [" + value + ">0.35]");
                            log.push_back(omega + " red");
                            log.push_back(omega + " shown");
                        } else if (support.omega->kind == Kind::Value) {
                            log.push_back(omega + " [" + value + "]");
                            log.push_back(omega + " darkgreen");
                            log.push_back(omega + " shown");
                        } else {
                            // Neither a value nor over the limit: the text is emptied, with no
                            // colour or shown line.
                            log.push_back(omega + " []");
                        }
                    }
                }
                if (s.chart[calc::SpanShown::chartSlot(pass, side)])
                    log.push_back("chart " + std::to_string(i) + " pass " + std::to_string(pass) + " side " +
                                  std::to_string(side));
            }
        }
        // The outer test asks whether there is a verdict at all, the inner one which it is; a span
        // without a verdict gets no status line.
        if (s.designed)
            log.push_back("status " + std::to_string(i) + (*s.designed ? " blue [<976>]" : " red [<977>]"));
    }
    if (!r.summary)
        return log;
    // A failed design hides three omegas whatever the span count, and returns before the props,
    // reactions and report lines.
    if (!r.summary->designed) {
        for (int k = 0; k < 3; ++k)
            log.push_back("omega " + std::to_string(k) + " hidden");
        log.push_back("resistances off");
        return log;
    }
    log.push_back("props");
    // There is one more reaction than spans, so two spans give reactions 0, 1 and 2. Values are
    // divided by 1000 for kN/m, and only the first carries the unit.
    if (r.summary->reactionsShown)
        for (int k = 0; k <= r.spanCount; ++k)
            log.push_back("reaction " + std::to_string(k) + " [" +
                          plat::format(r.summary->reactions[k] / 1000, "####.00") + (k == 0 ? " kN/m" : "") + "]");
    log.push_back("report on");
    log.push_back("resistances on");
    return log;
}

// The messages of a run, without what they stop.
inline std::vector<calc::DesignMessage> messagesOf(const calc::DesignResult& r)
{
    std::vector<calc::DesignMessage> out;
    for (const calc::RunMessage& m : r.messages)
        out.push_back(m.message);
    return out;
}

}  // namespace calctest
