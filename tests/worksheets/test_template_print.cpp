// Multiple Operations and Equations printed on a recording printer: the worksheet copy
// prints every token, "=" and (for equations) the other side at twice its canvas place,
// exponents in their smaller size; the answers print only on the answer key. Pictures of
// the pages are written when TV_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include "lib/runtime/NumberLocale.h"
#include "page_output.h"
#include "template_fixture.h"
#include "worksheets/operations/TemplateEditor.h"

namespace test_template_print {

using namespace tv;
using namespace tv::test;

namespace {
template <class Window>
void checkPrinted(Window& w, int n, const QStringList& sides)
{
    const auto [sheet, key] = printBoth(*w.form);
    for (int q = 1; q <= n; ++q) {
        for (const Label* t : w->TokenLabels(q))
            if (!t->caption().isEmpty()) {
                EXPECT_TRUE(printsText(sheet, t)) << q << qPrintable(t->caption());
            }
        EXPECT_TRUE(printsText(sheet, w.label("lblEql", q))) << q;
        for (const QString& side : sides)
            EXPECT_TRUE(printsText(sheet, w.label(side, q))) << q;
        EXPECT_FALSE(printsText(sheet, w.label("lblAnswer", q))) << q;
        EXPECT_TRUE(printsText(key, w.label("lblAnswer", q))) << q;
    }
}

template <class Window>
void savePicture(Window& w, const char* file)
{
    if (!renderDirSet())
        return;
    w->Answers();
    savePage(w, file);
}
}  // namespace

TEST(TemplatePrint, MultipleOperationsTokensOnTheSheetAnswersOnTheKey)
{
    ScopedNumberLocale us(NumberLocale::english());
    MultOpsWindow w({"n+n*n", "(n+n)^e-n", "n*(n-n)/n", "d+d*n", "n^e+n^e", "n*n*n/(n*n*n)+n"});
    w.checkAll();
    w.setChecks("chkDecimals", 0, 3, {0, 1});
    w.configure({0, 1, 2, 3, 4, 5}, 20, "1", "12");
    w->Generate();
    checkPrinted(w, 20, {});
    // A long answer (1 / 3 with nine decimals) keeps inside its column.
    w->Answers();
    const auto& page = w->WS().Page();
    for (int q = 1; q <= 20; ++q) {
        const Label* a = w.label("lblAnswer", q);
        EXPECT_LE(a->left() + a->width(),
                  w.label("lblNumber", q)->left() + page.sngWrkSpcWidth / page.intQuestionsPerRow - 6 + 0.01)
            << qPrintable(a->caption());
    }
    savePicture(w, "multiple_operations");
}

TEST(TemplatePrint, EquationsBothSidesOnTheSheetAnswersOnTheKey)
{
    ScopedNumberLocale us(NumberLocale::english());
    EquationsWindow w({"n*v+n", "v^e-n", "n*(v+n)", "n*v+v", "d*v+d"});
    w.checkAll();
    w.get<OptionButton>("optVariableSide", 2)->setValue(true);
    w.configure({0, 1, 2, 3, 4}, 20, "2", "10");
    w->Generate();
    checkPrinted(w, 20, {"lblSolution"});
    savePicture(w, "equations");
}

TEST(TemplatePrint, EditorAndPanelToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    EquationsWindow w({"n*v+n", "v^e-n", "n*(v+n)"});
    w->resize(w->sizeHint());
    w->show();
    w->picControlPanel()->widget()->grab().save(QString::fromLocal8Bit(dir) + "/equations_panel.png");
    frmMultOpTemplates editor;
    editor.show();
    editor.grab().save(QString::fromLocal8Bit(dir) + "/operations_editor.png");
}

}  // namespace test_template_print
