#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

#include "app/HeaderFooter.h"
#include "app/Utilities.h"
#include "page_fixture.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/TextMetrics.h"
#include "print/Quotations.h"
#include "support/wmf_clip_art.h"

using namespace tv;
using tv::test::PageFixture;

namespace {

// Records message boxes instead of showing them.
struct BoxRecorder {
    std::vector<MsgBoxRequest> boxes;
    MsgBoxSink previous;
    BoxRecorder()
    {
        previous = setMsgBoxSink([this](const MsgBoxRequest& r) {
            boxes.push_back(r);
            return int(vbOK);
        });
    }
    ~BoxRecorder() { setMsgBoxSink(previous); }
};

QString writePicture(const QTemporaryDir& dir, const QString& name, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString path = dir.filePath(name);
    img.save(path, "PNG");
    return path;
}

enum class Picture { Hidden, Right, Left };

// How far the rule under a header row stands below the row's boxes with the default rules
// (one pixel of 0.75 on screen, four printer pixels of 0.12 printed): past any ink below the
// boxes, then half the wider pen and 0.75 more.
double ruleDrop(std::initializer_list<const Label*> row)
{
    double below = 0;
    for (const Label* l : row)
        if (l->visible())
            below = std::max(below, l->ink().bottom() - (l->top() + l->height()));
    return below + std::max(0.75, 4 * 0.12) / 2 + 0.75;
}

struct HeaderCase {
    const char* name;
    int code;
    float width, height;
    Picture picture;
};

class HeaderGeometry : public ::testing::TestWithParam<HeaderCase> {};

// A new page on each paper, with and without the header picture, against the figures
// worked out from the margins, the label heights and the fixed gaps.
TEST_P(HeaderGeometry, RowsRulesFooterAndQuestionArea)
{
    const HeaderCase& c = GetParam();
    QTemporaryDir dir;
    PageFixture f;
    f.usePaper(c.code, c.width, c.height);
    f.defaultHeader();
    clsHeaderFooterPicture& pic = f.ws.HdrFtr().Picture();
    pic.blnVisible = c.picture != Picture::Hidden;
    pic.blnLeft = c.picture == Picture::Left;
    pic.strPath = writePicture(dir, "p.png", 200, 100);
    SetupForm(f.page);
    SetupHdrFtr(f.page);

    const clsPage& pg = f.ws.Page();
    const double W = c.width, H = c.height, L = 18, R = 18, T = 18, B = 27;
    const double area = W - L - R;
    const double cLeft = c.picture == Picture::Left ? L : W - R - 95.25;

    double leftX = L, rightX = L + 120, ruleFrom = L, ruleTo = W - R, wrap = area - 30;
    if (c.picture == Picture::Right) {
        rightX = L + (area - 95.25) / 2;
        ruleTo = cLeft - 6;
        wrap = area - 95.25 - 15;
    } else if (c.picture == Picture::Left) {
        const double a = cLeft + 95.25 + 6;
        leftX = ruleFrom = a;
        rightX = a + (W - a - R) / 2;
        wrap = area - 95.25 - 15;
    }
    for (int i : {5, 6})
        EXPECT_NEAR(f.label(i)->width(), wrap, 1e-4) << i;

    // Rows: name/date, (class/teacher hidden), title, riddle, instructions.
    const double r2 = T + std::max(f.label(0)->height(), f.label(1)->height()) + ruleDrop({f.label(0), f.label(1)}) + 1.5;
    const double r3 = r2 + 1.5;
    const double r4 = r3 + f.label(4)->height() + ruleDrop({f.label(4)}) + 1.5;
    const double e6 = r4 + f.label(5)->height() + 1.5 + f.label(6)->height() + 1.5;
    EXPECT_NEAR(f.label(0)->left(), leftX, 1e-4);
    EXPECT_NEAR(f.label(1)->left(), rightX, 1e-4);
    EXPECT_DOUBLE_EQ(f.label(0)->top(), T);
    EXPECT_NEAR(f.label(4)->top(), r3, 1e-4);
    EXPECT_NEAR(f.label(5)->top(), r4, 1e-4);
    EXPECT_NEAR(f.label(6)->top(), r4 + f.label(5)->height() + 5.25, 1e-4);
    EXPECT_NEAR(f.label(6)->left(), leftX, 1e-4);
    EXPECT_TRUE(f.rule(0)->visible());
    EXPECT_FALSE(f.rule(1)->visible());
    EXPECT_TRUE(f.rule(2)->visible());
    EXPECT_NEAR(f.rule(0)->y1(), r2 - 1.5, 1e-4);
    EXPECT_NEAR(f.rule(2)->y1(), r4 - 1.5, 1e-4);
    EXPECT_NEAR(f.rule(0)->x1(), ruleFrom, 1e-4);
    EXPECT_NEAR(f.rule(0)->x2(), ruleTo, 1e-4);

    // The question area: 12 below the header (or the picture box), 24 above the margin.
    const double top = c.picture == Picture::Hidden ? e6 + 12 : T + 64.5 + 12;
    EXPECT_NEAR(pg.sngWrkSpcTop, top, 1e-3);
    EXPECT_NEAR(pg.sngWrkSpcHeight, H - top - B - 24, 1e-3);
    EXPECT_NEAR(pg.sngWrkSpcCenterH, top + (H - top - B - 24) / 2, 1e-3);
    EXPECT_NEAR(pg.sngWrkSpcCenterW, L + area / 2, 1e-3);
    // Nothing of the header reaches into the question area.
    EXPECT_LT(f.label(6)->top() + f.label(6)->height(), pg.sngWrkSpcTop);

    // Footer.
    const double y = H - B - 12;
    EXPECT_NEAR(f.rule(3)->y1(), y, 1e-4);
    EXPECT_NEAR(f.rule(3)->x1(), L, 1e-4);
    EXPECT_NEAR(f.rule(3)->x2(), W - R, 1e-4);
    for (int i = 7; i <= 9; ++i)
        EXPECT_NEAR(f.label(i)->top(), y + 0.75, 1e-4) << i;
    EXPECT_DOUBLE_EQ(f.label(7)->left(), L);
    EXPECT_NEAR(f.label(8)->left(), W / 2, 1e-4);
    EXPECT_NEAR(f.label(9)->left(), W - R - f.label(9)->width() - 36, 1e-4);
    EXPECT_EQ(f.label(7)->caption(), QStringLiteral("Made with care"));

    // The picture: 200 x 100 fitted to 95.25 x 47.625 in the middle of its box.
    EXPECT_EQ(f.container()->visible(), c.picture != Picture::Hidden);
    if (c.picture != Picture::Hidden) {
        EXPECT_NEAR(f.container()->left(), cLeft, 1e-4);
        EXPECT_DOUBLE_EQ(f.container()->top(), T);
    }
    EXPECT_DOUBLE_EQ(f.picture()->width(), 95.25);
    EXPECT_DOUBLE_EQ(f.picture()->height(), 47.625);
    EXPECT_DOUBLE_EQ(f.picture()->top(), (64.5 - 47.625) / 2);
    EXPECT_TRUE(f.picture()->stretch());
}

INSTANTIATE_TEST_SUITE_P(
    Papers, HeaderGeometry,
    ::testing::Values(HeaderCase{"LetterNoPicture", 1, 306, 396, Picture::Hidden},
                      HeaderCase{"LetterPictureRight", 1, 306, 396, Picture::Right},
                      HeaderCase{"LetterPictureLeft", 1, 306, 396, Picture::Left},
                      HeaderCase{"A4NoPicture", 9, 291.6f, 421.2f, Picture::Hidden},
                      HeaderCase{"A4PictureRight", 9, 291.6f, 421.2f, Picture::Right},
                      HeaderCase{"LegalNoPicture", 5, 306, 504, Picture::Hidden},
                      HeaderCase{"LegalPictureRight", 5, 306, 504, Picture::Right}),
    [](const auto& info) { return std::string(info.param.name); });

// Beside the picture, a header taller than the picture box (a title of four lines in the
// largest size) ends the header lower than the box: the question area starts below its text.
TEST(HeaderFooterPage, TallHeaderBesideThePictureEndsBelowItsText)
{
    QTemporaryDir dir;
    PageFixture f;
    f.defaultHeader();
    clsHeaderFooterPicture& pic = f.ws.HdrFtr().Picture();
    pic.blnVisible = true;
    pic.strPath = writePicture(dir, "p.png", 200, 100);
    f.ws.HdrFtr().Labels(4).strCaption = QStringLiteral(
        "Long Division: Sharing Equally among Groups, Jugs, Bags and Piggy Banks before the Spring Quiz");
    f.ws.HdrFtr().Labels(4).sngFontSize = 12;
    SetupForm(f.page);
    SetupHdrFtr(f.page);
    const double textBottom = f.label(6)->top() + f.label(6)->height();
    ASSERT_GT(textBottom, 18 + 64.5);
    EXPECT_GE(f.ws.Page().sngWrkSpcTop + 1e-3, textBottom + 9.75);
}

TEST(HeaderFooterPage, LetterFiguresWithoutPicture)
{
    PageFixture f;
    f.defaultHeader();
    SetupForm(f.page);
    SetupHdrFtr(f.page);
    EXPECT_DOUBLE_EQ(f.label(5)->width(), 240);
    EXPECT_DOUBLE_EQ(f.label(6)->width(), 240);
    EXPECT_DOUBLE_EQ(f.label(1)->left(), 138);
    EXPECT_DOUBLE_EQ(f.rule(3)->y1(), 357);
    EXPECT_DOUBLE_EQ(f.label(8)->top(), 357.75);
    EXPECT_DOUBLE_EQ(f.label(8)->left(), 153);
    EXPECT_TRUE(f.label(5)->font().italic);
    EXPECT_FALSE(f.label(4)->font().italic);
    EXPECT_EQ(GetTagValue(*f.label(5), QStringLiteral("WrapText")), QStringLiteral("True"));
    EXPECT_EQ(GetTagValue(*f.rule(2), QStringLiteral("PrintWidth")), QStringLiteral("4"));
}

TEST(HeaderFooterPage, HiddenFieldRowsLeaveOnlyTheirGaps)
{
    PageFixture f;
    f.defaultHeader();
    for (int i = 0; i <= 3; ++i)
        f.ws.HdrFtr().Labels(i).blnVisible = false;
    SetupForm(f.page);
    SetupHdrFtr(f.page);
    EXPECT_FALSE(f.rule(0)->visible());
    EXPECT_FALSE(f.rule(1)->visible());
    EXPECT_DOUBLE_EQ(f.label(4)->top(), 18 + 3);
    EXPECT_TRUE(f.rule(2)->visible());
    EXPECT_NEAR(f.rule(2)->y1(), f.label(4)->top() + f.label(4)->height() + ruleDrop({f.label(4)}), 1e-9);
}

TEST(HeaderFooterPage, LongTitleWrapsWithinItsRule)
{
    const QString longTitle = QStringLiteral(
        "Addition and Subtraction with Regrouping and Borrowing: Weekly Review for the Whole Class");
    for (Picture where : {Picture::Hidden, Picture::Right, Picture::Left}) {
        SCOPED_TRACE(int(where));
        QTemporaryDir dir;
        PageFixture f;
        f.defaultHeader();
        clsHeaderFooterPicture& pic = f.ws.HdrFtr().Picture();
        pic.blnVisible = where != Picture::Hidden;
        pic.blnLeft = where == Picture::Left;
        pic.strPath = writePicture(dir, "p.png", 200, 100);
        f.ws.HdrFtr().Labels(4).strCaption = longTitle;
        SetupForm(f.page);
        SetupHdrFtr(f.page);
        ShowAnswerKeyImage(f.page, true);
        Label* title = f.label(4);
        const double oneLine = lineHeight(title->font());
        // Within the rule under it, as the answer key draws the rule, on more than one line.
        EXPECT_GE(title->left(), f.rule(2)->x1() - 1e-9);
        EXPECT_LE(title->left() + title->width(), f.rule(2)->x2() + 1e-9);
        for (const TextLine& line : title->lines())
            EXPECT_LE(line.width, title->width() + 1e-9) << line.text.toStdString();
        EXPECT_GT(title->height(), 1.5 * oneLine);
        EXPECT_EQ(GetTagValue(*title, QStringLiteral("WrapText")), QStringLiteral("True"));
        // The rows below make room for every line.
        EXPECT_NEAR(f.rule(2)->y1(), title->top() + title->height() + ruleDrop({title}), 1e-9);
        EXPECT_GE(f.label(5)->top(), title->top() + title->height());

        // An opened page: the title comes back unwrapped from the file and is wrapped again.
        const double width = title->width(), height = title->height();
        title->setWordWrap(false);
        SetupPicture(f.page);
        EXPECT_DOUBLE_EQ(title->width(), width);
        EXPECT_DOUBLE_EQ(title->height(), height);

        // A short title goes back to its one line.
        f.ws.HdrFtr().Labels(4).strCaption = QStringLiteral("Review");
        SetupHdrFtr(f.page);
        EXPECT_DOUBLE_EQ(title->height(), oneLine);
        EXPECT_DOUBLE_EQ(title->width(), textWidth(QStringLiteral("Review"), title->font()));
        EXPECT_TRUE(GetTagValue(*title, QStringLiteral("WrapText")).isEmpty());
    }
}

TEST(HeaderFooterPage, PictureFitKeepsProportions)
{
    struct Case {
        int w, h;
        double fitW, fitH;
    };
    QTemporaryDir dir;
    for (const Case& c : {Case{200, 100, 95.25, 47.625}, Case{40, 20, 95.25, 47.625}, Case{20, 40, 32.25, 64.5}}) {
        PageFixture f;
        f.defaultHeader();
        f.ws.HdrFtr().Picture().blnVisible = true;
        f.ws.HdrFtr().Picture().strPath = writePicture(dir, QStringLiteral("p%1x%2.png").arg(c.w).arg(c.h), c.w, c.h);
        SetupForm(f.page);
        SetupPicture(f.page);
        EXPECT_NEAR(f.picture()->width(), c.fitW, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(f.picture()->height(), c.fitH, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(f.picture()->left(), (95.25 - c.fitW) / 2, 1e-9);
        EXPECT_TRUE(f.picture()->visible());
    }
}

// A picture file that is gone is reported as not found; one that is there but gives no
// picture (damaged, empty, a folder, a damaged metafile or one of no size, a bitmap far too
// large, whose size is read before anything is decoded) as not read, with what is wrong. Either way the page keeps the full
// picture box and the saved path.
TEST(HeaderFooterPage, MissingOrUnreadablePictureKeepsTheFullBoxAndIsReported)
{
    QTemporaryDir dir;
    const QString metafile = dir.filePath("clip.wmf");
    {
        QFile file(metafile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xD7\xCD\xC6\x9A not really a picture");
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    const QString data = QStringLiteral(TV_TEST_DATA_DIR "/pictures/");
    // Metafiles damaged as files are: cut short, a record's size past the end, a record of
    // an unknown kind, a window of no size and a box of none.
    const QByteArray clipArt = tv::test::PlaceableClipArt();
    auto changed = [&](qsizetype at, quint32 value, int bytes) {
        QByteArray b = clipArt;
        if (bytes == 2)
            qToLittleEndian(quint16(value), b.data() + at);
        else
            qToLittleEndian(value, b.data() + at);
        return tv::test::WriteBytes(dir.filePath(QStringLiteral("changed%1.wmf").arg(at)), b);
    };
    const QString torn = tv::test::WriteBytes(dir.filePath("torn.wmf"), clipArt.left(clipArt.size() / 2));
    // A window of 0 x 0 set by the records of a placeable file.
    const QString noWindow = tv::test::WriteBytes(
        dir.filePath("nowindow.wmf"),
        tv::test::WmfWriter().windowExt(0, 0).rectangle(QRect(0, 0, 50, 50)).end().placeable(QRect(0, 0, 100, 100), 100));
    const qsizetype firstRecord = 40;
    const struct {
        QString path;
        QString says;  // "" for the message of a missing file
    } cases[] = {{dir.filePath("gone.bmp"), QString()},
                 {data + "damaged.png", "The file is damaged"},
                 {data + "empty.png", "The file is empty."},
                 {dir.filePath("folder.png"), "It is a folder, not a picture file."},
                 {metafile, "The file is damaged: its header is cut short."},
                 {torn, "The file is damaged: a record in it runs past the end of the file."},
                 {changed(firstRecord, 0x00FFFFFF, 4), "The file is damaged: a record in it runs past the end of the file."},
                 {changed(firstRecord + 4, 0x0999, 2), "a record of a kind the program does not know (0x0999)."},
                 {noWindow, "The picture in it has no size."},
                 {changed(10, 0, 2), "The picture in it has no size."},
                 {data + "huge.png", "The picture is 30000 x 30000 pixels"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        BoxRecorder boxes;
        PageFixture f;
        f.defaultHeader();
        f.ws.HdrFtr().Picture().blnVisible = true;
        f.ws.HdrFtr().Picture().strPath = c.path;
        SetupForm(f.page);
        SetupHdrFtr(f.page);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        if (c.says.isEmpty()) {
            EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("The previously saved picture file could not be found."));
        } else {
            EXPECT_TRUE(boxes.boxes[0].text.startsWith(
                QStringLiteral("The picture file \"%1\" could not be read. ").arg(QDir::toNativeSeparators(c.path))))
                << boxes.boxes[0].text.toStdString();
            EXPECT_TRUE(boxes.boxes[0].text.contains(c.says)) << boxes.boxes[0].text.toStdString();
        }
        EXPECT_EQ(boxes.boxes[0].style, int(vbInformation));
        EXPECT_TRUE(boxes.boxes[0].title.isEmpty());
        EXPECT_FALSE(f.picture()->hasPicture());
        EXPECT_DOUBLE_EQ(f.picture()->width(), 95.25);
        EXPECT_DOUBLE_EQ(f.picture()->height(), 64.5);
        EXPECT_TRUE(f.container()->visible());
        EXPECT_EQ(f.ws.HdrFtr().Picture().strPath, c.path);
        EXPECT_FLOAT_EQ(f.ws.Page().sngWrkSpcTop, 18 + 64.5 + 12);
    }
}

TEST(HeaderFooterPage, AutomaticRiddleQuotationAndDate)
{
    PageFixture f;
    f.defaultHeader();
    clsHeaderFooterGeneral& g = f.ws.HdrFtr().General();
    g.blnAutoQuote = true;
    g.blnAutoDate = true;
    g.intDateField = 3;
    SetupForm(f.page);
    SetupHdrFtr(f.page);
    const auto riddles = RiddleTable();
    EXPECT_NE(std::find_if(riddles.begin(), riddles.end(),
                           [&](const char* r) { return f.label(5)->caption() == QString::fromLatin1(r); }),
              riddles.end());
    // The stored caption is not changed; only the page shows the drawn text.
    EXPECT_EQ(f.ws.HdrFtr().Labels(5).strCaption, DefaultHeaderCaption(5));
    EXPECT_EQ(f.label(3)->caption(), HeaderDateText());
    EXPECT_FALSE(HeaderDateText().startsWith(QLatin1Char('0')));

    g.strQuoteType = QStringLiteral("Quotation");
    SetupHdrFtr(f.page);
    EXPECT_TRUE(f.label(5)->caption().contains(QLatin1String(" - ")));

    // While the header dialog applies its edits, the text it shows stays.
    f.ws.HdrFtr().Labels(5).strCaption = QStringLiteral("Edited riddle");
    App().IsApplyingHeaderFooter = true;
    SetupHdrFtr(f.page);
    EXPECT_EQ(f.label(5)->caption(), QStringLiteral("Edited riddle"));
}

TEST(HeaderFooterPage, AnswerKeyMarkAndHeaderRules)
{
    PageFixture f;
    f.defaultHeader();
    SetupForm(f.page);
    SetupHdrFtr(f.page);
    ShowAnswerKeyImage(f.page, true);
    EXPECT_TRUE(f.page.imgAnswerKey1()->visible());
    EXPECT_FALSE(f.page.imgAnswerKey2()->visible());
    for (int i = 0; i <= 2; ++i)
        EXPECT_DOUBLE_EQ(f.rule(i)->x2(), 288 - 33) << i;
    EXPECT_DOUBLE_EQ(f.rule(3)->x2(), 288);
    ShowAnswerKeyImage(f.page, false);
    EXPECT_FALSE(f.page.imgAnswerKey1()->visible());
    for (int i = 0; i <= 2; ++i)
        EXPECT_DOUBLE_EQ(f.rule(i)->x2(), 288) << i;

    f.ws.HdrFtr().Picture().blnVisible = true;
    SetupHdrFtr(f.page);
    const double ruleEnd = f.rule(0)->x2();
    ShowAnswerKeyImage(f.page, true);
    EXPECT_TRUE(f.page.imgAnswerKey2()->visible());
    EXPECT_FALSE(f.page.imgAnswerKey1()->visible());
    EXPECT_DOUBLE_EQ(f.rule(0)->x2(), ruleEnd);
    ShowAnswerKeyImage(f.page, false);
    EXPECT_FALSE(f.page.imgAnswerKey2()->visible());
    EXPECT_DOUBLE_EQ(f.rule(0)->x2(), ruleEnd);
}

}  // namespace

namespace {

// A footer text longer than the footer's line holds at the smallest size wraps onto lines
// of its own: the rule rises as far as they need and the question area ends 12 above it.
// Set up again with a short text, the footer has its one line and its place back.
TEST(HeaderFooterPage, LongFooterWrapsAndLiftsItsRuleThenGivesItBack)
{
    PageFixture f;
    f.defaultHeader();
    QString note;
    while (note.size() < kMaxHeaderTextLength - 20)
        note += QStringLiteral("Homework for Friday. ");
    clsHdrFtr& h = f.ws.HdrFtr();
    h.Labels(8).strCaption = note;
    h.Labels(8).blnVisible = true;
    SetupForm(f.page);
    SetupHdrFtr(f.page);
    const clsPage& pg = f.ws.Page();
    Label* middle = f.label(8);
    EXPECT_GT(middle->lineCount(), 1);
    EXPECT_EQ(GetTagValue(*middle, QStringLiteral("WrapText")), QStringLiteral("True"));
    EXPECT_DOUBLE_EQ(middle->fontSize(), 3.75);
    EXPECT_LT(f.rule(3)->y1(), 357);
    EXPECT_NEAR(middle->top() + middle->height(), 396 - 27, 1e-4);
    EXPECT_NEAR(pg.sngWrkSpcTop + pg.sngWrkSpcHeight, f.rule(3)->y1() - 12, 1e-3);
    EXPECT_GE(middle->left(), f.label(7)->left() + f.label(7)->width() + 6 - 1e-9);
    EXPECT_LE(middle->left() + middle->width(), f.label(9)->left() - 6 + 1e-9);

    h.Labels(8).strCaption = QStringLiteral("WS#: 12");
    SetupHdrFtr(f.page);
    EXPECT_EQ(middle->lineCount(), 1);
    EXPECT_TRUE(GetTagValue(*middle, QStringLiteral("WrapText")).isEmpty());
    EXPECT_DOUBLE_EQ(middle->fontSize(), 6);
    EXPECT_DOUBLE_EQ(f.rule(3)->y1(), 357);
    EXPECT_DOUBLE_EQ(middle->top(), 357.75);
    EXPECT_NEAR(pg.sngWrkSpcHeight, 396 - pg.sngWrkSpcTop - 27 - 24, 1e-3);
}

// Texts the editor would not take, from the settings or a file or laid out on a shorter
// paper: the header and footer still take at most half the paper. Every text first takes a
// smaller size, whole; only where even the smallest size is too tall do texts lose their last
// lines, from the instructions up, each cut one ending in an ellipsis; the settings keep the
// texts whole.
TEST(HeaderFooterPage, TextsTooTallForHalfThePaperTakeSmallerSizesThenLoseTheirLastLines)
{
    QString note;
    while (note.size() < kMaxHeaderTextLength)
        note += QStringLiteral("Homework for Friday: every question, with the working shown. ");
    note.truncate(kMaxHeaderTextLength);
    const QString unbroken(kMaxHeaderTextLength, QLatin1Char('W'));
    struct Paper {
        int code;
        float width, height;
    };
    for (const Paper paper : {Paper{1, 306, 396}, Paper{9, 291.6f, 421.2f}, Paper{5, 306, 504}}) {
        SCOPED_TRACE(paper.code);
        PageFixture f;
        f.usePaper(paper.code, paper.width, paper.height);
        f.defaultHeader();
        clsHdrFtr& h = f.ws.HdrFtr();
        h.Labels(4).strCaption = unbroken;
        SetupForm(f.page);
        SetupHdrFtr(f.page);
        const clsPage& pg = f.ws.Page();
        EXPECT_LE(HeaderAndFooterHeight(pg), paper.height / 2 + 1e-3);
        EXPECT_EQ(f.label(4)->caption(), unbroken);
        EXPECT_LT(f.label(4)->fontSize(), h.Labels(4).sngFontSize);
        EXPECT_GE(pg.sngWrkSpcTop, f.label(4)->top() + f.label(4)->height());

        for (int i : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
            h.Labels(i).strCaption = note;
            h.Labels(i).sngFontSize = 12;
            h.Labels(i).blnVisible = true;
        }
        SetupHdrFtr(f.page);
        EXPECT_LE(HeaderAndFooterHeight(pg), paper.height / 2 + 1e-3);
        // Legal holds them all at the smallest size; the shorter papers cut the instructions.
        const QString cut = f.label(6)->caption();
        if (paper.code == 5) {
            EXPECT_EQ(cut, note);
        } else {
            ASSERT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
            EXPECT_TRUE(note.startsWith(cut.chopped(1)));
            for (int i = 0; i <= 9; ++i)
                EXPECT_DOUBLE_EQ(f.label(i)->fontSize(), 3.75) << i;
        }
        EXPECT_EQ(h.Labels(6).strCaption, note);
        EXPECT_GE(pg.sngWrkSpcTop, f.label(6)->top() + f.label(6)->height());
        EXPECT_LE(pg.sngWrkSpcTop + pg.sngWrkSpcHeight, f.rule(3)->y1() - 12 + 1e-3);
    }
}

}  // namespace
