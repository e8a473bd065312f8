/*
 * Shows the OBSERVACAO field of the data source's current record in a memo that fills a small
 * dialog, with the OK button relabelled as the way out and the cancel button hidden.
 */
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include "framework/ToolBarBand.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

namespace korva {

TF_Titulo_Receber_Novo_Observacao_Instrucao* F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(ui::DataSource* Instrucoes,
                                                                                         QWidget* parent)
    : TFilter(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Observacao_Instrucao"));
    setWindowTitle(QStringLiteral("Observação Instrução"));
    resize(520, 320);
    DBMemo1 = new ui::DBMemo(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(Instrucoes);
    DBMemo1->setDataField(QStringLiteral("OBSERVACAO"));
    mainLayout()->addWidget(DBMemo1, 1);
    B_OK->setText(QStringLiteral("&Sair"));
    ToolBarBand::setButtonVisible(B_Cancela, false);
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::showEvent(QShowEvent* event)
{
    // The base class handles the event first, then the scroll bars are decided again at each
    // showing, since the memo may hold another record's text by then.
    TFilter::showEvent(event);
    FormShow(this);
}

// Up to 500 characters fit without scroll bars.
void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(QObject*)
{
    // A text of exactly 500 characters gets no vertical bar, one of 501 does; the horizontal bar
    // stays off in both cases.
    const bool longa = DBMemo1->toPlainText().size() > 500;
    DBMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DBMemo1->setVerticalScrollBarPolicy(longa ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace korva
