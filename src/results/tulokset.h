#pragma once
// The results window: the chart of admissible spans per span and criterion
// with its values, the support omegas and reactions, the reinforcement names
// and anchorage lengths, the props during casting, the status of every span,
// the buttons to the inputs that a failing design most often needs changed,
// and the report button. A design run lays its chart out while the window is
// hidden and then shows its result in it.
#include "calc/DesignCalculation.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <array>
#include <memory>

namespace vm {

class Program;
struct WindowMenus;

class tulokset : public plat::Form {
public:
    explicit tulokset(Program& program);
    ~tulokset() override;

    Program& program() { return program_; }

    // Bottom bar: the status strip, the change buttons and the report button.
    plat::Panel3D Panel3D1;
    plat::Panel3D mitoitustilanne;
    plat::Label Label13;                          // "Situation:"
    plat::ControlArray<plat::Panel3D> stPnl;      // (s): status of span s
    plat::Panel3D Panel3D2;
    plat::CommandButton raporttiCmd;
    plat::Panel3D Panel3D3;
    plat::Label Label9;                           // "Change:"
    plat::CommandButton Command3;                 // concrete strength
    plat::CommandButton Command2;                 // span reinforcement
    plat::CommandButton Command1;                 // support reinforcement

    // The cross-section picture of the print layout, hidden on the screen.
    plat::ControlArray<plat::PictureBox> laattakuva;
    plat::Label Huomatus;
    plat::Label KenttaTeras;
    plat::Label Paloteräs;
    plat::Label Tukiteräs;

    // Fixed captions and rules of the chart.
    plat::Label Label5;                           // "Span length"
    plat::Label Label7;                           // hidden
    plat::Line Line4;                             // hidden
    plat::ControlArray<plat::Label> Label1;       // (r): row captions
    plat::Label Label6;                           // "Propping/ Spacing"
    plat::Label Kontrollio;                       // "Sup.omega"
    plat::Label Label12;                          // "Sup.react."
    plat::Label Label8;                           // "Additional reinforc."
    plat::Label Label10;                          // "Anchorage length [mm]"
    plat::Label Label17;                          // "Colours:"
    plat::Label Label11;                          // blue legend square
    plat::Label Label14;
    plat::Label Label15;                          // green legend square
    plat::Label Label16;
    plat::Line Line2;
    plat::Line Line3;
    plat::ControlArray<plat::Line> Line1;

    // The chart. Rows r: 0 bending, 1 deflection, 2 shear, 3 bond, 4 fire.
    plat::ControlArray<plat::Line> viiva;               // (k): support line k
    plat::ControlArray<plat::Line> jannemittaviiva;     // (s): dimension line of span s
    plat::ControlArray<plat::Label> jannemitta;         // (s): span length
    plat::ControlArray<plat::Label> tukiText;           // (j): "Support j+1"
    plat::ControlArray<plat::Shape> jatkopalkki1;       // green bars, see greenBarIndex (behind the blue ones)
    plat::ControlArray<plat::Shape> nollapalkki;        // (5s + r): blue bars
    plat::ControlArray<plat::Label> Label2;             // (5s + r): blue bar values
    plat::ControlArray<plat::Label> Label3;             // green bar values
    plat::ControlArray<plat::Label> muutos;             // (5s + r): change labels on the blue bars
    plat::ControlArray<plat::Label> työtuki;            // (s): prop spacing
    plat::ControlArray<plat::PictureBox> nuoli;         // (0 to 30): prop arrows
    plat::ControlArray<plat::Label> Omega;              // (j): omega of inner support j
    plat::ControlArray<plat::Label> tukivoima;          // (k): reaction of support k
    plat::ControlArray<plat::Label> kentta;             // (s): span bar name
    plat::ControlArray<plat::Label> kf;                 // (s): its sign phi
    plat::ControlArray<plat::Label> kenttatartunta;     // (s): its anchorage length
    plat::ControlArray<plat::Label> tuki;               // (j): support bar name
    plat::ControlArray<plat::Label> tf;                 // (j): its sign phi
    plat::ControlArray<plat::Label> tukitartunta;       // (j): its anchorage length

    // The green bar of row r on side `side` of span s (side 0 the only side of
    // the first and last span).
    static int greenBarIndex(int span, int row, int side);
    // The row of a green bar index.
    static int greenBarRow(int index);

    // Arranges the chart for the span count, the span lengths and the bar
    // names of the fields and clears every result shown in it; disables the
    // report commands. Before every design run, with the window hidden.
    void LayoutResultsChart(const calc::DesignFields& fields);
    // Shows a run's result as far as the run got: the captions, the chart
    // steps in the order of the run, the status of each span, and for a run
    // that calculated every span its summary (props, reactions, the report
    // and Resistances commands).
    void ShowDesignResult(const calc::DesignResult& result);
    // The bars and value labels of one chart step.
    void chartStep(const calc::ChartStep& step);
    // The props during casting of a designed slab: spacing under each span and
    // an arrow for each prop (31 at most).
    void ShowCastingProps(const calc::CastingProps& props, int spanCount);

    // File > Print (Ctrl+R); the report button does the same.
    plat::MenuItem& printItem();

    // Handlers.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void raporttiCmd_Click();

    // The bar lengths (twips) of the last run, element k + 3c + 15i for pass
    // k, criterion c and span i.
    std::array<double, 60> barWidths{};

private:
    void Form_Load();
    void createChart();
    void placeProp(int& counter, double x);
    void showSupport(const calc::SupportShown& support);
    void showSummary(const calc::DesignResult& result);

    Program& program_;
    std::unique_ptr<WindowMenus> menus_;
};

}  // namespace vm
