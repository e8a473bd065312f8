// The related-documents quick entry as `korva --tela nota-entrada-documentos`
// opens it over the company's newest open inbound invoice: a number found
// among all parties, two matches sent to the search, a load list already
// related elsewhere by the category's flag, and a load list typed with a
// letter, which writes nothing.
#include "inbound/Detalhe.h"

#include "inbound/detail/documentos/U_Nota_Entrada_Detalhe_Documentos_Novo.h"
#include "support/UiDriver.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QTabBar>
#include <QTabWidget>

namespace korva::detalhe_entrada {
namespace {

using TelaRapida = TF_Nota_Entrada_Detalhe_Documentos_Novo;

// Seeds a small fixed set of invoices around inbound 8501, drives the modal screen with real
// keystrokes and clicks, and judges the outcome by the rows left in the database. The only other
// relation seeded is 8503 to 85011, and the load-list cases depend on it.
class DocumentosRapidosNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        // The inserts below use fixed keys and, except for the category, have no ON CONFLICT, so
        // rows left by an interrupted run must go first. Category 3501 is not deleted by limpa(),
        // hence its upsert, which also puts the flag back to 0.
        limpa();
        // 8501 is the newest open invoice; 8503 already relates invoice 85011.
        exec(u"INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " imprime_nota, ativa, id_modelo_documento_efd, permite_relacionar_romaneio) VALUES"
             " (3501, 'Frete de venda', 0, 0, 1, 1, 0) ON CONFLICT (sequencial_categoria) DO UPDATE"
             " SET permite_relacionar_romaneio = 0;"
             "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao, origem,"
             " data_entrada, data_emissao, sequencial_categoria, codigo_indice, codigo_fornecedor, valor_total, especie,"
             " serie) VALUES (8501, 8501, 301, 'A', 'M', DATE '2026-12-31', DATE '2026-12-31', 3501, 1, 3001, 100, 'CTE', '1'),"
             " (8502, 8502, 301, 'F', 'M', DATE '2026-12-01', DATE '2026-12-01', 3001, 1, 3002, 100, 'NFE', '1'),"
             " (8503, 8503, 301, 'F', 'M', DATE '2026-12-01', DATE '2026-12-01', 3001, 1, 3002, 100, 'CTE', '1'),"
             " (8504, 8504, 301, 'F', 'M', DATE '2026-12-01', DATE '2026-12-01', 3001, 1, 3001, 100, 'NFE', '1'),"
             " (8505, 8504, 301, 'F', 'M', DATE '2026-12-01', DATE '2026-12-01', 3001, 1, 3002, 100, 'NFE', '1');"
             "INSERT INTO korva_ven.romaneio (sequencial_romaneio, data) VALUES (8511, DATE '2026-12-01');"
             "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, codigo_cliente,"
             " nota_saida, serie, especie, situacao) VALUES (85011, 301, 8511, 3001, 7511, '1', 'NFE', 'A'),"
             " (85012, 301, 8511, 3001, 7512, '1', 'NFE', 'C');"
             "INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada,"
             " nota_saida_relacionada, tipo) VALUES (85001, 8503, 85011, 'S')"_s);
    }

    void TearDown() override
    {
        limpa();
        DetalheTest::TearDown();
    }

    // Relations go before the invoices they point to, and outbound invoices before their load
    // list. Relations are matched by inbound invoice rather than by their own id, so those the
    // screen writes for 8501 are removed along with the seeded 85001.
    void limpa()
    {
        exec(u"DELETE FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada BETWEEN 8501 AND 8509;"
             "DELETE FROM korva_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 85011 AND 85019;"
             "DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio = 8511;"
             "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 8501 AND 8509"_s);
    }

    // The relations of 8501 as text, in id order. concat() skips NULLs, so the related column that
    // is filled shows alone: inbound 8502 gives "E:8502", outbound 85011 gives "S:85011". Without
    // rows string_agg yields NULL, which the cases compare with an empty text.
    QString linhas()
    {
        return scalar(u"SELECT string_agg(concat(tipo, ':', nota_entrada_relacionada, nota_saida_relacionada), ' '"
                      " ORDER BY id_nota_entrada_documentos) FROM korva_mat.nota_entrada_documentos"
                      " WHERE sequencial_nota_entrada = 8501"_s);
    }

    // The screen by its name on company 301.
    void abreRapida(test::ScriptedDialogs& dialogs, const std::function<void(TelaRapida&)>& drive)
    {
        ZAVede(nullptr, host(), nullptr);
        // Every seeded invoice belongs to company 301, so it is set before the screen looks for
        // its invoice.
        naConexao(host(), u"SELECT korva.pkg_korva__set_empresa(301)"_s);
        // Registered before abre_tela(), because the handler runs while the modal screen is open;
        // drive is captured by reference and is used only within this call.
        dialogs.expectModal([&](QWidget* w) {
            auto* t = qobject_cast<TelaRapida*>(w);
            EXPECT_TRUE(t);
            if (t)
                drive(*t);
            return 0;
        });
        EXPECT_TRUE(abre_tela(nullptr, "nota-entrada-documentos"));
    }

    // Replaces the field's content as a user would. The closing Tab takes the focus away, so what
    // the screen does on leaving the field has happened before the caller saves.
    static void escreve(ui::Edit* e, const QString& texto)
    {
        e->setFocus();
        e->selectAll();
        test::UiDriver::type(texto, e);
        test::UiDriver::tab();
    }
};

TEST_F(DocumentosRapidosNotaEntradaTest, RelatesByNumberOrLoadListAndRefusesWhatItMustNot)
{
    struct Caso {
        const char* oQue;
        bool saida;
        const char* numero;   // inbound number, or outbound load list
        // The load list with a letter runs with 1, so its refusal cannot come from this flag.
        int permite;          // the category's PERMITE_RELACIONAR_ROMANEIO
        // Also decides whether a message is expected and whether the screen stays open.
        const char* recusa;   // empty: written, the screen closed
        ui::MsgType tipo;
        // In the format of linhas(). Load list 8511 holds 85011 and 85012, but 85012 has situation
        // 'C' and only "S:85011" is expected.
        const char* depois;
    } casos[] = {
        {"a number without CNPJ found among all parties", false, "8502", 0, "", ui::MsgType::Information, "E:8502"},
        {"a number two parties share", false, "8504", 0,
         "Existe mais de uma nota de entrada cadastrada com os parametros informados. \rPor favor, localize a nota "
         "desejada pelo botão de pesquisa!",
         ui::MsgType::Information, ""},
        {"a load list already related elsewhere", true, "8511", 0,
         "Operação não permitida: Uma ou mais Notas Saída do Romaneio 8511 já está(ão) lançada(s) na Nota Entrada 8503 !",
         ui::MsgType::Error, ""},
        {"the same load list where the category allows it", true, "8511", 1, "", ui::MsgType::Information, "S:85011"},
        {"a letter in the load list", true, "85a1", 1, "'85a1' não é um valor inteiro válido", ui::MsgType::Error, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        // Clears only what an earlier case wrote; the relation of 8503 must stay for the load-list
        // refusal.
        exec(u"DELETE FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 8501"_s);
        exec(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET permite_relacionar_romaneio = %1"
                            " WHERE sequencial_categoria = 3501")
                 .arg(c.permite));
        test::ScriptedDialogs dialogs;
        abreRapida(dialogs, [&](TelaRapida& t) {
            EXPECT_EQ(t.SequencialNotaEntrada, 8501);
            EXPECT_TRUE(t.txt_empresa_ne->text().startsWith(u"301 "_s)) << t.txt_empresa_ne->text().toStdString();
            if (c.saida) {
                QTabBar* abas = t.pc_Notas->tabBar();
                test::UiDriver::clickAt(abas, abas->tabRect(t.pc_Notas->indexOf(t.ts_nota_saida)).center());
                // A failed ASSERT leaves only this lambda, skipping the typing and the save; the
                // checks after abreRapida() still run.
                ASSERT_EQ(t.pc_Notas->currentWidget(), t.ts_nota_saida);
                escreve(t.edt_romaneio_ns, QString::fromLatin1(c.numero));
            } else {
                escreve(t.edt_numero_nota_ne, QString::fromLatin1(c.numero));
            }
            // Set up after the typing and just before the save, since the refusal is expected from
            // B_Grava and not from leaving the field.
            if (*c.recusa)
                dialogs.expectMessage(QString::fromUtf8(c.recusa), ui::Ok, c.tipo);
            test::UiDriver::pressButton(t.B_Grava);
            EXPECT_EQ(t.isVisible(), *c.recusa != 0);
            // A refused save leaves the modal screen open, so it is closed here to let abre_tela()
            // return.
            if (t.isVisible()) {
                EXPECT_TRUE(test::UiDriver::pressButton(t.B_Sair));
            }
        });
        dialogs.verify();
        // Read from the table, so a refusal that showed its message but still wrote a row would
        // fail.
        EXPECT_EQ(linhas(), QString::fromLatin1(c.depois));
    }
}

} // namespace
} // namespace korva::detalhe_entrada
