/*
 * Runs the worksheet windows of the numeration family from a set of window values and a few
 * virtual hooks. The constructor builds the option panel from those values; the derived type then
 * makes its page elements and calls BindWindowValues, and the later steps work on the arrays bound
 * there. Opening, reloading and an accepted edit lead to FinalLayout, which may lay the questions
 * out several times until they fit. Each of those passes arranges the grid, calls PrepareLayout,
 * then PlaceQuestion for every question, then QuestionsPlaced.
 */
#include "worksheets/NumerationForm.h"

#include <QApplication>
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "lib/runtime/Conversions.h"
#include "lib/RandomNumbers.h"
#include "lib/Rounding.h"
#include "lib/runtime/VbError.h"
#include "platform/controls/Controls.h"
#include "platform/controls/PanelImage.h"
#include "worksheets/PanelParts.h"
#include "platform/page/PageElements.h"
#include "platform/page/Pictures.h"

namespace tv {

// The values are moved into the member before the body runs, because buildPanel reads them from
// there. The spacer and the first number label are made before they are bound, since binding looks
// elements up by name.
NumerationForm::NumerationForm(const WorksheetTypeInfo& type, WindowValues values, QWidget* parent)
    : WorksheetForm(type, parent), m_values(std::move(values))
{
    buildPanel();
    // The layouts' unit across: "S" in the question font, never shown.
    AddPageLabel(QStringLiteral("lblSpacer"), 0, QStringLiteral("S"))->setVisible(false);
    AddQuestionLabel(QStringLiteral("lblNumber"), QStringLiteral("1."));
    m_lblSpacer = &BindOne<Label>(u"lblSpacer");
    lblNumber = Bind<Label>(u"lblNumber");
}

void NumerationForm::BindWindowValues()
{
    auto bind = [this](const QStringList& names) {
        std::vector<ElementArray<>> arrays;
        for (const QString& name : names)
            arrays.push_back(Bind<>(name));
        return arrays;
    };
    // Filled as a local and moved into the member at the very end, so that a Bind that throws
    // leaves m_valueArrays empty rather than half filled.
    ValueArrays a;
    // The number labels go in front of the type's own arrays, so LoadControls creates them and
    // ClearControls hides them without the type having to list lblNumber.
    a.questions = bind(QStringList{lblNumber.name()} + m_values.questionArrays);
    a.answers = bind(m_values.answerArrays);
    a.shown = bind(m_values.shownArrays);
    a.editable = bind(m_values.editableArrays);
    a.fit = bind(m_values.fitArrays);
    for (const QString& name : m_values.sizedArrays)
        a.sized.push_back(Bind<Label>(name));
    // Types without answer lines have no ALine.
    if (host().slot(QStringLiteral("ALine")))
        a.answerLines.push_back(Bind<>(u"ALine"));
    m_valueArrays = std::move(a);
}

const NumerationForm::ValueArrays& NumerationForm::valueArrays() const
{
    // The optional tells "not bound yet" from "bound but empty": a type with no editable arrays is
    // fine, while a type that forgot to call BindWindowValues fails here under its class name.
    if (!m_valueArrays)
        throw std::logic_error(typeInfo().className.toStdString() +
                               ": the window values are used before BindWindowValues");
    return *m_valueArrays;
}

void NumerationForm::AddRangeSignPictures(int first)
{
    // The frame has to exist already, so a type calls this after its range boxes are built.
    Frame& range = BindOne<Frame>(u"fraNumbers");
    for (int k = 0; k < 2; ++k)
        AddPanelPicture(host(), QStringLiteral("imgPosNeg"), first + k, &range, pictures::PosNeg,
                        QStringLiteral("Negative numbers are allowed."), 2080, 290 + k * 360);
}

void NumerationForm::buildPanel()
{
    const WindowValues& v = m_values;
    if (!v.designedCount.isEmpty())
        AddQuestionCountBox(v.designedCount, v.maxQuestions, 2);

    if (!v.rangeLow.isEmpty() || !v.rangeHigh.isEmpty()) {
        AddRangeBoxes(v.rangeLow, v.rangeHigh, v.rangeTakesMinus);
        if (v.rangeChangeKeepsOne) {
            for (int i = 0; i < 2; ++i) {
                // An emptied box, 0 or 0.5 turns into 1 at once. IsNumeric is asked first so that
                // CDbl is not given text that is no number, and the replacement "1" passes the
                // same test, so a change raised by setText goes no further.
                txtRange(i)->onChange = [](TextBox& box) {
                    const QString text = box.text();
                    if (!IsNumeric(text) || CDbl(text) < 1)
                        box.setText(QStringLiteral("1"));
                };
            }
        }
    }

    if (v.layoutOptions) {
        AddQuestionsPerRowOption();
        SelectOnFocus(txtQuestionsPerRow(), 12);
    }

    if (v.answerLineOption) {
        AddAnswerLineOption();
        // Lines are shown or hidden at once, but not while the window loads: the layout
        // that ends every load path places them.
        chkAnswerLine()->onClick = [this](CheckBox& c) {
            if (App().IsLoading)
                return;
            // Only the lines of questions 1..n change here and nothing is placed again, so the
            // layout must give a line its position even while it is hidden. The handler needs the
            // bound arrays, which exist once the type's constructor is through.
            runStep("chkAnswerLine", [&] {
                ShowArrays(valueArrays().answerLines, WS().Page().intQuestions, c.value() == vbChecked);
            });
        };
    }
    if (v.layoutOptions)
        AddNumberingOptions();

    if (!v.editableArrays.isEmpty()) {
        AddChangeEditor();
        // Each filter receives the key by reference and can alter it before the box takes it; Any
        // installs no filter.
        switch (v.editorKeys) {
        case EditorKeys::Digits:
            txtChange()->onKeyPress = [](TextBox&, int& k) { tv::DigitsOnly(k); };
            break;
        case EditorKeys::DigitsAndDecimal:
            txtChange()->onKeyPress = [](TextBox& b, int& k) { DecimalKeyFilter(b, k); };
            break;
        case EditorKeys::Any:
            break;
        }
    }
}

Label* NumerationForm::AddQuestionLabel(const QString& name, const QString& caption)
{
    return AddPageLabel(name, 1, caption);
}

Line* NumerationForm::AddQuestionLine(const QString& name) { return AddPageLine(name, 1); }

void NumerationForm::PlaceEquation(int i, Label* first, Label* equals, Label* answer, Line* answerLine)
{
    const Label* number = &lblNumber[i];
    // Measured from the centre of the number's circle, so that two-figure question numbers
    // (wider labels) leave their questions in line with the others.
    const Label* one = &lblNumber[1];
    // Each element is placed from the right edge of the one before, so captions and fonts must be
    // final by now. With a spacer of 10 and a number label 14 wide at 103, the question starts at
    // 103 + 7 - 7 + 25 = 128; a label 20 wide centred on the same 110 starts at 100, and 100 + 10
    // - 7 + 25 is again 128.
    first->move(number->left() + number->width() / 2 - one->width() / 2 + 2.5 * SpacerWidth(), number->top());
    equals->move(first->left() + first->width() + 3, number->top());
    answer->move(equals->left() + equals->width() + 3, number->top() + first->height() / 2 - answer->height() / 2);
    const double y = RuleBelowText(answer->top() + answer->height() - 1, *answer, *answerLine);
    answerLine->setPoints(equals->left() + equals->width() + 2, y, AnswerLineEnd(i, answer->left() + answer->width(), 9),
                          y);
}

// Works in three stages: add up the text widths of each candidate in question 1, really place the
// widest dozen and measure how far right they reach, then write the winner into every question.
// Question 1 serves as scratch space, so its former captions are lost.
bool NumerationForm::PutWidestOf(int count, const std::function<void(int, int)>& write)
{
    const int n = WS().Page().intQuestions;
    if (n < 1 || count < 1)
        return false;
    const ValueArrays& arrays = valueArrays();
    // The answers count shown or not, as the fitting counts them.
    const std::vector<ElementArray<>> answers = fitAnswerArrays();
    std::vector<ElementArray<Label>> texts;
    // Keeps only the fit arrays whose first element is a label, since lines and pictures have no
    // text to widen. The question numbers are left out because their captions are not the
    // candidate's.
    for (const ElementArray<>& array : arrays.fit)
        if (array.name() != lblNumber.name())
            if (const ElementArray<Label> labels(array.host(), array.name()); dynamic_cast<Label*>(array.at(1)))
                texts.push_back(labels);
    // Question i as written, its figures made the widest of their fonts.
    auto put = [&](int i, int k) {
        write(i, k);
        for (const ElementArray<Label>& labels : texts)
            // A lone 0 is kept: it stands for a part a question leaves out.
            if (Label* l = labels.at(i); l && l->caption() != QLatin1String("0")) {
                const QString caption = l->caption();
                if (const QString widest = WidestFigures(caption, l->font()); widest != caption)
                    l->setCaption(widest);
            }
    };
    // How far the texts of question 1 reach across: those that show, and the answers.
    auto reach = [&] {
        // Starts far below any real position, so that the first text measured always replaces it.
        double right = -1e9;
        for (const ElementArray<Label>& labels : texts)
            if (const Label* l = labels.at(1); l && (l->visible() || ContainsArray(answers, labels)))
                right = std::max(right, l->left() + l->width());
        return right;
    };
    int widest = 0;
    // A single candidate wins without being measured, and index 0 stands for it.
    if (count > 1) {
        // Of many, those whose texts are the widest added up are placed.
        std::vector<int> placed(static_cast<std::size_t>(count));
        std::iota(placed.begin(), placed.end(), 0);
        constexpr std::size_t kPlaced = 12;
        if (placed.size() > kPlaced) {
            // Summed widths are a cheap first sieve that needs no placing. They ignore gaps and
            // overlaps, which is why the survivors are still placed for real. With 12 candidates
            // or fewer the sieve is skipped.
            std::vector<double> across(placed.size(), 0);
            for (int k = 0; k < count; ++k) {
                put(1, k);
                for (const ElementArray<Label>& labels : texts)
                    if (const Label* l = labels.at(1); l && (l->visible() || ContainsArray(answers, labels)))
                        across[static_cast<std::size_t>(k)] += l->width();
            }
            // The stable sort keeps candidates of equal width in their given order, so the same
            // options always lead to the same choice.
            std::stable_sort(placed.begin(), placed.end(),
                             [&](int a, int b) { return across[std::size_t(a)] > across[std::size_t(b)]; });
            placed.resize(kPlaced);
        }
        // The grid and PrepareLayout run once for all candidates, as PlaceQuestion relies on the
        // number label being on the grid.
        ArrangeQuestionGrid();
        runStep("PrepareLayout", [&] { PrepareLayout(); });
        double widestReach = -1e9;
        for (int k : placed) {
            put(1, k);
            runStep("PlaceQuestion", [&] { PlaceQuestion(1); });
            // A later candidate must be wider by more than rounding noise, so the earliest placed
            // one wins a tie.
            if (const double r = reach(); r > widestReach + 1e-9)
                widestReach = r, widest = k;
        }
    }
    // Overwrites question 1 too, which still holds the last candidate tried.
    for (int i = 1; i <= n; ++i)
        put(i, widest);
    return true;
}

std::vector<double> NumerationForm::WidestRangeOf(double lowFallback, double highFallback, double least,
                                                 double largest) const
{
    auto bound = [&](const TextBox* box, double fallback) {
        // A missing box is treated like a text that is no number. With limits 1..100 and fall-back
        // 10, "250.7" becomes 250 and then 100, while "abc" gives 10. The fall-back is clamped as
        // well.
        const double v = box && IsNumeric(box->text()) ? Int(CDbl(box->text())) : fallback;
        return std::clamp(v, least, largest);
    };
    return WidestRangeValues(bound(txtRange(0), lowFallback), bound(txtRange(1), highFallback));
}

double NumerationForm::AnswerLineEnd(int i, double answerRight, double inset) const
{
    // How far the line runs on past an answer wider than the cell.
    constexpr double kPastAnswer = 3;
    const clsPage& page = const_cast<NumerationForm*>(this)->WS().Page();
    const Label* number = &lblNumber[i];
    // The cell is one share of the working width, counted from the number's left edge; at least
    // one per row guards the division. With the number at 100, a width of 600, two per row and
    // inset 9, the cell end is 391. An answer ending at 350 leaves the line at 391; one ending at
    // 395 pushes it to 398.
    const double cellEnd = number->left() + page.sngWrkSpcWidth / std::max<int>(page.intQuestionsPerRow, 1) - inset;
    return std::max(cellEnd, answerRight + kPastAnswer);
}

void NumerationForm::SizeSuperscript(Label& superscript, const Label& text, double fraction)
{
    // Starts from the text's own font, so that name and style match too; calling it again does not
    // shrink the superscript further, because the size is taken from the text.
    PageFont font = text.font();
    font.size = fraction * font.size;
    superscript.setFont(font);
}

std::optional<Decimal> NumerationForm::ShownValue(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // Text that CDec cannot convert comes back as an empty optional, so callers need no error
    // handling of their own.
    try {
        return CDec(QVariant(text));
    } catch (const VbError&) {
        return std::nullopt;
    }
}

double NumerationForm::WholeBound(const TextBox* box, double largest)
{
    // The box must exist: unlike WidestRangeOf, this has no fall-back for a null pointer.
    return WholeNumberWithin(box->text(), 0, largest);
}

Decimal NumerationForm::Shifted(double whole, int decimals)
{
    // The division is done in Decimal because a binary double cannot hold a value such as 4.567
    // exactly.
    return Decimal::fromDouble(whole) / PowerOfTen(decimals);
}

int NumerationForm::drawChecked(const std::vector<int>& states)
{
    const int count = static_cast<int>(states.size());
    // Only vbChecked counts as checked; the last argument is the index returned when no box
    // qualifies.
    return DrawCheckedIndex(0, count - 1, [&](int k) { return states[std::size_t(k)] == vbChecked; }, 0);
}

int NumerationForm::DrawCheckedBox(const ElementArray<CheckBox>& boxes, int count)
{
    return drawChecked(CheckStates(boxes, count));
}

void NumerationForm::FollowQuestionFont()
{
    // Only the name and size are replaced; other font attributes of the spacer stay as designed.
    PageFont font = m_lblSpacer->font();
    font.name = WS().Font().strName;
    font.size = WS().Font().sngSize;
    m_lblSpacer->setFont(font);
}

double NumerationForm::SpacerWidth() const { return m_lblSpacer->width(); }

bool NumerationForm::AnswerLinesChecked() const
{
    return chkAnswerLine() && chkAnswerLine()->value() == vbChecked;
}

void NumerationForm::step(const char* name, const std::function<void()>& fn)
{
    // Noted before the step runs, so that a step that fails still appears in the trace.
    if (m_trace)
        *m_trace << QString::fromLatin1(name);
    runStep(name, fn);
}

// ---- Load paths ---------------------------------------------------------------------------

void NumerationForm::LoadSavedWorksheet()
{
    // LoadControls comes before the layout because the elements of questions after the first do
    // not exist until then. The saved questions are used as they are: no step here calls
    // NewQuestions or ComputeAnswers.
    step("ReadWorksheetSettings", [&] { ReadWorksheetSettings(*this); });
    step("SetupForm", [&] { SetupForm(*this); });
    step("LoadControls", [&] { LoadControls(); });
    if (m_values.openRunsLoadWorksheetSettings)
        step("LoadWorksheetSettings", [&] { LoadWorksheetSettings(); });
    step("PreLayoutHook", [&] { PreLayoutHook(); });
    step("RestoreWorksheetControls", [&] { RestoreWorksheetControls(*this); });
    step("SetupPicture", [&] { SetupPicture(*this); });
    step("FinalLayout", [&] { FinalLayout(); });
    step("ClearAnswers", [&] { ClearAnswers(); });
}

void NumerationForm::LoadControls()
{
    // Element 1 is tagged before LoadArrays creates the others. Arrays without an element 1 are
    // passed over.
    for (const ElementArray<>& answers : valueArrays().answers) {
        if (Element* answer = answers.at(1))
            SetTagValue(*answer, QStringLiteral("AnswerColor"), QStringLiteral("True"));
    }
    LoadArrays(valueArrays().questions, m_values.maxQuestions);
}

void NumerationForm::ClearControls() { ShowArrays(valueArrays().questions, m_values.maxQuestions, false); }

// ---- Operations ---------------------------------------------------------------------------

void NumerationForm::Generate()
{
    // Qt stacks override cursors, so this one nests inside an hourglass the caller has already
    // set.
    if (m_values.hourglassInGenerate)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    WorksheetForm::Generate();
    if (m_values.hourglassInGenerate)
        QApplication::restoreOverrideCursor();
}

void NumerationForm::Questions()
{
    if (m_values.questionsClearAnswers) {
        runStep("Questions", [&] { picWorksheet()->setVisible(false); });
        runStep("ClearAnswers", [&] { ClearAnswers(); });
    }
    // The generator must come first, as the answers are worked out from the captions it writes. A
    // page hidden above stays hidden until FinalLayout shows it.
    runStep("NewQuestions", [&] { NewQuestions(); });
    runStep("ComputeAnswers", [&] { ComputeAnswers(); });
}

void NumerationForm::Answers()
{
    if (m_values.answersHideEditor) {
        runStep("Answers", [&] {
            if (PictureBox* p = picChange())
                p->setVisible(false);
        });
    }
    runStep("Answers", [&] { ShowArrays(valueArrays().answers, WS().Page().intQuestions, true); });
    runStep("Answers", [&] { AnswersExtra(); });
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void NumerationForm::AdjustLayout()
{
    if (!m_values.adjustGenerates) {
        WorksheetForm::AdjustLayout();
        return;
    }
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    runStep("Generate", [&] { Generate(); });
}

void NumerationForm::layOutQuestions()
{
    // PrepareLayout and PlaceQuestion both measure from the number labels, so the grid comes
    // first. This function may run many times for one page, once for each size or spacing tried,
    // so the hooks it calls must give the same result when repeated.
    ArrangeQuestionGrid();
    runStep("PrepareLayout", [&] { PrepareLayout(); });
    const int n = WS().Page().intQuestions;
    const bool lines = AnswerLinesChecked();
    const std::vector<ElementArray<>>& answerLines = valueArrays().answerLines;
    for (int i = 1; i <= n; ++i) {
        runStep("PlaceQuestion", [&] { PlaceQuestion(i); });
        for (const ElementArray<>& lineArray : answerLines) {
            // A checked box shows the line. An unchecked one hides it only where
            // layoutHidesAnswerLines is set; otherwise the line keeps its state.
            if (Element* line = lineArray.at(i); line && (lines || m_values.layoutHidesAnswerLines))
                line->setVisible(lines);
        }
    }
    runStep("QuestionsPlaced", [&] { QuestionsPlaced(); });
    ShowArrays(valueArrays().shown, n, true);
}

void NumerationForm::FinalLayout()
{
    // Must precede the placing, which measures in spacer units.
    runStep("FinalLayout", [&] { FollowQuestionFont(); });
    runStep("FinalLayout", [&] {
        const ValueArrays& arrays = valueArrays();
        if (!arrays.fit.empty() && !arrays.sized.empty()) {
            // One line per question wherever that keeps the questions apart and clear of the
            // number rings at some size; two where only those do. Where neither keeps clear
            // of the rings, one line where it keeps the questions apart, else two where those
            // do: a page that fits on two lines only is never left on one line that fits
            // nowhere.
            const auto layOut = [&] { return LayoutToFit(arrays.fit, arrays.sized, {}, false, [this] { layOutQuestions(); },
                                                      [this] { return PlacedFits(); }); };
            // Whether that is so is decided by the widest question the options give, where
            // the type states one, so that the same options take as many lines.
            bool fits = false;
            // Clear is stricter than fits: the questions must fit and also stay clear of the
            // number rings. The fits flag keeps the weaker result for the choice below.
            const auto clear = [&] {
                fits = layOut();
                return fits && WidestFitClear().value_or(QuestionsFit(arrays.fit));
            };
            // False means the type cannot break its questions, so a single fitting is all there is
            // to do.
            if (!BreakQuestions(false)) {
                layOut();
            } else if (!clear()) {
                const bool oneLineFits = fits;
                BreakQuestions(true);
                // Two lines stay if they are clear, or if they fit where one line did not. If one
                // line fitted, or neither did, the questions go back to one line and are fitted
                // again, because the failed attempt has moved them.
                if (!clear() && (oneLineFits || !fits)) {
                    BreakQuestions(false);
                    layOut();
                }
            }
        } else
            layOutQuestions();
    });
    // Centring waits for the final places, and the page is shown last so that the attempts in
    // between are not seen.
    runStep("FinalLayout", [&] { CentreQuestionBlock(*this); });
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

void NumerationForm::ReloadWorksheet()
{
    runStep("ReloadWorksheet", [&] { picWorksheet()->setVisible(false); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("SetupHdrFtr", [&] { SetupHdrFtr(*this); });
    runStep("PreLayoutHook", [&] { PreLayoutHook(); });
    runStep("ReloadExtra", [&] { ReloadExtra(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

// ---- In-place editor ----------------------------------------------------------------------

void NumerationForm::PageLabelClicked(Label* label)
{
    if (!AnyArrayHolds(valueArrays().editable, label))
        return;
    // The arrays can hold elements up to maxQuestions, so a label beyond the current count is
    // ignored.
    if (label->index() < 1 || label->index() > WS().Page().intQuestions)
        return;
    ShowChangeBox(label, m_values.editorMaxLength);
}

QString NumerationForm::FormatEditedNumber(const QString& text) const { return NumberText(CDbl(text)); }

void NumerationForm::CommitChange()
{
    TextBox* txt = txtChange();
    PictureBox* pic = picChange();
    const QString text = txt ? txt->text() : QString();
    auto hide = [&] {
        if (pic)
            pic->setVisible(false);
    };
    // The plain rule computes the row before the layout, so that the new answer's width is taken
    // into account. The row index is read from the selected label, and without a selected label
    // the page is only laid out again.
    if (m_values.commitRule == CommitRule::Plain) {
        if (text.trimmed().isEmpty()) {
            hide();
            return;
        }
        hide();
        if (mlblSelected) {
            mlblSelected->setCaption(text);
            const int row = mlblSelected->index();
            runStep("ComputeRow", [&] { ComputeRow(row); });
        }
        runStep("FinalLayout", [&] { FinalLayout(); });
        return;
    }
    // Text that is no number leaves the label's caption as it was.
    if (mlblSelected && IsNumeric(text)) {
        runStep("FormatEditedNumber", [&] { mlblSelected->setCaption(FormatEditedNumber(text)); });
        runStep("FinalLayout", [&] { FinalLayout(); });
    }
    runStep("ComputeAnswers", [&] { ComputeAnswers(); });
    hide();
}

}  // namespace tv
