// Voiding of NF-e and NFS-e number ranges through the document manager.
#include "edoc/actions/U_Inutilizacao_eDoc.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Manager.h"
#include "edoc/actions/U_Inutilizacao_Faixa.h"
#include "edoc/actions/U_eDoc_RetornoAcoes.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace korva {

namespace {

// The condition is never true, so opening it yields the fields and no row: an empty dataset for
// typing one new range.
const QString kSqlRegistro = QStringLiteral(R"sql(SELECT /*PRG# 8261*/ I.ID_INUTILIZACAO_NFE, I.SERIE, I.NUMERO_INICIAL,
       I.NUMERO_FINAL, I.DATA_CRIACAO, I.USUARIO_CRIACAO, I.MOTIVO, I.CODIGO_EMPRESA, I.NUMERO_PROTOCOLO,
       I.INDICADOR_OPERACAO
  FROM KORVA_MAT.INUTILIZACAO_NFE I
 WHERE 1 = 0)sql");

// Date and user are computed by the database at insert time, so values in the row's DATA_CRIACAO
// and USUARIO_CRIACAO are not used. The other columns bind to the row's fields by name.
const QString kSqlInsere = QStringLiteral(R"sql(INSERT INTO KORVA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE,
       NUMERO_INICIAL, NUMERO_FINAL, DATA_CRIACAO, USUARIO_CRIACAO, MOTIVO, CODIGO_EMPRESA, NUMERO_PROTOCOLO,
       INDICADOR_OPERACAO)
VALUES (:ID_INUTILIZACAO_NFE, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, korva.sysdate(), upper(session_user), :MOTIVO,
        :CODIGO_EMPRESA, :NUMERO_PROTOCOLO, :INDICADOR_OPERACAO))sql");

// With the parameter at 0 the OR is true for every row and all series are listed. With another
// value only ranges in the company's SERIE_NFSE remain, and none if that is null. The id orders
// ranges created at the same instant, newest first.
const QString kSqlLista = QStringLiteral(R"sql(SELECT /*PRG# 8262*/ I.ID_INUTILIZACAO_NFE, I.SERIE, I.NUMERO_INICIAL,
       I.NUMERO_FINAL, SUBSTR(I.MOTIVO, 1, 250) MOTIVO, I.DATA_CRIACAO, I.NUMERO_PROTOCOLO, I.USUARIO_CRIACAO,
       CASE I.INDICADOR_OPERACAO WHEN 0 THEN 'Entrada' WHEN 1 THEN 'Saída' END OPERACAO
  FROM KORVA_MAT.INUTILIZACAO_NFE I
 WHERE I.NUMERO_PROTOCOLO IS NOT NULL
   AND I.CODIGO_EMPRESA = :codigo_empresa
   AND (:nota_servico_eletronica::numeric = 0
        OR I.SERIE = (SELECT P.SERIE_NFSE FROM KORVA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = I.CODIGO_EMPRESA))
 ORDER BY I.DATA_CRIACAO DESC, I.ID_INUTILIZACAO_NFE DESC)sql");

// ANO is the two-digit year of the database clock, not of the workstation: 2031 gives 31. The
// inner join means a company needs a row in both tables, or nothing is returned.
const QString kSqlParametros = QStringLiteral(R"sql(SELECT /*PRG# 8263*/ P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA,
       P.EDOC_GRUPO, korva.segredo('EDOC_SENHA', P.CODIGO_EMPRESA) EDOC_SENHA,
       TO_NUMBER(TO_CHAR(korva.sysdate(), 'YY')) ANO, korva.so_numero(E.CGC) CNPJ
  FROM KORVA_NFE.PARAMETROS P
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)sql");

} // namespace

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(QWidget* parent)
    : TF_DetailGrid5(parent), m_manager(std::make_unique<ManagerEDoc>())
{
    setObjectName(QStringLiteral("F_Inutilizacao_eDoc"));
    setWindowTitle(QStringLiteral("Inutilização"));
    inutilizacao::preparaBarra(*this);

    Q_inutilizacaoEdoc = new db::Query(this);
    Q_inutilizacaoEdoc->setObjectName(QStringLiteral("Q_inutilizacaoEdoc"));
    Q_inutilizacaoEdoc->setSql(kSqlRegistro);
    // A posted row stays in memory until gravaAceita applies it, so nothing reaches the table
    // before the authority's answer has been read.
    Q_inutilizacaoEdoc->setCachedUpdates(true);
    Q_inutilizacaoEdoc->updateSql().insertSQL = {kSqlInsere};
    // Uses cmbOperacao, which is created further down. That works because the query is first
    // opened in FormShow, after the constructor has finished. Each new row takes a number from the
    // sequence, whether or not it is stored later.
    Q_inutilizacaoEdoc->onNewRecord = [this](db::Dataset& d) {
        d.fieldByName(QStringLiteral("ID_INUTILIZACAO_NFE"))
            .setAsFloat(ProximoSequencial(QStringLiteral("korva_mat.sq_inutilizacao_nfe")));
        d.fieldByName(QStringLiteral("INDICADOR_OPERACAO")).setAsInteger(cmbOperacao->currentIndex());
    };
    DS_inutilizacaoEdoc = new ui::DataSource(Q_inutilizacaoEdoc, this);
    Q_Inutilizacoes = new db::Query(this);
    Q_Inutilizacoes->setObjectName(QStringLiteral("Q_Inutilizacoes"));
    Q_Inutilizacoes->setSql(kSqlLista);
    DS_Inutilizacoes = new ui::DataSource(Q_Inutilizacoes, this);

    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    const auto edit = [&](int linha, int coluna, const char* nome, const QString& rotulo, const char* campo) {
        return inutilizacao::campo(*g, DS_inutilizacaoEdoc, linha, coluna, nome, rotulo, campo);
    };
    edtSerie = edit(0, 0, "edtSerie", QStringLiteral("Série"), "SERIE");
    edtFaixaInicial = edit(0, 2, "edtFaixaInicial", QStringLiteral("Faixa Inicial"), "NUMERO_INICIAL");
    edtFaixaFinal = edit(0, 4, "edtFaixaFinal", QStringLiteral("Faixa Final"), "NUMERO_FINAL");
    cmbOperacao = new QComboBox(corpo);
    cmbOperacao->setObjectName(QStringLiteral("cmbOperacao"));
    // The position in the list is the stored code: index 0 is Entrada and 1 is Saída, as the CASE
    // in kSqlLista reads them back. Reordering the items would change what is saved.
    cmbOperacao->addItems({QStringLiteral("0 - Entrada"), QStringLiteral("1 - Saída")});
    cmbOperacao->setCurrentIndex(1);
    cmbOperacao->installEventFilter(this);
    // The operation shown is the one stored, also when chosen after typing began.
    ui::on(cmbOperacao, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int indice) {
        db::Query& r = *Q_inutilizacaoEdoc;
        // Writes only to a row already being edited. Before typing starts there is none, and
        // onNewRecord picks up the index when the row is created.
        if (r.active() && (r.state() == db::DatasetState::Edit || r.state() == db::DatasetState::Insert))
            r.fieldByName(QStringLiteral("INDICADOR_OPERACAO")).setAsInteger(indice);
    });
    g->addWidget(new QLabel(QStringLiteral("Operação"), corpo), 0, 6);
    g->addWidget(cmbOperacao, 0, 7);
    edtMotivo = edit(1, 0, "edtMotivo", QStringLiteral("Motivo"), "MOTIVO");
    edtMotivo->setMaxLength(255);
    // The helper already put this edit in one cell; adding it again stretches it over columns 1 to
    // 7, up to the edge of the operation box above.
    g->addWidget(edtMotivo, 1, 1, 1, 7);
    mainLayout()->addWidget(corpo);

    grdInutilizacoes = new ui::DBGrid(this);
    grdInutilizacoes->setObjectName(QStringLiteral("grdInutilizacoes"));
    grdInutilizacoes->setDataSource(DS_Inutilizacoes);
    grdInutilizacoes->setReadOnly(true);
    // OPERACAO is appended here because the shared column set lacks it; kSqlLista supplies it as
    // text.
    grdInutilizacoes->setColumns(inutilizacao::colunas() << ui::Coluna("OPERACAO", "Operação"));
    mainLayout()->addWidget(grdInutilizacoes, 1);
    FirstTabField = edtSerie;
    resize(760, 420);
}

// Defaulted here rather than in the header, where ManagerEDoc is only declared: unique_ptr needs
// the complete type to delete it.
TF_Inutilizacao_eDoc::~TF_Inutilizacao_eDoc() = default;

// Returning true swallows the key event before the box sees it. Mouse events are not caught here
// and go on to the base class, so the list still opens with a click.
bool TF_Inutilizacao_eDoc::eventFilter(QObject* watched, QEvent* event)
{
    // The operation is chosen from the list only: typing is ignored.
    if (watched == cmbOperacao && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return true;
    return TF_DetailGrid5::eventFilter(watched, event);
}

// Only stores the value. The list takes it up at its next opening, so set it before the form is
// shown; a send reads it at the time to choose the service.
void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica)
{
    NotaServicoEletronica = pnota_servico_eletronica;
}

void TF_Inutilizacao_eDoc::setarProtocolo(const QString& texto)
{
    ProtocoloInutilizacao = texto;
}

void TF_Inutilizacao_eDoc::setarRetorno(const QString& texto)
{
    RetornoInutilizacao = texto;
}

// Closes first so the query runs again with the present company and type. Called when the form is
// shown and after each stored range.
void TF_Inutilizacao_eDoc::abreLista()
{
    Q_Inutilizacoes->close();
    Q_Inutilizacoes->paramByName(QStringLiteral("codigo_empresa")).setValue(EmpresaAtual());
    Q_Inutilizacoes->paramByName(QStringLiteral("nota_servico_eletronica")).setAsFloat(NotaServicoEletronica);
    Q_Inutilizacoes->open();
}

// As the query returns no rows, reopening it drops whatever was typed and leaves the edits blank
// for the next range.
void TF_Inutilizacao_eDoc::abreRegistro()
{
    Q_inutilizacaoEdoc->close();
    Q_inutilizacaoEdoc->open();
}

void TF_Inutilizacao_eDoc::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    abreLista();
    abreRegistro();
}

// The question comes before the checks, so a Yes can still end in a message about a missing field.
// The checks rely on confirma having run the edits' exits.
void TF_Inutilizacao_eDoc::B_GravaClick(QObject*)
{
    if (inutilizacao::confirma(*this))
        inutiliza();
}

void TF_Inutilizacao_eDoc::inutiliza()
{
    db::Query& r = *Q_inutilizacaoEdoc;
    // The order matters: the second check reads the fields of the row, and the first has made sure
    // there is one. Either failure returns with the typed values untouched.
    if (!inutilizacao::faixaPreenchida(r) || !inutilizacao::faixaEMotivoValidos(r, edtMotivo->text()))
        return;
    inutilizacao::enviaFaixa(
        r, [] { return EmpresaAtual(); }, *edtMotivo,
        [this](const QString& inicial, const QString& final_, const QString& motivo, const QString& serie,
               double empresa) { enviaInutilizacao(inicial, final_, motivo, serie, empresa); });
}

// Reads the company's settings, configures the manager, posts the range and hands the answer to
// the two checks. All of it runs inside avisaFalha, so a failure at any step is shown and skips
// the rest, including the storing.
void TF_Inutilizacao_eDoc::enviaInutilizacao(const QString& inicial, const QString& final_, const QString& motivo,
                                             const QString& serie, double empresa)
{
    inutilizacao::avisaFalha(*m_manager, [&] {
        // Read again for every send, so changed settings take effect without reopening the form.
        db::Query p;
        p.setSql(kSqlParametros);
        p.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
        p.open();
        const TConfiguracaoManager c = inutilizacao::configuracao(p);
        const int ano = p.fieldByName(QStringLiteral("ANO")).asInteger();
        // Must precede the post, which goes out through this manager. ServerURL is copied after it
        // for the same reason: it then reflects the settings just read.
        m_manager->configura(c);
        ServerURL = m_manager->ServerURL;
        // Any value other than 0 selects the NFS-e service, matching the test in kSqlLista.
        const QString caminho = NotaServicoEletronica != 0 ? QStringLiteral("/ManagerAPIWeb/nfse/inutiliza")
                                                           : QStringLiteral("/ManagerAPIWeb/nfe/inutiliza");
        const QString retorno = m_manager->post(caminho, {{QStringLiteral("Grupo"), c.grupo},
                                                          {QStringLiteral("CNPJ"), c.cnpj},
                                                          {QStringLiteral("Ano"), QString::number(ano)},
                                                          {QStringLiteral("Serie"), serie},
                                                          {QStringLiteral("NFIni"), inicial},
                                                          {QStringLiteral("NFFin"), final_},
                                                          {QStringLiteral("Justificativa"), motivo}});
        // Runs before the answer is read for a protocol: if it throws, nothing is stored and
        // avisaFalha shows the text.
        validaException(retorno);
        validaRetornoInutilizacao(retorno);
    });
}

void TF_Inutilizacao_eDoc::validaException(const QString& Retorno)
{
    validaExceptionInutilizacao(Retorno);
}

// If gravaAceita throws, the two reopenings are skipped. That keeps the typed row on screen, since
// abreRegistro would discard it.
void TF_Inutilizacao_eDoc::validaRetornoInutilizacao(const QString& Retorno)
{
    const TRetornoInutilizacao lido = lerRetornoInutilizacao(Retorno);
    // Kept on the form before the storing, so protocol and message remain readable there even if
    // the database write fails.
    setarProtocolo(lido.protocolo);
    setarRetorno(lido.mensagem);
    inutilizacao::gravaAceita(*Q_inutilizacaoEdoc, lido.protocolo, lido.mensagem);
    // Shows the new range at the top, as the list is ordered by creation date, newest first.
    abreLista();
    abreRegistro();
}

} // namespace korva
