#pragma once
// The worksheet page: paper and window geometry, the header and footer elements with their
// texts, fonts, rules and picture, the question area that every layout uses, and the
// answer-key marks.
//
// The routines work on a WorksheetPage: the window's elements and its settings object,
// plus the few window-level hooks (window size and place, the main window's font toolbar)
// that only the window itself can serve. app/PageSetup gives the worksheet windows'
// entry points on top of these.

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/WorksheetSettings.h"
#include "platform/page/Element.h"

namespace tv {

class ControlPanelBox;
class Image;
class Label;
class Line;
class PictureBox;
class TabControl;
class TextBox;
class Toolbar;

// Page units of the fixed header pieces.
inline constexpr double kHeaderPictureWidth = 95.25;
inline constexpr double kHeaderPictureHeight = 64.5;
inline constexpr double kAnswerKeySize = 27;

// The most characters of a header or footer text, a riddle or quotation with them: far fewer
// than a worksheet file keeps of a text (65,535), and as many as leave a page room for its
// questions at the header's usual sizes. The editors and the settings take no more, so that a
// page shows what its file keeps.
inline constexpr int kMaxHeaderTextLength = 500;
// The sentence that tells the teacher so.
QString HeaderTextLimitText();
// What label 5 draws from when it takes a riddle or quotation of its own, in the order the
// header editor offers them: "Quotation", "Riddle", "Custom".
const QStringList& QuoteTypes();

// A header or footer text from outside the editors (the settings, a quotation file) as the
// editors would have given it, and as a page shows it and its file keeps it: without the
// characters no page prints (WithoutControlCharacters), composed and without the characters
// a worksheet file has no place for (win1252::keptInFile), and no longer than `most`
// characters. The fields say what was changed, for the teacher to be told.
struct CleanedHeaderText {
    QString text;
    bool unprintable = false;  // characters no page prints were left out
    QStringList notKept;       // characters a worksheet file cannot keep, left out
    bool cut = false;          // the text was longer than `most`
};
CleanedHeaderText CleanHeaderText(const QString& text, int most = kMaxHeaderTextLength);

// The elements of a worksheet window that the page routines set up, as the window bound
// them: the option panel's pieces (each may be missing), the page with its header and
// footer labels and rules, the header picture in its box, and the answer-key marks (made by
// SetupForm, held as they will be).
struct WorksheetPageElements {
    ControlPanelBox* panel = nullptr;
    Toolbar* toolbar = nullptr;
    TabControl* tabs = nullptr;
    TextBox* questionCount = nullptr;
    PictureBox* page = nullptr;
    ElementArray<Label> headerLabels;  // lblHdrFtr(0..9)
    ElementArray<Line> headerRules;    // linHdrFtr(0..3)
    PictureBox* pictureBox = nullptr;
    Image* picture = nullptr;
    ElementArray<Image> answerKey1, answerKey2;
};

struct WorksheetPage {
    WorksheetPage(ElementHost& h, clsWorkSheetSettings& ws, WorksheetPageElements e)
        : host(h), WS(ws), elements(std::move(e))
    {
    }
    ElementHost& host;
    clsWorkSheetSettings& WS;
    WorksheetPageElements elements;

    // Window-level hooks; each may be empty.
    std::function<void(int widthTwips, int heightTwips)> sizeWindow;
    std::function<void()> placeWindowTopLeft;  // when windows do not cascade
    std::function<void()> showFontToolbar;     // the main window's font boxes and toolbar

    PictureBox* picWorksheet() const;
    Label* lblHdrFtr(int i) const;
    Line* linHdrFtr(int i) const;
    PictureBox* picImageContainer() const;
    Image* imgPicture() const;
    Image* imgAnswerKey1() const;
    Image* imgAnswerKey2() const;
};

// Window geometry for a paper size code (1 Letter, 5 Legal, 9 A4; any other as Letter):
// window size in twips and the height of the option panel and the page canvas in page units.
struct PaperGeometry {
    int windowWidth;
    int windowHeight;
    double pageHeight;
};
PaperGeometry GeometryForPaper(int paperSize);

// The answer-key mark (drawn once, kept for the run).
const QImage& AnswerKeyPicture();

// The question area across the paper between the side margins.
void SetQuestionAreaAcross(clsPage& pg);
// The height of the question area from `top` down to 24 above the bottom margin, or 12
// above the footer's rule where a footer of several lines lifts it.
Single QuestionAreaHeight(const clsPage& pg, Single top, const Line* footerRule);
// The question area from `top` down to where QuestionAreaHeight ends it, with its middles
// (the area across as it stands).
void SetQuestionAreaFrom(clsPage& pg, double top, const Line* footerRule = nullptr);

// Gives the window its page: paper and margins from the printing defaults (unless a file is
// being opened), window, panel and canvas sizes, toolbar and count box, the header and
// footer elements, the question area across and the two answer-key marks. Calling it again
// keeps the elements already made and sets sizes and positions again.
void SetupForm(WorksheetPage& page);

// Header and footer from WS.HdrFtr: texts, font, colours, sizes, visibility and rules, the
// automatic riddle or quotation (unless the header dialog is applying its own text) and
// date, then the picture, the header rows and the footer.
void SetupHdrFtr(WorksheetPage& page);
// The largest size of a picture's proportions that fits the box, small pictures enlarged
// too; a picture without a size gets the whole box.
QSizeF FitPicture(QSizeF natural, QSizeF box);
// Loads, fits and places the header picture, and wraps the riddle and the instructions to the
// header's column beside it. A missing or unreadable picture file is reported and the picture
// box keeps its full size. While a file opens, the header and footer are laid out again as
// LayOutOpenedHeaderAndFooter says.
void SetupPicture(WorksheetPage& page);
// Shows the header picture's box at the top margin on its side, or hides it.
void PlacePictureBox(WorksheetPage& page);
// Stacks the header rows and works out the question area's top, height and middles.
void SetupWorksheetHeader(WorksheetPage& page);
// An opened page's header rows stacked again from the lines their texts are drawn in (the
// file keeps whole units and no wrapping), and its footer laid out again as the header
// editor lays it out; the question area the file keeps stays unless the header reaches into
// it or the footer's rule rises above its end,
// and the header and footer take no more than half the paper (SetupWorksheetFooter).
void LayOutOpenedHeaderAndFooter(WorksheetPage& page);
// An opened page's footer laid out again as the header editor lays it out (the file keeps
// its rule and texts in whole units), and the question area the file keeps ended above its
// rule where it reaches lower.
void LayOutOpenedFooter(WorksheetPage& page);
// Footer rule and labels above the bottom margin; texts too long for one line take a smaller
// size, then wrap, and the rule rises as far as their lines need. Where the header and the
// footer then take more than half the paper, both are laid out again in smaller sizes, and
// where even the smallest is too tall the texts lose their last lines, so that the questions
// keep the other half: false when it came to that.
bool SetupWorksheetFooter(WorksheetPage& page);

// What the header and footer take of the paper's height (page units): from the top margin
// down to the question area, and from the area's end down to the bottom margin. At most
// HeaderAndFooterRoom, half the paper.
double HeaderAndFooterHeight(const clsPage& pg);
double HeaderAndFooterRoom(const clsPage& pg);
// Whether the header and footer settings `proposed` take no more than half the paper on the
// page at the sizes they ask for, laid out as SetupHdrFtr would lay them out (the riddle
// as it stands). The page is left as it is.
bool HeaderAndFooterFitThePaper(const WorksheetPage& page, clsHdrFtr& proposed);
// The sentence that tells the teacher so.
QString HeaderAndFooterRoomText();

// Shows (show) or hides the answer-key mark: over the header picture when it is visible,
// else at the top right of the question area with header rules 0 to 2 shortened to end
// 6 before it; hiding gives the rules their full length again.
void ShowAnswerKeyImage(bool show, bool pictureVisible, Image* key1, Image* key2, const std::vector<Line*>& rules,
                        double workSpaceRight);
void ShowAnswerKeyImage(WorksheetPage& page, bool show);

// The automatic date text of the header ("December 13": full month name in the user's
// language, the day without a leading zero; in English where the file cannot keep the
// month's name in the user's language).
QString HeaderDateText();

}  // namespace tv
