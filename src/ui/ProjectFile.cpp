#include "ui/ProjectFile.h"

#include "files/FileAccess.h"
#include "program/FileMessages.h"
#include "files/ProjectRecords.h"
#include "platform/RuntimeError.h"
#include "platform/locale/Format.h"
#include "ui/DesignData.h"
#include "ui/Menus.h"
#include "program/Program.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

#include <algorithm>
#include <ctime>

namespace vm {

namespace {

const char* const fileMark = "ValmoraEUR";

// A field that does not take the value read for it.
struct FieldRefused {};

template <class Options>
int selectedOption(Options& options, int count, int otherwise)
{
    for (int i = 0; i < count; ++i)
        if (options(i).value())
            return i;
    return otherwise;
}

template <class Options>
void selectOption(Options& options, int count, short index)
{
    if (index < 0 || index >= count)
        throw FieldRefused{};
    options(index).setValue(true);
}

// Every list stored by its position always has an item selected, and the
// check boxes stored are never greyed: a position outside the list (-1, no
// item, included) and a check value other than 0 or 1 are not a file of
// this program.
void selectPosition(plat::ComboBox& list, short position)
{
    if (position < 0 || position >= list.listCount())
        throw FieldRefused{};
    list.setListIndex(position);
}

void setCheck(plat::CheckBox& box, short value)
{
    if (value < 0 || value > 1)
        throw FieldRefused{};
    box.setValue(value);
}

std::string dateRecord()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return "(C) " + plat::formatShortDate(local) + " " + plat::formatTimeOfDay(local);
}

std::string projectBytes(Program& p)
{
    liittolev& m = p.mainWindow.get();
    mitoitus& s = p.spanWindow.get();
    const calc::DesignFields f = ReadDesignFields(p);
    const calc::GeneralFields& g = f.general;
    const int n = f.spanCount;
    files::RecordWriter w;

    w.text(fileMark);
    w.text(dateRecord());
    w.text("State:");
    const bool shown = p.ResultsVisible();
    w.integer(shown ? 1 : 0);
    w.text("Window positions:");
    w.position(m.left(), m.top());
    w.position(s.left(), s.top());
    if (shown) {
        double left = 0;
        double top = 0;
        p.ResultsPosition(left, top);
        w.position(left, top);
    }

    w.text("Composite slab:");
    w.integer(selectedOption(m.liittolevy, 2, p.sheetProfile));
    w.integer(selectedOption(m.aukkoja, 4, n - 1));
    w.integer(g.levypaksuusPosition);
    w.text(g.teräslaatu);
    w.text(g.lisäteräs);
    w.text(plat::trim(g.lisäteräsvarmuus));
    w.text(plat::trim(g.betoninvarmuus));
    w.integer(g.suhtkosteusPosition);
    w.text(plat::trim(g.Ikäkuormitettaessa));
    w.integer(g.betonilaatuPosition);
    w.integer(g.maaritaviruma);
    w.text(g.viruma);
    w.text(g.kutistuma);
    w.text(g.tukileveys);
    w.text(g.työtuki);
    w.text(g.tukitaipuma);
    w.text(g.omapainovarmuus);
    w.text(g.palovarmuus);
    w.text(g.hyötyvarmuus);

    w.text("Technical information");
    for (int k = 0; k < n; ++k) {
        const calc::SpanFields& span = f.spans[k];
        w.text(span.jannemitta);
        w.text(span.laatanpaksuus);
        w.text(span.hyötykuorma);
        w.text(span.pitkäaikaisosuus);
        w.text(span.pintalaatanpaksuus);
        w.integer(span.sallittutaipumaPosition);
        w.integer(span.palonkestoaika);
        w.text(span.palokuorma);
    }

    w.text("Same crosses:");
    for (int r = 0; r < 9; ++r)
        w.truth(s.samatChk(r).value() == 1);
    w.integer(f.kenttäsijaintiPosition);
    for (int k = 0; k < n; ++k) {
        w.integer(f.spans[k].kenttäteräsPosition);
        if (k < n - 1)
            w.integer(f.supports[k].tukiteräsPosition);
    }

    w.text("Anchorage:");
    w.integer(f.muuta);
    if (f.muuta == 1)
        for (int k = 0; k < n; ++k)
            w.text(f.spans[k].LCPM);
    return w.bytes();
}

struct ReadState {
    bool resultsShown = false;
    short resultsLeft = 0;
    short resultsTop = 0;
};

// Reads the records after the first into the fields; c counts the records
// read and taken. Throws on the first fault.
ReadState readProject(Program& p, files::RecordReader& r, int& c)
{
    liittolev& m = p.mainWindow.get();
    mitoitus& s = p.spanWindow.get();
    const auto text = [&](auto&& use) {
        use(r.text());
        ++c;
    };
    const auto skip = [&] {
        r.text();
        ++c;
    };
    const auto number = [&](auto&& use) {
        use(r.integer());
        ++c;
    };

    // 2 to 7: the state and the positions of the main and span data windows.
    skip();
    skip();
    short state = 0;
    number([&](short v) { state = v; });
    skip();
    auto [left, top] = r.position();
    m.move(left, top);
    ++c;
    std::tie(left, top) = r.position();
    s.move(left, top);
    ++c;

    // 8: the results window's position when the results were shown.
    short resultsLeft = 0;
    short resultsTop = 0;
    SetResultsMenuItems(p, state >= 1);
    if (state >= 1) {
        std::tie(resultsLeft, resultsTop) = r.position();
        ++c;
    }

    // The general data. The profile and span-count options run their
    // handling, also when the stored option is already the selected one.
    skip();
    number([&](short v) { selectOption(m.liittolevy, 2, v); });
    number([&](short v) { selectOption(m.aukkoja, 4, v); });
    number([&](short v) { selectPosition(m.levypaksuus, v); });
    text([&](const std::string& v) {
        const auto& items = m.teräslaatu.items();
        const auto found = std::find(items.begin(), items.end(), v);
        if (found == items.end())
            throw FieldRefused{};
        m.teräslaatu.setListIndex(static_cast<int>(found - items.begin()));
    });
    text([&](const std::string& v) { m.lisäteräs.setText(v); });
    text([&](const std::string& v) { m.lisäteräsvarmuus.setText(v); });
    text([&](const std::string& v) { m.betoninvarmuus.setText(v); });
    number([&](short v) { selectPosition(m.suhtkosteus, v); });
    text([&](const std::string& v) { m.Ikäkuormitettaessa.setText(v); });
    number([&](short v) { selectPosition(m.betonilaatu, v); });
    number([&](short v) { setCheck(m.maaritaviruma, v); });
    for (plat::TextBox* box : {&m.viruma, &m.kutistuma, &m.tukileveys})
        text([&](const std::string& v) { box->setText(v); });
    text([&](const std::string& v) { m.työtuki.setText(v); });
    text([&](const std::string& v) { m.tukitaipuma.setText(v); });
    for (plat::TextBox* box : {&m.omapainovarmuus, &m.palovarmuus, &m.hyötyvarmuus})
        text([&](const std::string& v) { box->setText(v); });
    skip();

    // The spans, one at a time: nothing is copied between them meanwhile.
    const int n = p.spanCount;
    for (int row = 0; row < 9; ++row)
        s.samatChk(row).setValue(0);
    for (int k = 0; k < n; ++k) {
        text([&](const std::string& v) { s.jannemitta(k).setText(v); });
        text([&](const std::string& v) { s.laatanpaksuus(k).setText(v); });
        text([&](const std::string& v) { s.hyötykuorma(k).setText(v); });
        text([&](const std::string& v) { s.pitkäaikaisosuus(k).setText(v); });
        text([&](const std::string& v) { s.pintalaatanpaksuus(k).setText(v); });
        number([&](short v) { selectPosition(s.sallittutaipuma(k), v); });
        number([&](short v) { selectPosition(s.palonkestoaika(k), v); });
        text([&](const std::string& v) { s.palokuorma(k).setText(v); });
    }

    skip();
    bool same[9] = {};
    for (int row = 0; row < 9; ++row) {
        same[row] = r.truth();
        s.samatChk(row).setValue(same[row] ? 1 : 0);
        ++c;
    }
    number([&](short v) { selectPosition(s.kenttäsijainti, v); });
    for (int k = 0; k < n; ++k) {
        number([&](short v) { selectPosition(s.kenttäteräs(k), v); });
        if (k < n - 1)
            number([&](short v) { selectPosition(s.tukiteräs(k), v); });
    }

    // The bond lengths.
    skip();
    short given = 0;
    number([&](short v) {
        setCheck(s.muuta, v);
        given = v;
    });
    if (given == 1) {
        s.samatChk(mitoitus::BondLengthRow).setValue(0);
        for (int k = 0; k < n; ++k) {
            text([&](const std::string& v) { s.LCPM(k).setText(v); });
            s.LCPM(k).setEnabled(true);
            s.LCPM(k).setBackColour(plat::Colour::windowBackground());
        }
        s.samatChk(mitoitus::BondLengthRow).setValue(same[mitoitus::BondLengthRow] ? 1 : 0);
    } else {
        for (int k = 0; k < n; ++k) {
            s.LCPM(k).setText("");
            s.LCPM(k).setEnabled(false);
            s.LCPM(k).setBackColour(plat::Colour::rgb(192, 192, 192));
        }
    }

    return {state >= 1, resultsLeft, resultsTop};
}

// A project saved with its results shown is designed again, and the results
// window goes where it stood.
void designAgain(Program& p, short left, short top)
{
    CalculateCommand(p);
    if (p.ResultsVisible())
        if (plat::Form* results = &p.resultsWindow.form())
            results->move(left, top);
}

// Removes what a text record cannot hold (a double quote ends the text, a
// line break the record) from a text; true when it held any.
bool dropUnstorable(std::string& text)
{
    const auto end =
        std::remove_if(text.begin(), text.end(), [](char c) { return c == '"' || c == '\r' || c == '\n'; });
    if (end == text.end())
        return false;
    text.erase(end, text.end());
    return true;
}

template <class Box>
void refuseQuotes(Program& program, Box& box)
{
    box.onKeyPress = [&program, before = std::move(box.onKeyPress)](int& character) {
        if (character == '"') {
            character = 0;
            program.services.beep();
            return;
        }
        if (before)
            before(character);
    };
    // A pasted text: the quotes and line breaks are taken out, and the
    // field's own handling sees the text without them.
    box.onChange = [&box, before = std::move(box.onChange)] {
        std::string text = box.text();
        if (dropUnstorable(text)) {
            box.setText(text);
            return;
        }
        if (before)
            before();
    };
}

}  // namespace

bool SaveProjectFile(Program& program)
{
    try {
        files::replaceFile(program.projectPath, projectBytes(program));
        return true;
    } catch (const files::FileError& e) {
        FileErrorMessage(program, e.number());
    } catch (const plat::RuntimeError&) {
        FileErrorMessage(program, files::InvalidCallError);
    }
    return false;
}

bool OpenProjectFile(Program& program)
{
    plat::MessageBoxService& boxes = program.services.messageBox();
    int c = 0;
    try {
        files::RecordReader r(files::readWholeFile(program.projectPath));
        // A file of another program: its first line is no text, or another one.
        bool isProjectFile = false;
        try {
            isProjectFile = r.text() == fileMark;
        } catch (const files::RecordError& e) {
            if (e.kind() == files::RecordError::EndOfFile)
                throw;
        }
        c = 1;
        if (!isProjectFile) {
            boxes.show(program.Text(1000), plat::MsgButtons::Ok, plat::MsgIcon::Critical, plat::applicationName);
            return false;
        }
        const ReadState read = readProject(program, r, c);
        if (read.resultsShown)
            designAgain(program, read.resultsLeft, read.resultsTop);
        return true;
    } catch (const files::FileError&) {
    } catch (const files::RecordError&) {
    } catch (const FieldRefused&) {
    } catch (const plat::RuntimeError&) {
    } catch (const std::out_of_range&) {
    } catch (const std::invalid_argument&) {
    }
    boxes.show(program.Text(1058) + " " + std::to_string(c), plat::MsgButtons::Ok, plat::MsgIcon::Exclamation,
               plat::applicationName);
    return false;
}

void RefuseQuotesInProjectFields(liittolev& m)
{
    Program& p = m.program();
    for (plat::TextBox* box : {&m.lisäteräs, &m.lisäteräsvarmuus, &m.betoninvarmuus, &m.Ikäkuormitettaessa,
                               &m.viruma, &m.kutistuma, &m.tukileveys, &m.omapainovarmuus, &m.palovarmuus,
                               &m.hyötyvarmuus})
        refuseQuotes(p, *box);
    refuseQuotes(p, m.työtuki);
    refuseQuotes(p, m.tukitaipuma);
}

void RefuseQuotesInProjectFields(mitoitus& s)
{
    Program& p = s.program();
    for (int k = 0; k < 4; ++k) {
        for (plat::TextBox* box : {&s.jannemitta(k), &s.hyötykuorma(k), &s.pitkäaikaisosuus(k), &s.palokuorma(k),
                                   &s.LCPM(k)})
            refuseQuotes(p, *box);
        refuseQuotes(p, s.laatanpaksuus(k));
        refuseQuotes(p, s.pintalaatanpaksuus(k));
    }
}

}  // namespace vm
