#pragma once
// One panel of the main window's status bar. Its width is set once, wide enough for the
// longest text it will ever show, so it never jumps sideways when a number gains a digit.
// When a narrow window squeezes it, it shortens its text with an ellipsis instead of
// running into the next panel.
#include <QFrame>
#include <QString>

class StatusPanel : public QFrame {
    Q_OBJECT
public:
    // designWidth is the least width in pixels; widestText the longest text to be shown.
    StatusPanel(const QString& text, int designWidth, const QString& widestText, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    // The text as it is drawn at the panel's present width.
    QString ShownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int TextWidth(const QString& text) const;

    QString text_;
    int designWidth_;
    QString widestText_;
};
