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
    const vorbix::PlayFolder folder = vorbix::enterPlayFolder(QStringLiteral(VORBIX_DELIVERED_FILES));
    vorbix::Program program{platform, folder.path};
    vorbix::usePlayFolder(program, folder);
    vorbix::Shell shell(program);
    if (!shell.start()) return 0;
    return application.exec();
}
