/*
 * Fills boletos from stored titles under three sets of filling rules and checks where the results
 * agree and where they differ. The rows come from dados() as SQL text; preenche() opens one title,
 * reads the parameters and fills f.gbBoleto, from which the tests read fields back as text. One
 * test compares all three rule sets, another runs the invoicing query without a form, and the last
 * compares the stored boleto with the invoicing screen's. Expected texts are worked out from the
 * rows, so changing a value in dados() means changing the cases that use its title number.
 */
#include "BoletoDadosTitulo.h"
#include "Titulos.h"

#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/U_EdocImpressaoBoletoSql.h"
#include "banking/engine/TgbCobCodBar.h"
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// Titles of the invoicing prints' differences: bank 1 numbered in 17 and in
// 11 characters (agreement 1234567 on the account), a 10% discount, an
// account whose template asks for the invoice and the abatement (12,50 of
// the title's instructions), a person payer and a value of exactly 300.
class RegrasFaturamentoTest : public test::SuiteBoleto<RegrasFaturamentoTest> {
public:
    // The fixed rows come first because the titles appended after them refer to them: title 24
    // uses account 3412, title 33 account 2372, titles 31 and 32 banks 748 and 653. The bank
    // update relies on each account key being the bank code times ten, 748 giving 7480 and 653
    // giving 6530. Titles 25 and 26 are made by replacing a piece of the text tituloBoleto()
    // returns; QString::replace changes nothing when the piece is not found, so a change in that
    // helper's layout would leave payer 10 and value 150 in place.
    static QString dados()
    {
        return uR"sql(
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, codigo_empresa_banco,
                                      utiliza_observacao_boleto, observacao_boleto)
VALUES (3412, 341, '67890', '1', 'CONTA OBS', 1, '7654321', '8', '1234567', 1, 'NF <numero nota><valor abatimento>');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cep)
VALUES (11, 'JOÃO DA SILVA', '123.456.789-09', 'F', 'Rua B', '7', 'Centro', '79900-000');
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
                                          tipo_modificacao)
VALUES (91, 'ABATIMENTO', 'A', 'N', 'D');
UPDATE korva_ven.parametros SET desconto_abatimento_boleto = 1 WHERE codigo_empresa = 1;
INSERT INTO korva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto) VALUES (748, 'SICREDI', 'C'), (653, 'BANCO 653', 'C');
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome)
VALUES (748, 748, '0710', '5', 'AGÊNCIA 748'), (653, 653, '1234', '5', 'AGÊNCIA 653');
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, codigo_empresa_banco, posto_agencia)
VALUES (7480, 748, '67890', '1', 'CONTA 748', 1, '12345', '8', NULL, '07'),
       (6530, 653, '67890', '1', 'CONTA 653', 1, '7654321', '8', '00332211', NULL);
UPDATE korva_fin.banco SET sequencial_conta_corrente = codigo_banco * 10 WHERE codigo_banco IN (748, 653);
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, codigo_empresa_banco,
                                      nosso_numero_regra_padrao, linha_digitavel_recib_pagador, boleto_responsabilidade)
VALUES (2372, 237, '67890', '1', 'CONTA 237 REGRA', 1, '7654321', '8', '1234567', 1, 1, 'S');
)sql"_s + test::tituloBoleto(21, 1, {}, {}, 1, u"'98765430000000001'"_s)
             + test::tituloBoleto(22, 1, {}, {}, 1, u"'98765430001'"_s)
             + test::tituloBoleto(23, 341, u"desconto, data_desconto"_s, u"10, '2024-03-05'"_s)
             + test::tituloBoleto(24, 341, u"sequencial_conta_corrente"_s, u"3412"_s)
             + test::tituloBoleto(25, 341).replace(u"1, 1, 10, '5501/1'"_s, u"1, 1, 11, '5501/1'"_s)
             + test::tituloBoleto(26, 341).replace(u"'5501/1', 150,"_s, u"'5501/1', 300,"_s)
             + test::tituloBoleto(31, 748) + test::tituloBoleto(32, 653)
             + test::tituloBoleto(33, 237, u"sequencial_conta_corrente"_s, u"2372"_s)
             + uR"sql(INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
                                        codigo_instrucao_cobranca, complemento)
VALUES (91, 24, 91, '12,5');
)sql"_s;
    }

protected:
    // The service's own title text for the stored boleto; the invoicing
    // prints' text, as they open it, for theirs.
    void preenche(TF_eDocImpressaoBoleto& f, int titulo, const RegrasPreenchimento& regras)
    {
        // The rule set is recognised by its address, not its contents, so callers must pass the
        // global objects themselves; a copy of RegrasBoletoGerado would take the other branch.
        if (&regras == &RegrasBoletoGerado) {
            // AbreTitulos gets no title number among its arguments; the number goes through this
            // table under key 10. Deleting first keeps a title from an earlier call out of the
            // selection.
            exec(u"DELETE FROM korva.clausula_in WHERE chave = 10; "
                 "INSERT INTO korva.clausula_in (chave, numero) VALUES (10, %1)"_s.arg(titulo));
            f.AbreTitulos(false, u"M"_s, 0, QDate(2024, 3, 10));
        } else {
            // The form's own query is reused, because PreencherBoleto below works on the form. It
            // is closed before its text is replaced, and the where clause is added last so that
            // exactly one title is read.
            db::Query& q = *f.Q_Impressao_Boleto_Laser;
            q.close();
            q.setSql(boleto_sql::BoletoFaturamento());
            AtivaBlocoSQL(q, {u"CRITERIO-00"_s, u"CRITERIO-01"_s}, false);
            q.addSql(u" where t.sequencial_titulo_receber in (%1) "_s.arg(titulo));
            q.paramByName(u"BANCO"_s).setAsFloat(0);
            q.paramByName(u"DATA_BASE"_s).setAsDate(QDate(2024, 3, 10));
            q.paramByName(u"OPCAO_VALOR"_s).setAsInteger(0);
            q.open();
        }
        // Stops this helper before the filling when the title was not found, and prints its
        // number. The assertion returns from preenche() only, not from the test that called it.
        ASSERT_FALSE(f.Q_Impressao_Boleto_Laser->eof()) << titulo;
        f.AbreParametros();
        f.PreencherBoleto(0, regras);
    }
};

// Amounts are whole numbers with four decimal places: 150000 becomes "15.00" and 125000 becomes
// "12.50".
QString dinheiro(qint64 v) { return QString::number(double(v) / 10000.0, 'f', 2); }


// Where the range print of the invoicing screen and the print of the invoiced
// documents fill the boleto otherwise than the stored boleto does.
TEST_F(RegrasFaturamentoTest, DiferencasDosBoletosDoFaturamento)
{
    using Leitura = std::function<QString(const TgbTitulo&)>;
    // Each reader turns the part of the title under test into one string, so that cases about
    // quite different fields can share one table and one comparison.
    const Leitura convenio = [](const TgbTitulo& t) { return t.Cedente.CodigoConvenio; };
    // Both amounts are read together because the same 15.00, 10% of 150, must land in one of them
    // and leave the other at zero.
    const Leitura descontoAbatimento = [](const TgbTitulo& t) {
        return u"desconto %1 abatimento %2"_s.arg(dinheiro(t.ValorDesconto), dinheiro(t.ValorAbatimento));
    };
    const Leitura instrucoes = [](const TgbTitulo& t) { return t.Instrucoes.join(u'|'); };
    const Leitura documento = [](const TgbTitulo& t) { return t.Sacado.NumeroCPFCGC; };
    // Pairs the printed text with the amount kept in the title, since the rule sets can print the
    // same sentence and still differ in the amount: 0.00 for the invoicing screen, 12.50 for the
    // invoiced documents.
    const Leitura abatimento = [](const TgbTitulo& t) {
        return t.Instrucoes.join(u'|') + u" => "_s + dinheiro(t.DescontoAbatimento);
    };
    const QString protesto20 = u"  |PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO|  |C.N.P.J./CEDENTE - 11.222.333/0001-81"_s;
    // The 12,50 comes from the complement '12,5' stored with title 24's instruction, and 5501 from
    // the title's document number.
    const QString sentenca = u"NF 5501 Conceder Abatimento de R$12,50 sobre o Valor do Título"_s;
    // One title with its expected text under each rule set, in the order stored boleto, invoicing
    // screen, invoiced documents. An empty metodo leaves the billing method blank.
    struct Caso {
        const char* nome;
        const char* metodo;
        int titulo;
        Leitura leitura;
        QString gerado, faturamento, notaFaturada;
    };
    // For bank 1 the invoicing screen takes the agreement from the front of the title's number:
    // seven characters of 98765430000000001 give 9876543, six of 98765430001 give 987654. The
    // other two rule sets keep the account's 1234567. The stored boleto fills the template
    // literally, so "NF 5501" and "12,50" run together as "NF 550112,50". For the person payer,
    // the invoiced documents pad the 11 digits with zeros to 15.
    const Caso casos[] = {
        {"bank 1, 17-character number", "", 21, convenio, u"1234567"_s, u"9876543"_s, u"1234567"_s},
        {"bank 1, 11-character number", "", 22, convenio, u"1234567"_s, u"987654"_s, u"1234567"_s},
        {"METODO_C discount", "METODO_C", 23, descontoAbatimento, u"desconto 0.00 abatimento 15.00"_s,
         u"desconto 15.00 abatimento 0.00"_s, u"desconto 0.00 abatimento 15.00"_s},
        {"METODO_B with an observation", "METODO_B", 24, instrucoes,
         u"  |NF 550112,50|"_s + protesto20 + u"|  |(10/55) (NF: 5501)"_s,
         protesto20 + u"|  |(10/55) (NF: 5501)"_s,
         u"  |"_s + sentenca + u"|"_s + protesto20 + u"|  |(10/55) (NF: 5501)"_s},
        {"a person payer's document", "", 25, documento, u"12345678909"_s, u"12345678909"_s, u"000012345678909"_s},
        {"abatement placeholder", "", 24, abatimento, u"  |NF 550112,50 => 0.00"_s, u"  |"_s + sentenca + u" => 0.00"_s,
         u"  |"_s + sentenca + u" => 12.50"_s},
        {"METODO_B at 300", "METODO_B", 26, instrucoes, protesto20 + u"|  |  |  |(10/55) (NF: 5501)"_s,
         protesto20 + u"|  |  |  |(10/55) (NF: 5501)"_s, protesto20 + u"|  |  |  |(10/55) (NF: 5501)"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::pair<const RegrasPreenchimento*, QString> linhas[] = {
            {&RegrasBoletoGerado, c.gerado}, {&RegrasBoletoFaturamento, c.faturamento},
            {&RegrasBoletoNotaFaturada, c.notaFaturada}};
        for (const auto& [regras, esperado] : linhas) {
            SCOPED_TRACE(regras == &RegrasBoletoGerado         ? "stored boleto"
                         : regras == &RegrasBoletoFaturamento ? "invoicing screen"
                                                              : "invoiced documents");
            // A new form for every rule set keeps fields filled under one set from showing up in
            // the next. The method is set before the filling, whose result depends on it.
            TF_eDocImpressaoBoleto f;
            f.Metodo_Faturamento = QString::fromLatin1(c.metodo);
            preenche(f, c.titulo, *regras);
            EXPECT_EQ(c.leitura(f.gbBoleto), esperado);
        }
    }
}

// The invoicing prints value an indexed title at the base date and read the
// titles of the bank asked only (0: every bank).
TEST_F(RegrasFaturamentoTest, ValorPeloIndiceEBancoPedido)
{
    // Title 23 is worth 150 and the index 5.25 on the base date, so its value must read 150 * 5.25
    // = 787.5. The inserts skip rows that already exist, in which case the stored rate is the one
    // used.
    exec(uR"sql(
INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (7, 'DÓLAR') ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (7, '2024-03-10', 5.25) ON CONFLICT DO NOTHING;
UPDATE korva_fin.titulo_receber SET codigo_indice = 7 WHERE sequencial_titulo_receber = 23;
)sql"_s);
    struct Caso {
        int banco;
        QStringList titulos;
        QStringList valores;
    };
    // Title 21 belongs to bank 1 and has no index, so it stays at 150 and drops out when bank 341
    // is asked. Neither title is of bank 237, which must give an empty result and not an error.
    const Caso casos[] = {
        {0, {u"21"_s, u"23"_s}, {u"150"_s, u"787.5"_s}},
        {341, {u"23"_s}, {u"787.5"_s}},
        {237, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        db::Query q;
        q.setSql(boleto_sql::BoletoFaturamento());
        AtivaBlocoSQL(q, {u"CRITERIO-00"_s, u"CRITERIO-01"_s}, false);
        // The order is fixed because the lists are compared element by element.
        q.addSql(u" where t.sequencial_titulo_receber in (21, 23) order by t.sequencial_titulo_receber"_s);
        q.paramByName(u"BANCO"_s).setAsFloat(c.banco);
        q.paramByName(u"DATA_BASE"_s).setAsDate(QDate(2024, 3, 10));
        q.paramByName(u"OPCAO_VALOR"_s).setAsInteger(0);
        q.open();
        QStringList titulos, valores;
        for (; !q.eof(); q.next()) {
            titulos << q.fieldByName(u"sequencial_titulo_receber"_s).asString();
            valores << QString::number(q.fieldByName(u"valor"_s).asFloat());
        }
        EXPECT_EQ(titulos, c.titulos);
        EXPECT_EQ(valores, c.valores);
    }
    // Takes the index off again: the discount case above expects 15.00 from this same title, which
    // is 10% of the plain 150.
    exec(u"UPDATE korva_fin.titulo_receber SET codigo_indice = NULL WHERE sequencial_titulo_receber = 23"_s);
}

// The invoicing screen's boleto takes from the account what the stored boleto
// of the same title takes, beyond what its own filling names (the station of
// bank 748, the company code of bank 653, bank 237's default numbering rule,
// the payer's receipt line and the responsibility): both give one bar code.
TEST_F(RegrasFaturamentoTest, OBoletoDoFaturamentoLevaDaContaOQueOGuardadoLeva)
{
    struct Caso {
        const char* nome;
        int titulo;
        QString conta; // station|company code|rule|responsibility|receipt line
    };
    // A field the account leaves empty shows as nothing between the bars. Accounts 7480 and 6530
    // name neither a rule nor a responsibility, and read as 0 and B; account 2372 sets both, and
    // the receipt line too.
    const Caso casos[] = {
        {"bank 748, station", 31, u"07||0|B|"_s},
        {"bank 653, company code", 32, u"|00332211|0|B|"_s},
        {"bank 237, default rule", 33, u"|1234567|1|S|1"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList linhas;
        // The stored boleto goes first, so linhas[0] holds its line and linhas[1] the invoicing
        // screen's.
        for (const RegrasPreenchimento* regras : {&RegrasBoletoGerado, &RegrasBoletoFaturamento}) {
            SCOPED_TRACE(regras == &RegrasBoletoGerado ? "stored boleto" : "invoicing screen");
            TF_eDocImpressaoBoleto f;
            preenche(f, c.titulo, *regras);
            const TgbContaBancaria& conta = f.gbBoleto.Cedente.ContaBancaria;
            EXPECT_EQ(QStringList({conta.PostoAgencia, f.gbBoleto.Cedente.CodigoEmpresaBanco,
                                   QString::number(conta.NossoNumeroRegraPadrao), conta.BoletoResponsabilidade,
                                   f.gbBoleto.Cedente.LinhaDigitavelRecibPagador})
                          .join(u'|'),
                      c.conta);
            linhas << f.gbBoleto.CodigoBarra()->LinhaDigitavel();
        }
        // Guards the two index reads below. The check for an empty line matters as well, since two
        // boletos that both failed to give a line would otherwise count as equal.
        ASSERT_EQ(linhas.size(), 2);
        EXPECT_FALSE(linhas[0].isEmpty());
        EXPECT_EQ(linhas[1], linhas[0]);
    }
}

} // namespace
