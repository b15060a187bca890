/*
 * Generates, lays out and answers questions about consecutive whole numbers. NewQuestions reads
 * the range, draws a kind and a base number for each question, and hands both to writeQuestion,
 * which fills up to three labels and stores the kind as a tag on the first of them. Layout and
 * answers work from that tag and the captions rather than from the option boxes, so later changes
 * to the boxes leave drawn questions intact. The answers are ordinary number labels that stay
 * hidden until ShowAnswerLabels reveals them over their blanks.
 */
#include "worksheets/numeration/frmBeforeAfter.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/Appliers.h"
#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/ProcessScratch.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/ElementNames.h"

namespace tv {

namespace {

const QString kActivity = QStringLiteral("chkActivity");
const QString kKindTag = QStringLiteral("Setting1");
const QString kThird = QStringLiteral("lblThirdNum");
const QString kLine1 = QStringLiteral("Line1");
const QString kLine2 = QStringLiteral("Line2");

// A blank is this long; a number stands this far from the blank beside it.
constexpr double kBlank = 30;
constexpr double kBlankGap = 1.5;
// The largest numbers the generator takes, so that the number two above the top still
// fits in 16 bits (a file may bring longer range texts than the boxes take).
constexpr double kLargestBound = 32765;

NumerationForm::WindowValues beforeAfterValues()
{
    NumerationForm::WindowValues v;
    v.designedCount = QStringLiteral("20");
    v.maxQuestions = 30;
    v.questionArrays = {kFirst, kSecond, kThird, kLine1, kLine2};
    // The answers are labels of the question that hold an answer by the question's kind.
    v.answerArrays = {};
    v.defaultPerRow = 2;
    v.rangeLow = QStringLiteral("10");
    v.rangeHigh = QStringLiteral("100");
    v.rangeTakesMinus = true;
    v.hourglassInGenerate = true;
    // The blanks are the questions themselves: no "Answer Line" option.
    v.answerLineOption = false;
    v.layoutHidesAnswerLines = false;
    v.fitArrays = QStringList{QStringLiteral("lblNumber")} + v.questionArrays;
    v.sizedArrays = {kFirst, kSecond, kThird};
    return v;
}

}  // namespace

frmBeforeAfter::frmBeforeAfter(const WorksheetTypeInfo& type, QWidget* parent)
    : NumerationForm(type, beforeAfterValues(), parent)
{
    // Four characters hold whole numbers from -999 to 9999.
    for (int k = 0; k < 2; ++k)
        txtRange(k)->setMaxLength(4);
    txtQuestionsPerRow()->setMaxLength(1);
    AddRangeSignPictures(16);

    Frame* activities = AddFrame(QStringLiteral("Frame2"), fraTab(0), QStringLiteral("Activities"), 60, 1200, 2600, 1560);
    // The order of these boxes must follow the order of Kind after None: a box index plus one is
    // cast straight to a Kind, so box 2 gives BeforeAfter.
    chkActivity = AddCheckGroup(kActivity, 0, activities,
                                {QStringLiteral("Before"), QStringLiteral("After"),
                                 QStringLiteral("Before and After"), QStringLiteral("Between")},
                                QString(), 0, 1);
    const QString tips[] = {QStringLiteral("What comes before the given number."),
                            QStringLiteral("What comes after the given number."),
                            QStringLiteral("What comes before and after the given number."),
                            QStringLiteral("What comes between the given numbers.")};
    for (int k = 0; k < 4; ++k)
        chkActivity[k].setToolTipText(tips[k]);

    AddQuestionLabel(kFirst, QStringLiteral("0"));
    AddQuestionLabel(kSecond, QStringLiteral("0"));
    AddQuestionLabel(kThird, QStringLiteral("0"));
    AddQuestionLine(kLine1);
    AddQuestionLine(kLine2);
    lblFirstNum = Bind<Label>(u"lblFirstNum");
    lblSecondNum = Bind<Label>(u"lblSecondNum");
    lblThirdNum = Bind<Label>(u"lblThirdNum");
    Line1 = Bind<Line>(u"Line1");
    Line2 = Bind<Line>(u"Line2");
    BindWindowValues();
}

frmBeforeAfter::Kind frmBeforeAfter::KindOf(const QString& tag)
{
    // Case is ignored in the match. None is left out of the loop because its tag is empty; an
    // empty or unknown tag falls through to it.
    for (Kind k : {Kind::Before, Kind::After, Kind::BeforeAfter, Kind::Between})
        if (tag.compare(TagOf(k), Qt::CaseInsensitive) == 0)
            return k;
    return Kind::None;
}

// Inverse of KindOf. These texts are stored with the page, so changing one would make questions
// already saved with the old text read as None.
QString frmBeforeAfter::TagOf(Kind kind)
{
    switch (kind) {
    case Kind::Before:
        return QStringLiteral("Before");
    case Kind::After:
        return QStringLiteral("After");
    case Kind::BeforeAfter:
        return QStringLiteral("BeforeAfter");
    case Kind::Between:
        return QStringLiteral("Between");
    case Kind::None:
        break;
    }
    return QString();
}

frmBeforeAfter::Kind frmBeforeAfter::kindOf(int i) const { return KindOf(lblFirstNum[i].tagValue(kKindTag)); }

std::vector<ElementArray<>> frmBeforeAfter::fitAnswerArrays() const { return {lblFirstNum, lblSecondNum, lblThirdNum}; }

// Groups the thousands and keeps a zero visible: 1234 shows four digits with a separator, 0 shows
// as "0".
QString frmBeforeAfter::shown(double x) const { return Format(x, u"###,##0"); }

// ---- Generator ----------------------------------------------------------------------------

void frmBeforeAfter::ValidateRanges() { ValidateTextBoxRange(txtRanges(), 2, 0, 0, 0); }

void frmBeforeAfter::ReadRangeLimits()
{
    // The base class call comes first because it replaces a text that is no number, which CDbl
    // below could not convert.
    NumerationForm::ReadRangeLimits(QStringLiteral("0"), QStringLiteral("100"));
    dblLow = std::clamp(Int(CDbl(txtRange(0)->text())), -kLargestBound, kLargestBound);
    dblHigh = std::clamp(Int(CDbl(txtRange(1)->text())), -kLargestBound, kLargestBound);
}

void frmBeforeAfter::NewQuestions()
{
    // Sets dblLow and dblHigh in the order the boxes give them; only the local low and high below
    // are sorted.
    ReadRangeLimits();
    // A Low above the High is taken the other way round.
    const double low = std::min(dblLow, dblHigh);
    const double high = std::max(dblLow, dblHigh);
    // Emptied before the first draw and again after the last, so that no entries carry over from
    // one run to the next.
    processScratch().lstReserved.clear();
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        const Kind kind = static_cast<Kind>(DrawCheckedBox(chkActivity, 4) + 1);
        // The largest number shown is never above High: the base stays two below it when
        // the question shows three numbers. A range too narrow for the question starts at
        // Low (the numbers after it then run past High, since they must follow Low).
        const double top = high - (kind == Kind::Before || kind == Kind::After ? 1 : 2);
        // With a range of 10 to 100, Before and After draw up to 99 and show at most 100, while
        // the three-number kinds draw up to 98. With 5 to 5, Between gets a top of 3, below Low,
        // so it takes 5 and shows 5, 6 and 7.
        writeQuestion(i, kind, top < low ? low : GetRandomNumber(low, top, true));
    }
    processScratch().lstReserved.clear();
}

void frmBeforeAfter::writeQuestion(int i, Kind kind, double n)
{
    Label& first = lblFirstNum[i];
    Label& second = lblSecondNum[i];
    Label& third = lblThirdNum[i];
    // The tag has to be set before answerLabels is called below, since that looks up the kind from
    // it and would otherwise pick the labels of the previous question.
    first.setTagValue(kKindTag, TagOf(kind));
    QString texts[3];
    // For n = 41 the labels read, separators aside: Before (41) 42; After 41 (42); BeforeAfter
    // (41) 42 (43); Between 41 (42) 43, where brackets mark the hidden answers. Each separator
    // belongs to the given number beside a blank, never to the answer, so it stays visible while
    // the blank is empty.
    switch (kind) {
    case Kind::Before:
        texts[0] = shown(n);
        texts[1] = kAfterBlank + shown(n + 1);
        break;
    case Kind::After:
        texts[0] = shown(n) + kBeforeBlank;
        texts[1] = shown(n + 1);
        break;
    case Kind::BeforeAfter:
        texts[0] = shown(n);
        texts[1] = kAfterBlank + shown(n + 1) + kBeforeBlank;
        texts[2] = shown(n + 2);
        break;
    case Kind::Between:
    case Kind::None:
        texts[0] = shown(n) + kBeforeBlank;
        texts[1] = shown(n + 1);
        texts[2] = kAfterBlank + shown(n + 2);
        break;
    }
    Label* labels[3] = {&first, &second, &third};
    const std::vector<Label*> answers = answerLabels(i);
    for (int k = 0; k < 3; ++k) {
        // A label the kind does not use is emptied, so that it takes no room.
        labels[k]->setCaption(texts[k]);
        // A label is hidden either because it is empty or because it holds an answer;
        // ShowAnswerLabels later shows only the second sort.
        const bool answer = std::find(answers.begin(), answers.end(), labels[k]) != answers.end();
        labels[k]->setVisible(!texts[k].isEmpty() && !answer);
    }
}

// Fills the questions with the widest texts the current options can give, and returns false when
// the range yields no values.
bool frmBeforeAfter::PutWidestQuestions()
{
    const std::vector<double> range = WidestRangeOf(0, 100, -kLargestBound, kLargestBound);
    if (range.empty())
        return false;
    const double low = range.front(), high = range.back();
    std::vector<std::pair<Kind, double>> widest;
    for (int box = 0; box < 4; ++box) {
        if (!IsChecked(chkActivity, box))
            continue;
        const auto kind = static_cast<Kind>(box + 1);
        // The same upper limit as in NewQuestions. The two must stay in step, or the widths
        // measured here would not cover what the generator can write.
        const double top = high - (kind == Kind::Before || kind == Kind::After ? 1 : 2);
        for (double n : top < low ? std::vector<double>{low} : WidestRangeValues(low, top))
            widest.emplace_back(kind, n);
    }
    // Going through writeQuestion brings in the separators and sets the kind tag, so these
    // questions are laid out just as generated ones are.
    return PutWidestOf(static_cast<int>(widest.size()), [&](int i, int k) {
        writeQuestion(i, widest[static_cast<std::size_t>(k)].first, widest[static_cast<std::size_t>(k)].second);
    });
}

// ---- Answers ------------------------------------------------------------------------------

std::vector<Label*> frmBeforeAfter::answerLabels(int i) const
{
    switch (kindOf(i)) {
    case Kind::Before:
        return {&lblFirstNum[i]};
    case Kind::After:
    case Kind::Between:
        return {&lblSecondNum[i]};
    case Kind::BeforeAfter:
        return {&lblFirstNum[i], &lblThirdNum[i]};
    // A question without a recognised tag has no answer labels, so showing or hiding answers
    // leaves it untouched and the layout gives all its labels the question colour.
    case Kind::None:
        break;
    }
    return {};
}

// Colour is set only on showing; hiding changes visibility alone.
void frmBeforeAfter::ShowAnswerLabels(bool show)
{
    const VbColor answer = GetAnswerColor(App().OptionSettings.AnswerColor, WS().Font().lngColor);
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        for (Label* label : answerLabels(i)) {
            label->setVisible(show);
            if (show)
                label->setForeColor(answer);
        }
    }
}

// ---- Layout -------------------------------------------------------------------------------

void frmBeforeAfter::PlaceQuestion(int i)
{
    // Works from left to right: each blank or label starts where the one before it ends, so the
    // captions must already be written and the order of the steps below matters.
    const Label& number = lblNumber[i];
    Label& first = lblFirstNum[i];
    Label& second = lblSecondNum[i];
    Label& third = lblThirdNum[i];
    Line& line1 = Line1[i];
    Line& line2 = Line2[i];
    const Kind kind = kindOf(i);
    const double top = number.top();
    const double x0 = number.left() + number.width() / 2 + 9;
    for (Label* label : {&first, &second, &third})
        label->setTop(top);
    // Reads the line's ends, so the line must be placed first. For a line from 50 to 80 and a
    // label 12 wide, the left edge is 50 + 15 - 6 = 59. A label wider than the blank overhangs it
    // equally on both sides.
    auto centreOver = [](Label& label, const Line& line) {
        label.setLeft(line.x1() + (line.x2() - line.x1()) / 2 - label.width() / 2);
    };
    // These two kinds open with a blank, so the line starts the question and the first label is
    // centred over it as the answer. The others open with a given number, whose width decides
    // where the blank begins.
    if (kind == Kind::Before || kind == Kind::BeforeAfter) {
        const double y = RuleBelowText(top + first.height() - 0.75, first, line1);
        line1.setPoints(x0, y, x0 + kBlank, y);
        centreOver(first, line1);
        second.setLeft(line1.x2() + kBlankGap);
    } else {
        first.setLeft(x0);
        const double x1 = first.left() + first.width() + kBlankGap;
        const double y = RuleBelowText(top + first.height(), second, line1);
        line1.setPoints(x1, y, x1 + kBlank, y);
        centreOver(second, line1);
    }
    line1.setVisible(true);
    if (kind == Kind::BeforeAfter) {
        // The second label's caption ends with the separator, so its right edge already allows for
        // it and only the small gap is added.
        const double x1 = second.left() + second.width() + kBlankGap;
        const double y = RuleBelowText(top + second.height(), third, line2);
        line2.setPoints(x1, y, x1 + kBlank, y);
        centreOver(third, line2);
        line2.setVisible(true);
    } else {
        // Between writes its last number after the blank; a kind with no third number keeps
        // the empty label at the question's end.
        third.setLeft(line1.x2() + kBlankGap);
        // Set explicitly because the same line may have been shown for a BeforeAfter question at
        // this position earlier.
        line2.setVisible(false);
    }
    // The answers stand in the answer colour, the given numbers in the question colour.
    const VbColor question = WS().Font().lngColor;
    const VbColor answer = GetAnswerColor(App().OptionSettings.AnswerColor, question);
    const std::vector<Label*> answers = answerLabels(i);
    // All three labels are coloured on each layout, not just the answers: a label that held an
    // answer under one kind may hold a given number under the next and would otherwise keep the
    // answer colour.
    for (Label* label : {&first, &second, &third})
        label->setForeColor(std::find(answers.begin(), answers.end(), label) != answers.end() ? answer : question);
}

}  // namespace tv
