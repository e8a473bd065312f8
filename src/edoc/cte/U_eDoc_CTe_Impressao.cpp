// "Imprime" and "Preview" of CT-e: the manager's DACTE of the documents with
// a fiscal outcome, the centre's conference DACTE of the others.
#include "edoc/U_eDoc.h"

#include "core/RelogioLocal.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Manager.h"
#include "edoc/cte/U_eDoc_CTe_Manager.h"
#include "edoc/cte/U_eDoc_CTe_Relatorios.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

#include <memory>

namespace korva {

namespace {

#define KORVA_VALOR(x) "replace(replace(replace(to_char(" x ", 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.')"

// One row per CT-e of key :chave and combination of its drivers and toll
// vouchers (a CT-e without a driver is not listed); each CT-e with its own
// first insurance and cargo rows.
const QString kSqlDacteConferencia = QStringLiteral(
    "SELECT /*PRG# 8366*/ C.ID_CTE, C.SERIE, C.NUMERO_DOCUMENTO, C.CHAVE_ACESSO, C.SITUACAO,"
    "       to_char(C.DATA_EMISSAO, 'DD/MM/YYYY HH24:MI:SS') DATA_EMISSAO, C.EMITENTE_RAZAO_SOCIAL, C.EMITENTE_CNPJ,"
    "       C.EMITENTE_INSCRICAO_ESTADUAL,"
    "       concat(C.EMITENTE_LOGRADOURO, ', ', C.EMITENTE_NUMERO, ' - ', C.EMITENTE_BAIRRO) EMITENTE_ENDERECO,"
    "       concat(C.CIDADE_INI_XMUN, ' - ', C.CIDADE_INI_UF) CIDADE_INICIO,"
    "       concat(C.CIDADE_FIM_XMUN, ' - ', C.CIDADE_FIM_UF) CIDADE_FIM,"
    "       concat(C.CFOP, ' - ', C.CFOP_DESCRICAO) NATUREZA_OPERACAO,"
    "       concat('(', C.ICMS_CST, ') ', ST.DESCRICAO) SITUACAO_TRIBUTARIA,"
    "       EM.RAZAO_SOCIAL EMPRESA_NOME,"
    "       CASE C.FORMA_PAGAMENTO WHEN 0 THEN 'PAGO' WHEN 1 THEN 'A PAGAR' ELSE 'OUTROS' END FORMA_PAGAMENTO,"
    "       C.REMETENTE_RAZAO_SOCIAL, C.REMETENTE_CNPJ, C.DESTINATARIO_RAZAO_SOCIAL, C.DESTINATARIO_CNPJ,"
    "       C.EXPEDIDOR_RAZAO_SOCIAL, C.RECEBEDOR_RAZAO_SOCIAL, C.PRODUTO_PREDOMINANTE,"
    "       S.NOME_SEGURADORA, CASE S.RESPONSAVEL_SEGURO WHEN 0 THEN 'Remetente' WHEN 1 THEN 'Expedidor'"
    "            WHEN 2 THEN 'Recebedor' WHEN 3 THEN 'Destinatário' WHEN 4 THEN 'Emitente do CT-e'"
    "            WHEN 5 THEN 'Tomador de Serviço' END RESPONSAVEL_SEGURO, S.NUMERO_APOLICE, S.NUMERO_AVERBACAO,"
    "       concat(TM.TIPO_MEDIDA, ' ', replace(to_char(CG.QUANTIDADE, 'FM999999999990.0000'), '.', ',')) CARGA,"
    "       P.CNPJ_FORNECEDOR PEDAGIO_FORNECEDOR, P.NUMERO_COMPRA PEDAGIO_COMPRA, P.CNPJ_PAGADOR PEDAGIO_PAGADOR,"
    "       M.NOME MOTORISTA_NOME, M.CPF MOTORISTA_CPF,"
    "       " KORVA_VALOR("C.ICMS_BASE_CALCULO") " ICMS_BASE_CALCULO, " KORVA_VALOR("C.ICMS_ALIQUOTA") " ICMS_ALIQUOTA,"
    "       " KORVA_VALOR("C.ICMS_ALIQUOTA_REDUCAO") " ICMS_ALIQUOTA_REDUCAO, " KORVA_VALOR("C.ICMS_VALOR") " ICMS_VALOR,"
    "       " KORVA_VALOR("C.VALOR_TOTAL_CARGA") " VALOR_TOTAL_CARGA,"
    "       " KORVA_VALOR("C.CTESUB_VALOR_DOCUMENTO") " CTESUB_VALOR_DOCUMENTO,"
    "       " KORVA_VALOR("C.VALOR_PRESTACAO_SERV_RECEBER") " VALOR_PRESTACAO_SERV_RECEBER,"
    "       " KORVA_VALOR("C.VALOR_PRESTACAO_SERVICO_TOTAL") " VALOR_PREST_SERVICO_TOTAL"
    "  FROM KORVA_FIS.CTE C"
    "  JOIN KORVA_FIS.CTE_MOTORISTA M ON M.ID_CTE = C.ID_CTE"
    "  LEFT JOIN KORVA_FIS.CTE_VALE_PEDAGIO P ON P.ID_CTE = C.ID_CTE"
    "  LEFT JOIN KORVA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    "  LEFT JOIN KORVA_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = C.ICMS_CST"
    "  LEFT JOIN LATERAL (SELECT * FROM KORVA_FIS.CTE_SEGURO S2 WHERE S2.ID_CTE = C.ID_CTE"
    "                      ORDER BY S2.ID_CTE_SEGURO LIMIT 1) S ON TRUE"
    "  LEFT JOIN LATERAL (SELECT * FROM KORVA_FIS.CTE_CARGA G WHERE G.ID_CTE = C.ID_CTE"
    "                      ORDER BY G.ID_CTE_CARGA LIMIT 1) CG ON TRUE"
    "  LEFT JOIN KORVA_FIS.V_CTE_TIPO_MEDIDA TM ON TM.UNIDADE = CG.UNIDADE"
    " WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = :chave)"
    " ORDER BY C.NUMERO_DOCUMENTO, C.ID_CTE, M.ID_CTE_MOTORISTA, P.ID_CTE_VALE_PEDAGIO");

#undef KORVA_VALOR

// The documents the CT-e carries.
const QString kSqlDacteDocumentos = QStringLiteral(
    "SELECT /*PRG# 8367*/ D.ID_CTE_DOCUMENTO,"
    "       CASE WHEN D.NFE_CHAVE_ACESSO IS NOT NULL"
    "            THEN concat('CHAVE: ', D.NFE_CHAVE_ACESSO, ' NF ', substr(D.NFE_CHAVE_ACESSO, 26, 9))"
    "            ELSE D.DESCRICAO_OUTROS END DESCRICAO,"
    "       CASE WHEN D.NFE_CHAVE_ACESSO IS NOT NULL THEN 'NFe' ELSE 'NF' END TIPO,"
    "       concat(D.SERIE, '/', D.NUMERO_DOCUMENTO) SERIE_NUMERO"
    "  FROM KORVA_FIS.CTE_DOCUMENTO D WHERE D.ID_CTE = :id_cte ORDER BY D.ID_CTE_DOCUMENTO");

const QString kNenhumSelecionado = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

bool cteImprimivel(db::Query& selecao)
{
    const QString situacao = selecao.fieldByName(QStringLiteral("SITUACAO")).asString();
    return situacao == QLatin1String("A") || situacao == QLatin1String("C") ||
           selecao.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() != 1;
}

} // namespace

// The conference DACTE of key 5 (electronic categories) or of key 25 (manual
// ones, ppRCT): one block per CT-e and its documents under it.
print::PageReport& TF_eDoc::relatorioDacte(bool manual)
{
    std::shared_ptr<print::PageReport>& r = manual ? m_rct : m_dacte;
    if (r)
        return *r;
    db::Query*& dados = manual ? Q_RCTConferencia : Q_DacteConferencia;
    dados = new db::Query(this);
    dados->setObjectName(manual ? QStringLiteral("Q_RCTConferencia") : QStringLiteral("Q_DacteConferencia"));
    dados->setSql(kSqlDacteConferencia);
    auto* documentos = new db::Query(this);
    documentos->setObjectName(manual ? QStringLiteral("Q_RCTDocumentos") : QStringLiteral("Q_DacteDocumentos"));
    documentos->setSql(kSqlDacteDocumentos);
    r = std::make_shared<print::PageReport>();
    print::PageReport& rel = *r;
    cte_relatorio::preparaRelatorio(rel, manual ? QStringLiteral("ppRCT") : QStringLiteral("DacteConferencia"), dados,
                                    96);
    print::ReportBand& b = rel.detail;
    const print::ReportFont negrito = cte_relatorio::fonte(8, true);
    const print::ReportFont titulo = cte_relatorio::fonte(12, true);
    const auto campo = [&b](const char* nome, const QRectF& rect, const print::ReportFont& f = {}) {
        return cte_relatorio::campo(b, QLatin1String(nome), rect, f);
    };
    print::ReportElement* imagem = cte_relatorio::logotipo(b, QStringLiteral("imgLogo"), QRectF(0, 0, 28, 14));
    campo("EMITENTE_RAZAO_SOCIAL", QRectF(30, 0, 100, 5), negrito);
    campo("EMITENTE_ENDERECO", QRectF(30, 5, 100, 4));
    campo("EMITENTE_CNPJ", QRectF(30, 9, 50, 4));
    campo("EMITENTE_INSCRICAO_ESTADUAL", QRectF(80, 9, 50, 4));
    b.text(QStringLiteral("lblTitulo"), QRectF(130, 0, 60, 6),
           manual ? QStringLiteral("CONHECIMENTO DE TRANSPORTE") : QStringLiteral("DACTE"), titulo,
           Qt::AlignRight | Qt::AlignVCenter);
    b.text(QStringLiteral("lblConferencia"), QRectF(130, 6, 60, 4), QStringLiteral("Documento para Conferência"),
           negrito, Qt::AlignRight | Qt::AlignVCenter);
    print::ReportElement* pagina =
        b.text(QStringLiteral("lblPagina"), QRectF(170, 10, 20, 4), QString(), negrito, Qt::AlignRight | Qt::AlignVCenter);
    const auto linha = [&](const char* rotulo, const char* nome, double x, double y, double w) {
        b.text(QStringLiteral("lbl") + QLatin1String(nome), QRectF(x, y, 30, 4), QString::fromUtf8(rotulo), negrito);
        campo(nome, QRectF(x + 30, y, w, 4));
    };
    linha("Série/Nº", "NUMERO_DOCUMENTO", 0, 16, 30);
    campo("SERIE", QRectF(60, 16, 10, 4));
    linha("Emissão", "DATA_EMISSAO", 75, 16, 40);
    linha("Chave", "CHAVE_ACESSO", 0, 20, 110);
    linha("Natureza", "NATUREZA_OPERACAO", 0, 24, 110);
    linha("Início", "CIDADE_INICIO", 0, 28, 60);
    linha("Término", "CIDADE_FIM", 95, 28, 60);
    linha("Remetente", "REMETENTE_RAZAO_SOCIAL", 0, 32, 60);
    linha("Destinatário", "DESTINATARIO_RAZAO_SOCIAL", 95, 32, 60);
    linha("Expedidor", "EXPEDIDOR_RAZAO_SOCIAL", 0, 36, 60);
    linha("Recebedor", "RECEBEDOR_RAZAO_SOCIAL", 95, 36, 60);
    linha("Produto", "PRODUTO_PREDOMINANTE", 0, 40, 60);
    linha("Carga", "CARGA", 95, 40, 60);
    linha("Valor da Carga", "VALOR_TOTAL_CARGA", 0, 44, 40);
    linha("Pagamento", "FORMA_PAGAMENTO", 95, 44, 40);
    linha("Prestação", "VALOR_PREST_SERVICO_TOTAL", 0, 48, 40);
    linha("A Receber", "VALOR_PRESTACAO_SERV_RECEBER", 95, 48, 40);
    linha("Situação Trib.", "SITUACAO_TRIBUTARIA", 0, 52, 60);
    linha("Base ICMS", "ICMS_BASE_CALCULO", 95, 52, 30);
    linha("Alíquota", "ICMS_ALIQUOTA", 0, 56, 30);
    linha("Redução", "ICMS_ALIQUOTA_REDUCAO", 50, 56, 15);
    linha("ICMS", "ICMS_VALOR", 95, 56, 30);
    linha("Seguradora", "NOME_SEGURADORA", 0, 62, 60);
    linha("Responsável", "RESPONSAVEL_SEGURO", 95, 62, 60);
    linha("Apólice", "NUMERO_APOLICE", 0, 66, 60);
    linha("Averbação", "NUMERO_AVERBACAO", 95, 66, 60);
    linha("Motorista", "MOTORISTA_NOME", 0, 72, 60);
    linha("CPF", "MOTORISTA_CPF", 95, 72, 60);
    linha("Vale Pedágio", "PEDAGIO_COMPRA", 0, 76, 60);
    linha("Fornecedor", "PEDAGIO_FORNECEDOR", 95, 76, 60);
    linha("Pagador", "PEDAGIO_PAGADOR", 0, 80, 60);
    b.text(QStringLiteral("lblDocumentos"), QRectF(0, 88, 190, 5), QStringLiteral("DOCUMENTOS ORIGINÁRIOS"), negrito);
    b.line(QStringLiteral("linDocumentos"), QRectF(0, 94, 190, 0));
    // The documents of each CT-e under it.
    rel.sub.dataset = documentos;
    rel.sub.header.height = 0;
    rel.sub.footer.height = 4;
    rel.sub.detail.height = 5;
    for (const auto& [nome, x, w] : {std::tuple{"TIPO", 0.0, 12.0}, std::tuple{"DESCRICAO", 14.0, 130.0},
                                     std::tuple{"SERIE_NUMERO", 146.0, 44.0}}) {
        print::ReportElement* e = rel.sub.detail.text(QLatin1String(nome), QRectF(x, 0, w, 5), QString());
        e->field = QLatin1String(nome);
    }
    // The logo once per run; the page label counts the CT-e of the run.
    auto contador = std::make_shared<int>(0);
    rel.beforePrint = [imagem, contador] {
        imagem->tag = 0;
        *contador = 0;
    };
    auto ultimo = std::make_shared<QString>();
    rel.bandOfRow = [&b, dados, documentos, imagem, pagina, contador, ultimo](int row) -> const print::ReportBand* {
        if (imagem->tag == 0) {
            imagem->tag = 1;
            imagem->image = LogotipoEmpresa().value_or(QImage());
        }
        const QString id = dados->fieldByName(QStringLiteral("ID_CTE")).displayTextAt(row);
        if (*contador == 0 || *ultimo != id)
            ++*contador;
        *ultimo = id;
        pagina->text = QStringLiteral("1/") + QString::number(*contador);
        documentos->close();
        documentos->paramByName(QStringLiteral("id_cte")).setValue(dados->fieldByName(QStringLiteral("ID_CTE")).valueAt(row));
        documentos->open();
        return &b;
    };
    return rel;
}

void TF_eDoc::previewCTe()
{
    LimpaClausulaIn(5);
    LimpaClausulaIn(25);
    {
        habilitarBotoes(false, false);
        const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
        db::Query& selecao = *selecionarCTe();
        if (selecao.isEmpty()) {
            ui::Dialogs::instance().warning(kNenhumSelecionado);
        } else {
            const ManagerEmCTe emCTe(*this);
            QStringList arquivos;
            exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), Qt::black);
            for (selecao.first(); !selecao.eof(); selecao.next()) {
                const QString numero = selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
                const QString situacao = selecao.fieldByName(QStringLiteral("SITUACAO")).asString();
                if (situacao == QLatin1String("A") || situacao == QLatin1String("C") ||
                    selecao.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() == 5) {
                    exibirLog(QStringLiteral("Realizando download do CT-e ") + numero + QStringLiteral(" ..."),
                              Qt::black);
                    try {
                        arquivos << baixaPdfDocumento(*m_manager, GetNomeDiretorioTemp(),
                                                      selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(),
                                                      QStringLiteral("/ManagerAPIWeb/cte/imprime"),
                                                      {{QStringLiteral("ChaveNota"),
                                                        selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString()},
                                                       {QStringLiteral("url"), QStringLiteral("1")}});
                    } catch (const ui::SilentAbort&) {
                        throw;
                    } catch (...) {
                        exibirLog(QStringLiteral("Falha no download do CT-e ") + numero + QStringLiteral(": ") +
                                      ui::exceptionText(std::current_exception()),
                                  Qt::red);
                    }
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                } else {
                    InsereClausulaIn(selecao.fieldByName(QStringLiteral("DOCUMENTO_MANUAL")).asInteger() != 0 ? 25 : 5,
                                     selecao.fieldByName(QStringLiteral("ID_CTE")).asFloat());
                }
            }
            if (!arquivos.isEmpty()) {
                const QString pdf = JuntaPDFs(arquivos, QStringLiteral("Dactes") +
                                                            RelogioLocal::Agora().toString(
                                                                QStringLiteral("ddMMyyyyhhmmss")) +
                                                            QStringLiteral(".pdf"));
                if (!QFileInfo(pdf).isFile())
                    exibirLog(QStringLiteral("Não foi possível abrir o arquivo."), Qt::red);
                else if (!Shell::instance().open(pdf))
                    exibirLog(QStringLiteral("Não foi possível abrir o arquivo; o PDF está em ") + pdf, Qt::red);
            }
        }
    }
    for (const bool manual : {false, true}) {
        print::PageReport& r = relatorioDacte(manual);
        db::Query& dados = *(manual ? Q_RCTConferencia : Q_DacteConferencia);
        dados.close();
        dados.paramByName(QStringLiteral("chave")).setAsInteger(manual ? 25 : 5);
        dados.open();
        if (dados.isEmpty())
            continue;
        // The buttons come back after either copy: left disabled, the centre could do nothing more.
        previewRelatorioCTe(r);
    }
}

void TF_eDoc::previewRelatorioCTe(print::PageReport& r)
{
    habilitarBotoes(false, false);
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    F_Preview = new TF_Preview(this);
    std::unique_ptr<TF_Preview> libera(F_Preview);
    const auto esquece = qScopeGuard([] { F_Preview = nullptr; });
    F_Preview->Execute(r);
}

void TF_eDoc::chaveSelecaoCTe(int chave)
{
    LimpaClausulaIn(chave);
    try {
        db::Query& selecao = *selecionarCTe();
        for (selecao.first(); !selecao.eof(); selecao.next())
            InsereClausulaIn(chave, selecao.fieldByName(QStringLiteral("ID_CTE")).asFloat());
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        // An unreadable selection leaves the key as filled so far.
    }
}

void TF_eDoc::imprimeCTe()
{
    habilitarBotoes(false, false);
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    db::Query& selecao = *selecionarCTe();
    if (selecao.isEmpty()) {
        ui::Dialogs::instance().warning(kNenhumSelecionado);
        ui::Abort();
    }
    const ManagerEmCTe emCTe(*this);
    QStringList ignorados;
    int impressos = 0;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        const QString numero = selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
        if (!cteImprimivel(selecao)) {
            ignorados << numero;
            continue;
        }
        try {
            // No printer name goes for CT-e: the manager's own prints it.
            m_manager->validaException(m_manager->get(
                QStringLiteral("/ManagerAPIWeb/cte/imprime"),
                {{QStringLiteral("ChaveNota"), selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString()},
                 {QStringLiteral("Url"), QStringLiteral("2")},
                 {QStringLiteral("Impressora"), QString()},
                 {QStringLiteral("ModoImpressao"), QStringLiteral("impressora")},
                 {QStringLiteral("quantidade"), QStringLiteral("1")}}));
            ++impressos;
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (...) {
            exibirLog(QStringLiteral("Falha ao imprimir o CT-e ") + numero + QStringLiteral(": ") +
                          ui::exceptionText(std::current_exception()),
                      Qt::red);
        }
    }
    mensagemFinalImpressao(impressos, ignorados);
}

} // namespace korva
