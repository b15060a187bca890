#pragma once
// Text measurement in page units, independent of screen, DPI and hinting.
//
// A font is taken at 100 times its canvas size as a pixel size, without hinting, and
// measured against a fixed 72-dpi reference image; every figure is then divided by 100.
// Measuring at the small canvas size directly would take Qt's rounded advances ("0000"
// in Liberation Sans 8.25 would measure 17.75 instead of its design width 18.35), and the
// printed page (every size doubled) would no longer be the screen page doubled.
//
// Painting uses the same big font under a painter scale of 1/100 (see PagePainter.h), so
// text sits exactly where it was measured.

#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

class QPaintDevice;
class QPainterPath;

namespace tv {

// The factor between the measuring font and the canvas font.
inline constexpr double kMeasureScale = 100.0;

// Whether two texts are equal, told at once when one is a copy of the other (copies share
// their characters).
inline bool sameText(const QString& a, const QString& b)
{
    return a.constData() == b.constData() ? a.size() == b.size() : a == b;
}

// A page element's font as the element keeps it: the canvas size is in page units
// (points on the half-scale canvas, e.g. 8.25).
struct PageFont {
    QString name = QStringLiteral("Arial");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int charset = 0;  // kept for the files and the settings; Qt picks glyphs by text

    bool operator==(const PageFont& o) const
    {
        return size == o.size && bold == o.bold && italic == o.italic && underline == o.underline &&
               charset == o.charset && sameText(name, o.name);
    }
};

// Registers the substitutions Arial -> Liberation Sans and Times New Roman -> Liberation
// Serif. Safe to call any number of times; every measuring call makes sure it has run.
void registerFontSubstitutions();

// True when the family, or its registered substitute, is in the font database.
bool isFontInstalled(const QString& family);

// The big measuring font (pixel size = 100 x canvas size, no hinting).
QFont measuringFont(const PageFont& font);
// The fixed 72-dpi image every measurement is made against.
QPaintDevice* measuringDevice();

// Width of one line of text (no line breaks inside), trailing blanks included.
double textWidth(const QString& text, const PageFont& font);
// Height of one line: ascent + descent of the font (no leading). Lines of a caption
// stack at this pitch, on the canvas and in every measurement.
double lineHeight(const PageFont& font);
// Distance from a line's top to its baseline.
double fontAscent(const PageFont& font);
// The tight box of one line's glyphs, from the line's top left: what must stand clear of
// other ink, narrower and lower than the line's box.
QRectF textInk(const QString& text, const PageFont& font);

// The outline of one line's glyphs, from the line's top left (page units): where a text's
// ink must keep clear of a shape round it, nearer than its box's corners tell.
QPainterPath textOutline(const QString& text, const PageFont& font);

// One line of a laid-out text.
struct TextLine {
    QString text;     // the line's characters (a soft break drops the blanks at the break)
    double width = 0; // width in page units (for wrapped lines: trailing blanks excluded)
    // Where the line starts in the text laid out, when that is one paragraph; -1 otherwise.
    qsizetype start = -1;
};

// The ink of one line of `text` as wrapText laid it out (textInk of the line's characters):
// the glyphs laid out for the whole paragraph serve each of its lines.
QRectF lineInk(const QString& text, const TextLine& line, const PageFont& font);

// The one wrapping routine of the program: the canvas labels and the printer both call
// it, so both break at the same words. Hard breaks (CR LF, LF or CR) always start a new
// line. With wrapWidth > 0 each paragraph is also broken at word boundaries so that no
// line is wider than wrapWidth (a single word wider than that is broken inside the word),
// and no line holds only punctuation where the line above has a word to give it, nor ends
// in a number whose unit starts the next line where the line above has a word to keep.
// With wrapWidth <= 0 only the hard breaks count. An empty text gives one empty line.
std::vector<TextLine> wrapText(const QString& text, const PageFont& font, double wrapWidth);

// Whether a line break between these two lines parts a number from the unit after it: the
// upper line ends in a number ("46", "1,250.5", "-3", "$12", "12:30") and the lower starts
// with a unit of time, length, mass, capacity, area, volume or angle written short, or a
// mark of the day ("min", "km", "ft²", "°C", "liq", "PM"), punctuation after it allowed
// ("min ?", "cm.").
bool breakPartsNumberFromUnit(const QString& upper, const QString& lower);

// Width (widest line) and height (lines x lineHeight) of a text laid out as above.
struct TextExtent {
    double width = 0;
    double height = 0;
    int lines = 0;
};
TextExtent measureText(const QString& text, const PageFont& font, double wrapWidth = 0);
// The extent of lines wrapText gave in `font`.
TextExtent extentOf(const std::vector<TextLine>& lines, const PageFont& font);

// The tight box of the ink of one line of text about the start of its baseline (top < 0
// above it), in the measuring font's units: kMeasureScale of them make a page unit.
// Remembered per font and text.
QRectF measuredInk(const QString& text, const PageFont& font);

// True when one line of text (no line breaks) is certainly wider than `room` in the font,
// found without laying it out: from its width known in the font or added up from its
// remembered glyphs, or else from its width remembered in the same face at another size,
// scaled to this one (glyph advances scale with the size, each rounded by a small part of
// a pixel of the measuring font). False when nothing remembered makes it certain.
bool textSurelyWider(const QString& text, const PageFont& font, double room);

// The height of a text broken at its hard breaks only (its lines x lineHeight), found
// without measuring a word: what measureText gives it unwrapped, and the least it takes
// wrapped to any width (wrapping only adds lines).
double unwrappedHeight(const QString& text, const PageFont& font);
// The lines a text takes broken at its hard breaks only.
int hardLineCount(const QString& text);

// Forgets every width, wrap and ink box remembered so far; the fonts stay loaded. For the
// benchmarks, which must measure captions as a fresh page meets them.
void forgetMeasuredTexts();

}  // namespace tv
