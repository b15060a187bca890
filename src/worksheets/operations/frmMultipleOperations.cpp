#include "worksheets/operations/frmMultipleOperations.h"

#include <QDir>
#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/Layout.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "lib/Equation.h"
#include "lib/NumberFormat.h"
#include "lib/RandomNumbers.h"
#include "lib/Rounding.h"
#include "lib/Strings.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "lib/runtime/VbError.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ListGrid.h"
#include "platform/page/Fonts.h"
#include "platform/page/PageElements.h"
#include "worksheets/operations/TemplateEditor.h"

namespace tv {

namespace {
const QString kCut = QStringLiteral("Cut");
const QString kInvalidExpression = QStringLiteral("Invalid Expression");

// Draws of each template made for the widest line of the options: the first with the widest
// end of the range for every number, the rest at random (from a fixed seed, so that the same
// options give the same line) for the widest answers.
constexpr int kWidestNumberDraws = 8;
constexpr int kWidestDraws = 40;
constexpr std::uint64_t kWidestSeed = 0x5eed'7a11'1e57'0001ULL;
}  // namespace

frmMultipleOperations::frmMultipleOperations(const WorksheetTypeInfo& type, QWidget* parent)
    : frmMultipleOperations(type, TemplateKind::Operations, parent)
{
}

frmMultipleOperations::frmMultipleOperations(const WorksheetTypeInfo& type, TemplateKind kind, QWidget* parent)
    : WorksheetForm(type, parent), m_kind(kind)
{
    const bool ops = kind == TemplateKind::Operations;
    AddQuestionCountBox(QStringLiteral("20"), kMaxQuestions);
    AddRangeBoxes(ops ? QStringLiteral("1") : QStringLiteral("2"), QStringLiteral("10"));
    // Three characters a box: the numbers a template's powers and products are worked out
    // from stay within what a page writes out and its answers round.
    for (int k = 0; k < 2; ++k)
        txtRange(k)->setMaxLength(3);

    // The template list.
    Frame* list = AddFrame(QStringLiteral("Label1"), fraTab(0), ops ? QStringLiteral("Operation Templates")
                                                                  : QStringLiteral("Equation Templates"),
                           60, 1180, 2600, 2260);
    auto* grid = host().addAt<ListGrid>(QStringLiteral("fg"), 0, list);
    m_fg = grid;
    grid->setCols(3);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setRows(0);
    grid->setColWidth(0, 270);
    grid->setColWidth(1, 270);
    grid->setColWidth(2, 1800);
    grid->setSelectionMode(flexSelectionByRow);
    grid->setToolTipText(ops ? QStringLiteral("Select multiple operation templates.")
                             : QStringLiteral("Select equation templates."));
    grid->move(120, 260, 2360, 1460);
    grid->onClick = [](ListGrid& g) {
        const int r = g.row();
        if (g.col() == 1 && r >= 0 && r < g.rows())
            g.setCellChecked(r, 1, g.cellChecked(r, 1) == flexChecked ? flexUnchecked : flexChecked);
    };
    auto* add = host().addAt<CommandButton>(QStringLiteral("cmdTemplates"), 0, list);
    add->setCaption(QStringLiteral("Add Templates"));
    add->setToolTipText(ops ? QStringLiteral("Add custom multiple operation templates.")
                            : QStringLiteral("Add custom equation templates."));
    add->move(120, 1800, 2360, 360);
    add->onClick = [this](CommandButton&) { cmdTemplates_Click(); };

    AddCheckGroup(QStringLiteral("chkDecimals"), 0,
                  AddFrame(QStringLiteral("Frame2"), fraTab(0), QStringLiteral("Decimals"), 60, 3500, 2600, 620),
                  {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                  QStringLiteral("Number of decimal places."), 0);
    AddCheckGroup(QStringLiteral("chkExponents"), 1,
                  AddFrame(QStringLiteral("Frame2"), fraTab(0), QStringLiteral("Exponents"), 60, 4180, 2600, 620),
                  {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                  QStringLiteral("Sets Exponents"), 2);

    AddQuestionsPerRowOption();
    AddAnswerLineOption();
    AddNumberingOptions();
    if (ops) {
        Frame* round = AddFrame(QStringLiteral("fraRound"), fraTab(1), QStringLiteral("Round Answer:"), 120, 2250,
                                2400, 700);
        auto* cbo = host().addAt<ComboBox>(QStringLiteral("cboRoundDecimals"), 0, round);
        cboRoundDecimals = cbo;
        cbo->setStyle(vbComboDropdownList);
        for (const char* item : {"Do Not Round", "1 Decimal Place", "2 Decimal Places", "3 Decimal Places",
                                 "4 Decimal Places", "5 Decimal Places", "6 Decimal Places"})
            cbo->addItem(QString::fromLatin1(item));
        cbo->setToolTipText(QStringLiteral("Number of decimals to round answer to."));
        cbo->move(120, 280, 2160, 330);
        cbo->setListIndex(0);
        cbo->onClick = [this](ComboBox&) {
            if (App().IsLoading)
                return;
            runStep("ComputeAnswers", [&] { ComputeAnswers(); });
            runStep("FinalLayout", [&] { FinalLayout(); });
        };
    }

    // Element 1 of every question array, designed on the page.
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1."));
    AddPageLabel(QStringLiteral("lblAnswer"), 1, QStringLiteral("0"));
    AddPageLabel(QStringLiteral("lblEql"), 1, QStringLiteral("="));
    AddPageLine(QStringLiteral("linAns"), 1);
    AddPageLabel(QStringLiteral("lbl1"), 1, QStringLiteral("0"));
    AddChangeEditor();

    lblNumber = Bind<Label>(u"lblNumber");
    lblAnswer = Bind<Label>(u"lblAnswer");
    lblEql = Bind<Label>(u"lblEql");
    linAns = Bind<Line>(u"linAns");
    rowElements = {lblNumber, lblAnswer, lblEql, linAns};
    lbl1 = Bind<Label>(u"lbl1");
    chkDecimals = Bind<CheckBox>(u"chkDecimals");
    chkExponents = Bind<CheckBox>(u"chkExponents");
}

ListGrid* frmMultipleOperations::fg() const { return m_fg; }

void frmMultipleOperations::LoadControls()
{
    lblAnswer[1].setTagValue(u"AnswerColor", QStringLiteral("True"));
    LoadArrays(rowElements, kMaxQuestions);
    LoadArrays({lbl1}, kMaxTokenLabels);
}

void frmMultipleOperations::ClearControls()
{
    ShowArrays(rowElements, kMaxQuestions, false);
    for (int i = 1; i <= kMaxTokenLabels; ++i)
        if (Element* e = lbl1.at(i)) {
            e->setVisible(false);
            e->setTag(QString());
        }
}

void frmMultipleOperations::LoadWorksheetSettings()
{
    if (cboRoundDecimals)
        cboRoundDecimals->setListIndex(0);
    LoadTemplates();
    if (fg()->rows() > 0)
        fg()->setCellChecked(0, 1, flexChecked);
}

// Opening a file reloads the template list just before the saved check marks go back.
void frmMultipleOperations::PreLayoutHook()
{
    if (App().IsOpeningFile)
        LoadTemplates();
}

void frmMultipleOperations::LoadTemplates()
{
    ListGrid* grid = fg();
    grid->setRows(0);
    const QString path = TemplateOptionPath(m_kind);
    FileReadResult read;
    // Only lines that are templates reach the list: a line the worksheet cannot draw
    // (another file's text, a template the evaluator does not read) is left out and named
    // by its line in the file.
    std::vector<int> leftOut;
    int row = 0;
    for (const TemplateLine& t : ReadTemplateLines(path, &read)) {
        if (!IsUsableTemplate(m_kind, t.text)) {
            leftOut.push_back(t.line);
            continue;
        }
        grid->addItem({QString::number(row + 1), QString(), t.text});
        grid->setCellChecked(row++, 1, flexUnchecked);
    }
    const QString file = (m_kind == TemplateKind::Operations ? QStringLiteral("Multiple Operations")
                                                             : QStringLiteral("Algebra Equations")) +
                         QStringLiteral(" Template file ") + QDir::toNativeSeparators(path);
    m_emptyList = {};
    if (read.status == FileReadStatus::TooLarge) {
        m_emptyList = {DataFileReadMessage(path, read.status), vbExclamation};
        MsgBox(m_emptyList.text, m_emptyList.buttons);
    } else if (row == 0) {
        m_emptyList = {QStringLiteral("The ") + file +
                           QStringLiteral(" could not be found or the file is empty or in the wrong format. "
                                          "Use Add Template to locate the template file or add new templates. "
                                          "The original default template file can be found in the application "
                                          "directory."),
                       vbOKOnly};
        MsgBox(m_emptyList.text, m_emptyList.buttons);
    } else if (!leftOut.empty()) {
        MsgBox(CapitalizeFirstLetter(LineNumbersText(leftOut)) + QStringLiteral(" of the ") + file +
                   (leftOut.size() == 1 ? QStringLiteral(" is not a template the worksheet can use and was")
                                        : QStringLiteral(" are not templates the worksheet can use and were")) +
                   QStringLiteral(" left out of the list. Use Add Templates to correct the file."),
               vbInformation);
    }
}

// With no template in the list there is nothing to draw new questions from: the page keeps
// the questions it has, and the teacher is told why, as when the file was read.
bool frmMultipleOperations::ReadyToGenerate()
{
    if (fg()->rows() > 0)
        return true;
    MsgBox(m_emptyList.text, m_emptyList.buttons);
    return false;
}

bool frmMultipleOperations::HasQuestions()
{
    for (int k = 1; k <= std::min<int>(WS().Page().intQuestions, kMaxQuestions); ++k)
        if (lblNumber[k].tagValue(countKey()).toInt() > 0)
            return true;
    return false;
}

QStringList frmMultipleOperations::CheckedTemplates() const
{
    QStringList list;
    const ListGrid* grid = fg();
    for (int r = 0; r < grid->rows(); ++r)
        if (grid->cellChecked(r, 1) == flexChecked)
            list << grid->textMatrix(r, 2);
    return list;
}

void frmMultipleOperations::cmdTemplates_Click()
{
    ShowTemplateEditor(m_kind, this);
    LoadTemplates();
}

QString frmMultipleOperations::DrawExponent()
{
    return QString::number(
        DrawCheckedIndex(1, 4, [this](int k) { return chkExponents[k].value() == vbChecked; }, 2));
}

frmMultipleOperations::Built frmMultipleOperations::BuildTokens(const QString& tmpl, const std::vector<int>& decimals,
                                                                const QString& letter, QString* letterValue)
{
    const bool equations = m_kind == TemplateKind::Equations;
    const int c = CountOccurrences(tmpl, QStringLiteral("n")) + CountOccurrences(tmpl, QStringLiteral("d")) +
                  (equations ? CountOccurrences(tmpl, QStringLiteral("v")) : 0);
    std::vector<double> numbers(static_cast<std::size_t>(c) + 1, 0);
    if (c > 0)
        GetNumbers(Bound(txtRange(0)->text()), Bound(txtRange(1)->text()), numbers, static_cast<qint16>(c));
    std::size_t used = 0;
    auto nextNumber = [&](bool avoidOnes) {
        double v = ++used < numbers.size() ? numbers[used] : 0;
        if (m_widestNumbers)
            v = WidestBound();
        if (v == 0 || (avoidOnes && (v == 1 || v == -1)))
            v = Int(3 * rng().next()) + 2;
        return v;
    };
    bool letterDrawn = false;
    const std::vector<TemplateToken> tokens = TemplateTokens(m_kind, tmpl, [&](QChar ch) {
        switch (ch.unicode()) {
        case u'n':
            return NumberText(nextNumber(equations));
        case u'd':
            return NumberText(nextNumber(false) * GetRandomPlaceValue(decimals));
        case u'e':
            return DrawExponent();
        default:  // the letter: drawn at its first place, the same value at the others
            if (!letterDrawn) {
                *letterValue = NumberText(nextNumber(true));
                letterDrawn = true;
            } else {
                ++used;
            }
            // A negative value stands in parentheses, so x^2 with x = -3 is 9, not -9.
            return letterValue->startsWith(u'-') ? u'(' + *letterValue + u')' : *letterValue;
        }
    });
    Built b;
    for (const TemplateToken& t : tokens) {
        if (b.tokens.size() >= kMaxTokens) {
            b.cut = true;
            break;
        }
        b.tokens << t.text;
        b.shown << (t.source == u'v' && equations ? letter : ShownOperator(t.text));
    }
    return b;
}

frmMultipleOperations::Built frmMultipleOperations::BuildComputableTokens(const QString& tmpl,
                                                                          const std::vector<int>& decimals)
{
    Built b;
    for (int draw = 0; draw < kDivisionDraws; ++draw) {
        b = BuildTokens(tmpl, decimals, QString(), nullptr);
        bool dividesByZero = false;
        if (b.cut || Evaluate(b.tokens.join(QString()), &dividesByZero) || !dividesByZero)
            break;
    }
    return b;
}

std::optional<double> frmMultipleOperations::Evaluate(const QString& expression, bool* dividesByZero)
{
    if (dividesByZero)
        *dividesByZero = false;
    try {
        clsEquation eq;
        eq.setEquation(expression);
        eq.Solve();
        const double value = eq.Solution();
        if (value != clsEquation::kFailure)
            return value;
    } catch (const VbError& e) {
        // 0 / 0 raises an overflow, another number over 0 a division by zero.
        if (dividesByZero)
            *dividesByZero = e.number == vbErrDivisionByZero || e.number == vbErrOverflow;
    }
    return std::nullopt;
}

QString frmMultipleOperations::ShownOperator(const QString& token)
{
    if (token == u"-")
        return App().MinusSign;
    if (token == u"*")
        return App().TimesSign;
    if (token == u"/")
        return App().DivisionSign;
    return token;
}

int frmMultipleOperations::FillTokenLabels(int k, const QStringList& shown, bool cut, int& next)
{
    int placed = 0;
    bool exponentNext = false;
    for (const QString& token : shown) {
        if (next > kMaxTokenLabels) {
            cut = true;
            break;
        }
        Label* label = &lbl1[next++];
        ++placed;
        if (token == u"^") {
            label->setCaption(QString());
            label->setTag(QStringLiteral("ExpSym"));
            exponentNext = true;
        } else {
            label->setCaption(token);
            label->setTag(exponentNext ? QStringLiteral("Exp") : QString());
            exponentNext = false;
        }
    }
    Label& number = lblNumber[k];
    number.setTagValue(countKey(), QString::number(placed));
    number.setTagValue(kCut, cut ? QStringLiteral("True") : QStringLiteral("False"));
    return placed;
}

QStringList frmMultipleOperations::StartQuestions()
{
    ClearAnswers();
    rng().reseedFromClock();
    for (int k = 1; k <= kMaxQuestions; ++k)
        lblNumber[k].setTagValue(countKey(), QStringLiteral("0"));
    return CheckedTemplates();
}

int frmMultipleOperations::PickIndex(qsizetype count)
{
    return std::min(static_cast<int>(Int(static_cast<double>(count) * rng().next())), static_cast<int>(count) - 1);
}

void frmMultipleOperations::Questions()
{
    const QStringList templates = StartQuestions();
    if (templates.isEmpty())
        return;
    int next = 1;
    for (int k = 1; k <= WS().Page().intQuestions; ++k)
        runStep("Questions", [&] { DrawQuestion(k, templates, next); });
}

void frmMultipleOperations::DrawQuestion(int k, const QStringList& templates, int& next)
{
    const Built b = BuildComputableTokens(templates[PickIndex(templates.size())], CheckStates(chkDecimals, 8));
    FillTokenLabels(k, b.shown, b.cut, next);
}

std::vector<Label*> frmMultipleOperations::TokenLabels(int j) const
{
    int start = 1;
    for (int i = 1; i < j; ++i)
        start += std::max(0, lblNumber[i].tagValue(countKey()).toInt());
    const int count = std::max(0, lblNumber[j].tagValue(countKey()).toInt());
    std::vector<Label*> labels;
    for (int i = start; i < start + count && i <= kMaxTokenLabels; ++i)
        labels.push_back(lbl1.at(i));
    return labels;
}

QString frmMultipleOperations::ExpressionOf(int j) const
{
    QString text;
    for (const Label* label : TokenLabels(j)) {
        const QString c = label->caption();
        if (label->tag() == u"ExpSym")
            text += u'^';
        else if (c == QStringLiteral("\u00D7") || c == u"x" || c == App().TimesSign)
            text += QStringLiteral("* ");
        else if (c == QStringLiteral("\u00F7") || c == u":" || c == u"/" || c == App().DivisionSign)
            text += QStringLiteral("/ ");
        else if (c == QStringLiteral("\u2013") || c == u"-" || c == App().MinusSign)
            text += QStringLiteral("- ");
        else
            text += c + u' ';
    }
    return text;
}

void frmMultipleOperations::ComputeAnswers()
{
    for (int j = 1; j <= WS().Page().intQuestions; ++j)
        ComputeAnswer(j);
}

void frmMultipleOperations::ComputeAnswer(int j)
{
    const int k = cboRoundDecimals ? cboRoundDecimals->listIndex() : 0;
    QString result = kInvalidExpression;
    if (lblNumber[j].tagValue(kCut) != u"True") {
        try {
            if (const std::optional<double> value = Evaluate(ExpressionOf(j))) {
                QString text = Decimal::fromDouble(*value).toString();
                text.replace(QLatin1Char('.'), GetDecimalSeparator());
                if (k > 0 && k < CountDecimalPlaces(text))
                    text = NumberText(RoundExtMod(text, k));
                result = FormatDecimalNumber(text);
            }
        } catch (const VbError&) {
            result = kInvalidExpression;
        }
    }
    lblAnswer[j].setCaption(result);
}

// A page holds its questions: a saved sheet answers them also while its template file
// cannot be read; a generation with no template checked leaves none to answer.
void frmMultipleOperations::Answers()
{
    if (!HasQuestions())
        return;
    WorksheetForm::Answers();
}


// The gaps below suit labels with a little room around their text. Ours are
// exactly as wide as their text, so a negative gap would make characters overlap: the
// layout takes it as 0 (see PlaceTokens).
double frmMultipleOperations::GapBefore(Label* previous, Label* current, Label* following, const QString& letter)
{
    const QString prev = previous->caption();
    const QString cur = current->caption();
    const bool exp = current->tag() == u"Exp";
    if (letter.isEmpty()) {
        if (prev == u"(" || cur == u")" || cur.isEmpty())
            return 0;
        return exp ? -1.5 : 3;
    }
    if (cur == u"(" && prev.isEmpty())
        return -0.75;
    if (prev == u"(" || cur == u")" || cur.isEmpty())
        return 0;
    if (cur == App().TimesSign && following &&
        (following->caption() == letter || following->caption() == u"(")) {
        current->setCaption(QString());  // 5 × x shows as 5x, 5 × (x + 2) as 5(x + 2)
        return -0.75;
    }
    if (cur == letter && prev.isEmpty())
        return -0.75;
    return exp ? -1.5 : 3;
}

double frmMultipleOperations::PlaceTokens(int l, double left, const QString& letter, double scale)
{
    const std::vector<Label*> labels = TokenLabels(l);
    const double size = LineFontSize(scale);
    const double top = lblNumber[l].top();
    double right = left;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Label* cur = labels[i];
        cur->setFontSize(cur->tag() == u"Exp" ? 0.6 * size : size);
        double x = left;
        if (i > 0) {
            Label* prev = labels[i - 1];
            Label* following = i + 1 < labels.size() ? labels[i + 1] : nullptr;
            x = prev->left() + prev->width() + scale * std::max(0.0, GapBefore(prev, cur, following, letter));
        }
        cur->move(x, top);
        cur->setVisible(true);
        right = x + cur->width();
    }
    return right;
}

double frmMultipleOperations::LayoutLine(int l, double scale)
{
    Label* number = &lblNumber[l];
    Label* eql = &lblEql[l];
    Label* answer = &lblAnswer[l];
    const double top = number->top();
    const double right = PlaceTokens(l, number->left() + number->width() / 2 + 9, QString(), scale);
    eql->setCaption(QStringLiteral("="));
    eql->setFontSize(LineFontSize(scale));
    eql->move(right + 3 * scale, top);
    eql->setVisible(true);
    answer->setFontSize(LineFontSize(scale));
    answer->move(eql->left() + eql->width() + 3 * scale, top);
    return answer->left() + answer->width();
}

void frmMultipleOperations::FinalLayout()
{
    if (!HasQuestions()) {
        picWorksheet()->cls();
        picWorksheet()->setVisible(true);
        return;
    }
    // The answers take their room in the line even while hidden, so that the worksheet
    // and its answer key are laid out alike; computing them here shows nothing.
    runStep("ComputeAnswers", [&] { ComputeAnswers(); });
    SetQuestionAreaHeight();
    const int n = WS().Page().intQuestions;
    // Every line of the page prints at one size: the largest print size, down to the
    // smallest, at which each line ends inside its column and above the next row. Where the
    // smallest does not hold them, the page takes fewer per row: the most at which it does
    // (one per row, at the smallest size, when none does).
    const std::vector<double> scales = LineScales();
    std::size_t taken = scales.size() - 1;
    const auto fitsAt = [&](int l, double scale) {
        bool fits = true;  // a line that fails to lay out is left as it stands
        runStep("FinalLayout", [&] { fits = LayoutQuestion(l, scale); });
        return fits;
    };
    const auto largestThatFits = [&](int perRow) {
        ArrangeQuestionGrid(perRow);
        // A line that fits at a size fits at every smaller one: each line is tried from
        // the size the lines before it left.
        std::size_t k = 0;
        for (int l = 1; l <= n; ++l)
            while (!fitsAt(l, scales[k]))
                if (++k == scales.size())
                    return false;
        taken = k;
        return true;
    };
    // The teacher's number per row gives way as the widest line the options can give does,
    // so that the same options take as many per row on every page; only a line wider than
    // that (a number edited on the page) takes the page to fewer.
    const int asked = std::max(1, GetQuestionsPerRow());
    const int widest = PerRowOfTheWidestLine(asked, scales.back());
    const int base = widest > 0 ? widest : asked;
    int perRow = NearestPerRowThatHolds(base, base, largestThatFits, n);
    if (perRow == 0) {
        perRow = 1;
        taken = scales.size() - 1;
    }
    ArrangeQuestionGrid(perRow);
    for (int l = 1; l <= n; ++l)
        fitsAt(l, scales[taken]);
    runStep("FinalLayout", [&] { ShowPerRowNote(); });
    runStep("FinalLayout", [&] { CentreQuestionBlock(*this); });
    picWorksheet()->setVisible(true);
}

std::vector<double> frmMultipleOperations::LineScales()
{
    const double size = WS().Font().sngSize;
    if (size <= 0)
        return {1};
    std::vector<double> scales;
    for (double s : FittingFontSizes(size))
        scales.push_back(s / size);
    return scales;
}

double frmMultipleOperations::LineFontSize(double scale)
{
    // Rounded, so that a print size met through its scale is that size to the last bit.
    return std::round(WS().Font().sngSize * scale * 1e6) / 1e6;
}

bool frmMultipleOperations::LayoutQuestion(int l, double scale)
{
    const auto& page = WS().Page();
    const Label* number = &lblNumber[l];
    if (number->tagValue(countKey()).toInt() <= 0)
        return true;  // a template that gave no token
    const double start = number->left() + number->width() / 2 + 9;
    const double end = number->left() + page.sngWrkSpcWidth / std::max<int>(page.intQuestionsPerRow, 1) - 6;
    // The height a line has before the next row.
    const double room = page.sngWrkSpcHeight / std::max<int>(page.intRowsPerPage, 1) - kRowGap;
    const Label* eql = &lblEql[l];
    const Label* answer = &lblAnswer[l];
    const double right = LayoutLine(l, scale);
    if (right <= 0)
        return true;
    const double y = answer->top() + answer->height();
    Line* line = &linAns[l];
    // The line runs under the whole answer, which a line set smaller brings nearer its sign.
    line->setPoints(std::min(answerLineStart(l), answer->left()), y, std::max(end, answer->left() + answer->width()),
                    y);
    line->setVisible(chkAnswerLine()->value() == vbChecked);
    const bool wide = right > end && right > start;
    return !wide && std::max(eql->height(), answer->height()) <= room + 1e-9;
}

std::vector<Label*> frmMultipleOperations::WidestTexts(int l) const
{
    std::vector<Label*> texts = TokenLabels(l);
    texts.push_back(lblAnswer.at(l));
    return texts;
}

double frmMultipleOperations::WidestBound()
{
    double ends[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        try {
            ends[i] = Bound(txtRange(i)->text()).value();
        } catch (const VbError&) {
        }
    }
    return NumberText(ends[0]).size() > NumberText(ends[1]).size() ? ends[0] : ends[1];
}

int frmMultipleOperations::PerRowOfTheWidestLine(int asked, double least)
{
    const QStringList templates = CheckedTemplates();
    if (templates.isEmpty())
        return 0;
    const clsPage& page = WS().Page();
    const std::size_t key = qHashMulti(OptionsKey(), templates, page.intQuestions, asked, int(page.intNumbering),
                                       page.sngWrkSpcLeft, page.sngWrkSpcTop, page.sngWrkSpcWidth,
                                       page.sngWrkSpcHeight, WS().Font().strName, WS().Font().sngSize, least);
    if (key == m_widestKey)
        return m_widestPerRow;

    // Question 1 is written over and put back; its token labels may run into the next
    // questions' labels, which are kept too.
    std::vector<Element*> line;
    for (const ElementArray<>& array : rowElements)
        line.push_back(array.at(1));
    for (int i = 1; i <= std::min(kMaxTokens, kMaxTokenLabels); ++i)
        line.push_back(lbl1.at(i));
    const ShownElements asItWas(line);
    const RandomSource drawing = rng();
    rng().seed(kWidestSeed);

    // Of each template, the line of its widest numbers with the widest answer (and solution)
    // of its draws, every figure the font's widest; the widest of these lines decides.
    std::optional<ShownElements> widest;
    double widestRight = -1;
    for (const QString& tmpl : templates) {
        std::optional<ShownElements> numbers;
        double numbersRight = -1;
        std::vector<std::pair<QString, double>> texts;  // the widest caption of each text after the tokens
        for (int draw = 0; draw < kWidestDraws; ++draw) {
            runStep("PerRowOfTheWidestLine", [&] {
                m_widestNumbers = draw < kWidestNumberDraws;
                int next = 1;
                DrawQuestion(1, {tmpl}, next);
                ComputeAnswer(1);
                m_widestNumbers = false;
                const std::vector<Label*> widened = WidestTexts(1);
                for (Label* l : widened)
                    l->setCaption(WidestFigures(l->caption(), l->font()));
                const double right = LayoutLine(1, 1);
                if (draw < kWidestNumberDraws && right > numbersRight)
                    numbersRight = right, numbers.emplace(line);
                // The texts after the tokens: the answer, and the solution where there is one.
                const std::size_t tokens = TokenLabels(1).size();
                texts.resize(widened.size() - tokens);
                for (std::size_t t = tokens; t < widened.size(); ++t)
                    if (const double w = widened[t]->width(); w > texts[t - tokens].second)
                        texts[t - tokens] = {widened[t]->caption(), w};
            });
        }
        if (!numbers)
            continue;
        numbers->putBack();
        const std::vector<Label*> widened = WidestTexts(1);
        const std::size_t tokens = TokenLabels(1).size();
        for (std::size_t t = tokens; t < widened.size() && t - tokens < texts.size(); ++t)
            widened[t]->setCaption(texts[t - tokens].first);
        if (const double right = LayoutLine(1, 1); right > widestRight)
            widestRight = right, widest.emplace(line);
    }
    // A draw that failed (a range box that holds no number) leaves the page's draws as they were.
    m_widestNumbers = false;
    rng() = drawing;

    int perRow = 0;
    if (widest) {
        widest->putBack();
        perRow = NearestPerRowThatHolds(
            asked, asked,
            [&](int q) {
                ArrangeQuestionGrid(q);
                bool fits = false;
                runStep("PerRowOfTheWidestLine", [&] { fits = LayoutQuestion(1, least); });
                return fits;
            },
            page.intQuestions);
    }
    asItWas.putBack();
    m_widestKey = key;
    m_widestPerRow = perRow;
    return perRow;
}

double frmMultipleOperations::answerLineStart(int l) const
{
    const Label& eql = lblEql[l];
    return eql.left() + eql.width() + 3;
}

void frmMultipleOperations::PageLabelClicked(Label* label)
{
    if (label && label == lbl1.at(label->index()) && IsNumeric(label->caption()))
        ShowChangeBox(label, 3);
}

void frmMultipleOperations::CommitChange()
{
    const QString text = txtChange() ? txtChange()->text() : QString();
    if (PictureBox* pic = picChange())
        pic->setVisible(false);
    if (text.trimmed().isEmpty() || !mlblSelected)
        return;
    mlblSelected->setCaption(text);
    runStep("ComputeAnswers", [&] { ComputeAnswers(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

std::vector<ElementArray<>> frmMultipleOperations::answerLineArrays() const { return {linAns}; }

}  // namespace tv
