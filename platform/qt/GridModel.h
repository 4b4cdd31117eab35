// The texts of a grid. Qt sees row 0 and column 0 as headers, so its indexes are ours less one.
#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

class GridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    void SetColCount(int count);
    void SetRowCount(int count);

    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string&& text);

    int columnCount(const QModelIndex& parent) const override;
    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void AnnounceChanges();

    std::vector<std::vector<std::string>> columns_;
    int colCount_ = 5;
    int rowCount_ = 5;
    bool changed_ = false;
};
