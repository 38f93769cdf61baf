/*
 * Builds a complete form in its constructor: it creates the controls inside their containers,
 * places them in twips, fills them with starting values and attaches handlers. A change or click
 * in a control runs its handler, which adds one line of text to a shared list, so a test can drive
 * the window by code or by simulated input and then compare that list with what it expects. The
 * handlers hold a pointer to the window, so the object has to stay at its address. Two static
 * helpers draw the pictures shown in it.
 */
#pragma once
// A small window with every kind of control, laid out in twips, that records
// the events its controls raise.
#include "platform/forms/ControlArray.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"

#include <string>
#include <vector>

namespace vmtest {

// A control takes its container by reference when it is constructed, so a container has to be
// declared above its children: inputs before length, tabs before the controls on its pages,
// buttonStrip before the buttons.
class DemoWindow : public plat::Form {
public:
    using Alignment = plat::Alignment;
    using Colour = plat::Colour;

    plat::Menu fileMenu{*this};
    plat::Menu designMenu{*this};

    plat::Panel3D titleStrip{*this};
    plat::Frame inputs{*this};
    plat::Label lengthLabel{inputs};
    plat::TextBox length{inputs};
    plat::Label lengthUnit{inputs};
    plat::Label profileLabel{inputs};
    // With the List style a text that is not an item is ignored, while the Editable factor box
    // below accepts free text.
    plat::ComboBox profile{inputs, plat::ComboBox::Style::List};
    plat::Label factorLabel{inputs};
    plat::ComboBox factor{inputs, plat::ComboBox::Style::Editable};
    plat::Label shareLabel{inputs};
    plat::TextBox share{inputs};
    plat::UpDown shareSpin{inputs};
    plat::CheckBox giveValues{inputs};
    // Starts empty; the constructor adds elements 0 to 2. They share the container inputs, which
    // makes them one option group.
    plat::ControlArray<plat::OptionButton> spans{inputs};

    plat::TabControl tabs{*this, 2};
    plat::Label designerLabel{tabs.page(0)};
    plat::TextBox designer{tabs.page(0)};
    plat::Label languageLabel{tabs.page(1)};
    // Has no handler of its own, so changes here leave no line in the log unless a test attaches
    // one.
    plat::ComboBox language{tabs.page(1)};

    plat::Shape blueBar{*this};
    plat::Shape greenBar{*this};
    plat::Label blueValue{*this};
    plat::ControlArray<plat::Line> supports{*this};
    plat::Line rule{*this};
    plat::PictureBox picture{*this};
    plat::Label nameLabel{*this};
    plat::Label phi{*this};
    plat::Label note{*this};

    plat::Panel3D buttonStrip{*this};
    plat::CommandButton ok{buttonStrip};
    plat::CommandButton cancel{buttonStrip};
    plat::CommandButton pictureButton{buttonStrip};

    // Lines in the order the handlers ran, such as "length 5000" or "span 1". It is not cleared
    // between steps, so a test compares everything since construction.
    std::vector<std::string> log;

    DemoWindow()
    {
        fileMenu.setCaption("&File");
        fileMenu.add(0, "&New");
        fileMenu.add(1, "&Open...", plat::Shortcut::ctrl('O'));
        // A single dash makes a separator. It still uses up index 2, so Exit is reported as "file
        // 3".
        fileMenu.add(2, "-");
        fileMenu.add(3, "E&xit", plat::Shortcut::ctrl('X'));
        // One handler serves the whole menu and receives the index given to add.
        fileMenu.onClick = [this](int index) { log.push_back("file " + std::to_string(index)); };
        designMenu.setCaption("&Dimensioning");
        designMenu.add(0, "&Calculate", plat::Shortcut::plain(plat::Key::F7));
        designMenu.onClick = [this](int index) { log.push_back("design " + std::to_string(index)); };

        setCaption("Demonstration window");
        setClientSize(7200, 5400);

        titleStrip.move(0, 0, 7200, 285);
        titleStrip.setCaption("Basic information");

        inputs.move(120, 360, 3480, 2415);
        inputs.setCaption("Inputs");
        // The rows of this frame are 360 twips apart (300, 660, 1020, 1380), and each field starts
        // 30 twips above its label so that their texts line up.
        place(lengthLabel, 300, "Span length");
        length.move(1560, 270, 855, 285);
        length.setMaxLength(6);
        length.setText("6000");
        length.setAlignment(Alignment::Right);
        lengthUnit.move(2520, 300, 495, 255);
        lengthUnit.setCaption("mm");
        place(profileLabel, 660, "Profile");
        profile.move(1560, 630, 1215, 315);
        profile.addItem("45");
        profile.addItem("93");
        profile.setListIndex(0);
        place(factorLabel, 1020, "Safety factor");
        factor.move(1560, 990, 1215, 315);
        for (const char* item : {"1.55", "1.70", "1.90", "2.10"})
            factor.addItem(item);
        factor.setListIndex(1);
        place(shareLabel, 1380, "Share (%)");
        share.move(1560, 1350, 615, 285);
        share.setText("40");
        // Left 2175 is 1560 + 615, the right edge of the share box, so the arrows touch it. Their
        // clicks are just logged; they do not change the share text.
        shareSpin.move(2175, 1320, 255, 345);
        giveValues.move(120, 1740, 2400, 255);
        giveValues.setCaption("Give values");
        for (int i = 0; i < 3; ++i) {
            plat::OptionButton& option = spans.add(i);
            // Lefts are 120, 1200 and 2280. A width of 1000 leaves 80 twips between options, and
            // the last ends at 3280, inside the frame's 3480.
            option.move(120 + 1080 * i, 2040, 1000, 255);
            option.setCaption(std::to_string(i + 1) + (i == 0 ? " span" : " spans"));
            // i is captured by value because the loop variable is gone when the handler runs.
            option.onClick = [this, i] { log.push_back("span " + std::to_string(i)); };
        }

        tabs.move(3720, 360, 3360, 2415);
        tabs.setTabCaption(0, "Contact information");
        tabs.setTabCaption(1, "Language");
        designerLabel.move(120, 600, 1095, 255);
        designerLabel.setCaption("Designer:");
        designer.move(1320, 570, 1935, 285);
        designer.setMaxLength(80);
        // Same place as the designer label: the two are on different pages and are not seen
        // together.
        languageLabel.move(120, 600, 1095, 255);
        languageLabel.setCaption("Language:");
        language.move(1320, 570, 1575, 315);
        for (const char* item : {"Finnish", "English", "Swedish"})
            language.addItem(item);
        language.setListIndex(1);

        // The bars fill the span between the supports: 960 + 3000 = 3960, where the green bar
        // starts, and 3960 + 1440 = 5400. The geometry tests rely on the two bars meeting.
        blueBar.move(960, 3120, 3000, 255);
        blueBar.setFillStyle(plat::Shape::FillStyle::Solid);
        blueBar.setFillColour(Colour(0, 0, 255));
        greenBar.move(3960, 3120, 1440, 255);
        greenBar.setFillStyle(plat::Shape::FillStyle::Solid);
        greenBar.setFillColour(Colour(0, 192, 0));
        // Centred on the blue bar: 960 + (3000 - 735) / 2 = 2092.5. The half twip is kept, as
        // positions are not rounded to whole twips.
        blueValue.move(2092.5, 3120, 735, 255);
        blueValue.setCaption("4.52");
        blueValue.setAlignment(Alignment::Centre);
        // Lets the blue of the bar show behind the white text.
        blueValue.setBackStyle(plat::BackStyle::Transparent);
        blueValue.setForeColour(Colour::white());
        for (int k = 0; k < 2; ++k) {
            plat::Line& line = supports.add(k);
            const double x = k == 0 ? 960 : 5400;
            line.setPoints(x, 2880, x, 3600);
            line.setBorderColour(Colour(128, 0, 128));
        }
        rule.setPoints(0, 3720, 5520, 3720);
        rule.setBorderWidth(2);

        picture.move(5640, 2880, 1455, 1215);
        picture.setBackColour(Colour::white());
        picture.setPicture(crossSection());

        nameLabel.move(120, 3840, 2400, 435);
        nameLabel.setCaption("Valmora");
        nameLabel.setAlignment(Alignment::Centre);
        nameLabel.setForeColour(Colour(255, 0, 0));
        nameLabel.setBorderStyle(plat::BorderStyle::Single);
        nameLabel.setFont(plat::Font{"Times New Roman", 18, true});
        phi.move(2640, 3960, 255, 300);
        // In the Symbol font the letter f is drawn as the Greek phi.
        phi.setCaption("f");
        phi.setFont(plat::Font{"Symbol", 12, true});
        phi.setForeColour(Colour(0, 0, 128));
        note.move(3000, 3840, 2520, 495);
        note.setCaption("Mark the reinforcement bars which you have used");

        // Top 4560 plus height 840 is the client height of 5400, so the strip ends at the bottom
        // edge.
        buttonStrip.move(0, 4560, 7200, 840);
        ok.move(1200, 210, 1215, 375);
        ok.setCaption("&Ok");
        ok.setDefault(true);
        ok.onClick = [this] { log.push_back("ok"); };
        cancel.move(2640, 210, 1215, 375);
        cancel.setCaption("Cancel");
        cancel.setCancel(true);
        cancel.onClick = [this] { log.push_back("cancel"); };
        pictureButton.move(4080, 90, 680, 615);
        pictureButton.setPicture(buttonPicture());
        pictureButton.onClick = [this] { log.push_back("picture"); };

        // These handlers come after the starting values on purpose. Attached earlier, they would
        // log "length 6000", "profile 0" and "factor pick 1" during construction, and a new window
        // would no longer have an empty log.
        length.onChange = [this] { log.push_back("length " + length.text()); };
        profile.onClick = [this] { log.push_back("profile " + std::to_string(profile.listIndex())); };
        factor.onChange = [this] { log.push_back("factor text " + factor.text()); };
        factor.onClick = [this] { log.push_back("factor pick " + std::to_string(factor.listIndex())); };
        giveValues.onClick = [this] { log.push_back("give " + std::to_string(giveValues.value())); };
        shareSpin.onUpClick = [this] { log.push_back("up"); };
        shareSpin.onDownClick = [this] { log.push_back("down"); };
        // The argument is the tab being left; the new one is read from currentTab.
        tabs.onClick = [this](int previous) { log.push_back("tab from " + std::to_string(previous)); };
    }

    // Drawn in pixels, not twips: 95 by 79, while the picture box of 1455 by 1215 twips is 97 by
    // 81 pixels.
    static plat::Picture crossSection()
    {
        plat::Picture p(95, 79);
        p.rectangle(4, 4, 86, 50, Colour::black(), std::nullopt, 1, plat::Picture::LineStyle::Dash);
        // The dashed box spans x 4 to 90 and y 4 to 54, so the outline hangs from its bottom edge.
        p.polygon({{4, 54}, {30, 54}, {40, 74}, {56, 74}, {66, 54}, {90, 54}}, Colour::black());
        p.ellipse(70, 12, 7, 7, Colour::black(), Colour::black());
        p.text(8, 8, "45", plat::Font{"Arial", 8, true});
        return p;
    }
    static plat::Picture buttonPicture()
    {
        plat::Picture p(32, 32, Colour(255, 255, 192));
        p.ellipse(4, 4, 24, 24, Colour(0, 0, 128), Colour(0, 128, 255));
        return p;
    }

private:
    // Labels end at 120 + 1335 = 1455, which leaves 105 twips before the fields at 1560. The
    // caller gives only the top, so the rows keep one left edge and width.
    void place(plat::Label& label, double top, const std::string& caption)
    {
        label.move(120, top, 1335, 255);
        label.setCaption(caption);
    }
};

}  // namespace vmtest
