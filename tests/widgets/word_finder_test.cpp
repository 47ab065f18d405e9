/*
 * Tests the word-finder window through a Shell built on a small eight-word list. Each test puts
 * chosen letters on the first rack, opens the finder, advances the scripted platform, then reads
 * the per-length lists Lst2..Lst9 and count labels Lb2..Lb9. Queued replies and texts stand in for
 * the user answering the warning and input boxes. A search runs 300 after the finder opens or its
 * text is set, as the timing checks show.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "dictionary/word_list.h"
#include "model/game_state.h"
#include "platform/twips.h"
#include "scripted_program_test.h"
#include "ui/shell.h"
#include "ui/word_finder_window.h"

using namespace vorbix;
using vorbix::testing::ScriptedProgramTest;

class WordFinderTest : public ScriptedProgramTest {
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    // Finds a child of the finder by object name. A missing control aborts the whole run through
    // qFatal, so callers never get null.
    template <typename Widget>
    Widget* control(const char* name) const
    {
        auto* found = shell->wordFinderWindow()->findChild<Widget*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

    QLineEdit* searchBox() const { return control<QLineEdit>("TxtRech"); }
    QPushButton* lookButton() const { return control<QPushButton>("CmdRech"); }
    // The count for a length sits in the label named Lb plus that length, for example Lb4.
    QString count(int length) const { return control<QLabel>(qPrintable(QStringLiteral("Lb%1").arg(length)))->text(); }

    QStringList listed(int length) const
    {
        QStringList words;
        const auto* list = control<QListWidget>(qPrintable(QStringLiteral("Lst%1").arg(length)));
        for (int row = 0; row < list->count(); ++row) words << list->item(row)->text();
        return words;
    }

    QStringList counts() const
    {
        QStringList all;
        // Lengths 2 to 9 give eight entries, in the order the expected lists below are written.
        for (int length = 2; length <= 9; ++length) all << count(length);
        return all;
    }

    // Puts the first tiles of these letters from the bag on the first rack.
    void setRack(const char* letters)
    {
        GameState& game = *program->game;
        // Every tile outside the bag goes back first, so the rack holds only the letters given
        // here, whatever an earlier call placed.
        for (int tile = 1; tile <= TileCount; ++tile)
            if (!inBag(game, tile)) returnToBag(game, tile);
        int slot = 1;
        // For each letter, the lowest-numbered tile still in the bag with that letter fills the
        // next slot. A letter with no tile left is skipped without using a slot.
        for (const char* letter = letters; *letter; ++letter)
            for (int tile = 1; tile <= TileCount; ++tile)
                if (TileTable[tile].letter == *letter && inBag(game, tile)) {
                    moveToSlot(game, tile, 1, slot++);
                    break;
                }
    }

    void openOnRack(const char* letters)
    {
        setRack(letters);
        shell->openWordFinder();
        QVERIFY(QTest::qWaitForWindowExposed(shell->wordFinderWindow()));
    }

private slots:
    void init()
    {
        makeProgram();
        // The eight words are separated by CRLF; this list replaces whatever dictionary the
        // program had.
        program->wordList = *WordList::fromText("NO\r\nZA\r\nAA\r\nZOA\r\nNOO\r\nNOON\r\nZONA\r\nNAZO\r\n", 8,
                                                {{{}, {}, {1, 3}, {4, 5}, {6, 8}}});
        // A fresh training game, so setRack starts from a known bag.
        program->game = newGameState(GameMode::Training, QStringLiteral("Anne"), QString(), 1);
        shell = std::make_unique<Shell>(*program);
    }

    void cleanup()
    {
        // Windows closed during the test still refer to the program until deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell.reset();
        program.reset();
    }

    void opensOnTheRackAndSearchesAtOnce()
    {
        openOnRack("ZONA");
        WordFinderWindow* finder = shell->wordFinderWindow();
        QCOMPARE(finder->windowTitle(), QStringLiteral("All the words"));
        // The box shows the rack letters sorted, so ZONA appears as ANOZ.
        QCOMPARE(searchBox()->text(), QStringLiteral("ANOZ"));
        QCOMPARE(control<QLabel>("LblLen")->text(), QStringLiteral("4"));
        QVERIFY(program->finderOpen);
        // No main window above which to stand: at the top of the screen.
        QCOMPARE(finder->pos(), QPoint(0, twipsToPixels(60)));

        // At 299 nothing is listed yet; the single extra step to 300 starts the search.
        platform->advance(299);
        QVERIFY(listed(4).isEmpty());
        platform->advance(1);
        QCOMPARE(listed(2), (QStringList{"NO", "ZA"}));
        QCOMPARE(listed(3), (QStringList{"ZOA"}));
        // NOON has the same sum of squared letter codes as ZONA, and is no rearrangement of it.
        QCOMPARE(listed(4), (QStringList{"ZONA", "NAZO"}));
        // Two words of length 2, one of length 3, two of length 4, and none longer.
        QCOMPARE(counts(), (QStringList{"2", "1", "2", "0", "0", "0", "0", "0"}));
        QCOMPARE(finder->focusWidget(), searchBox());
        // The busy state ends with the search.
        QVERIFY(!platform->busy);
    }

    void reopeningRefillsFromTheRack()
    {
        openOnRack("ZONA");
        platform->advance(300);
        setRack("NOON");
        WordFinderWindow* finder = shell->wordFinderWindow();
        shell->openWordFinder();
        // Reopening reuses the same window instead of making a new one.
        QCOMPARE(shell->wordFinderWindow(), finder);
        platform->advance(100);
        // After 100 the box already shows the new rack, NNOO, while the lists still hold ZONA's
        // results. Only at 300 do NOO and NOON replace them.
        QCOMPARE(searchBox()->text(), QStringLiteral("NNOO"));
        QCOMPARE(listed(4), (QStringList{"ZONA", "NAZO"}));
        platform->advance(200);
        QCOMPARE(listed(3), (QStringList{"NOO"}));
        QCOMPARE(listed(4), (QStringList{"NOON"}));
    }

    void enterSearchesTheTypedTextAsTyped()
    {
        openOnRack("");
        platform->advance(300);
        QVERIFY(!lookButton()->isEnabled());
        searchBox()->setFocus();
        QTest::keyClicks(searchBox(), QStringLiteral("z"));
        // One letter leaves the search button disabled; four enable it.
        QVERIFY(!lookButton()->isEnabled());
        QTest::keyClicks(searchBox(), QStringLiteral("ona"));
        QVERIFY(lookButton()->isEnabled());
        // Enter searches at once, and the typed lowercase text is left as typed.
        QTest::keyClick(searchBox(), Qt::Key_Return);
        QCOMPARE(listed(4), (QStringList{"ZONA", "NAZO"}));
        QCOMPARE(searchBox()->text(), QStringLiteral("zona"));
    }

    void aOneTileRackFindsNothing()
    {
        openOnRack("A");
        platform->advance(300);
        // A single-tile rack is too short to search, so the button stays disabled and every count
        // is zero.
        QVERIFY(!lookButton()->isEnabled());
        QCOMPARE(counts(), QStringList(8, QStringLiteral("0")));
    }

    void aTextLongerThanNineIsCut()
    {
        openOnRack("");
        platform->queueAnswer(MessageAnswer::Ok);
        // Eleven letters raise one warning, and the text is cut to its first nine letters.
        searchBox()->setText(QStringLiteral("ABCDEFGHIJK"));
        QCOMPARE(platform->shown.size(), size_t(1));
        QCOMPARE(platform->shown[0].text, QStringLiteral("Researching is only possible for nine-letter or shorter words."));
        QCOMPARE(platform->shown[0].icon, MessageIcon::Warning);
        QCOMPARE(searchBox()->text(), QStringLiteral("ABCDEFGHI"));
        QCOMPARE(control<QLabel>("LblLen")->text(), QStringLiteral("9"));
    }

    void aBlankGivenADigitStopsTheSearch()
    {
        openOnRack("ZON?");
        QCOMPARE(searchBox()->text(), QStringLiteral("NOZ?"));
        // "7" answers the blank's input box and is refused. The refusal is the second box, and the
        // search ends with no results and the box unchanged.
        platform->queueText(QStringLiteral("7"));
        platform->queueAnswer(MessageAnswer::Ok);
        platform->advance(300);
        QCOMPARE(platform->shown.size(), size_t(2));
        QCOMPARE(platform->shown[1].text, QStringLiteral("The '' 7 '' value is not valid."));
        QCOMPARE(counts(), QStringList(8, QStringLiteral("0")));
        QVERIFY(listed(2).isEmpty());
        QCOMPARE(searchBox()->text(), QStringLiteral("NOZ?"));
    }

    void aBlankGivenALetterIsShownInPlace()
    {
        openOnRack("ZON?");
        // The lowercase "a" given to the blank appears as a capital A in place of the question
        // mark.
        platform->queueText(QStringLiteral("a"));
        platform->advance(300);
        QCOMPARE(searchBox()->text(), QStringLiteral("NOZA"));
        QCOMPARE(listed(4), (QStringList{"ZONA", "NAZO"}));
    }

    void theSearchBoxShowsNineCapitalsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("nine W") << QStringLiteral("WWWWWWWWW");
        QTest::newRow("a rack with a blank") << QStringLiteral("BDEGOS?");
        QTest::newRow("nine letters") << QStringLiteral("STRANGERS");
        QTest::newRow("two letters") << QStringLiteral("ZA");
    }

    // The box's ink spans the whole text: a scrolled or cut text shows less of it.
    void theSearchBoxShowsNineCapitalsWhole()
    {
        QFETCH(QString, text);
        openOnRack("");
        searchBox()->setText(text);
        const QFontMetrics metrics(searchBox()->font());
        // The text's advance must be narrower than the box's content area, so nothing needs to
        // scroll.
        QVERIFY(metrics.horizontalAdvance(text) < searchBox()->contentsRect().width());
        QVERIFY(searchBox()->font().bold());

        const QImage image = searchBox()->grab().toImage();
        int left = image.width();
        int right = -1;
        // Scans the middle half of the rows, skipping 2 pixels at each side. The leftmost and
        // rightmost pixels with lightness below 96 mark where the text is drawn.
        for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
            for (int x = 2; x < image.width() - 2; ++x)
                if (image.pixelColor(x, y).lightness() < 96) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        const int ink = metrics.tightBoundingRect(text).width();
        // The drawn span may fall short of the font's tight bounding width by at most 2 pixels.
        QVERIFY2(right - left + 1 >= ink - 2, qPrintable(QStringLiteral("%1 of %2 pixels shown").arg(right - left + 1).arg(ink)));
        QVERIFY(left > 3 && right < image.width() - 4);
    }

    void infoExplainsTheFinder()
    {
        openOnRack("");
        platform->queueAnswer(MessageAnswer::Ok);
        QTest::mouseClick(control<QPushButton>("CmdInfo"), Qt::LeftButton);
        QCOMPARE(platform->shown.size(), size_t(1));
        QCOMPARE(platform->shown[0].text, QStringLiteral("Use this utilitary to look for the words that can be made with "
                                                         "the letters of another word (two to nine letters)."));
        QCOMPARE(platform->shown[0].icon, MessageIcon::Information);
    }

    void exitDestroysTheFinder()
    {
        openOnRack("ZONA");
        QPointer<WordFinderWindow> finder = shell->wordFinderWindow();
        program->windowClosed = false;
        // Closing must delete the window, clear finderOpen and set windowClosed. QTRY waits for
        // the deferred deletion.
        QTest::mouseClick(control<QPushButton>("CmdFerme"), Qt::LeftButton);
        QTRY_VERIFY(!finder);
        QVERIFY(!program->finderOpen);
        QVERIFY(program->windowClosed);
        // Its timers died with it.
        platform->advance(300);
        QVERIFY(platform->shown.empty());
    }
};

QTEST_MAIN(WordFinderTest)
#include "word_finder_test.moc"
