// What the desktop offers the game's host calls: saving the shared screenshot into the user's
// pictures folder and opening a web page with the desktop's opener.
#pragma once

#include <ctime>
#include <string>

namespace desktop {

// The game's folder of one XDG kind: $`variable`/belvia when that is an absolute path, else
// ~/`underHome`/belvia (e.g. "XDG_STATE_HOME", ".local/state"). Empty when no home is known.
std::string gameFolder(const char* variable, const char* underHome);

// The user's pictures folder: XDG_PICTURES_DIR from the environment or from
// $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config), else ~/Pictures. Empty when no home is
// known.
std::string picturesFolder();

// A free file name in `folder` for a picture shared at `when` (local time):
// "belvia-YYYYMMDD-HHMMSS.png", with "-2", "-3"... when that exists already.
std::string timestampedPictureName(const std::string& folder, std::time_t when);

// Copies `source` into `folder` (created when missing) under a timestamped name, whole or not at
// all and never over an existing file. Returns the new path, or empty with `error` saying what
// went wrong (with the system's reason).
std::string copyIntoFolder(const std::string& source, const std::string& folder, std::time_t when,
                           std::string& error);

// True for the addresses the more-apps button may open: http:// or https:// pages.
bool isWebAddress(const std::string& url);

// The full path of `program` on PATH (executable), or empty.
std::string findOnPath(const std::string& program);

// Starts `opener url` detached (fork/exec with an argument vector, no shell; the child is reaped
// at once). False, with `error` set, when it could not be started.
bool launchOpener(const std::string& openerPath, const std::string& url, std::string& error);

}  // namespace desktop
