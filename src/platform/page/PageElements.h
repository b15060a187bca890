#pragma once
// Page elements: the plain model objects that the page canvas paints and the printer
// prints (labels, lines, shapes, images, picture boxes and text boxes drawn on the page).
// They are not widgets. Every property setter notifies the host (repaint hook).
//
// Colours are 0x00BBGGRR longs (red is 255); they become QColors only in PagePainter.
// Positions and sizes are in the units of the element's container (page units on the
// page, 36 to the inch of paper).

#include "platform/page/Element.h"
#include "platform/page/TextMetrics.h"
#include "platform/page/Pictures.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <vector>

namespace tv {

// Values as the classic controls number them (the files and the settings keep these).
enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class BackStyle { Transparent = 0, Opaque = 1 };
enum class BorderStyle { None = 0, FixedSingle = 1 };
// Pen styles of lines and shape borders.
enum class LineStyle { Transparent = 0, Solid = 1, Dash = 2, Dot = 3, DashDot = 4, DashDotDot = 5, InsideSolid = 6 };
enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
enum class FillStyle {
    Solid = 0, Transparent = 1, HorizontalLine = 2, VerticalLine = 3,
    UpwardDiagonal = 4, DownwardDiagonal = 5, Cross = 6, DiagonalCross = 7
};

inline constexpr VbColor kVbBlack = 0x000000;
inline constexpr VbColor kVbWhite = 0xFFFFFF;

// Base of every page element.
class PageElement : public Element {
public:
    bool isPageElement() const override { return true; }
    // A copy of the element as it stands: its own properties, its place, size, visibility
    // and tag, and what is drawn on it. restore() puts it back.
    std::unique_ptr<PageElement> kept() const;
    // Makes the element again what `kept` (from kept() of this element) holds.
    void restore(const PageElement& kept);

protected:
    // The kind's own properties copied into `other`, an element of the same kind: what Load
    // copies from the template, and with `drawn` also the graphics drawn on it by code.
    virtual void copyOwnTo(PageElement& other, bool drawn) const = 0;
    // What cloneForLoad gives for each kind: a new element of the kind with the own
    // properties of `source`, nothing drawn.
    template <class Kind>
    static std::unique_ptr<Element> loadedCopy(const Kind& source)
    {
        auto copy = std::make_unique<Kind>();
        static_cast<const PageElement&>(source).copyOwnTo(*copy, false);
        return copy;
    }
};

// Shared font and text colour of the text-bearing elements (Label, page TextBox).
class TextElement : public PageElement {
public:
    const PageFont& font() const { return m_font; }
    // Sets the whole font at once (one re-measure, one notification).
    void setFont(const PageFont& f);
    const QString& fontName() const { return m_font.name; }
    double fontSize() const { return m_font.size; }
    bool fontBold() const { return m_font.bold; }
    bool fontItalic() const { return m_font.italic; }
    bool fontUnderline() const { return m_font.underline; }
    int fontCharset() const { return m_font.charset; }
    void setFontName(const QString& v);
    void setFontSize(double v);
    void setFontBold(bool v);
    void setFontItalic(bool v);
    void setFontUnderline(bool v);
    void setFontCharset(int v);

    VbColor foreColor() const { return m_foreColor; }
    void setForeColor(VbColor c);
    VbColor backColor() const { return m_backColor; }
    void setBackColor(VbColor c);
    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle s);

protected:
    // Runs after the font changed, before the notification (labels re-fit here).
    virtual void fontChanged() {}
    void copyTextPropertiesTo(TextElement& other) const;

    PageFont m_font;
    VbColor m_foreColor = kVbBlack;
    VbColor m_backColor = kVbWhite;
    BorderStyle m_borderStyle = BorderStyle::None;
};

// A caption on the page. With AutoSize on, the width and height follow the caption and
// the font whenever either changes (layouts read them right after setting); with
// WordWrap on as well, the width stays and the height grows to the wrapped caption.
// Without AutoSize the caption is wrapped to the label's width when painted.
// An auto-sized label measures its caption when its size is next read, not at each
// change: a layout that sets a font, a caption and a wrap in turn measures once, and a
// size tried and given up unread costs nothing (the height of an unwrapped caption needs
// no measuring at all). What is read is what measuring at every change would give.
class Label : public TextElement {
public:
    Label();
    ElementKind kind() const override { return ElementKind::Label; }
    std::unique_ptr<Element> cloneForLoad() const override;

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& c);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool v);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool v);
    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment a);
    BackStyle backStyle() const { return m_backStyle; }
    void setBackStyle(BackStyle s);
    // The tip the page canvas shows while the mouse rests on the label (not saved in
    // worksheet files; loaded copies take the template's).
    const QString& toolTipText() const { return m_toolTip; }
    void setToolTipText(const QString& t) { m_toolTip = t; }

    // An auto-sized label keeps the size of its caption: a width set from code is kept
    // only with WordWrap on (then the height follows), a height set from code never.
    void setWidth(double v) override;
    void setHeight(double v) override;
    double width() const override;
    double height() const override;

    // width() > room, without measuring an auto-sized caption that is remembered wider than
    // the room at another size.
    bool widerThan(double room) const;
    // Word wrap on at the given width, as setWordWrap(true) then setWidth(width) give it; an
    // auto-sized label takes its height from the wrapped caption without measuring it
    // unwrapped first.
    void wrapToWidth(double width);

    // The caption as painted: the lines the label shows at its current width.
    std::vector<TextLine> lines() const;
    // The width of the widest of those lines, and how many there are.
    double widestLine() const;
    int lineCount() const;
    // The width the caption is wrapped to when painted (0: hard breaks only).
    double wrapWidth() const;
    // The tight box of the caption's glyphs on the page, every line as painted: what must
    // stand clear of other ink, narrower and lower than the label's box (a box at the
    // label's top left, without size, when nothing prints).
    QRectF ink() const;
    // The ink the label would have with its top left at (left, top).
    QRectF inkAt(double left, double top) const;
    class InkPlaces;
    // inkAt for place after place, with what does not depend on the place worked out once:
    // for a search that tries many places for the label. Valid while the label stays as
    // it is (caption, font, size and alignment).
    InkPlaces inkPlaces() const;

protected:
    void fontChanged() override { fit(); }

private:
    void fit();  // applies AutoSize to the stored size, when next read (no notification)
    void measure() const;  // measures what fit left waiting, now
    QString m_caption;
    // What fit left to measure: the width (AutoSize without WordWrap) and the height.
    mutable bool m_widthWaits = false;
    mutable bool m_heightWaits = false;
    // The lines last laid out, with what they were laid out for, and each line's ink once
    // asked for: measuring, painting and the layouts that try many sizes and places for a
    // label ask for the same lines in turn.
    struct InkLine {
        QRectF ink;  // about the line's own top left
        bool blank;
    };
    struct LinesMemo {
        QString caption;
        PageFont font;
        double wrapWidth = 0;
        std::vector<TextLine> lines;
        std::vector<InkLine> inks;  // empty until the ink is asked for
        bool valid = false;
    };
    // The caption's lines in the label's font at `wrap` (0: hard breaks only).
    const LinesMemo& linesAt(double wrap) const;
    mutable LinesMemo m_lines;

public:
    class InkPlaces {
    public:
        // The ink with the label's top left at (left, top): inkAt(left, top).
        QRectF at(double left, double top) const;

    private:
        friend class Label;
        const LinesMemo* m_memo = nullptr;  // the label's lines, their inks laid out
        double m_boxWidth = 0;
        double m_pitch = 0;
        Alignment m_alignment = Alignment::Left;
    };

private:
    bool m_autoSize = false;
    bool m_wordWrap = false;
    Alignment m_alignment = Alignment::Left;
    BackStyle m_backStyle = BackStyle::Transparent;
    QString m_toolTip;

protected:
    void copyOwnTo(PageElement& other, bool drawn) const override;
};

// A text box drawn on the page (not an input control: the option panel's text boxes are
// real widgets). Its text is painted from its left edge, one line per hard break.
class PageTextBox : public TextElement {
public:
    PageTextBox();
    ElementKind kind() const override { return ElementKind::PageTextBox; }
    std::unique_ptr<Element> cloneForLoad() const override;

    const QString& text() const { return m_text; }
    void setText(const QString& t);

private:
    QString m_text;

protected:
    void copyOwnTo(PageElement& other, bool drawn) const override;
};

// The pen that lines and shape outlines draw with.
class OutlinedElement : public PageElement {
public:
    // Width in screen pixels of the reference 96-dpi canvas (0.75 page unit each).
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w);
    VbColor borderColor() const { return m_borderColor; }
    void setBorderColor(VbColor c);
    LineStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(LineStyle s);

protected:
    // Copies the pen into a clone for Load.
    void copyOutlineTo(OutlinedElement& other) const;

private:
    int m_borderWidth = 1;
    VbColor m_borderColor = kVbBlack;
    LineStyle m_borderStyle = LineStyle::Solid;
};

// A straight line from (X1, Y1) to (X2, Y2). A line has no Left/Top/Width/Height of its
// own: those read the box around its end points, and setting them does nothing.
class Line : public OutlinedElement {
public:
    ElementKind kind() const override { return ElementKind::Line; }
    std::unique_ptr<Element> cloneForLoad() const override;

    bool hasGeometry() const override { return false; }
    double left() const override;
    double top() const override;
    double width() const override;
    double height() const override;
    void setLeft(double) override {}
    void setTop(double) override {}
    void setWidth(double) override {}
    void setHeight(double) override {}

    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);
    void setPoints(double x1, double y1, double x2, double y2);

private:
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;

protected:
    void copyOwnTo(PageElement& other, bool drawn) const override;
};

// A rectangle, square, oval, circle or rounded figure inside its Left/Top/Width/Height box
// (squares and circles take the smaller side and sit in the middle of the box).
class Shape : public OutlinedElement {
public:
    ElementKind kind() const override { return ElementKind::Shape; }
    std::unique_ptr<Element> cloneForLoad() const override;

    ShapeKind shape() const { return m_shape; }
    void setShape(ShapeKind k);
    FillStyle fillStyle() const { return m_fillStyle; }
    void setFillStyle(FillStyle s);
    VbColor fillColor() const { return m_fillColor; }
    void setFillColor(VbColor c);
    BackStyle backStyle() const { return m_backStyle; }
    void setBackStyle(BackStyle s);
    VbColor backColor() const { return m_backColor; }
    void setBackColor(VbColor c);

    // The figure's own rectangle inside the box (squares and circles centred).
    QRectF figureRect() const;

private:
    ShapeKind m_shape = ShapeKind::Rectangle;
    FillStyle m_fillStyle = FillStyle::Transparent;
    VbColor m_fillColor = kVbBlack;
    BackStyle m_backStyle = BackStyle::Transparent;
    VbColor m_backColor = kVbWhite;

protected:
    void copyOwnTo(PageElement& other, bool drawn) const override;
};

// Reading a picture file. A path with nothing at it is not found; a file that is there but
// gives no picture (a folder, an empty or damaged file, a kind no reader decodes, a picture
// of pixels of more than kMaxPicturePixels, whose size is read from its header before
// anything is decoded) is unreadable, with the reason in words. A picture of pixels comes as an image;
// a metafile (Metafile.h) as a drawing, which paints itself as vectors at any size.
inline constexpr qint64 kMaxPicturePixels = qint64(8192) * 8192;
struct PictureFileRead {
    enum Status { Ok, NotFound, Unreadable };
    Status status = NotFound;
    QString reason;       // why it is unreadable, one or two sentences
    QImage image;         // the picture when Ok and made of pixels
    PictureRef drawing;   // the picture when Ok and a drawing
    bool ok() const { return status == Ok; }
    // The picture's own size in page units (a pixel is 0.75), 0 x 0 without one.
    QSizeF naturalSize() const;
    // The picture drawn on white at the given size in pixels.
    QImage render(QSize size) const;
};
PictureFileRead ReadPictureFile(const QString& path);
// Whether a picture's pixels came from a file of lossy compression (JPEG, a photograph as a
// rule). The printer puts every other picture into a PDF without loss, so that flat colours
// stay flat; such a one it may compress as its file did.
bool IsLossyPicture(const QImage& picture);
// The reason given for a picture of more than kMaxPicturePixels.
QString PictureTooLargeReason(qint64 width, qint64 height);

// A picture: pixels from a file, or a drawing of the picture provider (Pictures.h). With
// Stretch off the element takes the picture's own size (one pixel is 0.75 page unit, the
// 96-dpi convention; a drawing its design size); with Stretch on the picture fills the box.
// A missing or undecodable file gives an empty picture (and the size stays).
class Image : public PageElement, public PictureHolder {
public:
    ElementKind kind() const override { return ElementKind::Image; }
    std::unique_ptr<Element> cloneForLoad() const override;

    // The pixels of a picture file (null when the image shows a drawing or nothing).
    const QImage& picture() const { return m_picture; }
    // Loads a picture file; a file that is missing or cannot be read gives an empty picture.
    // The result says what the reading found (its picture is the element's now).
    PictureFileRead loadPicture(const QString& path);
    void setPicture(const QImage& img);
    // Shows the picture of another image, pixels or drawing.
    void setPictureOf(const Image& other);
    void clearPicture() { setPicture(QImage()); }
    // The drawing shown (nullptr when the image shows pixels or nothing). Giving one puts
    // away the pixels, and the other way round.
    PictureRef vectorPicture() const override { return m_vector; }
    void setVectorPicture(PictureRef picture) override;
    bool hasPicture() const { return !m_picture.isNull() || m_vector; }
    // The path last given to loadPicture (empty after setPicture).
    const QString& picturePath() const { return m_path; }
    bool stretch() const { return m_stretch; }
    void setStretch(bool v);
    // The picture's own size in page units (0 x 0 without a picture).
    QSizeF naturalSize() const;

private:
    void takeNaturalSize();
    QImage m_picture;
    PictureRef m_vector;
    QString m_path;
    bool m_stretch = false;

protected:
    void copyOwnTo(PageElement& other, bool drawn) const override;
};

// Something drawn on a picture box by code (not an element): cleared by Cls, never
// saved, never replayed by the printer. Coordinates are the box's own units.
struct DrawnGraphic {
    enum class Kind { Line, Ellipse, Arc, Text };
    Kind kind = Kind::Line;
    QPointF p1, p2;            // Line: end points; Text: top-left of the text
    QRectF box;                // Ellipse and Arc: the bounding box of the ellipse
    double startAngle = 0;     // Arc: degrees, counter-clockwise from 3 o'clock
    double sweepAngle = 0;     // Arc: degrees, positive counter-clockwise
    VbColor color = kVbBlack;
    int penWidth = 1;          // screen pixels, as a line's BorderWidth
    QString text;              // Text
    PageFont font;             // Text
};

// A container of page elements (the page picWorksheet itself is one) with a background,
// an optional border and the list of graphics drawn on it by code.
class PictureBox : public PageElement {
public:
    ElementKind kind() const override { return ElementKind::PictureBox; }
    std::unique_ptr<Element> cloneForLoad() const override;

    VbColor backColor() const { return m_backColor; }
    void setBackColor(VbColor c);
    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle s);

    // Drawing by code.
    void drawLine(double x1, double y1, double x2, double y2, VbColor color, int penWidth = 1);
    void drawCircle(double cx, double cy, double radius, VbColor color, int penWidth = 1);
    // An arc of the ellipse in `box`, from startDeg sweeping sweepDeg (counter-clockwise
    // from 3 o'clock as seen on the page; a negative sweep runs clockwise).
    void drawArc(const QRectF& box, double startDeg, double sweepDeg, VbColor color, int penWidth = 1);
    void drawText(double x, double y, const QString& text, const PageFont& font, VbColor color);
    void addGraphic(const DrawnGraphic& g);
    // Clears everything drawn by code.
    void cls();
    const std::vector<DrawnGraphic>& graphics() const { return m_graphics; }

    // The real widget standing over this box on the page canvas (PageCanvas::widgetFor),
    // on which option controls inside the box sit; nullptr when there is none. The page
    // model knows it only as an object: widgets belong to the layer above.
    QObject* hostedWidget() const { return m_hostedWidget.data(); }

private:
    friend class PageCanvas;
    QPointer<QObject> m_hostedWidget;
    VbColor m_backColor = kVbWhite;
    BorderStyle m_borderStyle = BorderStyle::None;
    std::vector<DrawnGraphic> m_graphics;

protected:
    void copyOwnTo(PageElement& other, bool drawn) const override;
};

}  // namespace tv
