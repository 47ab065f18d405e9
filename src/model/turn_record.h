#pragma once

#include <QString>

namespace vorbix {

// One line of the game history, formatted once when its event happens.
struct TurnRecord {
    enum class Kind { Move, Pass, TwoPlayerExchange, OnePlayerExchange };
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

    QString line() const;
};

// The fixed columns of a move line; a longer value pushes the rest to the right.
QString turnColumn(int turn);
QString nameColumn(const QString& name);
QString wordColumn(const QString& word);
QString pointsColumn(int points);
QString averageColumn(const QString& average);

}  // namespace vorbix
