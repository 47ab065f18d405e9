#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <optional>

#include "model/board_theme.h"
#include "model/computer_level.h"

// The program's own settings file, beside option.ret: what the features that
// option.ret knows nothing of remember, so that option.ret keeps its lines.
namespace vorbix {

inline const QString OwnSettingsFileName = QStringLiteral("vorbix.ini");

// The start dialog's tick "Play against the computer" and its level.
struct ComputerChoice {
    bool ticked = false;
    ComputerLevel level = ComputerLevel::Club;

    bool operator==(const ComputerChoice&) const = default;
};

// The choice of the last start; unticked at Club when none was stored.
ComputerChoice readComputerChoice(const QString& path);
// False when the file could not be written.
bool writeComputerChoice(const QString& path, const ComputerChoice& choice);

// A saved game is told to be against the computer by the hash of its bytes,
// so that the saved file stays as any reader of the format knows it: a copied
// or moved file keeps the fact, an edited one is a game of two persons.
// The count of scoreless turns is kept beside the level, so that a reopened
// game goes on counting where it was saved.
struct SavedGameComputer {
    ComputerLevel level = ComputerLevel::Club;
    int scorelessTurns = 0;

    bool operator==(const SavedGameComputer&) const = default;
};

std::optional<SavedGameComputer> savedGameComputer(const QString& path, const QByteArray& savedGame);
// False when the file could not be written.
bool rememberSavedGameComputer(const QString& path, const QByteArray& savedGame, const SavedGameComputer& computer);

// A game is helped once the player was shown its best plays or a hint. A
// saved game keeps the fact here, by the hash of its bytes as the level is.
bool savedGameHelped(const QString& path, const QByteArray& savedGame);
// False when the file could not be written.
bool rememberSavedGameHelped(const QString& path, const QByteArray& savedGame);

// What a high score's line cannot hold: the computer's level and whether the
// player was helped, kept by the hash of the line as the table stores it.
struct HighScoreNotes {
    std::optional<ComputerLevel> level;
    bool helped = false;

    bool operator==(const HighScoreNotes&) const = default;
};

HighScoreNotes highScoreNotes(const QString& path, const QString& tableLine);
// False when the file could not be written.
bool rememberHighScoreNotes(const QString& path, const QString& tableLine, const HighScoreNotes& notes);

// The checksum of a delivered file as it was copied into the data folder, so
// that a copy the player changed since is told from one still as delivered.
// Empty when none was stored.
QByteArray deliveredChecksum(const QString& path, const QString& fileName);
// False when the file could not be written.
bool rememberDeliveredChecksum(const QString& path, const QString& fileName, const QByteArray& checksum);

// The checksum of the newer delivery the player was last told of, beside a
// copy of his own that was kept. Empty when none was stored.
QByteArray newerDeliveryTold(const QString& path, const QString& fileName);
// False when the file could not be written.
bool rememberNewerDeliveryTold(const QString& path, const QString& fileName, const QByteArray& checksum);

// Where the player left a window: its place on the desktop, and whether it was maximised.
struct WindowPlace {
    QRect geometry;
    bool maximised = false;

    bool operator==(const WindowPlace&) const = default;
};

// None when the window's place was never stored, or not as a place.
std::optional<WindowPlace> readWindowPlace(const QString& path, const QString& window);
// False when the file could not be written.
bool writeWindowPlace(const QString& path, const QString& window, const WindowPlace& place);

// The interface language the player chose for good, as written in the file
// ("en", "fr" or "es" are the ones the game speaks); empty when none was stored.
QString readInterfaceLanguage(const QString& path);

// The look the player chose in the options; none when he never chose one, or
// when the file names none the game knows.
std::optional<BoardTheme> readBoardTheme(const QString& path);
// False when the file could not be written.
bool writeBoardTheme(const QString& path, BoardTheme theme);

// The token of the seat the player took in a game over the network, so that
// the same invitation resumes his seat after the program was closed; empty
// when he has none for that game.
QString networkSeatToken(const QString& path, const QString& game);
// False when the file could not be written.
bool rememberNetworkSeatToken(const QString& path, const QString& game, const QString& token);

}  // namespace vorbix
