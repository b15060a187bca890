// Every worksheet type whose questions are built, as a teacher first meets it: its help
// page describes it, naming only options its panel has.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTextDocumentFragment>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <set>

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/Explorer.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/WorksheetForm.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FilteredLineEdit.h"
#include "platform/page/PageElements.h"
#include "support/hover_tip.h"
#include "worksheets/WorksheetTypes.h"

namespace test_every_panel {

using namespace tv;

namespace {

// A window of each built type, made as the explorer makes it (not shown).
class BuiltTypes : public ::testing::Test {
protected:
    void SetUp() override
    {
        App() = AppState{};
        setSettingsFile(store.filePath(QStringLiteral("store.ini")));
        RegisterWorksheetTypes(catalogue);
        // The shipped template files, as a fresh install finds them.
        const QString templates = QStringLiteral(TV_SOURCE_DIR "/assets/Problem Templates/");
        App().OptionSettings.MultipleOpsPath = templates + QStringLiteral("multiple operations templates.txt");
        App().OptionSettings.AlgebraEquationsPath = templates + QStringLiteral("algebra equations templates.txt");
        // ... and the shipped item and name lists.
        const QString lists = QStringLiteral(TV_SOURCE_DIR "/assets/Lists/");
        App().OptionSettings.ListItemsPath = lists + QStringLiteral("itemlist.txt");
        App().OptionSettings.ListNamesPath = lists + QStringLiteral("namelist.txt");
        oldSink = setMsgBoxSink([this](const MsgBoxRequest& r) {
            messages << r.text;
            return int(vbOK);
        });
    }
    void TearDown() override
    {
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
        setMsgBoxSink(oldSink);
        setSettingsFile(QString());
        App() = AppState{};
    }
    // The window of the type, or nullptr when its questions are not built yet.
    std::unique_ptr<WorksheetForm> builtWindow(const WorksheetTypeInfo& type)
    {
        std::unique_ptr<WorksheetForm> form(catalogue.create(type));
        if (!form)
            return nullptr;
        form->Form_Load();
        form->Form_Activate();
        const Element* notice = form->host().find(QStringLiteral("lblNotAvailable"));
        if (notice && notice->visible())
            return nullptr;
        return form;
    }
    // Runs `check` on the window of every built type, opened as the program opens it.
    void forEachBuiltWindow(const std::function<void(const WorksheetTypeInfo&, WorksheetForm&)>& check)
    {
        int built = 0;
        for (const WorksheetTypeInfo& type : Catalogue::types()) {
            auto form = builtWindow(type);
            if (!form)
                continue;
            ++built;
            SCOPED_TRACE(type.title.toStdString());
            check(type, *form);
        }
        EXPECT_GE(built, 10);
    }
    QTemporaryDir store;
    Catalogue catalogue;
    MsgBoxSink oldSink;
    QStringList messages;
};

// A caption as the teacher reads it: access-key marks gone, dashes as the minus sign, no
// closing colon, one blank between words, lower case.
QString readable(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text.replace(QChar(0x2013), QLatin1Char('-')).replace(QChar(0x2212), QLatin1Char('-'));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed().toLower();
}

// Every text the panel shows: captions, frame titles, tab captions, list items.
std::set<QString> panelTexts(WorksheetForm& form)
{
    std::set<QString> texts;
    QWidget* panel = form.picControlPanel()->widget();
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        texts.insert(readable(w->accessibleName()));  // a picture standing for a caption
        if (auto* l = qobject_cast<QLabel*>(w))
            texts.insert(readable(l->text()));
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts.insert(readable(b->text()));
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts.insert(readable(g->title()));
        else if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                texts.insert(readable(t->tabText(i)));
        else if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                texts.insert(readable(c->itemText(i)));
    }
    texts.erase(QString());
    return texts;
}

// The options a help page names: the first cell of each row of its option tables. A cell
// names one option or several joined by commas, "and" or "or"; what follows a colon, a
// bracket or a run of numbers ("Decimals 0 to 5", "Range: Low and High") only describes it.
QStringList namedOptions(const QString& html)
{
    QStringList names;
    static const QRegularExpression row(QStringLiteral("<tr>\\s*<td>(.*?)</td>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    for (auto it = row.globalMatch(html); it.hasNext();) {
        QString cell = QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText();
        cell.remove(QRegularExpression(QStringLiteral("\\(.*?\\)")));
        cell = cell.section(QLatin1Char(':'), 0, 0);
        cell.remove(QRegularExpression(QStringLiteral("\\s\\d.*$")));
        static const QRegularExpression joins(QStringLiteral(",|\\s+and\\s+|\\s+or\\s+"));
        for (const QString& part : cell.split(joins))
            if (!readable(part).isEmpty())
                names << readable(part);
    }
    return names;
}

// True when the option name is a caption of the panel or whole words of one.
bool panelHas(const std::set<QString>& texts, const QString& name, bool hasCountBox)
{
    if (name == QLatin1String("questions") && hasCountBox)
        return true;
    const QRegularExpression words(QStringLiteral("(^|\\s)") + QRegularExpression::escape(name) +
                                   QStringLiteral("($|\\s)"));
    for (const QString& t : texts)
        if (t == name || words.match(t).hasMatch())
            return true;
    return false;
}

}  // namespace

TEST_F(BuiltTypes, HelpPageOfEveryBuiltTypeDescribesItsOwnOptions)
{
    forEachBuiltWindow([&](const WorksheetTypeInfo& type, WorksheetForm& form) {
        QFile file(QStringLiteral(TV_SOURCE_DIR "/assets/help/html/") + type.helpTopic);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << type.helpTopic.toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_FALSE(html.contains(QStringLiteral("not available"), Qt::CaseInsensitive))
            << "the page says the worksheet is not available";
        const QStringList names = namedOptions(html);
        EXPECT_FALSE(names.isEmpty()) << "the page describes no options";
        const std::set<QString> texts = panelTexts(form);
        for (const QString& n : names)
            EXPECT_TRUE(panelHas(texts, n, form.txtQuestions() != nullptr))
                << "the page names the option \"" << n.toStdString() << "\", which the panel does not have";
    });
}


namespace {

// The width a caption needs on its control: the text, and for check boxes and option
// buttons the indicator and its spacing as the style draws them.
int neededWidth(const QWidget& w, const QString& text)
{
    const QFontMetrics fm(w.font());
    QString shown = text;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int width = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        width = std::max(width, fm.horizontalAdvance(line));
    if (auto* b = qobject_cast<const QAbstractButton*>(&w); b && !qobject_cast<const QPushButton*>(b)) {
        // The indicator, then the text after the style's spacing.
        const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
        const QStyle* style = b->style();
        const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b);
        const int spacing = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        return indicator + (width > 0 ? spacing + width : 0);
    }
    return width;
}

// A glyph's side bearing may run a pixel or two past the advance the metrics give.
constexpr int kBearingSlack = 2;

// Whether a caption says something: a caption of only spaces or a full stop stands under a
// sign picture and draws nothing worth keeping whole.
bool hasLetterOrDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Where a check box or option button draws, as its painter decides (the controls' wrapping
// buttons): the caption on one line from the left of the style's contents rectangle when its
// advance fits there, else wrapped at word breaks inside that rectangle (a word longer than
// the rectangle runs on past it). Rectangles in the button's own coordinates; `whole` when
// the caption's lines fit the button's height and their ink its width (the ink's bounding
// box may be rounded out by a pixel).
struct ButtonDrawing {
    QRect indicator;
    QRect text;
    int spacing;  // between the indicator and the caption
    bool whole;
};

ButtonDrawing buttonDrawing(const QAbstractButton& b)
{
    const bool radio = qobject_cast<const QRadioButton*>(&b) != nullptr;
    QStyleOptionButton option;
    option.initFrom(&b);
    option.rect = b.rect();
    option.text = b.text();
    const QStyle* style = b.style();
    const QRect contents =
        style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &b);
    const QRect indicator =
        style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &b);
    const QFontMetrics fm(b.font());
    ButtonDrawing d{indicator, QRect(), std::max(0, contents.left() - indicator.right() - 1), true};
    if (b.text().isEmpty())
        return d;
    const QString shown = QString(b.text()).remove(QLatin1Char('&'));
    if (fm.horizontalAdvance(b.text()) <= contents.width()) {
        const QRect ink = fm.boundingRect(shown);
        d.text = QRect(contents.left() + ink.left(), contents.center().y() - ink.height() / 2, ink.width(),
                       ink.height());
        d.whole = d.text.right() <= b.width();
        return d;
    }
    const QRect lines =
        fm.boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, b.text());
    int inkRight = lines.left();
    for (const QString& word : shown.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        inkRight = std::max(inkRight, contents.left() + fm.boundingRect(word).right());
    d.text = QRect(lines.left(), lines.top(), std::max(lines.width(), inkRight - lines.left() + 1), lines.height());
    d.whole = lines.height() <= contents.height() && inkRight <= b.width();
    return d;
}

// A caption the panel shows, with the rectangle it is drawn in (panel coordinates).
struct Caption {
    QString text;
    QRect rect;
    int needed;  // labels: the width the caption needs
    bool whole;
    const QWidget* widget;
};

std::vector<Caption> panelCaptions(QWidget* panel)
{
    std::vector<Caption> out;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(panel))
            continue;
        const QRect rect(w->mapTo(panel, QPoint(0, 0)), w->size());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!hasLetterOrDigit(l->text()) || l->textFormat() == Qt::RichText || !l->pixmap().isNull())
                continue;
            if (l->wordWrap()) {
                // A wrapped caption needs its height, not its width.
                if (l->heightForWidth(l->contentsRect().width()) > l->contentsRect().height() + 1)
                    out.push_back({l->text(), rect, rect.width(), false, w});
                continue;
            }
            const int needed = neededWidth(*l, l->text());
            out.push_back({l->text(), rect, needed, needed - kBearingSlack <= rect.width(), w});
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!hasLetterOrDigit(b->text()) || qobject_cast<QToolButton*>(b))
                continue;
            if (qobject_cast<QPushButton*>(b)) {
                const int needed = neededWidth(*b, b->text());
                out.push_back({b->text(), rect, needed, needed - kBearingSlack <= rect.width(), w});
                continue;
            }
            const ButtonDrawing d = buttonDrawing(*b);
            const QRect drawn = (d.indicator | d.text).intersected(b->rect());
            out.push_back({b->text(), drawn.translated(rect.topLeft()), 0, d.whole, w});
        }
    }
    return out;
}

// A check box or option button: a box and its caption.
bool isChoiceBox(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QPushButton*>(w) &&
           !qobject_cast<const QToolButton*>(w);
}

// What another control of the panel draws: a check box or option button only its indicator
// and caption, the rest of its rectangle is empty; other controls their whole rectangle.
QRect drawnRect(const QWidget& other, QWidget* panel)
{
    const QRect rect(other.mapTo(panel, QPoint(0, 0)), other.size());
    if (isChoiceBox(&other)) {
        const auto* b = qobject_cast<const QAbstractButton*>(&other);
        const ButtonDrawing d = buttonDrawing(*b);
        return (d.indicator | d.text).intersected(b->rect()).translated(rect.topLeft());
    }
    return rect;
}

// What is wrong with the captions the panel shows now: a caption wider than its control or
// wrapped into a control too low for its lines, one that runs under another control of its
// parent, and a check box's or option button's caption that stands closer to the box beside
// it than to its own (so that it reads as the neighbour's).
void addCaptionFaults(QWidget* panel, std::set<std::string>& faults)
{
    for (const Caption& c : panelCaptions(panel)) {
        if (!c.whole)
            faults.insert("\"" + c.text.toStdString() + "\" is cut: its control (" + std::to_string(c.widget->width()) +
                          " x " + std::to_string(c.widget->height()) + " pixels) is too small for it");
        // The drawn text: a label's or a push button's own rectangle, as far as its text reaches.
        QRect drawn = c.rect;
        if (c.needed > 0)
            drawn.setWidth(std::min(c.rect.width(), c.needed - kBearingSlack));
        const int spacing =
            isChoiceBox(c.widget) ? buttonDrawing(*qobject_cast<const QAbstractButton*>(c.widget)).spacing : 0;
        for (QWidget* other : c.widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == c.widget || !other->isVisibleTo(panel))
                continue;
            const bool control = qobject_cast<QLineEdit*>(other) || qobject_cast<QComboBox*>(other) ||
                                 qobject_cast<QAbstractButton*>(other) || qobject_cast<QAbstractScrollArea*>(other);
            if (!control)
                continue;
            const QRect rect = drawnRect(*other, panel);
            const std::string name =
                std::string(other->metaObject()->className()) +
                (qobject_cast<QAbstractButton*>(other)
                     ? " \"" + qobject_cast<QAbstractButton*>(other)->text().toStdString() + "\""
                     : std::string());
            if (drawn.intersects(rect))
                faults.insert("\"" + c.text.toStdString() + "\" runs under a " + name);
            else if (spacing > 0 && isChoiceBox(other) && rect.top() <= drawn.bottom() &&
                     drawn.top() <= rect.bottom() && rect.left() > drawn.right() &&
                     rect.left() - drawn.right() - 1 < spacing)
                faults.insert("\"" + c.text.toStdString() + "\" stands closer to the " + name + " beside it (" +
                              std::to_string(rect.left() - drawn.right() - 1) + " pixels) than to its own box (" +
                              std::to_string(spacing) + ")");
        }
    }
}

// A list grid that hides rows behind its scroll bar while its panel leaves room below it
// for more of them (the rows wrapped in a short grid above an empty panel).
void addGridFaults(QWidget* panel, std::set<std::string>& faults)
{
    for (QTableView* grid : panel->findChildren<QTableView*>()) {
        if (!grid->isVisibleTo(panel) || !grid->model() || grid->model()->rowCount() == 0)
            continue;
        QWidget* parent = grid->parentWidget();
        const QRect rect = grid->geometry();
        // The room below: down to the next control under the grid, or to the foot of its
        // container.
        int limit = parent->contentsRect().bottom();
        for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != grid && other->isVisibleTo(panel) && other->geometry().top() > rect.bottom() &&
                other->geometry().left() <= rect.right() && rect.left() <= other->geometry().right())
                limit = std::min(limit, other->geometry().top() - 1);
        const int room = limit - rect.bottom();
        int rows = 0, lowest = INT_MAX, tallest = 0;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            rows += grid->rowHeight(r);
            lowest = std::min(lowest, grid->rowHeight(r));
            tallest = std::max(tallest, grid->rowHeight(r));
        }
        if (rows > grid->viewport()->height() && room >= lowest) {
            const bool wraps = tallest >= 2 * grid->fontMetrics().lineSpacing();
            faults.insert(std::string("the grid \"") + grid->toolTip().toStdString() + "\" scrolls its rows" +
                          (wraps ? " (wrapped up to " + std::to_string(tallest) + " pixels)" : std::string()) +
                          " with " + std::to_string(room) + " pixels of its panel empty below it");
        }
    }
}

// A list grid whose rows cut their texts: a text (wrapped where the grid wraps) wider than
// its column or than the grid shows of it, or taller than its row.
void addCutRowFaults(QWidget* panel, std::set<std::string>& faults)
{
    for (QTableView* grid : panel->findChildren<QTableView*>()) {
        if (!grid->isVisibleTo(panel) || !grid->model())
            continue;
        const QAbstractItemModel* model = grid->model();
        // The room an item view keeps on either side of a cell's text.
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        const int shown = grid->viewport()->width();
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                if (grid->isColumnHidden(c) || grid->isRowHidden(r))
                    continue;
                const QModelIndex index = model->index(r, c);
                const QString text = model->data(index, Qt::DisplayRole).toString();
                if (text.isEmpty())
                    continue;
                const QVariant font = model->data(index, Qt::FontRole);
                const QFontMetrics fm(font.isValid() ? font.value<QFont>() : grid->font());
                const int width = grid->columnWidth(c) - 2 * margin;
                const QRect needed = grid->wordWrap()
                                         ? fm.boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, text)
                                         : QRect(0, 0, fm.horizontalAdvance(text), fm.height());
                // Past its column, past its row, or past what the grid shows of the column.
                const bool cut = needed.width() > width || needed.height() > grid->rowHeight(r) ||
                                 grid->columnViewportPosition(c) + margin + needed.width() > shown;
                if (cut)
                    faults.insert(std::string("the grid \"") + grid->toolTip().toStdString() + "\" cuts \"" +
                                  text.toStdString() + "\"");
            }
        }
    }
}

// Calls `look` with each tab of the panel's tab rows shown in turn (a tab row inside a tab
// when that tab is first shown), and comes back to the tabs shown before.
void visitEveryTab(QWidget* panel, std::set<const QTabBar*>& visited, const std::function<void()>& look)
{
    look();
    for (QTabBar* bar : panel->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(panel) || !visited.insert(bar).second)
            continue;
        const int shown = bar->currentIndex();
        for (int i = 0; i < bar->count(); ++i) {
            if (i == shown)
                continue;
            bar->setCurrentIndex(i);
            visitEveryTab(panel, visited, look);
        }
        bar->setCurrentIndex(shown);
    }
}

}  // namespace

// Every caption of every built type's option panel, on every tab, is shown whole: no caption
// is wider than its control or wraps into a control too low for it, no caption runs under
// another control of the panel or stands against the one beside it, no list grid scrolls
// its rows in a panel with room to show them, and no list grid cuts the text of a row.
TEST_F(BuiltTypes, NoPanelCaptionIsClippedOrCovered)
{
    forEachBuiltWindow([&](const WorksheetTypeInfo& type, WorksheetForm& form) {
        QWidget* panel = form.picControlPanel()->widget();
        panel->ensurePolished();
        for (QWidget* w : panel->findChildren<QWidget*>())
            w->ensurePolished();
        std::set<std::string> faults;
        std::set<const QTabBar*> visited;
        int view = 0;
        const QString dir = qEnvironmentVariable("TV_RENDER_DIR");  // to look at the panels while mending them
        visitEveryTab(panel, visited, [&] {
            addCaptionFaults(panel, faults);
            addGridFaults(panel, faults);
            addCutRowFaults(panel, faults);
            if (!dir.isEmpty())
                panel->grab().save(dir + QStringLiteral("/panel_") + type.key + QLatin1Char('_') +
                                   QString::number(view++) + QStringLiteral(".png"));
        });
        for (const std::string& f : faults)
            ADD_FAILURE() << f;
    });
}

// The note beside "Questions Per Row:", at the longest it says either way, stands whole under
// the box: no caption of the panel is cut or crowded, every control stays inside its tab, and
// the controls stand where they stood once the note goes.
TEST_F(BuiltTypes, PerRowNoteStandsWholeAndClearOfEveryCaption)
{
    const QString dir = qEnvironmentVariable("TV_RENDER_DIR");  // to look at the panels with the note
    forEachBuiltWindow([&](const WorksheetTypeInfo& type, WorksheetForm& form) {
        CheckBox* chk = form.chkQuestionsPerRow();
        TextBox* box = form.txtQuestionsPerRow();
        if (!chk || !box)
            return;
        QWidget* panel = form.picControlPanel()->widget();
        QWidget* tab = box->widget()->parentWidget();
        auto places = [&] {
            std::vector<QRect> rects;
            for (QWidget* w : tab->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!w->isHidden() && w != form.perRowNote())
                    rects.push_back(w->geometry());
            return rects;
        };
        {
            const LoadingGuard loading;
            chk->setValue(vbChecked);
        }
        const std::vector<QRect> before = places();
        auto& page = form.WS().Page();
        page.intQuestions = std::max<Integer>(page.intQuestions, 1);
        for (const auto& [asked, laidOut] : {std::pair{9, 1}, std::pair{1, 9}}) {
            SCOPED_TRACE(std::to_string(asked) + " asked, " + std::to_string(laidOut) + " laid out");
            box->setText(QString::number(asked));
            page.intQuestionsPerRow = static_cast<Integer>(laidOut);
            form.ShowPerRowNote();
            const QLabel* note = form.perRowNote();
            ASSERT_TRUE(note && !note->isHidden());
            EXPECT_EQ(note->text(), WorksheetForm::PerRowNoteText(asked, laidOut));
            EXPECT_GE(note->geometry().top(), box->widget()->geometry().bottom())
                << "the note stands under the box's row";
            std::set<std::string> faults;
            std::set<const QTabBar*> visited;
            visitEveryTab(panel, visited, [&] {
                if (!tab->isVisibleTo(panel))
                    return;
                addCaptionFaults(panel, faults);
                for (QWidget* w : tab->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (w->isVisibleTo(panel) && !tab->contentsRect().contains(w->geometry()))
                        faults.insert("a control runs out of its tab to " + std::to_string(w->geometry().bottom()));
                if (!dir.isEmpty())
                    panel->grab().save(dir + QStringLiteral("/panel_note_") + type.key + QLatin1Char('_') +
                                       QString::number(asked) + QStringLiteral(".png"));
            });
            for (const std::string& f : faults)
                ADD_FAILURE() << f;
        }
        page.intQuestionsPerRow = static_cast<Integer>(1);
        box->setText(QStringLiteral("1"));
        form.ShowPerRowNote();
        EXPECT_TRUE(form.perRowNote()->isHidden());
        EXPECT_EQ(places(), before);
    });
}

// A "Questions Per Row:" box of one figure takes the figure typed into it after a click,
// whether it selects its text as it takes the focus or not: one that selects nothing (Ordering
// Numbers, Comparing Numbers) puts the typed figure in the place of the one it holds.
TEST_F(BuiltTypes, OneFigurePerRowBoxTakesTheFigureTypedAfterAClick)
{
    int oneFigureSelectingNothing = 0;
    forEachBuiltWindow([&](const WorksheetTypeInfo&, WorksheetForm& form) {
        CheckBox* chk = form.chkQuestionsPerRow();
        TextBox* box = form.txtQuestionsPerRow();
        if (!chk || !box || box->maxLength() != 1)
            return;
        {
            const LoadingGuard loading;
            chk->setValue(vbChecked);
        }
        QWidget* panel = form.picControlPanel()->widget();
        QWidget* window = panel->window();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        bool typed = false;
        std::set<const QTabBar*> visited;
        visitEveryTab(panel, visited, [&] {
            QLineEdit* edit = box->lineEdit();
            if (typed || !edit->isVisibleTo(panel))
                return;
            typed = true;
            box->setText(QStringLiteral("2"));
            edit->clearFocus();
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
            ASSERT_TRUE(edit->hasFocus());
            if (edit->selectedText().isEmpty())
                ++oneFigureSelectingNothing;
            QTest::keyClicks(edit, QStringLiteral("7"));
            EXPECT_EQ(box->text(), QStringLiteral("7"));
            edit->clearFocus();
        });
        EXPECT_TRUE(typed);
        window->hide();
    });
    EXPECT_GE(oneFigureSelectingNothing, 2);
}

// Every worksheet title in the Worksheet Explorer can be read whole in the main window as it
// opens: a title the tree cuts short shows whole when the mouse rests on it.
TEST_F(BuiltTypes, EveryExplorerTitleReadsWhole)
{
    frmMenu menu;
    menu.setCatalogue(&catalogue);
    menu.explorer()->LoadWorksheetTreeView();
    menu.resize(1024, 768);
    menu.show();
    QApplication::processEvents();
    auto* tree = menu.explorer()->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    tree->expandAll();
    QApplication::processEvents();
    int cut = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
            QTreeWidgetItem* leaf = tree->topLevelItem(i)->child(j);
            tree->scrollToItem(leaf);
            QApplication::processEvents();
            // The room the title has: its row right of the picture, as far as the tree shows.
            const QRect shown = tree->visualItemRect(leaf).intersected(tree->viewport()->rect());
            const int needed = tree->iconSize().width() + tree->fontMetrics().horizontalAdvance(leaf->text(0));
            if (shown.width() >= needed)
                continue;
            ++cut;
            EXPECT_EQ(tv::test::HoverTip(tree->viewport(), shown.center()), leaf->text(0))
                << "the explorer cuts \"" << leaf->text(0).toStdString() << "\"";
        }
    EXPECT_GT(cut, 0);  // the longest titles are wider than the explorer opens
}

// A real click into any box of any built type's panel, on every tab, keeps what the box
// selects as it takes the focus: the count, range and per-row boxes select their number, so
// what the teacher types next replaces it. In the count box a typed "7" is then the count.
TEST_F(BuiltTypes, ClickIntoABoxKeepsWhatItSelectsOnFocus)
{
    forEachBuiltWindow([&](const WorksheetTypeInfo&, WorksheetForm& form) {
        if (CheckBox* perRow = form.chkQuestionsPerRow())
            perRow->setValue(vbChecked);  // its box takes input only while checked
        QWidget* panel = form.picControlPanel()->widget();
        QWidget* window = panel->window();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        int selecting = 0;
        std::set<const QTabBar*> visited;
        visitEveryTab(panel, visited, [&] {
            for (QLineEdit* box : panel->findChildren<QLineEdit*>()) {
                if (!dynamic_cast<FilteredLineEdit*>(box) || !box->isVisibleTo(panel) || !box->isEnabled() ||
                    box->isReadOnly())
                    continue;
                // What the box selects as it takes the focus, from the start of its text.
                box->setFocus(Qt::OtherFocusReason);
                const std::string selected = box->selectedText().toStdString();
                const int start = box->selectionStart();
                box->clearFocus();
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
                ASSERT_TRUE(box->hasFocus());
                EXPECT_EQ(box->selectedText().toStdString(), selected)
                    << "the box \"" << box->toolTip().toStdString() << "\" holding \"" << box->text().toStdString()
                    << "\"";
                EXPECT_EQ(box->selectionStart(), start);
                if (!selected.empty())
                    ++selecting;
                box->clearFocus();
            }
        });
        if (TextBox* count = form.txtQuestions()) {
            EXPECT_GT(selecting, 0);
            QWidget* box = count->widget();
            if (box->isVisibleTo(panel) && box->isEnabled()) {
                count->setText(QString::number(std::min(20, form.maxQuestions())));
                box->clearFocus();
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
                QTest::keyClicks(box, QStringLiteral("7"));
                EXPECT_EQ(count->text(), QString::number(std::min(7, form.maxQuestions())));
            }
        }
        window->hide();
    });
}

// A worksheet file keeps its texts in Windows-1252, and keeps what every text box of a window
// holds: a box that takes letters takes an accent typed after its letter as the one character
// the file has for both, and leaves out a character the file has no place for, naming it.
TEST_F(BuiltTypes, EveryTextBoxTakesOnlyWhatItsFileKeeps)
{
    int lettered = 0;
    forEachBuiltWindow([&](const WorksheetTypeInfo&, WorksheetForm& form) {
        for (Element* e : form.host().elements()) {
            auto* box = dynamic_cast<TextBox*>(e);
            if (!box || !box->takesTyped(QStringLiteral("e")))
                continue;
            SCOPED_TRACE(e->name().toStdString() + "(" + std::to_string(e->index()) + ")");
            EXPECT_FALSE(box->takesTyped(QString::fromUtf8("\u03c0")));
            const LoadingGuard loading;
            const QString before = box->text();
            box->setText(QString());
            box->typeText(QStringLiteral("e"));
            if (box->text() == QLatin1String("e")) {  // (a box whose own rule puts another text is left)
                ++lettered;
                box->typeText(QString::fromUtf8("\u0301\u03c0"));
                EXPECT_EQ(box->text(), QString::fromUtf8("\u00e9"));
            }
            box->setText(before);
        }
    });
    EXPECT_GE(lettered, 4);
    EXPECT_EQ(messages.size(), lettered);
    for (const QString& m : messages)
        EXPECT_EQ(m, QString::fromUtf8("\u03c0 cannot be kept in a worksheet file: it is left out."));
    messages.clear();
}

}  // namespace test_every_panel
