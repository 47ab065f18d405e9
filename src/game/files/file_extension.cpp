/*
 * Adds the extension to a chosen file's path and title unless the path already ends with it, in
 * any letter case.
 */
#include "game/files/file_extension.h"

namespace vorbix {

ChosenFile withExtension(ChosenFile file, QLatin1String extension)
{
    if (file.path.endsWith(extension, Qt::CaseInsensitive)) return file;
    file.path += extension;
    file.title += extension;
    return file;
}

}  // namespace vorbix
