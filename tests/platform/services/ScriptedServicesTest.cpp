// The scripted services that window tests use in place of the desktop.
#include "support/ScriptedServices.h"

#include <gtest/gtest.h>

namespace vmtest {
namespace {

using plat::MsgAnswer;
using plat::MsgButtons;
using plat::MsgIcon;

// Expectations are used up in the order they were added. One with a text accepts only that
// message, one without a text accepts any, so "Disk full" gets the Retry.
TEST(ScriptedMessageBox, AnswersFromItsScriptAndRecordsEveryBox)
{
    plat::ScriptedMessageBox box;
    std::vector<std::string> unexpected;
    // The handler only collects the reports, so the test can count them.
    box.onUnexpected = [&](const std::string& what) { unexpected.push_back(what); };
    box.expect(MsgAnswer::No, "Save your work?");
    box.expect(MsgAnswer::Retry);

    EXPECT_EQ(box.show("Save your work?", MsgButtons::YesNoCancel, MsgIcon::Question, "Language settings"),
              MsgAnswer::No);
    EXPECT_EQ(box.show("Disk full", MsgButtons::RetryCancel, MsgIcon::Exclamation), MsgAnswer::Retry);
    EXPECT_TRUE(unexpected.empty());
    ASSERT_EQ(box.shown().size(), 2u);
    EXPECT_EQ(box.shown()[0].request,
              (plat::MessageRequest{"Save your work?", MsgButtons::YesNoCancel, MsgIcon::Question, "Language settings"}));
    EXPECT_EQ(box.shown()[1].request.title, "Valmora");  // no title of its own
    EXPECT_EQ(box.pending(), 0u);

    // A box the script did not expect is reported and answered cautiously.
    EXPECT_EQ(box.show("Overwrite?", MsgButtons::YesNo), MsgAnswer::No);
    // The cautious answer is Cancel where the box has such a button; with Yes and No alone it is
    // No.
    EXPECT_EQ(box.show("Really?", MsgButtons::YesNoCancel), MsgAnswer::Cancel);
    EXPECT_EQ(unexpected.size(), 2u);

    // A wrong text is reported although an answer is waiting, which takes the count from 2 to 3.
    // The box is still recorded, marked as not expected.
    box.expect(MsgAnswer::Ok, "one text");
    box.show("another text");
    EXPECT_EQ(unexpected.size(), 3u);
    EXPECT_FALSE(box.shown().back().expected);
    EXPECT_EQ(box.prompts().back(), "another text");
}

// A scripted path is written into the dialog and gives true. A scripted cancel gives false and
// leaves the file name as it was.
TEST(ScriptedFileDialogs, ReturnThePathOrTheCancelOfTheScript)
{
    plat::ScriptedFileDialogs dialogs;
    std::vector<std::string> unexpected;
    dialogs.onUnexpected = [&](const std::string& what) { unexpected.push_back(what); };
    plat::FileDialog dialog;
    dialog.filter = "Valmora files (*.vlm)|*.vlm";
    dialog.fileName = "old.vlm";
    dialogs.expectSave(std::nullopt);
    dialogs.expectOpen("/tmp/a.vlm");

    EXPECT_FALSE(dialogs.showSave(dialog, nullptr));
    EXPECT_EQ(dialog.fileName, "old.vlm");
    EXPECT_TRUE(dialogs.showOpen(dialog, nullptr));
    EXPECT_EQ(dialog.fileName, "/tmp/a.vlm");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    // The record holds the dialog as it was when shown: "old.vlm" stays here after the second
    // dialog changed the name.
    EXPECT_EQ(dialogs.shown()[0].dialog.fileName, "old.vlm");
    EXPECT_EQ(dialogs.shown()[1].dialog.filter, "Valmora files (*.vlm)|*.vlm");

    // With the script used up, the dialog counts as cancelled and is reported.
    EXPECT_FALSE(dialogs.showOpen(dialog, nullptr));
    EXPECT_EQ(unexpected.size(), 1u);
}

// Texts between bars are taken in twos. A pattern list such as *.txt;*.asc stays one string, and a
// text without a bar makes no pair.
TEST(FileFilter, SplitsIntoDescriptionAndPatternPairs)
{
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(plat::parseFileFilter("Valmora files (*.vlm)|*.vlm"), (Pairs{{"Valmora files (*.vlm)", "*.vlm"}}));
    EXPECT_EQ(plat::parseFileFilter("Text|*.txt;*.asc|All|*.*"), (Pairs{{"Text", "*.txt;*.asc"}, {"All", "*.*"}}));
    EXPECT_EQ(plat::parseFileFilter("lonely"), Pairs{});
    EXPECT_EQ(plat::parseFileFilter(""), Pairs{});
}

TEST(ScriptedServices, AFailingPrinterStandsForAMissingDefaultPrinter)
{
    // No printer is set up here. Setting the font and printing throw, but killDoc does not, so
    // clean-up after a printer error can call it.
    plat::ScriptedServices services;
    EXPECT_THROW(services.printer().setFontSize(12), plat::PrinterError);
    EXPECT_THROW(services.printer().printText("x"), plat::PrinterError);
    EXPECT_NO_THROW(services.printer().killDoc());
}

}  // namespace
}  // namespace vmtest
