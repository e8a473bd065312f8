/*
 * Shows the parameter screen for an invoice's sanitary certificate or transit guide and prints the
 * one chosen. The constructor builds the fields, queries and printer, and FormShow loads the
 * company's defaults. A print click opens the report query, sets the page from a table keyed by
 * the configured layout name, opens the printer and runs the layout of that name. Layouts receive
 * the address of the global form pointer and reach the fields, query and totals through it. The
 * page must be set before the printer opens, and a print whose layout throws is discarded.
 */
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/NumEdit.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"
#include "ui/CharCase.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QTimeEdit>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace korva {

// Set by the constructor and cleared by the destructor. Its address, not the form's, is what the
// layouts receive, hence their double pointer.
TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;

namespace certificado_sql {

// Builds the report query in two forms. With comProdutoSif it adds the product/SIF code and leaves
// out the issue date; without it, the reverse. Each optional column appears both in the select
// list and in GROUP BY, and the two must change together, or the database rejects an ungrouped
// column.
QString Relatorio(bool comProdutoSif)
{
    const QString produtoSif = comProdutoSif ? u"concat(PRODUTO.CODIGO_PRODUTO, '/', EMPRESA.SIF) CODIGO_PRODUTO_SIF,\n"_s : QString();
    const QString grupoSif = comProdutoSif ? u"concat(PRODUTO.CODIGO_PRODUTO, '/', EMPRESA.SIF), "_s : QString();
    const QString emissao = comProdutoSif ? QString() : u"NOTA.DATA_EMISSAO,\n"_s;
    const QString grupoEmissao = comProdutoSif ? QString() : u", NOTA.DATA_EMISSAO"_s;
    // The outer select turns each lowest and highest pair into one text: notes 10 and 12 give "10
    // a 12", a single note 10 gives "10", and two different consignees give "DIVERSOS". The
    // windowed totals run after the grouping: for two grouped rows weighing 10 and 5,
    // QUANTIDADE_TOTAL is 2, the number of rows, and PESO_TOTAL is 15. Items without a registered
    // product stay in through the left join and take their own unit as NATUREZA_VOLUME.
    return u"SELECT R.*,\n"
           "       CASE WHEN R.NOTA_INI = R.NOTA_FIM THEN CAST(R.NOTA_INI AS text)\n"
           "            ELSE concat(R.NOTA_INI, ' a ', R.NOTA_FIM) END NOTAS,\n"
           "       CASE WHEN R.CONSIGNATARIO_INI = R.CONSIGNATARIO_FIM THEN R.CONSIGNATARIO_INI ELSE 'DIVERSOS' END CONSIGNATARIO,\n"
           "       CASE WHEN R.DESTINO_INI = R.DESTINO_FIM THEN R.DESTINO_INI ELSE 'DIVERSOS' END DESTINO,\n"
           "       CASE WHEN R.ENDERECO_DESTINO_INI = R.ENDERECO_DESTINO_FIM THEN R.ENDERECO_DESTINO_INI\n"
           "            ELSE 'DIVERSOS' END ENDERECO_DESTINO,\n"
           "       CASE WHEN R.PRODUTO IS NULL THEN R.VOLUME1 ELSE R.VOLUME2 END NATUREZA_VOLUME\n"
           "  FROM (SELECT "_s
           + produtoSif
           + u"COALESCE(PRODUTO.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO) DESCRICAO,\n"
             "ITEM.CODIGO_UNIDADE_MEDIDA VOLUME1,\n"
             "concat(EMPRESA.CIDADE, ' - ', EMPRESA.UF) PONTO_EMBARQUE,\n"
             "EMPRESA.CIDADE CIDADE,\n"
             "EMPRESA.ENDERECO ENDERECO_ORIGEM,\n"
             "EMPRESA.RAZAO_SOCIAL REMETENTE,\n"
             "EMPRESA.RAZAO_SOCIAL EMBARCADOR,\n"
             "MAX(COALESCE(NOTA.MARCA, ' ')) MARCA,\n"
             "MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,\n"
             "MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,\n"
             "EMPRESA.ESTABELECIMENTO_ORIGEM,\n"
             "MIN(concat(CLIENTE.CIDADE, ' - ', CLIENTE.UF)) DESTINO_INI,\n"
             "MAX(concat(CLIENTE.CIDADE, ' - ', CLIENTE.UF)) DESTINO_FIM,\n"
             "MIN(concat(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO)) ENDERECO_DESTINO_INI,\n"
             "MAX(concat(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO)) ENDERECO_DESTINO_FIM,\n"
             "MIN(NOTA.NOTA_SAIDA) OVER () NOTA_INI,\n"
             "MAX(NOTA.NOTA_SAIDA) OVER () NOTA_FIM,\n"
             "SUM(ITEM.QUANTIDADE) QUANTIDADE,\n"
             "SUM(ITEM.PESO) PESO,\n"_s
           + emissao
           + u"COUNT(*) OVER () QUANTIDADE_TOTAL,\n"
             "SUM(SUM(ITEM.PESO)) OVER () PESO_TOTAL,\n"
             "PRODUTO.ESPECIE_VOLUME VOLUME2,\n"
             "EMPRESA.SIF,\n"
             "ITEM.CODIGO_PRODUTO PRODUTO,\n"
             "NOTA.NOTA_SAIDA\n"
             "          FROM KORVA_MAT.NOTA_SAIDA NOTA\n"
             "          JOIN KORVA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE\n"
             "          JOIN KORVA_FIS.EMPRESA EMPRESA ON EMPRESA.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA\n"
             "          JOIN KORVA_MAT.ITEM_NOTA_SERVICO ITEM ON ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA\n"
             "          LEFT JOIN KORVA_VEN.PRODUTO PRODUTO ON PRODUTO.CODIGO_PRODUTO = ITEM.CODIGO_PRODUTO\n"
             "         WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA\n"
             "           AND NOTA.SITUACAO = 'I'\n"
             "         GROUP BY "_s
           + grupoSif
           + u"ITEM.DESCRICAO, PRODUTO.DESCRICAO_CERTIFICADO, ITEM.CODIGO_UNIDADE_MEDIDA, EMPRESA.CIDADE, EMPRESA.UF,\n"
             "                  EMPRESA.ENDERECO, EMPRESA.RAZAO_SOCIAL, EMPRESA.ESTABELECIMENTO_ORIGEM,\n"
             "                  PRODUTO.ESPECIE_VOLUME, ITEM.CODIGO_PRODUTO, NOTA.NOTA_SAIDA, EMPRESA.SIF"_s
           + grupoEmissao + u") R\n ORDER BY DESCRICAO"_s;
}

} // namespace certificado_sql

namespace {

// The query belongs to dono, which deletes it, and is returned still closed: parameters and
// opening are left to the caller.
db::Query* consulta(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

ui::Edit* edita(QWidget* pai, const char* nome, const QString& texto, bool maiusculas = false)
{
    auto* e = new ui::Edit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setText(texto);
    if (maiusculas)
        ui::CharCaseValidator::install(e, ui::CharCase::Upper);
    return e;
}

// The page a configured layout name gets. An empty value leaves the
// printer's property as it is.
struct Geometria {
    std::optional<int> linhas;
    std::optional<int> colunas;
    std::optional<TTamanhoQteLPP> lpp;
    std::optional<TFonteTamanhoPadrao> fonte;
};

// One page setup and the configured layout names that share it.
struct LinhaGeometria {
    // Keeps guide names apart from certificate names: a lookup for one kind skips the rows of the
    // other.
    bool guia;
    std::vector<const char*> nomes;
    Geometria geometria;
    // The edible check runs first; its result 1 takes the other page.
    bool verificaComestivel = false;
    // Used when the check gives a nonzero result. Left empty, the check still runs and its result
    // is still stored, but the page stays at geometria.
    std::optional<Geometria> comestivel;
};

// Built on the first call and kept for the whole run. Names are compared exactly, case included,
// and the first match wins, so a name belongs in one row of its kind.
const std::vector<LinhaGeometria>& TabelaGeometria()
{
    // The inner braces read lines, columns, line pitch and font. An empty {} leaves that property
    // alone, so {51, 136, {}, {}} changes only the lines and columns.
    static const std::vector<LinhaGeometria> tabela{
        {true, {"ex_impressao_guia_transito_zelmur_ruve"}, {51, 136, {}, {}}},
        {true,
         {"ex_impressao_guia_transito_quenvar", "ex_ImpressaoGuiaTransitoQuenvarRebuz",
          "ex_impressao_guia_transito_quenvar_lacurova"},
         {57, 155, Oito, S20cpp}},
        {true, {"ex_impressao_guia_transito_rebuz"}, {44, 136, Seis, S20cpp}},
        {true, {"ex_impressao_guia_transito_virquaso"}, {64, 160, Oito, S17cpp}},
        {true, {"ex_impressao_guia_transito_murtazela"}, {51, 136, Seis, S17cpp}},
        {true, {"ex_ImpressaoGuiaTransitoKedvulo"}, {48, 133, Seis, S17cpp}},
        {true, {"ex_impressao_guia_transito_ruz_catelo"}, {64, 133, Oito, S17cpp}},
        {true, {"ex_impressao_guia_transito_cavuro_perumbaleta"}, {48, 136, {}, {}}},
        // The exports' own names too, so a configured export gets its page.
        {true, {"ex_impressao_guia_transito_kxc_duvo", "ex_impressao_guia_transito_avulso_kxcduvo"},
         {44, 136, Seis, S17cpp}, true,
         Geometria{63, 140, Oito, S17cpp}},
        {true, {"ex_impressao_guia_transito_wzb_alimentos"}, {44, 136, Seis, S17cpp}, true, {}},
        {false, {"ex_impressao_certificado_sanitario_lernodun", "ex_impressao_certificado_sanitario_zelmur_ruve"},
         {51, {}, {}, {}}},
        {false,
         {"ex_impressao_certificado_sanitario_quenvar", "ex_impressao_certificado_sanitario_quiraz",
          "ex_impressao_certificado_sanitario_quenvar_lacurova", "ex_ImpressaoCertificadoSanitarioQuenvarRebuz",
          "ex_impressao_certificado_sanitario_quenvar_tevoluma"},
         {57, 155, Oito, S20cpp}},
        {false, {"ex_impressao_certificado_sanitario_virquaso"}, {64, 160, Oito, S17cpp}},
        {false, {"ex_ImpressaoCertificadoSanitarioKedvulo"}, {48, 133, Seis, S17cpp}},
        {false, {"ex_impressao_certificado_sanitario_ruz_catelo"}, {64, 133, Oito, S17cpp}},
        {false, {"ex_impressao_certificado_sanitario_kxc_duvo", "ex_impressao_certificado_sanitario_avulso_kxcduvo"},
         {44, 136, Seis, S17cpp}},
        {false, {"ex_impressao_certificado_sanitario_wzb_alimentos"}, {48, 136, Seis, S17cpp}},
    };
    return tabela;
}

// For a guide whose name is empty or not in the table.
const Geometria kOutraGuia{44, 136, {}, {}};
// The same for certificates, but only the 44 lines are set; the columns stay as the printer has
// them.
const Geometria kOutroCertificado{44, {}, {}, {}};

// Writes only the values given. The printer object lives as long as the form, so a property left
// out keeps the value it had before the call.
void Aplica(TRDprint& rd, const Geometria& g)
{
    if (g.linhas)
        rd.TamanhoQteLinhas = *g.linhas;
    if (g.colunas)
        rd.TamanhoQteColunas = *g.colunas;
    if (g.lpp)
        rd.TamanhoQteLPP = *g.lpp;
    if (g.fonte)
        rd.FonteTamanhoPadrao = *g.fonte;
}

// A null setting becomes an empty name, which matches no table row and so takes the default page.
// Trimming matters because the names are later compared exactly: a trailing space would miss the
// table.
QString NomeConfigurado(const char* coluna)
{
    const QVariant v = BuscaConfig(QString::fromLatin1(coluna));
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

// Leaves the screen with its design values and the queries closed; nothing is read from the
// database until FormShow.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(const DocumentoCertificado& Documento,
                                                                                 QWidget* parent)
    : TF_Print_Form(parent), m_documento(Documento)
{
    setObjectName(u"F_Rel_Nota_Avulsa_Certificado_Inspecao"_s);
    setWindowTitle(u"Parâmetros de Impressão do Certificado / Guia"_s);
    F_Rel_Nota_Avulsa_Certificado_Inspecao = this;

    auto* corpo = new QWidget(this);
    corpo->setObjectName(u"Panel_Corpo"_s);
    mainLayout()->addWidget(corpo, 1);
    auto* grade = new QGridLayout(corpo);

    rgTipoDocumento = new ui::RadioGroup(u"Tipo Documento"_s, corpo);
    rgTipoDocumento->setObjectName(u"rgTipoDocumento"_s);
    rgTipoDocumento->setItems({u"Guia Trânsito"_s, u"Certificado Sanitário"_s});
    rgTipoDocumento->setColumns(2);
    rgTipoDocumento->setFocusPolicy(Qt::NoFocus);
    // No type is chosen at first, and B_VisualizaClick refuses to print until one is.
    rgTipoDocumento->setItemIndex(-1);
    grade->addWidget(rgTipoDocumento, 0, 0, 1, 4);

    int linha = 1;
    // Adds one labelled line to the grid and moves linha on, so the order of the calls is the
    // order on the screen. A lone control spans columns 1 to 3; with an extra one, the control
    // takes column 1 and the extra columns 2 and 3. The label is returned for the caller that has
    // to hide it later.
    auto rotulo = [&](const QString& texto, QWidget* controle, QWidget* extra = nullptr) {
        auto* l = new QLabel(texto, corpo);
        grade->addWidget(l, linha, 0);
        grade->addWidget(controle, linha, 1, 1, extra ? 1 : 3);
        if (extra)
            grade->addWidget(extra, linha, 2, 1, 2);
        ++linha;
        return l;
    };
    // The texts given here are what remains for a company without a parameter row.
    edSerie = edita(corpo, "edSerie", u"1"_s);
    rotulo(u"Série"_s, edSerie);
    edGrau1 = edita(corpo, "edGrau1", u"0"_s);
    edGrau2 = edita(corpo, "edGrau2", u"GRAUS"_s);
    rotulo(u"Graus"_s, edGrau1, edGrau2);
    edVias = new TNumEdit(corpo);
    edVias->setObjectName(u"edVias"_s);
    edVias->SetDecimals(0);
    edVias->SetShowSeparator(true);
    edVias->SetValue(3);
    rotulo(u"Vias"_s, edVias);
    AdrockDateTimeEdit3 = new QTimeEdit(corpo);
    AdrockDateTimeEdit3->setObjectName(u"AdrockDateTimeEdit3"_s);
    AdrockDateTimeEdit3->setDisplayFormat(u"HH:mm"_s);
    AdrockDateTimeEdit3->setTime(QTime(0, 0));
    rotulo(u"Hora Lacre"_s, AdrockDateTimeEdit3);
    edNumeroLacre = edita(corpo, "edNumeroLacre", {});
    rotulo(u"Número Lacre"_s, edNumeroLacre);
    edtEstabelecimentoOrigem = edita(corpo, "edtEstabelecimentoOrigem", {}, true);
    rotulo(u"Estabelecimento de Origem"_s, edtEstabelecimentoOrigem);
    edMeioTransporte = edita(corpo, "edMeioTransporte", {}, true);
    rotulo(u"Meio Transporte"_s, edMeioTransporte);
    edPlaca = edita(corpo, "edPlaca", {}, true);
    rotulo(u"Placa"_s, edPlaca);
    Memo1 = new ui::Memo(corpo);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setFont(QFont(u"Courier New"_s));
    rotulo(u"Observações"_s, Memo1);
    EdtSif = edita(corpo, "EdtSif", {});
    LblSIF = rotulo(u"SIF"_s, EdtSif);
    LblSIF->setObjectName(u"LblSIF"_s);

    // Both queries take the same parameter. The second serves as a store for its SQL text, which
    // B_VisualizaClick copies into the first when the layout needs the product/SIF code.
    Q_Relatorio = consulta(this, "Q_Relatorio", certificado_sql::Relatorio(false));
    Q_RelatorioCavuro = consulta(this, "Q_RelatorioCavuro", certificado_sql::Relatorio(true));
    Q_Verifica_Imprime_Dados = consulta(this, "Q_Verifica_Imprime_Dados",
                                        u"SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA FROM KORVA_VEN.PARAMETROS "
                                        "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"_s);
    // The COALESCE defaults 1, 0 and 3 repeat the design values of series, degrees and copies, so
    // an unfilled column and a missing row end in the same fields.
    Q_Parametro_Impressao = consulta(this, "Q_Parametro_Impressao",
                                     u"SELECT /*PRG 6005*/ COALESCE(SERIE_CERTIFICADO, 1) SERIE, "
                                     "COALESCE(GRAUS_CERTIFICADO, 0) GRAUS, COALESCE(VIAS_CERTIFICADO, 3) VIAS, "
                                     "INFORMAR_NUMERO_SIF FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"_s);
    // Owned by the form and reused by every print from this screen; the design's values hold until
    // Aplica replaces them.
    RDprint1 = std::make_unique<TRDprint>(TRDprintDesign::CertificadoInspecao_RDprint1());
    resize(520, 480);
}

TF_Rel_Nota_Avulsa_Certificado_Inspecao::~TF_Rel_Nota_Avulsa_Certificado_Inspecao()
{
    // A form created later may have taken the global pointer over, so it is cleared only while it
    // still points here.
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao == this)
        F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(QObject* Sender)
{
    TF_Print_Form::FormShow(Sender);

    // Closed first, so that a form shown again reads the current values. It then stays open,
    // because ImprimeDadosEmpresa reads it during the print.
    Q_Verifica_Imprime_Dados->close();
    Q_Verifica_Imprime_Dados->paramByName(u"CODIGO_EMPRESA"_s).setAsFloat(m_documento.CodigoEmpresa);
    Q_Verifica_Imprime_Dados->open();

    Q_Parametro_Impressao->close();
    Q_Parametro_Impressao->paramByName(u"CODIGO_EMPRESA"_s).setAsFloat(m_documento.CodigoEmpresa);
    Q_Parametro_Impressao->open();
    // A company without parameters keeps the design values.
    if (!Q_Parametro_Impressao->isEmpty()) {
        edSerie->setText(Q_Parametro_Impressao->fieldByName(u"SERIE"_s).asString());
        edGrau1->setText(Q_Parametro_Impressao->fieldByName(u"GRAUS"_s).asString());
        edVias->setText(Q_Parametro_Impressao->fieldByName(u"VIAS"_s).asString());
    }

    // The emptiness test comes first, so no field is read without a row. A missing row, a null or
    // a value other than 1 hides the SIF field.
    const bool informaSif = !Q_Parametro_Impressao->isEmpty()
                            && !Q_Parametro_Impressao->fieldByName(u"INFORMAR_NUMERO_SIF"_s).isNull()
                            && Q_Parametro_Impressao->fieldByName(u"INFORMAR_NUMERO_SIF"_s).asFloat() == 1;
    // Cleared in both cases, so a hidden field holds no number from an earlier showing.
    EdtSif->clear();
    if (informaSif) {
        EdtSif->setVisible(true);
        LblSIF->setVisible(true);
        db::Query sif;
        sif.setSql(u"SELECT SIF FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"_s);
        sif.paramByName(u"CODIGO_EMPRESA"_s).setValue(EmpresaAtual());
        sif.open();
        if (!sif.isEmpty() && !sif.fieldByName(u"SIF"_s).isNull())
            EdtSif->setText(sif.fieldByName(u"SIF"_s).asString());
    } else {
        EdtSif->setVisible(false);
        LblSIF->setVisible(false);
    }
    // Closed only here, since the SIF decision above still reads it.
    Q_Parametro_Impressao->close();
}

// Passes Sender on unchanged: the shared handler tells printing from preview by it.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_ImprimeClick(QObject* Sender) { B_VisualizaClick(Sender); }

// Checks the choice, loads the data, sets the page and prints, in that order. Both early stops
// come before Abrir, so they leave no print open.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(QObject* Sender)
{
    const int tipo = rgTipoDocumento->itemIndex();
    if (tipo < 0) {
        ui::Dialogs::instance().message(u"Informe o tipo de Documento para imprimir!"_s, ui::MsgType::Information,
                                        ui::Ok);
        return;
    }

    // The Rebuz guide prints CODIGO_PRODUTO_SIF for each item, a column that only the other query
    // text has. The swap must come before the query is opened.
    const QString guia = NomeConfigurado("imprime_guia_transito");
    // This text then serves the screen's every later print.
    if (guia == QLatin1String("ex_impressao_guia_transito_rebuz"))
        Q_Relatorio->setSql(Q_RelatorioCavuro->sqlText());

    Q_Relatorio->close();
    Q_Relatorio->paramByName(u"NOTA_SAIDA"_s).setAsFloat(m_documento.SequencialNotaSaida);
    Q_Relatorio->open();
    // Notes with a SITUACAO other than 'I' are filtered out by the query, so they also end here.
    if (Q_Relatorio->isEmpty()) {
        ui::Dialogs::instance().message(u"Não há produtos para imprimir!"_s, ui::MsgType::Error, ui::Ok);
        ui::Abort();
    }

    // Only the preview button turns the preview on; any other sender prints without it.
    RDprint1->OpcoesPreview.Preview = Sender == B_Visualiza;
    // A guide starts from 44 lines of 136 columns, which the table may then replace. A certificate
    // has no such base, so what its table row leaves out stays as it was.
    if (tipo == 0) {
        RDprint1->TamanhoQteLinhas = 44;
        RDprint1->TamanhoQteColunas = 136;
        AplicaGeometria(true, guia);
    } else {
        AplicaGeometria(false, NomeConfigurado("imprime_certificado_inspecao"));
    }

    // The page must be complete by now: the layouts write on the page as it was opened.
    RDprint1->Abrir();
    try {
        if (tipo == 0)
            ImprimeGuiaTransito();
        else
            ImprimeCertificadoInspecao();
    } catch (...) {
        // Half a form goes nowhere.
        RDprint1->Descartar();
        // Passed on after the discard, so the caller still learns of the failure and Fechar is not
        // reached.
        throw;
    }
    RDprint1->Fechar();
}

// Looks Nome up among the rows of its kind and applies the first match, or the kind's default if
// there is none. For ex_impressao_guia_transito_kxc_duvo a check result of 0 gives 44 lines of 136
// columns, and a result of 1 gives 63 of 140.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::AplicaGeometria(bool Guia, const QString& Nome)
{
    for (const LinhaGeometria& linha : TabelaGeometria()) {
        if (linha.guia != Guia)
            continue;
        for (const char* nome : linha.nomes) {
            if (Nome != QLatin1String(nome))
                continue;
            if (linha.verificaComestivel) {
                // Kept in the form, not just used here. The check may abort the print, which is
                // why it has to run before Abrir. Rows without the check leave the stored result
                // untouched.
                layout_comestivel = VerificaProdutoComestivelNaoComestivel();
                Aplica(*RDprint1, layout_comestivel != 0 && linha.comestivel ? *linha.comestivel : linha.geometria);
            } else {
                Aplica(*RDprint1, linha.geometria);
            }
            return;
        }
    }
    Aplica(*RDprint1, Guia ? kOutraGuia : kOutroCertificado);
}

// Reads the configured name again and runs the export registered under it, handing over the
// address of the global pointer.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeGuiaTransito()
{
    TabelaExportacoes::Imprime<RotinaCertificadoInspecao>(NomeConfigurado("imprime_guia_transito"),
                                                          FalhasImpressao::GuiaTransito,
                                                          &F_Rel_Nota_Avulsa_Certificado_Inspecao);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeCertificadoInspecao()
{
    TabelaExportacoes::Imprime<RotinaCertificadoInspecao>(NomeConfigurado("imprime_certificado_inspecao"),
                                                          FalhasImpressao::CertificadoInspecao,
                                                          &F_Rel_Nota_Avulsa_Certificado_Inspecao);
}

// The usual case, on the form's own report query; a layout with another dataset can call
// VerificaDiversosEm directly.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos() { VerificaDiversosEm(*Q_Relatorio); }

// Refreshes the closing consignee and destination on each call, but decides ImprimeDiversos only
// once, until ChecouDiversos is cleared again. The opening pair, Consignatario_Ini and
// Destino_Ini, must be filled before that first call.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversosEm(db::Dataset& Relatorio)
{
    Consignatario_Fim = Relatorio.fieldByName(u"CONSIGNATARIO"_s).asString();
    Destino_Fim = Relatorio.fieldByName(u"DESTINO"_s).asString();
    if (ChecouDiversos)
        return;
    // Both must differ: consignees A and B with destinations X and Y give true, while A and B both
    // going to X give false.
    ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
    ChecouDiversos = true;
}

// Replaces one character by one, so the length is kept: a CR LF pair becomes two spaces. Works on
// a copy and leaves the argument alone.
QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const QString& Line)
{
    QString r = Line;
    for (QChar& c : r)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return r;
}

// Returns the COMESTIVEL value of the invoice's products, with null counted as 0. Unlike the
// report query, this one drops items that have no registered product, so an invoice made up only
// of such items shows the message and aborts.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel()
{
    // The number within the invoice's own company: other companies number
    // their invoices too.
    db::Query q;
    q.setSql(u"SELECT /*PRG#8939*/ DISTINCT COALESCE(PROD.COMESTIVEL, 0) COMESTIVEL\n"
             "  FROM KORVA_MAT.NOTA_SAIDA NOTA, KORVA_MAT.ITEM_NOTA_SERVICO ITEM, KORVA_VEN.PRODUTO PROD\n"
             " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
             "   AND ITEM.CODIGO_PRODUTO = PROD.CODIGO_PRODUTO\n"
             "   AND NOTA.NOTA_SAIDA = :NOTA_SAIDA\n"
             "   AND NOTA.CODIGO_EMPRESA = :CODIGO_EMPRESA"_s);
    q.paramByName(u"NOTA_SAIDA"_s).setAsFloat(m_documento.NotaSaida);
    q.paramByName(u"CODIGO_EMPRESA"_s).setAsFloat(m_documento.CodigoEmpresa);
    q.open();
    if (q.isEmpty()) {
        ui::Dialogs::instance().message(u"Não há produtos para imprimir!"_s, ui::MsgType::Error, ui::Ok);
        ui::Abort();
    }
    return int(q.fieldByName(u"COMESTIVEL"_s).asInteger());
}

// Needs the query that FormShow opened. Before that, or for a company without a parameter row, the
// answer is false; otherwise only the value 1 gives true.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeDadosEmpresa()
{
    if (!Q_Verifica_Imprime_Dados->active() || Q_Verifica_Imprime_Dados->isEmpty())
        return false;
    return Q_Verifica_Imprime_Dados->fieldByName(u"IMPRIME_DADOS_CERTIFICADO"_s).asFloat() == 1;
}

} // namespace korva
