#pragma once
// A started program with a designed project, ready for the report: the spans
// given a length and a fire-design load, every other field at its new-project
// default, and the design run's message boxes answered. The printer is either
// the PDF printer of the scripted services or a recorder of every print call
// with fixed text metrics, so positions can be checked to the twip.
#include "platform/forms/Application.h"
#include "support/UserInput.h"
#include "platform/locale/Format.h"
#include "support/ScriptedServices.h"
#include "platform/text/Catalogue.h"
#include "support/TempConfig.h"
#include "report/sivutus.h"
#include "results/tulokset.h"
#include "program/Program.h"
#include "app/Windows.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace vm;

// Fixed metrics: at s points a character is 10 s twips wide (the average too)
// and a line 24 s twips high. The page is 11000 twips wide.
class RecordingPrinter : public plat::Printer {
public:
    struct Item {
        double x, y, size;
        std::string text;
    };
    struct Rule {
        double x1, y1, x2, y2;
    };

    double pageWidth() override { return 11000; }
    double pageHeight() override { return 16000; }
    double fontSize() const override { return size_; }
    void setFontSize(double points) override { size_ = points; }
    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double twips) override { x_ = twips; }
    void setCurrentY(double twips) override { y_ = twips; }
    double textWidth(const std::string& text) override { return 10 * size_ * characters(text); }
    double textHeight(const std::string&) override { return 24 * size_; }
    double averageCharWidth() override { return 10 * size_; }
    void printText(const std::string& text) override
    {
        if (onText)
            onText(text);
        items.push_back({x_, y_, size_, text});
        x_ += textWidth(text);
    }
    void endLine() override
    {
        x_ = 0;
        y_ += textHeight("HH");
    }
    void line(double x1, double y1, double x2, double y2) override
    {
        rules.push_back({x1, y1, x2, y2});
        x_ = x2;
        y_ = y2;
    }
    void printForm(plat::Form& form) override
    {
        ++forms;
        if (onPrintForm)
            onPrintForm(form);
    }
    void newPage() override {}
    void endDoc() override { ++ends; }
    void killDoc() override { ++kills; }

    // The first item with exactly this text; fails the test when none.
    const Item& item(const std::string& text) const
    {
        for (const Item& i : items)
            if (i.text == text)
                return i;
        ADD_FAILURE() << "not printed: '" << text << "'";
        static const Item none{-1, -1, 0, {}};
        return none;
    }
    bool printed(const std::string& text) const
    {
        for (const Item& i : items)
            if (i.text == text)
                return true;
        return false;
    }
    // The items that stand on one line, from the left.
    std::vector<std::string> lineAt(double y) const
    {
        std::vector<std::string> texts;
        for (const Item& i : items)
            if (i.y == y)
                texts.push_back(i.text);
        return texts;
    }

    static size_t characters(const std::string& text)
    {
        size_t n = 0;
        for (unsigned char c : text)
            n += (c & 0xC0) != 0x80;
        return n;
    }

    std::vector<Item> items;
    std::vector<Rule> rules;
    int forms = 0, ends = 0, kills = 0;
    std::function<void(const std::string&)> onText;
    std::function<void(plat::Form&)> onPrintForm;

private:
    double size_ = 10, x_ = 0, y_ = 0;
};

class ReportServices : public plat::ScriptedServices {
public:
    using plat::ScriptedServices::ScriptedServices;
    void usePrinter(plat::Printer& printer) { printer_ = &printer; }
};

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::setCurrentLocale(plat::pointLocale());
        services.setUnexpectedHandler([](const std::string& what) { ADD_FAILURE() << "unexpected: " << what; });
        plat::setEndProgramHandler([] {});
        plat::setUnhandledErrorHandler([](const std::string& what) { ADD_FAILURE() << "unhandled error: " << what; });
    }
    void TearDown() override
    {
        EXPECT_EQ(services.messages().pending(), 0u) << "an expected message box was not shown";
        program.reset();
        plat::resetEndProgramHandler();
        plat::resetUnhandledErrorHandler();
        plat::setCurrentLocale(plat::pointLocale());
        std::error_code ignored;
        std::filesystem::remove(pdf, ignored);
    }

    static std::string english(int offset) { return plat::text::lookup(5000 + offset); }

    // Starts the program with spans of the given lengths (mm), designs the
    // project and leaves the message boxes to the test again.
    void design(const std::vector<std::string>& lengths, const std::function<void()>& setUp = {})
    {
        program = std::make_unique<Program>(services);
        InstallWindows(*program);
        program->mainWindow.show();
        const int count = static_cast<int>(lengths.size());
        if (count != 1) {
            ASSERT_TRUE(plat::user::click(main().aukkoja(count - 1)));
        }
        for (int k = 0; k < count; ++k) {
            ASSERT_TRUE(plat::user::replaceText(spans().jannemitta(k), lengths[k]));
            spans().palokuorma(k).setText(plat::formatFixed(1.0));
            spans().kenttänimi(k).setListIndex(3);
        }
        for (int j = 0; j + 1 < count; ++j)
            spans().tukinimi(j).setListIndex(4);
        if (setUp)
            setUp();
        services.messages().answerAll(plat::MsgAnswer::Ok);
        ASSERT_TRUE(plat::user::pressKey(main(), plat::Key::F7));
        std::string prompts;
        for (const std::string& prompt : services.messages().prompts())
            prompts += prompt + "\n";
        ASSERT_TRUE(results().raporttiCmd.enabled()) << results().stPnl(0).caption() << "|" << results().stPnl(1).caption() << "the project was not designed:\n" << prompts;
        services.messages().clear();
    }

    // The report button of the results window.
    void report() { ASSERT_TRUE(plat::user::click(results().raporttiCmd)); }
    // The same, giving the lines that the program wrote on the standard error
    // meanwhile: those that begin with its name (the toolkit writes its own).
    std::vector<std::string> reportWithErrorLines()
    {
        ::testing::internal::CaptureStderr();
        report();
        std::istringstream written(::testing::internal::GetCapturedStderr());
        std::vector<std::string> lines;
        for (std::string line; std::getline(written, line);)
            if (line.rfind("Valmora: ", 0) == 0)
                lines.push_back(line);
        return lines;
    }

    void useRecorder() { services.usePrinter(recorder); }

    liittolev& main() { return program->mainWindow.get(); }
    mitoitus& spans() { return program->spanWindow.get(); }
    tulokset& results() { return program->resultsWindow.get(); }

    TempConfig config;
    std::string pdf = std::filesystem::temp_directory_path() / ("valmora-report-" + std::to_string(::getpid()) + ".pdf");
    ReportServices services{pdf};
    RecordingPrinter recorder;
    std::unique_ptr<Program> program;
};
