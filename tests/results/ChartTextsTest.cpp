// Every text of the results window can be read: after a design run no two
// texts overlap and none is cut, on the screen and in the print layout of
// page 2, whatever the mix of span lengths. The texts are measured as their
// widgets draw them. VALMORA_CHART_IMAGES=folder keeps an image of each
// window (screen and print layout) there, to look at.
#include "platform/qt/FormPeer.h"
#include "platform/qt/QtCommon.h"
#include "report/ResultsPrintLayout.h"
#include "results/ResultsFixture.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vm;

namespace {

struct Mix {
    const char* name;
    std::vector<std::string> lengths;
    int slabThickness;   // list position, -1 the default
    const char* liveLoad;
    int spanBar;         // list position of every span's bar, 0 none
    int supportBar;      // of every inner support's bar
    const char* language = "5";   // English
};

// The profile 45 lists: slab thickness 100 at 0 and 200 at 10; span bar
// 10c150 at 4; support bars 10c300 at 2 and 16c150 at 7.
const Mix mixes[] = {
    {"four spans with short inner spans and bars everywhere", {"6000", "2000", "2000", "6000"}, 10, nullptr, 4, 2},
    {"a short span between two long ones", {"6000", "2000", "6000"}, 0, "30", 0, 7},
    {"two short spans between two long ones", {"6000", "2000", "2000", "6000"}, 0, "30", 0, 7},
    {"a long, a very short and a short span", {"15000", "1000", "3600"}, -1, nullptr, 0, 0},
    {"1000 and 15000", {"1000", "15000"}, -1, nullptr, 4, 7},
    {"1000 between two 15000", {"15000", "1000", "15000"}, -1, nullptr, 4, 7},
    {"1000 at both ends", {"1000", "15000", "15000", "1000"}, -1, nullptr, 4, 7},
    {"1000 second and last", {"15000", "1000", "15000", "1000"}, 0, "30", 4, 7},
    {"a span of a tenth of the chart among long ones", {"6000", "2000", "6000", "6000"}, 0, "30", 4, 7},
    {"a tenth of the chart at each end", {"2000", "8000", "8000", "2000"}, 0, "30", 4, 7},
    {"in Finnish", {"6000", "2000", "2000", "6000"}, 10, nullptr, 4, 2, "1"},
    {"in Swedish", {"6000", "2000", "2000", "6000"}, 0, "30", 4, 7, "9"},
    {"in German", {"6000", "2000", "2000", "6000"}, 10, nullptr, 4, 2, "13"},
    {"in German with 1000 at both ends", {"1000", "15000", "15000", "1000"}, -1, nullptr, 4, 7, "13"},
};

// A text as a widget draws it, in the pixels of the window's client area.
struct Drawn {
    std::string text;
    QRect ink;
    QRect box;
    // What it hides of the texts behind it: its box when it is opaque.
    QRect cover;
    size_t depth;
};

QRect inkOf(const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    const QString text = label.text();
    QRect ink = metrics.boundingRect(label.contentsRect(), label.alignment() | Qt::TextWordWrap, text);
    // The blanks before a one-line text show nothing.
    const int blanks = static_cast<int>(text.size() - QString(text).remove(QRegularExpression("^ +")).size());
    if (ink.height() < 2 * metrics.lineSpacing() && !(label.alignment() & Qt::AlignRight))
        ink.setLeft(ink.left() + metrics.horizontalAdvance(text.left(blanks)));
    return ink;
}

// Whether a control shows in its window (which the print layout hides).
bool showsInWindow(plat::Control& control)
{
    for (plat::Control* c = &control; c; c = dynamic_cast<plat::Control*>(&c->container()))
        if (!c->visible())
            return false;
    return true;
}

// Every text the window shows: its labels' and its panels' captions.
std::vector<Drawn> drawnTexts(tulokset& w)
{
    QWidget* client = plat::qt::windowOf(w)->client();
    std::vector<Drawn> texts;
    for (plat::Control* control : w.controlsInCreationOrder()) {
        if (!showsInWindow(*control))
            continue;
        QWidget* widget = plat::qt::widgetOf(*control);
        const QRect box(widget->mapTo(client, QPoint(0, 0)), widget->size());
        const auto& stacking = control->container().stacking();
        const size_t depth = std::find(stacking.begin(), stacking.end(), control) - stacking.begin();
        if (auto* label = dynamic_cast<plat::Label*>(control)) {
            if (label->caption().find_first_not_of(' ') == std::string::npos)
                continue;
            const QRect ink = inkOf(*static_cast<QLabel*>(widget)).translated(box.topLeft());
            const bool opaque = label->backStyle() == plat::BackStyle::Opaque;
            // Labels in other containers (the status strip, the picture) lie
            // in front of the window's own ones and are compared by their texts.
            const bool own = &label->container() == static_cast<plat::Container*>(&w);
            texts.push_back({label->caption(), ink, box, opaque && own ? box : ink, own ? depth : 1000});
        } else if (auto* panel = dynamic_cast<plat::Panel3D*>(control); panel && &panel->container() == &w.mitoitustilanne) {
            const QFontMetrics metrics(widget->font());
            const QRect ink = metrics.boundingRect(widget->rect().adjusted(2, 0, -2, 0), Qt::AlignCenter,
                                                   QString::fromStdString(panel->caption()));
            // A panel is opaque: its whole box covers what lies behind it.
            texts.push_back({panel->caption(), box, box, box, 2000 + depth});
            if (!widget->rect().adjusted(2, 0, -2, 0).contains(ink))
                ADD_FAILURE() << "status '" << panel->caption() << "' is cut by its panel";
        }
    }
    return texts;
}

void expectReadable(tulokset& w, const std::string& where)
{
    const QRect client = plat::qt::windowOf(w)->client()->rect();
    const std::vector<Drawn> texts = drawnTexts(w);
    EXPECT_GT(texts.size(), 30u) << where;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Drawn& a = texts[i];
        EXPECT_TRUE(a.box.contains(a.ink) && client.contains(a.ink))
            << where << ": '" << a.text << "' is cut: " << a.ink.x() << ".." << a.ink.right() << " in "
            << a.box.x() << ".." << a.box.right();
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Drawn& b = texts[j];
            const Drawn& front = a.depth > b.depth ? a : b;
            const Drawn& behind = a.depth > b.depth ? b : a;
            EXPECT_FALSE(a.ink.intersects(b.ink) || front.cover.intersects(behind.ink)) << where << ": '" << a.text << "' at " << a.ink.x() << ","
                                                  << a.ink.y() << " overlaps '" << b.text << "' at " << b.ink.x()
                                                  << "," << b.ink.y();
        }
    }
}

// The changes in white stand on the bars, where they can be seen.
void expectChangesOnTheBars(tulokset& w)
{
    QWidget* client = plat::qt::windowOf(w)->client();
    std::vector<QRect> bars;
    for (int i = 0; i < 30; ++i)
        for (plat::Shape* bar : {i < 20 ? &w.nollapalkki(i) : nullptr, &w.jatkopalkki1(i)})
            if (bar && bar->visible()) {
                QWidget* widget = plat::qt::widgetOf(*bar);
                bars.emplace_back(widget->mapTo(client, QPoint(0, 0)), widget->size());
            }
    for (int i = 0; i < 20; ++i) {
        plat::Label& change = w.muutos(i);
        if (!change.visible() || change.caption().find_first_not_of(' ') == std::string::npos ||
            !(change.foreColour() == plat::Colour::white()))
            continue;
        auto* widget = static_cast<QLabel*>(plat::qt::widgetOf(change));
        const QRect ink = inkOf(*widget).translated(widget->mapTo(client, QPoint(0, 0)));
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const QPoint at(x, ink.center().y());
            if (std::none_of(bars.begin(), bars.end(), [&](const QRect& bar) { return bar.contains(at); })) {
                ADD_FAILURE() << "'" << change.caption() << "' leaves its bar at x " << x;
                break;
            }
        }
    }
}

void keepImage(tulokset& w, const std::string& name)
{
    if (const char* folder = std::getenv("VALMORA_CHART_IMAGES"))
        plat::qt::windowOf(w)->client()->grab().toImage().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

class ChartTexts : public ResultsTest, public ::testing::WithParamInterface<Mix> {};

TEST_P(ChartTexts, NoTwoTextsOverlapAndNoneIsCut)
{
    const Mix& mix = GetParam();
    config.write(std::string("[Lang]\nLanguage=") + mix.language + "\n");
    services.messages().answerAll(plat::MsgAnswer::Ok);
    startWith(mix.lengths);
    mitoitus& s = spans();
    const int n = static_cast<int>(mix.lengths.size());
    if (mix.slabThickness >= 0)
        s.laatanpaksuus(0).setListIndex(mix.slabThickness);
    if (mix.liveLoad)
        s.hyötykuorma(0).setText(mix.liveLoad);
    for (int k = 0; k < n; ++k)
        s.kenttänimi(k).setListIndex(mix.spanBar);
    for (int j = 0; j + 1 < n; ++j)
        s.tukinimi(j).setListIndex(mix.supportBar);
    calculate();
    tulokset& w = program->resultsWindow.get();
    ASSERT_TRUE(w.visible());
    std::string name = mix.name;
    for (char& c : name)
        if (c == ' ' || c == ',')
            c = '-';
    expectReadable(w, "on the screen");
    expectChangesOnTheBars(w);
    keepImage(w, name);
    // Nothing is left out of a span of a tenth of the chart or more.
    const double length = w.viiva(n).x1() - w.viiva(0).x1();
    for (int k = 0; k < n; ++k) {
        if (w.viiva(k + 1).x1() - w.viiva(k).x1() < length / 10)
            continue;
        std::vector<plat::Label*> texts{&w.jannemitta(k), &w.kentta(k)};
        for (int r = 0; r < 5; ++r) {
            texts.push_back(&w.Label2(5 * k + r));
            texts.push_back(&w.muutos(5 * k + r));
            for (int side = 0; side < 2; ++side)
                if ((side == 0 && k > 0) || (side == 1 && k < n - 1))
                    texts.push_back(&w.Label3(tulokset::greenBarIndex(k, r, k == 0 ? 0 : side)));
        }
        for (plat::Label* label : texts) {
            if (label->caption().find_first_not_of(' ') == std::string::npos)
                continue;
            EXPECT_TRUE(label->visible() && label->font().size >= 6) << "span " << k + 1 << ": " << label->caption();
        }
    }

    SetResultsLayout(*program, 0);
    expectReadable(w, "in the print layout");
    keepImage(w, name + "-page2");
    SetResultsLayout(*program, 1);
}

INSTANTIATE_TEST_SUITE_P(Mixes, ChartTexts, ::testing::ValuesIn(mixes));

struct LabelState {
    double left, top, height, points;
    bool visible;
    friend bool operator==(const LabelState&, const LabelState&) = default;
};

class ChartTextsAgain : public ResultsTest {
protected:
    std::vector<LabelState> design(const std::vector<std::string>& lengths, bool fresh)
    {
        if (fresh) {
            services.messages().answerAll(plat::MsgAnswer::Ok);
            startWith(lengths);
        } else {
            for (size_t k = 0; k < lengths.size(); ++k)
                spans().jannemitta(static_cast<int>(k)).setText(lengths[k]);
        }
        for (int k = 0; k < 4; ++k)
            spans().kenttänimi(k).setListIndex(4);
        for (int j = 0; j < 3; ++j)
            spans().tukinimi(j).setListIndex(7);
        calculate();
        std::vector<LabelState> states;
        for (plat::Control* c : program->resultsWindow->children())
            if (auto* label = dynamic_cast<plat::Label*>(c))
                states.push_back({label->left(), label->top(), label->height(), label->font().size, label->visible()});
        return states;
    }
};

// Where the texts fit, they stand where the chart's layout puts them; and a
// run after a crowded one leaves the chart as a first run would.
TEST_F(ChartTextsAgain, ARoomyChartKeepsItsLayoutAfterACrowdedOne)
{
    const std::vector<std::string> roomy{"3000", "6000", "5000", "3600"};
    const std::vector<LabelState> first = design(roomy, true);
    tulokset& w = program->resultsWindow.get();
    for (int s = 0; s < 4; ++s) {
        const double m = (w.viiva(s).x1() + w.viiva(s + 1).x1()) / 2;
        EXPECT_FLOAT_EQ(w.jannemitta(s).left(), m - 487.5);
        EXPECT_FLOAT_EQ(w.Label2(5 * s).left(), m - 367.5);
        EXPECT_EQ(w.Label2(5 * s).font().size, 8.25);
    }
    for (int j = 0; j < 3; ++j)
        EXPECT_FLOAT_EQ(w.tukiText(j).left(), w.viiva(j + 1).x1() - 487.5);
    EXPECT_FLOAT_EQ(w.Label3(tulokset::greenBarIndex(1, 0, 0)).left(), w.viiva(1).x1() + 70);

    design({"6000", "1000", "1000", "6000"}, false);
    EXPECT_EQ(design(roomy, false), first);
}

}  // namespace
