// The screen ids' texts.
#include "shared/screen_id.h"

// Maps each id to a string literal, which callers need not free; a value outside the enum gives an
// empty string.
const char* screenIdName(ScreenId id) {
    switch (id) {
        case ScreenId::Title:
            return "title";
        case ScreenId::Chooser:
            return "chooser";
        case ScreenId::Spa:
            return "spa";
        case ScreenId::MakeUp:
            return "makeup";
        case ScreenId::DressUp:
            return "dressup";
    }
    return "";
}
