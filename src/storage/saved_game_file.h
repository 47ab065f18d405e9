#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <variant>

#include "model/tiles.h"

namespace vorbix {

// Where a tile stands in the main window, in twips: x is Left, y is Top.
using TilePosition = QPoint;

// The saved game file, one value a line in a fixed order.
struct SavedGame {
    bool gameOver = false;
    std::array<TilePosition, TileCount + 1> positions{};
    int turnNumber = 1;
    QString leaderName;
    int currentPlayer = 1;
    int mode = 1;
    QString name1;
    QString name2;
    int turnsCounted1 = 0;
    int turnsCounted2 = 0;
    QString gameTime;
    int currentPlayerAgain = 1;
    int score1 = 0;
    int score2 = 0;
    int gameTotal = 0;
    QString rackLetters1;
    QString rackLetters2;
    // Averages as numbers; the window shows them with the system's separator.
    double average1 = 0;
    double average2 = 0;
    double gameAverage = 0;
    char blank101 = BlankLetter;
    char blank102 = BlankLetter;
    QStringList history;

    bool operator==(const SavedGame&) const = default;
};

inline const QString SavedGameSeparator = QString(52, QLatin1Char('='));
// A game saved holds at most this many history lines that are read back.
constexpr int SavedHistoryLines = 301;

QStringList savedGameLines(const SavedGame& saved);

// The whole file, or what is wrong with it: a file is refused before any of
// it is used, so that a damaged file never replaces the game in progress.
// A file that ends inside its history is whole.
std::variant<SavedGame, QString> parseSavedGame(const QStringList& lines);

// A move line of the history keeps its average with the system's decimal
// separator; the file stores that separator as ".".
QString historyLineForFile(const QString& line);
QString historyLineFromFile(const QString& line);

}  // namespace vorbix
