#pragma once

#include <QFrame>

#include <functional>

class QTimer;

namespace website {

class BrowserLauncher;

// Form1: announces the page, opens it in the browser, and asks to end the
// program a second after that (after any warning has been closed).
class ConnectWindow : public QFrame {
public:
    ConnectWindow(BrowserLauncher& launcher, std::function<void()> onEnd);

    // A quarter of the free space from the left and from the top: upper left, not centred.
    static QPoint placeOnScreen(const QRect& screen, const QSize& window);

private:
    void buildLayout();
    void connectToPage();

    BrowserLauncher& launcher;
    std::function<void()> onEnd;
    QTimer* timConnect = nullptr;
    QTimer* timEnd = nullptr;
};

}  // namespace website
