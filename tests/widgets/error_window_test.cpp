/*
 * Drives error reporting through the shell's error window under a scripted clock. An error during
 * start-up, when the chosen list is missing, shows a message, then a download offer that replaces
 * the start dialog; after start-up the window instead shows the error report, which fills 100 ms
 * after being shown. While a window is open, further errors only bring it forward; errorCount
 * counts errors, and the third one in a row ends the program through the end callback set in init.
 */
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "game/program/error_report.h"
#include "platform/twips.h"
#include "scripted_program_test.h"
#include "storage/settings.h"
#include "ui/dictionary_window.h"
#include "ui/error_window.h"
#include "ui/shell.h"

using namespace vorbix;
using vorbix::testing::ScriptedProgramTest;

class ErrorWindowTest : public ScriptedProgramTest {
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    // Set by the program-end callback installed in init, so a test sees whether the program would
    // have ended.
    bool ended = false;

    template <typename Widget>
    static Widget* child(QWidget* window, const char* name)
    {
        auto* found = window->findChild<Widget*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

    static void click(QWidget* window, const char* name) { QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton); }

    static QString reportShown(QWidget* window) { return child<QPlainTextEdit>(window, "T1")->toPlainText(); }

    // An error after start-up: the window fills 100 ms after it is shown.
    ErrorWindow* reportAndFill(const ErrorCode& error, const char* location)
    {
        // The location is the internal code shown after "Internal:" in the report.
        reportError(*program, error, QString::fromLatin1(location));
        platform->advance(100);
        return shell->errorWindow();
    }

    // Starts the program with French chosen and no list beside it.
    void startWithoutTheFrenchList()
    {
        // The settings are written before start so start reads the French choice and looks for a
        // list that is not there.
        Settings settings;
        settings.wordListChoice = 2;
        QVERIFY(writeSettings(settings, program->settingsPath()));
        QVERIFY(shell->start());
        // Answers the error message that start raises about the list.
        platform->queueAnswer(MessageAnswer::Ok);
        platform->advance(100);
    }

private slots:
    void init()
    {
        makeProgram();
        shell = std::make_unique<Shell>(*program);
        ended = false;
        shell->setProgramEnd([this] { ended = true; });
    }

    void cleanup()
    {
        // Windows closed during the test still refer to the program until deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell.reset();
        program.reset();
    }

    void aMissingListAtStartUpOffersTheDownload()
    {
        startWithoutTheFrenchList();
        QCOMPARE(platform->shown.size(), size_t(1));
        QCOMPARE(platform->shown[0].text, QStringLiteral("Erreur n° 53 - 101\r\nThe dictionary can not be loaded. "));
        QPointer<ErrorWindow> window = shell->errorWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral(" ERROR"));
        QVERIFY(shell->startDialog()->isVisible());

        // One more step hides the start dialog and shows the download offer frame, with the report
        // widgets hidden.
        platform->advance(100);
        QVERIFY(!shell->startDialog()->isVisible());
        QVERIFY(child<QFrame>(window, "Fra1")->isVisible());
        for (const char* hidden : {"T1", "Lbl5", "Lbl6", "Lbl7", "Lab1", "Lab2"}) QVERIFY(!child<QWidget>(window, hidden)->isVisible());
        QCOMPARE(window->height(), twipsToPixels(5000));
        QCOMPARE(window->focusWidget(), child<QWidget>(window, "CmdTel"));
        // Closing the splash counted as a closed window: the first error does not count.
        QCOMPARE(program->errorCount, std::uint8_t(0));

        // Opens the download link once and keeps the window, moving the focus to CmdFerme.
        click(window, "CmdTel");
        QCOMPARE(platform->opened, std::vector<QString>{QStringLiteral("https://www.example.org/remplace/replace2.zip")});
        QVERIFY(window);
        QCOMPARE(window->focusWidget(), child<QWidget>(window, "CmdFerme"));

        // Cancelling deletes the window later through the event loop, hence the retry, and brings
        // the start dialog back without ending the program.
        click(window, "CmdAnnule");
        QTRY_VERIFY(!window);
        QVERIFY(shell->startDialog()->isVisible());
        QVERIFY(!ended);
    }

    void exitOfTheDownloadOfferEndsTheProgram()
    {
        startWithoutTheFrenchList();
        platform->advance(100);
        // Quitting from the offer calls the program-end callback.
        click(shell->errorWindow(), "CmdQuitte");
        QVERIFY(ended);
    }

    void anErrorAfterStartUpShowsTheReport()
    {
        // Past start-up the window shows the report text instead of the download offer.
        program->startupPhase = false;
        program->wordListMissing = true;
        QPointer<ErrorWindow> window = reportAndFill(FileNotFound, "101");
        QVERIFY(!child<QFrame>(window, "Fra1")->isVisible());
        QVERIFY(child<QWidget>(window, "T1")->isVisible());
        QCOMPARE(reportShown(window), QStringLiteral("Error n° 53\n\nInternal: 101\n\nError:\nFile not found"));

        click(window, "CmdCopier");
        // The copy uses CR LF line ends where the shown report uses LF.
        QCOMPARE(platform->clipboard, QStringLiteral("Error n° 53\r\n\r\nInternal: 101\r\n\r\nError:\r\nFile not found"));
        QCOMPARE(window->focusWidget(), child<QWidget>(window, "CmdHidden"));
        // Copying moves the focus to CmdHidden; pressing Space there closes the window, and no
        // start dialog appears after start-up.
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(!window);
        QVERIFY(!shell->startDialog());
    }

    void aSecondErrorOnlyBringsTheWindowForward()
    {
        program->startupPhase = false;
        ErrorWindow* first = reportAndFill(InputPastEndOfFile, "101");
        const std::uint8_t counted = program->errorCount;
        // With the window still open, the second error reuses it and is not counted; the report
        // keeps the first error's text while the stored location becomes the second's.
        ErrorWindow* second = reportAndFill(FileNotFound, "118");
        QCOMPARE(second, first);
        QCOMPARE(program->errorCount, counted);
        QVERIFY(reportShown(second).startsWith(QStringLiteral("Error n° 62\n\nInternal: 101")));
        QCOMPARE(program->errorReport.location, QStringLiteral("118"));
    }

    void anErrorRightAfterAClosingOpensAFreshWindow()
    {
        program->startupPhase = false;
        QPointer<ErrorWindow> closed = reportAndFill(DeviceIoError, "118");
        click(closed, "CmdFerme");
        // Sent right after the click, before the closed window's deferred deletion is processed,
        // yet a new window opens; it fills a step later.
        reportError(*program, InputPastEndOfFile, "101");
        QVERIFY(shell->errorWindow() != closed.data());
        QVERIFY(shell->errorWindow()->isVisible());
        platform->advance(100);
        QVERIFY(reportShown(shell->errorWindow()).startsWith(QStringLiteral("Error n° 62")));
    }

    void theThirdErrorInARowEndsTheProgram()
    {
        program->startupPhase = false;
        for (int error = 1; error <= 3; ++error) {
            QVERIFY(!ended);
            QPointer<ErrorWindow> window = reportAndFill(DeviceIoError, "118");
            if (error < 3) click(window, "CmdFerme");
            // The first two windows are closed and deleted; the third error ends the program and
            // leaves its window open with an empty report.
            QTRY_VERIFY(error == 3 || !window);
        }
        QVERIFY(ended);
        QVERIFY(reportShown(shell->errorWindow()).isEmpty());
    }

    void closingTheDictionaryBetweenErrorsKeepsTheProgramRunning()
    {
        program->startupPhase = false;
        for (int error = 1; error <= 3; ++error) {
            QPointer<ErrorWindow> window = reportAndFill(DeviceIoError, "118");
            click(window, "CmdFerme");
            QTRY_VERIFY(!window);
            // Opening and closing the dictionary between the second and third errors keeps the
            // third from ending the program; the count reads 2 at the end.
            if (error == 2) {
                shell->openDictionary();
                shell->dictionaryWindow()->close();
            }
        }
        QVERIFY(!ended);
        QCOMPARE(program->errorCount, std::uint8_t(2));
    }
};

QTEST_MAIN(ErrorWindowTest)
#include "error_window_test.moc"
