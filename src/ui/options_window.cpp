/*
 * Builds the game's options dialog and keeps it in step with an OptionsForm it holds by value. The
 * constructor creates each frame's controls at fixed twip positions, then fills them once with
 * showForm. Every click runs through command, which hands the change to a free function working on
 * the program and the form, then redraws every control from the form. The controls only read and
 * write the form, so showForm is the one place where controls are set. Closing the dialog hands
 * the form to closeOptions once, and the window deletes itself when closed.
 */
#include "ui/options_window.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

#include "game/program/program.h"
#include "game/turns/game_clock.h"
#include "platform/twips.h"
#include "ui/focus_sink.h"
#include "ui/placed_button.h"
#include "ui/text_fitting.h"
#include "ui/theme_choice.h"

namespace vorbix {

namespace {

// The client area in twips, turned into pixels by windowClientSize for the fixed dialog size.
constexpr int WindowWidth = 9720;
constexpr int WindowHeight = 6120;
// Height in twips of each single-line control: texts, ticks, step buttons and value boxes.
constexpr int LineHeight = 255;
// White is for a value box that can be changed; grey is for a time box while timing is off.
const QString WhiteBox = QStringLiteral("background: white; color: black; border: 1px solid black;");
const QString GreyBox = QStringLiteral("background: rgb(224, 224, 224); color: black; border: 1px solid black;");

// The window's background, its texts and its frames' captions, in each look.
struct WindowColours {
    QColor background;
    QColor text;
    QColor caption;
};

// Classic and any theme with no case of its own share the default grey with white captions.
WindowColours windowColours(BoardTheme theme)
{
    switch (theme) {
    case BoardTheme::HighContrast: return {Qt::black, Qt::white, Qt::yellow};
    // White captions on the classic grey read poorly: all is black on a lighter grey.
    case BoardTheme::Marked: return {QColor(160, 160, 160), Qt::black, Qt::black};
    case BoardTheme::Classic: break;
    }
    return {QColor(128, 128, 128), Qt::black, Qt::white};
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// An unnamed text gets an empty object name. Only the texts that showForm or lookups need are
// given a name.
QLabel* addText(QWidget* parent, const QString& text, QRect twips, const QString& name = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(twipsRect(twips));
    return label;
}

// Box is a button type built from a text and a parent, such as QRadioButton or QCheckBox. The
// width is in twips and the height is always LineHeight.
template <typename Box>
Box* addChoice(QWidget* parent, const QString& name, const QString& text, QPoint twips, int width)
{
    auto* box = new Box(text, parent);
    box->setObjectName(name);
    box->setGeometry(twipsRect(twips.x(), twips.y(), width, LineHeight));
    return box;
}

}  // namespace

// The build order matters. buildTheme looks up the frame that buildColours creates by its name.
// showForm reads every control, so it runs only after all of them exist.
OptionsWindow::OptionsWindow(Program& program, QWidget* owner, const OptionsForm& form)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      program(program),
      form(form)
{
    setObjectName(QStringLiteral("FrmOpt"));
    // The dialog deletes itself on close. The pointer that showOptionsWindow returns must not be
    // kept past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("OptionsWindow", "Options"));
    setAutoFillBackground(true);
    QFont small = font();
    small.setPointSizeF(layoutPointSize(8));
    setFont(small);
    setFixedSize(windowClientSize(WindowWidth, WindowHeight));
    focusSink = new FocusSink(this);

    buildColours();
    buildTheme();
    buildWordChecking();
    buildTiming();
    buildBonus();
    buildWordLists();
    buildBottomButtons();
    showForm();

    // Centres the dialog on the available part of its screen. If there is no screen, it stays
    // where Qt places it.
    if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    // Runs after showForm, so that the texts filled in from the form are also fitted to their
    // controls.
    fitTranslatedTexts(this);
}

QGroupBox* OptionsWindow::addFrame(const QString& name, const QString& caption, QRect twips)
{
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(name);
    frame->setGeometry(twipsRect(twips));
    return frame;
}

// up picks the right arrow and down picks the left. The button is LineHeight tall and 255 twips
// wide.
QPushButton* OptionsWindow::addStepButton(QWidget* frame, const QString& name, bool up, QPoint twips)
{
    QPushButton* button = placedButton(QString(), name, frame, {twips.x(), twips.y(), 255, LineHeight});
    button->setIcon(style()->standardIcon(up ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft));
    button->setIconSize(twipsToPixels(QSize(150, 150)));
    return button;
}

// A centred, white-framed 400-twip label that shows a value; it is never typed into.
QLabel* OptionsWindow::addValueBox(QWidget* frame, const QString& name, QPoint twips)
{
    QLabel* box = addText(frame, QString(), {twips.x(), twips.y(), 400, LineHeight}, name);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(WhiteBox);
    return box;
}

// Focus first moves to the sink, away from the clicked control. Then the work runs, and showForm
// redraws everything from the form. A change that one click makes elsewhere, such as disabling the
// time steps, shows up at once.
void OptionsWindow::command(const std::function<void()>& work)
{
    focusSink->setFocus();
    work();
    showForm();
}

void OptionsWindow::buildColours()
{
    QGroupBox* frame =
        addFrame(QStringLiteral("FraColour"), QCoreApplication::translate("OptionsWindow", "Color of the board"),
                 {120, 120, 4560, 1500});
    const std::array<QString, 4> captions{QCoreApplication::translate("OptionsWindow", "Grey green"),
                                          QCoreApplication::translate("OptionsWindow", "Grey"),
                                          QCoreApplication::translate("OptionsWindow", "Green"),
                                          QCoreApplication::translate("OptionsWindow", "Blue")};
    for (int i = 0; i < 4; ++i) {
        // The rows sit 285 twips apart. Button i has the name Opt(i+1) and picks board colour i+1,
        // so the colours run from 1 to 4.
        colours[i] = addChoice<QRadioButton>(frame, QStringLiteral("Opt%1").arg(i + 1), captions[i], {240, 300 + 285 * i}, 2000);
        connect(colours[i], &QRadioButton::clicked, this, [this, i] { command([this, i] { chooseBoardColour(program, form, i + 1); }); });
    }
}

void OptionsWindow::buildTheme()
{
    // Finds the colour frame that buildColours made, and puts the theme picker beside the colour
    // choices.
    auto* frame = findChild<QGroupBox*>(QStringLiteral("FraColour"));
    QLabel* caption = addText(frame, QCoreApplication::translate("OptionsWindow", "Look"), {2400, 300, 2000, LineHeight},
                              QStringLiteral("LblTheme"));
    themeBox = new QComboBox(frame);
    themeBox->setObjectName(QStringLiteral("CboTheme"));
    themeBox->addItems({QCoreApplication::translate("OptionsWindow", "Classic"),
                        QCoreApplication::translate("OptionsWindow", "High contrast"),
                        QCoreApplication::translate("OptionsWindow", "Marked squares")});
    themeBox->setGeometry(twipsRect(2400, 600, 2040, 360));
    // Ties the caption to the combo box, so the label stands for the box.
    caption->setBuddy(themeBox);
    // activated fires only when the user picks an item. The index maps through BoardThemes, so the
    // order of the items must match that table.
    connect(themeBox, &QComboBox::activated, this,
            [this](int index) { command([this, index] { chooseTheme(program, form, BoardThemes[index]); }); });
}

void OptionsWindow::showColours()
{
    const WindowColours colours = windowColours(themeInUse(program));
    QPalette background = palette();
    background.setColor(QPalette::Window, colours.background);
    setPalette(background);
    // findChildren searches all levels, so controls inside frames are recoloured too. Buttons and
    // the combo box keep their style's colours.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (qobject_cast<QGroupBox*>(child))
            setTextColour(child, colours.caption);
        else if (qobject_cast<QLabel*>(child) || qobject_cast<QCheckBox*>(child) || qobject_cast<QRadioButton*>(child))
            setTextColour(child, colours.text);
    }
}

void OptionsWindow::buildWordChecking()
{
    QGroupBox* frame =
        addFrame(QStringLiteral("FraDico"), QCoreApplication::translate("OptionsWindow", "Words checking"),
                 {4800, 120, 4800, 2160});
    const std::array<QString, 5> lines{
        QCoreApplication::translate("OptionsWindow", "When a player suggests a word, the program"),
        QCoreApplication::translate("OptionsWindow", "checks automatically that it exists. If it is not"),
        QCoreApplication::translate("OptionsWindow", "in the dictionnary, it tells the players the"),
        QCoreApplication::translate("OptionsWindow", "word is not valid. To cancel this control,"),
        QCoreApplication::translate("OptionsWindow", "please check the  box below.")};
    // The text is split into five fixed lines, 240 twips apart, rather than wrapped.
    for (int i = 0; i < 5; ++i) addText(frame, lines[i], {180, 300 + 240 * i, 4500, 240});
    checkingBox = addChoice<QCheckBox>(frame, QStringLiteral("ChkDico"),
                                       QCoreApplication::translate("OptionsWindow", "Cancel the words checking"),
                                       {180, 1680}, 3600);
    connect(checkingBox, &QCheckBox::clicked, this,
            [this](bool ticked) { command([this, ticked] { cancelWordChecking(program, form, ticked); }); });
}

void OptionsWindow::buildTiming()
{
    QGroupBox* frame = addFrame(QStringLiteral("FraTiming"), QCoreApplication::translate("OptionsWindow", "Timing"),
                                {120, 1740, 4560, 2160});
    timingBox = addChoice<QCheckBox>(frame, QStringLiteral("Chk2"),
                                     QCoreApplication::translate("OptionsWindow", "Timing on/off"), {240, 300}, 2400);
    connect(timingBox, &QCheckBox::clicked, this, [this](bool ticked) { command([this, ticked] { tickTiming(form, ticked); }); });

    const std::array<QString, 2> rows{QCoreApplication::translate("OptionsWindow", "1st  reminder to"),
                                      QCoreApplication::translate("OptionsWindow", "2nd reminder to")};
    const std::array<QString, 2> letters{QStringLiteral("A"), QStringLiteral("B")};
    // Each row is one reminder, with a minutes part and a seconds part. Box index is 2*row+part:
    // the second reminder's seconds is box 3, named B2. Its minus button is timeSteps[6] and its
    // plus button is timeSteps[7].
    for (int row = 0; row < 2; ++row) {
        const int top = 700 + 400 * row;
        addText(frame, rows[row], {240, top, 1600, LineHeight});
        for (int part = 0; part < 2; ++part) {
            const int box = 2 * row + part;
            // For part 1, left is 3120. The value box then sits at 3400, the plus button at 3820
            // and the unit text at 4100.
            const int left = 1800 + 1320 * part;
            const QString name = letters[row] + QString::number(part + 1);
            timeSteps[2 * box] = addStepButton(frame, QStringLiteral("Cmd%1moins").arg(name), false, {left, top});
            timeBoxes[box] = addValueBox(frame, QStringLiteral("Lb") + name, {left + 280, top});
            timeSteps[2 * box + 1] = addStepButton(frame, QStringLiteral("Cmd%1plus").arg(name), true, {left + 700, top});
            addText(frame,
                    part == 0 ? QCoreApplication::translate("OptionsWindow", "mn")
                              : QCoreApplication::translate("OptionsWindow", "sec"),
                    {left + 980, top, 400, LineHeight});
            // direction > 0 turns into 1, so -1 wires the minus button at 2*box and +1 wires the
            // plus button at 2*box+1.
            for (int direction : {-1, +1})
                connect(timeSteps[2 * box + (direction > 0)], &QPushButton::clicked, this, [this, box, direction] {
                    command([this, box, direction] { stepTime(form, static_cast<TimeBox>(box), direction); });
                });
        }
    }

    soundBox =
        addChoice<QCheckBox>(frame, QStringLiteral("Chk3"),
                             QCoreApplication::translate("OptionsWindow", "Sound reminders on/off"), {240, 1560}, 2400);
    connect(soundBox, &QCheckBox::clicked, this,
            [this](bool ticked) { command([this, ticked] { tickSound(program, form, ticked); }); });
    QPushButton* listen = placedButton(QCoreApplication::translate("OptionsWindow", "Listen"), QStringLiteral("CmdSon"),
                                       frame, {3120, 1500, 1080, 375});
    // Plays the reminder sound whether or not sound reminders are ticked.
    connect(listen, &QPushButton::clicked, this, [this] { command([this] { playReminderSound(program); }); });
}

void OptionsWindow::buildBonus()
{
    QGroupBox* frame = addFrame(QStringLiteral("FraWorvane"), QCoreApplication::translate("OptionsWindow", "Worvane"),
                                {120, 4020, 4560, 840});
    addText(frame, QCoreApplication::translate("OptionsWindow", "The 7 letter words have a bonus of"),
            {240, 360, 3300, LineHeight});
    QPushButton* down = addStepButton(frame, QStringLiteral("CmdBonus1"), false, {3560, 360});
    bonusBox = addValueBox(frame, QStringLiteral("LblBonus"), {3840, 360});
    QPushButton* up = addStepButton(frame, QStringLiteral("CmdBonus2"), true, {4260, 360});
    // Both buttons step the same bonus by one in opposite directions. The form's bonusText shows
    // the result.
    connect(down, &QPushButton::clicked, this, [this] { command([this] { stepBonus(form, -1); }); });
    connect(up, &QPushButton::clicked, this, [this] { command([this] { stepBonus(form, +1); }); });
}

void OptionsWindow::buildWordLists()
{
    QGroupBox* frame = addFrame(QStringLiteral("FraDic"), QCoreApplication::translate("OptionsWindow", "Dictionnary"),
                                {4800, 2400, 4800, 2460});
    addText(frame, QCoreApplication::translate("OptionsWindow", "Dictionnary in"), {180, 300, 1500, LineHeight});
    addText(frame, QCoreApplication::translate("OptionsWindow", "use: "), {180, 560, 500, LineHeight});
    listInUse = addText(frame, QString(), {700, 560, 1500, LineHeight}, QStringLiteral("LblDic"));
    listInUse->setStyleSheet(QStringLiteral("font-weight: bold;"));
    addText(frame, QCoreApplication::translate("OptionsWindow", " Choose a dictionnary"), {180, 900, 3000, LineHeight});
    // The word counts are part of the translatable captions. They are not read from the lists.
    const std::array<QString, 3> captions{QCoreApplication::translate("OptionsWindow", " English  62180 words"),
                                          QCoreApplication::translate("OptionsWindow", "French 364370 words"),
                                          QCoreApplication::translate("OptionsWindow", " Spanish  13230 words")};
    for (int i = 0; i < 3; ++i) {
        // Button i chooses list i+1, the same numbering that showForm uses to disable the list in
        // use.
        listButtons[i] = placedButton(captions[i], QStringLiteral("CmdDico%1").arg(i + 1), frame, {900, 1200 + 420 * i, 3000, 375});
        connect(listButtons[i], &QPushButton::clicked, this,
                [this, i] { command([this, i] { switchWordList(program, form, i + 1); }); });
    }
}

void OptionsWindow::buildBottomButtons()
{
    QPushButton* defaults = placedButton(QCoreApplication::translate("OptionsWindow", "Default option"),
                                         QStringLiteral("CmdDef"), this, {1560, 5100, 2400, 420});
    connect(defaults, &QPushButton::clicked, this, [this] { command([this] { restoreDefaultOptions(program, form); }); });
    QPushButton* exit = placedButton(QCoreApplication::translate("OptionsWindow", "Exit"), QStringLiteral("CmdFerme"),
                                     this, {5760, 5100, 2400, 420});
    // Exit accepts the dialog, which goes through done. That is where the options are handed back.
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
}

void OptionsWindow::showForm()
{
    {
        // Signals are blocked while controls are set from code, so redrawing does not start the
        // command it shows.
        const QSignalBlocker blocker(themeBox);
        // Uses the theme picked in the form if there is one, otherwise the theme in use.
        const BoardTheme theme = form.theme.value_or(themeInUse(program));
        themeBox->setCurrentIndex(static_cast<int>(std::find(BoardThemes.begin(), BoardThemes.end(), theme) - BoardThemes.begin()));
    }
    showColours();
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker blocker(colours[i]);
        // Only the radio for form.colour is checked. Radios sharing a frame uncheck each other, so
        // the rest clear. A colour outside 1..4 leaves the buttons as they were.
        if (form.colour == i + 1) colours[i]->setChecked(true);
    }
    const std::array<std::pair<QCheckBox*, bool>, 3> boxes{
        {{checkingBox, form.checkingCancelled}, {timingBox, form.timingTicked}, {soundBox, form.soundTicked}}};
    for (const auto& [box, ticked] : boxes) {
        const QSignalBlocker blocker(box);
        box->setChecked(ticked);
    }
    for (int box = 0; box < TimeBoxCount; ++box) {
        timeBoxes[box]->setText(form.timeTexts[box]);
        // While timing is unticked, the time boxes turn grey and all eight step buttons are
        // disabled. Their texts still show the form's values.
        timeBoxes[box]->setStyleSheet(form.timingTicked ? WhiteBox : GreyBox);
    }
    for (QPushButton* step : timeSteps) step->setEnabled(form.timingTicked);
    bonusBox->setText(form.bonusText);
    listInUse->setText(wordListName(form.wordList));
    // The button of the list already in use is disabled, so only a switch to another list can be
    // clicked.
    for (int i = 0; i < 3; ++i) listButtons[i]->setEnabled(form.wordList != i + 1);
}

void OptionsWindow::done(int result)
{
    // Exit, Escape and the close button all end here. The flag makes closeOptions run once, even
    // if done is reached again.
    if (!closed) {
        closed = true;
        closeOptions(program, form);
    }
    QDialog::done(result);
}

OptionsWindow* showOptionsWindow(Program& program, QWidget* owner)
{
    // The form comes from openOptions before the window is built, and the window keeps its own
    // copy.
    auto* window = new OptionsWindow(program, owner, openOptions(program));
    // open shows the dialog window-modal and returns at once. The options are handed back later,
    // from done.
    window->open();
    return window;
}

}  // namespace vorbix
