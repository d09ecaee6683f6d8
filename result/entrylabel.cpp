// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result/entrylabel.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The entry as a reader meets it: read-only text, what the label shows, with
// the heading as its label and the click (copy) as its Press action.
class EntryAccess : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit EntryAccess(EntryLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Readers reach the text methods below only through this cast; every other interface type
    // comes from QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        // The name is the shown text, so a reader never hears a covered riddle's answer; other
        // text roles stay with the base class.
        return t == QAccessible::Name ? shown() : QAccessibleWidget::text(t);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        // heading_ is a QPointer, so a deleted heading reads as null here and adds no Label
        // relation.
        if ((match & QAccessible::Label) && label()->heading())
            found.append({QAccessible::queryAccessibleInterface(label()->heading()), QAccessible::Label});
        return found;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            QTimer::singleShot(0, label(), [label = label()] { label->click(); });
    }

    // Read-only text: no caret, no selection, nothing to scroll.
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    // An empty selection at offset 0, matching selectionCount's 0.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    // -1: no point on screen maps to a character.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        // One run over the whole text with no attributes.
        return QString();
    }

private:
    // The factory builds this interface only for objects whose class name is EntryLabel, so
    // widget() is one.
    EntryLabel* label() const { return static_cast<EntryLabel*>(widget()); }
    QString shown() const { return label()->shownText(); }
};

QAccessibleInterface* entryFactory(const QString& classname, QObject* object)
{
    // Returning null for any other class lets Qt fall back to its other factories.
    if (classname == QLatin1String("EntryLabel"))
        return new EntryAccess(static_cast<EntryLabel*>(object));
    return nullptr;
}

} // namespace

EntryLabel::EntryLabel(QWidget* parent, int coveredHeight) : ClickLabel(parent), coveredHeight_(coveredHeight)
{
    // The function-local static runs its lambda once, so the factory is installed by the first
    // label built and never again.
    static const bool installed = [] {
        QAccessible::installFactory(entryFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString EntryLabel::shownText() const
{
    // Only a height strictly above the covered one shows the whole text: with coveredHeight 30, a
    // height of 30 shows the first paragraph and 31 the whole text.
    if (height() > coveredHeight_)
        return text();
    const qsizetype lineBreak = text().indexOf(QLatin1String("\r\n"));
    // A text without CR LF shows whole even at the covered height.
    return lineBreak < 0 ? text() : text().left(lineBreak);
}

namespace {

// The paragraphs (parted by CR LF) laid out one under the other at `width`,
// each line centred and wrapped at word boundaries.
std::vector<std::unique_ptr<QTextLayout>> LayOut(const QString& text, const QFont& font, int width)
{
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    qreal y = 0;
    // Splitting an empty text still gives one empty paragraph, so the result is never empty, which
    // fullTextHeight's back() relies on.
    for (const QString& paragraph : text.split(QLatin1String("\r\n"))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WordWrap);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            // y carries on across paragraphs, so each starts under the last line of the one
            // before.
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

} // namespace

int EntryLabel::fullTextHeight() const
{
    const auto layouts = LayOut(text(), font(), contentsRect().width());
    const QTextLayout& last = *layouts.back();
    if (last.lineCount() == 0)
        return 0;
    const QTextLine line = last.lineAt(last.lineCount() - 1);
    // The bottom of the last line, rounded up: y 40.2 plus height 18.5 gives 58.7, so 59.
    return int(std::ceil(line.y() + line.height()));
}

void EntryLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // WindowText is the colour frmResult sets from the application's Text colour.
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = contentsRect();
    // Each line that fits whole is drawn; the first that does not ends the text.
    for (const auto& layout : LayOut(shownText(), font(), area.width()))
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.y() + line.height() > area.height())
                return;
            // Lines are laid out from 0,0 and shifted by the contents rect's corner, which keeps
            // them inside the margins.
            line.draw(&painter, area.topLeft());
        }
}
