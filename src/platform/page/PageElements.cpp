/*
 * Holds the state of the page's elements (labels, text boxes, lines, shapes, pictures and boxes
 * drawn on) and reads picture files for them. Label setters don't measure the new layout: fit()
 * marks the size as waiting, and width(), height() or an ink query works it out from a one-entry
 * memo of wrapped lines. The copyOwnTo methods carry each class's own fields, and kept() and
 * restore() build on them to take a snapshot and put it back. Image holds either pixels or a
 * vector drawing, both from ReadPictureFile, which shares recently read metafiles through a store
 * guarded by a mutex.
 */
#include "platform/page/PageElements.h"

#include "platform/page/Metafile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <algorithm>
#include <deque>
#include <cmath>
#include <utility>

namespace tv {

// ---- TextElement -------------------------------------------------------------------

void TextElement::setFont(const PageFont& f)
{
    // An equal font stops here, so it causes neither fontChanged() nor changed(). Otherwise
    // fontChanged() runs first, so that what it adjusts is in place when the change is announced.
    if (f == m_font)
        return;
    m_font = f;
    fontChanged();
    changed();
}

// These setters each alter one field in a copy of the font and hand it to setFont, so the
// comparison and both notifications stay in one place.
void TextElement::setFontName(const QString& v) { PageFont f = m_font; f.name = v; setFont(f); }
void TextElement::setFontSize(double v) { PageFont f = m_font; f.size = v; setFont(f); }
void TextElement::setFontBold(bool v) { PageFont f = m_font; f.bold = v; setFont(f); }
void TextElement::setFontItalic(bool v) { PageFont f = m_font; f.italic = v; setFont(f); }
void TextElement::setFontUnderline(bool v) { PageFont f = m_font; f.underline = v; setFont(f); }
void TextElement::setFontCharset(int v) { PageFont f = m_font; f.charset = v; setFont(f); }

void TextElement::setForeColor(VbColor c) { store(m_foreColor, c); }
void TextElement::setBackColor(VbColor c) { store(m_backColor, c); }
void TextElement::setBorderStyle(BorderStyle s) { store(m_borderStyle, s); }

// Writes the fields directly, without fontChanged() or changed() on the other element; the caller
// announces the change where that is needed, as restore() does.
void TextElement::copyTextPropertiesTo(TextElement& other) const
{
    other.m_font = m_font;
    other.m_foreColor = m_foreColor;
    other.m_backColor = m_backColor;
    other.m_borderStyle = m_borderStyle;
}

// ---- Page elements -----------------------------------------------------------------

std::unique_ptr<PageElement> PageElement::kept() const
{
    // The copy stays owned by the unique_ptr until both copy steps are done, so it is freed if one
    // of them throws; only then does ownership pass to the pointer of the derived type.
    std::unique_ptr<Element> copy = cloneForLoad();
    auto* page = static_cast<PageElement*>(copy.get());
    copyOwnTo(*page, true);
    copyCommonTo(*page);
    copy.release();
    return std::unique_ptr<PageElement>(page);
}

// The snapshot must come from an element of the same class, because copyOwnTo casts its target
// without a check. The change is announced once, after all fields are back.
void PageElement::restore(const PageElement& kept)
{
    kept.copyOwnTo(*this, true);
    kept.copyCommonTo(*this);
    changed();
}

// ---- Label -------------------------------------------------------------------------

Label::Label() = default;

std::unique_ptr<Element> Label::cloneForLoad() const { return loadedCopy(*this); }

void Label::copyOwnTo(PageElement& other, bool) const
{
    auto& o = static_cast<Label&>(other);
    copyTextPropertiesTo(o);
    o.m_caption = m_caption;
    o.m_autoSize = m_autoSize;
    o.m_wordWrap = m_wordWrap;
    o.m_alignment = m_alignment;
    o.m_backStyle = m_backStyle;
    o.m_toolTip = m_toolTip;
    // The waiting flags go along with the rest: without them the copy would take a size not yet
    // measured for a final one.
    o.m_widthWaits = m_widthWaits;
    o.m_heightWaits = m_heightWaits;
}

// Only marks what has to be measured, so several changes in a row cost one measurement. With word
// wrap the width is given and just the height waits; without it both follow from the caption.
void Label::fit()
{
    if (!m_autoSize)
        return;
    m_widthWaits = !m_wordWrap;
    m_heightWaits = true;
}

// Const because width() and height() call it; the cast lets it store the size they are about to
// return. It doesn't call changed() itself.
void Label::measure() const
{
    auto* self = const_cast<Label*>(this);
    if (m_wordWrap) {
        // Reads the stored width through Element, since Label::width() may itself call measure().
        // The lower bound keeps a width of 0 from reaching linesAt(), where 0 stands for no
        // wrapping.
        const double w = Element::width();
        self->storeSize(w, extentOf(linesAt(std::max(w, 1e-6)).lines, m_font).height);
    } else {
        const TextExtent ext = extentOf(linesAt(0).lines, m_font);
        self->storeSize(ext.width, ext.height);
    }
    m_widthWaits = m_heightWaits = false;
}

// The memo holds one layout, keyed by caption, font and wrap width. The reference returned is
// overwritten by the next call with a different key, so don't hold it across a change of the
// label. A new layout also drops the ink boxes, which inkPlaces() then works out again.
const Label::LinesMemo& Label::linesAt(double wrap) const
{
    LinesMemo& memo = m_lines;
    if (!memo.valid || memo.wrapWidth != wrap || !sameText(memo.caption, m_caption) || !(memo.font == m_font))
        memo = {m_caption, m_font, wrap, wrapText(m_caption, m_font, wrap), {}, true};
    return memo;
}

double Label::width() const
{
    if (m_widthWaits)
        measure();
    return Element::width();
}

double Label::height() const
{
    // Without word wrap only the height is settled here: the old stored width is written back as
    // it was and m_widthWaits stays set, so that width() still measures when it is asked.
    if (m_heightWaits) {
        if (m_wordWrap) {
            measure();
        } else {
            // One line a paragraph: the height needs no measuring of the caption.
            const_cast<Label*>(this)->storeSize(Element::width(), unwrappedHeight(m_caption, m_font));
            m_heightWaits = false;
        }
    }
    return Element::height();
}

void Label::setCaption(const QString& c)
{
    if (c == m_caption)
        return;
    m_caption = c;
    fit();
    changed();
}

void Label::setAutoSize(bool v)
{
    if (v == m_autoSize)
        return;
    // Turned off, the label keeps the size AutoSize gave it.
    if (!v && (m_widthWaits || m_heightWaits))
        measure();
    m_autoSize = v;
    // When AutoSize goes off, fit() returns at once and the flags measure() cleared stay clear, so
    // the size is fixed from here on.
    fit();
    changed();
}

void Label::setWordWrap(bool v)
{
    if (v == m_wordWrap)
        return;
    // Wrapping starts from the width the caption has unwrapped.
    if (v && m_widthWaits)
        measure();
    // Set only after the measuring above, because measure() chooses its branch by m_wordWrap and
    // would otherwise wrap to the old stored width.
    m_wordWrap = v;
    fit();
    changed();
}

void Label::setAlignment(Alignment a) { store(m_alignment, a); }
void Label::setBackStyle(BackStyle s) { store(m_backStyle, s); }

void Label::setWidth(double v)
{
    // Unchanged, the stored width and what AutoSize left waiting stay right as they are.
    if (v == Element::width())
        return;
    // A size still waiting to be measured is measured again after the change anyway.
    storeSize(v, Element::height());
    // With AutoSize and word wrap the new width stays and the height is measured to match. With
    // AutoSize alone the width given here lasts only until the next measurement.
    fit();
    changed();
}

void Label::setHeight(double v)
{
    if (v == Element::height())
        return;
    // Takes the width from Element so that nothing is measured here. With AutoSize on, the height
    // given is replaced the next time height() is asked.
    storeSize(Element::width(), v);
    fit();
    changed();
}

bool Label::widerThan(double room) const
{
    // A shortcut for a one-paragraph caption whose width is still waiting: if the text is surely
    // wider, the answer needs no layout. A false from textSurelyWider settles nothing, so the
    // exact width is then compared.
    if (m_widthWaits && !m_caption.contains(QLatin1Char('\n')) && !m_caption.contains(QLatin1Char('\r'))
        && textSurelyWider(m_caption, m_font, room))
        return true;
    return width() > room;
}

void Label::wrapToWidth(double width)
{
    if (m_wordWrap && width == Element::width())
        return;
    // Set directly rather than through setWordWrap(), which could first measure the unwrapped
    // width only for it to be replaced on the next line. This way there is also a single
    // changed().
    m_wordWrap = true;
    storeSize(width, Element::height());
    fit();
    changed();
}

double Label::wrapWidth() const
{
    // An auto-sized label without word wrap is exactly as wide as its widest line:
    // wrapping it to that width could only break a line on a rounding difference.
    if (m_autoSize && !m_wordWrap)
        return 0;
    // A label without AutoSize wraps to its width even when word wrap is off. The lower bound
    // keeps a label of no width from returning 0, which would mean no wrapping at all.
    return std::max(width(), 1e-6);
}

QRectF Label::ink() const
{
    return inkAt(left(), top());
}

QRectF Label::inkAt(double left, double top) const
{
    return inkPlaces().at(left, top);
}

Label::InkPlaces Label::inkPlaces() const
{
    const PageFont& f = font();
    // Measured first: measuring may lay the lines out again.
    const double boxWidth = width();
    const LinesMemo& memo = linesAt(wrapWidth());
    // Ink boxes are worked out once per layout, one for each line in the same order, since at()
    // uses one index for both lists. The push goes through m_lines, the same object as memo,
    // because memo is a const reference.
    if (memo.inks.empty()) {
        for (const TextLine& line : memo.lines) {
            const bool blank = std::all_of(line.text.begin(), line.text.end(), [](QChar c) { return c.isSpace(); });
            m_lines.inks.push_back({blank ? QRectF() : lineInk(memo.caption, line, f), blank});
        }
    }
    InkPlaces places;
    // The places point into the label's memo: use them before the label is laid out again, and not
    // beyond its life.
    places.m_memo = &memo;
    places.m_boxWidth = boxWidth;
    places.m_pitch = lineHeight(f);
    places.m_alignment = m_alignment;
    return places;
}

QRectF Label::InkPlaces::at(double left, double top) const
{
    QRectF box;
    double y = top;
    for (std::size_t k = 0; k < m_memo->lines.size(); ++k) {
        const InkLine& line = m_memo->inks[k];
        const double lineWidth = m_memo->lines[k].width;
        double x = left;
        if (m_alignment == Alignment::Right)
            x += m_boxWidth - lineWidth;
        else if (m_alignment == Alignment::Center)
            x += (m_boxWidth - lineWidth) / 2;
        if (!line.blank)
            box = box.united(line.ink.translated(x, y));
        // A blank line adds nothing to the box but still takes its line height, so the lines below
        // it keep their places.
        y += m_pitch;
    }
    // With no ink at all the result is an empty rectangle at the label's corner, so callers still
    // get a position.
    return box.isNull() ? QRectF(left, top, 0, 0) : box;
}

std::vector<TextLine> Label::lines() const
{
    return linesAt(wrapWidth()).lines;
}

int Label::lineCount() const { return static_cast<int>(linesAt(wrapWidth()).lines.size()); }

double Label::widestLine() const
{
    double widest = 0;
    for (const TextLine& line : linesAt(wrapWidth()).lines)
        widest = std::max(widest, line.width);
    return widest;
}

// ---- PageTextBox -------------------------------------------------------------------

PageTextBox::PageTextBox()
{
    m_borderStyle = BorderStyle::FixedSingle;
}

std::unique_ptr<Element> PageTextBox::cloneForLoad() const { return loadedCopy(*this); }

void PageTextBox::copyOwnTo(PageElement& other, bool) const
{
    auto& o = static_cast<PageTextBox&>(other);
    copyTextPropertiesTo(o);
    o.m_text = m_text;
}

void PageTextBox::setText(const QString& t) { store(m_text, t); }

// ---- Line and shape pen ---------------------------------------------------------------

void OutlinedElement::setBorderWidth(int w) { m_borderWidth = std::max(w, 1); changed(); }
void OutlinedElement::setBorderColor(VbColor c) { store(m_borderColor, c); }
void OutlinedElement::setBorderStyle(LineStyle s) { store(m_borderStyle, s); }

void OutlinedElement::copyOutlineTo(OutlinedElement& other) const
{
    other.m_borderWidth = m_borderWidth;
    other.m_borderColor = m_borderColor;
    other.m_borderStyle = m_borderStyle;
}

// ---- Line --------------------------------------------------------------------------

std::unique_ptr<Element> Line::cloneForLoad() const { return loadedCopy(*this); }

void Line::copyOwnTo(PageElement& other, bool) const
{
    auto& o = static_cast<Line&>(other);
    o.m_x1 = m_x1;
    o.m_y1 = m_y1;
    o.m_x2 = m_x2;
    o.m_y2 = m_y2;
    copyOutlineTo(o);
}

// The box follows from the end points: (50, 10) to (20, 40) gives left 20, top 10, width 30 and
// height 30. Which way the line slopes can't be told from the box, so the end points are what is
// stored and copied.
double Line::left() const { return std::min(m_x1, m_x2); }
double Line::top() const { return std::min(m_y1, m_y2); }
double Line::width() const { return std::abs(m_x2 - m_x1); }
double Line::height() const { return std::abs(m_y2 - m_y1); }
void Line::setX1(double v) { store(m_x1, v); }
void Line::setY1(double v) { store(m_y1, v); }
void Line::setX2(double v) { store(m_x2, v); }
void Line::setY2(double v) { store(m_y2, v); }

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    // All four coordinates are in place before the one changed(), so a half-moved line is not
    // announced.
    if (x1 == m_x1 && y1 == m_y1 && x2 == m_x2 && y2 == m_y2)
        return;
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    changed();
}

// ---- Shape -------------------------------------------------------------------------

std::unique_ptr<Element> Shape::cloneForLoad() const { return loadedCopy(*this); }

void Shape::copyOwnTo(PageElement& other, bool) const
{
    auto& o = static_cast<Shape&>(other);
    o.m_shape = m_shape;
    copyOutlineTo(o);
    o.m_fillStyle = m_fillStyle;
    o.m_fillColor = m_fillColor;
    o.m_backStyle = m_backStyle;
    o.m_backColor = m_backColor;
}

void Shape::setShape(ShapeKind k) { store(m_shape, k); }
void Shape::setFillStyle(FillStyle s) { store(m_fillStyle, s); }
void Shape::setFillColor(VbColor c) { store(m_fillColor, c); }
void Shape::setBackStyle(BackStyle s) { store(m_backStyle, s); }
void Shape::setBackColor(VbColor c) { store(m_backColor, c); }

// Squares, circles and rounded squares take the shorter side and sit in the middle of the box: a
// box of 100 x 60 at (0, 0) gives a figure of 60 x 60 at (20, 0). Other kinds fill the box.
QRectF Shape::figureRect() const
{
    QRectF r(left(), top(), width(), height());
    if (m_shape == ShapeKind::Square || m_shape == ShapeKind::Circle || m_shape == ShapeKind::RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    return r;
}

// ---- Image -------------------------------------------------------------------------

std::unique_ptr<Element> Image::cloneForLoad() const { return loadedCopy(*this); }

void Image::copyOwnTo(PageElement& other, bool) const
{
    auto& o = static_cast<Image&>(other);
    o.m_picture = m_picture;
    o.m_vector = m_vector;
    o.m_path = m_path;
    o.m_stretch = m_stretch;
}

// The vector drawing takes precedence and already has its size in page units. Pixels count as 96
// to the inch and page units as 72, so 200 x 100 pixels give 150 x 75.
QSizeF Image::naturalSize() const
{
    if (m_vector)
        return m_vector->size();
    if (m_picture.isNull())
        return {0, 0};
    return {m_picture.width() * 0.75, m_picture.height() * 0.75};
}

// Does nothing for a stretched image or one without a picture, which keep their present size. It
// reads m_stretch and the picture, so callers set those first and call changed() afterwards.
void Image::takeNaturalSize()
{
    if (!m_stretch && hasPicture()) {
        const QSizeF s = naturalSize();
        storeSize(s.width(), s.height());
    }
}

namespace {

// The metafiles last read, by path and contents. The picture chooser, the header editor and
// the page each read the picture the teacher picked; a large drawing is read once, and read
// again only when the file changes.
struct KeptDrawing {
    QString path;
    QByteArray hash;
    PictureRef drawing;
};
// Guards keptMetafiles, which is reached only through the two functions below; each holds the lock
// for its whole body.
QMutex keptMetafilesMutex;
std::deque<KeptDrawing> keptMetafiles;

// The note a picture read from a JPEG file carries (IsLossyPicture).
const QString kLossyPictureKey = QStringLiteral("TallyvaleLossy");

// Both path and hash must match, so a file whose contents changed under the same path is not found
// and gets read again.
PictureRef KeptMetafile(const QString& path, const QByteArray& hash)
{
    const QMutexLocker lock(&keptMetafilesMutex);
    for (const KeptDrawing& k : keptMetafiles)
        if (k.path == path && k.hash == hash)
            return k.drawing;
    return nullptr;
}

void KeepMetafile(const QString& path, const QByteArray& hash, PictureRef drawing)
{
    const QMutexLocker lock(&keptMetafilesMutex);
    // The older entry for this path goes first, so reading a changed file again replaces its own
    // drawing and doesn't push out the other one. Past that, the entry added earliest is dropped;
    // a lookup doesn't renew an entry's place.
    std::erase_if(keptMetafiles, [&](const KeptDrawing& k) { return k.path == path; });
    // Two: the picture on the page and the one chosen in its place; a large drawing takes
    // tens of megabytes.
    if (keptMetafiles.size() >= 2)
        keptMetafiles.pop_front();
    keptMetafiles.push_back({path, hash, std::move(drawing)});
}

}  // namespace

PictureFileRead ReadPictureFile(const QString& path)
{
    PictureFileRead read;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return read;
    // From here every early return reports Unreadable with a reason; Ok is set only once a picture
    // is in hand. A missing file or empty path has already returned with the default status and no
    // reason.
    read.status = PictureFileRead::Unreadable;
    if (info.isDir()) {
        read.reason = QStringLiteral("It is a folder, not a picture file.");
        return read;
    }
    if (!info.isFile() || !info.isReadable()) {
        read.reason = QStringLiteral("The file cannot be opened.");
        return read;
    }
    if (info.size() == 0) {
        read.reason = QStringLiteral("The file is empty.");
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.reason = QStringLiteral("The file cannot be opened.");
        return read;
    }
    // peek() leaves the read position at the start, so readAll() below still gets the whole file.
    if (LooksLikeMetafile(file.peek(22))) {
        // A metafile is read whole (after its size is checked) and drawn as vectors.
        if (info.size() > wmflimits::kFileBytes) {
            read.reason = MetafileTooLargeReason();
            return read;
        }
        const QByteArray bytes = file.readAll();
        // The hash covers the contents, so the file is read on each call; what the store saves is
        // checking and decoding its records.
        const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
        read.drawing = KeptMetafile(path, hash);
        if (!read.drawing) {
            // The lock is not held while the file is decoded. Two threads may therefore read the
            // same metafile at once, and the later KeepMetafile replaces the earlier entry.
            MetafileRead metafile = ReadMetafile(bytes, path);
            if (!metafile.drawing) {
                // A failure is not kept, so the next request for the file tries again.
                read.reason = metafile.reason;
                return read;
            }
            read.drawing = std::move(metafile.drawing);
            KeepMetafile(path, hash, read.drawing);
        }
        read.status = PictureFileRead::Ok;
        return read;
    }
    file.close();
    QImageReader reader(path);
    // Turns the picture as its orientation data asks. The size checked below is the one before
    // turning, but a quarter turn leaves the number of pixels the same.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Checked before read(), so an oversized picture is refused without being decoded. The product
    // is taken in 64 bits: 50000 x 50000 is 2.5 billion, more than a 32-bit int holds.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels) {
        read.reason = PictureTooLargeReason(size.width(), size.height());
        return read;
    }
    const bool lossy = reader.format() == "jpeg";
    read.image = reader.read();
    if (read.image.isNull()) {
        read.reason = QStringLiteral("The file is damaged or holds no picture the program can read.");
        return read;
    }
    if (lossy)
        read.image.setText(kLossyPictureKey, QStringLiteral("1"));
    read.status = PictureFileRead::Ok;
    return read;
}

// The note travels inside the image as text, so it stays with copies of the QImage. A picture
// without the note counts as not lossy.
bool IsLossyPicture(const QImage& picture) { return !picture.text(kLossyPictureKey).isEmpty(); }

QString PictureTooLargeReason(qint64 width, qint64 height)
{
    return QStringLiteral("The picture is %1 x %2 pixels, more than the program reads (%3 million pixels).")
        .arg(width)
        .arg(height)
        .arg(kMaxPicturePixels / 1000000);
}

QSizeF PictureFileRead::naturalSize() const
{
    if (drawing)
        return drawing->size();
    return QSizeF(image.size()) * 0.75;
}

// A drawing is rendered afresh at the size asked for, while pixels are scaled to it exactly. The
// proportions are not kept for pixels, so the caller chooses a size that fits them.
QImage PictureFileRead::render(QSize size) const
{
    if (drawing)
        return drawing->render(size.width(), size.height());
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PictureFileRead Image::loadPicture(const QString& path)
{
    PictureFileRead read = ReadPictureFile(path);
    // The pixels move into the element, so the result returned has an empty image; its status,
    // reason and drawing remain. After a failed read both picture members end up empty: the
    // earlier picture is gone, though m_path names the file asked for.
    m_picture = std::exchange(read.image, QImage());
    m_vector = read.drawing;
    m_path = path;
    takeNaturalSize();
    changed();
    return read;
}

void Image::setPictureOf(const Image& other)
{
    m_picture = other.m_picture;
    m_vector = other.m_vector;
    // The other image's path is not taken over, even when its picture was loaded from a file.
    m_path.clear();
    takeNaturalSize();
    changed();
}

void Image::setPicture(const QImage& img)
{
    m_picture = img;
    // The old drawing has to go, because naturalSize() would otherwise still answer with its size
    // instead of that of the new pixels.
    m_vector.reset();
    m_path.clear();
    takeNaturalSize();
    changed();
}

void Image::setVectorPicture(PictureRef picture)
{
    m_vector = std::move(picture);
    m_picture = QImage();
    m_path.clear();
    takeNaturalSize();
    changed();
}

void Image::setStretch(bool v)
{
    m_stretch = v;
    // Turning stretch off brings the element back to the picture's natural size; turning it on
    // leaves the size as it is.
    takeNaturalSize();
    changed();
}

// ---- PictureBox --------------------------------------------------------------------

std::unique_ptr<Element> PictureBox::cloneForLoad() const { return loadedCopy(*this); }

void PictureBox::copyOwnTo(PageElement& other, bool drawn) const
{
    auto& o = static_cast<PictureBox&>(other);
    o.m_backColor = m_backColor;
    o.m_borderStyle = m_borderStyle;
    // With drawn false the target's own graphics are left untouched, not cleared. Snapshots pass
    // true, so kept() and restore() carry the drawing too.
    if (drawn)
        o.m_graphics = m_graphics;
}

void PictureBox::setBackColor(VbColor c) { store(m_backColor, c); }
void PictureBox::setBorderStyle(BorderStyle s) { store(m_borderStyle, s); }

// The draw methods below end here. Graphics are kept in the order they were added, and each one is
// announced on its own.
void PictureBox::addGraphic(const DrawnGraphic& g)
{
    m_graphics.push_back(g);
    changed();
}

void PictureBox::drawLine(double x1, double y1, double x2, double y2, VbColor color, int penWidth)
{
    DrawnGraphic g;
    g.kind = DrawnGraphic::Kind::Line;
    g.p1 = {x1, y1};
    g.p2 = {x2, y2};
    g.color = color;
    g.penWidth = penWidth;
    addGraphic(g);
}

void PictureBox::drawCircle(double cx, double cy, double radius, VbColor color, int penWidth)
{
    DrawnGraphic g;
    g.kind = DrawnGraphic::Kind::Ellipse;
    // The circle is kept as its bounding box: centre (50, 40) and radius 10 give a box of 20 x 20
    // at (40, 30).
    g.box = QRectF(cx - radius, cy - radius, 2 * radius, 2 * radius);
    g.color = color;
    g.penWidth = penWidth;
    addGraphic(g);
}

void PictureBox::drawArc(const QRectF& box, double startDeg, double sweepDeg, VbColor color, int penWidth)
{
    DrawnGraphic g;
    g.kind = DrawnGraphic::Kind::Arc;
    g.box = box;
    g.startAngle = startDeg;
    g.sweepAngle = sweepDeg;
    g.color = color;
    g.penWidth = penWidth;
    addGraphic(g);
}

void PictureBox::drawText(double x, double y, const QString& text, const PageFont& font, VbColor color)
{
    DrawnGraphic g;
    g.kind = DrawnGraphic::Kind::Text;
    g.p1 = {x, y};
    g.text = text;
    g.font = font;
    g.color = color;
    addGraphic(g);
}

// Removes only what was drawn; the back colour and border style stay.
void PictureBox::cls()
{
    m_graphics.clear();
    changed();
}

}  // namespace tv
