#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "board_geometry.h"
#include "main_window/layout.h"

// Every hit target of the main window as a rectangle in the picture's logical pixels, with the
// spot of the board it has to lie on.
struct TargetRect {
    QString name;  // the control's objectName, for failure messages
    QRectF rect;
    board::Spot spot;
};

inline QRectF from_twips(const TwipsRect& r) {
    constexpr double kTwipsPerPixel = 15.0;
    return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel, r.height / kTwipsPerPixel};
}

inline std::vector<TargetRect> all_targets() {
    constexpr board::Ring kRingOfIndex[] = {board::Ring::OuterSingle, board::Ring::Double,
                                            board::Ring::Triple};
    std::vector<TargetRect> targets;
    for (const NumberTargets& number : kNumberTargets) {
        for (int index = 0; index < 3; ++index) {
            const TwipsPoint place = number.places[index];
            const TwipsSize size = kTargetSizes[index];
            targets.push_back({QString::fromStdString(target_object_name(number.number, index)),
                               from_twips({place.left, place.top, size.width, size.height}),
                               {number.number, kRingOfIndex[index]}});
        }
    }
    targets.push_back({"bull", from_twips(layout::kBull), {0, board::Ring::Bull}});
    targets.push_back({"dbl_bull", from_twips(layout::kDblBull), {0, board::Ring::DoubleBull}});
    return targets;
}
