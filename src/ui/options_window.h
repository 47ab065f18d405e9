#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "game/program/options.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vorbix {

class FocusSink;
struct Program;

// FrmOpt: the settings other than the names. Every control forwards to the
// options rules and the window then repaints what they left in its form.
class OptionsWindow : public QDialog {
public:
    OptionsWindow(Program& program, QWidget* owner, const OptionsForm& form);

    // The close step runs however the window closes.
    void done(int result) override;

private:
    void buildColours();
    void buildTheme();
    void buildWordChecking();
    void buildTiming();
    void buildBonus();
    void buildWordLists();
    void buildBottomButtons();
    QGroupBox* addFrame(const QString& name, const QString& caption, QRect twips);
    QPushButton* addStepButton(QWidget* frame, const QString& name, bool up, QPoint twips);
    QLabel* addValueBox(QWidget* frame, const QString& name, QPoint twips);
    // Runs a command of a button: the focus leaves the button first.
    void command(const std::function<void()>& work);
    void showForm();
    // The window's colours in the look in use, which the player may have just chosen.
    void showColours();

    Program& program;
    OptionsForm form;
    bool closed = false;
    FocusSink* focusSink = nullptr;
    std::array<QRadioButton*, 4> colours{};
    QComboBox* themeBox = nullptr;
    QCheckBox* checkingBox = nullptr;
    QCheckBox* timingBox = nullptr;
    QCheckBox* soundBox = nullptr;
    std::array<QLabel*, TimeBoxCount> timeBoxes{};
    std::array<QPushButton*, 2 * TimeBoxCount> timeSteps{};
    QLabel* bonusBox = nullptr;
    QLabel* listInUse = nullptr;
    std::array<QPushButton*, 3> listButtons{};
};

// "Options" in the main window: opens the window over its owner, which takes
// no input until it closes; returns at once.
OptionsWindow* showOptionsWindow(Program& program, QWidget* owner);

}  // namespace vorbix
