#pragma once
// A splitter: a thin strip that resizes the control beside it when dragged with the left
// mouse button. The neighbour is the last visible sibling created before the splitter with the
// same alignment (for a left splitter: the control it touches on its left). Minimum sizes keep
// both sides usable: the neighbour and the rest (everything on the splitter's other side up to
// the strips aligned to the far edge).

#include "ui/control.h"

namespace prefdeck {

class TSplitter : public TControl {
public:
    // A windowless splitter is drawn and hit-tested by its host (the rows of the panel have one
    // each and no window to spare for it).
    explicit TSplitter(TControl* parent, TAlign align = TAlign::Left,
                       TWindowKind kind = TWindowKind::Windowed);

    int MinSizeNeighbour() const { return MinNeighbour; }
    int MinSizeRest() const { return MinRest; }
    void SetMinSizes(int neighbour, int rest);
    TControl* Neighbour() const;
    bool Dragging() const { return Dragging_; }

    // After each size change of the neighbour made by dragging.
    TNotifyEvent OnMoved;

protected:
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    bool Vertical() const;  // a left or right splitter, dragged horizontally
    int RestSize() const;
    void DragTo(POINT screen);

    int MinNeighbour = 30;
    int MinRest = 30;
    bool Dragging_ = false;
    POINT Start{};
    int StartSize = 0;
    int StartRest = 0;
};

}  // namespace prefdeck
