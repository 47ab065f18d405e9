/*
 * Turns the launcher's two answers into an outcome, and each failing outcome into a warning title
 * and text.
 */
#include "page_opening.h"

namespace website {

PageOutcome openPageInBrowser(BrowserLauncher& launcher, const QUrl& page)
{
    // The browser check comes first; without a registered browser, openPage is never called.
    if (!launcher.browserRegistered()) return PageOutcome::NoBrowser;
    return launcher.openPage(page) ? PageOutcome::Opened : PageOutcome::LaunchFailed;
}

std::optional<Warning> warningFor(PageOutcome outcome)
{
    switch (outcome) {
    case PageOutcome::NoBrowser: return Warning{QStringLiteral("Browser Not Found"), QStringLiteral("Could not your Browser")};
    case PageOutcome::LaunchFailed: return Warning{QStringLiteral("URL Failed"), QStringLiteral("Web Page not Opened")};
    case PageOutcome::Opened: break;
    }
    return std::nullopt;
}

}  // namespace website
