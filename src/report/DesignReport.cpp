#include "report/DesignReport.h"

#include "calc/DesignInputs.h"
#include "data/ChoiceLists.h"
#include "files/Settings.h"
#include "platform/locale/Format.h"
#include "report/sivutus.h"
#include "results/tulokset.h"
#include "program/Program.h"
#include "ui/DesignData.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace vm {

namespace {

using plat::PrintSeparator;

// The number of characters of a UTF-8 text.
size_t characterCount(const std::string& text)
{
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// The text before its first NUL character.
std::string beforeNul(const std::string& text) { return text.substr(0, text.find('\0')); }

// The field's text read as a number and written back in the plain form
// (" 25", "-0.5"); a text that is no number stops the report.
std::string numberTextOf(const std::string& text) { return plat::numberText(calc::fieldNumber(text)); }

// The field's value in "Fixed"; a text that is no number is printed as it is.
std::string fixedOf(const std::string& text)
{
    try {
        return plat::formatFixed(calc::fieldNumber(text));
    } catch (const calc::ConversionError&) {
        return text;
    }
}

// The fire resistance time of a list position, as the list shows it.
std::string fireTimeText(int position)
{
    const ItemList times = FireTimeList();
    return position >= 0 && position < static_cast<int>(times.size()) ? times[position] : std::string();
}

std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return plat::formatShortDate(local);
}

// Page 1 on the printer, in twips from the printable area's top-left corner.
class TextPage {
public:
    TextPage(Program& program, plat::Printer& printer)
        : program_(program), fields_(ReadDesignFields(program)), main_(fields_.general), p_(printer)
    {
    }

    void print()
    {
        p_.setFontSize(16);
        h16_ = p_.textHeight("Valmora");
        p_.setFontSize(12);
        h12_ = p_.textHeight("HH");
        p_.setFontSize(10);
        h10_ = p_.textHeight("HH");
        width_ = p_.pageWidth();

        p_.setFontSize(16);
        p_.setCurrentX(300);
        title();
        materials();
        spanTable();
        propping();
    }

private:
    std::string text(int offset) const { return program_.Text(offset); }

    // One print statement: the items separated by "," (print zones).
    void line(const std::vector<std::string>& items)
    {
        for (size_t i = 0; i < items.size(); ++i)
            p_.print(items[i], i + 1 < items.size() ? PrintSeparator::NextZone : PrintSeparator::EndLine);
    }
    // An ordinary line: back to the left margin, one step down, the font
    // size that follows the step (0: unchanged), then the line.
    void stepLine(double step, double sizeAfter, const std::vector<std::string>& items)
    {
        p_.setCurrentX(300);
        p_.setCurrentY(p_.currentY() + step);
        if (sizeAfter > 0)
            p_.setFontSize(sizeAfter);
        line(items);
    }
    void rule(double y) { p_.line(300, y, width_ - 700, y); }

    void title()
    {
        p_.setCurrentY(2 * h16_);
        p_.print(text(600));
        rule(3 * h16_);
        rule(3.2 * h16_);

        p_.setCurrentY(2 * h16_);
        p_.setCurrentX(width_ - 3000);
        p_.setFontSize(10);
        p_.print(today());
        p_.setCurrentY(2 * h16_);
        p_.setCurrentX(width_ - 1300);
        p_.print("1/2");

        p_.setFontSize(12);
        p_.setCurrentY(5 * h12_);
        p_.setFontSize(10);
        contactBlock();

        p_.setFontSize(12);
        p_.setCurrentY(6 * h12_);
        p_.setCurrentX(300);
        p_.print(text(599));
    }

    // The designer's contact details, each line ending at W - 1000.
    void contactBlock()
    {
        program_.designer = files::ReadContactDetails();
        std::vector<std::string> lines{program_.designer.name, program_.designer.firm, program_.designer.street};
        const std::string postcode = beforeNul(program_.designer.postcode);
        lines.push_back(postcode.empty() ? std::string() : postcode + ", " + program_.designer.town);
        const std::string phone = plat::trim(program_.designer.phone);
        if (!phone.empty() && phone[0] != '\0')
            lines.push_back(text(601) + " " + program_.designer.phone);
        for (std::string& contact : lines) {
            AlignContactLine(contact);
            p_.setCurrentX(width_ - 1000 - p_.textWidth(contact));
            p_.print(contact);
        }
    }

    void materials()
    {
        const bool profile93 = main_.sheetProfile == 1;
        stepLine(h12_, 10, {text(602), profile93 ? "Valmora 93" : "Valmora 45"});
        stepLine(h10_, 0, {text(603), main_.levypaksuus, "mm"});
        stepLine(h10_, 0, {text(604), profile93 ? "700" : "900", "mm"});
        stepLine(h10_, 0, {text(605), main_.teräslaatu, "N/mm^2"});
        stepLine(h10_, 12, {text(607)});
        stepLine(h12_, 10, {text(608), numberTextOf(main_.betonilaatu), "N/mm^2"});
        stepLine(h10_, 10, {text(609), main_.betoninvarmuus});
        if (main_.maaritaviruma != 0) {
            stepLine(h10_, 10, {text(629), fixedOf(main_.viruma)});
            stepLine(h10_, 10, {text(630), fixedOf(main_.kutistuma), text(631)});
        } else {
            stepLine(h10_, 10, {text(610), main_.suhtkosteus, "%"});
            stepLine(h10_, 10, {text(611), main_.Ikäkuormitettaessa, text(831)});
        }
        p_.setFontSize(12);
        stepLine(h12_, 0, {text(612)});
        stepLine(h12_, 10, {text(613), main_.lisäteräs, "N/mm^2"});
        stepLine(h10_, 0, {text(614), main_.lisäteräsvarmuus});
        p_.setCurrentY(p_.currentY() + h10_);
        bool spanBars = false;
        for (int k = 0; k < 4; ++k)
            spanBars = spanBars || fields_.spans[k].kenttäteräsPosition > 0;
        if (spanBars)
            stepLine(h10_, 0, {text(615) + " " + fields_.kenttäsijainti});
    }

    // A row of the span table: the label, a cell per span at columns 24, 34,
    // 44, 54, then the unit at the next print zone.
    void row(const std::string& label, const std::vector<std::string>& cells, const std::string& unit)
    {
        p_.setCurrentX(300);
        p_.print(label, PrintSeparator::Continue);
        for (size_t j = 0; j < cells.size(); ++j) {
            p_.tab(24 + 10 * static_cast<int>(j));
            p_.print(cells[j], j + 1 < cells.size() ? PrintSeparator::Continue : PrintSeparator::NextZone);
        }
        p_.print(unit);
    }
    // A row whose cells are the padded number texts of a text per span.
    template <class Field>
    void numberRow(int offset, Field field, const std::string& unit)
    {
        std::vector<std::string> cells;
        for (int j = 0; j < fields_.spanCount; ++j)
            cells.push_back(PadTableValue(numberTextOf(field(j))));
        row(text(offset), cells, unit);
    }
    void step(double height) { p_.setCurrentY(p_.currentY() + height); }

    void spanTable()
    {
        const int n = fields_.spanCount;
        const double halfNn = p_.textHeight("nn") / 2;
        double y = p_.currentY() + halfNn;
        rule(y);
        p_.setCurrentY(y + h10_ / 2);
        p_.setCurrentX(300);
        for (int j = 0; j < n; ++j) {
            p_.tab(24 + 10 * j);
            p_.print(text(616) + plat::numberText(j + 1), j + 1 < n ? PrintSeparator::Continue : PrintSeparator::EndLine);
        }
        p_.endLine();
        y = p_.currentY() + 10;
        rule(y);
        p_.setCurrentY(y);

        numberRow(617, [this](int j) { return fields_.spans[j].jannemitta; }, "mm");
        step(h10_);
        numberRow(618, [this](int j) { return fields_.spans[j].laatanpaksuus; }, "mm");
        step(h10_);
        std::vector<std::string> liveLoads;
        for (int j = 0; j < n; ++j)
            liveLoads.push_back(PadTableValue(fields_.spans[j].hyötykuorma));
        row(text(619), liveLoads, "kN/m^2");
        numberRow(620, [this](int j) { return fields_.spans[j].pitkäaikaisosuus; }, "%");
        numberRow(621, [this](int j) { return fields_.spans[j].pintalaatanpaksuus; }, "mm");
        step(h10_);
        numberRow(622, [this](int j) { return fields_.spans[j].sallittutaipuma; }, "L/a");
        step(h10_);
        bool fire = false;
        for (int j = 0; j < n; ++j)
            fire = fire || fields_.spans[j].palonkestoaika > 0;
        if (fire) {
            numberRow(623, [this](int j) { return fireTimeText(fields_.spans[j].palonkestoaika); }, "min");
            std::vector<std::string> fireLoads;
            for (int j = 0; j < n; ++j)
                fireLoads.push_back(fields_.spans[j].palonkestoaika >= 1
                                        ? PadTableValue(fixedOf(fields_.spans[j].palokuorma))
                                        : std::string(" "));
            row(text(624), fireLoads, "kN/m^2");
        }
        if (fields_.muuta == 1) {
            step(h10_);
            numberRow(632, [this](int j) { return fields_.spans[j].LCPM; }, "mm");
        }

        y = p_.currentY() + halfNn;
        rule(y);
        p_.setCurrentY(y + p_.textWidth("HH"));
        p_.setCurrentX(300);
    }

    void propping()
    {
        p_.setFontSize(12);
        p_.setCurrentX(300);
        line({text(625)});
        stepLine(h12_, 10, {text(626), main_.tukileveys, "mm"});
        if (program_.languageBase == 13)
            stepLine(h10_, 0, {text(627), " ", main_.työtuki});
        else
            stepLine(h10_, 0, {text(627), main_.työtuki});
        stepLine(h10_, 0, {text(628), main_.tukitaipuma, "L/a"});
    }

    Program& program_;
    const calc::DesignFields fields_;
    const calc::GeneralFields& main_;
    plat::Printer& p_;
    double h10_ = 0, h12_ = 0, h16_ = 0, width_ = 0;
};

// Page 2: the image of the results window. The report command disabled the
// window against input, and it stays hidden meanwhile; the image shows it as
// it stands enabled, so that its texts are not printed greyed.
void printResultsImage(plat::Printer& printer, tulokset& results)
{
    struct Restore {
        tulokset& window;
        bool enabled;
        ~Restore() { window.setEnabled(enabled); }
    } restore{results, results.enabled()};
    results.setEnabled(true);
    printer.printForm(results);
}

}  // namespace

std::string PadTableValue(const std::string& text)
{
    switch (characterCount(text)) {
    case 1: return "   " + text;
    case 2:
    case 3: return "  " + text;
    case 4: return " " + text;
    default: return text;
    }
}

void AlignContactLine(std::string& text)
{
    text = beforeNul(plat::trim(text));
    const size_t n = characterCount(text);
    if (n < 49)
        text.insert(0, 49 - n, ' ');
}

void PrintReport(Program& program, sivutus& progress)
{
    plat::Services& services = program.services;
    plat::Printer& printer = services.printer();
    // Print queues and PDF printers name the job after the program and the project.
    printer.setDocumentName(std::string(plat::applicationName) + " " + program.ProjectTitle());
    services.desktop().setScreenPointer(plat::MousePointer::Busy);
    try {
        TextPage(program, printer).print();
        progress.ShowPage("2/2");
        printResultsImage(printer, program.resultsWindow.get());
        printer.endDoc();
    } catch (const std::exception& e) {
        // Whatever the failed document holds is not printed; the next report
        // starts a new one. The box says only that printing failed; why (no
        // default printer, the print system's error) goes to the standard
        // error, on one line.
        printer.killDoc();
        std::string reason = dynamic_cast<const calc::ConversionError*>(&e) != nullptr
                                 ? std::string("a field of the report holds no number")
                                 : std::string(e.what());
        std::replace_if(reason.begin(), reason.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        std::fprintf(stderr, "Valmora: printing failed: %s\n", reason.c_str());
        services.msgBox(program.Text(1016), plat::MsgButtons::Ok, plat::MsgIcon::None, program.Text(1017));
    }
    services.desktop().setScreenPointer(plat::MousePointer::Default);
}

}  // namespace vm
