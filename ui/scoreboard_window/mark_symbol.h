#pragma once

#include <QWidget>

// A team's marks on one Cricket target, drawn: one stroke for one mark, a cross for two, and a
// circled cross once the target is closed. Its accessible name is the target ("20"), and a
// screen reader reads the marks in words in it ("2 marks", "closed").
class MarkSymbol : public QWidget {
    Q_OBJECT
public:
    MarkSymbol(const QString& name, const QString& target, QWidget* parent);

    void show_marks(int marks);
    int marks() const { return marks_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QPixmap draw_symbol(QSize size, qreal ratio, int marks, const QColor& ink);

    int marks_ = 0;
};
