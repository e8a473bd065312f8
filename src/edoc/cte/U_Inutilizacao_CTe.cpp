// Voiding of CT-e number ranges of a carrier entity through the document manager.
#include "edoc/cte/U_Inutilizacao_CTe.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Manager.h"
#include "edoc/U_eDoc_Tx2.h"
#include "edoc/actions/U_Inutilizacao_Faixa.h"
#include "edoc/actions/U_eDoc_RetornoAcoes.h"
#include "edoc/cte/U_eDoc_CTe_Retorno.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>

namespace korva {

namespace {

// The false condition makes this open empty: it only supplies the fields for the record typed on
// screen. NOME has no column in the table; it carries the emitter's name in memory, and kSqlInsere
// leaves it out.
const QString kSqlRegistro = QStringLiteral(R"sql(SELECT /*PRG# 8370*/ I.ID_CTE_INUTILIZACAO, I.SERIE, I.NUMERO_INICIAL,
       I.NUMERO_FINAL, I.DATA_CRIACAO, I.USUARIO_CRIACAO, I.MOTIVO, I.CODIGO_EMPRESA, I.NUMERO_PROTOCOLO,
       I.ID_ENTIDADE_EMIT, NULL::varchar NOME
  FROM KORVA_FIS.CTE_INUTILIZACAO I
 WHERE 1 = 0)sql");

// Creation date and user come from the database server and session, so values held in the record
// for those two fields are not used.
const QString kSqlInsere = QStringLiteral(R"sql(INSERT INTO KORVA_FIS.CTE_INUTILIZACAO (ID_CTE_INUTILIZACAO, SERIE,
       NUMERO_INICIAL, NUMERO_FINAL, DATA_CRIACAO, USUARIO_CRIACAO, MOTIVO, CODIGO_EMPRESA, NUMERO_PROTOCOLO,
       ID_ENTIDADE_EMIT)
VALUES (:ID_CTE_INUTILIZACAO, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, korva.sysdate(), upper(session_user), :MOTIVO,
        :CODIGO_EMPRESA, :NUMERO_PROTOCOLO, :ID_ENTIDADE_EMIT))sql");

// A null id_entidade matches no row, so the grid stays empty until an emitter is resolved. Rows
// without a protocol are not listed.
const QString kSqlLista = QStringLiteral(R"sql(SELECT /*PRG# 8371*/ I.ID_CTE_INUTILIZACAO, I.SERIE, I.NUMERO_INICIAL,
       I.NUMERO_FINAL, SUBSTR(I.MOTIVO, 1, 250) MOTIVO, I.DATA_CRIACAO, I.NUMERO_PROTOCOLO, I.USUARIO_CRIACAO
  FROM KORVA_FIS.CTE_INUTILIZACAO I
 WHERE I.NUMERO_PROTOCOLO IS NOT NULL
   AND I.ID_ENTIDADE_EMIT = :id_entidade
 ORDER BY I.DATA_CRIACAO DESC, I.ID_CTE_INUTILIZACAO DESC)sql");

// Company 3 shows as "(03) " followed by its legal name. Ordering by the second column therefore
// sorts by the padded code first.
const QString kSqlEmpresas = QStringLiteral(R"sql(SELECT /*PRG# 8372*/ E.CODIGO_EMPRESA,
       '(' || LPAD(E.CODIGO_EMPRESA::varchar, 2, '0') || ') ' || E.RAZAO_SOCIAL DESCRICAO
  FROM KORVA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS P)
 ORDER BY 2)sql");

// The carriers that generate CT-e.
const QString kCondicaoTransportadora = QStringLiteral(
    "EXISTS (SELECT 1 FROM KORVA_VEN.TRANSPORTADORA T WHERE T.ID_ENTIDADE = E.ID_ENTIDADE "
    "AND T.GERAR_CONHECIMENTO_TRANSPORTE = 1)");

// Finds the carrier entity that is the company itself, by comparing their tax numbers after both
// pass through korva.so_numero. Several entities may match; the caller reads the first row, the
// one with the lowest id. The shared condition names the alias E, so the entity table must keep
// it, and the condition must stay defined above this constant because both are initialised in
// order of definition.
const QString kSqlEmitentePadrao = QStringLiteral(R"sql(SELECT /*PRG# 8373*/ E.ID_ENTIDADE, E.CODIGO_ENTIDADE
  FROM KORVA_VEN.ENTIDADE E
  JOIN KORVA_FIS.EMPRESA EM ON korva.so_numero(EM.CGC) = korva.so_numero(E.CPF_CNPJ)
 WHERE EM.CODIGO_EMPRESA = :codigo_empresa
   AND )sql") + kCondicaoTransportadora + QStringLiteral("\n ORDER BY E.ID_ENTIDADE");

// The code is what the user types, while the record stores the id. If two carriers share a code,
// the lowest id is taken.
const QString kSqlPorCodigo = QStringLiteral(R"sql(SELECT /*PRG# 8374*/ E.ID_ENTIDADE, E.NOME
  FROM KORVA_VEN.ENTIDADE E
 WHERE E.CODIGO_ENTIDADE = :codigo
   AND )sql") + kCondicaoTransportadora + QStringLiteral("\n ORDER BY E.ID_ENTIDADE");

// The way back from id to code, for an emitter that arrives as an id, from the centre or from the
// search.
const QString kSqlCodigoDoId = QStringLiteral(
    "SELECT /*PRG# 8375*/ E.CODIGO_ENTIDADE FROM KORVA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = :id_entidade");

const QString kSqlBusca = QStringLiteral(R"sql(SELECT /*PRG# 8376*/ E.CODIGO_ENTIDADE "Emitente", E.NOME "Razão Social",
       E.ID_ENTIDADE
  FROM KORVA_VEN.ENTIDADE E
 WHERE )sql") + kCondicaoTransportadora + QStringLiteral("\n ORDER BY E.NOME");

// Sign-in data comes from the company, but the CNPJ comes from the chosen emitter, which may be a
// different entity. ANO is the server's two-digit year, for example 25 for 2025. A company without
// a parameter row gives no row at all, even when the emitter exists.
const QString kSqlParametros = QStringLiteral(R"sql(SELECT /*PRG# 8377*/ P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA,
       P.EDOC_GRUPO, korva.segredo('EDOC_SENHA', P.CODIGO_EMPRESA) EDOC_SENHA,
       TO_NUMBER(TO_CHAR(korva.sysdate(), 'YY')) ANO,
       (SELECT korva.so_numero(E.CPF_CNPJ) FROM KORVA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = :id_entidade) CNPJ
  FROM KORVA_NFE.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)sql");

const QString kQuebra = QStringLiteral("\r\n");

} // namespace

// Only builds the screen: no query is opened until FormShow. The emitter given by the centre is
// kept as an entity id, not as the code that the edit displays.
TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(QWidget* parent, double emitente)
    : TF_DetailGrid5(parent), m_manager(std::make_unique<ManagerEDoc>()), m_emitenteCentro(emitente)
{
    setObjectName(QStringLiteral("F_Inutilizacao_CTe"));
    setWindowTitle(QStringLiteral("Inutilização CTe"));
    inutilizacao::preparaBarra(*this);

    Q_inutilizacaoCTe = new db::Query(this);
    Q_inutilizacaoCTe->setObjectName(QStringLiteral("Q_inutilizacaoCTe"));
    Q_inutilizacaoCTe->setSql(kSqlRegistro);
    // Cached updates keep the typed range in memory instead of inserting it when it is posted;
    // kSqlInsere is the statement used once they are applied.
    Q_inutilizacaoCTe->setCachedUpdates(true);
    Q_inutilizacaoCTe->updateSql().insertSQL = {kSqlInsere};
    // Each append draws a sequence value, even when the range is never sent, so gaps in
    // ID_CTE_INUTILIZACAO are normal.
    Q_inutilizacaoCTe->onNewRecord = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("ID_CTE_INUTILIZACAO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("korva_fis.sq_cte_inutilizacao")));
    };
    DS_inutilizacaoCTe = new ui::DataSource(Q_inutilizacaoCTe, this);
    Q_Inutilizacoes = new db::Query(this);
    Q_Inutilizacoes->setObjectName(QStringLiteral("Q_Inutilizacoes"));
    Q_Inutilizacoes->setSql(kSqlLista);
    DS_Inutilizacoes = new ui::DataSource(Q_Inutilizacoes, this);
    Q_Empresas = new db::Query(this);
    Q_Empresas->setObjectName(QStringLiteral("Q_Empresas"));
    Q_Empresas->setSql(kSqlEmpresas);

    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    g->addWidget(new QLabel(QStringLiteral("Empresa"), corpo), 0, 0);
    cmbEmpresa = new QComboBox(corpo);
    cmbEmpresa->setObjectName(QStringLiteral("cmbEmpresa"));
    g->addWidget(cmbEmpresa, 0, 1, 1, 3);
    // activated fires for the user's choice only, so filling the combo and setting its index in
    // FormShow does not run this. The grid is refreshed first because setarEmitenteDefault()
    // returns early when the company has no matching carrier.
    ui::on(cmbEmpresa, qOverload<int>(&QComboBox::activated), this, [this](int) {
        atualizaGrid();
        setarEmitenteDefault();
    });
    g->addWidget(new QLabel(QStringLiteral("Emitente"), corpo), 1, 0);
    edtEmitente = new ui::Edit(corpo);
    edtEmitente->setObjectName(QStringLiteral("edtEmitente"));
    edtEmitente->setValidator(new QIntValidator(0, 999999999, edtEmitente));
    // Zero stands for no emitter: edtEmitenteExit() does not look it up, and
    // setarEmitenteDefault() may replace it with the company's default.
    edtEmitente->setText(QStringLiteral("0"));
    edtEmitente->onExit = [this](QObject* s) { edtEmitenteExit(s); };
    g->addWidget(edtEmitente, 1, 1);
    sbEmitente = new ui::SpeedButton(QStringLiteral("..."), corpo);
    sbEmitente->setObjectName(QStringLiteral("sbEmitente"));
    sbEmitente->setText(QStringLiteral("..."));
    ui::ligaTeclaBusca(edtEmitente, sbEmitente);
    ui::on(sbEmitente, &QAbstractButton::clicked, this, [this] { sbEmitenteClick(sbEmitente); });
    g->addWidget(sbEmitente, 1, 2);
    lblNomeEmitente = new QLabel(corpo);
    lblNomeEmitente->setObjectName(QStringLiteral("lblNomeEmitente"));
    g->addWidget(lblNomeEmitente, 1, 3, 1, 5);
    const auto edit = [&](int linha, int coluna, const char* nome, const QString& rotulo, const char* campo) {
        return inutilizacao::campo(*g, DS_inutilizacaoCTe, linha, coluna, nome, rotulo, campo);
    };
    edtSerie = edit(2, 0, "edtSerie", QStringLiteral("Série"), "SERIE");
    edtFaixaInicial = edit(2, 2, "edtFaixaInicial", QStringLiteral("Faixa Inicial"), "NUMERO_INICIAL");
    edtFaixaFinal = edit(2, 4, "edtFaixaFinal", QStringLiteral("Faixa Final"), "NUMERO_FINAL");
    edtMotivo = edit(3, 0, "edtMotivo", QStringLiteral("Motivo"), "MOTIVO");
    edtMotivo->setMaxLength(255);
    g->addWidget(edtMotivo, 3, 1, 1, 7);
    mainLayout()->addWidget(corpo);

    grdInutilizacoes = new ui::DBGrid(this);
    grdInutilizacoes->setObjectName(QStringLiteral("grdInutilizacoes"));
    grdInutilizacoes->setDataSource(DS_Inutilizacoes);
    grdInutilizacoes->setReadOnly(true);
    grdInutilizacoes->setColumns(inutilizacao::colunas());
    mainLayout()->addWidget(grdInutilizacoes, 1);
    FirstTabField = edtSerie;
    resize(760, 440);
}

TF_Inutilizacao_CTe::~TF_Inutilizacao_CTe() = default;

void TF_Inutilizacao_CTe::setarProtocolo(const QString& texto)
{
    ProtocoloInutilizacaoCTe = texto;
}

void TF_Inutilizacao_CTe::setarRetorno(const QString& texto)
{
    RetornoInutilizacaoCTe = texto;
}

// Null when no company is selected, which happens when the current company is not among the
// permitted ones: findData then gives -1. Queries bound to that null find nothing.
QVariant TF_Inutilizacao_CTe::empresaEscolhida() const
{
    return cmbEmpresa->currentIndex() < 0 ? QVariant() : cmbEmpresa->currentData();
}

// Starts a blank range but keeps the emitter and its name, so several ranges of one carrier can be
// voided in a row without choosing it again.
void TF_Inutilizacao_CTe::novoRegistro()
{
    db::Query& r = *Q_inutilizacaoCTe;
    // Both values must be read before the close, which discards the current record. On the first
    // call the query is not active yet, so they stay null.
    const QVariant emitente = r.active() && !r.isEmpty() ? r.fieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).value()
                                                         : QVariant();
    const QVariant nome = r.active() && !r.isEmpty() ? r.fieldByName(QStringLiteral("NOME")).value() : QVariant();
    r.close();
    r.open();
    r.append();
    r.fieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).setValue(emitente);
    r.fieldByName(QStringLiteral("NOME")).setValue(nome);
}

void TF_Inutilizacao_CTe::atualizaGrid()
{
    db::Query& r = *Q_inutilizacaoCTe;
    Q_Inutilizacoes->close();
    // The filter is the emitter held in the record, not the text of the edit, so the record has to
    // be updated before this runs.
    Q_Inutilizacoes->paramByName(QStringLiteral("id_entidade"))
        .setValue(r.active() && !r.isEmpty() ? r.fieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).value() : QVariant());
    Q_Inutilizacoes->open();
}

// The order matters: the companies are loaded before one is selected, and the record is appended
// before the grid and the emitter steps, which read or edit it.
void TF_Inutilizacao_CTe::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    Q_Empresas->close();
    Q_Empresas->open();
    cmbEmpresa->clear();
    for (Q_Empresas->first(); !Q_Empresas->eof(); Q_Empresas->next())
        cmbEmpresa->addItem(Q_Empresas->fieldByName(QStringLiteral("DESCRICAO")).asString(),
                            Q_Empresas->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    cmbEmpresa->setCurrentIndex(cmbEmpresa->findData(EmpresaAtual()));
    novoRegistro();
    atualizaGrid();
    // An emitter given by the centre takes precedence over the company's default. This path does
    // not call setarEmitenteDefault(), so it does not set EmitentePadrao.
    if (m_emitenteCentro > 0) {
        db::Query q;
        q.setSql(kSqlCodigoDoId);
        q.paramByName(QStringLiteral("id_entidade")).setAsFloat(m_emitenteCentro);
        q.open();
        edtEmitente->setText(q.isEmpty() ? QStringLiteral("0") : q.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString());
        // Setting the text from code does not count as leaving the edit, so the lookup is called
        // by hand to fill the record, the name and the grid.
        edtEmitenteExit(edtEmitente);
        edtSerie->setFocus();
    } else {
        setarEmitenteDefault();
    }
}

void TF_Inutilizacao_CTe::setarEmitenteDefault()
{
    // Reset before the search, so a company without a matching carrier leaves 0 here;
    // enviaInutilizacao() tests for that value.
    EmitentePadrao = 0;
    db::Query q;
    q.setSql(kSqlEmitentePadrao);
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(empresaEscolhida());
    q.open();
    if (q.isEmpty())
        return;
    EmitentePadrao = q.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
    db::Query& r = *Q_inutilizacaoCTe;
    r.edit();
    r.fieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).setAsFloat(EmitentePadrao);
    // The edit works with the entity's code: the default shows by its code.
    if (edtEmitente->text().toLongLong() == 0)
        edtEmitente->setText(q.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString());
    // The code in the edit has the last word. With 0 in it, the default's code was just written
    // and the default is looked up. With 57 already typed, the record goes back to the carrier of
    // code 57, while EmitentePadrao still holds the company's default.
    edtEmitenteExit(edtEmitente);
}

// On false, id and nome are left as they were, so the caller must give them their starting values.
bool TF_Inutilizacao_CTe::transportadoraPorCodigo(double codigo, double& id, QString& nome) const
{
    db::Query q;
    q.setSql(kSqlPorCodigo);
    q.paramByName(QStringLiteral("codigo")).setAsFloat(codigo);
    q.open();
    if (q.isEmpty())
        return false;
    id = q.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
    nome = q.fieldByName(QStringLiteral("NOME")).asString();
    return true;
}

// Turns the typed code into the record's emitter. A code that belongs to no carrier generating
// CT-e blanks the name and sets both fields to null, which empties the grid and later stops
// inutiliza(). It needs an open record, which novoRegistro() provides.
void TF_Inutilizacao_CTe::edtEmitenteExit(QObject*)
{
    const double codigo = edtEmitente->text().toDouble();
    double id = 0;
    QString nome;
    const bool achou = codigo != 0 && transportadoraPorCodigo(codigo, id, nome);
    if (codigo != 0)
        lblNomeEmitente->setText(nome);
    db::Query& r = *Q_inutilizacaoCTe;
    r.edit();
    r.fieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).setValue(achou ? QVariant(id) : QVariant());
    r.fieldByName(QStringLiteral("NOME")).setValue(achou ? QVariant(nome) : QVariant());
    atualizaGrid();
}

void TF_Inutilizacao_CTe::sbEmitenteClick(QObject*)
{
    edtEmitente->setFocus();
    // The value returned is used as an entity id, so it still has to be turned into a code for the
    // edit. Closing the search without a choice changes nothing.
    const QVariant escolhido = F_PesquisaGlobal5->Open(kSqlBusca, 3, 2, 3, pgWordSearch);
    if (escolhido.isNull() || !escolhido.isValid())
        return;
    db::Query q;
    q.setSql(kSqlCodigoDoId);
    q.paramByName(QStringLiteral("id_entidade")).setValue(escolhido);
    q.open();
    if (q.isEmpty())
        return;
    edtEmitente->setText(q.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString());
    // The same lookup as for a typed code, so a searched carrier passes the same test and
    // refreshes the same fields.
    edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::B_GravaClick(QObject*)
{
    if (inutilizacao::confirma(*this))
        inutiliza();
}

// The checks run from the range to the emitter and then to the range's values and reason. Any one
// that fails returns before anything is sent and leaves the record on screen to be corrected.
void TF_Inutilizacao_CTe::inutiliza()
{
    db::Query& r = *Q_inutilizacaoCTe;
    if (!inutilizacao::faixaPreenchida(r))
        return;
    // edtEmitenteExit() leaves this field null for an unknown code, and that case stops here with
    // its own message.
    if (r.fieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).asFloat() <= 0) {
        ui::Dialogs::instance().error(QStringLiteral("O Emitente deve ser preenchido!"));
        return;
    }
    if (!inutilizacao::faixaEMotivoValidos(r, edtMotivo->text()))
        return;
    // The company is passed as a function, so the combo is read when enviaFaixa() asks for it and
    // not at this point. The second function receives the values to send.
    inutilizacao::enviaFaixa(
        r, [this] { return empresaEscolhida(); }, *edtMotivo,
        [this](const QString& inicial, const QString& final_, const QString& motivo, const QString& serie,
               double empresa) { enviaInutilizacao(inicial, final_, motivo, serie, empresa); });
}

// Reads the sign-in parameters, configures the manager, posts the range and handles the reply. The
// record is stored only after the reply has passed both checks, so a refusal leaves no row.
void TF_Inutilizacao_CTe::enviaInutilizacao(const QString& inicial, const QString& final_, const QString& motivo,
                                            const QString& serie, double empresa)
{
    db::Query p;
    p.setSql(kSqlParametros);
    p.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
    p.paramByName(QStringLiteral("id_entidade")).setValue(Q_inutilizacaoCTe->fieldByName(QStringLiteral("ID_ENTIDADE_EMIT")).value());
    p.open();
    if (p.isEmpty()) {
        ui::Dialogs::instance().error(QStringLiteral("Parâmetros não cadastrados para empresa ") +
                                      QString::number(qint64(empresa)) + QStringLiteral("! Por Favor verifique!"));
        ui::Abort();
    }
    // The function captures p and the arguments by reference, so it must run before this method
    // returns.
    inutilizacao::avisaFalha(*m_manager, [&] {
        const TConfiguracaoManager c = inutilizacao::configuracao(p);
        m_manager->configura(c);
        ServerURL = m_manager->ServerURL;
        // This one list feeds both the form values and the text lines below, which keeps the two
        // in the same order with the same contents.
        const QList<QPair<QString, QString>> campos = {
            {QStringLiteral("Ano"), QString::number(p.fieldByName(QStringLiteral("ANO")).asInteger())},
            {QStringLiteral("cnpj"), c.cnpj},
            {QStringLiteral("Serie"), serie},
            {QStringLiteral("CTIni"), inicial},
            {QStringLiteral("CTFin"), final_},
            {QStringLiteral("Justificativa"), motivo}};
        QStringList linhas;
        for (const auto& [nome, v] : campos)
            linhas.append(LinhaTx2(nome, v));
        QList<QPair<QString, QString>> formulario = campos;
        // The six lines once more as one encoded text: as a form value it
        // travels encoded twice, as the manager reads it.
        formulario.append({QStringLiteral("arquivo"),
                           QString::fromLatin1(ManagerEDoc::CodificaURL(linhas.join(kQuebra)))});
        // With no default carrier set, the record is stored without a company. This comes after
        // the company has served to find the parameters and before gravaAceita() receives the
        // record.
        if (EmitentePadrao == 0)
            Q_inutilizacaoCTe->fieldByName(QStringLiteral("CODIGO_EMPRESA")).clear();
        const QString retorno = m_manager->post(QStringLiteral("/ManagerAPIWeb/cte/inutiliza"), formulario);
        // This check raises on a refusal, so the next call reads accepted replies only.
        validaException(retorno);
        validaRetornoInutilizacao(retorno);
    });
}

// For "EXCEPTION,12,Serie invalida" the two cuts leave "Serie invalida", and that is the text
// raised. An accepted reply passes through without effect.
void TF_Inutilizacao_CTe::validaException(const QString& Retorno)
{
    validaExceptionInutilizacao(Retorno);
}

// Reads the protocol and message from the accepted reply, stores them with the record, and then
// prepares the screen for another range.
void TF_Inutilizacao_CTe::validaRetornoInutilizacao(const QString& Retorno)
{
    const TRetornoInutilizacaoCTe lido = LerRetornoInutilizacaoCTe(Retorno);
    // An acceptance without its protocol cannot be stored as voided.
    if (lido.protocolo.isEmpty())
        throw Exception(QStringLiteral("Retorno sem protocolo de inutilização: ") + Retorno.trimmed());
    setarProtocolo(lido.protocolo);
    setarRetorno(lido.mensagem);
    inutilizacao::gravaAceita(*Q_inutilizacaoCTe, lido.protocolo, lido.mensagem);
    // Must follow gravaAceita(), because it closes the record just stored. The emitter is carried
    // over, so the refreshed grid is still the list of the same carrier.
    novoRegistro();
    atualizaGrid();
}

} // namespace korva
