#pragma once
// The layer table's cells bound to the layer fields of the data set: row r is layer r + 1,
// every edit lands in the data set at once. The columns are the table's of
// core/dialogs/LayerTable.h, or any other choice of layer fields.
#include <QAbstractTableModel>
#include <vector>

#include "core/dialogs/LayerTable.h"

struct TInputData;

class LayerTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The mesh and material table's columns.
    explicit LayerTableModel(TInputData& in, QObject* parent = nullptr);
    LayerTableModel(TInputData& in, std::vector<LayerTableColumn> columns, QObject* parent = nullptr);

    const std::vector<LayerTableColumn>& Columns() const { return m_columns; }

    // The rows follow NumLayers again.
    void Reload();
    // A layer's cells changed outside the grid (a material chosen).
    void LayerChanged(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // A Cells value changed: the cell count label follows.
    void CellsChanged();

private:
    TInputData& m_in;
    std::vector<LayerTableColumn> m_columns;
};
