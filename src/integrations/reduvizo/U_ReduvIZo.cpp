/*
 * Takes one load list through the Multi CT-e service: its invoices are sent one by one as a single
 * load, their XML is handed over, the resulting CT-e and MDF-e are fetched and stored, and the
 * load can be cancelled. B_LocalizaClick reopens the queries and derives the labels and button
 * states from them; sending, resolving and cancelling run it again at their end. Those three share
 * m_enviando against re-entry on this screen and a database lock against other sessions. Calls go
 * through a client from CriaHTTPRIO, which leaves the last request and reply in FXMLRequest and
 * FXMLResponse for GravaLogIntegracao to store.
 */
#include "integrations/reduvizo/U_ReduvIZo.h"

#include "integrations/reduvizo/ImportacaoCTeEntrada.h"
#include "integrations/reduvizo/U_ReduvIZoMotivoCancelamento.h"

#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Session.h"
#include "integrations/console/LogIntegracao.h"
#include "integrations/tms/OperacoesTms.h"
#include "integrations/tms/contratos/CatalogoTms.h"
#include "net/FalhaServico.h"
#include "net/HttpClient.h"
#include "net/Soap.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korva {

// Points at the form constructed last; the destructor sets it back to null only when it still
// points at the form being destroyed.
TF_ReduvIZo* F_ReduvIZo = nullptr;

namespace {

using namespace tms::contratos;

// The failure of the current exception as the screen's log shows it: a
// transport failure or a reply that is not the service's names the service
// and the cause in Portuguese, never libcurl's text.
QString textoFalha()
{
    // Valid only while an exception is being handled: outside a catch block the pointer is null,
    // and rethrowing a null pointer is undefined behaviour.
    const std::exception_ptr p = std::current_exception();
    try {
        // Thrown again just to sort it by type; the empty catch at the end lets the other types
        // fall through to the general text, taken from the saved pointer.
        std::rethrow_exception(p);
    } catch (const net::HttpError& e) {
        return net::mensagemFalha(e, u"Multi CT-e"_s);
    } catch (const net::soap::FormatError& e) {
        return net::mensagemFalha(e, u"Multi CT-e"_s);
    } catch (...) {
    }
    return ui::exceptionText(p);
}

// A cancelled integration is filtered in the join, not in WHERE: the load list still comes back,
// with the RR columns null, and so reads "Aguardando Envio" and can be sent afresh.
// TIPO_TRANSPORTE is 0 for 'PR' and 1 otherwise, because enviaNota uses it as a position in the
// service's ownership enumeration. The list of load states is repeated in DescricaoSituacaoCarga;
// keep the two in step.
const QString kSqlRomaneio = uR"sql(SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, R.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL,
       replace(R.PLACA_VEICULO, ' ', '') PLACA_VEICULO, R.PLACA_CARRETA, R.PLACA_CARRETA2,
       NVL(T.UF, R.UF_PLACA) UF_PLACA,
       CASE WHEN R.TIPO_TRANSPORTE = 'PR' THEN 0 ELSE 1 END TIPO_TRANSPORTE,
       TOP.CODIGO_INTEGRACAO_REDUVIZO TIPO_OPERACAO, TOP.DESCRICAO DESCRICAO_TIPO_OPERACAO,
       RR.MDFE_NUMERO, RR.MDFE_SERIE, RR.MDFE_SITUACAO,
       CASE RR.MDFE_SITUACAO WHEN 'D' THEN 'Digitação' WHEN 'A' THEN 'Autorizada' WHEN 'G' THEN 'Denegada'
                             WHEN 'C' THEN 'Cancelada' WHEN 'E' THEN 'Encerrada' WHEN 'P' THEN 'Processamento'
                             ELSE 'Não Emitido' END MDFE_DESCRICAO_SITUACAO,
       CASE WHEN RR.MDFE_NUMERO IS NOT NULL THEN concat(RR.MDFE_NUMERO, ' - ', RR.MDFE_SERIE) END MDFE_DESCRICAO_NUMERO,
       CASE WHEN R.SEQUENCIAL_TRANSPORTADORA IS NOT NULL
            THEN concat(R.SEQUENCIAL_TRANSPORTADORA, ' - ', T.RAZAO_SOCIAL) END DESCRICAO_TRANSPORTADOR,
       RR.PROTOCOLO_INTEGRACAO, RR.SITUACAO_CANCELAMENTO, RR.ID_ROMANEIO_REDUVIZO, RR.SITUACAO_CARGA_REDUVIZO,
       CASE RR.SITUACAO_CARGA_REDUVIZO
            WHEN 'NaLogistica' THEN 'Na Logística' WHEN 'CalculoFrete' THEN 'Cálculo de Frete'
            WHEN 'AgTransportador' THEN 'Aguardando Transportador' WHEN 'AgNFe' THEN 'Aguardando NFe'
            WHEN 'PendeciaDocumentos' THEN 'Pendência de Documentos'
            WHEN 'AgImpressaoDocumentos' THEN 'Aguardando Impressão dos Documentos'
            WHEN 'ProntoTransporte' THEN 'Pronto para Transporte' WHEN 'EmTransporte' THEN 'Em Transporte'
            WHEN 'LiberadoPagamento' THEN 'Liberado para Pagamento' WHEN 'Encerrada' THEN 'Encerrada'
            WHEN 'Cancelada' THEN 'Cancelada' WHEN 'AgIntegracao' THEN 'Aguardando Integração'
            WHEN 'EmTransbordo' THEN 'Em Transbordo' WHEN 'Anulada' THEN 'Anulada' WHEN 'Todas' THEN 'Todas'
            WHEN 'PermiteCTeManual' THEN 'Permite CTe Manual' WHEN 'Nova' THEN 'Nova'
            ELSE 'Aguardando Envio' END DESCR_SIT_CARGA_REDUVIZO
  FROM KORVA_VEN.ROMANEIO R
  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KORVA_VEN.ROMANEIO_REDUVIZO RR ON RR.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
        AND (RR.SITUACAO_CANCELAMENTO IS NULL OR RR.SITUACAO_CANCELAMENTO <> 'C')
  LEFT JOIN KORVA_VEN.TIPO_OPERACAO_TRANSP TOP ON TOP.ID_TIPO_OPERACAO_TRANSP = R.ID_TIPO_OPERACAO_TRANSP
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql"_s;

// The item rows of a cancelled integration are left out: its orders show as
// never sent.
const QString kItemAtual = uR"sql(NOT EXISTS (SELECT 1 FROM KORVA_VEN.ROMANEIO_REDUVIZO RC
                         WHERE RC.SEQUENCIAL_ROMANEIO = IR.SEQUENCIAL_ROMANEIO
                           AND RC.PROTOCOLO_INTEGRACAO = IR.PROTOCOLO_INTEGRACAO_CARGA
                           AND RC.SITUACAO_CANCELAMENTO = 'C'))sql"_s;

// One row per outbound invoice of the load list; a re-delivery order only
// when its delivery control ties it to this load list.
const QString kSqlNotasFiscais = uR"sql(SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL,
       NVL(MDN.MODELO, MDC.MODELO) MODELO, NF.SITUACAO,
       SUBSTR(korva_nfe.descricao_situacao(NF.SITUACAO), 1, 100) SITUACAO_NOTA,
       NS.NUMERO_NOTA NUMERO_DOCUMENTO, NS.SERIE, NS.ESPECIE, NS.ID_NOTA_FISCAL, NS.CODIGO_EMPRESA,
       NS.SEQUENCIAL_NOTA_SAIDA, NS.VALOR_TOTAL, NS.PESO_BRUTO, NS.PESO_LIQUIDO,
       D.NOME NOME_DEST, D.CPF_CNPJ CNPJ_CPF_DEST, D.NUMERO NUMERO_DEST, D.BAIRRO BAIRRO_DEST, D.CEP CEP_DEST,
       CD.CODIGO_MUNICIPIO_IBGE CODIGO_MUNICIPIO_DEST, NVL(CD.DESCRICAO, D.CIDADE) MUNICIPIO_DEST,
       D.RG_INSCRICAO INSCRICAO_ESTADUAL_DEST, D.TIPO_ENTIDADE TIPO_DEST, D.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST,
       3 CODIGO_ATIVIDADE_DEST, '0' NUMERO_CARTAO_CIOT_DEST, TRIM(D.ENDERECO) LOGRADOURO_DEST,
       CASE WHEN abs(NVL(R.KM_FINAL, 0) - NVL(R.KM_INICIAL, 0)) = 0 THEN SE.DISTANCIA_KM
            ELSE abs(NVL(R.KM_FINAL, 0) - NVL(R.KM_INICIAL, 0)) END TOTAL_KM,
       EM.NOME NOME_MOTORISTA, EM.CPF_CNPJ CPF_MOTORISTA,
       R.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.ORDEM_CARREGAMENTO, P.REENTREGA,
       IR.ID_ITEM_REDUVIZO, NVL(IR.INTEGRADO, 0) INTEGRADO,
       CASE WHEN IR.INTEGRADO = 1 THEN 'SIM' ELSE 'NÃO' END CTE_INTEGRADO,
       IR.PROTOCOLO_INTEGRACAO, IR.PROTOCOLO_INTEGRACAO_CARGA, IR.TOKEN_NF,
       IR.CTE_NUMERO, IR.CTE_SERIE, IR.CTE_CHAVE_ACESSO, IR.CTE_DATA_EMISSAO, IR.CTE_SITUACAO,
       CASE IR.CTE_SITUACAO WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada' WHEN 'G' THEN 'Denegada'
                            WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'R' THEN 'Rejeitada'
                            WHEN 'T' THEN 'Transmitida' WHEN 'V' THEN 'Validada' WHEN 'I' THEN 'Incompleta'
                            END DESCRICAO_CTE_SITUACAO,
       COUNT(*) OVER () - SUM(NVL(IR.INTEGRADO, 0)) OVER () TOTAL_NAO_INTEGRADO
  FROM KORVA_VEN.ROMANEIO R
  JOIN (SELECT N1.SEQUENCIAL_NOTA_SAIDA FROM KORVA_MAT.NOTA_SAIDA N1
         WHERE N1.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
        UNION
        SELECT N2.SEQUENCIAL_NOTA_SAIDA FROM KORVA_VEN.CONTROLE_PEDIDO_ENTREGAS CE
          JOIN KORVA_MAT.NOTA_SAIDA N2 ON N2.SEQUENCIAL_PEDIDO = CE.SEQUENCIAL_PEDIDO
         WHERE CE.SEQUENCIAL_ROMANEIO_REENTREGA = :SEQUENCIAL_ROMANEIO AND CE.SITUACAO = 'F') DO_ROMANEIO ON TRUE
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = DO_ROMANEIO.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO)
  LEFT JOIN KORVA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DEST
  LEFT JOIN KORVA_FIN.CEP CPD ON CPD.CEP = D.CEP
  LEFT JOIN KORVA_FIN.CIDADE CD ON CD.CODIGO_CIDADE = CPD.CODIGO_CIDADE
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MDN ON MDN.CODIGO_MODELO_DOCUMENTO = NS.CODIGO_MODELO_DOCUMENTO
  LEFT JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MDC ON MDC.CODIGO_MODELO_DOCUMENTO = CP.CODIGO_MODELO_DOCUMENTO
  LEFT JOIN KORVA_VEN.SETOR_ENTREGA SE ON SE.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA
  LEFT JOIN KORVA_RH.FUNCIONARIO FM ON FM.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  LEFT JOIN KORVA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = FM.ID_ENTIDADE
  LEFT JOIN KORVA_VEN.ITEM_REDUVIZO IR ON IR.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
        AND IR.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND )sql"_s
                                 + kItemAtual + uR"sql(
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND (NVL(P.REENTREGA, 0) <> 1
        OR EXISTS (SELECT 1 FROM KORVA_VEN.CONTROLE_PEDIDO_ENTREGAS CE
                    WHERE CE.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                      AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = R.SEQUENCIAL_ROMANEIO AND CE.SITUACAO = 'F'))
 ORDER BY NS.NUMERO_NOTA, NS.SEQUENCIAL_NOTA_SAIDA)sql"_s;

// The invoice's lines with their product's group and weights; how the line
// is kept comes from every product of its material: all chilled 1, all
// frozen 2, otherwise 3.
const QString kSqlItensNotaFiscal = uR"sql(SELECT I.ID_ITEM_NOTA_FISCAL, PR.CODIGO_PRODUTO, PR.DESCRICAO, G.CODIGO_GRUPO,
       G.NOME DESCRICAO_GRUPO, M.PESO_LIQUIDO, M.PESO_BRUTO, I.QUANTIDADE, I.UNIDADE_MEDIDA, I.VALOR_UNITARIO,
       C.TOTAL_REG_ITEM,
       CASE WHEN C.RESFRIADOS = C.TOTAL_REG_ITEM THEN 1 WHEN C.CONGELADOS = C.TOTAL_REG_ITEM THEN 2 ELSE 3 END
         CODIGO_TIPO_CARGA,
       CASE WHEN C.RESFRIADOS = C.TOTAL_REG_ITEM THEN 'RESFRIADO' WHEN C.CONGELADOS = C.TOTAL_REG_ITEM THEN 'CONGELADO'
            ELSE 'MISTA' END DESCRICAO_TIPO_CARGA
  FROM KORVA_NFE.ITEM_NOTA_FISCAL I
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
  LEFT JOIN KORVA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO
  CROSS JOIN LATERAL (SELECT COUNT(*) TOTAL_REG_ITEM,
                             COUNT(*) FILTER (WHERE upper(TC.DESCRICAO) = 'RESFRIADO') RESFRIADOS,
                             COUNT(*) FILTER (WHERE upper(TC.DESCRICAO) = 'CONGELADO') CONGELADOS
                        FROM KORVA_VEN.PRODUTO P2
                        LEFT JOIN KORVA_VEN.TIPO_CONSERVACAO TC ON TC.ID_TIPO_CONSERVACAO = P2.ID_TIPO_CONSERVACAO
                       WHERE P2.CODIGO_MATERIAL = M.CODIGO_MATERIAL) C
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
 ORDER BY I.SEQUENCIA, I.ID_ITEM_NOTA_FISCAL)sql"_s;

// No password or token column: the token is asked of the owner's routine.
const QString kSqlDadosAPI = uR"sql(SELECT P.CODIGO_FILIAL_INTEG_MULTI_CTE, P.ID_INTEGRACAO_API_MULTI_CTE, A.NOME, A.URL, A.USUARIO,
       A.VALIDADE_TOKEN
  FROM KORVA_VEN.PARAMETROS P
  LEFT JOIN KORVA_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = P.ID_INTEGRACAO_API_MULTI_CTE
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql"_s;

// The left joins keep the company's row when its CEP or city is not registered; just the
// municipality code is then null.
const QString kSqlRemetente = uR"sql(SELECT E.CGC CNPJ_CPF, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE, E.CEP, E.FONE, E.NOME_FANTASIA,
       E.RAZAO_SOCIAL, E.TIPO_PESSOA, E.INSCRICAO_ESTADUAL, 2 CODIGO_ATIVIDADE, 0 NUMERO_CARTAO_CIOT,
       C.CODIGO_MUNICIPIO_IBGE
  FROM KORVA_FIS.EMPRESA E
  LEFT JOIN KORVA_FIN.CEP CP ON CP.CEP = E.CEP
  LEFT JOIN KORVA_FIN.CIDADE C ON C.CODIGO_CIDADE = CP.CODIGO_CIDADE
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql"_s;

// Trade name and person type come from the linked entity, and so does the CEP that leads to the
// municipality code. A carrier without an entity keeps its row, with those columns null.
const QString kSqlTransportadora = uR"sql(SELECT T.CGC CNPJ_CPF, T.ENDERECO, T.NUMERO, T.BAIRRO, T.CIDADE, T.CEP, T.RNTRC,
       NVL(T.LIBERACAO_PAGAMENTO, 0) LIBERACAO_PAGAMENTO, T.TELEFONE, T.RAZAO_SOCIAL, T.INSCRICAO_ESTADUAL,
       EN.FANTASIA NOME_FANTASIA, EN.TIPO_ENTIDADE TIPO_PESSOA, C.CODIGO_MUNICIPIO_IBGE
  FROM KORVA_VEN.TRANSPORTADORA T
  LEFT JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = T.ID_ENTIDADE
  LEFT JOIN KORVA_FIN.CEP CP ON CP.CEP = EN.CEP
  LEFT JOIN KORVA_FIN.CIDADE C ON C.CODIGO_CIDADE = CP.CODIGO_CIDADE
 WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA)sql"_s;

// The vehicle, its first trailer and the registered equipment of its second
// trailer's plate; plates without spaces or hyphens.
const QString kSqlVeiculo = uR"sql(SELECT V.ORDEM, CASE WHEN V.ORDEM = 1 THEN 0 ELSE 1 END TIPO_VEICULO,
       CASE EQ.TIPO_RODADO WHEN '01' THEN 1 WHEN '02' THEN 2 WHEN '03' THEN 3 WHEN '04' THEN 4 WHEN '05' THEN 5
                           WHEN '06' THEN 6 ELSE 0 END TIPO_RODADO,
       CASE EQ.TIPO_CARROCERIA WHEN '01' THEN 1 WHEN '02' THEN 2 WHEN '03' THEN 3 WHEN '04' THEN 4 WHEN '05' THEN 6
                               ELSE 0 END TIPO_CARROCERIA,
       EQ.RNTRC, EQ.CAPACIDADE_CARGA, EQ.CAPACIDADE_M3, to_char(EQ.DATA_AQUISICAO, 'DD/MM/YYYY') DATA_AQUISICAO,
       V.PLACA PLACA_VEICULO, NVL(EQ.UF_PLACA, V.UF_PLACA) UF_PLACA, EQ.RENAVAM,
       TF.CODIGO_TIPO CODIGO_MODELO_VEICULAR, TF.DESCRICAO DESCRICAO_MODELO_VEICULAR,
       CASE WHEN V.ORDEM = 1 THEN 4 ELSE 3 END TIPO_MODELO_VEICULAR_CARGA
  FROM (SELECT 1 ORDEM, replace(replace(R.PLACA_VEICULO, ' ', ''), '-', '') PLACA, R.UF_PLACA
          FROM KORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
        UNION ALL
        SELECT 2, replace(replace(R.PLACA_CARRETA, ' ', ''), '-', ''), R.UF_PLACA
          FROM KORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
        UNION ALL
        SELECT 3, replace(replace(E.NUMERO_PLACA, ' ', ''), '-', ''), R.UF_PLACA
          FROM KORVA_VEN.ROMANEIO R
          JOIN KORVA_FRO.EQUIPAMENTO E
            ON replace(replace(E.NUMERO_PLACA, ' ', ''), '-', '') = replace(replace(R.PLACA_CARRETA2, ' ', ''), '-', '')
         WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) V
  LEFT JOIN LATERAL (SELECT E.* FROM KORVA_FRO.EQUIPAMENTO E
                      WHERE replace(replace(E.NUMERO_PLACA, ' ', ''), '-', '') = V.PLACA
                      ORDER BY E.CODIGO_EQUIPAMENTO LIMIT 1) EQ ON TRUE
  LEFT JOIN KORVA_FRO.TIPO_FROTA TF ON TF.CODIGO_TIPO = EQ.CODIGO_TIPO
 WHERE NVL(V.PLACA, '') <> ''
 ORDER BY V.ORDEM
 LIMIT 3)sql"_s;

// The item row of one order in one load list, read through abreItem and written through
// editaOuInsere. It joins in kItemAtual, which has to be defined above it: constants at namespace
// scope are initialised in their order within the file. After a cancellation the old row no longer
// matches, so the next write inserts a new one and the old one stays as it was.
const QString kSqlItemReduvIZo = uR"sql(SELECT IR.ID_ITEM_REDUVIZO, IR.SEQUENCIAL_ROMANEIO, IR.SEQUENCIAL_PEDIDO, IR.INTEGRADO,
       IR.PROTOCOLO_INTEGRACAO, IR.PROTOCOLO_INTEGRACAO_CARGA, IR.TOKEN_NF, IR.CTE_NUMERO, IR.CTE_SERIE,
       IR.CTE_CHAVE_ACESSO, IR.CTE_DATA_EMISSAO, IR.CTE_SITUACAO
  FROM KORVA_VEN.ITEM_REDUVIZO IR
 WHERE IR.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND IR.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND )sql"_s + kItemAtual + uR"sql(
 ORDER BY IR.ID_ITEM_REDUVIZO)sql"_s;

// The current integration row of the load list. A row in state 'C' is left out, as in
// kSqlRomaneio, so whatever is written after a cancellation goes to a new row instead of reopening
// the cancelled one.
const QString kSqlRomaneioReduvIZo = uR"sql(SELECT RR.ID_ROMANEIO_REDUVIZO, RR.SEQUENCIAL_ROMANEIO, RR.PROTOCOLO_INTEGRACAO,
       RR.SITUACAO_CARGA_REDUVIZO, RR.MDFE_NUMERO, RR.MDFE_SERIE, RR.MDFE_CHAVE_ACESSO, RR.MDFE_DATA_EMISSAO,
       RR.MDFE_SITUACAO, RR.SITUACAO_CANCELAMENTO, RR.DATA_CANCELAMENTO, RR.MOTIVO_CANCELAMENTO,
       RR.MOTIVO_REJEICAO_CANCELAMENTO, RR.USUARIO_CANCELAMENTO
  FROM KORVA_VEN.ROMANEIO_REDUVIZO RR
 WHERE RR.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND (RR.SITUACAO_CANCELAMENTO IS NULL OR RR.SITUACAO_CANCELAMENTO <> 'C'))sql"_s;

// The button belongs to pai through Qt's parent ownership, so the pointer returned is not to be
// deleted by the caller. Without a dica no tooltip is set.
QPushButton* botao(QWidget* pai, QBoxLayout* lay, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (!dica.isEmpty())
        b->setToolTip(dica);
    lay->addWidget(b);
    return b;
}

// Puts the caption at coluna and the framed value label at coluna + 1, and returns the value
// label. One pair takes two grid columns, which is why the header's second pair starts at column
// 2.
QLabel* rotulo(QWidget* pai, QGridLayout* g, int linha, int coluna, const QString& titulo, const char* nome)
{
    g->addWidget(new QLabel(titulo, pai), linha, coluna);
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(90);
    g->addWidget(l, linha, coluna + 1);
    return l;
}

// Reads the current row, so q has to be open and on the wanted row; it does not move the cursor.
QString texto(db::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asString(); }
// Ids and protocols also travel as double here; callers narrow them to int or qint32 where the
// service's contract asks for it.
double numero(db::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asFloat(); }

// A name of a catalogue enumeration by its position (the service's positional values).
QString enumPorPosicao(const char* nome, int posicao)
{
    // The positions are computed by CASE columns in the SQL: TIPO_RODADO '03' becomes 3 and picks
    // the fourth name, since counting starts at 0. Changing a CASE there changes the name sent
    // here.
    const auto* e = tms::CatalogoTms::instancia().enumeracao(u"Dominio.ObjetosDeValor.Embarcador.Enumeradores"_s,
                                                           QString::fromLatin1(nome));
    // An enumeration the catalogue does not have, or a position outside it, stops the send; at()
    // must not be reached with such an index.
    if (!e || posicao < 0 || posicao >= e->nomes.size())
        throw std::runtime_error(QStringLiteral("Valor %1 fora da enumeração %2").arg(posicao).arg(QLatin1String(nome))
                                     .toStdString());
    return e->nomes.at(posicao);
}

// A builder's failure: its prefix, a line break, the message and ")".
template <class F>
auto constroi(const char* prefixo, F&& f) -> decltype(f())
{
    // textoFalha reads the exception in flight, so it is called inside the handler. A carrier
    // missing from the query, for instance, comes out as the prefix "Erro na geração do
    // Transportadora. (", a line break, the message and ")". The type of the original exception is
    // lost in the wrapping; a notice is rethrown unwrapped so that the callers still recognise it.
    try {
        return f();
    } catch (const ui::Notice&) {
        throw;
    } catch (const std::exception&) {
        throw std::runtime_error((QString::fromUtf8(prefixo) + u"\n"_s + textoFalha()
                                  + u")"_s)
                                     .toStdString());
    }
}

// The address as recipient, sender and carrier share it. The three queries name their columns
// differently, so the values are passed one by one; several parameters are neighbouring strings,
// and swapping two of them still compiles.
Endereco endereco(const QString& cidade, qint32 ibge, const QString& bairro, const QString& cep, const QString& ie,
                  const QString& logradouro, const QString& numero)
{
    Endereco e;
    Localidade l;
    l.setDescricao(cidade);
    l.setIBGE(ibge);
    e.setCidade(std::move(l));
    e.setBairro(bairro);
    e.setCEP(cep);
    e.setInscricaoEstadual(ie);
    e.setLogradouro(logradouro);
    e.setNumero(numero);
    return e;
}

} // namespace

// Builds the screen from top to bottom and gives the queries their SQL without opening any. The
// first opening happens in FormShow, through B_LocalizaClick, so FSequencialRomaneio has to hold
// the load list's number before the form is shown.
TF_ReduvIZo::TF_ReduvIZo(QWidget* owner) : TF_Single_Form5(owner)
{
    setObjectName(u"F_ReduvIZo"_s);
    setWindowTitle(u"Multi CTe"_s);
    F_ReduvIZo = this;

    B_Localiza = Band.addButton(u"B_Localiza"_s, u"&Localiza"_s, u"Localizar Notas Fiscais"_s);
    ui::on(B_Localiza, &QAbstractButton::clicked, this, [this] { ui::guard([this] { B_LocalizaClick(B_Localiza); }); });

    auto* cabecalho = new QWidget(this);
    cabecalho->setObjectName(u"pnlCabecalho"_s);
    auto* h = new QHBoxLayout(cabecalho);
    h->setContentsMargins(0, 0, 0, 0);
    auto* dados = new QWidget(cabecalho);
    auto* g = new QGridLayout(dados);
    lblRomaneio = rotulo(dados, g, 0, 0, u"Romaneio"_s, "lblRomaneio");
    lblTransportador = rotulo(dados, g, 0, 2, u"Transportador"_s, "lblTransportador");
    lblPlaca = rotulo(dados, g, 1, 0, u"Placa"_s, "lblPlaca");
    lblSituacaoCarga = rotulo(dados, g, 1, 2, u"Sitação Carga"_s, "lblSituacaoCarga");
    // Column 3 holds the values of the second pair, carrier and load state, the long texts of the
    // header: it takes the spare width.
    g->setColumnStretch(3, 1);
    h->addWidget(dados, 1);
    gbMDFe = new QGroupBox(u"MDFe"_s, cabecalho);
    gbMDFe->setObjectName(u"gbMDFe"_s);
    auto* gm = new QGridLayout(gbMDFe);
    lblMDFeNumero = rotulo(gbMDFe, gm, 0, 0, u"Número"_s, "lblMDFeNumero");
    lblMDFeSituacao = rotulo(gbMDFe, gm, 1, 0, u"Situação"_s, "lblMDFeSituacao");
    h->addWidget(gbMDFe);
    mainLayout()->addWidget(cabecalho);

    Q_Romaneio.setObjectName(u"Q_Romaneio"_s);
    Q_Romaneio.setSql(kSqlRomaneio);
    Q_NotasFiscais.setObjectName(u"Q_NotasFiscais"_s);
    Q_NotasFiscais.setSql(kSqlNotasFiscais);
    // The ticks stay on the screen: cached, never applied.
    Q_NotasFiscais.setCachedUpdates(true);
    // Opened once per invoice in enviaNota, with that invoice's ID_NOTA_FISCAL.
    Q_ItensNotaFiscal.setObjectName(u"Q_ItensNotaFiscal"_s);
    Q_ItensNotaFiscal.setSql(kSqlItensNotaFiscal);
    Q_DadosAPI.setObjectName(u"Q_DadosAPI"_s);
    Q_DadosAPI.setSql(kSqlDadosAPI);
    Q_Remetente.setObjectName(u"Q_Remetente"_s);
    Q_Remetente.setSql(kSqlRemetente);
    Q_Transportadora.setObjectName(u"Q_Transportadora"_s);
    Q_Transportadora.setSql(kSqlTransportadora);
    // Opened in enviaNota inside the vehicle's builder, so that a failure of the query also
    // carries the vehicle's prefix.
    Q_Veiculo.setObjectName(u"Q_Veiculo"_s);
    Q_Veiculo.setSql(kSqlVeiculo);
    Q_ParametroReduvIzo.setObjectName(u"Q_ParametroReduvIzo"_s);
    Q_ParametroReduvIzo.setSql(SqlParametroReduvIzo());

    Q_ItemReduvIZo.setObjectName(u"Q_ItemReduvIZo"_s);
    Q_ItemReduvIZo.setSql(kSqlItemReduvIZo);
    // The row is found by the key it had when read (OLD_). CTE_XML and CTE_PDF are not among the
    // columns: BuscaCTesCarga writes those with a statement of its own, and a post from here
    // leaves them untouched.
    Q_ItemReduvIZo.updateSql().modifySQL = QStringList{
        u"UPDATE KORVA_VEN.ITEM_REDUVIZO SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO, INTEGRADO = :INTEGRADO, "
        "PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO, PROTOCOLO_INTEGRACAO_CARGA = :PROTOCOLO_INTEGRACAO_CARGA, "
        "TOKEN_NF = :TOKEN_NF, CTE_NUMERO = :CTE_NUMERO, CTE_SERIE = :CTE_SERIE, CTE_CHAVE_ACESSO = :CTE_CHAVE_ACESSO, "
        "CTE_DATA_EMISSAO = :CTE_DATA_EMISSAO, CTE_SITUACAO = :CTE_SITUACAO "
        "WHERE ID_ITEM_REDUVIZO = :OLD_ID_ITEM_REDUVIZO"_s};
    Q_ItemReduvIZo.updateSql().insertSQL = QStringList{
        u"INSERT INTO KORVA_VEN.ITEM_REDUVIZO (ID_ITEM_REDUVIZO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, "
        "PROTOCOLO_INTEGRACAO, PROTOCOLO_INTEGRACAO_CARGA, TOKEN_NF, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO, "
        "CTE_DATA_EMISSAO, CTE_SITUACAO) VALUES (:ID_ITEM_REDUVIZO, :SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO, "
        ":INTEGRADO, :PROTOCOLO_INTEGRACAO, :PROTOCOLO_INTEGRACAO_CARGA, :TOKEN_NF, :CTE_NUMERO, :CTE_SERIE, "
        ":CTE_CHAVE_ACESSO, :CTE_DATA_EMISSAO, :CTE_SITUACAO)"_s};
    // Completes a row that editaOuInsere has just inserted: key from the sequence, the load list,
    // and not yet integrated. The order's number is not set here; the caller has to fill
    // SEQUENCIAL_PEDIDO before posting, otherwise abreItem will not find the row again.
    Q_ItemReduvIZo.afterInsert = [this](db::Dataset& d) {
        d.fieldByName(u"ID_ITEM_REDUVIZO"_s).setAsFloat(ProximoSequencial(u"KORVA_VEN.SQ_ITEM_REDUVIZO"_s));
        d.fieldByName(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(FSequencialRomaneio);
        d.fieldByName(u"INTEGRADO"_s).setAsInteger(0);
    };

    Q_RomaneioReduvIZo.setObjectName(u"Q_RomaneioReduvIZo"_s);
    Q_RomaneioReduvIZo.setSql(kSqlRomaneioReduvIZo);
    // Carries the cancellation columns as well, since SolicitaCancelamentoCarga and
    // ConsultaCancelamentoCarga record their outcome by editing this row. MDFE_PDF is absent:
    // BuscaMDFesCarga stores it directly.
    Q_RomaneioReduvIZo.updateSql().modifySQL = QStringList{
        u"UPDATE KORVA_VEN.ROMANEIO_REDUVIZO SET PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO, "
        "SITUACAO_CARGA_REDUVIZO = :SITUACAO_CARGA_REDUVIZO, MDFE_NUMERO = :MDFE_NUMERO, MDFE_SERIE = :MDFE_SERIE, "
        "MDFE_CHAVE_ACESSO = :MDFE_CHAVE_ACESSO, MDFE_DATA_EMISSAO = :MDFE_DATA_EMISSAO, MDFE_SITUACAO = :MDFE_SITUACAO, "
        "SITUACAO_CANCELAMENTO = :SITUACAO_CANCELAMENTO, DATA_CANCELAMENTO = :DATA_CANCELAMENTO, "
        "MOTIVO_CANCELAMENTO = :MOTIVO_CANCELAMENTO, MOTIVO_REJEICAO_CANCELAMENTO = :MOTIVO_REJEICAO_CANCELAMENTO, "
        "USUARIO_CANCELAMENTO = :USUARIO_CANCELAMENTO "
        "WHERE ID_ROMANEIO_REDUVIZO = :OLD_ID_ROMANEIO_REDUVIZO"_s};
    // Has no cancellation columns: a newly inserted integration row starts without them, and they
    // reach the table through the update of an existing row.
    Q_RomaneioReduvIZo.updateSql().insertSQL = QStringList{
        u"INSERT INTO KORVA_VEN.ROMANEIO_REDUVIZO (ID_ROMANEIO_REDUVIZO, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
        "SITUACAO_CARGA_REDUVIZO, MDFE_NUMERO, MDFE_SERIE, MDFE_CHAVE_ACESSO, MDFE_DATA_EMISSAO, MDFE_SITUACAO) "
        "VALUES (:ID_ROMANEIO_REDUVIZO, :SEQUENCIAL_ROMANEIO, :PROTOCOLO_INTEGRACAO, :SITUACAO_CARGA_REDUVIZO, "
        ":MDFE_NUMERO, :MDFE_SERIE, :MDFE_CHAVE_ACESSO, :MDFE_DATA_EMISSAO, :MDFE_SITUACAO)"_s};
    // Gives a new row its key and its load list, so that the current-row query finds it on the
    // next opening. The protocol and the load state are left to whoever inserted it.
    Q_RomaneioReduvIZo.afterInsert = [this](db::Dataset& d) {
        d.fieldByName(u"ID_ROMANEIO_REDUVIZO"_s).setAsFloat(ProximoSequencial(u"KORVA_VEN.SQ_ROMANEIO_REDUVIZO"_s));
        d.fieldByName(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(FSequencialRomaneio);
    };

    // The grid and MarcaTodos work on the same dataset: moving the query's cursor in a loop also
    // moves the grid's row unless controls are disabled.
    DS_NotasFiscais = new ui::DataSource(&Q_NotasFiscais, this);
    auto* grade = new ui::DBBandedTableView(this);
    grade->setObjectName(u"cxGridNotas"_s);
    grade->setDataSource(DS_NotasFiscais);
    QList<ui::DatasetModel::Column> colunas{
        ui::ColunaLargura("MODELO", "Mod.", 40, true),        ui::ColunaLargura("ESPECIE", "Esp", 40, true),
        ui::ColunaLargura("SERIE", "Série", 40, true),        ui::ColunaLargura("NUMERO_DOCUMENTO", "Documento", 75, true),
        ui::ColunaLargura("SITUACAO_NOTA", "Situação", 90, true),
        ui::ColunaLargura("CODIGO_ENTIDADE_DEST", "Destinatário", 80, true),
        ui::ColunaLargura("NOME_DEST", "Razão Social", 220, true), ui::ColunaLargura("NUMERO_PEDIDO", "Pedido", 70, true),
        ui::ColunaLargura("CTE_INTEGRADO", "Integrado", 65, true), ui::ColunaLargura("SEL", " ", 30, false),
        ui::ColunaLargura("CTE_NUMERO", "CTe", 70, true),
        ui::ColunaLargura("DESCRICAO_CTE_SITUACAO", "Situação CTe", 100, true)};
    // Index 9 is SEL, the tick column. Columns are addressed by position here and in the band
    // split below, so inserting or moving one means adjusting both numbers.
    colunas[9].checkBox = true;
    grade->setColumns(colunas);
    grade->setBands({{u"Notas Fiscais Emitidas"_s}, {u"ReduvIZo"_s}});
    // Columns 0 to 7, from the model to the order number, go under the invoices' band; 8 to 11,
    // from "Integrado" to the CT-e state, go under the second one.
    for (int c = 0; c < colunas.size(); ++c)
        grade->setColumnBand(c, c < 8 ? 0 : 1);
    cxGridNotas = grade;
    mainLayout()->addWidget(grade, 1);

    auto* selecao = new QWidget(this);
    auto* hs = new QHBoxLayout(selecao);
    hs->setContentsMargins(0, 0, 0, 0);
    btnSelecionarTodos = botao(selecao, hs, "btnSelecionarTodos", u"Todos"_s, u"Selecionar Todos"_s);
    btnDesmarcarTodos = botao(selecao, hs, "btnDesmarcarTodos", u"Nenhum"_s, u"Desmarcar Todos"_s);
    btnInverterSelecao = botao(selecao, hs, "btnInverterSelecao", u"Inverter"_s, u"Inverter Seleção"_s);
    hs->addStretch(1);
    mainLayout()->addWidget(selecao);

    auto* botoes = new QWidget(this);
    auto* hb = new QHBoxLayout(botoes);
    hb->setContentsMargins(0, 0, 0, 0);
    // Returns the group together with its row layout. A layout constructed with a widget as parent
    // installs itself on that widget, so no setLayout call is needed.
    const auto grupo = [&](const char* nome, const QString& titulo) {
        auto* g = new QGroupBox(titulo, botoes);
        g->setObjectName(QString::fromLatin1(nome));
        hb->addWidget(g);
        return std::pair{g, new QHBoxLayout(g)};
    };
    auto [operacoes, ho] = grupo("gbOperacoes", u"Operações"_s);
    gbOperacoes = operacoes;
    btnEnviarNFe = botao(gbOperacoes, ho, "btnEnviarNFe", u"Envia"_s);
    btnResolve = botao(gbOperacoes, ho, "btnResolve", u"Resolve"_s);
    btnCancela = botao(gbOperacoes, ho, "btnCancela", u"Cancela"_s);
    auto [cte, hc] = grupo("gbCTe", u"CTe"_s);
    gbCTe = cte;
    btnVisualizarCTe = botao(gbCTe, hc, "btnVisualizarCTe", u"Visualizar"_s);
    btnImprimirCTe = botao(gbCTe, hc, "btnImprimirCTe", u"Imprimir"_s);
    auto [mdfe, hm] = grupo("gbMDFeBotoes", u"MDFe"_s);
    gbMDFeBotoes = mdfe;
    btnVisualizarMDFe = botao(gbMDFeBotoes, hm, "btnVisualizarMDFe", u"Visualizar"_s);
    btnImprimirMDFe = botao(gbMDFeBotoes, hm, "btnImprimirMDFe", u"Imprimir"_s);
    hb->addStretch(1);
    mainLayout()->addWidget(botoes);

    gbProgresso = new QGroupBox(u"Progresso"_s, this);
    gbProgresso->setObjectName(u"gbProgresso"_s);
    auto* vp = new QVBoxLayout(gbProgresso);
    RichEdit1 = new QTextEdit(gbProgresso);
    RichEdit1->setObjectName(u"RichEdit1"_s);
    // Read-only for the user alone: exibirLog still writes, because it edits the document through
    // a QTextCursor.
    RichEdit1->setReadOnly(true);
    RichEdit1->setMinimumHeight(140);
    vp->addWidget(RichEdit1);
    mainLayout()->addWidget(gbProgresso);

    ui::on(btnSelecionarTodos, &QPushButton::clicked, this, [this] { ui::guard([this] { MarcaTodos(1); }); });
    ui::on(btnDesmarcarTodos, &QPushButton::clicked, this, [this] { ui::guard([this] { MarcaTodos(0); }); });
    ui::on(btnInverterSelecao, &QPushButton::clicked, this, [this] { ui::guard([this] { InverteSelecao(); }); });
    ui::on(btnEnviarNFe, &QPushButton::clicked, this, [this] { ui::guard([this] { btnEnviarNFeClick(btnEnviarNFe); }); });
    ui::on(btnResolve, &QPushButton::clicked, this, [this] { ui::guard([this] { btnResolveClick(btnResolve); }); });
    ui::on(btnCancela, &QPushButton::clicked, this, [this] { ui::guard([this] { btnCancelaClick(btnCancela); }); });
    ui::on(btnVisualizarCTe, &QPushButton::clicked, this,
           [this] { ui::guard([this] { btnVisualizarCTeClick(btnVisualizarCTe); }); });
    ui::on(btnImprimirCTe, &QPushButton::clicked, this, [this] { ui::guard([this] { btnImprimirCTeClick(btnImprimirCTe); }); });
    ui::on(btnVisualizarMDFe, &QPushButton::clicked, this,
           [this] { ui::guard([this] { btnVisualizarMDFeClick(btnVisualizarMDFe); }); });
    ui::on(btnImprimirMDFe, &QPushButton::clicked, this,
           [this] { ui::guard([this] { btnImprimirMDFeClick(btnImprimirMDFe); }); });

    resize(1000, 640);
}

TF_ReduvIZo::~TF_ReduvIZo()
{
    // A form created after this one has already taken the global pointer over; clearing it without
    // the test would cut off that newer form.
    if (F_ReduvIZo == this)
        F_ReduvIZo = nullptr;
}

// The query text itself is local to this source file; this is the way to it from outside.
QString TF_ReduvIZo::SqlNotasFiscais() { return kSqlNotasFiscais; }

// Turns the service's name of a load state into the text shown. Keys are matched exactly as spelt,
// "PendeciaDocumentos" included. An empty or unknown name gives "Aguardando Envio", the same
// outcome as the ELSE in kSqlRomaneio.
QString TF_ReduvIZo::DescricaoSituacaoCarga(const QString& s)
{
    static const QHash<QString, QString> nomes{{u"NaLogistica"_s, u"Na Logística"_s},
                                               {u"CalculoFrete"_s, u"Cálculo de Frete"_s},
                                               {u"AgTransportador"_s, u"Aguardando Transportador"_s},
                                               {u"AgNFe"_s, u"Aguardando NFe"_s},
                                               {u"PendeciaDocumentos"_s, u"Pendência de Documentos"_s},
                                               {u"AgImpressaoDocumentos"_s, u"Aguardando Impressão dos Documentos"_s},
                                               {u"ProntoTransporte"_s, u"Pronto para Transporte"_s},
                                               {u"EmTransporte"_s, u"Em Transporte"_s},
                                               {u"LiberadoPagamento"_s, u"Liberado para Pagamento"_s},
                                               {u"Encerrada"_s, u"Encerrada"_s},
                                               {u"Cancelada"_s, u"Cancelada"_s},
                                               {u"AgIntegracao"_s, u"Aguardando Integração"_s},
                                               {u"EmTransbordo"_s, u"Em Transbordo"_s},
                                               {u"Anulada"_s, u"Anulada"_s},
                                               {u"Todas"_s, u"Todas"_s},
                                               {u"PermiteCTeManual"_s, u"Permite CTe Manual"_s},
                                               {u"Nova"_s, u"Nova"_s}};
    return nomes.value(s, u"Aguardando Envio"_s);
}

// The base class runs first; then the search button's handler does the initial load, so opening
// the form and pressing the button take the same path.
void TF_ReduvIZo::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    B_LocalizaClick(B_Localiza);
}

// Closes before setting the parameter, so the reopened query reads the new value and rows another
// session has changed meanwhile. It serves queries with one numeric parameter; abreItem covers the
// one with two.
void TF_ReduvIZo::abreCom(db::Query& q, const char* parametro, double valor)
{
    q.close();
    q.paramByName(QString::fromLatin1(parametro)).setAsFloat(valor);
    q.open();
}

// Reloads the screen for FSequencialRomaneio. Q_Romaneio comes first because the company and the
// carrier that the other queries need are read from it. Reopening Q_NotasFiscais drops the ticks
// made by hand, which exist just in its cache.
void TF_ReduvIZo::B_LocalizaClick(QObject*)
{
    abreCom(Q_Romaneio, "SEQUENCIAL_ROMANEIO", FSequencialRomaneio);
    abreCom(Q_NotasFiscais, "SEQUENCIAL_ROMANEIO", FSequencialRomaneio);
    // An unknown load list stops here: the labels and buttons keep what they showed before.
    if (Q_Romaneio.isEmpty())
        return;
    const double empresa = numero(Q_Romaneio, "CODIGO_EMPRESA");
    abreCom(Q_DadosAPI, "CODIGO_EMPRESA", empresa);
    abreCom(Q_Remetente, "CODIGO_EMPRESA", empresa);
    abreCom(Q_Transportadora, "SEQUENCIAL_TRANSPORTADORA", numero(Q_Romaneio, "SEQUENCIAL_TRANSPORTADORA"));
    // Makes token() ask the database again at its next use. The old value stays in m_token until
    // then, so log lines written in between still have it masked.
    m_tokenLido = false;

    lblRomaneio->setText(texto(Q_Romaneio, "SEQUENCIAL_ROMANEIO"));
    lblTransportador->setText(texto(Q_Romaneio, "DESCRICAO_TRANSPORTADOR"));
    lblPlaca->setText(texto(Q_Romaneio, "PLACA_VEICULO"));
    lblSituacaoCarga->setText(texto(Q_Romaneio, "DESCR_SIT_CARGA_REDUVIZO"));
    lblMDFeNumero->setText(texto(Q_Romaneio, "MDFE_DESCRICAO_NUMERO"));
    lblMDFeSituacao->setText(texto(Q_Romaneio, "MDFE_DESCRICAO_SITUACAO"));

    // The caption doubles as the state: "Reenvia" means that the load already has a state from the
    // service. btnEnviarNFeClick reads the caption back to tell a resend from a first send, so the
    // text has to change in both methods together.
    btnEnviarNFe->setText(texto(Q_Romaneio, "SITUACAO_CARGA_REDUVIZO").isEmpty() ? u"Envia"_s : u"Reenvia"_s);
    const bool reenvia = btnEnviarNFe->text() == u"Reenvia"_s;
    // Resolving and cancelling are open once a load state is stored, which AtualizaSituacaoCarga
    // does after a send that obtained a protocol.
    btnResolve->setEnabled(reenvia);
    btnCancela->setEnabled(reenvia);
    // The two CT-e buttons follow the first invoice of the list alone: if its CT-e is authorised
    // they are enabled, whatever the state of the others.
    Q_NotasFiscais.first();
    const bool cte = !Q_NotasFiscais.isEmpty() && texto(Q_NotasFiscais, "CTE_SITUACAO") == u"A"_s;
    btnVisualizarCTe->setEnabled(cte);
    btnImprimirCTe->setEnabled(cte);
    const bool mdfe = texto(Q_Romaneio, "MDFE_SITUACAO") == u"A"_s;
    btnVisualizarMDFe->setEnabled(mdfe);
    btnImprimirMDFe->setEnabled(mdfe);
}

// Sets the tick on the whole list, 1 to mark and 0 to clear. The limit of 50 is offered just when
// marking more than 50 rows; with exactly 50 nothing is asked.
void TF_ReduvIZo::MarcaTodos(int Valor)
{
    // Starts again from the SQL's own SEL, which is 1 for states 'P' and 'D' and 0 otherwise. The
    // limited marking below relies on those initial values.
    Q_NotasFiscais.close();
    Q_NotasFiscais.open();
    const int linhas = Q_NotasFiscais.recordCount();
    bool so50 = false;
    if (Valor == 1 && linhas > 50)
        so50 = ui::Dialogs::instance().question(u"Deseja selecionar apenas as 50 primeiras NFe´s ?"_s, u"Atenção"_s);
    Q_NotasFiscais.disableControls();
    // Leaves the controls enabled again on each way out, an exception in edit or post included;
    // otherwise the grid would stay frozen.
    const auto fim = qScopeGuard([this] { Q_NotasFiscais.enableControls(); });
    db::Field& sel = Q_NotasFiscais.fieldByName(u"SEL"_s);
    int n = 0;
    for (Q_NotasFiscais.first(); !Q_NotasFiscais.eof(); Q_NotasFiscais.next(), ++n) {
        int valor = Valor;
        if (so50) {
            const QString s = texto(Q_NotasFiscais, "SITUACAO");
            // With the limit, rows 0 to 49 are ticked. Beyond them 'A' and 'T' are cleared and
            // other states keep the query's initial value. Of 60 authorised invoices the first 50
            // end up ticked and the last 10 not; a row 55 in state 'P' would stay at 1.
            valor = n < 50 ? 1 : (s == u"A"_s || s == u"T"_s ? 0 : sel.asInteger() ? 1 : 0);
        }
        // Rows that already have the wanted value are passed over, which spares an edit and a post
        // in the cache.
        if (sel.asInteger() == valor)
            continue;
        Q_NotasFiscais.edit();
        sel.setAsInteger(valor);
        Q_NotasFiscais.post();
    }
    Q_NotasFiscais.first();
}

// Works on the ticks as they stand, without reopening the query, unlike MarcaTodos. A value other
// than 1 counts as unticked and becomes 1.
void TF_ReduvIZo::InverteSelecao()
{
    Q_NotasFiscais.disableControls();
    const auto fim = qScopeGuard([this] { Q_NotasFiscais.enableControls(); });
    db::Field& sel = Q_NotasFiscais.fieldByName(u"SEL"_s);
    for (Q_NotasFiscais.first(); !Q_NotasFiscais.eof(); Q_NotasFiscais.next()) {
        Q_NotasFiscais.edit();
        sel.setAsInteger(sel.asInteger() == 1 ? 0 : 1);
        Q_NotasFiscais.post();
    }
    Q_NotasFiscais.first();
}

// Counts through the row index and not the cursor, so the current row does not change and no
// controls have to be disabled.
int TF_ReduvIZo::QuantidadeSelecionados()
{
    int n = 0;
    const db::Field& sel = Q_NotasFiscais.fieldByName(u"SEL"_s);
    for (int r = 0; r < Q_NotasFiscais.recordCount(); ++r)
        n += sel.valueAt(r).toInt() == 1;
    return n;
}

// Appends one line to the progress box: black in normal weight, another colour in bold. Because it
// lets the event loop run, code that calls it must expect other handlers to have run by the time
// it returns.
void TF_ReduvIZo::exibirLog(const QString& texto, const QColor& cor)
{
    QTextCharFormat formato;
    formato.setForeground(cor);
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    // A cursor of its own at the end of the document, so a selection or position the user left in
    // the box does not decide where the text goes.
    QTextCursor c(RichEdit1->document());
    c.movePosition(QTextCursor::End);
    // The first line uses the block an empty document already has; a new block there would leave a
    // blank line on top.
    if (!RichEdit1->document()->isEmpty())
        c.insertBlock();
    // The token is masked before the text reaches the box, since replies and error messages may
    // repeat it.
    c.insertText(LogIntegracao::mascarado(texto, segredos()), formato);
    RichEdit1->setTextCursor(c);
    if (RichEdit1->isVisible() && RichEdit1->isEnabled())
        RichEdit1->setFocus();
    // Repaints the box during a long operation, but also delivers pending clicks. The send,
    // resolve and cancel handlers turn those away with m_enviando.
    QCoreApplication::processEvents();
}

// Holds what token() last read. Before the first token() call the list is empty and nothing would
// be masked, so the token has to be read before anything that might contain it is logged.
QStringList TF_ReduvIZo::segredos()
{
    return m_token.isEmpty() ? QStringList() : QStringList{m_token};
}

// Reads the integration token once and keeps it until B_LocalizaClick resets m_tokenLido. The
// separate flag lets an empty token count as read: a missing configuration does not cause one
// query per call. Q_DadosAPI has to be open, as the API's id comes from it.
QString TF_ReduvIZo::token()
{
    if (!m_tokenLido) {
        db::Params p;
        p.add(u"api"_s).setAsFloat(numero(Q_DadosAPI, "ID_INTEGRACAO_API_MULTI_CTE"));
        const db::Result r = db::Session::defaultSession()->exec(
            u"SELECT TRIM(korva.segredo('API_TOKEN', :api))"_s, p);
        m_token = r.rows() > 0 ? r.text(0, 0) : QString();
        m_tokenLido = true;
    }
    return m_token;
}

// Drops one trailing slash from the configured base before adding its own: a base ending in "ws"
// and one ending in "ws/" give the same address.
QString TF_ReduvIZo::URLServico(const tms::ServicoTms& servico)
{
    QString url = texto(Q_DadosAPI, "URL").trimmed();
    if (url.endsWith(u'/'))
        url.chop(1);
    return url + u"/"_s + servico.arquivo;
}

// Makes a client for the next service call, with the token in its SOAP header and hooks that keep
// the bodies exchanged. Each method that calls the service takes a new one, so the kept bodies
// belong to the latest call. Whoever logs a call has to do so before creating another client.
std::shared_ptr<net::soap::ClienteContrato> TF_ReduvIZo::CriaHTTPRIO()
{
    auto c = tms::NovoClienteTms();
    c->versao = net::soap::VersaoSoap::Soap12;
    // Read ahead of segredos() below: that list is built from m_token, and taking it first could
    // leave the client without the value to hide.
    const QString t = token();
    // Escaped so that a token containing "&" or "<" keeps the header well-formed XML.
    c->cabecalhos = {"<Token xmlns=\"Token\">" + t.toHtmlEscaped().toUtf8() + "</Token>"};
    c->segredos = segredos();
    // Both hooks capture this form, so the client must not be used after the form is gone.
    c->antesDeEnviar = [this](const net::HttpRequest& r) { FXMLRequest = r.body; };
    c->depoisDeReceber = [this](const net::HttpResponse& r) { FXMLResponse = r.body; };
    // Emptied up front: if the call fails before anything is sent or received, the log entry does
    // not show the bodies of the previous call.
    FXMLRequest.clear();
    FXMLResponse.clear();
    return c;
}

// Leaves the open query in edit on its first row, or in insert when it has none; an insert runs
// afterInsert, which fills key and load list. The caller sets the remaining fields and posts. The
// query has to be opened for the right load list beforehand, or the wrong row is edited.
void TF_ReduvIZo::editaOuInsere(db::Query& q)
{
    q.first();
    if (q.isEmpty())
        q.insert();
    else
        q.edit();
}

// Stores the outcome of the latest service call with its request and reply, and echoes the log's
// own lines in the progress box. Pendente is true for a refused call. The bodies come from
// FXMLRequest and FXMLResponse, so it belongs right after the call it describes.
void TF_ReduvIZo::GravaLogIntegracao(const QString& Recurso, const QString& Chave, bool Pendente,
                                     const QString& Mensagem, const QString& Codigo, const QString& Identificador)
{
    ChamadaIntegracao c;
    c.recurso = Recurso;
    c.idApi = qint64(numero(Q_DadosAPI, "ID_INTEGRACAO_API_MULTI_CTE"));
    c.chave = Chave;
    c.pendente = Pendente;
    c.mensagem = Mensagem;
    c.codigo = Codigo;
    c.identificador = Identificador;
    c.requisicao = QString::fromUtf8(FXMLRequest);
    c.resposta = QString::fromUtf8(FXMLResponse);
    c.segredos = segredos();
    LogIntegracao(*db::Session::defaultSession(), LogIntegracao::politicaConsole())
        .Grava(c, [this](const QString& t, const QColor& cor) { exibirLog(t, cor); });
}

// Checks what a send cannot do without, and throws at the first item missing: the API's id, then
// the branch code, then the token. The token comes last because reading it needs the id checked
// before.
void TF_ReduvIZo::ValidaConfiguracaoAPI()
{
    exibirLog(u"Iniciando Validação das configurações da API."_s, Qt::black);
    // Normally open already from B_LocalizaClick; reopening it here covers a query that was closed
    // in between.
    if (!Q_DadosAPI.active())
        abreCom(Q_DadosAPI, "CODIGO_EMPRESA", numero(Q_Romaneio, "CODIGO_EMPRESA"));
    if (!(numero(Q_DadosAPI, "ID_INTEGRACAO_API_MULTI_CTE") > 0))
        throw std::runtime_error("Processo abortado! É necessário configurar a API de Integração Multi CTe.");
    if (!(numero(Q_DadosAPI, "CODIGO_FILIAL_INTEG_MULTI_CTE") > 0))
        throw std::runtime_error("Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe.");
    if (token().isEmpty())
        throw std::runtime_error((u"Processo abortado! É necessário configurar o Token de Integração Multi CTe na API "_s
                                  + texto(Q_DadosAPI, "NOME") + u"."_s)
                                     .toStdString());
    exibirLog(u"Validação das configurações da API concluído."_s, Qt::darkGreen);
}

// One invoice in 'P', 'V', 'I' or 'D' blocks the whole send, so that a load is not started while
// documents are still under way. States outside this list pass here, and btnEnviarNFeClick then
// sends just 'A' and 'T'. The cursor is left at the end, or on the offending row when it throws.
void TF_ReduvIZo::ValidaSituacaoNotas()
{
    exibirLog(u"Realizando validação da situação das NFe(s)."_s, Qt::black);
    for (Q_NotasFiscais.first(); !Q_NotasFiscais.eof(); Q_NotasFiscais.next()) {
        const QString s = texto(Q_NotasFiscais, "SITUACAO");
        if (s == u"P"_s || s == u"V"_s || s == u"I"_s || s == u"D"_s)
            throw std::runtime_error((u"Existe(m) Nota(s) com a situação \""_s + texto(Q_NotasFiscais, "SITUACAO_NOTA")
                                      + u"\". Para o envio do Multi CTe todas as notas deverão estar com a situação "
                                        "\"Autorizada\"."_s)
                                         .toStdString());
    }
    exibirLog(u"Validação da situação das NFe(s) concluída."_s, Qt::darkGreen);
}

// Takes a PostgreSQL advisory lock without waiting: false means another session holds it. The two
// keys, a hash of the table's name and the load list's number, keep different load lists
// independent; the two-key form takes integers, hence the cast. It lasts for the session, not the
// transaction, and PostgreSQL counts repeated locks, so each success needs one destravaRomaneio.
bool TF_ReduvIZo::travaRomaneio()
{
    db::Params p;
    p.add(u"romaneio"_s).setAsFloat(FSequencialRomaneio);
    const db::Result r = db::Session::defaultSession()->exec(
        u"SELECT pg_try_advisory_lock(hashtext('korva_ven.romaneio_reduvizo'), CAST(:romaneio AS integer))"_s, p);
    return r.rows() > 0 && r.text(0, 0) == u"t"_s;
}

// Uses the same two keys on the same default session, which is the one that can release the lock.
// Callers go through their travado flag, so a lock that was not obtained is not released.
void TF_ReduvIZo::destravaRomaneio()
{
    db::Params p;
    p.add(u"romaneio"_s).setAsFloat(FSequencialRomaneio);
    db::Session::defaultSession()->exec(
        u"SELECT pg_advisory_unlock(hashtext('korva_ven.romaneio_reduvizo'), CAST(:romaneio AS integer))"_s, p);
}

// Opens the current item row of one order in this load list. It may be empty, for an order not yet
// sent or sent under a cancelled integration; editaOuInsere then inserts.
void TF_ReduvIZo::abreItem(double pedido)
{
    Q_ItemReduvIZo.close();
    Q_ItemReduvIZo.paramByName(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(FSequencialRomaneio);
    Q_ItemReduvIZo.paramByName(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(pedido);
    Q_ItemReduvIZo.open();
}

// Sends the list's authorised and transmitted invoices one after another; the ticks play no part
// in the choice. A failure ends the loop and goes to the progress box, while invoices accepted
// before it keep their recorded protocols. The load's state is then asked for and the screen
// reloaded in either case.
void TF_ReduvIZo::btnEnviarNFeClick(QObject*)
{
    // The progress lines process window messages: a click meanwhile starts nothing.
    if (m_enviando)
        return;
    m_enviando = true;
    const auto fim = qScopeGuard([this] { m_enviando = false; });
    RichEdit1->clear();
    // Read before anything reloads the screen, since the caption is what tells a resend from a
    // first send.
    const bool reenvio = btnEnviarNFe->text() == u"Reenvia"_s;
    const QString envio = reenvio ? u"reenvio"_s : u"envio"_s;
    bool travado = false;
    // The flag is captured by reference and read on leaving, so the lock is released just when it
    // was obtained, also on an exception, and after the state query and the reload below.
    const auto destrava = qScopeGuard([&] {
        if (travado)
            destravaRomaneio();
    });
    try {
        // The checks come before the lock: a missing configuration or an unfinished invoice is
        // reported without holding others up.
        ValidaConfiguracaoAPI();
        exibirLog(u"Iniciando o Envio da Carga."_s, Qt::black);
        ValidaSituacaoNotas();
        // Two workstations sending one load list would make two loads at the service.
        travado = travaRomaneio();
        if (!travado)
            throw std::runtime_error("O romaneio está sendo enviado por outro usuário.");
        // What another workstation sent meanwhile counts.
        abreCom(Q_NotasFiscais, "SEQUENCIAL_ROMANEIO", FSequencialRomaneio);
        Q_NotasFiscais.first();
        // The query gives each row the number of rows not yet integrated. With five authorised
        // invoices and none integrated it starts at 5; they are sent with 5, 4, 3, 2 and 1, and
        // the last of them closes the load.
        int contador = int(numero(Q_NotasFiscais, "TOTAL_NAO_INTEGRADO"));
        // Opened here because the invoice that closes the load writes its protocol into this
        // query, and the state lookup after the loop reads it.
        abreCom(Q_RomaneioReduvIZo, "SEQUENCIAL_ROMANEIO", FSequencialRomaneio);
        for (Q_NotasFiscais.first(); !Q_NotasFiscais.eof(); Q_NotasFiscais.next()) {
            const QString s = texto(Q_NotasFiscais, "SITUACAO");
            if (s != u"A"_s && s != u"T"_s)
                continue;
            // Only an invoice sent counts down: an integrated one passed over
            // would make an earlier invoice close the load before the last
            // one is added, and the service takes nothing into a closed load.
            if (numero(Q_NotasFiscais, "INTEGRADO") == 0 || reenvio) {
                // Throws when the service refuses the invoice, so neither the countdown nor the
                // following invoices go on after a failure.
                enviaNota(reenvio, contador == 1);
                --contador;
            }
        }
    } catch (const ui::Notice&) {
        throw;
    } catch (const std::exception&) {
        exibirLog(u" "_s, Qt::black);
        exibirLog(u"Erro no "_s + envio + u" da Carga. (\n"_s + textoFalha() + u")"_s,
                  Qt::red);
    }
    // A load the service never gave a protocol has no state to ask for.
    try {
        // An error in the checks can leave this query unopened or without a row. Failures of the
        // lookup are dropped, so they do not cover the error already shown.
        if (Q_RomaneioReduvIZo.active() && !Q_RomaneioReduvIZo.isEmpty()) {
            Q_RomaneioReduvIZo.first();
            const double protocolo = numero(Q_RomaneioReduvIZo, "PROTOCOLO_INTEGRACAO");
            if (protocolo > 0)
                AtualizaSituacaoCarga(protocolo);
        }
    } catch (const std::exception&) {
    }
    B_LocalizaClick(B_Localiza);
}

// Sends the invoice on the current row of Q_NotasFiscais: builds the load message, calls the
// service, then records the protocols in the item row. A failure on the way throws with nothing
// written to that row. The header queries opened by B_LocalizaClick must still be open.
void TF_ReduvIZo::enviaNota(bool reenvio, bool fechaCarga)
{
    const QString numeroNota = texto(Q_NotasFiscais, "NUMERO_DOCUMENTO");
    const double pedido = numero(Q_NotasFiscais, "SEQUENCIAL_PEDIDO");
    tms::ICargas cargas = tms::GetICargas(false, URLServico(tms::ServicoCargas()), CriaHTTPRIO());
    // Opened before the call and written after it: once the service has accepted the invoice,
    // nothing but the edit and post is left to do.
    abreItem(pedido);
    exibirLog(u"Preparando o "_s + (reenvio ? u"reenvio"_s : u"envio"_s) + u" da NFe: "_s + numeroNota, Qt::black);

    CargaIntegracao carga;
    carga.setDestinatario(constroi("Erro na geração do Destinatário. (", [&] {
        Pessoa d;
        d.setEndereco(endereco(texto(Q_NotasFiscais, "MUNICIPIO_DEST"), qint32(numero(Q_NotasFiscais, "CODIGO_MUNICIPIO_DEST")),
                               texto(Q_NotasFiscais, "BAIRRO_DEST"), texto(Q_NotasFiscais, "CEP_DEST"),
                               texto(Q_NotasFiscais, "INSCRICAO_ESTADUAL_DEST"), texto(Q_NotasFiscais, "LOGRADOURO_DEST"),
                               texto(Q_NotasFiscais, "NUMERO_DEST")));
        d.setCPFCNPJ(texto(Q_NotasFiscais, "CNPJ_CPF_DEST"));
        d.setCodigoAtividade(qint32(numero(Q_NotasFiscais, "CODIGO_ATIVIDADE_DEST")));
        d.setNumeroCartaoCIOT(texto(Q_NotasFiscais, "NUMERO_CARTAO_CIOT_DEST"));
        d.setRGIE(texto(Q_NotasFiscais, "INSCRICAO_ESTADUAL_DEST"));
        d.setRazaoSocial(texto(Q_NotasFiscais, "NOME_DEST"));
        const QString tipo = texto(Q_NotasFiscais, "TIPO_DEST");
        // A type beginning with 'F' is a person; the others, foreign ones included, go as a
        // company.
        d.setTipoPessoa(tipo.startsWith(u'F') ? u"Fisica"_s : u"Juridica"_s);
        // Neither a person nor a company here: a company abroad.
        d.setClienteExterior(!tipo.startsWith(u'F') && !tipo.startsWith(u'J'));
        return d;
    }));
    Filial f;
    f.setCodigoIntegracao(texto(Q_DadosAPI, "CODIGO_FILIAL_INTEG_MULTI_CTE"));
    carga.setFilial(std::move(f));
    // Without a driver's name the list is left unset, so no driver with an empty CPF is sent.
    if (!texto(Q_NotasFiscais, "NOME_MOTORISTA").isEmpty()) {
        Motorista m;
        m.setCPF(texto(Q_NotasFiscais, "CPF_MOTORISTA"));
        net::soap::Lista motoristas;
        // solta() hands the wrapped object over to the list; m is not to be used after it.
        motoristas.push_back(net::soap::Valor::objeto(m.solta()));
        carga.setMotoristas(std::move(motoristas));
    }
    // The load number is the load list's and the order number the invoice's own order: invoices of
    // one load list are sent under the same load number, in separate calls.
    carga.setNumeroCarga(texto(Q_NotasFiscais, "SEQUENCIAL_ROMANEIO"));
    carga.setNumeroPedidoEmbarcador(texto(Q_NotasFiscais, "SEQUENCIAL_PEDIDO"));
    carga.setPesoBruto(numero(Q_NotasFiscais, "PESO_BRUTO"));
    carga.setPesoLiquido(numero(Q_NotasFiscais, "PESO_LIQUIDO"));
    carga.setTipoPagamento(u"Pago"_s);
    carga.setTipoTomador(u"Remetente"_s);
    carga.setRemetente(constroi("Erro na geração do Remetente. (", [&] {
        Pessoa r;
        r.setEndereco(endereco(texto(Q_Remetente, "CIDADE"), qint32(numero(Q_Remetente, "CODIGO_MUNICIPIO_IBGE")),
                               texto(Q_Remetente, "BAIRRO"), texto(Q_Remetente, "CEP"),
                               texto(Q_Remetente, "INSCRICAO_ESTADUAL"), texto(Q_Remetente, "ENDERECO"),
                               texto(Q_Remetente, "NUMERO")));
        r.setAtualizarEnderecoPessoa(true);
        r.setCPFCNPJ(texto(Q_Remetente, "CNPJ_CPF"));
        r.setCodigoAtividade(2);
        r.setNumeroCartaoCIOT(u"0"_s);
        r.setRGIE(texto(Q_Remetente, "INSCRICAO_ESTADUAL"));
        r.setRazaoSocial(texto(Q_Remetente, "RAZAO_SOCIAL"));
        r.setNomeFantasia(texto(Q_Remetente, "NOME_FANTASIA"));
        // Here 'J' is what is tested and everything else becomes a person, the reverse of the
        // recipient's default; an empty type therefore gives "Fisica" here and "Juridica" there.
        r.setTipoPessoa(texto(Q_Remetente, "TIPO_PESSOA").startsWith(u'J') ? u"Juridica"_s : u"Fisica"_s);
        return r;
    }));
    carga.setOrdemEntrega(qint32(numero(Q_NotasFiscais, "ORDEM_CARREGAMENTO")));
    // The query derives it from the odometer: 1200 at the start and 1350 at the end give 150. When
    // the difference is 0, as with both readings missing, the delivery sector's distance is taken.
    carga.setDistancia(numero(Q_NotasFiscais, "TOTAL_KM"));

    // Reopened for each invoice; the load type further down reads the same rows, so the query must
    // not move to another invoice in between.
    abreCom(Q_ItensNotaFiscal, "ID_NOTA_FISCAL", numero(Q_NotasFiscais, "ID_NOTA_FISCAL"));
    net::soap::Lista produtos;
    for (Q_ItensNotaFiscal.first(); !Q_ItensNotaFiscal.eof(); Q_ItensNotaFiscal.next()) {
        Produto p;
        p.setCodigoProduto(texto(Q_ItensNotaFiscal, "CODIGO_PRODUTO"));
        p.setDescricaoProduto(texto(Q_ItensNotaFiscal, "DESCRICAO"));
        p.setCodigoGrupoProduto(texto(Q_ItensNotaFiscal, "CODIGO_GRUPO"));
        p.setDescricaoGrupoProduto(texto(Q_ItensNotaFiscal, "DESCRICAO_GRUPO"));
        p.setAltura(0);
        p.setLargura(0);
        p.setMetroCubito(0);
        p.setPesoLiquidoUnitario(numero(Q_ItensNotaFiscal, "PESO_LIQUIDO"));
        p.setPesoUnitario(numero(Q_ItensNotaFiscal, "PESO_BRUTO"));
        p.setQuantidade(numero(Q_ItensNotaFiscal, "QUANTIDADE"));
        p.setUnidadeMedida(texto(Q_ItensNotaFiscal, "UNIDADE_MEDIDA"));
        p.setValorUnitario(numero(Q_ItensNotaFiscal, "VALOR_UNITARIO"));
        p.setProdutoLotes({});
        produtos.push_back(net::soap::Valor::objeto(p.solta()));
    }
    carga.setProdutos(std::move(produtos));
    TipoOperacao op;
    op.setCodigoIntegracao(texto(Q_Romaneio, "TIPO_OPERACAO"));
    op.setDescricao(texto(Q_Romaneio, "DESCRICAO_TIPO_OPERACAO"));
    carga.setTipoOperacao(std::move(op));
    TipoCargaEmbarcador tc;
    // The load type sent is that of the invoice's last line: a chilled line followed by a frozen
    // one gives 2, "CONGELADO". An invoice without lines sends the type empty.
    if (!Q_ItensNotaFiscal.isEmpty()) {
        Q_ItensNotaFiscal.last();
        tc.setCodigoIntegracao(texto(Q_ItensNotaFiscal, "CODIGO_TIPO_CARGA"));
        tc.setDescricao(texto(Q_ItensNotaFiscal, "DESCRICAO_TIPO_CARGA"));
    }
    carga.setTipoCargaEmbarcador(std::move(tc));
    carga.setTransportadoraEmitente(constroi("Erro na geração do Transportadora. (", [&] {
        // Thrown inside the builder, so the message reaches the user with the carrier's prefix. A
        // load list without a carrier ends here, before the service is called.
        if (Q_Transportadora.isEmpty())
            throw std::runtime_error("Transportadora não informada ou não localizada.");
        Empresa t;
        t.setEndereco(endereco(texto(Q_Transportadora, "CIDADE"), qint32(numero(Q_Transportadora, "CODIGO_MUNICIPIO_IBGE")),
                               texto(Q_Transportadora, "BAIRRO"), texto(Q_Transportadora, "CEP"),
                               texto(Q_Transportadora, "INSCRICAO_ESTADUAL"), texto(Q_Transportadora, "ENDERECO"),
                               texto(Q_Transportadora, "NUMERO")));
        t.setCNPJ(texto(Q_Transportadora, "CNPJ_CPF"));
        t.setLiberacaoParaPagamentoAutomatico(numero(Q_Transportadora, "LIBERACAO_PAGAMENTO") == 1);
        t.setNomeFantasia(texto(Q_Transportadora, "NOME_FANTASIA"));
        t.setRNTRC(texto(Q_Transportadora, "RNTRC"));
        t.setRazaoSocial(texto(Q_Transportadora, "RAZAO_SOCIAL"));
        return t;
    }));
    QString modeloVeiculo;
    bool comVeiculo = false;
    constroi("Erro na geração do Veiculo. (", [&] {
        abreCom(Q_Veiculo, "SEQUENCIAL_ROMANEIO", FSequencialRomaneio);
        // Row 1 is the truck. Without its plate the query has no such row, and the load goes
        // without a vehicle and also without trailers.
        if (!Q_Veiculo.locate(u"ORDEM"_s, 1))
            return 0;
        // Builds from the current row of Q_Veiculo, truck or trailer alike, so the cursor has to
        // be placed before each call.
        const auto veiculo = [&] {
            Veiculo v;
            v.setAtivo(true);
            v.setTipoVeiculo(enumPorPosicao("TipoVeiculo", int(numero(Q_Veiculo, "TIPO_VEICULO"))));
            v.setTipoRodado(enumPorPosicao("TipoRodado", int(numero(Q_Veiculo, "TIPO_RODADO"))));
            v.setTipoCarroceria(enumPorPosicao("TipoCarroceria", int(numero(Q_Veiculo, "TIPO_CARROCERIA"))));
            // Taken from the load list and not from the equipment: truck and trailers get the same
            // ownership, position 0 for 'PR' and 1 for other kinds of transport.
            v.setTipoPropriedadeVeiculo(
                enumPorPosicao("TipoPropriedadeVeiculo", int(numero(Q_Romaneio, "TIPO_TRANSPORTE"))));
            v.setPlaca(texto(Q_Veiculo, "PLACA_VEICULO"));
            v.setRenavam(texto(Q_Veiculo, "RENAVAM"));
            v.setRNTC(texto(Q_Veiculo, "RNTRC"));
            // A weight, not money: the system's ties-to-even Arredonda.
            v.setCapacidadeKG(qint32(Arredonda(numero(Q_Veiculo, "CAPACIDADE_CARGA"), 0)));
            v.setUF(texto(Q_Veiculo, "UF_PLACA"));
            ModeloVeicular m;
            m.setCodigoIntegracao(texto(Q_Veiculo, "CODIGO_MODELO_VEICULAR"));
            m.setDescricao(texto(Q_Veiculo, "DESCRICAO_MODELO_VEICULAR"));
            // The query gives 4 to the truck and 3 to the other rows, so this tells a tractor from
            // a trailer by the row's place.
            m.setTipoModeloVeicular(int(numero(Q_Veiculo, "TIPO_MODELO_VEICULAR_CARGA")) == 4 ? u"Tracao"_s : u"Reboque"_s);
            v.setModeloVeicular(std::move(m));
            return v;
        };
        // Built while the cursor is still on the truck; the loop below moves it.
        Veiculo v = veiculo();
        modeloVeiculo = texto(Q_Veiculo, "CODIGO_MODELO_VEICULAR");
        net::soap::Lista reboques;
        ModeloVeicular modelo;
        bool comReboque = false;
        // With a truck and two trailers the rows are 1, 2 and 3: the list receives 2 and 3, and
        // both the vehicle and modeloVeiculo end with the model of 3. With the truck alone its own
        // model stays.
        for (Q_Veiculo.first(); !Q_Veiculo.eof(); Q_Veiculo.next()) {
            if (numero(Q_Veiculo, "ORDEM") == 1)
                continue;
            reboques.push_back(net::soap::Valor::objeto(veiculo().solta()));
            // The vehicle carries the last trailer's model.
            modelo = ModeloVeicular();
            modelo.setCodigoIntegracao(texto(Q_Veiculo, "CODIGO_MODELO_VEICULAR"));
            modelo.setDescricao(texto(Q_Veiculo, "DESCRICAO_MODELO_VEICULAR"));
            modelo.setTipoModeloVeicular(int(numero(Q_Veiculo, "TIPO_MODELO_VEICULAR_CARGA")) == 4 ? u"Tracao"_s
                                                                                                  : u"Reboque"_s);
            modeloVeiculo = texto(Q_Veiculo, "CODIGO_MODELO_VEICULAR");
            comReboque = true;
        }
        v.setReboques(std::move(reboques));
        // Set after the loop, because veiculo() has already given the truck its own model; without
        // trailers that one has to remain.
        if (comReboque)
            v.setModeloVeicular(std::move(modelo));
        carga.setVeiculo(std::move(v));
        comVeiculo = true;
        return 0;
    });
    // The load names its vehicle model too, by code alone. A failure here is ignored and the load
    // goes on without it.
    if (comVeiculo) {
        try {
            ModeloVeicular m;
            m.setCodigoIntegracao(modeloVeiculo);
            carga.setModeloVeicular(std::move(m));
        } catch (const std::exception&) {
        }
    }
    // True for just one invoice of a first send, the one that brings the count to 1; after it the
    // service closes the load.
    carga.setFecharCargaAutomaticamente(fechaCarga);

    const qint32 codigo = [&] {
        auto r = tms::AdicionarCarga(cargas, std::move(carga));
        const qint32 cod = r.CodigoMensagem();
        const QString mensagem = r.Mensagem();
        // Code 500 counts as accepted next to the 200 range, as in IntegraNotaFiscal, but the
        // protocols are still required below.
        const bool ok = (cod >= 200 && cod <= 299) || cod == 500;
        const QString chave = texto(Q_NotasFiscais, "ID_NOTA_FISCAL");
        const QString romaneio = texto(Q_NotasFiscais, "SEQUENCIAL_ROMANEIO");
        // Logs the call as pending and throws, so it does not return: the code after each use can
        // rely on the condition it tested. Its parameter hides the field reader texto within the
        // lambda.
        const auto recusa = [&](const QString& texto) {
            GravaLogIntegracao(u"AdicionarCarga"_s, chave, true, texto, QString::number(cod),
                               u"Adicionar Cargar: Romaneio("_s + romaneio + u") Nota Fiscal ("_s + numeroNota + u") )"_s);
            throw std::runtime_error((u"Código Retorno: "_s + QString::number(cod) + u" Mensagem: "_s + texto).toStdString());
        };
        if (!ok)
            recusa(mensagem);
        const std::optional<Protocolos> p = r.Objeto();
        // A reply without its object gives 0 for both protocols and is refused by the same test as
        // one with empty protocols.
        const qint32 pedidoProt = p ? p->protocoloIntegracaoPedido() : 0;
        const qint32 cargaProt = p ? p->protocoloIntegracaoCarga() : 0;
        // A success without its protocols leaves nothing to resolve or cancel
        // by: the invoice stays pending, as a refusal leaves it.
        if (pedidoProt <= 0 || cargaProt <= 0)
            recusa(u"Retorno de sucesso sem os protocolos de integração da carga e do pedido."_s);
        exibirLog(u"NFe: "_s + numeroNota + u" adicionada a carga com sucesso!"_s, Qt::darkGreen);
        exibirLog(u" "_s, Qt::black);
        GravaLogIntegracao(u"AdicionarCarga"_s, chave, false, mensagem, QString::number(cod),
                           u"Adicionar Cargar: Romaneio("_s + romaneio + u") Nota Fiscal ("_s + numeroNota
                               + u") Protocolo Integracao ("_s + QString::number(pedidoProt) + u")"_s);
        // Written only after acceptance. INTEGRADO goes to 0, on a resend as well, so that
        // "Resolve" hands over the XML under the new protocols; IntegraNotaFiscal sets it to 1.
        editaOuInsere(Q_ItemReduvIZo);
        Q_ItemReduvIZo.fieldByName(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(pedido);
        Q_ItemReduvIZo.fieldByName(u"INTEGRADO"_s).setAsInteger(0);
        Q_ItemReduvIZo.fieldByName(u"PROTOCOLO_INTEGRACAO"_s).setAsInteger(pedidoProt);
        Q_ItemReduvIZo.fieldByName(u"PROTOCOLO_INTEGRACAO_CARGA"_s).setAsInteger(cargaProt);
        Q_ItemReduvIZo.post();
        // The load list's own row gets the protocol with the closing invoice. If the send stops
        // earlier, the item rows alone hold it, and an integration row not written before does not
        // come into being here.
        if (fechaCarga) {
            editaOuInsere(Q_RomaneioReduvIZo);
            Q_RomaneioReduvIZo.fieldByName(u"PROTOCOLO_INTEGRACAO"_s).setAsInteger(cargaProt);
            Q_RomaneioReduvIZo.post();
        }
        return cod;
    }();
    Q_UNUSED(codigo);
}

// Asks the service for the load's state and stores it in the current integration row, or in a new
// one when none is current. Nothing is reported: a reply outside 0 to 299, an empty list or an
// error leaves the stored state as it was. A notice does pass through to the caller.
void TF_ReduvIZo::AtualizaSituacaoCarga(double ProtocoloCarga)
{
    try {
        tms::ICargas cargas = tms::GetICargas(false, URLServico(tms::ServicoCargas()), CriaHTTPRIO());
        Protocolos p;
        p.setProtocoloIntegracaoCarga(qint32(ProtocoloCarga));
        const auto r = tms::BuscarSituacaoCarga(cargas, std::move(p));
        if (r.CodigoMensagem() < 0 || r.CodigoMensagem() > 299)
            return;
        const auto situacoes = r.Objeto();
        if (situacoes.empty())
            return;
        // Opened after the reply, so that a failed call does not touch the query, and so that a
        // row cancelled meanwhile is no longer the one edited.
        abreCom(Q_RomaneioReduvIZo, "SEQUENCIAL_ROMANEIO", FSequencialRomaneio);
        editaOuInsere(Q_RomaneioReduvIZo);
        // Just the first state of the list is stored; the request names a single load. The name is
        // kept as the service spells it and translated when shown.
        Q_RomaneioReduvIZo.fieldByName(u"SITUACAO_CARGA_REDUVIZO"_s).setAsString(situacoes.front().SituacaoCarga());
        Q_RomaneioReduvIZo.post();
    } catch (const ui::Notice&) {
        throw;
    } catch (const std::exception&) {
        // The state stays as it was: the fetch reports nothing.
        if (Q_RomaneioReduvIZo.active() && Q_RomaneioReduvIZo.state() != db::DatasetState::Browse)
            Q_RomaneioReduvIZo.cancel();
    }
}

// Reduces the service's CT-e states to the letters of CTE_SITUACAO. Several names share a letter:
// "Inutilizada" and "AnuladoGerencialmente" become 'C' like "Cancelada", and the waiting states
// become 'P'. 'A' is the letter that enables viewing and printing.
QString TF_ReduvIZo::LetraSituacaoCTe(const QString& situacao, const QString& documento)
{
    static const QHash<QString, QString> letras{
        {u"Autorizada"_s, u"A"_s}, {u"Cancelada"_s, u"C"_s}, {u"Inutilizada"_s, u"C"_s},
        {u"AnuladoGerencialmente"_s, u"C"_s}, {u"Denegada"_s, u"G"_s}, {u"Rejeitada"_s, u"R"_s},
        {u"Anulado"_s, u"R"_s}, {u"Pendente"_s, u"P"_s}, {u"EmCancelamento"_s, u"P"_s},
        {u"EmInutilizacao"_s, u"P"_s}, {u"AguardandoAssinatura"_s, u"P"_s},
        {u"AguardandoAssinaturaCancelamento"_s, u"P"_s}, {u"AguardandoAssinaturaInutilizacao"_s, u"P"_s},
        {u"AguardandoEmissaoEmail"_s, u"P"_s}, {u"AguardandoNFSe"_s, u"P"_s}, {u"ContingenciaFSDA"_s, u"P"_s},
        {u"Enviada"_s, u"T"_s}, {u"EmDigitacao"_s, u"I"_s}};
    // Looked up with find and not with a default, so that a name the table lacks stops the fetch
    // before the document is stored under a wrong state.
    const auto it = letras.constFind(situacao);
    if (it == letras.cend())
        throw std::runtime_error(
            (u"Situação desconhecida no retorno do CTe "_s + documento + u": "_s + situacao).toStdString());
    return *it;
}

// The same for the MDF-e, with letters of its own: "Encerrado" becomes 'A', so a closed manifest
// still counts as authorised and its view and print buttons stay enabled. "Rejeicao" goes back to
// 'D'. Unknown names throw.
QString TF_ReduvIZo::LetraSituacaoMDFe(const QString& status, const QString& documento)
{
    static const QHash<QString, QString> letras{
        {u"Autorizado"_s, u"A"_s}, {u"Encerrado"_s, u"A"_s}, {u"Cancelado"_s, u"C"_s}, {u"EmDigitacao"_s, u"D"_s},
        {u"Rejeicao"_s, u"D"_s}, {u"Todos"_s, u"P"_s}, {u"Pendente"_s, u"P"_s}, {u"Enviado"_s, u"P"_s},
        {u"EmEncerramento"_s, u"P"_s}, {u"EmCancelamento"_s, u"P"_s}, {u"EmitidoContingencia"_s, u"P"_s},
        {u"AguardandoCompraValePedagio"_s, u"P"_s}, {u"EventoInclusaoMotoristaEnviado"_s, u"P"_s}};
    const auto it = letras.constFind(status);
    if (it == letras.cend())
        throw std::runtime_error(
            (u"Situação desconhecida no retorno do MDFe "_s + documento + u": "_s + status).toStdString());
    return *it;
}

// Reads the service's date texts, trying day-first forms before the XML Schema one. A time of
// "14:30" fails the pattern with seconds and matches the second one; a date alone gives the start
// of that day. An empty or unreadable text throws, so callers test for empty first where a date is
// optional.
QDateTime TF_ReduvIZo::LeDataRetorno(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const QString& formato : {u"dd/MM/yyyy HH:mm:ss"_s, u"dd/MM/yyyy HH:mm"_s})
        if (const QDateTime d = QDateTime::fromString(t, formato); d.isValid())
            return d;
    if (const QDate d = QDate::fromString(t, u"dd/MM/yyyy"_s); d.isValid())
        return d.startOfDay();
    // XML Schema: the local clock as written, the zone dropped.
    static const QRegularExpression xsd(
        uR"(^(\d{4}-\d{2}-\d{2})T(\d{2}:\d{2}:\d{2})(\.\d{1,7})?(Z|[+-]\d{2}:\d{2})?$)"_s);
    // For a value ending in "T14:30:00.123-03:00" the groups keep the date and 14:30:00; fraction
    // and offset are matched but not used. An impossible date, such as month 13, fits the pattern
    // but fails the conversion and ends in the error below.
    if (const QRegularExpressionMatch m = xsd.match(t); m.hasMatch())
        if (const QDateTime d = QDateTime::fromString(m.captured(1) + u"T"_s + m.captured(2), Qt::ISODate); d.isValid())
            return d;
    throw std::runtime_error((u"Data inválida no retorno: "_s + texto).toStdString());
}

namespace {

// The PDF of a reply: strict base64, else an error naming the document.
QByteArray pdfDe(const QString& base64, const QString& documento)
{
    // With the abort flag one character outside the alphabet makes the result invalid; by default
    // Qt skips such characters and would return a damaged file as if it were whole.
    const auto r = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r || base64.contains(QChar(0x100)))
        throw std::runtime_error((u"PDF inválido no retorno do "_s + documento).toStdString());
    return *r;
}

// What a fetched CT-e or MDF-e stores whatever its kind: number, series, key,
// the emission day, the PDF; of documento ("CTe 801") for its errors.
template <class D>
db::Params parametrosDocumento(const D& d, const QString& documento, double protocolo, double romaneio)
{
    // Works for both documents because they share these accessors. A bad date or PDF throws here,
    // before the caller runs its UPDATE, so the row is not half written. The caller adds the state
    // and what else is its own.
    db::Params p;
    p.add(u"numero"_s).setAsFloat(d.Numero());
    p.add(u"serie"_s, db::DataType::String).setAsString(QString::number(d.Serie()));
    p.add(u"chave"_s, db::DataType::String).setAsString(d.Chave());
    // The time of day is cut off: 14:30 is stored as the start of the same day.
    p.add(u"emissao"_s).setAsDateTime(TF_ReduvIZo::LeDataRetorno(d.DataEmissao()).date().startOfDay());
    p.add(u"pdf"_s).setAsBlob(pdfDe(d.PDF(), documento));
    // For a CT-e this is the order's protocol, for an MDF-e the load's; it is the key of the
    // caller's UPDATE together with the load list.
    p.add(u"protocolo"_s).setAsFloat(protocolo);
    p.add(u"romaneio"_s).setAsFloat(romaneio);
    return p;
}

// The items of a page to store: those returned, at most its total.
template <class P>
int itensDaPagina(const P& pagina)
{
    // Ten returned with a total of 8 give 8; three returned with a total of 50 give 3; a negative
    // total gives 0, and the loop does not run.
    return std::min(pagina.quantidade(), std::max(0, int(pagina.NumeroTotalDeRegistro())));
}

// The stored XML's text as UTF-16 little-endian code units, no byte-order mark.
QByteArray TextoParaStreamBody(const QString& texto)
{
    QByteArray b;
    b.reserve(texto.size() * 2);
    for (const QChar c : texto) {
        // Low byte first: "A" (U+0041) becomes 41 00 and "ç" (U+00E7) becomes E7 00. A character
        // beyond U+FFFF is two QChars in Qt and so takes four bytes.
        b.append(char(c.unicode() & 0xff));
        b.append(char(c.unicode() >> 8));
    }
    return b;
}

} // namespace

namespace {
// Ends the first phase of "Resolve" with nothing more to do.
struct Pula {};
} // namespace

// Sends the stored XML of one invoice and returns the token the service gives for it, which
// IntegraNotaFiscal then ties to the order. A reply outside 0 to 299, other than 500, is logged as
// pending and throws.
QString TF_ReduvIZo::EnviaXMLNFe(double pedido, double idNotaFiscal, const QString& numero)
{
    db::Params p;
    p.add(u"id"_s).setAsFloat(idNotaFiscal);
    const db::Result r = db::Session::defaultSession()->exec(
        u"SELECT ARQUIVO_NFE, NUMERO_DOCUMENTO FROM KORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :id"_s, p);
    const QString arquivo = r.rows() > 0 ? r.text(0, 0) : QString();
    // The document's own number goes into the messages; the number from the grid stands in when
    // the invoice has none.
    const QString documento = r.rows() > 0 && !r.isNull(0, 1) ? r.text(0, 1) : numero;
    // An invoice without its XML stops "Resolve" before the service is called for it.
    if (arquivo.isEmpty())
        throw std::runtime_error((u"Não encontrado o Arquivo XML para a NFe: "_s + documento).toStdString());
    tms::INFe nfe = tms::GetINFe(false, URLServico(tms::ServicoNFe()), CriaHTTPRIO());
    const auto resposta = tms::EnviarArquivoXMLNFe(nfe, TextoParaStreamBody(arquivo));
    const qint32 codigo = resposta.CodigoMensagem();
    const QString token = resposta.Objeto().value_or(QString());
    // Tested ahead of the range check, which would refuse it: the reply's token is used directly,
    // with no log entry and no change to the item row.
    if (codigo == 500)
        return token;
    const QString chave = QString::number(idNotaFiscal, 'f', 0);
    const QString identificador = u"EnviarArquivoXMLNFe: Romaneio("_s + QString::number(FSequencialRomaneio, 'f', 0)
                                  + u") Nota Fiscal("_s + documento + u")"_s;
    // Narrower in effect than it looks: codes 0 to 199 are accepted too, whereas IntegraNotaFiscal
    // starts at 200.
    if (codigo < 0 || codigo > 299) {
        GravaLogIntegracao(u"EnviarArquivoXMLNFe"_s, chave, true, resposta.Mensagem(), QString::number(codigo),
                           identificador);
        throw std::runtime_error(
            (u"Código Retorno: "_s + QString::number(codigo) + u" Mensagem: "_s + resposta.Mensagem()).toStdString());
    }
    GravaLogIntegracao(u"EnviarArquivoXMLNFe"_s, chave, false, resposta.Mensagem(), QString::number(codigo),
                       identificador);
    exibirLog(u"Envio do XML da NFe: "_s + documento + u" realizado com sucesso!"_s, Qt::darkGreen);
    // The token is stored before the integration is attempted, so the item row keeps it if that
    // next step fails.
    abreItem(pedido);
    editaOuInsere(Q_ItemReduvIZo);
    Q_ItemReduvIZo.fieldByName(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(pedido);
    Q_ItemReduvIZo.fieldByName(u"TOKEN_NF"_s).setAsString(token);
    Q_ItemReduvIZo.post();
    return token;
}

// Ties the XML's token to the load and order protocols that enviaNota recorded. INTEGRADO becomes
// 1 only after acceptance; until then the next "Resolve" takes the invoice up again.
void TF_ReduvIZo::IntegraNotaFiscal(int protocoloCarga, int protocoloPedido, const QString& token, double pedido)
{
    tms::INFe nfe = tms::GetINFe(false, URLServico(tms::ServicoNFe()), CriaHTTPRIO());
    Protocolos p;
    p.setProtocoloIntegracaoCarga(protocoloCarga);
    p.setProtocoloIntegracaoPedido(protocoloPedido);
    // The operation takes a list; here it has the one token of this invoice.
    std::vector<TokenNF> tokens(1);
    tokens[0].setToken(token);
    tokens[0].setTipoNotaFiscalIntegrada(u"Faturamento"_s);
    const auto resposta = tms::IntegrarNotasFiscais(nfe, std::move(p), std::move(tokens));
    const qint32 codigo = resposta.CodigoMensagem();
    const bool ok = (codigo >= 200 && codigo <= 299) || codigo == 500;
    const QString identificador = u"IntegrarNotasFiscais: Romaneio("_s + QString::number(FSequencialRomaneio, 'f', 0)
                                  + u") Pedido("_s + QString::number(pedido, 'f', 0) + u") Protocolo Integracao ("_s
                                  + QString::number(protocoloPedido) + u")"_s;
    // Logged once for both outcomes and ahead of the throw, so that a refusal also leaves its
    // entry.
    GravaLogIntegracao(u"IntegrarNotasFiscais"_s, QString::number(pedido, 'f', 0), !ok, resposta.Mensagem(),
                       QString::number(codigo), identificador);
    if (!ok)
        throw std::runtime_error(
            (u"Código Retorno: "_s + QString::number(codigo) + u" Mensagem: "_s + resposta.Mensagem()).toStdString());
    exibirLog(u"Token NFe integrado com sucesso!"_s, Qt::darkGreen);
    abreItem(pedido);
    editaOuInsere(Q_ItemReduvIZo);
    Q_ItemReduvIZo.fieldByName(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(pedido);
    Q_ItemReduvIZo.fieldByName(u"INTEGRADO"_s).setAsInteger(1);
    Q_ItemReduvIZo.post();
}

// The common check of the two document fetches. A refusal is logged with the reply's body and
// throws; a success is logged without it. It has to follow its call directly, because the bodies
// it logs are those of the latest call.
void TF_ReduvIZo::confereBusca(const QString& recurso, const QString& documentos, qint32 protocolo, qint32 codigo,
                               const QString& mensagem)
{
    const QString chave = QString::number(FSequencialRomaneio, 'f', 0);
    const QString identificador =
        recurso + u": Romaneio("_s + chave + u") Protocolo Integracao ("_s + QString::number(protocolo) + u")"_s;
    if (codigo < 0 || codigo > 299) {
        GravaLogIntegracao(recurso, chave, true, mensagem, QString::number(codigo), identificador);
        throw std::runtime_error(
            (u"Código Retorno: "_s + QString::number(codigo) + u" Mensagem: "_s + mensagem).toStdString());
    }
    // The reply carries the documents: the log keeps a blank.
    FXMLResponse.clear();
    GravaLogIntegracao(recurso, chave, false, mensagem, QString::number(codigo), identificador);
    exibirLog(u"Busca de "_s + documentos + u" por Carga realizada com sucesso!"_s, Qt::darkGreen);
    exibirLog(u" "_s, Qt::black);
}

// Fetches the load's CT-e and stores number, key, state, XML and PDF in the item row of the order
// each belongs to. Documents are written one at a time; an error in one ends the loop and the
// later ones are not stored.
void TF_ReduvIZo::BuscaCTesCarga()
{
    exibirLog(u"Iniciando Busca de CTEs por Carga."_s, Qt::black);
    exibirLog(u" "_s, Qt::black);
    const qint32 protocolo = qint32(numero(Q_Romaneio, "PROTOCOLO_INTEGRACAO"));
    // The UPDATE below goes past the open queries, so the screen is reloaded on leaving, early
    // returns and exceptions included. The following MDF-e fetch then reads its protocol from the
    // reloaded row.
    const auto fim = qScopeGuard([this] { B_LocalizaClick(B_Localiza); });
    tms::ICTe cte = tms::GetICTe(false, URLServico(tms::ServicoCTe()), CriaHTTPRIO());
    // The page starts at 0 and asks for as many documents as the grid has invoices.
    const auto resposta = tms::BuscarCTesPorCarga(cte, protocolo, u"Todos"_s, 0, Q_NotasFiscais.recordCount());
    confereBusca(u"BuscarCTesPorCarga"_s, u"CTEs"_s, protocolo, resposta.CodigoMensagem(), resposta.Mensagem());
    const auto pagina = resposta.Objeto();
    if (!pagina)
        return;
    const int n = itensDaPagina(*pagina);
    for (int i = 0; i < n; ++i) {
        const auto c = pagina->item(i);
        // A CT-e without an order protocol cannot be matched to an item row and is passed over.
        if (!c || c->ProtocolosDePedidos().empty())
            continue;
        // The list's elements are variants; the first one has to hold an integer. Where a CT-e
        // names several orders, the first alone decides which row is updated.
        const auto* primeiro = std::get_if<qint32>(&c->ProtocolosDePedidos().front().c);
        if (!primeiro)
            continue;
        const QString documento = QString::number(c->Numero());
        db::Params p = parametrosDocumento(*c, u"CTe "_s + documento, *primeiro, FSequencialRomaneio);
        p.add(u"situacao"_s, db::DataType::String).setAsString(LetraSituacaoCTe(c->SituacaoCTeSefaz(), documento));
        p.add(u"xml"_s, db::DataType::Memo).setAsString(c->XML());
        // Matched by the order's protocol and the load list together. A protocol that no item row
        // holds updates nothing and raises no error.
        db::Session::defaultSession()->exec(
            u"UPDATE KORVA_VEN.ITEM_REDUVIZO SET CTE_NUMERO = :numero, CTE_SERIE = :serie, CTE_CHAVE_ACESSO = :chave, "
            "CTE_DATA_EMISSAO = :emissao, CTE_SITUACAO = :situacao, CTE_XML = :xml, CTE_PDF = :pdf "
            "WHERE PROTOCOLO_INTEGRACAO = :protocolo AND SEQUENCIAL_ROMANEIO = :romaneio"_s,
            p);
    }
}

// The counterpart for the MDF-e, stored in the load list's integration row. Each document updates
// the row of the same load protocol, so with more than one the last of the page is what remains.
void TF_ReduvIZo::BuscaMDFesCarga()
{
    exibirLog(u"Iniciando Busca de MDFes por Carga."_s, Qt::black);
    exibirLog(u" "_s, Qt::black);
    const qint32 protocolo = qint32(numero(Q_Romaneio, "PROTOCOLO_INTEGRACAO"));
    // Reloads on leaving, as in BuscaCTesCarga; this is also what enables the MDF-e buttons once
    // 'A' has been stored.
    const auto fim = qScopeGuard([this] { B_LocalizaClick(B_Localiza); });
    tms::IMDFe mdfe = tms::GetIMDFe(false, URLServico(tms::ServicoMDFe()), CriaHTTPRIO());
    const auto resposta = tms::BuscarMDFesPorCarga(mdfe, protocolo, u"PDF"_s, 0, Q_NotasFiscais.recordCount());
    confereBusca(u"BuscarMDFesPorCarga"_s, u"MDFes"_s, protocolo, resposta.CodigoMensagem(), resposta.Mensagem());
    const auto pagina = resposta.Objeto();
    if (!pagina)
        return;
    const int n = itensDaPagina(*pagina);
    for (int i = 0; i < n; ++i) {
        const auto m = pagina->item(i);
        if (!m)
            continue;
        const QString documento = QString::number(m->Numero());
        // The state is added below the common parameters; both steps can throw, and both come
        // before the UPDATE.
        db::Params p = parametrosDocumento(*m, u"MDFe "_s + documento, protocolo, FSequencialRomaneio);
        p.add(u"situacao"_s, db::DataType::String).setAsString(LetraSituacaoMDFe(m->StatusMDFe(), documento));
        db::Session::defaultSession()->exec(
            u"UPDATE KORVA_VEN.ROMANEIO_REDUVIZO SET MDFE_NUMERO = :numero, MDFE_SERIE = :serie, "
            "MDFE_CHAVE_ACESSO = :chave, MDFE_DATA_EMISSAO = :emissao, MDFE_SITUACAO = :situacao, MDFE_PDF = :pdf "
            "WHERE PROTOCOLO_INTEGRACAO = :protocolo AND SEQUENCIAL_ROMANEIO = :romaneio"_s,
            p);
    }
}

// Carries a sent load on. The first phase hands over the XML of invoices not yet integrated and
// fetches CT-e and MDF-e; the second imports the CT-e as inbound invoices. While a cancellation is
// pending, it just asks for that outcome. It may be repeated after a failure: invoices already
// integrated are passed over.
void TF_ReduvIZo::btnResolveClick(QObject*)
{
    // The enabled state is tested as well, since the handler can be called without a click.
    if (!btnResolve->isEnabled() || m_enviando)
        return;
    // Kept from before the reloads: once the load is cancelled, Q_Romaneio no longer shows its
    // integration row or its protocol.
    const double protocoloCarga = numero(Q_Romaneio, "PROTOCOLO_INTEGRACAO");
    m_enviando = true;
    const auto fim = qScopeGuard([this] { m_enviando = false; });
    bool travado = false;
    const auto destrava = qScopeGuard([&] {
        if (travado)
            destravaRomaneio();
    });
    // The CT-e import follows the hand-over whatever its outcome, under the same lock.
    bool segundaFase = false;
    try {
        travado = travaRomaneio();
        if (!travado)
            throw std::runtime_error("O romaneio está sendo enviado por outro usuário.");
        // A cancellation under way: only its outcome is asked for.
        if (texto(Q_Romaneio, "SITUACAO_CANCELAMENTO") == u"E"_s) {
            // An error while asking is shown here and goes no further, so this branch ends through
            // Pula whether or not the answer came.
            try {
                ConsultaCancelamentoCarga(int(numero(Q_Romaneio, "PROTOCOLO_INTEGRACAO")));
            } catch (const ui::Notice&) {
                throw;
            } catch (const std::exception&) {
                exibirLog(u" "_s, Qt::black);
                exibirLog(u"Erro ao resolver a Carga. (\n"_s + textoFalha() + u"\n)"_s,
                          Qt::red);
            }
            // Pula is not a std::exception, so the error handler below does not report it.
            // segundaFase is still false, which skips the import, and the closing refresh runs.
            throw Pula{};
        }
        // Set before the hand-over starts, so an error in it still leads to the import of CT-e
        // fetched earlier.
        segundaFase = true;
        abreCom(Q_NotasFiscais, "SEQUENCIAL_ROMANEIO", FSequencialRomaneio);
        for (Q_NotasFiscais.first(); !Q_NotasFiscais.eof(); Q_NotasFiscais.next()) {
            const QString s = texto(Q_NotasFiscais, "SITUACAO");
            // INTEGRADO is what makes the step repeatable: after a failure at the third of five
            // invoices, the next run begins again with the third.
            if ((s != u"A"_s && s != u"T"_s) || numero(Q_NotasFiscais, "INTEGRADO") != 0)
                continue;
            const double pedido = numero(Q_NotasFiscais, "SEQUENCIAL_PEDIDO");
            const int protocoloCarga = int(numero(Q_NotasFiscais, "PROTOCOLO_INTEGRACAO_CARGA"));
            const int protocoloPedido = int(numero(Q_NotasFiscais, "PROTOCOLO_INTEGRACAO"));
            const QString token = EnviaXMLNFe(pedido, numero(Q_NotasFiscais, "ID_NOTA_FISCAL"),
                                              texto(Q_NotasFiscais, "NUMERO_DOCUMENTO"));
            // An exception from either call ends the loop and skips both fetches below. The
            // invoices finished before it remain integrated.
            IntegraNotaFiscal(protocoloCarga, protocoloPedido, token, pedido);
        }
        BuscaCTesCarga();
        BuscaMDFesCarga();
    } catch (const Pula&) {
    } catch (const ui::Notice&) {
        throw;
    } catch (const std::exception&) {
        exibirLog(u" "_s, Qt::black);
        exibirLog(u"Erro ao resolver a Carga. (\n"_s + textoFalha() + u"\n)"_s, Qt::red);
    }
    // The load as the screen showed it: a cancelled one's state goes to a new
    // current row; also after an error of the import's walk.
    const auto atualiza = [&] {
        // Closing step of both ways out of the import. Errors of the state lookup are ignored; the
        // reload runs regardless.
        try {
            if (protocoloCarga > 0)
                AtualizaSituacaoCarga(protocoloCarga);
        } catch (const std::exception&) {
        }
        B_LocalizaClick(B_Localiza);
    };
    if (segundaFase) {
        TImportacaoCTeEntrada* importacao = TImportacaoCTeEntrada::instalada();
        // No key is registered meanwhile: a registered key is never tried again.
        if (!importacao || !importacao->Disponivel()) {
            exibirLog(u"Importação dos CT-e como Notas de Entrada não disponível nesta versão."_s, Qt::black);
        } else {
            // On an error the screen is refreshed first and the exception then goes on to the
            // caller; the call after the block serves the normal way, so the refresh runs once.
            try {
                ImportaCTesEntrada(*importacao);
            } catch (...) {
                atualiza();
                throw;
            }
        }
    }
    atualiza();
}

// Asks for the load's cancellation and then at once for its outcome. Just 200 to 299 counts as
// accepted here; 500 is a refusal, unlike in the send. The request is logged in both cases.
void TF_ReduvIZo::SolicitaCancelamentoCarga(int ProtocoloCarga, const QString& Motivo, const QString& Usuario)
{
    exibirLog(u"Iniciando o Cancelamento da Carga."_s, Qt::black);
    tms::ICargas cargas = tms::GetICargas(false, URLServico(tms::ServicoCargas()), CriaHTTPRIO());
    const auto resposta = tms::SolicitarCancelamentoDaCarga(cargas, ProtocoloCarga, Motivo, Usuario);
    const qint32 codigo = resposta.CodigoMensagem();
    const QString chave = QString::number(FSequencialRomaneio, 'f', 0);
    const bool ok = codigo >= 200 && codigo <= 299;
    GravaLogIntegracao(u"SolicitarCancelamentoDaCarga"_s, chave, !ok, resposta.Mensagem(), QString::number(codigo),
                       u"SolicitarCancelamentoDaCarga: Romaneio("_s + chave + u") Protocolo Integracao ("_s
                           + QString::number(ProtocoloCarga) + u")"_s);
    if (!ok)
        throw std::runtime_error(
            (u"Código Retorno: "_s + QString::number(codigo) + u" Mensagem: "_s + resposta.Mensagem()).toStdString());
    exibirLog(u"Cancelamento de Carga realizada com sucesso!"_s, Qt::darkGreen);
    exibirLog(u" "_s, Qt::black);
    abreCom(Q_RomaneioReduvIZo, "SEQUENCIAL_ROMANEIO", FSequencialRomaneio);
    editaOuInsere(Q_RomaneioReduvIZo);
    // 'E' is stored before the outcome is asked for. If that question fails, "Resolve" finds the
    // pending cancellation and asks again instead of sending invoices.
    Q_RomaneioReduvIZo.fieldByName(u"SITUACAO_CANCELAMENTO"_s).setAsString(u"E"_s);
    Q_RomaneioReduvIZo.post();
    ConsultaCancelamentoCarga(ProtocoloCarga);
}

// Asks how the cancellation stands and records it in the current integration row. Called right
// after the request and again by "Resolve" while the state is 'E'. A reply without details leaves
// the row unchanged.
void TF_ReduvIZo::ConsultaCancelamentoCarga(int ProtocoloCarga)
{
    exibirLog(u"Iniciando a Consulta do Cancelamento da Carga."_s, Qt::black);
    tms::ICargas cargas = tms::GetICargas(false, URLServico(tms::ServicoCargas()), CriaHTTPRIO());
    const auto resposta = tms::ConsultarDetalhesCancelamentoDaCarga(cargas, ProtocoloCarga);
    const qint32 codigo = resposta.CodigoMensagem();
    const QString chave = QString::number(FSequencialRomaneio, 'f', 0);
    const bool ok = codigo >= 200 && codigo <= 299;
    GravaLogIntegracao(u"ConsultarDetalhesCancelamentoDaCarga"_s, chave, !ok, resposta.Mensagem(),
                       QString::number(codigo),
                       u"ConsultarDetalhesCancelamentoDaCarga: Romaneio("_s + chave + u") Protocolo Integracao ("_s
                           + QString::number(ProtocoloCarga) + u")"_s);
    if (!ok)
        throw std::runtime_error(
            (u"Código Retorno: "_s + QString::number(codigo) + u" Mensagem: "_s + resposta.Mensagem()).toStdString());
    exibirLog(u"Consulta do Cancelamento de Carga realizada com sucesso!"_s, Qt::darkGreen);
    exibirLog(u" "_s, Qt::black);
    const std::optional<CargaCancelamento> c = resposta.Objeto();
    if (!c)
        return;
    // Waiting for approval counts as under way, so "Resolve" goes on asking. 'C' takes the row out
    // of the current-row queries: the load list then shows as never sent and may be sent again.
    static const QHash<QString, QString> situacoes{{u"Cancelada"_s, u"C"_s},
                                                    {u"EmCancelamento"_s, u"E"_s},
                                                    {u"CancelamentoRejeitado"_s, u"R"_s},
                                                    {u"AguardandoAprovacao"_s, u"E"_s}};
    // An unknown name gives an empty string and throws, before the query is put into edit.
    const QString situacao = situacoes.value(c->SituacaoCancelamento());
    if (situacao.isEmpty())
        throw std::runtime_error(
            (u"Situação desconhecida no retorno do cancelamento: "_s + c->SituacaoCancelamento()).toStdString());
    // An empty date stays invalid and clears the field below. An unreadable one throws here, ahead
    // of the edit, so no half-filled row is left open.
    const QDateTime data = c->DataCancelamento().trimmed().isEmpty() ? QDateTime() : LeDataRetorno(c->DataCancelamento());
    abreCom(Q_RomaneioReduvIZo, "SEQUENCIAL_ROMANEIO", FSequencialRomaneio);
    editaOuInsere(Q_RomaneioReduvIZo);
    if (data.isValid())
        Q_RomaneioReduvIZo.fieldByName(u"DATA_CANCELAMENTO"_s).setAsDateTime(data);
    else
        Q_RomaneioReduvIZo.fieldByName(u"DATA_CANCELAMENTO"_s).clear();
    Q_RomaneioReduvIZo.fieldByName(u"USUARIO_CANCELAMENTO"_s).setAsString(c->UsuarioERP());
    Q_RomaneioReduvIZo.fieldByName(u"MOTIVO_CANCELAMENTO"_s).setAsString(c->MotivoCancelamento());
    Q_RomaneioReduvIZo.fieldByName(u"SITUACAO_CANCELAMENTO"_s).setAsString(situacao);
    // Cleared unless this answer is a rejection, so that the reason of an earlier rejection does
    // not stay beside a later state.
    if (situacao == u"R"_s)
        Q_RomaneioReduvIZo.fieldByName(u"MOTIVO_REJEICAO_CANCELAMENTO"_s).setAsString(c->MotivoRejeicaoCancelamento());
    else
        Q_RomaneioReduvIZo.fieldByName(u"MOTIVO_REJEICAO_CANCELAMENTO"_s).clear();
    Q_RomaneioReduvIZo.post();
}

// Asks for the reason in a dialog and requests the cancellation if it was confirmed. Errors are
// shown in the progress box. The state refresh and the reload at the end run even when the dialog
// was dismissed.
void TF_ReduvIZo::btnCancelaClick(QObject*)
{
    if (!btnCancela->isEnabled() || m_enviando)
        return;
    m_enviando = true;
    const auto fim = qScopeGuard([this] { m_enviando = false; });
    // Taken before the dialog opens: the refresh at the end needs the protocol even after the
    // integration row has gone to 'C'.
    const int protocolo = int(numero(Q_Romaneio, "PROTOCOLO_INTEGRACAO"));
    // Created at the first cancellation and used again afterwards, owned by this form.
    if (!F_ReduvIZoMotivoCancelamento)
        F_ReduvIZoMotivoCancelamento = new TF_ReduvIZoMotivoCancelamento(this);
    ui::Dialogs::instance().showModal(F_ReduvIZoMotivoCancelamento);
    if (F_ReduvIZoMotivoCancelamento->ok) {
        bool travado = false;
        const auto destrava = qScopeGuard([&] {
            if (travado)
                destravaRomaneio();
        });
        try {
            // Locked after the dialog has closed, so the load list is not held while the user is
            // typing a reason.
            travado = travaRomaneio();
            if (!travado)
                throw std::runtime_error("O romaneio está sendo enviado por outro usuário.");
            SolicitaCancelamentoCarga(protocolo, F_ReduvIZoMotivoCancelamento->Motivo(), UsuarioBanco().toUpper());
        } catch (const ui::Notice&) {
            throw;
        } catch (const std::exception&) {
            exibirLog(u" "_s, Qt::black);
            exibirLog(u"Erro no cancelamento da Carga. (\n"_s + textoFalha() + u"\n)"_s,
                      Qt::red);
        }
    }
    try {
        // Without a protocol there is no load to ask about. A failure of the lookup is dropped,
        // and the reload below still runs.
        if (protocolo > 0)
            AtualizaSituacaoCarga(protocolo);
    } catch (const std::exception&) {
    }
    B_LocalizaClick(B_Localiza);
}

} // namespace korva
