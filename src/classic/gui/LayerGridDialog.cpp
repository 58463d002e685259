#include "classic/gui/LayerGridDialog.h"

#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "classic/core/LayerGrid.h"
#include "core/engine/Session.h"
#include "core/session/UserPrompts.h"
#include "gui/dialogs/LayerTableModel.h"
#include "gui/widgets/DialogLook.h"
#include "gui/widgets/TableGrid.h"

namespace classic {

namespace {

constexpr int RowHeight = 25; // [px]

std::vector<GridColumnEditor> NumberEditors(const std::vector<LayerTableColumn>& columns) {
    std::vector<GridColumnEditor> editors;
    for (const LayerTableColumn& column : columns) {
        GridColumnEditor e;
        if (column.Kind == LayerColumnKind::Real || column.Kind == LayerColumnKind::Integer) {
            e.EditorKind = GridColumnEditor::Kind::Number;
            e.Rule = column.Rule;
        }
        editors.push_back(e);
    }
    return editors;
}

} // namespace

LayerGridDialog::LayerGridDialog(Session& session, UserPrompts& prompts, const LayerGridLook& look,
                                 std::vector<LayerTableColumn> columns, QWidget* parent)
    : InputDialog(parent), m_session(session), m_prompts(prompts) {
    setObjectName(look.Name);
    setWindowTitle(QString::fromUtf8(look.Caption));
    // A fixed dialog border that stays above the main window.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    UseDesignFont(this);

    const std::vector<GridColumnEditor> editors = NumberEditors(columns);
    std::vector<int> widths;
    for (const LayerTableColumn& column : columns)
        widths.push_back(column.Width);
    m_model = new LayerTableModel(m_session.Input, std::move(columns), this);
    auto* delegate = new GridDelegate(editors, this);
    delegate->ReportError = [this](const std::string& error) {
        m_prompts.Show(MsgKind::Information, error, MsgButtons::Ok);
    };

    OvcTable1 = new TableGrid(this);
    OvcTable1->setObjectName("OvcTable1");
    OvcTable1->setModel(m_model);
    OvcTable1->SetGridDelegate(delegate);
    OvcTable1->NextRight = [this](const QModelIndex& current) {
        const GridCell next = NextGridCell({current.row() + 1, current.column()}, m_model->columnCount() - 1,
                                           m_model->rowCount() + 1);
        return m_model->index(next.Row - 1, next.Column);
    };
    OvcTable1->UseFixedRows(RowHeight);
    QHeaderView* heading = OvcTable1->horizontalHeader();
    heading->setFixedHeight(look.HeadingHeight);
    heading->setDefaultAlignment(look.WrapHeadings ? Qt::Alignment(QFlag(Qt::AlignCenter | Qt::TextWordWrap))
                                                   : Qt::Alignment(Qt::AlignCenter));
    heading->setSectionsClickable(false);
    heading->setSectionResizeMode(QHeaderView::Interactive);
    for (std::size_t c = 0; c < widths.size(); ++c)
        OvcTable1->setColumnWidth(static_cast<int>(c), widths[c]);
    OvcTable1->LockFirstColumn();

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(look.PanelHeight);
    BitBtn2 = new QPushButton("Close", Panel1);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setAutoDefault(false);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    m_panelLayout = new QVBoxLayout(Panel1);
    m_panelLayout->setContentsMargins(8, 4, 8, 4);
    m_panelLayout->addStretch();
    m_panelLayout->addWidget(BitBtn2, 0, Qt::AlignHCenter);
    m_panelLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(OvcTable1, 1);
    layout->addWidget(Panel1);
    setFixedWidth(look.ClientWidth);
}

void LayerGridDialog::ShowRows(int clientHeight) {
    setFixedHeight(clientHeight);
    m_model->Reload();
    if (m_model->rowCount() > 0) OvcTable1->setCurrentIndex(m_model->index(0, 1));
    if (!m_session.Run.RunActive) OvcTable1->setFocus(Qt::OtherFocusReason);
}

} // namespace classic
