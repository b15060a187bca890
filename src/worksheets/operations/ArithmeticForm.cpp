/*
 * Builds, reads and lays out arithmetic question windows that share one set of option tabs and
 * page labels. Tabs and count boxes are numbered from 0 while operation kinds run from 1 to 4, so
 * tab k stands for kind k + 1. WriteOperation records a question's operation in a tag, and
 * ComputeAnswers combines that tag with the two term captions, so an answer follows whatever the
 * captions now say. LayoutArithmetic finds the widest answer first, then places the questions,
 * perhaps several times while fitting them, and draws division brackets last. Random choices of
 * hidden terms must survive those repeated placings, which is what m_keepHiddenChoices carries
 * between the layout methods.
 */
#include "worksheets/operations/ArithmeticForm.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "app/AppState.h"
#include "app/HiddenValues.h"
#include "app/Layout.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/Drawing.h"
#include "platform/page/PageElements.h"
#include "platform/page/Pictures.h"
#include "platform/page/TextMetrics.h"

namespace tv {

// Gives the number in a text rounded to a whole one, halves going to the even neighbour: "2.5"
// gives 2 and "3.5" gives 4. Text that is not numeric gives no value, which callers must tell
// apart from 0.
std::optional<double> WholeNumberOfCaption(const QString& text)
{
    if (!IsNumeric(text))
        return std::nullopt;
    // Passing IsNumeric does not rule out a conversion that throws, so a failure here also counts
    // as no number instead of reaching the caller.
    try {
        return RoundHalfEven(CDbl(text));
    } catch (...) {
        return std::nullopt;
    }
}

// Works the answer out from the captions, not from the numbers first drawn, so edited terms are
// honoured. The optional ok flag turns true just where a result is returned; a term that is not a
// number, a zero divisor or an unknown operation name leaves it false and the text null.
QString ArithmeticAnswerText(const QString& operation, const QString& first, const QString& second, bool* ok,
                             const QString& wholePattern)
{
    if (ok)
        *ok = false;
    const auto a = WholeNumberOfCaption(first);
    const auto b = WholeNumberOfCaption(second);
    if (!a || !b)
        return QString();
    double result = 0;
    if (operation == QLatin1String("Addition")) {
        result = *a + *b;
    } else if (operation == QLatin1String("Subtraction")) {
        result = *a - *b;
    } else if (operation == QLatin1String("Multiplication")) {
        result = *a * *b;
    } else if (operation == QLatin1String("Division")) {
        // A divisor edited to 0 leaves the question without an answer.
        if (*b == 0)
            return QString();
        // The terms are whole but the quotient need not be: 12 and 4 give 3 and use the whole
        // pattern, while 7 and 2 give 3.5, which differs from its floor 3 and so gets the pattern
        // with two decimals.
        result = *a / *b;
        if (ok)
            *ok = true;
        // An edited division that no longer comes out even shows its quotient to two
        // places rather than a rounded whole number that looks exact.
        return Format(result, result == std::floor(result) ? wholePattern : wholePattern + QStringLiteral(".00"));
    } else {
        return QString();
    }
    if (ok)
        *ok = true;
    return Format(result, wholePattern);
}

// Chooses the columns for n questions; fewer than one question gives 0. Upright problems are
// narrow and take 3 to 10 columns, while horizontal ones need more width and stop at 4. For n = 25
// that is 4 upright or 3 horizontal.
int ArithmeticQuestionsPerRow(int n, bool vertical)
{
    if (n < 1)
        return 0;
    if (vertical) {
        if (n <= 19)
            return 3;
        if (n <= 29)
            return 4;
        if (n <= 40)
            return 5;
        // Integer division drops the units, so 57 gives 5 + 2 = 7; at 100 the sum would be 12 and
        // the cap holds it at 10.
        return std::min(10, n / 10 + 2);  // 41-49: 6, 50-59: 7, ... 80-100: 10
    }
    return n <= 19 ? 2 : n <= 69 ? 3 : 4;
}

// The order of the entries is part of the contract: entry k describes the tab of kind k + 1, in
// the same order as the names and signs in WriteOperation. Reordering one without the other would
// count one operation and write another.
const std::vector<OperationTab>& OperationTabs()
{
    static const std::vector<OperationTab> tabs = {
        {"Addition Questions:", "20", "Number of addition questions."},
        {"Subtraction Questions:", "0", "Number of subtraction questions."},
        {"Multiplication Questions:", "0", "Number of multiplication questions."},
        {"Division Questions:", "0", "Number of division questions."},
    };
    return tabs;
}

// ---- ArithmeticForm -----------------------------------------------------------------------

void ArithmeticForm::ClampTo16Bit(TextBox* box)
{
    if (!box || !IsNumeric(box->text()))
        return;
    const double v = CDbl(box->text());
    if (v > 32767)
        box->setText(QStringLiteral("32767"));
    else if (v < -32768)
        box->setText(QStringLiteral("-32768"));
}

// Makes every range pair usable before numbers are drawn from it. The defaults come as one flat
// list, two for each pair, so pair 1 takes entries 2 and 3; a list that is too short yields empty
// strings.
void ArithmeticForm::ValidateRangePairs(const std::vector<ElementArray<TextBox>>& ranges, const QStringList& defaults)
{
    for (std::size_t p = 0; p < ranges.size(); ++p) {
        const ElementArray<TextBox>& pair = ranges[p];
        const int low = static_cast<int>(2 * p);
        ValidateTextBoxRange(pair, 2, 0, 0, 0);
        RangeDefaultsIfNotNumeric(pair, {defaults.value(low), defaults.value(low + 1)});
        // Clamping comes last so that it also covers text the two steps above have put in the
        // boxes.
        for (int e = 0; e < 2; ++e)
            ClampTo16Bit(pair.at(e));
    }
}

ArithmeticForm::ArithmeticForm(const WorksheetTypeInfo& type, int maxQuestions, QWidget* parent)
    : WorksheetForm(type, parent), m_max(maxQuestions)
{
}

// Reads how many questions of operation k are wanted, held between 0 and the window's limit. A box
// that does not exist or holds no number counts as 0, so a window with fewer operations needs no
// special case.
int ArithmeticForm::CountOf(int k) const
{
    const TextBox* box = txtNumQuestions.at(k);
    const auto v = box ? WholeNumberOfCaption(box->text()) : std::nullopt;
    return v ? static_cast<int>(std::clamp(*v, 0.0, static_cast<double>(m_max))) : 0;
}

int ArithmeticForm::TotalCount() const
{
    int total = 0;
    for (int k = 0; k < operationCount(); ++k)
        total += CountOf(k);
    return total;
}

// Deals out a kind for each question from the wanted counts. The result is indexed by question
// number, so entry 0 is a filler and the vector is one longer than the total. Grouped counts of 2,
// 0 and 1 give 1, 1, 3 in entries 1 to 3; otherwise the same kinds come in random order. Negative
// counts are treated as 0.
std::vector<int> ArithmeticForm::AssignKinds(const std::vector<int>& counts, bool grouped)
{
    std::vector<int> left = counts;
    int total = 0;
    for (int c : left)
        total += std::max(c, 0);
    std::vector<int> kinds(static_cast<std::size_t>(total) + 1, 0);
    const int kindsCount = static_cast<int>(left.size());
    int j = 1;
    if (grouped) {
        for (int k = 0; k < kindsCount; ++k) {
            for (int c = 0; c < left[static_cast<std::size_t>(k)]; ++c)
                kinds[static_cast<std::size_t>(j++)] = k + 1;
        }
        return kinds;
    }
    for (; j <= total; ++j) {
        // Draws a kind and tries again when its count is used up. The loop can end because j never
        // passes the total, so some count is still above 0 at this point. The min keeps the index
        // inside the list should the product reach kindsCount.
        for (;;) {
            const int k = std::min(kindsCount - 1, static_cast<int>(std::floor(kindsCount * rng().next())));
            if (left[static_cast<std::size_t>(k)] > 0) {
                --left[static_cast<std::size_t>(k)];
                kinds[static_cast<std::size_t>(j)] = k + 1;
                break;
            }
        }
    }
    return kinds;
}

void ArithmeticForm::ReadQuestionCount() { WS().Page().intQuestions = static_cast<Integer>(std::min(TotalCount(), m_max)); }

// Each count box is limited separately, yet their sum can still be too large: with a limit of 100,
// two boxes of 60 pass on their own but total 120 and are refused here. ReadQuestionCount caps the
// same sum, so the page count stays within the elements made.
bool ArithmeticForm::ReadyToGenerate()
{
    if (TotalCount() <= m_max)
        return true;
    // The page keeps its questions and its count, so nothing stale can show.
    MsgBox(QStringLiteral("Total number of questions cannot exceed %1. Please adjust the question configuration "
                          "and try again.")
               .arg(m_max),
           vbInformation);
    return false;
}

// Shows both terms as well as the answer label, because with hidden values the place to fill in
// may be any of the three.
void ArithmeticForm::Answers()
{
    ShowArrays({lblFirstNum, lblLastNum, lblAnswer}, WS().Page().intQuestions, true);
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

// Hides again just the term each question asks for. The Hidden tag on the answer label names it by
// position in the list below: 0 the answer, 1 the first term, 2 the second. That order must match
// the numbers written into the tag.
void ArithmeticForm::ClearAnswers()
{
    const ElementArray<Label>* terms[] = {&lblAnswer, &lblFirstNum, &lblLastNum};
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        const Element* answer = lblAnswer.at(i);
        if (!answer)
            continue;
        // A question whose tag is absent or out of range is left as it stands, since nothing says
        // which of its terms to hide.
        bool isNumber = false;
        const int which = answer->tagValue(u"Hidden").toInt(&isNumber);
        if (isNumber && which >= 0 && which <= 2) {
            if (Element* e = terms[which]->at(i))
                e->setVisible(false);
        }
    }
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, false); });
}

// Rewrites the answers from the operation tags and current captions. A question with an unknown
// operation keeps its caption, while a known one whose terms give no result gets an empty caption.
void ArithmeticForm::ComputeAnswers()
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        const Element* sign = operationTags().at(i);
        const Label* first = lblFirstNum.at(i);
        const Label* second = lblLastNum.at(i);
        Label* answer = answerLabels().at(i);
        if (!sign || !first || !second || !answer)
            continue;
        const QString op = sign->tagValue(u"Operation");
        static const QStringList known = {QStringLiteral("Addition"), QStringLiteral("Subtraction"),
                                          QStringLiteral("Multiplication"), QStringLiteral("Division")};
        if (known.contains(op))
            answer->setCaption(AnswerText(op, first->caption(), second->caption()));
    }
}

int ArithmeticForm::DefaultQuestionsPerRow() { return ArithmeticQuestionsPerRow(WS().Page().intQuestions, Vertical()); }

// Opens the edit box for the two terms only. Labels of different arrays share index numbers, so
// the label itself is compared with the element at its own index in each array.
void ArithmeticForm::PageLabelClicked(Label* label)
{
    if (label && (label == lblFirstNum.at(label->index()) || label == lblLastNum.at(label->index())))
        ShowChangeBox(label, changeBoxLength());
}

// Upright is the fallback: a window without the orientation options, or with neither chosen,
// counts as vertical.
bool ArithmeticForm::Vertical() const
{
    const OptionButton* horizontal = optOrientation.at(1);
    return !(horizontal && horizontal->value());
}

bool ArithmeticForm::Grouped() const
{
    const OptionButton* grouped = optQuestionMix.at(1);
    return grouped && grouped->value();
}

// ---- Building -----------------------------------------------------------------------------

TabControl* ArithmeticForm::AddOperationTabs(const QStringList& captions,
                                             const std::function<void(int k, Frame& tab)>& fillTab)
{
    // Builds one tab and one frame for each caption. Only the first frame starts enabled, matching
    // the tab shown at first, and the click handler moves that state along with the selected tab.
    const int n = static_cast<int>(captions.size());
    SSTab1 = host().add<TabControl>(QStringLiteral("SSTab1"), fraTab(0), n);
    SSTab1->move(0, 60, 2780, 6600);
    for (int k = 0; k < n; ++k) {
        SSTab1->setTabCaption(k, captions[k]);
        auto* f = host().addAt<Frame>(operationFrameName(), k, SSTab1);
        SSTab1->placeOnTab(f, k);
        f->move(60, static_cast<int>(SSTab1->tabHeight()) + 60, 2640, 6400 - static_cast<int>(SSTab1->tabHeight()));
        f->setEnabled(k == 0);
    }
    // The frames are bound before the handler and the loop below index them; the count boxes can
    // be bound only after the loop has made them all.
    operationFrames = Bind<Frame>(operationFrameName());
    SSTab1->onClick = [this](TabControl& t, int) {
        for (int k = 0; k < t.tabs(); ++k)
            operationFrames[k].setEnabled(k == t.tab());
    };
    // The count box of each operation, then the type's own controls of the tab; a caption
    // longer than its room goes on two lines beside the box.
    for (int k = 0; k < n && k < static_cast<int>(OperationTabs().size()); ++k) {
        const OperationTab& tab = OperationTabs()[static_cast<std::size_t>(k)];
        if (QLabel* label = AddPanelCaption(&operationFrames[k], QString::fromLatin1(tab.countCaption), 120, 160, 1800, 540))
            label->setWordWrap(true);
        auto* box = host().addAt<TextBox>(QStringLiteral("txtNumQuestions"), k, &operationFrames[k]);
        box->move(1950, 250, 500, 300);
        box->setText(QString::fromLatin1(tab.countDefault));
        box->setMaxLength(3);
        box->setToolTipText(QString::fromLatin1(tab.countTip));
        box->onKeyPress = [](TextBox&, int& key) { DigitsOnly(key); };
        // The handler is attached after the default text is set, so building the tab does not run
        // it. The texts it writes, "0" or the limit, both pass its own checks, so a further change
        // event caused by them alters nothing.
        box->onChange = [this](TextBox& b) {
            // At most the type's limit; a text that is not a number (an emptied box) is 0.
            const auto v = WholeNumberOfCaption(b.text());
            if (!v)
                b.setText(QStringLiteral("0"));
            else if (*v > m_max)
                b.setText(QString::number(m_max));
        };
        box->onGotFocus = [](TextBox& b) {
            b.setSelStart(0);
            b.setSelLength(2);
        };
        if (fillTab)
            fillTab(k, operationFrames[k]);
    }
    txtNumQuestions = Bind<TextBox>(u"txtNumQuestions");
    return SSTab1;
}

void ArithmeticForm::AddRangePair(const QString& name, Element* container, int top, const QString& caption,
                                  const QString& low, const QString& high, const QString& lowTip,
                                  const QString& highTip, bool allowMinus, int boxLeft, int boxWidth)
{
    AddPanelCaption(container, caption, 120, top + 30, boxLeft - 130);
    for (int e = 0; e < 2; ++e) {
        auto* box = host().addAt<TextBox>(name, e, container);
        // Element 0 is the low bound and element 1 the high one, set 70 units to the right of the
        // first box's edge: with boxLeft 1000 and boxWidth 600 they start at 1000 and 1670.
        box->move(boxLeft + e * (boxWidth + 70), top, boxWidth, 300);
        box->setText(e == 0 ? low : high);
        box->setToolTipText(e == 0 ? lowTip : highTip);
        if (allowMinus)
            box->onKeyPress = [](TextBox& b, int& key) { RangeKeyFilter(b, key); };
        else
            box->onKeyPress = [](TextBox&, int& key) { DigitsOnly(key); };
        box->onGotFocus = [](TextBox& b) {
            b.setSelStart(0);
            b.setSelLength(12);
        };
    }
}

void ArithmeticForm::AddQuestionMix(int top)
{
    AddOptionGroup(QStringLiteral("optQuestionMix"),
                   AddFrame(QStringLiteral("fraQuestionMix"), fraTab(1), QStringLiteral("Distribution of Operations"), 120,
                            top, 2500, 900),
                   {QStringLiteral("Random"), QStringLiteral("Grouped")},
                   {QStringLiteral("Random operation distribution."), QStringLiteral("Grouped operation distribution.")}, 0);
    optQuestionMix = Bind<OptionButton>(u"optQuestionMix");
}

void ArithmeticForm::AddOrientation(int top)
{
    AddOptionGroup(QStringLiteral("optOrientation"),
                   AddFrame(QStringLiteral("fraOrientation"), fraTab(1), QStringLiteral("Orientation"), 120, top, 2500, 900),
                   {QStringLiteral("&Vertical"), QStringLiteral("Hori&zontal")},
                   {QStringLiteral("Vertical question format."), QStringLiteral("Horizontal question format.")}, 0);
    optOrientation = Bind<OptionButton>(u"optOrientation");
}

void ArithmeticForm::AddHiddenValueOptions(int top)
{
    const HiddenValueControls controls =
        AddHiddenValuesFrame(host(), fraTab(1), top,
                             {QStringLiteral("Replace hidden values with lines."),
                              QStringLiteral("Replace hidden values with boxes."),
                              QStringLiteral("Replace hidden values with blanks.")},
                             [this] {
                                 // Setting up the window can trigger this callback too, so layout
                                 // is skipped while the application is loading.
                                 if (!App().IsLoading)
                                     runStep("FinalLayout", [&] { FinalLayout(); });
                             });
    cboHideValues = controls.list;
    optLineBox = controls.marks;
}

namespace {

// The dot at each end of a matching line.
const QString kDotPicture = QStringLiteral("MatchingDot");
// Registered when the program starts. The name must be defined above this line, because objects in
// one source file are initialised in the order they are defined.
const PictureRegistration dotPicture(kDotPicture, QSizeF(3.75, 3.75), [](QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawEllipse(r);
});

}  // namespace

// Makes element 1 of each array that questionArrays() names and binds the matching member. The
// designs hold references to the members, so a member is filled only when its design is run;
// questionElements then lists the arrays in the order they were asked for.
void ArithmeticForm::AddQuestionElements()
{
    // Every array of the family: how its element 1 is designed, and the member it is bound
    // to once made. A type makes those of its questionArrays(), in that order; the other
    // members stay unbound.
    using Design = std::function<void(const QString& name)>;
    const auto label = [this](ElementArray<Label>& member, const QString& caption) -> Design {
        return [this, &member, caption](const QString& name) {
            AddPageLabel(name, 1, caption);
            member = Bind<Label>(name);
        };
    };
    const auto line = [this](ElementArray<Line>& member) -> Design {
        return [this, &member](const QString& name) {
            AddPageLine(name, 1);
            member = Bind<Line>(name);
        };
    };
    const auto dot = [this](ElementArray<Image>& member) -> Design {
        return [this, &member](const QString& name) {
            auto* image = host().addAt<Image>(name, 1, picWorksheet());
            // A small round dot, drawn as a circle so that it prints as sharp as the lines.
            BindPicture(*image, kDotPicture);
            image->setVisible(false);
            member = Bind<Image>(name);
        };
    };
    const Design hideBox = [this](const QString& name) {
        auto* box = host().addAt<Shape>(name, 1, picWorksheet());
        box->setShape(ShapeKind::Rectangle);
        box->setVisible(false);
        shpHide = Bind<Shape>(name);
    };
    const std::pair<QStringView, Design> designs[] = {
        {u"lblNumber", label(lblNumber, QStringLiteral("1"))},
        {u"lblFirstNum", label(lblFirstNum, QStringLiteral("0"))},
        {u"lblLastNum", label(lblLastNum, QStringLiteral("0"))},
        {u"lblThirdNum", label(lblThirdNum, QStringLiteral("0"))},
        {u"lblFourthNum", label(lblFourthNum, QStringLiteral("0"))},
        {u"lblAnswer", label(lblAnswer, QStringLiteral("0"))},
        {u"lblOperand", label(lblOperand, QStringLiteral("+"))},
        {u"lblEqualSign", label(lblEqualSign, QStringLiteral("="))},
        {u"lblAnswerBank", label(lblAnswerBank, QStringLiteral("0"))},
        {u"linLine", line(linLine)},
        {u"linDivision", line(linDivision)},
        {u"linHoriz", line(linHoriz)},
        {u"ALine", line(ALine)},
        {u"shpHide", hideBox},
        {u"imgDot1", dot(imgDot1)},
        {u"imgDot2", dot(imgDot2)},
    };
    questionElements.clear();
    for (const QString& name : questionArrays()) {
        const auto design = std::find_if(std::begin(designs), std::end(designs),
                                         [&](const auto& d) { return d.first == name; });
        // A name without a design is a mistake in the type's list. Throwing stops it here, before
        // an array that was never made could be used during layout.
        if (design == std::end(designs))
            throw ElementBindError((name + QStringLiteral(" is no question array of this window")).toStdString());
        design->second(name);
        questionElements.push_back(Bind<>(name));
    }
}

// With hidden values any of the three terms may be the one that is missing, so all three have to
// be counted when the page is fitted.
std::vector<ElementArray<>> ArithmeticForm::fitAnswerArrays() const
{
    if (!hasHiddenValues())
        return answerArrays();
    return {lblFirstNum, lblLastNum, lblAnswer};
}

void ArithmeticForm::LoadControls()
{
    if (Element* box = shpHide.at(1))
        box->setTagValue(u"Print", QStringLiteral("Rectangle"));
    LoadArrays(questionElements, m_max);
}

// Works up to m_max instead of the current count, because an earlier page may have had more
// questions. Clearing the tags drops the old operation names and bracket marks, so they cannot be
// read as belonging to the next questions.
void ArithmeticForm::ClearControls()
{
    ShowArrays(questionElements, m_max, false);
    const ElementArray<> tagged[] = {lblNumber, lblOperand, linLine, operationTags()};
    for (int i = 1; i <= m_max; ++i) {
        for (const ElementArray<>& array : tagged) {
            if (Element* e = array.at(i))
                e->setTag(QString());
        }
    }
}

// Tab 1 is subtraction, so its caption takes the application's minus sign, the same one
// WriteOperation puts in the questions.
void ArithmeticForm::LoadWorksheetSettings()
{
    if (SSTab1)
        SSTab1->setTabCaption(1, QStringLiteral(" ") + App().MinusSign + QStringLiteral("  "));
    if (cboHideValues)
        cboHideValues->setListIndex(0);
}

// ---- Layout -------------------------------------------------------------------------------

void ArithmeticForm::WriteQuestion(int i, int kind, double first, double second)
{
    lblFirstNum[i].setCaption(Format(first, numberPattern()));
    lblLastNum[i].setCaption(Format(second, numberPattern()));
    WriteOperation(i, kind);
}

// Sets the visible sign and the operation tag together. The tag is what ComputeAnswers reads, so
// changing the sign alone would not change the answer. A kind outside 1 to 4 is pulled to the
// nearest end: 0 becomes addition and 9 division.
void ArithmeticForm::WriteOperation(int i, int kind)
{
    static const char* operations[] = {"", "Addition", "Subtraction", "Multiplication", "Division"};
    const QString signs[] = {QString(), QStringLiteral("+"), App().MinusSign, App().TimesSign, App().DivisionSign};
    kind = std::clamp(kind, 1, 4);
    lblOperand[i].setCaption(signs[kind]);
    if (Element* tagged = operationTags().at(i))
        tagged->setTagValue(u"Operation", QString::fromLatin1(operations[kind]));
}

// Lists the kinds that have at least one question, in tab order: counts of 20, 0, 5 and 0 give 1
// and 3.
std::vector<int> ArithmeticForm::PageKinds() const
{
    std::vector<int> kinds;
    for (int k = 0; k < operationCount(); ++k)
        if (CountOf(k) > 0)
            kinds.push_back(k + 1);
    return kinds;
}

// Reads both bounds, with a box that is missing or not numeric taken as 0, and leaves it to
// WidestRangeValues to pick the values worth measuring.
std::vector<double> ArithmeticForm::WidestOfPair(const ElementArray<TextBox>& pair)
{
    auto bound = [&](int e) {
        const TextBox* box = pair.at(e);
        return box && IsNumeric(box->text()) ? Int(CDbl(box->text())) : 0.0;
    };
    return WidestRangeValues(bound(0), bound(1));
}

// Finds, for each kind in use, the widest text of each term. The three texts are kept separately
// and may come from different operands, so together they need not form a true sum; they serve for
// measuring only. It writes over question 1, and the caller must restore it. Kinds without
// operands are left out.
std::vector<ArithmeticForm::WidestTerms> ArithmeticForm::widestTerms()
{
    Label* first = lblFirstNum.at(1);
    Label* second = lblLastNum.at(1);
    Label* answer = answerLabels().at(1);
    if (!first || !second || !answer)
        return {};
    // Each term of each kind the widest any of its operands makes it, worked out on the first
    // question's labels (the caller puts them back as they were).
    std::vector<WidestTerms> kinds;
    // Compares texts by their drawn width in the label's own font, not by length. A null text
    // means nothing is kept yet, so the first candidate is taken even if it is empty.
    auto wider = [](QString& kept, const QString& text, const Label* like) {
        const QString figures = WidestFigures(text, like->font());
        if (kept.isNull() || textWidth(figures, like->font()) > textWidth(kept, like->font()))
            kept = figures;
    };
    for (const int kind : PageKinds()) {
        WidestTerms w{kind, QString(), QString(), QString()};
        for (const auto& [a, b] : WidestOperands(kind)) {
            WriteWidestOperands(1, kind, a, b);
            wider(w.first, first->caption(), first);
            wider(w.second, second->caption(), second);
            const Element* tagged = operationTags().at(1);
            const QString operation = tagged ? tagged->tagValue(u"Operation") : QString();
            wider(w.answer, AnswerText(operation, first->caption(), second->caption()), answer);
        }
        if (!w.first.isNull())
            kinds.push_back(w);
    }
    return kinds;
}

// Fills the page with the widest texts, going round the kinds in use: with two kinds, questions 1,
// 3 and 5 take the first. Returns false without changing the page's questions as a whole when
// there is nothing to stand in.
bool ArithmeticForm::PutWidestQuestions()
{
    const int n = WS().Page().intQuestions;
    if (n < 1)
        return false;
    const std::vector<WidestTerms> kinds = widestTerms();
    if (kinds.empty())
        return false;
    // The hidden terms of a page that hides them at random stand in turn.
    const int hide = hasHiddenValues() ? HiddenValueControls{cboHideValues, optLineBox}.mode() : HideAnswer;
    for (int i = 1; i <= n; ++i) {
        const WidestTerms& w = kinds[static_cast<std::size_t>(i - 1) % kinds.size()];
        WriteOperation(i, w.kind);
        lblFirstNum[i].setCaption(w.first);
        lblLastNum[i].setCaption(w.second);
        answerLabels()[i].setCaption(w.answer);
        // Hidden terms follow the same numbering as ClearAnswers. In random mode they go round by
        // position, so questions 1, 2 and 3 hide the answer, the first term and the second, and no
        // random number is used up.
        if (hasHiddenValues())
            SetTagValue(&answerLabels()[i], QStringLiteral("Hidden"),
                        QString::number(hide == HideRandom ? (i - 1) % 3 : hide));
    }
    return true;
}

void ArithmeticForm::FindWidestAnswer()
{
    // Measuring all operands is costly, so the result is kept until the options or the font name
    // change. Size is not part of the key: what is kept is the text, and AnswerRoom measures it in
    // the font the answer has at that moment.
    const std::size_t key = qHashMulti(OptionsKey(), WS().Font().strName);
    if (m_widestAnswer && m_widestAnswer->first == key)
        return;
    QString widest;
    if (WS().Page().intQuestions >= 1) {
        const ShownElements kept({lblFirstNum, lblLastNum, lblOperand, operationTags(), answerLabels()}, 1);
        const Label* answer = answerLabels().at(1);
        for (const WidestTerms& w : widestTerms())
            if (widest.isNull() || textWidth(w.answer, answer->font()) > textWidth(widest, answer->font()))
                widest = w.answer;
        kept.putBack();
    }
    m_widestAnswer = std::pair(key, widest);
}

double ArithmeticForm::AnswerRoom(const Label& answer) const
{
    return m_widestAnswer && !m_widestAnswer->second.isEmpty() ? textWidth(m_widestAnswer->second, answer.font()) : 0;
}

// Places every question once for the current columns and font sizes. Fitting may call it
// repeatedly, so each pass has to undo what the previous one left behind, including lines and tags
// of another style.
void ArithmeticForm::PlaceArithmetic(bool divisionStyles)
{
    auto& page = WS().Page();
    const int n = page.intQuestions;
    const bool vertical = Vertical();
    ArrangeQuestionGrid();
    for (int i = 1; i <= n; ++i) {
        runStep("FinalLayout", [&] {
            const Label* number = &lblNumber[i];
            Label* first = lblFirstNum.at(i);
            Label* second = lblLastNum.at(i);
            Label* sign = lblOperand.at(i);
            Label* answer = lblAnswer.at(i);
            Label* equals = lblEqualSign.at(i);
            Line* rule = linLine.at(i);
            Line* aline = ALine.at(i);
            Line* divisionLine = linDivision.at(i);
            const double y = number->top();
            // Problems start 9 units right of the middle of the question number: a number at left
            // 30 with width 12 gives x = 45.
            const double x = number->left() + number->width() / 2 + 9;
            // Lines of an earlier layout in the other form are put away first.
            if (divisionLine)
                divisionLine->setVisible(false);
            if (rule) {
                // Clearing the tag also removes the DivisionCurve mark, so LayoutArithmetic draws
                // no bracket for a question that has since become another kind or style.
                rule->setTag(QString());
                rule->setVisible(false);
            }
            if (!vertical) {
                LayoutHorizontalProblem(x, y, first, second, sign, answer, equals, aline, page.intQuestionsPerRow,
                                        page.sngWrkSpcWidth, answer ? AnswerRoom(*answer) : 0);
                // Leaves only the step for this question; the loop goes on with the next one.
                return;
            }
            equals->setVisible(false);
            // Without divisionStyles a division is stacked like the other operations. Otherwise
            // style 0 is the bracket and any other value the plain lines, and both do without the
            // sign.
            const bool division = divisionStyles && sign->caption() == App().DivisionSign;
            if (!division) {
                LayoutVerticalProblem(x, y, first, second, sign, answer, rule, aline);
            } else if (App().OptionSettings.VertDivisionStyle == 0) {
                sign->setVisible(false);
                LayoutDivisionCurve(number->left() + number->width() + 1.5, y, first, second, answer, rule, equals);
                // The bracket is drawn once the questions stand where they stay.
                rule->setTagValue(u"GraphicsPrint", QStringLiteral("True"));
                rule->setTagValue(u"DivisionCurve", QStringLiteral("True"));
            } else {
                sign->setVisible(false);
                LayoutDivisionLines(x, y, first, second, answer, rule, divisionLine, equals);
            }
        });
    }
    // The answer places are marked as part of the placing, so that the fitting sees the
    // lines where they end up; the hidden terms are drawn once, on the first placing.
    runStep("SetupHiddenValues", [&] { MarkAnswerPlaces(n, vertical); });
    if (!PlacingWidest())
        m_keepHiddenChoices = true;
}

// Separates the labels whose font size may be adjusted from the wider list of parts that take up
// room, such as lines, boxes and numbers.
ArithmeticForm::FitArrays ArithmeticForm::fitArrays() const
{
    FitArrays arrays;
    arrays.sized = {lblFirstNum, lblLastNum, lblOperand, lblEqualSign, answerLabels()};
    // The answer bank stands below the question area, apart from its questions.
    for (const ElementArray<>& array : questionElements)
        if (array.slot() != lblAnswerBank.slot())
            arrays.parts.push_back(array);
    return arrays;
}

// Gives 0 when the window does not keep its questions apart. The widest answer must be found
// before the trial placings, because PlaceArithmetic reserves room for it in horizontal problems.
int ArithmeticForm::WidestPerRowOfTheOptions(bool divisionStyles)
{
    if (!keepsQuestionsApart())
        return 0;
    FindWidestAnswer();
    const FitArrays arrays = fitArrays();
    return WidestPerRow(arrays.parts, arrays.sized, {}, false, [&] { PlaceArithmetic(divisionStyles); });
}

void ArithmeticForm::LayoutArithmetic(bool divisionStyles)
{
    auto& page = WS().Page();
    const int n = page.intQuestions;
    PictureBox* canvas = picWorksheet();
    const auto place = [&] { PlaceArithmetic(divisionStyles); };
    // Cleared at the start so that a new layout may choose its hidden terms afresh, and again at
    // the end so that the hold does not outlast this layout.
    m_keepHiddenChoices = false;
    FindWidestAnswer();
    if (keepsQuestionsApart()) {
        const FitArrays arrays = fitArrays();
        LayoutToFit(arrays.parts, arrays.sized, {}, false, place);
    } else {
        place();
    }
    CanvasSurface surface(*canvas);
    for (int i = 1; i <= n; ++i) {
        runStep("FinalLayout", [&] {
            Line* rule = linLine.at(i);
            const Label* dividend = lblFirstNum.at(i);
            // Only visible bars that the last placing marked as a bracket are drawn, which leaves
            // out the sum lines of other questions.
            if (!rule || !dividend || !rule->visible() || rule->tagValue(u"DivisionCurve") != QLatin1String("True"))
                return;
            // A bracket fits the size its numbers are set in; the printer reads that size
            // from the bar when it differs from the worksheet's.
            double size = WS().Font().sngSize;
            // Fitting may have set the numbers smaller than the worksheet font. The tiny tolerance
            // keeps rounding in the stored size from counting as a difference and writing a
            // needless tag.
            if (keepsQuestionsApart() && std::abs(dividend->fontSize() - size) > 1e-6) {
                size = dividend->fontSize();
                rule->setTagValue(u"FontSize", QString::number(size, 'g', 9));
            }
            DrawDivisionBracket(surface, *rule, size, 1, WS().Font().lngColor, 0);
        });
    }
    m_keepHiddenChoices = false;
    canvas->setVisible(true);
}

// Puts the lines, boxes or blanks where terms are hidden. It does nothing while a file is being
// opened or in a window without hidden values. The last argument permits new choices, and is true
// only on a real placing before any choice has been kept.
void ArithmeticForm::MarkAnswerPlaces(int n, bool vertical)
{
    if (App().IsOpeningFile || !hasHiddenValues())
        return;
    const HiddenValueControls controls{cboHideValues, optLineBox};
    const HiddenValueArrays arrays{lblFirstNum, lblLastNum, lblAnswer, operationTags(), ALine, shpHide, lblEqualSign,
                                   linLine};
    SetupHiddenValues(arrays, n, GetAnswerColor(App().OptionSettings.AnswerColor), WS().Font().lngColor,
                      controls.mode(), controls.marker(), vertical, !m_keepHiddenChoices && !PlacingWidest());
    // The hidden values are the answers, now hidden: the answer-key mark goes with them.
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, false); });
}

}  // namespace tv
