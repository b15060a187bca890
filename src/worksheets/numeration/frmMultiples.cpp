#include "worksheets/numeration/frmMultiples.h"

#include "lib/MathGeneral.h"
#include "platform/controls/Controls.h"

namespace tv {

namespace {

AnswerTableForm::TableValues multiplesTable()
{
    AnswerTableForm::TableValues t;
    t.maxQuestions = 20;
    t.rangeLow = QStringLiteral("2");
    t.rangeHigh = QStringLiteral("20");
    t.activities = {QStringLiteral("Multiples"), QStringLiteral("Lowest Common Multiple")};
    t.activityTips = {QStringLiteral("Find multiples."), QStringLiteral("Find lowest common multiple.")};
    t.headers = {QStringLiteral("#"), QStringLiteral("MULTIPLES"), QStringLiteral("LCM")};
    t.rangeLength = 3;
    return t;
}

}  // namespace

frmMultiples::frmMultiples(const WorksheetTypeInfo& type, QWidget* parent)
    : AnswerTableForm(type, multiplesTable(), parent)
{
    // Any key goes into the count box; a text that is no number counts as 1.
    txtQuestions()->onKeyPress = nullptr;
    BindWindowValues();
}

QString frmMultiples::MultiplesList(qint64 x)
{
    QStringList parts;
    for (qint64 k = 1; k <= 10; ++k)
        parts << QString::number(x * k);
    return parts.join(QStringLiteral(", "));
}

// An edited number keeps the text typed.
void frmMultiples::ComputeRow(int i)
{
    ComputePairRow(i, false, MultiplesList, [](qint64 a, qint64 b) { return QString::number(GetLCM(a, b)); });
}

}  // namespace tv
