/*
 * Restores and remembers where the listed windows stand, by filtering their show and hide events.
 * On a hide, it stores the window's normal geometry and whether the window was maximised. On a
 * show, it puts back a stored place that lies whole on one screen. Otherwise, for the windows
 * listed in Beside only, it computes a place beside the visible main window from the board, the
 * shown racks and the other open windows. The filter never consumes an event, so every show and
 * hide still goes on as usual.
 */
#include "ui/window_places.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>

#include "game/program/program.h"
#include "game/program/window_places.h"
#include "model/game_state.h"
#include "ui/main_window.h"
#include "ui/play_area.h"
#include "ui/window_placement.h"

namespace vorbix {

namespace {

// The windows a player places and sizes for himself; the boxes and dialogs open where they always do.
const QStringList Remembered{QStringLiteral("FrmVorbix"), QStringLiteral("FrmRec"),       QStringLiteral("FrmDic"),
                             QStringLiteral("FrmSco"),    QStringLiteral("FrmMLPL"),      QStringLiteral("FrmBestPlays"),
                             QStringLiteral("FrmUnseen"), QStringLiteral("FrmStatistics")};

// The windows that have no place of their own: they open beside the main window.
const QStringList Beside{QStringLiteral("FrmDic"), QStringLiteral("FrmBestPlays"), QStringLiteral("FrmUnseen"),
                        QStringLiteral("FrmStatistics")};

// True only when a single screen's available area holds the whole rectangle; a rectangle that
// straddles two screens counts as not fitting.
bool fitsAScreen(const QRect& geometry)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* screen) { return screen->availableGeometry().contains(geometry); });
}

// Returns the first visible top-level MainWindow, or null when none is shown.
MainWindow* shownMainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = dynamic_cast<MainWindow*>(window); main && main->isVisible()) return main;
    return nullptr;
}

QRect onScreen(const QWidget* widget, const QRect& rect) { return {widget->mapToGlobal(rect.topLeft()), rect.size()}; }

// A window not yet shown has no frame: it is taken to have the main window's.
void placeBesideMainWindow(QWidget* window, const MainWindow& main, const Program& program)
{
    const QScreen* screen = main.screen();
    if (!screen) return;
    const PlayArea* area = main.playArea();
    // The board counts as the bounding rectangle of its first and last squares, turned into screen
    // coordinates.
    std::vector<QRect> keptInSight{onScreen(area, area->squareRect(1).united(area->squareRect(SquareCount)))};
    // Racks are numbered 1 and 2. Each rack on display is kept in sight as the span from its first
    // slot to its last.
    for (int rack = 1; rack <= 2; ++rack)
        if (program.display.rackShown[rack])
            keptInSight.push_back(onScreen(area, area->slotRect(rack, 1).united(area->slotRect(rack, RackSize))));
    std::vector<QRect> others;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other != &main && other->isVisible() && Remembered.contains(other->objectName()))
            others.push_back(other->frameGeometry());
    // Adds the main window's frame thickness to this window's client size to estimate its outer
    // frame.
    const QSize frame = window->size() + main.frameGeometry().size() - main.size();
    const QPoint corner = placeBeside(frame, screen->availableGeometry(), main.frameGeometry(), keptInSight, others);
    // move() places the frame of a window shown before, the client area of one never shown.
    const QPoint border = main.geometry().topLeft() - main.frameGeometry().topLeft();
    // Example: the main window has an 8-pixel side border and a 30-pixel title border, and this
    // window's geometry and frame still coincide. A corner chosen at (900, 100) then moves the
    // window to (908, 130).
    window->move(corner + border - (window->geometry().topLeft() - window->frameGeometry().topLeft()));
}

}  // namespace

WindowPlaces::WindowPlaces(Program& program, QObject* parent) : QObject(parent), program(program) {}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Spontaneous events come from the window system, for example when restoring from minimised,
    // and are ignored.
    if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !Remembered.contains(window->objectName())) return false;
    if (type == QEvent::Hide) {
        const bool maximised = window->isMaximized();
        // A maximised window stores its normal geometry along with the flag, so it can be
        // maximised again over the right unmaximised size.
        rememberPlace(program, window->objectName(), {maximised ? window->normalGeometry() : window->geometry(), maximised});
        return false;
    }
    const std::optional<WindowPlace> place = rememberedPlace(program, window->objectName());
    // A stored place that no current screen holds whole is treated as if no place had been stored.
    if (!place || !fitsAScreen(place->geometry)) {
        const MainWindow* main = shownMainWindow();
        // Windows not listed in Beside, such as the main window, keep their default position here.
        if (main && Beside.contains(window->objectName())) placeBesideMainWindow(window, *main, program);
        return false;
    }
    window->setGeometry(place->geometry);
    // The geometry is set before maximising, so the window keeps its normal size for when it is
    // unmaximised.
    if (place->maximised) window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return false;
}

}  // namespace vorbix
