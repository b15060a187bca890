// The option-panel builders of the worksheet window: the count, range, per-row, answer-line
// and numbering options, the in-place editor, frames, check-box and option-button groups,
// and reading their states.

#include "app/WorksheetForm.h"

#include <QLabel>
#include <algorithm>

#include "app/AppState.h"
#include "lib/runtime/Conversions.h"
#include "platform/controls/Controls.h"
#include "platform/controls/PageCanvas.h"
#include "platform/page/PageElements.h"

namespace tv {

// ---- Building helpers ---------------------------------------------------------------------

TextBox* WorksheetForm::AddQuestionCountBox(const QString& designedText, int maximum, int focusSelection)
{
    // The text is set before onKeyPress and onChange are attached, so putting in the designed text
    // does not run questionsChanged from here. Keep that order when adding to this method.
    m_maxQuestions = maximum;
    auto* box = m_host.addAt<TextBox>(QStringLiteral("txtQuestions"), 0, m_panel);
    m_txtQuestions = box;
    box->move(285, 105, 405, 285);
    box->setText(designedText);
    box->onKeyPress = [](TextBox&, int& k) { DigitsOnly(k); };
    box->onChange = [this](TextBox& b) { questionsChanged(b); };
    // focusSelection is the number of characters selected from the start on focus, so that typing
    // replaces them. With 0 nothing is selected and the caret goes to the front of the text.
    box->onGotFocus = [focusSelection](TextBox& b) {
        b.setSelStart(0);
        b.setSelLength(focusSelection);
    };
    return box;
}

// Builds the low box as index 0 and the high box as index 1, 360 twips apart: their tops are 260
// and 620 inside the frame. The index decides which limit a box holds, so the tips, the captions
// and m_rangeDefaults keep the same low, high order.
void WorksheetForm::AddRangeBoxes(const QString& low, const QString& high, bool allowMinus)
{
    auto* fra = m_host.add<Frame>(QStringLiteral("fraNumbers"), fraTab(0));
    fra->setCaption(QStringLiteral("Range"));
    fra->move(60, 120, 2600, 1000);
    const QString tips[] = {QStringLiteral("Low number range."), QStringLiteral("High number range.")};
    const QString captions[] = {QStringLiteral("Low:"), QStringLiteral("High:")};
    m_rangeDefaults = {low, high};
    for (int i = 0; i < 2; ++i) {
        auto* box = m_host.addAt<TextBox>(QStringLiteral("txtRange"), i, fra);
        box->move(800, 260 + i * 360, 1200, 300);
        box->setText(i == 0 ? low : high);
        box->setToolTipText(tips[i]);
        // The captions are plain labels owned by the frame's child area, not elements of the host,
        // so their twips are converted to pixels by hand. Without a child area the captions are
        // left out, but the boxes are still built.
        if (fra->childArea()) {
            auto* caption = new QLabel(captions[i], fra->childArea());
            caption->setGeometry(twipsToPixels(120, caption), twipsToPixels(260 + i * 360, caption),
                                 twipsToPixels(640, caption), twipsToPixels(300, caption));
        }
        // The filter that lets a minus through is given the box as well as the key; the digits
        // filter needs the key alone.
        if (allowMinus)
            box->onKeyPress = [](TextBox& b, int& k) { RangeKeyFilter(b, k); };
        else
            box->onKeyPress = [](TextBox&, int& k) { DigitsOnly(k); };
        box->onGotFocus = [](TextBox& b) {
            b.setSelStart(0);
            b.setSelLength(12);
        };
    }
    m_txtRange = Bind<TextBox>(u"txtRange");
}

void WorksheetForm::AddQuestionsPerRowOption(const QString& designedText, int top)
{
    auto* chk = m_host.addAt<CheckBox>(QStringLiteral("chkQuestionsPerRow"), 0, fraTab(1));
    m_chkQuestionsPerRow = chk;
    chk->setCaption(QStringLiteral("Questions Per Row:"));
    chk->setToolTipText(QStringLiteral("Uses manual setting for number of questions per row."));
    chk->move(120, top, 2080, 300);
    auto* box = m_host.addAt<TextBox>(QStringLiteral("txtQuestionsPerRow"), 0, fraTab(1));
    m_txtQuestionsPerRow = box;
    box->setText(designedText);
    // The number box starts disabled and the check box's click handler below switches it, so a
    // number can be typed only while the check box is on.
    box->setEnabled(false);
    box->setToolTipText(QStringLiteral("Manual setting for number of questions per row."));
    box->move(2220, top, 420, 300);
    box->onKeyPress = [](TextBox& b, int& k) {
        // DigitsOnly takes k by reference and runs first, so the test below sees the key as the
        // filter left it.
        DigitsOnly(k);
        // A box of one character holding it unselected (a box that selects nothing on focus,
        // or a click that placed the caret): a digit typed into it takes the place of the one
        // it holds, where the box would refuse it.
        if (k >= '0' && k <= '9' && b.maxLength() == 1 && b.text().size() >= 1 && b.selLength() == 0) {
            // With "4" in the box and 7 typed, the whole text becomes the selection, so the 7
            // replaces the 4.
            b.setSelStart(0);
            b.setSelLength(b.text().size());
        }
    };
    // A number above the most the type's page holds takes the most: no row holds more.
    box->onChange = [this](TextBox& b) {
        // The limits are asked for at each change, not captured when the box is built, so they
        // follow the type in use at that moment.
        const WholeRange range = QuestionsPerRowRange(typeLimits());
        // Text that gives no number counts as 0 and is left alone, so the box can be emptied while
        // typing. With a most of 6, typing 9 leaves 6; should setText raise another change, 6 is
        // not above 6 and the handler ends there.
        if (NumberOrInfinity(b.text()).value_or(0) > range.most)
            b.setText(QString::number(range.most));
    };
    chk->onClick = [this](CheckBox& c) {
        // The enabled state follows the check box even while the window loads; only the new
        // generation below is held back during loading.
        if (TextBox* b = txtQuestionsPerRow())
            b->setEnabled(c.value() == vbChecked);
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
}

// Folds the state of the options into one number by feeding each hash into the next, so equal
// states met in the same element order give equal keys. It is a hash: different keys prove a
// difference, while equal keys do not strictly prove sameness.
std::size_t WorksheetForm::OptionsKey() const
{
    const auto& app = App();
    // These settings are read from the application state, not from a control, so the walk over the
    // elements would miss a change in them.
    std::size_t key = qHashMulti(0, app.MinusSign, app.TimesSign, app.DivisionSign,
                                 app.OptionSettings.VertDivisionStyle, app.OptionSettings.HorizDivisionStyle);
    // Visibility and enabled state are not tested: the text of a disabled box counts too, so
    // changing it changes the key.
    for (const Element* e : m_host.elements()) {
        switch (e->kind()) {
        case ElementKind::TextBox:
            key = qHashMulti(key, e->name(), e->index(), static_cast<const TextBox*>(e)->text());
            break;
        case ElementKind::CheckBox:
            key = qHashMulti(key, e->name(), e->index(), static_cast<const CheckBox*>(e)->value());
            break;
        case ElementKind::OptionButton:
            key = qHashMulti(key, e->name(), e->index(), static_cast<const OptionButton*>(e)->value());
            break;
        case ElementKind::ComboBox:
            // Both the index and the text go in, so a change of text that leaves the index as it
            // was still changes the key.
            key = qHashMulti(key, e->name(), e->index(), static_cast<const ComboBox*>(e)->listIndex(),
                             static_cast<const ComboBox*>(e)->text());
            break;
        case ElementKind::ListBox: {
            const auto* list = static_cast<const ListBox*>(e);
            // A list adds its count and the selected flag of each position, not the texts of its
            // items.
            key = qHashMulti(key, e->name(), e->index(), list->listCount());
            for (int i = 0; i < list->listCount(); ++i)
                key = qHashMulti(key, list->selected(i));
            break;
        }
        case ElementKind::TreeView: {
            const auto* tree = static_cast<const TreeView*>(e);
            // Tree nodes are numbered from 1, unlike list items. Each one goes in by its key
            // together with its checked state.
            for (int i = 1; i <= tree->nodeCount(); ++i)
                if (const TreeNode* node = tree->node(i))
                    key = qHashMulti(key, node->key(), node->checked());
            break;
        }
        default:
            break;
        }
    }
    return key;
}

// Gives an empty text when there is nothing to tell: a number below 1, or a layout that did as
// asked. Asked 8 and laid out 5 gives "8 do not fit across: 5 per row"; asked 2 and laid out 4
// gives "2 per row makes rows too low: 4 per row".
QString WorksheetForm::PerRowNoteText(int asked, int laidOut)
{
    if (asked < 1 || laidOut < 1 || asked == laidOut)
        return QString();
    if (laidOut < asked)
        return QStringLiteral("%1 do not fit across: %2 per row").arg(asked).arg(laidOut);
    return QStringLiteral("%1 per row makes rows too low: %2 per row").arg(asked).arg(laidOut);
}

// Compares the typed number with the one on the page, so it has to run after the layout has set
// intQuestionsPerRow. It can be called repeatedly: m_perRowNoteRoom remembers the space already
// made, and controls move only by the difference.
void WorksheetForm::ShowPerRowNote()
{
    CheckBox* chk = chkQuestionsPerRow();
    TextBox* box = txtQuestionsPerRow();
    auto* frame = chk ? dynamic_cast<OptionControl*>(chk->container()) : nullptr;
    QWidget* area = frame ? frame->childArea() : nullptr;
    if (!box || !area)
        return;
    const auto& page = WS().Page();
    // The number the box asks for, as the teacher typed it (whatever a type makes of an
    // unchecked box, and whatever number an opened page keeps from its file).
    const QString text = ManualQuestionsPerRow() && page.intQuestions > 0
                             ? PerRowNoteText(TypedQuestionsPerRow(), page.intQuestionsPerRow)
                             : QString();
    // The label is made only when there is first something to say, and then kept. The child area
    // owns it as its Qt parent.
    if (!m_perRowNote) {
        if (text.isEmpty())
            return;
        m_perRowNote = new QLabel(area);
        m_perRowNote->setWordWrap(true);
        m_perRowNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_perRowNote->setToolTip(box->toolTipText());
    }
    // isHidden tells the label's own flag, whereas isVisible would also be false when a parent is
    // not shown, such as a tab at the back.
    if (m_perRowNote->text() == text && m_perRowNote->isHidden() == text.isEmpty())
        return;
    // The note stands under the box's row, across the tab; what stands below the row on its
    // tab moves down to make room for it, and back when it goes.
    const double rowBottom = std::max(chk->top() + chk->height(), box->top() + box->height());
    const double left = chk->left();
    double room = 0;
    if (!text.isEmpty()) {
        m_perRowNote->setText(text);
        // The width is the tab less the left margin on both sides, but at least up to the right
        // edge of the number box. With the check box at 120 and the box at 2220, 420 wide, that
        // least width is 2520 twips.
        const int px = std::max(area->contentsRect().width() - 2 * twipsToPixels(left, m_perRowNote),
                                twipsToPixels(box->left() + box->width() - left, m_perRowNote));
        // The extra 60 twips are the gap of 20 above the note and 40 below it. A note 400 twips
        // high therefore takes 460.
        room = pixelsToTwips(m_perRowNote->heightForWidth(px), m_perRowNote) + 60;
        m_perRowNote->setGeometry(twipsToPixels(left, m_perRowNote), twipsToPixels(rowBottom + 20, m_perRowNote), px,
                                  m_perRowNote->heightForWidth(px));
    }
    m_perRowNote->setVisible(!text.isEmpty());
    // Only the change in room is applied: going from 460 to 700 moves things down 240, and hiding
    // the note then moves them up 700. Moving by the full room each time would make the controls
    // drift.
    const double shift = room - m_perRowNoteRoom;
    m_perRowNoteRoom = room;
    if (shift == 0)
        return;
    std::vector<QWidget*> moved;
    for (Element* e : m_host.elements()) {
        auto* control = dynamic_cast<OptionControl*>(e);
        // Only controls placed directly in this frame move. Those inside a nested frame have that
        // frame as container and travel with it, so moving them too would shift them twice.
        if (!control || e->container() != frame || e == chk || e == box || e->top() < rowBottom)
            continue;
        e->setTop(e->top() + shift);
        moved.push_back(control->widget());
    }
    // Captions that are no elements of the window (a frame's plain texts) move with them.
    for (QWidget* w : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Widgets already moved as elements are skipped so they do not move twice, and the note
        // itself stays where it was just placed.
        if (w == m_perRowNote || std::find(moved.begin(), moved.end(), w) != moved.end() || !qobject_cast<QLabel*>(w))
            continue;
        if (pixelsToTwips(w->y(), w) >= rowBottom)
            w->move(w->x(), w->y() + twipsToPixels(shift, w));
    }
}

void WorksheetForm::AddAnswerLineOption()
{
    auto* chk = m_host.addAt<CheckBox>(QStringLiteral("chkAnswerLine"), 0, fraTab(1));
    m_chkAnswerLine = chk;
    chk->setCaption(QStringLiteral("Answer Line"));
    chk->setToolTipText(QStringLiteral("Draws an answer line for each question."));
    chk->move(120, 480, 1900, 300);
    // Checked before onClick is attached, so this starting value does not run the handler.
    chk->setValue(vbChecked);
    // Acts at once, also while the window loads (it draws nothing new, it only shows or
    // hides the lines already placed).
    chk->onClick = [this](CheckBox& c) {
        runStep("chkAnswerLine", [&] {
            ShowArrays(answerLineArrays(), WS().Page().intQuestions, c.value() == vbChecked);
        });
    };
}

// The button index is stored as intNumbering: 0 for none, 1 by row, 2 by column. Reordering the
// captions would change what a stored number means.
void WorksheetForm::AddNumberingOptions()
{
    auto* fra = m_host.add<Frame>(QStringLiteral("fraNumbering"), fraTab(1));
    fra->setCaption(QStringLiteral("Numbering"));
    fra->setToolTipText(QStringLiteral("Question numbering format."));
    fra->move(120, 900, 2400, 1200);
    const QString captions[] = {QStringLiteral("No Numbering"), QStringLiteral("By Row"), QStringLiteral("By Column")};
    for (int i = 0; i < 3; ++i) {
        auto* opt = m_host.addAt<OptionButton>(QStringLiteral("optNumbering"), i, fra);
        opt->setCaption(captions[i]);
        opt->setToolTipText(QStringLiteral("Question numbering format."));
        opt->move(120, 260 + i * 300, 2100, 280);
    }
    m_optNumbering = Bind<OptionButton>(u"optNumbering");
    // By Row is selected before the handlers exist, so building the buttons neither writes to the
    // page nor starts a layout.
    optNumbering(1)->setValue(true);
    for (int i = 0; i < 3; ++i) {
        optNumbering(i)->onClick = [this](OptionButton& o) {
            // While controls are being synchronised, a click must not write back to the page or
            // lay it out again.
            if (App().IsSyncingControls)
                return;
            WS().Page().intNumbering = static_cast<Integer>(o.index());
            // Numbering runs only FinalLayout, where the other options here that rework the sheet
            // run Generate.
            runStep("FinalLayout", [&] { FinalLayout(); });
        };
    }
}

void WorksheetForm::AddChangeEditor()
{
    // A small box on the page (page units) with the text box and the check-mark button
    // inside it (twips, 20 to the page unit).
    auto* pic = m_host.add<PictureBox>(QStringLiteral("picChange"), m_page);
    m_picChange = pic;
    pic->setBorderStyle(BorderStyle::FixedSingle);
    // 60 by 15 page units are 1200 by 300 twips, just what the text box (900) and the button (300)
    // fill side by side. Change these sizes together.
    pic->move(0, 0, 60, 15);
    pic->setVisible(false);
    QWidget* area = m_canvas->widgetFor(pic);
    auto* txt = m_host.add<TextBox>(QStringLiteral("txtChange"), pic);
    txt->setText(QStringLiteral("7777777"));
    m_txtChange = txt;
    auto* cmd = m_host.add<CommandButton>(QStringLiteral("cmdChange"), pic);
    m_cmdChange = cmd;
    cmd->setCaption(QStringLiteral("\u2713"));
    // Both widgets are put inside the canvas widget of the picture box, so that they move, show
    // and hide with it.
    for (OptionControl* c : {static_cast<OptionControl*>(txt), static_cast<OptionControl*>(cmd)}) {
        if (area && c->widget())
            c->widget()->setParent(area);
    }
    txt->move(0, 0, 900, 300);
    cmd->move(900, 0, 300, 300);
    // Qt hides a widget when its parent is changed, so both have to be shown again. They still
    // appear only once the picture box itself is made visible.
    txt->setVisible(true);
    cmd->setVisible(true);
    cmd->onClick = [this](CommandButton&) { runStep("cmdChange", [&] { CommitChange(); }); };
}


// ---- Option controls the types share -----------------------------------------------------

Frame* WorksheetForm::AddFrame(const QString& name, Element* container, const QString& caption, int left, int top,
                               int width, int height)
{
    auto* fra = m_host.add<Frame>(name, container);
    fra->setCaption(caption);
    fra->move(left, top, width, height);
    return fra;
}

CheckBox* WorksheetForm::AddGenerateCheckBox(const QString& name, int index, Element* container,
                                             const QString& caption, const QString& tip, int left, int top,
                                             int width, int height)
{
    auto* chk = m_host.addAt<CheckBox>(name, index, container);
    chk->setCaption(caption);
    chk->setToolTipText(tip);
    chk->move(left, top, width, height);
    chk->onClick = [this](CheckBox&) {
        // Values set while the window loads do not each start a generation.
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
    return chk;
}

// The boxes get the indexes first, first + 1 and so on, and fill the frame line by line. With 5
// captions, 3 per line and a frame 2640 wide, the step is 800, and the fifth box (k = 4) stands at
// left 920, top 560. A perLine of 0 puts them all on one line.
ElementArray<CheckBox> WorksheetForm::AddCheckGroup(const QString& name, int first, Frame* frame,
                                                   const QStringList& captions, const QString& tip, int checkedIndex,
                                                   int perLine)
{
    const int count = static_cast<int>(captions.size());
    // The lower bound of 1 keeps the division below from dividing by zero when there are no
    // captions.
    const int across = perLine > 0 ? perLine : std::max(count, 1);
    const int step = static_cast<int>((frame->width() - 240) / across);
    for (int k = 0; k < count; ++k) {
        auto* chk = m_host.addAt<CheckBox>(name, first + k, frame);
        chk->setCaption(captions[k]);
        chk->setToolTipText(tip);
        chk->move(120 + (k % across) * step, 260 + (k / across) * 300, step, 280);
        // checkedIndex is a control index, not a position: with first = 1, the value 1 checks the
        // first box. An index outside the group checks none.
        if (first + k == checkedIndex)
            chk->setValue(vbChecked);
    }
    const ElementArray<CheckBox> group = Bind<CheckBox>(name);
    // The handler holds its own copy of group, because the local one is gone once this method
    // returns. The handlers come after the starting check, so that check does not run them.
    for (int k = 0; k < count; ++k)
        group[first + k].onClick = [this, group](CheckBox& clicked) { CheckGroupClicked(clicked, group); };
    AddToCheckGroups(group, frame->caption());
    return group;
}

// Stacks the buttons 300 twips apart and pushes later ones down by what longer captions needed. If
// button 0 needs 200 more, button 1 stands at 760 instead of 560. The frame grows by the total,
// which is returned so the caller can make room below it.
int WorksheetForm::AddOptionGroup(const QString& name, Frame* frame, const QStringList& captions,
                                  const QStringList& tips, int selected)
{
    int extra = 0;
    for (int i = 0; i < captions.size(); ++i) {
        auto* opt = m_host.addAt<OptionButton>(name, i, frame);
        opt->setCaption(captions[i]);
        // value(i) gives an empty tip when there are fewer tips than captions, where indexing
        // would run past the end.
        opt->setToolTipText(tips.value(i));
        opt->move(120, 260 + i * 300 + extra, static_cast<int>(frame->width()) - 240, 280);
        extra += FitCaptionHeight(*opt, 280);
        opt->setValue(i == selected);
        opt->onClick = [this](OptionButton&) {
            if (!App().IsLoading)
                runStep("Generate", [&] { Generate(); });
        };
    }
    frame->setHeight(frame->height() + extra);
    return extra;
}

// A missing box counts as unchecked, and so does any state other than vbChecked.
bool WorksheetForm::IsChecked(const ElementArray<CheckBox>& boxes, int index)
{
    const CheckBox* chk = boxes.at(index);
    return chk && chk->value() == vbChecked;
}

bool WorksheetForm::IsSelected(const ElementArray<OptionButton>& options, int index)
{
    const OptionButton* opt = options.at(index);
    return opt && opt->value();
}

// Position i of the result belongs to box index i, counted from 0. For a group with only boxes 1
// and 2, of which 2 is checked, a count of 3 gives 0, 0, 1. A negative count gives an empty list.
std::vector<int> WorksheetForm::CheckStates(const ElementArray<CheckBox>& boxes, int count)
{
    std::vector<int> states(static_cast<std::size_t>(std::max(count, 0)), 0);
    for (int i = 0; i < count; ++i)
        states[static_cast<std::size_t>(i)] = IsChecked(boxes, i) ? 1 : 0;
    return states;
}

void WorksheetForm::ReadRangeLimits(const QString& lowFallback, const QString& highFallback)
{
    // The fallbacks are the caller's pair, not the designed texts kept in m_rangeDefaults.
    RangeDefaultsIfNotNumeric(m_txtRange, {lowFallback, highFallback});
}

// Drops the fraction first and then limits the result: "3.7" within 1 to 5 gives 3, and "7.8"
// gives 5. The text must be one CDbl can convert, and least must not exceed most, as std::clamp
// requires.
double WorksheetForm::WholeNumberWithin(const QString& number, double least, double most)
{
    return std::clamp(Int(CDbl(number)), least, most);
}

// Makes the box show the number really used: "12.5" within 1 to 10 returns 10 and rewrites the
// box. The values are compared, not the texts, so "007" stays as typed when 7 is allowed. The box
// must exist and hold a number.
double WorksheetForm::UsedWholeNumber(TextBox* box, double least, double most)
{
    const double used = WholeNumberWithin(box->text(), least, most);
    if (used != CDbl(box->text()))
        box->setText(NumberText(used));
    return used;
}


}  // namespace tv
