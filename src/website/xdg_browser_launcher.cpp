#include "xdg_browser_launcher.h"

#include <QProcess>
#include <QStringList>

namespace website {

namespace {

constexpr int QueryTimeoutMs = 5000;

// What a desktop tool prints, or nothing when it is missing, fails or hangs.
QString answerOf(const QString& tool, const QStringList& arguments)
{
    QProcess query;
    query.start(tool, arguments);
    if (!query.waitForFinished(QueryTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return {};
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

}  // namespace

bool XdgBrowserLauncher::browserRegistered()
{
    // xdg-settings needs a known desktop environment; xdg-mime reads the associations directly.
    return !answerOf(QStringLiteral("xdg-settings"), {QStringLiteral("get"), QStringLiteral("default-web-browser")})
                .isEmpty() ||
           !answerOf(QStringLiteral("xdg-mime"),
                     {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/https")})
                .isEmpty();
}

bool XdgBrowserLauncher::openPage(const QUrl& page)
{
    // The address is one argument of a program started directly: no shell ever reads it.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {page.toString(QUrl::FullyEncoded)});
}

}  // namespace website
