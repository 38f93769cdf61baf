#pragma once
// The program object: the module state that every part of the program reads,
// the slot of each window, the services, the records of the last design run,
// and the end of the program. Tests make a fresh one.
//
// The program layer knows the windows by their class names only: their
// classes are installed into the slots by the layer that has them all
// (app/Windows.h), and so are the two commands that one window layer starts
// in a layer above it.
#include "calc/DesignCalculation.h"
#include "files/Settings.h"
#include "platform/forms/FormSlot.h"
#include "platform/services/Services.h"

#include <functional>
#include <string>

namespace vm {

class liittolev;
class mitoitus;
class tulokset;
class yhteys;
class aboutFrm;
class laitteisto;
class osoite;
class manifold;
class tuenta;
class tekniset;
class Kestävyydet;

class Program {
public:
    explicit Program(plat::Services& services);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Message boxes, file dialogs, beep and pointer, clipboard, printer, help.
    plat::Services& services;

    // Module state.
    short languageBase = 5;          // 1 Finnish, 5 English, 9 Swedish, 13 German
    std::string projectPath;         // empty for a new project
    std::string lastProjectFolder;   // of the last project opened or saved in this session
    short spanCount = 0;             // 1 to 4 between events
    short previousSpanCount = 0;     // the count the span data window is laid out for
    short sheetProfile = 0;          // 0 profile "45", 1 profile "93"
    short previousSheetProfile = 0;  // the profile the profile lists were last filled for
    files::ContactDetails designer;   // the designer's contact details, as the settings file holds them
    double ribVoidDepth[2] = {0, 0};  // mm, by profile
    short reloadingWindows = 0;       // 1 while ReloadMainWindows replaces the windows
    short resistancesLeft = 0;        // twips
    short resistancesTop = 0;

    // The text of an offset in the current language.
    std::string Text(int offset) const;
    // What follows a window's title text in its caption: the short file
    // title of projectPath, or the new-project text.
    std::string ProjectTitle() const;

    // The main windows, created and loaded on first use.
    plat::FormSlot<liittolev> mainWindow;   // liittolev, the general data
    plat::FormSlot<mitoitus> spanWindow;    // mitoitus, the span data

    // The settings dialog, and the about box with its three small dialogs.
    plat::FormSlot<yhteys> settingsDialog;
    plat::FormSlot<aboutFrm> aboutBox;
    plat::FormSlot<laitteisto> requirementsDialog;
    plat::FormSlot<osoite> addressCard;
    plat::FormSlot<manifold> creditsDialog;
    // The table windows of the Design menu, pseudo-modal.
    plat::FormSlot<tuenta> proppingWindow;           // tuenta, admissible spans for casting
    plat::FormSlot<tekniset> sheetDataWindow;        // tekniset, technical information
    plat::FormSlot<Kestävyydet> resistancesWindow;   // Kestävyydet, resistances

    // The results window (tulokset), and the places where the shell,
    // NewProject and the span-count layout reach it.
    plat::FormSlot<tulokset> resultsWindow;
    // Whether it is visible (a first use creates it hidden).
    bool ResultsVisible();
    // Creates it hidden when it does not exist (its load runs then).
    void LoadResults();
    void HideResults();
    // Back to its normal size when it is minimised.
    void RestoreResults();
    void SetResultsCaption(const std::string& caption);
    void SetResultsEnabled(bool on);
    // Left and Top of the results window, twips.
    void ResultsPosition(double& left, double& top);
    // Hides and unloads it (created first when it does not exist).
    void UnloadResults();

    // The last design run: its records, which the resistances window reads.
    calc::DesignResult lastRun;

    // The design run (Calculate, F7, the Run button), results/RunDesign.h.
    void RunDesign();
    // File > Print of the results window and its report button: the design
    // report, report/ReportCommand.h.
    void PrintDesignReport();
    // What the two commands run, installed with the windows.
    std::function<void(Program&)> runDesignCommand;
    std::function<void(Program&)> printReportCommand;

    // Ends the program at once (plat::endProgram): no window's unload
    // handling runs afterwards.
    void End();
};

}  // namespace vm
