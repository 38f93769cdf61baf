#pragma once
// The span data window: one column of inputs per span (one to four), the
// same-for-all-spans check boxes, a reinforcement frame per span and per inner
// support, the distance of the span bars and the Run button. Its controls are
// the only copy of the span data.
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace vm {

class Program;

class mitoitus : public plat::Form {
public:
    explicit mitoitus(Program& program);
    ~mitoitus() override;

    Program& program() { return program_; }

    // The rows of the same-for-all check boxes.
    enum Row {
        SpanLengthRow = 0,      // jannemitta
        LiveLoadRow = 1,        // hyötykuorma
        LongTermShareRow = 2,   // pitkäaikaisosuus
        ScreedRow = 3,          // pintalaatanpaksuus
        FireLoadRow = 4,        // palokuorma
        ThicknessRow = 5,       // laatanpaksuus
        DeflectionRow = 6,      // sallittutaipuma
        FireTimeRow = 7,        // palonkestoaika
        BondLengthRow = 8,      // LCPM
    };

    // Top panel with the column headers.
    plat::Panel3D ylaPnl;
    plat::ControlArray<plat::Panel3D> sarakePnls;   // (k): "Span 1" to "Span 4"
    plat::ControlArray<plat::Label> riviLbl;        // (r): the row labels, by row of the table
    plat::ControlArray<plat::Label> yksikköLbl;     // (10 * k + r): the unit labels of column k

    // Span columns, k = 0 to 3.
    plat::ControlArray<plat::TextBox> jannemitta;
    plat::ControlArray<plat::ComboBox> laatanpaksuus;
    plat::ControlArray<plat::TextBox> hyötykuorma;
    plat::ControlArray<plat::TextBox> pitkäaikaisosuus;
    plat::ControlArray<plat::UpDown> Spin2;
    plat::ControlArray<plat::ComboBox> pintalaatanpaksuus;
    plat::ControlArray<plat::ComboBox> sallittutaipuma;
    plat::ControlArray<plat::ComboBox> palonkestoaika;
    plat::ControlArray<plat::TextBox> palokuorma;
    plat::ControlArray<plat::TextBox> LCPM;

    plat::Line Line1;
    plat::CheckBox muuta;

    // Same-for-all column.
    plat::ControlArray<plat::Panel3D> samatPnls;   // (0): "Same"
    plat::Frame samaFrm;
    plat::ControlArray<plat::CheckBox> samatChk;   // (0) to (8), by Row

    // Additional reinforcement.
    plat::Panel3D lisaPnl;
    plat::ControlArray<plat::Frame> Frame3D1;      // span frames (k)
    plat::ControlArray<plat::Panel3D> kenttäYlaPnl;
    plat::ControlArray<plat::Panel3D> kenttäAlaPnl;
    plat::ControlArray<plat::ComboBox> kenttäteräs;
    plat::ControlArray<plat::ComboBox> kenttänimi;
    plat::ControlArray<plat::Frame> Frame3D2;      // support frames (j)
    plat::ControlArray<plat::Panel3D> tukiYlaPnl;
    plat::ControlArray<plat::Panel3D> tukiAlaPnl;
    plat::ControlArray<plat::ComboBox> tukiteräs;
    plat::ControlArray<plat::ComboBox> tukinimi;
    plat::ControlArray<plat::Label> alueLbl;       // "mm^2": (k) span frames, (10 + j) support frames
    plat::ControlArray<plat::Label> nimiLbl;       // "Ø cc's": (k) span frames, (10 + j) support frames

    // Action frame.
    plat::Panel3D toimintaPnl;
    plat::Frame Frame3D3;
    plat::ComboBox kenttäsijainti;
    plat::Label kenttäsijaintiLbl;
    plat::CommandButton Command3D1;   // Run

    // Handlers (also run by code that sets the controls).
    void SpanInputChanged(int row, int span);
    void samatChk_Click(int row);
    void palonkestoaika_Click(int span);
    void kenttänimi_Click(int span);
    void kenttäteräs_Click(int span);
    void tukinimi_Click(int support);
    void tukiteräs_Click(int support);
    void Spin2_DownClick(int span);
    void Spin2_UpClick(int span);
    void muuta_Click();
    void Command3D1_Click();

    // A span column that the layout shows again takes the value of span 1 in
    // every row whose same-for-all box is ticked; the other rows keep what
    // the column held.
    void TakeSharedValues(int span);

private:
    void Form_Load();
    // Copies the value of a row from one span to the other used spans.
    void CopyRow(int row, int fromSpan);
    void CopyValue(int row, int fromSpan, int toSpan);
    // The long-term share after a step: the new text, or a message when the
    // box holds no number.
    void StepLongTermShare(int span, bool up);

    Program& program_;
};

}  // namespace vm
