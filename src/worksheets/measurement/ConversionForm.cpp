/*
 * Builds the window of a unit conversion worksheet, fills its questions and lays each out on one
 * line with a rule for the answer. Questions takes what DrawQuestions returns, writes the captions
 * and lets ComputeAnswers add the answers; FinalLayout then fits and places the result. The page's
 * question count is cut to the number really drawn, and the later loops rely on it. Two flags link
 * the steps: m_answersChanged asks for a new layout, and m_columnsFit tells the fitting whether
 * the answers stayed inside their columns.
 */
#include "worksheets/measurement/ConversionForm.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

}  // namespace

QString ConversionForm::NoQuestionsText()
{
    return QStringLiteral("No questions: check a kind of measure and at least two of its units.");
}

// Makes the settings, options and page elements, then binds the arrays. The panel supplies what
// differs between worksheets: the key filter, the length of the range boxes, and the unit tree
// with its tip.
ConversionForm::ConversionForm(const WorksheetTypeInfo& type, const ConversionPanel& panel, QWidget* parent)
    : WorksheetForm(type, parent)
{
    TextBox* count = AddQuestionCountBox(QStringLiteral("20"), kMaxQuestions, 2);
    count->setMaxLength(3);
    count->setToolTipText(QStringLiteral("Enter the number of questions to generate."));
    if (!panel.countKeyFilter)
        count->onKeyPress = nullptr;

    // ---- Settings ----
    AddRangeBoxes(QStringLiteral("10"), QStringLiteral("100"), false);
    for (int e = 0; e < 2; ++e) {
        TextBox* box = txtRange(e);
        box->setMaxLength(panel.rangeMaxLength);
        // A range box never holds less than 1, also while the window loads.
        box->onChange = [](TextBox& b) {
            // The numeric test comes first, so CDbl never sees other text. Both "abc" and "0.5"
            // turn into "1", which passes the test itself, so a change raised by setText would end
            // there.
            if (!IsNumeric(b.text()) || CDbl(b.text()) < 1)
                b.setText(QStringLiteral("1"));
        };
    }
    m_units.Build(host(), fraTab(0), panel.treeTip, 60, 1200, 2600, 2900, panel.tree);
    // Any release of the mouse over the tree makes a new set, whether or not a unit was switched,
    // except while the application is loading.
    m_units.tree()->onMouseUp = [this](TreeView&) {
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
    // Three boxes to a line: six on one line leave each digit against the next box.
    AddCheckGroup(QStringLiteral("chkDecimals"), 0,
                  AddFrame(QStringLiteral("Frame2"), fraTab(0), QStringLiteral("Decimals"), 60, 4200, 2600, 920),
                  {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                   QStringLiteral("4"), QStringLiteral("5")},
                  QStringLiteral("Number of decimal places."), 0, 3);
    // The order matters: DirectionChoice returns the index, and PutWidestQuestions takes 0 as
    // small to large only and 1 as large to small only.
    AddOptionGroup(QStringLiteral("optDirection"),
                   AddFrame(QStringLiteral("Frame3"), fraTab(0), QStringLiteral("Conversion Direction"), 60, 5200,
                            2600, 1200),
                   {QStringLiteral("Small to Large"), QStringLiteral("Large to Small"), QStringLiteral("Mixed")},
                   {QStringLiteral("Small unit to large unit conversions."),
                    QStringLiteral("Large unit to small unit conversions."), QStringLiteral("Mixed conversions.")},
                   0);

    // ---- Options ----
    AddQuestionsPerRowOption();
    if (TextBox* perRow = txtQuestionsPerRow()) {
        perRow->setMaxLength(1);
        // Selects the whole text, so that typing replaces it; the length of 12 is more than the
        // single character the box can hold.
        perRow->onGotFocus = [](TextBox& b) {
            b.setSelStart(0);
            b.setSelLength(12);
        };
    }
    AddNumberingOptions();

    // ---- Page ----
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1."));
    // The question arrays start with element 1 alone; LoadControls loads the others up to
    // kElements.
    AddPageLabel(QStringLiteral("lblFirstNum"), 1, QStringLiteral("0"));
    AddPageLabel(QStringLiteral("lblFirstUnit"), 1, QStringLiteral("0"));
    AddPageLabel(QStringLiteral("lblEqualSign"), 1, QStringLiteral("="));
    AddPageLabel(QStringLiteral("lblAnswerNum"), 1, QStringLiteral("0"));
    AddPageLabel(QStringLiteral("lblAnswerUnit"), 1, QStringLiteral("0"));
    AddPageLine(QStringLiteral("ALine"), 1);
    // A single label outside the question arrays, so ClearControls has to hide it separately.
    Label* note = AddPageLabel(QStringLiteral("lblNoQuestions"), 0, NoQuestionsText());
    note->setWordWrap(true);
    AddChangeEditor();

    // Binding follows the building of the elements. The accessors below read these members, so
    // nothing above this point may use them.
    optDirection = Bind<OptionButton>(u"optDirection");
    chkDecimals = Bind<CheckBox>(u"chkDecimals");
    m_number = Bind<Label>(u"lblNumber");
    m_firstNum = Bind<Label>(u"lblFirstNum");
    m_firstUnit = Bind<Label>(u"lblFirstUnit");
    m_equalSign = Bind<Label>(u"lblEqualSign");
    m_answerNum = Bind<Label>(u"lblAnswerNum");
    m_answerUnit = Bind<Label>(u"lblAnswerUnit");
    m_answerLine = Bind<Line>(u"ALine");
    m_noQuestions = &BindOne<Label>(u"lblNoQuestions");
}

// Loading, hiding and fitting all take their arrays from this list. An element added to the
// question line must be added here too, or it would be left out of those steps.
std::vector<ElementArray<>> ConversionForm::questionArrays() const
{
    return {m_number, m_firstNum, m_firstUnit, m_answerNum, m_answerUnit, m_equalSign, m_answerLine};
}

Label* ConversionForm::lblNumber(int i) const { return m_number.at(i); }
Label* ConversionForm::lblFirstNum(int i) const { return m_firstNum.at(i); }
Label* ConversionForm::lblFirstUnit(int i) const { return m_firstUnit.at(i); }
Label* ConversionForm::lblEqualSign(int i) const { return m_equalSign.at(i); }
Label* ConversionForm::lblAnswerNum(int i) const { return m_answerNum.at(i); }
Label* ConversionForm::lblAnswerUnit(int i) const { return m_answerUnit.at(i); }
Line* ConversionForm::ALine(int i) const { return m_answerLine.at(i); }
Label* ConversionForm::lblNoQuestions() const { return m_noQuestions; }

// With no option selected the result is 0, the same as small to large.
int ConversionForm::DirectionChoice() const
{
    for (int k = 0; k < 3; ++k)
        if (optDirection[k].value())
            return k;
    return 0;
}

// One flag for each of the six boxes, flag k standing for k decimal places.
std::vector<int> ConversionForm::DecimalFlags() const { return CheckStates(chkDecimals, 6); }

void ConversionForm::LoadControls()
{
    SetTagValue(lblAnswerNum(1), QStringLiteral("AnswerColor"), QStringLiteral("True"));
    LoadArrays(questionArrays(), kElements);
}

void ConversionForm::ClearControls()
{
    ShowArrays(questionArrays(), kElements, false);
    lblNoQuestions()->setVisible(false);
}

// Draws a new set and writes its captions without placing anything; FinalLayout has to follow.
void ConversionForm::Questions()
{
    ClearAnswers();
    rng().reseedFromClock();
    auto& page = WS().Page();
    const std::vector<ConversionQuestion> drawn = DrawQuestions(std::clamp<int>(page.intQuestions, 0, kMaxQuestions));
    if (drawn.empty()) {
        // Nothing to convert: an empty page that says why, never half-built questions.
        page.intQuestions = 0;
        lblNoQuestions()->setVisible(true);
        return;
    }
    // Fewer questions may come back than were asked for. If 20 were asked and 12 drawn, the count
    // becomes 12, and the answers, the layout and the clicks all stop at question 12.
    page.intQuestions = static_cast<Integer>(drawn.size());
    for (int i = 1; i <= static_cast<int>(drawn.size()); ++i) {
        const ConversionQuestion& q = drawn[static_cast<std::size_t>(i - 1)];
        lblFirstNum(i)->setCaption(q.first);
        lblFirstUnit(i)->setCaption(q.firstUnit);
        lblAnswerUnit(i)->setCaption(q.answerUnit);
        // AnswerText is given only the index, so the captions and the direction must be in place
        // before ComputeAnswers runs.
        WriteDirection(i, q.smallToLarge);
    }
    // The answers are known before the layout, so that the answer lines leave them room;
    // they are worked out again from the page each time they are shown.
    ComputeAnswers();
}

// Compares before writing, so that only an answer whose text really differs marks the layout as
// out of date.
void ConversionForm::ComputeAnswers()
{
    bool changed = false;
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        Label* answer = lblAnswerNum(i);
        const QString text = AnswerText(i);
        if (answer->caption() != text) {
            answer->setCaption(text);
            changed = true;
        }
    }
    // Joined with the earlier value: a second run that finds nothing new must not wipe out a
    // change that has not been laid out yet. FinalLayout clears the flag.
    m_answersChanged = m_answersChanged || changed;
}

void ConversionForm::AnswersExtra()
{
    // An answer that changed (a page from a file, an edited number) may need a longer line.
    if (m_answersChanged)
        FinalLayout();
}

// Only the first number can be edited, and only on questions in use; labels past the page's count
// are ignored.
void ConversionForm::PageLabelClicked(Label* label)
{
    if (m_firstNum.holds(label) && label->index() >= 1 && label->index() <= WS().Page().intQuestions)
        ShowChangeBox(label, 6);
}

// Collects a sample line for each pair of units in each direction allowed, and hands them all to
// PutWidestLine. Three units of one kind make 3 pairs, or 6 lines of units when the direction is
// mixed, each with as many first numbers as WidestFirstNumbers gives. The result is false when no
// kind has two units.
bool ConversionForm::PutWidestQuestions()
{
    const int direction = DirectionChoice();
    std::vector<QStringList> questions;
    for (const QStringList& units : CountingUnits()) {
        // Units are taken as running from small to large, so the later index is the larger unit. A
        // list of one unit, or none, yields no pair.
        for (int small = 0; small + 1 < units.size(); ++small) {
            for (int large = small + 1; large < units.size(); ++large) {
                for (const bool up : {true, false}) {
                    // Choice 0 drops the downward pass and choice 1 the upward one; the mixed
                    // choice keeps both.
                    if ((direction == 0 && !up) || (direction == 1 && up))
                        continue;
                    const QString& from = up ? units[small] : units[large];
                    const QString& to = up ? units[large] : units[small];
                    // Each answer as the type writes it, worked out on the first question's
                    // labels (the fitting puts them back as they were).
                    lblFirstUnit(1)->setCaption(from);
                    lblAnswerUnit(1)->setCaption(to);
                    WriteDirection(1, up);
                    for (const QString& first : WidestFirstNumbers(from, to, up)) {
                        lblFirstNum(1)->setCaption(first);
                        questions.push_back({first, from, AnswerText(1), to});
                    }
                }
            }
        }
    }
    if (questions.empty())
        return false;
    // The arrays stand in the same order as the four texts of each sample: number, unit, answer,
    // answer unit.
    PutWidestLine({m_firstNum, m_firstUnit, m_answerNum, m_answerUnit}, questions);
    return true;
}

// Places each question from left to right, each piece starting 3 after the one before it, so the
// widths must be those of the current captions and font. The number labels have to be placed
// first, by ArrangeQuestionGrid, as the rest is measured from them.
void ConversionForm::placeQuestions()
{
    // Set afresh on each pass, since the fitting may place the questions several times; one
    // question that is too wide turns it false.
    m_columnsFit = true;
    ArrangeQuestionGrid();
    const auto& page = WS().Page();
    const double columnWidth = page.sngWrkSpcWidth / std::max<int>(page.intQuestionsPerRow, 1);
    for (int i = 1; i <= page.intQuestions; ++i) {
        Label* number = lblNumber(i);
        Label* first = lblFirstNum(i);
        Label* unit = lblFirstUnit(i);
        Label* equals = lblEqualSign(i);
        Label* answer = lblAnswerNum(i);
        Label* answerUnit = lblAnswerUnit(i);
        Line* line = ALine(i);
        const double top = number->top();
        first->move(number->left() + number->width() / 2 + 9, top);
        unit->move(first->left() + first->width() + 3, top);
        equals->move(unit->left() + unit->width() + 3, top);
        const double start = equals->left() + equals->width() + 3;
        answer->move(start, top);
        // The line ends 9 before the question's column ends, or further when the answer
        // and its unit need more room (the fitting then makes room across the page). The
        // column is measured from the centre of the number's circle, so that a two-figure
        // number (a wider label) leaves its answer unit in line with the others.
        const double columnEnd = number->left() + number->width() / 2 - lblNumber(1)->width() / 2 + columnWidth - 9;
        // With a column end of 200, a need of 204 moves the line end to 204 and still counts as
        // fitting. A need of 207 passes the allowance of 6 and reports that the columns do not
        // fit.
        const double needed = start + answer->width() + 3 + answerUnit->width();
        const double end = std::max(columnEnd, needed);
        if (needed > columnEnd + 6)
            m_columnsFit = false;
        const double y = RuleBelowText(answer->top() + answer->height() - 0.75, *answer, *line);
        line->setPoints(start, y, end, y);
        // Set back from the line's end, so the units of a column finish at the same place when
        // their answers fit.
        answerUnit->move(end - answerUnit->width(), top);
        // The answer is not in this list: its visibility is left as it was, so a new layout
        // neither reveals nor hides it.
        for (Element* e : std::initializer_list<Element*>{first, unit, equals, answerUnit, line})
            e->setVisible(true);
    }
}

// Does nothing unless Questions has shown the note. The width is set to the work space because the
// text wraps.
void ConversionForm::placeNote()
{
    Label* note = lblNoQuestions();
    if (!note->visible())
        return;
    const auto& page = WS().Page();
    note->setWidth(page.sngWrkSpcWidth);
    note->move(page.sngWrkSpcLeft, page.sngWrkSpcTop);
}

void ConversionForm::FinalLayout()
{
    // Cleared before the layout, which measures the answers as they now stand; otherwise
    // AnswersExtra would lay out the page again each time.
    m_answersChanged = false;
    runStep("FinalLayout", [&] {
        // The questions keep apart with every answer line inside its column (a line runs
        // on past its column only when nothing else fits); the question numbers keep their
        // size.
        LayoutToFit(questionArrays(), {m_firstNum, m_firstUnit, m_equalSign, m_answerNum, m_answerUnit}, {}, false,
                    [&] { placeQuestions(); }, [&] { return m_columnsFit; });
    });
    runStep("FinalLayout", [&] { placeNote(); });
    // Centring needs the final positions, so it follows the fitting, and the page is shown only
    // after both.
    runStep("FinalLayout", [&] { CentreQuestionBlock(*this); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

// Only the number counts as the answer. The answer unit belongs to the question and is shown with
// it.
std::vector<ElementArray<>> ConversionForm::answerArrays() const { return {m_answerNum}; }

}  // namespace tv
