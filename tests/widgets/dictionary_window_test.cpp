/*
 * Exercises the dictionary window opened through the shell, over a short word list set in init.
 * Typing a word and pressing the look-up button or Return shows the word in capitals between
 * quotes, with a blue "is valid" or red "is not valid" verdict. Editing the word hides the answer;
 * the look-up button is enabled only while the box holds text. Closing hides the window and keeps
 * it, so the next opening shows the same word and answer.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "dictionary/word_list.h"
#include "scripted_program_test.h"
#include "ui/dictionary_window.h"
#include "ui/shell.h"

using namespace vorbix;
using vorbix::testing::ScriptedProgramTest;

class DictionaryWindowTest : public ScriptedProgramTest {
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    template <typename Widget>
    Widget* control(const char* name) const
    {
        // Ends the run if the control is missing, so a renamed control fails at once.
        auto* found = shell->dictionaryWindow()->findChild<Widget*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

    QLineEdit* wordBox() const { return control<QLineEdit>("TxtRech"); }
    QPushButton* lookButton() const { return control<QPushButton>("CmdRech"); }
    QLabel* answerWord() const { return control<QLabel>("LblRes1"); }
    QString verdict() const { return control<QLabel>("LblRes2")->text(); }

    // Reports whether the answer shows and ends the run if its companion labels do not show or
    // hide together with it.
    bool answerShown() const
    {
        const bool shown = answerWord()->isVisible();
        for (const char* name : {"Lbl0", "Lbl1", "LblRes2"})
            if (control<QLabel>(name)->isVisible() != shown) qFatal("%s out of step with the answer", name);
        return shown;
    }

    void lookUp(const QString& typed)
    {
        // Selecting all first makes the typed text replace any earlier word.
        wordBox()->setFocus();
        wordBox()->selectAll();
        QTest::keyClicks(wordBox(), typed);
        QTest::mouseClick(lookButton(), Qt::LeftButton);
    }

private slots:
    void init()
    {
        makeProgram();
        // Lines end with CR LF; the third argument is the word count, 3.
        program->wordList = *WordList::fromText("ZA\r\nZOA\r\nANTICONSTITUTIONNELLEMENT\r\n", 3, {{{}, {}, {1, 1}, {2, 2}}});
        shell = std::make_unique<Shell>(*program);
        shell->openDictionary();
        QVERIFY(QTest::qWaitForWindowExposed(shell->dictionaryWindow()));
    }

    void cleanup()
    {
        // Windows closed during the test still refer to the program until deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell.reset();
        program.reset();
    }

    void opensEmptyWithLookForDisabled()
    {
        QCOMPARE(shell->dictionaryWindow()->windowTitle(), QStringLiteral("Dictionary"));
        QVERIFY(!lookButton()->isEnabled());
        QVERIFY(!answerShown());
        // Return in an empty box neither shows an answer nor raises a message.
        QTest::keyClick(wordBox(), Qt::Key_Return);
        QVERIFY(!answerShown());
        QVERIFY(platform->shown.empty());
    }

    void theWordBoxTakesTheFocusAtEachOpening()
    {
        // Focus arrives through the event loop after showing, hence the retrying compare.
        QTRY_COMPARE(QApplication::focusWidget(), wordBox());
        // Focus is moved to the close button before closing, so the second opening must give the
        // box the focus again.
        control<QPushButton>("CmdFerme")->setFocus();
        shell->dictionaryWindow()->close();
        shell->openDictionary();
        QTRY_COMPARE(QApplication::focusWidget(), wordBox());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("za"));
        QCOMPARE(wordBox()->text(), QStringLiteral("za"));
    }

    void answersEachWord_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("valid");
        // Typed text is shown in capitals between pairs of quotes; a prefix or an extension of a
        // listed word is not valid.
        QTest::newRow("listed, typed in lower case") << "zoa" << "'' ZOA ''" << true;
        QTest::newRow("a prefix of a listed word") << "Zo" << "'' ZO ''" << false;
        QTest::newRow("longer than a listed word") << "ZOAS" << "'' ZOAS ''" << false;
        // The box keeps 15 characters, so this 25-letter word is looked up as its first 15, which
        // is not listed.
        QTest::newRow("cut at fifteen characters") << "anticonstitutionnellement" << "'' ANTICONSTITUTIO ''" << false;
    }

    void answersEachWord()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, valid);
        lookUp(typed);
        QVERIFY(answerShown());
        QCOMPARE(answerWord()->text(), shown);
        QCOMPARE(verdict(), valid ? QStringLiteral("is valid") : QStringLiteral("is not valid"));
        QCOMPARE(answerWord()->palette().color(QPalette::WindowText), valid ? QColor(0, 0, 255) : QColor(255, 0, 0));
        QCOMPARE(wordBox()->text(), typed.left(15));
        QCOMPARE(shell->dictionaryWindow()->focusWidget(), wordBox());
        // After a look-up the whole word is selected again, so the next typing replaces it.
        QTRY_COMPARE(wordBox()->selectedText(), typed.left(15));
        // The busy state set for the look-up must be cleared when it ends.
        QVERIFY(!platform->busy);
    }

    void aLongListedWordIsValid()
    {
        // Replaces the list after the window has opened; a 13-letter listed word is found whole.
        program->wordList = *WordList::fromText("ANTICONSTITUT\r\n", 1, {});
        lookUp(QStringLiteral("anticonstitut"));
        QCOMPARE(verdict(), QStringLiteral("is valid"));
    }

    void enterLooksUpAndAnEditHidesTheAnswer()
    {
        wordBox()->setFocus();
        QTest::keyClicks(wordBox(), QStringLiteral("za"));
        QTest::keyClick(wordBox(), Qt::Key_Return);
        QVERIFY(answerShown());
        QCOMPARE(verdict(), QStringLiteral("is valid"));
        // Removing a letter hides the answer, but the button stays enabled while a letter is left;
        // emptying the box disables it.
        QTest::keyClick(wordBox(), Qt::Key_Backspace);
        QVERIFY(!answerShown());
        QVERIFY(lookButton()->isEnabled());
        QTest::keyClick(wordBox(), Qt::Key_Backspace);
        QVERIFY(!lookButton()->isEnabled());
    }

    void refusesWithoutAList()
    {
        // With no list loaded a look-up shows one error message instead of an answer, and the
        // focus returns to the word box.
        program->wordListMissing = true;
        platform->queueAnswer(MessageAnswer::Ok);
        lookUp(QStringLiteral("za"));
        QCOMPARE(platform->shown.size(), size_t(1));
        QCOMPARE(platform->shown[0].text, QStringLiteral("No research is possible. No dictionary has been loaded."));
        QCOMPARE(platform->shown[0].icon, MessageIcon::Error);
        QCOMPARE(platform->shown[0].title, QStringLiteral("Vorbix"));
        QVERIFY(!answerShown());
        QCOMPARE(shell->dictionaryWindow()->focusWidget(), wordBox());
    }

    void closingOnlyHidesAndTheNextOpeningShowsTheLastAnswer()
    {
        lookUp(QStringLiteral("zoa"));
        DictionaryWindow* window = shell->dictionaryWindow();
        // Cleared first so the flag shows that this close set it.
        program->windowClosed = false;
        QTest::mouseClick(control<QPushButton>("CmdFerme"), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QVERIFY(program->windowClosed);

        shell->openDictionary();
        // Opening again gives back the same window object with its word and answer kept.
        QCOMPARE(shell->dictionaryWindow(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(wordBox()->text(), QStringLiteral("zoa"));
        QVERIFY(answerShown());
        QCOMPARE(answerWord()->text(), QStringLiteral("'' ZOA ''"));

        // The close box, as the window system sends it.
        program->windowClosed = false;
        // close() returns true and only hides the window, which the shell keeps.
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QVERIFY(program->windowClosed);
        QCOMPARE(shell->dictionaryWindow(), window);
    }
};

QTEST_MAIN(DictionaryWindowTest)
#include "dictionary_window_test.moc"
