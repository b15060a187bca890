/*
 * Lists the factors of numbers and finds the greatest common factor of pairs for a ruled table.
 * The constructor gives AnswerTableForm the table's texts and limits, and ComputeRow hands
 * ComputePairRow the two functions that turn numbers into answer text.
 */
#include "worksheets/numeration/frmFactors.h"

#include <charconv>
#include <vector>

#include "app/AppState.h"
#include "lib/MathGeneral.h"
#include "platform/controls/Controls.h"

namespace tv {

namespace {

AnswerTableForm::TableValues factorsTable()
{
    AnswerTableForm::TableValues t;
    t.maxQuestions = 30;
    t.rangeLow = QStringLiteral("10");
    t.rangeHigh = QStringLiteral("100");
    t.activities = {QStringLiteral("Factors"), QStringLiteral("Greatest Common Factor")};
    t.activityTips = {QStringLiteral("Find the Factors"), QStringLiteral("Find the Greatest Common Factor")};
    t.headers = {QStringLiteral("#"), QStringLiteral("FACTORS"), QStringLiteral("GCF")};
    t.rangeLength = 4;
    return t;
}

}  // namespace

frmFactors::frmFactors(const WorksheetTypeInfo& type, QWidget* parent)
    : AnswerTableForm(type, factorsTable(), parent)
{
    chkInclude1AndNumber = AddGenerateCheckBox(QStringLiteral("chkInclude1AndNumber"), 0, fraTab(0),
                                               QStringLiteral("Include 1 and Original Number"),
                                               QStringLiteral("Include 1 and original number as factors."), 120, 2200,
                                               2500, 300);
    CheckBox* include = chkInclude1AndNumber;
    FitCaptionHeight(*include, 300);  // the caption takes two lines at the panel's width
    // The guard lasts to the end of the constructor, so BindWindowValues runs under it too.
    const LoadingGuard designing;  // the designed state, no page yet
    include->setValue(vbChecked);
    BindWindowValues();
}

QString frmFactors::FactorList(qint64 x, bool withEnds)
{
    if (x < 1)
        return QString();
    // Divisors up to the square root, each with its partner above it.
    std::vector<qint64> low, high;
    // For 36, low becomes 1, 2, 3, 4, 6 and high becomes 36, 18, 12, 9. The 6 is its own partner
    // and must go in only once.
    for (qint64 d = 1; d * d <= x; ++d) {
        if (x % d != 0)
            continue;
        low.push_back(d);
        if (d != x / d)
            high.push_back(x / d);
    }
    QString list;
    list.reserve(static_cast<qsizetype>(low.size() + high.size()) * 8);
    auto add = [&](qint64 d) {
        // A prime such as 7 has no factors but its ends, so without them its list stays empty.
        if (!withEnds && (d == 1 || d == x))
            return;
        if (!list.isEmpty())
            list += QLatin1StringView(", ");
        // The longest qint64 takes 20 characters with its sign, so to_chars cannot run out of room
        // here.
        char digits[24];
        list += QLatin1StringView(digits, std::to_chars(digits, digits + sizeof digits, d).ptr);
    };
    for (qint64 d : low)
        add(d);
    // high was filled from the greatest down, so reading it backwards carries on the ascending
    // order: 9, 12, 18, 36.
    for (auto it = high.rbegin(); it != high.rend(); ++it)
        add(*it);
    return list;
}

void frmFactors::ComputeRow(int i)
{
    const bool withEnds = chkInclude1AndNumber->value() == vbChecked;
    ComputePairRow(
        i, true, [withEnds](qint64 x) { return FactorList(x, withEnds); },
        [](qint64 a, qint64 b) { return QString::number(GetGCF(static_cast<qint32>(a), static_cast<qint32>(b))); });
}

}  // namespace tv
