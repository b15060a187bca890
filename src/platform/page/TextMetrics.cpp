#include "platform/page/TextMetrics.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainterPath>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace tv {

namespace {

// Pixel size of the big font: 100 x the canvas size, at least one pixel.
int bigPixelSize(double size)
{
    const long px = std::lround(size * kMeasureScale);
    return px < 1 ? 1 : static_cast<int>(std::min(px, 100000L));
}

// A face: the font without its size.
QString faceKey(const PageFont& f)
{
    return f.name.toLower() + QLatin1Char('|') + QLatin1Char(f.bold ? 'b' : '-') + QLatin1Char(f.italic ? 'i' : '-');
}

// A measuring font: a face at a pixel size.
struct FontKey {
    QString name;
    int pixels = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontKey&) const = default;
};
struct FontKeyHash {
    std::size_t operator()(const FontKey& k) const noexcept
    {
        return qHash(k.name) ^ (std::size_t(k.pixels) * 4 + k.bold * 2 + k.italic) * 0x9e3779b97f4a7c15ULL;
    }
};
FontKey fontKey(const PageFont& f) { return {f.name, bigPixelSize(f.size), f.bold, f.italic}; }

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

// Lengths in 64ths of a pixel of the measuring font, the unit Qt measures in: sums of them
// are exact.
using Fixed = qint64;
Fixed toFixed(double v) { return std::llround(v * 64.0); }
double fromFixed(Fixed v) { return static_cast<double>(v) / 64.0; }
// Rounded up to a whole pixel, as Qt rounds a glyph's left edge when it finds a text's
// right edge (either sign).
Fixed ceilPixel(Fixed v) { return (v + 63) & ~Fixed(63); }

// Characters measured through the glyph memory: the ones the pages print (Latin letters,
// digits, signs and the few symbols of money and arithmetic), none that shaping treats
// specially (controls, soft hyphens, tabs, marks).
bool glyphMemoryCharacter(char16_t c)
{
    if ((c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xff && c != 0xad))
        return true;
    switch (c) {
    case 0x2013: case 0x2014: case 0x2022: case 0x2026: case 0x20ac: case 0x2212:
        return true;
    default:
        return false;
    }
}

// What one face has shown of its shaping. Qt keeps no metrics of a glyph as large as a
// measuring font's, so every text it measures loads each glyph from the font file again.
// A face whose texts measure as the sums of their characters and pairs (advances plus
// pair kerning, glyph boxes at kerned places) is measured from the glyph memory instead.
// The first texts of a face are measured both ways; one difference, as a face with
// contextual shaping would show, and the face is measured by Qt alone from then on.
struct FaceShaping {
    int agreed = 0;
    bool refused = false;
    // Whether a pair of characters is shaped as its two glyphs (no ligature), the same at
    // every size of the face.
    std::unordered_map<quint32, bool> pairsApart = {};
    // Pairs the face does not kern: none of their kerning rounds away at a size of
    // kUnkernedFrom pixels or more, so a pair found unkerned there is unkerned at every size.
    std::unordered_set<quint32> unkerned = {};
    static constexpr int kUnkernedFrom = 256;
    static constexpr int kTrustedAfter = 64;
    bool checking() const { return !refused && agreed < kTrustedAfter; }
    // Compares the memory's answer with Qt's and returns Qt's.
    template <class T>
    T check(const T& memory, const T& qt)
    {
        if (memory == qt)
            ++agreed;
        else
            refused = true;
        return qt;
    }
};

FaceShaping& faceShaping(const QString& face)
{
    static std::unordered_map<QString, FaceShaping> faces;
    return faces[face];
}

// One character of the measuring font as Qt measures it alone: its advance and, once a
// text's ink asks for it, the tight box of its glyph about the start of its baseline.
struct KnownGlyph {
    char16_t character = 0;
    bool usable = false;
    Fixed advance = 0;
    bool inkKnown = false;
    bool inkUsable = false;
    Fixed x = 0, y = 0, width = 0, height = 0;
    Fixed inkBottom = 0;  // where its ink ends below the baseline, its top rounded to a pixel
};

// Font metrics of the big fonts, kept while the program runs (a page uses a handful of
// fonts; the cache is emptied if it ever grows large).
struct MetricsEntry {
    QFont font;
    QFontMetricsF metrics;
    QString face;        // faceKey of the font
    int pixelSize = 0;   // of the big font
    // Widths of single lines Qt measured in this font (texts the glyph memory does not
    // serve; the others are added up again, quicker than they are found).
    std::unordered_map<QString, double> widths = {};
    // Paragraphs Qt wrapped in this font, by width (as for widths).
    std::unordered_map<WrapKey, std::vector<TextLine>, WrapKeyHash> wraps = {};
    // Ink boxes Qt measured in this font (as for widths).
    std::unordered_map<QString, QRectF> inks = {};
    double ascent = 0;   // of the big font, in its pixels
    double descent = 0;
    FaceShaping* shaping = nullptr;
    // The glyph memory: characters, and the kerning of pairs (none for a pair whose glyphs
    // do not stand as the sum of the two, a ligature say).
    std::unordered_map<char16_t, KnownGlyph> glyphs = {};
    std::unordered_map<quint32, std::optional<Fixed>> pairs = {};
    // How much wider than its advance a laid-out line ending in the character is (a glyph
    // reaching right of its advance, an italic f say, widens its line by the overhang).
    std::unordered_map<char16_t, Fixed> lineEnds = {};
    // Quick ways into the glyph memory: the first 256 characters, and pairs of the first
    // 128 (made on first use); null where nothing is learnt yet.
    std::array<const KnownGlyph*, 256> latinGlyphs = {};
    std::vector<const std::optional<Fixed>*> asciiPairs = {};
    // Texts measured whole by Qt so far; the glyph memory learns once there are a few.
    int measuredWhole = 0;
    static constexpr int kLearnAfter = 4;
};

// A paragraph laid out in lines of the given width in the big font's pixels, broken at
// word boundaries or, for a word wider than that, anywhere.
void layOutParagraph(QTextLayout& layout, double pixelWidth)
{
    QTextOption opt;
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opt);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(pixelWidth);
    }
    layout.endLayout();
}

// The glyph memory's character, learnt now if it is not known yet and learning is on;
// null when it is neither.
const KnownGlyph* knownGlyph(MetricsEntry& entry, char16_t c, bool learn)
{
    const bool latin = c < entry.latinGlyphs.size();
    if (latin && entry.latinGlyphs[c])
        return entry.latinGlyphs[c];
    auto it = entry.glyphs.find(c);
    if (it != entry.glyphs.end())
        return &it->second;
    if (!learn)
        return nullptr;
    KnownGlyph g;
    g.character = c;
    const QChar ch(c);
    g.usable = glyphMemoryCharacter(c) && entry.metrics.inFont(ch);
    if (g.usable)
        g.advance = toFixed(entry.metrics.horizontalAdvance(QString(ch)));
    const KnownGlyph* known = &entry.glyphs.emplace(c, g).first->second;
    if (latin)
        entry.latinGlyphs[c] = known;
    return known;
}

// The glyph's ink box, measured the first time it is asked for; false when it cannot serve.
bool knowInk(MetricsEntry& entry, const KnownGlyph& glyph)
{
    if (!glyph.inkKnown) {
        auto& g = const_cast<KnownGlyph&>(glyph);
        const QRectF box = entry.metrics.tightBoundingRect(QString(QChar(g.character)));
        g.x = toFixed(box.x());
        g.y = toFixed(box.y());
        g.width = toFixed(box.width());
        g.height = toFixed(box.height());
        g.inkBottom = ceilPixel(g.y) + g.height;
        // Qt reports a box that ends left of the glyph's origin as ending there; such a
        // glyph would widen the boxes of the texts it stands in.
        g.inkUsable = !(g.x < 0 && g.x + g.width == 0);
        g.inkKnown = true;
    }
    return glyph.inkUsable;
}

// The tight box of a text's glyphs from the memory, as Qt finds it: each glyph's box at
// its kerned place, the text's right edge from the glyphs' left edges rounded up to whole
// pixels, and the box reaching down to the baseline at least.
QRectF inkFromGlyphs(std::span<const KnownGlyph* const> glyphs, std::span<const Fixed> kerning)
{
    const Fixed far = Fixed(100000) * 64;
    Fixed left = far, top = far, right = 0, bottom = 0, pen = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const KnownGlyph& g = *glyphs[i];
        const Fixed x = pen + g.x;
        left = std::min(left, x);
        top = std::min(top, g.y);
        right = std::max(right, ceilPixel(x) + g.width);
        bottom = std::max(bottom, g.inkBottom);
        pen += g.advance + (i < kerning.size() ? kerning[i] : 0);
    }
    return QRectF(fromFixed(left), fromFixed(top), fromFixed(right - left), fromFixed(std::max<Fixed>(0, bottom - top)));
}

// The kerning of a pair of characters, learnt now if it is not known yet and learning is
// on. Null when it is neither; an empty kerning when the pair is not shaped as its two
// glyphs (a ligature).
const std::optional<Fixed>* pairKerning(MetricsEntry& entry, const KnownGlyph& a, const KnownGlyph& b, bool learn)
{
    constexpr char16_t kAscii = 128;
    const bool ascii = a.character < kAscii && b.character < kAscii;
    const std::size_t quick = std::size_t(a.character) * kAscii + b.character;
    if (ascii && !entry.asciiPairs.empty() && entry.asciiPairs[quick])
        return entry.asciiPairs[quick];
    const quint32 key = (quint32(a.character) << 16) | b.character;
    auto it = entry.pairs.find(key);
    if (it != entry.pairs.end())
        return &it->second;
    if (!learn)
        return nullptr;
    QString two;
    two += QChar(a.character);
    two += QChar(b.character);
    auto apart = entry.shaping->pairsApart.find(key);
    if (apart == entry.shaping->pairsApart.end()) {
        QTextLayout layout(two, entry.font, measuringDevice());
        layOutParagraph(layout, 1e7);
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns())
            glyphs += run.glyphIndexes().size();
        apart = entry.shaping->pairsApart.emplace(key, glyphs == 2).first;
    }
    std::optional<Fixed> kerning;
    if (apart->second) {
        if (entry.shaping->unkerned.count(key)) {
            kerning = 0;
        } else {
            kerning = toFixed(entry.metrics.horizontalAdvance(two)) - a.advance - b.advance;
            if (*kerning == 0 && entry.pixelSize >= FaceShaping::kUnkernedFrom)
                entry.shaping->unkerned.insert(key);
        }
    }
    const std::optional<Fixed>* known = &entry.pairs.emplace(key, kerning).first->second;
    if (ascii) {
        if (entry.asciiPairs.empty())
            entry.asciiPairs.assign(std::size_t(kAscii) * kAscii, nullptr);
        entry.asciiPairs[quick] = known;
    }
    return known;
}

// A text laid out from the glyph memory: its glyphs and the kerning after each.
struct GlyphRun {
    std::vector<const KnownGlyph*> glyphs;
    std::vector<Fixed> kerning;
    Fixed width = 0;
};

// Lays a text out from the glyph memory; false when a character or a pair is not in it.
// A font learns characters and pairs only once it has measured a few texts whole: a font
// that measures a handful of captions (a title, a size a layout tries once) measures them
// faster whole than it would learn their pairs.
bool runFromMemory(MetricsEntry& entry, QStringView text, GlyphRun& run)
{
    if (entry.shaping->refused || text.isEmpty())
        return false;
    const bool learn = entry.measuredWhole >= MetricsEntry::kLearnAfter;
    const std::size_t n = static_cast<std::size_t>(text.size());
    run.glyphs.resize(n);
    run.kerning.resize(n - 1);
    Fixed width = 0;
    const KnownGlyph* previous = nullptr;
    for (std::size_t i = 0; i < n; ++i) {
        const KnownGlyph* g = knownGlyph(entry, text[qsizetype(i)].unicode(), learn);
        if (!g || !g->usable)
            return false;
        if (previous) {
            const std::optional<Fixed>* k = pairKerning(entry, *previous, *g, learn);
            if (!k || !*k)
                return false;
            run.kerning[i - 1] = **k;
            width += **k;
        }
        run.glyphs[i] = g;
        width += g->advance;
        previous = g;
    }
    run.width = width;
    return true;
}

// Width of one line in the big font's pixels: from the glyph memory where it serves.
double measureLine(MetricsEntry& entry, const QString& text)
{
    thread_local GlyphRun run;
    if (runFromMemory(entry, text, run)) {
        const double width = fromFixed(run.width);
        if (!entry.shaping->checking())
            return width;
        return entry.shaping->check(width, entry.metrics.horizontalAdvance(text));
    }
    ++entry.measuredWhole;
    return entry.metrics.horizontalAdvance(text);
}

// The tight box of one line's glyphs: from the glyph memory where it serves.
// Lays a text out from the glyph memory with its glyphs' ink boxes.
bool inkRunFromMemory(MetricsEntry& entry, QStringView text, GlyphRun& run)
{
    if (!runFromMemory(entry, text, run))
        return false;
    for (const KnownGlyph* g : run.glyphs)
        if (!knowInk(entry, *g))
            return false;
    return true;
}

QRectF measureInk(MetricsEntry& entry, const QString& text)
{
    thread_local GlyphRun run;
    if (inkRunFromMemory(entry, text, run)) {
        const QRectF box = inkFromGlyphs(run.glyphs, run.kerning);
        if (!entry.shaping->checking())
            return box;
        return entry.shaping->check(box, entry.metrics.tightBoundingRect(text));
    }
    ++entry.measuredWhole;
    return entry.metrics.tightBoundingRect(text);
}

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

// What was found for the texts asked about lately, by their characters, the oldest given
// up first. Each text is held, so a text changed in place has new characters (a pointer of
// its own) by the next time.
template <class Value, std::size_t N>
class RecentTexts {
public:
    Value* find(const QString& text)
    {
        for (Slot& s : m_slots)
            if (s.used && s.text.constData() == text.constData() && s.text.size() == text.size())
                return &s.value;
        return nullptr;
    }
    Value& add(const QString& text)
    {
        Slot& s = m_slots[m_oldest];
        m_oldest = (m_oldest + 1) % N;
        s.text = text;
        s.used = true;
        return s.value;
    }
    void clear()
    {
        for (Slot& s : m_slots)
            s = Slot();
    }

private:
    struct Slot {
        QString text;
        Value value{};
        bool used = false;
    };
    std::array<Slot, N> m_slots;
    std::size_t m_oldest = 0;
};

// The texts laid out from the glyph memory last, each with its font: a label asked whether
// its caption is wider than a room is wrapped next, and its lines inked, all from one run.
struct KnownRun {
    const MetricsEntry* entry = nullptr;
    GlyphRun run;
};
thread_local RecentTexts<KnownRun, 2> recentRuns;

// A text laid out from the glyph memory, remembered for the next questions about it; null
// when the memory does not serve it (that is asked again each time: the memory learns).
const GlyphRun* knownRun(MetricsEntry& entry, const QString& text)
{
    if (KnownRun* known = recentRuns.find(text); known && known->entry == &entry)
        return &known->run;
    thread_local GlyphRun run;
    if (!runFromMemory(entry, text, run))
        return nullptr;
    KnownRun& kept = recentRuns.add(text);
    kept.entry = &entry;
    std::swap(kept.run, run);
    return &kept.run;
}

// The width of a line added up from the glyph memory, in page units (none when the memory
// does not serve it).
std::optional<double> addedUpWidth(MetricsEntry& entry, const QString& text)
{
    if (entry.shaping->checking())
        return std::nullopt;
    const GlyphRun* run = knownRun(entry, text);
    return run ? std::optional<double>(fromFixed(run->width) / kMeasureScale) : std::nullopt;
}

// Width of one line in the big font, in page units; remembered per font and text.
double lineWidth(MetricsEntry& entry, const QString& text)
{
    // Remembered glyphs add up quicker than a text is found among many remembered whole
    // (and layouts that try many sizes meet most texts once): only what Qt measured is kept.
    if (const std::optional<double> width = addedUpWidth(entry, text))
        return *width;
    return remembered(entry.widths, text, [&] { return measureLine(entry, text) / kMeasureScale; });
}
std::unordered_map<FontKey, MetricsEntry, FontKeyHash>& metricsCache()
{
    static std::unordered_map<FontKey, MetricsEntry, FontKeyHash> cache;
    return cache;
}

// The entries of the cache by face (the sizes of one face measured so far).
std::unordered_map<QString, std::vector<const MetricsEntry*>>& entriesByFace()
{
    static std::unordered_map<QString, std::vector<const MetricsEntry*>> faces;
    return faces;
}

MetricsEntry& entryFor(const PageFont& f)
{
    // Layouts measure many captions in a few fonts in turn: each font asked for lately
    // keeps a slot picked by its size and style, looked at before the cache (a font that
    // falls on a taken slot takes it over).
    struct Recent {
        PageFont font;
        MetricsEntry* entry = nullptr;
        bool matches(const PageFont& asked) const
        {
            return entry && font.size == asked.size && font.bold == asked.bold && font.italic == asked.italic &&
                   sameText(font.name, asked.name);
        }
    };
    static std::array<Recent, 64> recent;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(f.size) ^
                               ((f.bold ? 1u : 0u) | (f.italic ? 2u : 0u) | (static_cast<std::uint64_t>(f.name.size()) << 2));
    Recent& mine = recent[(bits * 0x9E3779B97F4A7C15ull) >> 58];
    if (mine.matches(f))
        return *mine.entry;
    std::unordered_map<FontKey, MetricsEntry, FontKeyHash>& cache = metricsCache();
    const FontKey key = fontKey(f);
    auto it = cache.find(key);
    if (it == cache.end()) {
        if (cache.size() > 256) {
            cache.clear();
            entriesByFace().clear();
            recentRuns.clear();
            recent = {};
        }
        QFont font = measuringFont(f);
        font.setUnderline(false);
        it = cache.emplace(key, MetricsEntry{font, QFontMetricsF(font, measuringDevice()), faceKey(f), bigPixelSize(f.size)})
                 .first;
        MetricsEntry& made = it->second;
        made.ascent = made.metrics.ascent();
        made.descent = made.metrics.descent();
        made.shaping = &faceShaping(made.face);
        entriesByFace()[it->second.face].push_back(&it->second);
    }
    mine = {f, &it->second};
    return it->second;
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
    layOutParagraph(layout, wrapWidth * kMeasureScale);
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

Fixed lineEndOverhang(MetricsEntry& entry, char16_t c)
{
    auto it = entry.lineEnds.find(c);
    if (it != entry.lineEnds.end())
        return it->second;
    QTextLayout layout(QString(QChar(c)), entry.font, measuringDevice());
    layOutParagraph(layout, 1e7);
    const Fixed overhang = toFixed(layout.lineAt(0).naturalTextWidth()) - entry.glyphs.at(c).advance;
    return entry.lineEnds.emplace(c, overhang).first->second;
}

// The lines of a paragraph wrapped to a width from the glyph memory, as Qt lays them out:
// a line takes word after word while the words, the blanks between them and the overhang
// of the last word's last glyph fit the width; a word ends at a blank or where a line may
// break; a line that ends before a word leaves its trailing blanks out of its width and
// takes the overhang of the glyph just before that word (none after a blank); the last
// line takes the overhang of its last word. None where Qt would break inside a word, where
// a width is too close to the room to say, or where the memory does not serve.
std::optional<std::vector<TextLine>> wrapFromMemory(MetricsEntry& entry, const QString& para, double wrapWidth)
{
    if (entry.shaping->checking() || para.contains(QChar(0xa0)))
        return std::nullopt;
    const GlyphRun* laidOut = knownRun(entry, para);
    if (!laidOut) {
        ++entry.measuredWhole;
        return std::nullopt;
    }
    const GlyphRun& run = *laidOut;
    const qsizetype n = para.size();
    // Where each character starts along the paragraph, its advance carrying the kerning
    // with the next one.
    thread_local std::vector<Fixed> along;
    along.assign(std::size_t(n) + 1, 0);
    for (qsizetype i = 0; i < n; ++i)
        along[i + 1] = along[i] + run.glyphs[i]->advance + (i + 1 < n ? run.kerning[i] : 0);
    // Where a line may break, found once for each of the paragraphs wrapped lately: layouts
    // wrap a page's captions at size after size.
    thread_local RecentTexts<std::vector<char>, 64> recentBreaks;
    std::vector<char>* known = recentBreaks.find(para);
    if (!known) {
        known = &recentBreaks.add(para);
        known->assign(std::size_t(n) + 1, 0);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, para);
        for (qsizetype p = finder.toNextBoundary(); p > 0 && p < n; p = finder.toNextBoundary())
            (*known)[p] = 1;
    }
    const std::vector<char>& breakBefore = *known;
    const auto blank = [&](qsizetype i) { return para[i] == QLatin1Char(' '); };
    const auto overhang = [&](qsizetype i) { return lineEndOverhang(entry, para[i].unicode()); };
    const double room = wrapWidth * kMeasureScale * 64;
    const auto width = [](Fixed w) { return fromFixed(w) / kMeasureScale; };

    std::vector<TextLine> out;
    qsizetype lineStart = 0;
    qsizetype lineEnd = -1;  // the end of the line's last word so far, none yet
    qsizetype i = 0;
    for (;;) {
        const qsizetype blanks = i;
        while (i < n && blank(i))
            ++i;
        // Qt counts blanks wider than the whole line as only the line's width.
        if (double(along[i] - along[blanks]) >= room - 2)
            return std::nullopt;
        if (i == n)
            break;
        const qsizetype wordStart = i;
        do
            ++i;
        while (i < n && !blank(i) && !breakBefore[i]);
        const double need = double(along[i] - along[lineStart] + overhang(i - 1));
        if (std::abs(need - room) < 2)
            return std::nullopt;
        if (lineEnd < 0) {
            if (need > room)
                return std::nullopt;
        } else if (need > room) {
            const Fixed bearing = blank(wordStart - 1) ? 0 : overhang(wordStart - 1);
            out.push_back({para.mid(lineStart, lineEnd - lineStart), width(along[lineEnd] - along[lineStart] + bearing),
                           lineStart});
            lineStart = wordStart;
            lineEnd = -1;
            i = wordStart;
            continue;
        }
        lineEnd = i;
    }
    if (lineEnd < 0)
        return std::nullopt;
    // The blanks that end the paragraph count in its last line when they fit in it; after
    // blanks no overhang counts.
    const Fixed words = along[lineEnd] - along[lineStart] + (lineEnd < n ? 0 : overhang(lineEnd - 1));
    const Fixed withBlanks = words + along[n] - along[lineEnd];
    if (withBlanks != words && std::abs(double(withBlanks) - room) < 2)
        return std::nullopt;
    out.push_back({para.mid(lineStart), width(double(withBlanks) > room ? words : withBlanks), lineStart});
    return out;
}

// Whether a line holds punctuation and nothing else but blanks.
bool onlyPunctuation(const QString& line)
{
    bool mark = false;
    for (const QChar c : line) {
        if (c.isPunct())
            mark = true;
        else if (!c.isSpace())
            return false;
    }
    return mark;
}

// A wrapped line of nothing but punctuation (the "?" of "What time will it be in 3 hr 3 min
// ?") reads as cut off from its sentence: the last word of the line above comes down to it,
// more words while that word is punctuation too, where the line above keeps a word and the
// line it comes down to still fits the width. A word wider than the width keeps the mark
// alone.
void keepPunctuationWithItsWord(MetricsEntry& entry, const QString& para, double wrapWidth, std::vector<TextLine>& lines)
{
    if (lines.size() < 2 ||
        std::none_of(lines.begin() + 1, lines.end(), [](const TextLine& l) { return onlyPunctuation(l.text); }))
        return;
    // Where each line starts in the paragraph: a soft break leaves the blanks at the break
    // out of both lines.
    std::vector<qsizetype> starts;
    qsizetype pos = 0;
    for (const TextLine& line : lines) {
        const qsizetype start = line.start >= 0 ? line.start : para.indexOf(line.text, pos);
        if (start < 0)
            return;
        starts.push_back(start);
        pos = start + line.text.size();
    }
    const auto chopBlanks = [](QString text) {
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        return text;
    };
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (!onlyPunctuation(lines[k].text))
            continue;
        const QString& above = lines[k - 1].text;
        const qsizetype end = starts[k] + lines[k].text.size();
        QString head = above, moved;
        qsizetype movedStart = -1;
        do {
            const qsizetype blank = head.lastIndexOf(QLatin1Char(' '));
            if (blank < 0)
                break;
            movedStart = starts[k - 1] + blank + 1;
            head = chopBlanks(head.left(blank));
            moved = para.mid(movedStart, end - movedStart);
        } while (!head.isEmpty() && onlyPunctuation(moved.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty)));
        if (movedStart < 0 || head.isEmpty())
            continue;
        // The last line keeps the blanks that end the paragraph in its width where they fit.
        double width = lineWidth(entry, chopBlanks(moved));
        if (k + 1 == lines.size() && chopBlanks(moved) != moved && lineWidth(entry, moved) <= wrapWidth)
            width = lineWidth(entry, moved);
        if (width > wrapWidth)
            continue;
        const bool placed = lines[k].start >= 0;
        lines[k - 1] = {head, lineWidth(entry, head), placed ? starts[k - 1] : -1};
        lines[k] = {moved, width, placed ? movedStart : -1};
        starts[k] = movedStart;
    }
}

std::vector<TextLine> wrappedParagraph(MetricsEntry& entry, const QString& para, double wrapWidth);

// A number at the end of a line whose unit starts the next ("... 17 hr 46" over "min ?")
// reads as a bare number: the number comes down to its unit, where the line above keeps a
// word that is not punctuation alone, and the rest of the paragraph is wrapped again from
// the number on. A number alone on its line keeps it, and so does one too wide to share a
// line with its unit.
void keepNumbersWithTheirUnits(MetricsEntry& entry, const QString& para, double wrapWidth, std::vector<TextLine>& lines)
{
    std::size_t k = 1;
    while (k < lines.size() && !breakPartsNumberFromUnit(lines[k - 1].text, lines[k].text))
        ++k;
    if (k == lines.size())
        return;
    // Where the line above starts in the paragraph, and where its last word does.
    qsizetype pos = 0;
    for (std::size_t j = 0; j < k; ++j) {
        const qsizetype start = lines[j].start >= 0 ? lines[j].start : para.indexOf(lines[j].text, pos);
        if (start < 0)
            return;
        pos = start + lines[j].text.size();
    }
    const QString& above = lines[k - 1].text;
    const qsizetype blank = above.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return;
    QString head = above.left(blank);
    while (!head.isEmpty() && head.back().isSpace())
        head.chop(1);
    if (head.isEmpty() || onlyPunctuation(head))
        return;
    const qsizetype aboveStart = pos - above.size();
    const qsizetype numberStart = aboveStart + blank + 1;
    const bool placed = lines[k - 1].start >= 0;
    std::vector<TextLine> rest = wrappedParagraph(entry, para.mid(numberStart), wrapWidth);
    if (rest.size() > 1 && breakPartsNumberFromUnit(rest[0].text, rest[1].text))
        return;
    lines.resize(k);
    lines[k - 1] = {head, lineWidth(entry, head), placed ? aboveStart : -1};
    for (TextLine& line : rest) {
        line.start = placed && line.start >= 0 ? line.start + numberStart : -1;
        lines.push_back(std::move(line));
    }
}

// The same, from the glyph memory where it serves (as for widths, wrapped again rather than
// kept), or by Qt, remembered per font, text and width; no line of punctuation alone and no
// number parted from its unit.
std::vector<TextLine> wrappedParagraph(MetricsEntry& entry, const QString& para, double wrapWidth)
{
    std::vector<TextLine> lines;
    if (std::optional<std::vector<TextLine>> fromMemory = wrapFromMemory(entry, para, wrapWidth))
        lines = std::move(*fromMemory);
    else
        lines = remembered(entry.wraps, WrapKey{para, wrapWidth}, [&] { return wrapParagraph(entry, para, wrapWidth); });
    keepPunctuationWithItsWord(entry, para, wrapWidth, lines);
    keepNumbersWithTheirUnits(entry, para, wrapWidth, lines);
    return lines;
}

}  // namespace

bool breakPartsNumberFromUnit(const QString& upper, const QString& lower)
{
    // The last word above: a sign or a currency symbol, then figures with the marks that
    // group them or part the whole from the fraction, figures at both ends.
    QStringView number = QStringView(upper).trimmed();
    number = number.mid(number.lastIndexOf(QLatin1Char(' ')) + 1);
    while (!number.isEmpty() && (number.front() == QLatin1Char('-') || number.front() == QLatin1Char('+') ||
                                 number.front() == QChar(0x2212) || number.front().category() == QChar::Symbol_Currency))
        number = number.mid(1);
    if (number.isEmpty() || !number.front().isDigit() || !number.back().isDigit())
        return false;
    for (const QChar c : number)
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('.') && c != QLatin1Char('\'') &&
            c != QLatin1Char('/') && c != QLatin1Char(':'))
            return false;
    // The first word below: a unit written short, with a power after it or a degree sign
    // before it, and punctuation after them.
    QStringView unit = QStringView(lower).trimmed();
    if (const qsizetype blank = unit.indexOf(QLatin1Char(' ')); blank >= 0)
        unit = unit.left(blank);
    while (!unit.isEmpty() && unit.back().isPunct())
        unit.chop(1);
    if (!unit.isEmpty() && (unit.back() == QChar(0xb2) || unit.back() == QChar(0xb3)))
        unit.chop(1);
    const bool degrees = !unit.isEmpty() && (unit.front() == QChar(0xb0) || unit.front() == QChar(0xba));
    if (degrees)
        unit = unit.mid(1);
    // Time, metric and US lengths, masses and capacities, areas and volumes, and the marks
    // of the day.
    static const QSet<QString> units = {
        QStringLiteral("hr"),  QStringLiteral("h"),   QStringLiteral("min"), QStringLiteral("sec"), QStringLiteral("s"),
        QStringLiteral("ms"),  QStringLiteral("AM"),  QStringLiteral("PM"),  QStringLiteral("am"),  QStringLiteral("pm"),
        QStringLiteral("mm"),  QStringLiteral("cm"),  QStringLiteral("dm"),  QStringLiteral("m"),   QStringLiteral("dam"),
        QStringLiteral("hm"),  QStringLiteral("km"),  QStringLiteral("mg"),  QStringLiteral("cg"),  QStringLiteral("dg"),
        QStringLiteral("g"),   QStringLiteral("dag"), QStringLiteral("hg"),  QStringLiteral("kg"),  QStringLiteral("t"),
        QStringLiteral("mL"),  QStringLiteral("cL"),  QStringLiteral("dL"),  QStringLiteral("L"),   QStringLiteral("daL"),
        QStringLiteral("hL"),  QStringLiteral("kL"),  QStringLiteral("ml"),  QStringLiteral("cl"),  QStringLiteral("dl"),
        QStringLiteral("l"),   QStringLiteral("kl"),  QStringLiteral("in"),  QStringLiteral("ft"),  QStringLiteral("yd"),
        QStringLiteral("rd"),  QStringLiteral("mi"),  QStringLiteral("oz"),  QStringLiteral("lb"),  QStringLiteral("lbs"),
        QStringLiteral("tn"),  QStringLiteral("c"),   QStringLiteral("pt"),  QStringLiteral("qt"),  QStringLiteral("gal"),
        QStringLiteral("pk"),  QStringLiteral("bu"),  QStringLiteral("tsp"), QStringLiteral("tbsp"), QStringLiteral("fl"),
        QStringLiteral("liq"), QStringLiteral("dry"), QStringLiteral("sq"),  QStringLiteral("cu"),  QStringLiteral("ha"),
        QStringLiteral("ac"),
    };
    if (degrees)
        return unit.isEmpty() || unit == QLatin1String("C") || unit == QLatin1String("F");
    return units.contains(unit.toString());
}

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
    const MetricsEntry& entry = entryFor(font);
    return (entry.ascent + entry.descent) / kMeasureScale;
}

double fontAscent(const PageFont& font)
{
    return entryFor(font).ascent / kMeasureScale;
}

// The ink of glyphs measured in the big font, in page units from the line's top left.
static QRectF inkOnPage(const QRectF& glyphs, const MetricsEntry& entry)
{
    return QRectF(glyphs.left() / kMeasureScale, entry.ascent / kMeasureScale + glyphs.top() / kMeasureScale,
                  glyphs.width() / kMeasureScale, glyphs.height() / kMeasureScale);
}

QRectF textInk(const QString& text, const PageFont& font)
{
    return inkOnPage(measuredInk(text, font), entryFor(font));
}

QPainterPath textOutline(const QString& text, const PageFont& font)
{
    QPainterPath glyphs;
    glyphs.addText(0, entryFor(font).ascent, measuringFont(font), text);
    return QTransform::fromScale(1 / kMeasureScale, 1 / kMeasureScale).map(glyphs);
}

QRectF lineInk(const QString& text, const TextLine& line, const PageFont& font)
{
    MetricsEntry& entry = entryFor(font);
    // The paragraph's run holds the line's glyphs and the kerning between them.
    const qsizetype n = line.text.size();
    if (line.start >= 0 && n > 0 && !entry.shaping->checking()) {
        if (const GlyphRun* run = knownRun(entry, text); run && line.start + n <= qsizetype(run->glyphs.size())) {
            const std::span<const KnownGlyph* const> glyphs(run->glyphs.data() + line.start, std::size_t(n));
            if (std::all_of(glyphs.begin(), glyphs.end(), [&](const KnownGlyph* g) { return knowInk(entry, *g); }))
                return inkOnPage(inkFromGlyphs(glyphs, {run->kerning.data() + line.start, std::size_t(n - 1)}), entry);
        }
    }
    return textInk(line.text, font);
}

std::vector<TextLine> wrapText(const QString& text, const PageFont& font, double wrapWidth)
{
    std::vector<TextLine> out;
    MetricsEntry& entry = entryFor(font);
    auto add = [&](const QString& para) {
        if (wrapWidth <= 0 || para.isEmpty()) {
            out.push_back({para, para.isEmpty() ? 0.0 : lineWidth(entry, para)});
            return;
        }
        const std::vector<TextLine> lines = wrappedParagraph(entry, para, wrapWidth);
        out.insert(out.end(), lines.begin(), lines.end());
    };
    // Most captions are one paragraph: they are not split, and their lines keep where they
    // start in the caption.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        add(text);
        if (wrapWidth <= 0 || text.isEmpty())
            out.front().start = 0;
        return out;
    }
    for (const QString& para : paragraphs(text))
        add(para);
    for (TextLine& line : out)
        line.start = -1;
    return out;
}

TextExtent measureText(const QString& text, const PageFont& font, double wrapWidth)
{
    return extentOf(wrapText(text, font, wrapWidth), font);
}

TextExtent extentOf(const std::vector<TextLine>& lines, const PageFont& font)
{
    TextExtent ext;
    for (const TextLine& l : lines)
        ext.width = std::max(ext.width, l.width);
    ext.lines = static_cast<int>(lines.size());
    ext.height = ext.lines * lineHeight(font);
    return ext;
}

QRectF measuredInk(const QString& text, const PageFont& font)
{
    MetricsEntry& entry = entryFor(font);
    // As for widths: only what Qt measured is kept.
    thread_local GlyphRun run;
    if (!entry.shaping->checking() && inkRunFromMemory(entry, text, run))
        return inkFromGlyphs(run.glyphs, run.kerning);
    return remembered(entry.inks, text, [&] { return measureInk(entry, text); });
}

bool textSurelyWider(const QString& text, const PageFont& font, double room)
{
    if (text.isEmpty())
        return false;
    // Found from the glyph memory at once, or known in this font: certain either way.
    MetricsEntry& entry = entryFor(font);
    if (const std::optional<double> width = addedUpWidth(entry, text))
        return *width > room;
    if (const auto known = entry.widths.find(text); known != entry.widths.end())
        return known->second > room;
    const auto face = entriesByFace().find(faceKey(font));
    if (face == entriesByFace().end())
        return false;
    const int pixels = bigPixelSize(font.size);
    // Each glyph's advance (and each kerning) is rounded to a 64th of a pixel of the big
    // font at either size; a whole pixel a character covers that many times over.
    const double rounding = (static_cast<double>(text.size()) + 1) / kMeasureScale;
    for (const MetricsEntry* entry : face->second) {
        if (entry->pixelSize == pixels)
            continue;
        const auto it = entry->widths.find(text);
        if (it == entry->widths.end())
            continue;
        const double ratio = static_cast<double>(pixels) / entry->pixelSize;
        if ((it->second - rounding) * ratio - rounding > room)
            return true;
    }
    return false;
}

int hardLineCount(const QString& text)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return 1;
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const int brk = hardBreakAt(text, i)) {
            ++lines;
            i += brk - 1;
        }
    }
    return lines;
}

double unwrappedHeight(const QString& text, const PageFont& font)
{
    return hardLineCount(text) * lineHeight(font);
}

void forgetMeasuredTexts()
{
    for (auto& [key, entry] : metricsCache()) {
        entry.widths.clear();
        entry.wraps.clear();
        entry.inks.clear();
    }
    recentRuns.clear();
}

}  // namespace tv
