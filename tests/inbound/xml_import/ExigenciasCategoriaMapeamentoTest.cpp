// The current mapping screen's boxes of what a category demands: occurrence
// reports of returns, purchase orders of animals and the expense contract, as
// the user adds, deletes and types them.
#include "inbound/xml_import/ImportacaoXml.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/DBGrid.h"
#include "ui/SpeedButton.h"

#include <QDialog>

#include <functional>

namespace korva::importacao_xml_teste {
namespace {

// Exercises the boxes in which the user attaches what the invoice's category demands: occurrence
// reports, animal purchase orders or an expense contract. The fixture inserts its rows once,
// setting acceptable candidates beside near misses that the searches must leave out. Each test
// opens the mapping screen for a one-item NF-e under a category that shows its box and presses the
// box's button. A helper records what the search offers and picks a row or cancels, and the test
// then reads the screen's memory tables and edits.
class ExigenciasTest : public ImportacaoXmlTest {
protected:
    void SetUp() override
    {
        ImportacaoXmlTest::SetUp();
        // The rows have fixed ids and are inserted once for all tests; the base class still sets
        // up each one.
        if (s_exigencias)
            return;
        // Set before the script runs, so a script that fails is not tried again by the following
        // tests.
        s_exigencias = true;
        // Of the six reports, 4781 and 4785 are plain candidates of company 301 and 4782 belongs
        // to the branch, tied to the supplier by cgc_matriz. Report 4783 already has an entry
        // invoice, 4784 has operation R and 4786 is of company 302. Report 4785 alone gets no item
        // row, which the refusal message depends on.
        exec(u"INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " devolucao, solicitar_boletim_ocorrencia) VALUES (4781, 'Devolução de venda', 0, 1, 1);"
             // The supplier is a customer too; a branch of it is another.
             "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc) VALUES"
             " (4781, 3001, 'Fornecedor cliente', '%1'), (4782, NULL, 'Filial do fornecedor', '%2');"
             "UPDATE korva_fin.cliente SET cgc_matriz = '%1' WHERE codigo_cliente = 4782;"
             "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, situacao, nota_saida,"
             " sequencial_pedido) VALUES (4781, 301, 'I', 94781, 4781);"
             "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao,"
             " codigo_empresa, codigo_cliente, nota_entrada, gera_recepcao_fisica, data) VALUES"
             " (4781, 4781, 'I', 301, 4781, 0, 1, DATE '2026-12-01'), (4782, 4782, 'P', 301, 4782, 0, 0, DATE '2026-12-02'),"
             " (4783, 4781, 'I', 301, 4781, 1, 0, DATE '2026-12-03'), (4784, 4781, 'R', 301, 4781, 0, 0, DATE '2026-12-04'),"
             " (4785, 4781, 'I', 301, 4781, 0, 0, DATE '2026-12-05'), (4786, 4781, 'I', 302, 4781, 0, 0, DATE '2026-12-06');"
             "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev)"
             " VALUES (4781, 4781), (4782, 4782), (4783, 4783), (4784, 4784), (4786, 4786);"
             // Animal orders of two breeders; two without a total.
             "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, uf) VALUES"
             " (4781, 'Pecuarista Um', 'F', '%3', 'MS'), (4782, 'Pecuarista Dois', 'F', '%4', 'MS');"
             "INSERT INTO korva_pec.pecuarista (id_pecuarista, id_entidade) VALUES (4781, 4781), (4782, 4782);"
             "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, id_pecuarista, descricao) VALUES"
             " (4781, 4781, 'Fazenda Um'), (4782, 4782, 'Fazenda Dois');"
             "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, valor_total,"
             " data_emissao) VALUES (4781, 4781, 5000, DATE '2026-12-01'), (4782, 4782, 7000, DATE '2026-12-05'),"
             " (4783, 4781, 0, DATE '2026-12-09'), (4784, 4782, NULL, DATE '2026-12-10');"
             // Contracts: the supplier's with an open title; with its only open title on another
             // invoice; with a settled title; another supplier's.
             "INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao) VALUES (4781, 'Locação');"
             "INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, descricao)"
             " VALUES (4781, 4781, 301, 3001, 'Aluguel'), (4782, 4781, 301, 3001, 'Manutenção'),"
             " (4783, 4781, 301, 3001, 'Quitado'), (4784, 4781, 301, 3101, 'Do produtor');"
             "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, id_contrato,"
             " numero_titulo, data_vencimento, valor, data_baixa) VALUES"
             " (4781, 301, 3001, 4781, 'C-1', DATE '2027-01-10', 1100, NULL),"
             " (4782, 301, 3001, 4782, 'C-2', DATE '2027-01-10', 300, NULL),"
             " (4783, 301, 3001, 4783, 'C-3', DATE '2026-12-10', 200, DATE '2026-12-11'),"
             " (4784, 301, 3101, 4784, 'C-4', DATE '2027-01-10', 50, NULL);"
             "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
             " sequencial_titulo_pagar) VALUES (4781, 301, 3001, 4782);"_s
                 .arg(kCnpjFornecedor, test::cnpjDe(u"112233440002"_s), test::cpfDe(u"478100001"_s),
                      test::cpfDe(u"478200002"_s)));
    }

    // Fills in the date and the category before the test's own steps, since the category decides
    // which boxes are visible.
    void mapeiaCategoria(const DocumentoFiscalXml& d, const QString& categoria,
                         const std::function<void(Tela&, ScriptedDialogs&)>& drive)
    {
        mapeia(d, [&](Tela& t, ScriptedDialogs& dialogs) {
            preenche(t, u"16122026"_s, categoria);
            drive(t, dialogs);
        });
    }

    // The search of an add button: the first column of what it offers; the
    // value chosen (none cancels).
    static QStringList pesquisa(ScriptedDialogs& dialogs, QWidget* botao, const QVariant& escolhido)
    {
        QStringList vistos;
        // Queued before the button is pressed, because the search opens and closes inside that
        // press.
        dialogs.expectModal([&](QWidget*) {
            db::Query& q = *F_PesquisaGlobal5->Query;
            for (int r = 0; r < q.recordCount(); ++r)
                vistos << q.fields().at(0)->valueAt(r).toString();
            // An invalid QVariant, passed as {}, means cancel; by then the offered values are
            // already collected.
            if (!escolhido.isValid())
                return int(QDialog::Rejected);
            // If the value is not found, the cursor is not on the wanted row and accepting would
            // pick another one, so the search has to succeed first.
            EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), escolhido));
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(test::UiDriver::pressButton(botao));
        // Fails the test if the press did not open the search.
        dialogs.verify();
        return vistos;
    }

    // Static because GoogleTest builds a new fixture object for each test, and a plain member
    // would forget that the rows exist.
    static inline bool s_exigencias = false;
};

DocumentoFiscalXml nfeUmItem(int numero)
{
    DocumentoFiscalXml d = nfe(numero);
    produto(d, "E-1", "5102", "100.00");
    return d;
}

const QString kPergunta = u"Confirma exclusão do registro selecionado?"_s;

TEST_F(ExigenciasTest, OsBoletinsDeOcorrenciaDoCliente)
{
    mapeiaCategoria(nfeUmItem(4781), u"4781"_s, [&](Tela& t, ScriptedDialogs& dialogs) {
        ASSERT_TRUE(t.btnAdicionaBO->isVisible());
        // Tied, "R" and another company's reports are not offered; the branch's is.
        EXPECT_EQ(pesquisa(dialogs, t.btnAdicionaBO, {}), (QStringList{u"4781"_s, u"4782"_s, u"4785"_s}));
        // Cancelling adds no row, but the customer behind the issuer has already been looked up
        // and stays on the screen.
        EXPECT_EQ(t.RxMemoryBO->recordCount(), 0);
        EXPECT_EQ(t.ClienteBOCodigo, 4781);
        // The same report is chosen twice on purpose: both rows are kept, so together with the
        // branch's report the table holds three.
        pesquisa(dialogs, t.btnAdicionaBO, 4781);
        pesquisa(dialogs, t.btnAdicionaBO, 4781);
        pesquisa(dialogs, t.btnAdicionaBO, 4782);
        // A report without items.
        dialogs.expectModal([](QWidget*) {
            db::Query& q = *F_PesquisaGlobal5->Query;
            EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), 4785));
            return int(QDialog::Accepted);
        });
        dialogs.expectMessage(u"Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "_s);
        ASSERT_TRUE(test::UiDriver::pressButton(t.btnAdicionaBO));
        dialogs.verify();
        // Still three, so the report without items was refused and left no row behind.
        ASSERT_EQ(t.RxMemoryBO->recordCount(), 3);
        const auto linha = [&t](int r) {
            db::MemTable& b = *t.RxMemoryBO;
            // Records count from 1, and reading a row moves the table's own cursor, which stays
            // there afterwards.
            b.setRecNo(r);
            const auto f = [&b](const char* c) { return b.fieldByName(QLatin1String(c)).asString(); };
            return QStringList{f("ID_BOLETIM_OCORRENCIA_DEV"), f("SEQUENCIAL_PEDIDO"), f("DESC_RECEPCAO_FISICA"), f("NF"),
                               f("TIPO_DEVOLUCAO")};
        };
        EXPECT_EQ(linha(1), (QStringList{u"4781"_s, u"4781"_s, u"Sim"_s, u"94781"_s, u"Integral"_s}));
        EXPECT_EQ(linha(2), linha(1));
        EXPECT_EQ(linha(3), (QStringList{u"4782"_s, u"4782"_s, u"Não"_s, u""_s, u"Parcial"_s}));
        // Answering No keeps the row and Yes removes one, which takes the count from 3 to 2.
        dialogs.expectMessage(kPergunta, ui::No);
        ASSERT_TRUE(test::UiDriver::pressButton(t.btnExcluiBO));
        dialogs.expectMessage(kPergunta, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(t.btnExcluiBO));
        dialogs.verify();
        EXPECT_EQ(t.RxMemoryBO->recordCount(), 2);
        EXPECT_EQ(erros(), QStringList{});
    });
    // An issuer that is no customer.
    DocumentoFiscalXml produtor = nfeUmItem(4782);
    // The producer is identified by CPF and has no customer record, so the button stops at the
    // message and the customer fields stay at 0 and empty.
    produtor.emitentePorCpf(kCpfProdutor);
    mapeiaCategoria(produtor, u"4781"_s, [&](Tela& t, ScriptedDialogs& dialogs) {
        dialogs.expectMessage(u"Cliente não encontrado! "_s);
        ASSERT_TRUE(test::UiDriver::pressButton(t.btnAdicionaBO));
        dialogs.verify();
        EXPECT_EQ(t.ClienteBOCodigo, 0);
        EXPECT_EQ(t.ClienteBOCnpj, u""_s);
        EXPECT_EQ(t.RxMemoryBO->recordCount(), 0);
    });
}

TEST_F(ExigenciasTest, AsOrdensDeCompraDeAnimais)
{
    mapeiaCategoria(nfeUmItem(4783), u"3101"_s, [&](Tela& t, ScriptedDialogs& dialogs) {
        ASSERT_TRUE(t.btnAdicionaOcAnimais->isVisible());
        EXPECT_FALSE(t.btnAdicionaBO->isVisible());
        // Any breeder's, newest first; none without a total.
        EXPECT_EQ(pesquisa(dialogs, t.btnAdicionaOcAnimais, 4782), (QStringList{u"4782"_s, u"4781"_s}));
        // An order can be added twice, just like a report, so two rows of 4782 are expected.
        pesquisa(dialogs, t.btnAdicionaOcAnimais, 4782);
        ASSERT_EQ(t.RxMemoryOcAnimais->recordCount(), 2);
        db::MemTable& o = *t.RxMemoryOcAnimais;
        // Puts the cursor on a known row before the fields are read and the delete button is
        // pressed.
        o.first();
        EXPECT_EQ(o.fieldByName(u"PECUARISTA"_s).asString(), u"Pecuarista Dois"_s);
        EXPECT_EQ(o.fieldByName(u"PROPRIEDADE"_s).asString(), u"Fazenda Dois"_s);
        EXPECT_EQ(o.fieldByName(u"VALOR_TOTAL"_s).asFloat(), 7000.0);
        dialogs.expectMessage(kPergunta, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(t.btnExcluiOcAnimais));
        dialogs.verify();
        EXPECT_EQ(o.recordCount(), 1);
        EXPECT_EQ(erros(), QStringList{});
    });
}

// Each seeded contract has one title and one reason to be accepted or not: 4781 is open, 4782 is
// open but tied to an invoice, 4783 is settled and 4784 belongs to another supplier. The search
// applies all of these conditions, while a typed number is described even for another supplier.
TEST_F(ExigenciasTest, OContratoDeDespesa)
{
    mapeiaCategoria(nfeUmItem(4784), u"3103"_s, [&](Tela& t, ScriptedDialogs& dialogs) {
        ASSERT_TRUE(t.btnContrato->isVisible());
        // Only the supplier's contracts with something pending.
        EXPECT_EQ(pesquisa(dialogs, t.btnContrato, 4781), QStringList{u"4781"_s});
        EXPECT_EQ(t.edtContrato->text(), u"4781"_s);
        EXPECT_EQ(t.txtContrato->text(), u"Aluguel"_s);
        const struct {
            QString digitado, contrato, descricao;
        } casos[] = {
            // Another supplier's contract is still described.
            {u"4784"_s, u"4784"_s, u"Do produtor"_s},
            // Nothing pending: no description, the number stays.
            {u"4782"_s, u"4782"_s, u""_s},
            {u"4783"_s, u"4783"_s, u""_s},
            // 0 and text clear the contract without a message.
            {u"0"_s, u""_s, u""_s},
            {u"abc"_s, u""_s, u""_s},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.digitado.toStdString());
            // Filled in for each case, so an empty field afterwards shows that clearing the
            // contract also clears the installment.
            t.edtParcela->setText(u"1"_s);
            t.edtContrato->setFocus();
            // Selecting the old number makes the typed text replace it and not append to it.
            t.edtContrato->selectAll();
            test::UiDriver::type(c.digitado);
            // Leaving the field is what has the typed number checked, so the results are read only
            // after the Tab.
            test::UiDriver::tab();
            EXPECT_EQ(t.edtContrato->text(), c.contrato);
            EXPECT_EQ(t.txtContrato->text(), c.descricao);
            if (c.contrato.isEmpty()) {
                EXPECT_EQ(t.edtParcela->text(), u""_s);
            }
        }
        // F3 in the field opens the search.
        t.edtContrato->setFocus();
        dialogs.expectModal([](QWidget*) { return int(QDialog::Rejected); });
        test::UiDriver::press(Qt::Key_F3, t.edtContrato);
        dialogs.verify();
        EXPECT_EQ(erros(), QStringList{});
    });
}

} // namespace
} // namespace korva::importacao_xml_teste
