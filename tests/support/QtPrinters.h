// How failures show Qt's values, for the test programs on Qt; included first in each of their files, as
// Printers.h is (tests/CMakeLists.txt).
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QMetaEnum>
#include <QPoint>
#include <QString>

#include <cstdio>
#include <ostream>

// A string as its text, in quotes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// An image by its size and pixel format; SameImage says where two differ.
inline void PrintTo(const QImage& image, std::ostream* out) {
    if (image.isNull()) {
        *out << "QImage (null)";
        return;
    }
    *out << "QImage " << image.width() << " x " << image.height() << ", "
         << QMetaEnum::fromType<QImage::Format>().valueToKey(image.format());
}

// Whether two images show the same picture: the same size and the same colour and alpha (0xAARRGGBB) at every
// pixel, whatever formats hold them. If not, the message gives the sizes, or how many pixels differ and the
// first of them.
inline testing::AssertionResult SameImage(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << "the sizes differ: " << testing::PrintToString(actual)
                                           << ", expected " << testing::PrintToString(expected);
    long differing = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = {x, y};
    if (differing == 0)
        return testing::AssertionSuccess();
    char pixels[64];
    std::snprintf(pixels, sizeof pixels, "0x%08X, expected 0x%08X", actual.pixel(first),
                  expected.pixel(first));
    return testing::AssertionFailure()
           << differing << " pixels differ in " << testing::PrintToString(actual) << "; the first is ("
           << first.x() << ", " << first.y() << "): " << pixels << " (0xAARRGGBB)";
}
