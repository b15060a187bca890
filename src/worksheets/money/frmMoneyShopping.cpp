#include "worksheets/money/frmMoneyShopping.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/AppState.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/Shuffle.h"
#include "lib/Strings.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ListGrid.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/Drawing.h"
#include "platform/page/Fonts.h"
#include "platform/page/PageElements.h"
#include "worksheets/ElementNames.h"
#include "worksheets/money/ShoppingListEditors.h"
#include "worksheets/money/ShoppingLists.h"
#include "worksheets/money/ShoppingProblems.h"

namespace tv {

namespace {

// The caption a problem label has before anything was built.
const QString kNoProblem = QStringLiteral("0");
const QStringList kRounding = {QStringLiteral(".01"), QStringLiteral(".05"), QStringLiteral(".10"),
                               QStringLiteral(".25"), QStringLiteral(".50"), QStringLiteral("1.00")};
constexpr int kRoundingCents[] = {1, 5, 10, 25, 50, 100};
// The price box: four rows of 8, its texts in size 6 starting 6 into their cells.
constexpr double kBoxRowHeight = 8;
constexpr double kItemSize = 6;
constexpr double kItemInset = 6;
// Room a price-box text keeps from the rules around it.
constexpr double kItemClearance = 1.5;
// The lengths item and person names are shortened to, in turn, when the problems do not fit
// on the page with the whole names at the smallest print size.
constexpr int kShortNameLengths[] = {40, 32, 26, 20, 16, 12, 10};

QLabel* panelText(Element* container, const QString& text, int left, int top, int width, int height)
{
    auto* frame = dynamic_cast<Frame*>(container);
    if (!frame || !frame->childArea())
        return nullptr;
    auto* label = new QLabel(text, frame->childArea());
    label->setGeometry(twipsToPixels(left, label), twipsToPixels(top, label), twipsToPixels(width, label),
                       twipsToPixels(height, label));
    return label;
}

TextBox* rateBox(ElementHost& host, Element* tab, const QString& name, const QString& text, const QString& tip, int top)
{
    auto* box = host.addAt<TextBox>(name, 0, tab);
    box->move(1600, top, 500, 300);
    box->setText(text);
    box->setMaxLength(2);
    box->setToolTipText(tip);
    box->onKeyPress = [](TextBox&, int& k) { DigitsOnly(k); };
    box->onGotFocus = [](TextBox& b) {
        b.setSelStart(0);
        b.setSelLength(static_cast<int>(b.text().size()));
    };
    return box;
}

// Whether the teacher is yet to be told of these lines of the list at `path`, one group of
// lines for each fault (a list as it stands is named once); `told` keeps what was told last.
bool FirstTelling(QString& told, const QString& path, std::initializer_list<const std::vector<int>*> faults)
{
    QString now = path;
    for (const std::vector<int>* lines : faults) {
        now += u'/';
        for (int line : *lines)
            now += u'|' + QString::number(line);
    }
    if (now == told)
        return false;
    told = now;
    return true;
}

}  // namespace

frmMoneyShopping::frmMoneyShopping(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent)
{
    AddQuestionCountBox(QStringLiteral("10"), kMaxQuestions, 2)->setMaxLength(3);
    txtQuestions()->setToolTipText(QStringLiteral("Enter the number of questions to generate."));

    // Settings tab: the templates, the rounding and the rates. The boxes and the editor
    // buttons stand at the foot of the tab and the list takes the room above them: its rows
    // wrap their texts, so every height it leaves unused hides templates behind the scroll
    // bar.
    const int below = fraTab(0)->height() - 60 - 2125;  // the top of the boxes under the list
    if (QLabel* l = panelText(fraTab(0), QStringLiteral("Problem Templates"), 60, 120, 2600, 260))
        l->setObjectName(QStringLiteral("Label1"));
    auto* grid = host().addAt<ListGrid>(QStringLiteral("fg"), 0, fraTab(0));
    grid->move(60, 400, 2675, below - 100 - 400);
    grid->setToolTipText(QStringLiteral("Select problem templates."));
    grid->setCols(3);
    grid->setFixedRows(0);
    grid->setFixedCols(1);
    grid->setSelectionMode(flexSelectionByRow);
    grid->setEditable(true);
    // One click on the check-box column toggles the template; the texts are not edited.
    grid->onStartEdit = [](ListGrid&, int, int col, bool& cancel) { cancel = col != 1; };

    panelText(fraTab(0), QStringLiteral("Round Prices to:"), 60, below + 50, 1520, 300);
    auto* round = host().addAt<ComboBox>(QStringLiteral("cboRound"), 0, fraTab(0));
    round->setStyle(vbComboDropdownList);
    round->move(1600, below, 1000, 300);
    round->setToolTipText(QStringLiteral("Round prices to."));
    round->onClick = [this](ComboBox&) {
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
    panelText(fraTab(0), QStringLiteral("Tax Rate %:"), 60, below + 450, 1400, 300);
    rateBox(host(), fraTab(0), QStringLiteral("txtTax"), QStringLiteral("5"), QStringLiteral("Tax rate."), below + 400);
    panelText(fraTab(0), QStringLiteral("Discount %:"), 60, below + 850, 1400, 300);
    rateBox(host(), fraTab(0), QStringLiteral("txtDiscount"), QStringLiteral("20"), QStringLiteral("Discount."),
            below + 800);
    // The list editors; their saved lists take effect at the next generation.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        ShoppingList list;
    } editors[] = {{"cmdItems", "Edit Item List", "Edit item list.", ShoppingList::Items},
                   {"cmdNames", "Edit Name List", "Edit name list.", ShoppingList::Names}};
    int top = below + 1300;
    for (const auto& e : editors) {
        auto* cmd = host().add<CommandButton>(QString::fromLatin1(e.name), fraTab(0));
        cmd->setCaption(QString::fromLatin1(e.caption));
        cmd->setToolTipText(QString::fromLatin1(e.tip));
        cmd->move(60, top, 2000, 375);
        const ShoppingList list = e.list;
        cmd->onClick = [this, list](CommandButton&) { ShowShoppingListEditor(list, this); };
        top += 450;
    }

    // Options tab.
    if (QLabel* note = panelText(fraTab(1),
                                 QStringLiteral("There are currently no additional options available for this worksheet."),
                                 120, 240, 2400, 900))
        note->setWordWrap(true);

    // Element 1 of every page array.
    AddPageLabel(QStringLiteral("lblItem"), 1, QStringLiteral("0"));
    host().addAt<Shape>(QStringLiteral("Shape1"), 1, picWorksheet())->setVisible(false);
    AddPageLine(QStringLiteral("linVertical"), 1);
    AddPageLine(QStringLiteral("linHorizontal"), 1);
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1."));
    AddPageLabel(QStringLiteral("lblQuestion"), 1, kNoProblem);
    AddPageLabel(QStringLiteral("lblAnswer"), 1, QStringLiteral("0"));
    AddPageLine(QStringLiteral("ALine"), 1);

    fg = &BindOne<ListGrid>(u"fg");
    cboRound = &BindOne<ComboBox>(u"cboRound");
    txtTax = &BindOne<TextBox>(u"txtTax");
    txtDiscount = &BindOne<TextBox>(u"txtDiscount");
    lblItem = Bind<Label>(u"lblItem");
    Shape1 = Bind<Shape>(u"Shape1");
    linVertical = Bind<Line>(u"linVertical");
    linHorizontal = Bind<Line>(u"linHorizontal");
    lblNumber = Bind<Label>(u"lblNumber");
    lblQuestion = Bind<Label>(u"lblQuestion");
    lblAnswer = Bind<Label>(u"lblAnswer");
    ALine = Bind<Line>(u"ALine");
}

std::vector<ElementArray<>> frmMoneyShopping::questionArrays() const { return {lblNumber, lblQuestion, lblAnswer, ALine}; }

ListGrid* frmMoneyShopping::templateGrid() const { return fg; }

std::vector<int> frmMoneyShopping::CheckedTemplateIds() const
{
    std::vector<int> ids;
    const ListGrid* grid = templateGrid();
    for (int row = 0; grid && row < grid->rows(); ++row)
        if (grid->cellChecked(row, 1) == flexChecked)
            ids.push_back(grid->cellData(row, 2).toInt());
    return ids;
}

bool frmMoneyShopping::HasProblems()
{
    const Label* first = lblQuestion.at(1);
    return WS().Page().intQuestions > 0 && first && first->caption() != kNoProblem;
}

// ---- Lists of the panel -----------------------------------------------------------------

void frmMoneyShopping::LoadFlexGrid()
{
    ListGrid* grid = templateGrid();
    const auto& templates = ShoppingTemplates();
    grid->setRows(static_cast<int>(templates.size()));
    for (int row = 0; row < grid->rows(); ++row) {
        runStep("LoadFlexGrid", [&] {
            const ShoppingTemplate& t = templates[static_cast<std::size_t>(row)];
            grid->setTextMatrix(row, 0, QString::number(row + 1));
            grid->setTextMatrix(row, 2, t.listText);
            grid->setCellData(row, 2, t.id);
            if (grid->cellChecked(row, 1) == flexNoCheckbox)
                grid->setCellChecked(row, 1, flexUnchecked);
        });
    }
    // The number and check-box columns fit their contents; each template shows whole.
    grid->autoSize(0, 1);
    grid->wrapColumn(2);
}

void frmMoneyShopping::LoadRoundList()
{
    if (cboRound->listCount() == 0)
        for (const QString& step : kRounding)
            cboRound->addItem(step);
}

void frmMoneyShopping::LoadWorksheetSettings()
{
    LoadRoundList();
    cboRound->setListIndex(0);
    LoadFlexGrid();
    templateGrid()->setCellChecked(0, 1, flexChecked);
    templateGrid()->setCellChecked(1, 1, flexChecked);
}

// ---- Elements ---------------------------------------------------------------------------

void frmMoneyShopping::LoadControls()
{
    SetTagValue(lblAnswer.at(1), QStringLiteral("AnswerColor"), kTrue);
    LoadArrays({linHorizontal, linVertical}, 5);
    LoadArrays({Shape1, lblItem}, 8);
    LoadArrays(questionArrays(), kLoadedQuestions);
}

void frmMoneyShopping::ClearControls() { ShowArrays(questionArrays(), kLoadedQuestions, false); }

// ---- Generating -------------------------------------------------------------------------

void frmMoneyShopping::Questions()
{
    // A list that is missing counts as empty; one that is there but cannot be read (too
    // large, no access, no item list at all: random bytes, a file of another kind) is named
    // with its reason rather than called empty.
    FileReadResult itemsRead, namesRead;
    bool foreignItems = false;
    const std::vector<ItemRow> items = ReadItemList(App().OptionSettings.ListItemsPath, &itemsRead, &foreignItems);
    const std::vector<NameRow> names = ReadNameList(App().OptionSettings.ListNamesPath, &namesRead);
    if (foreignItems)
        itemsRead.systemReason += QStringLiteral(" Use Edit Item List to open or make an item list.");
    for (const auto& [path, read] : {std::pair{App().OptionSettings.ListItemsPath, &itemsRead},
                                     std::pair{App().OptionSettings.ListNamesPath, &namesRead}}) {
        if (read->status == FileReadStatus::TooLarge || read->status == FileReadStatus::Unreadable) {
            MsgBox(DataFileReadMessage(path, read->status, read->systemReason), vbInformation);
            return;
        }
    }
    if (items.empty()) {
        MsgBox(QStringLiteral("There are no items in the item list. Please add some items."), vbInformation);
        return;
    }
    if (names.empty()) {
        MsgBox(QStringLiteral("There are no names in the name list. Please add some names."), vbInformation);
        return;
    }
    // Name lines that are not printable text are left out of the problems, and the teacher
    // is told which, once for the list as it stands.
    std::vector<NameRow> people;
    std::vector<int> noText;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (HasPrintableName(names[i]))
            people.push_back(names[i]);
        else
            noText.push_back(static_cast<int>(i) + 1);
    }
    if (!noText.empty()) {
        const bool one = noText.size() == 1;
        const QString lines = (one ? QStringLiteral("The name of ") : QStringLiteral("The names of ")) +
                              LineNumbersText(noText) + QStringLiteral(" of the name list ") +
                              (one ? QStringLiteral("is") : QStringLiteral("are")) +
                              QStringLiteral(" not printable text, so ");
        if (people.empty()) {
            MsgBox(lines + QStringLiteral("no name is left for the problems. Use Edit Name List to correct them."),
                   vbInformation);
            return;
        }
        if (FirstTelling(m_toldNoText, App().OptionSettings.ListNamesPath, {&noText}))
            MsgBox(lines + (one ? QStringLiteral("that name is") : QStringLiteral("those names are")) +
                       QStringLiteral(" left out of the problems. Use Edit Name List to correct them."),
                   vbInformation);
    } else {
        m_toldNoText.clear();
    }
    // Items in use whose prices are not amounts of money or whose names are not printable
    // text are left out of the box, and the teacher is told which, in one message, once for
    // the list as it stands; when too few items are left for the box, how many can be used.
    const LeftOutItems leftOut = LeftOutItemsOf(items, true);
    const int used =
        static_cast<int>(std::count_if(items.begin(), items.end(), [](const ItemRow& r) { return r.used; }));
    const int usable = used - leftOut.lines();
    const QString itemsPath = App().OptionSettings.ListItemsPath;
    if (usable < 8 && !leftOut.empty()) {
        FirstTelling(m_toldLeftOutItems, itemsPath, {&leftOut.noPrice, &leftOut.noText});
        MsgBox((usable == 0 ? QStringLiteral("None of the %1").arg(used)
                            : QStringLiteral("Only %1 of the %2").arg(usable).arg(used)) +
                   QStringLiteral(" items selected from the items list can be used: ") +
                   leftOut.reasons().join(QStringLiteral(", ")) +
                   QStringLiteral(", and at least 8 items are needed. Use Edit Item List to correct ") +
                   leftOut.toCorrect() + QStringLiteral(" or to select more items."),
               vbInformation);
        return;
    }
    if (leftOut.empty())
        m_toldLeftOutItems.clear();
    else if (FirstTelling(m_toldLeftOutItems, itemsPath, {&leftOut.noPrice, &leftOut.noText}))
        MsgBox(CapitalizeFirstLetter(
                   leftOut.reasons(QStringLiteral(" of the item list")).join(QStringLiteral(" and "))) +
                   QStringLiteral(", so ") +
                   (leftOut.lines() == 1 ? QStringLiteral("that item is") : QStringLiteral("those items are")) +
                   QStringLiteral(" left out of the price box. Use Edit Item List to correct them."),
               vbInformation);
    const int index = cboRound->listIndex();
    const int step = index >= 0 && index < 6 ? kRoundingCents[index] : 0;
    const std::vector<PricedItem> box = DrawPriceBox(items, step);
    if (box.empty()) {
        MsgBox(QStringLiteral("At least 8 items must be selected from the items list."), vbInformation);
        return;
    }
    for (int j = 1; j <= 8; ++j) {
        const PricedItem& it = box[static_cast<std::size_t>(j - 1)];
        lblItem[j].setCaption(it.singular + QStringLiteral(" = ") + it.priceText);
    }
    m_box = box;
    m_draws.clear();
    std::vector<int> ids = CheckedTemplateIds();
    const int n = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    if (ids.empty()) {
        // No problems: the page shows the price box alone and Answers shows nothing.
        for (int j = 1; j <= kLoadedQuestions; ++j)
            lblQuestion[j].setCaption(kNoProblem);
        return;
    }
    ShoppingRates rates;
    for (auto [box, text] : {std::pair{txtTax, &rates.tax}, std::pair{txtDiscount, &rates.discount}}) {
        // A blank box (and one a damaged file left holding no number) becomes 5.
        if (box->text().trimmed().isEmpty() || !IsNumeric(box->text()))
            box->setText(QStringLiteral("5"));
        *text = box->text().trimmed();
    }
    ShuffleArray(ids);
    std::size_t next = 0;
    for (int j = 1; j <= n; ++j) {
        m_draws.push_back(DrawShoppingProblem(ids[next], box, people, rates));
        lblQuestion[j].setCaption(ShoppingProblemText(m_draws.back(), box, m_draws.back().who.name));
        lblAnswer[j].setCaption(m_draws.back().answer);
        next = (next + 1) % ids.size();
    }
}

void frmMoneyShopping::WriteProblems(int nameLength)
{
    std::vector<PricedItem> box = m_box;
    if (nameLength > 0) {
        for (auto plural : {false, true}) {
            std::vector<QString> names;
            for (const PricedItem& it : box)
                names.push_back(plural ? it.plural : it.singular);
            names = ShortenedNames(names, nameLength);
            for (std::size_t k = 0; k < box.size(); ++k)
                (plural ? box[k].plural : box[k].singular) = names[k];
        }
    }
    for (std::size_t j = 0; j < m_draws.size() && j < std::size_t(kLoadedQuestions); ++j) {
        const ShoppingDraw& d = m_draws[j];
        const QString person = nameLength > 0 ? ShortenedNames({d.who.name}, nameLength).front() : d.who.name;
        lblQuestion[int(j) + 1].setCaption(ShoppingProblemText(d, box, person));
    }
}

std::any frmMoneyShopping::KeepOwnPage() const { return DrawnPage{m_box, m_draws}; }

void frmMoneyShopping::PutOwnPageBack(const std::any& kept)
{
    if (const auto* page = std::any_cast<DrawnPage>(&kept)) {
        m_box = page->box;
        m_draws = page->draws;
    }
}

// Answers follow the problems on the page, not the template checks of the moment, so an
// answer key always carries the answers of its page.
void frmMoneyShopping::Answers()
{
    if (HasProblems())
        WorksheetForm::Answers();
}

// ---- Layout -----------------------------------------------------------------------------

void frmMoneyShopping::PlacePriceBox(double rowHeight)
{
    const auto& page = WS().Page();
    DrawGrid(page.sngWrkSpcWidth, 4 * rowHeight, page.sngWrkSpcLeft, page.sngWrkSpcTop - 4.5, 4, 2, linVertical,
             linHorizontal, Shape1);
    for (int i = 2; i <= 4; ++i)
        linHorizontal[i].setVisible(false);
    for (int i = 4; i <= 5; ++i)
        linVertical[i].setVisible(false);
}

void frmMoneyShopping::PreLayoutHook()
{
    auto& page = WS().Page();
    page.intQuestionsPerRow = 1;
    page.intRowsPerPage = static_cast<Integer>(GetRowCount(page.intQuestions, 1));
    PlacePriceBox(kBoxRowHeight);
}

void frmMoneyShopping::FitPriceBox()
{
    // The texts in size 6; when one is wider than its cell, all of them a print size smaller,
    // down to the smallest; a text that is still too wide there wraps in its cell, and the
    // rows of the box grow to hold it.
    const double room = Shape1[1].width() - kItemInset - kItemClearance;
    const std::vector<double> sizes = FittingFontSizes(kItemSize);
    for (double size : sizes) {
        double widest = 0;
        for (int k = 1; k <= 8; ++k) {
            Label& item = lblItem[k];
            item.setWordWrap(false);
            item.setFontSize(size);
            widest = std::max(widest, item.width());
        }
        if (widest <= room)
            break;
    }
    // One line stands in a row of 8; only wrapped texts make the rows taller.
    double rowHeight = kBoxRowHeight;
    for (int k = 1; k <= 8; ++k) {
        Label& item = lblItem[k];
        WrapWithin(&item, room, QStringLiteral("False"));
        item.setVisible(true);
        if (item.tagValue(u"WrapText") == u"True")
            rowHeight = std::max(rowHeight, item.height() + 2 * kItemClearance);
    }
    if (std::abs(Shape1[1].height() - rowHeight) > 1e-9)
        PlacePriceBox(rowHeight);
    AlignLabelsInCells(lblItem, Shape1, 8, 1, 1);
}

void frmMoneyShopping::FinalLayout()
{
    auto& page = WS().Page();
    page.intQuestions = static_cast<Integer>(std::clamp<int>(page.intQuestions, 0, kMaxQuestions));
    const int n = page.intQuestions;
    picWorksheet()->cls();
    runStep("FinalLayout", [&] { FitPriceBox(); });
    if (!HasProblems()) {
        ShowArrays(questionArrays(), kLoadedQuestions, false);
        picWorksheet()->setVisible(true);
        return;
    }
    // The problems stand below the price box: the question area starts 9 under it for the
    // time of the layout, and the fitting stands them in the middle of that room. The box
    // keeps its place at the top of the area, so the page is not centred again as one block
    // (the box reaches above the area's top, and counted with the problems it would push
    // them down out of the middle).
    const Single top = page.sngWrkSpcTop, height = page.sngWrkSpcHeight;
    const double boxBottom = linHorizontal[5].y1();
    page.sngWrkSpcTop = static_cast<Single>(boxBottom + 9);
    page.sngWrkSpcHeight = static_cast<Single>(top + height - page.sngWrkSpcTop);
    const double right = page.sngWrkSpcLeft + page.sngWrkSpcWidth;
    auto layout = [&] {
        return LayoutToFit(questionArrays(), {lblQuestion, lblAnswer}, {}, false, [&] {
            ArrangeQuestionGrid();
            for (int i = 1; i <= n; ++i)
                for (const ElementArray<Label>* labels : {&lblQuestion, &lblAnswer})
                    (*labels)[i].setWordWrap(false);
            const double aw = std::max(GetMaxWidth(lblAnswer, n), 36.0);
            const double room = page.sngWrkSpcWidth - 9 - aw - 9;
            for (int k = 1; k <= n; ++k) {
                runStep("FinalLayout", [&] {
                    const Label& number = lblNumber[k];
                    Label& answer = lblAnswer[k];
                    Line& line = ALine[k];
                    Label& question = lblQuestion[k];
                    answer.move(number.left() + number.width() / 2 + 9, number.top());
                    const double y = answer.top() + answer.height();
                    line.setPoints(answer.left(), y, answer.left() + aw, y);
                    question.move(line.x2() + 6, number.top());
                    WrapWithin(&question, std::min(room, right - question.left()), QStringLiteral("False"));
                    question.setVisible(true);
                    line.setVisible(true);
                });
            }
        });
    };
    // Problems drawn in this window are written with the whole names first; when they do not
    // fit even at the smallest print size, with the names shortened, more and more. (An
    // opened page keeps its texts as they were saved.)
    const bool drawn = !m_draws.empty() && int(m_draws.size()) >= n;
    if (drawn)
        WriteProblems(0);
    bool fits = layout();
    for (int length : kShortNameLengths) {
        if (fits || !drawn)
            break;
        WriteProblems(length);
        fits = layout();
    }
    page.sngWrkSpcTop = top;
    page.sngWrkSpcHeight = height;
    picWorksheet()->setVisible(true);
}

void frmMoneyShopping::AdjustLayout()
{
    runStep("PreLayoutHook", [&] { PreLayoutHook(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void frmMoneyShopping::LoadSavedWorksheet()
{
    runStep("ReadWorksheetSettings", [&] { ReadWorksheetSettings(*this); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("LoadControls", [&] { LoadControls(); });
    runStep("PreLayoutHook", [&] { PreLayoutHook(); });
    runStep("LoadFlexGrid", [&] { LoadFlexGrid(); });
    runStep("LoadRoundList", [&] { LoadRoundList(); });
    runStep("RestoreWorksheetControls", [&] { RestoreWorksheetControls(*this); });
    // The file keeps places in whole page units: the box is drawn again for this page.
    runStep("PreLayoutHook", [&] { PreLayoutHook(); });
    runStep("SetupPicture", [&] { SetupPicture(*this); });
    runStep("FinalLayout", [&] { FinalLayout(); });
    runStep("ClearAnswers", [&] { ClearAnswers(); });
}

}  // namespace tv
