// The chart of the results window: its layout for the span count and the span
// lengths before a design run, the bars and value labels of every chart step
// of the run, and the props during casting of a designed slab.
#include "calc/DesignCalculation.h"
#include "platform/locale/Format.h"
#include "platform/forms/Menu.h"
#include "results/tulokset.h"

namespace vm {

namespace {

// Positions are kept in single precision, as the chart's controls hold them.
double single(double twips) { return static_cast<float>(twips); }

// The value text of a length: the greatest whole number not above it, with
// its leading blank when not negative; the plus text puts "+" before it.
std::string valueText(double x) { return plat::numberText(plat::intFloor(x)); }
std::string plusText(double x) { return "+" + valueText(x); }

// A name of the bar lists longer than two characters names a bar.
bool namesBar(const std::string& name)
{
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-letter name with
    // "ä" in it is three bytes long but still counts as two and names no bar.
    std::size_t characters = 0;
    for (const unsigned char c : name)
        if ((c & 0xC0) != 0x80)
            ++characters;
    return characters > 2;
}

void moveTo(plat::Control& control, double left) { control.setLeft(single(left)); }
void widthTo(plat::Control& control, double width) { control.setWidth(single(width)); }
// Uses the control's present width, so a change of width must come before the centring.
void centreOn(plat::Control& control, double x) { moveTo(control, x - control.width() / 2); }

// Where the green bars of an index stand, which span count shows them, and
// where their value labels go.
struct GreenSlot {
    int span;
    int line;          // support line of the bar's inner support
    bool labelLeft;    // the label stands left of the line (else right of it)
    int shownFrom;     // the least span count that shows the bar
};

GreenSlot greenSlot(int g)
{
    if (g < 5)
        return {0, 1, true, 2};
    if (g < 15)
        return (g % 2 == 1) ? GreenSlot{1, 1, false, 2} : GreenSlot{1, 2, true, 3};
    if (g < 25)
        return (g % 2 == 1) ? GreenSlot{2, 2, false, 3} : GreenSlot{2, 3, true, 4};
    return {3, 3, false, 4};
}

}  // namespace

void tulokset::LayoutResultsChart(const calc::DesignFields& fields)
{
    const int n = fields.spanCount;

    // 1. Report commands off, props gone.
    printItem().setEnabled(false);
    raporttiCmd.setEnabled(false);
    for (int k = 0; k <= 30; ++k)
        nuoli(k).setVisible(false);
    for (int s = 0; s < 4; ++s)
        työtuki(s).setCaption("");
    if (n < 1 || n > 4)
        return;

    // 3. Support lines: the inner ones in proportion to the span lengths.
    if (n < 4) {
        viiva(n).setX1(viiva(4).x1());
        viiva(n).setX2(viiva(4).x1());
    }
    if (n >= 2) {
        double total = 0;
        for (int s = 0; s < n; ++s)
            total += calc::fieldNumber(fields.spans[s].jannemitta);
        const double T = plat::roundHalfEven(total);
        const double W = plat::roundHalfEven(viiva(n).x1() - viiva(0).x1());
        for (int k = 1; k < n; ++k) {
            const double length = calc::fieldNumber(fields.spans[k - 1].jannemitta);
            const double x = single(length / T * W + viiva(k - 1).x1());
            viiva(k).setX1(x);
            viiva(k).setX2(x);
        }
    }
    for (int k = 0; k <= 4; ++k)
        if (!(n == 3 && k == 4))
            viiva(k).setVisible(k <= n);

    const auto X = [this](int k) { return viiva(k).x1(); };
    const auto M = [&X](int s) { return (X(s) + X(s + 1)) / 2; };

    // 4 and 5. Dimension lines, span lengths, prop labels, span bar names.
    for (int s = 0; s < 4; ++s) {
        const bool used = s < n;
        jannemittaviiva(s).setVisible(used);
        jannemitta(s).setVisible(used);
        työtuki(s).setVisible(used);
        bool named = false;
        if (used) {
            jannemittaviiva(s).setX1(single(X(s) + 120));
            jannemittaviiva(s).setX2(single(X(s + 1) - 120));
            centreOn(jannemitta(s), M(s));
            centreOn(työtuki(s), M(s));
            const std::string& name = fields.spans[s].kenttänimi;
            named = namesBar(name);
            if (named) {
                // The caption and the centring come first, as the two labels below take their
                // place from this one's left edge.
                kentta(s).setCaption(name);
                centreOn(kentta(s), M(s));
                moveTo(kf(s), kentta(s).left() - kf(s).width());
                moveTo(kenttatartunta(s), kentta(s).left());
            }
        }
        kentta(s).setVisible(named);
        kf(s).setVisible(named);
        kenttatartunta(s).setVisible(named);
    }

    // 6. Green bars.
    for (int g = 0; g < 30; ++g) {
        const GreenSlot slot = greenSlot(g);
        plat::Shape& bar = jatkopalkki1(g);
        plat::Label& label = Label3(g);
        const bool shearRow = greenBarRow(g) == 2;
        // Collapses the bar to width 1 at the middle of its span and readies an empty label beside
        // the support line, 700 to its left or 70 to its right.
        const auto clearAt = [&] {
            bar.setWidth(1);
            moveTo(bar, M(slot.span));
            label.setVisible(true);
            label.setCaption("");
            moveTo(label, slot.labelLeft ? X(slot.line) - 700 : X(slot.line) + 70);
        };
        if (slot.span == 0 && (shearRow || n == 1)) {
            // The first span's bars with one span, and its shear bar always:
            // collapsed and cleared, their visibility left or hidden.
            clearAt();
            if (shearRow)
                bar.setVisible(false);
        } else if (shearRow) {
            // The shear row gets no green bar, as chartStep puts a shear result on the blue bar
            // and its change label.
            bar.setVisible(false);
            label.setVisible(n == 4);
            if (n == 4)
                label.setCaption("");
        } else if (n >= slot.shownFrom) {
            clearAt();
            bar.setVisible(true);
        } else {
            bar.setVisible(false);
            label.setVisible(false);
        }
    }

    // 7. Blue bars with their value and change labels.
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < 5; ++r) {
            const int i = 5 * s + r;
            if (s < n) {
                // With one span the visibility of both is left as it is; pass 0 of chartStep shows
                // or hides the blue bar by its value.
                if (n != 1) {
                    nollapalkki(i).setVisible(true);
                    muutos(i).setVisible(true);
                }
                nollapalkki(i).setWidth(1);
                moveTo(nollapalkki(i), M(s));
                Label2(i).setVisible(true);
                for (plat::Label* label : {&Label2(i), &muutos(i)}) {
                    label->setCaption("");
                    centreOn(*label, M(s));
                }
            } else {
                nollapalkki(i).setVisible(false);
                Label2(i).setVisible(false);
                muutos(i).setVisible(false);
            }
        }
    }

    // 8. Inner supports.
    for (int j = 0; j < 3; ++j) {
        const bool used = j < n - 1;
        tukiText(j).setVisible(used);
        Omega(j).setVisible(used);
        bool named = false;
        if (used) {
            const double x = X(j + 1);
            centreOn(tukiText(j), x);
            Omega(j).setCaption("");
            centreOn(Omega(j), x);
            const std::string& name = fields.supports[j].tukinimi;
            named = namesBar(name);
            if (named) {
                tuki(j).setCaption(name);
                centreOn(tuki(j), x);
                moveTo(tf(j), tuki(j).left() - (n == 2 ? tf(j).width() / 2 : tf(j).width()));
                moveTo(tukitartunta(j), tuki(j).left());
            }
        }
        tuki(j).setVisible(named);
        tf(j).setVisible(named);
        tukitartunta(j).setVisible(named);
    }

    // 9. Reactions.
    for (int k = 0; k <= 4; ++k) {
        plat::Label& label = tukivoima(k);
        if (k > n) {
            label.setVisible(false);
            continue;
        }
        label.setCaption("");
        label.setVisible(true);
        // The outer reactions stand 40 inside the chart's end lines and are aligned towards them;
        // the inner ones are centred on their lines.
        if (k == 0) {
            moveTo(label, X(0) + 40);
            label.setAlignment(plat::Alignment::Left);
        } else if (k < n) {
            centreOn(label, X(k));
            label.setAlignment(plat::Alignment::Centre);
        } else {
            moveTo(label, X(n) - label.width() - 40);
            label.setAlignment(plat::Alignment::Right);
        }
    }

    // 10 to 12. The window's state and width, the omega caption, the status panels.
    if (windowState() == WindowState::Minimised) {
        // Brings the window back to its normal state before the width is set, and leaves it
        // hidden.
        show();
        setWindowState(WindowState::Normal);
        hide();
    }
    setWidth(8880);
    Kontrollio.setVisible(n != 1);
    for (int s = 0; s < 4; ++s) {
        // The first panel is only centred; its visibility is not touched here.
        if (s < n)
            centreOn(stPnl(s), M(s));
        if (s >= 1)
            stPnl(s).setVisible(s < n);
    }
}

// Draws one pass of one span. Pass 0 sets the blue bars and their values from the simple spans;
// later passes show what the continuous spans add or take away. Pass 0 must come first for a span,
// because the later ones read its stored widths and the blue bars' positions, and the layout must
// be done before that, as the scale comes from the support lines. For an inner span, side 0 must
// come before side 1, which builds on its bar and label.
void tulokset::chartStep(const calc::ChartStep& st)
{
    const int i = st.span;
    const int n = st.spanCount;
    const int k = st.pass;
    const double L = st.spanLength;
    const double Xi = viiva(i).x1();
    const double Xj = viiva(i + 1).x1();
    const double w = plat::roundHalfEven(Xj - Xi);
    const bool first = i == 0;
    const bool last = i == n - 1 && n >= 2;
    const bool inner = !first && !last;
    const bool bars = st.supportBarArea != 0;

    // Step 1: the bar lengths of the pass.
    for (int c = 0; c < 5; ++c) {
        // Three passes by five criteria for each span: pass 1 of criterion 3 in span 2 is 1 + 9 +
        // 30 = 40. An admissible 3000 in a span of 5000 drawn 4000 wide gives 2400. With a
        // negative fireClass, criterion 4 fills the span.
        double& width = barWidths[k + 3 * c + 15 * i];
        width = (c == 4 && st.fireClass < 0) ? w : st.admissible(k, c) / L * w;
    }

    // The Left of a blue bar of the given width by the span's place.
    const auto blueLeft = [&](double width) {
        if (first)
            return viiva(0).x1();
        if (last)
            return Xj - width;
        return plat::roundHalfEven((Xi + Xj) / 2) - width / 2;
    };

    // Step 2, criterion by criterion.
    for (int c = 0; c < 5; ++c) {
        double& width = barWidths[k + 3 * c + 15 * i];
        // A bar never reaches past its span; an admissible length beyond L appears as a plus text
        // in the change label instead.
        if (width > w)
            width = w;
        const double adm0 = st.simple[c];
        const double adm1 = st.continuous[c];
        const int b = 5 * i + c;
        plat::Shape& blue = nollapalkki(b);

        if (k == 0) {
            const double barWidth = barWidths[3 * c + 15 * i];
            widthTo(blue, barWidth);
            blue.setVisible(adm0 > 0);
            moveTo(blue, blueLeft(barWidth));
            Label2(b).setCaption(valueText(adm0));
            continue;
        }

        if (c == 2) {
            if (!bars)
                continue;
            // Shear has no green bar, so the blue one is redrawn with the pass 1 width, which also
            // replaces the stored pass 0 width. Without support bars the shear result of pass 0
            // stays.
            barWidths[6 + 15 * i] = barWidths[7 + 15 * i];
            widthTo(blue, barWidths[7 + 15 * i]);
            moveTo(blue, blueLeft(barWidths[7 + 15 * i]));
            Label2(b).setCaption(valueText(adm1));
            const double change = adm1 - st.simpleShearSpan;
            if (change >= 0) {
                muutos(b).setCaption("");
            } else {
                muutos(b).setVisible(true);
                // Only a loss is shown, and it is rounded down: a change of -0.4 reads -1.
                muutos(b).setCaption(valueText(change));
            }
            continue;
        }

        const int g = greenBarIndex(i, c, st.side);
        plat::Shape& green = jatkopalkki1(g);
        if (!bars) {
            green.setLeft(blue.left());
            green.setWidth(0);
            green.setVisible(false);
            Label3(g).setCaption("");
            continue;
        }

        const double greenWidth = barWidths[1 + 3 * c + 15 * i];
        // In an end span, blue and green share the edge at the outer support, so the gain reaches
        // out towards the inner support.
        if (!inner) {
            widthTo(green, greenWidth);
            moveTo(green, first ? blue.left() : Xj - greenWidth);
            if (first) {
                if (!(adm1 > 0))
                    green.setVisible(false);
            } else {
                green.setVisible(adm1 > 0);
            }
            // With L = 5000, going from 4000 to 4600 writes 600 on the green label. Going from
            // 4000 to 5300 splits the gain: 1000 up to the span's end on the green label and +300
            // in the change label. From 5200 to 5500 the whole gain is beyond the span, so only
            // the change label gets +300.
            if (!(adm1 > adm0)) {
                Label3(g).setCaption("");
            } else if (adm0 >= L) {
                muutos(b).setCaption(plusText(adm1 - adm0));
            } else if (adm1 > L) {
                Label3(g).setCaption(valueText(L - adm0));
                muutos(b).setCaption(plusText(adm1 - L));
            } else {
                Label3(g).setCaption(valueText(adm1 - adm0));
            }
            continue;
        }

        // An inner span with reinforcement over this side's support.
        widthTo(green, greenWidth);
        green.setLeft(blue.left());
        if (!(adm1 > 0))
            green.setVisible(false);
        if (st.side == 0) {
            if (!(adm1 > adm0)) {
                green.setLeft(blue.left());
                Label3(g).setCaption("");
            } else if (adm0 >= L) {
                green.setLeft(blue.left());
                muutos(b).setCaption(plusText(adm1 - adm0));
            } else if (adm1 >= L) {
                moveTo(green, Xi);
                moveTo(blue, Xj - blue.width());
                Label3(g).setCaption(valueText(L - adm0));
                if (adm1 > L)
                    muutos(b).setCaption(plusText(adm1 - L));
            } else {
                // Green starts at the left support and blue is moved to end where green ends, so
                // the gain shows on the left. In a span drawn from 1000, green 3200 and blue 2400
                // wide put blue at 1000 + 3200 - 2400 = 1800, both ending at 4200.
                moveTo(green, Xi);
                moveTo(blue, green.left() + green.width() - blue.width());
                Label3(g).setCaption(valueText(adm1 - adm0));
            }
        } else {
            // Index g - 1 is the same criterion's bar for side 0. From here on both bars get the
            // same place and width, and blue is set within them so that d1 shows on its left and
            // d2 on its right.
            plat::Shape& before = jatkopalkki1(g - 1);
            const double d1 = st.firstSide[c] - adm0;
            const double d2 = adm1 - adm0;
            // Taken first because the shares below divide by d1 + d2.
            if (d1 + d2 == 0) {
                for (plat::Shape* shape : {&before, &green}) {
                    shape->setLeft(blue.left());
                    shape->setWidth(blue.width());
                }
                muutos(b).setCaption("");
            } else if (adm0 >= L) {
                green.setLeft(blue.left());
                muutos(b).setCaption(plusText(d2 + d1));
            } else if (d1 + adm0 + d2 <= L) {
                // The free length is shared out so that the group lies nearer the support with the
                // larger gain. With L = 5000, w = 4000, adm0 = 3000, d1 = 250 and d2 = 750, rest
                // is 1000, the group is 800 + 2400 = 3200 wide and starts 600 from Xi, and blue
                // starts 200 further on. That leaves 600 of green on its right. The label of side
                // 0 keeps the value from its own pass.
                const double rest = L - adm0 - d1 - d2;
                const double groupWidth = (d2 + d1) / L * w + barWidths[3 * c + 15 * i];
                const double groupLeft = Xi + d2 / (d2 + d1) * rest / L * w;
                for (plat::Shape* shape : {&before, &green}) {
                    widthTo(*shape, groupWidth);
                    moveTo(*shape, groupLeft);
                }
                moveTo(blue, green.left() + d1 / L * w);
                Label3(g).setCaption(valueText(d2));
            } else {
                // The gains exceed the room, so green fills the span and the room is divided in
                // proportion to them. With L = 5000, adm0 = 4000, d1 = 500 and d2 = 1500, the room
                // of 1000 gives labels of 250 and 750, and the change label gets the remaining
                // +1000.
                const double rest = L - adm0;
                for (plat::Shape* shape : {&before, &green}) {
                    moveTo(*shape, Xi);
                    widthTo(*shape, w);
                }
                moveTo(blue, Xi + d1 / (d2 + d1) * rest / L * w);
                Label3(g).setCaption(d2 > 0 ? valueText(d2 / (d2 + d1) * rest) : std::string());
                Label3(g - 1).setCaption(d1 > 0 ? valueText(d1 / (d2 + d1) * rest) : std::string());
                muutos(b).setCaption(plusText(d1 + adm0 + d2 - L));
            }
        }
        // Reached by inner spans only. A gain below one is written as 0, and its bar is hidden. An
        // empty caption or one that does not parse leaves the bar as it is.
        const std::string& value = Label3(g).caption();
        if (!value.empty() && plat::parseNumber(value).value_or(-1) == 0)
            green.setVisible(false);
    }
}

void tulokset::placeProp(int& counter, double x)
{
    // There are 31 arrows, 0 to 30; props beyond them are left out silently.
    if (counter > 30)
        return;
    plat::PictureBox& arrow = nuoli(counter);
    arrow.setTop(3980);
    moveTo(arrow, x - 135.0 / 2);
    arrow.setVisible(true);
    ++counter;
}

// Adds arrows without hiding earlier ones, so it relies on LayoutResultsChart having hidden them.
// The counter runs on through the spans, so that each prop takes an arrow of its own.
void tulokset::ShowCastingProps(const calc::CastingProps& props, int spanCount)
{
    int counter = 0;
    for (int i = 0; i < spanCount && i < calc::kMaxSpans; ++i) {
        const calc::SpanProps& span = props.spans[i];
        const double Xi = viiva(i).x1();
        const double Xj = viiva(i + 1).x1();
        switch (span.kind) {
        case calc::SpanProps::Kind::NoSpacing:
            työtuki(i).setCaption("");
            break;
        case calc::SpanProps::Kind::Spacing:
            if (span.props == 1) {
                placeProp(counter, (Xi + Xj) / 2);
            } else if (span.props > 1) {
                // Props divide the span into equal parts: three in a span drawn 4000 wide stand
                // 1000, 2000 and 3000 from its left line. With no props the spacing text is still
                // written, but no arrow is placed.
                const double step = (Xj - Xi) / (span.props + 1);
                for (int prop = 1; prop <= span.props; ++prop)
                    placeProp(counter, Xi + prop * step);
            }
            työtuki(i).setCaption(plat::format(span.spacing, "######"));
            break;
        }
    }
}

}  // namespace vm
