#pragma once

#include <vector>

#include "dictionary/word_list.h"
#include "game/program/game_opening.h"
#include "game/turns/computer_turn.h"
#include "game/turns/pass_and_exchange.h"
#include "game/views/game_view.h"
#include "game_fixture.h"

namespace vorbix::testing {

// The main window as the computer's turn sees it: the steps it was told, and
// a close box that ends the game as the window's does.
class StepView : public GameView {
public:
    explicit StepView(Program& program) : program(program) {}

    void displayChanged() override {}
    void showWindow() override {}
    void moveFocusToSink() override {}
    void closeWindow() override { closeGame(program); }
    void computerStep(const ComputerStep& step) override { steps.push_back(step.kind); }

    std::vector<ComputerStep::Kind> steps;

private:
    Program& program;
};

// Anne against the computer on a list of a few words: with C, A, T and S on
// its rack the computer's best first play is CATS down from E8, through the
// centre, worth 12.
struct ComputerFixture : GameFixture {
    StepView view{program};

    explicit ComputerFixture(ComputerLevel level = ComputerLevel::Expert, int leader = 1)
    {
        const QByteArray words = "AT\nTA\nACT\nCAT\nCATS\nSCAT\n";
        program.wordList = *WordList::fromText(words, static_cast<int>(words.count('\n')), LengthRanges{});
        program.waitForWordGraph = true;
        program.view = &view;
        loadGame(program,
                 GameStart{GameMode::Classic, QStringLiteral("Anne"), QStringLiteral("Computer"), leader, level});
        platform.queueAnswer(MessageAnswer::Ok);
        platform.advance(600);
    }

    ~ComputerFixture() { program.view = nullptr; }

    // Both racks emptied into the bag first, so that any letter can be had.
    void setRacks(const char* person, const char* computer)
    {
        for (int rack = 1; rack <= 2; ++rack)
            for (int slot = 1; slot <= RackSize; ++slot)
                if (const int tile = tileInSlot(game(), rack, slot)) returnToBag(game(), tile);
        setRack(1, person);
        setRack(2, computer);
        program.display.rackLetters = {QString(), rackText(game(), 1), rackText(game(), 2)};
    }

    // Anne skips her turn: the computer's begins.
    void passToTheComputer()
    {
        platform.queueAnswer(MessageAnswer::Ok);
        passTurn(program);
    }

    std::vector<int> laidTiles() const
    {
        std::vector<int> squares;
        for (int square = 1; square <= SquareCount; ++square) {
            const int tile = tileOnSquare(*program.game, square);
            if (tile != NoTile && !program.game->tiles[tile].locked) squares.push_back(square);
        }
        return squares;
    }
};

// CATS down from E8.
inline const std::vector<int> CatsDown{68, 83, 98, 113};

}  // namespace vorbix::testing
