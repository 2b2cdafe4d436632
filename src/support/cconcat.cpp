#include "support/cconcat.h"

namespace quorvane {

void CConCat::Cat(const QString& sNewPart) {
    const qint32 n = static_cast<qint32>(sNewPart.size());
    if (n + length_ >= capacity()) {
        buffer_.append(QString(std::max(n, increment_), QChar(' ')));
    }
    buffer_.replace(length_, n, sNewPart);
    length_ += n;
}

void CConCat::setText(const QString& new_sText) {
    buffer_ = new_sText;
    length_ = static_cast<qint32>(new_sText.size());
}

void CConCat::setIncrement(qint32 new_nIncrement) {
    if (new_nIncrement > 0) increment_ = new_nIncrement;
}

}  // namespace quorvane
