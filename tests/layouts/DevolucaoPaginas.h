#pragma once

#include "CadastroNota.h"
#include "LayoutTest.h"
#include "RespostaSetup.h"
#include "core/RelogioLocal.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/MemTable.h"
#include "db/Session.h"
#include "layouts/ContextoImpressao.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QObject>
#include <QRegularExpression>
#include <QVariant>
#include <map>
#include <tuple>
#include <vector>

namespace korva::test {

// One return over several pages as a test names it: its inbound invoice
// (number, state, company), its customer, its products (the first
// comObservacao with their ICMS rule's two-line remark; one sold by the
// kilogram when kg), its returned invoices (the first holding the items,
// each with volumes) and their discounts, and the return's own observation.
struct DevolucaoPaginas {
    int produtos = 1, comObservacao = 0;
    int notas = 1;
    double empresa = 7;
    double numero = 0; // 0: 5000 + its key
    const char* situacao = "P";
    const char* entrada = "N";
    double cliente = 500;
    QString observacao{};
    QString observacoes{}; // of the inbound invoice
    bool kg = false;
    std::vector<std::pair<const char*, double>> descontos{}; // kind, value (5%)
    double transportadora = 1; // 0: none
};

// The columns of an in-memory table as a return's queries give them: the
// texts (of largura characters), then the numbers; then its dataset.
inline void CamposDaTabela(db::MemTable& t, std::initializer_list<const char*> textos,
                           std::initializer_list<const char*> numeros, int largura = 200)
{
    for (const char* c : textos)
        t.addFieldDef(QString::fromLatin1(c), db::DataType::String, largura);
    for (const char* c : numeros)
        t.addFieldDef(QString::fromLatin1(c), db::DataType::Float);
    t.createDataset();
}

// A discount of a returned invoice: its kind, percentage and value.
struct Desconto {
    const char* tipo;
    double percentual, valor;
};

// The customers and ICMS groups of the return forms' tests, as a test
// names them: the documents of customers 500 and 501 (formatados: as the
// entities keep them formatted, the customers their digits), the entities'
// kinds when tipos, and what group 71's rule has beside its rate.
struct ClientesDevolucao {
    const char* cnpj = "11222333000181";
    const char* cpf = "52998224725";
    bool formatados = false;
    bool tipos = false;
    Campos regra71{{"observacao", "ICMS CONFORME\r\nDECRETO 45.490/00"}};
};

// A return layout test as the return screen calls it: the returns it names,
// the one it stands on, what the run left and the first job's pages.
class DevolucaoContextoTest : public LayoutTest {
protected:
    DevolucaoContextoTest(const char* colunas, const char* valores) : LayoutTest(sink, colunas, valores) {}

    void TearDown() override
    {
        layouts::Contexto() = {};
        LayoutTest::TearDown();
    }

    // The state SP (region SE); customers 500 (a company), 501 (a person)
    // and 502 (abroad) on their entities; the nature 1202; ICMS groups 70 and
    // 71 (12% to the south-east, category 3).
    void clientes(const ClientesDevolucao& c = {})
    {
        linha("korva_mat.estado", {{"uf", "SP"}, {"codigo_regiao_uf", "SE"}});
        const struct {
            double codigo;
            const char* nome;
            const char* uf;
            const char* documento;
            const char* pessoa;
        } cadastro[] = {{500, "FRIGORIFICO BOA CARNE LTDA", "SP", c.cnpj, "J"},
                        {501, "JOAO DA SILVA PECUARIA", "SP", c.cpf, "F"},
                        {502, "CARNICERIA DEL SUR SA", "EX", "", "J"}};
        for (const auto& k : cadastro) {
            Campos entidade{{"id_entidade", k.codigo + 1000},
                            {"codigo_entidade", k.codigo},
                            {"nome", k.nome},
                            {"uf", k.uf},
                            {"cpf_cnpj", k.documento}};
            if (c.tipos)
                entidade.push_back({"tipo_entidade", k.pessoa});
            linha("korva_ven.entidade", entidade);
            linha("korva_fin.cliente",
                  {{"codigo_cliente", k.codigo},
                   {"id_entidade", k.codigo + 1000},
                   {"razao_social", k.nome},
                   {"endereco", "RUA DAS FLORES"},
                   {"numero", "120"},
                   {"bairro", "CENTRO"},
                   {"cidade", "MIRQUELHO"},
                   {"uf", k.uf},
                   {"cep", "13500000"},
                   {"fone", "(19) 3333-4444"},
                   {"cgc", c.formatados ? QVariant(QString::fromLatin1(k.documento).remove(QRegularExpression(QStringLiteral("\\D"))))
                                        : QVariant(k.documento)},
                   {"inscricao_estadual", "110042490114"},
                   {"tipo_pessoa", k.pessoa}});
        }
        linha("korva_mat.natureza_operacao", {{"codigo_natureza_operacao", 1202}, {"nome", "DEVOLUCAO DE VENDA DE PRODUCAO"}});
        for (int g : {70, 71}) {
            linha("korva_ven.grupo_icms", {{"sequencial_grupo_icms", g}, {"codigo_grupo_icms", QString::number(g)}});
            Campos regra{{"id_item_grupo_icms", g},         {"sequencial_grupo_icms", g},
                         {"sequencial_categoria_pedido", 3}, {"destino", "SE"},
                         {"codigo_situacao_tributaria", "000"}, {"aliquota_icms", 12}};
            if (g == 71)
                regra.insert(regra.end(), c.regra71.begin(), c.regra71.end());
            linha("korva_ven.item_grupo_icms", regra);
        }
    }

    // Carrier 1, without an entity.
    void transportadora()
    {
        linha("korva_ven.transportadora", {{"sequencial_transportadora", 1},
                                           {"razao_social", "TRANSPORTES RAPIDO SUL LTDA"},
                                           {"endereco", "AV DOS BANDEIRANTES"},
                                           {"numero", "900"},
                                           {"cidade", "CAMPINAS"},
                                           {"uf", "SP"},
                                           {"cgc", "11444777000161"},
                                           {"inscricao_estadual", "244190871110"},
                                           {"placa_veiculo", "ABC1D23"}});
    }

    // The returns of the print; the screen stands on selecionada (the first
    // one when not given).
    void seleciona(const std::vector<double>& chaves, QVariant selecionada = {})
    {
        LimpaClausulaIn(0);
        for (double c : chaves)
            InsereClausulaIn(0, c);
        layouts::Contexto().devolucao = selecionada.isNull() && !chaves.empty() ? QVariant(chaves.front()) : selecionada;
    }

    // State and number of the return.
    QString estado(double id)
    {
        return scalar(QStringLiteral("SELECT concat(situacao, '/', numero_nota_entrada) FROM korva_ven.devolucao_cliente "
                                     "WHERE id_devolucao_cliente = %1")
                          .arg(id));
    }
    QString contador(double empresa)
    {
        return scalar(QStringLiteral("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = %1")
                          .arg(empresa));
    }
    std::map<std::pair<int, int>, QString> pagina(int n = 1)
    {
        return sink.jobs.isEmpty() ? std::map<std::pair<int, int>, QString>{} : TextosDaPagina(sink.jobs[0].job, n);
    }

public:
    int paginas() const { return sink.jobs.isEmpty() ? 0 : int(sink.jobs[0].job.pages.size()); }

protected:
    print::RecordingSink sink;
    int m_devolucoes = 0, m_notas = 0, m_descontos = 0, m_produtos = 0;
};

// Customers 500 (a company), 501 (a person) and 502 (abroad); ICMS groups 70
// and 71 (with a remark), classification 02013, carriers 1 to 5 (a company,
// a person, one without digits of each kind, one whose number is "."; their
// entities' kinds), the
// counters of companies 4, 5, 7 and 9 at 100; the workstation's clock at
// 09:41:07.
class PaginasTest : public DevolucaoContextoTest {
protected:
    PaginasTest() : DevolucaoContextoTest("calculo_faturamento, controla_formulario", "'METODO_A', 0") {}

    void SetUp() override
    {
        DevolucaoContextoTest::SetUp();
        RelogioLocal::Define([] { return QDateTime(QDate(2026, 12, 18), QTime(9, 41, 7)); });
        clientes({.tipos = true});
        linha("korva_fis.classificacao_fiscal", {{"id_classificacao_fiscal", 1}, {"codigo_classificacao", "02013"},
                                                 {"codigo_ncm", "02013000"}});
        const struct {
            double chave;
            const char* nome;
            const char* documento;
            const char* tipo;
        } transportadoras[] = {{1, "TRANSPORTES RAPIDO SUL LTDA", "11444777000161", "J"},
                               {2, "JOSE CARRETEIRO", "39053344705", "F"},
                               {3, "TRANSPORTADORA SEM CNPJ", "", "J"},
                               {4, "CARRETEIRO SEM CPF", "", "F"},
                               {5, "TRANSPORTADORA DO PONTO", ".", "J"}};
        for (const auto& t : transportadoras) {
            linha("korva_ven.entidade", {{"id_entidade", 2000 + t.chave}, {"codigo_entidade", 2000 + t.chave},
                                         {"nome", t.nome}, {"uf", "SP"}, {"cpf_cnpj", t.documento},
                                         {"tipo_entidade", t.tipo}});
            linha("korva_ven.transportadora", {{"sequencial_transportadora", t.chave},
                                               {"id_entidade", 2000 + t.chave},
                                               {"razao_social", t.nome},
                                               {"endereco", "AV DOS BANDEIRANTES"},
                                               {"numero", "900"},
                                               {"cidade", "CAMPINAS"},
                                               {"uf", "SP"},
                                               {"cgc", t.documento},
                                               {"inscricao_estadual", "244190871110"},
                                               {"placa_veiculo", "ABC1D23"}});
        }
        for (double e : {4, 5, 7, 9})
            linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", e}, {"sequencia_nota", 100}});
    }

    void TearDown() override
    {
        RelogioLocal::Define({});
        DevolucaoContextoTest::TearDown();
    }

    // Answers the return's key.
    double devolucao(const DevolucaoPaginas& d)
    {
        const double id = ++m_devolucoes;
        const double entrada = 300 + id;
        linha("korva_mat.nota_entrada",
              {{"sequencial_nota_entrada", entrada},
               {"nota_entrada", d.numero > 0 ? d.numero : 5000 + id},
               {"codigo_empresa", d.empresa},
               {"codigo_cliente", d.cliente},
               {"situacao", d.entrada},
               {"data_entrada", "2026-12-16 14:20:00"},
               {"data_emissao", "2026-12-15"},
               {"total_produtos", 1250},
               {"valor_total", 1312.5},
               {"frete", 10},
               {"despesas_acessorias", 2.5},
               {"especie_volumes", "CAIXAS"},
               {"peso_bruto", 1252.5},
               {"peso_liquido", 1250},
               {"tipo_frete", "C"},
               {"sequencial_transportadora", d.transportadora > 0 ? QVariant(d.transportadora) : QVariant()},
               {"observacoes", d.observacoes.isEmpty() ? QVariant() : QVariant(d.observacoes)}});
        linha("korva_mat.item_entrada", {{"sequencial_item_entrada", entrada}, {"sequencial_nota_entrada", entrada},
                                         {"valor_total", 1250}, {"codigo_natureza_operacao", 1202}});
        linha("korva_mat.tributacao_entrada", {{"id_tributacao_entrada", entrada},
                                               {"sequencial_nota_entrada", entrada},
                                               {"codigo_tipo_imposto", 1},
                                               {"codigo_tipo_tributacao", 1},
                                               {"base_calculo", 1250},
                                               {"aliquota", 12},
                                               {"imposto_creditado", 150}});
        linha("korva_ven.devolucao_cliente",
              {{"id_devolucao_cliente", id},
               {"sequencial_nota_entrada", entrada},
               {"situacao", d.situacao},
               {"numero_nota_entrada", QString::fromLatin1(d.situacao) == u"I" ? QVariant(5000 + id) : QVariant()},
               {"observacao", d.observacao.isEmpty() ? QVariant() : QVariant(d.observacao)}});
        for (int k = 0; k < d.notas; ++k) {
            const double nota = ++m_notas;
            linha("korva_mat.nota_saida", {{"sequencial_nota_saida", 9000 + nota}, {"nota_saida", 4100 + nota},
                                           {"codigo_empresa", d.empresa}, {"codigo_cliente", 500},
                                           {"sequencial_categoria_pedido", 3}, {"situacao", "I"},
                                           {"data_emissao", "2026-12-01"}, {"quantidade_volumes", 10 + k}});
            linha("korva_ven.devolucao_cliente_nota", {{"id_devolucao_cliente_nota", nota}, {"id_devolucao_cliente", id},
                                                       {"sequencial_nota_saida", 9000 + nota}});
        }
        if (d.notas == 0)
            return id;
        const double primeira = m_notas - d.notas + 1;
        for (const auto& [tipo, valor] : d.descontos)
            linha("korva_mat.nota_saida_desconto", {{"id_nota_saida_desconto", ++m_descontos},
                                                    {"sequencial_nota_saida", 9000 + primeira},
                                                    {"tipo", tipo},
                                                    {"percentual", 5},
                                                    {"valor", valor}});
        for (int k = 0; k < d.produtos; ++k) {
            const double produto = ++m_produtos;
            linha("korva_ven.produto", {{"sequencial_produto", produto},
                                        {"codigo_produto", QString::number(1000 + produto)},
                                        {"descricao_faturamento", QStringLiteral("CORTE BOVINO %1").arg(int(produto), 2, 10, QChar(u'0'))},
                                        {"codigo_unidade_medida", d.kg && k == 0 ? "KG" : "CX"},
                                        {"id_classificacao_fiscal", 1},
                                        {"sequencial_grupo_icms", k < d.comObservacao ? 71 : 70}});
            linha("korva_mat.item_saida_produto", {{"sequencial_item_saida_produto", produto},
                                                   {"sequencial_nota_saida", 9000 + primeira},
                                                   {"sequencial_produto", produto}});
            linha("korva_ven.devolucao_cliente_item", {{"id_devolucao_cliente_item", produto},
                                                       {"id_devolucao_cliente_nota", primeira},
                                                       {"sequencial_produto", produto},
                                                       {"quantidade", 2.5},
                                                       {"peso", 25.5},
                                                       {"valor_unitario", 10 + k}});
        }
        return id;
    }

    // The host's call, the return screen's print dialog and RD's set-up
    // answered when asked; answers whether it ended in the silent cancel.
    bool imprime(const QString& exportacao, std::optional<bool> setup = std::nullopt,
                 std::optional<bool> confirma = std::nullopt)
    {
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        if (confirma)
            dialogs.expectPrintSetup(*confirma);
        if (setup)
            dialogs.expectModal(respostaSetup(*setup));
        QObject dono;
        TRDprint rd;
        bool cancelada = false;
        try {
            TabelaExportacoes::Procura<RotinaDonoImpressora>(exportacao)(&dono, &rd);
        } catch (const ui::SilentAbort&) {
            cancelada = true;
        }
        dialogs.verify();
        return cancelada;
    }

    // Empties the returns and their inbound invoices; the keys start again.
    void limpa()
    {
        exec(QStringLiteral("DELETE FROM korva_ven.devolucao_cliente_item; DELETE FROM korva_ven.devolucao_cliente_nota; "
                            "DELETE FROM korva_ven.devolucao_cliente; DELETE FROM korva_mat.tributacao_entrada; "
                            "DELETE FROM korva_mat.item_entrada; DELETE FROM korva_mat.nota_entrada; "
                            "DELETE FROM korva_mat.item_saida_produto; DELETE FROM korva_mat.nota_saida_desconto; "
                            "DELETE FROM korva_mat.nota_saida; DELETE FROM korva_ven.produto"));
        m_devolucoes = m_notas = m_descontos = m_produtos = 0;
    }

public:
    QString em(int pagina, int linha, int coluna)
    {
        if (sink.jobs.isEmpty())
            return {};
        const auto p = TextosDaPagina(sink.jobs[0].job, pagina);
        const auto it = p.find({linha, coluna});
        return it == p.end() ? QString() : it->second;
    }
    using Textos = std::vector<std::tuple<int, int, QString>>;
    // Each (row, column, text) on the page; an empty text: nothing starts there.
    void confere(int pagina, const Textos& esperado)
    {
        for (const auto& [r, col, texto] : esperado)
            EXPECT_EQ(em(pagina, r, col), texto) << "page " << pagina << " r" << r << " c" << col;
    }
};

} // namespace korva::test
