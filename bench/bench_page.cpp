/*
 * Times the page layer at three levels: measuring and wrapping text, building a page of elements,
 * and painting one into an image. The text benchmarks use no page, only the measuring functions or
 * a single label that sizes itself. The other two share BigPage: one constructs it in every round,
 * the other once before the timing starts.
 */
#include <benchmark/benchmark.h>

#include "platform/page/PagePainter.h"
#include "platform/page/TextMetrics.h"
#include "platform/page/PageElements.h"

#include <QImage>
#include <QPainter>

using namespace tv;

namespace {

// A page of 500 elements: 400 auto-sized labels, 50 rules, 40 shapes, 10 pictures.
struct BigPage {
    ElementHost host;
    PictureBox* page;
    BigPage()
    {
        page = host.add<PictureBox>("picWorksheet", nullptr);
        page->move(0, 0, 310.5, 396);
        QImage pic(32, 32, QImage::Format_RGB32);
        pic.fill(QColor(200, 160, 0));
        for (int i = 1; i <= 400; ++i) {
            auto* l = host.addAt<Label>("lblNum", i, page);
            // Every third label gets the larger font, 133 of the 400, so the page mixes two sizes.
            l->setFont(PageFont{"Liberation Sans", i % 3 == 0 ? 16.5 : 8.25});
            l->setAutoSize(true);
            l->setCaption(QString::number(i * 37));
            // Ten columns 29 apart and rows 9.5 apart: label 9 lies at 271, 10 and label 10 starts
            // the next row at 10, 19.5.
            l->move(10 + (i % 10) * 29, 10 + (i / 10) * 9.5);
        }
        for (int i = 1; i <= 50; ++i)
            host.addAt<Line>("linLine", i, page)->setPoints(10, 5 + i * 7.5, 300, 5 + i * 7.5);
        for (int i = 1; i <= 40; ++i) {
            auto* s = host.addAt<Shape>("shpCell", i, page);
            // The remainder keeps the cast within kinds 0 to 5, so the 40 shapes take each kind
            // six or seven times.
            s->setShape(static_cast<ShapeKind>(i % 6));
            s->move(10 + (i % 8) * 36, 300 + (i / 8) * 16, 30, 14);
        }
        for (int i = 1; i <= 10; ++i) {
            auto* img = host.addAt<Image>("imgCoin", i, page);
            img->setStretch(true);
            img->setPicture(pic);
            img->move(10 + i * 28, 380, 12, 12);
        }
    }
};

}  // namespace

static void BM_PageTextWidth(benchmark::State& state)
{
    const PageFont f = PageFont{"Liberation Sans", 8.25};
    int i = 0;
    // The number runs from 1000 to 9999 and then starts over, so the text is always four digits
    // long and first repeats after 9,000 rounds.
    for (auto _ : state)
        benchmark::DoNotOptimize(textWidth(QString::number(1000 + (i++ % 9000)), f));
}
BENCHMARK(BM_PageTextWidth);

static void BM_PageLabelAutoSizeCaption(benchmark::State& state)
{
    ElementHost host;
    auto* l = host.add<Label>("lblFirstNum", nullptr);
    l->setFont(PageFont{"Liberation Sans", 16.5});
    l->setAutoSize(true);
    int i = 0;
    for (auto _ : state) {
        // The caption differs from the one before in every round, so the label cannot keep its old
        // text.
        l->setCaption(QString::number(1000 + (i++ % 9000)));
        benchmark::DoNotOptimize(l->width());
    }
}
BENCHMARK(BM_PageLabelAutoSizeCaption);

static void BM_PageWrapRiddle(benchmark::State& state)
{
    const PageFont f = PageFont{"Liberation Sans", 8.25};
    const QString riddle = "What has a face and two hands but no arms or legs? A clock, of course, and it "
                           "keeps on ticking all day long.";
    for (auto _ : state)
        benchmark::DoNotOptimize(wrapText(riddle, f, 150));
}
BENCHMARK(BM_PageWrapRiddle);

static void BM_PageBuild500(benchmark::State& state)
{
    for (auto _ : state) {
        // The page is also destroyed at the end of each round, so the time includes tearing down
        // its elements.
        BigPage p;
        benchmark::DoNotOptimize(p.page);
    }
}
BENCHMARK(BM_PageBuild500)->Unit(benchmark::kMillisecond);

static void BM_PagePaint500(benchmark::State& state)
{
    BigPage p;
    const double scale = 96.0 / 72.0;  // one unit per point at 96 dpi
    // Exactly the page in pixels: 310.5 x 4/3 = 414 and 396 x 4/3 = 528.
    QImage img(414, 528, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        img.fill(Qt::white);
        // Made after the fill and destroyed at the end of the round, so no painter is active on
        // the image when the next fill writes to it.
        QPainter painter(&img);
        paintPageElements(painter, p.host, p.page, scale, true);
    }
}
BENCHMARK(BM_PagePaint500)->Unit(benchmark::kMillisecond);
