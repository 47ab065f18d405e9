#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "dictionary/word_list.h"
#include "game/program/game_start.h"
#include "game/program/program.h"
#include "model/game_state.h"
#include "model/tiles.h"
#include "platform/scripted_platform.h"
#include "ui/main_window.h"

using namespace vorbix;

namespace {

// The rack's letters in slot order, as a Training game begins.
void setRack(GameState& game, const char* letters)
{
    for (int slot = 1; slot <= RackSize; ++slot)
        if (const int tile = tileInSlot(game, 1, slot)) returnToBag(game, tile);
    int slot = 1;
    for (const char* letter = letters; *letter; ++letter) {
        int tile = 1;
        while (!(inBag(game, tile) && TileTable[tile].letter == *letter)) ++tile;
        moveToSlot(game, tile, 1, slot++);
    }
}

}  // namespace

// A Training game of Anne with the rack CATSONE and a word list of three words,
// for a screen reader to read and play from the keyboard; every question of
// the counting is answered yes. It ends after a minute and a half.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    ScriptedPlatform platform;
    Program program(platform, folder.path());
    const QByteArray words = "AT\nCAT\nCATS\n";
    program.wordList = *WordList::fromText(words, static_cast<int>(words.count('\n')), LengthRanges{});
    auto* window = new MainWindow(program, GameStart{GameMode::Training, QStringLiteral("Anne"), QString(), 1});
    window->show();
    for (int answer = 0; answer < 20; ++answer) platform.queueChoice(DialogChoice::First);
    platform.advance(600);
    setRack(*program.game, "CATSONE");
    program.display.rackLetters[1] = rackText(*program.game, 1);
    window->displayChanged();
    // The game's own timers run on the scripted clock: it follows the real one.
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&platform] { platform.advance(50); });
    clock.start(50);
    // An end that asks no question: the reader's check is over long before.
    QTimer::singleShot(90000, &application, [] { QCoreApplication::exit(0); });
    return application.exec();
}
