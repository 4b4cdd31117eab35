/*
 * Keeps the texts by column and tells Qt's view about them in batches. SetCell() stores at once
 * but only queues AnnounceChanges(), which reports all cells and labels together. The counts
 * decide what Qt sees, not what is stored: texts beyond them stay and show again when the grid
 * grows.
 */
#include "platform/qt/GridModel.h"

#include "platform/qt/Text.h"

#include <utility>

void GridModel::SetColCount(int count) {
    if (count > colCount_) {
        // From 5 to 7 columns, Qt gains its columns 4 to 5. The count must be at least 1, for the
        // labels.
        beginInsertColumns({}, colCount_ - 1, count - 2);
        colCount_ = count;
        endInsertColumns();
    } else if (count < colCount_) {
        // From 5 to 3 columns, Qt loses its columns 2 to 3.
        beginRemoveColumns({}, count - 1, colCount_ - 2);
        colCount_ = count;
        endRemoveColumns();
    }
}

void GridModel::SetRowCount(int count) {
    if (count > rowCount_) {
        beginInsertRows({}, rowCount_ - 1, count - 2);
        rowCount_ = count;
        endInsertRows();
    } else if (count < rowCount_) {
        beginRemoveRows({}, count - 1, rowCount_ - 2);
        rowCount_ = count;
        endRemoveRows();
    }
}

const std::string& GridModel::Cell(int col, int row) const {
    static const std::string empty;
    const bool written = col < std::ssize(columns_) && row < std::ssize(columns_[col]);
    return written ? columns_[col][row] : empty;
}

void GridModel::SetCell(int col, int row, std::string&& text) {
    if (col >= std::ssize(columns_))
        columns_.resize(col + 1);
    // Makes room for all rows at once, so that filling a column downwards does not resize it at
    // each row.
    if (row >= std::ssize(columns_[col]))
        columns_[col].resize(std::max(row + 1, rowCount_));
    columns_[col][row] = std::move(text);

    // A step writes thousands of cells; the view hears of them once, when the handler is done.
    if (!std::exchange(changed_, true))
        QMetaObject::invokeMethod(this, &GridModel::AnnounceChanges, Qt::QueuedConnection);
}

void GridModel::AnnounceChanges() {
    // Cleared before the signals, so that a write made in response to them is announced in its
    // turn.
    changed_ = false;
    if (colCount_ > 1 && rowCount_ > 1)
        emit dataChanged(index(0, 0), index(rowCount_ - 2, colCount_ - 2));
    // Goes out even when there is only the label column, because the corner renews its text on it.
    emit headerDataChanged(Qt::Horizontal, 0, std::max(colCount_ - 2, 0));
    emit headerDataChanged(Qt::Vertical, 0, std::max(rowCount_ - 2, 0));
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colCount_ - 1;
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount_ - 1;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    return ToQt(Cell(index.column() + 1, index.row() + 1));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    return ToQt(orientation == Qt::Horizontal ? Cell(section + 1, 0) : Cell(0, section + 1));
}
