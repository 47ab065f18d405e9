#include <QLabel>
#include <QTextBoundaryFinder>
#include <QtTest>

#include "game/program/game_start.h"
#include "scripted_program_test.h"
#include "ui/main_window.h"
#include "window_driving.h"

using namespace vorbix;
using namespace vorbix::testing;

// "Unseen tiles": the letters with their counts, on as many lines as the window needs.
class UnseenTilesWindowTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;

private slots:
    void init() { makeProgram(); }

    void cleanup()
    {
        delete window;
        program.reset();
    }

    // A line may end after a comma only: never between a letter and its count.
    void aLetterNeverWrapsAwayFromItsCount()
    {
        window = openGameWindow(GameMode::Classic);
        QTest::mouseClick(buttonNamed(window, "CmdUnseen"), Qt::LeftButton);
        auto* unseen = window->findChild<QWidget*>(QStringLiteral("FrmUnseen"));
        QVERIFY(unseen && unseen->isVisible());
        const QString letters = unseen->findChild<QLabel*>(QStringLiteral("LblUnseenLetters"))->text();
        QVERIFY(letters.count(QLatin1Char(',')) > 20);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, letters);
        for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < letters.size(); at = breaks.toNextBoundary())
            QVERIFY2(letters.left(at).endsWith(QLatin1String(", ")), qPrintable(letters.left(at)));
    }
};

QTEST_MAIN(UnseenTilesWindowTest)
#include "unseen_tiles_window_test.moc"
