// The game's screens by id. The scene table routes by it, each screen's scene carries its own, and
// the hosts name screens by its text: the web game's download packs (platform/web/asset_packs.txt)
// and what the page tells its tests. Traces and dumps name a screen by its class instead.
#pragma once

enum class ScreenId { Title, Chooser, Spa, MakeUp, DressUp };

inline constexpr ScreenId kScreenIds[] = {ScreenId::Title, ScreenId::Chooser, ScreenId::Spa,
                                          ScreenId::MakeUp, ScreenId::DressUp};

// "title", "chooser", "spa", "makeup", "dressup".
const char* screenIdName(ScreenId id);
