// Shows the settings dialog, the about box or one of its small dialogs on the
// screen for a while, to look at them: VALMORA_SHOW=settings (the default),
// contacts, about, requirements, address or credits, and VALMORA_SHOW_LANGUAGE
// (1 Finnish, 5 English, ...).
#include "demos/Demo.h"
#include "ui/DialogFixture.h"
#include "ui/aboutFrm.h"
#include "ui/yhteys.h"

#include <cstdlib>

using namespace vm;

using DialogsOnScreen = DialogTest;

TEST_F(DialogsOnScreen, ShowsADialog)
{
    const char* language = std::getenv("VALMORA_SHOW_LANGUAGE");
    config.write(std::string("[Lang]\nLanguage=") + (language ? language : "5") +
                 "\n[Titles]\nRname=Maija Meikäläinen\nFname=Rakennesuunnittelu Oy\nAddress=Esimerkkikatu 1 A\n"
                 "Postcode=00100\nPostAddress=Helsinki\nTele=+358 00 000 0000\n");
    start();
    main().move(1500, 1500);
    const std::string which = std::getenv("VALMORA_SHOW") ? std::getenv("VALMORA_SHOW") : "settings";
    if (which == "settings" || which == "contacts") {
        ASSERT_TRUE(plat::user::choose(menus(MainWindowKind::Main).file.item(6)));
        if (which == "contacts")
            plat::user::selectTab(program->settingsDialog->SSTab1, 0);
    } else {
        ASSERT_TRUE(plat::user::choose(menus(MainWindowKind::Main).help.item(3)));
        aboutFrm& box = program->aboutBox.get();
        if (which == "requirements")
            plat::user::click(box.Command3D1);
        else if (which == "address")
            plat::user::click(box.Command3D2);
        else if (which == "credits")
            plat::user::click(box.Command3D3);
    }
    vmdemo::showForAWhile();
}
