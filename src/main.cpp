#include <QApplication>

#include <cstdio>

#include "game/files/play_folder.h"
#include "game/program/interface_language.h"
#include "game/program/program.h"
#include "platform/qt_platform.h"
#include "ui/command_icons.h"
#include "ui/shell.h"

namespace {

// The language asked for this run by --lang; none when not asked; false when
// the language named is none the game speaks. Other arguments stay ignored.
bool readLanguage(const QStringList& arguments, QString& language)
{
    const qsizetype option = arguments.indexOf(QStringLiteral("--lang"));
    if (option < 0) return true;
    language = arguments.value(option + 1);
    return vorbix::InterfaceLanguages.contains(language);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QString language;
    if (!readLanguage(application.arguments(), language)) {
        std::fputs("usage: vorbix [--lang en|fr|es]\n", stderr);
        return 2;
    }
    application.setApplicationName(QStringLiteral("Vorbix"));
    // The menu entry the windows belong to.
    application.setDesktopFileName(QStringLiteral("vorbix"));
    application.setWindowIcon(vorbix::applicationIcon());
    vorbix::QtPlatform platform;
    const vorbix::PlayFolder folder = vorbix::enterPlayFolder(QStringLiteral(VORBIX_DELIVERED_FILES));
    vorbix::useInterfaceLanguage(vorbix::interfaceLanguageOf(language, folder.path, true));
    vorbix::Program program{platform, folder.path};
    vorbix::usePlayFolder(program, folder);
    vorbix::Shell shell(program);
    if (!shell.start()) return 0;
    return application.exec();
}
