#include "worksheets/operations/frmAddition.h"

#include "app/Utilities.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {
// Labels whose numbers the in-place editor changes (maximum length 6).
const QStringList kEditable = {QStringLiteral("lblFirstNum"), QStringLiteral("lblSecondNum"),
                               QStringLiteral("lblThirdNum"), QStringLiteral("lblFourthNum"),
                               QStringLiteral("lblFifthNum"), QStringLiteral("lblLastNum")};
}  // namespace

QStringList frmAddition::questionArrays()
{
    return {QStringLiteral("lblNumber"),    QStringLiteral("lblFirstNum"),  QStringLiteral("lblSecondNum"),
            QStringLiteral("lblThirdNum"),  QStringLiteral("lblFourthNum"), QStringLiteral("lblFifthNum"),
            QStringLiteral("lblLastNum"),   QStringLiteral("lblAnswer"),    QStringLiteral("lblOperand"),
            QStringLiteral("lblOperand2"),  QStringLiteral("lblOperand3"),  QStringLiteral("lblOperand4"),
            QStringLiteral("lblOperand5"),  QStringLiteral("lblEqualSign"), QStringLiteral("linLine"),
            QStringLiteral("ALine"),        QStringLiteral("lblAnswerBank")};
}

frmAddition::frmAddition(const WorksheetTypeInfo& type, QWidget* parent) : WorksheetForm(type, parent)
{
    AddQuestionCountBox(QStringLiteral("10"), kMaxQuestions);
    AddRangeBoxes(QStringLiteral("10"), QStringLiteral("100"));
    AddQuestionsPerRowOption();
    AddAnswerLineOption();
    AddNumberingOptions();

    // Element 1 of every question array, designed on the page.
    for (const QString& name : questionArrays()) {
        if (name == QLatin1String("linLine") || name == QLatin1String("ALine"))
            AddPageLine(name, 1);
        else if (name == QLatin1String("lblNumber"))
            AddPageLabel(name, 1, QStringLiteral("1."));
        else if (name == QLatin1String("lblAnswer"))
            AddPageLabel(name, 1, QStringLiteral("0"));
        else if (name.startsWith(QLatin1String("lblOperand")))
            AddPageLabel(name, 1, QStringLiteral("+"));
        else if (name == QLatin1String("lblEqualSign"))
            AddPageLabel(name, 1, QStringLiteral("="));
        else if (name == QLatin1String("lblAnswerBank"))
            AddPageLabel(name, 1, QStringLiteral("0"));
        else
            AddPageLabel(name, 1, QStringLiteral("0000"));
    }
    AddPageLine(QStringLiteral("linAnswerBank"), 1);
    AddPageLabel(QStringLiteral("lblSpacer"), 0, QStringLiteral("S"));
    host().addAt<PageTextBox>(QStringLiteral("txtHdrFtr"), 0, picWorksheet())->setVisible(false);
    AddChangeEditor();
}

void frmAddition::LoadControls()
{
    SetTagValue(host().find(QStringLiteral("lblAnswer"), 1), QStringLiteral("AnswerColor"), QStringLiteral("True"));
    LoadArrays(questionArrays(), kMaxQuestions);
}

void frmAddition::ClearControls()
{
    ShowArrays(questionArrays(), kMaxQuestions, false);
    if (Element* e = host().find(QStringLiteral("linAnswerBank"), 1))
        e->setVisible(false);
}

// The generator of this type is added separately; until then the page says so.
void frmAddition::Questions() { ShowNotAvailableNotice(); }

int frmAddition::DefaultQuestionsPerRow()
{
    // Horizontal layout (optLayout(1) selected): one question a row.
    if (auto* horizontal = host().get<OptionButton>(QStringLiteral("optLayout"), 1); horizontal && horizontal->value())
        return 1;
    const int n = WS().Page().intQuestions;
    return n <= 9 ? 3 : n <= 16 ? 4 : 5;
}

void frmAddition::PageLabelClicked(Label* label)
{
    if (label && kEditable.contains(label->name()))
        ShowChangeBox(label, 6);
}

}  // namespace tv
