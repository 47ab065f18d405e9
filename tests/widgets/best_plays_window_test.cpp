/*
 * Drives the best-plays tool window that the Shell opens over a training game. The tests cover
 * waiting for the word graph, listing the plays, outlining and laying one, sorting by leave value,
 * the review of turns and the analysis of saved games, and how the window closes and comes back.
 * Each test starts with the four-word list set in init and a main window whose rack openGame fills
 * with chosen letters, and most call wordGraph to compute the plays before the window asks. The
 * platform object supplies queued answers, choices and files for each message box and dialog the
 * clicks raise, and advancing its clock fires the timers the windows wait on. Closed windows are
 * deleted later, so the tests flush deferred deletions before checking that they are gone.
 */
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include "dictionary/word_list.h"
#include "game/advice/best_plays_panel.h"
#include "game/files/saved_games.h"
#include "game/program/game_start.h"
#include "game/program/interface_language.h"
#include "game/words/word_graphs.h"
#include "scripted_program_test.h"
#include "storage/leave_file.h"
#include "storage/review_file.h"
#include "storage/text_file.h"
#include "ui/best_plays_window.h"
#include "ui/main_window.h"
#include "ui/options_window.h"
#include "ui/play_area.h"
#include "ui/shell.h"

using namespace vorbix;
using vorbix::testing::ScriptedProgramTest;

class BestPlaysWindowTest : public ScriptedProgramTest {
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    QPointer<MainWindow> window;

    template <typename Widget>
    Widget* control(const char* name) const
    {
        // Looks only inside the best plays window the shell currently holds, so that window must
        // be open; a missing control aborts the run through qFatal.
        auto* found = shell->bestPlaysWindow()->findChild<Widget*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

    QString text(const char* label) const { return control<QLabel>(label)->text(); }
    QTreeWidget* list() const { return control<QTreeWidget>("LstPlays"); }

    // A Training game whose rack holds these letters.
    void openGame(const char* letters)
    {
        // A training game for one player; the platform's clock is advanced once the window shows,
        // before the rack is rewritten.
        window = new MainWindow(*program, GameStart{GameMode::Training, QStringLiteral("Anne"), QString(), 1});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        platform->advance(600);
        GameState& game = *program->game;
        // Every tile on the player's rack goes back to the bag first, so the new rack holds only
        // the given letters.
        for (int slot = 1; slot <= RackSize; ++slot)
            if (const int tile = tileInSlot(game, 1, slot)) returnToBag(game, tile);
        int slot = 1;
        // Each letter takes the first bag tile bearing it and the next free slot; a letter with no
        // tile left is skipped and uses up no slot. For RETAINS, slots 1 to 7 hold R, E, T, A, I,
        // N and S.
        for (const char* letter = letters; *letter; ++letter)
            for (int tile = 1; tile <= TileCount; ++tile)
                if (inBag(game, tile) && TileTable[tile].letter == *letter) {
                    moveToSlot(game, tile, 1, slot++);
                    game.tiles[tile].visible = true;
                    break;
                }
        // The state was edited directly, so the display is refreshed.
        window->displayChanged();
    }

    QPushButton* mainButton(const char* name) const
    {
        // Unlike control, returns null when no button has the name.
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Whether the board shows the outline's colour along the square's left edge.
    bool outlined(int square) const
    {
        // The square is grabbed alone and converted to RGB32 so that pixel() gives plain colours
        // to compare; the first 8 columns of its middle row are scanned for pure green.
        const QRect rect = window->playArea()->squareRect(square);
        const QImage image = window->playArea()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
        for (int x = 0; x < 8; ++x)
            if (QColor(image.pixel(x, image.height() / 2)) == QColor(0, 255, 0)) return true;
        return false;
    }

private slots:
    void init()
    {
        makeProgram();
        // Four words separated by CRLF, with their count given; the plays of the RETAINS rack in
        // these tests come from this list.
        program->wordList = *WordList::fromText("RETAINS\r\nSTAINER\r\nAT\r\nTA\r\n", 4, {});
        program->settings.wordChecking = 2;
        shell = std::make_unique<Shell>(*program);
    }

    void cleanup()
    {
        // Windows closed with deferred deletion are destroyed now, while the shell and program
        // they refer to still exist; then the shell, the main window and the program go, in that
        // order.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell.reset();
        delete window;
        program.reset();
        useInterfaceLanguage(EnglishInterface);
    }

    // The fourth tool of the group, under the first, clear of every other control.
    void theIconStandsInTheToolsGroupClearOfTheOthers()
    {
        openGame("RETAINS");
        QPushButton* icon = mainButton("CmdBestPlays");
        QCOMPARE(icon->toolTip(), QStringLiteral("Best plays (Ctrl+B)"));
        QVERIFY(icon->isVisible() && icon->isEnabled());
        QCOMPARE(icon->x(), mainButton("CmdCherche")->x());
        QVERIFY(icon->y() > mainButton("CmdCherche")->geometry().bottom());
        // The board and the clear layer over it lie under every control.
        for (const QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Hidden controls cannot overlap anything the user sees, so they are passed over with
            // the icon itself.
            if (other == icon || other == window->playArea() || !other->isVisible() ||
                other->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            // The failure names the class and object of the overlapping control.
            QVERIFY2(!other->geometry().intersects(icon->geometry()),
                     qPrintable(QString::fromLatin1(other->metaObject()->className()) + QLatin1Char(' ') +
                                other->objectName()));
        }
    }

    void hintsFirstThenThePlaysOneOfWhichIsLaid()
    {
        openGame("RETAINS");
        QTest::mouseClick(mainButton("CmdBestPlays"), Qt::LeftButton);
        BestPlaysWindow* bestPlays = shell->bestPlaysWindow();
        QVERIFY(bestPlays);
        QVERIFY(QTest::qWaitForWindowExposed(bestPlays));
        QCOMPARE(bestPlays->windowTitle(), QStringLiteral("Best plays"));
        // The graph is built on a thread of its own: the window waits for it on a timer.
        if (!program->bestPlays->plays) {
            // Reached only while the graph is not built yet: the waiting message shows and Show is
            // off, and building the graph and then advancing the clock lets the window's timer
            // pick it up.
            QCOMPARE(text("LblBest"), QStringLiteral("Looking for the plays, one moment please..."));
            QVERIFY(!control<QPushButton>("CmdShow")->isEnabled());
            wordGraph(*program);
            platform->advance(100);
        }
        // The summary appears before any play is listed, and Lay stays off until a line is chosen.
        QCOMPARE(text("LblBest"), QStringLiteral("The best play scores 66 points."));
        QCOMPARE(text("LblSeven"), QStringLiteral("A play using all seven tiles exists."));
        QCOMPARE(list()->topLevelItemCount(), 0);
        QVERIFY(!control<QPushButton>("CmdLay")->isEnabled());

        QTest::mouseClick(control<QPushButton>("CmdShow"), Qt::LeftButton);
        // Show lists 20 plays, best first, and turns itself off.
        QCOMPARE(list()->topLevelItemCount(), 20);
        const QTreeWidgetItem* first = list()->topLevelItem(0);
        QCOMPARE((QStringList{first->text(0), first->text(1), first->text(2)}),
                 (QStringList{"66", "RETAINS", "B8 down"}));
        QVERIFY(!control<QPushButton>("CmdShow")->isEnabled());

        // RETAINS from H2 across: squares 107 to 113.
        const QRect line = list()->visualItemRect(list()->topLevelItem(5));
        // A real click on the row selects it, which outlines its squares on the board without
        // moving any tile.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, line.center());
        QCOMPARE(list()->topLevelItem(5)->text(2), QStringLiteral("H2 across"));
        QVERIFY(outlined(107));
        QVERIFY(outlined(113));
        // Square 114 lies just past the seven squares, so the outline stops at the end of the
        // word.
        QVERIFY(!outlined(114));
        QCOMPARE(rackCount(*program->game, 1), 7);
        QVERIFY(control<QPushButton>("CmdLay")->isEnabled());

        // Lay moves all seven rack tiles to the outlined squares and clears both the selection and
        // the outline.
        QTest::mouseClick(control<QPushButton>("CmdLay"), Qt::LeftButton);
        QCOMPARE(rackCount(*program->game, 1), 0);
        QString laid;
        for (int square = 107; square <= 113; ++square)
            laid += QChar::fromLatin1(TileTable[tileOnSquare(*program->game, square)].letter);
        QCOMPARE(laid, QStringLiteral("RETAINS"));
        QVERIFY(!outlined(107));
        QVERIFY(list()->selectedItems().isEmpty());
        QVERIFY(!control<QPushButton>("CmdLay")->isEnabled());
        QVERIFY(mainButton("CmdPoint")->isEnabled());

        // Counted as usual; the window then says how the play compared.
        platform->queueAnswer(MessageAnswer::Ok);
        // One answer and one choice for the dialogs that counting raises; allAnswersUsed confirms
        // that both were taken.
        platform->queueChoice(DialogChoice::First);
        QTest::mouseClick(mainButton("CmdPoint"), Qt::LeftButton);
        QVERIFY(platform->allAnswersUsed());
        // The play laid at H2 scores the same 66 as the best one, B8 down, as the comparison line
        // says.
        QCOMPARE(program->game->player1.score, 66);
        QCOMPARE(text("LblCompared"), QStringLiteral("Your play: 66 points. The best: 66 points, RETAINS B8 down."));

        // Escape closes the window; after the deferred deletion the shell no longer holds it, the
        // program's best-plays state is gone and windowClosed is set.
        QTest::keyClick(bestPlays, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shell->bestPlaysWindow());
        QVERIFY(!program->bestPlays);
        QVERIFY(program->windowClosed);
    }

    // Each line gives the tiles kept and the value; "Sort by value" lists by
    // value, the hints staying on points. Here an S kept is worth 80 points.
    void theLeaveAndTheValueAndTheSortByValue()
    {
        // A leave model that values a kept S at 80, written to the data folder as leave file 1
        // before the window is opened.
        LeaveModel leaves;
        leaves.values[tileTerm('S' - 'A')] = 80;
        replaceFile(dataFilePath(program->directory, leaveFileName(1)), leaveFileBytes(leaves, 1));
        openGame("RETAINS");
        wordGraph(*program);
        QTest::mouseClick(mainButton("CmdBestPlays"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("CmdShow"), Qt::LeftButton);
        const QTreeWidgetItem* first = list()->topLevelItem(0);
        // With nothing kept the leave shows "-", and the value equals the 66 points.
        QCOMPARE((QStringList{first->text(0), first->text(1), first->text(3), first->text(4)}),
                 (QStringList{"66", "RETAINS", "-", valueText(66)}));
        auto* byValue = control<QCheckBox>("ChkByValue");
        QVERIFY(byValue->isEnabled() && !byValue->isChecked());
        // A line is selected to show that resorting clears the selection.
        list()->topLevelItem(0)->setSelected(true);

        QTest::mouseClick(byValue, Qt::LeftButton);
        QCOMPARE(list()->topLevelItemCount(), 20);
        first = list()->topLevelItem(0);
        QVERIFY(first->text(3).contains(QLatin1Char('S')));
        // Value is points plus the leave: a 20-point play that keeps the S is valued at 100, above
        // the 66 of RETAINS, so a play keeping an S now comes first.
        QCOMPARE(first->text(4), valueText(first->text(0).toInt() + 80));
        QVERIFY(list()->selectedItems().isEmpty());
        // The best line still quotes points, not value.
        QCOMPARE(text("LblBest"), QStringLiteral("The best play scores 66 points."));
    }

    // The play of that line of the window's list laid and counted.
    void playListed(int line)
    {
        QTest::mouseClick(mainButton("CmdBestPlays"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("CmdShow"), Qt::LeftButton);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(list()->topLevelItem(line)).center());
        QTest::mouseClick(control<QPushButton>("CmdLay"), Qt::LeftButton);
        // Answers are queued before the click that raises their dialogs.
        platform->queueAnswer(MessageAnswer::Ok);
        platform->queueChoice(DialogChoice::First);
        QTest::mouseClick(mainButton("CmdPoint"), Qt::LeftButton);
    }

    // "Review" lists each turn played beside the best, with the summary; in
    // Training at any time, from the graph the window already has.
    void theReviewListsTheTurnsBesideTheBest()
    {
        openGame("RETAINS");
        wordGraph(*program);
        // Row 5, counted from 0, is RETAINS H2 across for 66 points.
        playListed(5);
        QVERIFY(control<QPushButton>("CmdReview")->isEnabled());

        QTest::mouseClick(control<QPushButton>("CmdReview"), Qt::LeftButton);
        auto* review = shell->bestPlaysWindow()->findChild<QWidget*>(QStringLiteral("FrmReview"));
        QVERIFY(review && review->isWindow());
        QVERIFY(QTest::qWaitForWindowExposed(review));
        auto* turns = review->findChild<QTreeWidget*>(QStringLiteral("LstReview"));
        // One turn was played, so there is one line, with the play beside the best, B8 down, both
        // worth 66.
        QCOMPARE(turns->topLevelItemCount(), 1);
        const QTreeWidgetItem* line = turns->topLevelItem(0);
        QCOMPARE((QStringList{line->text(0), line->text(1), line->text(2), line->text(3), line->text(4), line->text(6)}),
                 (QStringList{"1", "Anne", "RETAINS H2 across", "66", "66 RETAINS B8 down", "0"}));
        // The header's total length fits the viewport, so no column is cut off or scrolled out of
        // view.
        QVERIFY2(turns->header()->length() <= turns->viewport()->width(), "every column shows whole");
        QCOMPARE(review->findChild<QLabel*>(QStringLiteral("LblReviewSummary"))->text(),
                 QStringLiteral("You found 1 of 1 best plays; 66 of 66 points, 100 %"));
        QTest::keyClick(review, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shell->bestPlaysWindow()->findChild<QWidget*>(QStringLiteral("FrmReview")));
    }

    // The review opened; its window's opening note, and its one line's Play cell.
    QPair<QString, QString> reviewed()
    {
        QTest::mouseClick(control<QPushButton>("CmdReview"), Qt::LeftButton);
        auto* review = shell->bestPlaysWindow()->findChild<QWidget*>(QStringLiteral("FrmReview"));
        // An empty pair when the review does not open, which fails the caller's comparison.
        if (!review || !QTest::qWaitForWindowExposed(review)) return {};
        const QLabel* opening = review->findChild<QLabel*>(QStringLiteral("LblReviewOpening"));
        const QTreeWidget* turns = review->findChild<QTreeWidget*>(QStringLiteral("LstReview"));
        const QString summary = review->findChild<QLabel*>(QStringLiteral("LblReviewSummary"))->text();
        // The note counts only when it is visible; when there is not exactly one line, the summary
        // is returned in place of the Play cell.
        const QPair<QString, QString> shown{opening->isVisible() ? opening->text() : QString(),
                                            turns->topLevelItemCount() == 1 ? turns->topLevelItem(0)->text(2) : summary};
        review->close();
        // The review is deleted before returning, so the next call opens a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return shown;
    }

    void openSaved(const QString& path)
    {
        platform->queueFile(ChosenFile{path, QStringLiteral("Round.par")});
        platform->queueAnswer(MessageAnswer::Ok);
        // Qualified because the member openGame hides the free function of the same name.
        vorbix::openGame(*program);
        window->displayChanged();
    }

    // A game saved and opened again shows its turns from the first, its last
    // play framed; a word out of the list is said so, never the best. Without
    // the turns kept, the window says where the review starts.
    void theReviewOfAnOpenedGameStartsAtItsFirstTurn()
    {
        openGame("RETAINS");
        wordGraph(*program);
        PlayArea* area = window->playArea();
        // Clicking square 107, H2, puts the cursor there; the typed letters go to whichever widget
        // has the focus.
        QTest::mouseClick(area, Qt::LeftButton, {}, area->squareRect(107).center());
        // NASTIER is not in the four-word list; the review later says so instead of calling it a
        // best play.
        QTest::keyClicks(window->focusWidget() ? window->focusWidget() : window.data(), "nastier");
        platform->queueAnswer(MessageAnswer::Ok);
        platform->queueChoice(DialogChoice::First);
        QTest::mouseClick(mainButton("CmdPoint"), Qt::LeftButton);
        // The squares of the last play, 107 to 113, survive saving and opening the game again.
        QCOMPARE(program->display.lastPlay, (std::vector<int>{107, 108, 109, 110, 111, 112, 113}));
        const QString path = QDir(folder->path()).filePath(QStringLiteral("Round.par"));
        platform->queueFile(ChosenFile{path, QStringLiteral("Round.par")});
        QVERIFY(saveGame(*program));
        openSaved(path);
        QCOMPARE(program->display.lastPlay, (std::vector<int>{107, 108, 109, 110, 111, 112, 113}));
        QTest::mouseClick(mainButton("CmdBestPlays"), Qt::LeftButton);
        QCOMPARE(reviewed(), (QPair<QString, QString>{QString(), "NASTIER H2 across, not in the list"}));

        // Deleting the review file drops the kept turns; reopening then starts the review at the
        // opened turn with no turn shown.
        QVERIFY(QFile::remove(QDir(folder->path()).filePath(ReviewFileName)));
        openSaved(path);
        QCOMPARE(reviewed(),
                 (QPair<QString, QString>{"The review starts at turn 2, where the game was opened: no turn before "
                                          "it was kept for this file.",
                                          "No turn has been played yet."}));
    }

    // The analysis window is opened over the review.
    QWidget* analysisOf(const QStringList& paths)
    {
        QTest::mouseClick(control<QPushButton>("CmdReview"), Qt::LeftButton);
        auto* review = shell->bestPlaysWindow()->findChild<QWidget*>(QStringLiteral("FrmReview"));
        // Null when the review does not open, or when no analysis window appears after the click.
        if (!review || !QTest::qWaitForWindowExposed(review)) return nullptr;
        std::vector<ChosenFile> files;
        for (const QString& path : paths) files.push_back({path, QFileInfo(path).fileName()});
        // Queued before the click; with an empty list the tests expect no analysis window to open.
        platform->queueFiles(files);
        QTest::mouseClick(review->findChild<QPushButton*>(QStringLiteral("CmdAnalyse")), Qt::LeftButton);
        return review->findChild<QWidget*>(QStringLiteral("FrmAnalysis"));
    }

    // "Analyse games..." in the review: the saved games chosen, reviewed off
    // the main thread, a row a player and the total; a file that cannot be
    // read named under the table; the table saved as CSV. Cancelled, nothing opens.
    void theReviewAnalysesTheSavedGamesChosen()
    {
        openGame("RETAINS");
        wordGraph(*program);
        // Row 0 is RETAINS B8 down, the best play, so the saved game holds one best play.
        playListed(0);
        const QDir games(folder->path());
        platform->queueFile(ChosenFile{games.filePath(QStringLiteral("Round.par")), QStringLiteral("Round.par")});
        QVERIFY(saveGame(*program));

        QVERIFY(!analysisOf({}));
        QVERIFY(platform->allAnswersUsed());
        // Lost.par was never saved, so it cannot be read and is named under the table.
        QWidget* analysis = analysisOf({games.filePath(QStringLiteral("Round.par")), games.filePath(QStringLiteral("Lost.par"))});
        QVERIFY(analysis && analysis->isWindow());
        QVERIFY(QTest::qWaitForWindowExposed(analysis));
        auto* status = analysis->findChild<QLabel*>(QStringLiteral("LblAnalysisStatus"));
        // The analysis runs off the main thread; the status label hides when it ends, and up to a
        // minute is allowed for that.
        QTRY_VERIFY_WITH_TIMEOUT(!status->isVisible(), 60000);
        auto* table = analysis->findChild<QTreeWidget*>(QStringLiteral("LstAnalysis"));
        // One row for the one player of Round.par and one for the total; the unreadable file adds
        // no row.
        QCOMPARE(table->topLevelItemCount(), 2);
        const QTreeWidgetItem* anne = table->topLevelItem(0);
        QCOMPARE((QStringList{anne->text(0), anne->text(1), anne->text(2), anne->text(3), anne->text(4), anne->text(8)}),
                 (QStringList{"Round.par", "Anne", "1", "1", "0", ""}));
        const QTreeWidgetItem* total = table->topLevelItem(1);
        QCOMPARE(total->text(0), QStringLiteral("Total"));
        QVERIFY(total->font(0).bold());
        QCOMPARE(analysis->findChild<QLabel*>(QStringLiteral("LblAnalysisRefused"))->text(),
                 QStringLiteral("Lost.par: the file cannot be read"));
        // The window fits inside the screen's available area.
        QVERIFY(analysis->screen()->availableGeometry().contains(analysis->geometry()));

        // Chosen without an extension; the CSV is written to Progress.csv.
        platform->queueFile(ChosenFile{games.filePath(QStringLiteral("Progress")), QStringLiteral("Progress")});
        QTest::mouseClick(analysis->findChild<QPushButton*>(QStringLiteral("CmdAnalysisCsv")), Qt::LeftButton);
        const std::optional<QStringList> csv = readTextLines(games.filePath(QStringLiteral("Progress.csv")));
        // A header, the player's row and the total.
        QVERIFY(csv && csv->size() == 3);
        QVERIFY(csv->front().startsWith(QStringLiteral("Game,Player,Turns,")));
        QVERIFY((*csv)[1].startsWith(QStringLiteral("Round.par,Anne,1,1,0,")));
        QTest::keyClick(analysis, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shell->bestPlaysWindow()->findChild<QWidget*>(QStringLiteral("FrmAnalysis")));
    }

    void everyCellShowsWholeInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "fr", "es"}) QTest::newRow(language) << QString::fromLatin1(language);
    }

    // In every language each cell of the plays shows whole in its column
    // ("H2 horizontal" is longer than "H2 across").
    void everyCellShowsWholeInEveryLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(useInterfaceLanguage(language));
        openGame("RETAINS");
        wordGraph(*program);
        QTest::mouseClick(mainButton("CmdBestPlays"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("CmdShow"), Qt::LeftButton);
        QVERIFY(list()->topLevelItemCount() > 0);
        const QFontMetrics metrics(list()->font());
        // Room for the focus frame on both sides plus one pixel: if the style reports a margin of
        // 2, a text 50 pixels wide needs a column at least 55 wide.
        const int margin = 2 * list()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list()) + 1;
        for (int row = 0; row < list()->topLevelItemCount(); ++row)
            for (int column = 0; column < list()->columnCount(); ++column) {
                const QString text = list()->topLevelItem(row)->text(column);
                // The failing text is reported in the message.
                QVERIFY2(metrics.horizontalAdvance(text) + margin <= list()->columnWidth(column), qPrintable(text));
            }
    }

    // A tile dragged on the board takes the outline away with the selection.
    void aChangedBoardTakesTheOutlineAway()
    {
        openGame("RETAINS");
        wordGraph(*program);
        QTest::mouseClick(mainButton("CmdBestPlays"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("CmdShow"), Qt::LeftButton);
        // Row 0 is RETAINS B8 down; square 23 is B8, row 1 and column 8 at 15 squares a row (15 +
        // 8).
        list()->topLevelItem(0)->setSelected(true);
        QVERIFY(outlined(23));
        PlayArea* area = window->playArea();
        const QPoint from = area->slotRect(1, 1).center();
        const QPoint to = area->squareRect(1).center();
        // A press, a move and a release drag the tile in slot 1 onto square 1, A1.
        QTest::mousePress(area, Qt::LeftButton, {}, from);
        QTest::mouseMove(area, to);
        QTest::mouseRelease(area, Qt::LeftButton, {}, to);
        // The drag really placed the tile; the outline and the selection then go, while the 20
        // plays stay listed.
        QVERIFY(tileOnSquare(*program->game, 1) != NoTile);
        QVERIFY(!outlined(23));
        QVERIFY(list()->selectedItems().isEmpty());
        QCOMPARE(list()->topLevelItemCount(), 20);
    }

    // A list loaded anew while a line is selected: the selection goes with the
    // plays, at the next repaint (the clock's), whether the new graph is built yet or not.
    void aNewWordListTakesTheSelectionAway()
    {
        openGame("RETAINS");
        wordGraph(*program);
        QTest::mouseClick(mainButton("CmdBestPlays"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("CmdShow"), Qt::LeftButton);
        // Row 5 is H2 across, outlined from square 107.
        list()->topLevelItem(5)->setSelected(true);
        QVERIFY(outlined(107));
        QVERIFY(control<QPushButton>("CmdLay")->isEnabled());

        // Four plays only, fewer than the line selected.
        program->wordList = *WordList::fromText("AT\r\n", 1, {});
        // The graph is rebuilt for the new list, and advancing the clock clears the selection
        // before the plays are listed again.
        rebuildWordGraph(*program);
        platform->advance(1000);
        QVERIFY(list()->selectedItems().isEmpty());
        QVERIFY(!program->bestPlays->selected);
        QVERIFY(!control<QPushButton>("CmdLay")->isEnabled());
        // With nothing selected, laying refuses and the rack keeps its seven tiles.
        QVERIFY(!layBestPlay(*program));
        QVERIFY(!outlined(107));
        QCOMPARE(rackCount(*program->game, 1), 7);

        // Building the graph and advancing the clock lets the window refill, and with AT and TA
        // alone the best play is worth 4 points.
        wordGraph(*program);
        platform->advance(100);
        QCOMPARE(list()->topLevelItemCount(), 4);
        QCOMPARE(text("LblBest"), QStringLiteral("The best play scores 4 points."));
    }

    // "New game" and the options window close it with the other tool windows.
    void closedWithTheOtherToolWindows()
    {
        openGame("RETAINS");
        wordGraph(*program);
        QTest::mouseClick(mainButton("CmdBestPlays"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("CmdShow"), Qt::LeftButton);
        list()->topLevelItem(0)->setSelected(true);
        // Closing also takes away the outline of the selected play.
        shell->closeToolWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shell->bestPlaysWindow());
        QVERIFY(!program->bestPlays);
        QVERIFY(!outlined(23));
    }

    void theOptionsClosedBringItBackWhereItWas_data()
    {
        QTest::addColumn<bool>("listChosen");
        QTest::addColumn<bool>("loadedBeforeClosing");
        QTest::newRow("the options closed") << false << false;
        QTest::newRow("a list loaded while they are open") << true << true;
        QTest::newRow("a list loaded after they closed") << true << false;
    }

    // Back after the options, and after the list chosen there is loaded, never before.
    void theOptionsClosedBringItBackWhereItWas()
    {
        QFETCH(bool, listChosen);
        QFETCH(bool, loadedBeforeClosing);
        // The list file is copied into the program's folder before the third list is chosen in the
        // options.
        QVERIFY(QFile::copy(QStringLiteral(VORBIX_DATA "/vorbix3.ret"), folder->filePath(QStringLiteral("vorbix3.ret"))));
        openGame("RETAINS");
        wordGraph(*program);
        QTest::mouseClick(mainButton("CmdBestPlays"), Qt::LeftButton);
        // Moved to a known place, so that its return to the same geometry can be checked.
        const QPoint place(30, 10);
        shell->bestPlaysWindow()->move(place);
        const QRect left = shell->bestPlaysWindow()->geometry();

        QTest::mouseClick(mainButton("CmdOp"), Qt::LeftButton);
        QPointer<OptionsWindow> options = window->findChild<OptionsWindow*>();
        QVERIFY(options && options->isVisible());
        // Opening the options closes the window; its deletion is flushed to prove it is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shell->bestPlaysWindow());
        const auto click = [&](const char* name) {
            QTest::mouseClick(options->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
        };
        if (listChosen) {
            // Yes confirms the change of list and OK answers a later message; advancing before
            // Close lets the list load while the options are still open.
            platform->queueAnswer(MessageAnswer::Yes);
            click("CmdDico3");
            platform->queueAnswer(MessageAnswer::Ok);
            if (loadedBeforeClosing) platform->advance(500);
        }
        click("CmdFerme");
        // The window comes back at once on Close unless a chosen list is still loading, in which
        // case it waits for the load.
        QCOMPARE(shell->bestPlaysWindow() != nullptr, !listChosen || loadedBeforeClosing);
        platform->advance(500);
        QVERIFY(platform->allAnswersUsed());
        // The chosen list holds 13230 words, against the 4 set in init.
        QCOMPARE(program->wordList.count(), listChosen ? 13230 : 4);
        QVERIFY(shell->bestPlaysWindow() && shell->bestPlaysWindow()->isVisible());
        // It comes back at the geometry it was moved to.
        QCOMPARE(shell->bestPlaysWindow()->geometry(), left);
    }

    void refusedWithoutAWordList()
    {
        openGame("RETAINS");
        // With the word list marked missing, the icon shows a message instead of opening the
        // window.
        program->wordListMissing = true;
        platform->queueAnswer(MessageAnswer::Ok);
        QTest::mouseClick(mainButton("CmdBestPlays"), Qt::LeftButton);
        QVERIFY(platform->allAnswersUsed());
        // The platform records each message shown, and the last one gives the reason.
        QCOMPARE(platform->shown.back().text,
                 QStringLiteral("The best plays cannot be looked for. No dictionary has been loaded."));
        QVERIFY(!shell->bestPlaysWindow());
    }
};

// Generates main to run the private slots, with init and cleanup around each.
QTEST_MAIN(BestPlaysWindowTest)
#include "best_plays_window_test.moc"
