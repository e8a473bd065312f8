/*
 * Shows one receivable title for viewing only: it builds the list form, which creates the detail
 * form, points the list's query at one company and key, locks the detail's controls and enters it
 * through the list's own change handler. The global list pointer is set once the list exists and
 * cleared by libera, which runs on success and on failure.
 */
#include "finance/titulo_receber/U_Titulo_Receber_Aprovacao.h"

#include "core/U_KORVA_Tela.h"
#include "db/Params.h"
#include "db/Query.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/ToolBarBand.h"
#include "ui/DBRadioGroup.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QTimer>

#include <memory>

namespace korva {

void ExibeTituloReceberAprovacao(const LinhaAprovacaoPagamento& Aprovacao)
{
    std::unique_ptr<TF_Titulo_Receber_Novo> lista;
    // The approval screen refreshes again whether the title showed or not.
    const auto libera = [&] {
        lista.reset();
        F_Titulo_Receber_Novo = nullptr;
        if (Aprovacao.Timer)
            Aprovacao.Timer->start();
    };
    try {
        lista = std::make_unique<TF_Titulo_Receber_Novo>(Aprovacao.Tela);
        F_Titulo_Receber_Novo = lista.get();
        db::Query& q = *lista->Q_Titulo_Receber;
        q.close();
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(Aprovacao.CodigoEmpresa);
        q.paramByName(QStringLiteral("CHAVE")).setAsFloat(Aprovacao.SequencialTituloReceber);
        // With a key other than 0 the before-open handler uses the key block and leaves these
        // status flags out of the selection.
        for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q.paramByName(QString::fromLatin1(s)).setAsString(QStringLiteral("S"));
        q.open();
        TF_Titulo_Receber_Novo_Detalhe* d = F_Titulo_Receber_Novo_Detalhe;
        HabilitaControles(d, false);
        d->B_Sair->setEnabled(true);
        d->Novo1->setVisible(false);
        d->Grava1->setVisible(false);
        ToolBarBand::setButtonVisible(d->b_parcela, false);
        d->AdrockDBRadioGroup1->setReadOnly(true);
        // When the key finds no row, this returns without showing the detail.
        lista->B_AlteraClick(lista->B_Altera);
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

} // namespace korva
