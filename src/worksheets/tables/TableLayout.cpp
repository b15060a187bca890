#include "worksheets/tables/TableLayout.h"

#include <algorithm>

#include "platform/page/Fonts.h"
#include "platform/page/PageElements.h"

namespace tv {

double FitLabelsToCells(const std::vector<Label*>& labels, const std::vector<const Element*>& cells, double size,
                        double pad)
{
    // A missing cell holds any label.
    std::vector<QSizeF> rooms;
    rooms.reserve(cells.size());
    for (const Element* c : cells)
        rooms.push_back(c ? QSizeF(c->width(), c->height()) : QSizeF());
    return FitLabelsToCells(labels, rooms, size, pad);
}

double FitLabelsToCells(const std::vector<Label*>& labels, const std::vector<QSizeF>& cells, double size, double pad)
{
    const std::vector<double> sizes = FittingFontSizes(size);
    const std::size_t n = std::min(labels.size(), cells.size());
    auto fits = [&](std::size_t k) {
        const Label* l = labels[k];
        const QSizeF& c = cells[k];
        return !(l && c.isValid() && (l->width() > c.width() - 2 * pad + 1e-9 || l->height() > c.height() + 1e-9));
    };
    auto setSize = [&](std::size_t k, double s) {
        if (labels[k] && labels[k]->fontSize() != s)
            labels[k]->setFontSize(s);
    };
    // A label's size follows from its caption and font alone, so a size is given up at the
    // first label that does not fit, without measuring the others in it; the label that
    // failed is tried first at the next size, as it most likely fails again. The size that
    // fits, or the smallest, ends on every label.
    std::size_t failed = 0;
    for (std::size_t i = 0; i + 1 < sizes.size(); ++i) {
        const double s = sizes[i];
        bool all = true;
        for (std::size_t j = 0; j < n && all; ++j) {
            const std::size_t k = (failed + j) % n;
            setSize(k, s);
            if (!fits(k)) {
                failed = k;
                all = false;
            }
        }
        if (all)
            return s;
    }
    for (std::size_t k = 0; k < n; ++k)
        setSize(k, sizes.back());
    return sizes.back();
}

}  // namespace tv
