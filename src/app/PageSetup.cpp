// Stand-ins for the page set-up steps: enough for a window to show a white page of the
// printing defaults' paper with its question area. The page set-up, header/footer,
// registry and file pieces put their full steps here.
#include "app/PageSetup.h"

#include "app/AppState.h"
#include "app/Utilities.h"
#include "app/WorksheetForm.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

void SetupForm(WorksheetForm& form)
{
    auto& page = form.WS().Page();
    if (!App().IsOpeningFile) {
        const auto& ps = App().PrintSettings;
        page.intPaperSize = static_cast<Integer>(ps.PaperSize);
        page.sngPaperWidth = ps.PaperWidth;
        page.sngPaperHeight = ps.PaperHeight;
        page.sngLMargin = ps.LMargin;
        page.sngRMargin = ps.RMargin;
        page.sngTMargin = ps.TMargin;
        page.sngBMargin = ps.BMargin;
    }
    const double height = page.intPaperSize == 5 ? 504 : page.intPaperSize == 9 ? 421.2 : 396;
    form.picWorksheet()->move(145.5, 0, 310.5, height);
    form.picControlPanel()->move(-15, 0, 2925, height * 20);

    if (Toolbar* tb = form.tbWorksheet()) {
        const char* tips[] = {"Generate  F5", "Answers  F6", "Clear Answers  F7", "Help for this Worksheet  F8"};
        for (int i = 1; i <= tb->buttonCount() && i <= 4; ++i)
            tb->button(i)->setToolTipText(QString::fromLatin1(tips[i - 1]));
    }
    if (TextBox* q = form.txtQuestions())
        q->setToolTipText(QStringLiteral("Number of Questions"));

    auto& host = form.host();
    SetTagValue(form.lblHdrFtr(0), QStringLiteral("Group"), QStringLiteral("HdrFtr"));
    SetTagValue(form.linHdrFtr(0), QStringLiteral("Group"), QStringLiteral("HdrFtr"));
    for (int i = 1; i <= 9; ++i)
        host.load(QStringLiteral("lblHdrFtr"), i);
    for (int i = 1; i <= 3; ++i)
        host.load(QStringLiteral("linHdrFtr"), i);

    page.sngWrkSpcWidth = page.sngPaperWidth - page.sngLMargin - page.sngRMargin;
    page.sngWrkSpcLeft = page.sngLMargin;
    page.sngWrkSpcRight = page.sngWrkSpcLeft + page.sngWrkSpcWidth;

    Image* key1 = form.imgAnswerKey1();
    if (!key1)
        key1 = host.add<Image>(QStringLiteral("imgAnswerKey1"), form.picWorksheet());
    key1->setStretch(true);
    key1->move(page.sngWrkSpcRight - 27, page.sngTMargin, 27, 27);
    key1->setVisible(false);
    Image* key2 = form.imgAnswerKey2();
    if (!key2)
        key2 = host.add<Image>(QStringLiteral("imgAnswerKey2"), form.picImageContainer());
    key2->setStretch(true);
    key2->setVisible(false);
}

void SetupHdrFtr(WorksheetForm& form)
{
    auto& page = form.WS().Page();
    page.sngWrkSpcTop = page.sngTMargin;
    page.sngWrkSpcHeight = page.sngPaperHeight - page.sngWrkSpcTop - page.sngBMargin - 24;
    page.sngWrkSpcCenterH = page.sngWrkSpcTop + page.sngWrkSpcHeight / 2;
    page.sngWrkSpcCenterW = page.sngWrkSpcLeft + page.sngWrkSpcWidth / 2;
}

void SetupPicture(WorksheetForm&) {}
void ApplyFontSettings(WorksheetForm&) {}
void ApplyLineSettings(WorksheetForm&) {}

void ShowAnswerKeyImage(WorksheetForm& form, bool show)
{
    if (Image* key = form.imgAnswerKey1())
        key->setVisible(show);
}

void QueryRegistryWorksheet(WorksheetForm& form, const QString&)
{
    auto& ws = form.WS();
    if (ws.Font().strName.isEmpty())
        ws.Font().strName = QStringLiteral("Arial");
    ws.Page().intNumbering = 1;
    ws.Lines().intBorderWidth = 1;
    ws.Lines().intPrintWidth = 4;
}

void SaveWorksheetRegistry(WorksheetForm&, const QString&) {}
void ReadWorksheetSettings(WorksheetForm&) {}
void RestoreWorksheetControls(WorksheetForm&) {}

void ValidateTextBoxRange(WorksheetForm& form, const QString& arrayName, int count, double minimum, double maximum,
                          int first)
{
    for (int i = first; i < first + count; ++i) {
        auto* box = form.host().get<TextBox>(arrayName, i);
        if (!box)
            continue;
        const QString t = box->text().trimmed();
        if (t.isEmpty() || t == QLatin1String("-")) {
            box->setText(minimum <= 0 ? QStringLiteral("1") : QString::number(minimum));
            continue;
        }
        bool ok = false;
        const double v = t.toDouble(&ok);
        if (minimum > 0 && (!ok || v < minimum))
            box->setText(QString::number(minimum));
        else if (maximum > 0 && ((ok && v > maximum) || (!ok && minimum <= 0)))
            box->setText(QString::number(maximum));
    }
}

}  // namespace tv
