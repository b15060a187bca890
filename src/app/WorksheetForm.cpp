#include "app/WorksheetForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "app/AppState.h"
#include "app/Icons.h"
#include "app/MainWindow.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "lib/runtime/Conversions.h"
#include "platform/page/Fonts.h"
#include "platform/controls/PageCanvas.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {
HelpTopicHandler& helpHandler()
{
    static HelpTopicHandler h;
    return h;
}

constexpr int vbKeyF5 = 116;
constexpr int vbKeyF6 = 117;
constexpr int vbKeyF7 = 118;
constexpr int vbKeyF8 = 119;

// A number read from a box as the classic IsNumeric/CDbl pair reads it; `ok` false when
// the text is no number.
double numberOf(const QString& text, bool* ok)
{
    *ok = IsNumeric(text);
    return *ok ? CDbl(text) : 0.0;
}

// Pictures of the worksheet toolbar's four buttons (drawings in the program's icons folder).
const ImageList& toolbarImages()
{
    static ImageList images = [] {
        ImageList list;
        list.add(QStringLiteral("Generate"), IconPixmap(QStringLiteral("generate"), 20));
        list.add(QStringLiteral("Answers"), IconPixmap(QStringLiteral("answers"), 20));
        list.add(QStringLiteral("ClearAnswers"), IconPixmap(QStringLiteral("clearanswers"), 20));
        list.add(QStringLiteral("Help"), IconPixmap(QStringLiteral("help"), 20));
        return list;
    }();
    return images;
}
}  // namespace

HelpTopicHandler setHelpTopicHandler(HelpTopicHandler handler)
{
    HelpTopicHandler old = std::move(helpHandler());
    helpHandler() = std::move(handler);
    return old;
}

void ShowHelpTopic(const QString& topic)
{
    App().HelpTopic = topic;
    if (helpHandler())
        helpHandler()(QStringLiteral("html\\") + topic);
}

// ---- Construction -------------------------------------------------------------------------

WorksheetForm::WorksheetForm(const WorksheetTypeInfo& type, QWidget* parent) : QWidget(parent), m_type(type)
{
    // The option panel and the page stand on one surface inside a scroll area: a window
    // smaller than its page (a tall paper on a small screen, a window sized down by the
    // teacher) scrolls instead of cutting the page off.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrWorksheet"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("picWindowArea"));
    m_scroll->setWidget(m_content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    m_host.setWindowWidget(m_content);
    buildDesignedElements();
    qApp->installEventFilter(this);
}

WorksheetForm::~WorksheetForm()
{
    if (qApp)
        qApp->removeEventFilter(this);
    delete m_canvas;  // the canvas watches the host; it goes before the elements
    m_canvas = nullptr;
}

QSize WorksheetForm::contentSize() const
{
    // The size set for the paper holds the panel and the whole sheet of paper; before the
    // set-up, the panel and the page as they stand.
    if (m_contentSize.isValid() && !m_contentSize.isEmpty())
        return m_contentSize;
    QRect r;
    if (m_panel && m_panel->widget())
        r = r.united(m_panel->widget()->geometry());
    if (m_canvas)
        r = r.united(m_canvas->geometry());
    return r.isEmpty() ? QSize(1, 1) : QSize(r.right() + 1, r.bottom() + 1);
}

void WorksheetForm::setWindowAreaSize(QSize size)
{
    m_contentSize = size;
    syncContentSize();
}

void WorksheetForm::syncContentSize()
{
    if (m_content && m_content->size() != contentSize())
        m_content->resize(contentSize());
}

QSize WorksheetForm::sizeHint() const { return contentSize(); }

clsWorkSheetSettings& WorksheetForm::WS()
{
    if (!m_ws)
        m_ws = std::make_unique<clsWorkSheetSettings>();
    return *m_ws;
}

void WorksheetForm::buildDesignedElements()
{
    // Option panel at the left; sizes are in twips inside it.
    m_panel = m_host.add<ControlPanelBox>(QStringLiteral("picControlPanel"), nullptr);
    m_panel->move(-15, 0, 2925, 7920);

    m_toolbar = m_host.add<Toolbar>(QStringLiteral("tbWorksheet"), m_panel);
    m_toolbar->setImageList(&toolbarImages());
    m_toolbar->setFlat(true);
    m_toolbar->setButtonSize(18, 18);
    for (const char* key : {"Generate", "Answers", "ClearAnswers", "Help"}) {
        const QString k = QString::fromLatin1(key);
        m_toolbar->addButton(k, QString(), tbrDefault, k);
    }
    m_toolbar->move(960, 30, 1875, 420);
    m_toolbar->onButtonClick = [this](Toolbar&, ToolbarButton& b) {
        const QString key = b.key();
        runStep("tbWorksheet_ButtonClick", [&] { tbWorksheet_ButtonClick(key); });
    };

    m_tabs = m_host.add<TabControl>(QStringLiteral("tabControls"), m_panel, 2);
    m_tabs->setTabCaption(0, QStringLiteral("Settings"));
    m_tabs->setTabCaption(1, QStringLiteral("Options"));
    m_tabs->move(-15, 585, 2915, 7920 - 585);
    for (int i = 0; i < 2; ++i) {
        auto* f = m_host.addAt<Frame>(QStringLiteral("fraTab"), i, m_tabs);
        m_tabs->placeOnTab(f, i);
        f->move(60, m_tabs->tabHeight() + 60, 2795, 7920 - 585 - m_tabs->tabHeight() - 120);
        f->setEnabled(i == 0);
    }
    m_tabs->onClick = [this](TabControl& tabs, int) {
        // Controls on hidden tabs take no input.
        for (int i = 0; i < tabs.tabs(); ++i) {
            if (Frame* f = fraTab(i))
                f->setEnabled(i == tabs.tab());
        }
    };

    // The page and its header and footer templates.
    m_page = m_host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
    m_page->setBackColor(kVbWhite);
    m_page->move(145.5, 0, 310.5, 396);
    m_host.addAt<Label>(QStringLiteral("lblHdrFtr"), 0, m_page)->setVisible(false);
    m_host.addAt<Line>(QStringLiteral("linHdrFtr"), 0, m_page)->setVisible(false);
    auto* pic = m_host.addAt<PictureBox>(QStringLiteral("picImageContainer"), 0, m_page);
    pic->setVisible(false);
    m_host.addAt<Image>(QStringLiteral("imgPicture"), 0, pic);

    m_canvas = new PageCanvas(m_content);
    // A click on the page puts the focus in the window, so F5 to F8 act on it.
    m_canvas->setFocusPolicy(Qt::ClickFocus);
    m_canvas->setPage(&m_host, m_page);
    m_canvas->onLabelClicked = [this](Label* l) { runStep("PageLabelClicked", [&] { PageLabelClicked(l); }); };
}

Frame* WorksheetForm::fraTab(int i) const { return m_host.get<Frame>(QStringLiteral("fraTab"), i); }
Label* WorksheetForm::lblHdrFtr(int i) const { return m_host.get<Label>(QStringLiteral("lblHdrFtr"), i); }
Line* WorksheetForm::linHdrFtr(int i) const { return m_host.get<Line>(QStringLiteral("linHdrFtr"), i); }
PictureBox* WorksheetForm::picImageContainer() const
{
    return m_host.get<PictureBox>(QStringLiteral("picImageContainer"), 0);
}
Image* WorksheetForm::imgPicture() const { return m_host.get<Image>(QStringLiteral("imgPicture"), 0); }
Image* WorksheetForm::imgAnswerKey1() const { return m_host.get<Image>(QStringLiteral("imgAnswerKey1")); }
Image* WorksheetForm::imgAnswerKey2() const { return m_host.get<Image>(QStringLiteral("imgAnswerKey2")); }
TextBox* WorksheetForm::txtQuestions() const { return m_host.get<TextBox>(QStringLiteral("txtQuestions"), 0); }
TextBox* WorksheetForm::txtRange(int i) const { return m_host.get<TextBox>(QStringLiteral("txtRange"), i); }
CheckBox* WorksheetForm::chkQuestionsPerRow() const
{
    return m_host.get<CheckBox>(QStringLiteral("chkQuestionsPerRow"), 0);
}
TextBox* WorksheetForm::txtQuestionsPerRow() const
{
    return m_host.get<TextBox>(QStringLiteral("txtQuestionsPerRow"), 0);
}
CheckBox* WorksheetForm::chkAnswerLine() const { return m_host.get<CheckBox>(QStringLiteral("chkAnswerLine"), 0); }
OptionButton* WorksheetForm::optNumbering(int i) const
{
    return m_host.get<OptionButton>(QStringLiteral("optNumbering"), i);
}
PictureBox* WorksheetForm::picChange() const { return m_host.get<PictureBox>(QStringLiteral("picChange")); }
TextBox* WorksheetForm::txtChange() const { return m_host.get<TextBox>(QStringLiteral("txtChange")); }
CommandButton* WorksheetForm::cmdChange() const { return m_host.get<CommandButton>(QStringLiteral("cmdChange")); }

// ---- Guarded steps ------------------------------------------------------------------------

void WorksheetForm::runStep(const char* name, const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        m_failedSteps << QString::fromLatin1(name);
        qWarning("%s: step %s failed: %s", qPrintable(m_type.className), name, e.what());
    } catch (...) {
        m_failedSteps << QString::fromLatin1(name);
        qWarning("%s: step %s failed", qPrintable(m_type.className), name);
    }
}

// ---- Life cycle ---------------------------------------------------------------------------

void WorksheetForm::makeCurrent()
{
    // The window at this window's slot of its type's list (the window itself when it was
    // made outside the catalogue).
    const auto& list = WorksheetInstances(m_type.className);
    WorksheetForm* me = m_instanceIndex > 0 && m_instanceIndex < static_cast<int>(list.size())
                            ? list[static_cast<size_t>(m_instanceIndex)].data()
                            : nullptr;
    App().CurrentWorksheetForm = me ? me : this;
}

void WorksheetForm::Form_Load()
{
    App().IsLoading = true;
    runStep("Form_Load", [&] {
        m_instanceIndex = WorksheetCount(m_type.className);
        makeCurrent();
    });
    WS().General().strWSName = m_type.wsName;
    // Key preview is the application event filter installed at construction.
    if (App().IsOpeningFile)
        LoadSavedWorksheet();
    else
        LoadWorksheet();
}

void WorksheetForm::LoadWorksheet()
{
    runStep("GetScreenFontSize", [&] { WS().Font().sngSize = GetScreenFontSize(m_type.startFontSize); });
    runStep("ReadQuestionCount", [&] { ReadQuestionCount(); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("LoadControls", [&] { LoadControls(); });
    runStep("QueryRegistryWorksheet", [&] {
        WorksheetForm* cur = App().CurrentWorksheetForm.data();
        QueryRegistryWorksheet(*this, (cur ? cur : this)->WS().General().strWSName);
    });
    runStep("SetupHdrFtr", [&] { SetupHdrFtr(*this); });
    runStep("LoadWorksheetSettings", [&] { LoadWorksheetSettings(); });
    runStep("ApplyFontSettings", [&] { ApplyFontSettings(*this); });
    runStep("ApplyLineSettings", [&] { ApplyLineSettings(*this); });
    runStep("PreLayoutHook", [&] { PreLayoutHook(); });
    runStep("Questions", [&] { Questions(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void WorksheetForm::LoadSavedWorksheet()
{
    runStep("ReadWorksheetSettings", [&] { ReadWorksheetSettings(*this); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("LoadControls", [&] { LoadControls(); });
    runStep("PreLayoutHook", [&] { PreLayoutHook(); });
    runStep("RestoreWorksheetControls", [&] { RestoreWorksheetControls(*this); });
    runStep("SetupPicture", [&] { SetupPicture(*this); });
    runStep("FinalLayout", [&] { FinalLayout(); });
    runStep("ClearAnswers", [&] { ClearAnswers(); });
}

void WorksheetForm::Form_Activate()
{
    runStep("Form_Activate", [&] { makeCurrent(); });
    runStep("Form_Activate", [&] {
        App().IsSyncingControls = true;
        struct Reset {
            ~Reset() { App().IsSyncingControls = false; }
        } reset;
        if (auto* boxes = dynamic_cast<WorksheetFontBoxes*>(frmMenu::instance()))
            boxes->showWorksheetFont(WS().Font().strName, GetPrintFontSize(WS().Font().sngSize));
    });
    App().IsLoading = false;
    runStep("Form_Activate", [&] {
        if (m_panel && m_panel->widget())
            m_panel->setFocus();
    });
}

void WorksheetForm::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    App().CurrentWorksheetForm = this;
    runStep("SaveWorksheetRegistry", [&] { SaveWorksheetRegistry(*this, WS().General().strWSName); });
}

void WorksheetForm::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void WorksheetForm::Form_KeyUp(int& keyCode) { HandleWorksheetKeys(keyCode); }

bool WorksheetForm::eventFilter(QObject* watched, QEvent* event)
{
    // The surface follows the panel and the page as they are sized for the paper.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && watched &&
        (watched == m_canvas || (m_panel && watched == m_panel->widget()))) {
        syncContentSize();
        return false;
    }
    if (event->type() != QEvent::KeyRelease || !hasKeyHandler())
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || (w != this && !isAncestorOf(w)))
        return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    if (ke->isAutoRepeat() || ke->key() < Qt::Key_F5 || ke->key() > Qt::Key_F8)
        return false;
    int keyCode = vbKeyF5 + (ke->key() - Qt::Key_F5);
    Form_KeyUp(keyCode);
    // The window has seen the key; it goes no further, so no parent sees it twice.
    return true;
}

void HandleWorksheetKeys(int& keyCode)
{
    WorksheetForm* f = App().CurrentWorksheetForm.data();
    if (!f)
        return;
    switch (keyCode) {
    case vbKeyF5:
        f->runStep("HandleWorksheetKeys", [&] { f->picWorksheet()->setVisible(false); });
        f->runStep("HandleWorksheetKeys", [&] { f->Generate(); });
        f->runStep("HandleWorksheetKeys", [&] { f->picWorksheet()->setVisible(true); });
        keyCode = 0;
        break;
    case vbKeyF6:
        f->runStep("HandleWorksheetKeys", [&] { f->Answers(); });
        keyCode = 0;
        break;
    case vbKeyF7:
        f->runStep("HandleWorksheetKeys", [&] { f->ClearAnswers(); });
        keyCode = 0;
        break;
    case vbKeyF8:
        f->runStep("HandleWorksheetKeys", [&] {
            ToolbarButton* b = f->tbWorksheet() ? f->tbWorksheet()->button(4) : nullptr;
            if (b)
                f->tbWorksheet_ButtonClick(b->key());
        });
        break;
    default:
        break;
    }
}

// ---- Public operations --------------------------------------------------------------------

void WorksheetForm::Generate()
{
    runStep("ReadQuestionCount", [&] { ReadQuestionCount(); });
    runStep("ValidateRanges", [&] { ValidateRanges(); });
    runStep("Generate", [&] { m_page->setVisible(false); });
    runStep("ClearControls", [&] { ClearControls(); });
    runStep("PreLayoutHook", [&] { PreLayoutHook(); });
    runStep("Questions", [&] { Questions(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void WorksheetForm::Answers()
{
    runStep("ComputeAnswers", [&] { ComputeAnswers(); });
    runStep("Answers", [&] { ShowArrays(answerArrays(), WS().Page().intQuestions, true); });
    runStep("Answers", [&] { AnswersExtra(); });
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, true); });
}

void WorksheetForm::ClearAnswers()
{
    if (answersHideChangeBox()) {
        runStep("ClearAnswers", [&] {
            if (PictureBox* p = picChange())
                p->setVisible(false);
        });
    }
    runStep("ClearAnswers", [&] { ShowArrays(answerArrays(), WS().Page().intQuestions, false); });
    runStep("ClearAnswers", [&] { ClearAnswersExtra(); });
    runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, false); });
}

void WorksheetForm::KeepAnswerKeyMarkWithAnswers()
{
    const Image* key1 = imgAnswerKey1();
    const Image* key2 = imgAnswerKey2();
    if (!(key1 && key1->visible()) && !(key2 && key2->visible()))
        return;
    for (const QString& name : answerArrays()) {
        const Element* e = m_host.find(name, 1);
        if (e && !e->visible()) {
            runStep("ShowAnswerKeyImage", [&] { ShowAnswerKeyImage(*this, false); });
            return;
        }
    }
}

void WorksheetForm::AdjustLayout()
{
    runStep("AdjustLayout", [&] { m_page->setVisible(false); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void WorksheetForm::FinalLayout()
{
    auto& page = WS().Page();
    runStep("FinalLayout", [&] { page.intQuestionsPerRow = static_cast<Integer>(GetQuestionsPerRow()); });
    runStep("FinalLayout", [&] { page.intRowsPerPage = static_cast<Integer>(GetRowCount(page.intQuestions, page.intQuestionsPerRow)); });
    runStep("FinalLayout", [&] { m_page->setVisible(true); });
}

void WorksheetForm::ReloadWorksheet()
{
    runStep("ReloadWorksheet", [&] { m_page->setVisible(false); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("SetupHdrFtr", [&] { SetupHdrFtr(*this); });
    runStep("PreLayoutHook", [&] { PreLayoutHook(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
}

void WorksheetForm::tbWorksheet_ButtonClick(const QString& buttonKey)
{
    if (buttonKey == QLatin1String("Generate")) {
        QApplication::processEvents();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Generate();
        QApplication::restoreOverrideCursor();
    } else if (buttonKey == QLatin1String("Answers")) {
        Answers();
    } else if (buttonKey == QLatin1String("ClearAnswers")) {
        ClearAnswers();
    } else if (buttonKey == QLatin1String("Help")) {
        ShowHelpTopic(m_type.helpTopic);
    }
}

// ---- Shared steps -------------------------------------------------------------------------

void WorksheetForm::ReadQuestionCount()
{
    if (TextBox* q = txtQuestions())
        WS().Page().intQuestions = static_cast<Integer>(std::clamp(Val(q->text()), -32768.0, 32767.0));
}

void WorksheetForm::ValidateRanges()
{
    if (txtRange(0)) {
        ValidateTextBoxRange(*this, QStringLiteral("txtRange"), 2, 0, 0, 0);
        RangeDefaultsIfNotNumeric(QStringLiteral("txtRange"), m_rangeDefaults);
    }
}

void WorksheetForm::RangeDefaultsIfNotNumeric(const QString& arrayName, const QStringList& defaults, int first)
{
    for (int k = 0; k < defaults.size(); ++k) {
        if (TextBox* box = m_host.get<TextBox>(arrayName, first + k); box && !IsNumeric(box->text()))
            box->setText(defaults[k]);
    }
}

bool WorksheetForm::ManualQuestionsPerRow() const
{
    CheckBox* chk = chkQuestionsPerRow();
    TextBox* box = txtQuestionsPerRow();
    return chk && box && chk->value() == vbChecked && !box->text().trimmed().isEmpty() &&
           Val(box->text().trimmed()) != 0;
}

int WorksheetForm::GetQuestionsPerRow()
{
    if (ManualQuestionsPerRow())
        return static_cast<int>(std::clamp(Val(txtQuestionsPerRow()->text().trimmed()), -32768.0, 32767.0));
    return DefaultQuestionsPerRow();
}

void WorksheetForm::questionsChanged(TextBox& box)
{
    bool ok = false;
    const double v = numberOf(box.text(), &ok);
    if (!ok || v < 1)
        box.setText(QStringLiteral("1"));
    else if (m_maxQuestions > 0 && v > m_maxQuestions)
        box.setText(QString::number(m_maxQuestions));
}

void WorksheetForm::CheckGroupClicked(CheckBox& clicked, const QString& arrayName)
{
    if (App().IsLoading)
        return;
    for (int i : m_host.loadedIndexes(arrayName)) {
        auto* box = m_host.get<CheckBox>(arrayName, i);
        if (box && box->value() == vbChecked) {
            runStep("Generate", [&] { Generate(); });
            return;
        }
    }
    // The last checked box stays checked; that counts as a new click, which regenerates.
    clicked.setValue(vbChecked);
}

// ---- Building helpers ---------------------------------------------------------------------

TextBox* WorksheetForm::AddQuestionCountBox(const QString& designedText, int maximum, int focusSelection)
{
    m_maxQuestions = maximum;
    auto* box = m_host.addAt<TextBox>(QStringLiteral("txtQuestions"), 0, m_panel);
    box->move(285, 105, 405, 285);
    box->setText(designedText);
    box->onKeyPress = [](TextBox&, int& k) { DigitsOnly(k); };
    box->onChange = [this](TextBox& b) { questionsChanged(b); };
    box->onGotFocus = [focusSelection](TextBox& b) {
        b.setSelStart(0);
        b.setSelLength(focusSelection);
    };
    return box;
}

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
        if (fra->childArea()) {
            auto* caption = new QLabel(captions[i], fra->childArea());
            caption->setGeometry(twipsToPixels(120, caption), twipsToPixels(260 + i * 360, caption),
                                 twipsToPixels(640, caption), twipsToPixels(300, caption));
        }
        if (allowMinus)
            box->onKeyPress = [](TextBox& b, int& k) { RangeKeyFilter(b, k); };
        else
            box->onKeyPress = [](TextBox&, int& k) { DigitsOnly(k); };
        box->onGotFocus = [](TextBox& b) {
            b.setSelStart(0);
            b.setSelLength(12);
        };
    }
}

void WorksheetForm::AddQuestionsPerRowOption(const QString& designedText)
{
    auto* chk = m_host.addAt<CheckBox>(QStringLiteral("chkQuestionsPerRow"), 0, fraTab(1));
    chk->setCaption(QStringLiteral("Questions Per Row:"));
    chk->setToolTipText(QStringLiteral("Uses manual setting for number of questions per row."));
    chk->move(120, 120, 2080, 300);
    auto* box = m_host.addAt<TextBox>(QStringLiteral("txtQuestionsPerRow"), 0, fraTab(1));
    box->setText(designedText);
    box->setEnabled(false);
    box->setToolTipText(QStringLiteral("Manual setting for number of questions per row."));
    box->move(2220, 120, 420, 300);
    box->onKeyPress = [](TextBox&, int& k) { DigitsOnly(k); };
    chk->onClick = [this](CheckBox& c) {
        if (TextBox* b = txtQuestionsPerRow())
            b->setEnabled(c.value() == vbChecked);
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
}

void WorksheetForm::AddAnswerLineOption()
{
    auto* chk = m_host.addAt<CheckBox>(QStringLiteral("chkAnswerLine"), 0, fraTab(1));
    chk->setCaption(QStringLiteral("Answer Line"));
    chk->setToolTipText(QStringLiteral("Draws an answer line for each question."));
    chk->move(120, 480, 1900, 300);
    chk->setValue(vbChecked);
    // Acts at once, also while the window loads (it draws nothing new, it only shows or
    // hides the lines already placed).
    chk->onClick = [this](CheckBox& c) {
        runStep("chkAnswerLine", [&] {
            ShowArrays({QStringLiteral("ALine")}, WS().Page().intQuestions, c.value() == vbChecked);
        });
    };
}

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
    optNumbering(1)->setValue(true);
    for (int i = 0; i < 3; ++i) {
        optNumbering(i)->onClick = [this](OptionButton& o) {
            if (App().IsSyncingControls)
                return;
            WS().Page().intNumbering = static_cast<Integer>(o.index());
            runStep("FinalLayout", [&] { FinalLayout(); });
        };
    }
}

void WorksheetForm::AddChangeEditor()
{
    // A small box on the page (page units) with the text box and the check-mark button
    // inside it (twips, 20 to the page unit).
    auto* pic = m_host.add<PictureBox>(QStringLiteral("picChange"), m_page);
    pic->setBorderStyle(BorderStyle::FixedSingle);
    pic->move(0, 0, 60, 15);
    pic->setVisible(false);
    QWidget* area = m_canvas->widgetFor(pic);
    auto* txt = m_host.add<TextBox>(QStringLiteral("txtChange"), pic);
    txt->setText(QStringLiteral("7777777"));
    auto* cmd = m_host.add<CommandButton>(QStringLiteral("cmdChange"), pic);
    cmd->setCaption(QStringLiteral("\u2713"));
    for (OptionControl* c : {static_cast<OptionControl*>(txt), static_cast<OptionControl*>(cmd)}) {
        if (area && c->widget())
            c->widget()->setParent(area);
    }
    txt->move(0, 0, 900, 300);
    cmd->move(900, 0, 300, 300);
    txt->setVisible(true);
    cmd->setVisible(true);
    cmd->onClick = [this](CommandButton&) { runStep("cmdChange", [&] { CommitChange(); }); };
}

void WorksheetForm::ShowChangeBox(Label* label, int maxLength)
{
    PictureBox* pic = picChange();
    TextBox* txt = txtChange();
    if (!label || !pic || !txt)
        return;
    mlblSelected = label;
    pic->setTop(label->top() - pic->height() - 0.75);
    pic->setLeft(label->left() + label->width() / 2 - pic->width() / 2);
    pic->setVisible(true);
    txt->setMaxLength(maxLength);
    txt->setText(label->caption());
    txt->setVisible(true);
    txt->setFocus();
    txt->setSelStart(0);
    txt->setSelLength(9);
}

void ShowChangeBox(Label* label, int maxLength)
{
    if (WorksheetForm* f = App().CurrentWorksheetForm.data())
        f->ShowChangeBox(label, maxLength);
}

void WorksheetForm::CommitChange()
{
    TextBox* txt = txtChange();
    bool ok = false;
    const QString text = txt ? txt->text() : QString();
    numberOf(text, &ok);
    if (ok && mlblSelected) {
        mlblSelected->setCaption(text);
        runStep("ComputeAnswers", [&] { ComputeAnswers(); });
        runStep("FinalLayout", [&] { FinalLayout(); });
    }
    if (PictureBox* pic = picChange())
        pic->setVisible(false);
}

Label* WorksheetForm::AddPageLabel(const QString& name, int index, const QString& caption)
{
    Label* l = index > 0 ? m_host.addAt<Label>(name, index, m_page) : m_host.add<Label>(name, m_page);
    l->setAutoSize(true);
    l->setCaption(caption);
    l->setVisible(false);
    return l;
}

Line* WorksheetForm::AddPageLine(const QString& name, int index)
{
    Line* l = index > 0 ? m_host.addAt<Line>(name, index, m_page) : m_host.add<Line>(name, m_page);
    l->setVisible(false);
    return l;
}

void WorksheetForm::LoadArrays(const QStringList& names, int maximum)
{
    // Array by array within each index, as the files list them.
    for (int i = 2; i <= maximum; ++i) {
        for (const auto& n : names)
            m_host.load(n, i);
    }
}

void WorksheetForm::ShowArrays(const QStringList& names, int count, bool show)
{
    for (int i = 1; i <= count; ++i) {
        for (const auto& n : names) {
            if (Element* e = m_host.find(n, i))
                e->setVisible(show);
        }
    }
}

void WorksheetForm::ShowNotAvailableNotice()
{
    auto& page = WS().Page();
    auto* note = m_host.get<Label>(QStringLiteral("lblNotAvailable"));
    if (!note) {
        note = m_host.add<Label>(QStringLiteral("lblNotAvailable"), m_page);
        note->setWordWrap(true);
        note->setAutoSize(true);
    }
    PageFont f = note->font();
    f.name = QStringLiteral("Arial");
    f.size = 8.25;
    note->setFont(f);
    note->setWidth(page.sngWrkSpcWidth > 0 ? page.sngWrkSpcWidth : 270);
    note->setCaption(m_type.title + QStringLiteral(": the questions of this worksheet are not available yet."));
    note->move(page.sngWrkSpcLeft > 0 ? page.sngWrkSpcLeft : 18, page.sngWrkSpcTop > 0 ? page.sngWrkSpcTop : 18);
    note->setVisible(true);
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
        if (!App().IsLoading)
            runStep("Generate", [&] { Generate(); });
    };
    return chk;
}

void WorksheetForm::AddCheckGroup(const QString& name, int first, Frame* frame, const QStringList& captions,
                                  const QString& tip, int checkedIndex, int perLine)
{
    const int count = static_cast<int>(captions.size());
    const int across = perLine > 0 ? perLine : std::max(count, 1);
    const int step = static_cast<int>((frame->width() - 240) / across);
    for (int k = 0; k < count; ++k) {
        auto* chk = m_host.addAt<CheckBox>(name, first + k, frame);
        chk->setCaption(captions[k]);
        chk->setToolTipText(tip);
        chk->move(120 + (k % across) * step, 260 + (k / across) * 300, step, 280);
        if (first + k == checkedIndex)
            chk->setValue(vbChecked);
    }
    for (int k = 0; k < count; ++k) {
        m_host.get<CheckBox>(name, first + k)->onClick = [this, name](CheckBox& clicked) {
            CheckGroupClicked(clicked, name);
        };
    }
}

void WorksheetForm::AddOptionGroup(const QString& name, Frame* frame, const QStringList& captions,
                                   const QStringList& tips, int selected)
{
    for (int i = 0; i < captions.size(); ++i) {
        auto* opt = m_host.addAt<OptionButton>(name, i, frame);
        opt->setCaption(captions[i]);
        opt->setToolTipText(tips.value(i));
        opt->move(120, 260 + i * 300, static_cast<int>(frame->width()) - 240, 280);
        opt->setValue(i == selected);
        opt->onClick = [this](OptionButton&) {
            if (!App().IsLoading)
                runStep("Generate", [&] { Generate(); });
        };
    }
}

bool WorksheetForm::IsChecked(const QString& name, int index) const
{
    auto* chk = m_host.get<CheckBox>(name, index);
    return chk && chk->value() == vbChecked;
}

bool WorksheetForm::IsSelected(const QString& name, int index) const
{
    auto* opt = m_host.get<OptionButton>(name, index);
    return opt && opt->value();
}

std::vector<int> WorksheetForm::CheckStates(const QString& name, int count) const
{
    std::vector<int> states(static_cast<std::size_t>(std::max(count, 0)), 0);
    for (int i = 0; i < count; ++i)
        states[static_cast<std::size_t>(i)] = IsChecked(name, i) ? 1 : 0;
    return states;
}

void WorksheetForm::ReadRangeLimits(const QString& lowFallback, const QString& highFallback)
{
    RangeDefaultsIfNotNumeric(QStringLiteral("txtRange"), {lowFallback, highFallback});
}

// ---- Layout steps the types share ---------------------------------------------------------

void WorksheetForm::SetQuestionAreaHeight(bool answerBank, const QString& answerArray)
{
    auto& page = WS().Page();
    if (answerBank) {
        SetupAnswerBank(m_host, page, answerArray, page.intQuestions);
        if (auto* rule = m_host.get<Line>(QStringLiteral("linAnswerBank"), 1))
            page.sngWrkSpcHeight = static_cast<Single>(rule->y1() - page.sngWrkSpcTop);
    } else {
        page.sngWrkSpcHeight = page.sngPaperHeight - page.sngWrkSpcTop - page.sngBMargin - 24;
    }
}

void WorksheetForm::WrapWithin(Label* label, double room, const QString& fitsTag)
{
    if (label->width() > room) {
        label->setWordWrap(true);
        label->setWidth(room);
        SetTagValue(label, QStringLiteral("WrapText"), QStringLiteral("True"));
    } else if (!fitsTag.isEmpty() || !GetTagValue(label, QStringLiteral("WrapText")).isEmpty()) {
        SetTagValue(label, QStringLiteral("WrapText"), fitsTag);
    }
}

void WorksheetForm::ArrangeQuestionGrid()
{
    auto& page = WS().Page();
    page.intQuestionsPerRow = static_cast<Integer>(m_perRowOverride > 0 ? m_perRowOverride : GetQuestionsPerRow());
    page.intRowsPerPage = static_cast<Integer>(GetRowCount(page.intQuestions, page.intQuestionsPerRow));
    m_page->cls();
    ArrangeQuestionNumbers(m_host, m_page, QStringLiteral("lblNumber"), page.intQuestions, page.intQuestionsPerRow,
                           page.intNumbering, page.sngWrkSpcLeft, page.sngWrkSpcTop, page.sngWrkSpcWidth,
                           page.sngWrkSpcHeight, page.intRowsPerPage, WS().Font().lngColor);
}

// ---- Keeping questions apart ---------------------------------------------------------------

namespace {

// A box grown by its parts; empty until the first part.
struct Extent {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    void add(double left, double top, double right, double bottom)
    {
        if (!any) {
            l = left, t = top, r = right, b = bottom;
            any = true;
            return;
        }
        l = std::min(l, left), t = std::min(t, top), r = std::max(r, right), b = std::max(b, bottom);
    }
    QRectF rect() const { return any ? QRectF(l, t, r - l, b - t) : QRectF(); }
};

}  // namespace

// The circle drawn around a question's number label, when the label shows one.
struct NumberCircle {
    bool any = false;
    double x = 0, y = 0, r = 0;
};

static NumberCircle numberCircle(const Element* number)
{
    if (!number || !number->visible() || GetTagValue(number, QStringLiteral("Draw")) != QLatin1String("Circle"))
        return {};
    const double r = GetTagValue(number, QStringLiteral("Radius")).toDouble();
    if (!(r > 0))
        return {};
    return {true, number->left() + number->width() / 2, number->top() + number->height() / 2, r};
}

// What an element covers on the page. A number drawn as a circle spans the circle across:
// its figures lie inside the ring, while the box of a wide number such as 100 is a little
// wider (the grid sets the ring, not the box, against the area's left edge). Up and down
// it keeps its box: the grid stands the numbers at the area's top with their rings
// reaching a little above it, and the ring is kept clear of the other questions apart.
static void addElement(Extent& box, const Element* e)
{
    const double top = e->top(), bottom = e->top() + e->height();
    const NumberCircle circle = e->name() == QLatin1String("lblNumber") ? numberCircle(e) : NumberCircle{};
    if (circle.any)
        box.add(circle.x - circle.r, top, circle.x + circle.r, bottom);
    else
        box.add(e->left(), top, e->left() + e->width(), bottom);
}

// The box around the question's elements.
static Extent questionExtent(const std::vector<std::pair<Element*, bool>>& row)
{
    Extent box;
    for (const auto& [e, answer] : row) {
        if (e->visible() || answer)
            addElement(box, e);
    }
    return box;
}

// True when the box comes nearer to the circle than `clearance`.
static bool circleMeets(const NumberCircle& c, const Extent& box, double clearance)
{
    if (!c.any || !box.any)
        return false;
    const double dx = c.x - std::clamp(c.x, box.l, box.r);
    const double dy = c.y - std::clamp(c.y, box.t, box.b);
    const double reach = c.r + clearance;
    return dx * dx + dy * dy < reach * reach;
}

WorksheetForm::QuestionParts WorksheetForm::questionParts(const QStringList& arrays) const
{
    const QStringList answers = fitAnswerArrays();
    std::vector<bool> answer;
    for (const QString& name : arrays)
        answer.push_back(answers.contains(name));
    const int n = const_cast<WorksheetForm*>(this)->WS().Page().intQuestions;
    QuestionParts parts(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        auto& row = parts[static_cast<std::size_t>(i - 1)];
        for (qsizetype k = 0; k < arrays.size(); ++k)
            if (Element* e = m_host.find(arrays[k], i))
                row.emplace_back(e, answer[static_cast<std::size_t>(k)]);
    }
    return parts;
}

QRectF WorksheetForm::QuestionBounds(const QStringList& arrays, int i) const
{
    const QStringList answers = fitAnswerArrays();
    std::vector<std::pair<Element*, bool>> row;
    for (const QString& name : arrays)
        if (Element* e = m_host.find(name, i))
            row.emplace_back(e, answers.contains(name));
    Extent box = questionExtent(row);
    const NumberCircle circle = numberCircle(m_host.find(QStringLiteral("lblNumber"), i));
    if (box.any && circle.any)
        box.add(circle.x - circle.r, circle.y - circle.r, circle.x + circle.r, circle.y + circle.r);
    return box.rect();
}

bool WorksheetForm::QuestionsFit(const QStringList& arrays) const { return partsFit(questionParts(arrays), true); }

bool WorksheetForm::partsFit(const QuestionParts& parts, bool circles) const
{
    const clsPage& page = const_cast<WorksheetForm*>(this)->WS().Page();
    const double slack = 0.01;
    const double left = page.sngWrkSpcLeft - slack, top = page.sngWrkSpcTop - slack;
    const double right = page.sngWrkSpcLeft + page.sngWrkSpcWidth + slack;
    const double bottom = page.sngWrkSpcTop + page.sngWrkSpcHeight + slack;
    std::vector<Extent> boxes;
    std::vector<NumberCircle> rings;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Extent box = questionExtent(parts[i]);
        if (box.any && (box.l < left || box.t < top || box.r > right || box.b > bottom))
            return false;
        boxes.push_back(box);
        if (circles)
            rings.push_back(numberCircle(m_host.find(QStringLiteral("lblNumber"), static_cast<int>(i) + 1)));
    }
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        const Extent& p = boxes[a];
        if (!p.any)
            continue;
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const Extent& q = boxes[b];
            if (q.any && p.l < q.r - slack && q.l < p.r - slack && p.t < q.b - slack && q.t < p.b - slack)
                return false;
        }
        // A question's elements keep clear of every other question's number circle, by the
        // room rows keep between them (a figure touching the ring reads as part of it).
        for (std::size_t c = 0; c < rings.size(); ++c) {
            if (c == a || !circleMeets(rings[c], p, kRowGap))
                continue;
            for (const auto& [e, answer] : parts[a]) {
                if (!e->visible() && !answer)
                    continue;
                Extent part;
                addElement(part, e);
                if (circleMeets(rings[c], part, kRowGap))
                    return false;
            }
        }
    }
    return true;
}

void WorksheetForm::SpaceRowsByHeight(const QStringList& arrays) { spaceRows(questionParts(arrays)); }

void WorksheetForm::spaceRows(const QuestionParts& parts)
{
    auto& page = WS().Page();
    const int n = std::min(static_cast<int>(page.intQuestions), static_cast<int>(parts.size()));
    const int perRow = page.intQuestionsPerRow;
    const int rows = page.intRowsPerPage;
    if (perRow < 1 || rows < 2 || n < 1)
        return;
    auto row = [&](int i) -> const std::vector<std::pair<Element*, bool>>& { return parts[static_cast<std::size_t>(i - 1)]; };
    // Each row's number top and how far its questions reach above and below it.
    std::vector<double> rowTop(static_cast<std::size_t>(rows), 0), above(rowTop), below(rowTop);
    for (int r = 0; r < rows; ++r) {
        const auto k = static_cast<std::size_t>(r);
        const Element* number = m_host.find(QStringLiteral("lblNumber"), r * perRow + 1);
        if (!number)
            return;
        rowTop[k] = number->top();
        for (int i = r * perRow + 1; i <= std::min(n, (r + 1) * perRow); ++i) {
            Extent box = questionExtent(row(i));
            const NumberCircle circle = numberCircle(m_host.find(QStringLiteral("lblNumber"), i));
            if (box.any && circle.any)
                box.add(circle.x - circle.r, circle.y - circle.r, circle.x + circle.r, circle.y + circle.r);
            if (!box.any)
                continue;
            above[k] = std::min(above[k], box.t - rowTop[k]);
            below[k] = std::max(below[k], box.b - rowTop[k]);
        }
    }
    // Rows packed, then the room left over shared out after each row. A first row whose
    // questions reach above its numbers (a fraction's numerator) comes down far enough to
    // keep them inside the question area.
    const double firstTop = std::max(rowTop[0], page.sngWrkSpcTop - above[0]);
    double packedBottom = firstTop + below[0];
    for (int r = 1; r < rows; ++r)
        packedBottom += below[static_cast<std::size_t>(r)] - above[static_cast<std::size_t>(r)];
    const double spare = page.sngWrkSpcTop + page.sngWrkSpcHeight - packedBottom;
    double gap = spare / rows;
    if (gap < kRowGap)
        gap = std::max(kRowGap, spare / (rows - 1));
    double y = firstTop;
    for (int r = 0; r < rows; ++r) {
        const auto k = static_cast<std::size_t>(r);
        if (r > 0)
            y += below[k - 1] + gap - above[k];
        const double dy = y - rowTop[k];
        if (dy == 0)
            continue;
        for (int i = r * perRow + 1; i <= std::min(n, (r + 1) * perRow); ++i) {
            for (const auto& [e, answer] : row(i)) {
                if (auto* line = dynamic_cast<Line*>(e))
                    line->setPoints(line->x1(), line->y1() + dy, line->x2(), line->y2() + dy);
                else
                    e->setTop(e->top() + dy);
            }
        }
    }
    m_page->cls();
    SetupQuestionNumbers(m_host, m_page, QStringLiteral("lblNumber"), page.intQuestions, perRow, page.intNumbering,
                         WS().Font().lngColor);
}

std::vector<Label*> WorksheetForm::ArrayLabels(const QStringList& arrays) const
{
    std::vector<Label*> labels;
    for (const QString& name : arrays)
        for (int i : m_host.loadedIndexes(name))
            if (auto* l = m_host.get<Label>(name, i))
                labels.push_back(l);
    return labels;
}

bool WorksheetForm::FitBySize(const std::vector<Label*>& labels, const std::function<bool()>& fits)
{
    const std::vector<double> sizes = FittingFontSizes(WS().Font().sngSize);
    for (double size : sizes) {
        for (Label* l : labels)
            if (l->fontSize() != size)
                l->setFontSize(size);
        if (fits())
            return true;
    }
    return false;
}

bool WorksheetForm::LayoutToFit(const QStringList& arrays, const QStringList& sizedArrays,
                                const QStringList& sizedLabels, bool widen, const std::function<void()>& place)
{
    const int n = WS().Page().intQuestions;
    const std::vector<double> sizes = FittingFontSizes(WS().Font().sngSize);
    std::vector<Label*> sized = ArrayLabels(sizedArrays);
    for (const QString& name : sizedLabels)
        if (auto* l = m_host.get<Label>(name))
            sized.push_back(l);
    auto setSize = [&](double size) {
        for (Label* l : sized)
            if (l->fontSize() != size)
                l->setFontSize(size);
    };
    m_perRowOverride = 0;
    const int base = GetQuestionsPerRow();
    const int most = std::min(n, 9);
    // The question elements are looked up once the questions are first placed.
    QuestionParts parts;
    bool looked = false;
    bool circles = true;
    auto attempt = [&](int perRow) {
        m_perRowOverride = perRow == base ? 0 : perRow;
        place();
        if (!looked) {
            parts = questionParts(arrays);
            looked = true;
        }
        if (partsFit(parts, circles))
            return true;
        spaceRows(parts);
        return partsFit(parts, circles);
    };
    bool fits = false;
    // Kept clear of the other questions' number circles first; when no layout does, the
    // first that keeps the questions themselves apart.
    for (int pass = 0; pass < 2 && !fits; ++pass) {
        circles = pass == 0;
        for (std::size_t k = 0; k < sizes.size() && !fits; ++k) {
            setSize(sizes[k]);
            fits = attempt(base);
            for (int q = base + 1; widen && !fits && q <= most; ++q)
                fits = attempt(q);
        }
        // Last, the number per row nearest the first one: fewer (too wide a row), then more.
        for (int q = std::min(base, most + 1) - 1; !fits && q >= 1; --q)
            fits = attempt(q);
        for (int q = base + 1; !widen && !fits && q <= most; ++q)
            fits = attempt(q);
    }
    if (!fits)
        attempt(base);
    m_perRowOverride = 0;
    return fits;
}

}  // namespace tv
