// The list's "Importação XML" tab: the NF-e and CT-e addressed to the
// company, their manifest events, the forced XML download, the event
// history, and the inbound invoices made from their stored XML up to the
// mapping screen.
#include "inbound/list/U_Nota_Entrada_Novo.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/ToolBarBand.h"
#include "framework/WaitCursor.h"
#include "inbound/list/PesquisaNotaEntrada.h"
#include "inbound/list/U_Nota_Entrada_ExportarXml.h"
#include "inbound/manifesto/U_HistoricoManifesto.h"
#include "inbound/manifesto/U_Notas_Destinadas_Mde.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "inbound/xml_import/VersaoXml.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/ComboBox.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace korva {

namespace {

// One row per received document of a company that no inbound invoice holds yet. The LATERAL joins
// take one supplier, one customer, one entity and the newest event, so several matches on a CNPJ
// never double a document. The period is half open: a final date of 31/01 becomes "before 01/02
// 00:00", which keeps a document issued on 31/01 at 18:00. CHECK is a constant 0 that the grid
// edits, and CADASTRADO can be a constant because NOT EXISTS already drops the registered keys.
const QString kSqlImportaXML = QStringLiteral(R"sql(SELECT /*PRG# 1753*/ 0 "CHECK", MDE.ID_MDECONSULTARETORNO, MDE.CHAVE,
       MDE.SERIE, MDE.NNF, MDE.HANDLE, MDE.SITUACAO_NFE SITUACAO, MDE.CNPJ_EMITENTE CNPJ,
       COALESCE(MDE.NOME_EMITENTE, F.RAZAO_SOCIAL, '<NÃO IDENTIFICADO>') NOMEEMITENTE,
       CASE WHEN MDE.VALOR_TOTAL IS NULL AND MDE.TIPO_CONSULTA = 'CTE'
            THEN KORVA_FIS.VALOR_PRESTACAO_CTE(MDE.CHAVE) ELSE MDE.VALOR_TOTAL END VALORTOTAL,
       MDE.DHEMI DTEMISSAO, MDE.TIPO_CONSULTA ESPECIE,
       CASE WHEN MDE.XML_DOWNLOAD = 'S' THEN 'Sim' ELSE 'Não' END XML,
       'Não' CADASTRADO,
       HM.EVENTO,
       CASE WHEN HM.EVENTO IN ('1', 'CO') THEN 'Confirmação da Operação'
            WHEN HM.EVENTO IN ('2', 'CC') THEN 'Ciência da Operação'
            WHEN HM.EVENTO IN ('3', 'DO') THEN 'Desconhecimento'
            WHEN HM.EVENTO IN ('4', 'OR') THEN 'Operação não Realizada'
            WHEN HM.EVENTO = 'X' THEN 'Desacordo' END MDEDESCRICAO,
       NVL(MDE.ARQUIVO_XML_INVALIDO, 'N') ARQUIVO_XML_INVALIDO,
       NVL(MDE.CIENCIAOPERACAO_CONFIRMADA, 'N') CIENCIAOPERACAO_CONFIRMADA,
       CASE WHEN HM.EVENTO = '1' THEN 'Sim/Confirmado' WHEN HM.EVENTO IS NOT NULL THEN 'Sim' ELSE 'Não' END MDE,
       COALESCE(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE, EN.CODIGO_ENTIDADE) CODIGO_CLIENTE_FORNECEDOR,
       CASE WHEN EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_REDUVIZO IR WHERE IR.CTE_CHAVE_ACESSO = MDE.CHAVE)
            THEN 'Sim' ELSE 'Não' END REDUVIZO
  FROM KORVA_FIS.MDE_CONSULTARETORNO MDE
  LEFT JOIN LATERAL (SELECT F1.CODIGO_FORNECEDOR, F1.RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR F1
                      WHERE REPLACE(F1.CGC, CHR(13), '') = MDE.CNPJ_EMITENTE
                      ORDER BY F1.CODIGO_FORNECEDOR LIMIT 1) F ON TRUE
  LEFT JOIN LATERAL (SELECT C1.CODIGO_CLIENTE FROM KORVA_FIN.CLIENTE C1
                      WHERE REPLACE(C1.CGC, CHR(13), '') = MDE.CNPJ_EMITENTE
                      ORDER BY C1.CODIGO_CLIENTE LIMIT 1) C ON TRUE
  LEFT JOIN LATERAL (SELECT E1.CODIGO_ENTIDADE FROM KORVA_VEN.ENTIDADE E1
                      WHERE REPLACE(E1.CPF_CNPJ, CHR(13), '') = MDE.CNPJ_EMITENTE
                      ORDER BY E1.ID_ENTIDADE LIMIT 1) EN ON TRUE
  LEFT JOIN LATERAL (SELECT H.EVENTO FROM KORVA_NFE.HISTORICO_MANIFESTO H
                      WHERE H.CHAVE_ACESSO = MDE.CHAVE
                      ORDER BY H.ID_HISTORICO_MANIFESTO DESC LIMIT 1) HM ON TRUE
 WHERE MDE.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
   AND (CAST(:ELIMINAR_FILTRO_DATA AS numeric) = 1
        OR (MDE.DHEMI >= CAST(:DATA_INICIAL AS timestamp)
            AND MDE.DHEMI < CAST(:DATA_FINAL AS timestamp) + INTERVAL '1 day'))
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N WHERE N.CHAVE_ACESSO_NFE = MDE.CHAVE)
   /*FILTRO*/
 ORDER BY MDE.ID_MDECONSULTARETORNO DESC)sql");

// The received row joined to its stored XML: a key without one gives no row.
const QString kSqlResultadoDownload = QStringLiteral(R"sql(SELECT /*PRG# 1753*/ M.XML_DOWNLOAD, M.XML_EXPORTADO,
       M.ARQUIVO_XML_INVALIDO, M.CNPJ_EMITENTE,
       (SELECT H.WEBSERVICE_RETORNO FROM KORVA_NFE.HISTORICO_MANIFESTO H WHERE H.CHAVE_ACESSO = M.CHAVE
         ORDER BY H.ID_HISTORICO_MANIFESTO DESC LIMIT 1) WEBSERVICE_RETORNO,
       X.ARQUIVO_ZIP_NOME, X.ARQUIVO_XML
  FROM KORVA_FIS.MDE_CONSULTARETORNO M
  JOIN KORVA_FIS.MDE_XMLNFE X ON X.CHAVE = M.CHAVE
 WHERE M.CHAVE = CAST(:CHAVE AS varchar) AND M.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)
 ORDER BY M.ID_MDECONSULTARETORNO DESC, X.ID_MDE_XMLNFE
 LIMIT 1)sql");

// The answer of the newest event of a key, by the highest id; EnviaManifestacao reads it after
// each call to learn the outcome.
const QString kSqlResultadoCiencia = QStringLiteral(
    "SELECT /*PRG# 1753*/ H.WEBSERVICE_RETORNO FROM KORVA_NFE.HISTORICO_MANIFESTO H"
    " WHERE H.CHAVE_ACESSO = CAST(:CHAVE AS varchar) ORDER BY H.ID_HISTORICO_MANIFESTO DESC LIMIT 1");

// The LEFT JOINs give a row even for a company without e-document parameters, its settings then
// null. A reader must therefore test each value, not just whether the query is empty. CNPJ goes
// through korva.so_numero, and ImportaXmlChave compares the invoice's recipient with it in that
// form.
const QString kSqlParametrosEDoc = QStringLiteral(R"sql(SELECT /*PRG# 1753*/ P.XML_USUARIO, LOWER(P.XML_HOST) XML_HOST,
       P.XML_PORTA, P.XML_GRUPO, korva.segredo('XML_SENHA', E.CODIGO_EMPRESA) XML_SENHA, P.EDOC_SERIE_SCAN,
       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, korva.so_numero(E.CGC) CNPJ, P.IDENTIFICACAO_AMBIENTE_NFE,
       UF.FUSO_HORARIO, E.UF
  FROM KORVA_FIS.EMPRESA E
  LEFT JOIN KORVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA
  LEFT JOIN KORVA_MAT.ESTADO UF ON UF.UF = E.UF
 WHERE E.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric))sql");

// Looks for an invoice of this company with the key at the moment of the import, since the grid
// may have been loaded before someone else entered it.
const QString kSqlConsultaNota = QStringLiteral(
    "SELECT /*PRG# 1753*/ N.* FROM KORVA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)"
    " AND N.CHAVE_ACESSO_NFE = CAST(:CHAVE_ACESSO AS varchar)");

// Shared by the manifest, which shows it above 50 keys, and by the download, which shows it for
// none or above 50.
const QString kSelecao = QStringLiteral("Selecione no mímino 1 chave e no máximo 50 chaves.");

// Legend colours of the rows.
const QColor kPendente(Qt::red);
// An awareness event, "2" or "CC", while the XML is not downloaded yet. Rows and legend labels
// take the same constants, so a colour changed here changes in both.
const QColor kManifestado(Qt::magenta);
// Confirmed operation; also the colour of the success lines in the result log.
const QColor kConfirmado(Qt::darkGreen);
// The same black that estiloImportacaoXml gives to rows that fit no rule, so the colour alone does
// not tell the two apart.
const QColor kNaoRealizada(Qt::black);
// XML already downloaded, whichever event the row has.
const QColor kBaixado(Qt::blue);
// No legend label uses it: it marks the log line of an XML that was received but not exported.
const QColor kRoxo(Qt::darkMagenta);

// Reads a cell of any row without moving the query's cursor, so loops over the marks leave the
// grid's selection alone. The row counts from 0, while recNo counts from 1. A column the query
// does not have gives an empty string instead of an error.
QString texto(db::Query& q, int linha, const char* campo)
{
    const db::Field* f = q.findField(QLatin1String(campo));
    return f ? f->valueAt(linha).toString() : QString();
}

// The company the list's combo shows; "<Todas>" is the current one.
double empresaDaLista(ui::DBLookupComboBox* combo)
{
    // A key above 0 is the chosen company, so 3 gives 3; 0 or no key falls back to EmpresaAtual.
    const double e = combo->keyValue().toDouble();
    return e > 0 ? e : EmpresaAtual().toDouble();
}

} // namespace

QString TF_Nota_Entrada_Novo::SqlImportaXML()
{
    return kSqlImportaXML;
}

// Builds the tab's queries first, then the widgets that show them, then the click connections. The
// queries belong to the form and the widgets to the page, so neither needs a delete here. The
// query pointers are null until this has run, and conexaoManagerImportacao depends on
// Q_ParametrosEDoc from here.
void TF_Nota_Entrada_Novo::criaAbaImportacaoXml()
{
    auto consulta = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(sql);
        return q;
    };
    Q_ImportaXML = consulta("Q_ImportaXML", kSqlImportaXML);
    // A posted mark has to stay in memory: CHECK is a constant of the select, with no table column
    // behind it to be written.
    Q_ImportaXML->setCachedUpdates(true);
    // Runs after every post of the query, also those made by marcaTodos and by the check itself;
    // m_revertendoMarca tells these apart from a user's mark.
    Q_ImportaXML->afterPost = [this](db::Dataset&) { view_ImportacaoXmlCheckPropertiesEditValueChanged(); };
    // The text each search starts again from, so that the predicate of one search does not pile up
    // on the next.
    SQLOriginalImportaXML = kSqlImportaXML;
    Q_ResultadoDownload = consulta("Q_ResultadoDownload", kSqlResultadoDownload);
    Q_ResultadoCiencia = consulta("Q_ResultadoCiencia", kSqlResultadoCiencia);
    Q_ParametrosEDoc = consulta("Q_ParametrosEDoc", kSqlParametrosEDoc);
    Q_ConsultaNota = consulta("Q_ConsultaNota", kSqlConsultaNota);
    DS_ImportaXML = new ui::DataSource(Q_ImportaXML, this);

    QWidget* aba = tsImportacaoXML;
    auto* v = new QVBoxLayout(aba);
    // The page is the parent and frees the buttons; the layouts merely place them.
    auto botao = [aba](const char* nome, const char* legenda, const char* dica = nullptr) {
        auto* b = new ui::SpeedButton(S(legenda), aba);
        b->setObjectName(QLatin1String(nome));
        if (dica)
            b->setToolTip(S(dica));
        return b;
    };
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(S("Período Emissão"), aba));
    cxDataInicial = new QDateEdit(aba);
    cxDataInicial->setObjectName(QStringLiteral("cxDataInicial"));
    cxDataFinal = new QDateEdit(aba);
    cxDataFinal->setObjectName(QStringLiteral("cxDataFinal"));
    for (QDateEdit* d : {cxDataInicial, cxDataFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        topo->addWidget(d);
    }
    b_importa_nota = botao("b_importa_nota", "&Gerar Nota Entrada", "Importar XML e Gerar Documento de Entrada");
    topo->addWidget(b_importa_nota);
    topo->addStretch(1);
    v->addLayout(topo);

    auto* meio = new QHBoxLayout;
    auto* bandas = new ui::DBBandedTableView(aba);
    grd_ImportacaoXml = bandas;
    grd_ImportacaoXml->setObjectName(QStringLiteral("grd_ImportacaoXml"));
    grd_ImportacaoXml->setDataSource(DS_ImportaXML);
    // Status columns are passed with width 0 and hidden. The row style and the history button read
    // them from the query through texto, not from the grid.
    auto col = [](const char* campo, const char* titulo, int largura, bool visivel = true) {
        ui::DatasetModel::Column c = ui::ColunaLargura(campo, titulo, largura, true);
        c.visible = visivel;
        return c;
    };
    // The order counts: the lines below address CHECK as index 0 and give the bands by index, so a
    // column inserted or moved here needs those numbers adjusted.
    QList<ui::DatasetModel::Column> colunas{
        col("CHECK", "Check", 40), col("SITUACAO", "Situação", 90), col("SERIE", "Série", 40),
        col("NNF", "Documento", 70), col("VALORTOTAL", "Valor Total", 80), col("CNPJ", "CNPJ / CPF", 110),
        col("NOMEEMITENTE", "Nome Emitente", 200), col("XML", "XML", 40), col("DTEMISSAO", "Emissão", 80),
        col("ESPECIE", "Esp.", 40), col("MDEDESCRICAO", "MDe", 170), col("CHAVE", "Chave", 300),
        col("REDUVIZO", "Multi Cte", 60), col("MDE", "MDe", 0, false), col("CADASTRADO", "Cadastrado", 0, false),
        col("EVENTO", "Evento", 0, false), col("ARQUIVO_XML_INVALIDO", "arquivo_xml_invalido", 0, false),
        col("CIENCIAOPERACAO_CONFIRMADA", "cienciaoperacao_confirmada", 0, false)};
    // CHECK is opened for editing as a check box; its post starts the species check through
    // afterPost.
    colunas[0].readOnly = false;
    colunas[0].checkBox = true;
    grd_ImportacaoXml->setColumns(colunas);
    // The issuer's two columns under their band; the others under none.
    bandas->setBands({{QString()}, {QStringLiteral("Emitente")}, {QString()}});
    // Columns 0 to 4 go to the first unnamed band, 5 and 6 (CNPJ and issuer name) to "Emitente",
    // and 7 onwards to the last one.
    for (int c = 0; c < colunas.size(); ++c)
        bandas->setColumnBand(c, c < 5 ? 0 : c < 7 ? 1 : 2);
    // Asked for each cell and role while painting, so the colours follow the query's current
    // values and nothing has to be refreshed by hand.
    grd_ImportacaoXml->datasetModel()->cellStyle = [this](int row, int column, int role) {
        return estiloImportacaoXml(row, column, role);
    };
    // "MDe": the history button on the rows that have events.
    ui::on(grd_ImportacaoXml->model(), &QAbstractItemModel::modelReset, this, [this] {
        // The view drops its index widgets on a model reset, so the buttons are built anew after
        // each one, that is, after each search.
        db::Query& q = *Q_ImportaXML;
        QAbstractItemModel* m = grd_ImportacaoXml->model();
        const int coluna = grd_ImportacaoXml->datasetModel()->columnOf(QStringLiteral("MDEDESCRICAO"));
        // A closed query ends the loop at once, before texto is asked for a row.
        for (int linha = 0; q.active() && linha < m->rowCount(); ++linha) {
            const QString mde = texto(q, linha, "MDE");
            // The select gives "Sim" or "Sim/Confirmado" when the key has an event; a "Não" row
            // has no history to show and gets no button.
            if (mde != QLatin1String("Sim") && mde != QLatin1String("Sim/Confirmado"))
                continue;
            auto* celula = new QWidget;
            auto* h = new QHBoxLayout(celula);
            h->setContentsMargins(0, 0, 0, 0);
            // The stretch pushes the button to the right edge of the cell.
            h->addStretch(1);
            auto* b = new ui::SpeedButton(QStringLiteral("..."), celula);
            b->setObjectName(QStringLiteral("cxEditRepository1ButtonItem1"));
            b->setToolTip(S("Clique aqui para visualizar os Detalhes da Manifestação"));
            b->setAccessibleName(S("Histórico de Manifesto"));
            b->setFixedWidth(20);
            h->addWidget(b);
            ui::on(b, &QAbstractButton::clicked, this, [this, b, linha] {
                // A click on a cell widget does not by itself move the query, and the handler
                // reads the current record. The row counts from 0 and the record from 1, so row 0
                // selects record 1.
                Q_ImportaXML->setRecNo(linha + 1);
                // The button goes along as sender: the handler finds out from its parents which
                // grid it sits in.
                cxEditRepository1ButtonItem1PropertiesButtonClick(b);
            });
            grd_ImportacaoXml->setIndexWidget(m->index(linha, coluna), celula);
        }
    });
    meio->addWidget(grd_ImportacaoXml, 1);
    auto* direita = new QVBoxLayout;
    b_mde = botao("b_mde", "Manifestação");
    b_download = botao("b_download", "Forçar download do XML no servidor");
    // Disables the button alone: b_importa_notaClick calls b_downloadClick directly and so still
    // downloads.
    b_download->setEnabled(false);
    SpeedButton3 = botao("SpeedButton3", "Fazer carga do XML manualmente");
    SpeedButton3->setEnabled(false);
    b_Exporta_Xml = botao("b_Exporta_Xml", "Exportar XML em pasta local");
    for (QWidget* b : std::initializer_list<QWidget*>{b_mde, b_download, SpeedButton3, b_Exporta_Xml})
        direita->addWidget(b);
    direita->addStretch(1);
    meio->addLayout(direita);
    v->addLayout(meio, 1);

    auto* baixo = new QHBoxLayout;
    b_SelecionarTodos = botao("b_SelecionarTodos", "Selecionar Todos");
    b_DesmarcarTodos = botao("b_DesmarcarTodos", "Desmarcar Todos");
    b_InverterSelecao = botao("b_InverterSelecao", "Inverter Seleção");
    btnExportaExcel = botao("btnExportaExcel", "Exportar para Excel");
    for (QWidget* b : std::initializer_list<QWidget*>{b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao,
                                                      btnExportaExcel})
        baixo->addWidget(b);
    baixo->addStretch(1);
    v->addLayout(baixo);
    auto* legendas = new QHBoxLayout;
    // Sets the palette's WindowText, the role a QLabel draws its text with. The labels stand in
    // the order of the calls, as each call adds its label to the row.
    auto legenda = [&](const char* nome, const char* t, const QColor& cor) {
        auto* l = new QLabel(S(t), aba);
        l->setObjectName(QLatin1String(nome));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, cor);
        l->setPalette(p);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        legendas->addWidget(l);
        return l;
    };
    lbLegendaPendente = legenda("lbLegendaPendente", "Pendente", kPendente);
    lbLegendaManifestado = legenda("lbLegendaManifestado", "Manifestado", kManifestado);
    lbLegendaManifestadoConfirmado =
        legenda("lbLegendaManifestadoConfirmado", "Manifestado e Confirmado", kConfirmado);
    lbLegendaManifestadoOperacaoNaoRealizada = legenda("lbLegendaManifestadoOperacaoNaoRealizada",
                                                       "Manifestado - Desconhecimento ou Operação não realizada",
                                                       kNaoRealizada);
    lbLegendaXmlBaixado = legenda("lbLegendaXmlBaixado", "XML Baixado", kBaixado);
    legendas->addStretch(1);
    v->addLayout(legendas);
    ProgressBar1 = new QProgressBar(aba);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // Hidden outside a run; the manifest and the download show it and hide it again through a
    // scope guard, also when they end by an exception.
    ProgressBar1->setVisible(false);
    v->addWidget(ProgressBar1);
    redtResultado = new QTextEdit(aba);
    redtResultado->setObjectName(QStringLiteral("redtResultado"));
    redtResultado->setReadOnly(true);
    redtResultado->setFixedHeight(110);
    v->addWidget(redtResultado);

    // The handlers are plain methods taking a sender, so each lambda passes its own button, and
    // other code can call the same handlers directly.
    ui::on(b_SelecionarTodos, &QAbstractButton::clicked, this, [this] { b_SelecionarTodosClick(b_SelecionarTodos); });
    ui::on(b_DesmarcarTodos, &QAbstractButton::clicked, this, [this] { b_DesmarcarTodosClick(b_DesmarcarTodos); });
    ui::on(b_InverterSelecao, &QAbstractButton::clicked, this, [this] { b_InverterSelecaoClick(b_InverterSelecao); });
    ui::on(btnExportaExcel, &QAbstractButton::clicked, this, [this] { btnExportaExcelClick(btnExportaExcel); });
    ui::on(b_mde, &QAbstractButton::clicked, this, [this] { b_mdeClick(b_mde); });
    ui::on(b_download, &QAbstractButton::clicked, this, [this] { b_downloadClick(b_download); });
    ui::on(b_Exporta_Xml, &QAbstractButton::clicked, this, [this] { b_Exporta_XmlClick(b_Exporta_Xml); });
    ui::on(b_importa_nota, &QAbstractButton::clicked, this, [this] { b_importa_notaClick(b_importa_nota); });
}

// Entry of the search for both import tabs. They work on a single company, so "<Todas>" is
// refused: after the message the combo is reset, and the method returns without searching, leaving
// the user to start again. porControle matters to the XML tab alone.
void TF_Nota_Entrada_Novo::localizaAbaImportacao(bool porControle)
{
    if (Combo_Empresa->currentText() == QLatin1String("<Todas>")) {
        ui::Dialogs::instance().information(S("Empresa não foi selecionada."), S("Informação"));
        selecionaEmpresaAtual();
        Combo_Empresa->setFocus();
        return;
    }
    WaitCursor espera;
    if (pgPrincipal->currentWidget() == tsImportacaoXML)
        localizaImportacaoXml(porControle);
    else
        localizaReduvIZo();
}

// Rebuilds the query from its original text, then sets company, predicate and period before
// opening. The text must come first, because the parameters belong to it.
void TF_Nota_Entrada_Novo::localizaImportacaoXml(bool porControle)
{
    // A search that no user action started leaves the log alone, so messages already there stay
    // readable.
    if (porControle)
        redtResultado->clear();
    db::Query& q = *Q_ImportaXML;
    q.close();
    q.setSql(SQLOriginalImportaXML);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Combo_Empresa->keyValue().toDouble());
    const int campo = ComboCampo->currentIndex();
    const QString t = Word_Search->text().trimmed();
    // A refused predicate returns before the open, so the query closed above is not reopened here
    // and the earlier rows do not stay as if they were the answer.
    if (!aplicaPredicado(q, 1))
        return;
    // With field 1 and a text, the period is ignored: a document from any month is found. Field 1
    // with blanks alone is trimmed to nothing, gives 0, and the period applies again.
    q.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(campo == 1 && !t.isEmpty() ? 1 : 0);
    // A null QTime beside a valid date means midnight. The final date is also sent as midnight,
    // and the select adds the day that makes it inclusive.
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(cxDataInicial->date(), QTime()));
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(cxDataFinal->date(), QTime()));
    q.open();
    grd_ImportacaoXml->resizeColumnsToContents();
    grd_ImportacaoXml->setFocus();
}

// Appends one coloured line and shows it at once, although the caller's loop is still holding the
// event loop.
void TF_Nota_Entrada_Novo::RegistraResultado(const QString& t, const QColor& cor, bool negrito)
{
    QTextCharFormat f;
    f.setForeground(cor);
    f.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    // A cursor of its own on the document, so the visible cursor and a selection the user made are
    // not moved.
    QTextCursor c(redtResultado->document());
    c.movePosition(QTextCursor::End);
    // The first line uses the empty block that is already there; without the test, the log would
    // begin with a blank line.
    if (!redtResultado->document()->isEmpty())
        c.insertBlock();
    c.insertText(t, f);
    redtResultado->verticalScrollBar()->setValue(redtResultado->verticalScrollBar()->maximum());
    redtResultado->repaint();
    // Lets the window redraw during a long run but holds back clicks and keys, which could
    // otherwise start a second run inside the first.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Compares the species of the record just posted with every marked row and takes the mark back on
// the first difference. With an NFE row marked, marking a CTE row logs the message and sets that
// CTE row back to 0, while the NFE row keeps its mark.
void TF_Nota_Entrada_Novo::view_ImportacaoXmlCheckPropertiesEditValueChanged()
{
    if (m_revertendoMarca)
        return;
    db::Query& q = *Q_ImportaXML;
    // recNo counts from 1 and texto from 0.
    const int atual = q.recNo() - 1;
    const QString especie = texto(q, atual, "ESPECIE");
    for (int i = 0; i < q.recordCount(); ++i) {
        if (texto(q, i, "CHECK") != QLatin1String("1") || texto(q, i, "ESPECIE") == especie)
            continue;
        RegistraResultado(S("Não é permitido selecionar NF-e e CTe simultaneamente!"), Qt::red);
        // The post below fires afterPost and with it this method again; the flag makes that inner
        // call return at once. The guard resets it even if the edit or the post throws, or later
        // marks would go unchecked.
        m_revertendoMarca = true;
        const auto fim = qScopeGuard([this] { m_revertendoMarca = false; });
        q.edit();
        q.fieldByName(QStringLiteral("CHECK")).setValue(0);
        q.post();
        return;
    }
}

// 1 every mark set, 0 every mark cleared, -1 every mark inverted.
void TF_Nota_Entrada_Novo::marcaTodos(int modo)
{
    // Walks all the rows with the query's cursor and posts each one, then returns to the record
    // the user was on. A closed or empty query is left untouched.
    db::Query& q = *Q_ImportaXML;
    if (!q.active() || q.isEmpty())
        return;
    const int atual = q.recNo();
    // Silences the species check for these posts. Without it, each post would scan all the rows
    // again and could take back the mark just set.
    m_revertendoMarca = true;
    q.disableControls();
    // Runs on an exception too. The record is restored while the controls are still disabled, so
    // the grid does not show the walk, and the flag goes back last.
    const auto fim = qScopeGuard([&] {
        q.setRecNo(atual);
        q.enableControls();
        m_revertendoMarca = false;
    });
    for (q.first(); !q.eof(); q.next()) {
        const bool marcada = q.fieldByName(QStringLiteral("CHECK")).asString() == QLatin1String("1");
        q.edit();
        // With -1, the marks 1, 0, 1 become 0, 1, 0; the old value was read before the edit for
        // this.
        q.fieldByName(QStringLiteral("CHECK")).setValue(modo == 1 ? 1 : modo == 0 ? 0 : (marcada ? 0 : 1));
        q.post();
    }
}

void TF_Nota_Entrada_Novo::b_SelecionarTodosClick(QObject*) { marcaTodos(1); }
void TF_Nota_Entrada_Novo::b_DesmarcarTodosClick(QObject*) { marcaTodos(0); }
void TF_Nota_Entrada_Novo::b_InverterSelecaoClick(QObject*) { marcaTodos(-1); }

void TF_Nota_Entrada_Novo::btnExportaExcelClick(QObject*)
{
    // ExportaGrid is called when the search has rows to export; otherwise the click does nothing.
    if (Q_ImportaXML->active() && !Q_ImportaXML->isEmpty())
        ExportaGrid(grd_ImportacaoXml);
}

// Loads the manager's settings into the form: ServerURL, delimiter, headers, user and password. It
// sends nothing itself. Missing settings end in an exception, which stops the calling handler
// before it has done any work. Q_ParametrosEDoc stays open on purpose for the callers: b_mdeClick
// reads the time zone from it.
void TF_Nota_Entrada_Novo::ConectaManagerEDoc()
{
    db::Query& p = *Q_ParametrosEDoc;
    p.close();
    p.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLista(Combo_Empresa));
    p.open();
    const auto valor = [&p](const char* campo) {
        return p.isEmpty() ? QString() : p.fieldByName(QLatin1String(campo)).asString().trimmed();
    };
    const QString host = valor("XML_HOST"), porta = valor("XML_PORTA"), grupo = valor("XML_GRUPO"),
                  usuario = valor("XML_USUARIO"), delimitador = valor("EDOC_DELIMITADOR"), cnpj = valor("CNPJ");
    // Not trimmed, as blanks may be part of the password.
    const QString senha = p.isEmpty() ? QString() : p.fieldByName(QStringLiteral("XML_SENHA")).asString();
    const std::pair<const QString*, const char*> ajustes[] = {
        {&host, "Atenção! Host não configurado!"},         {&porta, "Atenção! Porta não configurada!"},
        {&grupo, "Atenção! Grupo não configurado!"},       {&usuario, "Atenção! Usuario não configurado!"},
        {&senha, "Atenção! Senha não configurada!"},       {&delimitador, "Atenção! Delimitador não configurado!"}};
    // All the missing settings are logged before the throw, so the user sees the whole list at
    // once; conexaoManagerImportacao stops at the first one instead.
    bool completo = true;
    for (const auto& [v, mensagem] : ajustes)
        if (v->isEmpty()) {
            RegistraResultado(S(mensagem), Qt::red);
            completo = false;
        }
    // Set before the throw, so after this line e_delimitador is not empty even when the method
    // fails.
    e_delimitador = delimitador.isEmpty() ? QStringLiteral("|") : delimitador;
    if (!completo)
        throw Exception(S("Atenção! Host não configurado para CNPJ ") + cnpj);
    // A host "servidor" with port 8080 gets the http scheme in front and ":8080" behind. One that
    // already starts with http, thus also https, gets the port alone. The select lowers the host's
    // case, so the test needs no other spelling.
    ServerURL = host.startsWith(QLatin1String("http")) ? host + u':' + porta
                                                       : QStringLiteral("http://") + host + u':' + porta;
    // Replaces the whole list, so headers of a company chosen earlier do not stay in it.
    cabecalhosManager = {{"encode", "true"}, {"cnpj", cnpj.toUtf8()}, {"grupo", grupo.toUtf8()}};
    usuarioManager = usuario;
    senhaManager = senha;
    // Address and CNPJ go to the log; user and password stay out of it.
    RegistraResultado(S("Conectado no e-Doc (") + ServerURL + S("). CNPJ: ") + cnpj, Qt::black);
}

// Collects the marked keys, prepares the dialog for their species and sends the events if the user
// accepts. Unlike the download and the import, it takes the marked rows whatever their SITUACAO.
void TF_Nota_Entrada_Novo::b_mdeClick(QObject*)
{
    db::Query& q = *Q_ImportaXML;
    if (!q.active() || q.isEmpty())
        return;
    QStringList chaves;
    QString especie;
    for (int i = 0; i < q.recordCount(); ++i)
        if (texto(q, i, "CHECK") == QLatin1String("1")) {
            chaves << texto(q, i, "CHAVE");
            // The last marked row decides the species for the whole run.
            especie = texto(q, i, "ESPECIE");
        }
    if (chaves.isEmpty()) {
        RegistraResultado(S("Nenhuma nota foi selecionada para Manifestar!"), Qt::red);
        return;
    }
    // Comes before the dialog for two reasons: missing settings stop here, before the user types
    // anything, and the open parameter query supplies the time zone below.
    ConectaManagerEDoc();
    auto dialogo = std::make_unique<TF_Notas_Destinadas_Mde>(this);
    // EnviaManifestacao reaches the dialog through this global, so it has to be called while the
    // local pointer still owns the dialog.
    F_Notas_Destinadas_Mde = dialogo.get();
    const QString fuso = Q_ParametrosEDoc->fieldByName(QStringLiteral("FUSO_HORARIO")).asString();
    // Without a time zone for the state, the field keeps what the dialog put there.
    if (!fuso.isEmpty())
        dialogo->edFuso->setText(fuso);
    // One key per line; EnviaManifestacao splits the text at the same line break.
    dialogo->Memo1->setPlainText(chaves.join(u'\n'));
    redtResultado->clear();
    // Exactly 50 keys still pass; from 51 on the dialog is dropped without being shown.
    if (chaves.size() > 50) {
        RegistraResultado(kSelecao, Qt::red);
        return;
    }
    // Item 4 is the CT-e's choice: it is removed for the other species and fixed for a CT-e. The
    // positions must stay in step with kTipos in EnviaManifestacao.
    if (especie != QLatin1String("CTE")) {
        dialogo->ComboBox1->setCurrentIndex(0);
        dialogo->ComboBox1->setEnabled(true);
        dialogo->ComboBox1->removeItem(4);
    } else {
        dialogo->ComboBox1->setCurrentIndex(4);
        dialogo->ComboBox1->setEnabled(false);
    }
    if (ui::Dialogs::instance().showModal(dialogo.get()) == QDialog::Accepted)
        EnviaManifestacao(especie);
}

// Sends the event chosen in the dialog for each key: one database call, one commit, then the
// newest history row read back to log the outcome. It takes keys, type and justification from the
// dialog, which must still exist.
void TF_Nota_Entrada_Novo::EnviaManifestacao(const QString& especie)
{
    TF_Notas_Destinadas_Mde& d = *F_Notas_Destinadas_Mde;
    WaitCursor espera;
    const QStringList linhas = d.Memo1->toPlainText().split(u'\n');
    // The bar is fed the line index, so three lines need a maximum of 2. A single line gives 0,
    // which QProgressBar shows as a busy indicator.
    ProgressBar1->setMaximum(std::max(0, int(linhas.size()) - 1));
    ProgressBar1->setVisible(true);
    const auto fim = qScopeGuard([this] { ProgressBar1->setVisible(false); });
    redtResultado->clear();
    // Called again after the log was cleared, so the connection line appears above the results;
    // e_delimitador, used to read the answers, is refreshed as well.
    ConectaManagerEDoc();
    db::Session& s = *db::Session::defaultSession();
    // Combo position to event code: 0 sends "2", 1 sends "1", 2 sends "3", 3 sends "4", and 4, the
    // CT-e's item, sends "1".
    static const char* const kTipos[] = {"2", "1", "3", "4", "1"};
    const int indice = d.ComboBox1->currentIndex();
    // No selection is index -1 and gives an empty type instead of a read outside the table.
    const QString tipo = indice >= 0 && indice < 5 ? QLatin1String(kTipos[indice]) : QString();
    const bool nfe = especie == QLatin1String("NFE");
    QString justificativa;
    for (int i = 0; i < linhas.size(); ++i) {
        // Blank lines in the memo are skipped; the bar just jumps over their index.
        const QString chave = linhas[i].trimmed();
        if (chave.isEmpty())
            continue;
        ProgressBar1->setValue(i);
        // The text is taken for the NF-e items at 2 and 3, codes "3" and "4", and for a CT-e; with
        // the other items the procedure receives an empty justification.
        if ((nfe && (indice == 2 || indice == 3)) || especie == QLatin1String("CTE"))
            justificativa = d.Memo2->toPlainText();
        if (nfe) {
            RegistraResultado(S("Chave: ") + chave, Qt::black);
            RegistraResultado(S("Enviando MDe a Sefaz..."), Qt::blue);
        }
        s.call(QStringLiteral("korva_fis.pkg_mde__manifesto_mde_individual"),
               {tipo, especie, chave, int(Combo_Empresa->keyValue().toDouble()), justificativa});
        // Committed key by key: if the fifth call throws, the first four stay recorded.
        if (s.inTransaction())
            s.commit();
        db::Query& r = *Q_ResultadoCiencia;
        // Closed first, so the open fetches the row the call has just written and not the previous
        // key's.
        r.close();
        r.paramByName(QStringLiteral("CHAVE")).setAsString(chave);
        r.open();
        const QString retorno = r.fieldByName(QStringLiteral("WEBSERVICE_RETORNO")).asString();
        // The status counts when a delimiter or a comma follows it, so the bare word inside a
        // longer message does not pass for success.
        if (retorno.contains(QStringLiteral("AUTORIZADA") + e_delimitador)
            || retorno.contains(QLatin1String("AUTORIZADA,")))
            RegistraResultado(S("Operação executada com sucesso!"), kConfirmado);
        if (retorno.contains(QLatin1String("Duplicidade de evento")))
            RegistraResultado(S("Essa operação já foi executada!"), kConfirmado);
        // This test and the others are independent: an answer holding both REJEITADA and EXCEPTION
        // is logged twice.
        if (retorno.contains(QLatin1String("REJEITADA")))
            RegistraResultado(retorno, Qt::red);
        if (retorno.contains(QLatin1String("EXCEPTION")))
            RegistraResultado(retorno, Qt::red);
    }
}

// Asks for the XML of every row that is both marked and authorised, key by key, and logs what the
// database then holds. The import calls it too, with a null sender, and it takes the whole set of
// marks there as well.
void TF_Nota_Entrada_Novo::b_downloadClick(QObject*)
{
    WaitCursor espera;
    db::Query& q = *Q_ImportaXML;
    redtResultado->clear();
    QStringList chaves;
    QString especie, invalido;
    for (int i = 0; q.active() && i < q.recordCount(); ++i)
        if (texto(q, i, "CHECK") == QLatin1String("1") && texto(q, i, "SITUACAO") == QLatin1String("AUTORIZADA")) {
            chaves << texto(q, i, "CHAVE");
            especie = texto(q, i, "ESPECIE");
            invalido = texto(q, i, "ARQUIVO_XML_INVALIDO");
        }
    redtResultado->clear();
    if (chaves.isEmpty() || chaves.size() > 50) {
        // From 1 to 50 keys are accepted; the test precedes the connection, so a wrong selection
        // needs no settings.
        RegistraResultado(kSelecao, Qt::red);
        return;
    }
    ConectaManagerEDoc();
    // The last index, not the count: 50 keys give 49.
    ProgressBar1->setMaximum(int(chaves.size()) - 1);
    ProgressBar1->setVisible(true);
    const auto fim = qScopeGuard([this] { ProgressBar1->setVisible(false); });
    db::Session& s = *db::Session::defaultSession();
    const int empresa = int(Combo_Empresa->keyValue().toDouble());
    db::Query& r = *Q_ResultadoDownload;
    // Used twice per key: before the request, to see if one is needed, and after it, to report the
    // new state.
    const auto le = [&](const QString& chave) {
        r.close();
        r.paramByName(QStringLiteral("CHAVE")).setAsString(chave);
        r.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
        r.open();
    };
    // A key without a stored XML has no row and reads as an empty string. That differs from "S",
    // so such a key is requested.
    const auto campo = [&r](const char* c) { return r.isEmpty() ? QString() : r.fieldByName(QLatin1String(c)).asString(); };
    bool recebido = false;
    for (int i = 0; i < chaves.size(); ++i) {
        const QString chave = chaves[i].trimmed();
        if (chave.isEmpty())
            continue;
        ProgressBar1->setValue(i);
        le(chave);
        // A key already exported or marked invalid is not requested again; it goes straight to the
        // report below.
        if (campo("XML_EXPORTADO") != QLatin1String("S") && campo("ARQUIVO_XML_INVALIDO") != QLatin1String("S")) {
            RegistraResultado(S("Solicitando XML a Sefaz da chave'") + chave + S("'. Aguarde..."), Qt::blue);
            s.call(QStringLiteral("korva_fis.pkg_mde__pr_executar_mde"),
                   {empresa, especie, chave, QString(), QString(), QString(), invalido});
            // One commit per key, so a later failure does not undo the keys already received.
            if (s.inTransaction())
                s.commit();
        }
        // The procedure may have changed the row, and the values read before the call would report
        // the old state.
        le(chave);
        // Downloaded and exported decide the line, once an invalid file is ruled out: N and N is
        // not available, S and N is received but not exported, S and S is success. A key without a
        // row has both empty and falls to "Nenhum documento Encontrado.".
        const QString baixado = campo("XML_DOWNLOAD"), exportado = campo("XML_EXPORTADO");
        if (campo("ARQUIVO_XML_INVALIDO") == QLatin1String("S"))
            RegistraResultado(S("XML não disponível!") + campo("WEBSERVICE_RETORNO"), Qt::red);
        else if (baixado == QLatin1String("N") && exportado == QLatin1String("N"))
            RegistraResultado(S("XML não disponível ou com mais 6 meses de emissão."), Qt::red);
        else if (baixado == QLatin1String("S") && exportado == QLatin1String("N"))
            RegistraResultado(S("XML Autorizado o uso da NF-e e importado com falha na exportação do arquivo,aguarde "
                                "alguns minutos e solicite novamente."),
                              kRoxo);
        else if (baixado != QLatin1String("S") || exportado != QLatin1String("S"))
            RegistraResultado(S("Nenhum documento Encontrado."), Qt::red);
        else {
            RegistraResultado(S("XML exportado com sucesso!"), kConfirmado);
            // Set also for a key that had been exported before this run, as the state alone is
            // tested.
            recebido = true;
        }
    }
    // The grid is not searched again here, so its XML column still shows the old value until the
    // user does it.
    if (recebido)
        RegistraResultado(S("Pelo menos um XML foi recebido, atualize a pesquisa (F3), e importe Notas de Entrada."),
                          Qt::blue);
}

// Serves the history buttons of both grids. The sender's place among the widgets tells which query
// holds the key; a sender that is null or no widget counts as the import tab.
void TF_Nota_Entrada_Novo::cxEditRepository1ButtonItem1PropertiesButtonClick(QObject* Sender)
{
    auto* botao = qobject_cast<QWidget*>(Sender);
    const bool dasNotas = botao && grd_NotasEntrada->isAncestorOf(botao);
    auto h = std::make_unique<TF_HistoricoManifesto>(this);
    F_HistoricoManifesto = h.get();
    if (dasNotas) {
        db::Query& n = *Q_Nota_Entrada;
        h->chave = n.fieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).asString();
        h->sEspecie = n.fieldByName(QStringLiteral("ESPECIE")).asString();
        // Format 'f' without decimals writes the number in full; the default format would turn
        // 1234567 into 1.23457e+06.
        h->empresa = QString::number(Combo_Empresa->keyValue().toDouble(), 'f', 0);
    } else {
        // The button's lambda has just moved the query to its row, so the current record is the
        // clicked one.
        h->chave = Q_ImportaXML->fieldByName(QStringLiteral("CHAVE")).asString();
        // From the import tab the history is opened without its save button.
        ToolBarBand::setButtonVisible(h->B_Grava, false);
    }
    h->abre();
    ui::Dialogs::instance().showModal(h.get());
}

void TF_Nota_Entrada_Novo::b_Exporta_XmlClick(QObject*)
{
    // The window lives until Abre returns, then the local pointer destroys it.
    auto tela = std::make_unique<TF_Nota_Entrada_ExportarXml>(this);
    F_Nota_Entrada_ExportarXml = tela.get();
    tela->Abre();
}

// Strikes out the rows that are not authorised and colours the others by the first rule that fits,
// so the order of the tests matters. A red row has no event, no XML and no confirmed awareness;
// the colour then changes with the event and turns blue once the XML is there.
QVariant TF_Nota_Entrada_Novo::estiloImportacaoXml(int row, int, int role) const
{
    db::Query& q = *Q_ImportaXML;
    // The model may ask for a row the query no longer has, for example around a new search; an
    // empty answer leaves the default look.
    if (!q.active() || row >= q.recordCount())
        return {};
    const bool autorizada = texto(q, row, "SITUACAO").toUpper() == QLatin1String("AUTORIZADA");
    if (role == Qt::FontRole) {
        QFont f = grd_ImportacaoXml->font();
        f.setStrikeOut(!autorizada);
        return f;
    }
    // Font and text colour are the two roles answered here; the rest keep the model's values.
    if (role != Qt::ForegroundRole)
        return {};
    if (!autorizada)
        return QColor(Qt::black);
    const QString mde = texto(q, row, "MDE"), xml = texto(q, row, "XML"), cad = texto(q, row, "CADASTRADO"),
                  ev = texto(q, row, "EVENTO"), ciencia = texto(q, row, "CIENCIAOPERACAO_CONFIRMADA");
    const auto e = [](const QString& a, const char* b) { return a == S(b); };
    // Neither downloaded nor registered: the state shared by the first four rules.
    const bool novo = e(xml, "Não") && e(cad, "Não");
    if (e(mde, "Não") && novo && e(ciencia, "N"))
        return kPendente;
    if (e(mde, "Sim") && novo && (e(ev, "2") || e(ev, "CC")) && e(ciencia, "S"))
        return kManifestado;
    if (e(mde, "Sim/Confirmado") && novo && (e(ev, "1") || e(ev, "CO")) && e(ciencia, "S"))
        return kConfirmado;
    if (e(mde, "Sim") && novo && (e(ev, "3") || e(ev, "4") || e(ev, "DO") || e(ev, "OR")) && e(ciencia, "S"))
        return kNaoRealizada;
    // The event no longer matters here: event "2" with XML "Sim" and confirmed awareness is blue,
    // where with XML "Não" it was magenta.
    if ((e(mde, "Sim") || e(mde, "Sim/Confirmado")) && e(xml, "Sim") && e(cad, "Não") && e(ciencia, "S"))
        return kBaixado;
    // An event whose awareness is not confirmed still counts as pending, with or without the XML.
    if ((e(mde, "Sim") || e(mde, "Sim/Confirmado")) && e(ciencia, "N"))
        return kPendente;
    // What is left over, such as an XML present without any event.
    return QColor(Qt::black);
}

// Applies the same two tests as the loop that gathers the rows in b_importa_notaClick; if one
// changes, the other must, or the limits would be checked against a different set.
int TF_Nota_Entrada_Novo::selecionadosAutorizados() const
{
    db::Query& q = *Q_ImportaXML;
    int n = 0;
    for (int i = 0; q.active() && i < q.recordCount(); ++i)
        if (texto(q, i, "CHECK") == QLatin1String("1") && texto(q, i, "SITUACAO") == QLatin1String("AUTORIZADA"))
            ++n;
    return n;
}

// Makes entries from up to ten marked and authorised documents, one after the other. A document
// without XML or with a refusing event is logged and passed over, while a failure inside
// ImportaXmlChave ends the run.
void TF_Nota_Entrada_Novo::b_importa_notaClick(QObject*)
{
    const int n = selecionadosAutorizados();
    if (n == 0) {
        RegistraResultado(S("Nenhuma nota foi selecionada para gerar a entrada!"), Qt::red);
        return;
    }
    // Each accepted key opens a modal mapping screen of its own, so ten keys can mean ten screens
    // in a row.
    if (n > 10) {
        RegistraResultado(S("Não é permitido selecionar mais que 10 notas simultaneamente!"), Qt::red);
        return;
    }
    // Never someone else's pending work committed by the run.
    if (db::Session::defaultSession()->inTransaction()) {
        // The run can reach b_downloadClick, which commits the default session whenever a
        // transaction is open there.
        RegistraResultado(S("Grave ou cancele as alterações pendentes antes de gerar notas."), Qt::red);
        return;
    }
    redtResultado->clear();
    struct Linha {
        QString chave, xml, evento, documento, especie;
    };
    // The values are copied before the first screen opens, so the loop depends neither on the
    // query's cursor nor on its marks while the screens are shown.
    QList<Linha> linhas;
    db::Query& q = *Q_ImportaXML;
    for (int i = 0; i < q.recordCount(); ++i)
        if (texto(q, i, "CHECK") == QLatin1String("1") && texto(q, i, "SITUACAO") == QLatin1String("AUTORIZADA"))
            linhas << Linha{texto(q, i, "CHAVE"), texto(q, i, "XML"), texto(q, i, "EVENTO"), texto(q, i, "NNF"),
                            texto(q, i, "ESPECIE")};
    // Read once: all the keys of the run go to the same company.
    const QVariant empresa = Combo_Empresa->keyValue();
    for (const Linha& l : std::as_const(linhas)) {
        if (l.xml == S("Não")) {
            RegistraResultado(S("O XML está sendo baixado. É necessário aguardar o fim do download. Chave de acesso: ") +
                                  l.chave,
                              Qt::blue);
            // Starts the download, but this run does not import the key; the user searches again
            // and repeats the import once the XML is there.
            b_downloadClick(nullptr);
            RegistraResultado(S("XML não encontrado! Chave de acesso: ") + l.chave, Qt::red);
        } else if (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("DO"), QStringLiteral("OR"),
                               QStringLiteral("X")}
                       .contains(l.evento)) {
            // Codes "3", "DO", "4", "OR" and "X" say that the company does not accept the
            // operation, so no entry may come from them.
            RegistraResultado(S("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da "
                                "Operação\", \"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: ") +
                                  l.chave,
                              Qt::red);
        } else {
            // Of three keys, a failure on the second means that the third is not tried and the
            // search below does not run; the log keeps the reason.
            if (!ImportaXmlChave(empresa, l.chave, l.especie, l.documento))
                return;
            // Skips the "Não foi gerado Entrada" line, which belongs to the two refusing branches.
            continue;
        }
        RegistraResultado(S("Não foi gerado Entrada para a Chave de acesso: ") + l.chave, Qt::red);
    }
    // Searches again, so keys whose invoice was saved drop out through the select's NOT EXISTS.
    btnLocalizaClick(nullptr);
}

// Turns the reader's error text into an exception, so callers deal with one kind of failure. The
// namespace in the call is needed, because the method's own name hides the function.
QString TF_Nota_Entrada_Novo::VersaoXml(const QByteArray& xml, const QString& especie)
{
    const xml_import::VersaoLida v = xml_import::VersaoXml(xml, especie);
    if (!v.erro.isEmpty())
        throw Exception(v.erro);
    return v.versao;
}

// Builds and loads the mapping screen of a CT-e. False means the version was refused and already
// logged; a reading error leaves as an exception, which ImportaXmlChave catches.
bool TF_Nota_Entrada_Novo::PreparaImportacaoCTe(const QByteArray& xml, const QString& especie)
{
    const QString versao = VersaoXml(xml, especie);
    if (versao != QLatin1String("4.00") && versao != QLatin1String("3.00")) {
        RegistraResultado(S("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!"), Qt::red);
        return false;
    }
    // One mapping screen at a time: the previous one goes before the global takes the new one, and
    // deleting null does nothing.
    delete F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(this);
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->XMLDocument1.ativo = false;
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->XMLDocument1.texto = QString::fromUtf8(xml);
    // Needs the document's text in place, so it comes after the assignment above.
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->ExecutaWS(especie);
    return true;
}

// Goes from the stored XML to the mapping screen: version, loading and, for an NF-e, the
// duplicate, recipient and supplier checks. Each refusal logs a red line and returns false.
// Exceptions from reading and loading the XML become such lines too.
bool TF_Nota_Entrada_Novo::ImportaXmlChave(const QVariant& empresa, const QString& chaveLida, const QString& especie,
                                           const QString&)
{
    const QString chave = chaveLida.trimmed();
    const auto vermelho = [this](const QString& t) { RegistraResultado(t, Qt::red); };
    // The mapping screen of this key goes with it, whatever the outcome.
    const auto libera = qScopeGuard([] { delete F_Nota_Entrada_DE_PARA_Produtos_V3_Novo; });
    // Opened for the run's company, not the combo's, and left open: UF and CNPJ are read from it
    // further down.
    db::Query& p = *Q_ParametrosEDoc;
    p.close();
    p.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa.toDouble());
    p.open();
    codEmpresa = empresa;
    db::Params pc;
    pc.add(QStringLiteral("CHAVE")).setAsString(chave);
    // Should a key have several stored files, the one with the lowest id is used.
    const db::Result x = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG# 1753*/ X.ARQUIVO_XML FROM KORVA_FIS.MDE_XMLNFE X"
                       " WHERE X.CHAVE = CAST(:CHAVE AS varchar) ORDER BY X.ID_MDE_XMLNFE LIMIT 1"),
        pc);
    if (x.rows() == 0) {
        vermelho(S("Erro ao importar XML do CTe: Chave de Acesso: ") + chave + S(" não encontrada!"));
        return false;
    }
    // Back to bytes, since the version reader takes a QByteArray; the mapping screen decodes them
    // as UTF-8 again.
    const QByteArray xml = x.text(0, 0).toUtf8();
    const auto erro = [&](const QString& mensagem) {
        vermelho(S("Erro ao importar XML: ") + mensagem + S(" - Chave de Acesso: ") + chave);
    };
    const QString versaoRecusada =
        S("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: ") + chave;
    try {
        if (especie == QLatin1String("CTE") && !PreparaImportacaoCTe(xml, QStringLiteral("CTE")))
            return false;
    } catch (const std::exception&) {
        // current_exception is valid inside the handler, so the text has to be taken here.
        erro(ui::exceptionText(std::current_exception()));
        return false;
    }
    if (especie == QLatin1String("NFE")) {
        try {
            if (VersaoXml(xml, especie) != QLatin1String("4.00")) {
                vermelho(versaoRecusada);
                return false;
            }
            delete F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
            auto* t = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(this);
            F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = t;
            // Company, state and key are set before ExecutaWS for an NF-e; a CT-e gets its company
            // and key at the end of this method.
            t->CodigoEmpresa = empresa.toDouble();
            t->UfEmpresa = p.fieldByName(QStringLiteral("UF")).asString();
            t->nChaveAcesso = chave;
            t->XMLDocument1.ativo = false;
            t->XMLDocument1.texto = QString::fromUtf8(xml);
            t->ExecutaWS(QStringLiteral("NFE"));
        } catch (const std::exception&) {
            erro(ui::exceptionText(std::current_exception()));
            return false;
        }
        // Taken after ExecutaWS has run, because the checks below use the recipient's and issuer's
        // CNPJ held by the screen.
        TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& t = *F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
        db::Query& n = *Q_ConsultaNota;
        n.close();
        n.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa.toDouble());
        n.paramByName(QStringLiteral("CHAVE_ACESSO")).setAsString(chave);
        n.open();
        // The search hides registered keys, but an entry may have been saved since it ran.
        if (!n.isEmpty()) {
            vermelho(S("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: ") +
                     n.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString() + u'\r' + S("Data de Entrada: ") +
                     n.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime().date().toString(
                         QStringLiteral("dd/MM/yyyy")) +
                     u'\r' + S("Chave de Acesso: ") + chave);
            return false;
        }
        // The recipient must be the run's company.
        if (t.CNPJDestinatario != p.fieldByName(QStringLiteral("CNPJ")).asString()) {
            // A plain text comparison: both sides must have the same form, and the company's comes
            // through korva.so_numero.
            vermelho(S("CNPJ do Destinatário da Nota não confere com a Empresa selecionada. Chave de Acesso: ") +
                     chave);
            return false;
        }
        // The supplier is found through its entity's CNPJ. If 45 and 120 share one, 45 is taken,
        // by the ascending order and the limit of one.
        db::Params pf;
        pf.add(QStringLiteral("CNPJ")).setAsString(t.CNPJEmitente);
        const db::Result f = db::Session::defaultSession()->exec(
            QStringLiteral("SELECT /*PRG# 1753*/ F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, E.UF FROM KORVA_MAT.FORNECEDOR F"
                           " JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"
                           " WHERE E.CPF_CNPJ = CAST(:CNPJ AS varchar) ORDER BY F.CODIGO_FORNECEDOR LIMIT 1"),
            pf);
        if (f.rows() == 0) {
            vermelho(S("Fornecedor não cadastrado! Chave de Acesso: ") + chave);
            return false;
        }
        // Set for the NF-e alone; this method does not look up a CT-e's issuer.
        t.codigo_fornecedor = f.text(0, 0).toDouble();
    }
    QString versao;
    try {
        // A failure here leaves the version empty, which the test below refuses, so the exception
        // needs no message of its own.
        versao = VersaoXml(xml, especie);
    } catch (const std::exception&) {
    }
    // Both species have passed a version check by now. This gate stops any other species, for
    // which neither branch above built a screen.
    const bool aceita = (especie == QLatin1String("NFE") && versao == QLatin1String("4.00"))
                        || (especie == QLatin1String("CTE")
                            && (versao == QLatin1String("3.00") || versao == QLatin1String("4.00")));
    if (!aceita || !F_Nota_Entrada_DE_PARA_Produtos_V3_Novo) {
        vermelho(versaoRecusada);
        return false;
    }
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& t = *F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
    t.CodigoEmpresa = empresa.toDouble();
    t.nChaveAcesso = chave;
    t.nEspecie = especie;
    // Deletes the screen, so the reference t must not be used after this call.
    MostraMapeamento();
    // True means the screen was shown and closed; whether the user saved an invoice in it is not
    // asked.
    return true;
}

// Shows the screen held by the global and deletes it on closing. The guard in ImportaXmlChave then
// deletes through the global once more, so the global has to read null as soon as the screen is
// gone.
void TF_Nota_Entrada_Novo::MostraMapeamento()
{
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* t = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
    // The list's context must be handed over before the modal call, which returns when the user is
    // already done.
    t->contextoLista = contextoImportacao();
    // Adds the maximised flag and keeps the other window states.
    t->setWindowState(t->windowState() | Qt::WindowMaximized);
    ui::Dialogs::instance().showModal(t);
    delete t;
}

} // namespace korva
