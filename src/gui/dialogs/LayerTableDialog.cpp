#include "gui/dialogs/LayerTableDialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/dialogs/LayerTable.h"
#include "core/dialogs/MaterialList.h"
#include "core/engine/Session.h"
#include "core/session/UserPrompts.h"
#include "gui/dialogs/CellCountLabel.h"
#include "gui/dialogs/LayerTableModel.h"
#include "gui/widgets/DialogLook.h"
#include "gui/widgets/TableGrid.h"

namespace {

constexpr int PanelHeight = 26;    // [px] bottom panel
constexpr int HeadingHeight = 55;  // [px]
constexpr int RowHeight = 25;      // [px]
constexpr int ClientWidth = 850;   // [px]
constexpr int InitialHeight = 361; // [px]

const char* const MissingListText = "Could not find Mtrlkeltra.txt!";

std::vector<GridColumnEditor> ColumnEditors() {
    std::vector<GridColumnEditor> editors;
    for (const LayerTableColumn& column : LayerTableColumns()) {
        GridColumnEditor e;
        switch (column.Kind) {
        case LayerColumnKind::Real:
        case LayerColumnKind::Integer:
            e.EditorKind = GridColumnEditor::Kind::Number;
            e.Rule = column.Rule;
            break;
        case LayerColumnKind::Material:
            e.EditorKind = GridColumnEditor::Kind::Combo;
            e.MaxLength = MaterialNameLength;
            e.DropDownCount = 15;
            break;
        default:
            break;
        }
        editors.push_back(e);
    }
    return editors;
}

} // namespace

LayerTableDialog::LayerTableDialog(Session& session, UserPrompts& prompts, QWidget* parent)
    : InputDialog(parent), m_session(session), m_prompts(prompts) {
    setObjectName("MoistureForm");
    setWindowTitle("Moisture and thermal data");
    UseDesignFont(this);
    resize(ClientWidth, InitialHeight);

    m_model = new LayerTableModel(m_session.Input, this);
    m_delegate = new GridDelegate(ColumnEditors(), this);
    m_delegate->ReportError = [this](const std::string& error) {
        m_prompts.Show(MsgKind::Information, error, MsgButtons::Ok);
    };
    connect(m_delegate, &GridDelegate::ComboItemChosen, this, &LayerTableDialog::materialChosen);

    OvcTable1 = new TableGrid(this);
    OvcTable1->setObjectName("OvcTable1");
    OvcTable1->setModel(m_model);
    OvcTable1->SetGridDelegate(m_delegate);
    OvcTable1->NextRight = [this](const QModelIndex& current) {
        const GridCell next = NextCellRight({current.row() + 1, current.column()}, m_model->rowCount() + 1);
        return m_model->index(next.Row - 1, next.Column);
    };
    OvcTable1->UseFixedRows(RowHeight);
    QHeaderView* heading = OvcTable1->horizontalHeader();
    heading->setFixedHeight(HeadingHeight);
    heading->setDefaultAlignment(Qt::Alignment(QFlag(Qt::AlignCenter | Qt::TextWordWrap)));
    heading->setSectionsClickable(false);
    heading->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < LayerColumnCount; ++c)
        OvcTable1->setColumnWidth(c, LayerTableColumns()[c].Width);
    OvcTable1->FitNumberColumns();
    OvcTable1->LockFirstColumn();

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(PanelHeight);
    NXLabel = new QLabel("Nx", Panel1);
    NXLabel->setObjectName("NXLabel");
    NXLabel->setAutoFillBackground(true);
    BitBtn2 = new QPushButton("Close", Panel1);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setAutoDefault(false);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(8, 1, 8, 1);
    panelLayout->addWidget(NXLabel);
    panelLayout->addStretch();
    panelLayout->addWidget(BitBtn2);
    panelLayout->addStretch();
    panelLayout->addSpacing(NXLabel->sizeHint().width());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(OvcTable1, 1);
    layout->addWidget(Panel1);

    connect(m_model, &LayerTableModel::CellsChanged, this, [this] { UpdateCellCount(); });
    FormCreate();
}

// The Cells editor's limit of 50 comes with the column rules.
void LayerTableDialog::FormCreate() {
    LoadMaterialList();
}

void LayerTableDialog::LoadMaterialList() {
    QStringList items;
    auto lines = ::LoadMaterialList(m_session.State.ProgramDirectory);
    if (!lines) {
        m_prompts.Show(MsgKind::Information, MissingListText, MsgButtons::Ok);
        m_materialLines = {MissingListText};
    } else {
        m_materialLines = std::move(*lines);
    }
    for (const std::string& line : m_materialLines)
        items << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    m_delegate->SetComboItems(items);
}

const QStringList& LayerTableDialog::MaterialItems() const {
    return m_delegate->ComboItems();
}

std::int64_t LayerTableDialog::UpdateCellCount() {
    return ShowCellCount(NXLabel, m_session.Input);
}

void LayerTableDialog::FormShow() {
    if (!IsOpen()) LayersToDisplayUnits(m_session.Input);
    // Wide enough for every column, within the screen.
    int fitted = std::max(width(), OvcTable1->ContentWidth());
    if (const QScreen* screen = this->screen())
        fitted = std::min(fitted, screen->availableGeometry().width());
    resize(fitted, TableClientHeight(m_session.Input.NumLayers, PanelHeight));
    m_model->Reload();
    UpdateCellCount();
    if (m_model->rowCount() > 0) OvcTable1->setCurrentIndex(m_model->index(0, ColLength));
    if (!m_session.Run.RunActive) OvcTable1->setFocus(Qt::OtherFocusReason);
}

bool LayerTableDialog::FormCloseQuery() {
    return CheckTable();
}

bool LayerTableDialog::CheckTable() {
    if (!OvcTable1->EndEdit()) return false;
    UpdateCellCount();
    const std::string message = CheckTableMessage(m_session.Input);
    if (message.empty()) return true;
    m_prompts.Show(MsgKind::Information, message, MsgButtons::Ok);
    return false;
}

void LayerTableDialog::FormClose() {
    LayersToStoredUnits(m_session.Input);
}

void LayerTableDialog::materialChosen(const QModelIndex& index, int item) {
    if (item < 0 || item >= static_cast<int>(m_materialLines.size()) || !index.isValid()) return;
    const std::string& line = m_materialLines[static_cast<std::size_t>(item)];
    std::array<float, 6> values{};
    if (!ReadMaterialValues(line, values)) {
        // The row stays as it was, its name included.
        m_delegate->RevertComboEditor();
        m_prompts.Show(MsgKind::Information, "Six values are needed. Check file with materials.",
                       MsgButtons::Ok);
        return;
    }
    TLayer& layer = m_session.Input.Layer[index.row() + 1];
    ApplyMaterialValues(layer, values);
    layer.MaterialName.Text = MaterialNameFromLine(line);
    layer.MaterialName.MaterialIndex = item;
    m_model->LayerChanged(index.row());
}
