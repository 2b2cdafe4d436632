/*
 * Appends pieces into a reserve that grows by the increment or by the piece's size, whichever is
 * larger.
 */
#include "support/cconcat.h"

#include <algorithm>

namespace quorvane {

void CConCat::Cat(const QString& sNewPart) {
    const qint32 n = static_cast<qint32>(sNewPart.size());
    // With 50000 reserved, 49990 held and a 20-character piece, the reserve becomes 100000.
    if (n + Length() >= reserved_) {
        reserved_ += std::max(n, increment_);
        text_.reserve(reserved_);
    }
    text_.append(sNewPart);
}

void CConCat::setText(const QString& new_sText) {
    text_ = new_sText;
    reserved_ = Length();
}

void CConCat::setIncrement(qint32 new_nIncrement) {
    if (new_nIncrement > 0) increment_ = new_nIncrement;
}

}  // namespace quorvane
