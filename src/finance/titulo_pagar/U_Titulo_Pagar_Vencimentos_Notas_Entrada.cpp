/*
 * Shows a read-only grid with the payable titles that belong to one inbound invoice. The query
 * joins two sets: titles carrying the invoice key that no due-date row of the invoice names, and
 * titles that those rows do name. The caller sets pb_Sequencial_Nota_Entrada and shows the form;
 * FormShow reopens the query, and the beforeOpen handler passes the key on as parameter.
 */
#include "finance/titulo_pagar/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "db/Field.h"
#include "db/Query.h"
#include "ui/Coluna.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <QVBoxLayout>

namespace korva {

// Starts null, and the constructor below does not set it.
TF_Titulo_Pagar_Vencimentos_Notas_Entrada* F_Titulo_Pagar_Vencimentos_Notas_Entrada = nullptr;

namespace {

// A title of the invoice that its due-date rows also name is listed once.
const char* const kSqlVencimentos = R"sql(SELECT /* PRG #7927 */ CASE X.ORIGEM WHEN 'M' THEN 'Notas de Entradas'
         WHEN 'T' THEN 'Contatos' WHEN 'A' THEN 'Adiantamentos' WHEN 'D' THEN 'Outras Despesas'
         WHEN 'P' THEN 'Previsões' WHEN 'C' THEN 'Acadêmico' WHEN 'O' THEN 'Conversão'
         WHEN 'L' THEN 'Folha de Pagamento' END ORIGEM,
       X.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO, X.NUMERO_TITULO, X.DATA_EMISSAO,
       X.DATA_VENCIMENTO, X.VALOR,
       KORVA_FIN.PKG_TITULO_PAGAR__VALOR_ABERTO(X.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,
       KORVA_FIN.PKG_TITULO_PAGAR__VALOR_PAGO(X.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO
  FROM (SELECT T.* FROM KORVA_FIN.TITULO_PAGAR T
          JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
         WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
           AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA V
                            WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                              AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
        UNION
        SELECT T.* FROM KORVA_FIN.TITULO_PAGAR T
         WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM KORVA_MAT.VENCIMENTOS_NOTA V
                                              WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)) X
  LEFT JOIN KORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = X.SEQUENCIAL_ESPECIE_TITULO
 ORDER BY X.DATA_EMISSAO, X.DATA_VENCIMENTO, X.SEQUENCIAL_TITULO_PAGAR)sql";

} // namespace

// Only prepares the query and the grid. No data is read here, because the invoice key is not yet
// known at this point.
TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    setWindowTitle(QStringLiteral("Vencimentos da Nota de Entrada"));
    Q_VencimentosNotaEntrada = new db::Query(this);
    Q_VencimentosNotaEntrada->setObjectName(QStringLiteral("Q_VencimentosNotaEntrada"));
    Q_VencimentosNotaEntrada->setSql(QString::fromUtf8(kSqlVencimentos));
    // The key is read at the moment of opening and not at construction, so one form can serve
    // several invoices in turn. It must be set before the form is shown; left at its default, the
    // query looks for invoice 0.
    Q_VencimentosNotaEntrada->beforeOpen = [this](db::Dataset&) {
        Q_VencimentosNotaEntrada->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(pb_Sequencial_Nota_Entrada);
    };
    // The formats are set after opening, when the result's fields can be looked up by name. The
    // three names must stay in the select list.
    Q_VencimentosNotaEntrada->afterOpen = [](db::Dataset& q) {
        for (const char* c : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            q.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
    };
    DS_VencimentosNotaEntrada = new ui::DataSource(Q_VencimentosNotaEntrada, this);
    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_VencimentosNotaEntrada);
    DBGrid1->setReadOnly(true);
    using ui::Coluna;
    // Each first argument must match a column name or alias of the query. DESCRICAO is selected
    // too but has no column here.
    DBGrid1->setColumns({Coluna("ORIGEM", "Origem"), Coluna("SEQUENCIAL_TITULO_PAGAR", "Chave"),
                         Coluna("CODIGO_ESPECIE", "Espécie"), Coluna("NUMERO_TITULO", "Número Título"),
                         Coluna("DATA_EMISSAO", "Emissão"), Coluna("DATA_VENCIMENTO", "Vencimento"),
                         Coluna("VALOR", "Valor"), Coluna("VALOR_ABERTO", "Aberto"),
                         Coluna("VALOR_LIQUIDADO", "Liquidado")});
    // The stretch factor gives the grid the spare height when the window grows.
    mainLayout()->addWidget(DBGrid1, 1);
    resize(900, 360);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Closing first forces a fresh read when the form is shown again, with the current key and the
    // current open and paid amounts.
    Q_VencimentosNotaEntrada->close();
    Q_VencimentosNotaEntrada->open();
}

} // namespace korva
