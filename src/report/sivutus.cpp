#include "report/sivutus.h"

#include "results/tulokset.h"
#include "program/Program.h"

namespace vm {

using plat::Colour;

namespace {

// A panel as the container of the controls inside it.
plat::Container& container(plat::Panel3D& panel) { return panel; }

}  // namespace

sivutus::sivutus(Program& program)
    : Panel3D1(*this), Panel3D2(container(Panel3D1)), Label1(Panel3D2), sivu(Panel3D2), Command1(Panel3D1), program_(program)
{
    // Unlike the other windows it keeps the desktop's ordinary frame.
    setBorderStyle(BorderStyle::Sizable);
    setMinButton(true);
    setMaxButton(true);
    setShowInTaskbar(true);
    setFont(plat::Font{"MS Sans Serif", 8.25, true});
    setBackColour(Colour::white());
    setClientSize(3975, 1335);

    Panel3D1.move(0, 0, 3975, 1335);
    Panel3D2.move(120, 120, 3735, 735);
    Label1.move(240, 240, 1335, 255);
    Label1.setBackStyle(plat::BackStyle::Transparent);
    sivu.move(2040, 240, 735, 255);
    sivu.setBorderStyle(plat::BorderStyle::Single);
    Command1.move(1320, 900, 1215, 375);

    onLoad = [this] { Form_Load(); };
}

sivutus::~sivutus() = default;

void sivutus::Form_Load()
{
    setCaption(program_.Text(430));
    Label1.setCaption(program_.Text(431));
    Command1.setCaption(program_.Text(432));
    // Centred on the results window, which still has its screen layout.
    tulokset& results = program_.resultsWindow.get();
    move(results.left() + results.width() / 2 - width() / 2, results.top() + results.height() / 2 - height() / 2);
}

void sivutus::ShowPage(const std::string& page)
{
    sivu.setCaption(page);
    sivu.refresh();
}

}  // namespace vm
