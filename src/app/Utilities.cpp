/*
 * Small helpers that keep no state of their own: tag access on page elements, label and message
 * texts, layout arithmetic, and checks on the main window and combo boxes. The pointer overloads
 * for tags test for null and pass on to the reference overloads, which leave the tag rules to
 * Element. Pause() is the one that runs other code while it waits.
 */
#include "app/Utilities.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QStringList>
#include <QAbstractItemView>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/MainWindow.h"
#include "platform/page/Element.h"

namespace tv {

QString SetTagValue(Element& element, const QString& key, const QString& value)
{
    element.setTagValue(key, value);
    return element.tag();
}

QString GetTagValue(const Element& element, const QString& key) { return element.tagValue(key); }

QString SetTagValue(Element* element, const QString& key, const QString& value)
{
    if (!element)
        throw std::invalid_argument("SetTagValue: no element");
    return SetTagValue(*element, key, value);
}

QString GetTagValue(const Element* element, const QString& key)
{
    if (!element)
        throw std::invalid_argument("GetTagValue: no element");
    return GetTagValue(*element, key);
}

QString GetLetter(int position)
{
    if (position >= 1 && position <= 26)
        return QString(QChar('A' + position - 1));
    if (position == 27)
        return QStringLiteral("AA");
    if (position >= 28 && position <= 41)
        return QString(QChar('a' + position - 28));
    return QString();
}

QString GetArticle(const QString& word)
{
    if (!word.isEmpty()) {
        const QChar c = word.at(0);
        if (c == QLatin1Char('a') || c == QLatin1Char('e') || c == QLatin1Char('i') || c == QLatin1Char('o') ||
            c == QLatin1Char('u'))
            return QStringLiteral("an");
    }
    return QStringLiteral("a");
}

QString LineNumbersText(const std::vector<int>& lines)
{
    constexpr std::size_t kNamed = 10;
    const std::size_t named = std::min(lines.size(), kNamed);
    QStringList numbers;
    for (std::size_t i = 0; i < named; ++i)
        numbers << QString::number(lines[i]);
    if (numbers.isEmpty())
        return QString();
    if (numbers.size() == 1)
        return QStringLiteral("line ") + numbers.front();
    // Comparing with named is enough, as it is less than the size only when the list passes ten.
    // Twelve lines give the first ten and "and 2 more"; exactly ten go on to the plain form below.
    if (lines.size() > named)
        return QStringLiteral("lines ") + numbers.join(QStringLiteral(", ")) +
               QStringLiteral(" and %1 more").arg(lines.size() - named);
    const QString last = numbers.takeLast();
    return QStringLiteral("lines ") + numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

double GetMaxWidth(const ElementArray<>& array, int count)
{
    double widest = 0;
    // Counts from 1, so element 0 never takes part.
    for (int i = 1; i <= count; ++i) {
        if (const Element* e = array.at(i))
            widest = std::max(widest, e->width());
    }
    return widest;
}

int GetRowCount(int questions, int perRow)
{
    if (perRow == 0)
        return 0;
    // Negating, flooring and negating again rounds up, and the cast to double keeps the fraction:
    // 7 questions at 3 a row give -2.33, then -3, then 3 rows.
    return static_cast<int>(-std::floor(-static_cast<double>(questions) / perRow));
}

bool IsWorksheetOpen()
{
    const frmMenu* menu = frmMenu::instance();
    return menu && menu->mdiArea() && menu->mdiArea()->activeSubWindow() != nullptr;
}

void Pause(double seconds)
{
    // An elapsed timer rather than the clock reading, so a wait across midnight still ends.
    QElapsedTimer t;
    t.start();
    // Handlers run inside this loop, so a caller must expect windows and data to have changed, or
    // be gone, when Pause() returns. With 0 seconds the loop is not entered.
    while (t.elapsed() < seconds * 1000.0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool IsComboBoxDropped(const QComboBox* combo)
{
    return combo && combo->view() && combo->view()->isVisible();
}

}  // namespace tv
