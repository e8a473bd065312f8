/*
 * Converts the work rows of a settlement into new titles for the same total. The conversion dialog
 * shows the origin rows of the calling screen beside a destination list that starts empty; its
 * insert handlers fill in a new title and the detail dialog edits and writes it to TITULO_RECEBER
 * at once. OK compares the two totals and then has GravaConversao record which titles went in and
 * which came out; Cancel deletes the new titles again. Both dialogs share one destination query,
 * and the calling screen's devolucao flag decides whether a write may handle its own transaction.
 */
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Conversao.h"

#include "banking/U_RRelatorioNotaPromissoria.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "finance/titulo_receber/liquidacao/ApoioRecebimento.h"
#include "finance/titulo_receber/liquidacao/TravaTitulos.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace korva {

// These pointers do not own the dialogs; the destructors reset them. The one to the detail dialog
// is also the route by which the destination query's beforePost reaches ConfereAntesDeGravar, so
// while it is null a post goes through unchecked.
TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe = nullptr;
TF_Recebimento_Titulo_Conversao* F_Recebimento_Titulo_Conversao = nullptr;

namespace {

using titulo_receber::sessao;

const QString kDadosInvalidos = QStringLiteral("Dados inválidos ! Processo Cancelado.");
const QString kDiferentes = QStringLiteral(
    "Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\rProcessamento Cancelado.");
// The next two texts report the same refusal. ConfereAntesDeGravar takes this one when
// plano_contas_unificado is not 0, in line with the caption FormShow gives the field.
const QString kGrupoConta =
    QStringLiteral("A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !");
const QString kGrupoEmpenho =
    QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
// Shown only with plano_contas_unificado equal to 1, when the group is accepted but the account
// fails the company check.
const QString kContaInvalida = QStringLiteral(
    "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
    "configurá-la no cadastro de Plano de Contas! ");

// The columns of a new title the list writes.
const QString kColunas = QStringLiteral(
    "SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPENHO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL,"
    " DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO,"
    " ORIGEM, CODIGO_REPRESENTANTE, CODIGO_EMPRESA, NUMERO_TITULO_BANCO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA_ORIGEM,"
    " CODIGO_INDICE, CODIGO_BANCO, JUROS, JUROS_BANCO, JUROS_CHEQUE, JUROS_DINHEIRO, OBSERVACAO, SITUACAO,"
    " CODIGO_EMPRESA_LOCAL, ID_ESPECIE_COBRANCA");

// Opened on key -1: the list holds only the titles this dialog makes.
const QString kSqlDestino = QStringLiteral(
    "SELECT /*PRG# 8003*/ T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_EMPENHO, T.CODIGO_CLIENTE, T.DATA_EMISSAO,"
    " T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.VALOR, T.NUMERO_TITULO, T.MULTA, T.MORA_DIARIA, T.DESCONTO,"
    " T.DATA_DESCONTO, T.SEQUENCIAL_ESPECIE_TITULO, T.ORIGEM, T.CODIGO_REPRESENTANTE, T.CODIGO_EMPRESA,"
    " T.NUMERO_TITULO_BANCO, T.ABATIMENTO, T.DESPESAS, T.CODIGO_EMPRESA_ORIGEM, T.CODIGO_INDICE, T.CODIGO_BANCO,"
    " T.JUROS, T.JUROS_BANCO, T.JUROS_CHEQUE, T.JUROS_DINHEIRO, T.OBSERVACAO, T.SITUACAO, T.CODIGO_EMPRESA_LOCAL,"
    " T.ID_ESPECIE_COBRANCA, ES.CODIGO_ESPECIE, ES.DESCRICAO DESCRICAO_ESPECIE_TITULO, I.DESCRICAO DESCRICAO_INDICE,"
    " EM.DESCRICAO DESCRICAO_EMPENHO, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"
    " EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"
    " SUBSTR(KORVA_FIN.DESCRICAO_REPRESENTANTE(NVL(T.CODIGO_REPRESENTANTE, 0)), 1, 40) RAZAO_SOCIAL_REPRESENTANTE"
    "  FROM KORVA_FIN.TITULO_RECEBER T"
    "  JOIN KORVA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
    "  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"
    "  JOIN KORVA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO"
    "  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA_ORIGEM"
    "  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
    "  LEFT JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = -1");

// The name comes first and the code second, so callers of pesquisa ask for result column 2.
// PERMISSAO_EMPRESA = 1 limits the choice to companies the function accepts; a code typed into the
// field does not pass through this filter.
const QString kSqlEmpresas = QStringLiteral(
    "SELECT /*PRG# 8004*/ E.RAZAO_SOCIAL \"Empresa\", E.CODIGO_EMPRESA \"Código\" FROM KORVA_FIS.EMPRESA E"
    " WHERE UPPER(E.RAZAO_SOCIAL) LIKE :wordsearch AND KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1");

// B_OKClick compares totals through this text as well, so the mask also sets the precision of that
// comparison: 1000.004 and 1000 both give two decimals and count as equal.
QString formata(double v) { return db::formatFloat(QStringLiteral(",##0.00"), v); }

// Adds one column over the rows of the query, reading by row index instead of stepping through the
// dataset. A closed query gives 0, which lets callers ask for a total before the list is open.
double soma(db::Query& q, const char* campo)
{
    double s = 0;
    if (!q.active())
        return 0;
    // The sum of the stored cents, never of their binary values.
    qint64 centavos = 0;
    // With 0.10 and 0.20 the loop adds 10 and 20 and the result is 30 / 100 = 0.30, while adding
    // the doubles themselves would give 0.30000000000000004.
    for (int i = 0; i < q.recordCount(); ++i)
        centavos += EmCentavos(q.fieldByName(QString::fromLatin1(campo)).valueAt(i).toDouble());
    s = double(centavos) / 100;
    return s;
}

// Builds the parameter list for statements with a single named parameter; the name goes in without
// the colon.
db::Params parametro(const char* nome, const QVariant& valor)
{
    db::Params p;
    p.add(QString::fromLatin1(nome)).setValue(valor);
    return p;
}

} // namespace

// Writes one CONVERSAO_RECEBER row, then one item per origin title and one per destination title,
// and returns the new key. The origins are read from work_recebimento in this session, not passed
// in, so the work rows must already be in the table. Origins 10 and 11 with destination 50 give
// one header and three items. The destination titles themselves must have been written before;
// here they are only linked.
double GravaConversao(db::Session& s, double cliente, const QDate& data, const QList<double>& destinos)
{
    double conversao = 0;
    // The flag is true only when the session has no transaction open, so a caller that already
    // holds one keeps control of it. Header and items belong in the same unit: a failure halfway
    // must not leave a conversion with part of its titles.
    recebimento::EmTransacao(s, !s.inTransaction(), [&] {
        QList<double> titulos;
        // DISTINCT because a title may stand in more than one work row and must be linked once.
        // The order gives the lock call its keys in ascending sequence on each run.
        const db::Result r = s.exec(
            QStringLiteral("SELECT DISTINCT sequencial_titulo_receber FROM work_recebimento ORDER BY 1"));
        for (int i = 0; i < r.rows(); ++i)
            titulos << r.text(i, 0).toDouble();
        // The titles are locked before the first insert, so the links are written while this
        // session holds them.
        TravaTitulosLiquidacao(s, titulos);
        // A sequence value is not given back on rollback, so a failed conversion leaves a gap in
        // the keys.
        conversao = s.nextval(QStringLiteral("korva_fin.sq_conversao_titulo_receber"));
        db::Params c;
        c.add(QStringLiteral("conversao")).setAsFloat(conversao);
        // Qt turns an invalid time beside a valid date into midnight, so the value carries no time
        // of day; the statement truncates to the day as well.
        c.add(QStringLiteral("data"), db::DataType::DateTime).setAsDateTime(QDateTime(data, QTime()));
        c.add(QStringLiteral("cliente")).setAsFloat(cliente);
        s.exec(QStringLiteral("INSERT /*PRG# 8003*/ INTO KORVA_FIN.CONVERSAO_RECEBER (SEQUENCIAL_CONVERSAO, DATA,"
                              " CODIGO_CLIENTE) VALUES (:conversao, date_trunc('day', :data::timestamp), :cliente)"),
               c);
        // The header is already in place here, so the items can refer to its key. An origin item
        // fills SEQUENCIAL_TITULO_ORIGEM and leaves the destination column out.
        for (double titulo : titulos) {
            db::Params o;
            o.add(QStringLiteral("conversao")).setAsFloat(conversao);
            o.add(QStringLiteral("titulo")).setAsFloat(titulo);
            s.exec(QStringLiteral("INSERT /*PRG# 8003*/ INTO KORVA_FIN.ITEM_CONVERSAO_RECEBER"
                                  " (ID_ITEM_CONVERSAO_RECEBER, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM)"
                                  " VALUES (nextval('korva_fin.sq_item_conversao_receber'), :conversao, :titulo)"),
                   o);
        }
        // The mirror of the loop above: these items fill SEQUENCIAL_TITULO_DESTINO and leave the
        // origin out, which is how the two sides of a conversion are told apart. An empty list
        // adds nothing.
        for (double titulo : destinos) {
            db::Params d;
            d.add(QStringLiteral("conversao")).setAsFloat(conversao);
            d.add(QStringLiteral("titulo")).setAsFloat(titulo);
            s.exec(QStringLiteral("INSERT /*PRG# 8003*/ INTO KORVA_FIN.ITEM_CONVERSAO_RECEBER"
                                  " (ID_ITEM_CONVERSAO_RECEBER, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO)"
                                  " VALUES (nextval('korva_fin.sq_item_conversao_receber'), :conversao, :titulo)"),
                   d);
        }
    });
    return conversao;
}

// ---- New-title dialog ----

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TF_Recebimento_Titulo* Tela,
                                                                                 db::Query* Destino,
                                                                                 ui::DataSource* ds, QWidget* parent)
    : TF_DetailGrid2(parent), m_tela(Tela), m_destino(Destino)
{
    // Each row pairs an edit bound to a column of the destination query with its search button and
    // a description. Descriptions that are joined columns of the query use a bound edit, while
    // company, client and bank use plain labels that the code has to fill itself.
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhe Novo Título"));
    recebimento::GradeDetalhe grade(this, ds);
    DBEdit_Local = grade.edit("DBEdit_Local", "CODIGO_EMPRESA_LOCAL", 70);
    b_local = grade.botao("b_local", DBEdit_Local);
    DBEdit_NomeLocal = grade.edit("DBEdit_NomeLocal", "RAZAO_SOCIAL_EMPRESA_ORIGEM", 300, true);
    grade.linha(grade.rotulo("Local"), DBEdit_Local, b_local, DBEdit_NomeLocal);
    DBEdit_Empresa = grade.edit("DBEdit_Empresa", "CODIGO_EMPRESA", 70);
    b_empresa = grade.botao("b_empresa", DBEdit_Empresa);
    Label_Empresa = grade.nome("Label_Empresa");
    grade.linha(grade.rotulo("Empresa"), DBEdit_Empresa, b_empresa, Label_Empresa);
    DBEdit_Numero = grade.edit("DBEdit_Numero", "NUMERO_TITULO", 120);
    grade.linha(grade.rotulo("Número"), DBEdit_Numero);
    // The key has no button or handler: afterInsert draws it from the sequence.
    DBEdit_Chave = grade.edit("DBEdit_Chave", "SEQUENCIAL_TITULO_RECEBER", 120, true);
    grade.linha(grade.rotulo("Chave"), DBEdit_Chave);
    // The client cannot be searched here. It is copied from the work row when the title is
    // created, and its label is filled once, in FormShow.
    DBEdit_Cliente = grade.edit("DBEdit_Cliente", "CODIGO_CLIENTE", 90, true);
    Label_Cliente = grade.nome("Label_Cliente");
    grade.linha(grade.rotulo("Cliente"), DBEdit_Cliente, nullptr, Label_Cliente);
    DBEdit_Especie = grade.edit("DBEdit_Especie", "CODIGO_ESPECIE", 70);
    b_especie = grade.botao("b_especie", DBEdit_Especie);
    DBEdit_DescEspecie = grade.edit("DBEdit_DescEspecie", "DESCRICAO_ESPECIE_TITULO", 300, true);
    grade.linha(grade.rotulo("Espécie"), DBEdit_Especie, b_especie, DBEdit_DescEspecie);
    DBEdit_Agente = grade.edit("DBEdit_Agente", "CODIGO_REPRESENTANTE", 70);
    b_agente = grade.botao("b_agente", DBEdit_Agente);
    DBEdit_NomeAgente = grade.edit("DBEdit_NomeAgente", "RAZAO_SOCIAL_REPRESENTANTE", 300, true);
    grade.linha(grade.rotulo("Agente"), DBEdit_Agente, b_agente, DBEdit_NomeAgente);
    // Kept as a member, unlike most captions, because FormShow changes its text according to
    // plano_contas_unificado.
    Label_Empenho = grade.nome("Label_Empenho");
    Label_Empenho->setText(QStringLiteral("Empenho"));
    DBEdit_Empenho = grade.edit("DBEdit_Empenho", "CODIGO_EMPENHO", 90);
    b_empenho = grade.botao("b_empenho", DBEdit_Empenho);
    DBEdit_DescEmpenho = grade.edit("DBEdit_DescEmpenho", "DESCRICAO_EMPENHO", 300, true);
    grade.linha(Label_Empenho, DBEdit_Empenho, b_empenho, DBEdit_DescEmpenho);
    DBEdit_Cobranca = grade.edit("DBEdit_Cobranca", "ID_ESPECIE_COBRANCA", 70);
    b_cobranca = grade.botao("b_cobranca", DBEdit_Cobranca);
    DBEdit_DescCobranca = grade.edit("DBEdit_DescCobranca", "DESCRICAO_ESPECIE_COBRANCA", 300, true);
    grade.linha(grade.rotulo("Espécie Cobrança"), DBEdit_Cobranca, b_cobranca, DBEdit_DescCobranca);
    DBEdit_Banco = grade.edit("DBEdit_Banco", "CODIGO_BANCO", 70);
    b_banco = grade.botao("b_banco", DBEdit_Banco);
    Label_Banco = grade.nome("Label_Banco");
    grade.linha(grade.rotulo("Banco"), DBEdit_Banco, b_banco, Label_Banco);
    DBDateEdit_Emissao = grade.data("DBDateEdit_Emissao", "DATA_EMISSAO");
    grade.linha(grade.rotulo("Emissão"), DBDateEdit_Emissao);
    DBDateEdit_VencOriginal = grade.data("DBDateEdit_VencOriginal", "DATA_VENCIMENTO_ORIGINAL");
    grade.linha(grade.rotulo("Vencimento Original"), DBDateEdit_VencOriginal);
    DBDateEdit_Vencimento = grade.data("DBDateEdit_Vencimento", "DATA_VENCIMENTO");
    grade.linha(grade.rotulo("Vencimento"), DBDateEdit_Vencimento);
    DBEdit_Moeda = grade.edit("DBEdit_Moeda", "CODIGO_INDICE", 70);
    b_moeda = grade.botao("b_moeda", DBEdit_Moeda);
    DBEdit_DescMoeda = grade.edit("DBEdit_DescMoeda", "DESCRICAO_INDICE", 300, true);
    grade.linha(grade.rotulo("Moeda"), DBEdit_Moeda, b_moeda, DBEdit_DescMoeda);
    DBEdit_Valor = grade.edit("DBEdit_Valor", "VALOR", 120);
    grade.linha(grade.rotulo("Valor"), DBEdit_Valor);
    DBEdit_Multa = grade.edit("DBEdit_Multa", "MULTA", 120);
    grade.linha(grade.rotulo("Multa"), DBEdit_Multa);
    DBEdit_Mora = grade.edit("DBEdit_Mora", "MORA_DIARIA", 120);
    grade.linha(grade.rotulo("Mora Diária"), DBEdit_Mora);
    DBEdit_Desconto = grade.edit("DBEdit_Desconto", "DESCONTO", 70);
    DBDateEdit_Desconto = grade.data("DBDateEdit_Desconto", "DATA_DESCONTO");
    // Stays disabled until the user enters the discount field or FormShow finds a discount other
    // than 0, since the date has no meaning without a percentage.
    DBDateEdit_Desconto->setEnabled(false);
    grade.linha(grade.rotulo("Desconto"), DBEdit_Desconto, grade.rotulo("%  até"), DBDateEdit_Desconto);
    DBEdit_Despesas = grade.edit("DBEdit_Despesas", "DESPESAS", 120);
    grade.linha(grade.rotulo("Despesas"), DBEdit_Despesas);
    DBEdit_NumeroBanco = grade.edit("DBEdit_NumeroBanco", "NUMERO_TITULO_BANCO", 160);
    grade.linha(grade.rotulo("Nº Título Banco"), DBEdit_NumeroBanco);
    DBEdit_Observacao = grade.edit("DBEdit_Observacao", "OBSERVACAO", 420);
    DBEdit_Observacao->setMaxLength(1024);
    // Placed directly in the grid instead of through linha, so that the edit can span three
    // columns. Both calls must use the same linhaAtual to stay on one row.
    grade.grade()->addWidget(grade.rotulo("Observação"), grade.linhaAtual(), 0);
    grade.grade()->addWidget(DBEdit_Observacao, grade.linhaAtual(), 1, 1, 3);
    grade.grade()->setColumnStretch(3, 1);
    mainLayout()->addLayout(grade.grade());
    FirstTabField = DBEdit_Local;

    // The exit handlers run when the user leaves a field, and pesquisa calls the same ones after a
    // choice, so a typed code and a searched code refresh the description in the same way.
    DBEdit_Local->onExit = [this](QObject* s) { LocalExit(s); };
    DBEdit_Empresa->onExit = [this](QObject* s) { EmpresaExit(s); };
    DBEdit_Especie->onExit = [this](QObject* s) { EspecieExit(s); };
    DBEdit_Agente->onExit = [this](QObject* s) { AgenteExit(s); };
    DBEdit_Empenho->onExit = [this](QObject* s) { EmpenhoExit(s); };
    DBEdit_Cobranca->onExit = [this](QObject* s) { CobrancaExit(s); };
    DBEdit_Banco->onExit = [this](QObject* s) { BancoExit(s); };
    DBEdit_Moeda->onExit = [this](QObject* s) { MoedaExit(s); };
    DBDateEdit_VencOriginal->onExit = [this](QObject* s) { VencOriginalExit(s); };
    DBEdit_Desconto->onEnter = [this](QObject* s) { DescontoEnter(s); };
    DBDateEdit_Desconto->onEnter = [this](QObject* s) { DataDescontoEnter(s); };
    // Connects a button to a function without arguments, dropping the checked flag that clicked
    // carries.
    const auto liga = [this](ui::SpeedButton* b, std::function<void()> f) {
        ui::on(b, &QAbstractButton::clicked, this, [f] { f(); });
    };
    liga(b_local, [this] { pesquisa(DBEdit_Local, QStringLiteral("CODIGO_EMPRESA_LOCAL"), kSqlEmpresas, 2, true,
                                    &TF_Recebimento_Titulo_Conversao_Detalhe::LocalExit); });
    liga(b_empresa, [this] { pesquisa(DBEdit_Empresa, QStringLiteral("CODIGO_EMPRESA"), kSqlEmpresas, 2, true,
                                      &TF_Recebimento_Titulo_Conversao_Detalhe::EmpresaExit); });
    // The word-search flag is false here because the statement has no :wordsearch parameter. The
    // two must agree in each of these calls; the currency search further down is the other one
    // without it.
    liga(b_especie, [this] {
        pesquisa(DBEdit_Especie, QStringLiteral("CODIGO_ESPECIE"),
                 QStringLiteral("SELECT /*PRG# 8004*/ DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\""
                                "  FROM KORVA_FIN.ESPECIE_TITULO ORDER BY DESCRICAO"),
                 2, false, &TF_Recebimento_Titulo_Conversao_Detalhe::EspecieExit);
    });
    liga(b_agente, [this] {
        pesquisa(DBEdit_Agente, QStringLiteral("CODIGO_REPRESENTANTE"),
                 QStringLiteral("SELECT /*PRG# 8004*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_REPRESENTANTE \"Código\""
                                "  FROM KORVA_FIN.REPRESENTANTE WHERE UPPER(RAZAO_SOCIAL) LIKE :wordsearch"),
                 2, true, &TF_Recebimento_Titulo_Conversao_Detalhe::AgenteExit);
    });
    liga(b_empenho, [this] { b_empenhoClick(b_empenho); });
    // Here the code is the first column of the SELECT, hence result 1 where the other searches
    // pass 2. Swapping the columns without changing the number would put the description into the
    // code field.
    liga(b_cobranca, [this] {
        pesquisa(DBEdit_Cobranca, QStringLiteral("ID_ESPECIE_COBRANCA"),
                 QStringLiteral("SELECT /*PRG# 8004*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""
                                "  FROM KORVA_FIN.ESPECIE_COBRANCA WHERE UPPER(DESCRICAO) LIKE :wordsearch"),
                 1, true, &TF_Recebimento_Titulo_Conversao_Detalhe::CobrancaExit);
    });
    liga(b_banco, [this] {
        pesquisa(DBEdit_Banco, QStringLiteral("CODIGO_BANCO"),
                 QStringLiteral("SELECT /*PRG# 8004*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM KORVA_FIN.BANCO"
                                " WHERE UPPER(NOME) LIKE :wordsearch"),
                 2, true, &TF_Recebimento_Titulo_Conversao_Detalhe::BancoExit);
    });
    liga(b_moeda, [this] {
        pesquisa(DBEdit_Moeda, QStringLiteral("CODIGO_INDICE"),
                 QStringLiteral("SELECT /*PRG# 8004*/ DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\""
                                "  FROM KORVA_FIN.INDICE"),
                 2, false, &TF_Recebimento_Titulo_Conversao_Detalhe::MoedaExit);
    });
}

// Clears the global only if it still points here, so destroying an older dialog does not wipe the
// pointer to a newer one.
TF_Recebimento_Titulo_Conversao_Detalhe::~TF_Recebimento_Titulo_Conversao_Detalhe()
{
    if (F_Recebimento_Titulo_Conversao_Detalhe == this)
        F_Recebimento_Titulo_Conversao_Detalhe = nullptr;
}

// Runs the shared search window and puts the chosen code into the destination row. The number
// resultado is the position, from 1, of the code among the SELECT columns; valores holds
// parameters the statement needs besides the search word; saida is the exit handler that refreshes
// what depends on the code.
void TF_Recebimento_Titulo_Conversao_Detalhe::pesquisa(ui::DBEdit* campo, const QString& coluna, const QString& sql,
                                                       int resultado, bool palavra,
                                                       void (TF_Recebimento_Titulo_Conversao_Detalhe::*saida)(QObject*),
                                                       const QVariantMap& valores)
{
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    // The search object is shared, so statement, result column and word flag are all set again
    // before each use. The parameters come after setSql because they belong to the new statement.
    p.Query->close();
    p.Query->setSql(sql);
    for (auto i = valores.begin(); i != valores.end(); ++i)
        p.Query->paramByName(i.key()).setValue(i.value());
    p.ResultField = resultado;
    p.WordSearch = palavra;
    const QVariant escolhido = p.Open();
    // No choice leaves the row as it was: it is not even put into edit mode.
    if (escolhido.isNull())
        return;
    // A row being inserted or edited already accepts values; only one at rest has to be switched
    // to edit first.
    if (m_destino->state() == db::DatasetState::Browse)
        m_destino->edit();
    // The choice comes back as a variant whose type depends on the search, so numeric columns get
    // a converted number and other columns take it unchanged.
    db::Field& f = m_destino->fieldByName(coluna);
    if (f.dataType() == db::DataType::Float)
        f.setAsFloat(escolhido.toDouble());
    else
        f.setValue(escolhido);
    (this->*saida)(campo);
    campo->setFocus();
}

// Sets a description column of the current row. None of these columns is in kColunas, so they are
// for display and never reach the database. In Browse state nothing is set, because the handlers
// also run when the dialog merely opens on an existing row, and that must not count as a change.
void TF_Recebimento_Titulo_Conversao_Detalhe::descricao(const char* coluna, const QVariant& valor)
{
    if (m_destino->state() == db::DatasetState::Browse)
        return;
    m_destino->fieldByName(QString::fromLatin1(coluna)).setValue(valor);
}

// Brings the dialog in line with the current row before the base class shows it. The exit handlers
// are called by hand because the company and bank names are labels outside the dataset and the
// currency mask has to be applied again for the row at hand.
void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(QObject* Sender)
{
    db::Query& d = *m_destino;
    Label_Cliente->setText(BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                      QStringLiteral("CODIGO_CLIENTE"), {},
                                      d.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value())
                               .toString());
    // Read again at each show and then used by the search and by the check before posting. Any
    // value other than 0 changes the caption, but only 1 adds the conditions on company and
    // account.
    plano_contas_unificado = BuscaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    Label_Empenho->setText(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    EmpresaExit(DBEdit_Empresa);
    BancoExit(DBEdit_Banco);
    MoedaExit(DBEdit_Moeda);
    // The due date stays closed once VencOriginalExit has locked it, also when the dialog is shown
    // again.
    DBDateEdit_Vencimento->setEnabled(!m_vencimentoTravado);
    DBDateEdit_Desconto->setEnabled(d.fieldByName(QStringLiteral("DESCONTO")).asFloat() != 0);
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::LocalExit(QObject*)
{
    descricao("RAZAO_SOCIAL_EMPRESA_ORIGEM",
              BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                         QStringLiteral("CODIGO_EMPRESA"), {},
                         m_destino->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value()));
}

// The name goes to a label and not to a dataset column, so unlike the handlers that use descricao
// this one also works in Browse state, which FormShow relies on.
void TF_Recebimento_Titulo_Conversao_Detalhe::EmpresaExit(QObject*)
{
    Label_Empresa->setText(BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                      QStringLiteral("CODIGO_EMPRESA"), {},
                                      m_destino->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value())
                               .toString());
}

// MIN yields a row even when no species has the typed code, with null in it, so an unknown code
// blanks the description instead of keeping the old one.
void TF_Recebimento_Titulo_Conversao_Detalhe::EspecieExit(QObject*)
{
    descricao("DESCRICAO_ESPECIE_TITULO",
              db::firstValue(QStringLiteral("SELECT /*PRG# 8004*/ MIN(DESCRICAO) FROM KORVA_FIN.ESPECIE_TITULO"
                                      " WHERE CODIGO_ESPECIE = :especie"),
                       parametro("especie", m_destino->fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString())));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::AgenteExit(QObject*)
{
    descricao("RAZAO_SOCIAL_REPRESENTANTE",
              BuscaValor(QStringLiteral("KORVA_FIN.REPRESENTANTE"), QStringLiteral("RAZAO_SOCIAL"),
                         QStringLiteral("CODIGO_REPRESENTANTE"), {},
                         m_destino->fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::EmpenhoExit(QObject*)
{
    const db::Field& f = m_destino->fieldByName(QStringLiteral("CODIGO_EMPENHO"));
    if (f.isNull())
        return;
    descricao("DESCRICAO_EMPENHO", BuscaValor(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("CODIGO_EMPENHO"), {}, f.value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::CobrancaExit(QObject*)
{
    const db::Field& f = m_destino->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"));
    if (f.isNull())
        return;
    descricao("DESCRICAO_ESPECIE_COBRANCA",
              BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                         QStringLiteral("ID_ESPECIE_COBRANCA"), {}, f.value()));
}

// Without a bank the label is emptied and no lookup is made, so the name of the previous row does
// not remain.
void TF_Recebimento_Titulo_Conversao_Detalhe::BancoExit(QObject*)
{
    const db::Field& f = m_destino->fieldByName(QStringLiteral("CODIGO_BANCO"));
    Label_Banco->setText(f.isNull() ? QString()
                                    : BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                                 QStringLiteral("CODIGO_BANCO"), {}, f.value())
                                          .toString());
}

// Refreshes the currency description and takes over the currency's number mask for the amounts. A
// mask such as ,0.00 is applied; one holding just a currency sign is skipped and the present
// format stays.
void TF_Recebimento_Titulo_Conversao_Detalhe::MoedaExit(QObject*)
{
    const QVariant indice = m_destino->fieldByName(QStringLiteral("CODIGO_INDICE")).value();
    descricao("DESCRICAO_INDICE", BuscaValor(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                             QStringLiteral("CODIGO_INDICE"), {}, indice));
    const QString mascara = BuscaValor(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("MASCARA"),
                                       QStringLiteral("CODIGO_INDICE"), {}, indice)
                                .toString();
    // A mask without a digit placeholder (a bare currency sign) would hide the amount.
    if (!mascara.contains(u'0') && !mascara.contains(u'#'))
        return;
    // The format is set on the fields of the query, which the destination grid also displays.
    // MORA_DIARIA is left out and keeps the four decimals given in afterOpen.
    for (const char* c : {"VALOR", "MULTA", "DESPESAS"})
        m_destino->fieldByName(QString::fromLatin1(c)).setDisplayFormat(mascara);
}

// Copies the original due date to the due date while the title is being inserted. When an existing
// title is edited the handler does nothing, so its due date is not overwritten.
void TF_Recebimento_Titulo_Conversao_Detalhe::VencOriginalExit(QObject*)
{
    db::Query& d = *m_destino;
    if (d.state() != db::DatasetState::Insert)
        return;
    d.fieldByName(QStringLiteral("DATA_VENCIMENTO"))
        .setValue(d.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).value());
    // A title made here always falls due on its original date.
    m_vencimentoTravado = true;
    // The field is disabled before the focus moves on to the currency, so the user is not left in
    // a field that no longer accepts input.
    DBDateEdit_Vencimento->setEnabled(false);
    DBEdit_Moeda->setFocus();
}

// The date is opened on entering the discount, before its value is known, so that the focus can
// move there next; DataDescontoEnter then decides whether it may stay.
void TF_Recebimento_Titulo_Conversao_Detalhe::DescontoEnter(QObject*) { DBDateEdit_Desconto->setEnabled(true); }

// Turns the user away from the discount date when there is no discount. With 5 in the field the
// date stays open; with 0 the date is cleared, disabled and the focus goes on to the expenses. In
// Browse state the stored date is not touched, since clearing it needs an edit.
void TF_Recebimento_Titulo_Conversao_Detalhe::DataDescontoEnter(QObject*)
{
    db::Query& d = *m_destino;
    if (d.fieldByName(QStringLiteral("DESCONTO")).asFloat() != 0)
        return;
    if (d.state() != db::DatasetState::Browse)
        d.fieldByName(QStringLiteral("DATA_DESCONTO")).clear();
    DBDateEdit_Desconto->setEnabled(false);
    DBEdit_Despesas->setFocus();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::b_empenhoClick(QObject*)
{
    QString sql = QStringLiteral("SELECT /*PRG# 8004*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\""
                                 "  FROM KORVA_GER.EMPENHO E"
                                 "  JOIN KORVA_GER.GRUPO_EMPENHO G ON G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"
                                 " WHERE G.TIPO IN ('R', 'I') AND UPPER(E.DESCRICAO) LIKE :wordsearch");
    QVariantMap valores;
    // With a value of 1 the accounts are narrowed to the company of the title or to a company that
    // has it as a branch: if FILIAL lists 7 under company 1, a title of company 7 may use accounts
    // of both. The company field is read at the click, so changing it afterwards does not repeat
    // the search.
    if (plano_contas_unificado == 1) {
        sql += QStringLiteral("   AND E.CODIGO_EMPENHO IN (SELECT C.CONTA FROM KORVA_FIS.CONTA_CONTABIL C"
                              " WHERE (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
                              " FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))"
                              " AND KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)");
        valores.insert(QStringLiteral("empresa"), m_destino->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    }
    // The ordering is added last because the optional condition above extends the WHERE clause.
    sql += QStringLiteral(" ORDER BY E.CODIGO_EMPENHO");
    pesquisa(DBEdit_Empenho, QStringLiteral("CODIGO_EMPENHO"), sql, 2, true,
             &TF_Recebimento_Titulo_Conversao_Detalhe::EmpenhoExit, valores);
}

// Runs from beforePost, so it covers both ways of saving, with or without devolucao. It resolves
// the species key from the typed code and then checks the empenho. A refusal shows its message,
// puts the focus on the field and calls Abort, which is what keeps the post from going on.
void TF_Recebimento_Titulo_Conversao_Detalhe::ConfereAntesDeGravar()
{
    db::Query& d = *m_destino;
    const auto f = [&](const char* c) -> db::Field& { return d.fieldByName(QString::fromLatin1(c)); };
    // The user types CODIGO_ESPECIE, but the table stores SEQUENCIAL_ESPECIE_TITULO. It is looked
    // up at each post, so it follows a code changed after the row was created; an unknown code
    // sets it to null.
    const QVariant especie =
        db::firstValue(QStringLiteral("SELECT /*PRG# 8004*/ MIN(SEQUENCIAL_ESPECIE_TITULO) FROM KORVA_FIN.ESPECIE_TITULO"
                                " WHERE CODIGO_ESPECIE = :especie"),
                 parametro("especie", f("CODIGO_ESPECIE").asString()));
    f("SEQUENCIAL_ESPECIE_TITULO").setValue(especie.isNull() ? QVariant() : QVariant(especie.toDouble()));
    const QVariant grupo = f("CODIGO_EMPENHO").isNull()
                               ? QVariant()
                               : db::firstValue(QStringLiteral("SELECT /*PRG# 8004*/ G.TIPO FROM KORVA_GER.EMPENHO E"
                                                         "  JOIN KORVA_GER.GRUPO_EMPENHO G"
                                                         "    ON G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO"
                                                         " WHERE E.CODIGO_EMPENHO = :empenho AND G.TIPO IN ('R', 'I')"),
                                          parametro("empenho", f("CODIGO_EMPENHO").value()));
    // Null covers three cases with one message: no empenho entered, a code that does not exist,
    // and a group of another type than R or I.
    if (grupo.isNull()) {
        ui::Dialogs::instance().error(plano_contas_unificado != 0 ? kGrupoConta : kGrupoEmpenho);
        DBEdit_Empenho->setFocus();
        ui::Abort();
    }
    if (plano_contas_unificado == 1) {
        db::Params p;
        p.add(QStringLiteral("empenho")).setValue(f("CODIGO_EMPENHO").value());
        p.add(QStringLiteral("empresa")).setValue(f("CODIGO_EMPRESA").value());
        // Applies the company conditions of the search to a code that may have been typed, and
        // also needs ATIVO = 1 and TIPO_EMPENHO_FINANCEIRO = 1. One matching account is enough,
        // hence LIMIT 1, as the same account can exist in several companies.
        const QVariant valida = db::firstValue(
            QStringLiteral("SELECT /*PRG# 8004*/ 1 FROM KORVA_GER.EMPENHO E"
                           "  JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"
                           " WHERE E.CODIGO_EMPENHO = :empenho AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"
                           "   AND (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN"
                           "        (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))"
                           "   AND KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 LIMIT 1"),
            p);
        if (valida.isNull()) {
            ui::Dialogs::instance().error(kContaInvalida);
            DBEdit_Empenho->setFocus();
            ui::Abort();
        }
    }
}

// Outside a return the base class does the saving. In a return the steps are done here, because
// the base path must not be taken while another window holds the transaction.
void TF_Recebimento_Titulo_Conversao_Detalhe::B_GravaClick(QObject* Sender)
{
    if (!m_tela->devolucao) {
        TF_DetailGrid2::B_GravaClick(Sender);
        return;
    }
    // The returns wizard holds the transaction: the title goes inside it, uncommitted.
    ExecutaOnExit();
    // ExecutaOnExit comes before the post so that values depending on the field still being edited
    // are in the row. The savepoint limits a failed insert to this title and leaves the earlier
    // work of the transaction usable. If it throws, commitUpdates and close are not reached and
    // the window stays open with the entry.
    db::Query& d = *m_destino;
    sessao().savepointCall([&] {
        d.post();
        d.applyUpdates();
    });
    d.commitUpdates();
    close();
}

// ---- Conversion dialog ----

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(TF_Recebimento_Titulo* Tela, QWidget* parent)
    : TFilter(parent), m_tela(Tela)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Conversao"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento"));
    // The title bar offers no close button because titles in the list are already written: OK has
    // to link them or Cancel has to delete them.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowMinMaxButtonsHint);
    resize(820, 640);
    const auto botao = [&](const char* nome, const char* texto, const char* dica) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(dica));
        return b;
    };
    // Gives a grid a shortcut that clicks the matching button, so key, menu and mouse share one
    // path. The shortcut works only while that grid has the focus; this matters because
    // Ctrl+Delete is bound on both grids and must remove from the one in use.
    const auto acao = [&](QWidget* grade, const char* texto, const QKeySequence& tecla, ui::SpeedButton* b) {
        auto* a = new QAction(QString::fromUtf8(texto), grade);
        a->setShortcut(tecla);
        a->setShortcutContext(Qt::WidgetShortcut);
        grade->addAction(a);
        connect(a, &QAction::triggered, this, [b] {
            if (b->isEnabled())
                b->click();
        });
    };

    Q_Total = new db::Query(this);
    Q_Total->setObjectName(QStringLiteral("Q_Total"));
    // The sum comes from the table and not from the rows on screen, so it shows a removal only
    // after that removal is applied and the query is opened again.
    Q_Total->setSql(QStringLiteral("SELECT /*PRG# 8003*/ SUM(VALOR_BRUTO) VALOR FROM WORK_RECEBIMENTO"));
    Q_Total->afterOpen = [](db::Dataset& d) { d.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00")); };
    Q_Titulo_Destino = new db::Query(this);
    Q_Titulo_Destino->setObjectName(QStringLiteral("Q_Titulo_Destino"));
    Q_Titulo_Destino->setSql(kSqlDestino);
    // Changes are held in the query until applyUpdates, so the code decides under which
    // transaction or savepoint they are sent and can drop them with cancelUpdates.
    Q_Titulo_Destino->setCachedUpdates(true);
    QStringList valores, sets;
    // Insert and update are both built from kColunas, so a new column needs adding there and in
    // the SELECT only. The list has blanks after its commas, hence the trim: MULTA becomes :MULTA
    // for the insert and MULTA = :MULTA for the update.
    for (const QString& c : kColunas.split(u',')) {
        valores << u':' + c.trimmed();
        sets << c.trimmed() + QStringLiteral(" = :") + c.trimmed();
    }
    Q_Titulo_Destino->updateSql().insertSQL = {QStringLiteral("INSERT /*PRG# 8003*/ INTO KORVA_FIN.TITULO_RECEBER (") +
                                               kColunas + QStringLiteral(") VALUES (") + valores.join(u',') + u')'};
    // The row is found by the key it had when read, through the OLD_ parameter, because the key
    // itself is among the columns being set.
    Q_Titulo_Destino->updateSql().modifySQL = {
        QStringLiteral("UPDATE /*PRG# 8003*/ KORVA_FIN.TITULO_RECEBER SET ") + sets.join(QStringLiteral(", ")) +
        QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER")};
    Q_Titulo_Destino->updateSql().deleteSQL = {QStringLiteral(
        "DELETE /*PRG# 8003*/ FROM KORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER")};
    Q_Titulo_Destino->afterOpen = [](db::Dataset& d) {
        for (const char* c : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"})
            d.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
        d.fieldByName(QStringLiteral("MORA_DIARIA")).setDisplayFormat(QStringLiteral(",0.0000"));
    };
    // Works out what is still uncovered before the new row exists, so only titles already in the
    // list are subtracted. With origins of 1000.00 and one new title of 600.00 the next one is
    // offered 400.00.
    Q_Titulo_Destino->beforeInsert = [this](db::Dataset&) {
        valor_novo_titulo = Centavos(TotalOrigem()) - TotalDestino();
    };
    // Fills a new title from the work row the cursor of the calling screen is on: company,
    // currency, client, empenho, agent and collection species. The due dates and the bank are left
    // for the user.
    Q_Titulo_Destino->afterInsert = [this](db::Dataset& d) {
        const auto f = [&](const char* c) -> db::Field& { return d.fieldByName(QString::fromLatin1(c)); };
        db::Query& w = *m_tela->Q_Recebimento_Titulo;
        const auto w_ = [&](const char* c) { return w.fieldByName(QString::fromLatin1(c)).value(); };
        const double chave = ProximoSequencial(QStringLiteral("korva_fin.sq_titulo_receber"));
        // The key doubles as the title number. The format with no decimals is needed because the
        // default one would write 1234567 as 1.23457e+06.
        f("SEQUENCIAL_TITULO_RECEBER").setAsFloat(chave);
        f("NUMERO_TITULO").setAsString(QString::number(chave, 'f', 0));
        for (const char* c : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"})
            f(c).setValue(w_("CODIGO_EMPRESA"));
        f("ORIGEM").setAsString(QStringLiteral("D"));
        for (const char* c : {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE",
                              "ID_ESPECIE_COBRANCA"})
            f(c).setValue(w_(c));
        f("DATA_EMISSAO").setValue(w_("DATA"));
        for (const char* c : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"})
            f(c).setAsFloat(0);
        f("NUMERO_TITULO_BANCO").setAsString(QStringLiteral("."));
        const db::Result e = sessao().exec(QStringLiteral(
            "SELECT /*PRG# 8003*/ MIN(DESCRICAO) FROM KORVA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'NPR'"));
        // The species NPR is proposed only if it exists in the table; otherwise the field stays
        // empty for the user to fill. Only code and description are set here, and the key follows
        // in ConfereAntesDeGravar.
        if (!e.isNull(0, 0)) {
            f("CODIGO_ESPECIE").setAsString(QStringLiteral("NPR"));
            f("DESCRICAO_ESPECIE_TITULO").setAsString(e.text(0, 0));
        }
        // When the list already covers or exceeds the origins, the remainder is zero or negative
        // and the title starts at 0 instead of a negative amount.
        f("VALOR").setAsFloat(valor_novo_titulo > 0 ? Centavos(valor_novo_titulo) : 0);
        f("RAZAO_SOCIAL_CLIENTE").setValue(BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                                      QStringLiteral("CODIGO_CLIENTE"), {}, w_("CODIGO_CLIENTE")));
    };
    // The check hangs on the query and not on the save button, so a post started from elsewhere
    // passes through it too.
    Q_Titulo_Destino->beforePost = [](db::Dataset&) {
        if (F_Recebimento_Titulo_Conversao_Detalhe)
            F_Recebimento_Titulo_Conversao_Detalhe->ConfereAntesDeGravar();
    };
    DS_Titulo_Destino = new ui::DataSource(Q_Titulo_Destino, this);

    auto* cliente = new QHBoxLayout;
    cliente->addWidget(new QLabel(QStringLiteral("Cliente"), this));
    Label_Cliente = new QLabel(this);
    Label_Cliente->setObjectName(QStringLiteral("Label_Cliente"));
    cliente->addWidget(Label_Cliente, 1);
    mainLayout()->addLayout(cliente);

    auto* origem = new QGroupBox(QStringLiteral("Origem"), this);
    auto* lo = new QVBoxLayout(origem);
    DBGrid_Origem = new ui::DBGrid(origem);
    DBGrid_Origem->setObjectName(QStringLiteral("DBGrid_Origem"));
    // The origin grid shows the dataset of the calling screen itself, not a copy, so a row removed
    // here is also gone there.
    DBGrid_Origem->setDataSource(Tela->DS_Recebimento_Titulo);
    DBGrid_Origem->setReadOnly(true);
    DBGrid_Origem->setColumns({{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
                               {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave")},
                               {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie")},
                               {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número Titulo")},
                               {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento")},
                               {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Valor")}});
    lo->addWidget(DBGrid_Origem, 1);
    auto* bo = new QHBoxLayout;
    b_exclui_origem = botao("b_exclui_origem", "E&xclui", "Exclui o registro corrente");
    Label_Origem = new QLabel(this);
    Label_Origem->setObjectName(QStringLiteral("Label_Origem"));
    bo->addWidget(b_exclui_origem);
    bo->addStretch(1);
    bo->addWidget(new QLabel(QStringLiteral("Total"), this));
    bo->addWidget(Label_Origem);
    lo->addLayout(bo);
    mainLayout()->addWidget(origem, 1);

    auto* destino = new QGroupBox(QStringLiteral("Destino"), this);
    auto* ld = new QVBoxLayout(destino);
    DBGrid_Destino = new ui::DBGrid(destino);
    DBGrid_Destino->setObjectName(QStringLiteral("DBGrid_Destino"));
    DBGrid_Destino->setDataSource(DS_Titulo_Destino);
    DBGrid_Destino->setReadOnly(true);
    DBGrid_Destino->setColumns({{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
                                {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave")},
                                {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie")},
                                {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número Título")},
                                {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento")},
                                {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
    ld->addWidget(DBGrid_Destino, 1);
    auto* bd = new QHBoxLayout;
    b_adiciona = botao("b_adiciona", "&Adiciona", "Adiciona registros");
    b_modifica = botao("b_modifica", "&Modifica", "Modifica o registro corrente");
    b_exclui = botao("b_exclui", "&Exclui", "Exclui o registro corrente");
    B_Imprime = botao("B_Imprime", "Im&prime", "Imprime os titulos");
    Label_Destino = new QLabel(QStringLiteral("0.00"), this);
    Label_Destino->setObjectName(QStringLiteral("Label_Destino"));
    for (QWidget* w : {static_cast<QWidget*>(b_adiciona), static_cast<QWidget*>(b_modifica),
                       static_cast<QWidget*>(b_exclui), static_cast<QWidget*>(B_Imprime)})
        bd->addWidget(w);
    bd->addStretch(1);
    bd->addWidget(new QLabel(QStringLiteral("Total"), this));
    bd->addWidget(Label_Destino);
    ld->addLayout(bd);
    mainLayout()->addWidget(destino, 1);

    acao(DBGrid_Origem, "E&xclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), b_exclui_origem);
    acao(DBGrid_Destino, "&Adiciona", QKeySequence(Qt::Key_Insert), b_adiciona);
    acao(DBGrid_Destino, "&Modifica", QKeySequence(Qt::Key_Return), b_modifica);
    acao(DBGrid_Destino, "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), b_exclui);
    // Shows the actions added above as the right-click menu of each grid.
    DBGrid_Origem->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid_Destino->setContextMenuPolicy(Qt::ActionsContextMenu);

    ui::on(b_exclui_origem, &QAbstractButton::clicked, this, [this] { b_exclui_origemClick(b_exclui_origem); });
    ui::on(b_adiciona, &QAbstractButton::clicked, this, [this] { b_adicionaClick(b_adiciona); });
    ui::on(b_modifica, &QAbstractButton::clicked, this, [this] { b_modificaClick(b_modifica); });
    ui::on(b_exclui, &QAbstractButton::clicked, this, [this] { b_excluiClick(b_exclui); });
    ui::on(B_Imprime, &QAbstractButton::clicked, this, [this] { B_ImprimeClick(B_Imprime); });
    ui::on(DBGrid_Destino, &QAbstractItemView::doubleClicked, this, [this] { b_modificaClick(DBGrid_Destino); });
    // The detail dialog binds its fields to the query and data source, so both must exist by now.
    // The query is opened last, when its handlers are in place, or afterOpen would miss the
    // formats.
    F_Recebimento_Titulo_Conversao_Detalhe =
        new TF_Recebimento_Titulo_Conversao_Detalhe(Tela, Q_Titulo_Destino, DS_Titulo_Destino, this);
    Q_Titulo_Destino->open();
}

// The detail dialog is a child and is deleted by Qt after this body has run. Its global is cleared
// here first, so nothing reaches a dialog that is about to go.
TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao()
{
    if (F_Recebimento_Titulo_Conversao == this)
        F_Recebimento_Titulo_Conversao = nullptr;
    F_Recebimento_Titulo_Conversao_Detalhe = nullptr;
}

void TF_Recebimento_Titulo_Conversao::showEvent(QShowEvent* event)
{
    TFilter::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; the data is loaded only when the program itself shows the dialog.
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

// The client in the heading is that of the current work row, the same row B_OKClick later reads
// for the conversion. Both totals are computed afresh, as the work rows may have changed since the
// dialog was built.
void TF_Recebimento_Titulo_Conversao::FormShow(QObject*)
{
    db::Query& w = *m_tela->Q_Recebimento_Titulo;
    const QVariant cliente = w.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
    Label_Cliente->setText(w.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asString() + QStringLiteral(" - ") +
                           BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                      QStringLiteral("CODIGO_CLIENTE"), {}, cliente)
                               .toString());
    ReabreTotal();
    RecalculaDestino();
}

double TF_Recebimento_Titulo_Conversao::TotalOrigem() const
{
    // Guards against a query that is closed, as it is before the first ReabreTotal.
    return Q_Total->active() && !Q_Total->isEmpty() ? Q_Total->fieldByName(QStringLiteral("VALOR")).asFloat() : 0;
}

double TF_Recebimento_Titulo_Conversao::TotalDestino() const { return soma(*Q_Titulo_Destino, "VALOR"); }

// Closing and opening is what makes the query run again. Call it after a change to the work rows
// has been applied, not before.
void TF_Recebimento_Titulo_Conversao::ReabreTotal()
{
    Q_Total->close();
    Q_Total->open();
    Label_Origem->setText(formata(TotalOrigem()));
}

void TF_Recebimento_Titulo_Conversao::RecalculaDestino() { Label_Destino->setText(formata(TotalDestino())); }

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick(QObject*)
{
    db::Query& w = *m_tela->Q_Recebimento_Titulo;
    if (!w.active() || w.isEmpty())
        return;
    if (!ui::Dialogs::instance().question(QStringLiteral("Deseja excluir registro?")))
        return;
    db::Session& s = sessao();
    try {
        // A transaction is asked for only outside a return and when none is open yet. In the other
        // cases the removal becomes part of the one already running.
        recebimento::EmTransacao(s, !m_tela->devolucao && !s.inTransaction(), [&] {
            w.remove();
            w.applyUpdates();
        });
    } catch (...) {
        // A failed delete must not leave the row missing on screen while it is still in the table:
        // the pending removal is undone, the total read again and the error passed on.
        w.cancelUpdates();
        ReabreTotal();
        throw;
    }
    // Marks the removal as done only after the database accepted it; after this cancelUpdates can
    // no longer bring the row back.
    w.commitUpdates();
    ReabreTotal();
}

// The total is recalculated on failure too, because the list may have changed before the error was
// raised. The same holds for b_modificaClick.
void TF_Recebimento_Titulo_Conversao::b_adicionaClick(QObject*)
{
    try {
        F_Recebimento_Titulo_Conversao_Detalhe->NovoRegistro(*Q_Titulo_Destino);
    } catch (...) {
        RecalculaDestino();
        throw;
    }
    RecalculaDestino();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick(QObject*)
{
    // The double click on the grid leads here as well, also when the list is empty, so there may
    // be no row to edit.
    if (Q_Titulo_Destino->isEmpty())
        return;
    try {
        F_Recebimento_Titulo_Conversao_Detalhe->AlteraRegistro(*Q_Titulo_Destino);
    } catch (...) {
        RecalculaDestino();
        throw;
    }
    RecalculaDestino();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick(QObject*)
{
    db::Query& d = *Q_Titulo_Destino;
    if (d.isEmpty())
        return;
    // Outside a return the base class handles the whole deletion. In a return the question is
    // asked here and the delete runs under a savepoint, leaving the outer transaction open for its
    // owner.
    if (!m_tela->devolucao) {
        F_Recebimento_Titulo_Conversao_Detalhe->ExcluiRegistro(d);
    } else if (ui::Dialogs::instance().question(QStringLiteral("Deseja excluir registro?"))) {
        sessao().savepointCall([&] {
            d.remove();
            d.applyUpdates();
        });
        d.commitUpdates();
    }
    RecalculaDestino();
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick(QObject*)
{
    db::Query& d = *Q_Titulo_Destino;
    if (d.isEmpty())
        return;
    // The key filter is emptied and then given the title under the cursor, so keys from an earlier
    // use do not join the report. This has to be done before the report query is opened.
    LimpaClausulaIn(0);
    InsereClausulaIn(0, d.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value());
    TF_RRelatorioNotaPromissoria nota;
    nota.Q_Relatorio->close();
    nota.Q_Relatorio->open();
    nota.Visualiza();
}

// Finishes the conversion in a fixed order: check that there are rows, compare totals, collect
// what the write needs, write, and only then refresh the calling screen and close. The early exits
// leave the dialog open with its titles intact.
void TF_Recebimento_Titulo_Conversao::B_OKClick(QObject*)
{
    db::Query& w = *m_tela->Q_Recebimento_Titulo;
    db::Query& d = *Q_Titulo_Destino;
    if (d.isEmpty() && (!w.active() || w.isEmpty())) {
        ui::Dialogs::instance().error(kDadosInvalidos);
        return;
    }
    // The origin total is read again so that the comparison uses the rows now in the table, the
    // same ones GravaConversao will take as origins.
    ReabreTotal();
    // Compared as the texts the user reads: to the cent.
    if (formata(TotalOrigem()) != formata(TotalDestino())) {
        ui::Dialogs::instance().warning(kDiferentes);
        return;
    }
    QList<double> destinos;
    for (int i = 0; i < d.recordCount(); ++i)
        destinos << d.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).valueAt(i).toDouble();
    // Client and date are copied before cancelUpdates, which may change the rows they are read
    // from.
    const double cliente = w.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
    const QDate data = w.fieldByName(QStringLiteral("DATA")).asDateTime().date();
    w.cancelUpdates();
    // If this throws, nothing below runs: the calling screen is not refreshed and the dialog stays
    // open with the new titles still listed.
    GravaConversao(sessao(), cliente, data, destinos);
    d.cancelUpdates();
    m_tela->b_executa->click();
    close();
}

void TF_Recebimento_Titulo_Conversao::excluiDestino()
{
    // All of this conversion's new titles go together: a failure keeps every one.
    try {
        // In a return the flag is false, since the transaction belongs to the wizard and must not
        // be ended here.
        recebimento::ExcluiTodas(sessao(), *Q_Titulo_Destino, !m_tela->devolucao);
    } catch (...) {
        RecalculaDestino();
        throw;
    }
}

// The new titles were written when each was saved, so closing alone would leave them behind
// without a conversion. They are deleted first; if that fails the exception skips the rest and the
// dialog stays open for another attempt.
void TF_Recebimento_Titulo_Conversao::B_CancelaClick(QObject* Sender)
{
    if (Q_Titulo_Destino->active() && !Q_Titulo_Destino->isEmpty())
        excluiDestino();
    m_tela->Q_Recebimento_Titulo->cancelUpdates();
    TFilter::B_CancelaClick(Sender);
}

void TF_Recebimento_Titulo_Conversao::closeEvent(QCloseEvent* event)
{
    // Runs on each way of closing, including after a successful OK, so it comes after
    // GravaConversao has finished.
    recebimento::DesfazAberta(*m_tela);
    TFilter::closeEvent(event);
}

} // namespace korva
