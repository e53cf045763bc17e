/*
 * Checks the icon images built into the program's Qt resources. Each toolbar icon is loaded at
 * each drawn size, tested for size and for alpha that is either 0 or 255, and then passed to
 * checkLook, which measures its shape. iconCases says what each index should look like, and
 * drawnSizes gives the measurements that look has at each size. The alpha test has to come first,
 * because the helpers know only opaque pixels and others. The main icon is checked for its size
 * alone.
 */
#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Each value selects one branch of checkLook, which holds the rules for that shape.
enum class Look { Empty, FullCell, Eraser, Ellipse, Bar, EdgedSquare, OutlinedSquare };

struct IconCase {
    int index;
    Look look;
    QRgb colour = 0; // the square's colour; 0 with OutlinedSquare: a see-through inside
    int bar = 0;     // Bar only: which of the four widths, thinnest first
};

// What the design's 16 pixels become at each drawn size: edges scale by size / 16 and round to whole pixels,
// a stroke of the design (an outline, the grey edge) is size / 16 pixels, and the four bars stay four
// thicknesses.
struct DrawnSize {
    int size;
    int stroke;
    // Width and height come from edges rounded one by one, so a length may round either way: at
    // size 24, 11 design pixels (16.5) become 17, while 13 (19.5) become 19.
    QSize edgedSquare;
    QSize outlinedSquare;
    int ellipseStroke;
    int bars[4];
};

const DrawnSize drawnSizes[] = {
    {16, 1, {11, 12}, {11, 13}, 2, {2, 3, 4, 6}},
    {24, 1, {17, 18}, {17, 19}, 3, {3, 4, 6, 9}},
    {32, 2, {22, 24}, {22, 26}, 4, {4, 6, 8, 12}},
    {48, 3, {33, 36}, {33, 39}, 6, {6, 9, 12, 18}},
};

// One entry for each file in a size folder; the test compares the counts, so a new icon needs an
// entry here and an image at each size.
const IconCase iconCases[] = {
    {0, Look::FullCell},
    {1, Look::FullCell},
    {2, Look::Empty},
    {3, Look::Eraser},
    {4, Look::Ellipse},
    {5, Look::Empty},
    {6, Look::Bar, 0, 0},
    {7, Look::Bar, 0, 1},
    {8, Look::Bar, 0, 2},
    {9, Look::Bar, 0, 3},
    {10, Look::Empty},
    {11, Look::EdgedSquare, qRgb(0, 0, 0)},
    {12, Look::EdgedSquare, qRgb(255, 0, 0)},
    {13, Look::OutlinedSquare, qRgb(0, 255, 0)},
    {14, Look::OutlinedSquare, qRgb(255, 255, 0)},
    {15, Look::OutlinedSquare, qRgb(0, 0, 255)},
    {16, Look::OutlinedSquare, qRgb(255, 0, 255)},
    {17, Look::OutlinedSquare, qRgb(0, 255, 255)},
    {18, Look::OutlinedSquare, 0},
};

// qRgb sets alpha to 255, so this is not the plain 0 that marks a see-through inside, and
// comparing a pixel with it also checks that the pixel is opaque.
const QRgb black = qRgb(0, 0, 0);

// The index is padded to two digits: size 24 and index 3 give ":/icons/24/03.png". A missing file
// gives a null image, which the caller has to test for.
QImage loadIcon(int size, int index) {
    return QImage(QString(":/icons/%1/%2.png").arg(size).arg(index, 2, 10, QChar('0')))
        .convertToFormat(QImage::Format_ARGB32);
}

bool opaque(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) == 255;
}

// Grows from a null rectangle by one pixel at a time, so the result stays null when nothing is
// opaque.
QRect opaqueBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (opaque(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

void expectAllPixels(const QImage& image, QRgb expected, const QRect& area, const char* what) {
    // QRect's bottom and right are the last row and column inside it, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            EXPECT_EQ(image.pixel(x, y), expected) << what << " at " << x << "," << y;
}

// Runs from 0 for white to 765 for black and ignores alpha. Above 500 means that the three
// channels add up to less than 265.
int darkness(QRgb pixel) {
    return 255 * 3 - qRed(pixel) - qGreen(pixel) - qBlue(pixel);
}

// The lengths of the runs of opaque pixels along a row, left to right.
std::vector<int> opaqueRuns(const QImage& image, int y) {
    std::vector<int> runs;
    for (int x = 0; x < image.width(); ++x)
        if (opaque(image, x, y)) {
            // A run starts where the left neighbour is not opaque; testing x == 0 first avoids
            // reading outside the image. Opaque pixels at 2, 3, 8 and 9 give {2, 2}.
            if (x == 0 || !opaque(image, x - 1, y))
                runs.push_back(0);
            ++runs.back();
        }
    return runs;
}

void checkLook(const QImage& image, const IconCase& icon, const DrawnSize& drawn) {
    const QRect bounds = opaqueBounds(image);
    const int stroke = drawn.stroke;
    switch (icon.look) {
    case Look::Empty:
        EXPECT_TRUE(bounds.isNull());
        break;
    case Look::FullCell:
        // Only the extent is checked: opaque pixels reach all four sides, but gaps between them
        // would pass.
        EXPECT_EQ(bounds, image.rect());
        if (icon.index == 0) {
            EXPECT_EQ(image.pixel(image.width() - 1, 0), qRgb(255, 255, 255)) << "white background";
        }
        break;
    case Look::Eraser: {
        // The eraser: pink, and each row begins and ends with the dark outline.
        bool pink = false;
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            int left = 0, right = image.width() - 1;
            while (!opaque(image, left, y))
                ++left;
            while (!opaque(image, right, y))
                --right;
            EXPECT_GT(darkness(image.pixel(left, y)), 500) << "row " << y;
            EXPECT_GT(darkness(image.pixel(right, y)), 500) << "row " << y;
            for (int x = left; x <= right; ++x) {
                const QRgb p = image.pixel(x, y);
                // One such pixel anywhere is enough. For example, (255, 192, 203) counts: 192 is
                // below 215 and 203 is above 192.
                pink |= qRed(p) > 200 && qGreen(p) < qRed(p) - 40 && qBlue(p) > qGreen(p);
            }
        }
        EXPECT_TRUE(pink);
        break;
    }
    case Look::Ellipse: {
        EXPECT_GT(bounds.height(), bounds.width()) << "upright";
        const int middle = image.height() / 2;
        // The sizes are even, so the two rows on either side of the centre line are tested: 7 and
        // 8 at size 16.
        for (const int y : {middle - 1, middle}) {
            // Across the middle: left stroke, hollow, right stroke, each two pixels of the design thick.
            EXPECT_EQ(opaqueRuns(image, y), std::vector<int>(2, drawn.ellipseStroke)) << "row " << y;
        }
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (opaque(image, x, y)) {
                    EXPECT_EQ(image.pixel(x, y), black);
                }
        break;
    }
    case Look::Bar:
        // Leaves checkLook only; the calling test goes on with the next icon.
        ASSERT_FALSE(bounds.isNull());
        EXPECT_EQ(bounds.width(), image.width());
        EXPECT_EQ(bounds.height(), drawn.bars[icon.bar]);
        // The sum equals the image height when the bar is centred. A bar of 3 in 16 rows cannot
        // be: rows 6 to 8 give 15, one off, which is allowed.
        EXPECT_LE(std::abs(bounds.top() + bounds.bottom() + 1 - image.height()), 1) << "at mid height";
        expectAllPixels(image, black, bounds, "bar");
        break;
    case Look::EdgedSquare: {
        EXPECT_EQ(bounds.size(), drawn.edgedSquare);
        const QRgb edge = image.pixel(bounds.left(), bounds.top());
        // The strict limits rule out black and white, so an edge missing from the black square
        // would fail here.
        EXPECT_TRUE(qRed(edge) == qGreen(edge) && qGreen(edge) == qBlue(edge) && qRed(edge) > 0 &&
                    qRed(edge) < 255)
            << "grey left edge";
        // Pulls the right side in until stroke columns are left: a width of 33 with a stroke of 3
        // moves it by 30.
        expectAllPixels(image, edge, bounds.adjusted(0, 0, stroke - bounds.width(), 0), "left edge");
        expectAllPixels(image, icon.colour, bounds.adjusted(stroke, 0, 0, 0), "square");
        break;
    }
    case Look::OutlinedSquare: {
        EXPECT_EQ(bounds.size(), drawn.outlinedSquare);
        // Takes one stroke off each side: 11 x 13 with a stroke of 1 leaves 9 x 11.
        const QRect inside = bounds.adjusted(stroke, stroke, -stroke, -stroke);
        for (int y = bounds.top(); y <= bounds.bottom(); ++y)
            for (int x = bounds.left(); x <= bounds.right(); ++x)
                if (!inside.contains(x, y)) {
                    EXPECT_EQ(image.pixel(x, y), black) << "outline at " << x << "," << y;
                }
        if (icon.colour != 0) {
            expectAllPixels(image, icon.colour, inside, "inside");
        } else {
            // Only alpha is compared, since the colour stored in a see-through pixel does not
            // show.
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << "see-through at " << x << "," << y;
        }
        break;
    }
    }
}

TEST(IconResources, ToolbarIconsMatchTheirLooksAtEveryDrawnSize) {
    // entryList sorts by name, so the expected list has to be in that order too. An extra size
    // folder fails as well as a missing one.
    EXPECT_EQ(QDir(":/icons").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"16", "24", "32", "48"}));
    for (const DrawnSize& drawn : drawnSizes) {
        SCOPED_TRACE(drawn.size);
        EXPECT_EQ(QDir(QString(":/icons/%1").arg(drawn.size)).entryList(QDir::Files).size(),
                  std::ssize(iconCases));
        for (const IconCase& icon : iconCases) {
            SCOPED_TRACE(icon.index);
            const QImage image = loadIcon(drawn.size, icon.index);
            // Both assertions end the test at once, because the loops below read pixels up to
            // drawn.size.
            ASSERT_FALSE(image.isNull());
            ASSERT_EQ(image.size(), QSize(drawn.size, drawn.size));
            for (int y = 0; y < drawn.size; ++y)
                for (int x = 0; x < drawn.size; ++x) {
                    const int alpha = qAlpha(image.pixel(x, y));
                    ASSERT_TRUE(alpha == 0 || alpha == 255) << "alpha " << alpha << " at " << x << "," << y;
                }
            checkLook(image, icon, drawn);
        }
    }
}

// A file that cannot be loaded gives a null image of size 0 x 0, so the size comparison also
// catches a missing icon.
TEST(IconResources, MainIconAtEachDesktopSize) {
    for (const int size : {16, 32, 48, 64, 128}) {
        const QImage image(QString(":/mainicon/mainicon-%1.png").arg(size));
        EXPECT_EQ(image.size(), QSize(size, size)) << size;
    }
}

} // namespace
