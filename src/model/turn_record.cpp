/*
 * Builds the one-line history entries of a game's turns. The factories fill a TurnRecord by its
 * kind, and line() lays it out: a move as fixed-width columns of turn, name, word, points, average
 * and game time, and any other kind as the turn column, then the name where there is one, then a
 * fixed ending.
 */
#include "model/turn_record.h"

#include "model/text_columns.h"

namespace vorbix {

namespace {

const QLatin1Char Blank(' ');

}  // namespace

// Turn 7 gives " 07 ", two digits with a leading zero between blanks.
QString turnColumn(int turn) { return Blank + QStringLiteral("%1").arg(turn, 2, 10, QLatin1Char('0')) + Blank; }

// The name column is 11 characters wide with its leading blank included; a longer name pushes the
// later columns to the right.
QString nameColumn(const QString& name) { return padded(Blank + name, 11); }

QString wordColumn(const QString& word) { return padded(QStringLiteral("  ") + word, 18); }

QString pointsColumn(int points) { return padded(QString::number(points), 3); }

QString averageColumn(const QString& average) { return padded(average, 6); }

TurnRecord TurnRecord::move(int turn, const QString& name, const QString& word, int points, const QString& average,
                            const QString& gameTime)
{
    return {Kind::Move, turn, name, word, points, average, gameTime};
}

TurnRecord TurnRecord::pass(int turn, const QString& name) { return {Kind::Pass, turn, name, {}, 0, {}, {}}; }

TurnRecord TurnRecord::twoPlayerExchange(int turn, const QString& name)
{
    return {Kind::TwoPlayerExchange, turn, name, {}, 0, {}, {}};
}

TurnRecord TurnRecord::onePlayerExchange(int turn) { return {Kind::OnePlayerExchange, turn, {}, {}, 0, {}, {}}; }

TurnRecord TurnRecord::challenged(int turn, const QString& name) { return {Kind::Challenged, turn, name, {}, 0, {}, {}}; }

QString TurnRecord::line() const
{
    switch (kind) {
    case Kind::Pass: return turnColumn(turn) + Blank + name + QLatin1String(PassEnding);
    case Kind::TwoPlayerExchange: return turnColumn(turn) + Blank + name + QLatin1String(TwoPlayerExchangeEnding);
    case Kind::OnePlayerExchange: return turnColumn(turn) + QLatin1String(OnePlayerExchangeEnding);
    case Kind::Challenged: return turnColumn(turn) + Blank + name + QLatin1String(ChallengedEnding);
    case Kind::Move: break;
    }
    // Only the last five characters of the game time are kept, so "00:12:34" shows as "12:34".
    return turnColumn(turn) + nameColumn(name) + wordColumn(word) + pointsColumn(points) + QStringLiteral("   ") +
           averageColumn(average) + Blank + gameTime.right(5);
}

}  // namespace vorbix
