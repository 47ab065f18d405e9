/*
 * Drives the start dialog by mouse clicks, key presses and the clipboard, with a scripted platform
 * standing in for message boxes and random draws, and a Program whose data folder is a temporary
 * folder. Each test opens a fresh dialog whose play callback copies the GameStart into played.
 * init clears the settings, the leave values, that field and the settings file, then copies the
 * delivered leave file of list 1 into the folder, so every test starts from the same state. The
 * checks cover layout in twips, which panel shows for each mode, name handling, the info text, the
 * computer tick and level, and the fairness of the Classic leader draw on the desktop platform.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "game/program/program.h"
#include "platform/qt_platform.h"
#include "platform/scripted_platform.h"
#include "platform/twips.h"
#include "storage/leave_file.h"
#include "storage/own_settings.h"
#include "storage/text_file.h"
#include "ui/start_dialog.h"

using namespace vorbix;

// Needed so that GameMode can be a column type in QTest::addColumn for the data-driven tests
// below.
Q_DECLARE_METATYPE(vorbix::GameMode)

class StartDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    ScriptedPlatform platform;
    // Members are built in declaration order, so folder and platform already exist when the
    // program takes them.
    Program program{platform, folder.path()};
    // Stays empty until a dialog's play callback runs, so a test can tell whether a game started
    // at all.
    std::optional<GameStart> played;

    StartDialog* openDialog()
    {
        // The dialog is returned as a raw pointer, and each caller wraps it in a unique_ptr so
        // that it is destroyed at the end of the test or block.
        auto* dialog = new StartDialog(program, [this](const GameStart& start) { played = start; });
        dialog->show();
        // Only a warning: the checks that follow report whatever goes wrong.
        if (!QTest::qWaitForWindowExposed(dialog)) qWarning("start dialog not exposed");
        return dialog;
    }

    template <typename Widget>
    static Widget* child(QWidget* dialog, const char* name)
    {
        // The lookup is by object name. qFatal stops the whole run rather than failing one test,
        // because every caller dereferences the result at once.
        auto* found = dialog->findChild<Widget*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }

    // A real press and release, so the button's clicked signal and any focus change happen just as
    // they would for a player.
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

private slots:
    void init()
    {
        program.settings = Settings{};
        program.leaves = {};
        played.reset();
        // Removes the settings file, so that a choice stored by an earlier test, such as the
        // computer tick, is not read back by the next dialog.
        QFile::remove(dataFilePath(folder.path(), OwnSettingsFileName));
        const QString leaves = dataFilePath(folder.path(), leaveFileName(1));
        QFile::remove(leaves);
        // The copy is made again before every test because
        // championIsOfferedOnlyWithTheLeaveValuesOfTheList overwrites this file.
        QVERIFY(QFile::copy(QStringLiteral(VORBIX_DATA "/") + leaveFileName(1), leaves));
    }

    void opensWithNoModeAndTheDescription()
    {
        std::unique_ptr<StartDialog> dialog(openDialog());
        // With no mode chosen, the dialog is 5700 by 4060 twips, and only the description panel
        // shows.
        QCOMPARE(dialog->size(), windowClientSize(5700, 4060));
        for (const char* name : {"CmdInfo", "CmdExit"})
            QVERIFY2(dialog->rect().contains(child<QPushButton>(dialog.get(), name)->geometry()), name);
        for (const char* name : {"OptMode1", "OptMode2", "OptMode3"}) QVERIFY(!child<QRadioButton>(dialog.get(), name)->isChecked());
        QVERIFY(child<QWidget>(dialog.get(), "FraDescription")->isVisible());
        for (const char* name : {"FraMode1", "FraMode2", "FraMode3"}) QVERIFY(!child<QWidget>(dialog.get(), name)->isVisible());
        QCOMPARE(child<QLineEdit>(dialog.get(), "TxtName2_2")->text(), QStringLiteral("Peter"));
        QCOMPARE(child<QLineEdit>(dialog.get(), "TxtName3_2")->text(), QStringLiteral("Mathilda"));
    }

    void choosingModesLeavesOnlyTheLastPanel()
    {
        std::unique_ptr<StartDialog> dialog(openDialog());
        // The modes are chosen in the order 2, 1, 3, to show that each choice hides the panel
        // chosen before it.
        click(child<QRadioButton>(dialog.get(), "OptMode2"));
        click(child<QRadioButton>(dialog.get(), "OptMode1"));
        click(child<QRadioButton>(dialog.get(), "OptMode3"));
        // With a mode panel showing, the dialog grows to 5800 twips high, and both buttons move
        // down to 4600 twips.
        QCOMPARE(dialog->size(), windowClientSize(5700, 5800));
        QVERIFY(!child<QWidget>(dialog.get(), "FraDescription")->isVisible());
        QVERIFY(!child<QWidget>(dialog.get(), "FraMode1")->isVisible());
        QVERIFY(!child<QWidget>(dialog.get(), "FraMode2")->isVisible());
        QVERIFY(child<QWidget>(dialog.get(), "FraMode3")->isVisible());
        // QTRY_COMPARE is used because focus may move only once the event loop has run.
        QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>(dialog.get(), "TxtName3_1"));
        QCOMPARE(child<QPushButton>(dialog.get(), "CmdExit")->pos(), twipsToPixels(QPoint(4080, 4600)));
        QCOMPARE(child<QPushButton>(dialog.get(), "CmdInfo")->pos(), twipsToPixels(QPoint(300, 4600)));
    }

    void emptyNameIsRefusedByFocus()
    {
        std::unique_ptr<StartDialog> dialog(openDialog());
        click(child<QRadioButton>(dialog.get(), "OptMode2"));
        auto* second = child<QLineEdit>(dialog.get(), "TxtName2_2");
        // With one box of the Classic panel empty, Play starts no game, puts focus back on that
        // box, and shows no message box.
        second->clear();
        click(child<QPushButton>(dialog.get(), "CmdPlay2"));
        QVERIFY(!played);
        QTRY_COMPARE(QApplication::focusWidget(), second);
        QVERIFY(platform.shown.empty());
    }

    void longClassicNamePlaysCutAndIsProposedWholeNextTime()
    {
        const QString typed = QStringLiteral("Maximilianus Long");
        {
            std::unique_ptr<StartDialog> dialog(openDialog());
            click(child<QRadioButton>(dialog.get(), "OptMode2"));
            auto* first = child<QLineEdit>(dialog.get(), "TxtName2_1");
            // The first box comes up with its proposal "Nina" selected, so the typed text replaces
            // it instead of being added to it.
            QTRY_COMPARE(first->selectedText(), QStringLiteral("Nina"));
            QTest::keyClicks(first, typed);
            // Feeds the draw that decides who leads; with 0.2, player 1 leads, as checked below.
            platform.queueRandom(0.2);
            click(child<QPushButton>(dialog.get(), "CmdPlay2"));
        }
        // The block has closed by this point, so the dialog is gone and only what it reported and
        // stored is left to check.
        QVERIFY(played);
        QCOMPARE(played->mode, GameMode::Classic);
        // The 17-character name reaches the game cut to its first ten characters, "Maximilian",
        // yet the next dialog proposes it whole.
        QCOMPARE(played->name1, QStringLiteral("Maximilian"));
        QCOMPARE(played->currentPlayer, 1);
        std::unique_ptr<StartDialog> next(openDialog());
        QCOMPARE(child<QLineEdit>(next.get(), "TxtName2_1")->text(), typed);
    }

    void trainingStartStoresAllFiveBoxes()
    {
        std::unique_ptr<StartDialog> dialog(openDialog());
        // These boxes are filled in while their panels are hidden. A Training start still stores
        // them, together with the three boxes that are not edited.
        child<QLineEdit>(dialog.get(), "TxtName2_2")->setText(QStringLiteral("Hidden two"));
        child<QLineEdit>(dialog.get(), "TxtName3_1")->setText(QStringLiteral("Hidden three"));
        click(child<QRadioButton>(dialog.get(), "OptMode1"));
        click(child<QPushButton>(dialog.get(), "CmdPlay1"));
        QVERIFY(played);
        QCOMPARE(played->name1, QStringLiteral("Paul"));
        QCOMPARE(program.settings.classicName2, QStringLiteral("Hidden two"));
        QCOMPARE(program.settings.duplicateName1, QStringLiteral("Hidden three"));
    }

    void pastedNamesHoldNoControlCharacter_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("line feed") << QStringLiteral("Ann\nBob") << QStringLiteral("Ann Bob");
        // Each control character becomes one space, so CR LF gives two spaces, and so do the
        // escape and the C1 control together.
        QTest::newRow("CR LF") << QStringLiteral("Ann\r\nBob") << QStringLiteral("Ann  Bob");
        QTest::newRow("tab") << QStringLiteral("Ann\tBob") << QStringLiteral("Ann Bob");
        QTest::newRow("escape and a C1 control") << QStringLiteral("Ann\x1b") + QChar(0x85) + QStringLiteral("Bob")
                                                 << QStringLiteral("Ann  Bob");
    }

    void pastedNamesHoldNoControlCharacter()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        std::unique_ptr<StartDialog> dialog(openDialog());
        click(child<QRadioButton>(dialog.get(), "OptMode2"));
        auto* second = child<QLineEdit>(dialog.get(), "TxtName2_2");
        second->setFocus();
        // Because all the text is selected, the paste replaces it, and the box holds only the
        // filtered pasted text.
        second->selectAll();
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(second, QKeySequence::Paste);
        QCOMPARE(second->text(), kept);
        platform.queueRandom(0.2);
        click(child<QPushButton>(dialog.get(), "CmdPlay2"));
        QVERIFY(played);
        // The filtered name reaches both the game and the stored settings.
        QCOMPARE(played->name2, kept);
        QCOMPARE(program.settings.classicName2, kept);
    }

    void enterInANameBoxPlaysItsPanel_data()
    {
        QTest::addColumn<QString>("modeButton");
        QTest::addColumn<QString>("nameBox");
        QTest::addColumn<GameMode>("mode");
        QTest::newRow("Training") << "OptMode1" << "TxtName1_1" << GameMode::Training;
        QTest::newRow("Classic, second box") << "OptMode2" << "TxtName2_2" << GameMode::Classic;
        QTest::newRow("Duplicate, first box") << "OptMode3" << "TxtName3_1" << GameMode::Duplicate;
    }

    void enterInANameBoxPlaysItsPanel()
    {
        QFETCH(QString, modeButton);
        QFETCH(QString, nameBox);
        QFETCH(GameMode, mode);
        std::unique_ptr<StartDialog> dialog(openDialog());
        click(child<QRadioButton>(dialog.get(), qPrintable(modeButton)));
        // Only a Classic start draws the leader, so a random value is queued only for that mode.
        if (mode == GameMode::Classic) platform.queueRandom(0.2);
        // Return in any name box plays the panel that box belongs to, whichever of the panel's
        // boxes it is.
        QTest::keyClick(child<QLineEdit>(dialog.get(), qPrintable(nameBox)), Qt::Key_Return);
        QVERIFY(played);
        QCOMPARE(played->mode, mode);
    }

    void infoShowsItsText()
    {
        std::unique_ptr<StartDialog> dialog(openDialog());
        // The scripted platform answers the information box that the click raises, and it records
        // what was shown.
        platform.queueAnswer(MessageAnswer::Ok);
        click(child<QPushButton>(dialog.get(), "CmdInfo"));
        QCOMPARE(platform.shown.size(), size_t(1));
        const ShownBox& box = platform.shown.back();
        QCOMPARE(box.title, QStringLiteral("Vorbix"));
        QCOMPARE(box.icon, MessageIcon::Information);
        QVERIFY(box.text.startsWith(QStringLiteral("\r\nYou have tree modes of play :  \r\n\r\nTRAINING\u00A0: one player")));
        QVERIFY(box.text.contains(QStringLiteral("\r\nCLASSIC \u00A0: traditional game of crosswords. Players have\r\n")));
        QVERIFY(box.text.endsWith(QStringLiteral("played on the board.      \r\n")));
        // Twelve line breaks in all, with the start and end fixed above, pin down the layout of
        // the text.
        QCOMPARE(box.text.count(QStringLiteral("\r\n")), 12);
    }

    // Ticked, the second box proposes "Computer" and the level shows beside
    // the tick; the game starts against the computer, the person's second
    // name stays the default, and the next dialog opens ticked at that level.
    void playAgainstTheComputerIsTickedAndRemembered()
    {
        {
            std::unique_ptr<StartDialog> dialog(openDialog());
            click(child<QRadioButton>(dialog.get(), "OptMode2"));
            auto* tick = child<QCheckBox>(dialog.get(), "ChkComputer");
            auto* level = child<QComboBox>(dialog.get(), "CboLevel");
            auto* second = child<QLineEdit>(dialog.get(), "TxtName2_2");
            QVERIFY(tick->isVisible() && !tick->isChecked());
            QVERIFY(!level->isVisible());
            QCOMPARE(tick->text(), QStringLiteral("Play against the computer"));
            // All four levels are listed here because the delivered leave file is in place.
            QCOMPARE(level->count(), 4);
            QCOMPARE(level->itemText(0), QStringLiteral("Beginner"));
            QCOMPARE(level->itemText(1), QStringLiteral("Club"));
            QCOMPARE(level->itemText(2), QStringLiteral("Expert"));
            QCOMPARE(level->itemText(3), QStringLiteral("Champion"));
            // The tick sits between the second name box and the Play button, all inside the
            // Classic panel.
            QVERIFY(second->geometry().bottom() < tick->geometry().top());
            QVERIFY(tick->geometry().bottom() < child<QPushButton>(dialog.get(), "CmdPlay2")->geometry().top());
            const QRect play = child<QPushButton>(dialog.get(), "CmdPlay2")->geometry();
            QVERIFY(child<QWidget>(dialog.get(), "FraMode2")->rect().contains(play));

            // Ticking shows the level box and proposes "Computer" as the second name; unticking
            // brings back the default "Peter".
            click(tick);
            QVERIFY(level->isVisible());
            QCOMPARE(second->text(), QStringLiteral("Computer"));
            click(tick);
            QCOMPARE(second->text(), QStringLiteral("Peter"));
            click(tick);
            // Index 2 is "Expert" in the list checked above.
            level->setCurrentIndex(2);
            QCOMPARE(dialog->size(), windowClientSize(5700, 5800));
            platform.queueRandom(0.2);
            click(child<QPushButton>(dialog.get(), "CmdPlay2"));
        }
        QVERIFY(played);
        QCOMPARE(played->name2, QStringLiteral("Computer"));
        QCOMPARE(played->computer, std::optional(ComputerLevel::Expert));
        // The stored second name stays the default, because "Computer" is only proposed while the
        // box is ticked.
        QCOMPARE(program.settings.classicName2, QStringLiteral("Peter"));
        // The settings file has been written by the time the game starts, and the next dialog
        // reads the tick and the level from it.
        QCOMPARE(readTextLines(dataFilePath(folder.path(), OwnSettingsFileName))->isEmpty(), false);

        std::unique_ptr<StartDialog> next(openDialog());
        QVERIFY(child<QCheckBox>(next.get(), "ChkComputer")->isChecked());
        QCOMPARE(child<QComboBox>(next.get(), "CboLevel")->currentText(), QStringLiteral("Expert"));
        QCOMPARE(child<QLineEdit>(next.get(), "TxtName2_2")->text(), QStringLiteral("Computer"));
        click(child<QCheckBox>(next.get(), "ChkComputer"));
        QCOMPARE(child<QLineEdit>(next.get(), "TxtName2_2")->text(), QStringLiteral("Peter"));
    }

    // Without leave values of the chosen list that can be read, Champion is
    // not offered, and a start remembered at Champion shows Expert.
    void championIsOfferedOnlyWithTheLeaveValuesOfTheList_data()
    {
        QTest::addColumn<QByteArray>("leaveFile");
        QTest::addColumn<QStringList>("offered");
        const QStringList all{"Beginner", "Club", "Expert", "Champion"};
        QFile delivered(QStringLiteral(VORBIX_DATA "/") + leaveFileName(1));
        QVERIFY(delivered.open(QIODevice::ReadOnly));
        const QByteArray good = delivered.readAll();
        QByteArray damaged = good;
        // Flips one bit of a single byte inside the delivered file's contents.
        damaged[700] = static_cast<char>(damaged[700] ^ 4);
        QFile french(QStringLiteral(VORBIX_DATA "/") + leaveFileName(2));
        QVERIFY(french.open(QIODevice::ReadOnly));
        QTest::newRow("the delivered file") << good << all;
        QTest::newRow("a damaged file") << damaged << all.first(3);
        // The file of list 2 is placed under list 1's name, so its values do not belong to the
        // chosen list.
        QTest::newRow("the values of another list") << french.readAll() << all.first(3);
    }

    void championIsOfferedOnlyWithTheLeaveValuesOfTheList()
    {
        QFETCH(QByteArray, leaveFile);
        QFETCH(QStringList, offered);
        QVERIFY(replaceFile(dataFilePath(folder.path(), leaveFileName(1)), leaveFile));
        // Stores a ticked computer choice at Champion, so that the dialog has to fall back when
        // Champion is not offered.
        QVERIFY(writeComputerChoice(dataFilePath(folder.path(), OwnSettingsFileName), {true, ComputerLevel::Champion}));
        std::unique_ptr<StartDialog> dialog(openDialog());
        auto* level = child<QComboBox>(dialog.get(), "CboLevel");
        QStringList listed;
        for (int i = 0; i < level->count(); ++i) listed << level->itemText(i);
        QCOMPARE(listed, offered);
        // The remembered Champion shows as the highest level offered: Champion itself, or else
        // Expert.
        QCOMPARE(level->currentText(), offered.last());
        click(child<QRadioButton>(dialog.get(), "OptMode2"));
        platform.queueRandom(0.2);
        click(child<QPushButton>(dialog.get(), "CmdPlay2"));
        QVERIFY(played);
        QCOMPARE(played->computer, std::optional(offered.size() == 4 ? ComputerLevel::Champion : ComputerLevel::Expert));
    }

    void classicLeaderIsDrawnAboutHalfAndHalfUnseeded()
    {
        // The desktop platform, not the scripted one, so each draw comes from a real source that
        // is not seeded.
        QtPlatform desktop;
        Settings settings;
        const NameBoxes names = nameBoxesFrom(settings);
        int second = 0;
        // With a chance of 0.5, the standard deviation of the count is the square root of 4000 ×
        // 0.25, about 31.6, so five of them are about 158, which gives the bounds 1840 and 2160.
        constexpr int draws = 4000;
        for (int i = 0; i < draws; ++i)
            second += std::get<GameStart>(playFromStartDialog(GameMode::Classic, names, settings, desktop)).currentPlayer == 2;
        // Five standard deviations either side of 2000.
        QVERIFY2(second > 1840 && second < 2160, qPrintable(QString::number(second)));
    }
};

QTEST_MAIN(StartDialogTest)
#include "start_dialog_test.moc"
