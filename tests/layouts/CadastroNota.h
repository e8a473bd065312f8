#pragma once

#include "RespostaSetup.h"
#include "TravaNumeracao.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/Excecao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Dataset.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "print/PreviewWindow.h"
#include "print/PrintJob.h"
#include "print/RecordingSink.h"
#include "print/Transcript.h"
#include "support/Faturamento.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include <vector>
#include <memory>
#include <utility>

namespace korva::test {

// Carrier 40, a company in SP.
inline void CadastraTransportadora(db::Session& s)
{
    insereLinha(s, "korva_ven.transportadora", {{"sequencial_transportadora", 40},
                                                {"razao_social", "TRANSPORTES RAPIDO LTDA"},
                                                {"cgc", "98765432000198"},
                                                {"endereco", "AV. BRASIL"},
                                                {"numero", "900"},
                                                {"cidade", "SAO JOSE DO RIO PRETO"},
                                                {"uf", "SP"},
                                                {"inscricao_estadual", "ISENTO"}});
}

// The rows every outbound layout test prints from: the state SP, the
// operation 5101, customer 310 (entity 10, a company in SP), representative 20
// (entity 11) and carrier 40.
inline void CadastraClienteETransportadora(db::Session& s)
{
    insereLinha(s, "korva_mat.estado", {{"uf", "SP"}, {"codigo_regiao_uf", "SE"}});
    insereLinha(s, "korva_mat.natureza_operacao",
                {{"codigo_natureza_operacao", 5101}, {"descricao", "VENDA DE PRODUCAO DO ESTABELECIMENTO"}});
    insereLinha(s, "korva_ven.entidade", {{"id_entidade", 10}, {"codigo_entidade", 310}, {"nome", "ACOUGUE BOI GORDO LTDA"}});
    insereLinha(s, "korva_ven.entidade", {{"id_entidade", 11}, {"codigo_entidade", 20}, {"nome", "REPRESENTANTE"}});
    insereLinha(s, "korva_fin.cliente", {{"codigo_cliente", 310},
                                         {"id_entidade", 10},
                                         {"razao_social", "ACOUGUE BOI GORDO LTDA"},
                                         {"endereco", "RUA DAS PALMEIRAS"},
                                         {"numero", "120"},
                                         {"bairro", "CENTRO"},
                                         {"cidade", "MIRQUELHO"},
                                         {"uf", "SP"},
                                         {"cep", "13500-000"},
                                         {"fone", "(19) 3333-4444"},
                                         {"cgc", "12345678000195"},
                                         {"inscricao_estadual", "123456789012"},
                                         {"tipo_pessoa", "J"}});
    insereLinha(s, "korva_fin.representante", {{"codigo_representante", 20}, {"id_entidade", 11}, {"nome_fantasia", "ZECA"}});
    CadastraTransportadora(s);
}

// ICMS rule 80 of group 70: rate 12 to the south-east on category 150, and
// the further columns.
inline void CadastraRegraIcms(db::Session& s, const Campos& mais = {})
{
    insereLinha(s, "korva_ven.item_grupo_icms", Campos{{"id_item_grupo_icms", 80},
                                                       {"sequencial_grupo_icms", 70},
                                                       {"sequencial_categoria_pedido", 150},
                                                       {"destino", "SE"},
                                                       {"codigo_situacao_tributaria", "000"},
                                                       {"aliquota_icms", 12}} + mais);
}

// Title n of invoice nota, of order pedido: key nota * 10 + n, 10,00.
inline void CadastraTitulo(db::Session& s, double nota, double pedido, int n, const QString& numero)
{
    const double id = nota * 10 + n;
    insereLinha(s, "korva_fin.titulo_receber", {{"sequencial_titulo_receber", id}, {"numero_titulo", numero}, {"valor", 10}});
    insereLinha(s, "korva_fin.relacionamento_titulo_receber", {{"id_relacionamento_titulo_receber", id},
                                                                {"sequencial_titulo_receber", id},
                                                                {"sequencial_pedido", pedido},
                                                                {"sequencial_nota_saida", nota},
                                                                {"titulo_adiantamento", 0}});
}

// Beside the customer and carrier: the customer's SUFRAMA registration,
// payment kind 30, order category 150 ("VENDA", series "U"), load list
// romaneio on the company driven by employee 900 with carrier 40, ICMS group
// 70 (rate 12 to the south-east), the first classificacoes of the fiscal
// classifications A, B ... and products 101 on (ids 60 on) of that group,
// each at 12,00 in price table 5, the first ones with those classifications.
inline void CadastraProdutosELista(db::Session& s, double empresa, double romaneio, int classificacoes, int produtos)
{
    CadastraClienteETransportadora(s);
    asData(s, [&] {
        s.exec(QStringLiteral("UPDATE korva_fin.cliente SET suframa = 'SF998877', data_validade_suframa = '2026-03-10'"));
    });
    insereLinha(s, "korva_fin.especie_cobranca", {{"id_especie_cobranca", 30}, {"tipo", "CA"}});
    insereLinha(s, "korva_ven.categoria_pedido", {{"sequencial_categoria_pedido", 150},
                                                  {"descricao", "VENDA"},
                                                  {"especie", "NFF"},
                                                  {"serie", "U"},
                                                  {"valida_suframa", 1}});
    insereLinha(s, "korva_ven.romaneio", {{"sequencial_romaneio", romaneio},
                                          {"codigo_empresa", empresa},
                                          {"placa_veiculo", "ABC1234"},
                                          {"codigo_motorista", 900},
                                          {"sequencial_transportadora", 40}});
    CadastraRegraIcms(s);
    for (int k = 0; k < classificacoes; ++k)
        insereLinha(s, "korva_fis.classificacao_fiscal", {{"id_classificacao_fiscal", 1 + k},
                                                          {"codigo_classificacao", QString(QChar(u'A' + k))},
                                                          {"codigo_ncm", QStringLiteral("0201.30.%1").arg(10 + k)}});
    for (int k = 0; k < produtos; ++k) {
        insereLinha(s, "korva_ven.produto",
                    {{"sequencial_produto", 60 + k},
                     {"codigo_produto", QString::number(101 + k)},
                     {"descricao_faturamento", QStringLiteral("CORTE BOVINO RESFRIADO %1").arg(k + 1)},
                     {"codigo_unidade_medida", "KG"},
                     {"sequencial_grupo_icms", 70},
                     {"id_classificacao_fiscal", k < classificacoes ? QVariant(1 + k) : QVariant()}});
        insereLinha(s, "korva_ven.item_preco", {{"sequencial_tabela_preco", 5}, {"sequencial_produto", 60 + k}, {"preco", 12}});
    }
}

// One invoiced order of the load list as the layouts print it: invoice chave
// (number numero, series 2, 11/03/2026) of order chave - 300 for customer 310,
// one ICMS line of 5101, the items (products 101 on, 2 pieces of 25 kg at
// 10,00 each) and the titles, due a month apart from 11/04/2026.
struct NotaLayout {
    double chave = 0;
    int numero = 0;
    int itens = 0;
    int titulos = 0;
    double empresa = 0;
    double romaneio = 0;
    QVariant valor = 500; // products, total and the ICMS base
    double frete = 0;
    QString marca;
    Campos maisCampos;         // further columns of the invoice
    double idTributacao = 0;   // 0: the invoice's key
    double fatorTitulo = 10;   // title k's key is chave * fatorTitulo + k
    QVariant valorTitulo = 100;
    std::function<QString(int)> numeroTitulo; // default "<order>-k"
};

inline void CadastraNotaLayout(db::Session& s, const NotaLayout& n)
{
    const double pedido = n.chave - 300;
    insereLinha(s, "korva_ven.pedido", {{"sequencial_pedido", pedido},
                                        {"codigo_empresa", n.empresa},
                                        {"numero_pedido", 9000 + n.chave - 500},
                                        {"sequencial_romaneio", n.romaneio},
                                        {"codigo_cliente", 310},
                                        {"codigo_representante", 20},
                                        {"id_especie_cobranca", 30},
                                        {"sequencial_categoria_pedido", 150},
                                        {"situacao", "F"}});
    insereLinha(s, "korva_mat.nota_saida",
                Campos{{"sequencial_nota_saida", n.chave},
                       {"codigo_empresa", n.empresa},
                       {"sequencial_pedido", pedido},
                       {"sequencial_romaneio", n.romaneio},
                       {"origem", "A"},
                       {"situacao", "G"},
                       {"nota_saida", n.numero},
                       {"especie", "NF"},
                       {"serie", "2"},
                       {"codigo_cliente", 310},
                       {"sequencial_transportadora", 40},
                       {"sequencial_categoria_pedido", 150},
                       {"data_emissao", QDateTime(QDate(2026, 3, 11), QTime())},
                       {"data_saida", QDateTime(QDate(2026, 3, 11), QTime())},
                       {"total_produtos", n.valor},
                       {"valor_total", n.valor},
                       {"frete", n.frete},
                       {"tipo_frete", "C"},
                       {"quantidade_volumes", 12},
                       {"especie_volumes", "CAIXAS"},
                       {"marca", n.marca},
                       {"peso_bruto", 260.4},
                       {"peso_liquido", 250}}
                    + n.maisCampos);
    insereLinha(s, "korva_fis.tributacao_saida", {{"id_tributacao_saida", n.idTributacao ? n.idTributacao : n.chave},
                                                  {"sequencial_nota_saida", n.chave},
                                                  {"codigo_tipo_imposto", 1},
                                                  {"codigo_tipo_tributacao", 1},
                                                  {"codigo_natureza_operacao", 5101},
                                                  {"base_calculo", n.valor},
                                                  {"aliquota", 12},
                                                  {"imposto_debitado", 60},
                                                  {"observacoes", "VENDA"}});
    for (int k = 0; k < n.itens; ++k)
        insereLinha(s, "korva_mat.item_saida_produto", {{"sequencial_item_saida_produto", n.chave * 100 + k},
                                                        {"sequencial_nota_saida", n.chave},
                                                        {"sequencial_produto", 60 + k},
                                                        {"quantidade", 2},
                                                        {"peso_liquido", 25},
                                                        {"valor_unitario", 10}});
    for (int k = 1; k <= n.titulos; ++k) {
        const double id = n.chave * n.fatorTitulo + k;
        const QString numero = n.numeroTitulo ? n.numeroTitulo(k) : QStringLiteral("%1-%2").arg(pedido).arg(k);
        insereLinha(s, "korva_fin.titulo_receber", {{"sequencial_titulo_receber", id},
                                                    {"numero_titulo", numero},
                                                    {"valor", n.valorTitulo},
                                                    {"data_vencimento", QDateTime(QDate(2026, 3, 11).addMonths(k), QTime())}});
        insereLinha(s, "korva_fin.relacionamento_titulo_receber", {{"id_relacionamento_titulo_receber", id},
                                                                   {"sequencial_titulo_receber", id},
                                                                   {"sequencial_pedido", pedido},
                                                                   {"sequencial_nota_saida", n.chave},
                                                                   {"titulo_adiantamento", 0}});
    }
}

// The invoice's items anew: products 101 on (ids 60 on), 2 pieces of 25 kg at
// 10,00 each, keys from 50000.
inline void ItensDaNota(db::Session& s, double chave, int itens)
{
    db::Params p;
    p.add(QStringLiteral("n")).setAsFloat(chave);
    asData(s, [&] { s.exec(QStringLiteral("DELETE FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida = :n"), p); });
    for (int k = 0; k < itens; ++k)
        insereLinha(s, "korva_mat.item_saida_produto", {{"sequencial_item_saida_produto", 50000 + k},
                                                        {"sequencial_nota_saida", chave},
                                                        {"sequencial_produto", 60 + k},
                                                        {"quantidade", 2},
                                                        {"peso_liquido", 25},
                                                        {"valor_unitario", 10}});
}

// The texts of one page of a job by row and column, as the transcript gives them.
inline std::map<std::pair<int, int>, QString> TextosDaPagina(const print::PrintJob& job, int pagina = 1)
{
    static const QRegularExpression texto(QStringLiteral("^  #\\d+ r(\\d+) c(\\d+) \\w+ \\{[^}]*\\} \"(.*)\"$"));
    std::map<std::pair<int, int>, QString> textos;
    bool nela = false;
    for (const QString& l : print::Transcript::of(job).split(u'\n')) {
        if (l.startsWith(QLatin1String("page ")))
            nela = l.startsWith(QStringLiteral("page %1:").arg(pagina));
        const QRegularExpressionMatch m = texto.match(l);
        if (nela && m.hasMatch())
            textos[{m.captured(1).toInt(), m.captured(2).toInt()}] = m.captured(3);
    }
    return textos;
}


// Each (row, column, text) is on the page; an empty text: nothing starts there.
inline void ConfereTextos(const std::map<std::pair<int, int>, QString>& textos,
                          const std::vector<std::tuple<int, int, QString>>& esperado)
{
    for (const auto& [linha, coluna, texto] : esperado) {
        SCOPED_TRACE(QStringLiteral("r%1 c%2").arg(linha).arg(coluna).toStdString());
        const auto it = textos.find({linha, coluna});
        if (texto.isEmpty())
            EXPECT_EQ(it, textos.end()) << (it == textos.end() ? std::string() : it->second.toStdString());
        else if (it == textos.end())
            ADD_FAILURE() << "nothing printed";
        else
            EXPECT_EQ(it->second, texto);
    }
}

// A print test of an outbound layout: the recording printer, the server's
// clock at 11/03/2026 10:07 and the invoiced-documents list as the invoicing
// screen leaves it for a print.
class LayoutNotaSaidaTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        print::JobSink::setInstance(&sink);
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-03-11 10:07:00', false)"));
    }

    void TearDown() override
    {
        lista.reset();
        print::JobSink::setInstance(nullptr);
        DbTest::TearDown();
    }

    // The list on the load list, its parameters of the company open.
    void criaLista(double empresa, double romaneio)
    {
        lista = std::make_unique<TF_Nota_Faturada>();
        F_Nota_Faturada = lista.get();
        lista->controla_formulario = 0;
        abre(*lista->Q_Parametros, "codigo_empresa", empresa);
        abre(*lista->Q_VerificaMarchant, "SEQUENCIAL_ROMANEIO", romaneio);
        abre(*lista->Q_VerificaDistribuicao, "SEQUENCIAL_ROMANEIO", romaneio);
    }

    static void abre(db::Query& q, const char* parametro, double valor)
    {
        q.close();
        q.paramByName(QString::fromLatin1(parametro)).setAsFloat(valor);
        q.open();
    }

    void linha(const char* tabela, const Campos& campos) { insereLinha(session(), QString::fromLatin1(tabela), campos); }

    // The session on company empresa, the configuration without form control
    // and with reference prices from table 5, country 1 (Brazil).
    void configura(int empresa)
    {
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(%1)").arg(empresa));
        exec(QStringLiteral("DELETE FROM korva.config_korva"));
        exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria, controla_formulario, tabela_pauta) "
                            "VALUES (1, 0, 5)"));
        linha("korva_fis.pais", {{"id_pais", 1}, {"codigo_pais", "1058"}, {"nome", "Brasil"}});
    }

    // The invoicing clerk (this session's user, employee 1, no entity) and
    // driver 900, of entity motorista (0: none).
    void faturistaEMotorista(double motorista = 0)
    {
        asData(session(), [&] {
            session().exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, id_entidade) "
                                          "VALUES (upper(session_user), 1, 'FATURISTA', NULL), "
                                          "('MOTORISTA', 900, 'JOAO DAS NEVES MOTORISTA', %1)")
                               .arg(motorista > 0 ? QString::number(motorista) : QStringLiteral("NULL")));
        });
    }

    // The invoicing clerk alone.
    void faturista()
    {
        asData(session(), [&] {
            session().exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome) "
                                          "VALUES (upper(session_user), 1, 'FATURISTA')"));
        });
    }

    // Billing types 3, 4 and 5 on ports LPT1 to LPT3.
    void tiposFaturamento()
    {
        for (int tipo = 3; tipo <= 5; ++tipo)
            linha("korva_ven.tipo_faturamento",
                  {{"id_tipo_faturamento", tipo}, {"porta_impressora", QStringLiteral("LPT%1").arg(tipo - 2)}});
    }

    // Order category 99 ("REMESSA", species "NS", series "U").
    void categoriaRemessa()
    {
        linha("korva_ven.categoria_pedido",
              {{"sequencial_categoria_pedido", 99}, {"descricao", "REMESSA"}, {"especie", "NS"}, {"serie", "U"}});
    }

    // The invoices of the print on load list 100; the list stands on the
    // invoice the user was on (atual, when given).
    void seleciona(std::initializer_list<double> notas, double atual = 0)
    {
        LimpaClausulaIn(0);
        for (double n : notas)
            InsereClausulaIn(0, n);
        db::Query& q = *lista->Q_Nota_Fiscal;
        abre(q, "romaneio", 100);
        if (atual > 0)
            q.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual);
    }

    void imprime(const QString& nome)
    {
        TRepasseImpressao* repasse = F_Nota_Faturada;
        TabelaExportacoes::Imprime<RotinaNotaFaturada>(nome, FalhasImpressao::NotaSaida, &repasse);
    }

    // Answers whether the run ended in the silent cancel.
    bool imprimeCancelado(const QString& nome)
    {
        try {
            imprime(nome);
        } catch (const ui::SilentAbort&) {
            return true;
        }
        return false;
    }

    // State, series and number of invoice chave, and when its order was printed.
    QString estadoEImpressao(double chave)
    {
        return scalar(QStringLiteral("SELECT concat(n.situacao, '/', n.serie, '/', n.nota_saida, '/', "
                                     "to_char(p.data_impressao_nota, 'DD/MM/YYYY HH24:MI')) "
                                     "FROM korva_mat.nota_saida n JOIN korva_ven.pedido p "
                                     "ON p.sequencial_pedido = n.sequencial_pedido WHERE n.sequencial_nota_saida = %1")
                          .arg(chave));
    }

    // Texts of page p of job j by row and column.
    std::map<std::pair<int, int>, QString> pagina(int j = 0, int p = 1) const
    {
        return j < sink.jobs.size() ? TextosDaPagina(sink.jobs[j].job, p) : std::map<std::pair<int, int>, QString>{};
    }

    print::RecordingSink sink;
    std::unique_ptr<TF_Nota_Faturada> lista;
};

// The outbound layouts of company empresa numbered by its sequence, on load
// list 100: what a run left on the invoices, their titles and the sequence.
class LayoutSequenciaTest : public LayoutNotaSaidaTest {
protected:
    explicit LayoutSequenciaTest(int empresa) : empresa(empresa) {}

    void SetUp() override
    {
        LayoutNotaSaidaTest::SetUp();
        configura(empresa);
    }

    QString estado(double chave)
    {
        return scalar(QStringLiteral("SELECT concat(situacao, '/', especie, '/', serie, '/', nota_saida) "
                                     "FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                          .arg(chave));
    }

    QString titulos(double chave)
    {
        return scalar(QStringLiteral("SELECT string_agg(t.numero_titulo, ',' ORDER BY t.sequencial_titulo_receber) "
                                     "FROM korva_fin.titulo_receber t JOIN korva_fin.relacionamento_titulo_receber r "
                                     "ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
                                     "WHERE r.sequencial_nota_saida = %1")
                          .arg(chave));
    }

    QString sequencia(int emp = 0)
    {
        return scalar(QStringLiteral("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = %1")
                          .arg(emp ? emp : empresa));
    }

    // Company codigo (activity FRIG, country 1, the further columns), its
    // parameters (freight printed, base percentage 0) and its sequence at 699.
    void empresaNumerada(int codigo, const char* razao, const Campos& mais = {})
    {
        linha("korva_fis.empresa",
              Campos{{"codigo_empresa", codigo}, {"razao_social", razao}, {"ramo_atividade", "FRIG"}, {"id_pais", 1}} + mais);
        linha("korva_ven.parametros", {{"codigo_empresa", codigo}, {"imprime_frete_nota", 1}, {"percentual_base", 0}});
        linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", codigo}, {"sequencia_nota", 699}});
    }

    // The rule observations of the ICMS group and the invoice's body text
    // (an empty one: none).
    void textos(const QString& regra, const QString& corpo, double chave)
    {
        db::Params p;
        p.add(QStringLiteral("o")).setAsString(regra);
        p.add(QStringLiteral("c")).setAsString(corpo);
        p.add(QStringLiteral("n")).setAsFloat(chave);
        asData(session(), [&] {
            session().exec(QStringLiteral("UPDATE korva_ven.item_grupo_icms SET observacao = NULLIF(:o, '')"), p);
            session().exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = NULLIF(:c, '') "
                                          "WHERE sequencial_nota_saida = :n"),
                           p);
        });
    }

    // From now on naFatura gets the numbers on the titles while each
    // invoice's fatura block is placed.
    void anotaFatura()
    {
        lista->Q_Fatura->afterOpen = [this](db::Dataset& q) {
            QStringList v;
            for (q.first(); !q.eof(); q.next())
                v << q.fieldByName(QStringLiteral("numero_titulo")).asString();
            q.first();
            naFatura << v.join(u',');
        };
    }

    // Back to new invoices (number key - 493), numbered by the sequence from
    // 700: title k of the invoice of key n is n * fator + k, named
    // "<n - desconto>-k".
    void reiniciaNumeracao(int fator, int desconto)
    {
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G', especie = 'NF', serie = '2', "
                            "nota_saida = sequencial_nota_saida - 493"));
        exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET numero_titulo = concat("
                            "trunc(sequencial_titulo_receber / %1) - %2, '-', mod(sequencial_titulo_receber, %1))")
                 .arg(fator)
                 .arg(desconto));
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = 699"));
        lista->controla_formulario = 0;
    }

    // Prints invoices 500 to 502 on exportacao (the list on atual), each
    // set-up confirmed, with the preview when preview (whose print button is
    // off there); then the invoices' states, the sequence, the titles on each
    // fatura block and the next form number are the ones given.
    void confereNumeracao(const QString& exportacao, double atual, bool preview, const QStringList& estados,
                          const QString& sequenciaDepois, const QStringList& fatura, double proximo)
    {
        sink.jobs.clear();
        naFatura.clear();
        ScriptedDialogs dialogs;
        QList<bool> botaoAtivo;
        for (int k = 0; k < 3; ++k) {
            dialogs.expectModal(respostaSetup(true, preview));
            if (preview)
                dialogs.expectModal([&](QWidget* w) {
                    auto* p = qobject_cast<print::PreviewWindow*>(w);
                    botaoAtivo << (p && p->printButton()->isEnabled());
                    return int(QDialog::Accepted);
                });
        }
        seleciona({500, 501, 502}, atual);
        imprime(exportacao);
        dialogs.verify();
        EXPECT_EQ((QStringList{estado(500), estado(501), estado(502)}), estados);
        EXPECT_EQ(sequencia(), sequenciaDepois);
        EXPECT_EQ(naFatura, fatura);
        EXPECT_EQ(lista->numero_nota_inicial, proximo);
        EXPECT_EQ(botaoAtivo, preview ? (QList<bool>{false, false, false}) : QList<bool>{});
    }

    // Prints invoices anterior and longa of company emp on exportacao (the
    // list on atual), both set-ups confirmed. When para, the limit's message
    // (of tipo) stops the run at longa, the numbering lock free while it is
    // up: the run ends in the silent cancel, longa keeps its number and its
    // titles, the sequence has moved by one. Anterior is printed either way,
    // and no transaction is left open.
    void confereLimite(const QString& exportacao, double anterior, double longa, bool para,
                       ui::MsgType tipo = ui::MsgType::Information, int emp = 0, double atual = 0)
    {
        auto outra = database().connect2();
        const QString titulosAntes = titulos(longa);
        const QString sequenciaAntes = sequencia(emp);
        sink.jobs.clear();
        DialogosComSonda dialogs;
        bool livre = false;
        dialogs.sonda = [&] { livre = TravaLivre(outra.get()); };
        dialogs.expectModal(respostaSetup(true)).expectModal(respostaSetup(true));
        if (para)
            dialogs.expectMessage(QStringLiteral("A nota possui mais itens que o permitido!"), ui::Ok, tipo);
        seleciona({anterior, longa}, atual);
        const bool cancelado = imprimeCancelado(exportacao);
        dialogs.verify();
        EXPECT_EQ(cancelado, para);
        EXPECT_EQ(estado(anterior).left(1), "I");
        if (!para) {
            EXPECT_EQ(estado(longa).left(1), "I");
        } else {
            EXPECT_TRUE(livre);
            EXPECT_EQ(estado(longa), QStringLiteral("G/NF/2/%1").arg(longa));
            EXPECT_EQ(titulos(longa), titulosAntes);
            EXPECT_EQ(sequencia(emp), QString::number(sequenciaAntes.toInt() + 1));
        }
        EXPECT_FALSE(session().inTransaction());
    }

    // Invoice 500 (number 7, titles 200-1 and 200-2) once this company has
    // no sequence row: the message, nothing marked.
    void confereSemSequencia(const QString& exportacao)
    {
        exec(QStringLiteral("DELETE FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = %1").arg(empresa));
        ScriptedDialogs dialogs;
        dialogs.expectModal(respostaSetup(true));
        seleciona({500}, 500);
        try {
            imprime(exportacao);
            ADD_FAILURE() << "printed without a sequence";
        } catch (const korva::Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("A empresa %1 não tem sequência de notas fiscais").arg(empresa)));
        }
        dialogs.verify();
        EXPECT_EQ(estado(500), "G/NF/2/7");
        EXPECT_EQ(titulos(500), "200-1,200-2");
        EXPECT_FALSE(session().inTransaction());
    }

    // Invoices 500, 501 and 502 of companies 4, 5 and 7 on exportacao, every
    // set-up confirmed, from the list on atual (closed when not aberta): the
    // forms have linhas rows; handed over to the plant of company 4 or 5 the
    // run ends in the silent cancel, Caxeru with its stub, Suvedo with its
    // foot on row 64; invoice 502 is printed.
    void confereRepasse(const QString& exportacao, double atual, bool aberta, int linhas, bool cancela)
    {
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'G'"));
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        dialogs.expectModal(respostaSetup(true)).expectModal(respostaSetup(true)).expectModal(respostaSetup(true));
        seleciona({500, 501, 502}, atual);
        if (!aberta)
            lista->Q_Nota_Fiscal->close();
        const bool cancelado = imprimeCancelado(exportacao);
        dialogs.verify();
        EXPECT_EQ(cancelado, cancela);
        ASSERT_EQ(sink.jobs.size(), 3);
        for (const auto& j : sink.jobs)
            EXPECT_EQ(j.job.pages.first().geometry().linhas, linhas);
        if (atual == 500) {
            EXPECT_EQ(pagina(2).count({70, 11}), 1u);
        }
        if (atual == 501) {
            EXPECT_EQ(pagina(2).count({64, 36}), 1u);
        }
        EXPECT_EQ(estado(502).left(1), "I");
    }

    int empresa;
    const double romaneio = 100;
    QStringList naFatura;
};

} // namespace korva::test
