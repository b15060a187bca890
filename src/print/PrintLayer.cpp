// Page decoration and printing: the header and footer editor, the riddle and quotation
// tables, the Print and Page Setup dialogs and the page renderer live in this folder.
namespace tv {}
