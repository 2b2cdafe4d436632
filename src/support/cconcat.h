#pragma once

#include <QString>

namespace quorvane {

// String builder for long texts assembled from many small pieces: the buffer grows in steps of
// at least Increment characters, so most appends copy only the new piece.
class CConCat {
  public:
    void Cat(const QString& sNewPart);

    QString Text() const { return buffer_.left(length_); }
    void setText(const QString& new_sText);

    qint32 Length() const { return length_; }
    qint32 Increment() const { return increment_; }
    // Values of 0 or below are ignored.
    void setIncrement(qint32 new_nIncrement);

    // Characters held, content and reserve together.
    qint32 capacity() const { return static_cast<qint32>(buffer_.size()); }

  private:
    QString buffer_;
    qint32 length_ = 0;
    qint32 increment_ = 50000;
};

}  // namespace quorvane
