// The design run as the user meets it: from F7 in the main window until the
// results window is painted on the screen, for a project of four spans with
// fire requirements and bars over every support, opened from its file
// (bench/four-spans-fire.vlm). The first run after Open is measured on a
// freshly started program each time; the repeated run on one program.
#include "BenchSupport.h"

#include "app/Windows.h"
#include "platform/forms/Application.h"
#include "platform/locale/Format.h"
#include "platform/qt/FormPeer.h"
#include "program/Program.h"
#include "results/tulokset.h"
#include "support/ScriptedServices.h"
#include "support/UserInput.h"
#include "ui/Menus.h"
#include "ui/liittolev.h"
#include "ui/mitoitus.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <set>
#include <string>

namespace {

// The application on the display, once per process; false (the benchmark
// skipped) without a display.
bool startApplication(benchmark::State& state)
{
    bench::useFreshSettingsFolder();
    if (!bench::haveDisplay()) {
        state.SkipWithError("no display: run under Xvfb (make bench does)");
        return false;
    }
    static int argc = 1;
    static char name[] = "valmora_bench";
    static char* argv[] = {name, nullptr};
    static plat::Platform* platform = nullptr;
    if (!platform) {
        platform = new plat::Platform(argc, argv);
        plat::setCurrentLocale(plat::pointLocale());
        plat::setEndProgramHandler([] {});
    }
    return true;
}

// Records the windows painted from its creation on, and runs the event loop
// until given windows have been painted (the pass that paints a window also
// paints its controls and puts it on the screen).
class PaintWait : public QObject {
public:
    PaintWait() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintWait() override { QCoreApplication::instance()->removeEventFilter(this); }

    // False when that took longer than 5 s.
    bool wait(std::set<const plat::Form*> forms)
    {
        needed_ = std::move(forms);
        if (done())
            return true;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop_, [this] { loop_.exit(1); });
        guard.start(5000);
        return loop_.exec() == 0;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && painted_.insert(plat::qt::formOfWidget(widget)).second && done())
                QTimer::singleShot(0, &loop_, [this] { loop_.exit(0); });
        }
        return false;
    }

private:
    bool done() const
    {
        for (const plat::Form* f : needed_)
            if (!painted_.count(f))
                return false;
        return !needed_.empty();
    }
    std::set<const plat::Form*> painted_;
    std::set<const plat::Form*> needed_;
    QEventLoop loop_;
};

// A started program with the project opened through File > Open of the main
// window, its windows on the screen.
struct OpenedProject {
    plat::ScriptedServices services;
    std::unique_ptr<vm::Program> program;
    bool ok = false;

    OpenedProject()
    {
        services.messages().answerAll(plat::MsgAnswer::Ok);
        program = std::make_unique<vm::Program>(services);
        vm::InstallWindows(*program);
        PaintWait painted;
        {
            plat::EventScope startUp;
            program->mainWindow.show();
        }
        ok = painted.wait({&program->mainWindow.get(), &program->spanWindow.get()});
        services.files().expectOpen(VALMORA_BENCH_DIR "/four-spans-fire.vlm");
        ok = ok && plat::user::choose(vm::MenusOf(*program, vm::MainWindowKind::Main)->file(1));
        QCoreApplication::processEvents();
    }
    ~OpenedProject()
    {
        program.reset();
        plat::qt::flushDeferredDeletes();
        QCoreApplication::processEvents();
    }

    // F7 in the main window; empty when the slab was designed and the results
    // window painted, else what went wrong.
    std::string runDesign()
    {
        const size_t before = services.messages().shown().size();
        PaintWait painted;
        plat::user::pressKey(program->mainWindow.get(), plat::Key::F7);
        const bool shown = painted.wait({program->resultsWindow.ifLoaded()});
        // A designed slab ends its run with "All spans are ok!", answered at once.
        const auto& boxes = services.messages().shown();
        if (boxes.size() != before + 1 || boxes.back().request.prompt != program->Text(1042))
            return boxes.size() == before ? "the run showed no message" : "the run showed " + boxes.back().request.prompt;
        return shown ? "" : "the results window was not painted";
    }
};

double secondsOf(const std::chrono::steady_clock::duration& d) { return std::chrono::duration<double>(d).count(); }

void BM_FirstDesignRunAfterOpen(benchmark::State& state)
{
    if (!startApplication(state))
        return;
    for (auto _ : state) {
        OpenedProject project;
        const auto start = std::chrono::steady_clock::now();
        const std::string failed = project.ok ? project.runDesign() : "the project did not open";
        state.SetIterationTime(secondsOf(std::chrono::steady_clock::now() - start));
        if (!failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
    }
}

void BM_RepeatedDesignRun(benchmark::State& state)
{
    if (!startApplication(state))
        return;
    OpenedProject project;
    std::string failed = project.ok ? project.runDesign() : "the project did not open";
    for (auto _ : state) {
        if (!failed.empty()) {
            state.SkipWithError(failed.c_str());
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        failed = project.runDesign();
        state.SetIterationTime(secondsOf(std::chrono::steady_clock::now() - start));
    }
}

}  // namespace

BENCHMARK(BM_FirstDesignRunAfterOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);
BENCHMARK(BM_RepeatedDesignRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(5);
