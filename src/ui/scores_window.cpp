/*
 * Builds the scores dialog, with one list per game mode stacked in one place and a cover list that
 * stands in before any table is shown. A mode button tints the cover, bolds its own caption, marks
 * the platform busy and arms a 100 ms timer. When the timer fires, showMode reads that mode's
 * table, but only the first time, then shows only that list and clears the busy mark. Each
 * ModeView holds one mode's button, list, timer id, loaded flag and line count, indexed by the
 * mode's value minus one. Delete empties the shown table. The destructor stops any timer still
 * pending and releases the busy mark it left.
 */
#include "ui/scores_window.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "game/files/high_score_listing.h"
#include "game/program/program.h"
#include "platform/twips.h"
#include "ui/placed_button.h"
#include "ui/text_fitting.h"

namespace vorbix {

namespace {

// Wide enough for the longest line, the computer's level at its end.
constexpr int WindowWidth = 10800;
constexpr int WindowHeight = 6450;
// All sizes here are twips, turned into pixels by twipsToPixels and twipsRect; the cover and the
// three mode lists all share this one rectangle.
constexpr int ListLeft = 120;
constexpr int ListTop = 420;
constexpr int ListWidth = 10515;
constexpr int ListHeight = 4965;
// The legend sits in the gap between the list's bottom (420 + 4965 = 5385) and the button frame at
// 5700.
constexpr int LegendTop = 5415;
constexpr int FrameTop = 5700;
// Where the main window's top-left corner puts this window.
const QPoint BelowMainWindow(165, 510);

// Arrays here are indexed by a mode's value minus one, so each of these modes must have a value
// from 1 to 3.
constexpr std::array<GameMode, 3> Modes{GameMode::Training, GameMode::Classic, GameMode::Duplicate};

// The colour of each mode's table, written 0xBBGGRR: 0xC0FFFF, 0xC0FFC0, 0xFFFFC0.
QColor colourOf(GameMode mode)
{
    // Training leaves the switch and takes the final return, as would any value not listed.
    switch (mode) {
    case GameMode::Classic: return {0xC0, 0xFF, 0xC0};
    case GameMode::Duplicate: return {0xC0, 0xFF, 0xFF};
    case GameMode::Training: break;
    }
    return {0xFF, 0xFF, 0xC0};
}

// The lines are stored formatted for display: a fixed pitch keeps the columns under their headers.
QFont tableFont()
{
    QFont font(QStringLiteral("Courier New"), 9);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// Only the Base role changes, which is the background behind the items; the rest of the list's
// palette is kept.
void paintBase(QWidget* list, const QColor& colour)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, colour);
    list->setPalette(palette);
}

// Every button sits 120 twips from the frame's top and is 375 high; the width defaults to 1500.
QPushButton* button(const QString& text, const QString& name, QWidget* parent, int left, int width = 1500)
{
    return placedButton(text, name, parent, {left, 120, width, 375});
}

}  // namespace

// The order of the build calls matters: buildHeaders reads the cover's font and position, so the
// lists must exist first.
ScoresWindow::ScoresWindow(Program& program, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      program(program)
{
    setObjectName(QStringLiteral("FrmSco"));
    // The window is deleted once it closes, so the destructor runs right after the player closes
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("ScoresWindow", "Show the scores"));
    setFixedSize(twipsToPixels(QSize(WindowWidth, WindowHeight)));
    buildLists();
    buildHeaders();
    buildButtons();
    // Each way the dialog finishes (Exit, Enter on the hidden default button, the title-bar close)
    // emits finished, which sets the program's windowClosed flag.
    connect(this, &QDialog::finished, this, [&program] { program.windowClosed = true; });
    // Without an owner, the window keeps the position Qt gives it.
    if (owner) move(owner->pos() + twipsToPixels(BelowMainWindow));
    // This runs last, once every translated caption exists.
    fitTranslatedTexts(this);
}

ScoresWindow::~ScoresWindow()
{
    // pending is true if a press armed a timer that has not fired yet, which means its busy mark
    // was never cleared by showMode.
    bool pending = false;
    for (ModeView& view : modes) {
        pending = pending || view.timer != 0;
        program.platform.stopTimer(view.timer);
    }
    // The busy mark is cleared only when a timer was pending; otherwise showMode has already
    // cleared it.
    if (pending) program.platform.setBusy(false);
}

void ScoresWindow::buildLists()
{
    const auto addList = [this](const QString& name) {
        auto* list = new QListWidget(this);
        list->setObjectName(name);
        list->setFont(tableFont());
        list->setGeometry(twipsRect(ListLeft, ListTop, ListWidth, ListHeight));
        return list;
    };
    // The cover has no table of its own. It stays visible until the first mode is shown.
    cover = addList(QStringLiteral("LstrEcran"));
    const std::array<QString, 3> names{QStringLiteral("LstR1"), QStringLiteral("Lstr2"), QStringLiteral("Lstr3")};
    for (GameMode mode : Modes) {
        ModeView& view = viewOf(mode);
        // The object name is picked by the mode's value, not by the loop's position, so each list
        // keeps its name whatever order Modes has.
        view.list = addList(names[static_cast<int>(mode) - 1]);
        paintBase(view.list, colourOf(mode));
        view.list->hide();
    }
}

void ScoresWindow::buildHeaders()
{
    struct Header {
        const char* name;
        const char* text;
        HighScoreColumn column;
    };
    const Header headers[] = {{"LblDate", QT_TRANSLATE_NOOP("ScoresWindow", "Date"), HighScoreColumn::Date},
                              {"LblTime", QT_TRANSLATE_NOOP("ScoresWindow", "Time"), HighScoreColumn::Time},
                              {"LblPlayer", QT_TRANSLATE_NOOP("ScoresWindow", "Player"), HighScoreColumn::Player},
                              {"LblPoints", QT_TRANSLATE_NOOP("ScoresWindow", "Points"), HighScoreColumn::Points},
                              {"LblAverage", QT_TRANSLATE_NOOP("ScoresWindow", "Average"), HighScoreColumn::Average},
                              {"LblDurat", QT_TRANSLATE_NOOP("ScoresWindow", "Durat."), HighScoreColumn::Duration},
                              {"LblType", QT_TRANSLATE_NOOP("ScoresWindow", "Type of game"), HighScoreColumn::Type},
                              {"LblLevel", QT_TRANSLATE_NOOP("ScoresWindow", "Computer"), HighScoreColumn::Level}};
    // The list's own font, in fractions of a pixel: a rounded advance drifts along a long line.
    const QFontMetricsF metrics(cover->font());
    // Text starts inside the list's frame plus a 3-pixel margin, so each header stands over the
    // first character of its column.
    const int textLeft = cover->x() + cover->frameWidth() + 3;
    for (const Header& header : headers) {
        // QT_TRANSLATE_NOOP only marks the texts; they are translated here, in the same context.
        auto* label = new QLabel(QCoreApplication::translate("ScoresWindow", header.text), this);
        label->setObjectName(QString::fromLatin1(header.name));
        label->adjustSize();
        // highScoreColumnStart gives a start in characters, and multiplying by the width of '0' in
        // the fixed-pitch font gives pixels. For example, 20 × 7.2 = 144 pixels, where a rounded
        // advance of 7 would give 140.
        const int start = highScoreColumnStart(header.column);
        label->move(textLeft + qRound(start * metrics.horizontalAdvance(QLatin1Char('0'))), twipsToPixels(150));
    }
    auto* legend = new QLabel(helpedLegend(), this);
    legend->setObjectName(QStringLiteral("LblHelped"));
    legend->setGeometry(twipsRect(ListLeft, LegendTop, ListWidth, 255));
}

void ScoresWindow::buildButtons()
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Fra1"));
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(twipsRect(ListLeft, FrameTop, ListWidth, 615));
    const std::array<QString, 3> captions{QCoreApplication::translate("ScoresWindow", "Training mode"),
                                          QCoreApplication::translate("ScoresWindow", "Classic mode"),
                                          QCoreApplication::translate("ScoresWindow", "Duplicate mode")};
    for (GameMode mode : Modes) {
        // Mode buttons sit at 120 + 1560 × index twips (120, 1680 and 3240), leaving 60 twips
        // between buttons 1500 wide.
        const int index = static_cast<int>(mode) - 1;
        ModeView& view = viewOf(mode);
        view.button = button(captions[index], QStringLiteral("CmdTri%1").arg(index + 1), frame, 120 + 1560 * index);
        connect(view.button, &QPushButton::clicked, this, [this, mode] { pressMode(mode); });
    }
    deleteButton = button(QCoreApplication::translate("ScoresWindow", "Delete"), QStringLiteral("CmdEff"), frame, 4800);
    // Delete stays disabled until a table that has lines is shown.
    deleteButton->setEnabled(false);
    connect(deleteButton, &QPushButton::clicked, this, &ScoresWindow::deleteShown);
    // At the frame's right end.
    auto* exitButton = button(QCoreApplication::translate("ScoresWindow", "Exit"), QStringLiteral("CmdFerme"), frame,
                              ListWidth - 1455, 1335);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::close);

    // Outside the visible area: takes the focus after each command, and Enter closes the window.
    focusButton = new QPushButton(this);
    focusButton->setObjectName(QStringLiteral("Foc"));
    focusButton->setGeometry(-100, -100, 20, 20);
    // As the default button, it takes Enter pressed in any child that does not handle Enter
    // itself.
    focusButton->setDefault(true);
    connect(focusButton, &QPushButton::clicked, this, &QDialog::close);
    focusButton->setFocus();
}

void ScoresWindow::pressMode(GameMode mode)
{
    ModeView& view = viewOf(mode);
    // The title becomes the pressed button's caption, for example "Classic mode".
    setWindowTitle(view.button->text());
    focusButton->setFocus();
    program.platform.setBusy(true);
    paintBase(cover, colourOf(mode));
    for (GameMode other : Modes) {
        QFont font = viewOf(other).button->font();
        // Only the pressed mode's caption is bold, which marks the current choice.
        font.setBold(other == mode);
        viewOf(other).button->setFont(font);
    }
    // A second press before the first timer fires replaces that timer instead of queuing a second
    // load.
    program.platform.stopTimer(view.timer);
    // The id is kept so that the destructor or a later press can cancel the timer.
    view.timer = runLater(program.platform, 100, [this, mode] { showMode(mode); });
}

void ScoresWindow::showMode(GameMode mode)
{
    ModeView& view = viewOf(mode);
    // The timer has fired. A zero id tells the destructor that this mode's press left no busy mark
    // behind.
    view.timer = 0;
    // Each table is read at most once per window; later presses only switch the visible list.
    if (!view.loaded) {
        const HighScoreListing listing = loadHighScores(program, mode);
        view.list->addItems(listing.shown);
        view.linesRead = listing.linesRead;
        view.loaded = true;
    }
    shownMode = mode;
    for (GameMode other : Modes) viewOf(other).list->setVisible(other == mode);
    cover->hide();
    program.platform.setBusy(false);
    // A table with lines enables Delete. An empty one disables Delete and its own mode button, so
    // it can't be chosen again, and the player is told.
    if (view.linesRead > 0) {
        deleteButton->setEnabled(true);
        return;
    }
    deleteButton->setEnabled(false);
    view.button->setEnabled(false);
    tellNoHighScores(program, mode);
}

void ScoresWindow::deleteShown()
{
    focusButton->setFocus();
    // Before any mode has been shown nothing is deleted; if deleteHighScores returns false, the
    // list and buttons stay as they were.
    if (shownMode && deleteHighScores(program, *shownMode)) {
        ModeView& view = viewOf(*shownMode);
        view.list->clear();
        view.linesRead = 0;
        view.button->setEnabled(false);
        deleteButton->setEnabled(false);
    }
    bool anyMode = false;
    // Delete ends disabled when no mode button is still enabled.
    for (const ModeView& view : modes) anyMode = anyMode || view.button->isEnabled();
    if (!anyMode) deleteButton->setEnabled(false);
}

// open() shows the dialog window-modal and returns at once. The window deletes itself on close, so
// the returned pointer does not outlive it.
ScoresWindow* showScoresWindow(Program& program, QWidget* owner)
{
    auto* window = new ScoresWindow(program, owner);
    window->open();
    return window;
}

}  // namespace vorbix
