#include "finance/titulo_receber/U_GerarParcelasContasReceber.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "framework/ToolBarBand.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>

#include <cmath>

namespace korva {

using namespace titulo_receber;

namespace {

const QString kQuantidade = QStringLiteral("Digite a quantidade de parcelas !");
const QString kContrato = QStringLiteral("Valor total parcelas diferente do valor do contrato !");
const QString kDuplicado = QStringLiteral("Operação não permitida! Já existe um título a receber com este mesmo número, "
                                          "cliente, data emissão, espécie e empresa!");

// The model's number split at the company's parcel separator (after "/"
// became "-" and "-" the separator): the prefix and the parcel text.
const QString kSqlParcela = QStringLiteral(R"sql(SELECT /*PRG #4050*/
       SUBSTR(T.NUMERO_TITULO, 1, GREATEST(STRPOS(X.NUMERO, X.SEP) - 1, 0)) PREFIXO,
       TRIM(COALESCE(NULLIF(CASE WHEN STRPOS(X.NUMERO, X.SEP) = 0 THEN X.NUMERO
                                 ELSE SPLIT_PART(X.NUMERO, X.SEP, 2) END, ''), '1')) PARCELA
  FROM KORVA_FIN.TITULO_RECEBER T
  JOIN KORVA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
 CROSS JOIN LATERAL (SELECT REPLACE(REPLACE(T.NUMERO_TITULO, '/', '-'), '-', P.SEPARADOR_SUFIXO_PARCELA) NUMERO,
                            P.SEPARADOR_SUFIXO_PARCELA SEP) X
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE)sql");

const QString kSqlDuplicado = QStringLiteral(R"sql(SELECT /*PRG #4050*/ COUNT(*) QTDE
  FROM KORVA_FIN.TITULO_RECEBER
 WHERE NUMERO_TITULO = :NUMERO_TITULO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO
   AND DATA_EMISSAO = :DATA_EMISSAO
   AND CODIGO_CLIENTE = :CODIGO_CLIENTE)sql");

// The model's columns a copy keeps; settlement, reopening and the bank's
// number take their defaults (a copy is an open title of its own).
const char* const kColunasCopiadas =
    "SEQUENCIAL_COBRANCA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPENHO, CODIGO_CLIENTE, "
    "SEQUENCIAL_ESPECIE_TITULO, CODIGO_TIPO_BAIXA, CODIGO_REPRESENTANTE, CODIGO_EMPRESA, SEQUENCIAL_TITULO_ANTERIOR, "
    "SEQUENCIAL_BORDERO, DATA_EMISSAO, VALOR, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, ORIGEM, JUSTIFICATIVA, "
    "COMISSAO, TERMO_RESPONSABILIDADE, DATA_COMISSAO, ABATIMENTO, DESPESAS, NUMERO_COBRANCA, NUMERO_RECNO_DATAFLEX, "
    "CODIGO_REPRESENTANTE_BAIXA, SEQUENCIAL_AD, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, "
    "BANCO_CORRESPONDENTE, OBSERVACAO, DATA_LUCRO_PERDA, CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA, ID_CONTRATO, "
    "ID_ESPECIE_COBRANCA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE_EMITENTE, CODIGO_OBJETO_CUSTO";

QString sqlCopia()
{
    const QString colunas = QString::fromLatin1(kColunasCopiadas);
    return QStringLiteral("INSERT /*PRG #4050*/ INTO KORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO,"
                          " DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, %1) SELECT :NOVO, :NUMERO_TITULO, :VENCIMENTO,"
                          " :VENCIMENTO, %1 FROM KORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE")
        .arg(colunas);
}

QString moeda(double v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
}

} // namespace

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(TF_Titulo_Receber_Novo_Detalhe* detalhe)
    : TF_Single_Form(detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("F_GerarParcelasContasReceber"));
    setWindowTitle(QStringLiteral("Gerar Parcelas Contas Receber"));
    B_OK = Band.addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Grava e fecha a tela"));

    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    const auto rotulo = [corpo](const QString& nome, const QString& texto) {
        auto* l = new QLabel(texto, corpo);
        l->setObjectName(nome);
        return l;
    };
    g->addWidget(rotulo(QStringLiteral("Label1"), QStringLiteral("Parcelas")), 0, 0);
    Edit1 = new ui::Edit(corpo);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    g->addWidget(Edit1, 0, 1);
    AdrockRadioGroup1 = new ui::RadioGroup(QString(), corpo);
    AdrockRadioGroup1->setObjectName(QStringLiteral("AdrockRadioGroup1"));
    AdrockRadioGroup1->setItems({QStringLiteral("Fixo"), QStringLiteral("Projeção Dias")});
    AdrockRadioGroup1->setColumns(2);
    AdrockRadioGroup1->setItemIndex(1);
    g->addWidget(AdrockRadioGroup1, 1, 0, 1, 3);
    g->addWidget(rotulo(QStringLiteral("Label2"), QStringLiteral("Prazo")), 2, 0);
    Edit2 = new ui::Edit(corpo);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setText(QStringLiteral("30"));
    g->addWidget(Edit2, 2, 1);
    Label3 = rotulo(QStringLiteral("Label3"), {});
    g->addWidget(Label3, 2, 2);
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("Valor Parcela"));
    Label7 = rotulo(QStringLiteral("Label7"), {});
    g->addWidget(Label4, 3, 0);
    g->addWidget(Label7, 3, 1);
    Label5 = rotulo(QStringLiteral("Label5"), QStringLiteral("Valor Total Parcela"));
    Label8 = rotulo(QStringLiteral("Label8"), {});
    g->addWidget(Label5, 4, 0);
    g->addWidget(Label8, 4, 1);
    Label6 = rotulo(QStringLiteral("Label6"), QStringLiteral("Valor Contrato"));
    DBText1 = rotulo(QStringLiteral("DBText1"), {});
    g->addWidget(Label6, 5, 0);
    g->addWidget(DBText1, 5, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(420, 240);

    ui::on(B_OK, &QAbstractButton::clicked, this, [this] { B_OKClick(B_OK); });
    AdrockRadioGroup1->onClick = [this](QObject* s) { AdrockRadioGroup1Click(s); };
    Edit1->onExit = [this](QObject* s) { Edit1Exit(s); };
}

double TF_GerarParcelasContasReceber::valorParcela() const
{
    return m_detalhe->MainTable->fieldByName(QStringLiteral("VALOR")).asFloat();
}

void TF_GerarParcelasContasReceber::Prepara()
{
    db::Query& t = *m_detalhe->MainTable;
    Label3->setText(t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
    Label7->setText(moeda(valorParcela()));
    const bool contrato = modoContrato();
    for (QLabel* l : {Label5, Label6, Label8, DBText1})
        l->setVisible(contrato);
    if (contrato) {
        DBText1->setText(moeda(ValorContrato.toDouble()));
        AdrockRadioGroup1->setItemIndex(0);
    } else {
        Edit1->setText(QStringLiteral("1"));
        AdrockRadioGroup1->setItemIndex(1);
    }
    AdrockRadioGroup1Click(AdrockRadioGroup1);
}

void TF_GerarParcelasContasReceber::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    v_new_sequencial = 0;
}

void TF_GerarParcelasContasReceber::AdrockRadioGroup1Click(QObject*)
{
    const bool fixo = AdrockRadioGroup1->itemIndex() == 0;
    Label3->setVisible(fixo);
    Edit2->setVisible(!fixo);
}

void TF_GerarParcelasContasReceber::recusaQuantidade(const QString& Texto)
{
    ui::Dialogs::instance().error(Texto);
    Edit1->setFocus();
    ui::Abort();
}

void TF_GerarParcelasContasReceber::Edit1Exit(QObject*)
{
    if (Edit1->text().trimmed().isEmpty())
        recusaQuantidade(kQuantidade);
    Label4->setVisible(true);
    Label7->setVisible(true);
    const double total = Edit1->text().trimmed().toDouble() * valorParcela();
    if (modoContrato()) {
        Label8->setText(moeda(total));
        if (std::round(ValorContrato.toDouble() * 100) != std::round(total * 100))
            recusaQuantidade(kContrato);
    }
}

void TF_GerarParcelasContasReceber::B_OKClick(QObject*)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    if (d.message(QStringLiteral("Confirma a criação das parcelas?"), ui::MsgType::Information, ui::Yes | ui::No) !=
        ui::Yes)
        return;
    db::Query& t = *m_detalhe->MainTable;
    if (t.state() == db::DatasetState::Edit || t.state() == db::DatasetState::Insert)
        m_detalhe->Grava();
    if (Edit1->text().trimmed().isEmpty())
        recusaQuantidade(kQuantidade);
    bool ok = false;
    const int quantidade = Edit1->text().trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("'%1' não é um valor inteiro válido").arg(Edit1->text()).toStdString());
    int criar = quantidade;
    if (modoContrato()) {
        if (std::round(ValorContrato.toDouble() * 100) != std::round(quantidade * valorParcela() * 100))
            recusaQuantidade(kContrato);
        --criar;
    }
    const bool fixo = AdrockRadioGroup1->itemIndex() == 0;
    int prazo = 0;
    if (!fixo && criar > 0) {
        prazo = Edit2->text().trimmed().toInt(&ok);
        if (!ok)
            throw std::runtime_error(QStringLiteral("'%1' não é um valor inteiro válido").arg(Edit2->text()).toStdString());
    }
    const QVariant chave = t.fieldByName(QStringLiteral("CHAVE")).value();
    const double empresa = t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    QDate vencimento = m_detalhe->AdrockDBDateTimeEdit2->date();
    if (!vencimento.isValid())
        vencimento = t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date();
    db::Session& s = sessao();
    QString prefixo;
    int parcela = 1;
    for (int i = 1; i <= criar; ++i) {
        if (!fixo)
            vencimento = vencimento.addDays(prazo);
        v_new_sequencial = ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_RECEBER"));
        if (i == 1) {
            db::Query q;
            q.setSql(kSqlParcela);
            q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
            q.open();
            if (!q.isEmpty()) {
                prefixo = q.fieldByName(QStringLiteral("PREFIXO")).asString();
                const int lida = q.fieldByName(QStringLiteral("PARCELA")).asString().toInt(&ok);
                parcela = ok ? lida + 1 : 1;
            }
        } else {
            ++parcela;
        }
        v_numero_titulo = FormataNumeroTitulo(empresa, prefixo, parcela, {}, {});
        bool duplicado = false;
        try {
            // The check and the insert hold the model's row lock, so two
            // users splitting one title never make one number twice.
            s.transact([&] {
                db::Params trava;
                trava.add(QStringLiteral("CHAVE")).setValue(chave);
                s.exec(QStringLiteral("SELECT /*PRG #4050*/ 1 FROM KORVA_FIN.TITULO_RECEBER"
                                      " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE FOR UPDATE"),
                       trava);
                db::Query dup;
                dup.setSql(kSqlDuplicado);
                dup.paramByName(QStringLiteral("NUMERO_TITULO")).setAsString(v_numero_titulo);
                dup.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
                dup.paramByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
                    .setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).value());
                dup.paramByName(QStringLiteral("DATA_EMISSAO"))
                    .setAsDate(t.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date());
                dup.paramByName(QStringLiteral("CODIGO_CLIENTE"))
                    .setValue(t.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
                dup.open();
                if (dup.fieldByName(QStringLiteral("QTDE")).asFloat() > 0) {
                    duplicado = true;
                    return;
                }
                InsereClausulaIn(33, v_new_sequencial);
                db::Params p;
                p.add(QStringLiteral("NOVO")).setAsFloat(v_new_sequencial);
                p.add(QStringLiteral("NUMERO_TITULO")).setAsString(v_numero_titulo);
                p.add(QStringLiteral("VENCIMENTO")).setAsDate(vencimento);
                p.add(QStringLiteral("CHAVE")).setValue(chave);
                s.exec(sqlCopia(), p);
            });
        } catch (...) {
            v_new_sequencial = 0;
            throw;
        }
        if (duplicado) {
            v_new_sequencial = 0;
            d.warning(kDuplicado);
            return;
        }
    }
    d.warning(QStringLiteral("Parcelas geradas com sucesso !"));
    Edit1->setFocus();
}

} // namespace korva
