#pragma once
// The 4 x 4 grid of the sixteen palette colours, index 0 top left, four to a row. A click
// chooses the foreground colour; the chosen cell carries a black and white frame and "FG",
// readable on every colour.
#include <QColor>
#include <QWidget>

class ColorGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int Columns = 4;
    static constexpr int Rows = 4;

    explicit ColorGrid(int foregroundIndex, QWidget* parent = nullptr);

    int ForegroundIndex() const { return foreground_; }
    void SetForegroundIndex(int index);
    QColor ForegroundColor() const;
    static QColor PaletteColor(int index);

    // The cell under a point, or -1.
    int IndexAt(const QPoint& position) const;
    QRect CellRect(int index) const;

    QSize sizeHint() const override;

signals:
    void ForegroundIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int foreground_;
};
