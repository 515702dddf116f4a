#include "ui/about_box.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <limits>

#include "ui/fonts.h"
#include "ui/twips.h"

namespace tavisko::ui {
namespace {

constexpr int ClientWidth = 3795;
constexpr int ClientHeight = 2115;

const QString MakerAddress = QStringLiteral("https://www.example.com/orvane/");

QLabel* MakeLabel(const QString& text, QWidget& frame) {
    auto* label = new QLabel(text, &frame);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* MakeTitle(QDialog&, QWidget& frame) {
    QLabel* title = MakeLabel(QStringLiteral("Tavisko"), frame);
    title->setFont(TitleFont());
    return title;
}

QWidget* MakeVersion(QDialog&, QWidget& frame) {
    return MakeLabel(QStringLiteral("Version 1.0"), frame);
}

QWidget* MakeMaker(QDialog&, QWidget& frame) {
    return MakeLabel(QStringLiteral("Orvane"), frame);
}

QWidget* MakeAddress(QDialog& box, QWidget& frame) {
    auto* address = new QLineEdit(MakerAddress, &frame);
    address->setFrame(false);
    // Like every text box, it does not cut what the user types or pastes.
    address->setMaxLength(std::numeric_limits<int>::max());
    address->setFont(GothicFont(8.25));
    QPalette addressPalette = address->palette();
    addressPalette.setColor(QPalette::Base, box.palette().color(QPalette::Window));
    addressPalette.setColor(QPalette::Text, Qt::black);
    address->setPalette(addressPalette);
    address->setTextMargins(0, 0, 0, 0);
    return address;
}

QWidget* MakeOk(QDialog& box, QWidget&) {
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    // Neither the default nor the cancel button: Enter presses it only while
    // it has the focus (see keyPressEvent).
    ok->setAutoDefault(false);
    ok->setDefault(false);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    return ok;
}

// The controls that are centred, with their design rectangles in twips (the
// left edges follow once the box is shown) and what makes each one: the
// labels and the address sit in the frame, the button on the box.
struct CentredControl {
    const char* name;
    int top;
    int width;
    int height;
    QWidget* (*make)(QDialog& box, QWidget& frame);
};
constexpr CentredControl CentredControls[] = {
    {"Label1", 120, 1600, 495, MakeTitle}, {"Label2", 600, 855, 255, MakeVersion},
    {"Label3", 1080, 555, 255, MakeMaker}, {"Text1", 1285, 2775, 200, MakeAddress},
    {"Command1", 1680, 1400, 375, MakeOk},
};

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("バージョン情報"));
    setFont(GothicFont());
    setFixedSize(Px(ClientWidth), Px(ClientHeight));

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(PxRect(0, 0, 3800, 1560));

    for (const CentredControl& design : CentredControls) {
        QWidget* widget = design.make(*this, *frame);
        widget->setObjectName(QString::fromLatin1(design.name));
        widget->setGeometry(PxRect(0, design.top, design.width, design.height));
        // A caption narrower than its text is drawn narrower, never cut.
        if (auto* label = qobject_cast<QLabel*>(widget)) FitTextToWidth(*label);
    }

    auto* ok = findChild<QWidget*>(QStringLiteral("Command1"));
    setTabOrder(ok, findChild<QWidget*>(QStringLiteral("Text1")));
    ok->setFocus();

    // Centred on the screen, not on the main window.
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

int AboutBox::CentredLeft(int outerWidth, int width) {
    return outerWidth / 2 - width / 2;
}

void AboutBox::centreControls(int outerWidthTwips) {
    for (const CentredControl& design : CentredControls) {
        auto* widget = findChild<QWidget*>(QString::fromLatin1(design.name));
        widget->move(Px(CentredLeft(outerWidthTwips, design.width)), widget->y());
    }
}

void AboutBox::showEvent(QShowEvent* event) {
    if (!centred_) {
        // The outer width as the window system reports it at the first
        // showing; without a frame it is the client width.
        centreControls(frameGeometry().width() * TwipsPerPixel);
        centred_ = true;
    }
    QDialog::showEvent(event);
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    // The box has no cancel button: Esc leaves it open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace tavisko::ui
