// The X command-line tools the desktop tests run as other clients of the
// display: the application keeps handling its own X events while one runs,
// since many of them wait for an answer from it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

struct ToolRun {
    bool succeeded = false;  // started, ended in time, with status 0
    QString output;
    QString errors;          // the tool's standard error, or why it did not run
};

// Runs the tool to its end, for at most ten seconds.
ToolRun RunXTool(const QString& program, const QStringList& arguments);

// Runs the tool, which must succeed; a failure fails the current test.
QString RunXToolOrFail(const QString& program, const QStringList& arguments);

// The X window id of the widget's window, as the tools take it.
QString WindowId(const QWidget& widget);
