/*
 * Builds the shared store of queries and text printers from which the outbound layouts print. The
 * constructor creates every query with its SQL text through one helper, which leaves it closed,
 * then one printer per design, and ends with criaImpressao. The queries are children of the form
 * and are deleted with it, while the printers belong to unique pointers. The global pointer is
 * cleared on destruction if it still names this form.
 */
#include "billing/U_Nota_Faturada.h"

#include "billing/U_Nota_Faturada_Dados.h"
#include "db/Query.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"

namespace korva {

TF_Nota_Faturada* F_Nota_Faturada = nullptr;

namespace {

// The parent owns the query, so nobody deletes it by hand. The object name makes it findable among
// the form's children, and opening it is left to the code that uses it.
db::Query* consulta(QObject* parent, const char* nome, const QString& sql)
{
    auto* q = new db::Query(parent);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

} // namespace

TF_Nota_Faturada::TF_Nota_Faturada(QWidget* parent) : TF_Single_Form(parent)
{
    namespace sql = nota_faturada_sql;
    setObjectName(QStringLiteral("F_Nota_Faturada"));
    setWindowTitle(QStringLiteral("Notas Faturadas"));

    // This text ends inside its WHERE clause, so it cannot be opened as it stands; a condition has
    // to be appended first.
    Q_Imprime_Nota = consulta(this, "Q_Imprime_Nota", sql::imprimeNota());
    Q_Item_Nota = consulta(this, "Q_Item_Nota", sql::itemNota());
    Q_Item_Nota_MetodoC = consulta(this, "Q_Item_Nota_MetodoC", sql::itemNotaMetodoC());
    Q_Item_Nota_Frig = consulta(this, "Q_Item_Nota_Frig", sql::itemNotaFrig());
    Q_Observacao = consulta(this, "Q_Observacao", sql::observacao());
    Q_Observacao_MetodoC = consulta(this, "Q_Observacao_MetodoC", sql::observacaoMetodoC());
    Q_ObservacaoMarchant = consulta(this, "Q_ObservacaoMarchant", sql::observacaoMarchant());
    Q_Parametros = consulta(this, "Q_Parametros", sql::parametros());
    Q_VerificaMarchant = consulta(this, "Q_VerificaMarchant", sql::verificaMarchant());
    Q_VerificaDistribuicao = consulta(this, "Q_VerificaDistribuicao", sql::verificaDistribuicao());
    Q_Frete = consulta(this, "Q_Frete", sql::frete());
    Q_PesoNota = consulta(this, "Q_PesoNota", sql::pesoNota());
    Q_Atualiza_Nota = consulta(this, "Q_Atualiza_Nota", sql::atualizaNota());
    Q_Item_Nota_TeboRuvi = consulta(this, "Q_Item_Nota_TeboRuvi", sql::itemNotaTeboRuvi());
    Q_Item_Nota_Geral = consulta(this, "Q_Item_Nota_Geral", sql::itemNotaGeral());
    Q_Item_Nota_Tolvereda = consulta(this, "Q_Item_Nota_Tolvereda", sql::itemNotaTolvereda());
    Q_Item_Pedido = consulta(this, "Q_Item_Pedido", sql::itemPedido());
    Q_Nota_Farinha = consulta(this, "Q_Nota_Farinha", sql::notaFarinha());
    Q_Obs_Paqui = consulta(this, "Q_Obs_Paqui", sql::obsPaqui());
    Q_Fatura = consulta(this, "Q_Fatura", sql::fatura());
    Q_TituloNota = consulta(this, "Q_TituloNota", sql::tituloNota());
    Q_Titulo_Observacao = consulta(this, "Q_Titulo_Observacao", sql::tituloObservacao());
    Q_Resumo = consulta(this, "Q_Resumo", sql::resumo());
    Q_PesquisaEmpresa = consulta(this, "Q_PesquisaEmpresa", sql::pesquisaEmpresa());
    Q_VerificaPauta = consulta(this, "Q_VerificaPauta", sql::verificaPauta());
    Q_VerificaReducao = consulta(this, "Q_VerificaReducao", sql::verificaReducao());
    Q_Impressao_Duplicata = consulta(this, "Q_Impressao_Duplicata", sql::impressaoDuplicata());
    Q_Impressao_Duplicata_MetodoC = consulta(this, "Q_Impressao_Duplicata_MetodoC", sql::impressaoDuplicataMetodoC());
    Q_Impressao_Duplicata_Paquimbeira = consulta(this, "Q_Impressao_Duplicata_Paquimbeira", sql::impressaoDuplicataPaquimbeira());
    Q_DuplicataSemTitulo = consulta(this, "Q_DuplicataSemTitulo", sql::duplicataSemTitulo());
    Q_Duplicata_Marchant = consulta(this, "Q_Duplicata_Marchant", sql::duplicataMarchant());
    Q_Atualiza_NotaC = consulta(this, "Q_Atualiza_NotaC", sql::atualizaNotaC());
    Q_Atualiza_Titulo = consulta(this, "Q_Atualiza_Titulo", sql::atualizaTitulo());

    RDprint = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDprint());
    // Cancelling the progress of the wide printer stops the run silently.
    RDprint->OnCancel = [] { throw ui::SilentAbort(); };
    // The cancel handler above is set on RDprint only; this printer and the following ones keep
    // whatever their design brings.
    RDprint1 = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDprint1());
    RDprint2 = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDprint2());
    RDprint3 = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDprint3());
    RDprint4 = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDprint4());
    RDPrintDup = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDPrintDup());

    // Keeps the unfinished invoice SQL as it was before any condition is added, so that a new
    // selection can start from this text instead of from an already extended one.
    sql_impressao = Q_Imprime_Nota->sqlText();
    // Comes last, when all the queries, the printers and the saved SQL are in place for it.
    criaImpressao();
}

TF_Nota_Faturada::~TF_Nota_Faturada()
{
    // A form that is no longer the current one leaves the pointer to the newer form untouched.
    if (F_Nota_Faturada == this)
        F_Nota_Faturada = nullptr;
}

QString TF_Nota_Faturada::RetRec(const QString& Rec, int quant)
{
    // The number of blanks to put in front. For the text 123 and quant 6 it is 3, giving three
    // blanks and then 123. For 1234567 and quant 6 it is -1, and the text comes back whole rather
    // than cut, so a long value can push the columns after it to the right.
    const int falta = quant - Rec.size();
    return falta > 0 ? QString(falta, u' ') + Rec : Rec;
}

} // namespace korva
