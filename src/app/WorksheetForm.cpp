#include "app/WorksheetForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "app/AppState.h"
#include "app/ErrorReport.h"
#include "app/HeaderFooter.h"
#include "app/Icons.h"
#include "app/Layout.h"
#include "app/MainWindow.h"
#include "app/Numbering.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "app/WorksheetFiles.h"
#include "lib/runtime/Conversions.h"
#include "platform/page/Fonts.h"
#include "platform/controls/PageCanvas.h"
#include "platform/controls/Controls.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {
HelpTopicHandler& helpHandler()
{
    static HelpTopicHandler h;
    return h;
}

// A number read from a box as the classic IsNumeric/CDbl pair reads it, one beyond the double
// range as an infinity of its sign (more figures than any count is more than the most);
// `ok` false when the text is no number.
double numberOf(const QString& text, bool* ok)
{
    const std::optional<double> v = NumberOrInfinity(text);
    *ok = v.has_value();
    return v.value_or(0.0);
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
    InstallEventErrorReport();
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
    m_lblNumber = ElementArray<Label>(&m_host, QStringLiteral("lblNumber"));
    m_lblAnswer = ElementArray<>(&m_host, QStringLiteral("lblAnswer"));
    m_imgAnswerKey1 = ElementArray<Image>(&m_host, QStringLiteral("imgAnswerKey1"));
    m_imgAnswerKey2 = ElementArray<Image>(&m_host, QStringLiteral("imgAnswerKey2"));
    m_lblNotAvailable = ElementArray<Label>(&m_host, QStringLiteral("lblNotAvailable"));
    buildDesignedElements();
    m_pageOwn = {m_lblHdrFtr,
                 m_linHdrFtr,
                 Bind<>(u"picImageContainer"),
                 m_imgAnswerKey1,
                 m_imgAnswerKey2,
                 ElementArray<>(&m_host, QStringLiteral("lblAnswerBank")),
                 ElementArray<>(&m_host, QStringLiteral("linAnswerBank")),
                 ElementArray<>(&m_host, QStringLiteral("picChange")),
                 m_lblNotAvailable};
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
    m_fraTab = Bind<Frame>(u"fraTab");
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
    m_lblHdrFtr = Bind<Label>(u"lblHdrFtr");
    m_linHdrFtr = Bind<Line>(u"linHdrFtr");
    m_picImageContainer = m_host.addAt<PictureBox>(QStringLiteral("picImageContainer"), 0, m_page);
    m_picImageContainer->setVisible(false);
    m_imgPicture = m_host.addAt<Image>(QStringLiteral("imgPicture"), 0, m_picImageContainer);

    m_canvas = new PageCanvas(m_content);
    // A click on the page puts the focus in the window, so F5 to F8 act on it.
    m_canvas->setFocusPolicy(Qt::ClickFocus);
    m_canvas->setPage(&m_host, m_page);
    m_canvas->onLabelClicked = [this](Label* l) { runStep("PageLabelClicked", [&] { PageLabelClicked(l); }); };
}


Frame* WorksheetForm::fraTab(int i) const { return m_fraTab.at(i); }
Label* WorksheetForm::lblHdrFtr(int i) const { return m_lblHdrFtr.at(i); }
Line* WorksheetForm::linHdrFtr(int i) const { return m_linHdrFtr.at(i); }
TextBox* WorksheetForm::txtRange(int i) const { return m_txtRange.at(i); }
OptionButton* WorksheetForm::optNumbering(int i) const { return m_optNumbering.at(i); }
Image* WorksheetForm::imgAnswerKey1() const { return m_imgAnswerKey1.at(0); }
Image* WorksheetForm::imgAnswerKey2() const { return m_imgAnswerKey2.at(0); }

WorksheetPageElements WorksheetForm::PageElements() const
{
    return {.panel = m_panel,
            .toolbar = m_toolbar,
            .tabs = m_tabs,
            .questionCount = m_txtQuestions,
            .page = m_page,
            .headerLabels = m_lblHdrFtr,
            .headerRules = m_linHdrFtr,
            .pictureBox = m_picImageContainer,
            .picture = m_imgPicture,
            .answerKey1 = m_imgAnswerKey1,
            .answerKey2 = m_imgAnswerKey2};
}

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
    // The clicks that the loading steps and the showing of the window raise are not the
    // user's: IsLoading holds until the window's first activation.
    m_loading.emplace(App().IsLoading, true, false);
    // The window's file keeps what its text boxes hold: what is typed into them is held to
    // what a worksheet file can keep (the copies made later take it from their templates).
    // A number box of the options that takes any number of characters takes as many as a file
    // keeps the figures of a number with.
    const auto onPage = [this](const Element& e) {
        for (const Element* c = e.container(); c; c = c->container())
            if (c == m_page)
                return true;
        return false;
    };
    for (Element* e : m_host.elements()) {
        if (e->kind() != ElementKind::TextBox)
            continue;
        auto* box = static_cast<TextBox*>(e);
        box->setKeepsToWorksheetFile(true);
        if (box->maxLength() == 0 && !onPage(*e) && box->takesTyped(QStringLiteral("0")) &&
            !box->takesTyped(QStringLiteral("a")))
            box->setMaxLength(kMostBoxFigures);
    }
    runStep("Form_Load", [&] {
        m_instanceIndex = WorksheetCount(m_type.className);
        makeCurrent();
    });
    WS().General().strWSName = m_type.wsName;
    // Key preview is the application event filter installed at construction.
    if (m_opening)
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
    // The settings as the program writes them: a count from a file never reaches past the
    // question elements.
    runStep("ReadWorksheetSettings", [&] { ReadWorksheetSettings(*this); });
    runStep("SetupForm", [&] { SetupForm(*this); });
    runStep("LoadControls", [&] { LoadControls(); });
    runStep("LoadOpenedSettings", [&] { LoadOpenedSettings(); });
    runStep("PreLayoutHook", [&] { PreLayoutHook(); });
    runStep("RestoreWorksheetControls", [&] { RestoreWorksheetControls(*this); });
    runStep("SetupPicture", [&] { SetupPicture(*this); });
    RestoreLayout();
}

void WorksheetForm::RestoreLayout()
{
    runStep("FinalLayout", [&] { FinalLayout(); });
    runStep("ClearAnswers", [&] { ClearAnswers(); });
}

void WorksheetForm::Form_Activate()
{
    runStep("Form_Activate", [&] { makeCurrent(); });
    runStep("Form_Activate", [&] {
        const SyncingControlsGuard syncing;
        if (auto* boxes = dynamic_cast<WorksheetFontBoxes*>(frmMenu::instance()))
            boxes->showWorksheetFont(WS().Font().strName, GetPrintFontSize(WS().Font().sngSize));
    });
    m_loading.reset();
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
    int keyCode = ke->key();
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
    case Qt::Key_F5:
        f->runStep("HandleWorksheetKeys", [&] { f->picWorksheet()->setVisible(false); });
        f->runStep("HandleWorksheetKeys", [&] { f->Generate(); });
        f->runStep("HandleWorksheetKeys", [&] { f->picWorksheet()->setVisible(true); });
        keyCode = 0;
        break;
    case Qt::Key_F6:
        f->runStep("HandleWorksheetKeys", [&] { f->Answers(); });
        keyCode = 0;
        break;
    case Qt::Key_F7:
        f->runStep("HandleWorksheetKeys", [&] { f->ClearAnswers(); });
        keyCode = 0;
        break;
    case Qt::Key_F8:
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
    if (!ReadyToGenerate())
        return;
    // The page as it stands, for a new one that fits nowhere to give way to.
    const KeptPage kept = keepPage();
    m_refusedPage.reset();
    m_fitsNowhere = false;
    runStep("ReadQuestionCount", [&] { ReadQuestionCount(); });
    runStep("ValidateRanges", [&] { ValidateRanges(); });
    runStep("Generate", [&] { m_page->setVisible(false); });
    runStep("ClearControls", [&] { ClearControls(); });
    runStep("PreLayoutHook", [&] { PreLayoutHook(); });
    runStep("Questions", [&] { Questions(); });
    runStep("FinalLayout", [&] { FinalLayout(); });
    if (m_fitsNowhere) {
        // Printed at any size, text would run past the question area or into the next
        // question: the teacher keeps the page there was and is told what to change. The
        // page refused is kept beside it.
        runStep("Generate", [&] {
            auto refused = std::make_unique<KeptPage>(keepPage());
            putPageBack(kept);
            m_refusedPage = std::move(refused);
        });
        m_fitsNowhere = false;
        MsgBox(FitsNowhereMessage(m_changeLaidOut), vbInformation);
        return;
    }
    ++m_generations;
}

QString WorksheetForm::FitsNowhereMessage(const QString& where)
{
    return QStringLiteral("The questions these options can give do not fit %1, even in the smallest print. "
                          "Please ask for fewer questions, fewer questions per row or smaller numbers, and try "
                          "again.")
        .arg(where.isEmpty() ? QStringLiteral("on the page") : where);
}

bool WorksheetForm::SwapRefusedPage()
{
    if (!m_refusedPage)
        return false;
    KeptPage standing = keepPage();
    putPageBack(*m_refusedPage);
    *m_refusedPage = std::move(standing);
    return true;
}

bool WorksheetForm::LayOutAfterChange(const QString& where, const std::function<void()>& layOut)
{
    const QScopedValueRollback<QString> named(m_changeLaidOut, where);
    m_refusedPage.reset();
    m_fitsNowhere = false;
    layOut();
    // A type that draws a new page for the change has told of a page it refused already
    // (and kept the page there was).
    if (!m_fitsNowhere)
        return true;
    m_fitsNowhere = false;
    MsgBox(FitsNowhereMessage(where), vbInformation);
    return false;
}

WorksheetForm::KeptPage WorksheetForm::keepPage()
{
    KeptPage kept;
    kept.page = WS().Page();
    for (Element* e : m_host.elements())
        if (e->isPageElement())
            kept.elements.push_back({e->name(), e->index(), static_cast<PageElement*>(e)->kept()});
    runStep("KeepOwnPage", [&] { kept.own = KeepOwnPage(); });
    return kept;
}

void WorksheetForm::putPageBack(const KeptPage& kept)
{
    // Elements loaded since the page was kept go again, and elements unloaded since come
    // back; each page element is made what it was.
    std::set<std::pair<QString, int>> keptNames;
    for (const KeptElement& k : kept.elements)
        keptNames.emplace(k.name, k.index);
    std::vector<std::pair<QString, int>> loaded;
    for (const Element* e : m_host.elements())
        if (e->isPageElement() && e->inArray() && !keptNames.count({e->name(), e->index()}))
            loaded.emplace_back(e->name(), e->index());
    for (const auto& [name, index] : loaded)
        m_host.unload(name, index);
    for (const KeptElement& k : kept.elements) {
        Element* e = m_host.find(k.name, k.index);
        if (!e)
            e = m_host.load(k.name, k.index);
        if (e && e->isPageElement())
            static_cast<PageElement*>(e)->restore(*k.copy);
    }
    WS().Page() = kept.page;
    runStep("PutOwnPageBack", [&] { PutOwnPageBack(kept.own); });
    ShowPerRowNote();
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
    for (const ElementArray<>& answers : answerArrays()) {
        const Element* e = answers.at(1);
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

int WorksheetForm::QuestionCountOfOptions()
{
    Integer& count = WS().Page().intQuestions;
    const Integer kept = count;
    runStep("ReadQuestionCount", [&] { ReadQuestionCount(); });
    return std::exchange(count, kept);
}

void WorksheetForm::ReadQuestionCount()
{
    if (TextBox* q = txtQuestions())
        WS().Page().intQuestions = static_cast<Integer>(std::clamp(Val(q->text()), -32768.0, 32767.0));
}

void WorksheetForm::ValidateRanges()
{
    if (txtRange(0)) {
        ValidateTextBoxRange(m_txtRange, 2, 0, 0, 0);
        RangeDefaultsIfNotNumeric(m_txtRange, m_rangeDefaults);
    }
}

void WorksheetForm::RangeDefaultsIfNotNumeric(const ElementArray<TextBox>& boxes, const QStringList& defaults,
                                              int first)
{
    for (int k = 0; k < defaults.size(); ++k) {
        if (TextBox* box = boxes.at(first + k); box && !IsNumeric(box->text()))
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

int WorksheetForm::TypedQuestionsPerRow() const
{
    const TextBox* box = txtQuestionsPerRow();
    return box ? static_cast<int>(std::clamp(Val(box->text().trimmed()), -32768.0, 32767.0)) : 0;
}

int WorksheetForm::GetQuestionsPerRow()
{
    if (ManualQuestionsPerRow()) {
        if (m_opening && m_opening->perRow > 0)
            return m_opening->perRow;
        return TypedQuestionsPerRow();
    }
    return DefaultQuestionsPerRow();
}

TypeLimits WorksheetForm::typeLimits() const
{
    return {maxQuestions(), GetScreenFontSize(m_type.startFontSize), leastQuestions(), txtQuestionsPerRow() != nullptr};
}

void WorksheetForm::questionsChanged(TextBox& box)
{
    // The count box takes 1 to the type's most questions.
    const WholeRange range = QuestionCountRange(typeLimits());
    bool ok = false;
    const double v = numberOf(box.text(), &ok);
    if (!ok || v < 1)
        box.setText(QStringLiteral("1"));
    else if (m_maxQuestions > 0 && v > range.most)
        box.setText(QString::number(range.most));
}

void WorksheetForm::CheckGroupClicked(CheckBox& clicked, const ElementArray<CheckBox>& group)
{
    if (App().IsLoading)
        return;
    for (int i : group.loadedIndexes()) {
        const CheckBox* box = group.at(i);
        if (box && box->value() == vbChecked) {
            runStep("Generate", [&] { Generate(); });
            return;
        }
    }
    // The last checked box stays checked; that counts as a new click, which regenerates.
    clicked.setValue(vbChecked);
}

// ---- The in-place editor ----------------------------------------------------------------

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
    const QString text = txt ? txt->text() : QString();
    if (IsNumeric(text) && mlblSelected) {
        mlblSelected->setCaption(text);
        runStep("ComputeAnswers", [&] { ComputeAnswers(); });
        runStep("FinalLayout", [&] { FinalLayout(); });
    }
    if (PictureBox* pic = picChange())
        pic->setVisible(false);
}


}  // namespace tv
