/*
 * Fills a two-tab form from the stored contact details and the current language, and applies both
 * when OK is pressed on either tab. Both OK buttons run MuutaAsetukset, which copies the boxes
 * into p.designer, settles a change of language and ends in CloseAndStore; the Cancel buttons only
 * close the form. A new language goes into p.languageBase before ReloadMainWindows runs, so the
 * rebuilt windows can take their texts from it. Code that runs after the unloading works through a
 * reference to the Program taken beforehand.
 */
#include "ui/yhteys.h"

#include "ui/DesignData.h"
#include "program/FileMessages.h"
#include "ui/ProjectFile.h"
#include "files/Settings.h"
#include "platform/locale/Format.h"
#include "platform/text/Catalogue.h"
#include "program/Program.h"
#include "ui/Shell.h"
#include "ui/liittolev.h"

#include <exception>
#include <optional>

namespace vm {

namespace {

// The catalogue entry (in the Finnish block, whatever the language) that says
// how many languages the list offers.
constexpr int languageCountId = 1009;
// The texts of the languages' names begin at this offset.
constexpr int firstLanguageName = 10;

// Returns 0 when the count entry is absent, contains a character other than a digit, or exceeds
// 100. Otherwise the count is cut at the first missing name: with base 5, a written count of 4 and
// names at 5010 to 5012 only, the result is 3.
int offeredLanguages(short languageBase)
{
    if (!plat::text::contains(languageCountId))
        return 0;
    const std::string written = plat::trim(plat::text::lookup(languageCountId));
    int count = 0;
    for (const char c : written) {
        if (c < '0' || c > '9')
            return 0;
        count = count * 10 + (c - '0');
        // Tested after each digit, so a long row of digits ends here before it can overflow the
        // int.
        if (count > 100)
            return 0;
    }
    // Only languages whose name the catalogue holds.
    int named = 0;
    while (named < count && plat::text::contains(languageBase * 1000 + firstLanguageName + named))
        ++named;
    return named;
}

// Places of the rows of the contact tab (twips within the tab control).
constexpr double labelLeft = 120;
constexpr double boxLeft = 1800;
constexpr double boxWidth = 2655;
constexpr double firstRow = 540;
constexpr double rowStep = 360;
constexpr double buttonLeft = 4530;
constexpr double buttonWidth = 900;

// Row 3, for example, has its top at 540 + 3 * 360 = 1620. The label sits 30 lower than the box
// and ends 60 short of it.
void placeRow(plat::Label& label, plat::TextBox& box, int row, double width, int maxLength)
{
    const double top = firstRow + row * rowStep;
    label.move(labelLeft, top + 30, boxLeft - labelLeft - 60, 255);
    box.move(boxLeft, top, width, 285);
    box.setMaxLength(maxLength);
}

void placeButtons(plat::CommandButton& ok, plat::CommandButton& cancel)
{
    ok.move(buttonLeft, firstRow, buttonWidth, 375);
    cancel.move(buttonLeft, firstRow + 480, buttonWidth, 375);
}

}  // namespace

// The controls are built on the pages of SSTab1, so SSTab1 must stay declared ahead of them in the
// class: members are constructed in the order of declaration, whatever order is written here.
yhteys::yhteys(Program& program)
    : SSTab1(*this, 2),
      Label2(SSTab1.page(0)), nim(SSTab1.page(0)), Label3(SSTab1.page(0)), firma(SSTab1.page(0)),
      Label7(SSTab1.page(0)), os(SSTab1.page(0)), Label8(SSTab1.page(0)), posti(SSTab1.page(0)),
      Label9(SSTab1.page(0)), postipaikka(SSTab1.page(0)), Label10(SSTab1.page(0)), puh(SSTab1.page(0)),
      Command1(SSTab1.page(0)), Command2(SSTab1.page(0)),
      Label1(SSTab1.page(1)), Combo1(SSTab1.page(1), plat::ComboBox::Style::List), Command3(SSTab1.page(1)),
      Command4(SSTab1.page(1)),
      program_(program)
{
    setClientSize(5595, 2985);
    SSTab1.move(60, 60, 5475, 2865);

    placeRow(Label2, nim, 0, boxWidth, 80);
    placeRow(Label3, firma, 1, boxWidth, 80);
    placeRow(Label7, os, 2, boxWidth, 80);
    placeRow(Label8, posti, 3, 1215, 20);
    placeRow(Label9, postipaikka, 4, boxWidth, 80);
    placeRow(Label10, puh, 5, boxWidth, 0);
    placeButtons(Command1, Command2);

    Label1.move(labelLeft, firstRow + 60, boxLeft - labelLeft - 60, 255);
    Combo1.move(boxLeft, firstRow, boxWidth, 315);
    placeButtons(Command3, Command4);

    SSTab1.setCurrentTab(1);

    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command4.onClick = [this] { Command4_Click(); };
    onLoad = [this] { Form_Load(); };
}

yhteys::~yhteys() = default;

void yhteys::Form_Load()
{
    Program& p = program_;
    LoadDialogTexts();
    // Read again at each load, so the boxes show what was last stored, and whatever p.designer
    // held before is replaced.
    p.designer = files::ReadContactDetails();
    nim.setText(p.designer.name);
    firma.setText(p.designer.firm);
    os.setText(p.designer.street);
    posti.setText(p.designer.postcode);
    postipaikka.setText(p.designer.town);
    puh.setText(p.designer.phone);
    liittolev& main = p.mainWindow.get();
    move(main.left(), main.top());
}

void yhteys::LoadDialogTexts()
{
    Program& p = program_;
    setCaption(p.Text(910));
    SSTab1.setTabCaption(0, p.Text(928));
    SSTab1.setTabCaption(1, p.Text(929));

    // Emptied first, because a second call would otherwise append the names to those already
    // listed.
    Combo1.clear();
    const int count = offeredLanguages(p.languageBase);
    for (int e = 0; e < count; ++e)
        Combo1.addItem(p.Text(firstLanguageName + e));
    // A language the list does not offer (German, from a hand-edited settings
    // file) leaves the list without a choice; OK then keeps that language.
    const int entry = (p.languageBase - 1) / 4;
    // Base 5 selects entry 1. Base 3 fails the remainder test, and base 9 gives entry 2, which
    // lies outside a list of two; both of these end as -1.
    Combo1.setListIndex((p.languageBase - 1) % 4 == 0 && entry >= 0 && entry < count ? entry : -1);

    Command3.setCaption(p.Text(926));
    Command1.setCaption(p.Text(926));
    Command4.setCaption(p.Text(925));
    Command2.setCaption(p.Text(925));
    Label2.setCaption(p.Text(920));
    Label7.setCaption(p.Text(921));
    Label8.setCaption(p.Text(922));
    Label9.setCaption(p.Text(923));
    Label10.setCaption(p.Text(924));
    Label1.setCaption(p.Text(927));
    Label3.setCaption(p.Text(930));
}

// The inverse of the entry worked out in LoadDialogTexts: entry 2 gives 2 * 4 + 1 = 9. Without a
// choice the current base comes back, which MuutaAsetukset takes as no change.
short yhteys::ChosenLanguage() const
{
    const int entry = Combo1.listIndex();
    return entry < 0 ? program_.languageBase : static_cast<short>(entry * 4 + 1);
}

void yhteys::MuutaAsetukset()
{
    Program& p = program_;
    const short chosen = ChosenLanguage();
    p.designer.name = nim.text();
    p.designer.firm = firma.text();
    p.designer.street = os.text();
    p.designer.postcode = posti.text();
    p.designer.town = postipaikka.text();
    p.designer.phone = puh.text();

    if (chosen == p.languageBase) {
        CloseAndStore();
        return;
    }

    const plat::MsgAnswer answer = p.services.msgBox(p.Text(1020), plat::MsgButtons::YesNoCancel,
                                                     plat::MsgIcon::Question, p.Text(1021));
    // After Yes the language is already set by SaveWorkFirst; the No branch has to set it itself.
    // Any other answer leaves the dialog open and the main windows as they are.
    if (answer == plat::MsgAnswer::Yes) {
        if (!SaveWorkFirst(chosen))
            return;
    } else if (answer == plat::MsgAnswer::No) {
        p.languageBase = chosen;
    } else {
        return;
    }
    ReloadMainWindows(p);
    CloseAndStore();
}

// The language changes only once the project has been written, so each false return leaves
// p.languageBase as it was.
bool yhteys::SaveWorkFirst(short newLanguage)
{
    Program& p = program_;
    if (!p.projectPath.empty()) {
        // Work that could not be written is not thrown away by the rebuild.
        if (!SaveProjectFile(p))
            return false;
        p.languageBase = newLanguage;
        return true;
    }

    std::string chosen;
    try {
        short mode = files::SaveAction;
        const std::optional<std::string> name = ChooseProjectFile(p, CmDialog1, this, mode);
        if (!name)
            return false;
        chosen = *name;
    } catch (const std::exception&) {
        // An exception while the file is being chosen counts as a stop by the user.
        return false;
    }
    // SaveProjectFile is handed only the program, so the chosen path must be in place before the
    // call. After a failure it is cleared again, and the next attempt asks for a name once more.
    p.projectPath = chosen;
    if (!SaveProjectFile(p)) {
        p.projectPath.clear();
        return false;
    }
    RememberProjectFolder(p, chosen);
    p.languageBase = newLanguage;
    return true;
}

void yhteys::CloseAndStore()
{
    // The dialog may be gone once it is unloaded: only the program is used
    // after that.
    Program& p = program_;
    hide();
    unload();
    files::WriteContactDetails(p.designer);
}

void yhteys::Command1_Click() { MuutaAsetukset(); }

void yhteys::Command2_Click()
{
    hide();
    unload();
}

void yhteys::Command3_Click()
{
    // Taken before MuutaAsetukset, which may unload the form. The recount follows every outcome,
    // including a cancelled question.
    Program& p = program_;
    MuutaAsetukset();
    RecountSpans(p);
}

void yhteys::Command4_Click() { Command2_Click(); }

}  // namespace vm
