// How loud every host mixes the game's sounds.
//
// The sounds are made close to full scale, and the game plays each at gain 1.0, so the chime, a
// cheer and a click starting together over the music add up to about twice full scale and clip.
// Every host scales what it plays by these levels instead: with those three over the loudest bar
// of the music the mix peaks at about -1.2 dBFS. Music and effects get the same level, so the
// balance the sounds were made with stays. (Android plays through Java: BelviaAudio.java holds the
// same two numbers.)
#pragma once

namespace engine {

inline constexpr float kMusicMixLevel = 0.45f;
inline constexpr float kEffectMixLevel = 0.45f;

}  // namespace engine
