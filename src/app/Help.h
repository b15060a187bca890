#pragma once
// Help: the program-wide help object and the help window.
//
// The help file (App().HelpFile, "Tvale.chm" in the program folder) is the table of contents
// of the help bundle: one line per entry, indented by two blanks per level, "Title|page" for a
// page and a bare "Title" for a book; blank lines and lines beginning with "#" are skipped.
// The pages are HTML files in the folder "help" beside it; a topic "html\Angles.htm" is the
// file help/html/Angles.htm. A page may list index keywords in
// <meta name="keywords" content="one; two">.
//
// The help object keeps the rules of the classic help class: every display method warns when
// the file name does not end in "chm" (and goes on), and stops with a warning when the file
// does not exist. Its boxes are titled "HTML Help Class".

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace tv {

inline constexpr const char* kHelpBoxTitle = "HTML Help Class";

// One entry of the table of contents.
struct HelpContentsEntry {
    int level = 0;
    QString title;
    QString page;  // "html\Angles.htm"; empty for a book
};

// Reads the contents file; an unreadable file gives no entries.
std::vector<HelpContentsEntry> ReadHelpContents(const QString& helpFile);
// The file of a topic: the folder "help" beside the help file, then the topic with "\" as "/".
QString HelpPagePath(const QString& helpFile, const QString& topicUrl);

class clsHTMLHelp {
public:
    QString CHMFile;     // full path of the help file
    QString HHTopicURL;  // "html\" followed by the page's file name
    QString HHWindow;    // a window type of the help file; empty for its default window
    bool HHShowOnTop = false;

    // Each opens the help window (no owner unless HHShowOnTop); the caller may be none.
    void HHDisplayContents(QWidget* caller = nullptr);
    void HHDisplayTopicURL(QWidget* caller = nullptr);
    void HHDisplayIndex(QWidget* caller = nullptr);
    void HHDisplaySearch(QWidget* caller = nullptr);
    // True when the file exists; a bare name is completed to the program folder first (the
    // caller's text receives the completed name).
    bool EnsureFileExists(QString& fileName);

private:
    enum class Pane { Contents, Topic, Index, Search };
    void display(Pane pane, QWidget* caller);
};

// The one help object of the program.
clsHTMLHelp& HelpObject();
// Connects the worksheet windows' Help buttons and F8 to the help object (contents, then the page).
void InstallHelpService();

// The help window: Contents, Index and Search at the left, the page at the right.
class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(const QString& helpFile, QWidget* owner = nullptr);

    void showContents();
    void showIndex();
    void showSearch();
    // Shows a topic ("html\Angles.htm"); a missing page shows a short notice instead.
    void showTopic(const QString& topicUrl);
    // Pages whose text holds every word (case ignored), as "title|topic", in contents order.
    QStringList search(const QString& words) const;
    // Index entries: "keyword|topic", sorted by keyword.
    const QStringList& indexEntries() const { return m_index; }

    QString helpFile() const { return m_helpFile; }
    QString currentTopic() const { return m_topic; }
    QTabWidget* navigation() const { return m_tabs; }
    QTextBrowser* browser() const { return m_browser; }
    QTreeWidget* contentsTree() const { return m_tree; }

private:
    void loadContents();
    void filterIndex(const QString& text);
    void runSearch();

    QString m_helpFile;
    QString m_topic;
    std::vector<HelpContentsEntry> m_contents;
    QStringList m_index;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_tree = nullptr;
    QLineEdit* m_indexBox = nullptr;
    QListWidget* m_indexList = nullptr;
    QLineEdit* m_searchBox = nullptr;
    QListWidget* m_searchList = nullptr;
    QTextBrowser* m_browser = nullptr;
};

// The help window while it is open (nullptr otherwise).
frmHelp* HelpWindow();

}  // namespace tv
