#include "platform/empty_caption.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if defined(VORBIX_X11_CAPTIONS) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace vorbix {

namespace {

#if defined(VORBIX_X11_CAPTIONS) && QT_CONFIG(xcb)

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The window managers show _NET_WM_NAME, where Qt wrote the program's name.
void emptyX11Caption(WId box)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const auto window = static_cast<xcb_window_t>(box);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atomNamed(connection, "_NET_WM_NAME"),
                        atomNamed(connection, "UTF8_STRING"), 8, 0, nullptr);
    xcb_flush(connection);
}

// Empties the caption when the box is shown: its X window exists then, made
// by Qt for the box alone, and is not mapped yet. Asking the box for a window
// earlier, through QWidget::winId(), would make every widget of the window
// that owns the box native too, and the board's full-window tile overlay
// would then take all the clicks.
class EmptyCaptionOnShow : public QObject {
public:
    explicit EmptyCaptionOnShow(QWidget* box) : QObject(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QWindow* shown = static_cast<QWidget*>(watched)->windowHandle();
        if (event->type() == QEvent::Show && shown) emptyX11Caption(shown->winId());
        return false;
    }
};

#endif

}  // namespace

void keepCaptionEmpty(QWidget* box)
{
    if (!box->windowTitle().isEmpty()) return;
#if defined(VORBIX_X11_CAPTIONS) && QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) new EmptyCaptionOnShow(box);
#endif
}

}  // namespace vorbix
