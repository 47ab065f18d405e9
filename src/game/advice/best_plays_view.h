#pragma once

namespace vorbix {

// The "Best plays" window as the core sees it: it paints the core's record
// of it whenever told that the record changed.
class BestPlaysView {
public:
    virtual ~BestPlaysView() = default;
    virtual void bestPlaysChanged() = 0;
};

}  // namespace vorbix
