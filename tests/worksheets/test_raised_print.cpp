// Radical signs and raised numbers on paper: the four lines of every radical, the small
// root index, the exponents of Exponents and of Scientific Notation print where the page
// shows them (twice the canvas place), and in the PDF the lines are stroked at those places
// and the raised numbers sit above and beside the numbers they belong to.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <optional>
#include <vector>

#include "../print/pdf_segments.h"
#include "../print/pdf_tools.h"
#include "numeration_sweep.h"
#include "page_output.h"
#include "worksheets/numeration/frmExponents.h"
#include "worksheets/numeration/frmRoots.h"
#include "worksheets/numeration/frmScNotation.h"

namespace test_raised_print {

using namespace tv;
using namespace tv::test;

namespace {

constexpr double kPageHeight = 792;  // Letter, in points

struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax;  // points, from the top left of the sheet
};

std::vector<PdfWord> pdfWords(const QString& path)
{
    std::vector<PdfWord> words;
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

bool near(QPointF a, QPointF b, double tolerance = 1e-6)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// Where the printer puts a canvas point: twice it, less the Letter sheet's margin.
QPointF printed(double x, double y) { return {2 * x - kH, 2 * y}; }

// Whether the recorded page strokes the line at twice its canvas place (either way round).
bool printsLine(const std::vector<PrintOp>& ops, const Line* l)
{
    const QPointF a = printed(l->x1(), l->y1()), b = printed(l->x2(), l->y2());
    for (const PrintOp& op : ops)
        if (op.kind == PrintOp::Kind::Line && ((near(op.p1, a) && near(op.p2, b)) || (near(op.p1, b) && near(op.p2, a))))
            return true;
    return false;
}

// The shift from the recording printer's points to the PDF sheet's (top-left origin) under
// which every one of the given recorded lines is a stroked segment of the PDF, if any.
std::optional<QPointF> pdfShiftOfLines(const std::vector<QLineF>& recorded, const std::vector<QLineF>& pdf)
{
    auto toSheet = [](const QLineF& s) { return QLineF(s.x1(), kPageHeight - s.y1(), s.x2(), kPageHeight - s.y2()); };
    auto matches = [&](const QLineF& r, QPointF shift) {
        for (const QLineF& s : pdf) {
            const QLineF t = toSheet(s);
            if ((near(t.p1(), r.p1() + shift, 0.05) && near(t.p2(), r.p2() + shift, 0.05)) ||
                (near(t.p1(), r.p2() + shift, 0.05) && near(t.p2(), r.p1() + shift, 0.05)))
                return true;
        }
        return false;
    };
    const QLineF& first = recorded.front();
    for (const QLineF& s : pdf) {
        const QLineF t = toSheet(s);
        for (const QPointF shift : {t.p1() - first.p1(), t.p2() - first.p1()}) {
            bool all = true;
            for (const QLineF& r : recorded)
                all = all && matches(r, shift);
            if (all)
                return shift;
        }
    }
    return std::nullopt;
}

// The word that begins with the given text and whose left edge lies nearest the expected
// place on the sheet (pdftotext joins "1=1" into one word where the glyphs stand close).
const PdfWord* wordNear(const std::vector<PdfWord>& words, const QString& text, QPointF sheet)
{
    const PdfWord* best = nullptr;
    double bestDistance = 4;  // points: a glyph's side bearing, never another question
    for (const PdfWord& w : words) {
        const double d = std::hypot(w.xMin - sheet.x(), w.yMin - sheet.y());
        if (w.text.startsWith(text) && d < bestDistance) {
            best = &w;
            bestDistance = d;
        }
    }
    return best;
}

template <class Form>
void printKeyPdf(Form& form, const QString& path)
{
    QtPrintDevice pdf(QStringList{path});
    ASSERT_TRUE(PrintData(*PrintSourceOf(form), pdf, QStringLiteral("0"), QStringLiteral("1"), false).ok);
}

}  // namespace

TEST(RaisedPrint, RadicalsAndRootIndexesPrintWhereTheyShow)
{
    SeededRandom seed(71);
    FormWindow<frmRoots> w("frmRoots");
    {
        LoadingGuard loading;
        for (int k = 0; k <= 4; ++k)
            w.check(QStringLiteral("chkRoots"), k)->setValue(vbChecked);
    }
    SetCountAndRange(w, 20, "1", "1000");
    w->Generate();
    w->Answers();
    const auto [sheet, key] = printBoth(*w.form);
    std::vector<QLineF> radicals;
    int indexes = 0;
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        const Label* n = w.label(QStringLiteral("lblFirstNum"), i);
        const Label* index = w.label(QStringLiteral("lblRoot"), i);
        EXPECT_TRUE(printsText(sheet, n));
        for (int k = 1; k <= 4; ++k) {
            const Line* l = w.line(QStringLiteral("linSqrRoot%1").arg(k), i);
            ASSERT_TRUE(l->visible());
            EXPECT_TRUE(printsLine(sheet, l)) << "line " << k;
            EXPECT_TRUE(printsLine(key, l)) << "line " << k;
            radicals.emplace_back(printed(l->x1(), l->y1()), printed(l->x2(), l->y2()));
        }
        if (!index->caption().isEmpty()) {
            ++indexes;
            EXPECT_TRUE(printsText(sheet, index));
        }
    }
    ASSERT_GT(indexes, 0);

    // In the PDF: the same radicals, stroked together at one shift from the printer's points.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("roots.pdf"));
    printKeyPdf(*w.form, pdf);
    const std::optional<QPointF> shift = pdfShiftOfLines(radicals, pdfStrokedSegments(pdf));
    ASSERT_TRUE(shift.has_value()) << "the radicals are not stroked in the PDF as on the page";
    const std::vector<PdfWord> words = pdfWords(pdf);
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        const Label* n = w.label(QStringLiteral("lblFirstNum"), i);
        const Line* bar = w.line(QStringLiteral("linSqrRoot1"), i);
        const Line* stroke = w.line(QStringLiteral("linSqrRoot2"), i);
        const PdfWord* number = wordNear(words, n->caption(), printed(n->left(), n->top()) + *shift);
        ASSERT_TRUE(number) << n->caption().toStdString();
        // The number stands under the bar and right of the long stroke.
        const QPointF barStart = printed(bar->x1(), bar->y1()) + *shift, barEnd = printed(bar->x2(), bar->y2()) + *shift;
        EXPECT_GE(number->xMin, barStart.x());
        if (number->text == n->caption()) {
            EXPECT_LE(number->xMax, barEnd.x() + 0.5);
        }
        EXPECT_GE(number->yMin, barStart.y() - 0.5);
        EXPECT_LE(number->yMin, barStart.y() + 8);
        const Label* index = w.label(QStringLiteral("lblRoot"), i);
        if (index->caption().isEmpty())
            continue;
        const PdfWord* small = wordNear(words, index->caption(), printed(index->left(), index->top()) + *shift);
        ASSERT_TRUE(small) << index->caption().toStdString();
        // The index sits over the foot of the long stroke, above the number's line of text.
        const double foot = printed(stroke->x2(), stroke->y2()).x() + shift->x();
        EXPECT_NEAR((small->xMin + small->xMax) / 2, foot, 1.5);
        EXPECT_LT(small->yMax, number->yMax - 2);
        EXPECT_LT(small->yMax - small->yMin, number->yMax - number->yMin);
    }
}

namespace {

// Each exponent prints at its canvas place, and on the sheet it stands right of its base
// (the number, or the "10" of a scientific notation), higher and smaller.
template <class Form>
void expectRaisedExponents(const char* className, const QString& baseArray)
{
    SCOPED_TRACE(className);
    SeededRandom seed(72);
    FormWindow<Form> w(className);
    w->Generate();
    w->Answers();
    const auto [sheet, key] = printBoth(*w.form);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("raised.pdf"));
    printKeyPdf(*w.form, pdf);
    const std::vector<PdfWord> words = pdfWords(pdf);
    // The shift from the printer's points to the sheet, from the first question's number.
    const Label* first = w.label(QStringLiteral("lblNumber"), 1);
    const PdfWord* firstWord = nullptr;
    for (const PdfWord& word : words)
        if (word.text == first->caption() && (!firstWord || word.yMin < firstWord->yMin))
            firstWord = &word;
    ASSERT_TRUE(firstWord);
    const QPointF shift = QPointF(firstWord->xMin, firstWord->yMin) - printed(first->left(), first->top());
    int raised = 0;
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        const Label* base = w.label(baseArray, i);
        const Label* exp = w.label(QStringLiteral("lblExp"), i);
        if (!base->visible() || !exp->visible())
            continue;
        EXPECT_TRUE(printsText(key, base));
        EXPECT_TRUE(printsText(key, exp));
        const PdfWord* b = wordNear(words, base->caption(), printed(base->left(), base->top()) + shift);
        const PdfWord* e = wordNear(words, exp->caption(), printed(exp->left(), exp->top()) + shift);
        ASSERT_TRUE(b && e) << base->caption().toStdString() << " ^ " << exp->caption().toStdString();
        EXPECT_GE(e->xMin, b->xMax - 0.5);
        EXPECT_LT(e->xMin, b->xMax + 6);
        EXPECT_LT(e->yMax, b->yMax - 2);
        EXPECT_LT(e->yMax - e->yMin, b->yMax - b->yMin);
        ++raised;
    }
    EXPECT_GT(raised, 0);
}

}  // namespace

TEST(RaisedPrint, ExponentsPrintRaisedBesideTheirBases)
{
    expectRaisedExponents<frmExponents>("frmExponents", QStringLiteral("lblFirstNum"));
    expectRaisedExponents<frmScNotation>("frmScNotation", QStringLiteral("lblTen"));
}

}  // namespace test_raised_print
