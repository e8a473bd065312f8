// "Resolve"'s second phase: every authorised CT-e of the load list registered
// among the received documents and handed to the inbound import. Errors go to
// the order's row, where the inbound screens read them.
#include "integrations/reduvizo/U_ReduvIZo.h"

#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Session.h"
#include "integrations/reduvizo/ImportacaoCTeEntrada.h"
#include "ui/Abort.h"

#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

// A count answers exactly one row even when nothing matches, so the caller reads N without testing
// for an empty result; zero means the key has not been registered yet.
const QString kSqlContaRecebido =
    u"SELECT count(*) N FROM KORVA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = CAST(:CHAVE AS varchar)"_s;

// An empty document number goes through NULLIF first and is stored as null, because casting an
// empty text straight to numeric would raise an error and lose the whole registration.
const QString kSqlInsereRecebido = uR"sql(INSERT INTO KORVA_FIS.MDE_CONSULTARETORNO
       (ID_MDECONSULTARETORNO, CHAVE, CODIGO_EMPRESA, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE, VALOR_TOTAL,
        CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD, XML_EXPORTADO, ARQUIVO_XML_INVALIDO,
        CHAVE_IMPORTADAMANUAL, WEBSERVICE_RETORNO, DATA_HORA_CRIACAO)
VALUES (nextval('korva_fis.sq_mdeconsultaretorno'), CAST(:CHAVE AS varchar), CAST(:CODIGO_EMPRESA AS numeric),
        CAST(:DHEMI AS timestamp), 'CTE', CAST(:SERIE AS varchar), CAST(NULLIF(CAST(:NNF AS varchar), '') AS numeric),
        CAST(:SITUACAO AS varchar), CAST(:VALOR_TOTAL AS numeric), CAST(:CNPJ AS varchar), CAST(:NOME AS varchar),
        'S', 'S', 'S', 'N', 'N', 'Inserção Multi Cte', CURRENT_DATE))sql"_s;

const QString kSqlXmlCTe = u"SELECT CTE_XML FROM KORVA_VEN.ITEM_REDUVIZO WHERE ID_ITEM_REDUVIZO = CAST(:ID AS numeric)"_s;

QString texto(db::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asString(); }
double numero(db::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asFloat(); }

// A refusal of the company's configuration: the whole phase stops at it.
struct Recusa {
    // The text written to the order's row. The type stands outside the std::exception family, so
    // only its own handler or a catch-all takes it.
    QString mensagem;
};

} // namespace

// Walks the load's invoices in two separate steps per row: the registration is committed first,
// then the import runs. A failed registration or import is logged against the row's protocol and
// the walk goes on; a Recusa, which concerns the company and not the document, is logged and ends
// the walk.
void TF_ReduvIZo::ImportaCTesEntrada(TImportacaoCTeEntrada& Importacao)
{
    db::Session& s = *db::Session::defaultSession();
    abreCom(Q_NotasFiscais, "SEQUENCIAL_ROMANEIO", FSequencialRomaneio);
    // The load's company, read once, selects the parameters and is handed to the import. The
    // registered row takes the CODIGO_EMPRESA of the invoice itself instead.
    const QVariant empresa = Q_Romaneio.fieldByName(u"CODIGO_EMPRESA"_s).value();
    for (Q_NotasFiscais.first(); !Q_NotasFiscais.eof(); Q_NotasFiscais.next()) {
        const QString situacao = texto(Q_NotasFiscais, "SITUACAO");
        // Both conditions are needed. An invoice in situation T with CTE_SITUACAO A goes on, while
        // one in situation A with any other CTE_SITUACAO is skipped without a log entry.
        if ((situacao != u"A"_s && situacao != u"T"_s) || texto(Q_NotasFiscais, "CTE_SITUACAO") != u"A"_s)
            continue;
        const double protocolo = numero(Q_NotasFiscais, "PROTOCOLO_INTEGRACAO");
        const QString chave = texto(Q_NotasFiscais, "CTE_CHAVE_ACESSO");
        // Its error ends "Resolve": it reaches the caller.
        {
            // The block closes this query before the insert starts. The continue inside it moves
            // the outer loop to the next invoice.
            db::Query conta(nullptr, &s);
            conta.setSql(kSqlContaRecebido);
            conta.paramByName(u"CHAVE"_s).setAsString(chave);
            conta.open();
            if (conta.fieldByName(u"N"_s).asInteger() > 0)
                continue;
        }
        // The row stays whatever the import's outcome: a registered key is
        // never tried again, and users may import it by hand.
        try {
            db::Params p;
            p.add(u"CHAVE"_s).setAsString(chave);
            p.add(u"CODIGO_EMPRESA"_s).setAsFloat(numero(Q_NotasFiscais, "CODIGO_EMPRESA"));
            // Date and total travel as variants with their type declared, whereas the company
            // number is converted to a double first.
            p.add(u"DHEMI"_s, db::DataType::DateTime)
                .setValue(Q_NotasFiscais.fieldByName(u"CTE_DATA_EMISSAO"_s).value());
            p.add(u"SERIE"_s).setAsString(texto(Q_NotasFiscais, "CTE_SERIE"));
            p.add(u"NNF"_s).setAsString(texto(Q_NotasFiscais, "CTE_NUMERO"));
            p.add(u"SITUACAO"_s).setAsString(texto(Q_NotasFiscais, "CTE_SITUACAO"));
            p.add(u"VALOR_TOTAL"_s, db::DataType::Float).setValue(Q_NotasFiscais.fieldByName(u"VALOR_TOTAL"_s).value());
            p.add(u"CNPJ"_s).setAsString(texto(Q_Remetente, "CNPJ_CPF"));
            p.add(u"NOME"_s).setAsString(texto(Q_Remetente, "RAZAO_SOCIAL"));
            s.exec(kSqlInsereRecebido, p);
            // Committing here puts the registration out of reach of the rollback in the import's
            // handler below.
            if (s.inTransaction())
                s.commit();
        } catch (...) {
            // The exception is captured before the rollback, and the rollback comes before the
            // log, so the text describes the first error and is not written inside the failed
            // transaction.
            const std::exception_ptr e = std::current_exception();
            if (s.inTransaction())
                s.rollback();
            Importacao.GravaLogErro(protocolo, ui::exceptionText(e));
            continue;
        }
        try {
            exibirLog(u"Iniciando importação da Nota Fiscal de Entrada."_s, Qt::black);
            exibirLog(u" "_s, Qt::black);
            // An empty text replaces what an earlier attempt left, so a row that imports well ends
            // without an error.
            Importacao.GravaLogErro(protocolo, QString());
            if (!Importacao.UtilizaImpostoEntradaAutomatico())
                throw Recusa{u"É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"_s};
            const QDate emissao = Q_NotasFiscais.fieldByName(u"CTE_DATA_EMISSAO"_s).asDateTime().date();
            // Only the calendar days are compared, so a document issued at 08:00 on the day the
            // rules start at 14:00 passes, and one of the day before is refused.
            if (emissao < Importacao.RetornaInicioImpostoEntradaAuto().toDateTime().date())
                throw Recusa{u"Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"_s};
            abreCom(Q_ParametroReduvIzo, "CODIGO_EMPRESA", empresa.toDouble());
            // A company without a parameter row reads as zero for each setting, so it meets the
            // same refusals as one whose settings were left at zero.
            const auto parametro = [this](const char* c) {
                return Q_ParametroReduvIzo.isEmpty() ? 0.0 : numero(Q_ParametroReduvIzo, c);
            };
            // Kept in the member because ImportaXmlReduvIZO takes the category from there; the
            // check must come before that call.
            id_categoria_ReduvIZo = parametro("REDUVIZO_CATEGORIA");
            if (id_categoria_ReduvIZo == 0)
                throw Recusa{u"Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
                             "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."_s};
            if (parametro("REDUVIZO_CONTA_CONTABIL") == 0)
                throw Recusa{u"Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\rVerifique "
                             "em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> "
                             "\"Conta Contábil\"."_s};
            // The cost object is demanded only when POSSUI_CENTRO_CUSTO is 1; otherwise a zero is
            // accepted and passed on.
            if (parametro("POSSUI_CENTRO_CUSTO") == 1 && parametro("REDUVIZO_OBJETO_CUSTO") == 0)
                throw Recusa{u"Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\rVerifique "
                             "em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> "
                             "\"Objeto de Custo\"."_s};
            // The list must still stand on this invoice, since the called method reads the
            // protocol, issue date and item id from the current row.
            ImportaXmlReduvIZO(Importacao, empresa, chave, texto(Q_NotasFiscais, "NUMERO_DOCUMENTO"));
            exibirLog(u"Nota Fiscal de Entrada importada com sucesso."_s, Qt::darkGreen);
            exibirLog(u" "_s, Qt::black);
        } catch (const Recusa& r) {
            Importacao.GravaLogErro(protocolo, r.mensagem);
            // The rows after this one are not registered, so a later run can still take them.
            return;
        } catch (...) {
            const std::exception_ptr e = std::current_exception();
            // The import rolled its own work back: the text, in a statement
            // of its own, stays.
            if (s.inTransaction())
                s.rollback();
            Importacao.GravaLogErro(protocolo, ui::exceptionText(e));
            exibirLog(u"Houveram inconsistências na importação da Nota Fiscal de Entrada."_s, Qt::red);
            exibirLog(u" "_s, Qt::black);
        }
    }
}

// Gathers what the import needs from three places: the arguments, the current invoice row and the
// parameter row the caller opened. It must therefore run inside the caller's loop, after the
// configuration checks.
void TF_ReduvIZo::ImportaXmlReduvIZO(TImportacaoCTeEntrada& Importacao, const QVariant& CodigoEmpresa,
                                     const QString& ChaveAcesso, const QString&)
{
    CTeEntrada cte;
    cte.CodigoEmpresa = CodigoEmpresa;
    cte.ChaveAcesso = ChaveAcesso;
    cte.ProtocoloIntegracao = numero(Q_NotasFiscais, "PROTOCOLO_INTEGRACAO");
    cte.DataEmissao = Q_NotasFiscais.fieldByName(u"CTE_DATA_EMISSAO"_s).asDateTime();
    {
        // The document read by its row: the list of the load carries no text.
        db::Query x(nullptr, db::Session::defaultSession());
        x.setSql(kSqlXmlCTe);
        x.paramByName(u"ID"_s).setAsFloat(numero(Q_NotasFiscais, "ID_ITEM_REDUVIZO"));
        x.open();
        // A missing row leaves the text empty, so it meets the same error below as a blank
        // document.
        if (!x.isEmpty())
            cte.Xml = x.fieldByName(u"CTE_XML"_s).asString();
    }
    if (cte.Xml.trimmed().isEmpty()) {
        const QString m = u"Erro ao importar XML do CTe: Chave de Acesso: "_s + ChaveAcesso + u" não encontrada!"_s;
        Importacao.GravaLogErro(cte.ProtocoloIntegracao, m);
        // The caller's catch-all receives this, rolls back an open transaction and logs the
        // exception's text in turn, then goes on with the next invoice.
        throw Exception(m);
    }
    cte.Categoria = id_categoria_ReduvIZo;
    if (!Q_ParametroReduvIzo.isEmpty()) {
        cte.Conta = numero(Q_ParametroReduvIzo, "CONTA");
        cte.ObjetoCusto = numero(Q_ParametroReduvIzo, "REDUVIZO_OBJETO_CUSTO");
        cte.DescricaoConta = texto(Q_ParametroReduvIzo, "DESCR_CONTA_CONTABIL_MC");
        cte.DescricaoObjetoCusto = texto(Q_ParametroReduvIzo, "DESCR_OBJETO_CUSTO_MC");
    }
    // The call reports failure by raising; on a normal return the caller announces success.
    Importacao.Importa(cte, this);
}

} // namespace korva
