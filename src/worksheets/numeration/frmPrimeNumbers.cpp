/*
 * Fills each table row from the number shown in it, writing its prime factors into one answer and
 * True or False for primality into the other. ComputeRow works from the caption alone, so a row
 * can be computed again after its number changes.
 */
#include "worksheets/numeration/frmPrimeNumbers.h"

#include <vector>

#include "app/AppState.h"
#include "lib/MathGeneral.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

AnswerTableForm::TableValues primeTable()
{
    AnswerTableForm::TableValues t;
    t.maxQuestions = 30;
    t.rangeLow = QStringLiteral("10");
    t.rangeHigh = QStringLiteral("100");
    t.editorLength = 6;
    t.adjustGenerates = true;
    t.pairs = false;
    t.headers = {QStringLiteral("#"), QStringLiteral("PRIME FACTORS"), QStringLiteral("PRIME?")};
    t.thirdColumn = 36;
    t.rangeLength = 6;
    return t;
}

}  // namespace

frmPrimeNumbers::frmPrimeNumbers(const WorksheetTypeInfo& type, QWidget* parent)
    : AnswerTableForm(type, primeTable(), parent)
{
    BindWindowValues();
}

QString frmPrimeNumbers::FactorisationText(qint64 x)
{
    std::vector<qint32> factors;
    // PrimeFactors takes a 32-bit number, so x has to fit that range. Zero entries in its list are
    // dropped below and never printed as factors.
    PrimeFactors(static_cast<qint32>(x), factors);
    QStringList parts;
    for (qint32 f : factors)
        if (f != 0)
            parts << QString::number(f);
    return parts.join(QLatin1Char(' ') + App().TimesSign + QLatin1Char(' '));
}

void frmPrimeNumbers::ComputeRow(int i)
{
    Label& number = lblFirstNum[i];
    // Text that gives no number blanks both answers and leaves the caption as it stands.
    const std::optional<qint64> x = RowNumber(number);
    lblAnswer[i].setCaption(x ? FactorisationText(*x) : QString());
    lblAnswer2[i].setCaption(x ? (IsNumberPrime(static_cast<qint32>(*x)) ? QStringLiteral("True") : QStringLiteral("False"))
                               : QString());
    if (x)
        number.setCaption(Grouped(*x));
}

}  // namespace tv
