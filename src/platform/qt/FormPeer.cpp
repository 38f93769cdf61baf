/*
 * Shows forms, menus and menu items as Qt windows, menus and actions, and reports what the user
 * does to them back to the program. Changes travel down through apply, which copies one property
 * of the program's object to its Qt object; events travel up through detail::runFromToolkit.
 * FormWindow remembers the position and size the program last set, so the events these cause are
 * not taken for the user's. The menu headers must be wrapped before the window is sized, because
 * its height depends on their rows. Peers hold their Qt objects through QPointer, as Qt deletes
 * children with their parent.
 */
#include "platform/qt/FormPeer.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Menu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QSet>
#include <QStyle>

#include <algorithm>
#include <utility>
#include <vector>

namespace plat::qt {

using detail::Prop;

// FormWindow -------------------------------------------------------------------

namespace {

QMenuBar* newMenuBar(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    // A native menu bar would sit outside the window on some platforms. wrapMenus needs bars
    // inside it, which it can measure and stack as rows.
    bar->setNativeMenuBar(false);
    return bar;
}

}  // namespace

FormWindow::FormWindow(Form& form) : form_(&form), bars_{newMenuBar(this)}, client_(new QWidget(this))
{
    // The client area has to fill its own background, or the palette colour set for Prop::Colours
    // would not be painted.
    client_->setAutoFillBackground(true);
}

void FormWindow::addMenu(QMenu* menu)
{
    headers_.push_back(menu->menuAction());
    // The last bar is only a first place; the next wrapMenus decides the real row. The header must
    // be on some bar by then, because its width is measured there.
    bars_.back()->addAction(menu->menuAction());
}

void FormWindow::removeMenu(QMenu* menu)
{
    QAction* header = menu->menuAction();
    for (QMenuBar* bar : bars_)
        bar->removeAction(header);
    headers_.erase(std::remove(headers_.begin(), headers_.end(), header), headers_.end());
}

// Works in three passes: measure each header on the bar that holds it, assign the rows from left
// to right, then move the headers if a row changed. rows_ keeps the result for menuBarHeight and
// layoutFrame, so this has to run again after a change of width, caption or font.
int FormWindow::wrapMenus(int width)
{
    // A QPointer turns null when its action is deleted. Such entries go first, so that the loops
    // below can use every header.
    headers_.erase(std::remove(headers_.begin(), headers_.end(), nullptr), headers_.end());
    // The width of each header as a menu bar lays it out; a hidden header
    // takes none.
    std::vector<int> widths;
    for (QAction* header : headers_) {
        int w = 0;
        for (QMenuBar* bar : bars_)
            if (header->isVisible() && bar->actions().contains(header))
                w = bar->actionGeometry(header).width();
        widths.push_back(w);
    }
    // The headers of a row stand from its left margin, a spacing apart; a
    // row is full when the next header would pass its right margin.
    QStyle* style = bars_.front()->style();
    const QMenuBar* first = bars_.front();
    const int frame = style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, first);
    const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, first);
    const int start = frame + style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, first) + spacing;
    std::vector<size_t> rowOf(headers_.size(), 0);
    size_t row = 0;
    int x = start;
    bool rowEmpty = true;
    // With a frame of 1, no margin and no spacing, headers of 50, 60 and 70 pixels in a width of
    // 120 start at x = 1. The second ends at 111, within the limit of 119; the third would end at
    // 181, so it opens row 1 and the result is 2.
    for (size_t i = 0; i < headers_.size(); ++i) {
        if (widths[i] == 0) {
            rowOf[i] = row;
            continue;
        }
        // rowEmpty keeps the first visible header on row 0 even if it is wider than the window. It
        // needs no reset for a new row, because the header that opens the row is placed in it at
        // once.
        if (!rowEmpty && x + widths[i] > width - frame) {
            ++row;
            x = start;
        }
        rowOf[i] = row;
        x += widths[i] + spacing;
        rowEmpty = false;
    }
    // The headers move only when their rows change.
    bool same = true;
    for (size_t i = 0; i < headers_.size() && same; ++i)
        same = rowOf[i] < bars_.size() && bars_[rowOf[i]]->actions().contains(headers_[i]);
    if (!same) {
        // Bars are added here but not taken away again; layoutFrame hides those past rows_.
        while (bars_.size() <= row)
            bars_.push_back(newMenuBar(this));
        // All headers leave all bars before the first is added back: addAction appends, so only a
        // fresh start gives each row the order of headers_.
        for (QMenuBar* bar : bars_)
            for (QAction* header : headers_)
                bar->removeAction(header);
        for (size_t i = 0; i < headers_.size(); ++i)
            bars_[rowOf[i]]->addAction(headers_[i]);
    }
    rows_ = static_cast<int>(row) + 1;
    return rows_;
}

// Relies on rows_ as the last wrapMenus left it. A detached window has no menu height.
int FormWindow::menuBarHeight() const
{
    return form_ && form_->hasMenuBar() ? rows_ * px(Form::menuBarHeight) : 0;
}

// Works from the form's size, not the window's own, so the form must know a new size before this
// runs. That is why resizeEvent reports the size first.
void FormWindow::layoutFrame()
{
    if (!form_)
        return;
    const int row = px(Form::menuBarHeight);
    const int bar = menuBarHeight();
    const int w = px(form_->clientWidth());
    const int h = px(form_->clientHeight());
    for (size_t r = 0; r < bars_.size(); ++r) {
        bars_[r]->setVisible(bar > 0 && static_cast<int>(r) < rows_);
        bars_[r]->setGeometry(0, static_cast<int>(r) * row, w, row);
    }
    client_->setGeometry(0, bar, w, h);
}

bool FormWindow::focusNextPrevChild(bool next)
{
    if (!form_)
        return QWidget::focusNextPrevChild(next);
    // The widgets of controls that take no Tab stop (Control::takesTabStop,
    // decided now) lose the Tab part of their focus policy while the toolkit
    // looks for the next widget, and get their own policies back afterwards.
    // A widget hands a new policy on to its focus proxy, so every policy is
    // read before any is changed, and a widget is given its policy back
    // before the proxy it hands it to.
    std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> held;
    QSet<QWidget*> seen;
    // Holds a widget and its chain of focus proxies. A widget already seen ends the walk: the rest
    // of its chain was held with it, and a ring of proxies cannot run for ever.
    const auto hold = [&](QWidget* widget) {
        for (; widget && !seen.contains(widget); widget = widget->focusProxy()) {
            seen.insert(widget);
            held.emplace_back(widget, widget->focusPolicy());
        }
    };
    for (Control* control : form_->controlsInCreationOrder()) {
        auto* peer = dynamic_cast<WidgetPeer*>(control->peer());
        if (!peer || !peer->widget() || !control->canTakeFocus() || control->takesTabStop())
            continue;
        hold(peer->widget());
        for (QWidget* inner : peer->widget()->findChildren<QWidget*>())
            hold(inner);
    }
    if (held.empty())
        return QWidget::focusNextPrevChild(next);
    const auto proxyLinks = [](QWidget* widget) {
        int links = 0;
        for (QWidget* p = widget->focusProxy(); p && links < 16; p = p->focusProxy())
            ++links;
        return links;
    };
    // The longest proxy chain comes first. If an outer widget hands its focus to an inner one, the
    // outer has 1 link and the inner 0: restoring the outer overwrites the inner's policy, and the
    // inner's own turn then puts it right.
    std::stable_sort(held.begin(), held.end(),
                     [&](const auto& a, const auto& b) { return proxyLinks(a.first) > proxyLinks(b.first); });
    for (auto& [widget, policy] : held)
        if (policy & Qt::TabFocus)
            widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy & ~Qt::TabFocus));
    const bool moved = QWidget::focusNextPrevChild(next);
    // Moving the focus sends events that can run program code, and that code may delete widgets,
    // so each pointer is tested again.
    for (auto& [widget, policy] : held)
        if (widget)
            widget->setFocusPolicy(policy);
    return moved;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The window decides for itself whether and how it closes; while a
    // command runs (a window painted at once during it) the close box waits.
    event->ignore();
    if (form_ && !detail::Dispatch::active())
        detail::runFromToolkit([this] { form_->userClose(); });
}

void FormWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && form_) {
        const Qt::WindowStates qtState = windowState();
        // Qt's window states are flags, and a window can be both minimised and maximised.
        // Minimised is tested first, so such a window counts as Minimised.
        const Form::WindowState state = (qtState & Qt::WindowMinimized)   ? Form::WindowState::Minimised
                                        : (qtState & Qt::WindowMaximized) ? Form::WindowState::Maximised
                                                                          : Form::WindowState::Normal;
        detail::runFromToolkit([this, state] { form_->userStateChanged(state); });
    }
    if (event->type() == QEvent::ActivationChange && form_) {
        const bool active = isActiveWindow();
        detail::runFromToolkit([this, active] {
            if (active)
                form_->userActivated();
            else
                form_->userDeactivated();
        });
    }
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const QPoint at = geometry().topLeft();
    // A move to the place the program set ends here, since setPlacedAt was told of it beforehand.
    // A second event for a place already reported is dropped too.
    if (!form_ || at == placedAt_)
        return;
    placedAt_ = at;
    // Reverses the sum in FormPeer::applyGeometry: Qt's geometry starts inside the frame, while
    // the form's left and top belong to the outer edge.
    const double left = at.x() * twipsPerPixel - Form::frameBorder;
    const double top = at.y() * twipsPerPixel - Form::frameBorder - Form::captionHeight;
    detail::runFromToolkit([this, left, top] { form_->userMoved(left, top); });
}

void FormWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!form_ || size() == sizedTo_ || form_->borderStyle() != Form::BorderStyle::Sizable)
        return;
    sizedTo_ = size();
    const int bar = menuBarHeight();
    // All the menu rows are taken off in pixels to find the client height, then a single row is
    // added back. The form thus gets the same height for the same client area, whether its menu
    // takes one row or three.
    const double width = size().width() * twipsPerPixel + 2 * Form::frameBorder;
    const double height = (size().height() - bar) * twipsPerPixel + 2 * Form::frameBorder + Form::captionHeight +
                          (bar > 0 ? Form::menuBarHeight : 0.0);
    detail::runFromToolkit([this, width, height] { form_->userResized(width, height); });
    // Handling the new size may have changed the form, so the frame is laid out afterwards.
    layoutFrame();
}

// FormPeer ---------------------------------------------------------------------

FormPeer::FormPeer(Form& form) : form_(form), window_(new FormWindow(form))
{
    // Done here as well as in WidgetPeer, so that the keys of a form without controls are routed
    // too.
    ensureEventFilter();
    // The window as the program has set it up so far (hidden: showing it is
    // the next step).
    apply(Prop::Style);
    apply(Prop::Colours);
    apply(Prop::Font);
    apply(Prop::Caption);
    apply(Prop::Enabled);
    apply(Prop::Pointer);
}

FormPeer::~FormPeer()
{
    if (window_) {
        // Hiding and deleting the window sends it events. Detaching first makes the handlers find
        // no form and leave the one going away alone.
        window_->detach();
        releaseWidget(window_);
    }
}

QWidget* FormPeer::childArea()
{
    return window_ ? window_->client() : nullptr;
}

void FormPeer::applyFlags()
{
    Qt::WindowFlags flags = form_.showInTaskbar() ? Qt::Window : Qt::Tool;
    // CustomizeWindowHint turns off Qt's default title bar buttons, so that only those asked for
    // here appear.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (form_.hasCloseBox())
        flags |= Qt::WindowCloseButtonHint;
    if (form_.hasMinButton())
        flags |= Qt::WindowMinimizeButtonHint;
    if (form_.hasMaxButton())
        flags |= Qt::WindowMaximizeButtonHint;
    // setWindowFlags hides the window, so it is called only when the flags differ, and a window
    // that was visible is shown again.
    if (window_->windowFlags() != flags) {
        const bool shown = window_->isVisible();
        window_->setWindowFlags(flags);
        if (shown)
            window_->show();
    }
}

void FormPeer::applyGeometry()
{
    // A menu bar too narrow for its headers takes more rows; the client area
    // keeps its size below them.
    window_->wrapMenus(px(form_.clientWidth()));
    const int bar = window_->menuBarHeight();
    const QRect client(px(form_.left() + Form::frameBorder), px(form_.top() + Form::frameBorder + Form::captionHeight),
                       px(form_.clientWidth()), px(form_.clientHeight()) + bar);
    // A fixed size sets the minimum and the maximum at once. Other borders must lift both limits,
    // or a window that was a FixedDialog before would stay locked to its old size.
    if (form_.borderStyle() == Form::BorderStyle::FixedDialog) {
        window_->setFixedSize(client.size());
    } else {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // The window is told before setGeometry, whose move and resize events would otherwise pass for
    // the user's.
    window_->setPlacedAt(client.topLeft());
    window_->setSizedTo(client.size());
    window_->setGeometry(client);
    // Needed even after a resize, because resizeEvent returns early for a size equal to sizedTo_.
    window_->layoutFrame();
}

void FormPeer::focusActive()
{
    Control* active = form_.activeControl();
    if (active && active->peer())
        active->peer()->apply(Prop::Focus);
}

void FormPeer::apply(Prop what)
{
    if (!window_)
        return;
    switch (what) {
    case Prop::Caption:
        window_->setWindowTitle(toQ(form_.caption()));
        break;
    case Prop::Geometry:
        applyGeometry();
        break;
    case Prop::Visible:
        if (form_.visible()) {
            // The window is shown before the focus is given, because a WidgetPeer takes the focus
            // only in a visible window.
            window_->show();
            focusActive();
        } else {
            window_->hide();
        }
        break;
    case Prop::ZOrder:
    case Prop::Focus:
        if (window_->isVisible()) {
            if (QGuiApplication::platformName() != "offscreen")
                window_->raise();
            window_->activateWindow();
            focusActive();
        }
        break;
    case Prop::Enabled:
        window_->setEnabled(form_.enabled());
        break;
    case Prop::Style:
        applyFlags();
        applyGeometry();
        switch (form_.windowState()) {
        case Form::WindowState::Normal: window_->setWindowState(Qt::WindowNoState); break;
        case Form::WindowState::Minimised: window_->setWindowState(Qt::WindowMinimized); break;
        case Form::WindowState::Maximised: window_->setWindowState(Qt::WindowMaximized); break;
        }
        break;
    case Prop::Colours: {
        QPalette pal = window_->client()->palette();
        pal.setColor(QPalette::Window, toQColor(form_.backColour()));
        window_->client()->setPalette(pal);
        break;
    }
    case Prop::Font: {
        window_->setFont(toQFont(form_.font()));
        // The menu headers are shown in the window's font.
        if (form_.hasMenuBar())
            applyGeometry();
        // Controls without a font of their own show the window's.
        std::vector<Container*> pending{&form_};
        // Walks the containers with a stack of its own instead of recursion. A control with its
        // own font is passed over, but its children are still visited, and the pages of a
        // TabControl are added one by one.
        while (!pending.empty()) {
            Container* c = pending.back();
            pending.pop_back();
            for (Control* child : c->children()) {
                if (!child->hasOwnFont() && child->peer())
                    child->peer()->apply(Prop::Font);
                if (auto* inner = dynamic_cast<Container*>(child))
                    pending.push_back(inner);
                if (auto* tabs = dynamic_cast<TabControl*>(child))
                    for (int i = 0; i < tabs->tabs(); ++i)
                        pending.push_back(&tabs->page(i));
            }
        }
        break;
    }
    case Prop::Pointer:
        if (form_.mousePointer() == MousePointer::Busy)
            window_->setCursor(Qt::WaitCursor);
        else
            window_->unsetCursor();
        break;
    case Prop::Refresh:
        paintNow(window_);
        break;
    default:
        break;
    }
}

FormWindow* windowOf(Form& form)
{
    form.makeWidgets();
    auto* peer = dynamic_cast<FormPeer*>(form.peer());
    return peer ? peer->window() : nullptr;
}

// Goes by the top-level window, so a widget at any depth will do. Once the window is detached the
// answer is nullptr, even while its widgets still exist.
Form* formOfWidget(QWidget* widget)
{
    auto* window = widget ? dynamic_cast<FormWindow*>(widget->window()) : nullptr;
    return window ? window->form() : nullptr;
}

// Menus ------------------------------------------------------------------------

class MenuPeer : public detail::Peer {
public:
    explicit MenuPeer(Menu& menu) : menu_(menu)
    {
        FormWindow* window = windowOf(menu.form());
        // The first bar owns the menu even when wrapMenus moves the header to another row. If the
        // window goes first, the menu goes with it and qmenu_ turns null.
        qmenu_ = new QMenu(window->menuBar());
        window->addMenu(qmenu_);
        // The window lays out its menu bar once its menus are made
        // (Form::makeWidgets, or the new menu's Menu::Menu).
        qmenu_->setTitle(toQ(menu_.caption()));
        apply(Prop::Enabled);
        apply(Prop::Visible);
    }
    ~MenuPeer() override
    {
        if (qmenu_) {
            if (FormWindow* window = windowOf(menu_.form()))
                window->removeMenu(qmenu_);
            // During a dispatch the running handler may have been started from this menu, so the
            // deletion is left to the event loop.
            if (detail::Dispatch::active())
                qmenu_->deleteLater();
            else
                delete qmenu_;
        }
    }
    void apply(Prop what) override
    {
        if (!qmenu_)
            return;
        switch (what) {
        case Prop::Caption:
            qmenu_->setTitle(toQ(menu_.caption()));
            // The header's new width may change the rows of the menu bar.
            if (detail::Peer* window = menu_.form().peer())
                window->apply(Prop::Geometry);
            break;
        case Prop::Enabled:
            qmenu_->menuAction()->setEnabled(menu_.enabled());
            break;
        case Prop::Visible:
            qmenu_->menuAction()->setVisible(menu_.visible());
            break;
        default:
            break;
        }
    }
    QMenu* qmenu() const { return qmenu_; }

private:
    Menu& menu_;
    QPointer<QMenu> qmenu_;
};

class MenuItemPeer : public detail::Peer {
public:
    explicit MenuItemPeer(MenuItem& item) : item_(item), context_(std::make_unique<QObject>())
    {
        // The menu's peer has to exist before the peers of its items.
        auto* menuPeer = dynamic_cast<MenuPeer*>(item.menu().peer());
        QMenu* menu = menuPeer->qmenu();
        action_ = new QAction(menu);
        // In index order: before the first item of a higher index.
        QAction* before = nullptr;
        // With items 1, 2 and 5 on the menu, a new item 3 goes before 5. Items whose action is not
        // made yet are passed over. If no higher item is found, before stays null and insertAction
        // appends.
        for (int index : item.menu().indices()) {
            if (index > item.index()) {
                auto* next = dynamic_cast<MenuItemPeer*>(item.menu().item(index).peer());
                if (next && next->action_) {
                    before = next->action_;
                    break;
                }
            }
        }
        menu->insertAction(before, action_);
        // The lambda holds this, so it must not run once the peer is gone. With context_ as the
        // receiver, destroying context_ cuts the connection.
        QObject::connect(action_, &QAction::triggered, context_.get(),
                         [this] { detail::runFromToolkit([this] { item_.userClicked(); }); });
        apply(Prop::Caption);
        apply(Prop::Enabled);
        apply(Prop::Visible);
        apply(Prop::Value);
    }
    ~MenuItemPeer() override
    {
        context_.reset();
        if (action_) {
            // The action leaves the menu at once, since a deferred deletion alone would keep the
            // item showing for a while.
            if (auto* menu = qobject_cast<QMenu*>(action_->parent()))
                menu->removeAction(action_);
            if (detail::Dispatch::active())
                action_->deleteLater();
            else
                delete action_;
        }
    }
    void apply(Prop what) override
    {
        if (!action_)
            return;
        switch (what) {
        case Prop::Caption:
        case Prop::Style:
            action_->setSeparator(item_.isSeparator());
            if (!item_.isSeparator()) {
                QString text = toQ(item_.caption());
                // Qt menus show the text after a tab in the shortcut column, as "Save" and
                // "Ctrl+S" side by side. This is for display: no key is bound to the action here.
                if (!item_.shortcut().isNone())
                    text += "\t" + toQ(item_.shortcut().text());
                action_->setText(text);
            }
            break;
        case Prop::Enabled:
            action_->setEnabled(item_.enabled());
            break;
        case Prop::Visible:
            action_->setVisible(item_.visible());
            break;
        case Prop::Value:
            // An unchecked item is not checkable, so it shows no empty box. Checkable is set first
            // because a check mark counts only on a checkable action.
            action_->setCheckable(item_.checked());
            action_->setChecked(item_.checked());
            break;
        default:
            break;
        }
    }
    QAction* action() const { return action_; }

private:
    MenuItem& item_;
    std::unique_ptr<QObject> context_;
    QPointer<QAction> action_;
};

QAction* headerOf(Menu& menu)
{
    auto* peer = dynamic_cast<MenuPeer*>(menu.peer());
    // Makes no widgets, unlike windowOf: a menu without a peer, or whose QMenu was deleted with
    // the window, gives nullptr.
    return peer && peer->qmenu() ? peer->qmenu()->menuAction() : nullptr;
}

QAction* actionOf(MenuItem& item)
{
    auto* peer = dynamic_cast<MenuItemPeer*>(item.peer());
    return peer ? peer->action() : nullptr;
}

// Keys -------------------------------------------------------------------------

Key fromQtKey(int k)
{
    // Key holds letters and digits by their character codes, so Key_A + 2 becomes 'C'. Function
    // keys go by their distance from F1, so Key_F3 becomes F1 + 2; F1 to F12 must therefore stay
    // consecutive in Key.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return static_cast<Key>(k - Qt::Key_A + 'A');
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return static_cast<Key>(k - Qt::Key_0 + '0');
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Tab: return Key::Tab;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Insert: return Key::Insert;
    case Qt::Key_Delete: return Key::Delete;
    default: return Key::None;
    }
}

// Reverses fromQtKey, except that Key::Enter gives Key_Return, so the keypad's Enter comes back as
// the main one. A key without a match gives Key_unknown.
int toQtKey(Key key)
{
    const int code = static_cast<int>(key);
    if (code >= 'A' && code <= 'Z')
        return Qt::Key_A + (code - 'A');
    if (code >= '0' && code <= '9')
        return Qt::Key_0 + (code - '0');
    if (key >= Key::F1 && key <= Key::F12)
        return Qt::Key_F1 + (code - static_cast<int>(Key::F1));
    switch (key) {
    case Key::Enter: return Qt::Key_Return;
    case Key::Escape: return Qt::Key_Escape;
    case Key::Tab: return Qt::Key_Tab;
    case Key::Backspace: return Qt::Key_Backspace;
    case Key::Space: return Qt::Key_Space;
    case Key::PageUp: return Qt::Key_PageUp;
    case Key::PageDown: return Qt::Key_PageDown;
    case Key::End: return Qt::Key_End;
    case Key::Home: return Qt::Key_Home;
    case Key::Left: return Qt::Key_Left;
    case Key::Up: return Qt::Key_Up;
    case Key::Right: return Qt::Key_Right;
    case Key::Down: return Qt::Key_Down;
    case Key::Insert: return Qt::Key_Insert;
    case Key::Delete: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
    }
}

// Keeps Shift, Ctrl and Alt and drops other flags, such as the one for the keypad.
int fromQtModifiers(Qt::KeyboardModifiers m)
{
    int out = NoModifier;
    if (m & Qt::ShiftModifier)
        out |= ShiftModifier;
    if (m & Qt::ControlModifier)
        out |= CtrlModifier;
    if (m & Qt::AltModifier)
        out |= AltModifier;
    return out;
}

Qt::KeyboardModifiers toQtModifiers(int m)
{
    Qt::KeyboardModifiers out = Qt::NoModifier;
    if (m & ShiftModifier)
        out |= Qt::ShiftModifier;
    if (m & CtrlModifier)
        out |= Qt::ControlModifier;
    if (m & AltModifier)
        out |= Qt::AltModifier;
    return out;
}

}  // namespace plat::qt

namespace plat::detail {

// The caller gets a plain Peer and owns it. The peer of a menu asks windowOf for its form's
// window, and the peer of an item needs that of its menu.
std::unique_ptr<Peer> createPeer(Form& form) { return std::make_unique<qt::FormPeer>(form); }
std::unique_ptr<Peer> createPeer(Menu& menu) { return std::make_unique<qt::MenuPeer>(menu); }
std::unique_ptr<Peer> createPeer(MenuItem& item) { return std::make_unique<qt::MenuItemPeer>(item); }

}  // namespace plat::detail
