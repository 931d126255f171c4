#pragma once

#include "engine/app/engine.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {
class DrawList;
}

namespace engine::ui {

/// The live canvases, back to front. A hidden one costs nothing, and an idle one a comparison.
class Screens : public Service {
public:
    Screens();

    int nextSerial() { return ++serials_; }
    void add(Canvas& canvas);
    void remove(Canvas& canvas);

    /// Something else may now lie under a pointer that stands still.
    void noteChange() { ++revision_; }
    unsigned revision() const { return revision_; }

    void refresh();
    Ref<Object> objectAt(Vec2 point);
    /// Whether a canvas that pointers reach shows a widget that can be used.
    bool offersWidget();

private:
    void paint(DrawList& list);

    std::vector<Ref<Canvas>> canvases_;
    int serials_ = 0;
    unsigned revision_ = 0;
};

}
