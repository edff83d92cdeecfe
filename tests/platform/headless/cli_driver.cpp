// A stand-in for `belvia --headless` in builds without the desktop executable.
#include "platform/headless/headless_cli.h"

int main(int argc, char** argv) { return runHeadless(argc, argv); }
