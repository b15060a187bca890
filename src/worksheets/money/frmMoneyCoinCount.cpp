/*
 * Makes a worksheet that shows a row of coins for each question and asks for their value.
 * Questions draws the number of coins, the coins themselves and their total, and places the
 * pictures in the question's cell, a Shape1 rectangle that LayoutCoinCells must have laid out
 * before. FinalLayout then sets numbers, answers and lines around the cells. Coin counts and
 * picture slots are kept as tags on the elements, so an opened page gets its pictures back through
 * LoadCoinImages without a new draw. The pictures come from CoinPictureSets, whose sets are
 * released once the images have been filled.
 */
#include "worksheets/money/frmMoneyCoinCount.h"

#include <QCloseEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/AppState.h"
#include "app/ErrorReport.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/QuestionBlock.h"
#include "app/Utilities.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/NumberLocale.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/money/CoinCatalogue.h"
#include "worksheets/money/CoinPictures.h"

namespace tv {

namespace {

const QString kCoinsTag = QStringLiteral("NUMOFCOINS");
// The tag on a coin image that holds its picture slot. PlaceCoins writes it and LoadCoinImages
// reads it from an opened page, so changing the text would leave pages saved earlier without their
// coins.
const QString kSlotTag = QStringLiteral("COINIMAGE");
const QString kCent = QStringLiteral(u"\u00A2");

constexpr int kCountBoxes = 8;       // 3 to 10 coins
constexpr int kCheckedAtStart = 4;   // coin codes 1 to 4 of every currency
constexpr double kCoinGap = 1.5;         // between coins, and before the first

// Checks a box without its click (start states: the click would make a new page).
void checkQuietly(CheckBox* box)
{
    if (!box)
        return;
    // The handler is taken out for the assignment and put back afterwards, so that setting the
    // value has nothing to call.
    auto click = std::move(box->onClick);
    box->setValue(vbChecked);
    box->onClick = std::move(click);
}

}  // namespace

frmMoneyCoinCount::frmMoneyCoinCount(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent)
{
    AddQuestionCountBox(QStringLiteral("6"), kMaxQuestions, 2)
        ->setToolTipText(QStringLiteral("Enter the number of questions to generate."));

    // Settings: the numbers of coins, the currency and its coins.
    Frame* counts = AddFrame(QStringLiteral("Frame1"), fraTab(0), QStringLiteral("Number of Coins"), 60, 120, 2650, 1560);
    QStringList countCaptions;
    for (int k = 0; k < kCountBoxes; ++k)
        countCaptions << QStringLiteral("%1 Coins").arg(k + 3);
    AddCheckGroup(QStringLiteral("chkNumOfCoins"), 0, counts, countCaptions, QStringLiteral("Number of coins."), 0, 2);
    // Bound ahead of the other arrays because the loop below already needs its boxes.
    chkNumOfCoins = Bind<CheckBox>(u"chkNumOfCoins");
    for (int k = 1; k < 3; ++k)
        checkQuietly(chkNumOfCoins.at(k));

    for (const CurrencyCoins& c : CoinCatalogue()) {
        auto* opt = host().addAt<OptionButton>(QStringLiteral("optCurrency"), c.index, fraTab(0));
        opt->setCaption(c.code);
        opt->setToolTipText(c.tip);
        // The last button, alone on its row, reaches across it ("Generic" is longer than a
        // column).
        const bool last = c.index + 1 == static_cast<int>(CoinCatalogue().size());
        // Three buttons a row: index 4 stands in column 1 of row 1, at 120 + 880 = 1000 across and
        // 1800 + 330 = 2130 down.
        opt->move(120 + (c.index % 3) * 880, 1800 + (c.index / 3) * 330, last ? 2400 : 860, 300);
        // Set before the handler is attached, because currencyClicked reads optCurrency and
        // fraCurrency, which are bound only after this loop.
        opt->setValue(c.index == 0);
        opt->onClick = [this](OptionButton&) { currencyClicked(); };

        Frame* frame = host().addAt<Frame>(QStringLiteral("fraCurrency"), c.index, fraTab(0));
        frame->setCaption(c.frameCaption);
        frame->move(105, 3000, 2600, 3000);
        QStringList captions;
        for (const CoinEntry& coin : c.coins)
            captions << coin.caption;
        AddCheckGroup(c.checkArray, 0, frame, captions, QStringLiteral("Coin value."), 0, 1);
        // Makes room up to this currency, which needs the catalogue in rising index order: a lower
        // index later on would shrink the vector and drop arrays already bound.
        m_coinChecks.resize(static_cast<std::size_t>(c.index) + 1);
        // The reference is good for this pass only, since the next resize may move the arrays.
        const ElementArray<CheckBox>& checks = m_coinChecks[static_cast<std::size_t>(c.index)] = Bind<CheckBox>(c.checkArray);
        for (int k = 1; k < kCheckedAtStart; ++k)
            checkQuietly(checks.at(k));
        // The frames lie on the same spot, so just one of them may show.
        frame->setVisible(c.index == 0);
        frame->setEnabled(c.index == 0);
    }

    // Options: the side of the coins and the form of the answers.
    AddOptionGroup(QStringLiteral("optCoinSide"), AddFrame(QStringLiteral("Frame2"), fraTab(1), QStringLiteral("Coin Side"), 120, 120, 2500, 1260),
                   {QStringLiteral("Obverse"), QStringLiteral("Reverse"), QStringLiteral("Random")},
                   {QStringLiteral("Heads or front of coin."), QStringLiteral("Tails or back of coin."),
                    QStringLiteral("Random sides.")},
                   1);
    AddOptionGroup(QStringLiteral("optAnsFormat"),
                   AddFrame(QStringLiteral("Frame3"), fraTab(1), QStringLiteral("Answer Format"), 120, 1560, 2500, 960),
                   {QStringLiteral("$ Dollars"), QStringLiteral(u"\u00A2 Cents")},
                   {QStringLiteral("Value of coins in dollars."), QStringLiteral("Value of coins in cents.")}, 0);
    optCurrency = Bind<OptionButton>(u"optCurrency");
    fraCurrency = Bind<Frame>(u"fraCurrency");
    optCoinSide = Bind<OptionButton>(u"optCoinSide");
    optAnsFormat = Bind<OptionButton>(u"optAnsFormat");
    // A click rewrites the answers of the page as it stands and keeps its coins. While a file is
    // loading nothing is converted, as its answers come back in the form they were saved in.
    for (int i = 0; i < 2; ++i)
        optAnsFormat[i].onClick = [this](OptionButton&) {
            if (!App().IsLoading)
                runStep("ConvertAnswers", [&] { ConvertAnswers(); });
        };

    // Element 1 of every page array.
    AddPageLabel(QStringLiteral("lblNumber"), 1, QStringLiteral("1."));
    // Hidden, since it only marks out a question's cell: its rectangle gives the coins their room
    // and the numbers and answers their place.
    host().addAt<Shape>(QStringLiteral("Shape1"), 1, picWorksheet())->setVisible(false);
    auto* coin = host().addAt<Image>(QStringLiteral("imgCoin"), 1, picWorksheet());
    // Lets the picture fill whatever square PlaceCoins gives the coin.
    coin->setStretch(true);
    coin->setVisible(false);
    AddPageLabel(QStringLiteral("lblQuestion"), 1, QStringLiteral("$0.00"));
    AddPageLine(QStringLiteral("linAnswer"), 1);

    lblNumber = Bind<Label>(u"lblNumber");
    Shape1 = Bind<Shape>(u"Shape1");
    imgCoin = Bind<Image>(u"imgCoin");
    lblQuestion = Bind<Label>(u"lblQuestion");
    linAnswer = Bind<Line>(u"linAnswer");
}

const ElementArray<CheckBox>& frmMoneyCoinCount::coinChecks(const CurrencyCoins& currency) const
{
    return m_coinChecks.at(static_cast<std::size_t>(currency.index));
}

// Covers a form that is deleted without a close event. After an ordinary close the sets are
// released a second time here.
frmMoneyCoinCount::~frmMoneyCoinCount() { CoinPictureSets::releaseAll(); }

void frmMoneyCoinCount::closeEvent(QCloseEvent* event)
{
    CoinPictureSets::releaseAll();
    Form_Unload();
    event->accept();
}

// ---- Answer texts -----------------------------------------------------------------------

QString frmMoneyCoinCount::AnswerText(long long cents, bool dollars)
{
    // 125 cents give "125¢" here and, in a US locale, "$1.25" below.
    if (!dollars)
        return QString::number(cents) + kCent;
    // A locale whose currency has fewer than two decimals still shows the cents.
    NumberLocale locale = NumberLocale::current();
    // Works on a copy of the locale and only ever raises the number of decimals: 0 becomes 2,
    // while 3 stays 3.
    locale.currencyDigits = std::max(locale.currencyDigits, 2);
    return CurrencyText(Decimal(cents) / Decimal(100), locale);
}

std::optional<long long> frmMoneyCoinCount::AnswerCents(const QString& text, bool dollarText)
{
    QString plain = text;
    // The cent sign goes first, so that what is left can be read as a number.
    plain.remove(kCent);
    try {
        if (!IsNumeric(plain))
            return std::nullopt;
        Decimal v = CDec(plain);
        if (dollarText)
            v *= Decimal(100);
        // A part of a cent is rounded: 1.255 dollars is 125.5 and gives 126.
        v = v.roundHalfAwayFromZero(0);
        // Amounts beyond 1,000,000,000 cents either way are refused, so the conversion to a whole
        // number cannot overflow.
        if (v.abs() > Decimal(1000000000LL))
            return std::nullopt;
        return v.toInt64();
    } catch (const std::exception&) {
        // A text that cannot be converted counts as no amount, and ConvertAnswers then leaves the
        // caption alone.
        return std::nullopt;
    }
}

// Only the cents button is asked, so the answer is also dollars when neither button is set.
bool frmMoneyCoinCount::dollars() const { return !optAnsFormat[1].value(); }

void frmMoneyCoinCount::ConvertAnswers()
{
    const bool toDollars = dollars();
    const int q = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    for (int i = 1; i <= q; ++i) {
        Label* answer = lblQuestion.at(i);
        if (!answer)
            continue;
        // A dollar text is read as dollars, a cent text as cents; a text that is neither
        // (written under another locale) stays as it is.
        const bool isCents = answer->caption().contains(kCent);
        // Both directions pass through whole cents, so switching back and forth returns the same
        // answer: $0.40, 40¢, $0.40. The form is told from the text, because the buttons already
        // show the new choice when a click arrives.
        if (const auto cents = AnswerCents(answer->caption(), !isCents))
            answer->setCaption(AnswerText(*cents, toDollars));
    }
}

// ---- Options ----------------------------------------------------------------------------

int frmMoneyCoinCount::SelectedCurrency() const
{
    // With no button set the first currency counts, so there is an index to work with in any case.
    for (int i = 0; i < kCurrencyCount; ++i)
        if (optCurrency[i].value())
            return i;
    return 0;
}

void frmMoneyCoinCount::currencyClicked()
{
    // The frames follow the selection also while a file's options come back.
    const int selected = SelectedCurrency();
    for (int i = 0; i < kCurrencyCount; ++i) {
        if (Frame* f = fraCurrency.at(i)) {
            const bool on = i == selected;
            f->setVisible(on);
            f->setEnabled(on);
        }
    }
    // Loading must not get past this test: LoadSavedWorksheet calls this method after the page is
    // restored, and new questions would replace the ones just read.
    if (!App().IsLoading)
        runStep("Generate", [&] { Generate(); });
}

// ---- Elements ---------------------------------------------------------------------------

void frmMoneyCoinCount::LoadControls()
{
    SetTagValue(lblQuestion.at(1), QStringLiteral("ANSWERCOLOR"), QStringLiteral("True"));
    SetTagValue(imgCoin.at(1), QStringLiteral("PRINT"), QStringLiteral("True"));
    // Cells, numbers, answers and lines go by question, but images go by coin, so they need a
    // limit of their own. Element 1 of each array already stands from the constructor.
    LoadArrays({Shape1, lblNumber, lblQuestion, linAnswer}, kMaxQuestions);
    LoadArrays({imgCoin}, kCoinImages);
}

void frmMoneyCoinCount::ClearControls()
{
    ShowArrays({lblNumber, lblQuestion, linAnswer}, kMaxQuestions, false);
    // Wipes the coin counts that the last page left in the tags of the numbers.
    for (int i = 1; i <= kMaxQuestions; ++i)
        if (Label* n = lblNumber.at(i))
            n->setTag(QString());
    ShowArrays({imgCoin}, kCoinImages, false);
}

void frmMoneyCoinCount::LoadWorksheetSettings()
{
    for (int i = 0; i < kCurrencyCount; ++i)
        if (Frame* f = fraCurrency.at(i)) {
            // Starts from the first currency. When a file is opened this runs before the options
            // are restored, and currencyClicked afterwards shows the frame that belongs to them.
            f->move(105, 3000, 2700, 3000);
            f->setVisible(i == 0);
            f->setEnabled(i == 0);
        }
}

// ---- Generating -------------------------------------------------------------------------

void frmMoneyCoinCount::PreLayoutHook() { LayoutCoinCells(WS().Page().sngWrkSpcTop); }

void frmMoneyCoinCount::LayoutCoinCells(double top)
{
    auto& page = WS().Page();
    // Stored on the page because savedCellsTop and placeNumbersAndAnswers read these values later.
    page.intQuestionsPerRow = static_cast<Integer>(GetQuestionsPerRow());
    page.intRowsPerPage = static_cast<Integer>(GetRowCount(page.intQuestions, page.intQuestionsPerRow));
    const int q = std::clamp<int>(page.intQuestions, 0, kMaxQuestions);
    // The rows share the work space height evenly; without rows the whole height is taken, which
    // avoids a division by zero. The height does not depend on top, so lowering the block leaves
    // the cells their size.
    const double h = page.intRowsPerPage > 0 ? page.sngWrkSpcHeight / page.intRowsPerPage : page.sngWrkSpcHeight;
    // Cells stand one below the other: question 3 starts two heights under top. The 0.83 leaves
    // the right part of the work space for answers and their lines.
    for (int i = 1; i <= q; ++i)
        Shape1[i].move(page.sngWrkSpcLeft + 6, top + (i - 1) * h, 0.83 * page.sngWrkSpcWidth, h);
}

double frmMoneyCoinCount::savedCellsTop()
{
    const auto& page = WS().Page();
    // Once a file is restored, Shape1[1] holds the saved top. It is used only if it is a finite
    // number no further than one cell height from the work space top: with cells of 100 and a work
    // space top of 50, a saved 130 is kept and 160 is replaced by 50.
    const double top = Shape1[1].top();
    const double cell = page.sngWrkSpcHeight / std::max<int>(page.intRowsPerPage, 1);
    return std::isfinite(top) && std::abs(top - page.sngWrkSpcTop) <= cell ? top : page.sngWrkSpcTop;
}

void frmMoneyCoinCount::Questions()
{
    ClearAnswers();
    const int q = std::clamp<int>(WS().Page().intQuestions, 0, kMaxQuestions);
    for (int i = 1; i <= q; ++i) {
        // Box j stands for j + 3 coins, so the places 0 to 7 give 3 to 10.
        const int k = DrawCheckedIndex(0, kCountBoxes - 1, [&](int j) { return chkNumOfCoins[j].value() == vbChecked; }, 0);
        SetTagValue(lblNumber.at(i), kCoinsTag, QString::number(k + 3));
    }
    const CurrencyCoins& currency = *CurrencyAt(SelectedCurrency());
    // The diameter that each coin's size is multiplied by: nine tenths of the cell height, but no
    // more than the currency's largest diameter.
    const double base = std::min(0.9 * Shape1[1].height(), currency.largestDiameter);
    // Place 0 stays unused, so that a question and its elements have the same number.
    std::vector<Question> questions(static_cast<std::size_t>(q) + 1);
    runStep("DrawCoins", [&] { DrawCoins(currency, questions); });
    runStep("PlaceCoins", [&] { PlaceCoins(currency, questions, base); });
    // Tells the next FinalLayout that this block has yet to be centred.
    m_newQuestions = true;
}

void frmMoneyCoinCount::DrawCoins(const CurrencyCoins& currency, std::vector<Question>& questions)
{
    rng().reseedFromClock();
    const bool inDollars = dollars();
    const ElementArray<CheckBox>& coinBoxes = coinChecks(currency);
    for (std::size_t i = 1; i < questions.size(); ++i) {
        Question& question = questions[i];
        // A tag that is missing or holds no number reads as 0 and is lifted to 3.
        const int n = std::clamp(GetTagValue(lblNumber.at(static_cast<int>(i)), kCoinsTag).toInt(), 3, kMaxCoins);
        for (int m = 0; m < n; ++m) {
            // Every coin is a separate draw, so one kind may come up several times in a question.
            // Codes count from 1 and boxes from 0, hence k + 1.
            const int k = DrawCheckedIndex(0, currency.count() - 1, [&](int j) { return coinBoxes[j].value() == vbChecked; }, 0);
            question.codes.push_back(k + 1);
            question.cents += currency.coin(k + 1)->cents;
        }
        lblQuestion[static_cast<int>(i)].setCaption(AnswerText(question.cents, inDollars));
    }
}

void frmMoneyCoinCount::PlaceCoins(const CurrencyCoins& currency, const std::vector<Question>& questions, double base)
{
    // One factor for the whole page: the widest row, its gaps included, fits its cell, so
    // every coin stays inside its cell; the gaps keep their width.
    const double room = Shape1[1].width();
    double factor = 1;
    for (std::size_t i = 1; i < questions.size(); ++i) {
        double coins = 0;
        for (int c : questions[i].codes)
            coins += base * currency.coin(c)->size;
        const double gaps = kCoinGap * static_cast<double>(questions[i].codes.size());
        // Ten coins of 30 take 300 and their gaps 15; in a room of 200 the factor is (200 - 15) /
        // 300, about 0.617. The coins then take 185, which with the gaps fills the 200 exactly.
        // The limit of 0 keeps diameters from going negative where the gaps alone fill the cell.
        if (coins > 0 && coins + gaps > room)
            factor = std::min(factor, std::max(room - gaps, 0.0) / coins);
    }
    base *= factor;

    const bool random = optCoinSide[2].value();
    const bool obverse = optCoinSide[0].value();
    int j = 0;
    for (std::size_t k = 1; k < questions.size(); ++k) {
        const Shape& cell = Shape1[static_cast<int>(k)];
        double left = cell.left() + kCoinGap;
        for (int c : questions[k].codes) {
            // Random sides are drawn coin by coin, so one row can mix both.
            const bool heads = random ? rng().next() * 2 < 1 : obverse;
            const int slot = heads ? CurrencyCoins::obverseSlot(c) : CurrencyCoins::reverseSlot(c);
            // j runs on through all the questions, so images are used up in page order. A coin
            // without an image is passed over and takes no room in the row.
            Image* image = imgCoin.at(++j);
            if (!image)
                continue;
            runStep("PlaceCoins", [&] {
                // Stored with the image so that an opened page can look up the same coin and side.
                SetTagValue(*image, kSlotTag, QString::number(slot));
                image->setVectorPicture(CoinPictureSets::picture(currency.index, slot));
            });
            const double d = base * currency.coin(c)->size;
            // Coins of different diameters share the middle line of the cell.
            image->move(left, cell.top() + cell.height() / 2 - d / 2, d, d);
            image->setVisible(true);
            left += d + kCoinGap;
        }
    }
    // Every image has been given its picture by now, so the set is no longer needed.
    CoinPictureSets::release(currency.index);
}

// ---- Layout -----------------------------------------------------------------------------

void frmMoneyCoinCount::FinalLayout()
{
    // The numbers, answers and lines stand at their cells before WholeUnitCentringDrop is asked
    // how far to go down.
    placeNumbersAndAnswers();
    // New questions stand their block in the middle of the question area: the cells and
    // their coins go down together, the first cell's top onto a whole unit, which a file
    // keeps exactly, so that an opened page lays its cells out again from there. A later
    // layout (a new print size) keeps the cells and the coins where they are.
    if (!std::exchange(m_newQuestions, false) || WS().Page().intQuestions < 1)
        return;
    // Reached once for each set of new questions, since the test above also clears the flag.
    // LoadSavedWorksheet does not call Questions, so opening a page does not set it.
    const double top = Shape1[1].top();
    const double drop = WholeUnitCentringDrop(*this, top);
    if (drop == 0)
        return;
    // The cells are computed anew from the lower top, while the coins are only shifted, as their
    // places come from PlaceCoins. Both must use the same drop, or the coins would leave the
    // middle of their cells.
    runStep("LayoutCoinCells", [&] { LayoutCoinCells(top + drop); });
    for (int j = 1; j <= kCoinImages; ++j)
        if (Image* coin = imgCoin.at(j); coin && coin->visible())
            LowerElement(*coin, drop);
    // Numbers, answers and lines take their places from the cells and have to follow them.
    placeNumbersAndAnswers();
}

void frmMoneyCoinCount::placeNumbersAndAnswers()
{
    auto& page = WS().Page();
    const int q = std::clamp<int>(page.intQuestions, 0, kMaxQuestions);
    runStep("FinalLayout", [&] {
        for (int i = 1; i <= q; ++i)
            lblNumber[i].move(page.sngWrkSpcLeft, Shape1[i].top() + 3);
    });
    runStep("FinalLayout", [&] { picWorksheet()->cls(); });
    // Runs between the two placements: the numbers already stand at their cells, and the answers
    // below read each number's top and height.
    runStep("SetupQuestionNumbers", [&] {
        SetupQuestionNumbers(optNumberings(), picWorksheet(), lblNumber, q, std::max<int>(page.intQuestionsPerRow, 1),
                             page.intNumbering, WS().Font().lngColor);
    });
    runStep("FinalLayout", [&] {
        for (int i = 1; i <= q; ++i) {
            const Shape& cell = Shape1[i];
            const Label& number = lblNumber[i];
            Label& answer = lblQuestion[i];
            // The answer starts 3 units right of the cell, level with the lower edge of the
            // number, and its line runs along its own lower edge to the right end of the work
            // space.
            answer.move(cell.left() + cell.width() + 3, number.top() + number.height());
            Line& line = linAnswer[i];
            const double y = answer.top() + answer.height();
            line.setPoints(cell.left() + cell.width() + 3, y, page.sngWrkSpcRight, y);
            line.setVisible(true);
        }
    });
    // Shows the page again after AdjustLayout or ReloadWorksheet has hidden it, once everything is
    // in place.
    runStep("FinalLayout", [&] { picWorksheet()->setVisible(true); });
}

void frmMoneyCoinCount::AdjustLayout()
{
    runStep("AdjustLayout", [&] { picWorksheet()->setVisible(false); });
    Generate();
}

void frmMoneyCoinCount::ReloadWorksheet()
{
    runStep("ReloadWorksheet", [&] { picWorksheet()->setVisible(false); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("SetupHdrFtr", [&] { SetupHdrFtr(*this); });
    // Hides what the last page showed; a new page with fewer coins would otherwise leave old ones
    // standing.
    runStep("ClearControls", [&] { ClearControls(); });
    // Must come before Questions, which takes the size and place of the coins from the cells.
    runStep("LayoutCoinCells", [&] { PreLayoutHook(); });
    runStep("Questions", [&] { Questions(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void frmMoneyCoinCount::LoadSavedWorksheet()
{
    runStep("ReadWorksheetSettings", [&] { ReadWorksheetSettings(*this); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    // The arrays need all their elements before the saved ones can be restored into them.
    runStep("LoadControls", [&] { LoadControls(); });
    // Also sets the rows per page, from which savedCellsTop works out the height of a cell.
    runStep("LayoutCoinCells", [&] { PreLayoutHook(); });
    runStep("LoadWorksheetSettings", [&] { LoadWorksheetSettings(); });
    runStep("RestoreWorksheetControls", [&] { RestoreWorksheetControls(*this); });
    // The currency frame follows the restored currency.
    runStep("RestoreWorksheetControls", [&] { currencyClicked(); });
    // The file keeps places in whole page units: the cells are laid out again from the first
    // one's top, which stands on a whole unit, so that the numbers, answers and lines stand
    // exactly where they stood when the page was saved.
    runStep("LayoutCoinCells", [&] { LayoutCoinCells(savedCellsTop()); });
    runStep("SetupPicture", [&] { SetupPicture(*this); });
    runStep("FinalLayout", [&] { FinalLayout(); });
    // Needs the restored currency, because a slot number does not say which currency's set it
    // belongs to.
    runStep("LoadCoinImages", [&] { LoadCoinImages(); });
    runStep("ClearAnswers", [&] { ClearAnswers(); });
}

void frmMoneyCoinCount::LoadCoinImages()
{
    const int currency = SelectedCurrency();
    for (int j = 1; j <= kCoinImages; ++j) {
        Image* image = imgCoin.at(j);
        // Images the saved page does not use stay hidden and are passed over, so a missing slot on
        // them is not reported.
        if (!image || !image->visible())
            continue;
        bool ok = false;
        const int slot = GetTagValue(*image, kSlotTag).toInt(&ok);
        // A tag that is no number, or a slot without a picture, is reported for that image alone
        // and the others still load.
        PictureRef picture = ok ? CoinPictureSets::picture(currency, slot) : nullptr;
        if (picture)
            image->setVectorPicture(std::move(picture));
        else
            ReportError(typeInfo().className, QStringLiteral("LoadCoinImages"), 481, QStringLiteral("Invalid picture"), 0);
    }
    CoinPictureSets::releaseAll();
}

std::vector<ElementArray<>> frmMoneyCoinCount::answerArrays() const { return {lblQuestion}; }

}  // namespace tv
