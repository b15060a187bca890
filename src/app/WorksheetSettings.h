#pragma once
// The settings object every worksheet window owns (its public WS): the worksheet key and
// file path, the question font, the question lines, the page geometry with the question
// area and counts, and the header and footer. A plain bag of fields; each part comes into
// being on its first access, starts all zero, empty or False, and is shared (never copied)
// by every access, so WS.Page().intQuestions = 20 changes the worksheet's own setting.

#include <QString>
#include <QtGlobal>
#include <array>
#include <exception>
#include <memory>

namespace tv {

// Field types of the settings classes: Integer is 16-bit, Long 32-bit, Single a float.
using Integer = qint16;
using Long = qint32;
using Single = float;

class clsGeneral {
public:
    QString strWSName;  // worksheet key of the window type
    QString strWSPath;  // file last saved to or opened from; empty while never saved
};

class clsLines {
public:
    Long lngColor = 0;
    Integer intBorderWidth = 0;  // on-screen width 1 to 3
    Integer intPrintWidth = 0;   // printed width 2 to 16
};

class clsFont {
public:
    QString strName;
    Single sngSize = 0;  // canvas size of the chosen print size
    Long lngColor = 0;
};

class clsPage {
public:
    Integer intOrientation = 0;
    Integer intPaperSize = 0;  // 1 Letter, 5 Legal, 9 A4
    Single sngPaperWidth = 0;
    Single sngPaperHeight = 0;
    Single sngLMargin = 0;
    Single sngRMargin = 0;
    Single sngTMargin = 0;
    Single sngBMargin = 0;
    Single sngWrkSpcTop = 0;
    Single sngWrkSpcLeft = 0;
    Single sngWrkSpcRight = 0;
    Single sngWrkSpcHeight = 0;
    Single sngWrkSpcWidth = 0;
    Single sngWrkSpcCenterH = 0;
    Single sngWrkSpcCenterW = 0;
    Integer intQuestions = 0;
    Integer intQuestionsPerRow = 0;
    Integer intRowsPerPage = 0;
    Integer intNumbering = 0;  // 0 "No Numbering", 1 "By Row", 2 "By Column"
};

class clsHeaderFooterLabels {
public:
    QString strCaption;
    Single sngFontSize = 0;
    bool blnVisible = false;
};

class clsHeaderFooterPicture {
public:
    bool blnVisible = false;
    bool blnLeft = false;
    QString strPath;
};

class clsHeaderFooterGeneral {
public:
    bool blnAutoDate = false;
    bool blnAutoQuote = false;
    Integer intDateField = 0;
    QString strFontName;
    QString strQuoteType;  // "Riddle", "Quotation" or "Custom"
    Long lngFontColor = 0;
    Long lngLineColor = 0;
    Integer intLineStyle = 0;
    Integer intLinePrintWidth = 0;
};

// Raised for a header/footer label slot outside 0 to 10 (a subscript error, number 9).
class SubscriptOutOfRange : public std::exception {
public:
    const char* what() const noexcept override { return "Subscript out of range"; }
    int number() const { return 9; }
};

class clsHdrFtr {
public:
    static constexpr int LabelSlots = 11;  // slots 0 to 10; 0 to 9 are used
    clsHdrFtr() = default;
    ~clsHdrFtr();
    clsHdrFtr(const clsHdrFtr&) = delete;
    clsHdrFtr& operator=(const clsHdrFtr&) = delete;

    // Slot 0 to 10; any other index throws SubscriptOutOfRange.
    clsHeaderFooterLabels& Labels(int index);
    clsHeaderFooterPicture& Picture();
    clsHeaderFooterGeneral& General();

    void setLabels(int index, std::unique_ptr<clsHeaderFooterLabels> part);
    void setPicture(std::unique_ptr<clsHeaderFooterPicture> part);
    void setGeneral(std::unique_ptr<clsHeaderFooterGeneral> part);

    // True once the part has been created (for tests and writers that must not create it).
    bool hasLabel(int index) const { return index >= 0 && index < LabelSlots && m_labels[index] != nullptr; }
    bool hasPicture() const { return m_picture != nullptr; }
    bool hasGeneral() const { return m_general != nullptr; }

private:
    std::array<std::unique_ptr<clsHeaderFooterLabels>, LabelSlots> m_labels;
    std::unique_ptr<clsHeaderFooterPicture> m_picture;
    std::unique_ptr<clsHeaderFooterGeneral> m_general;
};

class clsWorkSheetSettings {
public:
    clsWorkSheetSettings() = default;
    ~clsWorkSheetSettings();
    clsWorkSheetSettings(const clsWorkSheetSettings&) = delete;
    clsWorkSheetSettings& operator=(const clsWorkSheetSettings&) = delete;

    clsGeneral& General();
    clsLines& Lines();
    clsFont& Font();
    clsPage& Page();
    clsHdrFtr& HdrFtr();

    void setGeneral(std::unique_ptr<clsGeneral> part) { m_general = std::move(part); }
    void setLines(std::unique_ptr<clsLines> part) { m_lines = std::move(part); }
    void setFont(std::unique_ptr<clsFont> part) { m_font = std::move(part); }
    void setPage(std::unique_ptr<clsPage> part) { m_page = std::move(part); }
    void setHdrFtr(std::unique_ptr<clsHdrFtr> part) { m_hdrFtr = std::move(part); }

    bool hasGeneral() const { return m_general != nullptr; }
    bool hasLines() const { return m_lines != nullptr; }
    bool hasFont() const { return m_font != nullptr; }
    bool hasPage() const { return m_page != nullptr; }
    bool hasHdrFtr() const { return m_hdrFtr != nullptr; }

private:
    std::unique_ptr<clsGeneral> m_general;
    std::unique_ptr<clsLines> m_lines;
    std::unique_ptr<clsFont> m_font;
    std::unique_ptr<clsPage> m_page;
    std::unique_ptr<clsHdrFtr> m_hdrFtr;
};

}  // namespace tv
