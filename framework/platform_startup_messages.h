// The windowing platform's start-up messages, held back while the application
// object is built, so that a display that cannot be opened ends the program
// with one line of its own instead of the toolkit's abort.
#pragma once

// While one exists, the toolkit's messages are held back. A fatal message
// means the platform could not start: one line goes to standard error, naming
// what the toolkit tried first with the program's arguments and environment
// (the display, the Wayland socket or the platform asked for) and carrying the
// fatal message's reason where it gives one of its own, and the process ends
// with exit code 1 at once. When it goes, the handler that was installed before
// it is installed again and receives the held messages in their order.
class PlatformStartupMessages {
public:
    // Takes the arguments the application object will be given, before it
    // takes its own options out of them.
    PlatformStartupMessages(int argc, const char* const* argv);
    ~PlatformStartupMessages();
    PlatformStartupMessages(const PlatformStartupMessages&) = delete;
    PlatformStartupMessages& operator=(const PlatformStartupMessages&) = delete;
};
