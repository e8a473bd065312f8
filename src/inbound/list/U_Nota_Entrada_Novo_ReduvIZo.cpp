// The list's "Multi CTe" tab: the CT-e the transport-management integration
// stored, with the inbound invoice of each key, and their import as inbound
// freight invoices without a mapping dialog. Every refusal and error lands in
// the CT-e's own row.
#include "inbound/list/U_Nota_Entrada_Novo.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/NumEdit.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/list/LogErroReduvIZo.h"
#include "inbound/list/PesquisaNotaEntrada.h"
#include "inbound/tax_rules/U_RegraImpostoEntrada.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "integrations/reduvizo/ImportacaoCTeEntrada.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/ComboBox.h"
#include "ui/Connect.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/MemoDelegate.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

namespace {

// One selection per kind; the complementary rows need their received document.
QString selecaoReduvIZo(bool complementar)
{
    const QString tabela = complementar ? QStringLiteral("KORVA_VEN.REDUVIZO_COMPLEMENTAR")
                                        : QStringLiteral("KORVA_VEN.ITEM_REDUVIZO");
    // Both kinds are joined by UNION ALL, which matches columns by position, so the two lists must
    // keep the same order and number of columns. The complementary table supplies typed NULLs for
    // what it lacks, and its own key takes the alias ID_ITEM_REDUVIZO. A column added to one list
    // needs a counterpart in the other.
    const QString proprias = complementar
                                 ? QStringLiteral("'ReduvIZo Complementar' TIPO, I.ID_REDUVIZO_COMPLEMENTAR ID_ITEM_REDUVIZO,"
                                                  " NULL::numeric SEQUENCIAL_ROMANEIO, NULL::numeric SEQUENCIAL_PEDIDO,"
                                                  " NULL::numeric PROTOCOLO_INTEGRACAO_CARGA, NULL::varchar TOKEN_NF,"
                                                  " NULL::bytea CTE_PDF,")
                                 : QStringLiteral("'ReduvIZo' TIPO, I.ID_ITEM_REDUVIZO, I.SEQUENCIAL_ROMANEIO,"
                                                  " I.SEQUENCIAL_PEDIDO, I.PROTOCOLO_INTEGRACAO_CARGA, I.TOKEN_NF, I.CTE_PDF,");
    // Each LATERAL subquery ends in LIMIT 1, so repeated documents, suppliers, clients or invoices
    // never multiply a CT-e's row: the highest id wins for MDE and the invoice, the lowest code
    // for supplier and client. With %3 empty the first join becomes an inner one, dropping
    // complementary rows without a received document. The date test is half-open: a final date of
    // the 31st admits the 31st at 23:59 and stops before midnight of the 1st. A row without an
    // emission date passes only when the date filter is switched off.
    return QStringLiteral(R"sql(SELECT %1
       I.INTEGRADO, I.PROTOCOLO_INTEGRACAO, I.CTE_NUMERO, I.CTE_SERIE, I.CTE_CHAVE_ACESSO, I.CTE_DATA_EMISSAO,
       I.CTE_SITUACAO, I.CTE_XML, I.CTE_LOG_ERROS, I.CTE_FINALIZADO,
       MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SITUACAO_NFE SITUACAO, MDE.SERIE, MDE.NNF,
       MDE.CNPJ_EMITENTE CNPJ, MDE.NOME_EMITENTE NOMEEMITENTE, MDE.VALOR_TOTAL VALORTOTAL, MDE.DHEMI DTEMISSAO,
       MDE.HANDLE, MDE.TIPO_CONSULTA ESPECIE, CASE WHEN MDE.XML_DOWNLOAD = 'S' THEN 'Sim' ELSE 'Não' END XML,
       MDE.ARQUIVO_XML_INVALIDO, MDE.CIENCIAOPERACAO_CONFIRMADA,
       NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) CODIGO_CLIENTE_FORNECEDOR,
       CASE I.CTE_SITUACAO WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada' WHEN 'G' THEN 'Denegada'
            WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'R' THEN 'Rejeitada'
            WHEN 'T' THEN 'Transmitida' WHEN 'V' THEN 'Validada' WHEN 'I' THEN 'Incompleta' END DESCRICAO_CTE_SITUACAO,
       N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO SITUACAO_NOTA_ENTRADA, N.NOTA_ENTRADA DOCUMENTO_NOTA_ENTRADA,
       N.DATA_EMISSAO EMISSAO_NOTA_ENTRADA, N.SERIE SERIE_NOTA_ENTRADA
  FROM %2 I
  %3 JOIN LATERAL (SELECT M.* FROM KORVA_FIS.MDE_CONSULTARETORNO M WHERE M.CHAVE = I.CTE_CHAVE_ACESSO
                    ORDER BY M.ID_MDECONSULTARETORNO DESC LIMIT 1) MDE ON TRUE
  LEFT JOIN LATERAL (SELECT F1.CODIGO_FORNECEDOR, F1.CGC, F1.RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR F1
                      WHERE REPLACE(F1.CGC, CHR(13), '') = MDE.CNPJ_EMITENTE
                      ORDER BY F1.CODIGO_FORNECEDOR LIMIT 1) F ON TRUE
  LEFT JOIN LATERAL (SELECT C1.CODIGO_CLIENTE, C1.CGC, C1.RAZAO_SOCIAL FROM KORVA_FIN.CLIENTE C1
                      WHERE REPLACE(C1.CGC, CHR(13), '') = MDE.CNPJ_EMITENTE
                      ORDER BY C1.CODIGO_CLIENTE LIMIT 1) C ON TRUE
  LEFT JOIN LATERAL (SELECT N1.SEQUENCIAL_NOTA_ENTRADA, N1.SITUACAO, N1.NOTA_ENTRADA, N1.NOTA_ENTRADA NUMERO_DOCUMENTO,
                            N1.DATA_EMISSAO, N1.SERIE, N1.CODIGO_CLIENTE, N1.CODIGO_FORNECEDOR
                       FROM KORVA_MAT.NOTA_ENTRADA N1 WHERE N1.CHAVE_ACESSO_NFE = I.CTE_CHAVE_ACESSO
                      ORDER BY N1.SEQUENCIAL_NOTA_ENTRADA DESC LIMIT 1) N ON TRUE
 WHERE NVL(I.CTE_FINALIZADO, 0) = 0
   AND (CAST(:ELIMINAR_FILTRO_DATA AS numeric) = 1
        OR (I.CTE_DATA_EMISSAO >= CAST(:DATA_INICIAL AS timestamp)
            AND I.CTE_DATA_EMISSAO < CAST(:DATA_FINAL AS timestamp) + INTERVAL '1 day'))
   /*FILTRO*/)sql")
        .arg(proprias, tabela, complementar ? QString() : QStringLiteral("LEFT"));
}


// Tells the kind of the current row from the TIPO literal the selection gives it. A closed or
// empty query counts as not complementary, so callers then fall back to ITEM_REDUVIZO. Changing
// the literal in the selection means changing it here, in capitals.
bool complementar(db::Query& q)
{
    return q.active() && !q.isEmpty()
           && q.fieldByName(QStringLiteral("TIPO")).asString().toUpper() == QLatin1String("REDUVIZO COMPLEMENTAR");
}

} // namespace

// Builds the tab's queries, grid and buttons on tsReduvIzo, which must already exist. No search
// runs here; the queries get their SQL now and are opened by localizaReduvIZo and the import.
void TF_Nota_Entrada_Novo::criaAbaReduvIZo()
{
    // The union is wrapped in an outer SELECT so that one ORDER BY sorts both kinds together by
    // the shared id alias. The filter mark and the three date parameters occur in both halves, so
    // a predicate has to reach both of them. This text is kept unfiltered as the base for each new
    // search.
    SQLOriginalReduvIZO = QStringLiteral("SELECT /*PRG# 1753*/ * FROM (") + selecaoReduvIZo(false) +
                          QStringLiteral("\nUNION ALL\n") + selecaoReduvIZo(true) +
                          QStringLiteral(") T\n ORDER BY ID_ITEM_REDUVIZO DESC");
    Q_ReduvIZO = new db::Query(this);
    Q_ReduvIZO->setObjectName(QStringLiteral("Q_ReduvIZO"));
    Q_ReduvIZO->setSql(SQLOriginalReduvIZO);
    Q_ReduvIZO->setCachedUpdates(true);
    Q_ParametroReduvIzo = new db::Query(this);
    Q_ParametroReduvIzo->setObjectName(QStringLiteral("Q_ParametroReduvIzo"));
    Q_ParametroReduvIzo->setSql(SqlParametroReduvIzo());
    DS_ReduvIZO = new ui::DataSource(Q_ReduvIZO, this);

    QWidget* aba = tsReduvIzo;
    auto* v = new QVBoxLayout(aba);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(S("Período Emissão"), aba));
    cxDataInicialReduvIZO = new QDateEdit(aba);
    cxDataInicialReduvIZO->setObjectName(QStringLiteral("cxDataInicialReduvIZO"));
    cxDataFinalReduvIZO = new QDateEdit(aba);
    cxDataFinalReduvIZO->setObjectName(QStringLiteral("cxDataFinalReduvIZO"));
    for (QDateEdit* d : {cxDataInicialReduvIZO, cxDataFinalReduvIZO}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        topo->addWidget(d);
    }
    topo->addStretch(1);
    v->addLayout(topo);
    auto* meio = new QHBoxLayout;
    auto* bandas = new ui::DBBandedTableView(aba);
    grd_ReduvIZO = bandas;
    grd_ReduvIZO->setObjectName(QStringLiteral("grd_ReduvIZO"));
    grd_ReduvIZO->setDataSource(DS_ReduvIZO);
    grd_ReduvIZO->setReadOnly(true);
    grd_ReduvIZO->setColumns({ui::ColunaLargura("CTE_NUMERO", "Documento", 70, true),
                              ui::ColunaLargura("CTE_SERIE", "Série", 40, true),
                              ui::ColunaLargura("CTE_CHAVE_ACESSO", "Chave de Acesso", 300, true),
                              ui::ColunaLargura("CTE_DATA_EMISSAO", "Data Emissão", 120, true),
                              ui::ColunaLargura("CTE_LOG_ERROS", "Erro", 300, true),
                              ui::ColunaLargura("DESCRICAO_CTE_SITUACAO", "Situação", 90, true),
                              ui::ColunaLargura("TIPO", "Tipo", 130, true),
                              ui::ColunaLargura("SERIE_NOTA_ENTRADA", "Série", 60, true),
                              ui::ColunaLargura("DOCUMENTO_NOTA_ENTRADA", "Documento", 80, true),
                              ui::ColunaLargura("EMISSAO_NOTA_ENTRADA", "Data Emissão", 100, true)});
    bandas->setBands({{QStringLiteral("Multi CTe")}, {QStringLiteral("Nota Entrada")}});
    // Columns 0 to 6 belong to the CT-e and 7 to 9 to the inbound invoice: TIPO, at 6, is the last
    // of the first band and SERIE_NOTA_ENTRADA, at 7, opens the second. The limits 10 and 7 follow
    // the column list above and must change with it.
    for (int c = 0; c < 10; ++c)
        bandas->setColumnBand(c, c < 7 ? 0 : 1);
    // The error read whole by the cell's button.
    MemoErro = new ui::MemoDelegate(bandas);
    // Index 4 is CTE_LOG_ERROS in the column list; moving that column means moving the delegate
    // too.
    bandas->setItemDelegateForColumn(4, MemoErro);
    meio->addWidget(grd_ReduvIZO, 1);
    auto* direita = new QVBoxLayout;
    btnPosicinarInconcistencia = new ui::SpeedButton(S("Posicionar na Inconsistência"), aba);
    btnPosicinarInconcistencia->setObjectName(QStringLiteral("btnPosicinarInconcistencia"));
    btnImportarReduvIZO = new ui::SpeedButton(S("Importar Multi CTe"), aba);
    btnImportarReduvIZO->setObjectName(QStringLiteral("btnImportarReduvIZO"));
    direita->addWidget(btnPosicinarInconcistencia);
    direita->addWidget(btnImportarReduvIZO);
    direita->addStretch(1);
    meio->addLayout(direita);
    v->addLayout(meio, 1);
    // The notice is a child of the whole screen and sits in no layout, so it can float above the
    // tabs. It keeps its fixed size and is centred each time an import starts.
    pnlGerandoNota = new QLabel(S("Aguarde, criando nota!"), this);
    pnlGerandoNota->setObjectName(QStringLiteral("pnlGerandoNota"));
    pnlGerandoNota->setAlignment(Qt::AlignCenter);
    pnlGerandoNota->setFrameShape(QFrame::Panel);
    pnlGerandoNota->setAutoFillBackground(true);
    pnlGerandoNota->resize(260, 60);
    pnlGerandoNota->setVisible(false);

    ui::on(btnImportarReduvIZO, &QAbstractButton::clicked, this,
           [this] { btnImportarReduvIZOClick(btnImportarReduvIZO); });
    ui::on(btnPosicinarInconcistencia, &QAbstractButton::clicked, this,
           [this] { btnPosicinarInconcistenciaClick(btnPosicinarInconcistencia); });
    // A double click on a row takes the same path as the button, and the handler ignores which of
    // the two called it.
    ui::on(grd_ReduvIZO, &QAbstractItemView::doubleClicked, this,
           [this] { btnPosicinarInconcistenciaClick(grd_ReduvIZO); });
}

void TF_Nota_Entrada_Novo::localizaReduvIZo()
{
    db::Query& q = *Q_ReduvIZO;
    q.close();
    // The base text is put back before each search, otherwise the predicate of the previous one
    // would still be in the SQL.
    q.setSql(SQLOriginalReduvIZO);
    const int campo = ComboCampo->currentIndex();
    const QString t = Word_Search->text().trimmed();
    // A refused predicate returns before open(), so no rows are read and the focus stays where it
    // was.
    if (!aplicaPredicado(q, 2))
        return;
    // A search with field 1 and some text ignores the emission period. This is what lets a CT-e be
    // found by that field whatever dates are on the tab; with the text blank, the period applies
    // again.
    q.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(campo == 1 && !t.isEmpty() ? 1 : 0);
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(cxDataInicialReduvIZO->date(), QTime()));
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(cxDataFinalReduvIZO->date(), QTime()));
    q.open();
    grd_ReduvIZO->resizeColumnsToContents();
    grd_ReduvIZO->setFocus();
}

// Replaces the error text of the rows with this protocol in one of the two tables, so the wrong
// kind would write to the other table. The table name is joined into the SQL because a parameter
// cannot stand for an identifier, and it is one of two literals. The message and the protocol go
// as parameters. The statement opens no transaction of its own: inside an open one, it is undone
// by a rollback.
void GravaLogErroReduvIZO(double ProtocoloIntegracao, const QString& Mensagem, bool Complementar)
{
    const QString tabela = Complementar ? QStringLiteral("KORVA_VEN.REDUVIZO_COMPLEMENTAR")
                                        : QStringLiteral("KORVA_VEN.ITEM_REDUVIZO");
    db::Params p;
    p.add(QStringLiteral("MENSAGEM")).setAsString(Mensagem);
    p.add(QStringLiteral("PROTOCOLO")).setAsFloat(ProtocoloIntegracao);
    db::Session::defaultSession()->exec(QStringLiteral("UPDATE ") + tabela +
                                            QStringLiteral(" SET CTE_LOG_ERROS = CAST(:MENSAGEM AS varchar)"
                                                           " WHERE PROTOCOLO_INTEGRACAO = CAST(:PROTOCOLO AS numeric)"),
                                        p);
}

void TF_Nota_Entrada_Novo::GravaLogErroReduvIZO(double protocolo, const QString& mensagem)
{
    // The korva:: prefix is needed: inside the class the plain name finds this member, which hides
    // the free function. The kind comes from the query's current row, so the cursor must still be
    // on the CT-e that the protocol belongs to.
    korva::GravaLogErroReduvIZO(protocolo, mensagem, complementar(*Q_ReduvIZO));
}

void TF_Nota_Entrada_Novo::NotificarErroReduvIZO(QObject*, const QString& mensagem)
{
    GravaLogErroReduvIZO(Q_ReduvIZO->fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).asFloat(), mensagem);
}

void TF_Nota_Entrada_Novo::btnImportarReduvIZOClick(QObject*)
{
    db::Query& q = *Q_ReduvIZO;
    if (!q.active() || q.isEmpty())
        return;
    const double protocolo = q.fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).asFloat();
    db::Session& s = *db::Session::defaultSession();
    try {
        // Clears the message of an earlier attempt first, so that whatever the row shows
        // afterwards belongs to this one. The protocol was read into a local above and also serves
        // the catch below.
        GravaLogErroReduvIZO(protocolo, QString());
        if (!UtilizaImpostoEntradaAutomatico())
            throw Exception(S("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"));
        const QDate emissao = q.fieldByName(QStringLiteral("CTE_DATA_EMISSAO")).asDateTime().date();
        // Only the calendar dates are compared. With rules started at 14:00, a CT-e issued at
        // 08:00 on that same day is accepted, and one from the day before is refused.
        if (emissao < RetornaInicioImpostoEntradaAuto().toDateTime().date())
            throw Exception(S("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"));
        db::Query& p = *Q_ParametroReduvIzo;
        p.close();
        p.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Combo_Empresa->keyValue().toDouble());
        p.open();
        // A company without a parameter row reads as 0 in each of these settings, so it ends in
        // the category refusal below instead of reading a field from an empty query.
        const auto num = [&p](const char* c) { return p.isEmpty() ? 0.0 : p.fieldByName(QLatin1String(c)).asFloat(); };
        // The two kinds have separate categories. The choice is kept in a member because
        // ImportaReduvIZo later types it into the mapping screen, so it must be set before that
        // call.
        id_categoria_ReduvIZo = complementar(q) ? num("REDUVIZO_COMP_CATEGORIA") : num("REDUVIZO_CATEGORIA");
        if (id_categoria_ReduvIZo == 0)
            throw Exception(S("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
                              "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."));
        if (num("REDUVIZO_CONTA_CONTABIL") == 0)
            throw Exception(S("Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\rVerifique "
                              "em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> "
                              "\"Conta Contábil\"."));
        // The cost object is demanded only when POSSUI_CENTRO_CUSTO is 1; otherwise a value of 0
        // goes through.
        if (num("POSSUI_CENTRO_CUSTO") == 1 && num("REDUVIZO_OBJETO_CUSTO") == 0)
            throw Exception(S("Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\rVerifique "
                              "em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> "
                              "\"Objeto de Custo\"."));
        // The import's rollback must not take someone else's pending work.
        if (s.inTransaction())
            throw Exception(S("Grave ou cancele as alterações pendentes antes de gerar notas."));
        pnlGerandoNota->move((width() - pnlGerandoNota->width()) / 2, (height() - pnlGerandoNota->height()) / 2);
        pnlGerandoNota->raise();
        pnlGerandoNota->setVisible(true);
        // The import runs inside this click, so the event loop gets no turn to paint the notice;
        // repaint() draws it at once. It has to be made visible first, since Qt does not repaint a
        // hidden widget.
        pnlGerandoNota->repaint();
        // Hides the notice on a normal return and on an exception alike.
        const auto esconde = qScopeGuard([this] { pnlGerandoNota->setVisible(false); });
        ImportaReduvIZo(Combo_Empresa->keyValue(), q.fieldByName(QStringLiteral("CTE_CHAVE_ACESSO")).asString(),
                        q.fieldByName(QStringLiteral("NNF")).asString());
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        // The import rolled its own work back: the text, in a statement of
        // its own, stays.
        if (!ui::isSilentAbort(e))
            GravaLogErroReduvIZO(protocolo, ui::exceptionText(e));
    }
    // Reached after an import and after a recorded error, since the catch above does not rethrow.
    btnLocalizaClick(nullptr);
}

// Fills the mapping screen from the stored XML and presses its save button in code. A missing XML,
// a refused version or a failed preparation is written to the row and ends in a plain return;
// later errors are thrown to btnImportarReduvIZOClick, which records them. The current row of
// Q_ReduvIZO must not move meanwhile, because the error notes and the emission date are read from
// it.
void TF_Nota_Entrada_Novo::ImportaReduvIZo(const QVariant& empresa, const QString& chave, const QString&)
{
    db::Query& p = *Q_ParametrosEDoc;
    p.close();
    p.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa.toDouble());
    p.open();
    codEmpresa = empresa;
    db::Query& q = *Q_ReduvIZO;
    const double protocolo = q.fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).asFloat();
    const db::Field& campoXml = q.fieldByName(QStringLiteral("CTE_XML"));
    if (campoXml.isNull()) {
        GravaLogErroReduvIZO(protocolo, S("Erro ao importar XML do CTe: Chave de Acesso: ") + chave + S(" não encontrada!"));
        return;
    }
    const QByteArray xml = campoXml.asString().toUtf8();
    // Declared before the other guards, so it runs after them: the automatic flag is cleared and
    // the earlier handler restored before the mapping screen is deleted.
    const auto libera = qScopeGuard([] { delete F_Nota_Entrada_DE_PARA_Produtos_V3_Novo; });
    try {
        if (!PreparaImportacaoCTe(xml, QStringLiteral("CTE"))) {
            // Said on the row too: a refused version is no silent success.
            GravaLogErroReduvIZO(protocolo, S("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da "
                                              "NFe! Chave de Acesso: ") +
                                                chave);
            return;
        }
    } catch (...) {
        GravaLogErroReduvIZO(protocolo, S("Erro ao importar XML: ") + ui::exceptionText(std::current_exception()) +
                                            S(" - Chave de Acesso: ") + chave);
        return;
    }
    // Errors reaching the application's handler meanwhile go to the row.
    const ui::ExceptionHandler anterior = ui::exceptionHandler();
    // The handler works through this object and the current row, so it may stay installed only
    // during the import. The guard below puts the earlier one back on each way out. Silent aborts
    // leave no text on the row.
    ui::setExceptionHandler([this](std::exception_ptr e) {
        if (!ui::isSilentAbort(e))
            NotificarErroReduvIZO(this, ui::exceptionText(e));
    });
    const auto restaura = qScopeGuard([&anterior] { ui::setExceptionHandler(anterior); });
    // Layouts 3.00 and 4.00 alike go through the current mapping screen.
    delete F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
    auto* t = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(this);
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = t;
    // Company, state, key, kind and list context are handed over before ExecutaWS and the load, so
    // those steps find them already set.
    t->CodigoEmpresa = empresa.toDouble();
    t->UfEmpresa = p.fieldByName(QStringLiteral("UF")).asString();
    t->nChaveAcesso = chave;
    t->nEspecie = QStringLiteral("CTE");
    t->contextoLista = contextoImportacao();
    ImportacaoNotaEntrada::atual().vImportandoReduvIZo = true;
    // Unattended: the screen's checks and its save open no dialog.
    ImportacaoNotaEntrada::atual().vImportacaoAutomatica = true;
    const auto semUsuario = qScopeGuard([] { ImportacaoNotaEntrada::atual().vImportacaoAutomatica = false; });
    t->XMLDocument1.ativo = false;
    // The bytes accepted by PreparaImportacaoCTe are the ones decoded here, so the screen loads
    // the same document that was checked.
    t->XMLDocument1.texto = QString::fromUtf8(xml);
    t->ExecutaWS(QStringLiteral("CTE"));
    // The entry date before the rules' switch, which turns them off while it
    // is empty: the items would be mapped without them.
    const QDate emissao = q.fieldByName(QStringLiteral("CTE_DATA_EMISSAO")).asDateTime().date();
    t->edt_Data->setText(emissao.toString(QStringLiteral("dd/MM/yyyy")));
    t->HabilitaDesabilitaImpostoEntradaAutomatico();
    t->CarregaDadosNotaFiscal();
    // The load empties the emission date: set after it.
    t->edt_DataEmi->setText(emissao.toString(QStringLiteral("dd/MM/yyyy")));
    // The format 'f' with no decimals writes plain digits: 1500000 would otherwise come out as
    // 1.5e+06.
    t->edt_CategoriaEntrada->setText(QString::number(id_categoria_ReduvIZo, 'f', 0));
    // Setting the text in code does not move the focus out of the field, so its exit step is
    // called by hand for the category to take effect.
    t->edt_CategoriaEntradaExit(t->edt_CategoriaEntrada);
    db::Query& r = *Q_ParametroReduvIzo;
    // The parameters are those btnImportarReduvIZOClick opened for the same company. They are
    // passed to the screen before the save is called.
    t->ReduvIzo_CONTA = r.isEmpty() ? 0 : r.fieldByName(QStringLiteral("CONTA")).asFloat();
    t->ReduvIzo_OBJETO_CUSTO =
        r.isEmpty() ? 0 : r.fieldByName(QStringLiteral("REDUVIZO_OBJETO_CUSTO")).asFloat();
    if (!r.isEmpty()) {
        t->ReduvIzo_DESCR_CONTA_CONTABIL_MC =
            r.fieldByName(QStringLiteral("DESCR_CONTA_CONTABIL_MC")).asString();
        t->ReduvIzo_DESCR_OBJETO_CUSTO_MC =
            r.fieldByName(QStringLiteral("DESCR_OBJETO_CUSTO_MC")).asString();
    }
    // The invoice is made in one transaction: a failure leaves nothing of it.
    db::Session& s = *db::Session::defaultSession();
    // The transaction starts after the screen has been loaded and covers the save alone. The
    // caller has already refused to go on with one open, so the rollback below cannot reach
    // earlier work.
    s.startTransaction();
    try {
        t->B_GravaClick(t);
        // The save may have ended the transaction by itself, so commit and rollback are each tried
        // only while one is still open.
        if (s.inTransaction())
            s.commit();
    } catch (...) {
        if (s.inTransaction())
            s.rollback();
        // Rethrown after the rollback, so the caller writes the error text once the transaction is
        // over; written earlier, it would be undone with the invoice.
        throw;
    }
}

// Takes the user from a CT-e to the place where it can be dealt with: the XML import tab while no
// invoice has its key, the invoices tab otherwise. It borrows the search fields to look for the
// key.
void TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick(QObject*)
{
    db::Query& q = *Q_ReduvIZO;
    if (!q.active() || q.isEmpty())
        return;
    const int campo = ComboCampo->currentIndex(), operador = ComboOperador->currentIndex();
    const QString texto = Word_Search->text();
    // Puts the user's own field, operator and text back when the method ends, after the search by
    // key has run. The results stay on the key while the search box shows what was there before.
    const auto restaura = qScopeGuard([&] {
        ComboCampo->setCurrentIndex(campo);
        ComboOperador->setCurrentIndex(operador);
        Word_Search->setText(texto);
    });
    // The key, the invoice's presence and its status are copied before any tab change or search,
    // so the decisions below do not depend on where the query stands afterwards.
    const QString chave = q.fieldByName(QStringLiteral("CTE_CHAVE_ACESSO")).asString();
    const bool semNota = q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).isNull();
    const QString situacao = q.fieldByName(QStringLiteral("SITUACAO_NOTA_ENTRADA")).asString();
    ComboCampo->setCurrentIndex(1);
    ComboOperador->setCurrentIndex(3);
    Word_Search->setText(chave);
    if (semNota) {
        pgPrincipal->setCurrentWidget(tsImportacaoXML);
        btnLocalizaClick(nullptr);
        return;
    }
    pgPrincipal->setCurrentWidget(tsNotasEntrada);
    btnLocalizaClick(nullptr);
    // The invoice is opened for changes only with status A or D and only if the search found
    // something. With any other status, such as C, the user is left on the found row. The status
    // is the one read when this tab was last searched.
    if ((situacao == QLatin1String("A") || situacao == QLatin1String("D")) && !Q_Nota_Entrada->isEmpty())
        B_AlteraClick(B_Altera);
}

} // namespace korva
