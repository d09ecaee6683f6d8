#include "result/entrylabel.h"

#include <QPainter>
#include <QTextLayout>

EntryLabel::EntryLabel(QWidget* parent, int coveredHeight) : ClickLabel(parent), coveredHeight_(coveredHeight) {}

QString EntryLabel::shownText() const
{
    if (height() > coveredHeight_)
        return text();
    const qsizetype lineBreak = text().indexOf(QLatin1String("\r\n"));
    return lineBreak < 0 ? text() : text().left(lineBreak);
}

void EntryLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = contentsRect();

    // Lay the paragraphs out at the label's width and draw each line that fits whole.
    qreal y = 0;
    for (const QString& paragraph : shownText().split(QLatin1String("\r\n"))) {
        QTextLayout layout(paragraph, font());
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (line.y() + line.height() > area.height())
                return;
            line.draw(&painter, area.topLeft());
        }
    }
}
