/*
 * Appends icons in call order; a picture that fails to load still takes an index, so later ones
 * keep theirs.
 */
#include "ui/ImageList.h"

#include <QPixmap>

TImageList::TImageList(QSize size, QObject* owner) : QObject(owner), size_(size) {}

void TImageList::Add(const QString& file) {
    images_.emplace_back(QPixmap(file));
}

QIcon TImageList::Icon(int index) const {
    if (index < 0 || index >= Count())
        return {};
    return images_[static_cast<std::size_t>(index)];
}
