#include "billing/nota_faturada/U_Nota_Faturada.h"

#include "billing/faturamento/U_Faturamento.h"
#include "billing/impressao/U_Ordem_Carregamento.h"
#include "billing/impressao/U_Receituarios.h"
#include "billing/nota_faturada/U_Faturamento_Nota_Saida.h"
#include "billing/nota_faturada/U_Nota_Faturada_Dados.h"
#include "billing/nota_faturada/U_Nota_Faturada_Volumes.h"
#include "billing/nota_faturada/U_Nota_Fiscal_Cancela.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/FormKeyboard.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "shipping/fretes/U_AtualizaObservacaoNota.h"
#include "shipping/fretes/U_Nota_Faturada_CTRC.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace korva {

TF_Nota_Faturada* F_Nota_Faturada = nullptr;
TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes = nullptr;

namespace {

// The list's own texts.
const QString kSelecione = QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
const QString kLiberar = QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? ");
const QString kLiberado = QStringLiteral("Processo concluído com sucesso!");
const QString kDesfazer = QStringLiteral("Deseja desfazer faturamento?");
const QString kDesfeito = QStringLiteral("Processamento Concluído!");
const QString kSeloImpresso =
    QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! ");
const QString kPedidoFora = QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !");
const QString kFormatoTotal = QStringLiteral("###,###,##0.00");

// Colour of the denied invoices (the original's TColor 10853917: blue 165, green 158, red 29).
const QColor kDenegada(29, 158, 165);

// orafce's DECODE takes at most three pairs: the state's words are a CASE.
QString notaFiscalSql()
{
    return QString::fromUtf8(R"sql(select /*PRG#4492*/ * from(
       select distinct pedido.numero_pedido,
              nvl(pedido.mercado,'I') tipo_mercado,
              nota_saida.*,
              substr(korva_ven.codigo_natureza(nota_saida.sequencial_nota_saida),1,20) codigo_natureza_operacao,
              substr(korva_ven.descricao_natureza(nota_saida.sequencial_nota_saida),1,20) descricao_natureza_operacao,
              categoria_pedido.descricao descricao_categoria,
              categoria_pedido.operacao operacao_pedido,
              categoria_pedido.serie serie_categoria,
              categoria_pedido.especie especie_categoria,
              categoria_pedido.gera_doc_sem_validade_fiscal,
              transportadora.razao_social razao_social_transportadora,
              cliente.razao_social,
              cliente.nome_fantazia,
              case nota_saida.situacao when 'G' then 'Gerada' when 'I' then 'Impressa' when 'C' then 'Cancelada' when 'R' then 'Denegada' end descricao_situacao,
              decode(especie_cobranca.tipo,'CO','Sim','Não') boleto,
              decode(especie_cobranca.tipo,'CA','Sim','Não') duplicata,
              count(1) over() linha,
              MAX(nota_saida.nota_saida) over() maior_nota,
              funcionario.alterar_nota_saida,
              pais.codigo_pais,
              korva.so_numero(empresa.cgc) cnpj,
              empresa.razao_social razao_social_empresa,
              empresa.sif,
              nvl((SELECT COUNT(1)
                     FROM korva_fin.relacionamento_titulo_receber r,
                          korva_fin.titulo_receber t
                    WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
                      AND r.sequencial_nota_saida     = nota_saida.sequencial_nota_saida
                      AND r.sequencial_pedido         = pedido.sequencial_pedido),0) existe_titulo
       from korva_mat.nota_saida
            left join korva_ven.transportadora on transportadora.sequencial_transportadora = nota_saida.sequencial_transportadora
            left join korva_ven.pedido on pedido.sequencial_pedido = nota_saida.sequencial_pedido
            left join korva_fin.especie_cobranca on pedido.id_especie_cobranca = especie_cobranca.id_especie_cobranca,
            korva_fin.cliente,
            korva_ven.romaneio,
            korva_ven.categoria_pedido,
            korva_rh.funcionario,
            korva_fis.empresa,
            korva_fis.pais
       where nota_saida.sequencial_romaneio              = romaneio.sequencial_romaneio
         and nota_saida.codigo_cliente                   = cliente.codigo_cliente
         and romaneio.sequencial_romaneio                = :romaneio
         and romaneio.sequencial_romaneio                > 0
         and nota_saida.sequencial_nota_saida            > 0
         and nota_saida.sequencial_categoria_pedido      = categoria_pedido.sequencial_categoria_pedido
         and nota_saida.origem                           <> 'M'  -- nota avulsa
         and funcionario.username                        = upper(session_user)
         and empresa.codigo_empresa                      = nota_saida.codigo_empresa
         and pais.id_pais                                = empresa.id_pais
order by nota_saida.nota_saida
) t)sql");
}

// The 28 columns the update object writes, in its order; dates through TRUNC.
const char* const kColunas[] = {
    "SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA", "ESPECIE", "SERIE", "DATA_SAIDA", "DATA_EMISSAO", "TOTAL_PRODUTOS",
    "VALOR_TOTAL", "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA", "SITUACAO", "SEQUENCIAL_ROMANEIO",
    "PESO_LIQUIDO", "PESO_BRUTO", "CODIGO_CLIENTE", "SEQUENCIAL_TRANSPORTADORA", "TIPO_FRETE", "FRETE",
    "OBSERVACOES", "SEQUENCIAL_CATEGORIA_PEDIDO", "OBSERVACOES_CORPO", "SELO_FISCAL",
    "SEQUENCIAL_CONDICAO_PAGAMENTO", "ALIQUOTA_FRETE", "SELO_FISCAL_NUMERO", "SELO_FISCAL_DIGITO",
    "SELO_FISCAL_SERIE"};

QString valorColuna(const QString& c)
{
    // The update's values go untyped: TRUNC needs the parameter's type.
    return c.startsWith(QLatin1String("DATA_")) ? QStringLiteral("TRUNC(:%1::timestamp)").arg(c)
                                                 : QStringLiteral(":") + c;
}

QStringList modificaSql()
{
    QStringList l{QStringLiteral("update /*PRG#4492*/ korva_mat.nota_saida"), QStringLiteral("set")};
    const int n = int(std::size(kColunas));
    for (int i = 0; i < n; ++i) {
        const QString c = QString::fromLatin1(kColunas[i]);
        l << QStringLiteral("  %1 = %2%3").arg(c, valorColuna(c), i + 1 < n ? QStringLiteral(",") : QString());
    }
    l << QStringLiteral("where") << QStringLiteral("  SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA");
    return l;
}

QStringList insereSql()
{
    QStringList colunas{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), QStringLiteral("NOTA_SAIDA")};
    QStringList valores{QStringLiteral(":SEQUENCIAL_NOTA_SAIDA"), QStringLiteral(":NOTA_SAIDA")};
    for (const char* c : kColunas) {
        colunas << QString::fromLatin1(c);
        valores << valorColuna(QString::fromLatin1(c));
    }
    return {QStringLiteral("insert /*PRG#4492*/ into korva_mat.nota_saida"),
            QStringLiteral("  (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(")"),
            QStringLiteral("values"), QStringLiteral("  (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")};
}

db::Query* consulta(QObject* parent, const char* nome, const QString& sql)
{
    auto* q = new db::Query(parent);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

QString dataTexto()
{
    return DataServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
}

bool visivel(const QWidget* w)
{
    return !w->isHidden();
}

} // namespace

TF_Nota_Faturada::TF_Nota_Faturada(QWidget* parent) : TF_EntryGrid2(parent)
{
    namespace sql = nota_faturada_sql;
    setObjectName(QStringLiteral("F_Nota_Faturada"));
    setWindowTitle(QStringLiteral("Notas Faturadas"));

    Q_Imprime_Nota = consulta(this, "Q_Imprime_Nota", sql::imprimeNota());
    Q_Item_Nota = consulta(this, "Q_Item_Nota", sql::itemNota());
    Q_Item_Nota_MetodoC = consulta(this, "Q_Item_Nota_MetodoC", sql::itemNotaMetodoC());
    Q_Item_Nota_Frig = consulta(this, "Q_Item_Nota_Frig", sql::itemNotaFrig());
    Q_Observacao = consulta(this, "Q_Observacao", sql::observacao());
    Q_Observacao_MetodoC = consulta(this, "Q_Observacao_MetodoC", sql::observacaoMetodoC());
    Q_ObservacaoMarchant = consulta(this, "Q_ObservacaoMarchant", sql::observacaoMarchant());
    Q_Parametros = consulta(this, "Q_Parametros", sql::parametros());
    Q_VerificaMarchant = consulta(this, "Q_VerificaMarchant", sql::verificaMarchant());
    Q_VerificaDistribuicao = consulta(this, "Q_VerificaDistribuicao", sql::verificaDistribuicao());
    Q_Frete = consulta(this, "Q_Frete", sql::frete());
    Q_PesoNota = consulta(this, "Q_PesoNota", sql::pesoNota());
    Q_Atualiza_Nota = consulta(this, "Q_Atualiza_Nota", sql::atualizaNota());
    Q_Item_Nota_TeboRuvi = consulta(this, "Q_Item_Nota_TeboRuvi", sql::itemNotaTeboRuvi());
    Q_Item_Nota_Geral = consulta(this, "Q_Item_Nota_Geral", sql::itemNotaGeral());
    Q_Item_Nota_Tolvereda = consulta(this, "Q_Item_Nota_Tolvereda", sql::itemNotaTolvereda());
    Q_Item_Pedido = consulta(this, "Q_Item_Pedido", sql::itemPedido());
    Q_Nota_Farinha = consulta(this, "Q_Nota_Farinha", sql::notaFarinha());
    Q_Obs_Paqui = consulta(this, "Q_Obs_Paqui", sql::obsPaqui());
    Q_Fatura = consulta(this, "Q_Fatura", sql::fatura());
    Q_TituloNota = consulta(this, "Q_TituloNota", sql::tituloNota());
    Q_Titulo_Observacao = consulta(this, "Q_Titulo_Observacao", sql::tituloObservacao());
    Q_Resumo = consulta(this, "Q_Resumo", sql::resumo());
    Q_PesquisaEmpresa = consulta(this, "Q_PesquisaEmpresa", sql::pesquisaEmpresa());
    Q_VerificaPauta = consulta(this, "Q_VerificaPauta", sql::verificaPauta());
    Q_VerificaReducao = consulta(this, "Q_VerificaReducao", sql::verificaReducao());
    Q_Impressao_Duplicata = consulta(this, "Q_Impressao_Duplicata", sql::impressaoDuplicata());
    Q_Impressao_Duplicata_MetodoC = consulta(this, "Q_Impressao_Duplicata_MetodoC", sql::impressaoDuplicataMetodoC());
    Q_Impressao_Duplicata_Paquimbeira = consulta(this, "Q_Impressao_Duplicata_Paquimbeira", sql::impressaoDuplicataPaquimbeira());
    Q_DuplicataSemTitulo = consulta(this, "Q_DuplicataSemTitulo", sql::duplicataSemTitulo());
    Q_Duplicata_Marchant = consulta(this, "Q_Duplicata_Marchant", sql::duplicataMarchant());
    Q_Atualiza_NotaC = consulta(this, "Q_Atualiza_NotaC", sql::atualizaNotaC());
    Q_Atualiza_Titulo = consulta(this, "Q_Atualiza_Titulo", sql::atualizaTitulo());

    RDprint = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDprint());
    // Cancelling the progress of the wide printer stops the run silently.
    RDprint->OnCancel = [] { throw ui::SilentAbort(); };
    RDprint1 = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDprint1());
    RDprint2 = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDprint2());
    RDprint3 = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDprint3());
    RDprint4 = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDprint4());
    RDPrintDup = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDPrintDup());
    RDReceituario = std::make_unique<TRDprint>(TRDprintDesign::NotaFaturada_RDReceituario());
    Q_Receituario = consulta(this, "Q_Receituario", receituarioSql(false));
    OrdemCarregamento = new TOrdemCarregamento(this);

    criaLista();
    criaMenu();
    ligaEventos();

    // Creation: the list is the base form's main table.
    MainTable = Q_Nota_Fiscal;
    sql_impressao = Q_Imprime_Nota->sqlText();
    F_Faturamento_Nota_Saida = new TF_Faturamento_Nota_Saida(this);
    F_Nota_Faturada_Volumes = new TF_Nota_Faturada_Volumes(this);
    F_Receituarios = new TF_Receituarios(this);
    criaImpressao();
}

TF_Nota_Faturada::~TF_Nota_Faturada()
{
    if (F_Nota_Faturada == this)
        F_Nota_Faturada = nullptr;
}

void TF_Nota_Faturada::criaLista()
{
    Q_Nota_Fiscal = consulta(this, "Q_Nota_Fiscal", notaFiscalSql());
    // No load list yet: the base form's show opens it empty.
    Q_Nota_Fiscal->paramByName(QStringLiteral("romaneio")).setAsFloat(0);
    Q_Nota_Fiscal->setCachedUpdates(true);
    Upd_Nota_Fiscal = &Q_Nota_Fiscal->updateSql();
    Upd_Nota_Fiscal->modifySQL = modificaSql();
    Upd_Nota_Fiscal->insertSQL = insereSql();
    Upd_Nota_Fiscal->deleteSQL = QStringList{QStringLiteral("delete from /*PRG#4492*/ korva_mat.nota_saida"),
                                             QStringLiteral("where"),
                                             QStringLiteral("  SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA")};
    DS_Nota_Fiscal = new ui::DataSource(Q_Nota_Fiscal, this);

    Q_Total = consulta(this, "Q_Total", QStringLiteral("select /*PRG#4492*/ sum(nota_saida.valor_total) valor_total\n"
                                                        "from korva_mat.nota_saida, korva_ven.romaneio\n"
                                                        "where nota_saida.sequencial_romaneio = romaneio.sequencial_romaneio\n"
                                                        "and romaneio.sequencial_romaneio = :romaneio\n"
                                                        "and nota_saida.situacao not in ('C','R')\n"
                                                        "and nota_saida.sequencial_nota_saida > 0"));
    // The items' weight is the net weight of the invoice items.
    Q_Peso_Romaneio = consulta(this, "Q_Peso_Romaneio", QStringLiteral("SELECT /*PRG#4492*/ NVL(SUM(i.peso_liquido),0)  peso\n"
                                                                        " FROM korva_mat.item_saida_produto i,\n"
                                                                        "      korva_mat.nota_saida n\n"
                                                                        "WHERE n.sequencial_nota_saida = i.sequencial_nota_saida\n"
                                                                        "  AND n.situacao not in ('C','R')\n"
                                                                        "  AND n.sequencial_romaneio = :sequencial_romaneio"));
    DS_Peso_Romaneio = new ui::DataSource(Q_Peso_Romaneio, this);
    Q_VerificaBExcluir = consulta(this, "Q_VerificaBExcluir", QStringLiteral("SELECT /*PRG#4492*/ * FROM korva_mat.nota_saida\n"
                                                                              "WHERE sequencial_pedido = :sequencial_pedido\n"
                                                                              "  AND situacao in ('C','R')"));
    Q_Distribuido = consulta(this, "Q_Distribuido", QStringLiteral("SELECT /*PRG#4492*/ COUNT(1) quantidade\n"
                                                                    "  FROM korva_ven.item_pedido_lote l,\n"
                                                                    "       korva_ven.item_pedido i,\n"
                                                                    "       korva_ven.pedido p\n"
                                                                    " WHERE l.sequencial_item_pedido = i.sequencial_item_pedido\n"
                                                                    "   AND i.sequencial_pedido = p.sequencial_pedido\n"
                                                                    "   AND p.sequencial_romaneio = :sequencial_romaneio\n"
                                                                    "   AND l.distribuido = 1\n"
                                                                    "   AND l.id_item_saida_produto IS NOT NULL"));
    Q_Romaneio = consulta(this, "Q_Romaneio", QStringLiteral("SELECT /*PRG#4492*/ e.codigo_empresa, r.sequencial_romaneio\n"
                                                              "  FROM korva_fis.empresa e,\n"
                                                              "       korva_ven.transportadora t,\n"
                                                              "       korva_ven.romaneio r\n"
                                                              " WHERE e.ramo_atividade = 'TRAN'\n"
                                                              "   AND e.cgc = t.cgc\n"
                                                              "   AND r.sequencial_transportadora = t.sequencial_transportadora\n"
                                                              "   AND r.sequencial_romaneio = :sequencial_romaneio"));
    Q_VerificaFreteCTRC = consulta(this, "Q_VerificaFreteCTRC", QStringLiteral("SELECT /*PRG#4492*/ n.sequencial_nota_saida\n"
                                                                                "  FROM korva_mat.nota_saida n\n"
                                                                                " WHERE n.sequencial_romaneio = :sequencial_romaneio\n"
                                                                                "   AND n.situacao not in ('C','R')\n"
                                                                                "   AND NOT EXISTS (SELECT 1 FROM korva_pec.frete_ctrc f\n"
                                                                                "                    WHERE f.sequencial_nota_saida = n.sequencial_nota_saida)"));

    auto* corpo = new QWidget(this);
    auto* h = new QHBoxLayout(corpo);
    h->setContentsMargins(4, 4, 4, 4);
    auto* esquerda = new QVBoxLayout;
    DBGrid1 = new ui::DBGrid(corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Nota_Fiscal);
    DBGrid1->setMultiSelect(true, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    const auto coluna = [](const char* campo, const char* titulo, bool editavel, int largura = 0) {
        auto c = ui::Coluna(campo, titulo);
        c.readOnly = !editavel;
        c.width = largura;
        return c;
    };
    DBGrid1->setColumns({coluna("NUMERO_PEDIDO", "Pedido", false, 60),
                         coluna("SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", true, 60),
                         coluna("NOTA_SAIDA", "Nota Fiscal", false, 70),
                         coluna("CODIGO_CLIENTE", "Cliente", false, 60),
                         coluna("RAZAO_SOCIAL", "Razão Social", false, 225),
                         coluna("NOME_FANTAZIA", "Fantasia", false, 225),
                         coluna("VALOR_TOTAL", "Valor", false, 80),
                         coluna("DESCRICAO_SITUACAO", "Situação", false, 70),
                         coluna("BOLETO", "Boleto", false, 45),
                         coluna("DUPLICATA", "Duplicata", false, 55),
                         coluna("SELO_FISCAL_NUMERO", "Selo Fiscal", true, 70),
                         coluna("SELO_FISCAL_DIGITO", "Díg.", true, 30),
                         coluna("SELO_FISCAL_SERIE", "Serie", true, 40),
                         coluna("DATA_EMISSAO", "Emissão", true, 75),
                         coluna("DATA_SAIDA", "Saída", true, 75)});
    {
        // The stamp's mask applies whenever the grid edits; it never changes.
        QList<ui::DatasetModel::Column> colunas = DBGrid1->columns();
        colunas[10].editMask = QStringLiteral("0000000 0");
        DBGrid1->setColumns(colunas);
    }
    DBGrid1->datasetModel()->cellStyle = [this](int row, int column, int role) { return corDaCelula(row, column, role); };
    DBGrid1->onTitleClick = [this](int c) { OnCliqueTitulo(DBGrid1, c); };
    Grid = DBGrid1;
    esquerda->addWidget(DBGrid1, 1);

    auto* rodape = new QGridLayout;
    const auto rotulo = [corpo](const char* texto) { return new QLabel(QString::fromUtf8(texto), corpo); };
    lbl_quantidade = new QLabel(corpo);
    lbl_quantidade->setObjectName(QStringLiteral("lbl_quantidade"));
    lbl_peso_total = new QLabel(corpo);
    lbl_peso_total->setObjectName(QStringLiteral("lbl_peso_total"));
    lbl_valor_total = new QLabel(corpo);
    lbl_valor_total->setObjectName(QStringLiteral("lbl_valor_total"));
    rodape->addWidget(rotulo("Quantidade"), 0, 0);
    rodape->addWidget(lbl_quantidade, 0, 1);
    rodape->addWidget(rotulo("Peso Total"), 0, 2);
    rodape->addWidget(lbl_peso_total, 0, 3);
    rodape->addWidget(rotulo("Valor Total"), 0, 4);
    rodape->addWidget(lbl_valor_total, 0, 5);
    esquerda->addLayout(rodape);

    pnl_legenda = new QFrame(corpo);
    pnl_legenda->setObjectName(QStringLiteral("pnl_legenda"));
    auto* legenda = new QHBoxLayout(pnl_legenda);
    legenda->setContentsMargins(0, 0, 0, 0);
    legenda->addWidget(new QLabel(QStringLiteral("  Legenda:"), pnl_legenda));
    const auto palavra = [this, legenda](const char* nome, const char* texto, const QColor& cor) {
        auto* l = new QLabel(QString::fromUtf8(texto), pnl_legenda);
        l->setObjectName(QString::fromLatin1(nome));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, cor);
        l->setPalette(p);
        legenda->addWidget(l);
    };
    palavra("lbl_gerada", "Gerada", Qt::darkGreen);
    palavra("lbl_impressa", "Impressa", QApplication::palette().color(QPalette::WindowText));
    palavra("lbl_cancelada", "Cancelada", Qt::gray);
    palavra("lbl_denegada", "Denegada", kDenegada);
    legenda->addStretch(1);
    esquerda->addWidget(pnl_legenda);
    h->addLayout(esquerda, 1);

    auto* botoes = new QWidget(corpo);
    botoes->setObjectName(QStringLiteral("pnl_botoes"));
    criaBotoes(botoes);
    h->addWidget(botoes);
    mainLayout()->addWidget(corpo, 1);

    // Only the base form's exit button shows.
    for (QWidget* b : {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(B_Altera),
                       static_cast<QWidget*>(B_Exclui), static_cast<QWidget*>(B_Filtro),
                       static_cast<QWidget*>(B_Print)})
        ToolBarBand::setButtonVisible(b, false);
    Permisses1->setVisible(false);
    resize(1000, 520);
}

void TF_Nota_Faturada::criaBotoes(QWidget* painel)
{
    auto* v = new QVBoxLayout(painel);
    v->setContentsMargins(0, 0, 0, 0);
    const auto botao = [painel, v](const char* nome, const char* texto, const char* dica = nullptr) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(texto), painel);
        b->setObjectName(QString::fromLatin1(nome));
        if (dica)
            b->setToolTip(QString::fromUtf8(dica));
        b->setMinimumWidth(102);
        v->addWidget(b);
        return b;
    };
    b_imprime_nota = botao("b_imprime_nota", "&Nota Fiscal");
    b_imprime_boleto = botao("b_imprime_boleto", "&Boleto");
    b_imprime_duplicata = botao("b_imprime_duplicata", "&Duplicata");
    b_Selecionar = botao("b_Selecionar", "Selecionar &Todos");
    b_volumes = botao("b_volumes", "&Alterar Volumes");
    b_Exportacao_Frete = botao("b_Exportacao_Frete", "Gerar CTRC");
    SpeedButton2 = botao("SpeedButton2", "Alterar Obs");
    SpeedButton1 = botao("SpeedButton1", "Liberar Notas");
    b_ordem_entrega = botao("b_ordem_entrega", "&Ordem Entrega");
    B_Desfazer = botao("B_Desfazer", "&Desfazer",
                       "Exclui as Notas Fiscais geradas e volta a situação do Pedido para Aprovado.");
    b_Adiciona = botao("b_Adiciona", "&Adiciona");
    b_modifica = botao("b_modifica", "&Modifica");
    b_excluir = botao("b_excluir", "&Exclui");
    b_Cancelar = botao("b_Cancelar", "&Cancela");
    b_receituario = botao("b_receituario", "&Receituário");
    v->addStretch(1);
}

void TF_Nota_Faturada::criaMenu()
{
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    const auto item = [this](const char* nome, const char* texto, const QKeySequence& tecla) {
        QAction* a = PopupMenu2->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(tecla);
        return a;
    };
    NotaFiscal1 = item("NotaFiscal1", "&Nota Fiscal", QKeySequence(Qt::ALT | Qt::Key_N));
    Boleto1 = item("Boleto1", "&Boleto", QKeySequence(Qt::ALT | Qt::Key_B));
    Duplicata1 = item("Duplicata1", "&Duplicata", QKeySequence(Qt::ALT | Qt::Key_D));
    SelecionarTodos1 = item("SelecionarTodos1", "Selecionar &Todos", QKeySequence(Qt::ALT | Qt::Key_T));
    Adiciona1 = item("Adiciona1", "&Adiciona", QKeySequence(Qt::Key_Insert));
    Modifica1 = item("Modifica1", "&Modifica", QKeySequence(Qt::Key_Return));
    Exclui2 = item("Exclui2", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    Cancela1 = item("Cancela1", "&Cancela", QKeySequence(Qt::ALT | Qt::Key_C));
    Legenda1 = item("Legenda1", "&Legenda", QKeySequence(Qt::ALT | Qt::Key_L));
    FormKeyboard::setPopupMenu(DBGrid1, PopupMenu2);
}

void TF_Nota_Faturada::ligaEventos()
{
    const auto clique = [this](ui::SpeedButton* b, void (TF_Nota_Faturada::*handler)(QObject*)) {
        ui::on(b, &QAbstractButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
    };
    ui::on(b_imprime_nota, &QAbstractButton::clicked, this, [this] { b_imprime_notaClick(); });
    clique(b_imprime_boleto, &TF_Nota_Faturada::b_imprime_boletoClick);
    clique(b_imprime_duplicata, &TF_Nota_Faturada::b_imprime_duplicataClick);
    clique(b_Selecionar, &TF_Nota_Faturada::b_SelecionarClick);
    clique(b_volumes, &TF_Nota_Faturada::b_volumesClick);
    clique(b_Exportacao_Frete, &TF_Nota_Faturada::b_Exportacao_FreteClick);
    clique(SpeedButton2, &TF_Nota_Faturada::SpeedButton2Click);
    clique(SpeedButton1, &TF_Nota_Faturada::SpeedButton1Click);
    clique(b_ordem_entrega, &TF_Nota_Faturada::b_ordem_entregaClick);
    clique(B_Desfazer, &TF_Nota_Faturada::B_DesfazerClick);
    clique(b_Adiciona, &TF_Nota_Faturada::b_AdicionaClick);
    clique(b_modifica, &TF_Nota_Faturada::b_modificaClick);
    clique(b_excluir, &TF_Nota_Faturada::b_excluirClick);
    clique(b_Cancelar, &TF_Nota_Faturada::b_CancelarClick);
    clique(b_receituario, &TF_Nota_Faturada::b_receituarioClick);

    // A menu entry clicks its button only when the button is enabled; adding,
    // modifying and deleting also need it visible.
    const auto entrada = [this](QAction* a, ui::SpeedButton* b, bool visivelTambem) {
        ui::on(a, &QAction::triggered, this, [b, visivelTambem] {
            if (b->isEnabled() && (!visivelTambem || visivel(b)))
                b->click();
        });
    };
    entrada(NotaFiscal1, b_imprime_nota, false);
    entrada(Boleto1, b_imprime_boleto, false);
    entrada(Duplicata1, b_imprime_duplicata, false);
    entrada(SelecionarTodos1, b_Selecionar, false);
    entrada(Adiciona1, b_Adiciona, true);
    entrada(Modifica1, b_modifica, true);
    entrada(Exclui2, b_excluir, true);
    entrada(Cancela1, b_Cancelar, false);
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (b_modifica->isEnabled() && visivel(b_modifica))
            b_modifica->click();
    });

    Q_Nota_Fiscal->afterScroll = [this](db::Dataset&) { Q_Nota_FiscalAfterScroll(); };
    Q_Nota_Fiscal->afterOpen = [this](db::Dataset&) { Q_Nota_FiscalAfterOpen(); };
    Q_Nota_Fiscal->afterInsert = [this](db::Dataset&) { Q_Nota_FiscalAfterInsert(); };
    Q_Nota_Fiscal->beforePost = [this](db::Dataset&) { Q_Nota_FiscalBeforePost(); };
    Q_Nota_Fiscal->afterPost = [this](db::Dataset&) { Q_Nota_FiscalAfterPost(); };
    Q_Nota_Fiscal->beforeDelete = [this](db::Dataset&) { Q_Nota_FiscalBeforeDelete(); };
    Q_Nota_Fiscal->afterDelete = [this](db::Dataset&) { Q_Nota_FiscalAfterDelete(); };
    Q_Peso_Romaneio->afterOpen = [this](db::Dataset& ds) {
        lbl_peso_total->setText(ds.fieldByName(QStringLiteral("PESO")).displayText());
    };
}

// ---- the invoicing screen's load list and the current invoice ----

double TF_Nota_Faturada::romaneio() const
{
    return F_Faturamento ? F_Faturamento->RomaneioCorrente() : 0;
}

QString TF_Nota_Faturada::campo(const QString& nome) const
{
    if (!Q_Nota_Fiscal->active() || Q_Nota_Fiscal->isEmpty())
        return {};
    const db::Field* f = Q_Nota_Fiscal->findField(nome);
    return f ? f->asString() : QString();
}

QString TF_Nota_Faturada::ramo() const
{
    return RamoAtividade(campo(QStringLiteral("CODIGO_EMPRESA")).toDouble());
}

bool TF_Nota_Faturada::frigorifico() const
{
    const QString r = ramo();
    return r == QLatin1String("FRIG") || r == QLatin1String("SOAP");
}

bool TF_Nota_Faturada::romaneioMarchant() const
{
    if (!F_Faturamento || !F_Faturamento->Q_Romaneio->active() || F_Faturamento->Q_Romaneio->isEmpty())
        return false;
    db::Query& r = *F_Faturamento->Q_Romaneio;
    const db::Field* marchant = r.findField(QStringLiteral("MARCHANT"));
    const db::Field* distribuir = r.findField(QStringLiteral("DISTRIBUIR"));
    return (marchant && marchant->asFloat() > 0) || (distribuir && distribuir->asString() == QLatin1String("C"));
}

bool TF_Nota_Faturada::distribuidoFaturamento() const
{
    return F_Faturamento && F_Faturamento->distribuido;
}

int TF_Nota_Faturada::utilizaSeloFiscal() const
{
    if (!Q_Parametros->active() || Q_Parametros->isEmpty())
        return 0;
    return int(Q_Parametros->fieldByName(QStringLiteral("UTILIZA_SELO_FISCAL")).asFloat());
}

// ---- routines ----

void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio)
{
    const QVariant atual = Q_Nota_Fiscal->active() && !Q_Nota_Fiscal->isEmpty()
                               ? Q_Nota_Fiscal->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value()
                               : QVariant();
    Q_Nota_Fiscal->close();
    Q_Nota_Fiscal->paramByName(QStringLiteral("romaneio")).setAsFloat(Sequencial_Romaneio);
    Q_Nota_Fiscal->open();
    if (atual.isValid())
        Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual);
    Q_Total->close();
    Q_Total->paramByName(QStringLiteral("romaneio")).setAsFloat(Sequencial_Romaneio);
    Q_Total->open();
}

void TF_Nota_Faturada::CalculaPeso()
{
    Q_Peso_Romaneio->close();
    Q_Peso_Romaneio->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(romaneio());
    Q_Peso_Romaneio->open();
}

void TF_Nota_Faturada::mostraTotais()
{
    const QString linha = campo(QStringLiteral("LINHA"));
    lbl_quantidade->setText(linha.isEmpty() ? QStringLiteral("0") : linha);
    const double total = Q_Total->active() && !Q_Total->isEmpty()
                             ? Q_Total->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat()
                             : 0;
    lbl_valor_total->setText(FormatFloat(kFormatoTotal, total));
}

void TF_Nota_Faturada::mostraReceituario()
{
    const QString situacao = campo(QStringLiteral("SITUACAO"));
    b_receituario->setVisible(situacao == QLatin1String("I") &&
                              campo(QStringLiteral("OPERACAO_PEDIDO")) != QLatin1String("R"));
    b_receituario->move(b_receituario->x(), visivel(b_Adiciona) ? 120 : 31);
}

void TF_Nota_Faturada::FormShow(QObject* Sender)
{
    TF_EntryGrid2::FormShow(Sender);
    const double r = romaneio();

    {
        db::Query q(nullptr);
        q.setSql(QStringLiteral("SELECT /*PRG#4492*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR\n"
                                "  FROM KORVA_VEN.PARAMETROS\n"
                                " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaAtual().toDouble());
        q.open();
        utiliza_nfe = q.isEmpty() ? 0 : int(q.fieldByName(QStringLiteral("UTILIZA_NFE")).asFloat());
        tipo_ambiente = q.isEmpty() ? 0 : int(q.fieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).asFloat());
        tipo_emissor = q.isEmpty() ? 0 : int(q.fieldByName(QStringLiteral("TIPO_EMISSOR")).asFloat());
    }

    novo_registro = 0;
    controla_formulario = BuscaConfig(QStringLiteral("controla_formulario")).toDouble();
    forma_faturamento = BuscaConfig(QStringLiteral("forma_faturamento")).toString();

    setWindowTitle(QStringLiteral("Notas Faturadas  -  Romaneio: ") + QString::number(r, 'f', 0));

    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("codigo_empresa"))
        .setAsFloat(F_Faturamento ? F_Faturamento->Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                                  : 0);
    Q_Parametros->open();
    QList<ui::DatasetModel::Column> colunas = DBGrid1->columns();
    colunas[10].visible = utilizaSeloFiscal() == 1;
    colunas[10].width = 70;

    B_Desfazer->setVisible(forma_faturamento == QLatin1String("P"));

    const bool manual = BuscaConfig(QStringLiteral("faturamento_manual")).toInt() == 1;
    for (QWidget* b : {static_cast<QWidget*>(b_Adiciona), static_cast<QWidget*>(b_modifica),
                       static_cast<QWidget*>(b_excluir)})
        b->setVisible(manual);
    for (QAction* a : {Adiciona1, Modifica1, Exclui2})
        a->setVisible(manual);

    lbl_quantidade->clear();
    lbl_valor_total->clear();
    Ativa_Query(r);
    mostraTotais();
    Q_Nota_Fiscal->first();

    const QString linha = ramo();
    b_volumes->setVisible(linha == QLatin1String("OUTR"));

    Q_Romaneio->close();
    Q_Romaneio->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(r);
    Q_Romaneio->open();
    if (BuscaConfig(QStringLiteral("EXPORTACAO_FRETE")).toInt() == 1 || !Q_Romaneio->isEmpty()) {
        b_Exportacao_Frete->setVisible(true);
        legendaCTRC();
    } else {
        b_Exportacao_Frete->setVisible(false);
    }

    for (db::Query* q : {Q_VerificaMarchant, Q_VerificaDistribuicao}) {
        q->close();
        q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(r);
        q->open();
    }

    if (linha != QLatin1String("FRIG") && linha != QLatin1String("SOAP")) {
        colunas[4].visible = true;
        colunas[4].width = 225;
        colunas[5].visible = false;
        SpeedButton1->setVisible(false);
        sql_impressao_duplicata = Q_Impressao_Duplicata->sqlText();
    } else {
        if (distribuidoFaturamento())
            b_Adiciona->setEnabled(false);
        colunas[4].visible = false;
        colunas[5].visible = true;
        colunas[5].width = utilizaSeloFiscal() == 1 ? 192 : 225;
        SpeedButton1->setVisible(controla_formulario == 1 &&
                                 !(utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1));
        if (!romaneioMarchant()) {
            sql_impressao_duplicata = Q_Impressao_Duplicata_MetodoC->sqlText();
            if (!Q_Nota_Fiscal->isEmpty()) {
                Q_VerificaMarchant->close();
                Q_VerificaMarchant->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
                    .setAsFloat(campo(QStringLiteral("SEQUENCIAL_ROMANEIO")).toDouble());
                Q_VerificaMarchant->open();
                if (Q_VerificaMarchant->fieldByName(QStringLiteral("QUANTIDADE")).asFloat() > 0)
                    sql_impressao_duplicata = Q_DuplicataSemTitulo->sqlText();
            }
        } else {
            sql_impressao_duplicata = Q_Duplicata_Marchant->sqlText();
            Q_Distribuido->close();
            Q_Distribuido->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(r);
            Q_Distribuido->open();
            if (Q_Distribuido->fieldByName(QStringLiteral("QUANTIDADE")).asFloat() <= 0) {
                const bool altera = campo(QStringLiteral("ALTERAR_NOTA_SAIDA")) == QLatin1String("1");
                b_Adiciona->setEnabled(altera);
                b_excluir->setEnabled(altera);
            }
            // With batches distributed, only the manual invoice generation
            // (a later screen, never open yet) enables the delete.
        }
    }
    DBGrid1->setColumns(colunas);

    CalculaPeso();

    Permite_Cancelar =
        BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("CANCELAR_PEDIDO"),
                   QStringLiteral("USERNAME"), {}, UsuarioBanco().trimmed())
            .toInt() == 1;
    b_Cancelar->setEnabled(campo(QStringLiteral("SITUACAO")) == QLatin1String("I") && Permite_Cancelar);

    if (linha == QLatin1String("AGRI")) {
        b_ordem_entrega->setVisible(true);
        mostraReceituario();
    } else {
        b_ordem_entrega->setVisible(false);
        b_receituario->setVisible(false);
    }
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterScroll()
{
    const QString situacao = campo(QStringLiteral("SITUACAO"));
    const QString descricao = campo(QStringLiteral("DESCRICAO_SITUACAO"));
    const bool altera = campo(QStringLiteral("ALTERAR_NOTA_SAIDA")) == QLatin1String("1");
    const QString linha = ramo();
    const bool frig = linha == QLatin1String("FRIG") || linha == QLatin1String("SOAP");

    SpeedButton2->setEnabled(situacao == QLatin1String("G"));

    DBGrid1->setReadOnly(utilizaSeloFiscal() != 1 || situacao == QLatin1String("I"));

    B_Desfazer->setEnabled(situacao != QLatin1String("I") &&
                           campo(QStringLiteral("NOTA_SAIDA")) == campo(QStringLiteral("MAIOR_NOTA")));

    if (visivel(b_Exportacao_Frete)) {
        legendaCTRC();
        b_Exportacao_Frete->setEnabled(!situacao.startsWith(QLatin1Char('C')) && !situacao.startsWith(QLatin1Char('R')));
    }

    b_Adiciona->setEnabled(altera);

    if (frig) {
        SpeedButton1->setEnabled(situacao == QLatin1String("I"));
        if (distribuidoFaturamento())
            b_Adiciona->setEnabled(false);
    }

    if (descricao == QLatin1String("Cancelada") || descricao == QLatin1String("Denegada")) {
        b_Cancelar->setEnabled(false);
        b_modifica->setEnabled(false);
        b_excluir->setEnabled(false);
        b_imprime_nota->setEnabled(false);
        NotaFiscal1->setEnabled(false);
    }
    if (descricao == QLatin1String("Impressa")) {
        b_modifica->setEnabled(false);
        b_excluir->setEnabled(false);
        b_Cancelar->setEnabled(Permite_Cancelar);
        NotaFiscal1->setEnabled(true);
        b_imprime_nota->setEnabled(controla_formulario == 0);
    }
    if (descricao == QLatin1String("Gerada")) {
        b_imprime_nota->setEnabled(true);
        b_Cancelar->setEnabled(false);
        if (altera) {
            b_modifica->setEnabled(true);
            Q_VerificaBExcluir->close();
            Q_VerificaBExcluir->paramByName(QStringLiteral("sequencial_pedido"))
                .setAsFloat(campo(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble());
            Q_VerificaBExcluir->open();
            b_excluir->setEnabled(Q_VerificaBExcluir->isEmpty());
            if (romaneioMarchant() && Q_Distribuido->active() &&
                Q_Distribuido->fieldByName(QStringLiteral("QUANTIDADE")).asFloat() <= 0)
                b_Adiciona->setEnabled(true);
        } else {
            b_modifica->setEnabled(false);
            b_excluir->setEnabled(false);
        }
    }

    // A meatpacker prints the duplicates of any invoice; the check also runs
    // on an empty row, whose line is no one's, and must not leave the button
    // off for the meatpacker's rows after it.
    b_imprime_duplicata->setEnabled(frig || campo(QStringLiteral("DUPLICATA")) == QLatin1String("Sim"));

    if (Q_Nota_Fiscal->isEmpty())
        b_imprime_nota->setEnabled(false);

    if (linha == QLatin1String("AGRI")) {
        mostraReceituario();
        if (situacao.startsWith(QLatin1Char('C')) || situacao.startsWith(QLatin1Char('R')))
            b_receituario->setVisible(false);
    } else {
        b_receituario->setVisible(false);
    }
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterOpen()
{
    for (const char* nome : {"VALOR_TOTAL", "FRETE", "QUANTIDADE_VOLUMES", "PESO_BRUTO", "PESO_LIQUIDO",
                             "TOTAL_PRODUTOS"})
        if (db::Field* f = Q_Nota_Fiscal->findField(QString::fromLatin1(nome)))
            f->setDisplayFormat(QStringLiteral(",0.00"));
}

QVariant TF_Nota_Faturada::corDaCelula(int row, int column, int role) const
{
    if (role != Qt::ForegroundRole || !Q_Nota_Fiscal->active())
        return {};
    const bool focada = row == Q_Nota_Fiscal->recNo() - 1 && column == DBGrid1->currentIndex().column();
    if (focada || DBGrid1->rowSelected(row))
        return QColor(Qt::white);
    const db::Field* f = Q_Nota_Fiscal->findField(QStringLiteral("DESCRICAO_SITUACAO"));
    const QString s = f ? f->valueAt(row).toString() : QString();
    if (s == QLatin1String("Cancelada"))
        return QColor(Qt::gray);
    if (s == QLatin1String("Denegada"))
        return kDenegada;
    if (s == QLatin1String("Impressa"))
        return QColor(Qt::black);
    if (s == QLatin1String("Gerada"))
        return QColor(Qt::darkGreen);
    return {};
}

// ---- editing the rows ----

void TF_Nota_Faturada::Q_Nota_FiscalAfterInsert()
{
    if (novo_registro != 1) {
        Q_Nota_Fiscal->cancel();
        ui::Abort();
    }
    db::Query& q = *Q_Nota_Fiscal;
    const auto f = [&q](const char* nome) -> db::Field& { return q.fieldByName(QString::fromLatin1(nome)); };
    const double r = romaneio();
    const double empresa = F_Faturamento && F_Faturamento->Q_Romaneio->active()
                               ? F_Faturamento->Q_Romaneio->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                               : 0;
    const QString serie = Q_Parametros->active() && !Q_Parametros->isEmpty()
                              ? Q_Parametros->fieldByName(QStringLiteral("SERIE")).asString()
                              : QString();
    f("SEQUENCIAL_NOTA_SAIDA").setAsFloat(ProximoSequencial(QStringLiteral("korva_mat.sq_nota_saida")));
    f("SEQUENCIAL_ROMANEIO").setAsFloat(r);
    f("CODIGO_EMPRESA").setAsFloat(empresa);
    f("TIPO_FRETE").setAsString(QStringLiteral("C"));
    f("ESPECIE").setAsString(QStringLiteral("NF"));
    f("SERIE").setAsString(serie);
    f("FRETE").setAsFloat(0);
    f("SITUACAO").setAsString(QStringLiteral("G"));
    f("BOLETO").setAsString(QStringLiteral("Não"));
    f("DUPLICATA").setAsString(QStringLiteral("Não"));
    f("DATA_EMISSAO").setAsDateTime(QDateTime(QDate::currentDate(), QTime()));
    f("DATA_SAIDA").setAsDateTime(QDateTime(QDate::currentDate(), QTime()));
    f("ALIQUOTA_FRETE").setAsFloat(0);
    if (RamoAtividade(empresa) == QLatin1String("FRIG") || RamoAtividade(empresa) == QLatin1String("SOAP")) {
        db::Params p;
        p.add(QStringLiteral("serie")).setAsString(serie);
        const db::Result maior = sessao().exec(
            QStringLiteral("SELECT /*PRG#4492*/ MAX(NOTA_SAIDA) FROM KORVA_MAT.NOTA_SAIDA WHERE SERIE = :serie"), p);
        f("NOTA_SAIDA").setAsFloat(maior.isNull(0, 0) ? 1 : maior.text(0, 0).toDouble() + 1);
        f("SEQUENCIAL_TRANSPORTADORA")
            .setValue(BuscaValor(QStringLiteral("korva_ven.parametros"), QStringLiteral("sequencial_transportadora"),
                                 QStringLiteral("codigo_empresa"), {}, empresa));
        f("ESPECIE_VOLUMES").setAsString(QStringLiteral("CARNE BOVINA"));
    }
    QList<ui::DatasetModel::Column> colunas = DBGrid1->columns();
    colunas[10].visible = utilizaSeloFiscal() == 1;
    DBGrid1->setColumns(colunas);
}

void TF_Nota_Faturada::Q_Nota_FiscalBeforePost()
{
    db::Query& q = *Q_Nota_Fiscal;
    const auto f = [&q](const char* nome) -> db::Field& { return q.fieldByName(QString::fromLatin1(nome)); };
    const QString tipo = BuscaValor(QStringLiteral("KORVA_VEN.Pedido P, KORVA_FIN.Especie_Cobranca E"),
                                    QStringLiteral("E.Tipo"), QStringLiteral("P.Sequencial_Pedido"),
                                    QStringLiteral("E.id_especie_cobranca = P.id_especie_cobranca"),
                                    f("SEQUENCIAL_PEDIDO").value())
                             .toString();
    f("BOLETO").setAsString(tipo == QLatin1String("CO") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    f("DUPLICATA").setAsString(tipo == QLatin1String("CA") ? QStringLiteral("Sim") : QStringLiteral("Não"));

    if (utilizaSeloFiscal() == 1 && q.state() == db::DatasetState::Edit && !f("SELO_FISCAL").asString().isEmpty()) {
        db::Params p;
        p.add(QStringLiteral("selo_fiscal")).setAsString(f("SELO_FISCAL").asString());
        if (sessao()
                .exec(QStringLiteral(" select /*PRG#4492*/ selo_fiscal from korva_mat.nota_saida "
                                     "   where selo_fiscal like :selo_fiscal "
                                     "     and situacao like 'I' "),
                      p)
                .rows() > 0) {
            ui::Dialogs::instance().information(kSeloImpresso);
            ui::Abort();
        }
    }

    // A marchant's order takes the condition typed on the invoice's titles tab.
    const QString condicao = F_Faturamento_Nota_Saida ? F_Faturamento_Nota_Saida->Edit3->text() : QStringLiteral("0");
    if ((f("SEQUENCIAL_CONDICAO_PAGAMENTO").isNull() || f("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat() == 0) &&
        condicao != QLatin1String("0") && !f("SEQUENCIAL_PEDIDO").isNull()) {
        db::Params p;
        p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(f("SEQUENCIAL_PEDIDO").asFloat());
        if (sessao()
                .exec(QStringLiteral(" SELECT /*PRG#4492*/ P.SEQUENCIAL_CONDICAO_PAGAMENTO FROM KORVA_VEN.PEDIDO P, "
                                     "          KORVA_FIN.REPRESENTANTE R, KORVA_FIN.CLIENTE CLI, KORVA_FIN.TIPO_COMISSAO TC "
                                     "  WHERE P.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE "
                                     "    AND P.CODIGO_CLIENTE = CLI.CODIGO_CLIENTE           "
                                     "    AND R.ID_ENTIDADE = CLI.ID_ENTIDADE                 "
                                     "    AND TC.COMPOSICAO = 'R'                             "
                                     "    AND R.ID_TIPO_COMISSAO = TC.ID_TIPO_COMISSAO        "
                                     "    AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO        "),
                      p)
                .rows() > 0)
            f("SEQUENCIAL_CONDICAO_PAGAMENTO")
                .setValue(BuscaValor(QStringLiteral("KORVA_VEN.Condicao_Pagamento"),
                                     QStringLiteral("Sequencial_Condicao_Pagamento"),
                                     QStringLiteral("codigo_Condicao_Pagamento"), {}, condicao));
    }

    if (!f("SEQUENCIAL_PEDIDO").isNull()) {
        db::Params p;
        p.add(QStringLiteral("PEDIDO")).setAsFloat(f("SEQUENCIAL_PEDIDO").asFloat());
        p.add(QStringLiteral("ROMANEIO")).setAsFloat(romaneio());
        if (sessao()
                .exec(QStringLiteral("SELECT /*PRG#4492*/ 1  "
                                     "  FROM KORVA_VEN.PEDIDO P "
                                     "     , KORVA_VEN.ROMANEIO R  "
                                     " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO "
                                     "   AND P.SEQUENCIAL_PEDIDO   = :PEDIDO "
                                     "   AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO "),
                      p)
                .rows() == 0) {
            ui::Dialogs::instance().information(kPedidoFora);
            ui::Abort();
        }
    }
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterPost()
{
    Log_Korva = QStringLiteral("(Gravação) -  Nota Saída: ") + campo(QStringLiteral("NOTA_SAIDA")) +
                QStringLiteral(" - Valor Total: ") + campo(QStringLiteral("VALOR_TOTAL")) +
                QStringLiteral(" - Usuário: ") + UsuarioBanco() + QStringLiteral(" - Data: ") + dataTexto();
    GravaLogAuditoria(Log_Korva, QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    // A detail form's save applies the cache in its own transaction; a row
    // changed in the grid is written here, or the change would never reach
    // the database.
    db::Session& s = sessao();
    const bool propria = !s.inTransaction();
    if (propria)
        s.startTransaction();
    try {
        if (campo(QStringLiteral("NOTA_SAIDA")).isEmpty())
            Q_Nota_Fiscal->remove();
        if (propria) {
            Q_Nota_Fiscal->applyUpdates();
            s.commit();
        }
    } catch (...) {
        if (propria && s.inTransaction())
            s.rollback();
        throw;
    }
    if (propria)
        Q_Nota_Fiscal->commitUpdates();
}

// The meatpacking lines' rows that go with a deleted invoice. They run in
// the delete's own transaction (the detail form's ExcluiRegistro), so that a
// failed delete keeps them all.
void TF_Nota_Faturada::Q_Nota_FiscalBeforeDelete()
{
    if (!frigorifico())
        return;
    db::Params p;
    p.add(QStringLiteral("sequencial_romaneio")).setAsFloat(romaneio());
    p.add(QStringLiteral("sequencial_nota_saida")).setAsFloat(campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toDouble());
    sessao().exec(QStringLiteral("delete from /*PRG#4492*/ korva_ven.item_romaneio "
                                 " where sequencial_romaneio = :sequencial_romaneio "
                                 "   and sequencial_nota_saida = :sequencial_nota_saida "),
                  p);
    db::Params t;
    t.add(QStringLiteral("sequencial_nota_saida")).setAsFloat(campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toDouble());
    sessao().exec(QStringLiteral("delete from /*PRG#4492*/ korva_fin.titulo_receber t"
                                 " where t.sequencial_titulo_receber in (select r.sequencial_titulo_receber"
                                 "                                          from korva_fin.relacionamento_titulo_receber r"
                                 "                                         where r.sequencial_nota_saida = :sequencial_nota_saida)"),
                  t);
}

void TF_Nota_Faturada::Q_Nota_FiscalAfterDelete()
{
    if (!romaneioMarchant())
        return;
    // The current row is gone; the company's line is the load list's.
    const double empresa = F_Faturamento && F_Faturamento->Q_Romaneio->active()
                               ? F_Faturamento->Q_Romaneio->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()
                               : 0;
    const QString r = RamoAtividade(empresa);
    if (r != QLatin1String("FRIG") && r != QLatin1String("SOAP"))
        return;
    db::Params p;
    p.add(QStringLiteral("numero_nota")).setAsFloat(numero_nota);
    sessao().exec(QStringLiteral("UPDATE /*PRG#4492*/ KORVA_VEN.ITEM_PEDIDO_LOTE L"
                                 "   SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL"
                                 " WHERE L.DISTRIBUIDO = 1"
                                 "   AND L.ID_ITEM_SAIDA_PRODUTO IN (SELECT I.SEQUENCIAL_ITEM_SAIDA_PRODUTO"
                                 "                                     FROM KORVA_MAT.ITEM_SAIDA_PRODUTO I"
                                 "                                    WHERE I.SEQUENCIAL_NOTA_SAIDA = :numero_nota)"),
                  p);
}

// ---- actions ----

void TF_Nota_Faturada::b_SelecionarClick(QObject*)
{
    Q_Nota_Fiscal->disableControls();
    Q_Nota_Fiscal->first();
    while (!Q_Nota_Fiscal->eof()) {
        DBGrid1->setCurrentRowSelected(true);
        Q_Nota_Fiscal->next();
    }
    Q_Nota_Fiscal->first();
    Q_Nota_Fiscal->enableControls();
}

void TF_Nota_Faturada::SpeedButton1Click(QObject*)
{
    Log_Korva = QStringLiteral("(Liberação) - Nota Saída: ") + campo(QStringLiteral("NOTA_SAIDA")) +
                QStringLiteral(" - Usuário: ") + UsuarioBanco() + QStringLiteral(" - Data: ") + dataTexto();
    if (DBGrid1->selectedCount() == 0 || !DBGrid1->currentRowSelected()) {
        ui::Dialogs::instance().information(kSelecione);
        DBGrid1->setFocus();
        return;
    }
    LimpaClausulaIn(0);
    for (const QVariant& nota : DBGrid1->selectedKeys())
        InsereClausulaIn(0, nota.toDouble());
    if (!ui::Dialogs::instance().question(kLiberar))
        return;
    sessao().exec(QStringLiteral(" update /*PRG#4492*/ korva_mat.nota_saida "
                                 "    set nota_saida = nota_saida + 1000, "
                                 "        situacao = 'G'             "
                                 "  where sequencial_nota_saida in (select numero from korva.clausula_in where chave = 0) "));
    ui::Dialogs::instance().information(kLiberado);
    Ativa_Query(romaneio());
    mostraTotais();
}

void TF_Nota_Faturada::B_DesfazerClick(QObject*)
{
    if (!ui::Dialogs::instance().question(kDesfazer))
        return;
    db::Session& s = sessao();
    s.transact([&] {
        s.call(QStringLiteral("korva_ven.pkg_nota_saida__desfazer_faturamento"),
               {romaneio(), campo(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble()});
    });
    ui::Dialogs::instance().information(kDesfeito);
    Ativa_Query(romaneio());
    Q_Nota_Fiscal->last();
    mostraTotais();
}

void TF_Nota_Faturada::b_excluirClick(QObject*)
{
    Log_Korva = QStringLiteral("(Exclusão) - Nota Saída: ") + campo(QStringLiteral("NOTA_SAIDA")) +
                QStringLiteral(" - Usuário: ") + UsuarioBanco() + QStringLiteral(" - Data: ") + dataTexto();
    GravaLogAuditoria(Log_Korva, QStringLiteral("delete"), QStringLiteral("F_Nota_Faturada"));
    numero_nota = campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toDouble();
    F_Faturamento_Nota_Saida->ExcluiRegistro(*Q_Nota_Fiscal);
    // The totals follow the invoices left.
    Ativa_Query(romaneio());
    mostraTotais();
    if (frigorifico() && distribuidoFaturamento())
        b_Adiciona->setEnabled(false);
    CalculaPeso();
}

void TF_Nota_Faturada::b_AdicionaClick(QObject*)
{
    Log_Korva = QStringLiteral("(Inclusão) - Usuário: ") + UsuarioBanco() + QStringLiteral(" - Data: ") + dataTexto();
    GravaLogAuditoria(Log_Korva, QStringLiteral("insert"), QStringLiteral("F_Nota_Faturada"));
    novo_registro = 1;
    F_Faturamento_Nota_Saida->NovoRegistro(*Q_Nota_Fiscal);
    Ativa_Query(romaneio());
    mostraTotais();
    CalculaPeso();
}

void TF_Nota_Faturada::b_modificaClick(QObject*)
{
    Log_Korva = QStringLiteral("(Alteração) - Nota Saída: ") + campo(QStringLiteral("NOTA_SAIDA")) +
                QStringLiteral(" - Valor Total: ") + campo(QStringLiteral("VALOR_TOTAL")) +
                QStringLiteral(" - Usuário: ") + UsuarioBanco() + QStringLiteral(" - Data: ") + dataTexto();
    GravaLogAuditoria(Log_Korva, QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    F_Faturamento_Nota_Saida->AlteraRegistro(*Q_Nota_Fiscal);
    Ativa_Query(romaneio());
    mostraTotais();
    if (frigorifico() && distribuidoFaturamento())
        b_Adiciona->setEnabled(false);
    CalculaPeso();
}

void TF_Nota_Faturada::b_CancelarClick(QObject*)
{
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1) {
        ui::Dialogs::instance().information(
            QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Korva."));
        return;
    }
    // The attempt is recorded whether or not the user confirms it.
    Log_Korva = QStringLiteral("(Cancelamento) - Nota Saída: ") + campo(QStringLiteral("NOTA_SAIDA")) +
                QStringLiteral(" - Usuário: ") + UsuarioBanco() + QStringLiteral(" - Data: ") + dataTexto();
    GravaLogAuditoria(Log_Korva, QStringLiteral("update"), QStringLiteral("F_Nota_Faturada"));
    F_Nota_Fiscal_Cancela = new TF_Nota_Fiscal_Cancela(nullptr);
    const std::unique_ptr<TF_Nota_Fiscal_Cancela> dialogo(F_Nota_Fiscal_Cancela);
    ui::Dialogs::instance().showModal(F_Nota_Fiscal_Cancela);
    Ativa_Query(romaneio());
    mostraTotais();
    CalculaPeso();
}

void TF_Nota_Faturada::legendaCTRC()
{
    Q_VerificaFreteCTRC->close();
    Q_VerificaFreteCTRC->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(romaneio());
    Q_VerificaFreteCTRC->open();
    b_Exportacao_Frete->setText(Q_VerificaFreteCTRC->isEmpty() ? QStringLiteral("CTRC") : QStringLiteral("Gerar CTRC"));
}

// The whole load list's valid invoices, whatever the grid's selection.
void TF_Nota_Faturada::b_ordem_entregaClick(QObject*)
{
    db::Params p;
    p.add(QStringLiteral("sequencial_romaneio")).setAsFloat(campo(QStringLiteral("SEQUENCIAL_ROMANEIO")).toDouble());
    const db::Result notas =
        sessao().exec(QStringLiteral("SELECT /*PRG#4492*/ DISTINCT N.sequencial_nota_saida sequencial_nota_saida, n.sequencial_romaneio "
                                     "  FROM KORVA_MAT.Nota_Saida N, KORVA_VEN.Romaneio R  "
                                     " WHERE n.sequencial_romaneio = r.sequencial_romaneio "
                                     "   AND r.sequencial_romaneio = :sequencial_romaneio  "
                                     "   AND n.situacao IN ('G','I') "
                                     "ORDER BY n.sequencial_romaneio, n.sequencial_nota_saida "),
                      p);
    QList<double> chaves;
    for (int k = 0; k < notas.rows(); ++k)
        chaves << notas.text(k, 0).toDouble();
    OrdemCarregamento->Imprime(chaves, this);
}

// "Gerar CTRC" opens the freight generation, "CTRC" the options of the
// invoices that have freight bills; the caption follows the database after
// either.
void TF_Nota_Faturada::b_Exportacao_FreteClick(QObject*)
{
    if (!b_Exportacao_Frete->isEnabled())
        return;
    if (DBGrid1->selectedCount() == 0) {
        ui::Dialogs::instance().information(kSelecione);
        return;
    }
    const auto legenda = qScopeGuard([this] {
        if (visivel(b_Exportacao_Frete))
            legendaCTRC();
    });
    if (b_Exportacao_Frete->text() == QLatin1String("Gerar CTRC")) {
        AbreGerarFrete(this);
        return;
    }
    TF_Nota_Faturada_CTRC opcoes(this);
    ui::Dialogs::instance().showModal(&opcoes);
}

void TF_Nota_Faturada::SpeedButton2Click(QObject*)
{
    F_AtualizaObservacaoNota = new TF_AtualizaObservacaoNota(this);
    const std::unique_ptr<TF_AtualizaObservacaoNota> dialogo(F_AtualizaObservacaoNota);
    const auto solta = qScopeGuard([] { F_AtualizaObservacaoNota = nullptr; });
    ui::Dialogs::instance().showModal(F_AtualizaObservacaoNota);
}

void TF_Nota_Faturada::b_volumesClick(QObject*)
{
    F_Nota_Faturada_Volumes->AlteraRegistro(*Q_Nota_Fiscal);
}

} // namespace korva
