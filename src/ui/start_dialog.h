#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "game/program/game_start.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vorbix {

class FocusSink;
struct Program;

// FrmBDema: the player chooses a mode and types the names.
class StartDialog : public QWidget {
public:
    using PlayHandler = std::function<void(const GameStart&)>;

    StartDialog(Program& program, PlayHandler onPlay);

    // The text of "Info".
    static QString infoText();

private:
    void buildLayout();
    QFrame* buildModePanel(GameMode mode, const QString& title);
    void addComputerChoice(QFrame* panel, QPushButton* playButton);
    void tickComputer(bool ticked);
    ComputerBox computerBox() const;
    void chooseMode(GameMode mode);
    void play(GameMode mode);
    void showInfo();
    NameBoxes nameBoxes() const;
    QLineEdit* nameBox(GameMode mode, int box) const;

    Program& program;
    PlayHandler onPlay;
    // The levels the level box lists, in its order.
    std::vector<ComputerLevel> levels;
    FocusSink* focusSink = nullptr;
    QPushButton* infoButton = nullptr;
    QPushButton* exitButton = nullptr;
    QFrame* description = nullptr;
    std::array<QFrame*, 3> modePanels{};
    std::array<QRadioButton*, 3> modeButtons{};
    std::array<std::array<QLineEdit*, 2>, 3> nameBoxesOfMode{};
    QCheckBox* computerTick = nullptr;
    QComboBox* levelBox = nullptr;
    // The person's second name of Classic, while the box shows the computer's.
    QString personSecondName;
};

}  // namespace vorbix
