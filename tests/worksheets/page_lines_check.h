#pragma once
// The page check's look at lines and margins: every text's ink a point clear of every line
// the page prints (rules, grids, cell sides, boxes, answer lines), but for the texts meant to
// stand closer to a line of their own question (Allowances()), and nothing printed past the
// page's margins, but for the ink meant to reach into one (MarginAllowances()). A clock's
// numerals stand large enough to read and clear of every line over the face.

#include <QPainterPathStroker>
#include <QTransform>

#include "worksheets/measurement/ClockFaces.h"
#include "worksheets/page_ink.h"

namespace tv::test::page_check {

// How a text and a line of its own question that belong together may stand closer than
// kClearOfLines.
enum class Meeting {
    // Written on the line: the line runs level a point below the foot of the text's figures,
    // so that only the tails of letters and commas reach nearer to it (or across it).
    OnItsLine,
    // Set close to the line it belongs with (a fraction's term over or under its bar, a
    // root's index in the crook of its radical), its ink clear of the line's stroke.
    CloseBy,
    // The line runs through the middle of the text: it joins texts through their middles.
    ThroughItsMiddle,
};

// Texts and lines (by their element arrays; "#" stands for a term's number, the same in
// the text's name as in the line's) of the window classes named that belong together, the
// one way they meet, and why.
struct Allowance {
    std::vector<const char*> types;
    std::vector<const char*> texts;
    std::vector<const char*> lines;
    Meeting meeting;
    const char* reason;
};

// The texts meant to stand closer to a line than kClearOfLines.
inline const std::vector<Allowance>& Allowances()
{
    static const std::vector<Allowance> allowances = {
        {{"frmAddition", "frmAddSubRegroup", "frmAdvancedOps", "frmAdvancedOpsCurrency", "frmBasicOps",
          "frmBasicOpsMatching", "frmQuickFacts", "frmNumberProblems", "frmPlaceValue", "frmExpandedNotation",
          "frmComparing", "frmOrdering", "frmRomanNumerals", "frmRounding", "frmRoots", "frmExponents", "frmScNotation",
          "frmFractionsSimple", "frmFractionsDecimals", "frmPercentNumbers", "frmUSMeasure", "frmMetricMeasure",
          "frmPerimeterArea", "frmAngles", "frmMoneyWords", "frmMoneyShopping"},
         {"lblAnswer", "lblAnswerNum", "lblAnswerUnit"},
         {"ALine"},
         Meeting::OnItsLine,
         "an answer is written on its answer line"},
        {{"frmAddSubRegroup", "frmBasicOps", "frmPercentNumbers"},
         {"lblFirstNum", "lblLastNum", "lblSecondNum"},
         {"ALine"},
         Meeting::OnItsLine,
         "a hidden term, the pupil's answer, is written on the line that stands in its place"},
        {{"frmAlgebraEquations", "frmMultipleOperations"},
         {"lblAnswer"},
         {"linAns"},
         Meeting::OnItsLine,
         "an answer is written on its answer line"},
        {{"frmPolygons", "frmCircles"},
         {"lblAnswer"},
         {"linAnswer"},
         Meeting::OnItsLine,
         "an answer is written on its answer line"},
        {{"frmFractionsAddSub", "frmFractionsMixedOps", "frmFractionsMultDiv"},
         {"lblDen3"},
         {"ALine"},
         Meeting::OnItsLine,
         "the answer's fraction stands on its answer line, its denominator lowest"},
        {{"frmFractionsWholeNum", "frmFractionsWholeDiv"},
         {"lblDen2"},
         {"ALine"},
         Meeting::OnItsLine,
         "the answer's fraction stands on its answer line, its denominator lowest"},
        {{"frmExponents"}, {"lblDen1"}, {"ALine"}, Meeting::OnItsLine,
         "a unit fraction answer stands on its answer line, its denominator lowest"},
        {{"frmBeforeAfter"},
         {"lblFirstNum", "lblSecondNum", "lblThirdNum"},
         {"Line1", "Line2"},
         Meeting::OnItsLine,
         "the numbers before, between and after are written on their blanks"},
        {{"frmPlaceValue"}, {"lblFirstNum"}, {"linLine"}, Meeting::OnItsLine, "the digit asked about is underlined"},
        {{"frmAddition", "frmAddSubRegroup", "frmAdvancedOps", "frmAdvancedOpsCurrency", "frmBasicOps", "frmQuickFacts"},
         {"lblFirstNum", "lblLastNum", "lblOperand"},
         {"linLine"},
         Meeting::OnItsLine,
         "the last number of a column sum and its sign are written on the sum's bar"},
        {{"frmFractionsAddSub", "frmFractionsMixedOps", "frmFractionsMultDiv", "frmFractionsWholeNum",
          "frmFractionsWholeDiv", "frmFractionsCompare", "frmFractionsEquivalent", "frmFractionsSimple",
          "frmFractionsDecimals", "frmExponents"},
         {"lblNum#", "lblDen#"},
         {"lin#"},
         Meeting::CloseBy,
         "a fraction's terms stand close over and under their own bar"},
        {{"frmPercentConversions"},
         {"lblNumerator", "lblDenominator"},
         {"linLine"},
         Meeting::CloseBy,
         "a fraction's terms stand close over and under their own bar"},
        {{"frmRoots"},
         {"lblRoot"},
         {"linSqrRoot2", "linSqrRoot3"},
         Meeting::CloseBy,
         "a root's index sits in the crook of its radical sign"},
        {{"frmSecretTrail"},
         {"lblFirstNum", "lblSecondNum", "lblThirdNum", "lblFourthNum", "lblSixthNum"},
         {"BuildLine#"},
         Meeting::ThroughItsMiddle,
         "the key's trail joins the numbers on it through their middles, down to the sum"},
    };
    return allowances;
}

// Ink meant to reach past the page's margins: the element arrays of the window classes named,
// the kind of ink, and why. The ink's middle stays inside the margins.
struct MarginAllowance {
    std::vector<const char*> types;
    const char* element;
    const char* ink;
    const char* reason;
};

inline const std::vector<MarginAllowance>& MarginAllowances()
{
    static const std::vector<MarginAllowance> allowances = {
        {{"frmAngles", "frmCircleDrills", "frmCounting", "frmFractionLines", "frmMoneyCoinCount", "frmNumberLines",
          "frmTime1", "frmTime2"},
         "lblNumber",
         "circle",
         "these pages stand each question number on the question area's left edge, the page's left margin: "
         "the ring round it reaches into the margin"},
    };
    return allowances;
}

inline bool allowedPastTheMargins(WorksheetForm& form, const Element* e, const Ink& ink, const QRectF& margins)
{
    return e && margins.contains(ink.path.center()) &&
           std::any_of(MarginAllowances().begin(), MarginAllowances().end(), [&](const MarginAllowance& a) {
               return e->name() == QLatin1String(a.element) && ink.what == QLatin1String(a.ink) && ofType(form, a.types);
           });
}

// Where the figures of a printed text end below: the foot of round ones, a little under the
// baseline (points of the printable area). Commas and the tails of letters hang lower.
inline double figuresFoot(const PrintOp& text)
{
    const QRectF figures =
        QFontMetricsF(measuringFont(text.font), measuringDevice()).tightBoundingRect(QStringLiteral("0123456789"));
    return text.p1.y() + fontAscent(text.font) + figures.bottom() / kMeasureScale;
}

inline bool meets(Meeting how, const Ink& text, const Ink& rule)
{
    const bool level = rule.op.kind == PrintOp::Kind::Line && std::abs(rule.op.p1.y() - rule.op.p2.y()) < 0.01;
    switch (how) {
    case Meeting::OnItsLine:
        return level && rule.path.top() - rule.op.penPoints / 2 >= figuresFoot(text.op) + kClearOfLines - 0.01;
    case Meeting::CloseBy:
        return clearance(text, rule) > 0.01;
    case Meeting::ThroughItsMiddle: {
        const QRectF& b = text.box;
        return pathToBox(rule, b.adjusted(b.width() / 4, b.height() / 4, -b.width() / 4, -b.height() / 4)) == 0;
    }
    }
    return false;
}

inline bool allowed(WorksheetForm& form, const Element* text, const Element* line, const Ink& t, const Ink& r)
{
    if (!text || !line || QuestionOf(form, *text) != QuestionOf(form, *line))
        return false;
    for (const Allowance& a : Allowances()) {
        if (!ofType(form, a.types))
            continue;
        for (const char* textName : a.texts) {
            for (const char* lineName : a.lines) {
                QString textNumber, lineNumber;
                if (namedBy(text->name(), textName, textNumber) && namedBy(line->name(), lineName, lineNumber) &&
                    (textNumber.isEmpty() || lineNumber.isEmpty() || textNumber == lineNumber) && meets(a.meeting, t, r))
                    return true;
            }
        }
    }
    return false;
}

// ---- Answers on their lines ----------------------------------------------------------------

// The lines an answer is written on (the lines the allowances let an answer stand on) run
// from left to right: a line whose ends are swapped runs backwards, drawn where its question
// leaves it no room.
inline bool isAnswerLine(WorksheetForm& form, const Element& e)
{
    QString number;
    for (const Allowance& a : Allowances())
        if (a.meeting == Meeting::OnItsLine && ofType(form, a.types))
            for (const char* lineName : a.lines)
                if (namedBy(e.name(), lineName, number))
                    return true;
    return false;
}

// The texts a type writes as answers: those Answers shows, and those its fitting counts as
// answers (a type that shows its answers its own way, hiding one term of each question
// and showing it on the key, names them only there).
inline bool isAnswer(WorksheetForm& form, const Element& e)
{
    const auto holds = [&](const std::vector<ElementArray<>>& arrays) {
        return std::any_of(arrays.begin(), arrays.end(), [&](const ElementArray<>& a) { return a.holds(&e); });
    };
    return holds(form.AnswerArrays()) || holds(form.FitAnswerArrays());
}

// The line of its own question an answer's printed text is written on: a level line the
// allowances let it stand on, below the foot of its figures by no more than the text's
// height, the one under most of it; nullptr when none is.
inline const Ink* answerLineUnder(const WholePage& whole, const Element& answer, const Ink& text)
{
    const Ink* best = nullptr;
    double bestOverlap = -std::numeric_limits<double>::infinity();
    const double foot = figuresFoot(text.op);
    for (const Ink& r : whole.ink) {
        if (r.op.kind != PrintOp::Kind::Line || std::abs(r.op.p1.y() - r.op.p2.y()) > 0.01)
            continue;
        const double y = r.op.p1.y();
        if (y < foot - 0.01 || y > text.box.bottom() + text.box.height())
            continue;
        const Element* line = whole.elements.of(r);
        if (!line || !isAnswerLine(whole.form, *line) || !allowed(whole.form, &answer, line, text, r))
            continue;
        // A text wholly beside a line is not written on it (the given number after a blank).
        const double overlap = std::min(text.box.right(), r.path.right()) - std::max(text.box.left(), r.path.left());
        if (overlap > 0 && overlap > bestOverlap)
            bestOverlap = overlap, best = &r;
    }
    return best;
}

// Whether the page gives the answer instead of asking for it: another term of its question
// is the blank (the answer's Hidden tag names the first or second value).
inline bool givenAnswer(const Element& answer)
{
    const QString hidden = answer.tagValue(u"Hidden");
    return hidden == QLatin1String("1") || hidden == QLatin1String("2");
}

// Every answer whose ink runs past either end of the line it is written on (on the key the
// figure beside the line reads as the next question's; on the sheet the line is too short to
// write the answer on), and every answer line that runs backwards. An answer the page gives
// is written on no line.
inline QStringList answersPastTheirLines(const WholePage& whole)
{
    WorksheetForm& form = whole.form;
    QStringList faults;
    for (const Element* e : whole.onPage) {
        const auto* l = dynamic_cast<const Line*>(e);
        if (l && std::abs(l->y1() - l->y2()) < 0.01 && l->x2() < l->x1() - 0.01 && isAnswerLine(form, *e))
            faults << QStringLiteral("question %1's %2 runs backwards (X1 %3, X2 %4)")
                          .arg(QuestionOf(form, *e))
                          .arg(PageElements::nameOf(e))
                          .arg(l->x1())
                          .arg(l->x2());
    }
    for (const Ink& t : whole.ink) {
        if (t.op.kind != PrintOp::Kind::Text || t.op.text.trimmed().isEmpty())
            continue;
        const auto [text, textName] = whole.who(t);
        if (!text || !isAnswer(form, *text) || givenAnswer(*text))
            continue;
        const Ink* line = answerLineUnder(whole, *text, t);
        if (!line)
            continue;
        // The line's ink: its round caps reach half the stroke past its ends.
        const double slack = 0.01;
        if (t.box.left() < line->box.left() - slack || t.box.right() > line->box.right() + slack)
            faults << QStringLiteral("%1 %2 %3 runs past its answer line %4 %5")
                          .arg(textName, t.what, describe(t.box))
                          .arg(whole.who(*line).second, describe(line->box));
    }
    return faults;
}

// The page printed whole: every text whose ink touches a line or an arc it prints (the
// type's rules, grids, cell borders and boxes, the header's and footer's rules; not the rings
// of the question numbers, which the check of the questions takes), where the table of
// allowances does not say they are meant to meet; and every ink that reaches past the page's
// margins (a rule's path, the half of its stroke beyond a margin it runs along allowed).
inline QStringList textsOnLinesAndPastTheMargins(const WholePage& whole)
{
    WorksheetForm& form = whole.form;
    QStringList faults;
    std::vector<const Ink*> rules;
    for (const Ink& i : whole.ink)
        if (isRule(i))
            rules.push_back(&i);
    for (const Ink& t : whole.ink) {
        if (t.op.kind != PrintOp::Kind::Text)
            continue;
        const QRectF room = t.box.adjusted(-kClearOfLines, -kClearOfLines, kClearOfLines, kClearOfLines);
        for (const Ink* r : rules) {
            if (!meet(room, r->box) || clearance(t, *r) >= kClearOfLines - 0.01)
                continue;
            const auto [text, textName] = whole.who(t);
            const auto [line, lineName] = whole.who(*r);
            if (allowed(form, text, line, t, *r))
                continue;
            faults << QStringLiteral("%1 %2 %3 stands %4 pt from %5 %6 %7 (at least %8 pt wanted), in %9")
                          .arg(textName, t.what, describe(t.box))
                          .arg(clearance(t, *r), 0, 'f', 2)
                          .arg(lineName, r->what, describe(r->box))
                          .arg(kClearOfLines)
                          .arg(describe(room.intersected(r->box)));
        }
    }
    const auto& p = form.WS().Page();
    const double h = whole.h;
    const QRectF margins(QPointF(2 * p.sngLMargin - h, 2 * p.sngTMargin),
                         QPointF(2 * (p.sngPaperWidth - p.sngRMargin) - h, 2 * (p.sngPaperHeight - p.sngBMargin)));
    for (const Ink& i : whole.ink) {
        if (inside(i.op.kind == PrintOp::Kind::Text || i.op.kind == PrintOp::Kind::Picture ? i.box : i.path, margins))
            continue;
        const auto [e, name] = whole.who(i);
        if (!allowedPastTheMargins(form, e, i, margins))
            faults << QStringLiteral("%1 %2 %3 reaches past the margins %4").arg(name, i.what, describe(i.box), describe(margins));
    }
    return faults;
}

// The ink of a printed line or arc as the printer strokes it (round ends), widened by
// `room` on every side.
inline QPainterPath strokeOf(const Ink& rule, double room)
{
    QPainterPath path;
    if (rule.op.kind == PrintOp::Kind::Line) {
        path.moveTo(rule.op.p1);
        path.lineTo(rule.op.p2);
    } else {
        const std::vector<QPointF> points = arcPoints(rule.op.rect.normalized(), rule.op.startDeg, rule.op.sweepDeg);
        path.moveTo(points.front());
        for (const QPointF& p : points)
            path.lineTo(p);
    }
    QPainterPathStroker stroker;
    stroker.setWidth(std::max(rule.op.penPoints, 0.01) + 2 * room);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

// Every line or arc the page prints over a clock face that comes within a point of the ink
// of one of its numerals: a hand over a numeral hides the hour it names.
inline QStringList linesOnClockNumerals(const WholePage& whole)
{
    QStringList faults;
    for (const Ink& face : whole.ink) {
        const int kind = face.op.kind == PrintOp::Kind::Picture ? ClockFaceOfPicture(face.op.text) : -1;
        if (kind < 0)
            continue;
        const std::vector<ClockNumeral> numerals = ClockFaceNumerals(kind, face.op.rect.normalized());
        for (const Ink& rule : whole.ink) {
            if ((rule.op.kind != PrintOp::Kind::Line && rule.op.kind != PrintOp::Kind::Arc) || !meet(rule.box, face.box))
                continue;
            const QPainterPath stroke = strokeOf(rule, kClearOfLines);
            for (const ClockNumeral& n : numerals) {
                if (!stroke.intersects(n.outline))
                    continue;
                faults << QStringLiteral("%1 %2 %3 comes within %4 pt of the numeral \"%5\" %6 of the clock face %7 %8")
                              .arg(whole.who(rule).second, rule.what, describe(rule.box))
                              .arg(kClearOfLines)
                              .arg(n.text, describe(n.outline.boundingRect()), whole.who(face).second, describe(face.box));
            }
        }
    }
    return faults;
}

// A clock numeral's figures stand at least this share of its face's side high: smaller, a
// child cannot read the hour they name.
constexpr double kClockNumeralHeight = 0.05;

// The height of a numeral's figures as they stand, turned back upright.
inline double uprightHeight(const ClockNumeral& n)
{
    return QTransform().rotate(-n.turn).map(n.outline).boundingRect().height();
}

// Every numeral of a clock face the page prints whose figures stand lower than their share
// of the face's side.
inline QStringList clockNumeralsTooSmall(const WholePage& whole)
{
    QStringList faults;
    for (const Ink& face : whole.ink) {
        const int kind = face.op.kind == PrintOp::Kind::Picture ? ClockFaceOfPicture(face.op.text) : -1;
        if (kind < 0)
            continue;
        const QRectF square = face.op.rect.normalized();
        const double side = std::min(square.width(), square.height());
        for (const ClockNumeral& n : ClockFaceNumerals(kind, square)) {
            const double height = uprightHeight(n);
            if (height < kClockNumeralHeight * side)
                faults << QStringLiteral("the numeral \"%1\" of the clock face %2 %3 is %4 pt high, less than %5 of the face's %6 pt")
                              .arg(n.text, whole.who(face).second, describe(face.box))
                              .arg(height, 0, 'f', 2)
                              .arg(kClockNumeralHeight)
                              .arg(side, 0, 'f', 2);
        }
    }
    return faults;
}

}  // namespace tv::test::page_check
