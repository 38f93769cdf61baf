/*
 * Exercises the profile reader and writer (readInt, readText, writeText) against real files on
 * disk, and settingsFilePath against environment variables. The fixture tests put raw bytes in
 * place, call the functions through a path, and then compare either the returned value or the
 * whole file byte for byte. Each of them works in a folder of its own that is removed before and
 * after, so no test depends on what another one wrote. The settings path test stands outside the
 * fixture because it touches process-wide environment variables and no files.
 */
#include "platform/profile/Profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace plat::profile;
namespace fs = std::filesystem;

namespace {

class ProfileFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps parallel runs apart, and the test name keeps the tests of one
        // process apart.
        dir_ = fs::temp_directory_path() / ("valmora-profile-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Only the name is set up here: neither dir_ nor "sub" exists until a test creates it, so
        // writeText can be tested on a path whose folders are missing.
        fs::remove_all(dir_);
        path_ = (dir_ / "sub" / "VMEURO.INI").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    void writeFile(const std::string& content)
    {
        // Binary mode here and in readFile keeps line ends untranslated, which the comparisons of
        // \n and \r\n rely on.
        fs::create_directories(fs::path(path_).parent_path());
        std::ofstream(path_, std::ios::binary) << content;
    }
    std::string readFile() const
    {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path dir_;
    std::string path_;
};

}  // namespace

TEST_F(ProfileFile, MissingFileSectionOrKeyGivesTheDefault)
{
    // No file exists yet; after writeFile the same default must come back for a missing key and
    // then for a missing section.
    EXPECT_EQ(readInt(path_, "Position", "StartupX", 100), 100);
    EXPECT_EQ(readText(path_, "Titles", "Rname", "", 80), "");
    writeFile("[Position]\nStartupY=7\n");
    EXPECT_EQ(readInt(path_, "Position", "StartupX", 100), 100);
    EXPECT_EQ(readInt(path_, "Lang", "Language", 5), 5);
    EXPECT_EQ(readText(path_, "Dimensioning", "SteelStrength", "500", 100), "500");
}

TEST_F(ProfileFile, NamesCompareWithoutCaseAndValuesAreTrimmed)
{
    writeFile("; a comment\r\n[position]\r\nstartupx= 1500\r\n[Titles]\r\nPostCode=  00100  \r\nHoles=3 spans\r\nBad=abc\r\n");
    EXPECT_EQ(readInt(path_, "Position", "StartupX", 0), 1500);
    EXPECT_EQ(readText(path_, "TITLES", "Postcode", "", 20), "00100");
    // A number is read from the leading digits, so "3 spans" gives 3. A key that is present but
    // has no digits gives 0, not the default of 1.
    EXPECT_EQ(readInt(path_, "Titles", "Holes", 1), 3);
    EXPECT_EQ(readInt(path_, "Titles", "Bad", 1), 0);
}

TEST_F(ProfileFile, BufferSizeCutsToOneLessCharacter)
{
    writeFile("[Titles]\nTele=" + std::string(40, '5') + "\nPostcode=" + std::string(25, 'x') +
              "\nRname=Jääskeläinen\n");
    // The size counts a terminator, as for a C buffer: 30 leaves 29 characters.
    EXPECT_EQ(readText(path_, "Titles", "Tele", "", 30), std::string(29, '5'));
    EXPECT_EQ(readText(path_, "Titles", "Postcode", "", 20), std::string(19, 'x'));
    // The limit counts characters, not UTF-8 bytes: size 6 leaves 5 characters, and "Jääsk" takes
    // 7 bytes.
    EXPECT_EQ(readText(path_, "Titles", "Rname", "", 6), "Jääsk");
    // The default is cut in the same way as a stored value.
    EXPECT_EQ(readText(path_, "Titles", "Missing", "abcdef", 4), "abc");
}

TEST_F(ProfileFile, WritingCreatesFileSectionAndKeyAndKeepsOtherLines)
{
    // The leading space belongs to the value and is stored, although reading trims it.
    EXPECT_TRUE(writeText(path_, "Position", "StartupX", " 100"));
    EXPECT_TRUE(writeText(path_, "Lang", "Language", "5"));
    EXPECT_EQ(readFile(), "[Position]\nStartupX= 100\n[Lang]\nLanguage=5\n");

    writeFile("; kept\n[Position]\nStartupX=1\n\n# other\n[Titles]\nPostcode=1\nOther=x\n");
    // The section is found without regard to case and its header keeps its spelling, while the
    // key's line takes the spelling of the caller.
    EXPECT_TRUE(writeText(path_, "position", "STARTUPX", " 250"));
    EXPECT_TRUE(writeText(path_, "Titles", "PostCode", "02100"));
    // A new key goes after the last key of its section, ahead of the blank line and comment that
    // follow.
    EXPECT_TRUE(writeText(path_, "Position", "StartupY", " 300"));
    EXPECT_EQ(readFile(),
              "; kept\n[Position]\nSTARTUPX= 250\nStartupY= 300\n\n# other\n[Titles]\nPostCode=02100\nOther=x\n");
    EXPECT_EQ(readInt(path_, "Position", "StartupX", 0), 250);
    // No temporary file is left beside it.
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(fs::path(path_).parent_path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(ProfileFile, WindowsLineEndsStayWindowsLineEnds)
{
    writeFile("[Lang]\r\nLanguage=1\r\n");
    EXPECT_TRUE(writeText(path_, "Lang", "Language", "13"));
    // The added section and key also take the \r\n already used in the file.
    EXPECT_TRUE(writeText(path_, "Titles", "Holes", " 2"));
    EXPECT_EQ(readFile(), "[Lang]\r\nLanguage=13\r\n[Titles]\r\nHoles= 2\r\n");
}

TEST_F(ProfileFile, AWriteKeepsTheFilesModeAndLinkAndLeavesAReadOnlyFile)
{
    // A settings file kept from other users, behind a link to a folder of its
    // own: the file the link names is written and keeps its mode.
    fs::create_directories(dir_ / "kept");
    const std::string kept = (dir_ / "kept" / "VMEURO.INI").string();
    std::ofstream(kept, std::ios::binary) << "[Lang]\nLanguage=1\n";
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directories(fs::path(path_).parent_path());
    fs::create_symlink(kept, path_);
    EXPECT_TRUE(writeText(path_, "Lang", "Language", "5"));
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(readFile(), "[Lang]\nLanguage=5\n");
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Read-only, it is not written.
    fs::permissions(kept, fs::perms::owner_read);
    EXPECT_FALSE(writeText(path_, "Lang", "Language", "9"));
    EXPECT_EQ(readFile(), "[Lang]\nLanguage=5\n");
    // Counted in the link's target folder: one entry means no temporary file was left there.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "kept"), fs::directory_iterator()), 1);
}

TEST_F(ProfileFile, APipeInThePlaceOfTheFileReadsAsMissingAndStaysAPipe)
{
    // Nothing writes into the pipe: a read that waited on it would not return.
    fs::create_directories(fs::path(path_).parent_path());
    ASSERT_EQ(::mkfifo(path_.c_str(), 0644), 0);
    EXPECT_EQ(readInt(path_, "Titles", "Holes", 7), 7);
    EXPECT_EQ(readText(path_, "Lang", "Language", "5", 100), "5");
    EXPECT_FALSE(writeText(path_, "Lang", "Language", "9"));
    EXPECT_TRUE(fs::is_fifo(path_));
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path_).parent_path()), fs::directory_iterator()), 1);
}

TEST_F(ProfileFile, TextsInTheWindowsCodePageAreReadAsSuch)
{
    // Written by an older installation: ä, ö and € as single bytes, beside a
    // UTF-8 value written since.
    writeFile("[Titles]\nRname=M\xE4kel\xE4 \x80\nFname=Ty\xF6 Oy\nAddress=Katu 1 \xC3\xA4\n");
    EXPECT_EQ(readText(path_, "Titles", "Rname", "", 80), "Mäkelä €");
    // The cut comes after conversion: size 4 leaves the three characters "Mäk".
    EXPECT_EQ(readText(path_, "Titles", "Rname", "", 4), "Mäk");
    EXPECT_EQ(readText(path_, "Titles", "Fname", "", 80), "Työ Oy");
    EXPECT_EQ(readText(path_, "Titles", "Address", "", 80), "Katu 1 ä");
    // A rewrite keeps the other lines as they are and writes UTF-8.
    EXPECT_TRUE(writeText(path_, "Titles", "Fname", "Työ Oy"));
    // Only the Fname line changes, from \xF6 to \xC3\xB6; Rname keeps its single bytes, so one
    // file can hold both encodings.
    EXPECT_EQ(readFile(), "[Titles]\nRname=M\xE4kel\xE4 \x80\nFname=Ty\xC3\xB6 Oy\nAddress=Katu 1 \xC3\xA4\n");
    EXPECT_EQ(readText(path_, "Titles", "Fname", "", 80), "Työ Oy");
}

TEST(SettingsPath, FollowsTheConfigurationFolder)
{
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied before the first setenv, because changing the environment may invalidate the pointer
    // from getenv.
    std::string keep = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(settingsFilePath(), "/tmp/cfg/valmora/VMEURO.INI");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(settingsFilePath(), "/home/u/.config/valmora/VMEURO.INI");
    if (saved)
        setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
}
