// The page steps of the worksheet window: page labels and lines, element arrays loaded and
// shown, the question area and grid, and keeping the questions apart (the geometry itself
// is in QuestionFit.h).

#include "app/WorksheetForm.h"

#include <algorithm>

#include "app/HeaderFooter.h"
#include "app/Layout.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "app/QuestionFit.h"
#include "app/Utilities.h"
#include "platform/page/Fonts.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"

namespace tv {

Label* WorksheetForm::AddPageLabel(const QString& name, int index, const QString& caption)
{
    Label* l = index > 0 ? m_host.addAt<Label>(name, index, m_page) : m_host.add<Label>(name, m_page);
    l->setAutoSize(true);
    l->setCaption(caption);
    l->setVisible(false);
    return l;
}

Line* WorksheetForm::AddPageLine(const QString& name, int index)
{
    Line* l = index > 0 ? m_host.addAt<Line>(name, index, m_page) : m_host.add<Line>(name, m_page);
    l->setVisible(false);
    return l;
}

void WorksheetForm::LoadArrays(const std::vector<ElementArray<>>& arrays, int maximum)
{
    for (int i = 2; i <= maximum; ++i) {
        for (const ElementArray<>& a : arrays)
            a.load(i);
    }
}

void WorksheetForm::ShowArrays(const std::vector<ElementArray<>>& arrays, int count, bool show)
{
    for (int i = 1; i <= count; ++i) {
        for (const ElementArray<>& a : arrays) {
            if (Element* e = a.at(i))
                e->setVisible(show);
        }
    }
}

void WorksheetForm::ShowNotAvailableNotice()
{
    auto& page = WS().Page();
    Label* note = m_lblNotAvailable.at(0);
    if (!note) {
        note = m_host.add<Label>(m_lblNotAvailable.name(), m_page);
        note->setWordWrap(true);
        note->setAutoSize(true);
    }
    PageFont f = note->font();
    f.name = QStringLiteral("Arial");
    f.size = 8.25;
    note->setFont(f);
    note->setWidth(page.sngWrkSpcWidth > 0 ? page.sngWrkSpcWidth : 270);
    note->setCaption(m_type.title + QStringLiteral(": the questions of this worksheet are not available yet."));
    note->move(page.sngWrkSpcLeft > 0 ? page.sngWrkSpcLeft : 18, page.sngWrkSpcTop > 0 ? page.sngWrkSpcTop : 18);
    note->setVisible(true);
}


// ---- Layout steps the types share ---------------------------------------------------------

void WorksheetForm::SetQuestionAreaHeight()
{
    auto& page = WS().Page();
    page.sngWrkSpcHeight = QuestionAreaHeight(page, page.sngWrkSpcTop, m_linHdrFtr.at(3));
}

void WorksheetForm::SetQuestionAreaHeight(const AnswerBankArrays& bank)
{
    auto& page = WS().Page();
    SetupAnswerBank(bank, m_linHdrFtr.at(3), page, page.intQuestions);
    // The questions end a point of paper above the bank's rule: the last row's answer lines
    // and figures keep clear of it.
    if (const Line* rule = bank.rule.at(1))
        page.sngWrkSpcHeight = static_cast<Single>(rule->y1() - TextRoomFromRule(*rule) - page.sngWrkSpcTop);
}

void WorksheetForm::ArrangeQuestionGrid()
{
    ArrangeQuestionGrid(m_perRowOverride > 0 ? m_perRowOverride : GetQuestionsPerRow());
}

void WorksheetForm::ArrangeQuestionGrid(int perRow)
{
    auto& page = WS().Page();
    page.intQuestionsPerRow = static_cast<Integer>(perRow);
    page.intRowsPerPage = static_cast<Integer>(GetRowCount(page.intQuestions, page.intQuestionsPerRow));
    m_page->cls();
    ArrangeQuestionNumbers(m_optNumbering, m_page, m_lblNumber, page.intQuestions, page.intQuestionsPerRow,
                           page.intNumbering, page.sngWrkSpcLeft, page.sngWrkSpcTop, page.sngWrkSpcWidth,
                           page.sngWrkSpcHeight, page.intRowsPerPage, WS().Font().lngColor);
}


void WorksheetForm::WrapWithin(Label* label, double room, const QString& fitsTag)
{
    // A caption remembered wider than the room at another print size is wrapped without
    // being measured unwrapped at this one.
    if (label->widerThan(room)) {
        label->wrapToWidth(room);
        label->setTagValue(u"WrapText", QStringLiteral("True"));
    } else if (!fitsTag.isEmpty() || !label->tagValue(u"WrapText").isEmpty()) {
        label->setTagValue(u"WrapText", fitsTag);
    }
}

std::vector<Label*> WorksheetForm::ArrayLabels(const std::vector<ElementArray<Label>>& arrays)
{
    std::vector<Label*> labels;
    for (const ElementArray<Label>& array : arrays) {
        for (int i : array.loadedIndexes())
            labels.push_back(array.at(i));
    }
    return labels;
}

bool WorksheetForm::FitBySize(const std::vector<Label*>& labels, const std::function<bool()>& fits)
{
    for (double size : FittingFontSizes(WS().Font().sngSize)) {
        for (Label* l : labels)
            if (l->fontSize() != size)
                l->setFontSize(size);
        if (fits())
            return true;
    }
    return false;
}


void WorksheetForm::PutWidest(const ElementArray<Label>& labels, const QStringList& captions)
{
    std::vector<QStringList> questions;
    questions.reserve(static_cast<std::size_t>(captions.size()));
    for (const QString& caption : captions)
        questions.push_back({caption});
    PutWidestLine({labels}, questions);
}

void WorksheetForm::PutWidestLine(const std::vector<ElementArray<Label>>& labels,
                                  const std::vector<QStringList>& questions)
{
    // Each part measured in its own font, its figures written as the font's widest.
    std::vector<PageFont> fonts;
    for (const ElementArray<Label>& array : labels) {
        const Label* first = array.at(1);
        if (!first)
            return;
        fonts.push_back(first->font());
    }
    QStringList widest;
    double widestWidth = -1;
    for (const QStringList& question : questions) {
        QStringList written;
        double width = 0;
        for (std::size_t k = 0; k < fonts.size() && k < static_cast<std::size_t>(question.size()); ++k) {
            written << WidestFigures(question[static_cast<qsizetype>(k)], fonts[k]);
            double w = 0;
            for (const QString& line : written.back().split(QLatin1Char('\n')))
                w = std::max(w, textWidth(line, fonts[k]));
            width += w;
        }
        if (width > widestWidth)
            widestWidth = width, widest = written;
    }
    const int n = WS().Page().intQuestions;
    for (std::size_t k = 0; k < labels.size() && k < static_cast<std::size_t>(widest.size()); ++k)
        for (int i = 1; i <= n; ++i)
            if (Label* l = labels[k].at(i))
                l->setCaption(widest[static_cast<qsizetype>(k)]);
}

// ---- Keeping questions apart ---------------------------------------------------------------

namespace {

// The circle drawn around a question's number label, when the label shows one.
FitCircle numberCircle(const Element* number)
{
    if (!number || !number->visible() || number->tagValue(u"Draw") != QLatin1String("Circle"))
        return {};
    const double r = number->tagValue(u"Radius").toDouble();
    if (!(r > 0))
        return {};
    return {true, number->left() + number->width() / 2, number->top() + number->height() / 2, r, NumberRingInkReach()};
}

// What an element covers on the page. A number drawn as a circle spans the circle across:
// its figures lie inside the ring, while the box of a wide number such as 100 is a little
// wider (the grid sets the ring, not the box, against the area's left edge). Up and down
// it keeps its box: the grid stands the numbers at the area's top with their rings
// reaching a little above it, and the ring is kept clear of the other questions apart.
// A line's ink reaches half its stroke past its path (round ends): an answer line ending
// beside another question's ring is kept clear of it as printed.
FitBox elementBox(const Element* e, const Element* number, const FitCircle& numberRing)
{
    if (const auto* line = dynamic_cast<const Line*>(e)) {
        FitBox box = FitBox::of(e->left(), e->top(), e->left() + e->width(), e->top() + e->height());
        box.ink = RuleInkWidth(*line) / 2;
        return box;
    }
    const double top = e->top(), bottom = e->top() + e->height();
    const FitCircle circle = e == number ? numberRing : FitCircle{};
    if (circle.any)
        return FitBox::of(circle.x - circle.r, top, circle.x + circle.r, bottom);
    // A box drawn round something takes the half of its printed pen outside its sides too.
    if (const auto* shape = dynamic_cast<const Shape*>(e)) {
        const double pen = RulePrintedWidth(*shape) / 2;
        return FitBox::of(e->left() - pen, top - pen, e->left() + e->width() + pen, bottom + pen);
    }
    return FitBox::of(e->left(), top, e->left() + e->width(), bottom);
}

// What an element prints, as the printed page takes it, added to `ink`: a label its glyphs
// as the printer sets them, a line its path and stroke, a box drawn round something its four
// sides as lines (another question's text keeps its room from each), anything else its box.
// Nothing for a label with nothing to print.
void addElementInk(std::vector<FitInk>& ink, const Element* e, const FitBox& box)
{
    const auto addLine = [&](const OutlinedElement& rule, QPointF a, QPointF b, double pen) {
        FitInk side;
        side.kind = FitInk::Kind::Line;
        side.box = FitBox::of(std::min(a.x(), b.x()) - pen, std::min(a.y(), b.y()) - pen,
                              std::max(a.x(), b.x()) + pen, std::max(a.y(), b.y()) + pen);
        side.a = a;
        side.b = b;
        side.textRoom = TextRoomFromRule(rule);
        ink.push_back(side);
    };
    if (const auto* label = dynamic_cast<const Label*>(e)) {
        const QString caption = label->caption().simplified();
        if (caption.isEmpty())
            return;
        const QRectF glyphs = label->ink().marginsAdded(PrintedInkReach(caption, label->font()));
        FitInk text;
        text.kind = FitInk::Kind::Text;
        text.box = FitBox::of(glyphs.left(), glyphs.top(), glyphs.right(), glyphs.bottom());
        ink.push_back(text);
    } else if (const auto* line = dynamic_cast<const Line*>(e)) {
        addLine(*line, QPointF(line->x1(), line->y1()), QPointF(line->x2(), line->y2()), box.ink);
    } else if (const auto* shape = dynamic_cast<const Shape*>(e);
               shape && (shape->shape() == ShapeKind::Rectangle || shape->shape() == ShapeKind::Square)) {
        const QRectF r = shape->figureRect();
        const double pen = RulePrintedWidth(*shape) / 2;
        addLine(*shape, r.topLeft(), r.topRight(), pen);
        addLine(*shape, r.topLeft(), r.bottomLeft(), pen);
        addLine(*shape, r.topRight(), r.bottomRight(), pen);
        addLine(*shape, r.bottomLeft(), r.bottomRight(), pen);
    } else {
        FitInk other;
        other.box = box;
        ink.push_back(other);
    }
}

// A question as the fitting sees it now: the parts that show (or may show, the answers),
// what they print, and its number's circle.
FitQuestion fitQuestion(const std::vector<std::pair<Element*, bool>>& parts, const Element* number)
{
    FitQuestion q;
    q.circle = numberCircle(number);
    q.parts.reserve(parts.size());
    q.ink.reserve(parts.size());
    for (const auto& [e, answer] : parts) {
        if (!e->visible() && !answer)
            continue;
        q.parts.push_back(elementBox(e, number, q.circle));
        const std::size_t before = q.ink.size();
        addElementInk(q.ink, e, q.parts.back());
        const bool text =
            q.ink.size() > before && q.ink.back().kind == FitInk::Kind::Text && !(e == number && q.circle.any);
        q.printed.add(text ? q.ink.back().box : q.parts.back());
    }
    return q;
}

// The elements of a question that move with it: its number, those the fitting counts (those
// shown, and the answers shown or not), and those hidden now that stand in the question area
// (HiddenElementMovesWithBlock).
std::vector<Element*> movingParts(const std::vector<std::pair<Element*, bool>>& parts, Element* number,
                                  const QRectF& area)
{
    // Each once, though it be named by two of the arrays.
    std::vector<Element*> moving;
    auto add = [&](Element* e) {
        if (std::find(moving.begin(), moving.end(), e) == moving.end())
            moving.push_back(e);
    };
    for (const auto& [e, answer] : parts)
        if (e->visible() || answer || HiddenElementMovesWithBlock(*e, area.top(), area.bottom()))
            add(e);
    if (number)
        add(number);
    return moving;
}

}  // namespace

WorksheetForm::QuestionParts WorksheetForm::questionParts(const std::vector<ElementArray<>>& arrays) const
{
    const std::vector<ElementArray<>> answers = fitAnswerArrays();
    std::vector<std::pair<ElementArray<>, bool>> bound;
    for (const ElementArray<>& array : arrays)
        bound.emplace_back(array, ContainsArray(answers, array));
    const ElementArray<Label>& numbers = m_lblNumber;
    const int n = const_cast<WorksheetForm*>(this)->WS().Page().intQuestions;
    QuestionParts parts(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        QuestionElements& q = parts[static_cast<std::size_t>(i - 1)];
        for (const auto& [array, answer] : bound)
            if (Element* e = array.at(i))
                q.parts.emplace_back(e, answer);
        q.number = numbers.at(i);
    }
    return parts;
}

QRectF WorksheetForm::questionArea() const
{
    const clsPage& page = const_cast<WorksheetForm*>(this)->WS().Page();
    return QRectF(page.sngWrkSpcLeft, page.sngWrkSpcTop, page.sngWrkSpcWidth, page.sngWrkSpcHeight);
}

QRectF WorksheetForm::QuestionBounds(const std::vector<ElementArray<>>& arrays, int i) const
{
    const QuestionParts parts = questionParts(arrays);
    if (i < 1 || i > static_cast<int>(parts.size()))
        return QRectF();
    const QuestionElements& q = parts[static_cast<std::size_t>(i - 1)];
    return fitQuestion(q.parts, q.number).boxWithCircle().rect();
}

bool WorksheetForm::QuestionsFit(const std::vector<ElementArray<>>& arrays) const
{
    return partsFit(questionParts(arrays), true);
}

bool WorksheetForm::partsFit(const QuestionParts& parts, bool circles) const
{
    std::vector<FitQuestion> questions;
    questions.reserve(parts.size());
    for (const QuestionElements& q : parts)
        questions.push_back(fitQuestion(q.parts, q.number));
    return tv::QuestionsFit(questions, questionArea(), circles);
}

double WorksheetForm::partsScale(const QuestionParts& parts, int perRow) const
{
    std::vector<FitQuestion> questions;
    questions.reserve(parts.size());
    for (const QuestionElements& q : parts)
        questions.push_back(fitQuestion(q.parts, q.number));
    const QRectF area = questionArea();
    double scale = FitScale(questions, perRow, area);
    // A question standing out past the area's right edge asks for the shrink that brings its
    // right edge in, its left edge staying where the grid stands it (a row that starts inside
    // the area may be narrower than the area and still stand out).
    for (const FitQuestion& q : questions) {
        const FitBox box = q.box();
        if (box.any && box.r > area.right() && box.r > box.l)
            scale = std::min(scale, (area.right() - box.l) / (box.r - box.l));
    }
    return scale;
}

void WorksheetForm::SpaceRowsByHeight(const std::vector<ElementArray<>>& arrays)
{
    spaceRows(questionParts(arrays));
}

void WorksheetForm::spaceRows(const QuestionParts& parts)
{
    auto& page = WS().Page();
    const int n = std::min(static_cast<int>(page.intQuestions), static_cast<int>(parts.size()));
    const int perRow = page.intQuestionsPerRow;
    const int rows = page.intRowsPerPage;
    if (perRow < 1 || rows < 1 || n < 1)
        return;
    // Each row stands at its first question's number.
    std::vector<double> rowTops(static_cast<std::size_t>(rows), 0);
    for (int r = 0; r < rows; ++r) {
        const std::size_t first = static_cast<std::size_t>(r * perRow);
        if (first >= parts.size() || !parts[first].number)
            return;
        rowTops[static_cast<std::size_t>(r)] = parts[first].number->top();
    }
    std::vector<FitQuestion> questions;
    questions.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        questions.push_back(fitQuestion(parts[static_cast<std::size_t>(i)].parts, parts[static_cast<std::size_t>(i)].number));
    const std::vector<double> shifts = RowShifts(questions, rowTops, perRow, page.sngWrkSpcTop,
                                                 page.sngWrkSpcTop + page.sngWrkSpcHeight);
    const QRectF area = questionArea();
    for (int i = 0; i < n; ++i) {
        const double dy = shifts[static_cast<std::size_t>(i / perRow)];
        const QuestionElements& q = parts[static_cast<std::size_t>(i)];
        if (dy != 0)
            for (Element* e : movingParts(q.parts, q.number, area))
                LowerElement(*e, dy);
    }
    m_page->cls();
    SetupQuestionNumbers(m_optNumbering, m_page, m_lblNumber, page.intQuestions, perRow, page.intNumbering,
                         WS().Font().lngColor);
}

bool WorksheetForm::LayoutToFit(const std::vector<ElementArray<>>& arrays,
                                const std::vector<ElementArray<Label>>& sizedArrays,
                                const std::vector<Label*>& sizedLabels, bool widen, const std::function<void()>& place,
                                const std::function<bool()>& placedFits)
{
    return layOutToFit(arrays, sizedArrays, sizedLabels, widen, place, placedFits, nullptr);
}

int WorksheetForm::WidestPerRow(const std::vector<ElementArray<>>& arrays,
                                const std::vector<ElementArray<Label>>& sizedArrays,
                                const std::vector<Label*>& sizedLabels, bool widen, const std::function<void()>& place,
                                const std::function<bool()>& placedFits)
{
    int perRow = 0;
    layOutToFit(arrays, sizedArrays, sizedLabels, widen, place, placedFits, &perRow);
    return perRow;
}

// The search LayoutToFit makes for the number per row and the print size of a page: the
// questions placed a number to a row at a print size, the sizes searched for the largest
// that fits, fewer per row where none does, and fewer again where they then print larger.
class WorksheetForm::PerRowSearch {
public:
    PerRowSearch(WorksheetForm& form, const std::vector<ElementArray<>>& arrays,
                 const std::vector<ElementArray<Label>>& sizedArrays, const std::vector<Label*>& sizedLabels,
                 bool widen, const std::function<void()>& place, const std::function<bool()>& placedFits)
        : m_form(form),
          m_arrays(arrays),
          m_widen(widen),
          m_place(place),
          m_placedFits(placedFits),
          m_full(form.WS().Font().sngSize),
          m_sizes(FittingFontSizes(m_full)),
          m_sized(ArrayLabels(sizedArrays)),
          // The first number per row tried: the teacher's or the type's own, and then the one
          // the widest question takes. A number the teacher set is kept wherever it fits at
          // some print size; with `widen`, more to a row are tried too.
          m_base(form.GetQuestionsPerRow()),
          m_asked(form.ManualQuestionsPerRow()),
          m_most(std::min<int>(form.WS().Page().intQuestions, 9)),
          m_placedPerRow(m_base)
    {
        m_sized.insert(m_sized.end(), sizedLabels.begin(), sizedLabels.end());
    }

    bool asked() const { return m_asked; }
    int base() const { return m_base; }
    // The widest question's number per row stands in for the first number tried.
    void setBase(int perRow) { m_base = perRow; }
    int placedPerRow() const { return m_placedPerRow; }
    bool clearOfCircles() const { return m_circles; }
    const QuestionParts& parts() const { return m_parts; }

    // The number per row decided, and the page placed so: the first trial that fits, then
    // fewer per row where the questions print larger so. False when no trial fits.
    bool decide()
    {
        const bool fitted = firstTrialThatFits();
        if (fitted)
            printLarger();
        return fitted;
    }

    // A page that fits nowhere: the smallest size, the rows spaced by their heights, with the
    // number per row up to the first (and to the number of questions: more only narrow the
    // columns) whose placing comes nearest to fitting; a number typed far above the count
    // would lay every question over the next in one row.
    void placeUnfitted()
    {
        setSize(m_sizes.back());
        const int most = std::max(1, std::min<int>(m_base, m_form.WS().Page().intQuestions));
        int best = most;
        double bestScale = -1;
        for (int q = most; q >= 1 && most > 1; --q) {
            attempt(q, true);
            if (const double scale = m_form.partsScale(m_parts, q); scale > bestScale + 1e-9)
                bestScale = scale, best = q;
        }
        attempt(best, true);
    }

    // Places the questions `perRow` to a row and tells whether they fit, the rows spaced by
    // their heights when they do not fit as placed. A layout the type itself rejects as
    // placed (`placedFits`), or one with a question standing out of the area sideways (as
    // QuestionsFit judges it), fits at no spacing of the rows, which move up and down only:
    // a search passes it over unspaced as soon as that question is looked at, so the labels
    // of the questions after it are not measured at this size. A layout that stays (`keep`)
    // is spaced all the same.
    bool attempt(int perRow, bool keep = false)
    {
        m_placedPerRow = perRow;
        m_form.m_perRowOverride = perRow;
        m_place();
        if (!keep && m_placedFits && !m_placedFits())
            return false;
        // The question elements are looked up once the questions are first placed.
        if (!m_looked) {
            m_parts = m_form.questionParts(m_arrays);
            m_looked = true;
        }
        const QRectF area = m_form.questionArea();
        const double left = area.left() - kFitSlack, right = area.right() + kFitSlack;
        m_placed.clear();
        for (const QuestionElements& q : m_parts) {
            m_placed.push_back(fitQuestion(q.parts, q.number));
            const FitBox box = m_placed.back().box();
            if (!keep && box.any && (box.l < left || box.r > right))
                return false;
        }
        if (tv::QuestionsFit(m_placed, area, m_circles))
            return true;
        m_form.spaceRows(m_parts);
        return m_form.partsFit(m_parts, m_circles);
    }

private:
    void setSize(double size)
    {
        for (Label* l : m_sized)
            if (l->fontSize() != size)
                l->setFontSize(size);
    }

    // Whether the questions fit `perRow` to a row at print size k (with `wider`, also more to
    // a row, up to the most, at that size); at the full size a layout that does not fit notes
    // the shrink its placing asks for.
    bool fitsAtSize(std::size_t k, int perRow, bool wider, double& shrink)
    {
        setSize(m_sizes[k]);
        bool ok = attempt(perRow);
        if (k == 0 && !ok)
            shrink = m_form.partsScale(m_parts, perRow);
        for (int q = perRow + 1; wider && !ok && q <= m_most; ++q)
            ok = attempt(q);
        return ok;
    }

    // The largest print size at which the questions fit `perRow` to a row (with `wider`,
    // also more to a row, up to the most, at each size), placed so; false when no size fits.
    // The full size is tried first; when it does not fit, the shrink its placing asks for
    // (FitScale) is where the search starts, and it goes up while the sizes fit, or down
    // until one does. Placing the whole page once per size from the top would be most of the
    // cost of a crowded page.
    bool placeAtLargestSize(int perRow, bool wider)
    {
        double shrink = 1;
        if (fitsAtSize(0, perRow, wider, shrink))
            return true;
        std::size_t start = 1;
        while (shrink < 1 && start + 1 < m_sizes.size() && m_sizes[start] > m_full * shrink + 1e-6)
            ++start;
        if (start >= m_sizes.size())
            return false;
        if (!fitsAtSize(start, perRow, wider, shrink)) {
            for (std::size_t k = start + 1; k < m_sizes.size(); ++k)
                if (fitsAtSize(k, perRow, wider, shrink))
                    return true;
            return false;
        }
        std::size_t best = start;
        bool placedBest = true;
        for (std::size_t k = start; k-- > 1;) {
            if (!fitsAtSize(k, perRow, wider, shrink)) {
                placedBest = false;
                break;
            }
            best = k;
        }
        if (!placedBest)
            fitsAtSize(best, perRow, wider, shrink);
        return true;
    }

    // When the first number per row fits at no size: the most questions per row below it
    // that fit at the smallest size (none of them: more, up to the most, unless `widen`
    // tried those already), 0 when no number does.
    int fewerPerRow()
    {
        setSize(m_sizes.back());
        return NearestPerRowThatHolds(m_base, m_widen ? m_base : m_most, [&](int q) { return q != m_base && attempt(q); },
                                      m_form.WS().Page().intQuestions);
    }

    // The trials in order, each at the largest print size that fits: the first number per
    // row, or the number fewerPerRow finds, with the questions kept clear of the other
    // questions' number circles or, when no layout does, only apart. The teacher's own
    // number per row comes first in either way; a number the type chose gives way to
    // fewer per row that keep clear of the circles.
    bool firstTrialThatFits()
    {
        struct Trial {
            bool fewer;
            bool clearOfCircles;
        };
        static constexpr Trial kAsked[] = {{false, true}, {false, false}, {true, true}, {true, false}};
        static constexpr Trial kChosen[] = {{false, true}, {true, true}, {false, false}, {true, false}};
        for (const Trial& trial : m_asked ? kAsked : kChosen) {
            m_circles = trial.clearOfCircles;
            if (!trial.fewer) {
                if (placeAtLargestSize(m_base, m_widen))
                    return true;
            } else if (const int q = fewerPerRow(); q && placeAtLargestSize(q, false)) {
                return true;
            }
        }
        return false;
    }

    // A number per row the type chose gives way to fewer where the questions then print
    // larger (more rows, wider columns): the page takes the largest size at which its
    // questions fill the area. Each fewer per row is tried one size up from the best so far,
    // and taken up as far as it fits.
    void printLarger()
    {
        const auto at =
            m_sized.empty() ? m_sizes.end() : std::find(m_sizes.begin(), m_sizes.end(), m_sized.front()->fontSize());
        if (m_asked || m_form.QuestionsDrawnForTheirRows() || at == m_sizes.end())
            return;
        std::size_t best = static_cast<std::size_t>(at - m_sizes.begin());
        int bestPerRow = m_placedPerRow;
        for (int q = bestPerRow - 1; q >= 1 && best > 0; --q) {
            setSize(m_sizes[best - 1]);
            if (!attempt(q))
                continue;
            --best;
            bestPerRow = q;
            while (best > 0) {
                setSize(m_sizes[best - 1]);
                if (!attempt(q))
                    break;
                --best;
            }
        }
        if (m_placedPerRow != bestPerRow || m_sized.front()->fontSize() != m_sizes[best]) {
            setSize(m_sizes[best]);
            attempt(bestPerRow);
        }
    }

    WorksheetForm& m_form;
    const std::vector<ElementArray<>>& m_arrays;
    const bool m_widen;
    const std::function<void()>& m_place;
    const std::function<bool()>& m_placedFits;
    const double m_full;
    const std::vector<double> m_sizes;
    std::vector<Label*> m_sized;
    int m_base;
    const bool m_asked;
    const int m_most;
    QuestionParts m_parts;
    bool m_looked = false;
    bool m_circles = true;
    // The questions per row of the last placing.
    int m_placedPerRow;
    std::vector<FitQuestion> m_placed;
};

const WorksheetForm::WidestDecision& WorksheetForm::widestDecision(PerRowSearch& search,
                                                                     const std::vector<ElementArray<>>& arrays,
                                                                     bool widen)
{
    // The same options take the number per row found for them the last time: the widest
    // question is what the options are, and so is how it stands on the page.
    const clsPage& page = WS().Page();
    const int n = page.intQuestions;
    const std::size_t key = qHashMulti(OptionsKey(), LayoutKey(), n, search.base(), search.asked(), widen,
                                       int(page.intNumbering), page.sngWrkSpcLeft, page.sngWrkSpcTop,
                                       page.sngWrkSpcWidth, page.sngWrkSpcHeight, WS().Font().strName,
                                       WS().Font().sngSize);
    auto known = std::find_if(m_widestDecisions.begin(), m_widestDecisions.end(),
                              [key](const WidestDecision& d) { return d.key == key; });
    if (known != m_widestDecisions.end())
        return *known;
    WidestDecision decision{key, false, false, 0, false};
    const ShownElements drawn(arrays, n);
    runStep("PutWidestQuestions", [&] { decision.stated = PutWidestQuestions(); });
    if (decision.stated) {
        m_placingWidest = true;
        decision.fits = search.decide();
        decision.perRow = search.placedPerRow();
        decision.circles = search.clearOfCircles();
        m_placingWidest = false;
    }
    drawn.putBack();
    // A few kept: a layout may try the options two ways (one line or two).
    if (m_widestDecisions.size() >= 4)
        m_widestDecisions.erase(m_widestDecisions.begin());
    return *m_widestDecisions.insert(m_widestDecisions.end(), decision);
}

void WorksheetForm::centreFittedBlock(PerRowSearch& search)
{
    // The block is placed again, as it stands, from a top lowered by half of what it leaves
    // below its last row beyond what it leaves above its first (the rows are placed from the
    // area's top). Placed, not moved: what the layout derives from a question's positions (a
    // hidden term's box, a rule, a number's ring) comes out of the same arithmetic at the
    // lowered place, and everything the placing puts goes down with it. A block that would
    // then no longer keep inside the area (a number's ring reaching above it counts in the
    // block) is placed back where it was.
    FitBox block;
    for (const QuestionElements& q : search.parts())
        block.add(fitQuestion(q.parts, q.number).boxWithCircle());
    const QRectF area = questionArea();
    const double drop = block.any ? CentringDrop(block.t, block.b, area.top(), area.bottom()) : 0;
    if (drop <= 0)
        return;
    auto& page = WS().Page();
    const Single top = page.sngWrkSpcTop;
    page.sngWrkSpcTop = static_cast<Single>(top + drop);
    const bool lowered = search.attempt(search.placedPerRow(), true);
    page.sngWrkSpcTop = top;
    if (!lowered || !partsFit(search.parts(), search.clearOfCircles()))
        search.attempt(search.placedPerRow(), true);
}

namespace {
// How far above the question area a page's first row may reach (its number rings stand
// astride the area's top): a quarter inch.
constexpr double kRoomAboveArea = 9;
}  // namespace

bool WorksheetForm::layOutToFit(const std::vector<ElementArray<>>& arrays,
                                const std::vector<ElementArray<Label>>& sizedArrays,
                                const std::vector<Label*>& sizedLabels, bool widen, const std::function<void()>& place,
                                const std::function<bool()>& placedFits, int* widestOnly)
{
    m_perRowOverride = 0;
    PerRowSearch search(*this, arrays, sizedArrays, sizedLabels, widen, place, placedFits);
    // A number per row the teacher asked for gives way as the widest question the options
    // give does: the page's own questions take the number found so, at the largest size at
    // which they fit. (A number the type chooses itself follows the questions drawn, to print
    // them as large as they fill the area.)
    m_widestFitClear.reset();
    if (WS().Page().intQuestions > 0 && search.asked()) {
        const WidestDecision& widest = widestDecision(search, arrays, widen);
        if (widest.stated) {
            if (widest.fits) {
                m_widestFitClear = widest.circles;
                search.setBase(widest.perRow);
            }
            if (widestOnly)
                *widestOnly = widest.fits ? widest.perRow : 0;
        }
    }
    if (widestOnly) {
        m_perRowOverride = 0;
        return false;
    }
    // A new page whose questions, as drawn, fit at no size and no number per row is refused
    // by Generate, and a page laid out again after a change is told so. (The widest question
    // the options can give does not decide it: a page of few or narrow questions fits where
    // the widest would not.)
    const bool fits = search.decide();
    bool printsPast = false;
    if (fits) {
        // A page that fits stands in the middle of the question area.
        centreFittedBlock(search);
    } else {
        search.placeUnfitted();
        // Placed so, a page whose questions keep apart and print inside the area sideways and
        // above its foot stands (the numbers stand at the area's top, their rings and a
        // one-row page's questions reaching a little above it; a label's box may reach past
        // the foot below its glyphs); one that does not is refused.
        const QRectF area = questionArea().adjusted(0, -kRoomAboveArea, 0, 0);
        std::vector<FitQuestion> placed;
        for (const QuestionElements& q : search.parts())
            placed.push_back(fitQuestion(q.parts, q.number));
        printsPast = !tv::QuestionsFit(placed, area, false, true);
    }
    // The last fitting of the page stands (a type may try it on one line, then on two).
    m_fitsNowhere = printsPast;
    m_perRowOverride = 0;
    ShowPerRowNote();
    return fits;
}


}  // namespace tv
