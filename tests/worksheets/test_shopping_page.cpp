// Money: Shopping's page with item names of every length, under the page check.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/every_type.h"
#include "worksheets/page_check.h"
#include "worksheets/page_output.h"

namespace tv::test::test_shopping_page {
using namespace page_check;
namespace {

// Money: Shopping with item names longer than a name may hold (60 characters and 3,000, in
// a list of ordinary ones) and a list of nothing but the longest names (wide letters): on
// every paper at the most problems, with the default and the widest options, the price box
// keeps its texts inside their cells and clear of its rules, and the problems keep apart
// and inside the question area, above the footer.
TEST(ShoppingPage, LongItemNamesStayInsideTheBoxAndThePage)
{
    QTemporaryDir dir;
    const QString sixty = QStringLiteral("extra large box of washable coloured markers for the classroom");
    QString huge;
    while (huge.size() < 3000)
        huge += QStringLiteral("very ");
    huge = huge.left(3000);
    QStringList ordinary{QStringLiteral("True|") + sixty + u'|' + sixty + QStringLiteral("es|$1.00|$9.99"),
                         QStringLiteral("True|") + huge + u'|' + huge + QStringLiteral("|$0.50|$0.99")};
    for (const char* item : {"pencil", "eraser", "ruler", "notebook", "glue stick", "marker", "folder", "kite"})
        ordinary << QStringLiteral("True|%1|%1s|$0.25|$4.99").arg(QString::fromLatin1(item));
    QStringList widest;
    for (int i = 0; i < 10; ++i)
        widest << QStringLiteral("True|%1|%2|$1,000.00|$9,999.99")
                      .arg(QString(48, u'W') + QString::number(10 + i), QString(47, u'M') + QString::number(10 + i) + u's');
    const struct {
        const char* name;
        QStringList lines;
    } lists[] = {{"long names among ordinary ones", ordinary}, {"only the widest names", widest}};
    std::uint64_t seed = 70;
    for (const auto& list : lists) {
        const QString path = dir.filePath(QStringLiteral("items%1.txt").arg(seed));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(list.lines.join(u'\r').toLatin1());
        }
        for (const PaperSheet& paper : Papers()) {
            for (bool widestOptions : {false, true}) {
                SCOPED_TRACE(std::string(list.name) + " on " + paper.name + (widestOptions ? ", widest" : ", default"));
                TypeWindow w(QStringLiteral("frmMoneyShopping"), paper.code, ++seed);
                ASSERT_TRUE(w.form());
                WorksheetForm& form = *w.form();
                App().OptionSettings.ListItemsPath = path;
                w.generateAtMaximum(widestOptions);
                form.Answers();
                if (renderDirSet()) {
                    const QString base = QStringLiteral("%1/shopping_long_%2_%3_%4_")
                                             .arg(QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR")))
                                             .arg(seed)
                                             .arg(QString::fromLatin1(paper.name), widestOptions ? "widest" : "default");
                    printPdfs(form, base + QStringLiteral("sheet.pdf"), base + QStringLiteral("key.pdf"));
                }
                const PrintedSheet sheet = printedSheet(paper.code);
                const QStringList faults = pageFaults(form, sheet);
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join(QLatin1Char('\n')).toStdString();

                // The price box: every text inside its cell, clear of every rule of the box.
                const double h = (sheet.paperWidthPoints - sheet.printable.width()) / 2;
                const std::unique_ptr<PrintSource> source = PrintSourceOf(form);
                const PrintPage page = source->printPage();
                const std::vector<Element*> onPage = shownOnPage(form, page);
                const std::vector<Ink> rules = printOnly(page, onPage, sheet, [](const Element* e) {
                    return e->name() == QLatin1String("linVertical") || e->name() == QLatin1String("linHorizontal");
                });
                ElementHost& host = form.host();
                for (int k = 1; k <= 8; ++k) {
                    const Element* item = host.find(QStringLiteral("lblItem"), k);
                    const Element* cell = host.find(QStringLiteral("Shape1"), k);
                    const QRectF box(2 * cell->left() - h, 2 * cell->top(), 2 * cell->width(), 2 * cell->height());
                    for (const Ink& i : printOnly(page, onPage, sheet, [&](const Element* e) { return e == item; })) {
                        EXPECT_TRUE(inside(i.box, box)) << k << ": " << i.what.toStdString() << describe(i.box).toStdString()
                                                        << " outside its cell " << describe(box).toStdString();
                        for (const Ink& r : rules)
                            EXPECT_FALSE(meet(i.box, r.box)) << k << ": " << i.what.toStdString() << " on a rule "
                                                             << describe(r.box).toStdString();
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace tv::test::test_shopping_page
