#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

// A line across the board that tells what a message box would have told, for two seconds: it
// takes no key and no click, so play goes on under it. A new line replaces the one on view, or
// joins it when both come of the same step (a bust, then the next player).
class QuickBanner : public QLabel {
    Q_OBJECT
public:
    static constexpr int kShownMs = 2000;
    static constexpr int kSameStepMs = 500;

    explicit QuickBanner(QWidget* board);

    void tell(const QString& text);

private:
    QTimer timer_;
    QElapsedTimer since_told_;
};
