#pragma once
// Font families and sizes. The user picks print sizes ("8" to "26"); the page canvas is at
// half scale and uses the fixed canvas size of each print size. The stand-ins for "Arial" and
// "Times New Roman" are registered by registerFontSubstitutions (platform/page/TextMetrics.h).

#include <QString>
#include <QStringList>
#include <vector>

namespace tv {

// The scalable font families that cover the Western script, in the font database's order,
// with "Arial" and "Times New Roman" added when only their stand-ins are installed.
QStringList GetEnumeratedFonts();
// The print sizes of the main window's size box: "10" to "26" in steps of 2.
QStringList FillComboFontSize();

// Canvas size of a print size text (exact text); any other text gives 8.25 (that of "16").
float GetScreenFontSize(const QString& printSize);
// Print size text of a canvas size (exact number); any other size gives "16".
QString GetPrintFontSize(float screenSize);
// The canvas size of a print size nearest to `size` (the smaller of two as near).
float NearestScreenFontSize(double size);
// The canvas sizes a fitted text may take: `size`, then each smaller print size down to
// "8" (that of the question numbers), largest first.
std::vector<double> FittingFontSizes(double size);
// The printed font size of a wrapped or plain label: 11.25 for canvas size 6, else twice.
double PrintedLabelSize(double canvasSize);
// Reads a stored size, print or canvas, from its digits ("16" and "8.25" both give 8.25);
// any other text gives 8.25.
double ParseFontSizeSetting(const QString& stored);
// The canvas size a stored size gives, as ParseFontSizeSetting reads it; NaN for a text that
// gives none.
double StoredFontSize(const QString& stored);
double ParseFontSizeSetting(double stored);
// Windows character-set number of a script name ("Western" 0, "Cyrillic" 204, ...); exact,
// case-sensitive; any other name gives 0.
int SetCharSet(const QString& scriptName);

}  // namespace tv
