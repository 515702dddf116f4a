// The window tests' helpers after a time-out: a JavaScript answer or a
// modal-box action that comes after its test gave up touches nothing of a
// later call or a later test, a modal watch ends with its scope, and a box
// that nothing answers fails its test instead of blocking it. The two
// OnNextModal tests run in this order.
#include "window_test_support.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <QWebEngineView>
#include <memory>

namespace tavisko::ui::test {
namespace {

bool lateActionRan = false;

TEST(OnNextModal, A_GivesUpWhenItsTestEnds) {
    // No box comes up in this test; the action must not outlive it.
    OnNextModal([](QWidget& modal) {
        lateActionRan = true;
        if (auto* dialog = qobject_cast<QDialog*>(&modal)) dialog->accept();
    });
}

TEST(OnNextModal, B_AnswersNoBoxOfALaterTest) {
    QDialog dialog;
    QTimer::singleShot(500, &dialog, &QDialog::reject);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(lateActionRan);
}

TEST(ModalWatch, EndsWithItsScopeAndLeavesTheNextBoxToTheNextWatch) {
    // A watch whose step is over, its time not yet run out (no event loop
    // ran, as on a busy machine): the next step's box is the next watch's.
    { ModalWatch earlier(10000); }
    ModalWatch later;
    QDialog dialog;
    QTimer::singleShot(5000, &dialog, &QDialog::accept);  // if no watch sees it
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(later.appeared());
}

TEST(FailModalsLeftOpen, ABoxNobodyAnswersFailsTheTestAndIsClosed) {
    const std::unique_ptr<QTimer> watchdog(FailModalsLeftOpen(300));
    int result = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            QDialog dialog;
            dialog.setWindowTitle("unanswered");
            QTimer::singleShot(10000, &dialog, &QDialog::accept);  // if nothing closes it
            result = dialog.exec();
        },
        "QDialog \"unanswered\"");
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST(RunJavaScript, AnAnswerAfterTheTimeOutGoesNowhere) {
    QWebEngineView view;
    ASSERT_TRUE(WaitForLoad(view, [&] { view.setHtml(QStringLiteral("<p>x</p>")); }));

    // The page is busy for a second; the first call gives up long before.
    const QString slow = QStringLiteral(
        "(() => { const end = Date.now() + 1000; while (Date.now() < end) {} return 'late'; })()");
    EXPECT_EQ(RunJavaScript(view, slow, 100), QString());
    EXPECT_EQ(RunJavaScript(view, QStringLiteral("'next'")), QStringLiteral("next"));
}

}  // namespace
}  // namespace tavisko::ui::test
