#include <QApplication>

#include "game/play_folder.h"
#include "game/program.h"
#include "platform/qt_platform.h"
#include "ui/command_icons.h"
#include "ui/shell.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Vorbix"));
    // The menu entry the windows belong to.
    application.setDesktopFileName(QStringLiteral("vorbix"));
    application.setWindowIcon(vorbix::applicationIcon());
    vorbix::QtPlatform platform;
    vorbix::Program program{platform, vorbix::enterPlayFolder(QStringLiteral(VORBIX_DELIVERED_FILES))};
    vorbix::Shell shell(program);
    if (!shell.start()) return 0;
    return application.exec();
}
