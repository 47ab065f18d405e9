#include <QApplication>
#include <QDir>

#include "game/program.h"
#include "platform/qt_platform.h"
#include "ui/shell.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Vorbix"));
    vorbix::QtPlatform platform;
    vorbix::Program program{platform, QDir::currentPath()};
    vorbix::Shell shell(program);
    if (!shell.start()) return 0;
    return application.exec();
}
