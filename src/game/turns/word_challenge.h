#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vorbix {

struct GameState;
struct Program;
struct WordScore;

// A person's play that the computer challenged off.
struct Challenge {
    // The words of the play that the list does not hold.
    QStringList words;
    // The line the history gives the lost turn.
    QString historyLine;
};

// The computer, from Club up, challenges a person's play that holds words
// missing from the list; at Beginner, and between two persons, such a play
// stands. A challenged play is taken off as the double-challenge rule has
// it: the tiles of the turn go back to the mover's rack, the turn counts as
// played and scoreless. Nothing changes for a play that stands. No box.
std::optional<Challenge> challengePlay(GameState& game, const QStringList& missing);
// The play laid is taken off as a challenge takes it off, whoever challenged.
Challenge withdrawPlay(GameState& game, const QStringList& words);

// "Count the points" once the person has confirmed: when the computer
// challenges the play, the turn is lost and the person told so, the other
// side's turn follows, and true is returned; else the play is to be committed.
bool challengedOff(Program& program, const WordScore& score);

// The play laid, which would have scored these points, was challenged off
// elsewhere, as a game file tells: the turn is lost as after the computer's challenge.
void takeOffPlay(Program& program, int points);

}  // namespace vorbix
