#pragma once

#include <QWidget>

namespace vorbix {

// FrmADem: shown while the program loads.
class SplashWindow : public QWidget {
public:
    SplashWindow();
};

}  // namespace vorbix
