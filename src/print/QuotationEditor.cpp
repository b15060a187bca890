#include "print/QuotationEditor.h"

#include "print/Quotations.h"

namespace tv {

frmCustomQuote::frmCustomQuote(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Custom Quotation and Riddle Editor"));
}

frmCustomQuote::~frmCustomQuote() = default;

void ShowCustomQuoteEditor(QWidget* parent)
{
    frmCustomQuote dlg(parent);
    dlg.exec();
    OpenCustomQuotes();
}

}  // namespace tv
