/*
 * Drives OptionsWindow with real mouse clicks, opening it over a MainWindow built on the scripted
 * program. Each test function gets a fresh program and folder from init(); cleanup() deletes the
 * main window, and the options window with it as its child, then drops the program. The checks
 * cover modality, centring, the labels and enabled states taken from settings, the board colour
 * sampled from one pixel of the play area, the limits of the time steps, and what is written back
 * to settings on close.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include "game/program/game_start.h"
#include "platform/twips.h"
#include "scripted_program_test.h"
#include "ui/main_window.h"
#include "ui/options_window.h"
#include "ui/play_area.h"

using namespace vorbix;
using vorbix::testing::ScriptedProgramTest;

class OptionsWindowTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;

    // A missing control stops the whole run with qFatal, so a renamed object name fails at once
    // instead of dereferencing null.
    template <typename Widget = QWidget>
    static Widget* child(QWidget* parent, const char* name)
    {
        auto* found = parent->findChild<Widget*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

    // Near the left edge, where a box's or option's indicator and caption are.
    static void click(QWidget* parent, const char* name)
    {
        QWidget* control = child(parent, name);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    }
    static QString text(QWidget* parent, const char* name) { return child<QLabel>(parent, name)->text(); }

    // Opens the main window, then the options over it through the "Options" button.
    QPointer<OptionsWindow> openOptions()
    {
        // Held in a QPointer, so cleanup's delete is a no-op if the window is already gone.
        window = new MainWindow(*program, GameStart{GameMode::Training, QStringLiteral("Anne"), QString(), 1});
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) qWarning("main window not exposed");
        platform->advance(600);
        click(window, "CmdOp");
        // Only warns, so the test's own checks report a missing or hidden options window.
        QPointer<OptionsWindow> options = window->findChild<OptionsWindow*>();
        if (!options || !QTest::qWaitForWindowExposed(options)) qWarning("options window not exposed");
        return options;
    }

    // Grabs one pixel at (2, 2) of the play area, which shows the board colour as it is painted.
    QColor boardBackground() const { return window->playArea()->grab(QRect(2, 2, 1, 1)).toImage().pixelColor(0, 0); }

private slots:
    void init()
    {
        makeProgram();
    }

    void cleanup()
    {
        // Deleting the main window also deletes an options window still open as its child.
        delete window;
        program.reset();
    }

    void opensGreyModalAndCentredWithTheSettings()
    {
        // "03:30" is split into the hour and minute labels, LbB1 "03" and LbB2 "30".
        program->settings.reminder2 = QStringLiteral("03:30");
        QPointer<OptionsWindow> options = openOptions();
        QCOMPARE(options->windowTitle(), QStringLiteral("Options"));
        QCOMPARE(options->palette().color(QPalette::Window), QColor(128, 128, 128));
        QCOMPARE(options->minimumSize(), options->maximumSize());
        QVERIFY(!(options->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(QApplication::activeModalWidget(), options.data());
        const QPoint offCentre = options->geometry().center() - options->screen()->availableGeometry().center();
        // Up to 8 pixels, counting both axes, of distance from the centre of the screen's
        // available area is tolerated.
        QVERIFY(offCentre.manhattanLength() <= 8);
        QVERIFY(program->optionsOpen);

        QCOMPARE(text(options, "LblDic"), QStringLiteral("English"));
        QVERIFY(!child(options, "CmdDico1")->isEnabled());
        QVERIFY(child(options, "CmdDico2")->isEnabled());
        QVERIFY(child<QRadioButton>(options, "Opt1")->isChecked());
        QVERIFY(!child<QCheckBox>(options, "Chk2")->isChecked());
        QVERIFY(!child(options, "CmdA1plus")->isEnabled());
        QCOMPARE(text(options, "LbB1"), QStringLiteral("03"));
        QCOMPARE(text(options, "LbB2"), QStringLiteral("30"));
        QCOMPARE(text(options, "LblBonus"), QStringLiteral("50"));

        click(options, "CmdFerme");
        // QTRY because the window is destroyed only after the click has been handled.
        QTRY_VERIFY(options.isNull());
        QVERIFY(!program->optionsOpen);
    }

    void blueRepaintsTheMainWindowBeforeClosing()
    {
        QPointer<OptionsWindow> options = openOptions();
        // (0, 128, 128) is the board colour before any option is picked; clicking Opt4 must
        // repaint it while the options are still open.
        QCOMPARE(boardBackground(), QColor(0, 128, 128));
        click(options, "Opt4");
        QCOMPARE(program->settings.boardColour, 4);
        QCOMPARE(boardBackground(), QColor(0, 0, 192));
        options->close();
    }

    void timeStepsStopAtTheirLimitsAndUntickedTimingKeepsTheTimes()
    {
        program->settings.timingOn = 1;
        program->settings.reminder1 = QStringLiteral("14:58");
        QPointer<OptionsWindow> options = openOptions();
        // From 14:58 the hour step gives 15 and then stays at 15; the minute step gives 59 and
        // then stays at 59, so the saved time is "15:59".
        for (const char* expected : {"15", "15"}) {
            click(options, "CmdA1plus");
            QCOMPARE(text(options, "LbA1"), QString::fromLatin1(expected));
        }
        for (const char* expected : {"59", "59"}) {
            click(options, "CmdA2plus");
            QCOMPARE(text(options, "LbA2"), QString::fromLatin1(expected));
        }
        // Unticking Chk2 disables the step buttons and greys their labels, yet the stepped time is
        // still saved on close with timingOn set to 0.
        click(options, "Chk2");
        QVERIFY(!child(options, "CmdA1plus")->isEnabled());
        QVERIFY(child(options, "LbA1")->styleSheet().contains(QStringLiteral("224, 224, 224")));

        options->close();
        QTRY_VERIFY(options.isNull());
        QCOMPARE(program->settings.timingOn, 0);
        QCOMPARE(program->settings.reminder1, QStringLiteral("15:59"));
    }

    void defaultOptionThenPlus()
    {
        // CmdDef resets a bonus of 80 to 50 and colour 3 to Opt1 with its board colour; CmdBonus2
        // then raises the bonus to 60.
        program->settings.sevenTileBonus = 80;
        program->settings.boardColour = 3;
        QPointer<OptionsWindow> options = openOptions();
        click(options, "CmdDef");
        QCOMPARE(text(options, "LblBonus"), QStringLiteral("50"));
        QVERIFY(child<QRadioButton>(options, "Opt1")->isChecked());
        QCOMPARE(boardBackground(), QColor(0, 128, 128));
        click(options, "CmdBonus2");
        QCOMPARE(text(options, "LblBonus"), QStringLiteral("60"));
        options->close();
        // Read right after close() without waiting, so the bonus must already be in settings when
        // close() returns.
        QCOMPARE(program->settings.sevenTileBonus, 60);
    }

    void switchToAMissingListNamesItAndKeepsItsButtonDisabled()
    {
        QPointer<OptionsWindow> options = openOptions();
        // Queued answers are given to the scripted boxes in order: Yes to the first box the click
        // raises.
        platform->queueAnswer(MessageAnswer::Yes);
        click(options, "CmdDico3");
        QCOMPARE(text(options, "LblDic"), QStringLiteral("Spanish"));
        platform->queueAnswer(MessageAnswer::Ok);  // the loader's message for the missing file
        // Moves the scripted clock on so the deferred load runs and raises its message while the
        // options stay open.
        platform->advance(200);
        QVERIFY(platform->allAnswersUsed());
        QCOMPARE(text(options, "LblDic"), QStringLiteral("Spanish"));
        QVERIFY(!child(options, "CmdDico3")->isEnabled());
        QVERIFY(child(options, "CmdDico1")->isEnabled());
        // The missing list leaves wordListMissing unset and the choice stays 3, with its button
        // disabled and CmdDico1 enabled again.
        QVERIFY(!program->wordListMissing);
        QCOMPARE(program->settings.wordListChoice, 3);
        options->close();
    }
};

QTEST_MAIN(OptionsWindowTest)
#include "options_window_test.moc"
