// What a save of the inbound-invoice detail writes, the delete refusal, and
// two workstations: a close made meanwhile, two returns numbered at once.
#include "inbound/Detalhe.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

namespace korva::detalhe_entrada {
namespace {

// Drives the invoice detail window and then reads the rows back with SQL, so the verdict rests
// mainly on what reached the tables. Rows are seeded by notaGravada and opened through the list by
// altera, while new returns are filled in by devolucaoPropria. A dialog's answer has to be queued
// before the press that raises it. The numbering tests compare proximo before and after a save,
// and the tests with two workstations use a second connection as the other one.
class GravacaoNotaEntradaTest : public DetalheTest {
protected:
    // An invoice of supplier 3001 as the list shows it (category 3001, model 01).
    void notaGravada(int n, const QString& colunas = {}, const QString& valores = {})
    {
        // The number n serves both as key and as invoice number. The two-argument arg fills %2 and
        // %3 in one pass, so text passed in is not searched for further markers. The extra columns
        // and values must match in count and order, without a leading comma: it is added here.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada "
                            "(sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, "
                            "sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, especie, serie%2) "
                            "VALUES (%1, %1, 301, 'A', 'M',"
                            " DATE '2026-12-15', DATE '2026-12-06', 3001, 1, 3001, "
                            "10, 'NFE', '1'%3)")
                 .arg(n)
                 .arg(colunas.isEmpty() ? QString() : u", "_s + colunas,
                      valores.isEmpty() ? QString() : u", "_s + valores));
    }

    // Opens the invoice numbered n by "&Altera" on the list, or by a double click on its row.
    void altera(test::ScriptedDialogs& dialogs, int n, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive,
                bool duploClique = false)
    {
        abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
            clicaLinha(l, n);
            // Queued before the click, since the modal detail runs inside it; drive is called from
            // there, while the window is open.
            dialogs.expectModal([&](QWidget* w) {
                auto* d = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(w);
                // An ASSERT needs a function returning void and this handler returns an int, hence
                // EXPECT followed by a test of the pointer.
                EXPECT_TRUE(d);
                if (d)
                    drive(*d);
                return 0;
            });
            if (!duploClique) {
                ASSERT_TRUE(test::UiDriver::pressButton(l.B_Altera));
                return;
            }
            // The current cell lies on the row just clicked. visualRect gives its place in
            // viewport coordinates, so the double click goes to the viewport and not to the grid
            // itself.
            ui::DBGrid* g = l.grd_NotasEntrada;
            const QModelIndex celula = g->currentIndex();
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(celula).center());
        });
    }

    // A new return of the category that prints its note, to customer 3001.
    static void devolucaoPropria(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        valida(d, 0);
        digita(d.DBEdit28, u"3005"_s);
        d.Lista->Q_Nota_Entrada->fieldByName(u"CODIGO_FORNECEDOR"_s).clear();
        digita(d.DBEdit1, u"3001"_s);
        poe(d, "CODIGO_MODELO_DOCUMENTO", 55);
        poe(d, "ID_MODELO_DOCUMENTO_EFD", 55);
        // The key's edit is disabled for such a return, so the value is put into the field by
        // name. It gives the save a key to discard.
        poe(d, "CHAVE_ACESSO_NFE", chave(7000));
    }

    // Looks at the next number without taking it: asked twice in a row, it gives the same one.
    // "DS" and "NS" share one count, so a number used by a return is gone for outbound invoices
    // too.
    QString proximo(const char* tipo)
    {
        return scalar(QStringLiteral("SELECT korva_mat.gerar_numero_nfe(301, '%1')").arg(QLatin1String(tipo)));
    }
};

TEST_F(GravacaoNotaEntradaTest, AReturnPrintedByTheFirmTakesOriginDAndTheNextNumber)
{
    // Read before the save, as the number it is expected to take: with 41 here, the return is
    // stored as 41 and both later looks give 42.
    const int numero = proximo("DS").toInt();
    test::ScriptedDialogs dialogs;
    QString chaveNota;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        devolucaoPropria(d);
        EXPECT_EQ(d.Label1->text(), u"Cliente"_s);
        EXPECT_FALSE(d.DBEdit_ChaveAcessoNFe->isEnabled());
        chaveNota = campo(d, "SEQUENCIAL_NOTA_ENTRADA");
        ASSERT_TRUE(test::UiDriver::pressButton(d.B_Grava));
    });
    dialogs.verify();
    // The firm issues it: no typed key stays.
    EXPECT_EQ(scalar(u"SELECT origem || ' ' || nota_entrada || ' ' || "
                     u"coalesce(chave_acesso_nfe, '-') || ' ' ||"
                     u" codigo_cliente || ' ' || coalesce(codigo_fornecedor::text, "
                     u"'-') FROM korva_mat.nota_entrada"
                     u" WHERE sequencial_nota_entrada = "_s
                     + chaveNota),
              u"D %1 - 3001 -"_s.arg(numero));
    // Neither the next return nor the next outbound invoice takes it again.
    EXPECT_EQ(proximo("DS").toInt(), numero + 1);
    EXPECT_EQ(proximo("NS").toInt(), numero + 1);
}

// 7601 opened by "&Altera", the imported 7602 by a double click on its row.
TEST_F(GravacaoNotaEntradaTest, ATypedKeyGoesWithANonElectronicModelAndAnImportedRowKeepsItsKey)
{
    // 7601 has a key but is not marked as imported, so the save has to drop the key; 7602 has
    // importada = 1 and keeps its own.
    notaGravada(7601, u"chave_acesso_nfe"_s, u"'%1'"_s.arg(chave(7601)));
    notaGravada(7602, u"chave_acesso_nfe, importada"_s, u"'%1', 1"_s.arg(chave(7602)));
    for (int n : {7601, 7602}) {
        SCOPED_TRACE(n);
        test::ScriptedDialogs dialogs;
        altera(
            dialogs, n,
            [&](TF_Nota_Entrada_Detalhe_Novo& d) {
                // isVisibleTo asks whether the image would show inside the detail, whatever the
                // state of the window itself.
                EXPECT_EQ(d.imgChaveValidaSefaz->isVisibleTo(&d), n == 7602);
                // Going from 10.00 to 12.50 proves that the row was really written, so the key
                // kept on 7602 cannot come from a save that did nothing.
                poe(d, "VALOR_TOTAL", 12.5);
                ASSERT_TRUE(test::UiDriver::pressButton(d.B_Grava));
            },
            n == 7602);
        dialogs.verify();
    }
    EXPECT_EQ(scalar(u"SELECT valor_total || ' ' || coalesce(chave_acesso_nfe, "
                     u"'-') FROM korva_mat.nota_entrada"
                     u" WHERE sequencial_nota_entrada = 7601"_s),
              u"12.50 -"_s);
    EXPECT_EQ(scalar(u"SELECT valor_total || ' ' || coalesce(chave_acesso_nfe, "
                     u"'-') FROM korva_mat.nota_entrada"
                     u" WHERE sequencial_nota_entrada = 7602"_s),
              u"12.50 "_s + chave(7602));
}

TEST_F(GravacaoNotaEntradaTest, AnInvoiceWithAPurchaseOrderIsNotDeleted)
{
    notaGravada(7801);
    notaGravada(7802);
    // The order points at 7801 alone. 7802 goes through the same steps without an order, and its
    // delete must succeed.
    exec(u"INSERT INTO korva_mat.ordem_compra_entregue "
         u"(id_ordem_compra_entregue, sequencial_nota_entrada,"
         u" numero_ordem_compra) VALUES (7801, 7801, 55)"_s);
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        for (int n : {7801, 7802}) {
            SCOPED_TRACE(n);
            clicaLinha(l, n);
            // The question comes first for both invoices, so the refusal is an answer to a Yes and
            // is queued second.
            dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
            if (n == 7801)
                dialogs.expectMessage(u"NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI "
                                      u"ORDEM DE COMPRA. EXCLUA A ORDEM "
                                      u"DE COMPRA ANTES DE EXCLUIR A NOTA"_s,
                                      ui::Ok, ui::MsgType::Error);
            ASSERT_TRUE(test::UiDriver::pressButton(l.B_Exclui));
            // Checked inside the loop, so that a message that did not come is reported for its own
            // invoice and is not left over for the next round.
            EXPECT_EQ(dialogs.remaining(), 0);
        }
    });
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT string_agg(sequencial_nota_entrada::text, ' ') "
                     u"FROM korva_mat.nota_entrada"
                     u" WHERE sequencial_nota_entrada IN (7801, 7802)"_s),
              u"7801"_s);
}

// The other workstation closes the invoice while this one has it open.
TEST_F(GravacaoNotaEntradaTest, ASaveFromADetailOpenedBeforeAnotherClosedTheInvoiceIsRefused)
{
    notaGravada(7901);
    test::ConnPtr outra = database().connect();
    test::ScriptedDialogs dialogs;
    altera(dialogs, 7901, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Runs on its own connection with no BEGIN, so the change is committed before the save
        // starts, while the detail still holds the row as it read it, with situacao 'A'.
        naConexao(outra.get(),
                  u"UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 7901"_s);
        poe(d, "VALOR_TOTAL", 99.0);
        test::UiDriver::pressButton(d.B_Grava);
        // After the refusal the dataset is still in edit and the window still open.
        EXPECT_EQ(d.Lista->Q_Nota_Entrada->state(), db::DatasetState::Edit);
        EXPECT_TRUE(d.isVisible());
    });
    ASSERT_EQ(m_erros.size(), 1);
    EXPECT_TRUE(m_erros.first().startsWith(u"O registro foi alterado por outro usuário"_s))
        << m_erros.first().toStdString();
    m_erros.clear();
    // F comes from the other workstation and 10.00 from the seed: the refused 99.00 reached
    // neither.
    EXPECT_EQ(scalar(u"SELECT situacao || ' ' || valor_total FROM korva_mat.nota_entrada"
                     u" WHERE sequencial_nota_entrada = 7901"_s),
              u"F 10.00"_s);
}

// A return saved while another workstation numbers in the series (another
// return, or the invoicing run): the save waits for the other's commit on the
// company's one numbering lock and takes the next number; a refused save
// takes none.
TEST_F(GravacaoNotaEntradaTest, TwoReturnsSavedAtOnceGetTwoNumbersAndARefusedSaveFreesItsNumber)
{
    // Both cases start with BEGIN and have no COMMIT, so lock and number stay held when naConexao
    // returns. The first takes the lock by name before it draws; the second has no such call in
    // its statement, yet the save must wait for it just the same.
    struct Caso {
        const char* nome;
        const char* outra; // the other workstation's numbering, key 7951
        const char* numero;
        bool dono; // the run's statement stores through the owner's routine
    } casos[] = {
        {"another return",
         "BEGIN; SELECT korva_mat.trava_numeracao_nota_saida(301);"
         " INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao, origem,"
         " sequencial_categoria, codigo_indice, codigo_cliente, serie, especie)"
         " VALUES (7951, korva_mat.gerar_numero_nfe(301, 'DS'), 301, 'A', 'D', 3005, 1, 3001, '1', 'NFE')",
         "SELECT nota_entrada FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 7951", false},
        {"the invoicing run",
         "BEGIN; INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie)"
         " VALUES (7951, 301, korva_mat.proximo_numero_nota_saida(301, 'NFe', '1'), 'NFe', '1')",
         "SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 7951", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Read again for each case, as the first case's return stays in the table. With 20 here:
        // the refused save leaves 20 free, the other workstation takes 20, the return gets 21 and
        // the last look gives 22.
        const int numero = proximo("DS").toInt();
        test::ScriptedDialogs dialogs;
        QString chaveNota;
        test::ConnPtr outra = c.dono ? database().connectOwner() : database().connect();
        novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Refused after the number is drawn: the number stays free.
            devolucaoPropria(d);
            poe(d, "VALOR_TOTAL", -1.0);
            dialogs.expectMessage(u"O valor total não pode ser negativo! Por favor, "
                                  u"verifique se já foi informado o valor "
                                  u"total dos Produtos ou dos Serviços ou se o valor "
                                  u"do desconto não está deixando o total "
                                  u"da nota com valor Negativo!"_s);
            ASSERT_TRUE(test::UiDriver::pressButton(d.B_Grava));
            EXPECT_EQ(proximo("DS").toInt(), numero);

            // The other workstation holds the lock and its number.
            naConexao(outra.get(), QString::fromUtf8(c.outra));
            std::atomic<bool> esperou = false;
            // This thread will be held inside the save until the lock is free, so another one has
            // to send the COMMIT. The helper watches over a connection of its own, and outra is
            // left to it until the join, as two threads must not use one libpq connection at once.
            std::thread primeiro([&] {
                test::ConnPtr olha = database().connect();
                // At most 3000 turns of 10 ms, about 30 seconds plus the time of the queries.
                for (int i = 0; i < 3000 && !esperou; ++i) {
                    // The holder's lock counts as granted, so a row that is not granted is a
                    // session waiting for one, here the save.
                    PGresult* r = PQexec(olha.get(), "SELECT count(*) FROM pg_locks"
                                                     " WHERE locktype = 'advisory' AND NOT granted");
                    esperou = PQresultStatus(r) == PGRES_TUPLES_OK && std::atoi(PQgetvalue(r, 0, 0)) > 0;
                    PQclear(r);
                    if (!esperou)
                        QThread::msleep(10);
                }
                // Sent even when the time ran out: without it the save would go on waiting and the
                // test would hang instead of failing on esperou.
                PQclear(PQexec(outra.get(), "COMMIT"));
            });
            poe(d, "VALOR_TOTAL", 100.0);
            chaveNota = campo(d, "SEQUENCIAL_NOTA_ENTRADA");
            // The number shown was the other's: the save says which it took.
            dialogs.expectMessage(u"Número alterado para "_s + QString::number(numero + 1));
            // Kept and checked after the join: an ASSERT here would return with the thread still
            // joinable, and its destructor would then terminate the program.
            const bool gravou = test::UiDriver::pressButton(d.B_Grava);
            primeiro.join();
            EXPECT_TRUE(gravou);
            // The numbers alone would not prove that the save met the lock; this does.
            EXPECT_TRUE(esperou);
        });
        dialogs.verify();
        EXPECT_EQ(scalar(QString::fromUtf8(c.numero)), QString::number(numero));
        EXPECT_EQ(scalar(u"SELECT nota_entrada FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = "_s + chaveNota),
                  QString::number(numero + 1));
        EXPECT_EQ(proximo("NS").toInt(), numero + 2);
        // The other workstation's row is in one of the two tables, depending on the case, and the
        // delete on the other finds nothing.
        exec(u"DELETE FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 7951;"
             u" DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 7951"_s);
    }
}

} // namespace
} // namespace korva::detalhe_entrada
