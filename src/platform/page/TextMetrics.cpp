#include "platform/page/TextMetrics.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <cmath>
#include <unordered_map>

namespace tv {

namespace {

// Pixel size of the big font: 100 x the canvas size, at least one pixel.
int bigPixelSize(double size)
{
    const long px = std::lround(size * kMeasureScale);
    return px < 1 ? 1 : static_cast<int>(std::min(px, 100000L));
}

QString cacheKey(const PageFont& f)
{
    return f.name.toLower() + QLatin1Char('|') + QString::number(bigPixelSize(f.size)) + QLatin1Char('|')
           + QLatin1Char(f.bold ? 'b' : '-') + QLatin1Char(f.italic ? 'i' : '-');
}

// A paragraph wrapped to a width.
struct WrapKey {
    QString text;
    double width;
    bool operator==(const WrapKey& o) const { return width == o.width && text == o.text; }
};
struct WrapKeyHash {
    std::size_t operator()(const WrapKey& k) const noexcept
    {
        return qHash(k.text) ^ (std::hash<double>{}(k.width) * 31);
    }
};

// Font metrics of the big fonts, kept while the program runs (a page uses a handful of
// fonts; the cache is emptied if it ever grows large).
struct MetricsEntry {
    QFont font;
    QFontMetricsF metrics;
    // Widths of single lines already measured in this font (layouts measure the same
    // captions again and again while they try sizes and rows).
    std::unordered_map<QString, double> widths = {};
    // Paragraphs already wrapped in this font, by width (a label wrapped to its room is
    // wrapped to it again when its font changes, and again after the layout unwraps it).
    std::unordered_map<WrapKey, std::vector<TextLine>, WrapKeyHash> wraps = {};
    // Ink boxes already measured in this font (layouts that keep figures clear of rules
    // ask for them at every size they try).
    std::unordered_map<QString, QRectF> inks = {};
};

// What memo holds for key, made by make() the first time it is asked for (a memo that has
// grown large starts again).
template <class Memo, class Key, class Make>
const typename Memo::mapped_type& remembered(Memo& memo, Key&& key, Make make)
{
    auto it = memo.find(key);
    if (it != memo.end())
        return it->second;
    if (memo.size() > 4096)
        memo.clear();
    return memo.emplace(std::forward<Key>(key), make()).first->second;
}

// Width of one line in the big font, in page units; remembered per font and text.
double lineWidth(MetricsEntry& entry, const QString& text)
{
    return remembered(entry.widths, text, [&] { return entry.metrics.horizontalAdvance(text) / kMeasureScale; });
}
MetricsEntry& entryFor(const PageFont& f)
{
    static std::unordered_map<QString, MetricsEntry> cache;
    // Layouts measure many captions in one font in a row: the last font is checked first.
    static PageFont lastFont;
    static MetricsEntry* last = nullptr;
    if (last && lastFont.size == f.size && lastFont.bold == f.bold && lastFont.italic == f.italic
        && lastFont.name == f.name)
        return *last;
    const QString key = cacheKey(f);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 256)
            cache.clear();
        QFont font = measuringFont(f);
        font.setUnderline(false);
        it = cache.emplace(key, MetricsEntry{font, QFontMetricsF(font, measuringDevice())}).first;
    }
    lastFont = f;
    last = &it->second;
    return *last;
}

// The length of the hard line break that starts at position i of a text: 2 for CR LF, 1
// for a lone LF or CR, 0 where no break starts.
int hardBreakAt(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c == QLatin1Char('\n'))
        return 1;
    if (c != QLatin1Char('\r'))
        return 0;
    return i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n') ? 2 : 1;
}

// Splits a text at its hard line breaks (CR LF, LF or CR).
QStringList paragraphs(const QString& text)
{
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const int brk = hardBreakAt(text, i)) {
            out.push_back(text.mid(start, i - start));
            i += brk - 1;
            start = i + 1;
        }
    }
    out.push_back(text.mid(start));
    return out;
}

// The lines of one paragraph (no hard breaks) wrapped to a width.
std::vector<TextLine> wrapParagraph(const MetricsEntry& entry, const QString& para, double wrapWidth)
{
    std::vector<TextLine> out;
    QTextLayout layout(para, entry.font, measuringDevice());
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(wrapWidth * kMeasureScale);
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString part = para.mid(line.textStart(), line.textLength());
        const bool soft = i + 1 < layout.lineCount();
        if (soft) {
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
        }
        out.push_back({part, line.naturalTextWidth() / kMeasureScale});
    }
    return out;
}

// The same, remembered per font, text and width.
const std::vector<TextLine>& wrappedParagraph(MetricsEntry& entry, const QString& para, double wrapWidth)
{
    return remembered(entry.wraps, WrapKey{para, wrapWidth}, [&] { return wrapParagraph(entry, para, wrapWidth); });
}

}  // namespace

void registerFontSubstitutions()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

bool isFontInstalled(const QString& family)
{
    registerFontSubstitutions();
    if (family.trimmed().isEmpty())
        return false;
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive))
        return true;
    for (const QString& sub : QFont::substitutes(family))
        if (installed.contains(sub, Qt::CaseInsensitive))
            return true;
    return false;
}

QFont measuringFont(const PageFont& f)
{
    registerFontSubstitutions();
    QFont font(f.name);
    font.setPixelSize(bigPixelSize(f.size));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setKerning(true);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QPaintDevice* measuringDevice()
{
    static QImage* device = [] {
        auto* img = new QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dpm = static_cast<int>(std::lround(72.0 / 0.0254));
        img->setDotsPerMeterX(dpm);
        img->setDotsPerMeterY(dpm);
        return img;
    }();
    return device;
}

double textWidth(const QString& text, const PageFont& font)
{
    if (text.isEmpty())
        return 0;
    return lineWidth(entryFor(font), text);
}

double lineHeight(const PageFont& font)
{
    const QFontMetricsF& m = entryFor(font).metrics;
    return (m.ascent() + m.descent()) / kMeasureScale;
}

double fontAscent(const PageFont& font)
{
    return entryFor(font).metrics.ascent() / kMeasureScale;
}

QRectF textInk(const QString& text, const PageFont& font)
{
    const QRectF glyphs = measuredInk(text, font);
    return QRectF(glyphs.left() / kMeasureScale, fontAscent(font) + glyphs.top() / kMeasureScale,
                  glyphs.width() / kMeasureScale, glyphs.height() / kMeasureScale);
}

std::vector<TextLine> wrapText(const QString& text, const PageFont& font, double wrapWidth)
{
    std::vector<TextLine> out;
    MetricsEntry& entry = entryFor(font);
    for (const QString& para : paragraphs(text)) {
        if (wrapWidth <= 0 || para.isEmpty()) {
            out.push_back({para, para.isEmpty() ? 0.0 : lineWidth(entry, para)});
            continue;
        }
        const std::vector<TextLine>& lines = wrappedParagraph(entry, para, wrapWidth);
        out.insert(out.end(), lines.begin(), lines.end());
    }
    return out;
}

TextExtent measureText(const QString& text, const PageFont& font, double wrapWidth)
{
    TextExtent ext;
    const std::vector<TextLine> lines = wrapText(text, font, wrapWidth);
    for (const TextLine& l : lines)
        ext.width = std::max(ext.width, l.width);
    ext.lines = static_cast<int>(lines.size());
    ext.height = ext.lines * lineHeight(font);
    return ext;
}

QRectF measuredInk(const QString& text, const PageFont& font)
{
    MetricsEntry& entry = entryFor(font);
    return remembered(entry.inks, text, [&] { return entry.metrics.tightBoundingRect(text); });
}

double unwrappedHeight(const QString& text, const PageFont& font)
{
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const int brk = hardBreakAt(text, i)) {
            ++lines;
            i += brk - 1;
        }
    }
    return lines * lineHeight(font);
}

}  // namespace tv
