#include "db/Query.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_NovoSql.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"

#include <QApplication>
#include <QPalette>

#include <initializer_list>

namespace korva {

namespace nota_entrada {

// The invoice's payable titles: its own (no due-date row links them) at
// their value, and the advances and contract titles its due dates link at
// what the link paid, each set with its total.
QString SqlTituloPagarNota()
{
    return QStringLiteral(R"sql(SELECT /*PRG #1754*/ V.*, V.VALOR VALOR_TITULO, SUM(V.VALOR) OVER () VALOR_TOTAL
  FROM KORVA_FIN.V_TITULO_PAGAR V
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA VN
                    WHERE VN.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR)
UNION ALL
SELECT V.*, VN.VALOR_PAGO VALOR_TITULO, SUM(VN.VALOR_PAGO) OVER () VALOR_TOTAL
  FROM KORVA_MAT.VENCIMENTOS_NOTA VN
  JOIN KORVA_FIN.V_TITULO_PAGAR V ON V.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR
 WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY DATA_VENCIMENTO, SEQUENCIAL_TITULO_PAGAR)sql");
}

} // namespace nota_entrada

namespace {

void habilitaCampo(QWidget* w, bool habilita)
{
    w->setEnabled(habilita);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, habilita ? QApplication::palette().color(QPalette::Base)
                                        : QApplication::palette().color(QPalette::Button));
    w->setPalette(p);
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::abreTitulosPagar()
{
    Q_Titulo_Pagar->close();
    Q_Titulo_Pagar->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    Q_Titulo_Pagar->open();
}

// Once the invoice has an item or a payable title its identity (number,
// party, currency, species, series, dates) is what those rows were made for.
void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos()
{
    if (!Nota().active())
        return;
    if (!Itens->Q_Item_Entrada->active())
        Itens->abre();
    if (!Q_Titulo_Pagar->active())
        abreTitulosPagar();
    const bool conteudo = !Itens->Q_Item_Entrada->isEmpty() || !Q_Titulo_Pagar->isEmpty();
    if (conteudo) {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit4, DBEdit25, DBEdit30, DBEdit1, DBEdtCNPJPessoa,
                                                          DBEdit31, DBEdit2, DBEdit3, DBDateEdit1, dbDataEmissao})
            habilitaCampo(w, false);
        DBDateEdit1->setReadOnly(true);
        dbDataEmissao->setReadOnly(true);
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit25, DBEdit30, DBEdit1, DBEdtCNPJPessoa, DBEdit31, DBEdit2,
                                                      DBEdit3, DBDateEdit1, dbDataEmissao})
        habilitaCampo(w, true);
    DBDateEdit1->setReadOnly(false);
    dbDataEmissao->setReadOnly(false);
    if (DBEdit28->isEnabled())
        habilitaCampo(DBEdit4, true);
}

} // namespace korva
