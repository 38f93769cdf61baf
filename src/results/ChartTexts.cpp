// Fitting the texts of the results chart. Every text is measured as its
// label's widget draws it (plat::captionArea) and handled in the band of
// the chart it stands in: the span lengths, the support captions, for each
// criterion the values above its bars and the changes on them, the prop
// spacings, the omegas, the reactions, the bar names with their anchorage
// lengths, and the status panels. A band's texts keep their order.
#include "results/ChartTexts.h"

#include "platform/forms/Controls.h"
#include "results/tulokset.h"
#include "program/Program.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vm {

namespace {

using plat::Area;

// Between two texts, and between a text and a support line (3 pixels).
constexpr double gap = 45;
// The fonts a crowded text takes, smaller and smaller (points).
constexpr double smallerFonts[] = {7, 6};

// Tops of the value line above a criterion's bars and of the line below them.
constexpr double valueTop(int row) { return 600 + 720 * row; }
constexpr double belowBarTop(int row) { return 1095 + 720 * row; }

bool isBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Whether a label of the window shows its text once the window is shown (the
// window is hidden while the chart is filled).
bool shows(const plat::Label& label) { return label.visible() && !isBlank(label.caption()); }

// The captions measured during one fitting, by label: a label is measured
// again only when its caption, font, width or alignment has changed.
struct Measured {
    std::string caption;
    plat::Font font;
    double width;
    plat::Alignment alignment;
    Area area;
};
std::map<const plat::Label*, Measured>* measured = nullptr;

Area captionOf(const plat::Label& label)
{
    if (!measured)
        return plat::captionArea(label);
    const auto found = measured->find(&label);
    if (found != measured->end() && found->second.caption == label.caption() && found->second.font == label.font() &&
        found->second.width == label.width() && found->second.alignment == label.alignment())
        return found->second.area;
    const Area area = plat::captionArea(label);
    (*measured)[&label] = {label.caption(), label.font(), label.width(), label.alignment(), area};
    return area;
}

// A label's text in the coordinates of its container.
Area inkOf(const plat::Label& label) { return captionOf(label).movedBy(label.left(), label.top()); }

Area boxOf(const plat::Control& c) { return {c.left(), c.top(), c.left() + c.width(), c.top() + c.height()}; }

// What a label hides of what stands behind it: its box when it is opaque,
// else its text.
Area coverOf(const plat::Label& label)
{
    return label.backStyle() == plat::BackStyle::Opaque ? boxOf(label) : inkOf(label);
}

// How far to the front each control of the window stands, during one fitting.
std::map<const plat::Control*, size_t>* depths = nullptr;

size_t depthOf(tulokset& w, const plat::Control* control)
{
    if (depths) {
        const auto found = depths->find(control);
        return found == depths->end() ? w.stacking().size() : found->second;
    }
    const auto& stacking = w.stacking();
    return static_cast<size_t>(std::find(stacking.begin(), stacking.end(), control) - stacking.begin());
}

// Controls that move together (a bar name with its sign and its anchorage
// length, or one text), and where they show.
struct Piece {
    std::vector<plat::Control*> controls;
    Area area;
    // The share of the chart's length of the span the piece belongs to.
    double share = 1;
    // The sign φ of a bar name keeps its font.
    plat::Control* sign = nullptr;
    double width() const { return area.right - area.left; }
};

Area unite(const Area& a, const Area& b)
{
    if (a.empty())
        return b;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The piece of the labels that show among these; empty when none does.
Piece pieceOf(std::initializer_list<plat::Label*> labels, double share = 1)
{
    Piece piece;
    piece.share = share;
    for (plat::Label* label : labels) {
        if (!shows(*label))
            continue;
        piece.controls.push_back(label);
        piece.area = unite(piece.area, coverOf(*label));
    }
    return piece;
}

void measure(Piece& piece)
{
    piece.area = {};
    for (plat::Control* control : piece.controls)
        piece.area = unite(piece.area, coverOf(static_cast<plat::Label&>(*control)));
}

void moveBy(Piece& piece, double dx)
{
    if (dx == 0)
        return;
    for (plat::Control* control : piece.controls)
        control->setLeft(control->left() + dx);
    piece.area = piece.area.movedBy(dx, 0);
}

bool overlaps(const Area& a, const Area& b, double apart)
{
    return a.left < b.right + apart && b.left < a.right + apart && a.top < b.bottom && b.top < a.bottom;
}

// The heights a band of pieces takes.
struct Band {
    double top = 0;
    double bottom = 0;
};

Band bandOf(const std::vector<Piece*>& pieces)
{
    Band band{1e9, -1e9};
    for (const Piece* piece : pieces) {
        band.top = std::min(band.top, piece->area.top);
        band.bottom = std::max(band.bottom, piece->area.bottom);
    }
    return band;
}

using Ranges = std::vector<std::pair<double, double>>;

// Another text of the window, or a prop arrow, that the pieces must keep clear of.
struct Other {
    Area ink;
    Area cover;
    size_t depth;
};

std::vector<Other> othersAcross(tulokset& w, const std::set<const plat::Control*>& own, Band band, bool arrows)
{
    std::vector<Other> others;
    const auto across = [&](const Area& a) { return !a.empty() && a.top < band.bottom && band.top < a.bottom; };
    for (plat::Control* control : w.children()) {
        if (own.count(control))
            continue;
        if (auto* label = dynamic_cast<plat::Label*>(control); label && shows(*label)) {
            const Other other{inkOf(*label), coverOf(*label), depthOf(w, label)};
            if (across(other.ink) || across(other.cover))
                others.push_back(other);
        }
    }
    if (arrows)
        for (int k = 0; k <= 30; ++k)
            if (plat::PictureBox& arrow = w.nuoli(k); arrow.visible() && across(boxOf(arrow)))
                others.push_back({boxOf(arrow), boxOf(arrow), w.stacking().size()});
    return others;
}

// The x ranges, with the gap around them, that the pieces must keep out of:
// the texts behind them, across the band their covers take, and the covers
// in front of them, across the band of their texts.
Ranges rangesOf(tulokset& w, const std::vector<Piece*>& pieces, const std::vector<Other>& others)
{
    size_t front = 0;
    Band texts{1e9, -1e9};
    for (const Piece* piece : pieces)
        for (const plat::Control* control : piece->controls) {
            front = std::max(front, depthOf(w, control));
            const Area ink = inkOf(static_cast<const plat::Label&>(*control));
            texts.top = std::min(texts.top, ink.top);
            texts.bottom = std::max(texts.bottom, ink.bottom);
        }
    const Band covers = bandOf(pieces);
    Ranges held;
    for (const Other& other : others) {
        const bool behind = other.depth < front;
        const Area& a = behind ? other.ink : other.cover;
        const Band& band = behind ? covers : texts;
        if (!a.empty() && a.top < band.bottom && band.top < a.bottom)
            held.emplace_back(a.left - gap, a.right + gap);
    }
    return held;
}

// Whether two texts can both be read: neither text runs into the other, nor
// under the cover of the one in front.
bool clear(const Area& inkA, const Area& coverA, size_t depthA, const Area& inkB, const Area& coverB, size_t depthB)
{
    if (overlaps(inkA, inkB, 15))
        return false;
    return depthB > depthA ? !overlaps(coverB, inkA, 0) : !overlaps(coverA, inkB, 0);
}

// Whether the pieces, where they are, have their texts within [lo, hi],
// clear of each other and of the others.
bool fitsAsTheyAre(tulokset& w, const std::vector<Piece*>& pieces, double lo, double hi, const std::vector<Other>& others)
{
    std::vector<const plat::Label*> labels;
    for (const Piece* piece : pieces)
        for (const plat::Control* control : piece->controls)
            labels.push_back(static_cast<const plat::Label*>(control));
    for (size_t i = 0; i < labels.size(); ++i) {
        const plat::Label& a = *labels[i];
        const Area ink = inkOf(a);
        if (ink.left < lo || ink.right > hi)
            return false;
        const Area cover = coverOf(a);
        const size_t depth = depthOf(w, &a);
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const plat::Label& b = *labels[j];
            if (!clear(ink, cover, depth, inkOf(b), coverOf(b), depthOf(w, &b)))
                return false;
        }
        for (const Other& other : others)
            if (!clear(ink, cover, depth, other.ink, other.cover, other.depth))
                return false;
    }
    return true;
}

// Places pieces in their order within [lo, hi], each as near to where it is
// as it can, `gap` apart; pieces that do not overlap stay. False, moving
// nothing, when they do not fit.
bool packWithin(const std::vector<Piece*>& pieces, double lo, double hi, std::vector<double>& lefts)
{
    struct Cluster {
        size_t first;
        size_t count;
        double width;
        double wanted;   // the sum of the lefts its pieces want for the cluster
        double left;
    };
    double total = 0;
    for (const Piece* piece : pieces)
        total += piece->width();
    if (pieces.empty())
        return true;
    if (total + gap * (pieces.size() - 1) > hi - lo)
        return false;
    const auto place = [&](const Cluster& c) { return std::clamp(c.wanted / c.count, lo, hi - c.width); };
    std::vector<Cluster> clusters;
    for (size_t i = 0; i < pieces.size(); ++i) {
        Cluster c{i, 1, pieces[i]->width(), pieces[i]->area.left, 0};
        c.left = place(c);
        clusters.push_back(c);
        while (clusters.size() >= 2) {
            Cluster& before = clusters[clusters.size() - 2];
            const Cluster& last = clusters.back();
            if (before.left + before.width + gap <= last.left)
                break;
            const double shift = before.width + gap;
            before.wanted += last.wanted - last.count * shift;
            before.count += last.count;
            before.width += gap + last.width;
            before.left = place(before);
            clusters.pop_back();
        }
    }
    for (const Cluster& c : clusters) {
        double x = c.left;
        for (size_t i = c.first; i < c.first + c.count; ++i) {
            lefts[i] = x;
            x += pieces[i]->width() + gap;
        }
    }
    return true;
}

// The same, clear of what other texts hold: the free stretches of [lo, hi]
// take the pieces in their order, each piece first the stretch nearest to it.
bool pack(const std::vector<Piece*>& pieces, double lo, double hi, const Ranges& held)
{
    std::vector<std::pair<double, double>> free{{lo, hi}};
    for (const auto& [from, to] : held) {
        std::vector<std::pair<double, double>> rest;
        for (const auto& [a, b] : free) {
            if (to <= a || from >= b) {
                rest.emplace_back(a, b);
                continue;
            }
            if (from > a)
                rest.emplace_back(a, from);
            if (to < b)
                rest.emplace_back(to, b);
        }
        free = rest;
    }
    std::sort(free.begin(), free.end());
    if (free.empty())
        return pieces.empty();
    std::vector<size_t> stretch(pieces.size(), 0);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const double centre = (pieces[i]->area.left + pieces[i]->area.right) / 2;
        double best = 1e18;
        for (size_t k = 0; k < free.size(); ++k) {
            const double d = centre < free[k].first ? free[k].first - centre
                             : centre > free[k].second ? centre - free[k].second
                                                       : 0;
            if (d < best) {
                best = d;
                stretch[i] = k;
            }
        }
        if (i > 0)
            stretch[i] = std::max(stretch[i], stretch[i - 1]);
    }
    std::vector<double> lefts(pieces.size());
    for (size_t round = 0; round <= 4 * pieces.size() + 4; ++round) {
        bool placed = true;
        for (size_t k = 0; k < free.size() && placed; ++k) {
            std::vector<Piece*> in;
            size_t first = pieces.size();
            for (size_t i = 0; i < pieces.size(); ++i)
                if (stretch[i] == k) {
                    in.push_back(pieces[i]);
                    first = std::min(first, i);
                }
            std::vector<double> at(in.size());
            if (packWithin(in, free[k].first, free[k].second, at)) {
                for (size_t i = 0; i < in.size(); ++i)
                    lefts[first + i] = at[i];
                continue;
            }
            placed = false;
            // Too many for this stretch: the last goes on to the next, or the
            // first back to the one before.
            if (k + 1 < free.size())
                stretch[first + in.size() - 1] = k + 1;
            else if (k > 0)
                stretch[first] = k - 1;
            else
                return false;
        }
        if (placed) {
            for (size_t i = 0; i < pieces.size(); ++i)
                moveBy(*pieces[i], lefts[i] - pieces[i]->area.left);
            return true;
        }
    }
    return false;
}

void setFontSize(Piece& piece, double points)
{
    for (plat::Control* control : piece.controls)
        if (control != piece.sign)
            control->setFontSize(points);
    measure(piece);
}

// What a label was before an attempt, to try the next from the same start.
struct Saved {
    plat::Control* control;
    double left;
    double top;
    plat::Font font;
    bool visible;
};

std::vector<Saved> save(const std::vector<Piece*>& pieces)
{
    std::vector<Saved> saved;
    for (const Piece* piece : pieces)
        for (plat::Control* c : piece->controls)
            saved.push_back({c, c->left(), c->top(), c->font(), c->visible()});
    return saved;
}

void restore(const std::vector<Saved>& saved, const std::vector<Piece*>& pieces)
{
    for (const Saved& s : saved) {
        s.control->setLeft(s.left);
        s.control->setTop(s.top);
        if (!(s.control->font() == s.font))
            s.control->setFont(s.font);
        s.control->setVisible(s.visible);
    }
    for (Piece* piece : pieces)
        measure(*piece);
}

std::vector<Piece*> pointersTo(std::vector<Piece>& pieces)
{
    std::vector<Piece*> out;
    for (Piece& piece : pieces)
        if (!piece.controls.empty())
            out.push_back(&piece);
    return out;
}

void hide(Piece& piece)
{
    for (plat::Control* control : piece.controls)
        control->setVisible(false);
}

// A band across the whole chart: its texts stay where they are when they fit;
// otherwise they move apart, then take smaller fonts; what still finds no
// place is left out, the texts of the shortest spans first.
void fitAcross(tulokset& w, std::vector<Piece> all, const std::set<const plat::Control*>& band)
{
    std::vector<Piece*> pieces = pointersTo(all);
    if (pieces.empty())
        return;
    const double lo = 0;
    const double hi = w.clientWidth();
    const std::vector<Other> others = othersAcross(w, band, bandOf(pieces), false);
    const Ranges held = rangesOf(w, pieces, others);
    if (fitsAsTheyAre(w, pieces, lo, hi, others) || pack(pieces, lo, hi, held))
        return;
    for (const double points : smallerFonts) {
        for (Piece* piece : pieces)
            setFontSize(*piece, points);
        if (pack(pieces, lo, hi, held))
            return;
    }
    while (!pieces.empty()) {
        auto shortest = std::min_element(pieces.begin(), pieces.end(),
                                         [](const Piece* a, const Piece* b) { return a->share < b->share; });
        hide(**shortest);
        pieces.erase(shortest);
        if (pack(pieces, lo, hi, held))
            return;
    }
}

double X(tulokset& w, int k) { return w.viiva(k).x1(); }

// The texts of one criterion in one span between its support lines: the
// green value at its left support, the blue value, the green value at its
// right support (those that show), in the value line above the bars.
void fitValues(tulokset& w, int span, int row, const std::set<const plat::Control*>& band)
{
    const int n = w.program().spanCount;
    plat::Label* leftGreen = span > 0 ? &w.Label3(tulokset::greenBarIndex(span, row, 0)) : nullptr;
    plat::Label* rightGreen =
        span < n - 1 ? &w.Label3(tulokset::greenBarIndex(span, row, span == 0 ? 0 : 1)) : nullptr;
    plat::Label* blue = &w.Label2(5 * span + row);
    std::vector<Piece> all;
    for (plat::Label* label : {leftGreen, blue, rightGreen})
        if (label)
            all.push_back(pieceOf({label}));
    std::vector<Piece*> pieces = pointersTo(all);
    if (pieces.empty())
        return;
    const double lo = X(w, span) + gap;
    const double hi = X(w, span + 1) - gap;
    const std::vector<Other> others = othersAcross(w, band, bandOf(pieces), false);
    const Ranges held = rangesOf(w, pieces, others);
    if (fitsAsTheyAre(w, pieces, X(w, span), X(w, span + 1), others))
        return;
    const std::vector<Saved> start = save(pieces);

    // One line, at the window's font and then at smaller ones.
    if (pack(pieces, lo, hi, held))
        return;
    std::vector<double> fonts{start.front().font.size};
    fonts.insert(fonts.end(), std::begin(smallerFonts), std::end(smallerFonts));
    for (size_t f = 1; f < fonts.size(); ++f) {
        restore(start, pieces);
        for (Piece* piece : pieces)
            setFontSize(*piece, fonts[f]);
        if (pack(pieces, lo, hi, held))
            return;
    }

    // Two lines: the blue value above the bars, the green ones below them.
    std::vector<Piece*> above;
    std::vector<Piece*> below;
    for (Piece* piece : pieces)
        (piece->controls.front() == blue ? above : below).push_back(piece);
    if (!below.empty()) {
        for (const double points : fonts) {
            restore(start, pieces);
            for (Piece* piece : pieces)
                setFontSize(*piece, points);
            for (Piece* piece : below) {
                for (plat::Control* control : piece->controls)
                    control->setTop(belowBarTop(row));
                measure(*piece);
            }
            if (!pack(above, lo, hi, held))
                continue;
            if (pack(below, lo, hi, rangesOf(w, below, othersAcross(w, band, bandOf(below), true))))
                return;
        }
    }

    // What finds no place is left out: the green values first.
    restore(start, pieces);
    for (Piece* piece : below)
        hide(*piece);
    for (const double points : fonts) {
        for (Piece* piece : above)
            setFontSize(*piece, points);
        if (pack(above, lo, hi, held))
            return;
    }
    for (Piece* piece : above)
        hide(*piece);
}

// The stretch of a criterion's row in one span that its bars colour: the
// blue bar and the green bars that join it. Empty when the blue bar is hidden.
std::pair<double, double> colouredStretch(tulokset& w, int span, int row)
{
    const int n = w.program().spanCount;
    const plat::Shape& blue = w.nollapalkki(5 * span + row);
    if (!blue.visible())
        return {0, 0};
    double left = blue.left();
    double right = blue.left() + blue.width();
    for (int side = 0; side < 2; ++side) {
        if ((side == 0 && span == 0) || (side == 1 && span == n - 1))
            continue;
        const plat::Shape& green = w.jatkopalkki1(tulokset::greenBarIndex(span, row, span == 0 ? 0 : side));
        if (green.visible() && green.left() <= right + 15 && green.left() + green.width() >= left - 15) {
            left = std::min(left, green.left());
            right = std::max(right, green.left() + green.width());
        }
    }
    return {left, right};
}

// The change shown on the blue bar of a criterion in one span, in white: it
// stays on the bars where it can; on bars too short for it, it stands beside
// them in the blue of the values.
void fitChange(tulokset& w, int span, int row, const std::set<const plat::Control*>& band)
{
    const int b = 5 * span + row;
    Piece piece = pieceOf({&w.muutos(b)});
    if (piece.controls.empty())
        return;
    std::vector<Piece*> pieces{&piece};
    const std::vector<Other> others = othersAcross(w, band, bandOf(pieces), false);
    const Ranges held = rangesOf(w, pieces, others);
    const auto [barLeft, barRight] = colouredStretch(w, span, row);
    const double lo = X(w, span) + gap;
    const double hi = X(w, span + 1) - gap;
    if (fitsAsTheyAre(w, pieces, std::max(X(w, span), barLeft), std::min(X(w, span + 1), barRight), others))
        return;
    const std::vector<Saved> start = save(pieces);
    const auto fits = [&](double from, double to, const Ranges& clear) {
        restore(start, pieces);
        if (pack(pieces, from, to, clear))
            return true;
        for (const double points : smallerFonts) {
            setFontSize(piece, points);
            if (pack(pieces, from, to, clear))
                return true;
        }
        return false;
    };
    if (fits(std::max(lo, barLeft + 15), std::min(hi, barRight - 15), held))
        return;
    Ranges besideBars = held;
    const int n = w.program().spanCount;
    for (const plat::Shape* bar : {&w.nollapalkki(b), span > 0 ? &w.jatkopalkki1(tulokset::greenBarIndex(span, row, 0)) : nullptr,
                                   span < n - 1 ? &w.jatkopalkki1(tulokset::greenBarIndex(span, row, span == 0 ? 0 : 1)) : nullptr})
        if (bar && bar->visible())
            besideBars.emplace_back(bar->left() - gap, bar->left() + bar->width() + gap);
    w.muutos(b).setForeColour(w.Label2(b).foreColour());
    if (fits(lo, hi, besideBars))
        return;
    restore(start, pieces);
    hide(piece);
}

// A bar name with its sign φ just before it and its anchorage length below.
Piece barPiece(plat::Label& sign, plat::Label& name, plat::Label& anchorage, double share)
{
    if (shows(sign) && shows(name)) {
        const Area s = inkOf(sign);
        const Area nameInk = inkOf(name);
        if (s.right > nameInk.left - 15)
            sign.setLeft(sign.left() - (s.right - (nameInk.left - 15)));
    }
    Piece piece = pieceOf({&sign, &name, &anchorage}, share);
    piece.sign = &sign;
    return piece;
}

// A label whose caption needs more lines than its height holds grows.
void growShortLabels(tulokset& w)
{
    for (plat::Control* control : w.children()) {
        auto* label = dynamic_cast<plat::Label*>(control);
        if (!label || !shows(*label))
            continue;
        const double needed = captionOf(*label).bottom;
        if (needed > label->height())
            label->setHeight(needed);
    }
}

// The status panels stand apart in their strip, after its caption.
void fitStatusPanels(tulokset& w)
{
    std::vector<Piece> all;
    for (int s = 0; s < 4; ++s) {
        plat::Panel3D& panel = w.stPnl(s);
        if (panel.visible())
            all.push_back({{&panel}, {panel.left(), 0, panel.left() + panel.width(), panel.height()}});
    }
    std::vector<Piece*> pieces = pointersTo(all);
    std::sort(pieces.begin(), pieces.end(), [](const Piece* a, const Piece* b) { return a->area.left < b->area.left; });
    const double lo = shows(w.Label13) ? inkOf(w.Label13).right + gap : 0;
    const double hi = std::min(w.mitoitustilanne.width(), w.clientWidth() - w.mitoitustilanne.left() - w.Panel3D1.left());
    bool apart = true;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Area& a = pieces[i]->area;
        apart = apart && a.left >= lo && a.right <= hi && (i == 0 || pieces[i - 1]->area.right <= a.left);
    }
    if (!apart)
        pack(pieces, lo, hi, {});
}

// Undoes what the previous fitting changed that the chart's layout does not
// set again: the line of the green and blue values, the fonts, the colour of
// the changes, and the changes of a single span, which no layout shows again.
void undoLastFitting(tulokset& w)
{
    for (int b = 0; b < 20; ++b)
        w.Label2(b).setTop(valueTop(b % 5));
    for (int g = 0; g < 30; ++g)
        w.Label3(g).setTop(valueTop(tulokset::greenBarRow(g)));
    const plat::Font font = w.font();
    for (plat::Control* control : w.children())
        if (auto* label = dynamic_cast<plat::Label*>(control); label && label->hasOwnFont() && label->font().size < font.size &&
                                                              label->font().name == font.name)
            label->setFont(font);
    for (int b = 0; b < 20; ++b)
        w.muutos(b).setForeColour(plat::Colour::white());
    if (w.program().spanCount == 1)
        for (int r = 0; r < 5; ++r)
            w.muutos(r).setVisible(true);
}

}  // namespace

void FitChartTexts(tulokset& w)
{
    const int n = w.program().spanCount;
    if (n < 1 || n > 4)
        return;
    std::map<const plat::Label*, Measured> captions;
    std::map<const plat::Control*, size_t> stacking;
    for (size_t i = 0; i < w.stacking().size(); ++i)
        stacking[w.stacking()[i]] = i;
    measured = &captions;
    depths = &stacking;
    struct Done {
        ~Done()
        {
            measured = nullptr;
            depths = nullptr;
        }
    } done;
    undoLastFitting(w);
    growShortLabels(w);
    const double length = X(w, n) - X(w, 0);
    const auto share = [&](int span) { return length > 0 ? (X(w, span + 1) - X(w, span)) / length : 1.0; };
    const auto supportShare = [&](int j) { return std::min(share(j), share(j + 1)); };

    // The criteria, span by span.
    for (int r = 0; r < 5; ++r) {
        std::set<const plat::Control*> values;
        std::set<const plat::Control*> changes;
        for (int b = r; b < 20; b += 5) {
            values.insert(&w.Label2(b));
            changes.insert(&w.muutos(b));
        }
        for (int g = 0; g < 30; ++g)
            if (tulokset::greenBarRow(g) == r)
                values.insert(&w.Label3(g));
        for (int s = 0; s < n; ++s) {
            fitValues(w, s, r, values);
            fitChange(w, s, r, changes);
        }
    }

    // The bands across the chart.
    const auto across = [&](const auto& labelOf, int count, const auto& shareOf) {
        std::vector<Piece> pieces;
        std::set<const plat::Control*> band;
        for (int i = 0; i < count; ++i) {
            plat::Label& label = labelOf(i);
            band.insert(&label);
            pieces.push_back(pieceOf({&label}, shareOf(i)));
        }
        fitAcross(w, pieces, band);
    };
    across([&](int s) -> plat::Label& { return w.jannemitta(s); }, n, share);
    across([&](int j) -> plat::Label& { return w.tukiText(j); }, n - 1, supportShare);
    across([&](int s) -> plat::Label& { return w.työtuki(s); }, n, share);
    across([&](int j) -> plat::Label& { return w.Omega(j); }, n - 1, supportShare);
    across([&](int k) -> plat::Label& { return w.tukivoima(k); }, n + 1,
           [&](int k) { return k == 0 ? share(0) : k == n ? share(n - 1) : supportShare(k - 1); });

    // The bar names, from the left: span 1, support 1, span 2, ...
    std::vector<Piece> bars;
    std::set<const plat::Control*> band;
    for (int s = 0; s < n; ++s) {
        bars.push_back(barPiece(w.kf(s), w.kentta(s), w.kenttatartunta(s), share(s)));
        if (s + 1 < n)
            bars.push_back(barPiece(w.tf(s), w.tuki(s), w.tukitartunta(s), supportShare(s)));
        for (plat::Control* c : {static_cast<plat::Control*>(&w.kf(s)), static_cast<plat::Control*>(&w.kentta(s)),
                                 static_cast<plat::Control*>(&w.kenttatartunta(s))})
            band.insert(c);
    }
    for (int j = 0; j + 1 < n; ++j)
        for (plat::Control* c : {static_cast<plat::Control*>(&w.tf(j)), static_cast<plat::Control*>(&w.tuki(j)),
                                 static_cast<plat::Control*>(&w.tukitartunta(j))})
            band.insert(c);
    fitAcross(w, bars, band);

    fitStatusPanels(w);
}

}  // namespace vm
