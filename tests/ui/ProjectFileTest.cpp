// Saving and opening projects through the fields of the two input windows.
#include "support/ProgramFixture.h"

#include "ui/NewProject.h"
#include "ui/ProjectFile.h"
#include "files/ShortFileTitle.h"
#include "support/UserInput.h"
#include "ui/Menus.h"

#include <csignal>
#include <sys/resource.h>

using namespace vm;

namespace {

// Each part is closed by a bar instead of being separated by one, so {"a", "b"} gives "a|b|" and
// an empty list gives an empty string.
std::string join(const std::vector<std::string>& parts)
{
    std::string out;
    for (const auto& p : parts)
        out += p + "|";
    return out;
}

// The tests work in a round trip: fields() takes a snapshot of both windows, the project is saved,
// NewProject clears the windows, open() reads the file back and a second snapshot must equal the
// first. A new stored field is covered only once fields() reads it too.
class ProjectFile : public StartedProgramTest {
protected:
    // Every value the project file holds, as the fields show it.
    std::vector<std::string> fields()
    {
        liittolev& m = main();
        mitoitus& s = spans();
        std::vector<std::string> v;
        // The name in front of each value tells which field differs when two snapshots are
        // compared. Entries that share a name, such as "text" or "span", are told apart by their
        // order alone.
        const auto add = [&](const std::string& name, const std::string& value) { v.push_back(name + "=" + value); };
        const auto num = [](double x) { return plat::numberText(x); };
        add("main", num(m.left()) + "," + num(m.top()));
        add("spans", num(s.left()) + "," + num(s.top()));
        add("profile", num(m.liittolevy(1).value()) + " " + num(program->sheetProfile));
        add("count", num(program->spanCount));
        add("levypaksuus", num(m.levypaksuus.listIndex()));
        add("teräslaatu", m.teräslaatu.text());
        for (plat::TextBox* b : {&m.lisäteräs, &m.lisäteräsvarmuus, &m.betoninvarmuus, &m.Ikäkuormitettaessa,
                                 &m.viruma, &m.kutistuma, &m.tukileveys, &m.omapainovarmuus, &m.palovarmuus,
                                 &m.hyötyvarmuus})
            add("text", b->text());
        add("suhtkosteus", num(m.suhtkosteus.listIndex()));
        add("betonilaatu", num(m.betonilaatu.listIndex()));
        // The value of the check box and the enabled state of viruma are both taken, so a load
        // that restores the number but leaves the box in the wrong state still shows as a
        // difference.
        add("maaritaviruma", num(m.maaritaviruma.value()) + num(m.viruma.enabled()));
        add("työtuki", m.työtuki.text());
        add("tukitaipuma", m.tukitaipuma.text());
        // Only the spans in use are read, so a wrong span count changes the length of the list as
        // well as the "count" entry.
        for (int k = 0; k < program->spanCount; ++k) {
            add("span", s.jannemitta(k).text() + ";" + s.laatanpaksuus(k).text() + ";" + s.hyötykuorma(k).text() +
                            ";" + s.pitkäaikaisosuus(k).text() + ";" + s.pintalaatanpaksuus(k).text() + ";" +
                            num(s.sallittutaipuma(k).listIndex()) + ";" + num(s.palonkestoaika(k).listIndex()) +
                            ";" + s.palokuorma(k).text() + ";" + num(s.palokuorma(k).enabled()));
            add("bars", num(s.kenttäteräs(k).listIndex()) + num(s.kenttänimi(k).listIndex()));
            // Supports lie between spans: four spans have three, so the last span has no support
            // entry.
            if (k < program->spanCount - 1)
                add("support", num(s.tukiteräs(k).listIndex()) + num(s.tukinimi(k).listIndex()));
            add("bond", s.LCPM(k).text() + ";" + num(s.LCPM(k).enabled()));
        }
        // The check boxes are numbered 0 to 8; their values belong to the snapshot because they
        // decide whether a change in one span is copied to the others.
        for (int r = 0; r < 9; ++r)
            add("same", num(s.samatChk(r).value()));
        add("distance", num(s.kenttäsijainti.listIndex()));
        add("muuta", num(s.muuta.value()));
        return v;
    }

    // Tests work on a copy in their own folder. Since the opened path is also where a save goes,
    // opening the fixture itself could let a test write over it.
    std::string copyOf(const std::string& name)
    {
        files::replaceFile(path(name), files::readWholeFile(fixture(name)));
        return path(name);
    }

    bool open(const std::string& file)
    {
        // OpenProjectFile takes no file name; it reads the one in projectPath, so the path has to
        // be set before each call.
        program->projectPath = file;
        return OpenProjectFile(*program);
    }

    // A copy of a fixture with record n (from 1) replaced.
    std::string withRecord(const std::string& name, std::size_t n, const std::string& record, const std::string& as)
    {
        auto all = records(fixture(name));
        // Records are counted from 1 and the vector from 0. With at(), n = 0 or a number past the
        // last record throws instead of writing outside the vector.
        all.at(n - 1) = record;
        std::string out;
        for (const auto& r : all)
            out += r + "\r\n";
        // The whole file is rebuilt with CR LF after each record, the last included, which is the
        // form the program itself writes. Only the chosen record differs from the fixture.
        files::replaceFile(path(as), out);
        return path(as);
    }
};

}  // namespace

// The spans get values that differ from each other, so a swapped span or field can't go unnoticed:
// the first gets 5001, 1.25 and 10 where the fourth gets 5004, 4.25 and 40.
TEST_F(ProjectFile, FourSpansWithBondLengthsComeBackAsSaved)
{
    liittolev& m = main();
    mitoitus& s = spans();
    m.aukkoja(3).setValue(true);
    ASSERT_EQ(program->spanCount, 4);
    m.levypaksuus.setListIndex(2);
    m.betonilaatu.setListIndex(3);
    m.suhtkosteus.setListIndex(1);
    m.lisäteräs.setText("550");
    m.maaritaviruma.setValue(1);
    m.viruma.setText("2.5");
    m.kutistuma.setText("0.45 ‰");   // kept through the 8-bit file
    m.työtuki.setText("2.10");
    m.tukitaipuma.setText("450");
    // These flags must go off before the spans are filled. While one is on, a value set in one
    // span is copied to the rest and the separate values would be lost.
    for (int r = 0; r < 8; ++r)
        s.samatChk(r).setValue(0);
    s.samatChk(6).setValue(1);   // one flag left on: every span the same deflection limit
    for (int k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k + 1);
        s.jannemitta(k).setText("500" + n);
        s.laatanpaksuus(k).setText(" 1" + n + "0");
        s.hyötykuorma(k).setText(n + ".25");
        s.pitkäaikaisosuus(k).setText(n + "0");
        s.pintalaatanpaksuus(k).setText(n + "5");
        // The fire lists count down, 4, 3, 2, 1, while the bar lists below count up, 1, 2, 3, 4,
        // so the two can't be mistaken for each other in the file.
        s.palonkestoaika(k).setListIndex(4 - k);
        s.palokuorma(k).setText("0." + n);
        s.kenttäteräs(k).setListIndex(k + 1);
        if (k < 3)
            s.tukiteräs(k).setListIndex(3 - k);
    }
    s.sallittutaipuma(0).setListIndex(5);
    s.muuta.setValue(1);
    // Flag 8 was left out of the loop above and is cleared after muuta is set. The spans then take
    // their own bond lengths: 300, 350, 400 and 450.
    s.samatChk(8).setValue(0);
    for (int k = 0; k < 4; ++k)
        s.LCPM(k).setText(std::to_string(300 + 50 * k));
    m.move(1500, 1200);
    s.move(2400, 3300);

    const auto saved = fields();
    program->projectPath = path("four.vlm");
    ASSERT_TRUE(SaveProjectFile(*program));
    NewProject(*program);
    // Proves that NewProject really changed the fields. Without this, the comparison after opening
    // could pass even if the file were never read.
    ASSERT_NE(join(fields()), join(saved));

    ASSERT_TRUE(open(path("four.vlm")));
    EXPECT_EQ(join(fields()), join(saved));
    // 300 + 50 * 3 = 450. This and the next checks look at the bond fields directly, in a project
    // where they are open for editing and so have the normal window background.
    EXPECT_EQ(s.LCPM(3).text(), "450");
    EXPECT_EQ(s.samatChk(8).value(), 0);
    EXPECT_TRUE(s.samatChk(8).enabled());
    EXPECT_EQ(s.LCPM(0).backColour(), plat::Colour::windowBackground());

    // Written again, the file is the same but for its date.
    const auto first = records(path("four.vlm"));
    program->projectPath = path("again.vlm");
    ASSERT_TRUE(SaveProjectFile(*program));
    auto second = records(path("again.vlm"));
    ASSERT_EQ(second.size(), first.size());
    // The second record is taken over from the first file, because its date may differ between the
    // two saves.
    second[1] = first[1];
    EXPECT_EQ(second, first);
    // The sum is 84. The spans take 8 records each, here 32, and the bars take one for each span
    // and each support, 4 + 3 = 7. The 4 at the end are the bond lengths, written because muuta is
    // set.
    EXPECT_EQ(first.size(), 28u + 32u + 10u + 1u + 7u + 2u + 4u);
}

TEST_F(ProjectFile, TheTwoSpanExampleIsSixtyRecordsInTheirOrder)
{
    const std::string example = copyOf("two-spans.vlm");
    ASSERT_TRUE(open(example));
    EXPECT_EQ(program->spanCount, 2);
    EXPECT_EQ(main().left(), 1500);
    EXPECT_EQ(spans().top(), 3300);
    EXPECT_EQ(main().suhtkosteus.text(), "80");
    EXPECT_EQ(spans().jannemitta(1).text(), "3600");
    EXPECT_EQ(spans().kenttänimi(1).listIndex(), 3);
    // Grey and disabled go together here: in this project the bond lengths can't be edited, in
    // contrast to the four-span test above.
    EXPECT_EQ(spans().LCPM(0).backColour(), plat::Colour::rgb(192, 192, 192));
    EXPECT_FALSE(spans().LCPM(0).enabled());

    program->projectPath = path("saved.vlm");
    ASSERT_TRUE(SaveProjectFile(*program));
    auto written = records(path("saved.vlm"));
    const auto expected = records(example);
    // Two spans give 28 + 2 * 8 + 10 + 1 + 3 + 2 = 60. No bond lengths follow, so the last record
    // is the "0" of muuta.
    ASSERT_EQ(written.size(), 60u);
    // rfind with position 0 can match only at the very start, which makes it a test for a prefix.
    // The start is checked here because the next line overwrites the record.
    EXPECT_EQ(written[1].rfind("\"(C) ", 0), 0u);
    written[1] = expected[1];
    EXPECT_EQ(written, expected);
    // Each record ends with CR LF, the last included.
    const std::string bytes = files::readWholeFile(path("saved.vlm"));
    // The comparison by records says nothing about line ends, so the end of the file is checked on
    // the raw bytes.
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "0\r\n");
}

TEST_F(ProjectFile, AFaultStopsTheReadingWithTheCountOfRecordsRead)
{
    const std::string two = copyOf("two-spans.vlm");
    // The count is of the records read before the fault: when record 12 is refused, 11 is
    // reported. A missing file and an empty one both give 0, and a file that just ends gives the
    // number it holds.
    const struct {
        std::string file;
        int count;
    } cases[] = {
        {firstRecords(two, 44, "ends-after-spans.vlm"), 44},
        {copyOf("steel-400.vlm"), 11},         // "400" is not in the list without VekloVersio
        {copyOf("steel-400-shown.vlm"), 12},
        {path("does-not-exist.vlm"), 0},
        {firstRecords(two, 0, "empty.vlm"), 0},
        {firstRecords(two, 6, "six.vlm"), 6},
    };
    for (const auto& c : cases) {
        // Each case starts from a new project and an empty message script, because a failed
        // opening leaves behind the values it had already read.
        NewProject(*program);
        boxes().clear();
        boxes().expect(plat::MsgAnswer::Ok, english(1058) + " " + std::to_string(c.count));
        EXPECT_FALSE(open(c.file)) << c.file;
        ASSERT_EQ(boxes().shown().size(), 1u);
        EXPECT_EQ(boxes().shown()[0].request.icon, plat::MsgIcon::Exclamation);
        EXPECT_EQ(boxes().shown()[0].request.buttons, plat::MsgButtons::Ok);
        EXPECT_EQ(boxes().shown()[0].request.title, "Valmora");
    }
    EXPECT_EQ(english(1058), "Bad format of Valmora file at line:");

    // What was read before the fault stays: the file that ends after its spans
    // has set the span lengths and moved the windows.
    NewProject(*program);
    boxes().expect(plat::MsgAnswer::Ok);
    EXPECT_FALSE(open(cases[0].file));
    EXPECT_EQ(spans().jannemitta(0).text(), "4200");
    EXPECT_EQ(main().left(), 1500);
}

TEST_F(ProjectFile, WindowsBeyondSixteenBitsOpenAgainAtTheNearestPlace)
{
    // A second screen: a window right of or below 32767 twips, or left of
    // -32768, is saved as it stands and read back as near as 16 bits reach.
    main().move(37455, 1170);
    // The half twip shows that the save doesn't round. On reading, -40000.5 becomes -32768 and
    // 50000 becomes 32767, while a value within the range, such as 1170 above, is unchanged.
    spans().move(-40000.5, 50000);
    program->projectPath = path("far.vlm");
    ASSERT_TRUE(SaveProjectFile(*program));
    const auto saved = records(path("far.vlm"));
    // The vector counts from 0, so these are records 6 and 7 of the file.
    EXPECT_EQ(saved[5], "37455,1170");
    EXPECT_EQ(saved[6], "-40000.5,50000");
    NewProject(*program);
    ASSERT_TRUE(open(path("far.vlm")));
    EXPECT_EQ(main().left(), 32767);
    EXPECT_EQ(main().top(), 1170);
    EXPECT_EQ(spans().left(), -32768);
    EXPECT_EQ(spans().top(), 32767);

    // The results window of record 8.
    boxes().expect(plat::MsgAnswer::Ok, english(1046));
    ASSERT_TRUE(open(withRecord("four-spans-93.vlm", 8, "40000,-99999", "far-results.vlm")));
    plat::Form* results = &program->resultsWindow.form();
    ASSERT_TRUE(results && results->visible());
    EXPECT_EQ(results->left(), 32767);
    EXPECT_EQ(results->top(), -32768);
}

TEST_F(ProjectFile, APositionOutsideItsListOrAGreyedCheckBoxIsABadRecord)
{
    // Every stored list has an item selected and no stored check box is ever
    // greyed, so these are not files of the program: the reading stops there
    // as at any other bad record.
    const struct {
        std::size_t record;
        const char* value;
        const char* field;
    } cases[] = {
        {11, "-1", "levypaksuus"},    {16, "-1", "suhtkosteus"},    {18, "-1", "betonilaatu"},
        {19, "2", "maaritaviruma"},   {34, "-1", "sallittutaipuma"}, {35, "-1", "palonkestoaika"},
        {55, "-1", "kenttäsijainti"}, {56, "-1", "kenttäteräs"},     {57, "-1", "tukiteräs"},
        {60, "2", "muuta"},
    };
    for (const auto& c : cases) {
        NewProject(*program);
        boxes().clear();
        // The bad record itself isn't counted: a fault in record 11 is reported with 10.
        boxes().expect(plat::MsgAnswer::Ok, english(1058) + " " + std::to_string(c.record - 1));
        EXPECT_FALSE(open(withRecord("two-spans.vlm", c.record, c.value, "bad.vlm"))) << c.field;
        EXPECT_EQ(boxes().shown().size(), 1u) << c.field;
    }
    // The values the program writes open as before.
    ASSERT_TRUE(open(withRecord("two-spans.vlm", 19, "1", "creep.vlm")));
    EXPECT_EQ(main().maaritaviruma.value(), 1);
    // Position 0 is the first item of a list and valid; only -1, for nothing selected, was refused
    // above.
    ASSERT_TRUE(open(withRecord("two-spans.vlm", 35, "0", "no-fire.vlm")));
    EXPECT_EQ(spans().palonkestoaika(0).listIndex(), 0);
}

TEST_F(ProjectFile, AReadOnlyProjectIsNotSavedOver)
{
    // Read-only also for root, whom the file modes do not bind.
    const std::string file = copyOf("two-spans.vlm");
    const std::string before = files::readWholeFile(file);
    // Root could still open this file for writing, so the refusal can't rest on a failed open; the
    // missing write permission itself has to be noticed.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    program->projectPath = file;
    boxes().expect(plat::MsgAnswer::Ok, english(1011));
    EXPECT_FALSE(SaveProjectFile(*program));
    EXPECT_EQ(boxes().shown().at(0).request,
              (plat::MessageRequest{english(1011), plat::MsgButtons::Ok, plat::MsgIcon::Exclamation, "Valmora"}));
    EXPECT_EQ(files::readWholeFile(file), before);
    EXPECT_EQ(english(1011), "Insufficient rights to open the file.");
}

TEST_F(ProjectFile, SavesThroughALinkAndUnderTheLongestName)
{
    std::filesystem::create_directory(path("real"));
    const std::string target = path("real/slab.vlm");
    files::replaceFile(target, "old");
    std::filesystem::create_symlink(target, path("link.vlm"));
    program->projectPath = path("link.vlm");
    ASSERT_TRUE(SaveProjectFile(*program));
    // A save that put a new file in place of the given path would turn the link into a plain file.
    // The link must stay and the project must land in its target.
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.vlm")));
    EXPECT_EQ(records(target).at(0), "\"ValmoraEUR\"");

    // 251 letters and ".vlm" make 255 bytes, the usual longest file name on Linux. A temporary
    // file named by adding to this name would not fit.
    const std::string longest = path(std::string(251, 'p') + ".vlm");
    program->projectPath = longest;
    ASSERT_TRUE(SaveProjectFile(*program));
    // The first save creates the file and the second replaces it; both must work at this length.
    ASSERT_TRUE(SaveProjectFile(*program));
    ASSERT_TRUE(open(longest));
    // The three entries are the folder "real", the link and the long name. The iterator doesn't go
    // into subfolders, so slab.vlm isn't counted, and a temporary file left behind would make
    // four.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 3);
}

TEST_F(ProjectFile, SteelGrade400OpensWhileTheListHoldsIt)
{
    // The setting has to be in the file before NewProject and the opening. Without it, the same
    // project stops after 11 records.
    config.write("[Titles]\r\nVekloVersio=1\r\n");
    NewProject(*program);
    ASSERT_TRUE(open(copyOf("steel-400.vlm")));
    EXPECT_EQ(main().teräslaatu.text(), "400");
}

TEST_F(ProjectFile, AFileOfAnotherProgramIsRefusedAndChangesNothing)
{
    const auto before = fields();
    boxes().expect(plat::MsgAnswer::Ok, "The file is not a valid Valmora file!");
    EXPECT_FALSE(open(copyOf("other-program.vlm")));
    EXPECT_EQ(boxes().shown().at(0).request,
              (plat::MessageRequest{english(1000), plat::MsgButtons::Ok, plat::MsgIcon::Critical, "Valmora"}));
    // Unlike a bad record further on, which leaves the earlier values in the windows, a foreign
    // file must be turned away before any field is set.
    EXPECT_EQ(join(fields()), join(before));
}

TEST_F(ProjectFile, ResultsShownAtSavingAreDesignedAgainAndEnableTheirItems)
{
    WindowMenus* mainMenus = MenusOf(*program, MainWindowKind::Main);
    WindowMenus* spanMenus = MenusOf(*program, MainWindowKind::Span);
    ASSERT_TRUE(mainMenus && spanMenus);
    // The order is the Windows item of the main and the span window, then the Design item of the
    // same two. The vectors compared below rely on it.
    const auto items = [&] {
        return std::vector<bool>{mainMenus->windows(1).enabled(), spanMenus->windows(1).enabled(),
                                 mainMenus->design(4).enabled(), spanMenus->design(4).enabled()};
    };
    EXPECT_EQ(items(), std::vector<bool>(4, false));

    // Only the difference from this count matters: opening a project saved with its results shown
    // adds one busy period, and opening one without them adds none.
    const int busy = services.desk().busyCount();
    // The project fails on bond: the run leaves the Resistances items off.
    boxes().expect(plat::MsgAnswer::Ok, english(1046));
    ASSERT_TRUE(open(copyOf("four-spans-93.vlm")));
    EXPECT_EQ(items(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(services.desk().busyCount(), busy + 1);
    EXPECT_EQ(services.desk().screenPointer(), plat::MousePointer::Default);
    // The results window stands where it stood at saving (record 8).
    plat::Form* results = &program->resultsWindow.form();
    ASSERT_TRUE(results && results->visible());
    EXPECT_EQ(results->left(), 4500);
    EXPECT_EQ(results->top(), 4500);
    // Profile 93, which the window offers no button for.
    EXPECT_TRUE(main().liittolevy(1).value());
    EXPECT_EQ(program->sheetProfile, 1);
    EXPECT_EQ(program->spanCount, 4);
    EXPECT_EQ(spans().LCPM(2).text(), "400");

    ASSERT_TRUE(open(copyOf("two-spans.vlm")));
    // Opening a project without results must also switch off the items that the previous project
    // had enabled.
    EXPECT_EQ(items(), std::vector<bool>(4, false));
    EXPECT_EQ(services.desk().busyCount(), busy + 1);
    EXPECT_FALSE(main().liittolevy(1).value());
}

TEST_F(ProjectFile, TextFieldsRefuseQuotesAndLineBreaks)
{
    ASSERT_TRUE(plat::user::replaceText(main().lisäteräs, "5\"00"));
    EXPECT_EQ(main().lisäteräs.text(), "500");
    // The beep belongs to the user's input. The setText call with quotes below adds none, so the
    // count reaches 2 only after the second replaceText.
    EXPECT_EQ(services.desk().beeps(), 1);
    // A pasted or set text loses its quotes, and the span's own handling still
    // copies it to the other spans (the loads are the same for all by default).
    main().aukkoja(1).setValue(true);
    spans().hyötykuorma(0).setText("\"2.5\"");
    EXPECT_EQ(spans().hyötykuorma(0).text(), "2.5");
    EXPECT_EQ(spans().hyötykuorma(1).text(), "2.5");
    ASSERT_TRUE(plat::user::replaceText(spans().laatanpaksuus(0), "1\"60"));
    EXPECT_EQ(spans().laatanpaksuus(0).text(), "160");
    EXPECT_EQ(spans().laatanpaksuus(1).text(), "160");
    EXPECT_EQ(services.desk().beeps(), 2);
    main().työtuki.setText("\"2.10");
    EXPECT_EQ(main().työtuki.text(), "2.10");

    // A pasted text of several lines loses its line breaks: a record is one
    // line, and the saved project opens again whole.
    spans().jannemitta(0).setText("42\r\n00");
    main().tukileveys.setText("5\n0");
    EXPECT_EQ(spans().jannemitta(0).text(), "4200");
    EXPECT_EQ(main().tukileveys.text(), "50");
    program->projectPath = path("pasted.vlm");
    ASSERT_TRUE(SaveProjectFile(*program));
    NewProject(*program);
    // The path is set again after NewProject, as OpenProjectFile takes its file from there.
    program->projectPath = path("pasted.vlm");
    ASSERT_TRUE(OpenProjectFile(*program));
    EXPECT_EQ(spans().jannemitta(0).text(), "4200");
    EXPECT_EQ(main().tukileveys.text(), "50");
}

TEST_F(ProjectFile, AFailedSaveIsReportedAndLeavesTheOldFile)
{
    const std::string file = path("kept.vlm");
    files::replaceFile(file, "the old project");

    // Files may grow to 100 bytes only: the write fails as on a full disk.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    rlimit small = old;
    small.rlim_cur = 100;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead, and the program can report it.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    program->projectPath = file;
    boxes().expect(plat::MsgAnswer::Cancel, english(1008));
    const bool saved = SaveProjectFile(*program);
    // The limit and the signal handler are put back before any check, so the checks and the test's
    // own output don't run under the 100 byte limit. The result waits in a variable until then.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved);
    EXPECT_EQ(files::readWholeFile(file), "the old project");
    // The old file is the only entry, so the failed save left no partial file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);

    // Into a folder that does not exist.
    program->projectPath = path("no/such.vlm");
    // A folder that can't be found has its own message, 1010, apart from the 1008 of a failed
    // write.
    boxes().expect(plat::MsgAnswer::Ok, english(1010));
    EXPECT_FALSE(SaveProjectFile(*program));
}
