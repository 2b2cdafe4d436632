#pragma once

#include <QString>

namespace quorvane {

// String builder for long texts assembled from many small pieces: a QString whose reserve grows
// in steps of at least Increment characters, so most appends copy only the new piece.
class CConCat {
  public:
    void Cat(const QString& sNewPart);

    const QString& Text() const { return text_; }
    void setText(const QString& new_sText);

    qint32 Length() const { return static_cast<qint32>(text_.size()); }
    qint32 Increment() const { return increment_; }
    // Values of 0 or below are ignored.
    void setIncrement(qint32 new_nIncrement);

    // Characters reserved, content and reserve together.
    qint32 capacity() const { return reserved_; }

  private:
    QString text_;
    qint32 reserved_ = 0;
    qint32 increment_ = 50000;
};

}  // namespace quorvane
