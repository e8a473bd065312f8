#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DetailSave.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/custo/U_Nota_Entrada_Custo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace korva {

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = nullptr;

namespace {

double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// Accounts of the invoice's company or of a company it is a branch of.
const char* const kEmpresaOuMatriz = "(CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
                                     " FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// The cost objects given to the database user's staff record.
const char* const kDoUsuario = " JOIN KORVA_GER.OBJETO_CUSTO_FUNCIONARIO C ON C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                               " JOIN KORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO"
                               " AND FU.USERNAME = UPPER(SESSION_USER)";

const char* const kSqlInformarEquipamento = R"sql(SELECT /*PRG# 5049*/ NVL(C.INFORMAR_EQUIPAMENTO_ITEM, 0) INFORMAR_EQUIPAMENTO,
       NVL(C.EXIGE_OS_MNT_APLICACAO_DIRETA, 0) EXIGE_OS_MNT_APLICACAO_DIRETA, C.TIPO_OS_APLICACAO_DIRETA
  FROM KORVA_MAT.NOTA_ENTRADA N
  JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA = N.SEQUENCIAL_CATEGORIA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)sql";

const char* const kSqlObjCusto = R"sql(SELECT /*PRG# 5049*/ CODIGO_OBJETO_CUSTO FROM KORVA_FIS.BEM WHERE ID_BEM = :ID_BEM)sql";

// The commitment's ledger account, of the company or its parent, with its
// cost-object rules.
const char* const kSqlContaContabil = R"sql(SELECT /*PRG# 5049*/ CC.CONTA CODIGO_EMPENHO, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       X.N POSSUI_OBJETO_CUSTO, CASE WHEN X.N = 1 THEN X.UNICO END CODIGO_OBJETO_CUSTO, CC.CODIGO_CONTA_CONTABIL,
       CC.CONTA, CASE WHEN X.N = 1 THEN (SELECT O.DESCRICAO FROM KORVA_GER.OBJETO_CUSTO O
                                          WHERE O.CODIGO_OBJETO_CUSTO = X.UNICO) END DESCRICAO
  FROM KORVA_FIS.CONTA_CONTABIL CC
  CROSS JOIN LATERAL (SELECT COUNT(*) N, MAX(Y.CODIGO_OBJETO_CUSTO) UNICO
                        FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO Y
                       WHERE Y.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) X
 WHERE CC.CONTA = CAST(:codigo_empenho AS numeric)
   AND (CC.CODIGO_EMPRESA = :codigo_empresa OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F
                                                                     WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))
 ORDER BY CASE WHEN CC.CODIGO_EMPRESA = :codigo_empresa THEN 0 ELSE 1 END, CC.CODIGO_CONTA_CONTABIL
 LIMIT 1)sql";

// Fleet equipment and industrial objects, both assets.
const char* const kSqlBens = R"sql(SELECT /*PRG# 5049*/ "Descrição", "Código", "Placa" FROM (
  SELECT SUBSTR(B.DESCRICAO, 1, 40) "Descrição", B.CODIGO_BEM "Código", E.PLACA "Placa"
    FROM KORVA_FIS.BEM B JOIN KORVA_FRO.EQUIPAMENTO E ON E.ID_BEM = B.ID_BEM AND E.ATIVO_INATIVO = 'A'
  UNION ALL
  SELECT SUBSTR(B.DESCRICAO, 1, 40), B.CODIGO_BEM, CAST(NULL AS varchar)
    FROM KORVA_FIS.BEM B JOIN KORVA_MAN.OBJETO_INDUSTRIA OI ON OI.ID_BEM = B.ID_BEM) T
 WHERE UPPER("Descrição") LIKE :WordSearch
 ORDER BY 1)sql";

// The asset of the company, its branches, the companies it is a branch of
// and their other branches.
const char* const kSqlBem = R"sql(SELECT /*PRG# 5049*/ ID_BEM, DESCRICAO, ATIVO_INATIVO FROM (
  SELECT B.ID_BEM, B.DESCRICAO, E.ATIVO_INATIVO, B.CODIGO_EMPRESA, B.CODIGO_BEM
    FROM KORVA_FIS.BEM B JOIN KORVA_FRO.EQUIPAMENTO E ON E.ID_BEM = B.ID_BEM
  UNION ALL
  SELECT B.ID_BEM, B.DESCRICAO, 'A', B.CODIGO_EMPRESA, B.CODIGO_BEM
    FROM KORVA_FIS.BEM B JOIN KORVA_MAN.OBJETO_INDUSTRIA OI ON OI.ID_BEM = B.ID_BEM) T
 WHERE T.CODIGO_BEM = :CODIGO
   AND (T.CODIGO_EMPRESA = :EMPRESA
        OR T.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA = :EMPRESA)
        OR T.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)
        OR T.CODIGO_EMPRESA IN (SELECT G.CODIGO_EMPRESA_FILIAL FROM KORVA_FIS.FILIAL F
                                  JOIN KORVA_FIS.FILIAL G ON G.CODIGO_EMPRESA = F.CODIGO_EMPRESA
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
 ORDER BY T.ATIVO_INATIVO
 LIMIT 1)sql";

const char* const kSqlOrdensManutencao = R"sql(SELECT /*PRG# 5049*/ OS.SEQUENCIAL_ORDEM_SERVICO "Ordem Serviço",
       OS.DESCRICAO_ORDEM_SERVICO "Descrição", OS.DATA_ABERTURA "Data Abertura"
  FROM KORVA_MAN.ORDEM_SERVICO OS
  LEFT JOIN KORVA_MAN.OBJETO_INDUSTRIA OI ON OI.ID_OBJETO_INDUSTRIA = OS.ID_OBJETO_INDUSTRIA
 WHERE OS.DATA_ENCERRAMENTO IS NULL AND CAST(OS.SEQUENCIAL_ORDEM_SERVICO AS varchar) LIKE :WordSearch
 ORDER BY OS.DATA_ABERTURA DESC)sql";

const char* const kSqlOrdensFrotas = R"sql(SELECT /*PRG# 5049*/ OS.SEQUENCIAL_ORDEM_SERVICO "Ordem Serviço",
       OS.DATA_ABERTURA "Data Abertura"
  FROM KORVA_FRO.ORDEM_SERVICO OS
  JOIN KORVA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = OS.CODIGO_EQUIPAMENTO
  JOIN KORVA_FIS.BEM B ON B.ID_BEM = E.ID_BEM
 WHERE B.CODIGO_BEM = :CODIGO_BEM AND OS.DATA_ENCERRAMENTO IS NULL
   AND %1
 ORDER BY OS.DATA_ABERTURA DESC)sql";

} // namespace

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(
    TF_Nota_Entrada_Detalhe_Item_Novo& item, TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_DetailGrid2(&item), m_item(item), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"));
    setWindowTitle(S("Detalhes da Distribuição Financeira"));
    setWindowFlag(Qt::Window);
    auto query = [this](const char* nome, const char* sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(S(sql));
        return q;
    };
    Q_INFORMAR_EQUIPAMENTO = query("Q_INFORMAR_EQUIPAMENTO", kSqlInformarEquipamento);
    Q_ObjCusto = query("Q_ObjCusto", kSqlObjCusto);
    Q_ContaContabil = query("Q_ContaContabil", kSqlContaContabil);
    Q_ContaContabil->paramByName(QStringLiteral("codigo_empenho")).setDataType(db::DataType::String);

    ui::DataSource* linha = item.DS_Objeto_Custo_Empenho;
    auto* corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("Corpo"));
    mainLayout()->addWidget(corpo, 1);
    const auto rotulo = [](QWidget* pai, const QString& texto, int x, int y, int w) {
        auto* l = new QLabel(texto, pai);
        l->setGeometry(x, y, w, 21);
        return l;
    };
    const auto edit = [](QWidget* pai, const char* nome, ui::DataSource* ds, const char* campo, int x, int y, int w,
                         bool leitura) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QLatin1String(campo));
        e->setGeometry(x, y, w, 21);
        if (leitura) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            e->setFrame(false);
        }
        return e;
    };
    const auto botao = [](QWidget* pai, const char* nome, int x, int y) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), pai);
        b->setObjectName(QLatin1String(nome));
        b->setGeometry(x, y, 23, 21);
        return b;
    };
    const auto grupo = [corpo](const char* nome, const QString& titulo, int y, int h) {
        auto* g = new QGroupBox(titulo, corpo);
        g->setObjectName(QLatin1String(nome));
        g->setGeometry(4, y, 582, h);
        return g;
    };

    PNtopo = new QWidget(corpo);
    PNtopo->setObjectName(QStringLiteral("PNtopo"));
    PNtopo->setGeometry(4, 0, 582, 56);
    rotulo(PNtopo, S("Distribuído R$ "), 4, 4, 90);
    DBText3 = edit(PNtopo, "DBText3", item.DS_Total_Custo, "VALOR_DISTRIBUIDO", 96, 4, 110, true);
    rotulo(PNtopo, S("A Distribuir R$ "), 220, 4, 100);
    DBText4 = edit(PNtopo, "DBText4", item.DS_Total_Custo, "A_DISTRIBUIR", 322, 4, 110, true);
    rotulo(PNtopo, QStringLiteral("Valor"), 4, 30, 90);
    DBEdit3 = edit(PNtopo, "DBEdit3", linha, "VALOR", 96, 30, 110, false);

    GroupBox1 = grupo("GroupBox1", QStringLiteral("Destino"), 60, 110);
    rotulo(GroupBox1, S("Conta Contábil"), 8, 20, 86);
    DBEdit2 = edit(GroupBox1, "DBEdit2", linha, "CODIGO_EMPENHO", 96, 20, 100, false);
    b_empenho = botao(GroupBox1, "b_empenho", 198, 20);
    DBText2 = edit(GroupBox1, "DBText2", linha, "DESCRICAO_EMPENHO", 226, 20, 350, true);
    lblBem = rotulo(GroupBox1, QStringLiteral("Bem"), 8, 50, 86);
    DBEdit4 = edit(GroupBox1, "DBEdit4", linha, "CODIGO_BEM", 96, 50, 100, false);
    b_equipamento = botao(GroupBox1, "b_equipamento", 198, 50);
    DBText5 = edit(GroupBox1, "DBText5", linha, "DESCRICAO_BEM", 226, 50, 350, true);
    lblObjetoCusto = rotulo(GroupBox1, QStringLiteral("Objeto Custo"), 8, 80, 86);
    DBEdit1 = edit(GroupBox1, "DBEdit1", linha, "CODIGO_OBJETO_CUSTO", 96, 80, 100, false);
    b_objeto_custo = botao(GroupBox1, "b_objeto_custo", 198, 80);
    DBText1 = edit(GroupBox1, "DBText1", linha, "DESCRICAO_OBJETO_CUSTO", 226, 80, 350, true);

    gpbFrotas = grupo("gpbFrotas", QStringLiteral("Frotas"), 245, 50);
    rotulo(gpbFrotas, QStringLiteral("Quantidade"), 8, 20, 70);
    edtQuantidadeComb = edit(gpbFrotas, "edtQuantidadeComb", linha, "QUANTIDADE_COMBUSTIVEL", 80, 20, 100, false);
    rotulo(gpbFrotas, QStringLiteral("KM Atual"), 200, 20, 60);
    edtKMAtual = edit(gpbFrotas, "edtKMAtual", linha, "KM_ATUAL", 262, 20, 100, false);

    grpManutencaoIndustrial = grupo("grpManutencaoIndustrial", S("Manutenção Industrial"), 245, 76);
    rotulo(grpManutencaoIndustrial, QStringLiteral("Quantidade"), 8, 20, 86);
    DBEditQTOS = edit(grpManutencaoIndustrial, "DBEditQTOS", linha, "QUANTIDADE_OS_MANUTENCAO", 96, 20, 100, false);
    rotulo(grpManutencaoIndustrial, S("Ordem Serviço"), 8, 46, 86);
    DBEditNROS = edit(grpManutencaoIndustrial, "DBEditNROS", linha, "NUM_OS_MANUTENCAO_INDUSTRIAL", 96, 46, 100, false);
    b_pesquisaOrdemServicoFrotas = botao(grpManutencaoIndustrial, "b_pesquisaOrdemServicoFrotas", 198, 46);
    DBTextDescOS = edit(grpManutencaoIndustrial, "DBTextDescOS", linha, "DESC_ORDEM_SERVICO", 226, 46, 350, true);

    gpOrdemServicoFrotas = grupo("gpOrdemServicoFrotas", S("Ordem de Serviço Frotas"), 245, 76);
    rotulo(gpOrdemServicoFrotas, QStringLiteral("Quantidade"), 8, 20, 86);
    DBEdit5 = edit(gpOrdemServicoFrotas, "DBEdit5", linha, "QUANTIDADE_OS_MANUTENCAO", 96, 20, 100, false);
    rotulo(gpOrdemServicoFrotas, S("Ordem Serviço"), 8, 46, 86);
    DBEdit6 = edit(gpOrdemServicoFrotas, "DBEdit6", linha, "NUM_OS_FROTAS", 96, 46, 100, false);
    b_OrdemServicoFrotas = botao(gpOrdemServicoFrotas, "b_OrdemServicoFrotas", 198, 46);
    DBText6 = edit(gpOrdemServicoFrotas, "DBText6", linha, "DESC_ORDEM_SERVICO", 226, 46, 350, true);

    for (ui::DBEdit* e : {DBEdit3, edtQuantidadeComb, edtKMAtual, DBEditQTOS, DBEdit5})
        e->onExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit2->onExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit4->onExit = [this](QObject* s) { DBEdit4Exit(s); };
    DBEditNROS->onExit = [this](QObject* s) { DBEditNROSExit(s); };
    DBEdit6->onExit = [this](QObject* s) { DBEdit6Exit(s); };
    ui::on(b_empenho, &QAbstractButton::clicked, this, [this] { b_empenhoClick(); });
    ui::on(b_objeto_custo, &QAbstractButton::clicked, this, [this] { b_objeto_custoClick(); });
    ui::on(b_equipamento, &QAbstractButton::clicked, this, [this] { b_equipamentoClick(); });
    ui::on(b_pesquisaOrdemServicoFrotas, &QAbstractButton::clicked, this, [this] { b_pesquisaOrdemServicoFrotasClick(); });
    ui::on(b_OrdemServicoFrotas, &QAbstractButton::clicked, this, [this] { b_OrdemServicoFrotasClick(); });
    ui::ligaTeclaBusca(DBEdit2, b_empenho);
    ui::ligaTeclaBusca(DBEdit1, b_objeto_custo);
    ui::ligaTeclaBusca(DBEdit4, b_equipamento);
    ui::ligaTeclaBusca(DBEditNROS, b_pesquisaOrdemServicoFrotas);
    ui::ligaTeclaBusca(DBEdit6, b_OrdemServicoFrotas);
    // The balance is held and the trip expense freed in the line's own transaction.
    OnCommit = [this](bool apagando) {
        if (apagando)
            m_item.liberaDespesaNaTransacao();
        else
            m_item.confereSaldoNaTransacao();
    };
    FirstTabField = DBEdit3;
    resize(590, 276);
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = this;
}

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo()
{
    if (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo == this)
        F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = nullptr;
}

db::Query& TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Linha() const
{
    return *m_item.Q_Objeto_Custo_Empenho;
}

db::Query& TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Item() const
{
    return *m_item.MainTable;
}

db::Query& TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::podeFocar(QWidget* w) const
{
    return w->isVisibleTo(const_cast<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo*>(this)) && w->isEnabled();
}

QChar TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::modo() const
{
    if (m_item.cbTipoAplicacao->checkState() == Qt::Checked)
        return u'A';
    return plano_contas_unificado != 0 ? u'B' : u'C';
}

QVariantMap TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::valores() const
{
    return {{QStringLiteral("EMPRESA"), Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()},
            {QStringLiteral("NOTA"), Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat()},
            {QStringLiteral("MATERIAL"), Item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat()}};
}

db::Result TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::consulta(const QString& sql,
                                                                             const QVariantMap& valores) const
{
    db::Params p;
    for (auto it = valores.begin(); it != valores.end(); ++it)
        if (sql.contains(u':' + it.key(), Qt::CaseInsensitive))
            p.add(it.key(), it.value().userType() == QMetaType::QString ? db::DataType::String : db::DataType::Float)
                .setValue(it.value());
    return db::Session::defaultSession()->exec(sql, p);
}

QVariant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::pesquisa(const QString& sql, const QVariantMap& valores,
                                                                          int resultado)
{
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->setSql(sql);
    for (auto it = valores.begin(); it != valores.end(); ++it)
        if (db::Param* par = p.Query->params().findParam(it.key()))
            par->setValue(it.value());
    p.ResultField = resultado;
    p.WordSearch = true;
    return p.Open();
}

// 1: the accounts of the related invoices' distributions; 2: the
// stock-expense account of the item's material group for the company.
QString TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::restricao(const QString& x) const
{
    switch (m_detalhe.Custo->referenciada()) {
    case 1:
        return S(" AND EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS RD"
                 " JOIN KORVA_MAT.NOTA_ENTRADA_CUSTO RC ON RC.SEQUENCIAL_NOTA_ENTRADA = RD.NOTA_ENTRADA_RELACIONADA"
                 " WHERE RD.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND RC.CODIGO_CONTA_CONTABIL = %1)")
            .arg(x);
    case 2:
        return S(" AND EXISTS (SELECT 1 FROM KORVA_MAT.ITEM_ENTRADA RI"
                 " JOIN KORVA_MAT.MATERIAL RM ON RM.CODIGO_MATERIAL = RI.CODIGO_MATERIAL"
                 " JOIN KORVA_MAT.GRUPO_CONTA_CONTABIL RG ON RG.CODIGO_FAMILIA = RM.CODIGO_FAMILIA"
                 " AND RG.CODIGO_GRUPO = RM.CODIGO_GRUPO AND RG.CODIGO_EMPRESA = :EMPRESA"
                 " WHERE RI.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND RI.CODIGO_MATERIAL = :MATERIAL"
                 " AND RG.CONTA_DESPESA_ESTOQUE = %1)")
            .arg(x);
    default:
        return {};
    }
}

QString TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::sqlEmpenhos(QChar m, bool busca, bool tipoGrupo) const
{
    const QString casa = busca ? S(" AND UPPER(P.DESCRICAO) LIKE :WordSearch") : S(" AND P.CODIGO_EMPENHO = :CODIGO");
    const QString grupo = tipoGrupo ? S(" JOIN KORVA_GER.GRUPO_EMPENHO GE ON GE.SEQUENCIAL_GRUPO_EMPENHO = P.SEQUENCIAL_GRUPO_EMPENHO"
                                        " AND GE.TIPO IN ('D', 'I')")
                                    : QString();
    if (m == u'A')
        return S("SELECT DISTINCT /*PRG# 5049*/ P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Conta Contábil\""
                 " FROM KORVA_GER.EMPENHO P")
               + grupo
               + S(" JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = :MATERIAL"
                   " JOIN KORVA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO"
                   " WHERE P.ATIVO = 1")
               + casa
               + S(" AND ((NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND G.CODIGO_EMPENHO = P.CODIGO_EMPENHO)"
                   " OR (NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND G.CODIGO_EMPENHO IS NULL AND EXISTS (SELECT 1"
                   " FROM KORVA_MAT.GRUPO_OBJETO_EMPENHO GO WHERE GO.CODIGO_FAMILIA = G.CODIGO_FAMILIA"
                   " AND GO.CODIGO_GRUPO = G.CODIGO_GRUPO AND GO.CODIGO_EMPENHO = P.CODIGO_EMPENHO))"
                   " OR NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 1)")
               + restricao(QStringLiteral("P.CODIGO_CONTA_CONTABIL"));
    if (m == u'B')
        return S("SELECT DISTINCT /*PRG# 5049*/ P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Conta Contábil\""
                 " FROM KORVA_GER.EMPENHO P")
               + grupo
               + S(" JOIN KORVA_FIS.CONTA_CONTABIL CC ON CC.CONTA = P.CODIGO_EMPENHO"
                   " AND CC.SEQUENCIAL_GRUPO_EMPENHO = P.SEQUENCIAL_GRUPO_EMPENHO"
                   " WHERE P.ATIVO = 1 AND P.TIPO_EMPENHO_FINANCEIRO = 1"
                   " AND KORVA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 AND ")
               + S(kEmpresaOuMatriz) + casa + restricao(QStringLiteral("CC.CODIGO_CONTA_CONTABIL"));
    return S("SELECT DISTINCT /*PRG# 5049*/ P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Código Empenho\""
             " FROM KORVA_GER.EMPENHO P")
           + grupo
           + S(" JOIN KORVA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = P.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA"
               " JOIN KORVA_GER.OBJETO_CUSTO_FUNCIONARIO C ON C.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
               " JOIN KORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO"
               " AND FU.USERNAME = UPPER(SESSION_USER)"
               " WHERE P.ATIVO = 1 AND P.TIPO_EMPENHO_FINANCEIRO = 1")
           + casa;
}

QString TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::sqlObjetos(bool busca) const
{
    QString sql = S("SELECT DISTINCT /*PRG# 5049*/ O.DESCRICAO \"Descrição\", C.CODIGO_OBJETO_CUSTO \"Código\""
                    " FROM KORVA_GER.OBJETO_CUSTO O")
                  + S(kDoUsuario) + S(" WHERE O.ATIVO = 1")
                  + (busca ? S(" AND UPPER(O.DESCRICAO) LIKE :WordSearch") : S(" AND O.CODIGO_OBJETO_CUSTO = :CODIGO"));
    if (plano_contas_unificado == 0)
        sql += S(" AND EXISTS (SELECT 1 FROM KORVA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                 " AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA)");
    else if (plano_contas_unificado == 1 && Q_ContaContabil->active() && !Q_ContaContabil->isEmpty()
             && Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat() > 1)
        sql += S(" AND EXISTS (SELECT 1 FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = :CONTA"
                 " AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)");
    return sql;
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::travaObjeto(bool trava)
{
    b_objeto_custo->setEnabled(!trava);
    DBEdit1->setReadOnly(trava);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::estiloDespesa(bool trava)
{
    for (ui::SpeedButton* b : {b_empenho, b_objeto_custo, b_equipamento})
        b->setEnabled(!trava);
    for (ui::DBEdit* e : {DBEdit2, DBEdit1, DBEdit3, DBEdit4, edtQuantidadeComb, edtKMAtual}) {
        e->setEnabled(!trava);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, trava ? palette().color(QPalette::Window) : QColor(Qt::white));
        p.setColor(QPalette::Text, trava ? QColor(0, 0, 128) : QColor(Qt::black));
        p.setColor(QPalette::Disabled, QPalette::Text, trava ? QColor(0, 0, 128) : QColor(Qt::black));
        e->setPalette(p);
        QFont f = e->font();
        f.setBold(trava);
        e->setFont(f);
    }
    if (!trava)
        DBEdit1->setReadOnly(false);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow(QObject* Sender)
{
    plano_contas_unificado = BuscaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow(Sender);
    Atualiza_Valores();
    db::Query& linha = Linha();
    const bool inserindo = linha.state() == db::DatasetState::Insert;

    Q_INFORMAR_EQUIPAMENTO->close();
    Q_INFORMAR_EQUIPAMENTO->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(linha.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    Q_INFORMAR_EQUIPAMENTO->open();
    const bool informa = Q_INFORMAR_EQUIPAMENTO->fieldByName(QStringLiteral("INFORMAR_EQUIPAMENTO")).asInteger() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{lblBem, DBEdit4, b_equipamento, DBText5})
        w->setVisible(informa);
    const int yObjeto = informa ? 80 : 50;
    lblObjetoCusto->move(lblObjetoCusto->x(), yObjeto);
    DBEdit1->move(DBEdit1->x(), yObjeto);
    b_objeto_custo->move(b_objeto_custo->x(), yObjeto);
    DBText1->move(DBText1->x(), yObjeto);
    GroupBox1->resize(GroupBox1->width(), informa ? 110 : 80);
    if (informa) {
        setTabOrder(DBEdit2, DBEdit4);
        setTabOrder(DBEdit4, DBEdit1);
    }

    if (!inserindo && plano_contas_unificado == 1)
        verifica_conta_contabil(linha.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());

    int altura = 276;
    const bool frotas = m_item.MaterialFamiliaCombustivel() && informa;
    gpbFrotas->setVisible(frotas);
    if (frotas) {
        gpbFrotas->move(gpbFrotas->x(), informa ? 245 : 215);
        altura = 352;
    }
    estiloDespesa(false);

    grpManutencaoIndustrial->hide();
    gpOrdemServicoFrotas->hide();
    const int topoOrdens = frotas ? gpbFrotas->y() + gpbFrotas->height() + 4 : GroupBox1->y() + GroupBox1->height() + 4;
    if (Q_INFORMAR_EQUIPAMENTO->fieldByName(QStringLiteral("EXIGE_OS_MNT_APLICACAO_DIRETA")).asInteger() == 1) {
        const QString tipo = Q_INFORMAR_EQUIPAMENTO->fieldByName(QStringLiteral("TIPO_OS_APLICACAO_DIRETA")).asString();
        if (tipo == QLatin1String("M")) {
            grpManutencaoIndustrial->move(grpManutencaoIndustrial->x(), topoOrdens);
            grpManutencaoIndustrial->show();
            altura += grpManutencaoIndustrial->height();
            if (inserindo) {
                db::Query& os = *m_item.Q_VerificaOrdemServicoIndustrial;
                os.close();
                os.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
                    .setValue(linha.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
                os.paramByName(QStringLiteral("ORDEM_SERVICO")).setAsFloat(0);
                os.open();
                if (!os.isEmpty()) {
                    linha.fieldByName(QStringLiteral("QUANTIDADE_OS_MANUTENCAO"))
                        .setValue(Item().fieldByName(QStringLiteral("QUANTIDADE_CONVERSAO")).value());
                    linha.fieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL"))
                        .setValue(os.fieldByName(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO")).value());
                    DBEditNROSExit(DBEditNROS);
                }
            }
        } else if (tipo == QLatin1String("F")) {
            gpOrdemServicoFrotas->move(gpOrdemServicoFrotas->x(), topoOrdens);
            gpOrdemServicoFrotas->show();
            altura += gpOrdemServicoFrotas->height();
        }
    }
    Q_INFORMAR_EQUIPAMENTO->close();
    setFixedHeight(altura);

    if (m_item.Q_Viagem_Despesa->active() && !m_item.Q_Viagem_Despesa->isEmpty() && !inserindo)
        estiloDespesa(true);
    if (podeFocar(DBEdit2) && !DBEdit2->text().isEmpty())
        ui::guard([this] { DBEdit2Exit(DBEdit2); });
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::B_NovoClick(QObject* Sender)
{
    db::Query& total = *m_item.Q_Total_Custo;
    if (total.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat() == 0
        && total.fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).asFloat() > 0) {
        ui::Dialogs::instance().warning(S("Não há mais Saldo a ser Distribuído!!!"));
        return;
    }
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Atualiza_Valores()
{
    m_item.reabreTotalCusto();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit3Exit(QObject*)
{
    if (podeFocar(DBEdit3))
        Atualiza_Valores();
}

// ---- Cost object ----------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_objeto_custoClick()
{
    db::Query& linha = Linha();
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(linha.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
    DBEdit1->setFocus();
    QVariantMap v = valores();
    v.insert(QStringLiteral("EMPENHO"), linha.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
    v.insert(QStringLiteral("CONTA"), Q_ContaContabil->active() && !Q_ContaContabil->isEmpty()
                                          ? Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asFloat()
                                          : 0.0);
    const QVariant escolhido = pesquisa(sqlObjetos(true), v, 2);
    if (escolhido.isNull())
        return;
    linha.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(escolhido);
    DBEdit1Exit(b_objeto_custo);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1Exit(QObject*)
{
    if (!podeFocar(DBEdit1) || DBEdit1->text().trimmed().isEmpty())
        return;
    db::Query& linha = Linha();
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(linha.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
    QVariantMap v = valores();
    v.insert(QStringLiteral("CODIGO"), linha.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asFloat());
    v.insert(QStringLiteral("EMPENHO"), linha.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
    v.insert(QStringLiteral("CONTA"), Q_ContaContabil->active() && !Q_ContaContabil->isEmpty()
                                          ? Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asFloat()
                                          : 0.0);
    if (consulta(sqlObjetos(false), v).rows() == 0) {
        ui::Dialogs::instance().warning(S("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"));
        if (DBEdit1->isReadOnly())
            DBEdit4->setFocus();
        else
            DBEdit1->setFocus();
        ui::Abort();
    }
    linha.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
        .setValue(BuscaValor(QStringLiteral("KORVA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(),
                             linha.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asFloat()));
}

// ---- Asset -----------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_equipamentoClick()
{
    DBEdit4->setFocus();
    const QVariant escolhido = pesquisa(S(kSqlBens), {}, 2);
    if (escolhido.isNull())
        return;
    Linha().fieldByName(QStringLiteral("CODIGO_BEM")).setValue(escolhido);
    DBEdit4Exit(b_equipamento);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4Exit(QObject*)
{
    db::Query& linha = Linha();
    if (!podeFocar(DBEdit4) || linha.fieldByName(QStringLiteral("CODIGO_BEM")).isNull())
        return;
    ui::Dialogs& dlg = ui::Dialogs::instance();
    double id = 0;
    const double codigo = linha.fieldByName(QStringLiteral("CODIGO_BEM")).asFloat();
    if (codigo != 0) {
        QVariantMap v = valores();
        v.insert(QStringLiteral("CODIGO"), codigo);
        const db::Result r = consulta(S(kSqlBem), v);
        if (r.rows() == 0) {
            dlg.error(S("ATENÇÃO: O Bem não foi localizado !"));
            DBEdit4->setFocus();
            ui::Abort();
        }
        if (r.text(0, 2) != QLatin1String("A")) {
            dlg.error(S("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"));
            DBEdit4->setFocus();
            ui::Abort();
        }
        id = r.text(0, 0).toDouble();
        linha.fieldByName(QStringLiteral("DESCRICAO_BEM")).setAsString(r.text(0, 1));
    }
    Q_ObjCusto->close();
    Q_ObjCusto->paramByName(QStringLiteral("ID_BEM")).setAsFloat(id);
    Q_ObjCusto->open();
    if (!DBEdit1->isReadOnly()) {
        linha.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
            .setAsFloat(Q_ObjCusto->isEmpty() ? 0.0 : Q_ObjCusto->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asFloat());
        DBEdit1Exit(DBEdit4);
    }
}

// ---- Service orders ---------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_pesquisaOrdemServicoFrotasClick()
{
    DBEditNROS->setFocus();
    const QVariant escolhido = pesquisa(S(kSqlOrdensManutencao), {}, 1);
    if (escolhido.isNull())
        return;
    Linha().fieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL")).setValue(escolhido);
    DBEditNROSExit(b_pesquisaOrdemServicoFrotas);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSExit(QObject*)
{
    db::Query& linha = Linha();
    db::Field& numero = linha.fieldByName(QStringLiteral("NUM_OS_MANUTENCAO_INDUSTRIAL"));
    if (numero.isNull())
        return;
    const db::Result r = consulta(S("SELECT /*PRG# 5049*/ DESCRICAO_ORDEM_SERVICO FROM KORVA_MAN.ORDEM_SERVICO"
                                    " WHERE SEQUENCIAL_ORDEM_SERVICO = :CODIGO"),
                                  {{QStringLiteral("CODIGO"), numero.asFloat()}});
    if (r.rows() == 0) {
        linha.fieldByName(QStringLiteral("DESC_ORDEM_SERVICO")).clear();
        numero.clear();
        return;
    }
    linha.fieldByName(QStringLiteral("DESC_ORDEM_SERVICO")).setAsString(r.text(0, 0));
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_OrdemServicoFrotasClick()
{
    db::Query& linha = Linha();
    if (linha.fieldByName(QStringLiteral("CODIGO_BEM")).isNull()) {
        ui::Dialogs::instance().warning(S("É Necessário Infromar o Bem!"));
        return;
    }
    DBEdit6->setFocus();
    const QVariant escolhido =
        pesquisa(S(kSqlOrdensFrotas).arg(S("CAST(OS.SEQUENCIAL_ORDEM_SERVICO AS varchar) LIKE :WordSearch")),
                 {{QStringLiteral("CODIGO_BEM"), linha.fieldByName(QStringLiteral("CODIGO_BEM")).asFloat()}}, 1);
    if (escolhido.isNull())
        return;
    linha.fieldByName(QStringLiteral("NUM_OS_FROTAS")).setValue(escolhido);
    DBEdit6Exit(b_OrdemServicoFrotas);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6Exit(QObject*)
{
    db::Query& linha = Linha();
    db::Field& numero = linha.fieldByName(QStringLiteral("NUM_OS_FROTAS"));
    if (numero.isNull() || numero.asFloat() == 0)
        return;
    ui::Dialogs& dlg = ui::Dialogs::instance();
    if (linha.fieldByName(QStringLiteral("CODIGO_BEM")).isNull()) {
        dlg.warning(S("É Necessário Infromar o Bem!"));
        ui::Abort();
    }
    const db::Result r = consulta(S(kSqlOrdensFrotas).arg(S("OS.SEQUENCIAL_ORDEM_SERVICO = :CODIGO")),
                                  {{QStringLiteral("CODIGO_BEM"), linha.fieldByName(QStringLiteral("CODIGO_BEM")).asFloat()},
                                   {QStringLiteral("CODIGO"), numero.asFloat()}});
    if (r.rows() == 0) {
        dlg.warning(S("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique."));
        numero.clear();
        DBEdit6->setFocus();
        ui::Abort();
    }
    linha.fieldByName(QStringLiteral("DESC_ORDEM_SERVICO"))
        .setAsString(QDateTime::fromString(r.text(0, 1), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy")));
}

// ---- Commitment or ledger account ----------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_empenhoClick()
{
    DBEdit2->setFocus();
    const QVariant escolhido = pesquisa(sqlEmpenhos(modo(), true, true), valores(), 2);
    if (escolhido.isNull())
        return;
    Linha().fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(escolhido);
    DBEdit2Exit(b_empenho);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2Exit(QObject*)
{
    if (!podeFocar(DBEdit2) || DBEdit2->text().trimmed().isEmpty())
        return;
    db::Query& linha = Linha();
    const double empenho = linha.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat();
    if (plano_contas_unificado == 1)
        verifica_conta_contabil(empenho);
    const QChar m = modo();
    QVariantMap v = valores();
    v.insert(QStringLiteral("CODIGO"), empenho);
    if (consulta(sqlEmpenhos(m, false, m != u'A'), v).rows() == 0) {
        ui::Dialogs::instance().warning(
            m == u'A'   ? S("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo "
                            "famila deste material! Verifique o cadastro de Conta Contábil!")
            : m == u'B' ? S("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
                            "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                        : S("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                            "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"));
        DBEdit2->setFocus();
        ui::Abort();
    }
    linha.fieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .setValue(BuscaValor(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_EMPENHO"), QString(), empenho));
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::verifica_conta_contabil(double codigo_empenho)
{
    Q_ContaContabil->close();
    Q_ContaContabil->paramByName(QStringLiteral("codigo_empenho")).setAsString(QString::number(codigo_empenho, 'f', 0));
    Q_ContaContabil->paramByName(QStringLiteral("codigo_empresa"))
        .setValue(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_ContaContabil->open();
    db::Query& linha = Linha();
    if (!DetailSave::editing(&linha))
        linha.edit();
    const bool achou = !Q_ContaContabil->isEmpty();
    const double centro = achou ? Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat() : 0;
    const double objetos = achou ? Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat() : 0;
    if (centro == 1 && objetos == 1) {
        linha.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
            .setValue(Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
        linha.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
            .setValue(Q_ContaContabil->fieldByName(QStringLiteral("DESCRICAO")).value());
        travaObjeto(true);
        return;
    }
    if (centro != 0) {
        travaObjeto(false);
        return;
    }
    linha.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).clear();
    linha.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).clear();
    travaObjeto(true);
}

double TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::CalculaTotais(double Valor, double& distribuido)
{
    const double descontos = Nota().fieldByName(QStringLiteral("DESCONTOS")).asFloat();
    const double produtos = Nota().fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat();
    const double pct = descontos > 0 && produtos != 0 ? descontos * 100 / produtos : 0;
    double base = Item().fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat();
    if (pct > 0)
        base -= Item().fieldByName(QStringLiteral("VALOR_MERCADORIA")).asFloat() * pct / 100;
    db::Query& linha = Linha();
    const db::Result r = consulta(S("SELECT /*PRG# 5049*/ NVL(SUM(VALOR), 0) FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                                    " WHERE CODIGO_MATERIAL = :MATERIAL AND CODIGO_ALMOXARIFADO = :ALMOXARIFADO"
                                    " AND SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                                  {{QStringLiteral("MATERIAL"), linha.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat()},
                                   {QStringLiteral("ALMOXARIFADO"), linha.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asFloat()},
                                   {QStringLiteral("NOTA"), linha.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat()}});
    const double acumulado = m_item.RedondaValores(r.text(0, 0).toDouble(), 2);
    base = m_item.RedondaValores(base, 2);
    const double resultado = m_item.RedondaValores(acumulado + Valor, 2);
    distribuido = m_item.RedondaValores(base - resultado, 2);
    return resultado;
}

// ---- The checks of a posted line ------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::ConfereLinha()
{
    db::Query& linha = Linha();
    ui::Dialogs& dlg = ui::Dialogs::instance();
    auto campo = [&linha](const char* c) -> db::Field& { return linha.fieldByName(QLatin1String(c)); };
    if (!DBEdit4->isHidden()) {
        if (campo("CODIGO_BEM").isNull())
            campo("ID_BEM").clear();
        else
            campo("ID_BEM").setValue(BuscaValor(QStringLiteral("KORVA_FIS.BEM"), QStringLiteral("ID_BEM"),
                                                QStringLiteral("CODIGO_BEM"), QString(), campo("CODIGO_BEM").asFloat()));
        if (campo("ID_BEM").isNull()) {
            dlg.warning(S("É obrigatório a escolha um patrimônio.!"));
            DBEdit4->setFocus();
            ui::Abort();
        }
        if (!BuscaValor(QStringLiteral("KORVA_FIS.BEM"), QStringLiteral("DATA_BAIXA"), QStringLiteral("ID_BEM"), QString(),
                        campo("ID_BEM").asFloat())
                 .isNull()) {
            dlg.error(S("OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."));
            ui::Abort();
        }
        if (!campo("CODIGO_OBJETO_CUSTO").isNull()) {
            const db::Result r = consulta(S("SELECT /*PRG# 5049*/ DATA_BAIXA FROM KORVA_FIS.BEM"
                                            " WHERE CODIGO_OBJETO_CUSTO = :CODIGO ORDER BY ID_BEM LIMIT 1"),
                                          {{QStringLiteral("CODIGO"), campo("CODIGO_OBJETO_CUSTO").asFloat()}});
            if (r.rows() > 0 && !r.isNull(0, 0)) {
                dlg.error(S("OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi "
                            "baixado. Por favor verifique."));
                ui::Abort();
            }
        }
    }
    if (plano_contas_unificado == 1) {
        verifica_conta_contabil(campo("CODIGO_EMPENHO").asFloat());
        const bool achou = !Q_ContaContabil->isEmpty();
        if (achou && Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat() >= 1) {
            const bool permitido =
                !campo("CODIGO_OBJETO_CUSTO").isNull()
                && consulta(S("SELECT /*PRG #1754*/ 1 FROM KORVA_GER.OBJETO_CUSTO O"
                              " JOIN KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                              " AND X.CODIGO_CONTA_CONTABIL = :CONTA WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :CODIGO"),
                            {{QStringLiteral("CONTA"),
                              Q_ContaContabil->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asFloat()},
                             {QStringLiteral("CODIGO"), campo("CODIGO_OBJETO_CUSTO").asFloat()}})
                           .rows()
                       > 0;
            if (!permitido) {
                dlg.error(S("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
                ui::Abort();
            }
        }
        if ((!achou || Q_ContaContabil->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat() == 0)
            && !campo("CODIGO_OBJETO_CUSTO").isNull()) {
            campo("CODIGO_OBJETO_CUSTO").clear();
            campo("DESCRICAO_OBJETO_CUSTO").clear();
        }
        if (!campo("CODIGO_EMPENHO").isNull()) {
            QVariantMap v = valores();
            v.insert(QStringLiteral("CODIGO"), campo("CODIGO_EMPENHO").asFloat());
            QString sql = sqlEmpenhos(u'B', false, true);
            sql.replace(QStringLiteral("/*PRG# 5049*/"), QStringLiteral("/*PRG #1754*/"));
            if (consulta(sql, v).rows() == 0) {
                dlg.error(S("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                            "É necessário configurá-la no cadastro de Plano de Contas! "));
                ui::Abort();
            }
        }
    }
    if (!gpbFrotas->isHidden()
        && (nulo0(campo("QUANTIDADE_COMBUSTIVEL").value()) <= 0 || nulo0(campo("KM_ATUAL").value()) < 1)) {
        dlg.warning(S("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são "
                      "obrigatórios!"));
        ui::Abort();
    }
    if (!grpManutencaoIndustrial->isHidden()
        && Nota().fieldByName(QStringLiteral("SITUACAO")).asString().left(1) != QLatin1String("F")) {
        if (nulo0(campo("NUM_OS_MANUTENCAO_INDUSTRIAL").value()) == 0) {
            dlg.warning(S("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do "
                          "item!"));
            ui::Abort();
        }
        if (nulo0(campo("QUANTIDADE_OS_MANUTENCAO").value()) == 0) {
            dlg.warning(S("Atenção! A categoria exige que seja informada a quantidade executada da ordem de serviço na "
                          "distribuição financeira do item!"));
            ui::Abort();
        }
        db::Query& os = *m_item.Q_VerificaOrdemServicoIndustrial;
        os.close();
        os.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(campo("SEQUENCIAL_NOTA_ENTRADA").value());
        os.paramByName(QStringLiteral("ORDEM_SERVICO")).setAsFloat(0);
        os.open();
        bool relacionada = os.isEmpty();
        for (os.first(); !os.eof() && !relacionada; os.next())
            relacionada = os.fieldByName(QStringLiteral("SEQUENCIAL_ORDEM_SERVICO")).asFloat()
                          == campo("NUM_OS_MANUTENCAO_INDUSTRIAL").asFloat();
        if (!relacionada) {
            dlg.warning(S("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do "
                          "item que esteja relacionado com as Orden(s) de Compra(s) informado(s) na Nota de Entrada!"));
            ui::Abort();
        }
    }
}

} // namespace korva
