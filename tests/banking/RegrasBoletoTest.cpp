/*
 * Checks the text rules of the boleto form: which instruction lines a billing method and bank
 * give, how an account's observation is cut into message lines, and how value instructions add up
 * to an abatement. The titles in dados() are made by editing the SQL text of a standard one, and
 * preenche() takes one of them through selection, queries and fill. The billing method has to be
 * set on the form before that run. One test fills several titles on a single form to prove that
 * nothing is carried over, while the table tests make a new form for each case.
 */
#include "BoletoDadosTitulo.h"
#include "Titulos.h"

#include "banking/U_EdocImpressaoBoleto.h"
#include "db/Query.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// Titles of 150,00 (300 and 301 for the protest lines) at banks 341, 1, 453
// and 107; one account of 341 with its own observation template.
class RegrasBoletoTest : public test::SuiteBoleto<RegrasBoletoTest> {
public:
    // Each replace() looks for an exact piece of the text made by tituloBoleto(). If that text
    // were written differently, nothing would be replaced and the title would silently keep the
    // value 150 or the fine of 2%.
    static QString dados()
    {
        return uR"sql(
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, utiliza_observacao_boleto,
                                      observacao_boleto)
VALUES (3411, 341, '67890', '1', 'CONTA OBS', 1, '7654321', '8', 1,
        'Pagar até o vencimento. Após multa de <valor_multa>. Obrigado');
-- The guarantor, the printed address and the contract of bank 453.
UPDATE korva_fin.conta_corrente
   SET imprime_sacador_avalista = 1, sacador_avalista = 'AVALISTA A', cpf_cnpj_avalista = '123.456.789-09',
       imprime_endereco_cedente = 1, endereco = 'RUA A', numero = '1', bairro = 'B', cidade = 'C', uf = 'MS',
       cep = '79800000', identificacao_empresa_cobranca = '00001234567890'
 WHERE sequencial_conta_corrente = 4530;
)sql"_s + test::tituloBoleto(1, 341)
             + test::tituloBoleto(2, 341).replace(u"'5501/1', 150,"_s, u"'5501/2', 300,"_s)
             + test::tituloBoleto(3, 341).replace(u"'5501/1', 150,"_s, u"'5501/3', 301,"_s)
             + test::tituloBoleto(4, 1) + test::tituloBoleto(5, 453, u"desconto, data_desconto"_s,
                                                             u"10, '2024-03-05'"_s)
             + test::tituloBoleto(6, 107)
             + test::tituloBoleto(7, 341, u"sequencial_conta_corrente"_s, u"3411"_s)
                   .replace(u"'5501/1', 150,"_s, u"'5501/1', 100,"_s)
                   .replace(u"2, 0.10,"_s, u"12.5, 0.10,"_s);
    }

protected:

    // The base date is fixed at 10/03/2024, so opcao 2 updates the value to that day. The avulso
    // flag is fixed at false, which is why the abatement test makes its own calls.
    TF_eDocImpressaoBoleto::BoletoPreenchido preenche(TF_eDocImpressaoBoleto& f, int titulo, int opcao = 0)
    {
        exec(u"DELETE FROM korva.clausula_in WHERE chave = 10; "
             "INSERT INTO korva.clausula_in (chave, numero) VALUES (10, %1)"_s.arg(titulo));
        f.AbreTitulos(false, u"M"_s, opcao, QDate(2024, 3, 10));
        f.AbreParametros();
        return f.PreencherBoleto(opcao);
    }
};

// Two blanks, not an empty string: the lists are compared exactly, so a spacer line of any other
// length would fail.
const QString Dois = u"  "_s;

} // namespace

// The fixed instruction lines: the first rule that applies, then the two
// lines of the updated value, last.
TEST_F(RegrasBoletoTest, LinhasFixasPorMetodoEBanco)
{
    // Titles 2 and 3 pin the limit of METODO_B: 300 still gives 20 days of protest and 301 gives
    // 05. METODO_E gives 05 days at bank 453, 03 at 341 and no lines at bank 1, yet the document
    // kind is edFatura there too. For METODO_H the updated value removes the daily mora line but
    // keeps the bank's own sentence ahead of the two closing lines.
    struct Caso {
        const char* nome;
        const char* metodo;
        int titulo;
        int opcao;
        TEspecieDocumento especie;
        QStringList linhas;
    };
    const QString atualizado1 = u"ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO."_s;
    const QString atualizado2 = u"VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."_s;
    const QString cnpj = u"C.N.P.J./CEDENTE - 11.222.333/0001-81"_s;
    const QString bbm = u"Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto."_s;
    const Caso casos[] = {
        {"METODO_B at 300", "METODO_B", 2, 0, edRecibo,
         {Dois, u"PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"_s, Dois, cnpj, Dois, Dois, Dois,
          u"(10/55) (NF: 5501)"_s}},
        {"METODO_B at 301", "METODO_B", 3, 0, edRecibo,
         {Dois, u"PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"_s, Dois, cnpj, Dois, Dois, Dois,
          u"(10/55) (NF: 5501)"_s}},
        {"METODO_E at bank 1", "METODO_E", 4, 0, edFatura, {}},
        {"METODO_E at bank 453", "METODO_E", 5, 0, edFatura,
         {u"Apos o vencimento cobrar 2%"_s, u"Sujeito a protesto apos 05 dias do vencimento"_s}},
        {"METODO_E at bank 341", "METODO_E", 1, 0, edFatura,
         {u"Apos o vencimento cobrar 2%"_s, u"***Ordem de pagamento nao quita o boleto***"_s,
          u"Sujeito a protesto apos 03 dias do vencimento"_s}},
        {"METODO_H at bank 107", "METODO_H", 6, 0, edFatura,
         {u"Após o vencimento cobrar R$300,00 diários, referentes a mora."_s, bbm}},
        {"METODO_H at bank 107, updated value", "METODO_H", 6, 2, edFatura, {bbm, atualizado1, atualizado2}},
        {"no method, updated value", "", 1, 2, edRecibo, {atualizado1, atualizado2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TF_eDocImpressaoBoleto f;
        // Set before the fill, which picks both the fixed lines and the document kind by it.
        f.Metodo_Faturamento = QString::fromLatin1(c.metodo);
        const auto saida = preenche(f, c.titulo, c.opcao);
        EXPECT_EQ(f.gbBoleto.Instrucoes, c.linhas);
        EXPECT_EQ(f.gbBoleto.EspecieDocumento, c.especie);
        // The eight message lines are the instructions cut to 70 characters, with unused places
        // left empty. The cut is really exercised: the sentence of bank 107 and the first line of
        // the updated value are longer than that, and gbBoleto.Instrucoes keeps them whole.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(saida.LinhasMensagem[size_t(i)], i < c.linhas.size() ? c.linhas[i].left(70) : QString()) << i;
    }
}

// Each sentence up to its "." makes a message line; the text after the last
// "." is dropped. The instruction lines hold the blank line and the whole text.
TEST_F(RegrasBoletoTest, LinhasDeMensagemDaObservacao)
{
    TF_eDocImpressaoBoleto f;
    const auto saida = preenche(f, 7);
    // The fine is 12.5% of 100, so <valor_multa> becomes 12,50. The "," inside the amount does not
    // end a sentence.
    EXPECT_EQ(f.gbBoleto.Instrucoes, (QStringList{Dois, u"Pagar até o vencimento. Após multa de 12,50. Obrigado"_s}));
    // The six elements not listed are empty strings, so the comparison also proves that neither
    // the leading blank line nor "Obrigado" takes up a place.
    const std::array<QString, 8> esperadas = {u"Pagar até o vencimento."_s, u"Após multa de 12,50."_s};
    EXPECT_EQ(saida.LinhasMensagem, esperadas);
    // The form keeps the template with its placeholder; the amount is put only into the text given
    // to the title.
    EXPECT_EQ(f.V_ObservacaoBoleto, u"Pagar até o vencimento. Após multa de <valor_multa>. Obrigado"_s);
}

// Title A sets the guarantor, the printed address, the contract and a
// discount; title B, filled next by the same form with the updated value,
// is exactly what a fresh form makes of it.
TEST_F(RegrasBoletoTest, NadaPassaDeUmTituloAoSeguinte)
{
    // A fixed date before the discount limit of 05/03 keeps the result independent of the day the
    // test runs.
    test::RelogioFixo relogio(QDate(2024, 3, 1));
    TF_eDocImpressaoBoleto f;
    preenche(f, 5);
    // These checks are fatal because the rest depends on them: if title A had left the fields
    // empty, finding them empty after title B would prove nothing.
    ASSERT_EQ(f.gbBoleto.SacadoAvalista.Nome, u"AVALISTA A"_s);
    ASSERT_EQ(f.gbBoleto.SacadoAvalista.NumeroCPFCGC, u"00012345678909"_s);
    ASSERT_FALSE(f.gbBoleto.Cedente.EnderecoCedente.isEmpty());
    // The contract is the seventh to thirteenth characters of 00001234567890.
    ASSERT_EQ(f.gbBoleto.Cedente.ContaBancaria.NumeroContrato, u"3456789"_s);
    // The discount of 10 is a percentage: 10% of 150,00 is 15,00.
    ASSERT_EQ(f.gbBoleto.ValorDesconto, 15'0000);
    ASSERT_TRUE(f.gbBoleto.DataDesconto.isValid());
    const auto depois = preenche(f, 7, 2);

    TF_eDocImpressaoBoleto novo;
    const auto sozinho = preenche(novo, 7, 2);
    // Compares the whole title, but a failure here does not tell which field differs. The checks
    // below name the fields title A had set, and would also catch both forms being wrong in the
    // same way.
    EXPECT_TRUE(f.gbBoleto == novo.gbBoleto);
    EXPECT_EQ(depois.LinhasMensagem, sozinho.LinhasMensagem);
    EXPECT_TRUE(f.gbBoleto.SacadoAvalista.Nome.isEmpty());
    EXPECT_TRUE(f.gbBoleto.Cedente.EnderecoCedente.isEmpty());
    EXPECT_TRUE(f.gbBoleto.Cedente.ContaBancaria.TipoContrato.isEmpty());
    EXPECT_EQ(f.gbBoleto.ValorDesconto, 0);
    EXPECT_FALSE(f.gbBoleto.DataDesconto.isValid());
    EXPECT_EQ(f.gbBoleto.EspecieDocumento, edRecibo);
    EXPECT_EQ(f.gbBoleto.LocalPagamento, u"APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"_s);

    // A title without observation after one with it takes its own lines only.
    const auto semObservacao = preenche(f, 1);
    // With no billing method, no observation and opcao 0, no rule adds a line, so even the blank
    // one is absent.
    EXPECT_EQ(f.gbBoleto.Instrucoes, QStringList());
    EXPECT_EQ(semObservacao.LinhasMensagem, (std::array<QString, 8>()));
}

// Punctuation is dropped and the digits are padded to 14, so the 11 digits of 123.456.789-09 gain
// three zeros. Text without a digit gives 15 zeros, one more than the normal width.
TEST(FormatarInscricaoAvalista, ZerosAEsquerdaOuQuinzeZeros)
{
    EXPECT_EQ(TF_eDocImpressaoBoleto::FormatarInscricaoAvalista(u"12.345.678/0001-95"_s), u"12345678000195"_s);
    EXPECT_EQ(TF_eDocImpressaoBoleto::FormatarInscricaoAvalista(u"123.456.789-09"_s), u"00012345678909"_s);
    EXPECT_EQ(TF_eDocImpressaoBoleto::FormatarInscricaoAvalista(u"sem número"_s), u"000000000000000"_s);
}

// The value instructions of a title make its abatement: a complement with
// "." or ",", blanks dropped, empty as 0, negated for TIPO_MODIFICACAO 'S';
// the laser text leaves out an instruction the bank does not take.
TEST_F(RegrasBoletoTest, AbatimentoDasInstrucoesDoTitulo)
{
    // For the avulso boleto the sum is 12,5 - 2,5 + 100 + 0 = 110. The laser one leaves out the
    // 100, as instruction 4 is marked nao_enviar for bank 341, and gives 10. Instruction 3 has a
    // text complement, so 'abc' must never be read as a number. The parameter switches the
    // abatement on and has to be set before AbreParametros() reads it.
    exec(uR"sql(
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
                                          tipo_modificacao)
VALUES (1, 'ABATIMENTO', 'A', 'N', 'D'), (2, 'ACRÉSCIMO', 'A', 'N', 'S'), (3, 'TEXTO', 'A', 'T', 'D'),
       (4, 'ABATIMENTO NÃO ENVIADO', 'A', 'N', 'D');
INSERT INTO korva_fin.instrucao_banco (codigo_instrucao_cobranca, codigo_banco, nao_enviar) VALUES (4, 341, 1);
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
                                        codigo_instrucao_cobranca, complemento)
VALUES (1, 1, 1, '12,5'), (2, 1, 2, ' 2.5 '), (3, 1, 3, 'abc'), (4, 1, 4, '100'), (5, 1, 1, NULL);
UPDATE korva_ven.parametros SET desconto_abatimento_boleto = 1 WHERE codigo_empresa = 1;
)sql"_s);
    struct Caso {
        bool avulso;
        qint64 abatimento;
    };
    for (const Caso& c : {Caso{false, 10'0000}, Caso{true, 110'0000}}) {
        SCOPED_TRACE(c.avulso);
        TF_eDocImpressaoBoleto f;
        exec(u"DELETE FROM korva.clausula_in WHERE chave = 10; INSERT INTO korva.clausula_in (chave, numero) VALUES (10, 1)"_s);
        f.AbreTitulos(c.avulso, u"M"_s, 0, QDate(2024, 3, 10));
        f.AbreParametros();
        f.PreencherBoleto(0);
        EXPECT_EQ(f.gbBoleto.DescontoAbatimento, c.abatimento);
    }
    // Takes the instructions off title 1 and switches the abatement off again, so that they do not
    // affect another test on the same data. The definitions that stay behind apply to no title.
    exec(u"DELETE FROM korva_fin.instrucao_titulo; UPDATE korva_ven.parametros SET desconto_abatimento_boleto = 0"_s);
}
