#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

#include "dictionary/word_list.h"
#include "game/advice/game_review.h"
#include "game/files/played_turns.h"
#include "game/program/error_report.h"
#include "game/turns/computer_turn.h"
#include "game/turns/take_back.h"
#include "game/views/game_display.h"
#include "model/board_theme.h"
#include "model/game_state.h"
#include "model/leave_model.h"
#include "model/settings.h"
#include "platform/platform.h"

namespace vorbix {

class GameView;
struct NetworkPlay;
class HistoryView;
class ShellView;
struct BestPlaysPanel;

namespace engine {
class WordGraphWorker;
}

// The leave values read for a word list, or why they could not be.
struct LoadedLeaves {
    // The list they were read for; 0 before any.
    int choice = 0;
    std::optional<LeaveModel> model;
    QString failure;
};

// The records that live for the whole run, owned in one place and passed to
// every procedure that acts on them.
struct Program {
    Program(Platform& platform, QString directory);
    ~Program();

    Platform& platform;
    // The windows around the game; none in tests that need no window.
    ShellView* shell = nullptr;
    // Where the data files are: the current directory of the run.
    QString directory;
    // The delivered files, whose word lists are read when the directory lacks
    // them: set only when the player's data folder could not be made.
    QString deliveredLists;
    // What the player is told at the start of the run, one text a box.
    QStringList startUpNotes;
    Settings settings;
    // The look chosen in the options, kept in vorbix.ini; none: the desktop's preference decides.
    std::optional<BoardTheme> chosenTheme;
    // The game of the main window; none while no main window is open.
    std::optional<GameState> game;
    // The seat this program takes in a game over the network, while it plays one.
    std::unique_ptr<NetworkPlay> network;
    // What the main window shows of the game, and the window itself.
    GameDisplay display;
    GameView* view = nullptr;
    // The history window while it exists.
    HistoryView* historyView = nullptr;
    // What the "Best plays" window shows, while it is open.
    std::unique_ptr<BestPlaysPanel> bestPlays;
    TimerId clockTick = 0;
    TimerId reminderTimer = 0;
    // Counts the games of the run, so that work deferred for a closed game is dropped.
    int gameSerial = 0;

    // Set from the splash until the main window loads.
    bool startupPhase = true;
    QString startDirectory;
    // Set by "New game" while the start dialog is shown over the old main window.
    bool startDialogReopened = false;
    // Set whenever a tracked secondary window closes; read by the error window.
    bool windowClosed = false;
    WordList wordList;
    // Set when the chosen list's file does not exist: lookups and the finder refuse.
    bool wordListMissing = false;
    // Builds the move engine's graph of the list, once one is asked for.
    std::unique_ptr<engine::WordGraphWorker> wordGraphs;
    // Set by a front end whose commands run one after the other: the
    // computer waits for the graph rather than asking for it again later.
    bool waitForWordGraph = false;
    ComputerTurn computerTurn;
    // The persons' turns of the game in the main window, for its review.
    std::vector<TurnToReview> turnsToReview;
    // Every turn of the game in the main window, for its GCG file; not known
    // for a game opened from a saved file, whose turns before were not kept.
    std::vector<PlayedTurn> playedTurns;
    bool playedTurnsKnown = true;
    // What "Take back" returns to, in Training.
    TakeBacks takeBacks;
    // Where the review starts when the game was opened without its turns before.
    std::optional<ReviewOpening> reviewOpening;
    LoadedLeaves leaves;
    ErrorReport errorReport;
    // Error windows in a row; the third ends the program.
    std::uint8_t errorCount = 0;
    // Set while the word finder exists.
    bool finderOpen = false;
    // Set while the options window is open: no reminder is given then.
    bool optionsOpen = false;
    // "Best plays" was open when the options opened: it opens again once they close and the list is loaded.
    bool bestPlaysToReopen = false;
    // Set from the choice of another word list until it is loaded.
    bool wordListSwitching = false;

    QString settingsPath() const;
};

}  // namespace vorbix
