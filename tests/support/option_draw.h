#pragma once
// Option sets drawn at random from a seed over the whole option panel of a worksheet window,
// as a teacher could set them: every option button group at one of its buttons, every check
// box checked or not (a group that keeps one box checked keeps one), every text box at a
// value it takes by its own length and key filter (up to its most characters, a minus sign or
// a decimal separator where its key filter lets them in: the ends of its range, 0 and 1, its
// designed text and numbers of every length between; words, where it takes letters), every
// combo and list box at one of its items, every list of templates and items and every tree of
// units at a subset of its rows. A control the options leave disabled or hidden keeps its
// state, as the teacher cannot reach it. The drawer walks the panel's controls; it needs no
// table of the types.
//
// A set is written as text, one control to an item, in the form ApplyOptions takes back:
//
//     chkDecimals(2)=1; txtRange(0)=-99; optLayout(1)=1; cboFace(0)=#2; fg(0)[3]=1; tvUnits(0)[7]=0
//
// (a check box's value, a text box's text, the option button chosen, a combo or list box's
// item by its index, a grid's row checked or not, a tree's node by its index checked or
// not), so that a set a sweep drew can be kept as a fixed case whatever the drawer later
// draws from the seed.
//
// What a box takes is found from the box itself (BoxTakes): the one place that decides what a
// box's values are drawn from.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <type_traits>
#include <vector>

#include "app/AppState.h"
#include "app/SoundSettings.h"
#include "app/WorksheetForm.h"
#include "lib/NumberFormat.h"
#include "platform/controls/Controls.h"

namespace tv::test {

// A small random source of its own for the options (splitmix64): the same seed draws the same
// set on every machine and leaves the program's random source, which makes the questions,
// as it was.
class OptionRandom {
public:
    explicit OptionRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from 0 to n - 1 (0 when n < 1).
    int below(int n) { return n < 1 ? 0 : int(next() % std::uint64_t(n)); }
    bool chance(int in, int of) { return below(of) < in; }

private:
    std::uint64_t m_state;
};

// Whether the element stands on the window's option panel (any container up its chain).
inline bool OnOptionPanel(const WorksheetForm& form, const Element& e)
{
    for (const Element* c = e.container(); c; c = c->container())
        if (c == form.picControlPanel())
            return true;
    return false;
}

// What a box takes as the teacher types into it: its most characters (a number box without a
// length of its own takes the figures a worksheet file keeps), and whether its key filter lets
// a minus sign in front, a decimal separator or letters in.
struct BoxTakes {
    int length = 0;
    bool minus = false;
    bool decimals = false;
    bool letters = false;
};

inline BoxTakes TakesOf(TextBox& box)
{
    BoxTakes t;
    t.length = box.maxLength() > 0 ? box.maxLength() : kMostBoxFigures;
    t.minus = t.length >= 2 && box.takesTyped(QStringLiteral("-1"));
    t.decimals = t.length >= 3 && box.takesTyped(QStringLiteral("1") + GetDecimalSeparator() + QStringLiteral("5"));
    t.letters = box.takesTyped(QStringLiteral("a"));
    return t;
}

// A value for a box, from what it takes: its designed text, 0 or 1, its most (the largest
// number of its length, or with a sign the most negative; in a box that takes letters, as
// often its length of the widest letter), or a number of a random length with, where the box
// takes them, a sign or decimals; a box that takes letters takes words of a random length
// half of those times.
inline QString DrawBoxText(TextBox& box, OptionRandom& random)
{
    const BoxTakes takes = TakesOf(box);
    auto figures = [&](int count) {
        QString s;
        for (int k = 0; k < count; ++k)
            s += QChar(u'0' + (k == 0 ? 1 + random.below(9) : random.below(10)));
        return s;
    };
    // Words of letters, capitals among them, one space apart.
    auto words = [&](int count) {
        QString s;
        for (int k = 0; k < count; ++k) {
            const bool space = k > 0 && k + 1 < count && s.back() != u' ' && random.chance(1, 6);
            s += space ? QChar(u' ') : QChar((random.chance(1, 4) ? u'A' : u'a') + random.below(26));
        }
        return s;
    };
    QString value;
    switch (random.below(10)) {
    case 0:
        value = box.text();
        break;
    case 1:
        value = random.chance(1, 2) ? QStringLiteral("0") : QStringLiteral("1");
        break;
    case 2:
    case 3:
        if (takes.letters && random.chance(1, 2))
            value = QString(takes.length, u'W');
        else
            value = takes.minus && random.chance(1, 3) ? QStringLiteral("-") + QString(takes.length - 1, u'9')
                                                       : QString(takes.length, u'9');
        break;
    default: {
        if (takes.letters && random.chance(1, 2)) {
            value = words(1 + random.below(takes.length));
            break;
        }
        const bool negative = takes.minus && random.chance(1, 3);
        const int room = takes.length - (negative ? 1 : 0);
        if (takes.decimals && room >= 3 && random.chance(1, 3)) {
            const int whole = 1 + random.below(room - 2);
            const int fraction = 1 + random.below(room - 1 - whole);
            value = figures(whole) + GetDecimalSeparator() + figures(fraction);
        } else {
            value = figures(1 + random.below(room));
        }
        if (negative)
            value.prepend(QLatin1Char('-'));
    }
    }
    return box.takesTyped(value) ? value : box.text();
}

// ---- Writing a set and taking it back ---------------------------------------------------------

// One control's drawn state, as a set's text names it.
struct DrawnSetting {
    QString name;
    int index = 0;
    int part = -1;  // a grid's row or a tree's node (-1: the control itself)
    QString value;

    QString text() const
    {
        QString s = QStringLiteral("%1(%2)").arg(name).arg(index);
        if (part >= 0)
            s += QStringLiteral("[%1]").arg(part);
        return s + QLatin1Char('=') + value;
    }
};

inline QString OptionsText(const std::vector<DrawnSetting>& settings)
{
    QStringList items;
    for (const DrawnSetting& s : settings)
        items << s.text();
    return items.join(QStringLiteral("; "));
}

// Sets one control as the setting says; false when the window has no such control or the
// value is not one it takes.
inline bool ApplySetting(WorksheetForm& form, const DrawnSetting& s)
{
    Element* e = form.host().find(s.name, s.index);
    if (!e)
        return false;
    switch (e->kind()) {
    case ElementKind::TextBox:
        static_cast<TextBox*>(e)->setText(s.value);
        return true;
    case ElementKind::CheckBox:
        static_cast<CheckBox*>(e)->setValue(s.value.toInt());
        return true;
    case ElementKind::OptionButton:
        static_cast<OptionButton*>(e)->setValue(s.value == QLatin1String("1"));
        return true;
    case ElementKind::ComboBox: {
        auto* combo = static_cast<ComboBox*>(e);
        const int item = s.value.mid(1).toInt();
        if (!s.value.startsWith(QLatin1Char('#')) || item >= combo->listCount())
            return false;
        combo->setListIndex(item);
        return true;
    }
    case ElementKind::ListBox: {
        auto* list = static_cast<ListBox*>(e);
        if (s.part >= 0) {
            if (s.part >= list->listCount())
                return false;
            list->setSelected(s.part, s.value == QLatin1String("1"));
        } else {
            const int item = s.value.mid(1).toInt();
            if (item >= list->listCount())
                return false;
            list->setListIndex(item);
        }
        return true;
    }
    case ElementKind::ListGrid: {
        auto* grid = static_cast<ListGrid*>(e);
        if (s.part < grid->fixedRows() || s.part >= grid->rows())
            return false;
        grid->setCellChecked(s.part, 1, s.value == QLatin1String("1") ? flexChecked : flexUnchecked);
        return true;
    }
    case ElementKind::TreeView: {
        TreeNode* node = static_cast<TreeView*>(e)->node(s.part);
        if (!node)
            return false;
        node->setChecked(s.value == QLatin1String("1"));
        return true;
    }
    default:
        return false;
    }
}

// The settings a set's text names (the form OptionsText writes); an item it cannot read is
// left out and named in `unread`.
inline std::vector<DrawnSetting> ReadOptionsText(const QString& text, QStringList* unread = nullptr)
{
    static const QRegularExpression item(QStringLiteral(R"(^(\w+)\((\d+)\)(?:\[(\d+)\])?=(.*)$)"));
    std::vector<DrawnSetting> settings;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = item.match(part.trimmed());
        if (!m.hasMatch()) {
            if (unread)
                *unread << part.trimmed();
            continue;
        }
        settings.push_back({m.captured(1), m.captured(2).toInt(), m.captured(3).isEmpty() ? -1 : m.captured(3).toInt(),
                            m.captured(4)});
    }
    return settings;
}

// Sets the window's controls as the set's text says, in its order, while the window counts
// as loading (no click makes questions of its own); returns the items the window could not
// take (none for a set drawn from it).
inline QStringList ApplyOptions(WorksheetForm& form, const QString& text)
{
    QStringList refused;
    const ScopedFlag loading(App().IsLoading);
    for (const DrawnSetting& s : ReadOptionsText(text, &refused))
        if (!ApplySetting(form, s))
            refused << s.text();
    return refused;
}

// ---- Drawing a set ----------------------------------------------------------------------------

// Whether the check box group of that name keeps one box checked (the type's own click tells:
// one that would leave none checked checks its box again).
using GroupRule = std::function<bool(const QString& name)>;

// The check box groups of the window that keep one box checked: each array of two or more
// boxes, all but its first box unchecked and the first clicked as a teacher clicks it (the
// click that would leave none checked checks it again). The clicks may make new pages.
inline std::set<QString> GroupsKeepingOne(WorksheetForm& form)
{
    std::set<QString> groups;
    std::vector<QString> names;
    for (const Element* e : form.host().elements())
        if (e->kind() == ElementKind::CheckBox && e->inArray() && OnOptionPanel(form, *e) &&
            std::find(names.begin(), names.end(), e->name()) == names.end())
            names.push_back(e->name());
    for (const QString& name : names) {
        const ElementArray<CheckBox> boxes = form.host().array<CheckBox>(name);
        const std::vector<int> loaded = boxes.loadedIndexes();
        if (loaded.size() < 2)
            continue;
        {
            const LoadingGuard loading;
            for (int i : loaded)
                boxes[i].setValue(i == loaded.front() ? vbChecked : vbUnchecked);
        }
        boxes[loaded.front()].click();
        if (boxes[loaded.front()].value() == vbChecked)
            groups.insert(name);
    }
    return groups;
}

// Whether the teacher can set the control: it is enabled (a box an option disables keeps
// what it holds), and it and every container up to the panel are shown. A frame may be
// disabled while its tab is not in front: a click on the tab brings it back.
inline bool Reachable(const WorksheetForm& form, const Element& e)
{
    if (!e.enabled())
        return false;
    for (const Element* c = &e; c && c != form.picControlPanel(); c = c->container())
        if (!c->visible())
            return false;
    return true;
}

// Draws a set over the panel's controls and sets them (as ApplyOptions does); returns the
// settings in the order they were set. The option buttons go first, as they enable and
// disable other controls, then the check boxes, lists and trees, and the number boxes last;
// a control the teacher cannot reach when its turn comes keeps its state. `keepsOne` tells
// the check box groups that keep one box checked.
inline std::vector<DrawnSetting> DrawOptions(WorksheetForm& form, OptionRandom& random, const GroupRule& keepsOne)
{
    std::vector<DrawnSetting> settings;
    auto set = [&](Element& e, int part, const QString& value) {
        const DrawnSetting s{e.name(), e.index(), part, value};
        ApplySetting(form, s);
        settings.push_back(s);
    };
    const auto flip = [&] { return random.chance(1, 2) ? QStringLiteral("1") : QStringLiteral("0"); };
    const ScopedFlag loading(App().IsLoading);
    // The panel's controls in its order, option buttons by container and check box arrays by
    // name.
    std::vector<Element*> controls;
    std::vector<std::pair<const Element*, std::vector<OptionButton*>>> groups;
    auto groupOf = [](auto& list, const auto& key) -> auto& {
        for (auto& entry : list)
            if (entry.first == key)
                return entry.second;
        return list.emplace_back(key, typename std::decay_t<decltype(list)>::value_type::second_type{}).second;
    };
    for (Element* e : form.host().elements()) {
        if (!OnOptionPanel(form, *e))
            continue;
        if (e->kind() == ElementKind::OptionButton)
            groupOf(groups, e->container()).push_back(static_cast<OptionButton*>(e));
        else
            controls.push_back(e);
    }
    // One of the members the teacher can reach chosen (an option button) or checked.
    const auto chooseOne = [&](const auto& members) {
        std::vector<Element*> reachable;
        for (Element* m : members)
            if (Reachable(form, *m))
                reachable.push_back(m);
        if (!reachable.empty())
            set(*reachable[std::size_t(random.below(int(reachable.size())))], -1, QStringLiteral("1"));
    };
    for (auto& [container, buttons] : groups)
        chooseOne(buttons);
    std::vector<std::pair<QString, std::vector<CheckBox*>>> checkArrays;
    std::vector<TextBox*> boxes, counts;
    for (Element* e : controls) {
        if (!Reachable(form, *e))
            continue;
        switch (e->kind()) {
        case ElementKind::CheckBox:
            set(*e, -1, flip());
            if (e->inArray())
                groupOf(checkArrays, e->name()).push_back(static_cast<CheckBox*>(e));
            break;
        case ElementKind::TextBox:
            (e->name() == QLatin1String("txtNumQuestions") ? counts : boxes).push_back(static_cast<TextBox*>(e));
            break;
        case ElementKind::ComboBox:
            if (const int count = static_cast<ComboBox*>(e)->listCount(); count > 0)
                set(*e, -1, QStringLiteral("#%1").arg(random.below(count)));
            break;
        case ElementKind::ListBox: {
            auto* list = static_cast<ListBox*>(e);
            if (list->multiSelect() != vbMultiSelectNone || list->style() == vbListBoxCheckbox) {
                for (int i = 0; i < list->listCount(); ++i)
                    set(*e, i, flip());
            } else if (list->listCount() > 0) {
                set(*e, -1, QStringLiteral("#%1").arg(random.below(list->listCount())));
            }
            break;
        }
        case ElementKind::ListGrid: {
            // A list of templates or items: one row, every row, or each row by chance.
            auto* grid = static_cast<ListGrid*>(e);
            const int first = grid->fixedRows(), rows = grid->rows() - first;
            if (rows <= 0 || grid->cols() < 2)
                break;
            const int every = random.below(3);
            const int one = first + random.below(rows);
            for (int r = first; r < grid->rows(); ++r)
                set(*e, r, (every == 1 || r == one || (every == 2 && random.chance(1, 2))) ? QStringLiteral("1")
                                                                                          : QStringLiteral("0"));
            break;
        }
        case ElementKind::TreeView: {
            auto* tree = static_cast<TreeView*>(e);
            if (!tree->checkboxes())
                break;
            for (int i = 1; i <= tree->nodeCount(); ++i)
                set(*e, i, random.chance(2, 3) ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        }
        default:
            break;
        }
    }
    // A group that keeps one box checked keeps one: where the draw left none, one of its
    // boxes the teacher can reach is checked again.
    for (auto& [name, group] : checkArrays) {
        if (group.size() >= 2 && keepsOne(name) &&
            std::none_of(group.begin(), group.end(), [](const CheckBox* b) { return b->value() == vbChecked; }))
            chooseOne(group);
    }
    // The number boxes last: a box an option enables or limits takes its value after it.
    for (TextBox* box : boxes)
        if (Reachable(form, *box))
            set(*box, -1, DrawBoxText(*box, random));
    // Counts per operation, which share the type's most: a total up to it (the most itself
    // half of the time), shared out at random.
    std::erase_if(counts, [&](const TextBox* b) { return !Reachable(form, *b); });
    if (!counts.empty()) {
        const int most = form.maxQuestions();
        int left = random.chance(1, 2) ? most : random.below(most + 1);
        for (std::size_t k = 0; k < counts.size(); ++k) {
            const int share = k + 1 == counts.size() ? left : random.below(left + 1);
            set(*counts[k], -1, QString::number(share));
            left -= share;
        }
    }
    return settings;
}

}  // namespace tv::test
