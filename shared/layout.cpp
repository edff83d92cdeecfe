// The scale factors of the window the running director reports (1 when there is none).
#include "shared/layout.h"

#include "engine/stage/director.h"

ScaleFactors ScaleFactors::current() {
    ScaleFactors f;
    engine::Director* d = engine::Director::current();
    if (!d) return f;
    engine::Size win = d->winSize();
    if (win.width <= 0 || win.height <= 0) return f;
    f.sx = win.width / kDesignSize.width;
    f.sy = win.height / kDesignSize.height;
    f.sm = (f.sx + f.sy) / 2;
    return f;
}
