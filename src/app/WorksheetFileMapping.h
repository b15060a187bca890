#pragma once
// Between a window's elements and settings and the worksheet file record: the record
// built from a window, and a window's settings, option controls and page elements
// restored from a record. Elements are matched by name and index only, never by their
// position in the file, so a file stays readable when a window's design gains or loses
// elements.

#include "app/WorksheetFile.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tv {

class Element;
class ElementHost;
class TextBox;
class clsWorkSheetSettings;

// The texts of the informational slots 4 to 8 (nothing reads them back).
struct ProgramInfo {
    QString title;
    QString exeName;
    QString productName;
    QString folder;
    QString comments;
    // This program's texts.
    static ProgramInfo current();
};

// One element's record: the fields its kind has, every other field at its zero value.
ElementRecord ElementToRecord(const Element& e);

// The record of a window: key and settings from ws, one record per element in the host's
// order and the spare blank record after them.
WorksheetFileRecord BuildWorksheetRecord(const ElementHost& host, clsWorkSheetSettings& ws,
                                         const ProgramInfo& program = ProgramInfo::current());

// The bytes of that record, each element's record made and written in turn (a large window
// never has all of its records held at once).
QByteArray WorksheetRecordBytes(const ElementHost& host, clsWorkSheetSettings& ws,
                                const ProgramInfo& program = ProgramInfo::current());

// The settings slots into ws. A font name that is not in fontList gives defaultFontName;
// a setting of the wrong type, out of range or not a finite number gives its zero value.
// A question count is kept within 0 to maxQuestions when maxQuestions is above 0. The
// worksheet key of the settings is kept only when it names the same type as the record's
// leading key (the key that chose the window); otherwise ws takes the leading key.
void ApplyRecordSettings(const WorksheetFileRecord& record, clsWorkSheetSettings& ws, const QStringList& fontList,
                         const QString& defaultFontName, int maxQuestions);

// A text box of the options as a file restored it: the text the file holds, the text the
// box had before (the type's own), and whether typing could have given the file's text.
struct RestoredTextBox {
    TextBox* box = nullptr;
    QString fileText;
    QString ownText;
    bool typable = true;
};

// The option controls (elements of arrays that do not sit directly on the page): text,
// check and option values, list, tree and grid states. An option button group whose
// records select none of its buttons keeps the button it had, so that every group keeps
// one button selected. The text boxes restored are listed in `boxes` when it is given.
void RestoreOptionElements(const WorksheetFileRecord& record, ElementHost& host, const Element* page,
                           std::vector<RestoredTextBox>* boxes = nullptr);

// The element records in use that name no element of the window (the parts of a window of
// another type, under a key changed to this one), or an element array of the window at an
// index the array does not hold: no window of the type writes them.
int RecordsOutsideTheArrays(const WorksheetFileRecord& record, const ElementHost& host);

// The element records in use that name an element of an array that an earlier record names
// already: no window writes two records of one element.
int RecordsNamingAnElementAgain(const WorksheetFileRecord& record, const ElementHost& host);

// The records of page elements (as RestorePageElements restores them) that stand where no
// layout puts them: shown wholly off the paper of these sides, or hidden a paper's size or
// more beyond it.
std::vector<const ElementRecord*> PageRecordsOffThePaper(const WorksheetFileRecord& record, ElementHost& host,
                                                         const Element* page, double paperWidth, double paperHeight);

// The page elements (elements of arrays whose container is the page): captions, texts,
// positions, sizes, visibility, tags, fonts and colours by kind. A value no element could
// take (a negative or non-finite size, a font size of 0) is skipped.
void RestorePageElements(const WorksheetFileRecord& record, ElementHost& host, const Element* page);

// Takes the positions of the page elements a file restores (their left and top, a line's
// end points) to the whole units the file holds them in. A layout that places elements from
// the positions of others (a caption over the first square of its row, say) calls it before
// it reads them: an opened page, laid out again from the positions its file brought back,
// then comes out as the page that was saved. The header and footer keep their places.
void KeepPagePositionsInFileUnits(ElementHost& host, const Element* page);

}  // namespace tv
