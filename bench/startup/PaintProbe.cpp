// Linked into both start-up programs of the start-up benchmark: ends the
// process as soon as every window on the screen has been painted once, so that
// the process's run time is its start-up until its windows are painted.
//
// A window counts as painted when its top-level widget has had its paint event
// and the event loop has come round once more (the paint of its children and
// the flush to the screen happen in the same pass). The process then leaves
// at once, without running any destructor, as both programs do the same way,
// and writes its peak resident memory (VmHWM of /proc/self/status) to its
// standard output first.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class PaintProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            painted_.insert(watched);
            QTimer::singleShot(0, this, [this] { leaveWhenAllPainted(); });
        }
        return false;
    }

private:
    void leaveWhenAllPainted()
    {
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            if (!painted_.contains(w))
                return;
            ++shown;
        }
        if (shown == 0)
            return;
        if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, status))
                if (std::strncmp(line, "VmHWM:", 6) == 0)
                    std::fputs(line, stdout);
            std::fclose(status);
        }
        std::fflush(nullptr);
        std::_Exit(0);
    }

    QSet<QObject*> painted_;
};

void installPaintProbe()
{
    auto* probe = new PaintProbe;
    probe->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installPaintProbe)
