/*
 * Starts the application with the xdg launcher and the connect window. The window's end callback
 * quits the event loop, so main returns.
 */
#include <QApplication>

#include "connect_window.h"
#include "xdg_browser_launcher.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("website"));
    website::XdgBrowserLauncher launcher;
    website::ConnectWindow window(launcher, [] { QApplication::quit(); });
    window.show();
    return application.exec();
}
