/*
 * Holds the step sizes and the wording of the ruler increments and builds the list that offers
 * them. Position alone ties the two together: item 4 is 1/2 inch among the texts and 18 units, 2
 * to the inch, in the table, so both must keep the same order.
 */
#include "worksheets/measurement/Increments.h"

#include <QWidget>
#include <numeric>

#include "platform/controls/BasicControls.h"

namespace tv {

const std::array<Increment, 8>& Increments()
{
    // 1 cm is 14.175 page units (36 to the inch, 2.54 cm to the inch, to the twip).
    static const std::array<Increment, 8> table{{
        {14.175, 0, 0},
        {1.4175, 0, 1},
        {1.4175, 0, 0},
        {36, 1, 0},
        {18, 2, 0},
        {9, 4, 0},
        {4.5, 8, 0},
        {2.25, 16, 0},
    }};
    return table;
}

QStringList NearestItems()
{
    return {QStringLiteral("cm"),        QStringLiteral("fractional cm"), QStringLiteral("mm"),
            QStringLiteral("1") + InchSign(),   QStringLiteral("1/2") + InchSign(), QStringLiteral("1/4") + InchSign(),
            QStringLiteral("1/8") + InchSign(), QStringLiteral("1/16") + InchSign()};
}

QString InchFraction(int rest, int perInch)
{
    // Metric increments carry perInch 0 and whole inches 1, so neither yields a fraction.
    if (rest <= 0 || perInch <= 1)
        return QString();
    // 6 steps of 1/16 share the divisor 2 and give "3/8"; whole inches are not split off, so 16 of
    // 16 gives "1/1".
    const int g = std::gcd(rest, perInch);
    return QStringLiteral("%1/%2").arg(rest / g).arg(perInch / g);
}

ComboBox* AddNearestBox(ElementHost& host, Element* container, int left, int top, int width)
{
    AddPanelCaption(container, QStringLiteral("Measure to Nearest:"), left, top, width, 260);
    auto* box = host.addAt<ComboBox>(QStringLiteral("cboNearest"), 0, container, vbComboDropdownList);
    box->setToolTipText(QStringLiteral("Measure to nearest increment."));
    box->move(left, top + 280, width, 315);
    for (const QString& item : NearestItems())
        box->addItem(item);
    return box;
}

}  // namespace tv
