/*
 * Builds the start dialog: three mode radio buttons over a description frame, and three hidden
 * mode panels in that same place, each with one or two name boxes and a Play button. Choosing a
 * mode grows the dialog from 4060 to 5800 twips, moves Info and Exit down and swaps the
 * description for that mode's panel. The Classic panel adds a computer tick and a level box. While
 * the tick is on, the second name box shows the computer's name and the person's name waits in
 * personSecondName. Play either puts the focus on an empty name box or hands the game start to
 * onPlay.
 */
#include "ui/start_dialog.h"

#include <QCoreApplication>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

#include "game/program/program.h"
#include "game/views/shown_names.h"
#include "game/words/leave_values.h"
#include "model/line_break.h"
#include "platform/platform.h"
#include "platform/twips.h"
#include "ui/focus_sink.h"
#include "ui/name_validator.h"
#include "ui/placed_button.h"
#include "ui/select_all_line_edit.h"
#include "ui/text_fitting.h"
#include "ui/window_placement.h"

namespace vorbix {

namespace {

constexpr int DialogWidth = 5700;
constexpr int ClosedHeight = 4060;
constexpr int OpenHeight = 5800;
// Joins a mode's name to the text after it, as in "Training" + ": solo game", so a line break
// never falls between them.
const QChar NoBreakSpace(0x00A0);

// Modes must have values 1 to 3 for this to index the three-element arrays.
int indexOf(GameMode mode) { return static_cast<int>(mode) - 1; }

QLabel* label(const QString& text, QWidget* parent, QRect twips, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* shown = new QLabel(text, parent);
    shown->setGeometry(twipsRect(twips));
    // Vertical centring is always added to the horizontal alignment passed in.
    shown->setAlignment(alignment | Qt::AlignVCenter);
    return shown;
}

}  // namespace

// levels is filled in the initialiser list because buildLayout fills the Classic level box from
// it.
StartDialog::StartDialog(Program& program, PlayHandler onPlay)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), program(program),
      onPlay(std::move(onPlay)), levels(offeredLevels(program))
{
    setObjectName(QStringLiteral("FrmBDema"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("   "));
    setFixedSize(windowClientSize(DialogWidth, ClosedHeight));
    // The layout comes first, since the name boxes exist only after buildLayout.
    buildLayout();

    const NameBoxes names = nameBoxesFrom(program.settings);
    nameBoxesOfMode[0][0]->setText(names.training);
    nameBoxesOfMode[1][0]->setText(names.classic1);
    nameBoxesOfMode[1][1]->setText(names.classic2);
    nameBoxesOfMode[2][0]->setText(names.duplicate1);
    nameBoxesOfMode[2][1]->setText(names.duplicate2);
    const ComputerBox computer = computerBoxFrom(program.directory);
    // A level no longer offered shows the strongest one that is.
    const auto level = std::find(levels.begin(), levels.end(), computer.level);
    // The box was filled from levels in order, so a position in levels is the box index: with a
    // saved level at position 1, index 1 is chosen.
    levelBox->setCurrentIndex(level == levels.end() ? levelBox->count() - 1 : static_cast<int>(level - levels.begin()));
    // Ticking fires tickComputer, which moves the second Classic name loaded above into
    // personSecondName. This is why the names are set first.
    computerTick->setChecked(computer.ticked);

    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    // The focus starts on focusSink rather than on a name box or a button.
    focusSink->setFocus();
    fitTranslatedTexts(this);
}

void StartDialog::buildLayout()
{
    focusSink = new FocusSink(this);

    auto* logo = label(QStringLiteral("Vorbix"), this, {0, 0, DialogWidth, 800}, Qt::AlignHCenter);
    logo->setAutoFillBackground(true);
    logo->setStyleSheet(QStringLiteral("background: #808000; color: #ffd700; font: bold 26pt;"));
    label(QCoreApplication::translate("StartDialog", "Please  select  a  type  of  game"), this,
          {0, 900, DialogWidth, 300}, Qt::AlignHCenter);

    const std::array<QString, 3> captions{QCoreApplication::translate("StartDialog", "Training"),
                                          QCoreApplication::translate("StartDialog", "Classical"),
                                          QCoreApplication::translate("StartDialog", "Duplicate")};
    const std::array<QString, 3> tooltips{
        QCoreApplication::translate("StartDialog", "Training") + NoBreakSpace +
            QCoreApplication::translate("StartDialog", ": solo game"),
        QCoreApplication::translate("StartDialog", "Classic: two players"),
        QCoreApplication::translate("StartDialog", "Duplicate: all players have the same letters")};
    // The group keeps the three radio buttons exclusive.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        modeButtons[i] = new QRadioButton(captions[i], this);
        modeButtons[i]->setObjectName(QStringLiteral("OptMode%1").arg(i + 1));
        modeButtons[i]->setToolTip(tooltips[i]);
        // The buttons sit at 400, 2100 and 3800 twips, 1600 wide, with 100 twips between them.
        modeButtons[i]->setGeometry(twipsRect(400 + 1700 * i, 1300, 1600, 300));
        group->addButton(modeButtons[i]);
        // Button i stands for the mode with value i + 1, the reverse of indexOf.
        const auto mode = static_cast<GameMode>(i + 1);
        connect(modeButtons[i], &QRadioButton::clicked, this, [this, mode] { chooseMode(mode); });
    }

    // The description shares the panels' top-left corner; chooseMode hides it once a mode is
    // chosen.
    description = new QFrame(this);
    description->setObjectName(QStringLiteral("FraDescription"));
    description->setFrameShape(QFrame::StyledPanel);
    description->setGeometry(twipsRect(150, 1800, 5400, 1300));
    label(QCoreApplication::translate("StartDialog", "Worvane is a game that consists in forming words that are"),
          description, {0, 250, 5400, 300}, Qt::AlignHCenter);
    label(QCoreApplication::translate(
              "StartDialog",
              "intersected on a grid with letters that have different values.avec des lettres de valeurs "
              "différentes."),
          description, {0, 650, 5400, 300}, Qt::AlignHCenter);

    modePanels[0] =
        buildModePanel(GameMode::Training, QCoreApplication::translate("StartDialog", "Training, one player"));
    modePanels[1] =
        buildModePanel(GameMode::Classic, QCoreApplication::translate("StartDialog", "Classical, two players"));
    modePanels[2] =
        buildModePanel(GameMode::Duplicate, QCoreApplication::translate("StartDialog", "Duplicate, two players"));

    // Info and Exit sit at 3200 twips in the closed dialog; chooseMode moves both to 4600.
    infoButton = placedButton(QCoreApplication::translate("StartDialog", "Info"), QStringLiteral("CmdInfo"), this, {300, 3200, 1300, 375});
    infoButton->setToolTip(QCoreApplication::translate("StartDialog", "More information"));
    connect(infoButton, &QPushButton::clicked, this, &StartDialog::showInfo);
    exitButton = placedButton(QCoreApplication::translate("StartDialog", "Exit"), QStringLiteral("CmdExit"), this,
                              {4080, 3200, 1300, 375});
    exitButton->setToolTip(QCoreApplication::translate("StartDialog", "Exit game"));
    // Ends the program at once: nothing is asked and nothing is written.
    connect(exitButton, &QPushButton::clicked, qApp, &QApplication::quit);
}

QFrame* StartDialog::buildModePanel(GameMode mode, const QString& title)
{
    const int index = indexOf(mode);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("FraMode%1").arg(index + 1));
    panel->setFrameShape(QFrame::StyledPanel);
    // Every panel shares one rectangle, and chooseMode shows one at a time.
    panel->setGeometry(twipsRect(150, 1800, 5400, 2650));
    panel->hide();
    label(title, panel, {0, 100, 5400, 300}, Qt::AlignHCenter)->setStyleSheet(QStringLiteral("font-weight: bold;"));

    const bool two = hasSecondPlayer(mode);
    // The Classic rows stand closer, to leave room for the computer's tick.
    const int rowGap = mode == GameMode::Classic ? 700 : 800;
    const std::array<QString, 2> prompts{two ? QCoreApplication::translate("StartDialog", "First player's name")
                                             : QCoreApplication::translate("StartDialog", "What is your name ?"),
                                         QCoreApplication::translate("StartDialog", "Second player's name")};
    // Training gets one box and the other modes get two. The second prompt row sits at 1200 twips
    // for Classic and 1300 for the others.
    for (int box = 0; box < (two ? 2 : 1); ++box) {
        label(prompts[box], panel, {600, 500 + rowGap * box, 4200, 300});
        auto* name = new SelectAllLineEdit(panel);
        name->setObjectName(QStringLiteral("TxtName%1_%2").arg(index + 1).arg(box + 1));
        name->setGeometry(twipsRect(600, 820 + rowGap * box, 4200, 360));
        // The validator is the box's child, so it is freed with the box.
        name->setValidator(new NameValidator(name));
        // Training's second slot is never filled and stays null, which is why the loop below
        // checks it.
        nameBoxesOfMode[index][box] = name;
    }
    auto* playButton = placedButton(QCoreApplication::translate("StartDialog", "Play . . ."),
                                    QStringLiteral("CmdPlay%1").arg(index + 1), panel, {1900, 2150, 1600, 400});
    connect(playButton, &QPushButton::clicked, this, [this, mode] { play(mode); });
    // Only Classic gets the computer choice, which also moves its Play button lower.
    if (mode == GameMode::Classic) addComputerChoice(panel, playButton);
    // Enter in a name box presses "Play . . ." of its panel.
    for (QLineEdit* name : nameBoxesOfMode[index])
        if (name) connect(name, &QLineEdit::returnPressed, playButton, &QPushButton::click);
    return panel;
}

// Under the second name box: the tick, and beside it the level while it is ticked.
void StartDialog::addComputerChoice(QFrame* panel, QPushButton* playButton)
{
    // The tick and level box exist only in the Classic panel, yet computerBox and nameBoxes read
    // them whatever mode is played.
    computerTick = new QCheckBox(QCoreApplication::translate("StartDialog", "Play against the computer"), panel);
    computerTick->setObjectName(QStringLiteral("ChkComputer"));
    computerTick->setGeometry(twipsRect(600, 1905, 2800, 270));
    levelBox = new QComboBox(panel);
    levelBox->setObjectName(QStringLiteral("CboLevel"));
    for (const ComputerLevel level : levels) levelBox->addItem(shownLevelName(level));
    levelBox->setGeometry(twipsRect(3500, 1890, 1300, 300));
    levelBox->hide();
    // Play moves from 2150 down to 2215 twips, below the tick that ends at 1905 + 270 = 2175.
    playButton->setGeometry(twipsRect(1900, 2215, 1600, 380));
    connect(computerTick, &QCheckBox::toggled, this, &StartDialog::tickComputer);
}

// Ticked, the second box proposes the computer's name; unticked, it shows the person's again.
void StartDialog::tickComputer(bool ticked)
{
    QLineEdit* second = nameBox(GameMode::Classic, 2);
    levelBox->setVisible(ticked);
    if (ticked) {
        // The person's name is kept before it is overwritten, so unticking can put it back.
        personSecondName = second->text();
        // A default-built ComputerBox supplies the computer's name.
        second->setText(ComputerBox().name);
    } else {
        second->setText(personSecondName);
    }
}

ComputerBox StartDialog::computerBox() const
{
    // The name comes from the box, which holds the computer's name while the tick is on.
    return {computerTick->isChecked(), levels[static_cast<std::size_t>(levelBox->currentIndex())],
            nameBox(GameMode::Classic, 2)->text()};
}

void StartDialog::chooseMode(GameMode mode)
{
    // Grows from 4060 to 5800 twips to hold the panel (1800 + 2650 = 4450) and the buttons moved
    // to 4600.
    setFixedSize(windowClientSize(DialogWidth, OpenHeight));
    // Grown downwards: a short screen still holds it whole, its buttons included.
    if (const QScreen* screen = this->screen()) move(keptWithin(frameGeometry(), screen->availableGeometry()));
    exitButton->move(twipsToPixels(QPoint(4080, 4600)));
    infoButton->move(twipsToPixels(QPoint(300, 4600)));
    description->hide();
    for (int i = 0; i < 3; ++i) modePanels[i]->setVisible(i == indexOf(mode));
    // The focus goes to the first name box of the chosen panel.
    nameBox(mode, 1)->setFocus();
}

// box counts from 1, so box 2 of Classic is nameBoxesOfMode[1][1].
QLineEdit* StartDialog::nameBox(GameMode mode, int box) const { return nameBoxesOfMode[indexOf(mode)][box - 1]; }

NameBoxes StartDialog::nameBoxes() const
{
    // While ticked, the box holds the computer's name, so the person's saved name is reported
    // instead.
    const QString classic2 = computerTick->isChecked() ? personSecondName : nameBoxesOfMode[1][1]->text();
    return {nameBoxesOfMode[0][0]->text(), nameBoxesOfMode[1][0]->text(), classic2, nameBoxesOfMode[2][0]->text(),
            nameBoxesOfMode[2][1]->text()};
}

void StartDialog::play(GameMode mode)
{
    const ComputerBox computer = computerBox();
    // The outcome is either an EmptyNameBox naming the box to fill in, or a GameStart.
    const auto outcome = playFromStartDialog(mode, nameBoxes(), program.settings, program.platform, computer);
    if (const auto* empty = std::get_if<EmptyNameBox>(&outcome)) {
        nameBox(mode, empty->box)->setFocus();
        return;
    }
    // The computer choice is saved only once a game can start.
    rememberComputerBox(program.directory, computer);
    // Busy spans onPlay; Shell's handler builds and shows the main window there, then closes this
    // dialog.
    program.platform.setBusy(true);
    onPlay(std::get<GameStart>(outcome));
    program.platform.setBusy(false);
}

QString StartDialog::infoText()
{
    const QStringList lines{
        QString(),
        QCoreApplication::translate("StartDialog", "You have tree modes of play :  "),
        QString(),
        QCoreApplication::translate("StartDialog", "TRAINING") + NoBreakSpace +
            QCoreApplication::translate("StartDialog", ": one player plays all turns trying to get the     "),
        QCoreApplication::translate("StartDialog", " highest scoring game."),
        QString(),
        QCoreApplication::translate("StartDialog", "CLASSIC ") + NoBreakSpace +
            QCoreApplication::translate("StartDialog", ": traditional game of crosswords. Players have"),
        QCoreApplication::translate("StartDialog", "different letters and play at their turn."),
        QString(),
        QCoreApplication::translate("StartDialog", "DUPLICATE: all players have the same letters on board"),
        QCoreApplication::translate("StartDialog", "and submit their words each turn. The highest scoring"),
        QCoreApplication::translate("StartDialog", "submitted word is the one that will be played on the board.      "),
    };
    // The lines are joined with LineBreak and one more is added, so the text ends with a break.
    return lines.join(LineBreak) + LineBreak;
}

void StartDialog::showInfo()
{
    // The focus leaves Info before the message box opens.
    focusSink->setFocus();
    program.platform.showMessage({infoText(), QStringLiteral("Vorbix"), MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace vorbix
