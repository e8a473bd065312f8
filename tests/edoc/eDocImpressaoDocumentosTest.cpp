/*
 * Drives the document printing screen against the test database, with scripted dialogs and a fake
 * shell, converter and queue recording what it asks for. The suite seeds companies, entities and
 * trips once, and each test starts from freshly written models, queries and CT-e. The CT-e to
 * print are chosen through key 16 of korva.clausula_in, while the models' queries read the one in
 * hand from key 17. A test therefore inserts its CT-e first, activates the screen, presses view or
 * print, and then checks rows, dialogs and files.
 */
#include "db/Query.h"
#include "edoc/U_eDocImpressaoDocumentos.h"
#include "framework/ModeloDocumento.h"
#include "framework/NotAvailable.h"
#include "print/CurrentPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/SpeedButton.h"

#include "framework/DocumentosTeste.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using korva::TF_eDocImpressaoDocumentos;
using korva::test::ScriptedDialogs;
using korva::test::UiDriver;
namespace db = korva::db;
namespace ui = korva::ui;
namespace doc = korva::test::documentos;
namespace md = korva::ModeloDocumento;

namespace {

// The models read the CT-e they are printed for under key 17; the detail
// follows the master's row.
const QString sqlMestreCte = u"SELECT c.id_cte, c.numero_documento FROM korva_fis.cte c "
                          u"WHERE c.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = 17)"_s;
// The :id_cte parameter takes its value from the master's current row, so this query has to be
// registered under a master that selects id_cte.
const QString sqlDetalhe = u"SELECT count(*) AS no_lote FROM korva.clausula_in WHERE chave = 17 AND numero = :id_cte"_s;

class eDocImpressaoDocumentos : public korva::test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        // Entity 102 has the same CNPJ as company 1, which is how a carrier comes to count as an
        // own company. Trip 1 goes with entity 100 and trip 2 with 102. SetUp does not rewrite
        // these rows, so a test that changed them could affect the next one.
        ownerExec(QString::fromUtf8(R"sql(
            INSERT INTO korva.grupo_documento_pasta VALUES (1, 10);
            INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (1, 'Frigorífico', '11111111000272');
            INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES
              (100, 'Transportadora Parceira', '22222222000191'),
              (101, 'Remetente', '33333333000191'),
              (102, 'A própria empresa', '11111111000272');
            INSERT INTO korva_fis.cte_viagem VALUES (1, 1, 100), (2, 1, 102);
        )sql"));
    }

    void SetUp() override
    {
        DbTest::SetUp();
        // Tables whose rows name a CT-e or a model are emptied before cte and modelo_documento
        // themselves; keep that order when adding a table. The session's user is put, in capitals,
        // into group 10, the number the suite's folder row also carries.
        exec(uR"sql(
            DELETE FROM korva.grupo_documento_usuario;
            INSERT INTO korva.grupo_documento_usuario VALUES (10, upper(session_user));
            DELETE FROM korva.clausula_in;
            DELETE FROM korva_fis.cte_viagem_pedido;
            DELETE FROM korva_fis.cte_carta_frete;
            DELETE FROM korva_fis.cte_viagem_abastecimento;
            DELETE FROM korva_ven.documentos_transportadora;
            DELETE FROM korva_ven.parametros;
            DELETE FROM korva_fis.cte;
            DELETE FROM korva.modelo_documento_query;
            DELETE FROM korva.modelo_documento;
        )sql"_s);
        // The placeholder is split over two text runs, "<<NUMERO_" and "DOCUMENTO>>", so the merge
        // must join runs before it can find the field name.
        modelo(10, u"contrato.docx"_s,
               doc::docx("<w:p><w:r><w:t>Contrato do CT-e &lt;&lt;NUMERO_</w:t></w:r>"
                         "<w:r><w:t>DOCUMENTO&gt;&gt;</w:t></w:r></w:p>"));
        // Two fields on one line show that number and id come from the same row: CT-e 1 numbered
        // 5001 must read "5001 (1)".
        modelo(11, u"declaracao.rtf"_s, "{\\rtf1 Declaro o CT-e <<NUMERO_DOCUMENTO>> (<<ID_CTE>>)\\par}");
        consulta(100, 10, u"CTE"_s, sqlMestreCte);
        // Query 101 hangs on query 100 of the same model, so it runs with the id_cte that the
        // master has just read.
        consulta(101, 10, u"LOTE"_s, sqlDetalhe, 100);
        consulta(110, 11, u"CTE"_s, sqlMestreCte);
        // The contract model is found through the company and the declaration model through entity
        // 101, the sender in each CT-e that cte() makes. With both rows in place, an ordinary CT-e
        // gives one contract and one declaration.
        exec(uR"sql(
            INSERT INTO korva_ven.parametros (codigo_empresa, id_modelo_documento_contrato) VALUES (1, 10);
            INSERT INTO korva_ven.documentos_transportadora VALUES (1, 101, 11);
        )sql"_s);
    }

    static void modelo(int id, const QString& nomeArquivo, const QByteArray& blob)
    {
        doc::insereModelo(id, u"D"_s, nomeArquivo, blob);
    }
    // The master argument is the id of the query whose row feeds this one; 0, the default, is what
    // the top queries pass.
    static void consulta(int id, int modeloId, const QString& nome, const QString& sql, int master = 0)
    {
        doc::insereConsulta(id, modeloId, nome, sql, master);
    }

    // A CT-e of company 1 sent by entity 101, on trip viagem, under key 16.
    void cte(int id, int numero, const QString& situacao = u"A"_s, int formaEmissao = 1, int viagem = 1)
    {
        // One call both creates the CT-e and selects it for the screen, so it must come before
        // UiDriver::activate. Each arg() replaces every occurrence of the lowest marker left, so
        // the first fills all the %1 and the chain must follow the marker numbers.
        exec(u"INSERT INTO korva_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, forma_emissao, "
             u"tipo_cte, tomador_papel, remetente_id_entidade) VALUES (%1, 1, %2, '%3', %4, 0, 0, 101);"
             u"INSERT INTO korva_fis.cte_viagem_pedido VALUES (%1, %5, %1);"
             u"INSERT INTO korva.clausula_in (chave, numero) VALUES (16, %1);"_s.arg(id)
                 .arg(numero)
                 .arg(situacao)
                 .arg(formaEmissao)
                 .arg(viagem));
    }

    // The kinds of document rows the screen lists, as "id_cte:TIPO".
    static QStringList linhas(TF_eDocImpressaoDocumentos& tela)
    {
        QStringList saida;
        // This is the screen's own query, not a copy: reading the list moves its cursor and leaves
        // it at the end.
        db::Query& q = *tela.ppQ_Reports;
        for (q.first(); !q.isEmpty() && !q.eof(); q.next())
            saida << q.fieldByName(u"ID_CTE"_s).asString() + u':' + q.fieldByName(u"TIPO"_s).asString();
        return saida;
    }

    // As fixture members these exist before a test builds its screen and are destroyed after it,
    // so the fakes cover the screen's whole life.
    doc::PastaTemporariaTeste temp;
    doc::ShellFalso shell;
    doc::FilaFalsa fila;
};

// The plain case: two CT-e with two kinds each. The same four documents are checked in the list,
// in the counter, in the files opened and in their merged text.
TEST_F(eDocImpressaoDocumentos, TwoCteWithContractAndDeclarationGiveFourDocuments)
{
    cte(1, 5001);
    cte(2, 5002);
    TF_eDocImpressaoDocumentos tela;
    UiDriver::activate(&tela);
    EXPECT_EQ(linhas(tela), (QStringList{u"1:CO"_s, u"1:DE"_s, u"2:CO"_s, u"2:DE"_s}));
    EXPECT_TRUE(tela.chkContrato->isEnabled() && tela.chkContrato->isChecked());
    EXPECT_TRUE(tela.chkDeclaracao->isEnabled() && tela.chkDeclaracao->isChecked());
    // Kinds absent from the list stay disabled and unticked.
    EXPECT_FALSE(tela.chkCartaFrete->isEnabled() || tela.chkCartaFrete->isChecked());
    EXPECT_FALSE(tela.chkAbastecimento->isEnabled() || tela.chkAbastecimento->isChecked());

    ScriptedDialogs dialogs;
    // The expectation is queued before the press because the whole run, closing message included,
    // takes place inside pressButton.
    dialogs.expectMessage(md::ProcessoConcluido, ui::Ok, ui::MsgType::Information);
    UiDriver::pressButton(tela.B_Visualiza);
    dialogs.verify();
    EXPECT_EQ(tela.cont, 4);

    // The number before the last extension follows the CT-e and not the model: both files of CT-e
    // 1 carry 10, both of CT-e 2 carry 20.
    EXPECT_EQ(shell.abertos, (QStringList{u"contrato.docx-10.docx"_s, u"declaracao.rtf-10.rtf"_s,
                                          u"contrato.docx-20.docx"_s, u"declaracao.rtf-20.rtf"_s}));
    // Key 17 held one CT-e at a time: each document names only its own.
    struct Esperado {
        const char* arquivo;
        const char* texto;
    };
    // Comparing the end of the text skips the RTF header words that stand before the sentence; the
    // closing "\\par}" is still part of what is compared.
    for (const Esperado& e : {Esperado{"contrato.docx-10.docx", "Contrato do CT-e 5001"},
                              Esperado{"contrato.docx-20.docx", "Contrato do CT-e 5002"},
                              Esperado{"declaracao.rtf-10.rtf", "Declaro o CT-e 5001 (1)\\par}"},
                              Esperado{"declaracao.rtf-20.rtf", "Declaro o CT-e 5002 (2)\\par}"}}) {
        SCOPED_TRACE(e.arquivo);
        const QString texto = doc::visivel(doc::conteudo(temp.caminho(QString::fromLatin1(e.arquivo))));
        EXPECT_TRUE(texto.endsWith(QString::fromLatin1(e.texto))) << texto.toStdString();
    }
    // The key ends with "2" and not "1,2", so the run replaces the content of key 17 for each CT-e
    // instead of adding to it.
    EXPECT_EQ(scalar(u"SELECT string_agg(numero::text, ',') FROM korva.clausula_in WHERE chave = 17"_s), u"2"_s);
}

TEST_F(eDocImpressaoDocumentos, RowsFollowTheCarrierPayerAndReplacement)
{
    cte(1, 5001);
    cte(2, 5002, u"A"_s, 1, 2); // the trip's subcontracted carrier is an own company: no contract
    cte(3, 5003);
    // Of the two freight letters, the one with entity 102 gives no row, just as an own company
    // gives no contract; the other gives 2:CA. The fuelling row gives 2:AB.
    exec(uR"sql(
        UPDATE korva_fis.cte SET id_cte_substituido = 1 WHERE id_cte = 3; -- 1 is replaced: no declaration
        UPDATE korva_fis.cte SET tipo_cte = 1 WHERE id_cte = 3;           -- another kind: no document of 3
        INSERT INTO korva_fis.cte_carta_frete VALUES (1, 2, 100), (2, 1, 102);
        INSERT INTO korva_fis.cte_viagem_abastecimento VALUES (1, 2);
    )sql"_s);
    TF_eDocImpressaoDocumentos tela;
    UiDriver::activate(&tela);
    // Rows come by CT-e and then alphabetically by kind. CT-e 1 keeps its contract but loses its
    // declaration, CT-e 2 has everything but a contract, and CT-e 3 does not appear at all.
    EXPECT_EQ(linhas(tela), (QStringList{u"1:CO"_s, u"2:AB"_s, u"2:CA"_s, u"2:DE"_s}));
    EXPECT_TRUE(tela.chkCartaFrete->isChecked());
    EXPECT_TRUE(tela.chkAbastecimento->isChecked());

    // Without a box ticked nothing runs.
    for (QCheckBox* c : {tela.chkContrato, tela.chkDeclaracao, tela.chkCartaFrete, tela.chkAbastecimento})
        c->setChecked(false);
    ScriptedDialogs dialogs;
    dialogs.expectMessage(u"É Necessário Informar um Tipo de Documento!"_s, ui::Ok, ui::MsgType::Warning);
    UiDriver::pressButton(tela.B_Visualiza);
    dialogs.verify(); // the warning alone: the run stopped there
    EXPECT_TRUE(shell.abertos.isEmpty());

    // Freight letters are the e-document centre's own print: without the
    // centre the user is told it is not available, and the run ends there.
    tela.chkCartaFrete->setChecked(true);
    // The expected text is taken from the exception itself, so this check follows its wording if
    // that changes.
    dialogs.expectMessage(korva::NotAvailableYet(u"eDoc"_s).text(), ui::Ok, ui::MsgType::Information);
    UiDriver::pressButton(tela.B_Visualiza);
    dialogs.verify();
    EXPECT_TRUE(shell.abertos.isEmpty());
}

// The same unauthorised CT-e 2 is run twice, and forma_emissao alone differs: 2 lets it print, 1
// stops the run.
TEST_F(eDocImpressaoDocumentos, NotAuthorisedNormalEmissionStopsTheRunContingencyDoesNot)
{
    cte(1, 5001);
    cte(2, 5002, u"P"_s, 2); // contingency, not yet authorised
    {
        TF_eDocImpressaoDocumentos tela;
        UiDriver::activate(&tela);
        ScriptedDialogs dialogs;
        dialogs.expectMessage(md::ProcessoConcluido, ui::Ok, ui::MsgType::Information);
        UiDriver::pressButton(tela.B_Visualiza);
        dialogs.verify();
        EXPECT_EQ(shell.abertos.size(), 4);
    }
    // Emptied so that the check at the end speaks for the second run alone.
    shell.abertos.clear();
    exec(u"UPDATE korva_fis.cte SET forma_emissao = 1 WHERE id_cte = 2"_s);
    TF_eDocImpressaoDocumentos tela;
    UiDriver::activate(&tela);
    ScriptedDialogs dialogs;
    // CT-e 1 is authorised and listed first, yet none of its documents goes out either, so the
    // whole selection is checked before the first document is produced.
    dialogs.expectMessage(u"O CT-e 5002 Não esta com situação Autorizada! Por favor Verifique."_s, ui::Ok,
                          ui::MsgType::Warning);
    UiDriver::pressButton(tela.B_Imprime);
    dialogs.verify(); // the warning alone: the run stopped there
    EXPECT_TRUE(shell.abertos.isEmpty());
    EXPECT_TRUE(shell.impressos.isEmpty());
}

TEST_F(eDocImpressaoDocumentos, PrintGoesToTheCurrentPrinterOnceEachAndFailuresLetTheNextRowFollow)
{
    cte(1, 5001);
    cte(2, 5002);
    // The declaration model of CT-e 2's payer cannot be read.
    exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (103, 'Outro remetente');"
         u"INSERT INTO korva.modelo_documento VALUES (12, 'Ruim', 'D', 'nada disso'::bytea, 'ruim.docx', 1);"
         u"INSERT INTO korva_ven.documentos_transportadora VALUES (1, 103, 12);"
         u"UPDATE korva_fis.cte SET remetente_id_entidade = 103 WHERE id_cte = 2"_s);
    // The current printer is shared by the whole process. It is reset below, before the
    // comparisons, so that the name does not leak into later tests.
    korva::print::CurrentPrinter::set(u"laser"_s);
    {
        // The inner block ends this screen and its fake converter before the second pair is
        // created.
        TF_eDocImpressaoDocumentos semConversor;
        doc::ConversorFalso nenhum(false);
        UiDriver::activate(&semConversor);
        EXPECT_EQ(semConversor.Software, u"NENHUM"_s);
        ScriptedDialogs dialogs;
        // All four rows report the missing converter, even the one whose model is unreadable, so
        // the software is checked before the model. The closing message still follows: a failed
        // row does not end the run.
        for (int i = 0; i < 4; ++i)
            dialogs.expectMessage(md::SemSoftware, ui::Ok, ui::MsgType::Error);
        dialogs.expectMessage(md::ProcessoConcluido, ui::Ok, ui::MsgType::Information);
        UiDriver::pressButton(semConversor.B_Imprime);
        dialogs.verify();
    }
    doc::ConversorFalso conversor;
    TF_eDocImpressaoDocumentos tela;
    UiDriver::activate(&tela);
    EXPECT_EQ(tela.Software, u"OPENOFFICE"_s);
    ScriptedDialogs dialogs;
    dialogs.expectMessage(u"o formato do modelo não é DOCX, ODT, RTF nem DOC"_s, ui::Ok, ui::MsgType::Warning);
    dialogs.expectMessage(md::ProcessoConcluido, ui::Ok, ui::MsgType::Information);
    UiDriver::pressButton(tela.B_Imprime);
    dialogs.verify();
    korva::print::CurrentPrinter::reset();
    // Four rows less the unreadable declaration of CT-e 2 leave three files, each converted to PDF
    // and sent to "laser" once.
    EXPECT_EQ(shell.impressos, (QStringList{u"contrato.docx-10.pdf laser 1"_s, u"declaracao.rtf-10.pdf laser 1"_s,
                                            u"contrato.docx-20.pdf laser 1"_s}));
    EXPECT_TRUE(shell.abertos.isEmpty());
    // The queue gathers waits from both screens; the first printed nothing, so the six belong to
    // the three files above.
    EXPECT_EQ(fila.esperas.size(), 6);
}

} // namespace
