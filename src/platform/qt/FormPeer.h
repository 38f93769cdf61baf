#pragma once
// The top-level widget of a window: the menu bar and the client area.
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/qt/QtCommon.h"

#include <QWidget>

class QAction;
class QMenuBar;
class QMoveEvent;
class QResizeEvent;

namespace plat::qt {

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);

    Form* form() const { return form_; }
    void detach() { form_ = nullptr; }
    QMenuBar* menuBar() const { return menuBar_; }
    QWidget* client() const { return client_; }

    // Lays out the menu bar and the client area for the form's size.
    void layoutFrame();
    // Where the program put the window: a move to anywhere else is the user's.
    void setPlacedAt(QPoint position) { placedAt_ = position; }
    void setSizedTo(QSize size) { sizedTo_ = size; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint placedAt_;
    QSize sizedTo_;
    Form* form_;
    QMenuBar* menuBar_;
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

// The action that shows a menu item.
QAction* actionOf(MenuItem& item);

// Key codes between the toolkit and the program.
Key fromQtKey(int qtKey);
int toQtKey(Key key);
int fromQtModifiers(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers toQtModifiers(int modifiers);

}  // namespace plat::qt
