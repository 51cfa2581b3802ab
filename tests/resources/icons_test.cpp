/*
 * Checks that each icon function yields a non-null icon offering 32- and 16-pixel images of
 * exactly that size, with its opaque coverage inside set bounds.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

#include "artwork.h"

namespace {

// Only alpha above 128 counts, so faint edge pixels are not taken as drawn.
int opaque_pixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).alpha() > 128;
    return count;
}

class Icons : public ::testing::TestWithParam<QIcon (*)()> {};

TEST_P(Icons, HoldDrawnImagesOfThirtyTwoAndSixteenPixels) {
    const QIcon icon = GetParam()();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    for (int side : {32, 16}) {
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        ASSERT_EQ(image.size(), QSize(side, side));
        // Something is drawn, and it leaves some of the square clear.
        const int opaque = opaque_pixels(image);
        // At 32 pixels, more than 128 of the 1024 pixels must be opaque; at 16, more than 32 of
        // 256.
        EXPECT_GT(opaque, side * side / 8) << side;
        EXPECT_LT(opaque, side * side) << side;
    }
}

// Instances are named by index, matching the order of the two values.
INSTANTIATE_TEST_SUITE_P(Both, Icons, ::testing::Values(&program_icon, &dart_icon),
                         [](const auto& info) { return info.index == 0 ? "program_icon" : "dart_icon"; });

}  // namespace
