// The windowing platform's start-up messages, held back while the application
// object is built, so that a display that cannot be opened ends the program
// with one line of its own instead of the toolkit's abort.
#pragma once

// While one exists, the toolkit's messages are held back. A fatal message
// means the platform could not start: one line naming the display or the
// platform that was tried goes to standard error and the process ends with
// exit code 1 at once. When it goes, the handler that was installed before it
// is installed again and receives the held messages in their order.
class PlatformStartupMessages {
public:
    PlatformStartupMessages();
    ~PlatformStartupMessages();
    PlatformStartupMessages(const PlatformStartupMessages&) = delete;
    PlatformStartupMessages& operator=(const PlatformStartupMessages&) = delete;
};
