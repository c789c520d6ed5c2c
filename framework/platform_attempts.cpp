// Knows the wording of the toolkit's start-up messages in Qt 6.4: each
// platform it tries ends with a line of its plugin loader naming the plugin,
// and what the platform reported before that line tells why it failed.
#include "platform_attempts.h"

#include <QLatin1StringView>

#include <utility>

namespace {

constexpr QLatin1StringView kNotFound("Could not find the Qt platform plugin \"");
constexpr QLatin1StringView kNotLoaded("Could not load the Qt platform plugin \"");
constexpr QLatin1StringView kNoXDisplay("could not connect to display ");
constexpr QLatin1StringView kNoWaylandDisplay("Failed to create wl_display");
constexpr QLatin1StringView kLibraryNotLoaded("\" cannot load: ");
constexpr QLatin1StringView kLibraryError("Cannot load library ");
constexpr QLatin1StringView kNoPlatformStarted("no Qt platform plugin could be initialized");
constexpr QLatin1StringView kAvailable("Available platform plugins are: ");

QString Variable(const EnvironmentLookup& environment, const char* name) {
    const auto value = environment(name);
    return value ? QString::fromStdString(*value) : QString();
}

// The plugin named in quotes after the loader's opening words, if the text
// begins with them.
std::optional<QString> PluginNamed(const QString& text, QLatin1StringView opening) {
    if (!text.startsWith(opening)) return std::nullopt;
    const qsizetype end = text.indexOf(u'"', opening.size());
    if (end < 0) return std::nullopt;
    return text.mid(opening.size(), end - opening.size());
}

// The X platform names in its message the display it tried, where it had one
// to name; given none, the X library takes DISPLAY. Only -display names
// another than DISPLAY.
DisplayTried XDisplay(const QString& reported, const EnvironmentLookup& environment) {
    const QString display = Variable(environment, "DISPLAY");
    if (reported.isEmpty()) return {false, display, QStringLiteral("DISPLAY")};
    return {false, reported, reported == display ? QStringLiteral("DISPLAY") : QStringLiteral("-display")};
}

// The Wayland platform does not name its socket; the Wayland client library
// takes a connection handed on in WAYLAND_SOCKET first, then WAYLAND_DISPLAY,
// then "wayland-0".
DisplayTried WaylandDisplay(const EnvironmentLookup& environment) {
    for (const char* name : {"WAYLAND_SOCKET", "WAYLAND_DISPLAY"})
        if (const auto value = environment(name)) return {true, QString::fromStdString(*value), QLatin1StringView(name)};
    return {true, QStringLiteral("wayland-0"), QString()};
}

// The text in the last parentheses of an error the C library described, as in
// "Failed to create wl_display (No such file or directory)".
QString ErrorInParentheses(const QString& text) {
    const qsizetype open = text.lastIndexOf(u'(');
    if (open < 0 || !text.endsWith(u')')) return {};
    return text.mid(open + 1, text.size() - open - 2);
}

// The loader's reason why a platform plugin's library could not be loaded,
// from its debug line "\"<file>\" cannot load: Cannot load library <file>:
// (<the dynamic linker's error>)"; only a library in the platforms folder is
// a platform plugin.
std::optional<QString> PlatformLibraryError(const QString& text) {
    const qsizetype quoted = text.indexOf(kLibraryNotLoaded);
    if (!text.startsWith(u'"') || quoted < 0) return std::nullopt;
    const QString file = text.mid(1, quoted - 1);
    if (file.section(u'/', -2, -2) != QLatin1StringView("platforms")) return std::nullopt;
    const QString reason = text.mid(quoted + kLibraryNotLoaded.size());
    const QString linkerOpening = kLibraryError + file + QLatin1StringView(": (");
    if (reason.startsWith(linkerOpening) && reason.endsWith(u')'))
        return reason.mid(linkerOpening.size(), reason.size() - linkerOpening.size() - 1);
    return reason;
}

// The list after "Available platform plugins are: ", without its full stop.
QString AvailablePlugins(const QString& summary) {
    const qsizetype start = summary.indexOf(kAvailable);
    if (start < 0) return {};
    QString list = summary.mid(start + kAvailable.size()).trimmed();
    if (list.endsWith(u'.')) list.chop(1);
    return list;
}

// What the platform being tried has reported so far.
struct Reported {
    std::optional<DisplayTried> display;
    QString reason;
};

}  // namespace

PlatformAttempts ReadFailedStart(const std::vector<StartupMessage>& messages, const EnvironmentLookup& environment) {
    PlatformAttempts read;
    Reported current;
    const auto ended = [&read, &current](PlatformAttempt attempt) {
        read.attempts.push_back(std::move(attempt));
        current = {};
    };
    for (const auto& [type, category, text] : messages) {
        if (type == QtFatalMsg) {
            if (text.contains(kNoPlatformStarted))
                read.available = AvailablePlugins(text);
            else
                ended({PlatformOutcome::Ended, {}, {}, text.trimmed()});
        } else if (category == "qt.qpa.plugin") {
            if (auto plugin = PluginNamed(text, kNotFound)) {
                ended({PlatformOutcome::PluginNotFound, *plugin, {}, {}});
            } else if (auto plugin = PluginNamed(text, kNotLoaded)) {
                if (current.display)
                    ended({PlatformOutcome::DisplayNotOpened, *plugin, *current.display, current.reason});
                else
                    ended({PlatformOutcome::PluginNotLoaded, *plugin, {}, current.reason});
            }
        } else if (category == "qt.qpa.xcb" && text.startsWith(kNoXDisplay)) {
            current.display = XDisplay(text.mid(kNoXDisplay.size()), environment);
        } else if (text.startsWith(kNoWaylandDisplay)) {
            current = {WaylandDisplay(environment), ErrorInParentheses(text)};
        } else if (category == "qt.core.library") {
            if (auto error = PlatformLibraryError(text)) current.reason = *error;
        }
    }
    return read;
}

PlatformAttempts ScreenlessStart(const QString& platform) {
    return {{{PlatformOutcome::NoScreen, platform, {}, {}}}, {}};
}
