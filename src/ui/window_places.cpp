#include "ui/window_places.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>

#include "game/window_places.h"

namespace vorbix {

namespace {

// The windows a player places and sizes for himself; the boxes and dialogs open where they always do.
const QStringList Remembered{QStringLiteral("FrmVorbix"), QStringLiteral("FrmRec"),       QStringLiteral("FrmDic"),
                             QStringLiteral("FrmSco"),    QStringLiteral("FrmMLPL"),      QStringLiteral("FrmBestPlays"),
                             QStringLiteral("FrmUnseen")};

bool fitsAScreen(const QRect& geometry)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* screen) { return screen->availableGeometry().contains(geometry); });
}

}  // namespace

WindowPlaces::WindowPlaces(Program& program, QObject* parent) : QObject(parent), program(program) {}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !Remembered.contains(window->objectName())) return false;
    if (type == QEvent::Hide) {
        const bool maximised = window->isMaximized();
        rememberPlace(program, window->objectName(), {maximised ? window->normalGeometry() : window->geometry(), maximised});
        return false;
    }
    const std::optional<WindowPlace> place = rememberedPlace(program, window->objectName());
    if (!place || !fitsAScreen(place->geometry)) return false;
    window->setGeometry(place->geometry);
    if (place->maximised) window->setWindowState(window->windowState() | Qt::WindowMaximized);
    return false;
}

}  // namespace vorbix
