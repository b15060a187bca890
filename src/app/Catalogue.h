#pragma once
// The worksheet catalogue: the 13 categories and 61 worksheet types of the Worksheet
// Explorer, each type's worksheet key, the older keys that earlier program versions wrote
// into worksheet files, its window class, window title, help page and start font size.
// The rows are fixed here; the windows themselves are made by factories that the
// worksheets layer binds to the class names (main.cpp builds the catalogue and hands it to
// the main window), so that the shell reaches worksheet types only through this table.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <set>
#include <vector>

class QWidget;

namespace tv {

class WorksheetForm;
struct WorksheetOpening;

struct CategoryInfo {
    int position;  // 1 to 13, also the index of its expanded state in the options
    QString text;
    QString key;
};

struct WorksheetTypeInfo {
    int position;  // 1 to 61, tree order
    QString categoryKey;
    QString leafText;
    QString key;            // worksheet key of the explorer leaf
    QStringList olderKeys;  // also accepted when a key is turned into a window
    QString className;      // window class, e.g. "frmAddition"
    QString title;          // first part of the window caption
    QString wsName;         // what the window writes into WS.General.strWSName
    QString helpTopic;      // help page file name
    QString startFontSize;  // print size the new worksheet starts from
};

// Creates a new, not yet loaded window of one type.
using WorksheetFactory = std::function<WorksheetForm*(const WorksheetTypeInfo&)>;

// Whether a type's questions are built. A placeholder's window shows the "not available
// yet" notice on its page; a built type joins the tests and benchmarks that run over every
// built type of the catalogue.
enum class TypeStatus { Placeholder, Built };

class Catalogue {
public:
    static const std::vector<CategoryInfo>& categories();
    static const std::vector<WorksheetTypeInfo>& types();
    // The row whose worksheet key or older key is exactly the text (same case); nullptr
    // for a category key, the empty text or anything else.
    static const WorksheetTypeInfo* findByKey(const QString& key);
    static const WorksheetTypeInfo* findByClass(const QString& className);

    void setFactory(const QString& className, WorksheetFactory factory, TypeStatus status = TypeStatus::Placeholder);
    bool hasFactory(const QString& className) const { return m_factories.count(className) != 0; }
    // True when the class has a factory bound as TypeStatus::Built.
    bool isBuilt(const QString& className) const { return m_built.count(className) != 0; }
    WorksheetForm* create(const WorksheetTypeInfo& type) const;

private:
    std::map<QString, WorksheetFactory> m_factories;
    std::set<QString> m_built;
};

// The per-type counters and instance lists of the program state (App()).
int WorksheetCount(const QString& className);
const std::vector<QPointer<WorksheetForm>>& WorksheetInstances(const QString& className);
// Counts a new window of the class and opens its slot (empty until setWorksheetInstance);
// returns the slot number n.
int CountNewWorksheet(const QString& className);
void SetWorksheetInstance(const QString& className, int slot, WorksheetForm* form);

}  // namespace tv

namespace tv {

// Creates and shows a new window of the type the key names (a worksheet key or an older
// key, exact text), as a child window of the main window captioned "<title> <n>", where n
// counts the windows of the type made since start-up; returns it. Any other key (a
// category, the empty text) does nothing and returns nullptr. Given the file being opened,
// the window loads from it by its open path; a window whose file its type refuses is not
// kept (nullptr).
WorksheetForm* LoadNewWorksheet(const QString& key, WorksheetOpening* opening = nullptr);

}  // namespace tv
