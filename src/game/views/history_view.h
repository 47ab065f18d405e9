#pragma once

namespace vorbix {

// The history window as the core sees it: it shows the game's history lines.
class HistoryView {
public:
    virtual ~HistoryView() = default;
    virtual void historyChanged() = 0;
    // The window goes away; it is made again when next shown.
    virtual void unloadHistory() = 0;
};

}  // namespace vorbix
