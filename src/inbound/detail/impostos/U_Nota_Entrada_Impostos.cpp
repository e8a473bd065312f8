#include "inbound/detail/impostos/U_Nota_Entrada_Impostos.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NotAvailable.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/impostos/U_Nota_Entrada_ImpostosSql.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/Connect.h"
#include "ui/DBTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace korva {

namespace {

const QString kMoeda = QStringLiteral("#,###,###,##0.00");
const QString kTaxa = QStringLiteral("#,###,###,##0.0000");

QString textoTributacao(int tipo)
{
    switch (tipo) {
    case 1:
        return QStringLiteral("Tributado");
    case 2:
        return QStringLiteral("Isentas");
    case 3:
        return QStringLiteral("Outras");
    case 4:
        return QString::fromUtf8("Diferença");
    default:
        return {};
    }
}

} // namespace

TF_Nota_Entrada_Impostos::TF_Nota_Entrada_Impostos(TF_Nota_Entrada_Detalhe_Novo& detalhe, QGroupBox* grupo)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("Impostos"));
    Q_Grid_Tributacao = new db::Query(this);
    Q_Grid_Tributacao->setObjectName(QStringLiteral("Q_Grid_Tributacao"));
    Q_Grid_Tributacao->setSql(impostos_entrada::SqlGridTributacao());
    Q_Grid_Tributacao->setCachedUpdates(true);
    Q_Grid_Tributacao->updateSql().modifySQL = QStringList{impostos_entrada::SqlModificaTributacao()};
    Q_Grid_Tributacao->updateSql().insertSQL = QStringList{impostos_entrada::SqlInsereTributacao()};
    Q_Grid_Tributacao->updateSql().deleteSQL = QStringList{impostos_entrada::SqlExcluiTributacao()};
    Q_Grid_Tributacao->afterOpen = [this](db::Dataset& d) { Q_Grid_TributacaoAfterOpen(d); };
    Q_Grid_Tributacao->afterInsert = [this](db::Dataset& d) { Q_Grid_TributacaoAfterInsert(d); };
    Q_Grid_Tributacao->beforePost = [this](db::Dataset& d) { Q_Grid_TributacaoBeforePost(d); };
    ds_grid_tributacao = new ui::DataSource(Q_Grid_Tributacao, this);
    ds_grid_tributacao->setObjectName(QStringLiteral("ds_grid_tributacao"));

    auto* v = new QVBoxLayout(grupo);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QString::fromUtf8("Natureza Operação"), grupo));
    Edit1 = new ui::ComboBox(grupo);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEditable(true);
    Edit1->setMinimumWidth(90);
    topo->addWidget(Edit1);
    SpeedButton1 = new ui::SpeedButton(QStringLiteral("..."), grupo);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    topo->addWidget(SpeedButton1);
    Label32 = new QLabel(grupo);
    Label32->setObjectName(QStringLiteral("Label32"));
    topo->addWidget(Label32, 1);
    b_gera_tributacao = new ui::SpeedButton(QStringLiteral("Processar"), grupo);
    b_gera_tributacao->setObjectName(QStringLiteral("b_gera_tributacao"));
    topo->addWidget(b_gera_tributacao);
    v->addLayout(topo);

    Panel13 = new QWidget(grupo);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    auto* botoes = new QHBoxLayout(Panel13);
    botoes->setContentsMargins(0, 0, 0, 0);
    b_adiciona_tributacao = new ui::SpeedButton(QStringLiteral("Adiciona"), Panel13);
    b_adiciona_tributacao->setObjectName(QStringLiteral("b_adiciona_tributacao"));
    b_exclui_tributacao = new ui::SpeedButton(QStringLiteral("Exclui"), Panel13);
    b_exclui_tributacao->setObjectName(QStringLiteral("b_exclui_tributacao"));
    botoes->addWidget(b_adiciona_tributacao);
    botoes->addWidget(b_exclui_tributacao);
    botoes->addStretch(1);
    v->addWidget(Panel13);

    view_Tributacao = new ui::DBTableView(grupo);
    view_Tributacao->setObjectName(QStringLiteral("view_Tributacao"));
    view_Tributacao->setDataSource(ds_grid_tributacao);
    QList<ui::DatasetModel::Column> colunas;
    for (auto [campo, titulo, largura] : {std::tuple{"TIPO_IMPOSTO", "Tipo Imposto", 80},
                                          {"CODIGO_NATUREZA_OPERACAO", "Natureza", 70},
                                          {"DESCRICAO_NATUREZA_OPERACAO", "Descrição", 220},
                                          {"TRIBUTACAO", "Tipo", 80},
                                          {"BASE_CALCULO", "Base Cálculo", 100},
                                          {"ALIQUOTA", "Alíquota", 80},
                                          {"IMPOSTO_CREDITADO", "Valor Imposto", 100},
                                          {"OBSERVACOES", "Observações", 220}}) {
        ui::DatasetModel::Column c;
        c.fieldName = QLatin1String(campo);
        c.title = QString::fromUtf8(titulo);
        c.readOnly = true;
        c.width = largura;
        colunas << c;
    }
    view_Tributacao->setColumns(colunas);
    v->addWidget(view_Tributacao, 1);

    PopupMenu5 = new QMenu(view_Tributacao);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    MenuItem1 = PopupMenu5->addAction(QStringLiteral("Adiciona"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem3 = PopupMenu5->addAction(QStringLiteral("Exclui"));
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
    view_Tributacao->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::on(view_Tributacao, &QWidget::customContextMenuRequested, this,
           [this](const QPoint& p) { PopupMenu5->popup(view_Tributacao->viewport()->mapToGlobal(p)); });
    ui::on(MenuItem1, &QAction::triggered, this, [this] { b_adiciona_tributacao->click(); });
    ui::on(MenuItem3, &QAction::triggered, this, [this] { b_exclui_tributacao->click(); });

    ui::on(b_gera_tributacao, &QAbstractButton::clicked, this, [this] { b_gera_tributacaoClick(); });
    ui::on(b_adiciona_tributacao, &QAbstractButton::clicked, this, [this] { b_adiciona_tributacaoClick(); });
    ui::on(b_exclui_tributacao, &QAbstractButton::clicked, this, [this] { b_exclui_tributacaoClick(); });
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::on(view_Tributacao, &QAbstractItemView::clicked, this, [this] { view_TributacaoCellClick(); });
    ui::on(ds_grid_tributacao, &ui::DataSource::dataChange, this, [this] { ds_grid_tributacaoDataChange(); });
    Edit1->onExit = [this](QObject* s) { Edit1Exit(s); };
    ui::ligaTeclaBusca(Edit1, SpeedButton1);
}

TF_Nota_Entrada_Impostos::~TF_Nota_Entrada_Impostos() = default;

db::Query& TF_Nota_Entrada_Impostos::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

QVariant TF_Nota_Entrada_Impostos::nota() const
{
    return Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
}

bool TF_Nota_Entrada_Impostos::podeFocar() const
{
    return Edit1->isVisible() && Edit1->isEnabled();
}

void TF_Nota_Entrada_Impostos::SubstituiTributacaoAutomatica(db::Session* sessao, const QVariant& nota)
{
    db::Session* s = sessao ? sessao : db::Session::defaultSession();
    s->transact([&] {
        db::Params p;
        p.add(QStringLiteral("NOTA")).setValue(nota);
        s->exec(QStringLiteral("DELETE /*PRG# 4488*/ FROM KORVA_MAT.TRIBUTACAO_ENTRADA"
                               " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(ORIGEM, 'A') = 'A'"),
                p);
        s->exec(QStringLiteral("SELECT /*PRG #1754*/ KORVA_MAT.PKG_TRIBUTACAO_ENTRADA__GERA_TRIBUTACAO_ITEM(:NOTA)"), p);
    });
}

void TF_Nota_Entrada_Impostos::abaAtivada()
{
    db::Session* s = Nota().session() ? Nota().session() : db::Session::defaultSession();
    db::Params p;
    p.add(QStringLiteral("NOTA")).setValue(nota());
    const db::Result existe = s->exec(QStringLiteral("SELECT /*PRG #1754*/ 1 FROM KORVA_MAT.TRIBUTACAO_ENTRADA"
                                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA LIMIT 1"),
                                      p);
    if (existe.rows() == 0)
        s->exec(QStringLiteral("SELECT /*PRG #1754*/ KORVA_MAT.PKG_TRIBUTACAO_ENTRADA__GERA_TRIBUTACAO_ITEM(:NOTA)"), p);

    const db::Result cfops = s->exec(QStringLiteral("SELECT /*PRG #1754*/ DISTINCT CODIGO_NATUREZA_OPERACAO"
                                                    " FROM KORVA_MAT.TRIBUTACAO_ENTRADA"
                                                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                                                    " AND CODIGO_NATUREZA_OPERACAO IS NOT NULL"
                                                    " ORDER BY CODIGO_NATUREZA_OPERACAO"),
                                     p);
    Edit1->clear();
    for (int r = 0; r < cfops.rows(); ++r)
        Edit1->addItem(cfops.text(r, 0));
    Edit1->setCurrentIndex(Edit1->count() > 0 ? 0 : -1);
    if (Edit1->currentText().isEmpty())
        Label32->clear();
    AtualizaGridsTributacao();
}

void TF_Nota_Entrada_Impostos::AtualizaGridsTributacao()
{
    Edit1Exit(Edit1);
    ds_grid_tributacaoDataChange();
}

void TF_Nota_Entrada_Impostos::Edit1Exit(QObject*)
{
    const QString texto = Edit1->currentText().trimmed();
    b_gera_tributacao->setEnabled(!texto.isEmpty() && texto != QLatin1String("0"));
    if (texto.isEmpty())
        return;
    bool numero = false;
    const double cfop = texto.toDouble(&numero);
    db::Session* s = Nota().session() ? Nota().session() : db::Session::defaultSession();
    db::Params p;
    p.add(QStringLiteral("CFOP")).setValue(numero ? QVariant(cfop) : QVariant());
    const db::Result natureza = s->exec(QStringLiteral("SELECT /*PRG #1754*/ TIPO_NATUREZA, NOME"
                                                       " FROM KORVA_MAT.NATUREZA_OPERACAO"
                                                       " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP"),
                                        p);
    ui::Dialogs& dlg = ui::Dialogs::instance();
    bool confere = true;
    if (natureza.rows() == 0) {
        dlg.error(QStringLiteral("CFOP inexistente !"));
        encontrouDivergencia = true;
        if (podeFocar()) {
            Edit1->setFocus();
            return;
        }
        confere = false;
    }
    if (confere) {
        const QString tipo = natureza.text(0, 0);
        const bool frete = Nota().fieldByName(QStringLiteral("EH_FRETE")).asFloat() != 0;
        const bool iva = BuscaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
        if (!frete && !iva) {
            const QString ufEmpresa = Nota().fieldByName(QStringLiteral("UF_EMPRESA")).asString();
            const QString ufParte = Nota().fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).asString();
            const QString recusas[] = {
                ufEmpresa == ufParte && tipo != QLatin1String("DE")
                    ? QString::fromUtf8("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!")
                    : QString(),
                ufParte == QLatin1String("EX") && tipo != QLatin1String("EI")
                    ? QString::fromUtf8("Não pode utilizar esta CFOP, pois não é Exportação/Importação !")
                    : QString(),
                ufEmpresa != ufParte && tipo != QLatin1String("FE") && ufParte != QLatin1String("EX")
                    ? QString::fromUtf8("Não pode utilizar esta CFOP, pois não é Fora do Estado!")
                    : QString(),
            };
            for (int i = 0; i < 3; ++i) {
                if (recusas[i].isEmpty())
                    continue;
                dlg.error(recusas[i]);
                encontrouDivergencia = true;
                if (!podeFocar())
                    break;
                if (i == 2)
                    m_detalhe.PageControl1->setCurrentWidget(m_detalhe.TabSheetImpostos);
                Edit1->setFocus();
                return;
            }
        }
        Label32->setText(natureza.text(0, 1));
    }
    Q_Grid_Tributacao->close();
    Q_Grid_Tributacao->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    Q_Grid_Tributacao->paramByName(QStringLiteral("FRETE"))
        .setValue(Nota().fieldByName(QStringLiteral("EH_FRETE")).asFloat() != 0 ? 1 : 0);
    Q_Grid_Tributacao->open();
    formataValores();
}

void TF_Nota_Entrada_Impostos::formataValores()
{
    Q_Grid_Tributacao->fieldByName(QStringLiteral("BASE_CALCULO")).setDisplayFormat(kMoeda);
    Q_Grid_Tributacao->fieldByName(QStringLiteral("IMPOSTO_CREDITADO")).setDisplayFormat(kMoeda);
    Q_Grid_Tributacao->fieldByName(QStringLiteral("ALIQUOTA")).setDisplayFormat(kTaxa);
}

void TF_Nota_Entrada_Impostos::Q_Grid_TributacaoAfterOpen(db::Dataset& d)
{
    d.fieldByName(QStringLiteral("ALIQUOTA_ICMS_CORRESP")).setDisplayFormat(kTaxa);
    d.fieldByName(QStringLiteral("ALIQUOTA")).setDisplayFormat(kTaxa);
}

void TF_Nota_Entrada_Impostos::Q_Grid_TributacaoAfterInsert(db::Dataset& d)
{
    db::Session* s = Nota().session() ? Nota().session() : db::Session::defaultSession();
    const db::Result seq = s->exec(QStringLiteral("SELECT nextval('KORVA_MAT.SQ_TRIBUTACAO_ENTRADA')"), {});
    d.fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).setValue(seq.text(0, 0).toDouble());
    d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    for (const char* c : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
        d.fieldByName(QLatin1String(c)).setAsFloat(0);
    d.fieldByName(QStringLiteral("ORIGEM")).setValue(QStringLiteral("M"));
}

void TF_Nota_Entrada_Impostos::Q_Grid_TributacaoBeforePost(db::Dataset& d)
{
    const QString cfop = Edit1->currentText().trimmed();
    d.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setValue(cfop.isEmpty() ? QVariant() : QVariant(cfop.toDouble()));
    d.fieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).setValue(Label32->text());
    const QString texto = textoTributacao(d.fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asInteger());
    if (!texto.isEmpty())
        d.fieldByName(QStringLiteral("TRIBUTACAO")).setValue(texto);
    if (d.state() == db::DatasetState::Insert && d.fieldByName(QStringLiteral("OBSERVACOES")).isNull())
        d.fieldByName(QStringLiteral("OBSERVACOES"))
            .setValue(m_detalhe.Observacao_Imposto(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                                   d.fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asFloat(),
                                                   d.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).asFloat(),
                                                   cfop.toDouble()));
}

void TF_Nota_Entrada_Impostos::view_TributacaoCellClick()
{
    if (Q_Grid_Tributacao->isEmpty())
        return;
    const QVariant linha = Q_Grid_Tributacao->fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value();
    const double combo = Edit1->currentText().trimmed().toDouble();
    if (linha.isNull() || linha.toString().isEmpty() || linha.toDouble() == combo)
        return;
    Edit1->setEditText(linha.toString());
    Label32->setText(BuscaValor(QStringLiteral("KORVA_MAT.Natureza_Operacao"), QStringLiteral("Nome"),
                                QStringLiteral("Codigo_Natureza_Operacao"), QString(), linha)
                         .toString());
}

void TF_Nota_Entrada_Impostos::ds_grid_tributacaoDataChange()
{
    const bool itens = m_detalhe.PageControl1->isTabVisible(m_detalhe.PageControl1->indexOf(m_detalhe.TabSheetItens));
    const bool vazio = !Q_Grid_Tributacao->active() || Q_Grid_Tributacao->isEmpty();
    if (!vazio) {
        const bool exclui = !itens || Q_Grid_Tributacao->fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("A");
        b_exclui_tributacao->setEnabled(exclui);
        MenuItem3->setEnabled(exclui);
    } else if (!itens) {
        for (QAction* a : {MenuItem1, MenuItem3})
            a->setEnabled(true);
        b_adiciona_tributacao->setEnabled(true);
        b_exclui_tributacao->setEnabled(true);
    }
}

void TF_Nota_Entrada_Impostos::b_gera_tributacaoClick()
{
    const QVariant chave = vNotaImportadaXML ? QVariant(m_detalhe.SequenceNotaEntradaImportacao) : nota();
    SubstituiTributacaoAutomatica(Nota().session(), chave);
    AtualizaGridsTributacao();
}

void TF_Nota_Entrada_Impostos::b_adiciona_tributacaoClick()
{
    if (!b_adiciona_tributacao->isEnabled())
        return;
    if (Edit1->currentText().trimmed().isEmpty()) {
        ui::Dialogs::instance().error(QString::fromUtf8("Informe a Natureza de Operação!"));
        Edit1->setFocus();
        return;
    }
    throw NotAvailableYet(QStringLiteral("Adiciona"));
}

void TF_Nota_Entrada_Impostos::b_exclui_tributacaoClick()
{
    if (!b_exclui_tributacao->isEnabled())
        return;
    if (Q_Grid_Tributacao->isEmpty()) {
        ui::Dialogs::instance().warning(QString::fromUtf8("Não existe Tributação gerada para ser removida!"),
                                        QString::fromUtf8(".:: Advertência ::."));
        return;
    }
    throw NotAvailableYet(QStringLiteral("Exclui"));
}

// Natures of entry by the two states, or all of them for freight.
void TF_Nota_Entrada_Impostos::SpeedButton1Click()
{
    Edit1->setFocus();
    QString filtro;
    if (Nota().fieldByName(QStringLiteral("EH_FRETE")).asFloat() == 1) {
        filtro = QString();
    } else {
        const QString ufEmpresa = Nota().fieldByName(QStringLiteral("UF_EMPRESA")).asString();
        const QString ufParte = Nota().fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).asString();
        if (ufParte == QLatin1String("EX"))
            filtro = QStringLiteral(" AND TIPO_NATUREZA = 'EI'");
        else if (ufEmpresa == ufParte)
            filtro = QStringLiteral(" AND TIPO_NATUREZA = 'DE'");
        else
            filtro = QStringLiteral(" AND TIPO_NATUREZA = 'FE'");
    }
    const QString sql = QStringLiteral("SELECT /*PRG #1754*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\""
                                       " FROM KORVA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'E'%1 ORDER BY NOME")
                            .arg(filtro);
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch);
    if (escolhido.isNull() || escolhido.toString().isEmpty())
        return;
    Edit1->setEditText(escolhido.toString());
    Edit1Exit(Edit1);
}

} // namespace korva
