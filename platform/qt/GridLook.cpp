/*
 * Gives a table fixed cell sizes and its own painting. ApplyGridLook() hands it a delegate for the
 * values, two headers, two scroll bars and a label over the corner, and from then on Qt calls
 * their paint functions. Values and labels both end in PaintText(), so they share margin, baseline
 * and shortening. CellSize ties the parts together, as cells, header strips and corner must line
 * up.
 */
#include "platform/qt/GridLook.h"

#include "platform/qt/Look.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr QSize CellSize{64, 24};

// Qt's own margins would leave too little room for "POCETNO" or "100. Akcija".
constexpr int TextMargin = 2;

// What two rows and the frame leave of a grid 60 pixels high.
constexpr int ScrollBarThickness = 10;

// Leading blanks give way first, so that the hundredth column's label is still whole.
QString Fitted(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // This also drops trailing blanks and shrinks inner runs to one space; the ellipsis comes only
    // if the result is still too wide.
    return metrics.elidedText(text.simplified(), Qt::ElideRight, width);
}

void PaintText(QPainter& painter, const QRect& cell, const QString& text) {
    const QFontMetrics metrics = painter.fontMetrics();
    // Centres the line: a font 16 high with an ascent of 13, in a cell of 24, gives 4 + 13 = 17
    // below the top.
    const int baseline = cell.top() + (cell.height() - metrics.height()) / 2 + metrics.ascent();
    painter.setPen(look::Navy);
    painter.drawText(cell.left() + TextMargin, baseline,
                     Fitted(text, metrics, cell.width() - TextMargin));
}

void PaintLabel(QPainter& painter, const QRect& cell, const QString& text) {
    // Leaves one pixel of the line colour at the right and bottom only, so that neighbouring
    // labels do not double it.
    const QRect inside = cell.adjusted(0, 0, -1, -1);
    painter.fillRect(cell, look::Line);
    painter.fillRect(inside, look::Face);
    PaintText(painter, inside, text);
}

class ValuePainter : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

private:
    void paint(QPainter* painter, const QStyleOptionViewItem& cell,
               const QModelIndex& index) const override {
        // The view sets this state on the current cell only while it has the focus; otherwise that
        // cell looks like any other selected one.
        if (cell.state & QStyle::State_HasFocus) {
            painter->fillRect(cell.rect, look::Navy);
            painter->fillRect(cell.rect.adjusted(1, 1, -1, -1), look::Selection);
        } else if (cell.state & QStyle::State_Selected) {
            painter->fillRect(cell.rect, look::Selection);
        }
        PaintText(*painter, cell.rect, index.data().toString());
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return CellSize;
    }
};

class Labels : public QHeaderView {
public:
    Labels(Qt::Orientation orientation, QWidget* table) : QHeaderView(orientation, table) {
        setMinimumSectionSize(1);
        setDefaultSectionSize(orientation == Qt::Horizontal ? CellSize.width() : CellSize.height());
        setSectionResizeMode(Fixed);
    }

private:
    // The table takes the height of the column labels and the width of the row labels from this,
    // which leaves a corner of exactly CellSize.
    QSize sizeHint() const override { return CellSize; }

    void paintSection(QPainter* painter, const QRect& cell, int section) const override {
        painter->setFont(parentWidget()->font());
        PaintLabel(*painter, cell, model()->headerData(section, orientation()).toString());
    }
};

class Corner : public QLabel {
public:
    explicit Corner(QTableView* table) : QLabel(table) {
        setObjectName("corner");
        setTextFormat(Qt::PlainText);
        setGeometry({QPoint(table->frameWidth(), table->frameWidth()), CellSize});
        const QAbstractItemModel* model = table->model();
        // The text is fetched only on this signal, so the corner stays blank until the model first
        // announces its headers.
        connect(model, &QAbstractItemModel::headerDataChanged, this,
                [this, model] { setText(model->headerData(-1, Qt::Horizontal).toString()); });
    }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(parentWidget()->font());
        PaintLabel(painter, rect(), text());
    }
};

class SlimScrollBar : public QScrollBar {
    // One size serves both bars: the thickness is the height of the horizontal one and the width
    // of the vertical one.
    QSize sizeHint() const override { return {ScrollBarThickness, ScrollBarThickness}; }
};

} // namespace

void ApplyGridLook(QTableView& table) {
    table.setFont(look::Font(QFont::Normal));
    table.setPalette(look::Palette(look::Navy));
    table.setAutoFillBackground(true); // Spares Qt painting the grids that this one covers.
    // setItemDelegate() takes no ownership, so the table is also made the parent.
    table.setItemDelegate(new ValuePainter(&table));
    table.setHorizontalHeader(new Labels(Qt::Horizontal, &table));
    table.setVerticalHeader(new Labels(Qt::Vertical, &table));
    table.setHorizontalScrollBar(new SlimScrollBar);
    table.setVerticalScrollBar(new SlimScrollBar);
    table.setCornerButtonEnabled(false);
    new Corner(&table);
}
