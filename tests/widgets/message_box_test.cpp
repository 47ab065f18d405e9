/*
 * Checks that the message and text-input boxes shown through QtPlatform carry exactly the title
 * they were given, the empty title included. The title is checked on the Qt widget, on its QWindow
 * and, in X11 builds on xcb, in the caption read back from the X server. A zero-delay timer is
 * queued before each blocking call, so it runs inside the box's modal loop, inspects the active
 * modal dialog and rejects it so the call returns. The owner and its child, made once in
 * initTestCase, are shared by every row, so each row also checks that the owner's child has not
 * become a native window.
 */
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

#include "platform/qt_platform.h"

#if defined(VORBIX_X11_CAPTIONS) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

using namespace vorbix;

namespace {

#if defined(VORBIX_X11_CAPTIONS) && QT_CONFIG(xcb)
// The caption the window manager is given for a window, read back from the X server.
std::optional<QString> x11Caption(QWidget* window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Returns nullopt off xcb or without a connection, so the caller skips the X server comparison
    // instead of failing.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    // Interns an atom by name; a failed request yields atom 0 rather than a null dereference.
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : 0;
        // xcb replies are malloc'd and belong to the caller, so each one is freed after its value
        // is copied out.
        std::free(reply);
        return found;
    };
    // Asks for _NET_WM_NAME typed UTF8_STRING, at most 1024 32-bit units from offset 0, without
    // deleting the property.
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, static_cast<xcb_window_t>(window->windowHandle()->winId()), atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply) return std::nullopt;
    // The value is not NUL-terminated, so its byte length comes from the reply.
    const QString caption = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                              xcb_get_property_value_length(reply));
    std::free(reply);
    return caption;
}
#else
// Without X11 support there is no server caption to read, so the X comparison is always skipped.
std::optional<QString> x11Caption(QWidget*) { return std::nullopt; }
#endif

}  // namespace

// The boxes of the desktop: an empty title shows no caption, not the program's
// name, and leaves the widgets of the window that owns the box as they were.
class MessageBoxTest : public QObject {
    Q_OBJECT

    QWidget owner;
    // Parented to owner, which owns and deletes it; its native id shows whether showing a box made
    // the owner's widgets native.
    QWidget* ownerChild = nullptr;

    // Runs the box over its owner, looks at it while it is open, then closes it.
    void whileShown(const std::function<void()>& show, const std::function<void(QDialog*)>& look)
    {
        // The owner is activated, and the test waits for that, before any box opens.
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        bool looked = false;
        // show() blocks in the box's modal loop, so this zero-delay callback runs only once that
        // loop processes events; if no modal QDialog is active it returns without setting looked.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            // look runs only if the box is exposed, but looked is set either way; reject() ends
            // the modal loop so show() can return.
            if (QTest::qWaitForWindowExposed(box)) look(box);
            looked = true;
            box->reject();
        });
        show();
        QVERIFY(looked);
    }

private slots:
    void initTestCase()
    {
        // Gives the program a name that an empty caption must not be replaced with; the second
        // data row uses the same name as its title.
        QApplication::setApplicationName(QStringLiteral("Vorbix"));
        ownerChild = new QWidget(&owner);
        owner.resize(300, 200);
        owner.show();
    }

    void captionIsTheTitleEvenWhenEmpty_data()
    {
        QTest::addColumn<QString>("title");
        // A null QString, which must stay empty on the widget, its window and the X caption.
        QTest::newRow("empty") << QString();
        QTest::newRow("the program's name") << QStringLiteral("Vorbix");
    }

    void captionIsTheTitleEvenWhenEmpty()
    {
        QFETCH(QString, title);
        QtPlatform desktop;
        const auto captionIsTitle = [this, &title](QDialog* box) {
            QCOMPARE(box->windowTitle(), title);
            QCOMPARE(box->windowHandle()->title(), title);
            QCOMPARE(box->parentWidget(), &owner);
            // internalWinId() stays 0 while a widget has no native window of its own.
            QVERIFY2(!ownerChild->internalWinId(), "the owner's widgets became native windows");
            // Compared only when x11Caption returns a value, so other platforms check just the Qt
            // side.
            if (const std::optional<QString> caption = x11Caption(box)) QCOMPARE(*caption, title);
        };
        whileShown([&] { desktop.showMessage({QStringLiteral("Quit the game ?"), title, MessageIcon::Question, MessageButtons::OkCancel}); },
                   captionIsTitle);
        whileShown([&] { desktop.askText({QStringLiteral("What letter ?"), title, QString(), std::nullopt}); }, captionIsTitle);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
