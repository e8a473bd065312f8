#pragma once

#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/TabelaExportacoes.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "print/PrintJob.h"
#include "print/RecordingSink.h"
#include "print/Transcript.h"
#include "support/Faturamento.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include <vector>
#include <memory>
#include <utility>

namespace korva::test {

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
    insereLinha(s, "korva_ven.transportadora", {{"sequencial_transportadora", 40},
                                                {"razao_social", "TRANSPORTES RAPIDO LTDA"},
                                                {"cgc", "98765432000198"},
                                                {"endereco", "AV. BRASIL"},
                                                {"numero", "900"},
                                                {"cidade", "SAO JOSE DO RIO PRETO"},
                                                {"uf", "SP"},
                                                {"inscricao_estadual", "ISENTO"}});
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
    insereLinha(s, "korva_ven.item_grupo_icms", {{"id_item_grupo_icms", 80},
                                                 {"sequencial_grupo_icms", 70},
                                                 {"sequencial_categoria_pedido", 150},
                                                 {"destino", "SE"},
                                                 {"codigo_situacao_tributaria", "000"},
                                                 {"aliquota_icms", 12}});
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

    void imprime(const QString& nome)
    {
        TRepasseImpressao* repasse = F_Nota_Faturada;
        TabelaExportacoes::Imprime<RotinaNotaFaturada>(nome, FalhasImpressao::NotaSaida, &repasse);
    }

    print::RecordingSink sink;
    std::unique_ptr<TF_Nota_Faturada> lista;
};

} // namespace korva::test
