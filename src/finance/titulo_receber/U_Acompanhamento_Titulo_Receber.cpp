#include "finance/titulo_receber/U_Acompanhamento_Titulo_Receber.h"

#include "db/Query.h"
#include "db/Field.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "ui/CheckBox.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace korva {

TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber = nullptr;

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(ui::DataSource* Ds_Comentario, QWidget* parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_Acompanhamento_Titulo_Receber"));
    setWindowTitle(QStringLiteral("Acompanhamento de Cobrança"));
    auto* rotulo = new QLabel(QStringLiteral("Comentários"), this);
    mainLayout()->addWidget(rotulo);
    // The whole stored text, not the list's first 200 characters.
    DBRichEdit1 = new ui::DBMemo(this);
    DBRichEdit1->setObjectName(QStringLiteral("DBRichEdit1"));
    DBRichEdit1->setDataSource(Ds_Comentario);
    DBRichEdit1->setDataField(QStringLiteral("TEXTO"));
    mainLayout()->addWidget(DBRichEdit1, 1);
    auto* linha = new QHBoxLayout;
    cbProxAcompanhamento = new ui::CheckBox(QStringLiteral("Próximo Acompanhamento em"), this);
    cbProxAcompanhamento->setObjectName(QStringLiteral("cbProxAcompanhamento"));
    DBEDATA_PROX_OCORRENCIA = new ui::DBDateEdit(this);
    DBEDATA_PROX_OCORRENCIA->setObjectName(QStringLiteral("DBEDATA_PROX_OCORRENCIA"));
    DBEDATA_PROX_OCORRENCIA->setDataSource(Ds_Comentario);
    DBEDATA_PROX_OCORRENCIA->setDataField(QStringLiteral("DATA_PROX_OCORRENCIA"));
    linha->addWidget(cbProxAcompanhamento);
    linha->addWidget(DBEDATA_PROX_OCORRENCIA);
    linha->addStretch(1);
    mainLayout()->addLayout(linha);
    FirstTabField = DBRichEdit1;
    resize(560, 360);
    ui::on(cbProxAcompanhamento, &QCheckBox::clicked, this, [this] { cbProxAcompanhamentoClick(cbProxAcompanhamento); });
}

void TF_Acompanhamento_Titulo_Receber::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    const bool data = MainTable && !MainTable->fieldByName(QStringLiteral("DATA_PROX_OCORRENCIA")).isNull();
    cbProxAcompanhamento->setChecked(data);
    cbProxAcompanhamentoClick(cbProxAcompanhamento);
}

// Unticking keeps a date already typed: it is saved with the comment.
void TF_Acompanhamento_Titulo_Receber::cbProxAcompanhamentoClick(QObject*)
{
    titulo_receber::ativa(DBEDATA_PROX_OCORRENCIA, cbProxAcompanhamento->isChecked());
}

} // namespace korva
