#pragma once

#include <QString>

#include <functional>

#include "game/views/game_display.h"
#include "text/command_reader.h"
#include "text/text_windows.h"

namespace vorbix {

class TextConsole;
class TextPlatform;
struct ComputerStep;
struct Program;

// One run of the text front end: start-up as the game's, then one command
// a line until the program ends or the input does.
class TextSession {
public:
    // With open racks, the computer's rack is shown as a person's would be.
    TextSession(TextConsole& console, TextPlatform& platform, Program& program, bool openRacks = false);
    ~TextSession();

    void run();

private:
    void startUp();
    void finishLoading();
    void endOfInput();
    void handle(const QByteArray& line);
    void execute(const Command& command);
    void refuse(const QString& reason);

    // The commands; each refuses with one "error:" line what it cannot do.
    void startGame(const Command& command);
    void closeWindow();
    void place(int slot, int square);
    void take(int square, int slot);
    void moveInRack(int from, int to);
    void playWord(const QString& word, int square, bool down);
    int tileToPickUp(int slot);
    void dropOnFreeSlot(int tile, int rack, int slot);
    void gameCommand(GameCommand command, void (*procedure)(Program&));
    void showScores(GameMode mode);
    void lookUp(const QString& word);
    void find(const QString& text);
    void setOption(const Command& command);
    void setTheme(const QString& name);
    void showTopPlays(int most, bool byValue);
    void showHint();
    void showReview();
    void showStatistics(bool reset);
    void analyse(const QStringList& files, bool csv);
    void tick(int seconds);
    void tellComputerStep(const ComputerStep& step);
    // A game over the network.
    void hostGame(const Command& command);
    void joinGame(const Command& command);
    void waitForTurn();
    void awaitAnswer();
    void openNetworkGame();
    // Runs the network until `done` holds or the seconds have passed, then
    // prints what the host told.
    void awaitNetwork(const std::function<bool()>& done, int seconds);
    void print(const QStringList& lines);

    bool needsGame();

    TextConsole& console;
    TextPlatform& platform;
    Program& program;
    TextView view;
    TextShell shell;
    bool openRacks = false;
    bool ended = false;
};

}  // namespace vorbix
