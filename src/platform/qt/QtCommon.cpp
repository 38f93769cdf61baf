/*
 * Converts the program's units, colours, fonts and pictures to Qt's, and ties controls to their
 * widgets. A WidgetPeer puts its widget under the right parent, enters the objects it watches in
 * one shared map, and carries properties to the widget through apply. An event filter on the
 * application looks objects up in that map and passes focus, mouse release and key events to the
 * peer; a form gets a key before the peer does. Deletions wait while a command is dispatched, and
 * flushDeferredDeletes can carry them out afterwards.
 */
#include "platform/qt/QtCommon.h"

#include "platform/forms/Form.h"
#include "platform/qt/FormPeer.h"

#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace plat::qt {

// Rounds to the nearest pixel, halves away from zero: 2.5 pixels become 3, and -2.5 become -3.
int px(double twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

// Rounds the edges, not the size, so that rectangles that touch in twips also touch in pixels. A
// left edge at 1.4 pixels and a width of 1.4 give x = 1 and a right edge of 2.8, rounded to 3: the
// width is 2, not 1. A negative size becomes 0.
QRect pixelRect(double left, double top, double width, double height)
{
    const int x = px(left);
    const int y = px(top);
    return QRect(x, y, std::max(0, px(left + width) - x), std::max(0, px(top + height) - y));
}

QColor toQColor(Colour c)
{
    switch (c.system) {
    case Colour::System::None: return QColor(c.r, c.g, c.b);
    case Colour::System::WindowBackground: return QColor(255, 255, 255);
    case Colour::System::WindowText: return QColor(0, 0, 0);
    case Colour::System::ButtonFace: return QColor(240, 240, 240);
    case Colour::System::ButtonText: return QColor(0, 0, 0);
    case Colour::System::GrayText: return QColor(109, 109, 109);
    }
    return QColor(0, 0, 0);
}

namespace {

QString installedFamily(const std::string& name)
{
    // Names are compared in lower case, and an empty name counts as sans serif. A name not listed
    // goes to Qt as written. Symbol can be a serif font because displayText turns its letters into
    // Greek ones.
    const QString n = toQ(name).toLower();
    if (n == "times new roman" || n == "times" || n == "symbol" || n == "ms serif")
        return "Liberation Serif";
    if (n == "courier new" || n == "courier")
        return "Liberation Mono";
    if (n == "ms sans serif" || n == "arial" || n == "helvetica" || n.isEmpty())
        return "Liberation Sans";
    return toQ(name);
}

}  // namespace

QFont toQFont(const Font& font)
{
    QFont f(installedFamily(font.name));
    // Points become pixels at 96 to the inch: 12 points give 16 pixels, 8.25 give 11. Qt does not
    // accept a pixel size below 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

QString displayText(const std::string& text, const Font& font)
{
    QString out = toQ(text);
    if (QString::fromStdString(font.name).compare("Symbol", Qt::CaseInsensitive) != 0)
        return out;
    // The Greek letters of the Symbol font's Latin positions.
    static const char16_t lower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
    static const char16_t upper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    // The tables are indexed by the distance from 'a' or 'A': 'b' is at 1 and becomes beta, 'c' at
    // 2 becomes chi. Digits and other characters stay as they are.
    for (QChar& ch : out) {
        const char16_t c = ch.unicode();
        if (c >= 'a' && c <= 'z')
            ch = QChar(lower[c - 'a']);
        else if (c >= 'A' && c <= 'Z')
            ch = QChar(upper[c - 'A']);
    }
    return out;
}

// Draws in the picture's own coordinates from 0, 0, so position and scale come from the painter's
// transform. Steps are painted in order, later ones over earlier ones, and a step with too few
// points is skipped.
void paintPicture(QPainter& painter, const Picture& picture)
{
    if (picture.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!picture.transparent())
        painter.fillRect(QRect(0, 0, picture.width(), picture.height()), toQColor(picture.background()));
    painter.setClipRect(QRect(0, 0, picture.width(), picture.height()));
    for (const Picture::Step& step : picture.steps()) {
        QPen pen(toQColor(step.pen));
        pen.setWidthF(step.penWidth);
        pen.setStyle(step.lineStyle == Picture::LineStyle::Dash  ? Qt::DashLine
                     : step.lineStyle == Picture::LineStyle::Dot ? Qt::DotLine
                                                                 : Qt::SolidLine);
        painter.setPen(pen);
        painter.setBrush(step.fill ? QBrush(toQColor(*step.fill)) : QBrush(Qt::NoBrush));
        const auto pt = [&](size_t i) { return QPointF(step.points[i].x, step.points[i].y); };
        switch (step.kind) {
        case Picture::Step::Kind::Line:
            if (step.points.size() >= 2)
                painter.drawLine(pt(0), pt(1));
            break;
        case Picture::Step::Kind::Rectangle:
            if (step.points.size() >= 2)
                painter.drawRect(QRectF(pt(0), pt(1)));
            break;
        case Picture::Step::Kind::Ellipse:
            if (step.points.size() >= 2)
                painter.drawEllipse(QRectF(pt(0), pt(1)));
            break;
        case Picture::Step::Kind::Polygon: {
            QPolygonF polygon;
            for (size_t i = 0; i < step.points.size(); ++i)
                polygon << pt(i);
            painter.drawPolygon(polygon);
            break;
        }
        case Picture::Step::Kind::Text:
            if (!step.points.empty()) {
                painter.setFont(toQFont(step.font));
                const QFontMetrics metrics(painter.font());
                // Qt places text by its baseline, while the step's point is the top of the line: y
                // = 10 with an ascent of 12 gives a baseline at 22.
                painter.drawText(QPointF(step.points[0].x, step.points[0].y + metrics.ascent()),
                                 displayText(step.text, step.font));
            }
            break;
        }
    }
    painter.restore();
}

QWidget* childAreaOf(Container& container)
{
    auto* host = dynamic_cast<ChildHost*>(container.containerPeer());
    return host ? host->childArea() : nullptr;
}

QWidget* widgetOf(Control& control)
{
    // Asking for the widgets first lets a control that has none yet be found as well.
    control.form().makeWidgets();
    auto* peer = dynamic_cast<WidgetPeer*>(control.peer());
    return peer ? peer->widget() : nullptr;
}

void releaseWidget(QWidget* widget)
{
    if (!widget)
        return;
    // Validators ask the control, which is going away.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setValidator(nullptr);
    for (QLineEdit* edit : widget->findChildren<QLineEdit*>())
        edit->setValidator(nullptr);
    // Hiding a widget with the focus would hand the focus, and its events, to
    // a neighbour while the window is being taken down.
    if (QWidget* focused = widget->window()->focusWidget(); focused && (focused == widget || widget->isAncestorOf(focused)))
        focused->clearFocus();
    widget->hide();
    // A widget whose own event is being handled must outlive the handler, so during a dispatch the
    // deletion is left to the event loop.
    if (detail::Dispatch::active() || !QCoreApplication::instance())
        widget->deleteLater();
    else
        delete widget;
}

void paintNow(QWidget* widget)
{
    if (!widget || !widget->window()->isVisible())
        return;
    // Pending events are handled first, so that the repaint shows their results. User input is
    // held back, so that no click or key starts another command in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    widget->repaint();
}

// Carries out the deletions that releaseWidget put off. During a dispatch it does nothing, since
// the waiting objects may still be in use further up the call stack.
void flushDeferredDeletes()
{
    if (!detail::Dispatch::active() && QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace plat::qt

namespace plat::detail {

void flushReleasedWidgets()
{
    qt::flushDeferredDeletes();
}

}  // namespace plat::detail

namespace plat::qt {

// Peers by the objects they watch ---------------------------------------------

namespace {

// The map owns neither side, so a peer must take its entries out before it goes, as ~WidgetPeer
// does.
QHash<QObject*, WidgetPeer*>& watchers()
{
    static QHash<QObject*, WidgetPeer*> map;
    return map;
}

// Sees every key, focus and mouse event of the program's windows.
class EventRouter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(watched, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonRelease:
            // The filter sees clicks before the widget drops those of a disabled one.
            if (WidgetPeer* peer = peerWatching(watched);
                peer && !(peer->control().effectivelyEnabled() && peer->control().form().enabled()))
                return false;
            [[fallthrough]];
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (WidgetPeer* peer = peerWatching(watched)) {
                bool swallow = false;
                detail::runFromToolkit([&] { swallow = peer->handleEvent(watched, event); });
                return swallow;
            }
            return false;
        default:
            return false;
        }
    }

private:
    bool keyPress(QObject* watched, QKeyEvent* event)
    {
        // Qt sends a key to the window's QWindow before the widget, and that object is passed over
        // here.
        if (!watched->isWidgetType())
            return false;
        // A key that a widget did not take travels on to the widget's parents
        // as the same event: handle it at its first receiver only.
        auto* widget = static_cast<QWidget*>(watched);
        // The pointer alone proves nothing, because a new event can lie at an old address; key
        // code and time stamp must match too. lastReceiver_ stays at the first receiver while the
        // key climbs, so a grandparent is recognised as well as a parent.
        if (event == lastKey_ && lastReceiver_ && widget != lastReceiver_ && widget->isAncestorOf(lastReceiver_) &&
            event->key() == lastCode_ && event->timestamp() == lastStamp_)
            return false;
        lastKey_ = event;
        lastReceiver_ = widget;
        lastCode_ = event->key();
        lastStamp_ = event->timestamp();
        Form* form = formOfWidget(static_cast<QWidget*>(watched));
        if (!form)
            return false;
        const Key key = fromQtKey(event->key());
        bool swallow = false;
        const bool finished = detail::runFromToolkit([&] {
            // The form sees the key first, and if it takes the key the text is not passed on. A
            // key that has no code, such as an accented letter, skips this step, but its text can
            // still reach the peer.
            if (key != Key::None) {
                KeyEvent stroke{key, fromQtModifiers(event->modifiers()), false};
                if (form->userKeyDown(stroke)) {
                    swallow = true;
                    return;
                }
            }
            const QString text = event->text();
            // With Ctrl or Alt a key is a command, not typing: Shift+A passes on "A", Ctrl+A
            // nothing.
            if (!text.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                if (WidgetPeer* peer = peerWatching(watched))
                    swallow = peer->keyPress(watched, text);
        });
        // A key whose handling failed goes no further.
        return swallow || !finished;
    }

    const QEvent* lastKey_ = nullptr;
    QPointer<QWidget> lastReceiver_;
    int lastCode_ = 0;
    quint64 lastStamp_ = 0;
};

}  // namespace

void ensureEventFilter()
{
    static EventRouter* router = nullptr;
    // Without an application nothing is set, so a later call tries again. The application owns the
    // router and lets it see the events of all its objects.
    if (!router && QCoreApplication::instance()) {
        router = new EventRouter;
        router->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(router);
    }
}

WidgetPeer* peerWatching(QObject* object)
{
    return watchers().value(object, nullptr);
}

// WidgetPeer -------------------------------------------------------------------

WidgetPeer::WidgetPeer(Control& control, QWidget* widget)
    : control_(control), widget_(widget), context_(std::make_unique<QObject>())
{
    ensureEventFilter();
    QWidget* parent = parentFor(control);
    if (widget->parentWidget() != parent)
        widget->setParent(parent);
    // A new widget stands in front of its siblings: put it behind the nearest
    // control in front of it (Container::stacking) that has a widget already.
    const std::vector<Control*>& stacking = control.container().stacking();
    auto it = std::find(stacking.begin(), stacking.end(), &control);
    // Searches from the next entry towards the front. With a middle control that has no widget yet
    // and a front one that has, the new widget goes under the front one. A control missing from
    // the list stays in front.
    for (it = it == stacking.end() ? it : it + 1; it != stacking.end(); ++it) {
        if (auto* above = dynamic_cast<WidgetPeer*>((*it)->peer()); above && above->widget_) {
            widget->stackUnder(above->widget_);
            break;
        }
    }
    widget->setAutoFillBackground(false);
}

WidgetPeer::~WidgetPeer()
{
    // The objects are unwatched first, so that events sent while releaseWidget works no longer
    // find this peer. The connections go next, and the widget last.
    for (QObject* o : watched_)
        watchers().remove(o);
    context_.reset();
    releaseWidget(widget_);
}

void WidgetPeer::watch(QObject* object)
{
    watched_.push_back(object);
    // An object has one peer: a second peer that watches it replaces the first.
    watchers().insert(object, this);
}

bool WidgetPeer::handleEvent(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && !focused_) {
        focused_ = true;
        control_.userFocusChanged(true);
    } else if (event->type() == QEvent::FocusOut && focused_) {
        // Qt has set the new focus widget by the time FocusOut arrives. If the focus only moved to
        // another widget inside this control, the control still has it and nothing is reported.
        QWidget* now = QApplication::focusWidget();
        if (now && (now == widget_ || widget_->isAncestorOf(now)))
            return false;
        focused_ = false;
        control_.userFocusChanged(false);
    }
    return false;
}

void WidgetPeer::applyGeometry()
{
    if (widget_)
        widget_->setGeometry(pixelRect(control_.left(), control_.top(), control_.width(), control_.height()));
}

void WidgetPeer::applyFont()
{
    // A control without a font of its own shows its container's, which its
    // widget takes from the container's widget; a font set on the widget
    // would make the toolkit resolve it again (and a combo box build its
    // drop-down list).
    if (widget_ && control_.hasOwnFont())
        widget_->setFont(toQFont(control_.font()));
}

void WidgetPeer::apply(detail::Prop what)
{
    if (!widget_)
        return;
    using detail::Prop;
    switch (what) {
    case Prop::Geometry:
        applyGeometry();
        break;
    case Prop::Visible:
        widget_->setVisible(control_.visible());
        break;
    case Prop::Enabled:
        widget_->setEnabled(control_.enabled());
        break;
    case Prop::Font:
        // applyOwn runs even when the font is inherited and applyFont does nothing, so the control
        // can adjust to its container's new font.
        applyFont();
        applyOwn(Prop::Font);
        break;
    case Prop::Refresh:
        paintNow(widget_);
        break;
    case Prop::ZOrder:
        widget_->raise();
        break;
    case Prop::Focus:
        // In a hidden window nothing happens; FormPeer passes the focus to the active control when
        // it shows the window.
        if (widget_->window()->isVisible()) {
            widget_->window()->activateWindow();
            widget_->setFocus(Qt::OtherFocusReason);
        }
        break;
    default:
        applyOwn(what);
        break;
    }
}

// Needs a living widget, which apply does not. Items come before ListIndex, as an index refers to
// the list, and visibility comes last, so that the widget appears with its contents in place.
void WidgetPeer::applyAll()
{
    using detail::Prop;
    applyGeometry();
    applyFont();
    for (Prop p : {Prop::Caption, Prop::Text, Prop::Items, Prop::ListIndex, Prop::Value, Prop::Colours, Prop::Style,
                   Prop::Picture})
        applyOwn(p);
    widget_->setEnabled(control_.enabled());
    widget_->setVisible(control_.visible());
}

}  // namespace plat::qt
