#pragma once

#include <QIcon>
#include <QObject>
#include <QSize>
#include <QString>

#include <vector>

// Icons of one size, by index. An index outside the list gives an empty icon, which draws nothing.
class TImageList : public QObject {
public:
    TImageList(QSize size, QObject* owner);

    QSize Size() const { return size_; }
    int Count() const { return static_cast<int>(images_.size()); }
    // Appends the picture in the file (or resource) as the next index.
    void Add(const QString& file);
    QIcon Icon(int index) const;

private:
    QSize size_;
    std::vector<QIcon> images_;
};
