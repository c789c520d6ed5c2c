// The process entry: wWinMain on Windows, main elsewhere; both run the same five steps.
#include "startup.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdlib>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return RunEntry(__argc, __argv);
}
#else
int main(int argc, char** argv) {
    return RunEntry(argc, argv);
}
#endif
