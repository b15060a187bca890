/*
 * Hands out the parts of a worksheet's settings by reference and lets a caller swap a part for
 * another. Every accessor, even one used just to read, fills an empty slot through one helper. A
 * setter takes ownership and destroys the part it replaces, which ends earlier references to it; a
 * null part empties the slot, and the next access makes a default one.
 */
#include "app/WorksheetSettings.h"

namespace tv {

namespace {
template <class T>
T& held(std::unique_ptr<T>& slot)
{
    if (!slot)
        slot = std::make_unique<T>();
    return *slot;
}
}  // namespace

clsHdrFtr::~clsHdrFtr()
{
    // Label slots first, then the picture, then the general part.
    for (auto& l : m_labels)
        l.reset();
    m_picture.reset();
    m_general.reset();
}

clsHeaderFooterLabels& clsHdrFtr::Labels(int index)
{
    // Tested on the signed value, since -1 cast to size_t would become a huge index.
    if (index < 0 || index >= LabelSlots)
        throw SubscriptOutOfRange();
    return held(m_labels[static_cast<size_t>(index)]);
}

clsHeaderFooterPicture& clsHdrFtr::Picture() { return held(m_picture); }
clsHeaderFooterGeneral& clsHdrFtr::General() { return held(m_general); }

void clsHdrFtr::setLabels(int index, std::unique_ptr<clsHeaderFooterLabels> part)
{
    if (index < 0 || index >= LabelSlots)
        throw SubscriptOutOfRange();
    m_labels[static_cast<size_t>(index)] = std::move(part);
}
void clsHdrFtr::setPicture(std::unique_ptr<clsHeaderFooterPicture> part) { m_picture = std::move(part); }
void clsHdrFtr::setGeneral(std::unique_ptr<clsHeaderFooterGeneral> part) { m_general = std::move(part); }

clsWorkSheetSettings::~clsWorkSheetSettings()
{
    m_general.reset();
    m_lines.reset();
    m_font.reset();
    m_page.reset();
    m_hdrFtr.reset();
}

clsGeneral& clsWorkSheetSettings::General() { return held(m_general); }
clsLines& clsWorkSheetSettings::Lines() { return held(m_lines); }
clsFont& clsWorkSheetSettings::Font() { return held(m_font); }
clsPage& clsWorkSheetSettings::Page() { return held(m_page); }
clsHdrFtr& clsWorkSheetSettings::HdrFtr() { return held(m_hdrFtr); }

}  // namespace tv
