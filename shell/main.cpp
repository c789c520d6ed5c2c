// The process entry: wWinMain on Windows, main elsewhere; both run the same five steps.
#include "runtime.h"
#include "startup.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdlib>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const int exitCode = RunEntry(__argc, __argv);
    RuntimeShutdown();
    return exitCode;
}
#else
int main(int argc, char** argv) {
    const int exitCode = RunEntry(argc, argv);
    RuntimeShutdown();
    return exitCode;
}
#endif
