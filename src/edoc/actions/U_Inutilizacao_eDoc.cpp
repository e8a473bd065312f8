// Voiding of NF-e and NFS-e number ranges through the document manager.
#include "edoc/actions/U_Inutilizacao_eDoc.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Manager.h"
#include "edoc/actions/U_eDoc_RetornoAcoes.h"
#include "framework/ToolBarBand.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace korva {

namespace {

const QString kSqlRegistro = QStringLiteral(R"sql(SELECT /*PRG# 8261*/ I.ID_INUTILIZACAO_NFE, I.SERIE, I.NUMERO_INICIAL,
       I.NUMERO_FINAL, I.DATA_CRIACAO, I.USUARIO_CRIACAO, I.MOTIVO, I.CODIGO_EMPRESA, I.NUMERO_PROTOCOLO,
       I.INDICADOR_OPERACAO
  FROM KORVA_MAT.INUTILIZACAO_NFE I
 WHERE 1 = 0)sql");

const QString kSqlInsere = QStringLiteral(R"sql(INSERT INTO KORVA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE,
       NUMERO_INICIAL, NUMERO_FINAL, DATA_CRIACAO, USUARIO_CRIACAO, MOTIVO, CODIGO_EMPRESA, NUMERO_PROTOCOLO,
       INDICADOR_OPERACAO)
VALUES (:ID_INUTILIZACAO_NFE, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, korva.sysdate(), upper(session_user), :MOTIVO,
        :CODIGO_EMPRESA, :NUMERO_PROTOCOLO, :INDICADOR_OPERACAO))sql");

const QString kSqlLista = QStringLiteral(R"sql(SELECT /*PRG# 8262*/ I.ID_INUTILIZACAO_NFE, I.SERIE, I.NUMERO_INICIAL,
       I.NUMERO_FINAL, SUBSTR(I.MOTIVO, 1, 250) MOTIVO, I.DATA_CRIACAO, I.NUMERO_PROTOCOLO, I.USUARIO_CRIACAO,
       CASE I.INDICADOR_OPERACAO WHEN 0 THEN 'Entrada' WHEN 1 THEN 'Saída' END OPERACAO
  FROM KORVA_MAT.INUTILIZACAO_NFE I
 WHERE I.NUMERO_PROTOCOLO IS NOT NULL
   AND I.CODIGO_EMPRESA = :codigo_empresa
   AND (:nota_servico_eletronica::numeric = 0
        OR I.SERIE = (SELECT P.SERIE_NFSE FROM KORVA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = I.CODIGO_EMPRESA))
 ORDER BY I.DATA_CRIACAO DESC, I.ID_INUTILIZACAO_NFE DESC)sql");

const QString kSqlParametros = QStringLiteral(R"sql(SELECT /*PRG# 8263*/ P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA,
       P.EDOC_GRUPO, korva.segredo('EDOC_SENHA', P.CODIGO_EMPRESA) EDOC_SENHA,
       TO_NUMBER(TO_CHAR(korva.sysdate(), 'YY')) ANO, korva.so_numero(E.CGC) CNPJ
  FROM KORVA_NFE.PARAMETROS P
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = :codigo_empresa)sql");

const QString kQuebra = QStringLiteral("\r\n");

} // namespace

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(QWidget* parent)
    : TF_DetailGrid5(parent), m_manager(std::make_unique<ManagerEDoc>())
{
    setObjectName(QStringLiteral("F_Inutilizacao_eDoc"));
    setWindowTitle(QStringLiteral("Inutilização"));
    ToolBarBand::setButtonVisible(B_Novo, false);
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    B_Grava->setText(QStringLiteral("&Inutilizar"));
    B_Grava->setToolTip(QStringLiteral("Inutiliza faixa de numeração"));

    Q_inutilizacaoEdoc = new db::Query(this);
    Q_inutilizacaoEdoc->setObjectName(QStringLiteral("Q_inutilizacaoEdoc"));
    Q_inutilizacaoEdoc->setSql(kSqlRegistro);
    Q_inutilizacaoEdoc->setCachedUpdates(true);
    Q_inutilizacaoEdoc->updateSql().insertSQL = {kSqlInsere};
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
        auto* e = new ui::DBEdit(corpo);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(DS_inutilizacaoEdoc);
        e->setDataField(QLatin1String(campo));
        g->addWidget(new QLabel(rotulo, corpo), linha, coluna);
        g->addWidget(e, linha, coluna + 1);
        return e;
    };
    edtSerie = edit(0, 0, "edtSerie", QStringLiteral("Série"), "SERIE");
    edtFaixaInicial = edit(0, 2, "edtFaixaInicial", QStringLiteral("Faixa Inicial"), "NUMERO_INICIAL");
    edtFaixaFinal = edit(0, 4, "edtFaixaFinal", QStringLiteral("Faixa Final"), "NUMERO_FINAL");
    cmbOperacao = new QComboBox(corpo);
    cmbOperacao->setObjectName(QStringLiteral("cmbOperacao"));
    cmbOperacao->addItems({QStringLiteral("0 - Entrada"), QStringLiteral("1 - Saída")});
    cmbOperacao->setCurrentIndex(1);
    cmbOperacao->installEventFilter(this);
    // The operation shown is the one stored, also when chosen after typing began.
    ui::on(cmbOperacao, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int indice) {
        db::Query& r = *Q_inutilizacaoEdoc;
        if (r.active() && (r.state() == db::DatasetState::Edit || r.state() == db::DatasetState::Insert))
            r.fieldByName(QStringLiteral("INDICADOR_OPERACAO")).setAsInteger(indice);
    });
    g->addWidget(new QLabel(QStringLiteral("Operação"), corpo), 0, 6);
    g->addWidget(cmbOperacao, 0, 7);
    edtMotivo = edit(1, 0, "edtMotivo", QStringLiteral("Motivo"), "MOTIVO");
    edtMotivo->setMaxLength(255);
    g->addWidget(edtMotivo, 1, 1, 1, 7);
    mainLayout()->addWidget(corpo);

    grdInutilizacoes = new ui::DBGrid(this);
    grdInutilizacoes->setObjectName(QStringLiteral("grdInutilizacoes"));
    grdInutilizacoes->setDataSource(DS_Inutilizacoes);
    grdInutilizacoes->setReadOnly(true);
    grdInutilizacoes->setColumns({ui::Coluna("SERIE", "Série"), ui::Coluna("NUMERO_INICIAL", "Faixa Inicial"),
                                  ui::Coluna("NUMERO_FINAL", "Faixa Final"), ui::Coluna("MOTIVO", "Motivo"),
                                  ui::Coluna("DATA_CRIACAO", "Data"), ui::Coluna("NUMERO_PROTOCOLO", "Protocolo"),
                                  ui::Coluna("USUARIO_CRIACAO", "Usuário"), ui::Coluna("OPERACAO", "Operação")});
    mainLayout()->addWidget(grdInutilizacoes, 1);
    FirstTabField = edtSerie;
    resize(760, 420);
}

TF_Inutilizacao_eDoc::~TF_Inutilizacao_eDoc() = default;

bool TF_Inutilizacao_eDoc::eventFilter(QObject* watched, QEvent* event)
{
    // The operation is chosen from the list only: typing is ignored.
    if (watched == cmbOperacao && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return true;
    return TF_DetailGrid5::eventFilter(watched, event);
}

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

void TF_Inutilizacao_eDoc::abreLista()
{
    Q_Inutilizacoes->close();
    Q_Inutilizacoes->paramByName(QStringLiteral("codigo_empresa")).setValue(EmpresaAtual());
    Q_Inutilizacoes->paramByName(QStringLiteral("nota_servico_eletronica")).setAsFloat(NotaServicoEletronica);
    Q_Inutilizacoes->open();
}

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

void TF_Inutilizacao_eDoc::B_GravaClick(QObject*)
{
    ExecutaOnExit();
    if (ui::Dialogs::instance().question(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?")))
        inutiliza();
}

void TF_Inutilizacao_eDoc::inutiliza()
{
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Query& r = *Q_inutilizacaoEdoc;
    const auto vazio = [&r](const char* campo) {
        return r.isEmpty() || r.fieldByName(QLatin1String(campo)).asString().trimmed().isEmpty();
    };
    if (vazio("NUMERO_INICIAL")) {
        d.error(QStringLiteral("O Campo faixa inicial deve ser preenchido!"));
        return;
    }
    if (vazio("NUMERO_FINAL")) {
        d.error(QStringLiteral("O Campo faixa final deve ser preenchido!"));
        return;
    }
    if (vazio("SERIE")) {
        d.error(QStringLiteral("O Campo Série deve ser preenchido!"));
        return;
    }
    if (r.fieldByName(QStringLiteral("NUMERO_INICIAL")).asFloat() > r.fieldByName(QStringLiteral("NUMERO_FINAL")).asFloat()) {
        d.warning(QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"));
        return;
    }
    if (edtMotivo->text().size() < 15) {
        d.error(QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"));
        return;
    }
    try {
        const QVariant empresa = EmpresaAtual();
        r.edit();
        r.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
        enviaInutilizacao(r.fieldByName(QStringLiteral("NUMERO_INICIAL")).asString(),
                          r.fieldByName(QStringLiteral("NUMERO_FINAL")).asString(), edtMotivo->text(),
                          r.fieldByName(QStringLiteral("SERIE")).asString(), empresa.toDouble());
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        throw Exception(QStringLiteral("Problemas ao Inutilizar numeração!") + kQuebra +
                        ui::exceptionText(std::current_exception()));
    }
}

void TF_Inutilizacao_eDoc::enviaInutilizacao(const QString& inicial, const QString& final_, const QString& motivo,
                                             const QString& serie, double empresa)
{
    try {
        db::Query p;
        p.setSql(kSqlParametros);
        p.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
        p.open();
        const auto valor = [&p](const char* campo) { return p.fieldByName(QLatin1String(campo)).asString(); };
        TConfiguracaoManager c;
        c.usuario = valor("EDOC_USUARIO");
        c.host = valor("EDOC_HOST");
        c.porta = valor("EDOC_PORTA");
        c.grupo = valor("EDOC_GRUPO");
        c.senha = valor("EDOC_SENHA");
        c.cnpj = valor("CNPJ");
        const int ano = p.fieldByName(QStringLiteral("ANO")).asInteger();
        m_manager->configura(c);
        ServerURL = m_manager->ServerURL;
        const QString caminho = NotaServicoEletronica != 0 ? QStringLiteral("/ManagerAPIWeb/nfse/inutiliza")
                                                           : QStringLiteral("/ManagerAPIWeb/nfe/inutiliza");
        const QString retorno = m_manager->post(caminho, {{QStringLiteral("Grupo"), c.grupo},
                                                          {QStringLiteral("CNPJ"), c.cnpj},
                                                          {QStringLiteral("Ano"), QString::number(ano)},
                                                          {QStringLiteral("Serie"), serie},
                                                          {QStringLiteral("NFIni"), inicial},
                                                          {QStringLiteral("NFFin"), final_},
                                                          {QStringLiteral("Justificativa"), motivo}});
        validaException(retorno);
        validaRetornoInutilizacao(retorno);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        ui::Dialogs::instance().error(QStringLiteral("Problemas ao inutilizar faixa de numeração!") + kQuebra +
                                      m_manager->mascara(ui::exceptionText(std::current_exception())));
    }
}

void TF_Inutilizacao_eDoc::validaException(const QString& Retorno)
{
    validaExceptionInutilizacao(Retorno);
}

void TF_Inutilizacao_eDoc::validaRetornoInutilizacao(const QString& Retorno)
{
    const TRetornoInutilizacao lido = lerRetornoInutilizacao(Retorno);
    setarProtocolo(lido.protocolo);
    setarRetorno(lido.mensagem);
    db::Query& r = *Q_inutilizacaoEdoc;
    r.edit();
    r.fieldByName(QStringLiteral("NUMERO_PROTOCOLO")).setAsString(lido.protocolo);
    r.post();
    db::Session& s = r.session() ? *r.session() : *db::Session::defaultSession();
    try {
        s.transact([&] { r.applyUpdates(); });
    } catch (...) {
        // The row stays as typed for another try.
        r.edit();
        throw;
    }
    r.commitUpdates();
    ui::Dialogs::instance().information(lido.mensagem);
    abreLista();
    abreRegistro();
}

} // namespace korva
