// The note lives in a fixed buffer so that a signal handler may write it.
#include "crash_note.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

char note[512];
volatile std::size_t noteLength = 0;

void WriteNote() {
    const char prefix[] = "\nsoak: died during ";
    if (write(STDERR_FILENO, prefix, sizeof prefix - 1) < 0) return;
    if (write(STDERR_FILENO, note, noteLength) < 0) return;
    if (write(STDERR_FILENO, "\n", 1) < 0) return;
}

#if !defined(__SANITIZE_ADDRESS__)
void OnFatalSignal(int signal) {
    WriteNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

}  // namespace

void ArmCrashNote() {
    static const bool armed = [] {
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizers own the fatal signals; they call this before they end the process.
        __sanitizer_set_death_callback(WriteNote);
#else
        for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, OnFatalSignal);
#endif
        return true;
    }();
    (void)armed;
}

void SetCrashNote(std::string_view text) {
    const std::size_t length = std::min(text.size(), sizeof note);
    noteLength = 0;
    std::memcpy(note, text.data(), length);
    noteLength = length;
}
