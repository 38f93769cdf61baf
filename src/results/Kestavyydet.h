#pragma once
// The resistances window: for every span of the last design run its bending
// resistance, bending stiffness, vertical shear resistance and the share of
// the bond resistance in use, and the bending resistance over each inner
// support between them. It reads the run's records when it loads and copies
// its table to the clipboard.
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"

namespace vm {

class Program;

class Kestävyydet : public plat::Form {
public:
    explicit Kestävyydet(Program& program);
    ~Kestävyydet() override;

    // Edit: item 0 copies the values, item 1 the table.
    plat::Menu mnuEdit;
    plat::MenuItem& mnuE(int index) { return mnuEdit(index); }

    plat::ControlArray<plat::Label> Jännek;     // (j) span heads, 0 to 3
    plat::ControlArray<plat::Label> Tuki;       // (j) inner support heads, 0 to 2
    plat::ControlArray<plat::Label> kesText;    // (r) row labels, 0 to 3
    plat::ControlArray<plat::Label> LMud;       // (j) bending resistance of the span
    plat::ControlArray<plat::Label> LMudTuki;   // (j) bending resistance over inner support j
    plat::ControlArray<plat::Label> Leikd;      // (j) bending stiffness
    plat::ControlArray<plat::Label> LVcu;       // (j) shear resistance
    plat::ControlArray<plat::Label> tartunta;   // (j) bond in use
    plat::ControlArray<plat::Label> yksikko;    // (r) units
    plat::ControlArray<plat::Line> Tukiviiva;   // (j) rules of the support columns
    plat::Line Line1;
    plat::CommandButton Command1;   // OK

    // Edit > Copy Values and Edit > Copy.
    void ResistancesValuesCopy();
    void ResistancesTableCopy();
    void Command1_Click();

private:
    void Form_Load();
    void SetTexts();
    void LayoutForSpans();
    void FillValues();
    // The cells of row r (0 to 3) as both copies give them: span and support
    // columns alternate, the support cells of rows 1 to 3 empty.
    std::vector<std::string> RowCells(int r);

    Program& program_;
};

}  // namespace vm
