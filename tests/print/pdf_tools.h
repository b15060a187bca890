#pragma once
// The poppler tools the print tests read PDF files with.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tv::test {

// Runs a program to its end (30 seconds at most) and returns what it wrote.
inline QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace tv::test
