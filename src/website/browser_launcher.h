#pragma once

#include <QUrl>

namespace website {

// How the desktop opens web pages: asked once whether it has a browser, then
// told to start it. Tests put a scripted one in its place.
class BrowserLauncher {
public:
    virtual ~BrowserLauncher() = default;

    virtual bool browserRegistered() = 0;
    // Starts the browser on the page without waiting for it; false when it could not be started.
    virtual bool openPage(const QUrl& page) = 0;
};

}  // namespace website
