/*
 * Builds diagnostic frames and hidden test commands onto the main window and keeps them in step
 * with the game. The constructor creates every frame at fixed twip places. It then installs this
 * object as an event filter on the window, the play area and the focus sink, and the builders add
 * the counter label and each mark-grid label. The filter sends resizes to the play area and
 * overlay, key text to the unlock check, and area mouse events to the drag trace. Label clicks go
 * to game commands. Callers must call displayChanged to refresh the clocks, grids and overlay.
 */
#include "ui/diagnostics_panel.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "game/files/saved_games.h"
#include "game/program/program.h"
#include "game/turns/fill_racks.h"
#include "game/turns/placement.h"
#include "game/turns/tile_positions.h"
#include "platform/twips.h"
#include "ui/board_geometry.h"
#include "ui/play_area.h"
#include "ui/theme_choice.h"
#include "ui/tile_faces.h"

namespace vorbix {

namespace {

// Side of each mark and value grid cell, in twips.
constexpr int GridStep = 180;
// Command buttons are 1095 by 240 twips; the control frame adds 240 to the width and 420 to eight
// rows for its height.
constexpr int CommandWidth = 1095;
constexpr int CommandHeight = 240;
// Top, in twips, to which the overlay lifts rack 1's tiles, above the 1800 twip rack row of
// slotTwips.
constexpr int LiftedRackTop = 1100;
// Twip place, later turned into pixels, to which the control frame moves once unlocked.
constexpr QPoint UnlockedPlace{300, 300};
// The size "Jetons visibles" gives the window, so that the bag's tiles show at its right.
constexpr QSize EnlargedWindow{13770, 7875};

// Indexes into dragTrace and dragValues, in the order of the drag frame's headings Jet, Case,
// Boite1 and Boite2.
enum DragColumn { DraggedTile, PointedSquare, PointedSlot1, PointedSlot2 };

// Auto-filled labels paint the Window role; the text stays black on every background colour.
void setBackground(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

// Green for MarkNew, yellow for MarkPlayed, white for every other mark.
QColor markColour(int mark)
{
    if (mark == MarkNew) return Qt::green;
    if (mark == MarkPlayed) return Qt::yellow;
    return Qt::white;
}

// The rules write these colours 0xBBGGRR: 0x0000FF, 0xFF00FF, 0xFFFF00, 0xFF0000, 0x808080.
QColor kindColour(SquareKind kind)
{
    // The centre star shares the double word colour; Plain falls through to grey.
    switch (kind) {
    case SquareKind::TripleWord: return QColor(255, 0, 0);
    case SquareKind::DoubleWord:
    case SquareKind::CentreStar: return QColor(255, 0, 255);
    case SquareKind::DoubleLetter: return QColor(0, 255, 255);
    case SquareKind::TripleLetter: return QColor(0, 0, 255);
    case SquareKind::Plain: break;
    }
    return QColor(128, 128, 128);
}

// A default font set by pixel size rather than points.
QFont smallFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

// Once "Jetons visibles" has run: the tiles of rack 1 lifted above the racks,
// the slots and tiles of rack 2 in the rack row, and the bag's tiles at their
// places beyond the board. It lets every click through to the board.
class TileOverlay : public QWidget {
public:
    // Clicks pass through to the widgets beneath, and the panel's resize filter keeps the overlay
    // as large as the window.
    TileOverlay(Program& program, QWidget* parent) : QWidget(parent), program(program)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
    }

    // Set only by showAllTilesEnlarged; until then the overlay paints nothing.
    bool lifted = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!lifted || !program.game) return;
        const GameState& game = *program.game;
        QPainter painter(this);
        const BoardTheme theme = themeInUse(program);
        // Rack 2's slot backgrounds are painted first, so that its tiles then lie on top of them.
        for (int slot = 1; slot <= RackSize; ++slot)
            paintRackSlot(painter, twipsRect(board_geometry::slotTwips(2, slot)), theme);
        for (int tile = 1; tile <= TileCount; ++tile) {
            const TileState& state = game.tiles[tile];
            // Only visible tiles off the board are painted.
            if (!state.visible || state.location.place == Place::OnBoard) continue;
            QRect twips = board_geometry::slotTwips(state.location.rack, state.location.slot);
            // A bag tile keeps the SquareTwips size but moves to the point that positionOf gives
            // for it.
            if (state.location.place == Place::InBag) twips = {positionOf(game, tile), twips.size()};
            // A tile whose location names rack 1 keeps its left edge and is moved up to
            // LiftedRackTop.
            if (state.location.rack == 1) twips.moveTop(LiftedRackTop);
            paintTile(painter, twipsRect(twips), lookOf(game, tile), theme);
        }
    }

private:
    // Here every locked tile shows its value greyed, wherever it waits.
    TileLook lookOf(const GameState& game, int tile) const
    {
        // Starts from tileLookOf's look and only changes whether the value is drawn enabled.
        TileLook look = tileLookOf(program, tile);
        look.valueEnabled = !game.tiles[tile].locked;
        return look;
    }

    Program& program;
};

// normalSize is the window's size here, and setMaximised(false) restores it. The overlay is
// created before the frames, so each frame stacks above it. The filters are installed only after
// every label exists.
DiagnosticsPanel::DiagnosticsPanel(Program& program, QWidget* window, PlayArea* area, QWidget* focusSink)
    : QObject(window), program(program), window(window), area(area), focusSink(focusSink), normalSize(window->size())
{
    overlay = new TileOverlay(program, window);
    buildCounterFrame();
    buildDragFrame();
    buildMarkGrid();
    buildValueGrid();
    buildCommands();
    window->installEventFilter(this);
    area->installEventFilter(this);
    focusSink->installEventFilter(this);
}

QGroupBox* DiagnosticsPanel::addFrame(const QString& name, const QString& caption, QPoint twips, QSize sizeTwips)
{
    // Frames are direct children of the window with an opaque background; position and size arrive
    // in twips and are turned into pixels here.
    auto* frame = new QGroupBox(caption, window);
    frame->setObjectName(name);
    frame->setAutoFillBackground(true);
    frame->setGeometry(twipsRect(twips.x(), twips.y(), sizeTwips.width(), sizeTwips.height()));
    return frame;
}

void DiagnosticsPanel::buildCounterFrame()
{
    QGroupBox* frame = addFrame(QStringLiteral("FraCompteur"),
                                QCoreApplication::translate("DiagnosticsPanel", "Compteur"), {540, 8940}, {2400, 1140});
    turnClock = new QLabel(frame);
    turnClock->setGeometry(twipsRect(120, 300, 1000, 255));
    gameClock = new QLabel(frame);
    gameClock->setGeometry(twipsRect(1200, 300, 1000, 255));
    counter = new QLabel(QCoreApplication::translate("DiagnosticsPanel", "COMPTEUR"), frame);
    counter->setObjectName(QStringLiteral("LblCompteur"));
    counter->setGeometry(twipsRect(120, 700, 1500, 255));
    // The counter label filters its own presses, which eventFilter turns into countClockStep.
    counter->setCursor(Qt::PointingHandCursor);
    counter->installEventFilter(this);
}

void DiagnosticsPanel::buildDragFrame()
{
    // Four columns 840 twips apart, headings at 100 and values at 380. Each value label starts at
    // "0" and is named LblDrag plus its heading, e.g. LblDragJet.
    QGroupBox* frame = addFrame(QStringLiteral("FraDrag"), QString(), {900, 10320}, {3480, 720});
    const std::array<QString, 4> headings{QStringLiteral("Jet"), QStringLiteral("Case"), QStringLiteral("Boite1"),
                                          QStringLiteral("Boite2")};
    for (int column = 0; column < 4; ++column) {
        (new QLabel(headings[column], frame))->setGeometry(twipsRect(120 + 840 * column, 100, 780, 255));
        dragValues[column] = new QLabel(QStringLiteral("0"), frame);
        dragValues[column]->setObjectName(QStringLiteral("LblDrag") + headings[column]);
        dragValues[column]->setGeometry(twipsRect(120 + 840 * column, 380, 780, 255));
    }
}

QLabel* DiagnosticsPanel::addGridLabel(QGroupBox* frame, const QString& prefix, int square)
{
    auto* label = new QLabel(frame);
    label->setObjectName(prefix + QString::number(square));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(smallFont(8));
    label->setAutoFillBackground(true);
    // A square in column c and row r sits at 120 + 180c, 300 + 180r within its frame.
    label->setGeometry(twipsRect(120 + GridStep * columnOf(square), 300 + GridStep * rowOf(square), GridStep, GridStep));
    return label;
}

void DiagnosticsPanel::buildMarkGrid()
{
    // A 120 twip margin on each side of the cells; the height adds the 300 twips above the first
    // row and 120 below the last.
    const QSize size{2 * 120 + BoardSize * GridStep, 420 + BoardSize * GridStep};
    QGroupBox* frame =
        addFrame(QStringLiteral("FraLp"), QCoreApplication::translate("DiagnosticsPanel", "Calcul des points (Lp)"),
                 {6240, 9120}, size);
    for (int square = 1; square <= SquareCount; ++square) {
        markLabels[square] = addGridLabel(frame, QStringLiteral("Lp"), square);
        // Only mark-grid labels carry this property and a filter, so eventFilter passes their
        // presses to showSquareNumber; value-grid clicks do nothing.
        markLabels[square]->setProperty("square", square);
        markLabels[square]->installEventFilter(this);
    }
}

void DiagnosticsPanel::buildValueGrid()
{
    const QSize size{2 * 120 + BoardSize * GridStep, 420 + BoardSize * GridStep};
    QGroupBox* frame =
        addFrame(QStringLiteral("FraLv"), QCoreApplication::translate("DiagnosticsPanel", "Valeur de la lettre  (Lv)"),
                 {9360, 9120}, size);
    for (int square = 1; square <= SquareCount; ++square) {
        valueLabels[square] = addGridLabel(frame, QStringLiteral("Lv"), square);
        // Value cells keep a fixed background by square kind; displayChanged only changes their
        // text.
        setBackground(valueLabels[square], kindColour(kindOf(square)));
    }
}

QPushButton* DiagnosticsPanel::addCommand(const QString& name, const QString& caption, int row)
{
    auto* button = new QPushButton(caption, controlFrame);
    button->setObjectName(name);
    button->setToolTip(caption);
    // A narrow face, so that the long captions fit the narrow buttons.
    QFont font = smallFont(9);
    font.setStretch(QFont::Condensed);
    button->setFont(font);
    // No padding, so the caption has the button's whole width.
    button->setStyleSheet(QStringLiteral("padding: 0px;"));
    // Row r sits at 300 + 240r; two commands share a row when only one of them shows at a time.
    button->setGeometry(twipsRect(120, 300 + CommandHeight * row, CommandWidth, CommandHeight));
    return button;
}

void DiagnosticsPanel::buildCommands()
{
    controlFrame = addFrame(QStringLiteral("FraControle"), QCoreApplication::translate("DiagnosticsPanel", "Controle"),
                            {4920, 8940}, {CommandWidth + 240, 420 + 8 * CommandHeight});
    // Starts hidden and disabled; only unlockKeys shows and enables it.
    controlFrame->setEnabled(false);
    controlFrame->hide();

    QPushButton* allTiles =
        addCommand(QStringLiteral("CmdToutes"), QCoreApplication::translate("DiagnosticsPanel", "Toutes lettres"), 0);
    QPushButton* rest =
        addCommand(QStringLiteral("CmdPlacer"), QCoreApplication::translate("DiagnosticsPanel", "Placer reste"), 0);
    rest->hide();
    // Toutes lettres and Placer reste share row 0 and swap on each click, so the calls alternate:
    // layAllTiles first, then layRemainingTiles.
    connect(allTiles, &QPushButton::clicked, this, [this, allTiles, rest] {
        allTiles->hide();
        rest->show();
        layAllTiles(program);
    });
    connect(rest, &QPushButton::clicked, this, [this, allTiles, rest] {
        rest->hide();
        allTiles->show();
        layRemainingTiles(program);
    });
    connect(
        addCommand(QStringLiteral("CmdRepartir"), QCoreApplication::translate("DiagnosticsPanel", "Repartir jeton"), 1),
        &QPushButton::clicked, this, [this] { requestFillRacks(program); });
    connect(addCommand(QStringLiteral("CmdVisibles"),
                       QCoreApplication::translate("DiagnosticsPanel", "Jetons visibles"), 2),
            &QPushButton::clicked, this, [this] { showAllTilesEnlarged(); });

    QPushButton* maximise =
        addCommand(QStringLiteral("CmdFenetre2"), QCoreApplication::translate("DiagnosticsPanel", "Fenetre=2"), 3);
    QPushButton* normal =
        addCommand(QStringLiteral("CmdFenetre1"), QCoreApplication::translate("DiagnosticsPanel", "Fenetre=1"), 3);
    normal->hide();
    // Fenetre=2 and Fenetre=1 swap the same way in row 3, alternating between maximised and the
    // normal size.
    connect(maximise, &QPushButton::clicked, this, [this, maximise, normal] {
        maximise->hide();
        normal->show();
        setMaximised(true);
    });
    connect(normal, &QPushButton::clicked, this, [this, maximise, normal] {
        normal->hide();
        maximise->show();
        setMaximised(false);
    });

    connect(addCommand(QStringLiteral("CmdTexte"), QCoreApplication::translate("DiagnosticsPanel", "Partie en txt"), 4),
            &QPushButton::clicked, this, [this] { showSavedGameAsText(program); });
    connect(addCommand(QStringLiteral("CmdBoites"),
                       QCoreApplication::translate("DiagnosticsPanel", "Lettres ds booites"), 5),
            &QPushButton::clicked, this, [this] { showRackTiles(program); });
    connect(
        addCommand(QStringLiteral("CmdCouleurs"), QCoreApplication::translate("DiagnosticsPanel", "Couleurs cases"), 6),
        &QPushButton::clicked, this, [this] { markTilesBySquareColour(program); });
    connect(addCommand(QStringLiteral("CmdMots"),
                       QCoreApplication::translate("DiagnosticsPanel", "Controle des mots chargés"), 7),
            &QPushButton::clicked, this, [this] { showLoadedWords(program); });
}

void DiagnosticsPanel::displayChanged()
{
    // With no game loaded nothing is refreshed, not even the overlay.
    if (!program.game) return;
    const GameState& game = *program.game;
    turnClock->setText(game.turnTime);
    gameClock->setText(game.gameTime);
    for (int square = 1; square <= SquareCount; ++square) {
        const int mark = game.squareMark[square];
        markLabels[square]->setText(QString::number(mark));
        setBackground(markLabels[square], markColour(mark));
        valueLabels[square]->setText(QString::number(squareValue(game, square)));
    }
    // Only schedules a repaint; paintEvent reads the game afresh.
    overlay->update();
}

void DiagnosticsPanel::unlockKeys(const QString& typed)
{
    // Once the frame shows, further typing is ignored; the frame opens only when noteUnlockKey,
    // which keeps its progress in marks, returns true.
    if (controlFrame->isVisible() || !noteUnlockKey(marks, typed)) return;
    controlFrame->setEnabled(true);
    // move takes pixels, so the twip place is converted; raise puts the frame above its sibling
    // frames and the overlay.
    controlFrame->move(twipsToPixels(UnlockedPlace));
    controlFrame->show();
    controlFrame->raise();
}

void DiagnosticsPanel::followDrag(const QEvent* event)
{
    if (!program.game) return;
    // eventFilter only passes presses, moves and releases on the area, so the cast to QMouseEvent
    // holds.
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const QPoint point = mouse->position().toPoint();
    // A release ends the drag and returns before the labels are refreshed, so they keep their last
    // values.
    if (event->type() == QEvent::MouseButtonRelease) {
        dragging = false;
        return;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // Every tile is tested; when several can be picked up and lie under the point, the
        // highest-numbered one wins, because each match overwrites the last.
        for (int tile = 1; tile <= TileCount; ++tile)
            if (canPickUp(*program.game, tile, false) &&
                twipsRect(board_geometry::tileTwips(*program.game, tile)).contains(point)) {
                dragTrace[DraggedTile] = tile;
                dragging = true;
            }
    } else if (dragging) {
        // Moves count only while dragging. A square or slot under the point overwrites its column,
        // and the others keep theirs, so each column shows the last place of its kind that was
        // pointed at.
        for (int square = 1; square <= SquareCount; ++square)
            if (area->squareRect(square).contains(point)) dragTrace[PointedSquare] = square;
        for (int rack = 1; rack <= 2; ++rack)
            for (int slot = 1; slot <= RackSize; ++slot)
                if (area->slotRect(rack, slot).contains(point)) dragTrace[rack == 1 ? PointedSlot1 : PointedSlot2] = slot;
    }
    // Refreshed on each press and each move, whether dragging or not.
    for (int column = 0; column < 4; ++column) dragValues[column]->setText(QString::number(dragTrace[column]));
}

void DiagnosticsPanel::showAllTilesEnlarged()
{
    enlarging = true;
    // setFixedSize sets both the minimum and the maximum size, so the window stays this size until
    // setMaximised lifts the limits.
    window->setFixedSize(windowClientSize(EnlargedWindow.width(), EnlargedWindow.height()));
    overlay->lifted = true;
    showAllTiles(program);
}

void DiagnosticsPanel::setMaximised(bool maximised)
{
    enlarging = maximised;
    if (maximised) {
        // The fixed-size limits are lifted first, since a window whose maximum equals its size
        // cannot grow to maximised.
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->showMaximized();
    } else {
        window->showNormal();
        // Fixes the window again at the size recorded at construction.
        window->setFixedSize(normalSize);
    }
}

bool DiagnosticsPanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Each window resize stretches the play area and the overlay over the whole client rect.
    if (watched == window && type == QEvent::Resize) {
        area->setGeometry(window->rect());
        overlay->setGeometry(window->rect());
    } else if (watched == focusSink && type == QEvent::KeyPress) {
        // Only the key's text is passed on, and it is empty for keys such as arrows.
        unlockKeys(static_cast<QKeyEvent*>(event)->text());
    } else if (watched == area && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                                   type == QEvent::MouseButtonRelease)) {
        followDrag(event);
    } else if (type == QEvent::MouseButtonPress && watched == counter) {
        countClockStep(program);
    } else if (type == QEvent::MouseButtonPress && watched->property("square").isValid()) {
        showSquareNumber(program, watched->property("square").toInt());
    }
    // Always false, so every watched object still gets its events; the panel only observes them.
    return false;
}

}  // namespace vorbix
