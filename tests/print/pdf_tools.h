#pragma once
// The poppler tools the print tests read PDF files with.

#include <QProcess>
#include <QRegularExpression>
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

// The number of pages of a PDF file (-1 when it cannot be read).
inline int pdfPageCount(const QString& path)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(runTool(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The words of a PDF file, in reading order.
inline QStringList pdfWordList(const QString& path)
{
    return runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

}  // namespace tv::test
