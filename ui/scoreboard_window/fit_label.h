#pragma once

#include <QLabel>

// A one-line label whose type is as large as its box allows, up to a height it is given. The
// size is worked out for the wider of its text and a sample text, so that it stays the same
// while the text changes within the sample's width ("7", "57", "501" all fit like "888").
class FitLabel : public QLabel {
public:
    FitLabel(const QString& name, Qt::Alignment alignment, QWidget* parent);

    // Places the label and sets the largest type, in pixels, and the sample.
    void fit(const QRect& box, int max_pixels, const QString& sample);
    void show_text(const QString& text);

private:
    void refit();

    int max_pixels_ = 1;
    QString sample_;
};
