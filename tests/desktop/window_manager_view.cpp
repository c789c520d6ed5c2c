// xwininfo, xprop and xdotool, whose output is the same on every X server.
#include "window_manager_view.h"

#include <QRegularExpression>
#include <QStringList>

#include "x_tool.h"

namespace {

// The number after the label in xwininfo's report, if the label is there.
std::optional<int> Field(const QString& report, const QString& label) {
    // MultilineOption anchors the pattern to each line of the report, so "Width" matches only a
    // line that is exactly that label, a colon and a number; "  Absolute upper-left X:  -12" gives
    // -12, a window partly off the left edge.
    const QRegularExpression pattern("^\\s*" + QRegularExpression::escape(label) + ":\\s*(-?\\d+)\\s*$",
                                     QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pattern.match(report);
    // A missing label, or a value that is not a whole number, gives none.
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toInt();
}

}  // namespace

std::optional<QRect> FrameOnScreen(const QWidget& window) {
    const ToolRun info = RunXTool("xwininfo", {"-id", WindowId(window)});
    // A window xwininfo cannot report, or one that is not viewable, has no frame on the screen.
    if (!info.succeeded || !info.output.contains("Map State: IsViewable")) return std::nullopt;
    const auto x = Field(info.output, "Absolute upper-left X");
    const auto y = Field(info.output, "Absolute upper-left Y");
    const auto width = Field(info.output, "Width");
    const auto height = Field(info.output, "Height");
    if (!x || !y || !width || !height) return std::nullopt;

    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const ToolRun extents = RunXTool("xprop", {"-id", WindowId(window), "_NET_FRAME_EXTENTS"});
    // The text after '=' is split at commas; output that does not give exactly four values, as
    // when the manager has not set the property, leads to none below.
    const QStringList values = extents.output.section('=', 1).split(',', Qt::SkipEmptyParts);
    if (!extents.succeeded || values.size() != 4) return std::nullopt;
    const int left = values[0].trimmed().toInt();
    const int right = values[1].trimmed().toInt();
    const int top = values[2].trimmed().toInt();
    const int bottom = values[3].trimmed().toInt();
    // A client area at (100, 50) of 400 by 300 with extents 2, 2, 30, 2 gives a frame at (98, 20)
    // of 404 by 332.
    return QRect(*x - left, *y - top, *width + left + right, *height + top + bottom);
}

bool ShownNormally(const QWidget& window) {
    const ToolRun info = RunXTool("xwininfo", {"-id", WindowId(window)});
    const ToolRun state = RunXTool("xprop", {"-id", WindowId(window), "WM_STATE"});
    // Both must hold: being mapped and viewable alone does not rule out the withdrawn or iconic
    // WM_STATE.
    return info.succeeded && info.output.contains("Map State: IsViewable") && state.succeeded &&
           state.output.contains("window state: Normal");
}

bool HasKeyboardFocus(const QWidget& window) {
    const ToolRun focus = RunXTool("xdotool", {"getwindowfocus"});
    // xdotool's output is trimmed of its trailing newline before it is compared with the window's
    // id.
    return focus.succeeded && focus.output.trimmed() == WindowId(window);
}
