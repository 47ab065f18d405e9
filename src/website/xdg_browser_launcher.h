#pragma once

#include "browser_launcher.h"

namespace website {

// The freedesktop.org way: the default web browser that xdg-settings or
// xdg-mime report, started through xdg-open.
class XdgBrowserLauncher : public BrowserLauncher {
public:
    bool browserRegistered() override;
    bool openPage(const QUrl& page) override;
};

}  // namespace website
