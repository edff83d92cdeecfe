// The native entry hook: what every host calls once when the game's library is loaded.
#pragma once

extern "C" {
// Writes "belvia_app_init" at debug priority under the tag "main", then creates the single
// GameApplication (kept for the life of the process; later calls create nothing). The JNI
// environment is not used.
void belvia_app_init(void* jniEnv);
}
