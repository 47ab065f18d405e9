#pragma once

#include <QString>
#include <QUrl>

#include <optional>

#include "browser_launcher.h"

namespace website {

// The page that the program announces and opens.
inline const QString PageAddress = QStringLiteral("https://www.example.org/engpage.htm");

enum class PageOutcome { Opened, NoBrowser, LaunchFailed };

struct Warning {
    QString title;
    QString text;
};

PageOutcome openPageInBrowser(BrowserLauncher& launcher, const QUrl& page);

// What the user is told; nothing when the page was opened.
std::optional<Warning> warningFor(PageOutcome outcome);

}  // namespace website
