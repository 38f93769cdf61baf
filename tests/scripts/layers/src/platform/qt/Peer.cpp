// Only this layer includes Qt.
#include "platform/Core.h"

#include <QWidget>
#include <qwidget.h>
#include <QtWidgets/QWidget>
