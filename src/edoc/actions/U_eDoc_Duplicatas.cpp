/*
 * Prepares the queries, the printer and the SQL text that the per-client duplicate layouts read,
 * then prints the duplicates of the invoices listed under key 8. ImprimeDuplicatasCentro goes to
 * the first row of notas, and the hand-over object built there picks one SQL text from that row
 * for the whole run. The invoice numbers, or the titles that text finds, are then copied to the
 * layout's own key before the layout starts. KORVA.CLAUSULA_IN is therefore shared state, and key
 * 8 must be filled beforehand.
 */
#include "edoc/actions/U_eDoc_Duplicatas.h"

#include "core/DuplicataSql.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "print/TRDprint.h"
#include "print/TRDprintDesign.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

const QString kTolvereda = u"ex_impressao_duplicata_tolvereda"_s;

} // namespace

RepasseDuplicatasCentro::RepasseDuplicatasCentro(db::Query& notas)
{
    namespace sql = duplicata_sql;
    Q_Nota_Fiscal = &notas;
    Q_VerificaMarchant = consulta(sql::verificaMarchant());
    Q_Impressao_Duplicata = consulta(sql::impressaoDuplicata());
    Q_Impressao_Duplicata_MetodoC = consulta(sql::impressaoDuplicataMetodoC());
    Q_Impressao_Duplicata_Paquimbeira = consulta(sql::impressaoDuplicataPaquimbeira());
    Q_DuplicataSemTitulo = consulta(sql::duplicataSemTitulo());
    Q_Duplicata_Marchant = consulta(sql::duplicataMarchant());
    // The layouts that need it give it its text.
    Q_Titulo_Observacao = consulta(QString());
    RDPrintDup = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDPrintDup());
    // Comes last because the choice reads notas and the texts of the queries created above.
    sql_impressao_duplicata = escolheTexto();
}

RepasseDuplicatasCentro::~RepasseDuplicatasCentro() = default;

db::Query* RepasseDuplicatasCentro::consulta(const QString& sql)
{
    // Each query sits behind its own pointer, so the raw pointers handed out stay valid when the
    // vector grows.
    m_consultas.push_back(std::make_unique<db::Query>());
    m_consultas.back()->setSql(sql);
    return m_consultas.back().get();
}

QString RepasseDuplicatasCentro::escolheTexto()
{
    db::Query& n = *Q_Nota_Fiscal;
    const QString ramo = RamoAtividade(n.fieldByName(u"CODIGO_EMPRESA"_s).asFloat());
    if (ramo != u"FRIG"_s && ramo != u"SOAP"_s)
        return Q_Impressao_Duplicata->sqlText();
    // A marchant on the invoice itself settles the choice, so the load list is queried only when
    // neither field names one.
    if (n.fieldByName(u"MARCHANT"_s).asFloat() > 0 || n.fieldByName(u"DISTRIBUIR"_s).asString() == u"C"_s)
        return Q_Duplicata_Marchant->sqlText();
    db::Query& marchant = *Q_VerificaMarchant;
    marchant.close();
    marchant.paramByName(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(n.fieldByName(u"SEQUENCIAL_ROMANEIO"_s).asFloat());
    marchant.open();
    return marchant.fieldByName(u"QUANTIDADE"_s).asFloat() > 0 ? Q_DuplicataSemTitulo->sqlText()
                                                               : Q_Impressao_Duplicata_MetodoC->sqlText();
}

QString ExportacaoDuplicataCentro(const QString& nome)
{
    if (nome == u"EX_EDOC_IMPRESSAO_DUPLICATA_SORVENPILO"_s || nome == u"EX_IMPRESSAO_DUPLICATA_SORVENPILO"_s)
        return u"ex_impressao_duplicata_sorvenpilo"_s;
    if (nome == u"EX_EDOC_IMPRESSAO_DUPLICATA_TOLVEREDA"_s)
        return kTolvereda;
    return {};
}

void ImprimeDuplicatasCentro(const QString& exportacao, db::Query& notas)
{
    notas.first();
    RepasseDuplicatasCentro repasse(notas);
    // The layouts' own keys: invoices under 0, titles under 2.
    const bool titulos = exportacao == kTolvereda;
    const int chave = titulos ? 2 : 0;
    LimpaClausulaIn(chave);
    // The guard clears the key on an exception too, not only after a finished print.
    const auto limpa = qScopeGuard([chave] { LimpaClausulaIn(chave); });
    db::Session& s = repasse.sessao();
    // The condition is appended to the chosen text, so that text must end inside a WHERE clause
    // that knows the alias nf. Titles 10, 10 and null leave the single row 10.
    if (titulos)
        s.exec(u"INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO) SELECT DISTINCT 2, D.SEQUENCIAL_TITULO_RECEBER FROM ("_s +
               repasse.sql_impressao_duplicata +
               u"   and nf.sequencial_nota_saida in (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 8)) D"
               u" WHERE D.SEQUENCIAL_TITULO_RECEBER IS NOT NULL"_s);
    else
        s.exec(u"INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO) "
               "SELECT 0, NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 8"_s);
    TRepasseImpressao* r = &repasse;
    TabelaExportacoes::Imprime<RotinaNotaFaturada>(exportacao, FalhasImpressao::Duplicata, &r);
}

} // namespace korva
