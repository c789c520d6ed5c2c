// What the toolkit reported while its windowing platform started, read from
// its own messages: each platform it tried and what became of it.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One message the toolkit gave while the application object was built.
struct StartupMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// An environment variable's value as the program started, or nullopt where it
// was not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

enum class PlatformOutcome {
    PluginNotFound,
    PluginNotLoaded,   // found, but it could not be loaded or would not start
    DisplayNotOpened,
    NoScreen,          // started, but found no screen
    Ended,             // ended the start with a fatal message of its own
};

// The display a platform tried to open.
struct DisplayTried {
    bool wayland = false;
    QString name;     // empty where none was named
    QString namedBy;  // the variable or option that named it; empty for the library's default

    bool operator==(const DisplayTried&) const = default;
};

struct PlatformAttempt {
    PlatformOutcome outcome;
    QString plugin;  // as the toolkit names it; empty where it did not say
    DisplayTried display;
    QString reason;  // the toolkit's own, where it gave one

    bool operator==(const PlatformAttempt&) const = default;
};

struct PlatformAttempts {
    std::vector<PlatformAttempt> attempts;  // in the order tried
    QString available;                       // the platform plugins there are, as the toolkit listed them

    bool operator==(const PlatformAttempts&) const = default;
};

// Reads the messages of a start that ended with the toolkit's fatal message,
// that message last.
PlatformAttempts ReadFailedStart(const std::vector<StartupMessage>& messages, const EnvironmentLookup& environment);

// A start whose platform came up without a screen.
PlatformAttempts ScreenlessStart(const QString& platform);
