// A Multiple Addends worksheet printed on a recording printer: every printed element of
// the page sits at twice its canvas place, shifted left by half the unprintable width,
// with the font size and pen its kind prints with.
#include <gtest/gtest.h>

#include "../worksheets/addition_fixture.h"
#include "print_test_page.h"

#include "app/Utilities.h"
#include "print/PrintRoutines.h"

#include <QRegularExpression>
#include <cmath>

using namespace tv;
using tv::test::AdditionWindow;
using tv::test::RecordingDevice;

namespace {

constexpr double kH = 18;  // Letter sheet, 576 printable points of 612

const PrintOp* textAt(const std::vector<PrintOp>& ops, const QString& text, QPointF at)
{
    for (const PrintOp& op : ops)
        if (op.kind == PrintOp::Kind::Text && op.text == text && std::abs(op.p1.x() - at.x()) < 1e-6
            && std::abs(op.p1.y() - at.y()) < 1e-6)
            return &op;
    return nullptr;
}

const PrintOp* lineAt(const std::vector<PrintOp>& ops, QPointF a, QPointF b)
{
    for (const PrintOp& op : ops)
        if (op.kind == PrintOp::Kind::Line && QLineF(op.p1, a).length() < 1e-6 && QLineF(op.p2, b).length() < 1e-6)
            return &op;
    return nullptr;
}

const PrintOp* circleAround(const std::vector<PrintOp>& ops, QPointF centre)
{
    for (const PrintOp& op : ops)
        if (op.kind == PrintOp::Kind::Arc && op.sweepDeg == 360 && QLineF(op.rect.center(), centre).length() < 1e-6)
            return &op;
    return nullptr;
}

}  // namespace

TEST(PrintAddends, RecordedPageMatchesTheCanvasDoubled)
{
    AdditionWindow w;
    w.configure({0}, {2, 3}, false, false, 12);
    w->Generate();
    std::unique_ptr<PrintSource> source = PrintSourceOf(*w.form);
    RecordingDevice device;
    ASSERT_TRUE(PrintData(*source, device, QStringLiteral("1"), QStringLiteral("1"), false).ok);
    ASSERT_EQ(device.jobs.size(), 2u);
    const std::vector<PrintOp>& sheet = device.jobs[0].pages.at(0);
    const std::vector<PrintOp>& key = device.jobs[1].pages.at(0);

    // The table: which element arrays print how.
    enum class Rule { Plain, Circled, Answer, Rule };
    const struct {
        const char* array;
        Rule rule;
    } table[] = {
        {"lblHdrFtr", Rule::Plain},   {"lblNumber", Rule::Circled}, {"lblFirstNum", Rule::Plain},
        {"lblSecondNum", Rule::Plain}, {"lblOperand", Rule::Plain},  {"lblAnswer", Rule::Answer},
        {"ALine", Rule::Rule},        {"linLine", Rule::Rule},      {"linHdrFtr", Rule::Rule},
    };
    const ElementHost& host = w->host();
    int checked = 0;
    for (const auto& row : table) {
        const QString name = QString::fromLatin1(row.array);
        for (int i : host.loadedIndexes(name)) {
            const Element* e = host.find(name, i);
            SCOPED_TRACE((name + QStringLiteral("(%1)").arg(i)).toStdString());
            if (e->container() != w->picWorksheet())
                continue;
            if (const auto* l = dynamic_cast<const Label*>(e)) {
                const QPointF at(2 * l->left() - kH, 2 * l->top());
                // The first printed line: the first line the canvas shows for a wrapped label.
                const bool wraps = GetTagValue(*l, QStringLiteral("WrapText")) == QStringLiteral("True");
                const QString first = (wraps ? WrapLabelText(*l) : l->caption())
                                          .split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))
                                          .front();
                if (row.rule == Rule::Answer) {
                    // Hidden on the worksheet copy, shown (in its own colour) on the key.
                    const PrintOp* onKey = textAt(key, first, at);
                    if (i > w->WS().Page().intQuestions || l->caption().trimmed().isEmpty())
                        continue;
                    EXPECT_EQ(textAt(sheet, first, at), nullptr);
                    ASSERT_NE(onKey, nullptr);
                    EXPECT_DOUBLE_EQ(onKey->font.size, PrintedLabelSize(l->fontSize()));
                    ++checked;
                    continue;
                }
                if (!l->visible() || l->caption().trimmed().isEmpty()) {
                    EXPECT_EQ(textAt(sheet, first, at), nullptr);
                    continue;
                }
                const PrintOp* op = textAt(sheet, first, at);
                ASSERT_NE(op, nullptr);
                EXPECT_EQ(op->color, l->foreColor());
                if (row.rule == Rule::Circled) {
                    EXPECT_DOUBLE_EQ(op->font.size, 2 * l->fontSize());
                    const QPointF centre(2 * (l->left() + l->width() / 2) - kH, 2 * (l->top() + l->height() / 2));
                    const PrintOp* circle = circleAround(sheet, centre);
                    if (GetTagValue(*l, QStringLiteral("Draw")) == QStringLiteral("Circle")) {
                        ASSERT_NE(circle, nullptr);
                        EXPECT_DOUBLE_EQ(circle->rect.width(), 4 * GetTagValue(*l, QStringLiteral("Radius")).toDouble());
                        EXPECT_DOUBLE_EQ(circle->penPoints, 2 * 72 / 300.0);
                    }
                } else {
                    EXPECT_DOUBLE_EQ(op->font.size, l->fontSize() == 6 ? 11.25 : 2 * l->fontSize());
                }
                ++checked;
            } else if (const auto* line = dynamic_cast<const Line*>(e)) {
                const QPointF a(2 * line->x1() - kH, 2 * line->y1()), b(2 * line->x2() - kH, 2 * line->y2());
                const PrintOp* op = lineAt(sheet, a, b);
                if (!line->visible()) {
                    EXPECT_EQ(op, nullptr);
                    continue;
                }
                ASSERT_NE(op, nullptr);
                const QString width = GetTagValue(*line, QStringLiteral("PrintWidth"));
                EXPECT_DOUBLE_EQ(op->penPoints, (width.isEmpty() ? 5 : width.toInt()) * 72 / 300.0);
                EXPECT_EQ(op->color, line->borderColor());
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 12 * 4);  // numbers, addends, answers and rules of the 12 questions at least
    // The answer lines print with the worksheet's line width.
    const auto* aline = host.get<Line>(QStringLiteral("ALine"), 1);
    ASSERT_NE(aline, nullptr);
    EXPECT_EQ(GetTagValue(*aline, QStringLiteral("PrintWidth")), QString::number(w->WS().Lines().intPrintWidth));
    // Nothing is printed below the printable area.
    for (const auto* page : {&sheet, &key})
        for (const PrintOp& op : *page)
            if (op.kind == PrintOp::Kind::Text) {
                EXPECT_LT(op.p1.y(), 756) << op.text.toStdString();
            }
}
