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
#include <utility>
#include <vector>

namespace vm {

namespace {

// The first record of a project file; a file whose first text differs is refused before any field
// changes.
const char* const fileMark = "ValmoraEUR";

// Gives the index of the first set option, or otherwise when none is set: with spanCount 3 and no
// span option set, projectBytes stores 2.
template <class Options>
int selectedOption(Options& options, int count, int otherwise)
{
    for (int i = 0; i < count; ++i)
        if (options(i).value())
            return i;
    return otherwise;
}

// The local date and time of saving; readProject skips this record, so its format can vary without
// harm to reading.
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
        w.truth(f.samatChk[r] == 1);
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

// A project file as read: the records after the first, up to the first that
// cannot be read.
struct StoredProject {
    int records = 1;                 // records read, the first included
    bool whole = false;              // every record read
    short state = 0;
    std::pair<short, short> mainPosition, spanPosition, resultsPosition;
    calc::DesignFields fields;
    std::vector<int> stepRecords;    // for each step of WriteDesignFields read, the records before it
};

// Reads the records after the first into f, in WriteDesignFields' order of
// steps. Throws on the first record that cannot be read.
void readRecords(files::RecordReader& r, StoredProject& f)
{
    int& c = f.records;
    calc::GeneralFields& g = f.fields.general;
    const auto skip = [&] {
        r.text();
        ++c;
    };
    const auto text = [&](std::string& to) {
        to = r.text();
        f.stepRecords.push_back(c++);
    };
    const auto number = [&](auto& to) {
        to = r.integer();
        f.stepRecords.push_back(c++);
    };

    // 2 to 8: the state and the positions of the windows, the results
    // window's only when the results were shown.
    skip();
    skip();
    f.state = r.integer();
    ++c;
    skip();
    f.mainPosition = r.position();
    ++c;
    f.spanPosition = r.position();
    ++c;
    if (f.state >= 1) {
        f.resultsPosition = r.position();
        ++c;
    }

    skip();
    number(g.sheetProfile);
    short spanOption = 0;
    number(spanOption);
    // A count that does not exist is refused by the write; nothing after it
    // is read.
    if (spanOption < 0 || spanOption >= calc::kMaxSpans) {
        f.fields.spanCount = 0;
        return;
    }
    const int n = spanOption + 1;
    f.fields.spanCount = static_cast<short>(n);
    number(g.levypaksuusPosition);
    text(g.teräslaatu);
    text(g.lisäteräs);
    text(g.lisäteräsvarmuus);
    text(g.betoninvarmuus);
    number(g.suhtkosteusPosition);
    text(g.Ikäkuormitettaessa);
    number(g.betonilaatuPosition);
    number(g.maaritaviruma);
    for (std::string* to : {&g.viruma, &g.kutistuma, &g.tukileveys, &g.työtuki, &g.tukitaipuma,
                            &g.omapainovarmuus, &g.palovarmuus, &g.hyötyvarmuus})
        text(*to);

    // "Technical information": the step that switches the same-for-all flags off.
    r.text();
    f.stepRecords.push_back(c++);
    for (int k = 0; k < n; ++k) {
        calc::SpanFields& span = f.fields.spans[k];
        for (std::string* to : {&span.jannemitta, &span.laatanpaksuus, &span.hyötykuorma, &span.pitkäaikaisosuus,
                                &span.pintalaatanpaksuus})
            text(*to);
        number(span.sallittutaipumaPosition);
        number(span.palonkestoaika);
        text(span.palokuorma);
    }

    skip();
    for (int row = 0; row < 9; ++row) {
        f.fields.samatChk[row] = r.truth() ? 1 : 0;
        f.stepRecords.push_back(c++);
    }
    number(f.fields.kenttäsijaintiPosition);
    for (int k = 0; k < n; ++k) {
        number(f.fields.spans[k].kenttäteräsPosition);
        if (k < n - 1)
            number(f.fields.supports[k].tukiteräsPosition);
    }

    skip();
    number(f.fields.muuta);
    if (f.fields.muuta == 1)
        for (int k = 0; k < n; ++k)
            text(f.fields.spans[k].LCPM);
}

StoredProject readStoredProject(files::RecordReader& r)
{
    StoredProject f;
    try {
        readRecords(r, f);
        f.whole = true;
    } catch (const files::RecordError&) {
    } catch (const plat::RuntimeError&) {
    } catch (const std::out_of_range&) {
    } catch (const std::invalid_argument&) {
    }
    return f;
}

// Puts what was read into the windows as far as it was read; c becomes the
// count of records taken. Returns whether every record read was taken.
bool takeStoredProject(Program& p, const StoredProject& f, int& c)
{
    liittolev& m = p.mainWindow.get();
    mitoitus& s = p.spanWindow.get();
    if (f.records >= 6)
        m.move(f.mainPosition.first, f.mainPosition.second);
    if (f.records >= 7) {
        s.move(f.spanPosition.first, f.spanPosition.second);
        SetResultsMenuItems(p, f.state >= 1);
    }
    FieldsWritten written;
    const int steps = static_cast<int>(f.stepRecords.size());
    try {
        WriteDesignFields(p, f.fields, written, steps);
    } catch (const plat::RuntimeError&) {
        written.refused = true;
    } catch (const std::out_of_range&) {
        written.refused = true;
    } catch (const std::invalid_argument&) {
        written.refused = true;
    }
    c = written.steps < steps ? f.stepRecords[written.steps] : f.records;
    return !written.refused;
}

// A project saved with its results shown is designed again, and the results
// window goes where it stood.
void designAgain(Program& p, short left, short top)
{
    // The design may end without results to show; the window is moved only if it is visible
    // afterwards.
    CalculateCommand(p);
    if (p.ResultsVisible())
        if (plat::Form* results = &p.resultsWindow.form())
            results->move(left, top);
}

// Removes what a text record cannot hold (a double quote ends the text, a
// line break the record) from a text; true when it held any.
bool dropUnstorable(std::string& text)
{
    // The kept characters move to the front in their order and the rest is cut off below: 1"2
    // becomes 12.
    const auto end =
        std::remove_if(text.begin(), text.end(), [](char c) { return c == '"' || c == '\r' || c == '\n'; });
    if (end == text.end())
        return false;
    text.erase(end, text.end());
    return true;
}

// Puts a filter in front of the handlers the field already has and calls those afterwards. It has
// to run after the window has set its own handlers, since a handler assigned later would replace
// the filter.
template <class Box>
void refuseQuotes(Program& program, Box& box)
{
    box.onKeyPress = [&program, before = std::move(box.onKeyPress)](int& character) {
        if (character == '"') {
            // A zero character cancels the key press, so the quote never reaches the field or its
            // earlier handler.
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
            // Setting the text raises the change again with the cleaned text, and that second pass
            // runs the field's own handler; going on here would run it twice.
            return;
        }
        if (before)
            before();
    };
}

}  // namespace

// The bytes are complete before replaceFile is called, so an error while reading the fields leaves
// the file on disk as it was. The result tells the caller whether the new name may be kept.
bool SaveProjectFile(Program& program)
{
    try {
        files::replaceFile(program.projectPath, projectBytes(program));
        return true;
    } catch (const files::FileError& e) {
        FileErrorMessage(program, e.number());
    } catch (const plat::RuntimeError&) {
        // An error from the forms carries no file error number, so it is reported as an invalid
        // call.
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
        const StoredProject stored = readStoredProject(r);
        if (takeStoredProject(program, stored, c) && stored.whole) {
            if (stored.state >= 1)
                designAgain(program, stored.resultsPosition.first, stored.resultsPosition.second);
            return true;
        }
    } catch (const files::FileError&) {
    } catch (const files::RecordError&) {
    } catch (const plat::RuntimeError&) {
    } catch (const std::out_of_range&) {
    } catch (const std::invalid_argument&) {
    }
    boxes.show(program.Text(1058) + " " + std::to_string(c), plat::MsgButtons::Ok, plat::MsgIcon::Exclamation,
               plat::applicationName);
    return false;
}

// Covers the main window's typed fields that are stored as text; a new one added to projectBytes
// belongs in this list too.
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
    // All four spans get the filter whatever the current span count, because the handlers are set
    // once when the window builds its menus and the count can grow later.
    for (int k = 0; k < 4; ++k) {
        for (plat::TextBox* box : {&s.jannemitta(k), &s.hyötykuorma(k), &s.pitkäaikaisosuus(k), &s.palokuorma(k),
                                   &s.LCPM(k)})
            refuseQuotes(p, *box);
        refuseQuotes(p, s.laatanpaksuus(k));
        refuseQuotes(p, s.pintalaatanpaksuus(k));
    }
}

}  // namespace vm
