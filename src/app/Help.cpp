/*
 * Shows a help bundle, made of a contents file and a folder of HTML pages, in one window that is
 * reused. A display call on the shared help object checks the file, makes or reuses the window,
 * picks a pane and brings the window forward. Building the window reads the contents file once
 * into the tree and the sorted index, while page texts are read from disk when they are shown or
 * searched. Tree, lists and page links all end in showTopic, which takes topics in the "html\page"
 * form that the contents reader produces.
 */
#include "app/Help.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "app/AppState.h"
#include "app/Icons.h"
#include "app/MainCommands.h"
#include "app/WorksheetForm.h"
#include "lib/FileDisk.h"
#include "platform/controls/MessageBox.h"

namespace tv {

namespace {
// A QPointer becomes null by itself when the window is destroyed, whether by closing or along with
// its owner, so a null here means that no help window exists.
QPointer<frmHelp> g_helpWindow;

QString normalisedTopic(const QString& topicUrl)
{
    QString t = topicUrl;
    t.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return t;
}

// A page that cannot be opened and a page with nothing in it both come back as an empty string;
// showTopic treats the two alike.
QString readPage(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Going through a QTextDocument drops tags and decodes entities, so a search matches what the
// reader sees and not the markup.
QString plainTextOf(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// Takes the first matching meta tag, with name before content and both values in double quotes.
// The content "one; two;" gives "one" and "two", since empty parts are dropped and blanks trimmed.
QStringList keywordsOf(const QString& html)
{
    static const QRegularExpression re(
        QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    const auto m = re.match(html);
    if (m.hasMatch())
        for (const QString& k : m.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!k.trimmed().isEmpty())
                out << k.trimmed();
    return out;
}
}  // namespace

// ---- Contents file ---------------------------------------------------------------------------

std::vector<HelpContentsEntry> ReadHelpContents(const QString& helpFile)
{
    std::vector<HelpContentsEntry> out;
    QFile f(helpFile);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        // Only blanks count as indent, and an odd one rounds down: three blanks give level 1. The
        // line "  Angles|Angles.htm" becomes level 1, title "Angles", page "html\Angles.htm".
        int blanks = 0;
        while (blanks < line.size() && line.at(blanks) == QLatin1Char(' '))
            ++blanks;
        HelpContentsEntry e;
        e.level = blanks / 2;
        const QString body = line.mid(blanks).trimmed();
        const qsizetype bar = body.indexOf(QLatin1Char('|'));
        // The first bar ends the title, so a title never holds one. The "title|topic" entries
        // built later rely on this when they are split again.
        e.title = bar < 0 ? body : body.left(bar).trimmed();
        if (bar >= 0)
            e.page = QStringLiteral("html\\") + body.mid(bar + 1).trimmed();
        out.push_back(e);
    }
    return out;
}

// With the help file /app/Tvale.chm, the topic "html\Angles.htm" gives /app/help/html/Angles.htm.
QString HelpPagePath(const QString& helpFile, const QString& topicUrl)
{
    return QFileInfo(helpFile).absoluteDir().filePath(QStringLiteral("help/") + normalisedTopic(topicUrl));
}

// ---- Help object -----------------------------------------------------------------------------

bool clsHTMLHelp::EnsureFileExists(QString& fileName)
{
    if (!fileName.contains(QLatin1Char('\\')) && !fileName.contains(QLatin1Char('/'))) {
        // No help registrations exist on this platform: a bare name lives in the program folder.
        fileName = ProgramFolder() + QLatin1Char('/') + fileName;
    }
    // A folder of that name does not count as the file.
    if (QFileInfo(fileName).isFile())
        return true;
    MsgBox(QStringLiteral("The file ") + fileName + QStringLiteral(" does not exist.") + QLatin1Char('\n') +
               QStringLiteral("Please make sure the correct path and file name have been specified."),
           vbExclamation, QString::fromLatin1(kHelpBoxTitle));
    return false;
}

void clsHTMLHelp::display(Pane pane, QWidget* caller)
{
    if (CHMFile.right(3).compare(QStringLiteral("chm"), Qt::CaseInsensitive) != 0)
        MsgBox(CHMFile + QStringLiteral(" is not a valid HTML Help file."), vbExclamation,
               QString::fromLatin1(kHelpBoxTitle));
    // This also writes the completed path back into CHMFile, which has to happen before the
    // comparison below, because the window keeps the full name it was made with.
    if (!EnsureFileExists(CHMFile))
        return;
    QWidget* owner = HHShowOnTop ? caller : nullptr;
    // A window open on the same file is kept, with its current page and the owner it was created
    // with; another help file needs a new window, as the contents and index are loaded only on
    // construction.
    if (!g_helpWindow || g_helpWindow->helpFile() != CHMFile) {
        delete g_helpWindow.data();
        g_helpWindow = new frmHelp(CHMFile, owner);
    }
    switch (pane) {
    case Pane::Contents:
        g_helpWindow->showContents();
        break;
    case Pane::Topic:
        g_helpWindow->showTopic(HHTopicURL);
        break;
    case Pane::Index:
        g_helpWindow->showIndex();
        break;
    case Pane::Search:
        g_helpWindow->showSearch();
        break;
    }
    // For a window that is already open, show() changes nothing; raise and activate are what bring
    // it in front of the others.
    g_helpWindow->show();
    g_helpWindow->raise();
    g_helpWindow->activateWindow();
}

void clsHTMLHelp::HHDisplayContents(QWidget* caller) { display(Pane::Contents, caller); }
void clsHTMLHelp::HHDisplayTopicURL(QWidget* caller) { display(Pane::Topic, caller); }
void clsHTMLHelp::HHDisplayIndex(QWidget* caller) { display(Pane::Index, caller); }
void clsHTMLHelp::HHDisplaySearch(QWidget* caller) { display(Pane::Search, caller); }

// Made on first use and kept until the program ends. Callers share its fields, so a topic set by
// one stays until another replaces it.
clsHTMLHelp& HelpObject()
{
    static clsHTMLHelp help;
    return help;
}

void InstallHelpService()
{
    // Contents comes first to select that tab; the topic call then changes only the page, so the
    // contents tab stays in front with the requested page selected in its tree, if listed there.
    setHelpTopicHandler([](const QString& topicUrl) {
        clsHTMLHelp& help = HelpObject();
        help.HHTopicURL = topicUrl;
        help.HHDisplayContents(nullptr);
        help.HHDisplayTopicURL(nullptr);
    });
}

frmHelp* HelpWindow() { return g_helpWindow.data(); }

// ---- Help window -----------------------------------------------------------------------------

frmHelp::frmHelp(const QString& helpFile, QWidget* owner)
    : QWidget(owner, Qt::Window), m_helpFile(helpFile)
{
    setObjectName(QStringLiteral("frmHelp"));
    // Closing destroys the window and clears the global pointer, so the next display call builds a
    // fresh one and reads the contents file again.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Dodarorevav Tallyvale 3 Help"));
    setWindowIcon(ProgramIcon(QStringLiteral("help"), 20));

    m_tabs = new QTabWidget;
    m_tree = new QTreeWidget;
    m_tree->setHeaderHidden(true);
    m_tabs->addTab(m_tree, QStringLiteral("Contents"));

    auto* indexPane = new QWidget;
    auto* il = new QVBoxLayout(indexPane);
    il->addWidget(new QLabel(QStringLiteral("Type in the keyword to find:")));
    m_indexBox = new QLineEdit;
    il->addWidget(m_indexBox);
    m_indexList = new QListWidget;
    il->addWidget(m_indexList, 1);
    m_tabs->addTab(indexPane, QStringLiteral("Index"));

    auto* searchPane = new QWidget;
    auto* sl = new QVBoxLayout(searchPane);
    sl->addWidget(new QLabel(QStringLiteral("Type in the word(s) to search for:")));
    auto* row = new QHBoxLayout;
    m_searchBox = new QLineEdit;
    auto* go = new QPushButton(QStringLiteral("&List Topics"));
    row->addWidget(m_searchBox, 1);
    row->addWidget(go);
    sl->addLayout(row);
    m_searchList = new QListWidget;
    sl->addWidget(m_searchList, 1);
    m_tabs->addTab(searchPane, QStringLiteral("Search"));

    m_browser = new QTextBrowser;
    // The browser must not follow links itself: it would bypass showTopic, leaving the current
    // topic and the tree selection behind. Clicks still arrive through anchorClicked.
    m_browser->setOpenLinks(false);

    auto* split = new QSplitter;
    split->addWidget(m_tabs);
    split->addWidget(m_browser);
    // Only the page side grows when the window is widened.
    split->setStretchFactor(1, 1);
    split->setSizes({260, 560});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);
    resize(880, 620);

    // Needs the tree and the index list to exist already, since it fills both.
    loadContents();

    // Books carry an empty page, so selecting one leaves the shown page as it is.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && !item->data(0, Qt::UserRole).toString().isEmpty())
            showTopic(item->data(0, Qt::UserRole).toString());
    });
    connect(m_indexBox, &QLineEdit::textChanged, this, &frmHelp::filterIndex);
    auto openFromList = [this](QListWidgetItem* item) {
        if (item)
            showTopic(item->data(Qt::UserRole).toString());
    };
    connect(m_indexList, &QListWidget::itemActivated, this, openFromList);
    connect(m_indexList, &QListWidget::itemClicked, this, openFromList);
    connect(m_searchList, &QListWidget::itemActivated, this, openFromList);
    connect(m_searchList, &QListWidget::itemClicked, this, openFromList);
    connect(go, &QPushButton::clicked, this, &frmHelp::runSearch);
    connect(m_searchBox, &QLineEdit::returnPressed, this, &frmHelp::runSearch);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // The prefix covers both http and https. For other links only the last path part counts:
        // "../html/Angles.htm" becomes "html\Angles.htm", the form the tree items hold.
        if (url.scheme().startsWith(QStringLiteral("http"))) {
            StartDoc(url.toString());
            return;
        }
        // Links between pages are plain file names of the same folder.
        showTopic(QStringLiteral("html\\") + url.path().section(QLatin1Char('/'), -1));
    });
}

void frmHelp::loadContents()
{
    m_contents = ReadHelpContents(m_helpFile);
    // The chain of open ancestors, one item per level, ending with the item added last.
    std::vector<QTreeWidgetItem*> parents;
    std::map<QString, QString> titles;
    for (const HelpContentsEntry& e : m_contents) {
        auto* item = new QTreeWidgetItem(QStringList{e.title});
        item->setData(0, Qt::UserRole, e.page);
        item->setIcon(0, QIcon(IconPixmap(e.page.isEmpty() ? QStringLiteral("folder-closed") : QStringLiteral("leaf"), 16)));
        // An entry can be at most one level below the one before it, so a jump from level 0 to
        // level 3 is taken as level 1. For levels 0, 1, 1 with A, B, C the chain goes from A, B
        // back to A, then C joins it as B's sibling.
        const int level = std::min<int>(e.level, static_cast<int>(parents.size()));
        parents.resize(static_cast<size_t>(level));
        if (parents.empty())
            m_tree->addTopLevelItem(item);
        else
            parents.back()->addChild(item);
        parents.push_back(item);
        if (e.page.isEmpty())
            continue;
        titles[e.page] = e.title;
        const QString html = readPage(HelpPagePath(m_helpFile, e.page));
        // The title itself serves as a keyword, so a page without a keywords tag can still be
        // found in the index.
        m_index << e.title + QLatin1Char('|') + e.page;
        for (const QString& k : keywordsOf(html))
            m_index << k + QLatin1Char('|') + e.page;
    }
    // Drops a keyword that repeats its own page's title. The same keyword on two pages stays as
    // two rows, because the entries differ after the bar.
    m_index.removeDuplicates();
    std::sort(m_index.begin(), m_index.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    filterIndex(QString());
}

// Matches the start of the keyword, ignoring case: "an" keeps "Angles" but not "Triangles". An
// empty text lists the whole index.
void frmHelp::filterIndex(const QString& text)
{
    m_indexList->clear();
    for (const QString& entry : m_index) {
        const QString keyword = entry.section(QLatin1Char('|'), 0, 0);
        if (!text.isEmpty() && !keyword.startsWith(text, Qt::CaseInsensitive))
            continue;
        auto* item = new QListWidgetItem(keyword, m_indexList);
        item->setData(Qt::UserRole, entry.section(QLatin1Char('|'), 1));
    }
}

// Words match anywhere in the text and in any order, also inside longer words, so "angle" finds
// "triangles". Every listed page is read and parsed anew on each search, and a page that cannot be
// read has no text and never matches.
QStringList frmHelp::search(const QString& words) const
{
    const QStringList wanted = words.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList found;
    if (wanted.isEmpty())
        return found;
    for (const HelpContentsEntry& e : m_contents) {
        if (e.page.isEmpty())
            continue;
        const QString text = plainTextOf(readPage(HelpPagePath(m_helpFile, e.page)));
        const bool all = std::all_of(wanted.begin(), wanted.end(),
                                     [&](const QString& w) { return text.contains(w, Qt::CaseInsensitive); });
        if (all)
            found << e.title + QLatin1Char('|') + e.page;
    }
    found.removeDuplicates();
    return found;
}

void frmHelp::runSearch()
{
    m_searchList->clear();
    const QStringList found = search(m_searchBox->text());
    for (const QString& entry : found) {
        auto* item = new QListWidgetItem(entry.section(QLatin1Char('|'), 0, 0), m_searchList);
        item->setData(Qt::UserRole, entry.section(QLatin1Char('|'), 1));
    }
    if (found.isEmpty())
        new QListWidgetItem(QStringLiteral("No topics found."), m_searchList);
}

void frmHelp::showContents()
{
    m_tabs->setCurrentIndex(0);
    // Opens the first page of the contents only while no topic has been shown yet, so coming back
    // to this tab keeps the page being read.
    if (m_topic.isEmpty() && !m_contents.empty()) {
        for (const HelpContentsEntry& e : m_contents)
            if (!e.page.isEmpty()) {
                showTopic(e.page);
                break;
            }
    }
}

void frmHelp::showIndex()
{
    m_tabs->setCurrentIndex(1);
    m_indexBox->setFocus();
}

void frmHelp::showSearch()
{
    m_tabs->setCurrentIndex(2);
    m_searchBox->setFocus();
}

void frmHelp::showTopic(const QString& topicUrl)
{
    // Set before the page is read, so currentTopic also names a topic whose page turns out to be
    // missing.
    m_topic = topicUrl;
    const QString path = HelpPagePath(m_helpFile, topicUrl);
    const QString html = readPage(path);
    if (html.isEmpty()) {
        m_browser->setHtml(QStringLiteral("<h2>Page not found</h2><p>The help page <b>%1</b> is not part of "
                                          "this help.</p>")
                               .arg(normalisedTopic(topicUrl).section(QLatin1Char('/'), -1).toHtmlEscaped()));
        return;
    }
    // Has to come before setHtml: the browser gets bare text without an address, and finds the
    // page's pictures and style sheets by relative name through this folder.
    m_browser->setSearchPaths({QFileInfo(path).absolutePath()});
    m_browser->setHtml(html);
    // Select the page in the contents without re-entering showTopic.
    const QSignalBlocker block(m_tree);
    // The text must equal the contents entry exactly, backslash included. The first match is
    // selected, and a page that is not listed leaves the selection alone.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == topicUrl) {
            m_tree->setCurrentItem(*it);
            m_tree->scrollToItem(*it);
            break;
        }
    }
}

}  // namespace tv
