#pragma once

#include <QString>

namespace vorbix {

// One line of the game history, formatted once when its event happens.
struct TurnRecord {
    enum class Kind { Move, Pass, TwoPlayerExchange, OnePlayerExchange, Challenged };
    Kind kind = Kind::Move;
    int turn = 1;
    QString name;
    QString word;
    int points = 0;
    QString average;
    // The game clock "hh:mm:ss"; the line keeps minutes and seconds.
    QString gameTime;

    static TurnRecord move(int turn, const QString& name, const QString& word, int points, const QString& average,
                           const QString& gameTime);
    static TurnRecord pass(int turn, const QString& name);
    static TurnRecord twoPlayerExchange(int turn, const QString& name);
    static TurnRecord onePlayerExchange(int turn);
    // A play the computer challenged off: the turn is lost.
    static TurnRecord challenged(int turn, const QString& name);

    QString line() const;
};

// How the lines of a pass, an exchange or a lost turn end, after the turn and the name.
// The lines are kept and written in English; a window showing them in another
// language recognises them by these endings.
inline constexpr const char* PassEnding = QT_TRANSLATE_NOOP("TurnRecord", " : skip the turn.");
inline constexpr const char* TwoPlayerExchangeEnding = QT_TRANSLATE_NOOP("TurnRecord", " : trade letters off.");
inline constexpr const char* OnePlayerExchangeEnding = QT_TRANSLATE_NOOP("TurnRecord", " trade letters off.");
inline constexpr const char* ChallengedEnding = QT_TRANSLATE_NOOP("TurnRecord", " : word challenged, turn lost.");

// The fixed columns of a move line; a longer value pushes the rest to the right.
QString turnColumn(int turn);
QString nameColumn(const QString& name);
QString wordColumn(const QString& word);
QString pointsColumn(int points);
QString averageColumn(const QString& average);

}  // namespace vorbix
