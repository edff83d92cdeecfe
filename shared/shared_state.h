// The little state that outlives a screen: device flags, panel side and the chosen-item slots.
// Zero at load, never saved; a value set on one screen stays until it is overwritten.
#pragma once

#include <cstdint>

extern bool isIPhone;
extern bool isIPhone5;
extern bool isLeftSide;

extern std::int32_t selected_hair;
extern std::int32_t selected_eyeball;
extern std::int32_t selected_eyeshadow;
extern std::int32_t selected_eyelash;
extern std::int32_t selected_blush;
extern std::int32_t selected_lips;
extern std::int32_t selected_earing;
extern std::int32_t selected_hat;
extern std::int32_t selected_neckless;
extern std::int32_t selected_bracelet;
extern std::int32_t selected_dress;
extern std::int32_t selected_socks;
extern std::int32_t selected_shose;

// Puts every global back to its launch value (a fresh launch inside one test process).
void resetSharedState();
// Puts the chosen-item slots and the panel side back to their launch values: a new game in the
// same process (the web page's "play again"). The device flags stay as start-up set them.
void resetChosenItems();
