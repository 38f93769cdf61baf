// The desktop services: the PDF printer read back with pdftotext, the help
// stand-in's checks and the clipboard.
#include "../forms/DemoWindow.h"

#include "support/ScriptedServices.h"
#include "support/CommandOutput.h"
#include "support/ScriptedServicesTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace vmtest {
namespace {

std::string run(const std::string& command) { return commandOutput(command); }

// Reads the number after "Pages:" in pdfinfo's output; stoi skips the blanks that pad it. Without
// such a line, as when the file does not exist, it gives -1, which matches no expected count.
int pageCount(const std::string& pdf)
{
    std::istringstream info(run("pdfinfo '" + pdf + "'"));
    std::string line;
    while (std::getline(info, line))
        if (line.rfind("Pages:", 0) == 0)
            return std::stoi(line.substr(6));
    return -1;
}

class PdfPrinter : public ScriptedServicesTest {};

TEST_F(PdfPrinter, PrintsTextAndLinesOnPageOneAndAWindowImageOnAPageOfItsOwn)
{
    // Positions and widths are in twips, 1440 to the inch, so the 197.3 mm come to about 11186.
    plat::Printer& printer = services().printer();
    // A4 less margins of 6.35 mm: 197.3 mm wide.
    EXPECT_NEAR(printer.pageWidth(), 197.3 / 25.4 * 1440, 10);
    printer.setFontSize(16);
    const double h16 = printer.textHeight("Valmora");
    printer.setFontSize(10);
    const double h10 = printer.textHeight("HH");
    // The sizes are in the ratio 1.6; 1.4 leaves room for the rounding of font metrics.
    EXPECT_GT(h16, h10 * 1.4);
    EXPECT_GT(printer.averageCharWidth(), 0);
    EXPECT_NEAR(printer.textWidth("HHHH"), 4 * printer.textWidth("H"), 1);

    printer.setFontSize(16);
    printer.setCurrentX(300);
    printer.setCurrentY(2 * h16);
    // Printing moves currentX past the text and leaves currentY alone. endLine then goes back to x
    // 0 and one line of the current font down, from 2 to 3 times h16.
    printer.printText("Valmora composite slabs");
    EXPECT_GT(printer.currentX(), 300 + 2000);
    printer.endLine();
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    EXPECT_NEAR(printer.currentY(), 3 * h16, 1);
    printer.line(300, 3 * h16, printer.pageWidth() - 700, 3 * h16);
    printer.setFontSize(10);
    printer.setCurrentX(300);
    printer.setCurrentY(2880);
    printer.printText("Span 1");

    DemoWindow window;
    // The form goes on a page after the one with the text, which makes the two pages counted below
    // without a call of newPage.
    printer.printForm(window);
    // The document has to be ended before the PDF tools can read a complete file.
    printer.endDoc();

    EXPECT_EQ(pageCount(pdfPath()), 2);
    const std::string page1 = run("pdftotext -f 1 -l 1 -layout '" + pdfPath() + "' -");
    EXPECT_NE(page1.find("Valmora composite slabs"), std::string::npos) << page1;
    EXPECT_NE(page1.find("Span 1"), std::string::npos) << page1;
    // The window is an image: page 2 carries no text.
    const std::string page2 = run("pdftotext -f 2 -l 2 '" + pdfPath() + "' -");
    EXPECT_EQ(page2.find_first_not_of(" \n\f"), std::string::npos) << page2;

    // Text stands with its top at the position, x from the printable area's edge.
    const std::string box = run("pdftotext -f 1 -l 1 -bbox '" + pdfPath() + "' -");
    // The -bbox output gives each word an element of its own, so "Span 1" is found by "Span"
    // alone. The search then goes back to the start of that element, where its coordinates stand.
    const auto at = box.find(">Span<");
    ASSERT_NE(at, std::string::npos) << box;
    const auto word = box.rfind("<word", at);
    double xMin = 0, yMin = 0;
    ASSERT_EQ(std::sscanf(box.c_str() + word, "<word xMin=\"%lf\" yMin=\"%lf\"", &xMin, &yMin), 2);
    // PDF coordinates are in points, 72 to the inch, so the margin is 18. A point is 20 twips,
    // which puts the word at x 18 + 15 = 33 and y 18 + 144 = 162.
    const double margin = 6.35 / 25.4 * 72;
    EXPECT_NEAR(xMin, margin + 300 / 20.0, 1.5);
    EXPECT_NEAR(yMin, margin + 2880 / 20.0, 3);
}

TEST_F(PdfPrinter, EveryDocumentStartsAfreshAndNewPageAddsAPage)
{
    plat::Printer& printer = services().printer();
    printer.printText("first");
    printer.newPage();
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    printer.printText("second");
    printer.endDoc();
    EXPECT_EQ(pageCount(pdfPath()), 2);

    printer.printText("again");
    // Drops the page begun with "again". Had it been kept, the count below would be 2, or the next
    // text would share its page.
    printer.killDoc();
    printer.setFontSize(10);
    printer.printText("last");
    printer.endDoc();
    EXPECT_EQ(pageCount(pdfPath()), 1);
    EXPECT_NE(run("pdftotext '" + pdfPath() + "' -").find("last"), std::string::npos);
}

TEST_F(PdfPrinter, AnAbandonedDocumentReachesNoDeviceAndADocumentCarriesItsName)
{
    plat::Printer& printer = services().printer();
    printer.setFontSize(16);
    printer.print("Valmora composite slabs");
    printer.line(300, 600, 3000, 600);
    DemoWindow window;
    printer.printForm(window);
    printer.killDoc();
    // Neither text, a line nor a form's image may have created the file before endDoc; killDoc
    // leaves nothing behind.
    EXPECT_FALSE(std::filesystem::exists(pdfPath()));

    printer.setDocumentName("Valmora [two-spans.vlm]");
    printer.print("whole");
    printer.endDoc();
    // The document's name is looked for in what pdfinfo prints about the file, not in the page's
    // text.
    EXPECT_NE(run("pdfinfo '" + pdfPath() + "'").find("Valmora [two-spans.vlm]"), std::string::npos);
}

TEST_F(PdfPrinter, PrintStatementsContinueGoToPrintZonesAndTabToColumns)
{
    plat::Printer& printer = services().printer();
    printer.setFontSize(10);
    // Zones and tab stops are measured in average character widths of the current font, so the
    // width is taken after the size is set.
    const double column = printer.averageCharWidth();
    const double line = printer.textHeight("HH");
    printer.setCurrentY(1440);
    printer.print("Yield", plat::PrintSeparator::Continue);
    const double afterYield = printer.currentX();
    EXPECT_NEAR(afterYield, printer.textWidth("Yield"), 1e-9);
    printer.print(":", plat::PrintSeparator::NextZone);
    // Print zones are 14 columns wide. "Yield:" ends within the first, so the next one starts at
    // column width 14; "350" then ends within the second and leads on to 28.
    EXPECT_NEAR(printer.currentX(), 14 * column, 1e-9);
    printer.print("350", plat::PrintSeparator::NextZone);
    EXPECT_NEAR(printer.currentX(), 28 * column, 1e-9);
    // With no separator given, the statement ends its line: back to x 0 and one line down.
    printer.print("N/mm^2");
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    EXPECT_NEAR(printer.currentY(), 1440 + line, 1e-9);

    printer.tab(24);
    // Tab columns count from 1, so column 24 starts after 23 widths.
    EXPECT_NEAR(printer.currentX(), 23 * column, 1e-9);
    printer.print("Span 1", plat::PrintSeparator::Continue);
    printer.tab(24);  // beyond the column: the next line
    EXPECT_NEAR(printer.currentY(), 1440 + 2 * line, 1e-9);
    EXPECT_NEAR(printer.currentX(), 23 * column, 1e-9);
    printer.endDoc();
    const std::string text = run("pdftotext -layout '" + pdfPath() + "' -");
    // Continue leaves no gap, so the colon joins the word before it.
    EXPECT_NE(text.find("Yield:"), std::string::npos) << text;
    EXPECT_NE(text.find("350"), std::string::npos) << text;
}

class DesktopHelp : public ScriptedServicesTest {};

TEST_F(DesktopHelp, AMissingFileOrANameThatIsNotBareIsNotFound)
{
    // Makes the test's own folder the data folder, so that the file outside it can be placed one
    // level up.
    setenv("VALMORA_DATA_DIR", folder().c_str(), 1);
    auto help = plat::makeDesktopHelp(messages());
    EXPECT_FALSE(help->showContents("VMENGEUR.HLP"));
    // A file outside the data folder is not opened, though it exists.
    std::ofstream(folder().parent_path() / "secret.txt") << "x";
    // The name leads to a file that does exist, so it is the path in the name that makes this
    // fail, not a missing file.
    EXPECT_FALSE(help->showHelpOnHelp("../secret.txt"));
    // The caller tells the user, in the program's language.
    EXPECT_TRUE(messages().shown().empty());
    std::remove((folder().parent_path() / "secret.txt").c_str());
    unsetenv("VALMORA_DATA_DIR");
}

// Answers the next modal dialog of the desktop (a file dialog or a message
// box) from the event loop it runs: `answer` sees the dialog once and
// answers it; whatever stays open after that (a box about a refused answer)
// is closed, so that a wrong answer fails the test instead of waiting.
class ModalAnswer {
public:
    // Must be made before the call that opens the dialog, because that call does not return until
    // the dialog is closed. The timer's slot captures this, so the object has to stay where it is
    // while the timer runs; the timer is a member and its connection ends with it.
    explicit ModalAnswer(std::function<void(QWidget*)> answer) : answer_(std::move(answer))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // Ticks that come before the dialog is up are passed over without using up the answer.
            if (!modal)
                return;
            if (!answered_) {
                // Marked before the call, so the answer is not given a second time even if it lets
                // events run.
                answered_ = true;
                answer_(modal);
            } else {
                modal->close();
            }
        });
        // The timer repeats: one tick answers, and the later ones close whatever is still open.
        timer_.start(20);
    }

private:
    std::function<void(QWidget*)> answer_;
    bool answered_ = false;
    QTimer timer_;
};

class DesktopDialogs : public ScriptedServicesTest {};

TEST_F(DesktopDialogs, OpenDialogShowsEachPatternOnceAndTakesTheNameOfAMissingFile)
{
    auto desktop = plat::makeDesktopServices();
    plat::FileDialog dialog;
    dialog.filter = "Valmora files (*.vlm)|*.vlm|Text|*.txt;*.asc";
    dialog.fileName = (folder() / "old.vlm").string();
    const std::string missing = (folder() / "new.vlm").string();
    QStringList filters;
    ModalAnswer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(box, nullptr);
        filters = box->nameFilters();
        // Typed by the user into the file name box. (selectFile() would leave
        // the box as it is while it has the focus, which it has whenever the
        // dialog is shown in an active application.)
        auto* name = box->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(missing));
        // Queued: a box about a refused name runs its own loop from there.
        QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
    });
    EXPECT_TRUE(desktop->fileDialogs().showOpen(dialog, nullptr));
    EXPECT_EQ(dialog.fileName, missing);
    EXPECT_EQ(filters, QStringList({"Valmora files (*.vlm)", "Text (*.txt *.asc)"}));
}

TEST_F(DesktopDialogs, MessageBoxButtonsAreInTheDesktopsLanguage)
{
    auto desktop = plat::makeDesktopServices();
    // Shows a Yes/No box and returns its button texts. The answer has to read them while the box
    // is open, and closing it lets show return.
    const auto buttons = [&] {
        QStringList texts;
        ModalAnswer answer([&](QWidget* modal) {
            for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
                texts << button->text();
            modal->close();
        });
        desktop->messageBox().show("?", plat::MsgButtons::YesNo);
        // The order of the buttons depends on the desktop's style, so the texts are compared
        // sorted. The & marks the access key.
        texts.sort();
        return texts;
    };
    ASSERT_TRUE(plat::loadToolkitTranslations("de_DE"));
    EXPECT_EQ(buttons(), QStringList({"&Ja", "&Nein"}));
    ASSERT_TRUE(plat::loadToolkitTranslations("fi_FI"));
    EXPECT_EQ(buttons(), QStringList({"&Ei", "&Kyllä"}));
    // There is no translation for "C", so the call gives false, yet it still removes the Finnish
    // one: the buttons are English again.
    EXPECT_FALSE(plat::loadToolkitTranslations("C"));
    EXPECT_EQ(buttons(), QStringList({"&No", "&Yes"}));
}

TEST(DesktopClipboard, ReplacesThePlainText)
{
    auto clipboard = plat::makeDesktopClipboard();
    // Tabs and \r\n have to come back unchanged, as they part the cells and rows of the copied
    // table.
    clipboard->setText("Span 1\tSpan 2\r\n4.52\t3.10\r\n");
    EXPECT_EQ(clipboard->text(), "Span 1\tSpan 2\r\n4.52\t3.10\r\n");
    clipboard->setText("ä");
    EXPECT_EQ(clipboard->text(), "ä");
}

}  // namespace
}  // namespace vmtest
