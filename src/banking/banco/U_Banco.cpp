#include "banking/banco/U_Banco.h"

#include "banking/banco/CamposBanco.h"
#include "banking/banco/U_Banco_Detalhe.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Coluna.h"
#include "ui/SpeedButton.h"

#include <QVBoxLayout>

namespace korva {

TF_Banco* F_Banco = nullptr;

namespace {

// Columns only read: they are kept by the boleto and remittance settings elsewhere.
const char* const kLidas = "B.TIPO_NUMERACAO_BOLETO, B.NUMERO_DOCUMENTO_BOLETO, B.SEQUENCIAL_CONTA_CORRENTE,"
                           " B.PROCEDURE_IMPRIME_BOLETO, B.OBSERVACAO_BOLETO, B.LOCAL_PAGAMENTO, B.CODIGO_EMPRESA_BANCO,"
                           " B.DIGITO_EMPRESA_BANCO, B.NUMERO_BOLETO";

} // namespace

const QStringList& ColunasBancoGravadas()
{
    static const QStringList c = {
        "CODIGO_BANCO", "NOME", "HOME_PAGE", "BANCO_CORRESPONDENTE", "REMESSA_PAGAMENTO_ELETRONICO",
        "RETORNO_PAGAMENTO_ELETRONICO", "LEIAUTE_PAGFOR", "CODIGO_ISPB", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR",
        "DENSIDADE_GRAVACAO_PAGFOR", "NUMERO_INICIAL_REMESSA_PAGFOR", "QUANTIDADE_LINHAS", "LARGURA",
        "DIGITO_IMPRESSORA_CHEQUE", "QUANTIDADE_CHEQUES", "LINHA_VALOR", "COLUNA_VALOR", "LINHA_EXTENSO1",
        "COLUNA_EXTENSO1", "LINHA_EXTENSO2", "COLUNA_EXTENSO2", "LINHA_NOMINAL", "COLUNA_NOMINAL", "LINHA_DATA",
        "COLUNA_DATA", "LINHA_ANO", "COLUNA_ANO", "ANO_QUANTIDADE_CASAS", "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO",
        "DESCRICAO_VENCIMENTO", "IMPRESSAO_OITAVOS", "COLUNA_VALOR_CHEQUE2", "COLUNA_EXTENSO1_CHEQUE2",
        "COLUNA_EXTENSO2_CHEQUE2", "COLUNA_NOMINAL_CHEQUE2", "COLUNA_DATA_CHEQUE2", "COLUNA_ANO_CHEQUE2",
        "COLUNA_VALOR_CHEQUE3", "COLUNA_EXTENSO1_CHEQUE3", "COLUNA_EXTENSO2_CHEQUE3", "COLUNA_NOMINAL_CHEQUE3",
        "COLUNA_DATA_CHEQUE3", "COLUNA_ANO_CHEQUE3", "TIPO_NUMERACAO_BOLETO", "NUMERO_DOCUMENTO_BOLETO"};
    return c;
}

TF_Banco::TF_Banco(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Banco"));
    setWindowTitle(QStringLiteral("Banco"));
    const QStringList& gravadas = ColunasBancoGravadas();
    QStringList colunas, valores, sets;
    for (const QString& c : gravadas) {
        valores << QLatin1Char(':') + c;
        sets << c + QStringLiteral(" = :") + c;
        // The two written back unchanged are among the read columns.
        if (c != QLatin1String("TIPO_NUMERACAO_BOLETO") && c != QLatin1String("NUMERO_DOCUMENTO_BOLETO"))
            colunas << QStringLiteral("B.") + c;
    }
    Q_Banco = new db::Query(this);
    Q_Banco->setObjectName(QStringLiteral("Q_Banco"));
    Q_Banco->setSql(QStringLiteral("SELECT * FROM (SELECT /*PRG #3466*/ %1, %2, C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE\n"
                                   "  FROM KORVA_FIN.BANCO B\n"
                                   "  LEFT JOIN KORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE\n"
                                   " ORDER BY B.CODIGO_BANCO) T\n"
                                   "/* Clausula WHERE */\n"
                                   "/* Clausula ORDER BY */")
                        .arg(colunas.join(QStringLiteral(", ")), QLatin1String(kLidas)));
    Q_Banco->setCachedUpdates(true);
    db::UpdateSql& u = Q_Banco->updateSql();
    u.insertSQL = QStringList{QStringLiteral("INSERT INTO KORVA_FIN.BANCO (%1) VALUES (%2)")
                                  .arg(gravadas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")))};
    // Found by the old code, so that the code itself may change.
    u.modifySQL = QStringList{QStringLiteral("UPDATE KORVA_FIN.BANCO SET %1 WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO")
                                  .arg(sets.join(QStringLiteral(", ")))};
    u.deleteSQL = QStringList{QStringLiteral("DELETE FROM KORVA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO")};
    Q_Banco->afterInsert = [this](db::Dataset&) { Q_BancoAfterInsert(); };
    Q_Banco->beforePost = [this](db::Dataset&) { Q_BancoBeforePost(); };
    DS_Banco = new ui::DataSource(Q_Banco, this);
    MainTable = Q_Banco;

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);
    DBGrid1 = banco::GradeBanco(corpo, "DBGrid1", DS_Banco);
    const auto coluna = [](const char* campo, const char* titulo, int largura) {
        return ui::ColunaLargura(campo, titulo, largura, false);
    };
    DBGrid1->setColumns({coluna("CODIGO_BANCO", "Código", 70), coluna("NOME", "Nome", 320),
                         coluna("HOME_PAGE", "Home Page", 260)});
    DBGrid1->onTitleClick = [this](int c) { OnCliqueTitulo(DBGrid1, c); };
    Grid = DBGrid1;
    v->addWidget(DBGrid1, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(720, 480);
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_Altera->isEnabled())
            B_AlteraClick(DBGrid1);
    });
    F_Banco_Detalhe = new TF_Banco_Detalhe(this);
}

TF_Banco::~TF_Banco()
{
    delete F_Banco_Detalhe;
    F_Banco_Detalhe = nullptr;
    if (F_Banco == this)
        F_Banco = nullptr;
}

void TF_Banco::FormShow(QObject* Sender)
{
    TF_EntryGrid2::FormShow(Sender);
    Q_Banco->close();
    Q_Banco->open();
}

void TF_Banco::B_NovoClick(QObject*)
{
    F_Banco_Detalhe->NovoRegistro(*Q_Banco);
}

void TF_Banco::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    if (Q_Banco->active() && !Q_Banco->isEmpty())
        F_Banco_Detalhe->AlteraRegistro(*Q_Banco);
}

void TF_Banco::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    if (Q_Banco->active() && !Q_Banco->isEmpty())
        F_Banco_Detalhe->ExcluiRegistro(*Q_Banco);
}

void TF_Banco::Q_BancoAfterInsert()
{
    db::Query& q = *Q_Banco;
    const auto poe = [&q](const char* c, const QVariant& v) { q.fieldByName(QString::fromLatin1(c)).setValue(v); };
    poe("BANCO_CORRESPONDENTE", 0);
    poe("TIPO_NUMERACAO_BOLETO", QStringLiteral("B"));
    poe("NUMERO_DOCUMENTO_BOLETO", QStringLiteral("T"));
    // The cheque form starts at 0 everywhere but the due date's place and the printer digit.
    for (const QString& c : ColunasBancoGravadas())
        if ((c.startsWith(QLatin1String("LINHA_")) || c.startsWith(QLatin1String("COLUNA_")) ||
             c.startsWith(QLatin1String("QUANTIDADE_")) || c == QLatin1String("LARGURA") ||
             c == QLatin1String("IMPRESSAO_OITAVOS")) &&
            !c.endsWith(QLatin1String("_VENCIMENTO")))
            q.fieldByName(c).setAsFloat(0);
    poe("ANO_QUANTIDADE_CASAS", 4);
    poe("DESCRICAO_VENCIMENTO", QStringLiteral("BOM PARA "));
    poe("LEIAUTE_PAGFOR", QStringLiteral("CNAB 240"));
    poe("NUMERO_INICIAL_REMESSA_PAGFOR", 1);
}

void TF_Banco::Q_BancoBeforePost()
{
    db::Field& n = Q_Banco->fieldByName(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR"));
    if (n.isNull() || n.asFloat() < 1)
        n.setAsFloat(1);
}

} // namespace korva
