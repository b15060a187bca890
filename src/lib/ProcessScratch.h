#pragma once
// Scratch stores of the hidden utility window, kept for the whole run: the two lists of
// number texts already handed out by the random routines (and borrowed by the shuffle of
// the answer bank), and the two-column table of drawn pairs. They are plain containers,
// shared program-wide; one batch is drawn at a time on the user-interface thread.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace tv {

// Rows of two text cells. An empty cell, or a cell outside the table, reads as 0.
class PairTable {
public:
    void clear() { m_rows.clear(); }
    int rows() const { return static_cast<int>(m_rows.size()); }
    // Sets the number of rows; new rows are empty.
    void setRows(int n);
    QString text(int row, int col) const;
    // Writes a cell, adding rows up to it when needed.
    void setText(int row, int col, const QString& text);
    // The cell read as a number: its leading number, 0 when it has none.
    double value(int row, int col) const;
    // True when one of the rows 0 to rowCount - 1 holds a in column 0 and b in column 1.
    bool holdsPair(double a, double b, int rowCount) const;

private:
    struct Cell {
        QString text;
        double value = 0;  // the text read as a number, kept beside it
    };
    std::vector<std::array<Cell, 2>> m_rows;
};

struct ProcessScratch {
    QStringList lstReserved;   // number texts handed out in the current batch
    QStringList lstReserved2;  // the same, a second independent batch
    PairTable fgGetTwoNums;    // drawn pairs: operands, or denominator and numerator
};

// The program-wide scratch stores.
ProcessScratch& processScratch();

}  // namespace tv
