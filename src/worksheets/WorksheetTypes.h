#pragma once
// Binds every worksheet window class of the catalogue to its factory.

namespace tv {

class Catalogue;

void RegisterWorksheetTypes(Catalogue& catalogue);

}  // namespace tv
