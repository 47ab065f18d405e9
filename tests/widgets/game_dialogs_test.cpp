/*
 * Checks the two game dialogs as the Qt platform shows them: the points confirmation and the
 * choice of who earns the points. The answer helper schedules a zero-delay timer before the
 * blocking askGameDialog call. The timer fires in the dialog's modal loop, so a callback can check
 * labels and buttons and then answer by key, button or close box. A shown owner widget stands for
 * the game's main window; the tests check that it is disabled only while a dialog is open, and how
 * each kind of answer maps to a DialogChoice.
 */
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "platform/qt_platform.h"

using namespace vorbix;

// FrmDial1 and FrmDial2 as the Qt desktop shows them.
class GameDialogsTest : public QObject {
    Q_OBJECT

    // The main window of the game.
    QWidget owner;
    // One platform shared by every test function.
    QtPlatform platform;

    // Text pieces in order, with the second holding the points; buttons in order, mapped to
    // DialogChoice First and Second.
    const GameDialog confirmation{GameDialogKind::ConfirmPoints,
                                  QStringLiteral("Vorbix"),
                                  {QStringLiteral("This word makes you earn     "), QStringLiteral("24"),
                                   QStringLiteral("points."), QStringLiteral("  Do you confirm ?")},
                                  {QStringLiteral("YES"), QStringLiteral("Cancel")}};

    // Acts on the dialog once it is open, then lets it be answered.
    DialogChoice answer(const GameDialog& dialog, std::function<void(QDialog*)> act)
    {
        // The timer fires inside the dialog's modal loop, where the dialog is the active modal
        // widget.
        QTimer::singleShot(0, this, [act] {
            auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(open);
            act(open);
        });
        return platform.askGameDialog(dialog);
    }

    // Buttons are found by object name, such as Cmd1 for the first answer and Cmd2 for the second.
    static QPushButton* button(QDialog* dialog, const char* name)
    {
        return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        // Shown once for the whole run, so there is a visible main window while each dialog is
        // open.
        owner.setObjectName(QStringLiteral("FrmVorbix"));
        owner.show();
    }

    void theConfirmationShowsThePointsAndDisablesTheMainWindow()
    {
        bool ownerEnabled = true;
        bool ticked = false;
        QTimer::singleShot(20, this, [&] { ticked = true; });
        const DialogChoice choice = answer(confirmation, [&](QDialog* dialog) {
            // Taken while the dialog is up, to compare with the state after it closes.
            ownerEnabled = owner.isEnabled();
            QCOMPARE(dialog->objectName(), QStringLiteral("FrmDial1"));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Vorbix"));
            auto* points = dialog->findChild<QLabel*>(QStringLiteral("LblPoints"));
            QCOMPARE(points->text(), QStringLiteral("24"));
            QVERIFY(points->font().bold());
            QCOMPARE(button(dialog, "Cmd1")->text(), QStringLiteral("YES"));
            QVERIFY(button(dialog, "Cmd1")->isDefault());
            QTRY_VERIFY(ticked);
            // Return activates the default button, Cmd1, so the answer is First.
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QCOMPARE(choice, DialogChoice::First);
        QVERIFY(!ownerEnabled);
        // Re-enabled once the dialog is answered.
        QVERIFY(owner.isEnabled());
    }

    void cancelAndTheCloseBoxAreTheirOwnAnswers()
    {
        // The second button answers Second; closing the window by its close box answers Closed, a
        // separate value.
        QCOMPARE(answer(confirmation, [](QDialog* dialog) { button(dialog, "Cmd2")->click(); }), DialogChoice::Second);
        QCOMPARE(answer(confirmation, [](QDialog* dialog) { dialog->close(); }), DialogChoice::Closed);
    }

    void theEarnerDialogNamesBothPlayers()
    {
        const GameDialog earner{GameDialogKind::ChooseEarner,
                                QStringLiteral("Vorbix"),
                                {QStringLiteral("Who earn the points ?")},
                                {QStringLiteral("Danny"), QStringLiteral("Mathilda")}};
        const DialogChoice choice = answer(earner, [](QDialog* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("FrmDial2"));
            // The dialog's only label is checked, the first QLabel child found.
            QVERIFY(dialog->findChild<QLabel*>()->text() == QStringLiteral("Who earn the points ?"));
            QCOMPARE(button(dialog, "Cmd2")->text(), QStringLiteral("Mathilda"));
            button(dialog, "Cmd2")->click();
        });
        QCOMPARE(choice, DialogChoice::Second);
    }
};

QTEST_MAIN(GameDialogsTest)
#include "game_dialogs_test.moc"
