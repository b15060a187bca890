#pragma once
// The custom quotation editor (frmCustomQuote, "Custom Quotation and Riddle Editor"):
// a list of the user's custom quotations, one per row, kept in the plain text file
// named by the custom quotation path option. The header and footer editor opens it
// from its "Custom..." button.

#include <QDialog>

namespace tv {

class frmCustomQuote : public QDialog {
public:
    explicit frmCustomQuote(QWidget* parent = nullptr);
    ~frmCustomQuote() override;
};

// Runs the editor modally; when it closes the custom quotations are loaded again from
// the custom quotation file (OpenCustomQuotes).
void ShowCustomQuoteEditor(QWidget* parent = nullptr);

}  // namespace tv
