#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/computer_level.h"
#include "model/game_mode.h"
#include "model/square.h"
#include "model/tiles.h"

namespace vorbix {

constexpr int NoTile = 0;
constexpr int NoSlot = 0;
constexpr int RackSize = 7;

enum class Place { InBag, OnRack, OnBoard };

struct TileLocation {
    Place place = Place::InBag;
    int rack = 0;    // 1 or 2 when on a rack
    int slot = 0;    // 1 to 7 when on a rack
    int square = 0;  // 1 to 225 when on the board

    bool operator==(const TileLocation&) const = default;
};

// Where a tile waits in the bag: it tells a saved game how it got there.
enum class BagPlace { Home, AfterDuplicateTurn, Exchanged };

struct TileState {
    TileLocation location;
    BagPlace bagPlace = BagPlace::Home;
    bool locked = false;
    bool visible = false;
    // What a blank reads as; "?" until the player gives it a letter.
    char assignedLetter = BlankLetter;

    bool operator==(const TileState&) const = default;
};

struct Player {
    QString name;
    int score = 0;
    QString average;
    int turnsCounted = 0;

    bool operator==(const Player&) const = default;
};

// The marks that move validation and turn commit leave on squares.
enum SquareMark : int { MarkNone = 0, MarkNew = 1, MarkInWord = 2, MarkRowScored = 3, MarkPlayed = 9 };

struct GameState {
    GameMode mode = GameMode::Training;
    Player player1;
    Player player2;
    int currentPlayer = 1;
    QString leaderName;
    std::int16_t turnNumber = 1;
    int gameTotal = 0;
    QString gameAverage;
    bool firstTurnDone = false;
    bool unsavedChanges = false;
    bool gameOver = false;
    int endReason = 0;
    // Turns in a row that scored nothing (passes, trades, plays worth 0): six
    // of them end a game against the computer.
    int scorelessTurns = 0;
    QString endRackLetters;
    std::int16_t endRackValue = 0;
    std::int16_t historyCount = 0;
    // The lines of the game history, oldest first; historyCount of them.
    QStringList history;
    // The level of each player (index 0 unused) whom the computer plays: in a
    // Classic game against the computer, player 2.
    std::array<std::optional<ComputerLevel>, 3> computer{};
    // The player was shown best plays or a hint for a rack of this game: its
    // high score is marked helped.
    bool helped = false;

    // The clocks: the turn clock starts from zero at every turn.
    bool turnClockRunning = false;
    bool clockActive = false;
    int turnSeconds = 0;
    int turnMinutes = 0;
    int turnHours = 0;
    QString turnTime = QStringLiteral("00:00:00");
    QString gameTime = QStringLiteral("00:00:00");
    int reminderDue = 0;
    // A reminder is given once each time the turn clock reaches it: the turn
    // time last tested, and the reminders (1 and 2) that matched it.
    QString remindersTestedAt;
    std::array<bool, 3> remindersMatched{};

    // Index 0 unused throughout, so that arrays are read by number.
    std::array<TileState, TileCount + 1> tiles{};
    std::array<int, SquareCount + 1> squareTile{};
    std::array<std::array<int, RackSize + 1>, 3> slotTile{};
    std::array<int, SquareCount + 1> squareMark{};

    bool operator==(const GameState&) const = default;
};

// The state of a game as the main window opens it: all tiles in the bag.
GameState newGameState(GameMode mode, const QString& name1, const QString& name2, int currentPlayer);

int tileOnSquare(const GameState& game, int square);
int tileInSlot(const GameState& game, int rack, int slot);
int firstFreeSlot(const GameState& game, int rack);
int rackCount(const GameState& game, int rack);
int rackOfCurrentPlayer(const GameState& game);
int bagCount(const GameState& game);
bool inBag(const GameState& game, int tile);
// The value of the tile on the square; 0 for an empty square or a blank.
int squareValue(const GameState& game, int square);

// A blank reads as its assigned letter.
char letterOf(const GameState& game, int tile);
QString lettersOf(const GameState& game, const std::vector<int>& tiles);
// The letters on a rack in increasing tile order: alphabetical, blanks last.
QString rackText(const GameState& game, int rack);
// The letters on a rack as the player sees them: slot by slot, left to right.
QString slotOrderLetters(const GameState& game, int rack);

void moveToSquare(GameState& game, int tile, int square);
void moveToSlot(GameState& game, int tile, int rack, int slot);
void returnToBag(GameState& game, int tile, BagPlace place = BagPlace::Home);
// The tiles of a rack put in another order: slot by slot (index 0 unused), NoTile for an empty slot.
void arrangeRack(GameState& game, int rack, const std::array<int, RackSize + 1>& order);

Player& playerOf(GameState& game, int number);
const Player& playerOf(const GameState& game, int number);

// In a Classic game against the computer, the computer plays player 2.
constexpr int ComputerPlayer = 2;

// The game is over, or its ending is known while the result is being told.
bool gameEnded(const GameState& game);

// The player to move in a Classic game is played by the computer.
bool computerToMove(const GameState& game);
// The computer plays one of the players (or both, in a match of its own).
bool againstComputer(const GameState& game);
// The rack of a player whom the computer plays shows the backs of its tiles,
// and the score table leaves its letters out, until the game ends.
bool rackHidden(const GameState& game, int rack);

}  // namespace vorbix
