/*
 * Makes a page of basic arithmetic facts from the operations and values checked on the settings
 * tab. Questions reads the checks, AssignOperations gives a kind to each question, RuleFor turns a
 * kind and the two value rows into the operands it may use, and DrawFact picks a pair that
 * WriteQuestion puts on the page. Kinds run from 1 to 4, while the check boxes and arrays for the
 * same operations are indexed 0 to 3. IsSettingValues is the flag shared by the value rows: while
 * it is set, clicks on their boxes are ignored.
 */
#include "worksheets/operations/frmQuickFacts.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/Utilities.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

// Top of the question count; the count box, ReadQuestionCount and Questions all hold to it.
constexpr int kMaxFacts = 100;
// Each value row has a box for 0 up to this value, 21 in all, and the sum limits on offer end here
// too.
constexpr int kHighestValue = 20;

const QStringList& repeatLists()
{
    static const QStringList names = {QStringLiteral("lstAddition"), QStringLiteral("lstSubtraction"),
                                      QStringLiteral("lstMultiplication"), QStringLiteral("lstDivision")};
    return names;
}

// One entry of a list of choices, each equally likely.
int pick(const std::vector<int>& choices)
{
    // The list must hold at least one entry, since the draw runs from 0 to size - 1. Questions
    // turns empty rows away first, and the fallbacks in RuleFor are not empty.
    return choices[static_cast<std::size_t>(rng().between(0, static_cast<long long>(choices.size()) - 1))];
}

// The whole numbers 0 to top.
std::vector<int> upTo(int top)
{
    // upTo(3) gives 0, 1, 2, 3. A negative top counts as 0, so the result holds at least the value
    // 0 and can be handed to pick.
    std::vector<int> all(static_cast<std::size_t>(std::max(top, 0)) + 1);
    for (int v = 0; v < static_cast<int>(all.size()); ++v)
        all[static_cast<std::size_t>(v)] = v;
    return all;
}

// The values of a list that pass a test; `fallback` when none does.
template <class Test>
std::vector<int> keepOr(const std::vector<int>& values, Test test, const std::vector<int>& fallback)
{
    std::vector<int> kept;
    std::copy_if(values.begin(), values.end(), std::back_inserter(kept), test);
    // The fallback replaces the list as a whole and is not mixed with it; one kept value is enough
    // to leave it out.
    return kept.empty() ? fallback : kept;
}

// The order counts, so 3,5 and 5,3 are two different facts. The comma keeps pairs such as 1,12 and
// 11,2 apart.
QString factKey(int first, int second) { return QString::number(first) + QLatin1Char(',') + QString::number(second); }

}  // namespace

frmQuickFacts::frmQuickFacts(const WorksheetTypeInfo& type, QWidget* parent) : ArithmeticForm(type, kMaxFacts, parent)
{
    TextBox* count = AddQuestionCountBox(QStringLiteral("20"), kMaxFacts, 3);
    count->setToolTipText(QStringLiteral("Enter the number of questions to generate."));

    // ---- Settings ----
    Frame* ops = AddFrame(QStringLiteral("fraOperations"), fraTab(0), QString(), 60, 60, 2640, 600);
    AddCheckGroup(QStringLiteral("chkOperations"), 0, ops,
                  {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("\u00D7"), QStringLiteral("\u00F7")},
                  QString(), 0);
    const QString opTips[] = {QStringLiteral("Addition"), QStringLiteral("Subtraction"),
                              QStringLiteral("Multiplication"), QStringLiteral("Division")};
    chkOperations = Bind<CheckBox>(u"chkOperations");
    // Box k stands for kind k + 1: addition, subtraction, multiplication, division.
    // AssignOperations, PageKinds and Questions rely on this order.
    for (int k = 0; k < 4; ++k) {
        chkOperations[k].setToolTipText(opTips[k]);
        // The boxes start at 120, 740, 1360 and 1980, so the last ends at 2580, inside the frame's
        // width of 2640.
        chkOperations[k].move(120 + k * 620, 200, 600, 300);
    }
    chkFirstNum = BuildValueRow(QStringLiteral("chkFirstNum"), QStringLiteral("First Value"), 760, 1, 10,
                                QStringLiteral("Sets the first value in each question."), QStringLiteral("Top"),
                                QStringLiteral("Clears all number selections for first value."));
    chkSecondNum = BuildValueRow(QStringLiteral("chkSecondNum"), QStringLiteral("Second Value"), 3360, 1, 5,
                                 QStringLiteral("Sets the second value in each question."), QStringLiteral("Bottom"),
                                 QStringLiteral("Clears all number selections for second value."));
    AddPanelCaption(fraTab(0), QStringLiteral("Limit Sums:"), 120, 6020, 1100);
    auto* limit = host().addAt<ComboBox>(QStringLiteral("cboLimitSums"), 0, fraTab(0), vbComboDropdownList);
    cboLimitSums = limit;
    limit->setToolTipText(QStringLiteral("Limit sums."));
    limit->move(1250, 5980, 1400, 315);
    // A change made while the application is loading must not generate a page, so only later
    // changes do.
    limit->onClick = [this](ComboBox&) {
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
    for (const QString& name : repeatLists()) {
        auto* list = host().add<ListBox>(name, fraTab(0));
        list->move(0, 0, 100, 100);
        list->setVisible(false);
        repeatListBoxes.push_back(list);
    }

    // ---- Options ----
    AddQuestionsPerRowOption();
    AddOptionGroup(QStringLiteral("optQuestionMix"),
                   AddFrame(QStringLiteral("fraQuestionMix"), fraTab(1), QStringLiteral("Distribution of Operations"),
                            120, 560, 2500, 900),
                   {QStringLiteral("Random"), QStringLiteral("By Row")},
                   {QStringLiteral("Random operation distribution."), QStringLiteral("Operations grouped by row.")}, 0);
    optQuestionMix = Bind<OptionButton>(u"optQuestionMix");
    AddOrientation(1560);
    AddAnswerLineOption();
    if (CheckBox* line = chkAnswerLine()) {
        line->move(120, 2560, 1900, 300);
        // Only the answer places are marked again; the facts on the page stay as they are, because
        // nothing is drawn anew.
        line->onClick = [this](CheckBox&) {
            if (!App().IsLoading)
                runStep("chkAnswerLine", [&] { MarkAnswerPlaces(WS().Page().intQuestions, Vertical()); });
        };
    }
    AddNumberingOptions();
    BindOne<Frame>(u"fraNumbering").move(120, 3000, 2500, 1200);

    AddQuestionElements();
    AddChangeEditor();
}

// Builds one value row: a frame, a box for each value and three buttons. A box's index is its
// value, which CheckedValues and SetRowValues depend on. The boxes from firstChecked to
// lastChecked start checked.
ElementArray<CheckBox> frmQuickFacts::BuildValueRow(const QString& rowName, const QString& caption, int top,
                                                   int firstChecked, int lastChecked, const QString& tip,
                                                   const QString& buttonPrefix, const QString& clearTip)
{
    // Only the three-letter prefix changes: chkFirstNum gives the frame name fraFirstNum.
    Frame* frame = AddFrame(QStringLiteral("fra") + rowName.mid(3), fraTab(0), caption, 60, top, 2640, 2500);
    QStringList captions;
    for (int v = 0; v <= kHighestValue; ++v)
        captions << QString::number(v);
    const ElementArray<CheckBox> row = AddCheckGroup(rowName, 0, frame, captions, tip, -1, 4);
    // Set before the handlers are attached, so that the starting checks below are not taken for
    // clicks by the user.
    IsSettingValues = true;
    for (int v = 0; v <= kHighestValue; ++v) {
        // The handler holds its own copy of the row, because it is called long after this function
        // has returned.
        CheckBox& box = row[v];
        // The row buttons set many boxes at once and generate once themselves.
        box.onClick = [this, row](CheckBox& clicked) {
            if (!IsSettingValues)
                CheckGroupClicked(clicked, row);
        };
        box.setValue(v >= firstChecked && v <= lastChecked ? vbChecked : vbUnchecked);
    }
    IsSettingValues = false;
    struct Button {
        QString name;
        const char* caption;
        QString tip;
        std::function<void()> action;
    };
    const Button buttons[] = {
        {QStringLiteral("cmdAll") + buttonPrefix + QStringLiteral("Num"), "1 - 10", tip,
         [this, row] { SetRowValues(row, 1, 10); }},
        {QStringLiteral("cmdAll") + buttonPrefix + QStringLiteral("NumC"), "11 - 20", tip,
         [this, row] { SetRowValues(row, 11, 20); }},
        {QStringLiteral("cmdNone") + buttonPrefix + QStringLiteral("Num"), "Clear", clearTip,
         [this, row] { ClearRow(row); }},
    };
    // The buttons start at 120, 940 and 1760 and are 760 wide, so the last ends at 2520 within the
    // frame.
    for (int b = 0; b < 3; ++b) {
        auto* cmd = host().add<CommandButton>(buttons[b].name, frame);
        cmd->setCaption(QString::fromLatin1(buttons[b].caption));
        cmd->setToolTipText(buttons[b].tip);
        cmd->move(120 + b * 820, 2100, 760, 300);
        // The action is copied into the handler, since the buttons array is gone once this
        // function returns.
        cmd->onClick = [action = buttons[b].action](CommandButton&) { action(); };
    }
    return row;
}

// Adds checks and removes none: "1 - 10" followed by "11 - 20" leaves 1 to 20 checked, and 0 stays
// as it was. The flag silences the ten boxes, so the page is generated once at the end instead of
// once for each box.
void frmQuickFacts::SetRowValues(const ElementArray<CheckBox>& row, int from, int to)
{
    IsSettingValues = true;
    for (int v = from; v <= to; ++v)
        row[v].setValue(vbChecked);
    IsSettingValues = false;
    runStep("Generate", [&] { Generate(); });
}

// Leaves 0 as the only checked value. The loop starts at 1 and so does not touch box 0; if 0 was
// unchecked, the row would now be empty and give no operands, so it is checked here.
void frmQuickFacts::ClearRow(const ElementArray<CheckBox>& row)
{
    IsSettingValues = true;
    for (int v = 1; v <= kHighestValue; ++v)
        row[v].setValue(vbUnchecked);
    if (CheckedValues(row).empty())
        row[0].setValue(vbChecked);
    runStep("Generate", [&] { Generate(); });
    IsSettingValues = false;
}

// Returns the checked values in ascending order, as index and value are the same. A row with no
// checks gives an empty list, which MissingSelection reports.
std::vector<int> frmQuickFacts::CheckedValues(const ElementArray<CheckBox>& row) const
{
    std::vector<int> values;
    for (int v = 0; v <= kHighestValue; ++v) {
        if (const CheckBox* box = row.at(v); box && box->value() == vbChecked)
            values.push_back(v);
    }
    return values;
}

// Returns 0 for no limit, which covers both "No Limit" at index 0 and a list with nothing
// selected.
int frmQuickFacts::SumLimit() const
{
    const ComboBox* box = cboLimitSums;
    if (!box || box->listIndex() < 1)
        return 0;
    // "Up to 12": the number from the seventh character on.
    const double limit = Val(box->list(box->listIndex()).mid(6));
    // Numbers below 1 also mean no limit. The cap is applied before the cast, so the value fits an
    // int.
    return limit >= 1 ? static_cast<int>(std::min(limit, 1000.0)) : 0;
}

// Returns the message for the first thing missing, or an empty string when an operation and both
// values can be drawn. ReadyToGenerate and Questions both test it.
QString frmQuickFacts::MissingSelection() const
{
    bool anyOperation = false;
    for (int k = 0; k < 4; ++k)
        anyOperation = anyOperation || chkOperations[k].value() == vbChecked;
    if (!anyOperation)
        return QStringLiteral("No questions were made: check at least one operation.");
    if (CheckedValues(chkFirstNum).empty())
        return QStringLiteral("No questions were made: check at least one number under First Value.");
    if (CheckedValues(chkSecondNum).empty())
        return QStringLiteral("No questions were made: check at least one number under Second Value.");
    return QString();
}

// ---- Generating ---------------------------------------------------------------------------

void frmQuickFacts::ReadQuestionCount()
{
    // Bounded as a double before the cast: 0 becomes 1 and 250 becomes 100. Without a count box
    // the page keeps its count.
    if (TextBox* q = txtQuestions())
        WS().Page().intQuestions = static_cast<Integer>(std::clamp(Val(q->text()), 1.0, double(kMaxFacts)));
}

bool frmQuickFacts::ReadyToGenerate()
{
    // Boxes restored from a file may leave a row empty: the page keeps what it has.
    const QString missing = MissingSelection();
    // Stopping here, before the base check, leaves the page's count and questions alone, whereas
    // the same test in Questions sets the count to 0.
    if (!missing.isEmpty()) {
        MsgBox(missing, vbInformation);
        return false;
    }
    return ArithmeticForm::ReadyToGenerate();
}

int frmQuickFacts::QuickFactsQuestionsPerRow(int n, bool vertical)
{
    if (n < 1)
        return 0;
    // Questions written across are wider, so they get fewer to a row: 2 up to 19 questions, 3 up
    // to 69, then 4.
    if (!vertical)
        return n <= 19 ? 2 : n <= 69 ? 3 : 4;
    if (n <= 19)
        return 3;
    if (n <= 39)
        return 4;
    // The cap matters only at 100 questions, where 100 / 10 + 1 would give 11.
    return std::min(10, n / 10 + 1);  // 40-49: 5, 50-59: 6, ... 90-100: 10
}

int frmQuickFacts::DefaultQuestionsPerRow()
{
    return QuickFactsQuestionsPerRow(WS().Page().intQuestions, Vertical());
}

// Returns n + 1 entries so that entry j belongs to question j; entry 0 is unused. With no
// operation checked the entries all stay 0, which is no valid kind, so Questions makes sure of a
// check beforehand.
std::vector<int> frmQuickFacts::AssignOperations(int n, const std::array<bool, 4>& checked, bool byRow, int perRow)
{
    std::vector<int> kinds(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    const int m = static_cast<int>(std::count(checked.begin(), checked.end(), true));
    if (m == 0 || n < 1)
        return kinds;
    // Deals out blocks of perRow questions, going round the checked operations in order or in
    // reverse. With 10 questions, 3 to a row, and + and × checked, the forward order gives 1-3
    // kind 1, 4-6 kind 3, 7-9 kind 1 and 10 kind 3.
    if (byRow) {
        const bool backwards = rng().between(0, 1) == 1;
        // With 0 to a row j would not advance and the loop would not end.
        perRow = std::max(perRow, 1);
        int j = 1;
        while (j <= n) {
            for (int step = 0; step < 4 && j <= n; ++step) {
                const int k = backwards ? 3 - step : step;
                if (!checked[static_cast<std::size_t>(k)])
                    continue;
                for (int t = 0; t < perRow && j <= n; ++t)
                    kinds[static_cast<std::size_t>(j++)] = k + 1;
            }
        }
        return kinds;
    }
    // The share of one operation, rounded up: 10 questions over 3 operations give 4. It is an
    // upper bound and not an exact share, so 4, 4 and 2 is a possible split.
    const int cap = n / m + (n % m != 0 ? 1 : 0);
    std::array<int, 4> taken{};
    for (int j = 1; j <= n; ++j) {
        // Draws again until the operation is checked and below its cap. This ends because m times
        // cap is at least n, so before question j there is still room in some checked operation.
        for (;;) {
            const int k = static_cast<int>(rng().between(0, 3));
            if (checked[static_cast<std::size_t>(k)] && taken[static_cast<std::size_t>(k)] < cap) {
                ++taken[static_cast<std::size_t>(k)];
                kinds[static_cast<std::size_t>(j)] = k + 1;
                break;
            }
        }
    }
    return kinds;
}

// Gives the operands a kind may draw: a list of firsts, and a function from the chosen first to
// its seconds, because limited sums and subtraction narrow the second by the first.
frmQuickFacts::FactRule frmQuickFacts::RuleFor(int kind, const std::vector<int>& first,
                                               const std::vector<int>& second) const
{
    FactRule rule;
    switch (kind) {
    case OpAddition: {
        // Only addition sets its number of tries; the other kinds keep the one FactRule starts
        // with.
        rule.tries = 31;
        const int limit = SumLimit();
        if (limit < 1) {
            rule.firsts = first;
            // The list is captured by value because the rule can outlive the arguments:
            // WidestOperands passes temporaries that are gone when the rule is used.
            rule.seconds = [second](int) { return second; };
            break;
        }
        // A sum never passes the limit: a first value below it, then a second value that
        // fits the room left. Only when no checked value fits does a value outside the
        // row stand in (the highest first value below the limit, any second that fits).
        rule.firsts = keepOr(first, [limit](int f) { return f < limit; }, {limit - 1});
        rule.seconds = [second, limit](int f) {
            const int room = limit - f;
            // With room 1, checked seconds 1 to 5 leave just 1, while a lone checked 3 gives way
            // to 0 or 1.
            return keepOr(second, [room](int s) { return s <= room; }, upTo(room));
        };
        break;
    }
    case OpSubtraction:
        // No negative differences: a second value above the first gives way to one that
        // is not (from the row when it has one, else any from 0 to the first).
        rule.firsts = first;
        // For a first of 3, seconds 1, 2 and 5 leave 1 and 2; if only 5 is checked, 0 to 3 stand
        // in.
        rule.seconds = [second](int f) { return keepOr(second, [f](int s) { return s <= f; }, upTo(f)); };
        break;
    case OpMultiplication:
        rule.firsts = first;
        rule.seconds = [second](int) { return second; };
        break;
    default: {
        // Divisor and quotient: 0 stands as 2 so that every division is defined.
        auto noZero = [](std::vector<int> values) {
            // Checked values 0, 1, 2 become 2, 1, 2. The doubled 2 is drawn more often by pick,
            // and DrawFact removes such doubles before listing the unused facts.
            for (int& v : values)
                v = v == 0 ? 2 : v;
            return values;
        };
        rule.firsts = noZero(first);
        rule.seconds = [quotients = noZero(second)](int) { return quotients; };
        break;
    }
    }
    return rule;
}

std::vector<int> frmQuickFacts::PageKinds() const
{
    std::vector<int> kinds;
    for (int k = 0; k < 4; ++k)
        if (chkOperations[k].value() == vbChecked)
            kinds.push_back(k + 1);
    return kinds;
}

std::vector<std::pair<double, double>> frmQuickFacts::WidestOperands(int kind) const
{
    const FactRule rule = RuleFor(kind, CheckedValues(chkFirstNum), CheckedValues(chkSecondNum));
    std::vector<std::pair<double, double>> operands;
    for (int f : rule.firsts)
        for (int s : rule.seconds(f))
            // f is the divisor and s the quotient of a division.
            operands.emplace_back(kind == OpDivision ? double(f) * s : f, kind == OpDivision ? f : s);
    return operands;
}

// Draws a pair and records it in used. Random tries come first as they are cheap; the full listing
// is made only when all of them fail.
std::pair<int, int> frmQuickFacts::DrawFact(const FactRule& rule, QSet<QString>& used)
{
    auto take = [&](int f, int s) {
        used.insert(factKey(f, s));
        return std::pair<int, int>{f, s};
    };
    // Declared outside the loop because the last pair tried is returned when no unused fact is
    // left.
    int f = 0;
    int s = 0;
    for (int t = 0; t < rule.tries; ++t) {
        f = pick(rule.firsts);
        s = pick(rule.seconds(f));
        if (!used.contains(factKey(f, s)))
            return take(f, s);
    }
    // Every try hit a fact already on the page: one of the facts still unused, when any
    // is left, so that a fact repeats only once the choices are used up.
    std::vector<std::pair<int, int>> unused;
    // Sorted and stripped of doubles so that each unused fact is listed once and has the same
    // chance.
    std::vector<int> firsts = rule.firsts;
    std::sort(firsts.begin(), firsts.end());
    firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
    for (int a : firsts) {
        std::vector<int> seconds = rule.seconds(a);
        std::sort(seconds.begin(), seconds.end());
        seconds.erase(std::unique(seconds.begin(), seconds.end()), seconds.end());
        for (int b : seconds) {
            if (!used.contains(factKey(a, b)))
                unused.emplace_back(a, b);
        }
    }
    // This pair is a repeat and already in used, so it is not recorded again.
    if (unused.empty())
        return {f, s};
    const auto chosen = unused[static_cast<std::size_t>(rng().between(0, static_cast<long long>(unused.size()) - 1))];
    return take(chosen.first, chosen.second);
}

void frmQuickFacts::Questions()
{
    runStep("Questions", [&] { picWorksheet()->setVisible(false); });
    runStep("ClearAnswers", [&] { ClearAnswers(); });
    auto& page = WS().Page();
    const QString missing = MissingSelection();
    if (!missing.isEmpty()) {
        // Nothing to draw from: no question is made rather than one from an empty row.
        MsgBox(missing, vbInformation);
        // The count goes to 0 so that it agrees with a page on which no question was written.
        page.intQuestions = 0;
        return;
    }
    rng().reseedFromClock();
    const int n = std::clamp<int>(page.intQuestions, 0, kMaxFacts);
    std::array<bool, 4> checked{};
    for (int k = 0; k < 4; ++k)
        checked[static_cast<std::size_t>(k)] = chkOperations[k].value() == vbChecked;
    // Grouped, each row holds one operation: rows of the number the page will take, which the
    // options decide (a teacher's number that does not fit gives way).
    int perRow = GetQuestionsPerRow();
    // A result of 0 leaves the number read above in place.
    if (Grouped())
        if (const int fitting = WidestPerRowOfTheOptions(true))
            perRow = fitting;
    const std::vector<int> kinds = AssignOperations(n, checked, Grouped(), perRow);

    const std::vector<int> first = CheckedValues(chkFirstNum);
    const std::vector<int> second = CheckedValues(chkSecondNum);
    // The repeat lists of this generation. The hidden list boxes that files record stay
    // empty: files keep only their item counts, so filled ones would not open as saved.
    std::array<QSet<QString>, 4> used;
    // Only emptied, not filled: the repeats are tracked in used, which has a set for each
    // operation, so 2 + 3 does not rule out 2 × 3.
    for (ListBox* list : repeatListBoxes)
        list->clear();
    for (int j = 1; j <= n; ++j) {
        const int kind = kinds[static_cast<std::size_t>(j)];
        const auto k = static_cast<std::size_t>(kind - 1);
        const auto [f, s] = DrawFact(RuleFor(kind, first, second), used[k]);
        // A draw of 3 and 4 is written as 12 ÷ 3, so the answer is the whole number 4.
        if (kind == OpDivision)
            WriteQuestion(j, kind, double(f) * s, f);  // f is the divisor, s the quotient
        else
            WriteQuestion(j, kind, f, s);
    }
    // Runs after the loop, once the operands of all n questions have been written.
    runStep("ComputeAnswers", [&] { ComputeAnswers(); });
}

// ---- Page ---------------------------------------------------------------------------------

QStringList frmQuickFacts::questionArrays() const
{
    return {QStringLiteral("lblNumber"),    QStringLiteral("lblFirstNum"), QStringLiteral("lblOperand"),
            QStringLiteral("lblLastNum"),   QStringLiteral("lblEqualSign"), QStringLiteral("lblAnswer"),
            QStringLiteral("ALine"),        QStringLiteral("linLine"),     QStringLiteral("linDivision")};
}

void frmQuickFacts::LoadControls()
{
    lblAnswer[1].setTagValue(u"AnswerColor", QStringLiteral("True"));
    ArithmeticForm::LoadControls();
}

void frmQuickFacts::LoadWorksheetSettings()
{
    ComboBox* limit = cboLimitSums;
    limit->clear();
    limit->addItem(QStringLiteral("No Limit"));
    // SumLimit reads the number back out of this text from a fixed position, so a change of
    // wording must be made there as well.
    for (int l = 5; l <= kHighestValue; ++l)
        limit->addItem(QStringLiteral("Up to %1").arg(l));
    // Index 0 is the entry that SumLimit takes as no limit.
    limit->setListIndex(0);
}

void frmQuickFacts::ClearAnswers() { WorksheetForm::ClearAnswers(); }

void frmQuickFacts::FinalLayout() { LayoutArithmetic(true); }

void frmQuickFacts::MarkAnswerPlaces(int n, bool vertical)
{
    // Across, the answers of a column start at one x, however wide their questions.
    if (!vertical) {
        std::vector<HorizontalAnswer> answers;
        for (int i = 1; i <= n; ++i)
            answers.push_back({lblEqualSign.at(i), lblAnswer.at(i), ALine.at(i)});
        // The room is measured on the first answer, which is looked up only when there is a
        // question.
        AlignAnswerColumns(answers, WS().Page().intQuestionsPerRow, n >= 1 ? AnswerRoom(lblAnswer[1]) : 0);
    }
    // Answer lines as the check box says, except under a long division, which has none.
    const bool lines = chkAnswerLine()->value() == vbChecked;
    for (int i = 1; i <= n; ++i) {
        const Label* sign = lblOperand.at(i);
        // Only a division set vertically counts as long division; written across, it keeps its
        // answer line.
        const bool longDivision = vertical && sign && sign->caption() == App().DivisionSign;
        if (Element* line = ALine.at(i))
            line->setVisible(lines && !longDivision);
    }
}

}  // namespace tv
