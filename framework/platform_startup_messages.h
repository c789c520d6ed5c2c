// The windowing platform's start-up messages, held back while the application
// object is built, so that a platform that cannot start ends the program with
// one line of its own instead of the toolkit's abort or a crash.
#pragma once

// While one exists, the toolkit's messages are held back, and its plugin
// loader is made to say why a library could not be loaded. A fatal message
// means the platform could not start: one line goes to standard error, telling
// what the toolkit reported it tried and why each failed, and the process ends
// with exit code 1 at once. When it goes, the handler that was installed
// before it is installed again and receives the held messages in their order,
// but for those it made the loader give.
class PlatformStartupMessages {
public:
    PlatformStartupMessages();
    ~PlatformStartupMessages();
    PlatformStartupMessages(const PlatformStartupMessages&) = delete;
    PlatformStartupMessages& operator=(const PlatformStartupMessages&) = delete;

    // Once the application object is built: a platform that started without a
    // screen has nowhere to show a window, and ends the process the same way.
    void EndIfNoScreen() const;
};
