#pragma once
// Shared pieces of the Qt peers: unit and colour conversion, fonts, pictures,
// and the base class of the widget peers.
#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>

class QPainter;

namespace plat::qt {

// Twips to whole pixels (15 twips a pixel, halves away from zero).
int px(double twips);
// The pixel rectangle of a twips rectangle: both edges are rounded, so that
// controls that meet in twips meet in pixels.
QRect pixelRect(double left, double top, double width, double height);

QColor toQColor(Colour colour);
// The installed twin of a font the windows were designed with, sized in
// pixels at 96 dots to the inch.
QFont toQFont(const Font& font);
// A text shown in a font: the "Symbol" font shows its Latin letters as the
// Greek letters it stands for ("f" is phi).
QString displayText(const std::string& text, const Font& font);

inline QString toQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
inline std::string fromQ(const QString& s) { return s.toUtf8().toStdString(); }

void paintPicture(QPainter& painter, const Picture& picture);

// Where the children of a container go.
class ChildHost {
public:
    virtual ~ChildHost() = default;
    virtual QWidget* childArea() = 0;
};

QWidget* childAreaOf(Container& container);
// The widget that shows a control, its window's widgets made first when they
// do not exist yet (for printing and for the tests).
QWidget* widgetOf(Control& control);
// The widget a control's widget is made in: its container's child area. A
// widget made in its parent finds its font and palette once, where one
// re-parented later finds them again.
inline QWidget* parentFor(Control& control) { return childAreaOf(control.container()); }

// Releases a widget: at once, or by the toolkit's deferred deletion while a
// call from the toolkit runs (the widget may be inside its own event).
void releaseWidget(QWidget* widget);

// The base of the peers of controls: one widget that shows the control.
class WidgetPeer : public detail::Peer, public ChildHost {
public:
    // The widget is made in parentFor(control); it takes its place among its
    // siblings by the container's stacking.
    WidgetPeer(Control& control, QWidget* widget);
    ~WidgetPeer() override;

    void apply(detail::Prop what) override;
    QWidget* childArea() override { return widget_; }
    QWidget* widget() const { return widget_; }
    Control& control() { return control_; }

    // Events of the widgets this peer watches (see watch()), from the
    // application's event filter. Return true to swallow the event.
    virtual bool handleEvent(QObject* watched, QEvent* event);
    // A key with a character for the control's onKeyPress; true swallows it.
    virtual bool keyPress(QObject*, const QString&) { return false; }

    // Brings every property to the widget.
    void applyAll();

protected:
    virtual void applyOwn(detail::Prop) {}
    virtual void applyGeometry();
    void applyFont();
    // Receiver for connections: they end with the peer.
    QObject* context() { return context_.get(); }
    // Routes the events of an object (focus, mouse, keys) to handleEvent.
    void watch(QObject* object);

    Control& control_;
    QPointer<QWidget> widget_;
    std::unique_ptr<QObject> context_;
    bool focused_ = false;

private:
    std::vector<QObject*> watched_;
};

// The peer watching an object, for the event filter; nullptr when none.
WidgetPeer* peerWatching(QObject* object);

// Installs the application's event filter once (keys, focus, clicks).
void ensureEventFilter();

// Paints a widget at once, also in a window shown a moment ago and not yet on
// the screen: the window's pending expose and paint events are handled (no
// input of the user), then the widget is painted.
void paintNow(QWidget* widget);

// Runs the toolkit's deferred deletions now, outside any dispatch.
void flushDeferredDeletes();

}  // namespace plat::qt
