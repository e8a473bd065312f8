// The inbound item's CFOP and ICMS situation, its PIS/COFINS credit base,
// credit type and situation, the PIS, COFINS and ISS bases and rates, and the
// credit rates the detail's item post reads.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_NovoControles.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/DetailSave.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/item/rules/U_ValidacaoItemEntrada.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

namespace korva {

namespace {

constexpr int kPaisIva = 5860;

double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// A CFOP as the messages write it: a plain number.
QString numero(double v)
{
    return v == double(qint64(v)) ? QString::number(qint64(v)) : QString::number(v, 'f', 1);
}

const char* const kSqlBaseCreditoCFOP = R"sql(SELECT /*PRG #1757*/ B.CODIGO_BASE_CREDITO,
       BC.DESCRICAO DESCRICAO_BASE_CREDITO, B.CODIGO_TIPO_CREDITO, TC.DESCRICAO DESCRICAO_TIPO_CREDITO
  FROM (SELECT MIN(BCC.CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO, MIN(T.CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO
          FROM KORVA_MAT.NATUREZA_OPERACAO N
          LEFT JOIN KORVA_FIS.TIPO_CREDITO_CFOP T ON T.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO
          LEFT JOIN KORVA_FIS.BASE_CREDITO_CFOP BCC ON BCC.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO
         WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO) B
  LEFT JOIN KORVA_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_CREDITO = B.CODIGO_BASE_CREDITO
  LEFT JOIN KORVA_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_CREDITO = B.CODIGO_TIPO_CREDITO
 WHERE B.CODIGO_BASE_CREDITO IS NOT NULL OR B.CODIGO_TIPO_CREDITO IS NOT NULL)sql";

const char* const kSqlNatureza = R"sql(SELECT /*PRG #1757*/ TIPO_NATUREZA, NOME
  FROM KORVA_MAT.NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO)sql";

// The situation with the company's regime choosing the default rates.
const char* const kSqlSituacaoPisCofins = R"sql(SELECT /*PRG #1757*/ S.CODIGO_TIPO_TRIBUTACAO,
       NVL(S.INCIDE_CUSTO_MEDIO, 0) INCIDE_CUSTO_MEDIO,
       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_PIS_NAO_CUMULATIVO
            ELSE S.ALIQ_PIS_CUMULATIVO END ALIQUOTA_PIS,
       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_COFINS_NAO_CUMULATIVO
            ELSE S.ALIQ_COFINS_CUMULATIVO END ALIQUOTA_COFINS,
       NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,
       NVL(S.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS, NVL(S.DEDUZ_ICMS_BASE_COFINS, 0) DEDUZ_ICMS_BASE_COFINS,
       NVL(S.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(S.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S
  LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :CODIGO_EMPRESA
 WHERE S.CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO)sql";

const char* const kSqlAliquotaImposto = R"sql(SELECT /*PRG #1757*/ O.ALIQUOTA
  FROM KORVA_MAT.OBSERVACAO_IMPOSTO O
 WHERE O.SEQUENCIAL_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND O.CODIGO_TIPO_IMPOSTO = :TIPO_IMPOSTO
   AND (O.CODIGO_EMPRESA = :CODIGO_EMPRESA OR O.CODIGO_EMPRESA IS NULL)
 ORDER BY O.CODIGO_EMPRESA NULLS LAST, O.ID_OBSERVACAO_IMPOSTO
 LIMIT 1)sql";

// The product's classification first, the material's after.
const char* const kSqlCreditoPresumido = R"sql(SELECT /*PRG #1757*/
       NVL(CP.CREDITO_PRESUMIDO_PIS_COFINS, CM.CREDITO_PRESUMIDO_PIS_COFINS) CREDITO_PRESUMIDO_PIS_COFINS
  FROM KORVA_MAT.MATERIAL M
  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CM ON CM.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL
  LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CP ON CP.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY P.SEQUENCIAL_PRODUTO
 LIMIT 1)sql";

// The global search dialog over sql with its parameters bound; Null when cancelled.
QVariant pesquisaTributacao(const QString& sql, const QVariantMap& valores, int resultado, int padrao)
{
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    F_PesquisaGlobal2->Query->close();
    F_PesquisaGlobal2->Query->setSql(sql);
    for (auto it = valores.begin(); it != valores.end(); ++it)
        F_PesquisaGlobal2->Query->paramByName(it.key()).setValue(it.value());
    return F_PesquisaGlobal2->Open(sql, resultado, padrao, 1, pgWordSearch);
}

// The ICMS situation takes digits and backspace only.
class SoDigitos : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(evento);
            const QString t = k->text();
            if (!t.isEmpty() && k->key() != Qt::Key_Backspace && t.at(0).isPrint() &&
                !(t.at(0) >= u'0' && t.at(0) <= u'9'))
                return true;
        }
        return QObject::eventFilter(objeto, evento);
    }
};

} // namespace

// ---- Controls and events -----------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::montaTributacao()
{
    // The CFOP's description stands beside its search.
    DBText5 = GroupBox1->findChild<QLabel*>(QStringLiteral("DBText7"));
    DBText5->setObjectName(QStringLiteral("DBText5"));
    DBText5->move(150, DBText5->y());
    DBText6 = item_tela::rotulo(TSICMS, QString(), 8, 50, 110);
    DBText6->setObjectName(QStringLiteral("DBText6"));
    DBText16 = item_tela::rotulo(TSPISCOFINS, QString(), 8, 124, 400);
    DBText16->setObjectName(QStringLiteral("DBText16"));

    // The releases: the item query's flags, no tab stop, their hints.
    struct Liberacao {
        ui::DBCheckBox* caixa;
        const char* campo;
        const char* dica;
    };
    for (const Liberacao& l : {Liberacao{chkLiberadoICMS, "LIBERADO_VALOR_ICMS_NFE1", "Alterar o valor do imposto"},
                               Liberacao{chkLiberadaBaseICMS, "TRIBUTACAO_ALTERADA_MANUAL",
                                         "Alterar o valor da base de cálculo"},
                               Liberacao{chkLiberadaValorDesoneracao, "LIBERA_VALOR_DESONERACAO1",
                                         "Alterar o valor da Desoneração"},
                               Liberacao{chkLiberadoIPI, "LIBERADO_VALOR_IPI_NFE1", "Alterar o valor do imposto"},
                               Liberacao{chkLiberadoPIS, "LIBERADO_VALOR_PIS_NFE1", "Alterar o valor do imposto"},
                               Liberacao{chkLiberadoCOFINS, "LIBERADO_VALOR_COFINS_NFE1", "Alterar o valor do imposto"},
                               Liberacao{chkLiberadoISS, "LIBERADO_VALOR_ISS1", "Alterar o valor do imposto"}}) {
        l.caixa->setDataField(QLatin1String(l.campo));
        l.caixa->setToolTip(QString::fromUtf8(l.dica));
        l.caixa->setFocusPolicy(Qt::ClickFocus);
    }

    Q_BaseCreditoCFOP = new db::Query(this);
    Q_BaseCreditoCFOP->setObjectName(QStringLiteral("Q_BaseCreditoCFOP"));
    Q_BaseCreditoCFOP->setSql(QString::fromUtf8(kSqlBaseCreditoCFOP));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ligaTributacao()
{
    auto saida = [this](ui::DBEdit* e, void (TF_Nota_Entrada_Detalhe_Item_Novo::*h)(QObject*)) {
        e->onExit = [this, h](QObject* s) { (this->*h)(s); };
    };
    auto entrada = [this](ui::DBEdit* e, void (TF_Nota_Entrada_Detalhe_Item_Novo::*h)(QObject*)) {
        e->onEnter = [this, h](QObject* s) { (this->*h)(s); };
    };
    auto clique = [this](ui::SpeedButton* b, void (TF_Nota_Entrada_Detalhe_Item_Novo::*h)(QObject*)) {
        ui::on(b, &QAbstractButton::clicked, this, [this, b, h] { (this->*h)(b); });
    };
    entrada(DBEdit18, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Enter);
    saida(DBEdit18, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit);
    entrada(DBEdit20, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Enter);
    saida(DBEdit20, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit);
    DBEdit20->installEventFilter(new SoDigitos(DBEdit20));
    saida(DBEdit49, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit);
    saida(DBEdit50, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit);
    entrada(DBEdit51, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Enter);
    saida(DBEdit51, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit);
    clique(b_cfop, &TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick);
    clique(b_STributaria, &TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick);
    clique(b_base_credito, &TF_Nota_Entrada_Detalhe_Item_Novo::b_base_creditoClick);
    clique(b_tipo_credito, &TF_Nota_Entrada_Detalhe_Item_Novo::b_tipo_creditoClick);
    clique(b_sit_pis_cofins, &TF_Nota_Entrada_Detalhe_Item_Novo::b_sit_pis_cofinsClick);
    ui::ligaTeclaBusca(DBEdit18, b_cfop);
    ui::ligaTeclaBusca(DBEdit20, b_STributaria);
    ui::ligaTeclaBusca(DBEdit49, b_base_credito);
    ui::ligaTeclaBusca(DBEdit50, b_tipo_credito);
    ui::ligaTeclaBusca(DBEdit51, b_sit_pis_cofins);

    // The PIS, COFINS and ISS bases and rates: the value on entry, and on a
    // change the releases reset before the values are recomputed.
    struct BaseAliquota {
        ui::DBEdit* edit;
        const char* campo;
        double* antes;
        double* depois;
        std::vector<ui::DBCheckBox*> revoga;
        bool pis, cofins, iss, custo;
    };
    const std::vector<BaseAliquota> tabela = {
        {DBEdit52, "BASE_CALCULO_PIS", &base_pis_cofins_old, &base_pis_cofins_new, {chkLiberadoPIS, chkLiberadoCOFINS},
         true, true, false, false},
        {Edt_BaseCalculoCofins, "BASE_CALCULO_COFINS", &Base_Calculo_Cofins_old, &Base_Calculo_Cofins_new,
         {chkLiberadoCOFINS}, true, true, false, false},
        {DBEdit53, "ALIQUOTA_PERCENTUAL_PIS", &aliq_pis_old, &aliq_pis_new, {chkLiberadoPIS}, true, false, false, true},
        {DBEdit54, "ALIQUOTA_PERCENTUAL_COFINS", &aliq_cofins_old, &aliq_cofins_new, {chkLiberadoCOFINS}, false, true,
         false, true},
        {DBEdit58, "BASE_CALCULO_ISS", &base_iss_old, &base_iss_new, {chkLiberadoISS}, false, false, true, false},
        {DBEdit59, "ALIQUOTA_ISS", &aliq_iss_old, &aliq_iss_new, {chkLiberadoISS}, false, false, true, false},
    };
    for (const BaseAliquota& b : tabela) {
        b.edit->onEnter = [this, b](QObject*) { *b.antes = nulo0(Item().fieldByName(QLatin1String(b.campo)).value()); };
        b.edit->onExit = [this, b](QObject* s) {
            db::Query& item = Item();
            *b.depois = nulo0(item.fieldByName(QLatin1String(b.campo)).value());
            if (*b.depois != *b.antes)
                for (ui::DBCheckBox* c : b.revoga)
                    RevogaLiberacao(c);
            auto livre = [](ui::DBCheckBox* c) { return c->checkState() != Qt::Checked; };
            verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                              item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                              item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false, false,
                              false, false, false, false, false, b.pis && livre(chkLiberadoPIS),
                              b.cofins && livre(chkLiberadoCOFINS), b.iss && livre(chkLiberadoISS), false);
            if (b.custo)
                Valor_Unitario(s);
        };
    }

    // The release boxes; a click of the user is told from a call from code.
    for (ui::DBCheckBox* c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS, chkLiberadoCOFINS,
                              chkLiberadoISS, chkLiberadaValorDesoneracao})
        ui::on(c, &QAbstractButton::clicked, this, [this, c] {
            m_liberacaoClicada = c;
            struct Fim {
                QObject*& p;
                ~Fim() { p = nullptr; }
            } fim{m_liberacaoClicada};
            chkLiberadoICMSClick(c);
        });
    ui::on(cbNaoConsideraDesconto, &QAbstractButton::clicked, this,
           [this] { cbNaoConsideraDescontoClick(cbNaoConsideraDesconto); });
    entrada(DBEdit43, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Enter);
    saida(DBEdit43, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Exit);
    entrada(DBEdit16, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Enter);
    saida(DBEdit16, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Exit);
    saida(DBEdit44, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Exit);
    entrada(DBEdit46, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Enter);
    saida(DBEdit46, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Exit);
    saida(DBEdit47, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit47Exit);
    entrada(DBEdit19, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Enter);
    saida(DBEdit19, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Exit);
    entrada(Edt_ValorIcmsDestacadoNfe, &TF_Nota_Entrada_Detalhe_Item_Novo::Edt_ValorIcmsDestacadoNfeEnter);
    saida(Edt_ValorIcmsDestacadoNfe, &TF_Nota_Entrada_Detalhe_Item_Novo::Edt_ValorIcmsDestacadoNfeExit);
    saida(edtIcmsDiferido, &TF_Nota_Entrada_Detalhe_Item_Novo::edtIcmsDiferidoExit);

    // The descriptions follow their fields.
    ui::on(m_itens, &ui::DataSource::dataChange, this, [this](db::Field* campo) {
        if (!MainTable || !MainTable->active())
            return;
        for (auto [rotulo, nome] : {std::pair{DBText5, "DESCRICAO_NATUREZA_OPERACAO"},
                                    std::pair{DBText6, "DESCRICAO_SITUACAO_TRIBUTARIA"},
                                    std::pair{DBText14, "DESCRICAO_BASE_CREDITO"},
                                    std::pair{DBText15, "DESCRICAO_TIPO_CREDITO"},
                                    std::pair{DBText16, "DESCRICAO_SITUACAO_PIS_COFINS"}}) {
            db::Field* f = MainTable->findField(QLatin1String(nome));
            if (f && (!campo || campo == f))
                rotulo->setText(f->asString());
        }
    });
}

// ---- CFOP ----------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick(QObject*)
{
    if (DBEdit18->isVisible() && DBEdit18->isEnabled())
        DBEdit18->setFocus();
    db::Query& nota = Nota();
    auto h = [&nota](const char* c) { return nota.fieldByName(QLatin1String(c)).asString(); };
    QString filtro;
    if (nulo0(nota.fieldByName(QStringLiteral("EH_FRETE")).value()) != 1) {
        const QString ufFornecedor = h("UF_CLIENTE_FORNECEDOR");
        filtro = h("UF_EMPRESA") == ufFornecedor ? QStringLiteral(" AND TIPO_NATUREZA = 'DE'")
                 : ufFornecedor == QLatin1String("EX") ? QStringLiteral(" AND TIPO_NATUREZA = 'EI'")
                                                        : QStringLiteral(" AND TIPO_NATUREZA = 'FE'");
    }
    const QVariant codigo = pesquisaTributacao(QStringLiteral("SELECT /*PRG #1757*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO"
                                                    " \"Código\" FROM KORVA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'E'") +
                                         filtro + QStringLiteral(" ORDER BY NOME"),
                                     {}, 2, 1);
    if (codigo.isNull() || !DetailSave::editing(MainTable))
        return;
    Item().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setValue(codigo);
    DBEdit18Exit(DBEdit18);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Enter(QObject*)
{
    Cfop_Old = nulo0(Item().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit(QObject* Sender)
{
    // The DIFAL tab follows the CFOP whatever happens below.
    struct AoFim {
        TF_Nota_Entrada_Detalhe_Item_Novo* t;
        ~AoFim() { t->ConfiguraAbaDifal(); }
    } aoFim{this};
    db::Query& item = Item();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    ui::Dialogs& dlg = ui::Dialogs::instance();
    auto para = [this, Sender] {
        if (DBEdit18->isVisible() && DBEdit18->isEnabled())
            DBEdit18->setFocus();
        if (Sender)
            ui::Abort();
    };
    CFOP_new = nulo0(f("CODIGO_NATUREZA_OPERACAO").value());
    if (f("CODIGO_NATUREZA_OPERACAO").isNull()) {
        if (DetailSave::editing(MainTable))
            f("CODIGO_NATUREZA_OPERACAO").clear();
        return;
    }
    const bool iva = paisEmpresa() == kPaisIva;
    if (!iva) {
        if (!korva::ValidaCFOPEntrada(CFOP_new))
            return para();
        Q_BaseCreditoCFOP->close();
        Q_BaseCreditoCFOP->paramByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setAsFloat(CFOP_new);
        Q_BaseCreditoCFOP->open();
        auto q = [this](const char* c) -> db::Field& { return Q_BaseCreditoCFOP->fieldByName(QLatin1String(c)); };
        if (Q_BaseCreditoCFOP->isEmpty() || q("CODIGO_BASE_CREDITO").isNull() || q("CODIGO_TIPO_CREDITO").isNull()) {
            if (DetailSave::editing(MainTable))
                for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO",
                                      "DESCRICAO_TIPO_CREDITO"})
                    f(c).clear();
            dlg.error(QStringLiteral("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de "
                                     "Natureza de Operação, para o CFOP ") +
                      numero(CFOP_new) + QStringLiteral("! Por favor, verifique!"));
            return para();
        }
        if (!DetailSave::editing(MainTable))
            MainTable->edit();
        const bool mudou = Cfop_Old != CFOP_new;
        if (mudou || nulo0(f("CODIGO_BASE_CREDITO").value()) == 0) {
            f("CODIGO_BASE_CREDITO").setValue(q("CODIGO_BASE_CREDITO").value());
            f("DESCRICAO_BASE_CREDITO").setValue(q("DESCRICAO_BASE_CREDITO").value());
        }
        if (mudou || nulo0(f("CODIGO_TIPO_CREDITO").value()) == 0) {
            f("CODIGO_TIPO_CREDITO").setValue(q("CODIGO_TIPO_CREDITO").value());
            f("DESCRICAO_TIPO_CREDITO").setValue(q("DESCRICAO_TIPO_CREDITO").value());
        }
    }

    db::Query n(nullptr, item.session());
    n.setSql(QString::fromUtf8(kSqlNatureza));
    n.paramByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setAsFloat(CFOP_new);
    n.open();
    if (n.isEmpty()) {
        dlg.error(QStringLiteral("CFOP inexistente !"));
        return para();
    }
    db::Query& nota = Nota();
    if (nulo0(nota.fieldByName(QStringLiteral("EH_FRETE")).value()) == 0) {
        const QString tipo = n.fieldByName(QStringLiteral("TIPO_NATUREZA")).asString();
        const QString ufEmpresa = nota.fieldByName(QStringLiteral("UF_EMPRESA")).asString();
        const QString ufFornecedor = nota.fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).asString();
        QString recusa;
        if (iva)
            ;
        else if (ufEmpresa == ufFornecedor && tipo != QLatin1String("DE"))
            recusa = QStringLiteral("Não pode utilizar este CFOP, pois não é de Dentro do Estado!");
        else if (ufFornecedor == QLatin1String("EX") && tipo != QLatin1String("EI"))
            recusa = QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
        else if (ufEmpresa != ufFornecedor && ufFornecedor != QLatin1String("EX") && tipo != QLatin1String("FE"))
            recusa = QStringLiteral("Não pode utilizar este CFOP, pois não é Fora do Estado!");
        if (!recusa.isEmpty()) {
            dlg.error(recusa);
            return para();
        }
        if (DetailSave::editing(MainTable))
            f("DESCRICAO_NATUREZA_OPERACAO").setValue(n.fieldByName(QStringLiteral("NOME")).value());
    }
    Valor_Unitario(DBEdit18);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ConfiguraAbaDifal()
{
    const QString cfop =
        MainTable && MainTable->active() ? Item().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asString().trimmed()
                                         : QString();
    const bool difal = cfop.startsWith(u'2') || cfop.startsWith(u'3');
    tbDifal->setEnabled(difal);
    PageControl4->setTabVisible(PageControl4->indexOf(tbDifal), difal);
}

// ---- ICMS situation -------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick(QObject*)
{
    if (DBEdit20->isVisible() && DBEdit20->isEnabled())
        DBEdit20->setFocus();
    const QVariant codigo = pesquisaTributacao(QStringLiteral("SELECT /*PRG #1757*/ DESCRICAO \"Descrição\","
                                                    " CODIGO_SITUACAO_TRIBUTARIA \"Código\""
                                                    " FROM KORVA_FIS.SITUACAO_TRIBUTARIA ORDER BY DESCRICAO"),
                                     {}, 2, 1);
    if (codigo.isNull() || codigo.toString().isEmpty() || !DetailSave::editing(MainTable))
        return;
    Item().fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).setValue(codigo);
    DBEdit20Exit(DBEdit20);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Enter(QObject*)
{
    sit_trib_Old = Item().fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit(QObject* Sender)
{
    db::Query& item = Item();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    const bool alterando = DetailSave::editing(MainTable);
    const QString codigo = f("CODIGO_SITUACAO_TRIBUTARIA").asString();
    if (codigo.isEmpty()) {
        if (alterando)
            f("DESCRICAO_SITUACAO_TRIBUTARIA").clear();
        return;
    }
    const QString anterior = sit_trib_Old;
    sit_trib_New = codigo;
    const bool mudou = anterior != sit_trib_New;
    if (mudou)
        RevogaLiberacao(chkLiberadoICMS);

    if (!Q_Categoria->active())
        reabreItem(Q_Categoria, "sequencial_categoria_entrada",
                   Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value());
    auto cat = [this](const char* c) {
        db::Field* campo = Q_Categoria->isEmpty() ? nullptr : Q_Categoria->findField(QLatin1String(c));
        return campo ? nulo0(campo->value()) : 0.0;
    };
    const double transferencia = cat("NOTA_TRANSFERENCIA_ICMS"), regime = cat("POSSUI_REGIME_ESPECIAL");
    if ((transferencia == 1 || regime == 1) && codigo == QLatin1String("090")) {
        if (!vImpostoEntradaAutomatico) {
            vHabilitaCheck = true;
            AplicaEstadoEdicao(DBEdit4, EstadoEdicao::Editavel);
            AplicaEstadoEdicao(DBEdit43, EstadoEdicao::Editavel);
        }
    } else if (!ValidaSituacaoTributariaICMS(codigo, false, DBEdit4, transferencia, DBEdit44, chkLiberadoICMS,
                                             Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).asString(),
                                             regime)) {
        vHabilitaCheck = false;
        if (paisEmpresa() == kPaisIva)
            return;
        PageControl4->setCurrentWidget(TSICMS);
        if (DBEdit20->isVisible() && DBEdit20->isEnabled())
            DBEdit20->setFocus();
        if (Sender)
            ui::Abort();
        return;
    }
    HabilitaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, regime, chkLiberadaValorDesoneracao);

    auto tipo = [](const QString& c) {
        return BuscaValor(QStringLiteral("KORVA_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("codigo_tipo_tributacao"),
                          QStringLiteral("codigo_situacao_tributaria"), QString(), c)
            .toString();
    };
    const QString descricao = BuscaValor(QStringLiteral("KORVA_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("descricao"),
                                         QStringLiteral("codigo_situacao_tributaria"), QString(), codigo)
                                  .toString();
    if (alterando)
        f("DESCRICAO_SITUACAO_TRIBUTARIA").setAsString(descricao);
    DBText6->setText(descricao);
    const QString tipoNovo = tipo(codigo);
    bool numerico = false;
    V_CodigoTipoTributacao = tipoNovo.toInt(&numerico);
    if (!numerico)
        V_CodigoTipoTributacao = 0;

    // "Imprime na OBS. dos Livros".
    if (situacao() == QLatin1String("F")) {
        dbCheckImprimeObsLivros->setEnabled(false);
    } else {
        dbCheckImprimeObsLivros->setEnabled(!vHabilitaCheck);
        if (mudou) {
            const QString tipoAntes = anterior.isEmpty() ? QString() : tipo(anterior);
            if (anterior.isEmpty()) {
                dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
            } else if (tipoAntes != QLatin1String("1") && tipoNovo == QLatin1String("1")) {
                if (alterando)
                    f("IMPRIME_OBS_LIVROS").setAsFloat(vHabilitaCheck ? 0 : 1);
                dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
            } else if (tipoAntes == QLatin1String("1") && tipoNovo != QLatin1String("1")) {
                dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
            }
        }
    }
    if (mudou && alterando)
        f("VALOR_ICMS_DESTACADO_NFE").setAsFloat(0);

    auto livre = [](ui::DBCheckBox* c) { return c->checkState() != Qt::Checked; };
    const QString ipi = f("SITUACAO_TRIBUTARIA_IPI").asString(), pis = f("SITUACAO_TRIBUTARIA_PIS").asString();
    verifica_situacao(codigo, ipi, pis, false, false, livre(chkLiberadoICMS), false, false, false, false, false, false,
                      false, false);
    Valor_Unitario(DBEdit20);
    CalculaValorDiferencialAliquota();
    HabilitaIcmsDestacado(V_CodigoTipoTributacao);
    if (mudou && FornecedorLiminarExcluiIcmsBasePis(Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat()) == 1)
        verifica_situacao(codigo, ipi, pis, false, false, false, false, false, true, false, livre(chkLiberadoPIS),
                          livre(chkLiberadoCOFINS), false, false);
    if (mudou)
        CalculaDesoneracaoItem();
}

// ---- PIS/COFINS credit base, credit type and situation --------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::b_base_creditoClick(QObject*)
{
    if (DBEdit49->isVisible() && DBEdit49->isEnabled())
        DBEdit49->setFocus();
    const QVariant codigo = pesquisaTributacao(
        QStringLiteral("SELECT /*PRG #1757*/ B.CODIGO_CREDITO \"Código\", B.DESCRICAO \"Descrição\""
                       " FROM KORVA_FIS.BASE_CREDITO_PIS_COFINS B"
                       " JOIN KORVA_FIS.BASE_CREDITO_CFOP C ON C.CODIGO_BASE_CREDITO = B.CODIGO_CREDITO"
                       " WHERE C.CODIGO_NATUREZA_OPERACAO = CAST(:CFOP AS numeric) ORDER BY B.CODIGO_CREDITO"),
        {{QStringLiteral("CFOP"), nulo0(Item().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value())}}, 1, 2);
    if (codigo.isNull() || !DetailSave::editing(MainTable))
        return;
    Item().fieldByName(QStringLiteral("CODIGO_BASE_CREDITO")).setValue(codigo);
    DBEdit49Exit(DBEdit49);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_tipo_creditoClick(QObject*)
{
    if (DBEdit50->isVisible() && DBEdit50->isEnabled())
        DBEdit50->setFocus();
    const QVariant codigo = pesquisaTributacao(
        QStringLiteral("SELECT /*PRG #1757*/ T.CODIGO_CREDITO \"Código\", T.DESCRICAO \"Descrição\""
                       " FROM KORVA_FIS.TIPO_CREDITO_PIS_COFINS T"
                       " JOIN KORVA_FIS.TIPO_CREDITO_CFOP C ON C.CODIGO_TIPO_CREDITO = T.CODIGO_CREDITO"
                       " WHERE C.CODIGO_NATUREZA_OPERACAO = CAST(:CFOP AS numeric) ORDER BY T.CODIGO_CREDITO"),
        {{QStringLiteral("CFOP"), nulo0(Item().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value())}}, 1, 2);
    if (codigo.isNull() || !DetailSave::editing(MainTable))
        return;
    Item().fieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")).setValue(codigo);
    DBEdit50Exit(DBEdit50);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit(QObject* Sender)
{
    db::Query& item = Item();
    db::Field* descricao = item.findField(QStringLiteral("DESCRICAO_BASE_CREDITO"));
    if (item.fieldByName(QStringLiteral("CODIGO_BASE_CREDITO")).isNull()) {
        if (descricao && DetailSave::editing(MainTable))
            descricao->clear();
        return;
    }
    if (!ValidaBaseCreditoCFOP(descricao, nulo0(item.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()),
                               nulo0(item.fieldByName(QStringLiteral("CODIGO_BASE_CREDITO")).value()))) {
        if (DBEdit49->isVisible() && DBEdit49->isEnabled())
            DBEdit49->setFocus();
        if (Sender)
            ui::Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit(QObject* Sender)
{
    db::Query& item = Item();
    db::Field* descricao = item.findField(QStringLiteral("DESCRICAO_TIPO_CREDITO"));
    if (item.fieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")).isNull()) {
        if (descricao && DetailSave::editing(MainTable))
            descricao->clear();
        return;
    }
    if (!ValidaTipoCreditoCFOP(descricao, nulo0(item.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()),
                               nulo0(item.fieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")).value()))) {
        if (DBEdit50->isVisible() && DBEdit50->isEnabled())
            DBEdit50->setFocus();
        if (Sender)
            ui::Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_sit_pis_cofinsClick(QObject*)
{
    if (DBEdit51->isVisible() && DBEdit51->isEnabled())
        DBEdit51->setFocus();
    const QVariant codigo = pesquisaTributacao(QStringLiteral("SELECT /*PRG #1757*/ CODIGO_SITUACAO_TRIBUTARIA \"Código\","
                                                    " DESCRICAO \"Descrição\" FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"
                                                    " WHERE OPERACAO = 'E' ORDER BY 1"),
                                     {}, 1, 2);
    if (codigo.isNull() || codigo.toString().isEmpty() || !DetailSave::editing(MainTable))
        return;
    Item().fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).setValue(codigo);
    Item().fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS")).setValue(codigo);
    DBEdit51Exit(DBEdit51);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Enter(QObject*)
{
    sit_trib_pis_cofins_old = Item().fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit(QObject* Sender)
{
    db::Query& item = Item();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    const bool alterando = DetailSave::editing(MainTable);
    const QString codigo = f("SITUACAO_TRIBUTARIA_PIS").asString();
    if (codigo.isEmpty()) {
        if (alterando)
            f("DESCRICAO_SITUACAO_PIS_COFINS").clear();
        return;
    }
    sit_trib_pis_cofins_new = codigo;
    const bool mudou = sit_trib_pis_cofins_old != sit_trib_pis_cofins_new;
    if (mudou) {
        RevogaLiberacao(chkLiberadoPIS);
        RevogaLiberacao(chkLiberadoCOFINS);
    }
    if (!ValidaSituacaoTributariaPisCofins(codigo, false, DBEdit53, DBEdit56, DBEdit54, DBEdit57, chkLiberadoPIS,
                                           chkLiberadoCOFINS)) {
        if (paisEmpresa() == kPaisIva)
            return;
        PageControl4->setCurrentWidget(TSPISCOFINS);
        if (DBEdit51->isVisible() && DBEdit51->isEnabled())
            DBEdit51->setFocus();
        if (Sender)
            ui::Abort();
        return;
    }
    const QVariant descricao =
        BuscaValor(QStringLiteral("KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"), QStringLiteral("Descricao"),
                   QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("OPERACAO = 'E'"), codigo);
    if (alterando)
        f("DESCRICAO_SITUACAO_PIS_COFINS").setValue(descricao);

    db::Query s(nullptr, item.session());
    s.setSql(QString::fromUtf8(kSqlSituacaoPisCofins));
    s.paramByName(QStringLiteral("CODIGO_SITUACAO")).setAsString(codigo);
    s.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    s.open();
    if (!s.isEmpty() && alterando) {
        auto sv = [&s](const char* c) -> db::Field& { return s.fieldByName(QLatin1String(c)); };
        const bool custo = nulo0(sv("CODIGO_TIPO_TRIBUTACAO").value()) == 1 && nulo0(sv("INCIDE_CUSTO_MEDIO").value()) == 1;
        // Only what changes is written: an item shown again stays as it was saved.
        for (ui::DBCheckBox* c : {cbPis, cbCofins}) {
            db::Field& credita = item.fieldByName(c->dataField());
            if (credita.isNull() || nulo0(credita.value()) != (custo ? 1 : 0)) {
                credita.setAsFloat(custo ? 1 : 0);
                CreditoClick(c);
            }
            c->setEnabled(!custo);
        }
        for (const char* c : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS",
                              "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"})
            if (f(c).isNull() || nulo0(f(c).value()) != nulo0(sv(c).value()))
                f(c).setValue(sv(c).value());
        if (mudou) {
            f("ALIQUOTA_PERCENTUAL_PIS").setValue(sv("ALIQUOTA_PIS").value());
            f("ALIQUOTA_PERCENTUAL_COFINS").setValue(sv("ALIQUOTA_COFINS").value());
        }
    }
    auto livre = [](ui::DBCheckBox* c) { return c->checkState() != Qt::Checked; };
    verifica_situacao(f("CODIGO_SITUACAO_TRIBUTARIA").asString(), f("SITUACAO_TRIBUTARIA_IPI").asString(), codigo, false,
                      false, false, false, false, mudou, false, livre(chkLiberadoPIS), livre(chkLiberadoCOFINS), false,
                      false);
}

// ---- The credit rates ------------------------------------------------------------

// Both lookups answer 0 when the database refuses; inside an open
// transaction the failed statement is undone alone (a savepoint).
double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaImposto(double CodigoEmpresa, double CodigoNaturezaOperacao,
                                                               double TipoImposto)
{
    db::Session* sessao = MainTable && MainTable->session() ? MainTable->session() : db::Session::defaultSession();
    double aliquota = 0;
    try {
        sessao->savepointCall([&] {
            db::Query q(nullptr, sessao);
            q.setSql(QString::fromUtf8(kSqlAliquotaImposto));
            q.paramByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setAsFloat(CodigoNaturezaOperacao);
            q.paramByName(QStringLiteral("TIPO_IMPOSTO")).setAsFloat(TipoImposto);
            q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
            q.open();
            aliquota = q.isEmpty() ? 0 : nulo0(q.fieldByName(QStringLiteral("ALIQUOTA")).value());
        });
    } catch (...) {
        aliquota = 0;
    }
    return aliquota;
}

double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaPisCofins(db::Query& QueryItem, int Imposto)
{
    db::Session* sessao = QueryItem.session() ? QueryItem.session() : db::Session::defaultSession();
    double presumido = 0;
    try {
        sessao->savepointCall([&] {
            db::Query q(nullptr, sessao);
            q.setSql(QString::fromUtf8(kSqlCreditoPresumido));
            q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(QueryItem.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
            q.open();
            presumido = q.isEmpty() ? 0 : nulo0(q.fieldByName(QStringLiteral("CREDITO_PRESUMIDO_PIS_COFINS")).value()) / 100;
        });
    } catch (...) {
        presumido = 0;
    }
    db::Field* empresa = QueryItem.findField(QStringLiteral("CODIGO_EMPRESA"));
    const double aliquota =
        BuscaAliquotaImposto(empresa ? nulo0(empresa->value()) : 0,
                             nulo0(QueryItem.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()), Imposto) /
        100;
    return presumido > 0 ? presumido * aliquota : aliquota;
}

} // namespace korva
