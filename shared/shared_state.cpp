// The globals every screen shares. They start at zero with the library and are never saved.
#include "shared/shared_state.h"

#include <initializer_list>

// Holds plain globals that screens read and write directly, plus two resets. The full reset clears
// the device flags itself and leaves the panel side and item slots to the narrower one, so both
// resets treat those alike.
bool isIPhone = false;
bool isIPhone5 = false;
bool isLeftSide = false;

std::int32_t selected_hair = 0;
std::int32_t selected_eyeball = 0;
std::int32_t selected_eyeshadow = 0;
std::int32_t selected_eyelash = 0;
std::int32_t selected_blush = 0;
std::int32_t selected_lips = 0;
std::int32_t selected_earing = 0;
std::int32_t selected_hat = 0;
std::int32_t selected_neckless = 0;
std::int32_t selected_bracelet = 0;
std::int32_t selected_dress = 0;
std::int32_t selected_socks = 0;
std::int32_t selected_shose = 0;

void resetSharedState() {
    isIPhone = false;
    isIPhone5 = false;
    resetChosenItems();
}

void resetChosenItems() {
    isLeftSide = false;
    // The slots are separate variables, so the loop walks their addresses. A new slot has to join
    // this list, or its value carries over into the next game.
    for (std::int32_t* slot :
         {&selected_hair, &selected_eyeball, &selected_eyeshadow, &selected_eyelash,
          &selected_blush, &selected_lips, &selected_earing, &selected_hat, &selected_neckless,
          &selected_bracelet, &selected_dress, &selected_socks, &selected_shose}) {
        *slot = 0;
    }
}
