#include "ui/colour_swatch.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace tavisko::ui {
namespace {

// To assistive technology a swatch is a button that opens the colour dialog.
class SwatchAccessible : public QAccessibleWidget {
public:
    explicit SwatchAccessible(ColourSwatch* swatch)
        : QAccessibleWidget(swatch, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && widget()->isEnabled()) {
            emit static_cast<ColourSwatch*>(widget())->clicked();
        }
    }
};

QAccessibleInterface* SwatchInterface(const QString& className, QObject* object) {
    if (className != QLatin1String(ColourSwatch::staticMetaObject.className())) return nullptr;
    return new SwatchAccessible(static_cast<ColourSwatch*>(object));
}

}  // namespace

ColourSwatch::ColourSwatch(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setToolTip(QStringLiteral("色選択"));
    // Reached with Tab and by clicking, like a button.
    setFocusPolicy(Qt::StrongFocus);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(SwatchInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

QColor ColourSwatch::colour() const {
    return palette().color(QPalette::Window);
}

void ColourSwatch::setColour(const QColor& colour) {
    QPalette swatchPalette = palette();
    // The disabled look keeps the colour too: a disabled swatch still shows it.
    swatchPalette.setColor(QPalette::Window, colour);
    setPalette(swatchPalette);
}

void ColourSwatch::mousePressEvent(QMouseEvent* event) {
    // Taken here so that the press does not reach the frame below.
    event->accept();
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    event->accept();
}

void ColourSwatch::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ColourSwatch::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // A dotted ring inside the border, black over white, shows on a swatch
    // of any colour.
    QPainter painter(this);
    const QRect ring = rect().adjusted(2, 2, -3, -3);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(ring);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(ring);
}

}  // namespace tavisko::ui
