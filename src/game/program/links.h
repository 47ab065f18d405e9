#pragma once

#include <QString>

namespace vorbix {

struct Program;

inline const QString LinksFileName = QStringLiteral("links.htm");

// "Links to worvane": the local links page is handed to the program the
// desktop opens it with. A missing page is not an error: nothing happens.
void openLinksPage(Program& program);

}  // namespace vorbix
