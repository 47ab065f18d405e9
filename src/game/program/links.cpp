#include "game/program/links.h"

#include <QFileInfo>

#include "game/program/program.h"
#include "platform/platform.h"
#include "storage/text_file.h"

namespace vorbix {

void openLinksPage(Program& program)
{
    const QString page = dataFilePath(program.directory, LinksFileName);
    // Handing a missing file to the desktop would show the user its error instead.
    if (!QFileInfo::exists(page)) return;
    program.platform.openWithAssociatedProgram(page);
}

}  // namespace vorbix
