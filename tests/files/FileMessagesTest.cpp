// The file error messages and the questions before a file is replaced or created.
#include "files/FileAccess.h"
#include "files/FileMessages.h"
#include "platform/text/Catalogue.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using plat::MsgAnswer;
using plat::MsgButtons;
using plat::MsgIcon;

namespace {

// Answers the boxes from a list and keeps what they showed.
class Boxes : public plat::MessageBoxService {
public:
    using MessageBoxService::show;
    // Taken from the front, one for each box. A test that assigns a new list also drops what was
    // left of the old one.
    std::deque<MsgAnswer> answers;
    std::vector<plat::MessageRequest> shown;
    // A box without a scripted answer fails the test but still returns Cancel, so the code under
    // test can run to its end.
    MsgAnswer show(const plat::MessageRequest& request) override
    {
        // Recorded before the answer is looked for, so an unexpected box is counted in shown too.
        shown.push_back(request);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected message: " << request.prompt;
            return MsgAnswer::Cancel;
        }
        const MsgAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

// The tests pass 5 to the functions under test and expect the catalogue entries from 5000 on:
// offset 1010 is entry 6010.
std::string english(int offset) { return plat::text::lookup(5000 + offset); }

// Every test starts with a folder holding just old.vlm and with no boxes answered or shown, as the
// framework builds a new fixture object for each test.
class FileMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/valmora-confirm-XXXXXX";
        dir = mkdtemp(pattern);
        existing = dir + "/old.vlm";
        // The unnamed stream is closed at the end of this statement, so the byte is in the file
        // before the test looks at it.
        std::ofstream(existing) << "x";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    Boxes boxes;
    std::string dir;
    std::string existing;
};

}  // namespace

TEST_F(FileMessages, ErrorNumbersShowTheirTextAndButtons)
{
    // An Ok box gives 0. With the other buttons Cancel gives 2, while Yes and No both give 3, the
    // same result as for a number that has no message.
    const struct {
        short number;
        int offset;
        MsgButtons buttons;
        MsgAnswer answer;
        short result;
    } cases[] = {
        {5, 1014, MsgButtons::Ok, MsgAnswer::Ok, 0},
        {13, 1015, MsgButtons::Ok, MsgAnswer::Ok, 0},
        {52, 1009, MsgButtons::Ok, MsgAnswer::Ok, 0},
        {54, 1011, MsgButtons::Ok, MsgAnswer::Ok, 0},
        {61, 1008, MsgButtons::YesNoCancel, MsgAnswer::Cancel, 2},
        {61, 1008, MsgButtons::YesNoCancel, MsgAnswer::Yes, 3},
        {68, 1005, MsgButtons::YesNo, MsgAnswer::No, 3},
        {71, 1006, MsgButtons::YesNo, MsgAnswer::Yes, 3},
        {75, 1012, MsgButtons::Ok, MsgAnswer::Ok, 0},
        {76, 1010, MsgButtons::Ok, MsgAnswer::Ok, 0},
        {79, 1013, MsgButtons::Ok, MsgAnswer::Ok, 0},
    };
    for (const auto& c : cases) {
        boxes.shown.clear();
        boxes.answers = {c.answer};
        EXPECT_EQ(files::FileErrorMessage(boxes, 5, c.number), c.result) << c.number;
        ASSERT_EQ(boxes.shown.size(), 1u);
        // The whole request is compared, so a changed button set, icon or title fails as well as a
        // changed text.
        EXPECT_EQ(boxes.shown[0], (plat::MessageRequest{english(c.offset), c.buttons, MsgIcon::Exclamation, "Valmora"}));
    }
    EXPECT_EQ(english(1010), "Invalid path.");
    // A number without a message: nothing shown.
    boxes.shown.clear();
    EXPECT_EQ(files::FileErrorMessage(boxes, 5, 53), 3);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FileMessages, SavingOverAFileAsksFirst)
{
    const std::string question = english(1001) + "\r\n" + english(1002) + "\r\n" + english(1003) + "\r\n";
    // The literal is needed besides the lookups: the question is built from the same catalogue as
    // the box, so the two would agree even if an entry were wrong.
    EXPECT_EQ(question, "File already exists.\r\nIf you choose to save the file, the contents of the previous file "
                        "will be destroyed.\r\nChoose OK! to replace the contents of the file.\r\n");
    for (const MsgAnswer answer : {MsgAnswer::Ok, MsgAnswer::Cancel}) {
        boxes.answers = {answer};
        // The mode is passed by reference and may be changed by the call, so each round starts
        // from a fresh one. Saving leaves it as it was for either answer.
        short mode = files::SaveAction;
        EXPECT_EQ(files::ConfirmFileAction(boxes, 5, existing, mode), answer == MsgAnswer::Ok ? 1 : 0);
        EXPECT_EQ(mode, files::SaveAction);
    }
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0], (plat::MessageRequest{question, MsgButtons::OkCancel, MsgIcon::Information, "Valmora"}));
    // A new name, and a folder of that name, need no question.
    short mode = files::SaveAction;
    // Both answers are used up by now, so a question in either of these calls would fail as an
    // unexpected message.
    EXPECT_EQ(files::ConfirmFileAction(boxes, 5, dir + "/new.vlm", mode), 1);
    EXPECT_EQ(files::ConfirmFileAction(boxes, 5, dir, mode), 1);
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(FileMessages, OpeningAMissingFileOffersToCreateIt)
{
    const std::string missing = dir + "/none.vlm";
    // One answer for each of the first two calls. Cancel returns 0 and leaves the mode alone; Ok
    // returns 1 and turns OpenAction into SaveAction, since the file is now to be created.
    boxes.answers = {MsgAnswer::Cancel, MsgAnswer::Ok};
    short mode = files::OpenAction;
    EXPECT_EQ(files::ConfirmFileAction(boxes, 5, missing, mode), 0);
    EXPECT_EQ(mode, files::OpenAction);
    EXPECT_EQ(files::ConfirmFileAction(boxes, 5, missing, mode), 1);
    EXPECT_EQ(mode, files::SaveAction);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].prompt, "File does not exists. Would you like to create the file?\r\n");
    EXPECT_EQ(boxes.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::OkCancel);
    // In a missing folder the file is just as missing; an existing file opens without a word.
    mode = files::OpenAction;
    // A single answer serves the two calls that follow. The missing file takes it, so a question
    // about the existing file would have none left, and the count ends at 3: two boxes from before
    // and this one.
    boxes.answers = {MsgAnswer::Cancel};
    EXPECT_EQ(files::ConfirmFileAction(boxes, 5, dir + "/no/none.vlm", mode), 0);
    mode = files::OpenAction;
    EXPECT_EQ(files::ConfirmFileAction(boxes, 5, existing, mode), 1);
    EXPECT_EQ(boxes.shown.size(), 3u);
}

TEST_F(FileMessages, AFailingLookupShowsItsErrorAndStops)
{
    // A name too long for the file system.
    const std::string tooLong = dir + "/" + std::string(300, 'a') + ".vlm";
    // The name has 304 bytes, over the usual limit of 255. The lookup fails with ENAMETOOLONG,
    // which is file error 52, shown with text 1009. Its Ok gives 0, and that is also what the
    // confirmation returns.
    boxes.answers = {MsgAnswer::Ok};
    short mode = files::SaveAction;
    EXPECT_EQ(files::ConfirmFileAction(boxes, 5, tooLong, mode), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, english(1009));

    // A folder that may not be searched: the answer Yes or No passes the error on.
    if (geteuid() != 0) {
        const std::string locked = dir + "/locked";
        std::filesystem::create_directory(locked);
        // With read but no search permission the folder's names can be listed but nothing in it
        // can be looked up. The lookup fails with EACCES, file error 54, text 1011. Root is not
        // held back by this, hence the condition.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
        boxes.answers = {MsgAnswer::Ok};
        EXPECT_EQ(files::ConfirmFileAction(boxes, 5, locked + "/a.vlm", mode), 0);
        EXPECT_EQ(boxes.shown.back().prompt, english(1011));
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    }
}
