// Names, paths and reasons come from the environment and the toolkit, so any
// of them may hold a line break or a terminal's escape sequence.
#include "cannot_start_line.h"

#include <QChar>
#include <QStringList>

namespace {

// A backslash is escaped too, so that "\n" shown is always a line break.
QString Escaped(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        if (c == u'\\')
            shown += QLatin1StringView("\\\\");
        else if (c == u'\n')
            shown += QLatin1StringView("\\n");
        else if (c == u'\r')
            shown += QLatin1StringView("\\r");
        else if (c == u'\t')
            shown += QLatin1StringView("\\t");
        else if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else if (c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            shown += c;
    }
    return shown;
}

QString Quoted(const QString& text) {
    // The quote marks are added after escaping, so they are never escaped themselves.
    return u'\'' + Escaped(text) + u'\'';
}

QString InParentheses(const QString& text) {
    // An empty text adds nothing, so a cause without a reason ends at the plugin name. Otherwise
    // the text is escaped and appended with a leading blank, as " (reason)".
    return text.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(Escaped(text));
}

QString DisplayWords(const DisplayTried& display) {
    // On Wayland an empty namedBy means the default socket was tried. On other platforms an empty
    // name means the setting named by namedBy was unset, so no display was tried at all.
    if (display.wayland) {
        if (display.namedBy.isEmpty()) return QStringLiteral("tried the default Wayland socket ") + Quoted(display.name);
        return QStringLiteral("tried the Wayland socket ") + Quoted(display.name) + QStringLiteral(" named by ") +
               display.namedBy;
    }
    if (display.name.isEmpty()) return display.namedBy + QStringLiteral(" is not set");
    return QStringLiteral("tried the display ") + Quoted(display.name) + QStringLiteral(" named by ") + display.namedBy;
}

}  // namespace

QString CannotStartLine(const PlatformAttempts& attempts) {
    QStringList causes;
    QStringList displays;
    // The index in causes of the one slot that all display failures share, or -1 before the first
    // one. The combined display cause therefore keeps the place of the first display attempt among
    // the other causes.
    qsizetype displayCause = -1;
    for (const auto& attempt : attempts.attempts) {
        switch (attempt.outcome) {
        case PlatformOutcome::PluginNotFound:
            // The outer check is needed because the "available: " prefix makes the text non-empty,
            // so InParentheses alone would print " (available: )".
            causes << QStringLiteral("the platform plugin %1 could not be found").arg(Quoted(attempt.plugin)) +
                          (attempts.available.isEmpty() ? QString() : InParentheses("available: " + attempts.available));
            break;
        case PlatformOutcome::PluginNotLoaded:
            causes << QStringLiteral("the platform plugin %1 could not be loaded").arg(Quoted(attempt.plugin)) +
                          InParentheses(attempt.reason);
            break;
        case PlatformOutcome::DisplayNotOpened:
        case PlatformOutcome::NoScreen:
            // Only the first display failure reserves an empty slot; later ones only add their
            // words to displays.
            if (displayCause < 0) {
                displayCause = causes.size();
                causes << QString();
            }
            displays << (attempt.outcome == PlatformOutcome::NoScreen
                             ? QStringLiteral("the platform %1 found no screen").arg(Quoted(attempt.plugin))
                             : DisplayWords(attempt.display) +
                                   (attempt.reason.isEmpty() ? QString() : ": " + Escaped(attempt.reason)));
            break;
        case PlatformOutcome::Ended:
            causes << QStringLiteral("the windowing platform could not start") + InParentheses(attempt.reason);
            break;
        }
    }
    // Fills the reserved slot. For example, two failed displays A and B give "no display could be
    // opened (A; B)".
    if (displayCause >= 0)
        causes[displayCause] = QStringLiteral("no display could be opened (%1)").arg(displays.join(QLatin1StringView("; ")));
    // With no attempts at all, the line still names a cause.
    if (causes.isEmpty()) causes << QStringLiteral("no platform plugin was named");
    return QStringLiteral("Vornel: cannot start because ") + causes.join(QLatin1StringView(" and "));
}
