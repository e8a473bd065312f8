// The duplicates and boletos of the invoiced-documents list.
#include "billing/faturamento/U_Faturamento.h"
#include "billing/impressao/U_Nota_Faturada_Detalhe_Impressao.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <QDateEdit>

#include <memory>

using namespace Qt::StringLiterals;

namespace korva {

// Every selected invoice, cancelled and denied ones too, goes to the layout.
void TF_Nota_Faturada::b_imprime_duplicataClick(QObject*)
{
    // Tested before the clauses are emptied, so a refused press leaves the earlier keys as they
    // were.
    if (DBGrid1->selectedCount() == 0) {
        ui::Dialogs::instance().information(u"ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"_s);
        return;
    }
    LimpaClausulaIn(1);
    clausula_in.clear();
    LimpaClausulaIn(0);
    db::Query& nf = *Q_Nota_Fiscal;
    const QString chave = u"SEQUENCIAL_NOTA_SAIDA"_s;
    for (const QVariant& k : DBGrid1->selectedKeys()) {
        // locate also moves the list to the invoice, and the field is read from that row. A key no
        // longer in the list is skipped.
        if (!nf.locate(chave, k))
            continue;
        const double nota = nf.fieldByName(chave).asFloat();
        InsereClausulaIn(1, nota);
        // Key 1 gets each invoice; besides it, the selection goes either under key 0 or into
        // clausula_in, not into both.
        if (frigorifico()) {
            InsereClausulaIn(0, nota);
        } else {
            if (!clausula_in.isEmpty())
                clausula_in += u',';
            clausula_in += db::floatToStr(nota);
        }
    }
    VerificouCondEspeciais = false;
    TRepasseImpressao* repasse = F_Nota_Faturada;
    TabelaExportacoes::Imprime<RotinaNotaFaturada>(BuscaConfig(u"imprime_duplicata"_s).toString().trimmed(),
                                                   FalhasImpressao::Duplicata, &repasse);
}

// The whole load list, whatever the grid's selection.
void TF_Nota_Faturada::b_imprime_boletoClick(QObject*)
{
    clausula_in.clear();
    F_Nota_Faturada_Detalhe_Impressao = new TF_Nota_Faturada_Detalhe_Impressao(nullptr);
    // Takes ownership at once, so the screen is deleted however this method ends; its destructor
    // then clears the global pointer.
    const std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao> tela(F_Nota_Faturada_Detalhe_Impressao);
    TF_Nota_Faturada_Detalhe_Impressao& t = *tela;
    t.Empresa = campo(u"CODIGO_EMPRESA"_s).toDouble();
    t.Q_Nota->close();
    // The text is exchanged while the query is closed and before its parameter is filled.
    if (romaneioMarchant())
        t.Q_Nota->setSql(t.Q_NotaMarchant->sqlText());
    // Read from the parameter the list was opened with, so the screen shows the same load list
    // even when the grid has no row.
    const double romaneioLista = Q_Nota_Fiscal->paramByName(u"romaneio"_s).asFloat();
    t.Q_Nota->paramByName(u"romaneio"_s).setAsFloat(romaneioLista);
    t.Q_Nota->open();
    t.Q_Indice->close();
    t.Q_Indice->paramByName(u"sequencial_romaneio"_s).setAsFloat(romaneioLista);
    // 'F' selects the load list branch of the text; the invoice key belongs to the other branch
    // and is therefore just 0.
    t.Q_Indice->paramByName(u"nota"_s).setAsString(u"F"_s);
    t.Q_Indice->paramByName(u"sequencial_nota_saida"_s).setAsFloat(0);
    t.Q_Indice->open();
    // A row means that some price table uses an index other than 1. The base date then matters and
    // can be edited, starting at the server's date; otherwise the field is locked.
    if (!t.Q_Indice->isEmpty()) {
        t.AdrockDateTimeEdit1->setEnabled(true);
        t.AdrockDateTimeEdit1->setDate(DataServidor().date());
    } else {
        t.AdrockDateTimeEdit1->setEnabled(false);
    }
    ui::Dialogs::instance().showModal(&t);
}

} // namespace korva
