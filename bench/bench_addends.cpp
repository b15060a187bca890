// Multiple Addends: a new set of 25 questions (Generate, which ends with FinalLayout), next
// to the bare cost of measuring and painting the same labels without the worksheet.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <memory>

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/Settings.h"
#include "platform/page/PagePainter.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "worksheets/operations/frmAddition.h"

using namespace tv;

namespace {

// A window of 25 questions in the given layout: 2 to 6 addends with 0 to 5 decimals, or
// (money) six long money addends each, too long for the page in its own size, so that the
// layout steps down to a smaller one.
struct AddendsSheet {
    QTemporaryDir store;
    std::unique_ptr<frmAddition> form;

    explicit AddendsSheet(bool horizontal, bool money = false)
    {
        App() = AppState{};
        setSettingsFile(store.filePath(QStringLiteral("store.ini")));
        form = std::make_unique<frmAddition>(*Catalogue::findByClass(QStringLiteral("frmAddition")));
        form->Form_Load();
        form->Form_Activate();
        App().IsLoading = true;
        auto& host = form->host();
        for (int k = 0; k <= 5; ++k)
            host.get<CheckBox>(QStringLiteral("chkDecimals"), k)->setValue(vbChecked);
        for (int k = 2; k <= 6; ++k)
            host.get<CheckBox>(QStringLiteral("chkAddends"), k)->setValue(money && k < 6 ? vbUnchecked : vbChecked);
        host.get<CheckBox>(QStringLiteral("chkCurrency"))->setValue(money ? vbChecked : vbUnchecked);
        if (money) {
            host.get<TextBox>(QStringLiteral("txtRange"), 0)->setText(QStringLiteral("100000"));
            host.get<TextBox>(QStringLiteral("txtRange"), 1)->setText(QStringLiteral("999999"));
        }
        host.get<OptionButton>(QStringLiteral("optLayout"), horizontal ? 1 : 0)->setValue(true);
        host.get<TextBox>(QStringLiteral("txtQuestions"))->setText(QStringLiteral("25"));
        App().IsLoading = false;
        form->Generate();
    }
    ~AddendsSheet()
    {
        form.reset();
        setSettingsFile(QString());
        App() = AppState{};
    }
};

void generate(benchmark::State& state, bool horizontal, bool money = false)
{
    AddendsSheet sheet(horizontal, money);
    for (auto _ : state) {
        sheet.form->Generate();
        benchmark::DoNotOptimize(sheet.form->WS().Page().intRowsPerPage);
    }
}

// The visible question labels of a generated page, captioned afresh on bare auto-sized
// labels (measuring), placed where the sheet put them, then painted.
void bareLabels(benchmark::State& state, bool horizontal, bool money = false)
{
    AddendsSheet sheet(horizontal, money);
    struct Copy {
        QString caption;
        PageFont font;
        double left, top;
    };
    std::vector<Copy> copies;
    for (const Element* e : sheet.form->host().elements()) {
        const auto* l = dynamic_cast<const Label*>(e);
        if (l && l->visible() && l->container() == sheet.form->picWorksheet() && e->name() != QLatin1String("lblHdrFtr"))
            copies.push_back({l->caption(), l->font(), l->left(), l->top()});
    }
    ElementHost host;
    auto* page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
    page->move(0, 0, 306, 396);
    std::vector<Label*> labels;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        auto* l = host.addAt<Label>(QStringLiteral("lblCopy"), int(i) + 1, page);
        l->setAutoSize(true);
        l->setFont(copies[i].font);
        labels.push_back(l);
    }
    QImage img(408, 528, QImage::Format_ARGB32_Premultiplied);
    const double scale = 96.0 / 72.0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // A caption not seen before each round, so that every label is measured again
            // (text widths are remembered per font and text).
            labels[i]->setCaption(copies[i].caption + QString::number(round));
            labels[i]->move(copies[i].left, copies[i].top);
        }
        img.fill(Qt::white);
        QPainter painter(&img);
        paintPageElements(painter, host, page, scale, true);
    }
    state.counters["labels"] = double(labels.size());
}

}  // namespace

static void BM_AddendsGenerate25Vertical(benchmark::State& s) { generate(s, false); }
BENCHMARK(BM_AddendsGenerate25Vertical)->Unit(benchmark::kMillisecond);
static void BM_AddendsGenerate25Horizontal(benchmark::State& s) { generate(s, true); }
BENCHMARK(BM_AddendsGenerate25Horizontal)->Unit(benchmark::kMillisecond);
static void BM_AddendsBareLabelsVertical(benchmark::State& s) { bareLabels(s, false); }
BENCHMARK(BM_AddendsBareLabelsVertical)->Unit(benchmark::kMillisecond);
static void BM_AddendsBareLabelsHorizontal(benchmark::State& s) { bareLabels(s, true); }
BENCHMARK(BM_AddendsBareLabelsHorizontal)->Unit(benchmark::kMillisecond);
static void BM_AddendsGenerate25SixMoney(benchmark::State& s) { generate(s, false, true); }
BENCHMARK(BM_AddendsGenerate25SixMoney)->Unit(benchmark::kMillisecond);
static void BM_AddendsBareLabelsSixMoney(benchmark::State& s) { bareLabels(s, false, true); }
BENCHMARK(BM_AddendsBareLabelsSixMoney)->Unit(benchmark::kMillisecond);
