/*
 * Builds the game's main window. Every control is placed in twips as for a 100 % layout, recorded
 * with its geometry, font and icon size, and drawn again at the scale that fits the window
 * whenever the window is resized or zoomed. displayChanged carries the game state to the screen:
 * it lays out the score table for the game mode, sets texts and enabled states, and notifies the
 * play area, the unseen tiles window and the diagnostics panel. Buttons and shortcuts call game
 * functions on the shared Program, which holds this window as program.view; closing asks
 * closeMainWindow whether to keep the window, close the game, or quit as well.
 */
#include "ui/main_window.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/advice/best_plays_panel.h"
#include "game/files/saved_games.h"
#include "game/program/game_opening.h"
#include "game/program/links.h"
#include "game/program/main_window_closing.h"
#include "game/program/new_game.h"
#include "game/program/program.h"
#include "game/turns/computer_turn.h"
#include "game/turns/move_validation.h"
#include "game/turns/pass_and_exchange.h"
#include "game/turns/placement.h"
#include "game/turns/rack_order.h"
#include "game/turns/take_back.h"
#include "game/views/shell_view.h"
#include "platform/qt_platform.h"
#include "platform/twips.h"
#include "ui/about_window.h"
#include "ui/accessible_board.h"
#include "ui/command_icons.h"
#include "ui/diagnostics_panel.h"
#include "ui/fitted_font.h"
#include "ui/focus_sink.h"
#include "ui/gcg_menu.h"
#include "ui/history_window.h"
#include "ui/options_window.h"
#include "ui/play_area.h"
#include "ui/scores_window.h"
#include "ui/statistics_window.h"
#include "ui/text_fitting.h"
#include "ui/unseen_tiles_window.h"
#include "ui/window_places.h"

namespace vorbix {

namespace {

const QString Green = QStringLiteral("color: #00ff00;");
const QString Yellow = QStringLiteral("color: yellow;");
const QString Cyan = QStringLiteral("color: cyan;");
const QString White = QStringLiteral("color: white;");
// Height in twips of each score-table and group label.
constexpr int CellHeight = 255;
// The window grows and shrinks by tenths of the layout at 100 %, and no smaller than this.
constexpr qreal ZoomStep = 0.1;
// The window can shrink no further than 70 % of the 100 % layout; both setMinimumSize and zoom
// keep this floor.
constexpr qreal MinimumScale = 0.7;
// The width in twips of one frame border, counted on each side in largestClientSize.
constexpr int BorderTwips = 60;
// The share of the screen a first window takes, at least the layout at 100 %.
constexpr qreal ScreenShare = 2.0 / 3;

// Returns a bold copy; the font passed in is unchanged.
QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

// Scales the point size when the font has one, otherwise the pixel size, rounded and never below
// 1; for example, 12 px at scale 0.7 gives 8 px.
QFont scaledFont(QFont font, qreal scale)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
    return font;
}

// Each edge rounded on its own: controls that touch at 100 % touch at any scale, and none comes to overlap another.
QRect scaledRect(const QRect& rect, QPointF origin, qreal scale)
{
    // Left and right, top and bottom are each rounded from the origin: at scale 1.5, x = 10 with
    // width 5 runs from 15 to round(22.5) = 23, and a neighbour at x = 15 also starts at 23.
    const auto edge = [scale](qreal from, int at) { return qRound(from + at * scale); };
    const int left = edge(origin.x(), rect.x());
    const int top = edge(origin.y(), rect.y());
    return {left, top, edge(origin.x(), rect.x() + rect.width()) - left, edge(origin.y(), rect.y() + rect.height()) - top};
}

// In whole steps of the zoom keys, no larger than the largest size, the board's proportions kept.
QSize comfortableSize(QSize normal, QSize room, QSize largest)
{
    // fits is the scale at which the layout fills two thirds of the screen; held is the largest
    // scale the screen's usable client size allows.
    const qreal fits = std::min(room.width() * ScreenShare / normal.width(), room.height() * ScreenShare / normal.height());
    const qreal held = std::min(qreal(largest.width()) / normal.width(), qreal(largest.height()) / normal.height());
    // Example: normal 800×600 on a 1920×1080 screen gives fits = min(1.6, 1.2) = 1.2, hence 1.2
    // after flooring to tenths; the 1e-6 keeps 1.2 / 0.1 from flooring to 11. The result is never
    // below 1, then capped by held.
    return normal * std::min(held, std::max(1.0, std::floor(fits / ZoomStep + 1e-6) * ZoomStep));
}

}  // namespace

MainWindow::MainWindow(Program& program, const GameStart& start) : program(program)
{
    setObjectName(QStringLiteral("FrmVorbix"));
    // An accepted close deletes the window, and the destructor then clears program.view.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The client size of the 100 % layout; every scale is measured against it.
    normalSize = windowClientSize(11800, 8550);
    resize(normalSize);
    setMinimumSize(normalSize * MinimumScale);
    // The window font at 100 %; applyScale derives the current font from it.
    normalFont = font();
    // The game reaches this window through program.view; it is set before loadGame runs.
    program.view = this;
    installAccessibleBoard();
    loadGame(program, start);

    // Made first, so the controls made later stack above it; it covers the whole client area.
    area = new PlayArea(program, this);
    area->setGeometry(rect());
    focusSink = new FocusSink(this);
    QFont large = bold(font());
    large.setPointSizeF(layoutPointSize(20));
    addLabel(QStringLiteral("LblVorbix"), QStringLiteral("Vorbix"), {8580, 60, 2655, 435}, White)->setFont(large);
    auto* rule = new QWidget(this);
    rule->setGeometry(twipsRect(7980, 540, 4200, 15));
    rule->setStyleSheet(QStringLiteral("background: white;"));
    // Word-wrapped and centred in a box 975 twips high, so a long message takes several lines.
    infoLine = addLabel(QStringLiteral("Info"), QString(), {8160, 660, 3435, 975}, White);
    infoLine->setAlignment(Qt::AlignCenter);
    infoLine->setWordWrap(true);
    infoLine->setAccessibleDescription(QCoreApplication::translate("MainWindow", "What the game tells"));
    buildScoreTable();
    buildCommands();
    buildTools();
    buildBestPlaysIcon();
    buildStatisticsIcon();
    buildRackCommands();
    buildZoomKeys();
    buildCommandKeys();
    // Before the layout is recorded: the window scales the fonts it records.
    fitTranslatedTexts(this);
    recordLayout();
    diagnostics = new DiagnosticsPanel(program, this, area, focusSink);
    // Direct children absent from the recorded layout, such as those the diagnostics panel adds
    // after recordLayout, are kept apart; QPointer lets applyScale skip any that are deleted.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != area && child != focusSink &&
            std::none_of(layout.begin(), layout.end(), [child](const Placed& placed) { return placed.widget == child; }))
            beyondLayout.emplace_back(child);
    qApp->installEventFilter(new WindowPlaces(program, this));
    // The first fill of the controls from the loaded game.
    displayChanged();

    // On a small screen, or under a large scale factor, it opens at the size the screen holds, title bar included;
    // on a large one at a share of it. A place the player left wins as it shows.
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        const int caption = twipsToPixels(CaptionTwips);
        // Resizing runs resizeEvent, which scales the layout to the new size.
        resize(comfortableSize(normalSize, room.size(), largestClientSize()));
        // The place of a window is that of its frame's corner, title bar above the client area.
        move(room.left() + std::max(0, room.width() - width()) / 2, room.top() + std::max(0, room.height() - caption - height()) / 2);
    }
}

QSize MainWindow::largestClientSize() const
{
    const QScreen* screen = this->screen();
    // With no screen the size is not limited.
    if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The frame's borders as a window manager draws them, a few pixels a side.
    const int borders = twipsToPixels(2 * BorderTwips);
    // The usable screen area less two borders across, and less the caption and one border down.
    return screen->availableGeometry().size() - QSize(borders, twipsToPixels(CaptionTwips) + borders);
}

MainWindow::~MainWindow()
{
    // Cleared only if the program still points at this window.
    if (program.view == this) program.view = nullptr;
}

QLabel* MainWindow::addLabel(const QString& name, const QString& text, QRect twips, const QString& style)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(twipsRect(twips));
    label->setStyleSheet(style);
    return label;
}

QPushButton* MainWindow::addButton(const QString& name, const QString& text, const QString& tooltip, QRect twips)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setToolTip(tooltip);
    button->setGeometry(twipsRect(twips));
    return button;
}

QPushButton* MainWindow::addIcon(const char* name, const char* themeName, const char* drawing, const QString& tooltip,
                                 QPoint twips)
{
    // Every icon button is a 435-twip square with no text.
    QPushButton* button = addButton(QString::fromLatin1(name), QString(), tooltip, {twips.x(), twips.y(), 435, 435});
    // The tooltip doubles as the accessible name, since the button has no text; buildCommandKeys
    // later appends the shortcut to the tooltip but not to this name.
    button->setAccessibleName(tooltip);
    button->setIcon(commandIcon(QString::fromLatin1(themeName), QString::fromLatin1(drawing)));
    // Recorded by recordLayout and scaled with the layout in placeControls.
    button->setIconSize(twipsToPixels(QSize(300, 300)));
    return button;
}

void MainWindow::buildScoreTable()
{
    // One score-table label: object name, untranslated text, geometry in twips, style and
    // untranslated tooltip.
    struct Cell {
        const char* name;
        const char* text;
        int left;
        int top;
        // Names reach the points column and points the letters column, so that both show whole.
        int width;
        // Refers to one of the file's colour strings, which outlive the table.
        const QString& style;
        const char* tooltip;
    };
    // Rows: headers at 2520, player 1 at 2820, player 2 at 3120, turn headers at 3630, turn values
    // at 3930; displayChanged and applyModeLayout find these labels by the names given here.
    const Cell cells[] = {
        {"LblHeadPlayer", QT_TRANSLATE_NOOP("MainWindow", "Player"), 8160, 2520, 900, Green, ""},
        {"LblHeadPoints", QT_TRANSLATE_NOOP("MainWindow", "Pts"), 9360, 2520, 900, Green, ""},
        {"LblHeadLetters", QT_TRANSLATE_NOOP("MainWindow", "Letters"), 9780, 2520, 900, Green, ""},
        {"LblHeadAverage", QT_TRANSLATE_NOOP("MainWindow", "Aver."), 10770, 2520, 900, Green, ""},
        {"LblNJ11", "", 8100, 2820, 1200, Yellow, QT_TRANSLATE_NOOP("MainWindow", "Player's name")},
        {"LblTotJ1", "0", 9300, 2820, 420, Yellow, QT_TRANSLATE_NOOP("MainWindow", "Points")},
        {"LblLJ1", "", 9720, 2820, 1100, Cyan, QT_TRANSLATE_NOOP("MainWindow", "Letters in player's strand")},
        {"LblMoyJ1", "", 10800, 2820, 900, White, QT_TRANSLATE_NOOP("MainWindow", "Average")},
        {"LblNJ22", "", 8100, 3120, 1200, Yellow, QT_TRANSLATE_NOOP("MainWindow", "Player's name")},
        {"LblTotJ2", "0", 9300, 3120, 420, Yellow, QT_TRANSLATE_NOOP("MainWindow", "Points")},
        {"LblLJ2", "", 9720, 3120, 1100, Cyan, QT_TRANSLATE_NOOP("MainWindow", "Letters in player's strand")},
        {"LblMoyJ2", "", 10800, 3120, 900, White, QT_TRANSLATE_NOOP("MainWindow", "Average")},
        {"LblHeadTurn", QT_TRANSLATE_NOOP("MainWindow", "Turn/Time"), 8040, 3630, 900, Green, ""},
        {"LblHeadTime", QT_TRANSLATE_NOOP("MainWindow", "Time"), 9300, 3630, 900, Green, ""},
        {"LblHeadGameAverage", QT_TRANSLATE_NOOP("MainWindow", "Aver."), 10140, 3630, 900, Green, ""},
        {"LblHeadTotal", QT_TRANSLATE_NOOP("MainWindow", "Total"), 10800, 3630, 900, Green, ""},
        {"LblTirage", "1", 8100, 3930, 900, White, QT_TRANSLATE_NOOP("MainWindow", "Turn")},
        {"LblTps1", "00:00", 8640, 3930, 900, Yellow, QT_TRANSLATE_NOOP("MainWindow", "Turn/Game timing")},
        {"LblTps2", "00:00:00", 9240, 3930, 900, White, QT_TRANSLATE_NOOP("MainWindow", "Game timing")},
        {"LblMoyenne", "", 10140, 3930, 900, White, QT_TRANSLATE_NOOP("MainWindow", "Average")},
        {"LblTotal", "0", 10800, 3930, 900, White, QT_TRANSLATE_NOOP("MainWindow", "Total points")},
    };
    for (const Cell& cell : cells) {
        QLabel* label = addLabel(QString::fromLatin1(cell.name), QCoreApplication::translate("MainWindow", cell.text),
                                 {cell.left, cell.top, cell.width, CellHeight}, cell.style);
        label->setToolTip(QCoreApplication::translate("MainWindow", cell.tooltip));
    }
    // The rule under the player rows; applyModeLayout moves it up when the second row is hidden.
    closingRule = new QWidget(this);
    closingRule->setObjectName(QStringLiteral("LineScoreTable"));
    closingRule->setStyleSheet(QStringLiteral("background: white;"));
    closingRule->setGeometry(twipsRect(7980, 3360, 4200, 15));
}

void MainWindow::buildCommands()
{
    struct Command {
        GameCommand command;
        const char* name;
        const char* text;
        const char* tooltip;
        QRect twips;
    };
    // Buttons whose enabled state displayChanged takes from commandEnabled; each one is stored at
    // its GameCommand index.
    const Command table[] = {
        {GameCommand::CountPoints,
         "CmdPoint",
         QT_TRANSLATE_NOOP("MainWindow", "Count the points"),
         QT_TRANSLATE_NOOP("MainWindow", "Count the points of the turn"),
         {8640, 4440, 2295, 435}},
        {GameCommand::TradeLetters,
         "CmdEchange",
         QT_TRANSLATE_NOOP("MainWindow", "Trade letters off"),
         QT_TRANSLATE_NOOP("MainWindow", "Select the letters you want to trade off"),
         {9810, 5040, 1815, 375}},
        {GameCommand::SkipTurn,
         "CmdPasse",
         QT_TRANSLATE_NOOP("MainWindow", "Skip your turn"),
         QT_TRANSLATE_NOOP("MainWindow", "Skip your turn"),
         {7950, 5460, 1815, 375}},
        {GameCommand::RemainingLetters,
         "CmdReste",
         QT_TRANSLATE_NOOP("MainWindow", "Remaining letters"),
         QT_TRANSLATE_NOOP("MainWindow", "Letters in bag"),
         {9810, 5460, 1815, 375}},
        {GameCommand::ReturnTiles,
         "CmdRange",
         QT_TRANSLATE_NOOP("MainWindow", "Letters on the rack"),
         QT_TRANSLATE_NOOP("MainWindow", "Range used letters"),
         {7950, 5880, 1815, 375}},
    };
    for (const Command& c : table)
        commands[static_cast<int>(c.command)] =
            addButton(QString::fromLatin1(c.name), QCoreApplication::translate("MainWindow", c.text),
                      QCoreApplication::translate("MainWindow", c.tooltip), c.twips);

    QPushButton* newGameButton =
        addButton(QStringLiteral("CmdNew"), QCoreApplication::translate("MainWindow", "New game"),
                  QCoreApplication::translate("MainWindow", "Start a new game"), {7950, 5040, 1815, 375});
    // New game needs no entry in commands: it is never disabled.
    connect(newGameButton, &QPushButton::clicked, this, [this] { newGame(program); });
    QPushButton* historyButton =
        addButton(QStringLiteral("CmdRecap1"), QCoreApplication::translate("MainWindow", "History"),
                  QCoreApplication::translate("MainWindow", "Game history"), {9810, 5880, 1815, 375});
    // The history window is owned by this window and is shown again, not rebuilt, on later clicks.
    connect(historyButton, &QPushButton::clicked, this, [this] {
        moveFocusToSink();
        HistoryWindow::showFor(program, this);
    });
    connect(commands[static_cast<int>(GameCommand::CountPoints)], &QPushButton::clicked, this, [this] { countPoints(program); });
    connect(commands[static_cast<int>(GameCommand::SkipTurn)], &QPushButton::clicked, this, [this] { passTurn(program); });
    connect(commands[static_cast<int>(GameCommand::TradeLetters)], &QPushButton::clicked, this,
            [this] { exchangeLetters(program); });
    connect(commands[static_cast<int>(GameCommand::RemainingLetters)], &QPushButton::clicked, this,
            [this] { showBagLetters(program); });
    connect(commands[static_cast<int>(GameCommand::ReturnTiles)], &QPushButton::clicked, this,
            [this] { returnTilesToRack(program); });
}

void MainWindow::buildTools()
{
    addLabel(QStringLiteral("LblTools"), QCoreApplication::translate("MainWindow", "Tools"),
             {8100, 6360, 1300, CellHeight}, White);
    addLabel(QStringLiteral("LblGames"), QCoreApplication::translate("MainWindow", "Games"),
             {9960, 6360, 1300, CellHeight}, White);
    addLabel(QStringLiteral("LblProgram"), QCoreApplication::translate("MainWindow", "Program"),
             {8820, 7200, 1300, CellHeight}, White);
    QPushButton* finder = addIcon("CmdCherche", "system-search", "word-finder",
                                  QCoreApplication::translate("MainWindow", "All words possible"), {8100, 6660});
    connect(finder, &QPushButton::clicked, this, [this] {
        moveFocusToSink();
        // With no shell the click does nothing but move the focus.
        if (program.shell) program.shell->openWordFinder();
    });
    QPushButton* dictionary = addIcon("CmdDico", "accessories-dictionary", "dictionary",
                                      QCoreApplication::translate("MainWindow", "Dictionary"), {8640, 6660});
    connect(dictionary, &QPushButton::clicked, this, [this] {
        moveFocusToSink();
        if (program.shell) program.shell->openDictionary();
    });
    QPushButton* scores = addIcon("CmdMeilleur", "", "high-scores",
                                  QCoreApplication::translate("MainWindow", "The high scores"), {9180, 6660});
    connect(scores, &QPushButton::clicked, this, [this] {
        moveFocusToSink();
        showScoresWindow(program, this);
    });
    QPushButton* open = addIcon("CmdOuvre", "document-open", "open-game",
                                QCoreApplication::translate("MainWindow", "Open a saved game"), {9960, 6660});
    connect(open, &QPushButton::clicked, this, [this] { openGame(program); });
    QPushButton* save = addIcon("CmdEnreg", "document-save", "save-game",
                                QCoreApplication::translate("MainWindow", "Save game"), {10500, 6660});
    // The save icon joins commands, so it is enabled and disabled with the game commands.
    commands[static_cast<int>(GameCommand::SaveGame)] = save;
    connect(save, &QPushButton::clicked, this, [this] { saveGame(program); });
    QPushButton* remove = addIcon("CmdSupp", "edit-delete", "delete-game",
                                  QCoreApplication::translate("MainWindow", "Delete"), {11040, 6660});
    connect(remove, &QPushButton::clicked, this, [this] { deleteSavedGame(program); });
    // Under "Delete": the games in GCG, written for and read from other programs.
    addIcon("CmdGcg", "", "gcg", QCoreApplication::translate("MainWindow", "Games in GCG"), {11040, 7170})
        ->setMenu(makeGcgMenu(program, this));
    QPushButton* options = addIcon("CmdOp", "preferences-system", "options",
                                   QCoreApplication::translate("MainWindow", "Options"), {8820, 7500});
    connect(options, &QPushButton::clicked, this, [this] { showOptionsWindow(program, this); });
    QPushButton* about = addIcon("CmdAp", "help-about", "about",
                                 QCoreApplication::translate("MainWindow", "About Vorbix"), {9360, 7500});
    connect(about, &QPushButton::clicked, this, [this] {
        moveFocusToSink();
        showAboutWindow(this);
    });
    QPushButton* links = addIcon("CmdLinks", "web-browser", "links",
                                 QCoreApplication::translate("MainWindow", "Links to worvane"), {9900, 7500});
    connect(links, &QPushButton::clicked, this, [this] {
        moveFocusToSink();
        openLinksPage(program);
    });
    QPushButton* exit = addIcon("CmdQuitte", "application-exit", "exit",
                                QCoreApplication::translate("MainWindow", "Exit"), {10440, 7500});
    connect(exit, &QPushButton::clicked, this, [this] {
        moveFocusToSink();
        close();
    });
}

// The fourth tool, in the Tools group's second row, under "All words possible"; a little higher than a
// row's step, so that a third row fits above the window's bottom edge.
void MainWindow::buildBestPlaysIcon()
{
    // Opens the window at 8100, 7170 twips, 510 below the word finder, against a row step of 840.
    QPushButton* bestPlays = addIcon("CmdBestPlays", "view-sort-descending", "best-plays",
                                     QCoreApplication::translate("MainWindow", "Best plays"), {8100, 7170});
    connect(bestPlays, &QPushButton::clicked, this, [this] { openBestPlaysWindow(program); });
}

// "Statistics", in the Games group's third row under "Games in GCG": the record of the games finished.
void MainWindow::buildStatisticsIcon()
{
    QPushButton* statistics = addIcon("CmdStatistics", "", "statistics",
                                      QCoreApplication::translate("MainWindow", "Statistics…"), {11040, 7680});
    connect(statistics, &QPushButton::clicked, this, [this] {
        moveFocusToSink();
        // Made once and kept; refresh runs at every showing, so the figures include the games
        // finished since.
        if (!statisticsWindow) statisticsWindow = new StatisticsWindow(program, this);
        statisticsWindow->refresh();
        statisticsWindow->show();
        statisticsWindow->raise();
    });
}

// "Shuffle" under the rack's right end, beside "Count the points", the rack's
// own right end being the window's edge, and "Take back" on its other side;
// "Unseen tiles" in the Tools group's third row.
void MainWindow::buildRackCommands()
{
    takeBackButton = addIcon("CmdTakeBack", "edit-undo", "take-back",
                             QCoreApplication::translate("MainWindow", "Take back the last turn (Ctrl+Z)"), {8100, 4440});
    connect(takeBackButton, &QPushButton::clicked, this, [this] {
        moveFocusToSink();
        takeBack(program);
    });
    // The shortcut calls takeBack directly, not through the button, so neither the button's
    // disabled state nor its hidden state stops it.
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, [this] { takeBack(program); });
    QPushButton* shuffle =
        addIcon("CmdShuffle", "", "shuffle", QCoreApplication::translate("MainWindow", "Shuffle the rack (Ctrl+R)"),
                {11040, 4440});
    connect(shuffle, &QPushButton::clicked, this, [this] {
        moveFocusToSink();
        shuffleRack(program);
    });
    // Likewise it calls shuffleRack directly, not through the shuffle button.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(shortcut, &QShortcut::activated, this, [this] { shuffleRack(program); });
    QPushButton* unseen = addIcon("CmdUnseen", "", "unseen-tiles",
                                  QCoreApplication::translate("MainWindow", "Unseen tiles"), {8100, 7680});
    connect(unseen, &QPushButton::clicked, this, [this] {
        moveFocusToSink();
        // Made once on the first click; displayChanged keeps it up to date through gameChanged.
        if (!unseenWindow) unseenWindow = new UnseenTilesWindow(program, this);
        unseenWindow->show();
        unseenWindow->raise();
    });
}

void MainWindow::buildZoomKeys()
{
    // Steps for zoom: +1 and -1 tenth, and 0 to return to 100 %; two sequences zoom in.
    const std::pair<QKeySequence, int> keys[] = {{QKeySequence::ZoomIn, 1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
                                                 {QKeySequence::ZoomOut, -1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_0), 0}};
    for (const auto& [sequence, step] : keys)
        connect(new QShortcut(sequence, this), &QShortcut::activated, this, [this, step = step] { zoom(step); });
}

void MainWindow::buildCommandKeys()
{
    // Each name must be an object name given to a button above; findChild would otherwise return
    // null.
    const std::pair<const char*, QKeySequence> keys[] = {
        {"CmdNew", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"CmdEchange", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"CmdPasse", QKeySequence(Qt::CTRL | Qt::Key_K)},
        {"CmdReste", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"CmdRecap1", QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"CmdCherche", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"CmdDico", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"CmdMeilleur", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"CmdOuvre", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"CmdEnreg", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"CmdSupp", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {"CmdOp", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"CmdAp", QKeySequence(Qt::Key_F1)},
        {"CmdLinks", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"CmdQuitte", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"CmdBestPlays", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"CmdUnseen", QKeySequence(Qt::CTRL | Qt::Key_U)},
        {"CmdGcg", QKeySequence(Qt::CTRL | Qt::Key_J)},
        {"CmdStatistics", QKeySequence(Qt::CTRL | Qt::Key_I)},
    };
    for (const auto& [name, sequence] : keys) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(name));
        // The tooltip gains the shortcut in the platform's native notation, for example "Start a
        // new game (Ctrl+N)".
        button->setToolTip(button->toolTip() + QStringLiteral(" (") + sequence.toString(QKeySequence::NativeText) +
                           QLatin1Char(')'));
        // A click, as the mouse gives it: nothing while the button is disabled.
        connect(new QShortcut(sequence, this), &QShortcut::activated, button, &QPushButton::click);
    }
}

// Every control of the window as it stands at 100 %: the scale is applied to this.
void MainWindow::recordLayout()
{
    // Only direct children are recorded; the play area and the focus sink are placed separately,
    // and non-buttons get an invalid icon size that placeControls skips.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == area || child == focusSink) continue;
        const auto* button = qobject_cast<QAbstractButton*>(child);
        layout.push_back({child, child->geometry(), child->font(), button ? button->iconSize() : QSize()});
    }
}

// The layout at 100 % as large as the window holds it, centred; the diagnostics'
// enlarged window uncovers its frames at 100 %.
void MainWindow::applyScale()
{
    // While the diagnostics enlarge the window, the layout stays at 100 % in the top-left corner.
    const bool enlarged = diagnostics && diagnostics->enlargesWindow();
    // The smaller ratio keeps the board's proportions: a 1180×1710 window with a normal size of
    // 1180×855 gets scale 1 and an origin 427.5 pixels down.
    currentScale = enlarged ? 1.0
                            : std::min(qreal(width()) / normalSize.width(), qreal(height()) / normalSize.height());
    const QPointF origin = enlarged ? QPointF() : QPointF((width() - normalSize.width() * currentScale) / 2,
                                                         (height() - normalSize.height() * currentScale) / 2);
    layoutOrigin = origin;
    // The window font is scaled too, so text set later in the window font, as displayChanged does,
    // comes out at the current scale.
    setFont(scaledFont(normalFont, currentScale));
    placeControls();
    area->setGeometry(rect());
    area->setScale(origin, currentScale);
    // At 100 % the controls outside the layout are raised above the play area; at any other scale
    // they go under it and are covered.
    for (const QPointer<QWidget>& hidden : beyondLayout) {
        if (!hidden) continue;
        if (currentScale == 1.0)
            hidden->raise();
        else
            hidden->stackUnder(area);
    }
    // Fonts have changed, so names and scores are fitted again to their scaled labels.
    displayChanged();
}

void MainWindow::placeControls()
{
    for (const Placed& placed : layout) {
        // A control deleted since recording is skipped.
        if (!placed.widget) continue;
        placed.widget->setGeometry(scaledRect(placed.geometry, layoutOrigin, currentScale));
        placed.widget->setFont(scaledFont(placed.font, currentScale));
        if (auto* button = qobject_cast<QAbstractButton*>(placed.widget.data()); button && placed.iconSize.isValid())
            button->setIconSize(placed.iconSize * currentScale);
    }
    // A font scaled in proportion may still be a pixel too wide for its place scaled alike.
    if (currentScale != 1.0) fitTexts(this);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Until recordLayout has run the layout is empty and resizes during construction are not
    // scaled.
    if (!layout.empty()) applyScale();
}

void MainWindow::zoom(int step)
{
    // The new scale is rounded to whole tenths: from 1.23, +1 gives round(13.3) × 0.1 = 1.3 and -1
    // gives round(11.3) × 0.1 = 1.1.
    const qreal scale = step == 0 ? 1.0 : std::round((currentScale + step * ZoomStep) / ZoomStep) * ZoomStep;
    QSize size = normalSize * std::max(MinimumScale, scale);
    // The result is held between 70 % of normal and the largest client size the screen allows.
    size = size.boundedTo(largestClientSize());
    // A maximised window leaves that state, so the resize can take effect; resizeEvent then
    // rescales the layout.
    showNormal();
    resize(size);
}

// A control moved in the layout at 100 %: the window draws it at its scale.
void MainWindow::moveInLayout(QWidget* widget, std::optional<int> left, std::optional<int> top)
{
    // Only the recorded 100 % geometry changes; the control moves at the next placeControls, and
    // an absent coordinate keeps its value.
    for (Placed& placed : layout)
        if (placed.widget == widget) placed.geometry.moveTo(left.value_or(placed.geometry.x()), top.value_or(placed.geometry.y()));
}

// Every cell is first put back as built, so that any mode can follow any other.
void MainWindow::applyModeLayout()
{
    // Called only when a game exists: displayChanged returns earlier without one.
    const GameMode mode = program.game->mode;
    // Recorded so that displayChanged lays the table out again only when the mode changes.
    laidOutMode = mode;
    auto find = [this](const char* name) { return findChild<QWidget*>(QString::fromLatin1(name)); };
    // Everything either mode hides is first shown again and every moved cell put back, the base
    // from which each mode below hides its own.
    for (const char* name : {"LblNJ22", "LblTotJ2", "LblLJ1", "LblLJ2", "LblMoyJ2", "LblHeadLetters", "LblHeadGameAverage",
                             "LblHeadTotal", "LblMoyenne", "LblTotal"})
        find(name)->show();
    moveInLayout(find("LblHeadAverage"), twipsToPixels(10770), std::nullopt);
    for (const char* name : {"LblMoyJ1", "LblMoyJ2"}) moveInLayout(find(name), twipsToPixels(10800), std::nullopt);
    moveInLayout(closingRule, std::nullopt, twipsToPixels(3360));
    // Only a game of one player takes turns back.
    takeBackButton->setVisible(mode == GameMode::Training);
    // Training keeps one player row: the second row and the game totals go, and the rule rises
    // from 3360 to 3070 twips, just under the first row (2820 + 255).
    if (mode == GameMode::Training) {
        for (const char* name : {"LblNJ22", "LblTotJ2", "LblLJ2", "LblMoyJ2", "LblHeadGameAverage", "LblHeadTotal",
                                 "LblMoyenne", "LblTotal"})
            find(name)->hide();
        moveInLayout(closingRule, std::nullopt, twipsToPixels(3070));
    }
    // Duplicate drops the letters column, and the average header and values move left into its
    // place at 9720 twips.
    if (mode == GameMode::Duplicate) {
        for (const char* name : {"LblHeadLetters", "LblLJ1", "LblLJ2"}) find(name)->hide();
        for (const char* name : {"LblHeadAverage", "LblMoyJ1", "LblMoyJ2"}) moveInLayout(find(name), twipsToPixels(9720), std::nullopt);
    }
    // The geometry changes above are applied at the current scale.
    placeControls();
}

void MainWindow::displayChanged()
{
    // Without a game nothing is shown or changed.
    if (!program.game) return;
    const GameState& game = *program.game;
    const GameDisplay& display = program.display;
    if (laidOutMode != game.mode) applyModeLayout();
    setWindowTitle(display.caption);
    infoLine->setText(displayText(display.infoLine));
    // Every command in commands is enabled or disabled afresh from the program's state at each
    // call.
    for (int i = 0; i < GameCommandCount; ++i) commands[i]->setEnabled(commandEnabled(program, GameCommand(i)));
    takeBackButton->setEnabled(canTakeBack(program));
    auto set = [this](const char* name, const QString& text) {
        findChild<QLabel*>(QString::fromLatin1(name))->setText(text);
    };
    // Names and points show whole, in a smaller size of their font when they are too wide.
    auto setWhole = [this](const char* name, const QString& text, const QFont& font) {
        auto* label = findChild<QLabel*>(QString::fromLatin1(name));
        // Fitted afresh from the given font at each call, so a shorter name gets its full size
        // back; fontFittedTo only shrinks.
        label->setFont(fontFittedTo(font, text, label->contentsRect().width()));
        label->setText(text);
    };
    setWhole("LblNJ11", game.player1.name, bold(font()));
    setWhole("LblTotJ1", QString::number(game.player1.score), font());
    set("LblLJ1", shownRackLetters(program, 1));
    set("LblMoyJ1", game.player1.average);
    setWhole("LblNJ22", game.player2.name, bold(font()));
    // The computer's row tells at which level it plays.
    const QString computer = computerTitle(game);
    // The tooltip gives the computer's level when computerTitle has one, and otherwise the plain
    // description.
    findChild<QLabel*>(QStringLiteral("LblNJ22"))
        ->setToolTip(computer.isEmpty() ? QCoreApplication::translate("MainWindow", "Player's name") : computer);
    setWhole("LblTotJ2", QString::number(game.player2.score), font());
    set("LblLJ2", shownRackLetters(program, 2));
    set("LblMoyJ2", game.player2.average);
    set("LblTirage", QString::number(game.turnNumber));
    set("LblTps1", display.turnClock);
    set("LblTps2", display.gameClock);
    set("LblMoyenne", game.gameAverage);
    set("LblTotal", QString::number(game.gameTotal));
    // Comes after the info line's text is set, since it reads that text.
    speakInfoLine();
    area->update();
    // The board's accessibility interface is told of the change along with the repaint.
    tellBoardChanged(area);
    if (unseenWindow) unseenWindow->gameChanged();
    diagnostics->displayChanged();
}

// A screen reader hears the label's name when it changes: the play told once, before the line's own text.
void MainWindow::speakInfoLine()
{
    const GameDisplay& display = program.display;
    const QString line = infoLine->text().simplified();
    // A play counts as new when the counter of plays told has moved and there is a play to tell;
    // the counter is kept either way.
    const bool newPlay = display.playsTold != playsSaid && !display.playTold.isEmpty();
    playsSaid = display.playsTold;
    // Nothing new: the accessible name is not set again, so the line is not announced twice.
    if (!newPlay && line == infoLineSaid) return;
    infoLineSaid = line;
    // trimmed drops the trailing space when the line itself is empty.
    infoLine->setAccessibleName(newPlay ? (display.playTold + QLatin1Char(' ') + line).trimmed() : line);
}

void MainWindow::moveFocusToSink() { focusSink->setFocus(); }

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // The play area gets the key first, for typing letters; only keys it does not take reach the
    // default handling.
    if (!area->typeKey(event)) QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // closeMainWindow decides: keep the window, close only the game, or end the program as well.
    const CloseOutcome outcome = closeMainWindow(program);
    if (outcome == CloseOutcome::KeepWindow) {
        event->ignore();
        return;
    }
    event->accept();
    // The game is closed only once the close is accepted; the window is then deleted through
    // WA_DeleteOnClose.
    closeGame(program);
    if (outcome == CloseOutcome::EndProgram) QApplication::quit();
}

}  // namespace vorbix
