#pragma once
// A measurement worksheet window for the tests: its question count, captions, the unit
// tree clicked as the user clicks it, and the number of seeded pages the sweeps draw.

#include <QFile>
#include <QStringList>
#include <optional>

#include "lib/runtime/NumberLocale.h"

#include "app/WorksheetFile.h"
#include "app/WorksheetFiles.h"

#include "platform/controls/TreeView.h"
#include "support/sweep.h"
#include "window_fixture.h"

namespace tv::test {

// Pages each seeded sweep draws for one set of options.
inline int sweepPages() { return Sweep(1000); }

// The number marks of a sweep: United States settings, or a comma-decimal locale in force
// for the sweep's lifetime. Page texts are turned back into "1,234.5" for comparing.
struct SweepMarks {
    explicit SweepMarks(bool comma)
    {
        if (comma)
            scope.emplace(NumberLocale::german());
        group = comma ? u'.' : u',';
        point = comma ? u',' : u'.';
    }
    QString asUs(QString text) const
    {
        if (point == u',')
            text.replace(u'.', u'#').replace(u',', u'.').replace(u'#', u',');
        return text;
    }
    std::optional<ScopedNumberLocale> scope;
    QChar group, point;
};

template <class Form>
struct MeasureWindow : FormWindow<Form> {
    using FormWindow<Form>::FormWindow;
    using FormWindow<Form>::form;

    int n() const { return form->WS().Page().intQuestions; }
    QString caption(const char* name, int i) const
    {
        Label* l = this->label(QString::fromLatin1(name), i);
        return l ? l->caption() : QStringLiteral("<missing>");
    }
    bool shown(const char* name, int i) const
    {
        Element* e = form->host().find(QString::fromLatin1(name), i);
        return e && e->visible();
    }
    TreeView* tree() const { return this->template get<TreeView>(QStringLiteral("tvUnits")); }
    TreeNode* node(int index) const { return tree()->node(index); }
    // A click on the node's check box as the user makes it: the tick, then the release.
    void tick(int index) const
    {
        tree()->clickCheck(node(index));
        tree()->releaseMouse();
    }
    // The checked nodes, by index.
    std::vector<int> checkedNodes() const
    {
        std::vector<int> out;
        for (int i = 1; i <= tree()->nodeCount(); ++i)
            if (node(i)->checked())
                out.push_back(i);
        return out;
    }
    // Sets the tree's check states from code (no events), then the page is made again.
    void checkOnly(const std::vector<int>& nodes) const
    {
        for (int i = 1; i <= tree()->nodeCount(); ++i)
            node(i)->setChecked(std::find(nodes.begin(), nodes.end(), i) != nodes.end());
    }
    void select(const char* name, int index) const
    {
        this->template get<OptionButton>(QString::fromLatin1(name), index)->click();
    }
    // The options of a sweep, set while the window loads: count, range, direction, every
    // node of the tree checked; then the decimal boxes.
    void setSweepOptions(int count, const char* low, const char* high, int direction, const std::vector<int>& decimals) const
    {
        App().IsLoading = true;
        form->txtQuestions()->setText(QString::number(count));
        this->box(QStringLiteral("txtRange"), 0)->setText(QString::fromLatin1(low));
        this->box(QStringLiteral("txtRange"), 1)->setText(QString::fromLatin1(high));
        this->template get<OptionButton>(QStringLiteral("optDirection"), direction)->setValue(true);
        std::vector<int> all;
        for (int i = 1; i <= tree()->nodeCount(); ++i)
            all.push_back(i);
        checkOnly(all);
        App().IsLoading = false;
        setDecimals(decimals);
    }
    void setDecimals(const std::vector<int>& places) const
    {
        App().IsLoading = true;
        for (int k = 0; k <= 5; ++k)
            this->check(QStringLiteral("chkDecimals"), k)
                ->setValue(std::find(places.begin(), places.end(), k) != places.end() ? vbChecked : vbUnchecked);
        App().IsLoading = false;
    }
};

}  // namespace tv::test
