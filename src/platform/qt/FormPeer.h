#pragma once
// The top-level widget of a window: the menu bar and the client area.
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/qt/QtCommon.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QMoveEvent;
class QResizeEvent;

namespace plat::qt {

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);

    Form* form() const { return form_; }
    void detach() { form_ = nullptr; }
    // The first row of the menu bar.
    QMenuBar* menuBar() const { return bars_.front(); }
    // Every row of the menu bar, also those that hold no header now.
    const std::vector<QMenuBar*>& menuBars() const { return bars_; }
    QWidget* client() const { return client_; }

    // The menu headers, in the order of the window's menus.
    void addMenu(QMenu* menu);
    void removeMenu(QMenu* menu);
    // Spreads the headers over as many rows of the menu bar as a client area
    // of the width (pixels) needs for every header to show, as many on each
    // row as fit; returns the number of rows (1 when there is no header).
    int wrapMenus(int width);
    // The height of the menu bar, all its rows (pixels; 0 without a menu).
    int menuBarHeight() const;

    // Lays out the menu bar and the client area for the form's size.
    void layoutFrame();
    // Where the program put the window: a move to anywhere else is the user's.
    void setPlacedAt(QPoint position) { placedAt_ = position; }
    void setSizedTo(QSize size) { sizedTo_ = size; }

protected:
    // Tab and Shift+Tab go through the widgets in the window's order of the
    // Tab key, passing over those of controls that take no Tab stop now.
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint placedAt_;
    QSize sizedTo_;
    Form* form_;
    std::vector<QMenuBar*> bars_;
    std::vector<QPointer<QAction>> headers_;
    int rows_ = 1;
    QWidget* client_;
};

class FormPeer : public detail::Peer, public ChildHost {
public:
    explicit FormPeer(Form& form);
    ~FormPeer() override;
    void apply(detail::Prop what) override;
    QWidget* childArea() override;
    FormWindow* window() const { return window_; }

private:
    void applyFlags();
    void applyGeometry();
    void focusActive();
    Form& form_;
    QPointer<FormWindow> window_;
};

// The window's top-level widget (for printing its image and for the tests).
FormWindow* windowOf(Form& form);
// The form whose window holds a widget; nullptr for other widgets.
Form* formOfWidget(QWidget* widget);

// The action that shows a menu item, and the header of a menu on the bar.
QAction* actionOf(MenuItem& item);
QAction* headerOf(Menu& menu);

// Key codes between the toolkit and the program.
Key fromQtKey(int qtKey);
int toQtKey(Key key);
int fromQtModifiers(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers toQtModifiers(int modifiers);

}  // namespace plat::qt
