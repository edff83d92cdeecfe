// How the game meets a real screen. The 768 x 1024 design is fitted whole and centred on the host's
// surface, never stretched (a letterbox: the rest of the surface shows the screen's surround art),
// in both orientations and whatever the screen's shape; the game is told the fitted frame, so the
// device flags stay off on such hosts (they correct a stretch, and none is left). The headless host
// keeps the whole surface as the frame instead, to emulate each device of the table exactly. Hosts
// make their view as GLView(title, pixels, FramePlacement::Letterbox, kDesignSize) and clear to
// kBackdrop under the surround.
#pragma once

#include "engine/base/color.h"
#include "shared/layout.h"  // kDesignSize

// Under the surround (seen only where a surround picture is missing): a pale pink that sits well
// beside every screen's background.
inline constexpr engine::Color4B kBackdrop{249, 220, 236, 255};
