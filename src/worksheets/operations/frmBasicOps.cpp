#include "worksheets/operations/frmBasicOps.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "app/AppState.h"
#include "app/HiddenValues.h"
#include "app/Layout.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"
#include "platform/page/Drawing.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

// A whole number read from a caption (group separators accepted, a fraction rounded half
// to even); nothing when the caption is no number.
std::optional<double> wholeNumberOf(const QString& text)
{
    if (!IsNumeric(text))
        return std::nullopt;
    try {
        return RoundHalfEven(CDbl(text));
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

QString ArithmeticAnswerText(const QString& operation, const QString& first, const QString& second, bool* ok,
                             const QString& wholePattern)
{
    if (ok)
        *ok = false;
    const auto a = wholeNumberOf(first);
    const auto b = wholeNumberOf(second);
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
        result = *a != 0 && *b != 0 ? *a / *b : 0;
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
        return std::min(10, n / 10 + 2);  // 41-49: 6, 50-59: 7, ... 80-100: 10
    }
    return n <= 19 ? 2 : n <= 69 ? 3 : 4;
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

void ArithmeticForm::ValidateRangePairs(const QStringList& names, const QStringList& defaults)
{
    for (int p = 0; p < names.size(); ++p) {
        const QString& name = names[p];
        ValidateTextBoxRange(host(), name, 2, 0, 0, 0);
        RangeDefaultsIfNotNumeric(name, {defaults.value(2 * p), defaults.value(2 * p + 1)});
        for (int e = 0; e < 2; ++e)
            ClampTo16Bit(host().get<TextBox>(name, e));
    }
}

ArithmeticForm::ArithmeticForm(const WorksheetTypeInfo& type, int maxQuestions, QWidget* parent)
    : WorksheetForm(type, parent), m_max(maxQuestions)
{
}

int ArithmeticForm::CountOf(int k) const
{
    const TextBox* box = host().get<TextBox>(QStringLiteral("txtNumQuestions"), k);
    const auto v = box ? wholeNumberOf(box->text()) : std::nullopt;
    return v ? static_cast<int>(std::clamp(*v, 0.0, static_cast<double>(m_max))) : 0;
}

int ArithmeticForm::TotalCount() const
{
    int total = 0;
    for (int k = 0; k < operationCount(); ++k)
        total += CountOf(k);
    return total;
}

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

void ArithmeticForm::Generate()
{
    const int total = TotalCount();
    if (total > m_max) {
        // The page keeps its questions and its count, so nothing stale can show.
        MsgBox(QStringLiteral("Total number of questions cannot exceed %1. Please adjust the question configuration "
                              "and try again.")
                   .arg(m_max),
               vbInformation);
        return;
    }
    WS().Page().intQuestions = static_cast<Integer>(total);
    runStep("ValidateRanges", [&] { ValidateRanges(); });
    runStep("Generate", [&] { picWorksheet()->setVisible(false); });
    runStep("ClearControls", [&] { ClearControls(); });
    runStep("PreLayoutHook", [&] { PreLayoutHook(); });
    runStep("Questions", [&] { Questions(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void ArithmeticForm::LoadSavedWorksheet()
{
    runStep("ReadWorksheetSettings", [&] { ReadWorksheetSettings(*this); });
    // A count from a file never reaches past the question elements.
    auto& page = WS().Page();
    page.intQuestions = static_cast<Integer>(std::clamp<int>(page.intQuestions, 0, m_max));
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("LoadControls", [&] { LoadControls(); });
    runStep("LoadWorksheetSettings", [&] { LoadWorksheetSettings(); });
    runStep("PreLayoutHook", [&] { PreLayoutHook(); });
    runStep("RestoreWorksheetControls", [&] { RestoreWorksheetControls(*this); });
    runStep("SetupPicture", [&] { SetupPicture(*this); });
    RestoreLayout();
}

void ArithmeticForm::RestoreLayout()
{
    runStep("FinalLayout", [&] { FinalLayout(); });
    runStep("ClearAnswers", [&] { ClearAnswers(); });
}

void ArithmeticForm::Answers()
{
    ShowArrays({QStringLiteral("lblFirstNum"), QStringLiteral("lblLastNum"), QStringLiteral("lblAnswer")},
               WS().Page().intQuestions, true);
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void ArithmeticForm::ClearAnswers()
{
    static const QStringList terms = {QStringLiteral("lblAnswer"), QStringLiteral("lblFirstNum"),
                                      QStringLiteral("lblLastNum")};
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        const Element* answer = host().find(QStringLiteral("lblAnswer"), i);
        if (!answer)
            continue;
        bool isNumber = false;
        const int which = GetTagValue(*answer, QStringLiteral("Hidden")).toInt(&isNumber);
        if (isNumber && which >= 0 && which <= 2) {
            if (Element* e = host().find(terms[which], i))
                e->setVisible(false);
        }
    }
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, false); });
}

void ArithmeticForm::ComputeAnswers()
{
    for (int i = 1; i <= WS().Page().intQuestions; ++i) {
        const Element* sign = host().find(operationTagArray(), i);
        auto* first = host().get<Label>(QStringLiteral("lblFirstNum"), i);
        auto* second = host().get<Label>(QStringLiteral("lblLastNum"), i);
        auto* answer = host().get<Label>(answerArray(), i);
        if (!sign || !first || !second || !answer)
            continue;
        const QString op = GetTagValue(*sign, QStringLiteral("Operation"));
        static const QStringList known = {QStringLiteral("Addition"), QStringLiteral("Subtraction"),
                                          QStringLiteral("Multiplication"), QStringLiteral("Division")};
        if (known.contains(op))
            answer->setCaption(AnswerText(op, first->caption(), second->caption()));
    }
}

int ArithmeticForm::DefaultQuestionsPerRow() { return ArithmeticQuestionsPerRow(WS().Page().intQuestions, Vertical()); }

void ArithmeticForm::PageLabelClicked(Label* label)
{
    if (label && (label->name() == QLatin1String("lblFirstNum") || label->name() == QLatin1String("lblLastNum")))
        ShowChangeBox(label, changeBoxLength());
}

bool ArithmeticForm::Vertical() const { return !IsSelected(QStringLiteral("optOrientation"), 1); }
bool ArithmeticForm::Grouped() const { return IsSelected(QStringLiteral("optQuestionMix"), 1); }

// ---- Building -----------------------------------------------------------------------------

TabControl* ArithmeticForm::AddOperationTabs(const QStringList& captions)
{
    const int n = static_cast<int>(captions.size());
    auto* tabs = host().add<TabControl>(QStringLiteral("SSTab1"), fraTab(0), n);
    tabs->move(0, 60, 2780, 6600);
    for (int k = 0; k < n; ++k) {
        tabs->setTabCaption(k, captions[k]);
        auto* f = host().addAt<Frame>(operationFrameName(), k, tabs);
        tabs->placeOnTab(f, k);
        f->move(60, static_cast<int>(tabs->tabHeight()) + 60, 2640, 6400 - static_cast<int>(tabs->tabHeight()));
        f->setEnabled(k == 0);
    }
    tabs->onClick = [this](TabControl& t, int) {
        for (int k = 0; k < t.tabs(); ++k) {
            if (auto* f = host().get<Frame>(operationFrameName(), k))
                f->setEnabled(k == t.tab());
        }
    };
    return tabs;
}

TextBox* ArithmeticForm::AddCountBox(int k, const QString& caption, const QString& tip, const QString& designed)
{
    Element* frame = host().find(operationFrameName(), k);
    // A caption longer than its room goes on two lines beside the box.
    if (QLabel* label = AddPanelCaption(frame, caption, 120, 160, 1800, 540))
        label->setWordWrap(true);
    auto* box = host().addAt<TextBox>(QStringLiteral("txtNumQuestions"), k, frame);
    box->move(1950, 250, 500, 300);
    box->setText(designed);
    box->setMaxLength(3);
    box->setToolTipText(tip);
    box->onKeyPress = [](TextBox&, int& key) { DigitsOnly(key); };
    box->onChange = [this](TextBox& b) {
        // At most the type's limit; a text that is not a number (an emptied box) is 0.
        const auto v = wholeNumberOf(b.text());
        if (!v)
            b.setText(QStringLiteral("0"));
        else if (*v > m_max)
            b.setText(QString::number(m_max));
    };
    box->onGotFocus = [](TextBox& b) {
        b.setSelStart(0);
        b.setSelLength(2);
    };
    return box;
}

void ArithmeticForm::AddRangePair(const QString& name, Element* container, int top, const QString& caption,
                                  const QString& low, const QString& high, const QString& lowTip,
                                  const QString& highTip, bool allowMinus)
{
    AddPanelCaption(container, caption, 120, top + 30, 1050);
    for (int e = 0; e < 2; ++e) {
        auto* box = host().addAt<TextBox>(name, e, container);
        box->move(1180 + e * 650, top, 580, 300);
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
}

void ArithmeticForm::AddOrientation(int top)
{
    AddOptionGroup(QStringLiteral("optOrientation"),
                   AddFrame(QStringLiteral("fraOrientation"), fraTab(1), QStringLiteral("Orientation"), 120, top, 2500, 900),
                   {QStringLiteral("&Vertical"), QStringLiteral("Hori&zontal")},
                   {QStringLiteral("Vertical question format."), QStringLiteral("Horizontal question format.")}, 0);
}

void ArithmeticForm::AddHiddenValueOptions(int top)
{
    AddHiddenValuesFrame(host(), fraTab(1), top,
                         {QStringLiteral("Replace hidden values with lines."),
                          QStringLiteral("Replace hidden values with boxes."),
                          QStringLiteral("Replace hidden values with blanks.")},
                         [this] {
                             if (!App().IsLoading)
                                 runStep("FinalLayout", [&] { FinalLayout(); });
                         });
}

void ArithmeticForm::AddQuestionElements()
{
    for (const QString& name : questionArrays()) {
        if (name.startsWith(QLatin1String("lin")) || name == QLatin1String("ALine")) {
            AddPageLine(name, 1);
        } else if (name == QLatin1String("shpHide")) {
            auto* box = host().addAt<Shape>(name, 1, picWorksheet());
            box->setShape(ShapeKind::Rectangle);
            box->setVisible(false);
        } else if (name.startsWith(QLatin1String("img"))) {
            auto* dot = host().addAt<Image>(name, 1, picWorksheet());
            // A small round dot, 5 pixels across at the canvas scale.
            QImage img(5, 5, QImage::Format_ARGB32);
            img.fill(Qt::transparent);
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < 5; ++x) {
                    if ((x - 2) * (x - 2) + (y - 2) * (y - 2) <= 5)
                        img.setPixel(x, y, qRgb(0, 0, 0));
                }
            }
            dot->setPicture(img);
            dot->setVisible(false);
        } else if (name == QLatin1String("lblNumber")) {
            AddPageLabel(name, 1, QStringLiteral("1"));
        } else if (name == QLatin1String("lblEqualSign")) {
            AddPageLabel(name, 1, QStringLiteral("="));
        } else if (name == QLatin1String("lblOperand")) {
            AddPageLabel(name, 1, QStringLiteral("+"));
        } else {
            AddPageLabel(name, 1, QStringLiteral("0"));
        }
    }
}

void ArithmeticForm::LoadControls()
{
    if (Element* box = host().find(QStringLiteral("shpHide"), 1))
        SetTagValue(*box, QStringLiteral("Print"), QStringLiteral("Rectangle"));
    LoadArrays(questionArrays(), m_max);
}

void ArithmeticForm::ClearControls()
{
    ShowArrays(questionArrays(), m_max, false);
    for (int i = 1; i <= m_max; ++i) {
        for (const QString& name : {QStringLiteral("lblNumber"), QStringLiteral("lblOperand"), QStringLiteral("linLine"),
                                    operationTagArray()}) {
            if (Element* e = host().find(name, i))
                e->setTag(QString());
        }
    }
}

void ArithmeticForm::LoadWorksheetSettings()
{
    if (auto* tabs = host().get<TabControl>(QStringLiteral("SSTab1")))
        tabs->setTabCaption(1, QStringLiteral(" ") + App().MinusSign + QStringLiteral("  "));
    if (auto* cbo = host().get<ComboBox>(QStringLiteral("cboHideValues"), 0))
        cbo->setListIndex(0);
}

// ---- Layout -------------------------------------------------------------------------------

void ArithmeticForm::WriteQuestion(int i, int kind, double first, double second)
{
    host().get<Label>(QStringLiteral("lblFirstNum"), i)->setCaption(Format(first, numberPattern()));
    host().get<Label>(QStringLiteral("lblLastNum"), i)->setCaption(Format(second, numberPattern()));
    WriteOperation(i, kind);
}

void ArithmeticForm::WriteOperation(int i, int kind)
{
    auto* sign = host().get<Label>(QStringLiteral("lblOperand"), i);
    static const char* operations[] = {"", "Addition", "Subtraction", "Multiplication", "Division"};
    const QString signs[] = {QString(), QStringLiteral("+"), App().MinusSign, App().TimesSign, App().DivisionSign};
    kind = std::clamp(kind, 1, 4);
    sign->setCaption(signs[kind]);
    if (Element* tagged = host().find(operationTagArray(), i))
        SetTagValue(*tagged, QStringLiteral("Operation"), QString::fromLatin1(operations[kind]));
}

void ArithmeticForm::LayoutArithmetic(bool divisionStyles)
{
    auto& page = WS().Page();
    const int n = page.intQuestions;
    PictureBox* canvas = picWorksheet();
    const bool vertical = Vertical();
    auto place = [&] {
        ArrangeQuestionGrid();
        for (int i = 1; i <= n; ++i) {
            runStep("FinalLayout", [&] {
                auto* number = host().get<Label>(QStringLiteral("lblNumber"), i);
                auto* first = host().get<Label>(QStringLiteral("lblFirstNum"), i);
                auto* second = host().get<Label>(QStringLiteral("lblLastNum"), i);
                auto* sign = host().get<Label>(QStringLiteral("lblOperand"), i);
                auto* answer = host().get<Label>(QStringLiteral("lblAnswer"), i);
                auto* equals = host().get<Label>(QStringLiteral("lblEqualSign"), i);
                auto* rule = host().get<Line>(QStringLiteral("linLine"), i);
                auto* aline = host().get<Line>(QStringLiteral("ALine"), i);
                auto* divisionLine = host().get<Line>(QStringLiteral("linDivision"), i);
                const double y = number->top();
                const double x = number->left() + number->width() / 2 + 9;
                // Lines of an earlier layout in the other form are put away first.
                if (divisionLine)
                    divisionLine->setVisible(false);
                if (rule) {
                    rule->setTag(QString());
                    rule->setVisible(false);
                }
                if (!vertical) {
                    LayoutHorizontalProblem(x, y, first, second, sign, answer, equals, aline, page.intQuestionsPerRow,
                                            page.sngWrkSpcWidth);
                    return;
                }
                equals->setVisible(false);
                const bool division = divisionStyles && sign->caption() == App().DivisionSign;
                if (!division) {
                    LayoutVerticalProblem(x, y, first, second, sign, answer, rule, aline);
                } else if (App().OptionSettings.VertDivisionStyle == 0) {
                    sign->setVisible(false);
                    LayoutDivisionCurve(number->left() + number->width() + 1.5, y, first, second, answer, rule, equals);
                    // The bracket is drawn once the questions stand where they stay.
                    SetTagValue(*rule, QStringLiteral("GraphicsPrint"), QStringLiteral("True"));
                    SetTagValue(*rule, QStringLiteral("DivisionCurve"), QStringLiteral("True"));
                } else {
                    sign->setVisible(false);
                    LayoutDivisionLines(x, y, first, second, answer, rule, divisionLine, equals);
                }
            });
        }
        // The answer places are marked as part of the placing, so that the fitting sees the
        // lines where they end up; the hidden terms are drawn once, on the first placing.
        runStep("SetupHiddenValues", [&] { MarkAnswerPlaces(n, vertical); });
        m_keepHiddenChoices = true;
    };
    m_keepHiddenChoices = false;
    if (keepsQuestionsApart()) {
        const QStringList sized = {QStringLiteral("lblFirstNum"), QStringLiteral("lblLastNum"),
                                   QStringLiteral("lblOperand"), QStringLiteral("lblEqualSign"), answerArray()};
        // The answer bank stands below the question area, apart from its questions.
        QStringList parts = questionArrays();
        parts.removeAll(QStringLiteral("lblAnswerBank"));
        LayoutToFit(parts, sized, {}, false, place);
    } else {
        place();
    }
    CanvasSurface surface(*canvas);
    for (int i = 1; i <= n; ++i) {
        runStep("FinalLayout", [&] {
            auto* rule = host().get<Line>(QStringLiteral("linLine"), i);
            const auto* dividend = host().get<Label>(QStringLiteral("lblFirstNum"), i);
            if (!rule || !dividend || !rule->visible() ||
                GetTagValue(*rule, QStringLiteral("DivisionCurve")) != QLatin1String("True"))
                return;
            // A bracket fits the size its numbers are set in; the printer reads that size
            // from the bar when it differs from the worksheet's.
            double size = WS().Font().sngSize;
            if (keepsQuestionsApart() && std::abs(dividend->fontSize() - size) > 1e-6) {
                size = dividend->fontSize();
                SetTagValue(*rule, QStringLiteral("FontSize"), QString::number(size, 'g', 9));
            }
            DrawDivisionBracket(surface, *rule, size, 1, WS().Font().lngColor, 0);
        });
    }
    m_keepHiddenChoices = false;
    canvas->setVisible(true);
}

void ArithmeticForm::MarkAnswerPlaces(int n, bool vertical)
{
    if (App().IsOpeningFile || !hasHiddenValues())
        return;
    const int mode = HiddenValueMode(host());
    const int marker = HiddenValueMarker(host());
    const HiddenValueArrays arrays{QStringLiteral("lblFirstNum"), QStringLiteral("lblLastNum"),
                                   QStringLiteral("lblAnswer"),   operationTagArray(),
                                   QStringLiteral("ALine"),       QStringLiteral("shpHide")};
    SetupHiddenValues(host(), arrays, n, GetAnswerColor(App().OptionSettings.AnswerColor), WS().Font().lngColor, mode,
                      marker, vertical, !m_keepHiddenChoices);
}

// ---- frmBasicOps --------------------------------------------------------------------------

const QStringList& frmBasicOps::rangeNames()
{
    static const QStringList names = {QStringLiteral("txtA1Range"), QStringLiteral("txtA2Range"),
                                      QStringLiteral("txtS1Range"), QStringLiteral("txtS2Range"),
                                      QStringLiteral("txtM1Range"), QStringLiteral("txtM2Range"),
                                      QStringLiteral("txtD1Range"), QStringLiteral("txtD2Range")};
    return names;
}

const QStringList& frmBasicOps::rangeDefaults()
{
    // Low and high of each range pair, in the order of rangeNames().
    static const QStringList values = {QStringLiteral("1"), QStringLiteral("9"),  QStringLiteral("1"), QStringLiteral("9"),
                                       QStringLiteral("1"), QStringLiteral("18"), QStringLiteral("1"), QStringLiteral("9"),
                                       QStringLiteral("1"), QStringLiteral("9"),  QStringLiteral("1"), QStringLiteral("9"),
                                       QStringLiteral("1"), QStringLiteral("9"),  QStringLiteral("1"), QStringLiteral("9")};
    return values;
}

frmBasicOps::frmBasicOps(const WorksheetTypeInfo& type, QWidget* parent) : frmBasicOps(type, 100, parent)
{
    AddQuestionMix(120);
    AddOrientation(1100);
    AddNumberingOptions();
    if (Frame* f = host().get<Frame>(QStringLiteral("fraNumbering")))
        f->move(120, 2080, 2500, 1200);
    AddQuestionsPerRowOption();
    if (CheckBox* c = chkQuestionsPerRow())
        c->move(120, 3400, 1900, 300);
    if (TextBox* b = txtQuestionsPerRow())
        b->move(2060, 3400, 420, 300);
    AddHiddenValueOptions(3850);
    AddQuestionElements();
    AddChangeEditor();
}

frmBasicOps::frmBasicOps(const WorksheetTypeInfo& type, int maxQuestions, QWidget* parent)
    : ArithmeticForm(type, maxQuestions, parent)
{
    BuildOperationTabs();
}

void frmBasicOps::BuildOperationTabs()
{
    AddOperationTabs({QStringLiteral(" + "), QStringLiteral(" ") + App().MinusSign + QStringLiteral("  "),
                      QStringLiteral(" \u00D7 "), QStringLiteral(" \u00F7 ")});
    struct Tab {
        const char* countCaption;
        const char* countDefault;
        const char* countTip;
        const char* firstCaption;
        const char* secondCaption;
    };
    const Tab tabs[] = {
        {"Addition Questions:", "20", "Number of addition questions.", "1st Addend:", "2nd Addend:"},
        {"Subtraction Questions:", "0", "Number of subtraction questions.", "Minuend:", "Subtrahend:"},
        {"Multiplication Questions:", "0", "Number of multiplication questions.", "1st Factor:", "2nd Factor:"},
        {"Division Questions:", "0", "Number of division questions.", "Divisor:", "Quotient:"},
    };
    for (int k = 0; k < 4; ++k) {
        const Tab& t = tabs[k];
        AddCountBox(k, QString::fromLatin1(t.countCaption), QString::fromLatin1(t.countTip),
                    QString::fromLatin1(t.countDefault));
        Element* frame = host().find(QStringLiteral("frTab"), k);
        auto* facts = host().addAt<CheckBox>(QStringLiteral("chkBasicFacts"), k, frame);
        facts->setCaption(QStringLiteral("Basic Facts"));
        facts->setToolTipText(QStringLiteral("Basic facts only."));
        facts->move(120, 700, 2200, 300);
        facts->onClick = [this, k](CheckBox&) {
            ApplyBasicFacts(k);
            if (!App().IsLoading)
                runStep("Generate", [&] { Generate(); });
        };
        auto* range = host().addAt<Frame>(QStringLiteral("fraRange"), k, frame);
        range->setCaption(QStringLiteral("Range"));
        range->move(60, 1150, 2500, 1350);
        AddPanelCaption(range, QStringLiteral("Low"), 1300, 240, 500);
        AddPanelCaption(range, QStringLiteral("High"), 1950, 240, 500);
        for (int r = 0; r < 2; ++r) {
            const int p = 2 * k + r;
            AddRangePair(rangeNames()[p], range, 560 + r * 400,
                         QString::fromLatin1(r == 0 ? t.firstCaption : t.secondCaption), rangeDefaults()[2 * p],
                         rangeDefaults()[2 * p + 1], QStringLiteral("Low number range."),
                         QStringLiteral("High number range."));
        }
    }
    // The sum and difference limits.
    struct Limit {
        int tab;
        const char* check;
        const char* box;
        const char* caption;
        const char* tip;
        const char* boxTip;
    };
    const Limit limits[] = {
        {0, "chkLimitSums", "txtSumLimit", "Limit Sums:", "Limit sums to selected limit.", "Limit for sums."},
        {1, "chkLimitDifferences", "txtDiffLimit", "Limit Differences:", "Limit differences to selected limit.",
         "Limit for differences."},
    };
    for (const Limit& l : limits) {
        Element* frame = host().find(QStringLiteral("frTab"), l.tab);
        auto* chk = host().addAt<CheckBox>(QString::fromLatin1(l.check), 0, frame);
        chk->setCaption(QString::fromLatin1(l.caption));
        chk->setToolTipText(QString::fromLatin1(l.tip));
        chk->move(120, 2700, 1800, 300);
        auto* box = host().addAt<TextBox>(QString::fromLatin1(l.box), 0, frame);
        box->setText(QStringLiteral("10"));
        box->setToolTipText(QString::fromLatin1(l.boxTip));
        box->setEnabled(false);
        box->move(1950, 2700, 500, 300);
        box->onKeyPress = [](TextBox&, int& key) { DigitsOnly(key); };
        chk->onClick = [this, box](CheckBox& c) {
            box->setEnabled(c.value() == vbChecked);
            if (!App().IsLoading)
                runStep("Generate", [&] { Generate(); });
        };
    }
}

void frmBasicOps::ApplyBasicFacts(int k)
{
    const bool on = IsChecked(QStringLiteral("chkBasicFacts"), k);
    for (int r = 0; r < 2; ++r) {
        const int p = 2 * k + r;
        for (int e = 0; e < 2; ++e) {
            auto* box = host().get<TextBox>(rangeNames()[p], e);
            if (!box)
                continue;
            if (on)
                box->setText(rangeDefaults()[2 * p + e]);
            box->setEnabled(!on);
        }
    }
    if (k == 1) {
        if (auto* limit = host().get<CheckBox>(QStringLiteral("chkLimitDifferences"), 0)) {
            if (on)
                limit->setValue(vbUnchecked);
            limit->setEnabled(!on);
        }
    }
}

void frmBasicOps::ValidateRanges()
{
    ValidateRangePairs(rangeNames(), rangeDefaults());
    // An emptied limit box means the designed limit.
    for (const char* name : {"txtSumLimit", "txtDiffLimit"}) {
        RangeDefaultsIfNotNumeric(QString::fromLatin1(name), {QStringLiteral("10")});
        ClampTo16Bit(host().get<TextBox>(QString::fromLatin1(name), 0));
    }
}

QStringList frmBasicOps::questionArrays() const
{
    return {QStringLiteral("lblNumber"),    QStringLiteral("lblFirstNum"), QStringLiteral("lblLastNum"),
            QStringLiteral("lblAnswer"),    QStringLiteral("lblOperand"),  QStringLiteral("lblEqualSign"),
            QStringLiteral("linLine"),      QStringLiteral("linDivision"), QStringLiteral("ALine"),
            QStringLiteral("shpHide")};
}

void frmBasicOps::DrawQuestions(bool zeroToTwo)
{
    rng().reseedFromClock();
    ValidateRanges();
    std::vector<int> counts;
    for (int k = 0; k < 4; ++k)
        counts.push_back(CountOf(k));
    const std::vector<int> kinds = AssignKinds(counts, Grouped());
    const int n = static_cast<int>(kinds.size()) - 1;

    auto text = [this](const QString& name, int e) { return host().get<TextBox>(name, e)->text(); };
    auto limit = [this](const char* name) {
        const auto v = wholeNumberOf(host().get<TextBox>(QString::fromLatin1(name), 0)->text());
        return static_cast<qint16>(std::clamp(v.value_or(10), -32768.0, 32767.0));
    };
    std::vector<std::vector<qint16>> firsts(4), seconds(4);
    for (int k = 0; k < 4; ++k) {
        firsts[k].assign(static_cast<std::size_t>(counts[k]) + 1, 0);
        seconds[k].assign(static_cast<std::size_t>(counts[k]) + 1, 0);
        const QString& r1 = rangeNames()[2 * k];
        const QString& r2 = rangeNames()[2 * k + 1];
        const bool limitSum = k == 0 && IsChecked(QStringLiteral("chkLimitSums"), 0);
        const bool below = k == 1;
        const bool limitDiff = k == 1 && IsChecked(QStringLiteral("chkLimitDifferences"), 0);
        const bool facts = k == 1 && IsChecked(QStringLiteral("chkBasicFacts"), 1);
        GetTwoNumbers(Bound(text(r1, 0)), Bound(text(r1, 1)), Bound(text(r2, 0)), Bound(text(r2, 1)), firsts[k],
                      seconds[k], static_cast<qint16>(counts[k]), limitSum, k == 0 ? limit("txtSumLimit") : qint16(0),
                      below, limitDiff, k == 1 ? limit("txtDiffLimit") : qint16(0), facts);
    }
    std::vector<int> taken(4, 0);
    for (int i = 1; i <= n; ++i) {
        const int k = kinds[static_cast<std::size_t>(i)] - 1;
        const int q = ++taken[static_cast<std::size_t>(k)];
        double a = firsts[k][static_cast<std::size_t>(q)];
        double b = seconds[k][static_cast<std::size_t>(q)];
        if (k + 1 == OpDivision) {
            // a is the divisor and b the quotient: the dividend is their product, so every
            // division comes out even.
            if (zeroToTwo) {
                a = a == 0 ? 2 : a;
                b = b == 0 ? 2 : b;
            }
            WriteQuestion(i, OpDivision, a * b, a);
        } else {
            WriteQuestion(i, k + 1, a, b);
        }
    }
}

void frmBasicOps::Questions()
{
    ClearAnswers();
    DrawQuestions(false);
    ComputeAnswers();
}

void frmBasicOps::FinalLayout() { LayoutArithmetic(true); }

}  // namespace tv
