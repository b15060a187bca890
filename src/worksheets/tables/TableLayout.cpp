#include "worksheets/tables/TableLayout.h"

#include <algorithm>

#include "platform/page/Fonts.h"
#include "platform/page/PageElements.h"

namespace tv {

double FitLabelsToCells(const std::vector<Label*>& labels, const std::vector<const Element*>& cells, double size,
                        double pad)
{
    const std::vector<double> sizes = FittingFontSizes(size);
    const std::size_t n = std::min(labels.size(), cells.size());
    auto fits = [&] {
        for (std::size_t k = 0; k < n; ++k) {
            const Label* l = labels[k];
            const Element* c = cells[k];
            if (l && c && (l->width() > c->width() - 2 * pad + 1e-9 || l->height() > c->height() + 1e-9))
                return false;
        }
        return true;
    };
    for (double s : sizes) {
        for (std::size_t k = 0; k < n; ++k) {
            if (labels[k] && labels[k]->fontSize() != s)
                labels[k]->setFontSize(s);
        }
        if (fits())
            return s;
    }
    return sizes.back();
}

}  // namespace tv
