// Shows the settings dialog, the about box or one of its small dialogs on the
// real screen for a while, to look at them (under Xvfb: QT_QPA_PLATFORM=xcb
// VALMORA_SHOW_SECONDS=4 VALMORA_SHOW=about VALMORA_SHOW_LANGUAGE=1, then a
// screenshot of the root window). Skipped otherwise.
#include "ui/DialogFixture.h"
#include "ui/aboutFrm.h"
#include "ui/yhteys.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdlib>

using namespace vm;

using OnScreenTest = DialogTest;

TEST_F(OnScreenTest, ShowsADialog)
{
    const char* seconds = std::getenv("VALMORA_SHOW_SECONDS");
    if (!seconds)
        GTEST_SKIP() << "set VALMORA_SHOW_SECONDS to show a dialog";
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
    QEventLoop loop;
    QTimer::singleShot(std::atoi(seconds) * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}
