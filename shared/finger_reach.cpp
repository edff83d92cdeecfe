// The finger's reach, in the window's units.
#include "shared/finger_reach.h"

#include "shared/layout.h"

void reachForFinger(engine::Node* control) {
    if (control) control->setTouchReach(kFingerSide * ScaleFactors::current().sm);
}
