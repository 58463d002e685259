#include "gui/dialogs/LayerTableModel.h"

#include <QApplication>
#include <QPalette>
#include <utility>

#include "core/model/InputData.h"

LayerTableModel::LayerTableModel(TInputData& in, QObject* parent)
    : LayerTableModel(in, {LayerTableColumns().begin(), LayerTableColumns().end()}, parent) {}

LayerTableModel::LayerTableModel(TInputData& in, std::vector<LayerTableColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_in(in), m_columns(std::move(columns)) {}

void LayerTableModel::Reload() {
    beginResetModel();
    endResetModel();
}

void LayerTableModel::LayerChanged(int row) {
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int LayerTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return m_in.NumLayers < 0 ? 0 : (m_in.NumLayers > MaxLayers ? MaxLayers : m_in.NumLayers);
}

int LayerTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant LayerTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const LayerTableColumn& column = m_columns[static_cast<std::size_t>(index.column())];
    const TLayer& layer = m_in.Layer[index.row() + 1];
    switch (column.Kind) {
    case LayerColumnKind::LayerNumber:
        if (role == Qt::DisplayRole) return QString::number(index.row() + 1);
        if (role == Qt::BackgroundRole) return QApplication::palette().button();
        if (role == Qt::ForegroundRole) return QApplication::palette().buttonText();
        return {};
    case LayerColumnKind::Real:
    case LayerColumnKind::Integer: {
        const double value = LayerCellValue(layer, column.Field);
        if (role == Qt::DisplayRole) return QString::fromStdString(MaskText(column.Rule.Mask, value));
        if (role == Qt::EditRole) return value;
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    case LayerColumnKind::Material:
        // Names are 8-bit text kept byte for byte.
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return QString::fromLatin1(layer.MaterialName.Text.data(),
                                       static_cast<qsizetype>(layer.MaterialName.Text.size()));
        if (role == Qt::UserRole) return layer.MaterialName.MaterialIndex;
        return {};
    case LayerColumnKind::Spacer:
        break;
    }
    return {};
}

bool LayerTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount()) return false;
    TLayer& layer = m_in.Layer[index.row() + 1];
    const LayerTableColumn& column = m_columns[static_cast<std::size_t>(index.column())];
    switch (column.Kind) {
    case LayerColumnKind::Real:
    case LayerColumnKind::Integer:
        if (role != Qt::EditRole) return false;
        SetLayerCellValue(layer, column.Field, value.toDouble());
        break;
    case LayerColumnKind::Material:
        if (role == Qt::EditRole) {
            layer.MaterialName.Text = value.toString().left(MaterialNameLength).toLatin1().toStdString();
        } else if (role == Qt::UserRole) {
            layer.MaterialName.MaterialIndex = value.toInt();
        } else {
            return false;
        }
        break;
    default:
        return false;
    }
    emit dataChanged(index, index);
    if (column.Field == ColCells) emit CellsChanged();
    return true;
}

Qt::ItemFlags LayerTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    switch (m_columns[static_cast<std::size_t>(index.column())].Kind) {
    case LayerColumnKind::Real:
    case LayerColumnKind::Integer:
    case LayerColumnKind::Material:
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    default:
        break;
    }
    // The layer numbers and the spacer take no active cell.
    return Qt::NoItemFlags;
}

QVariant LayerTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(m_columns[static_cast<std::size_t>(section)].Heading);
    return {};
}
