#include <QAccessible>
#include <QtTest>

#include <utility>

#include "dictionary/word_list.h"
#include "scripted_program_test.h"
#include "ui/main_window.h"
#include "window_driving.h"

using namespace vorbix;
using namespace vorbix::testing;

// The events a screen reader hears from the game, spied where they reach the
// accessibility bridge: the cursor's square as the focus, the squares laid, a
// refusal, the plays and the end told on the info line. It runs with the
// accessibility bus up (screen_reader.sh), which makes Qt raise them.
class AccessibleEventsTest : public ScriptedProgramTest {
    Q_OBJECT

    QPointer<MainWindow> window;
    // Each event raised, with the name of its object as it was then.
    static inline QList<std::pair<QAccessible::Event, QString>> heard;

    static void listen(QAccessibleEvent* event)
    {
        QAccessibleInterface* iface = event->accessibleInterface();
        heard.append({event->type(), iface ? iface->text(QAccessible::Name) : QString()});
    }

    // The names heard in events of this kind since the last look at them.
    static QStringList heardOf(QAccessible::Event type)
    {
        QStringList names;
        for (const auto& [event, name] : std::as_const(heard))
            if (event == type) names << name;
        heard.removeIf([type](const auto& event) { return event.first == type; });
        return names;
    }

    QString info()
    {
        return QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(QStringLiteral("Info")))
            ->text(QAccessible::Name);
    }

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(listen);
        // The bridge turns on once it has reached the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    }

    void init() { makeProgram(); }

    void cleanup()
    {
        delete window;
        program.reset();
    }

    void theCursorPlaysRefusalsAndTheEndAreHeard()
    {
        const QByteArray words = "AT\nCAT\nCATS\n";
        program->wordList = *WordList::fromText(words, static_cast<int>(words.count('\n')), LengthRanges{});
        window = openGameWindow(GameMode::Training);
        setRackOfPlayerToMove("CATS");
        // Every other tile is out of the bag: the game ends when the rack is played out.
        GameState& game = *program->game;
        for (int tile = 1; tile <= TileCount; ++tile)
            if (inBag(game, tile)) game.tiles[tile] = {{Place::OnBoard, 0, 0, 0}, BagPlace::Home, true};
        window->displayChanged();
        heard.clear();

        pressKey(window, Qt::Key_Left);
        pressKey(window, Qt::Key_Left);
        pressKey(window, Qt::Key_Up);
        pressKey(window, Qt::Key_Down);
        QCOMPARE(heardOf(QAccessible::Focus), (QStringList{"H8, double word, empty", "H7, empty",
                                                           "G7, double letter, empty", "H7, empty"}));
        typeKeys(window, "x");
        QVERIFY(heardOf(QAccessible::NameChanged).contains(QStringLiteral("There is no X on your rack.")));
        typeKeys(window, "c");
        const QStringList laid = heardOf(QAccessible::NameChanged);
        QVERIFY2(laid.contains(QStringLiteral("H7, C, 3 points, laid this turn")), qPrintable(laid.join(u'|')));
        QVERIFY(laid.contains(QStringLiteral("Rack 1 of 7: empty")));
        QCOMPARE(heardOf(QAccessible::Focus), QStringList{"H8, double word, empty"});
        typeKeys(window, "at");
        countByEnter(window, *platform);
        const QStringList played = heardOf(QAccessible::NameChanged);
        QVERIFY2(info().startsWith(QStringLiteral("Anne played CAT at H7 across, 10 points.")), qPrintable(info()));
        QVERIFY2(played.contains(info()), qPrintable(played.join(u'|')));

        pressKey(window, Qt::Key_Right);
        typeKeys(window, "s");
        countByEnter(window, *platform, true);
        QVERIFY(program->game->gameOver);
        // The play first, then the end on the line.
        const QStringList ending = heardOf(QAccessible::NameChanged);
        const QStringList told = ending.filter(QStringLiteral("Anne played CATS at H7 across, 6 points."));
        QVERIFY2(told.size() == 1 && told.first().startsWith(QStringLiteral("Anne played")), qPrintable(ending.join(u'|')));
        QCOMPARE(info(), QStringLiteral("End of the game."));
        QVERIFY(ending.indexOf(info()) > ending.indexOf(told.first()));
    }
};

QTEST_MAIN(AccessibleEventsTest)
#include "accessible_events_test.moc"
