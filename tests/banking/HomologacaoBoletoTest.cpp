/*
 * Runs the homologation check of a boleto's settings against a test database and compares what it
 * leaves behind: message boxes, divergence rows, the stored key and the history. The fixture
 * points KORVA_CONFIG at its own settings file, fills title 1 through the boleto form and hands
 * that form to the check. A hand-written key of 58 values joined by | serves as the independent
 * reference. Configuration changes stay in the database from one check to the next, so the order
 * of the state table matters, and the other database tests begin by running Reinicio.
 */
#include "BoletoDadosTitulo.h"

#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/U_Rel_DivergenciaHomologacao.h"
#include "banking/U_ValidacaoHomologacaoBoleto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "framework/U_Preview.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

const QString EmHomologacao = u"ATENÇÃO! Conta Corrente em Homologação!"_s;
// Field name of the divergence row written when the two keys hold different numbers of values. Its
// old and new values are then counts, not field contents, and the box with the next text goes with
// it.
const QString Quantidade = u"ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"_s;
const QString CaixaQuantidade = u"Houve Alteração na quantidade de registro que compõem a chave de homologação!"_s;
// The configuration the key written by hand describes, without an approval row.
const QString Reinicio = uR"sql(DELETE FROM korva_fin.homologacao_boleto;
UPDATE korva_fin.banco SET local_pagamento = 'PAGAR EM QUALQUER BANCO', observacao_boleto = NULL WHERE codigo_banco = 341;
UPDATE korva_fis.empresa SET endereco = 'RODOVIA BR 163 KM' WHERE codigo_empresa = 1;
)sql"_s;

// Title 1 of bank 341 on its default account 3410, species 1 (fine 2,5%,
// extra fee 1234,5), and a cipher key part of the installation's settings.
class HomologacaoBoletoTest : public test::SuiteBoleto<HomologacaoBoletoTest> {
public:
    // The fine and the fee have fractions on purpose: they must reach the key as "2,5" and
    // "1234,5", which pins the decimal comma and the absence of a thousands separator.
    static QString dados()
    {
        return test::tituloBoleto(1, 341) + uR"sql(
UPDATE korva_fin.especie_cobranca SET multa = 2.5, taxa_adicional = 1234.5 WHERE id_especie_cobranca = 1;
UPDATE korva_fin.banco SET local_pagamento = 'PAGAR EM QUALQUER BANCO' WHERE codigo_banco = 341;
)sql"_s;
    }

protected:
    void SetUp() override
    {
        SuiteBoleto::SetUp();
        // Kept so that TearDown can put it back. qgetenv gives a null array for an unset variable
        // and an empty one for a variable set to nothing.
        m_anterior = qgetenv("KORVA_CONFIG");
        const QString arquivo = m_pasta.filePath(u"korva.ini"_s);
        {
            // The inner block destroys the QSettings object, which writes the file to disk.
            // Without it the file might not exist yet when its permissions are set below.
            QSettings s(arquivo, QSettings::IniFormat);
            s.setValue(u"cipher/chave"_s, u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstu"_s);
        }
        // A secret of the settings: the file is the user's alone.
        QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
        qputenv("KORVA_CONFIG", arquivo.toLocal8Bit());
    }
    void TearDown() override
    {
        // Tests for null, not for empty, so a variable that was set to an empty value is restored
        // as such instead of being removed.
        if (m_anterior.isNull())
            qunsetenv("KORVA_CONFIG");
        else
            qputenv("KORVA_CONFIG", m_anterior);
        SuiteBoleto::TearDown();
    }

    // Fills title 1 and checks it, as the generation does.
    void verifica(TF_eDocImpressaoBoleto& f)
    {
        // The selection is the session's own.
        db::Session& s = *db::Session::defaultSession();
        // Key 10 is emptied before title 1 goes in, so repeated checks on the same session select
        // the title once rather than piling up rows.
        s.exec(u"DELETE FROM korva.clausula_in WHERE chave = 10"_s);
        s.exec(u"INSERT INTO korva.clausula_in (chave, numero) VALUES (10, 1)"_s);
        // The order counts: titles and parameters are opened first, PreencherBoleto fills from the
        // row at index 0, and the check then works on the filled form.
        f.AbreTitulos(false, u"M"_s, 0, QDate(2024, 3, 10));
        f.AbreParametros();
        f.PreencherBoleto(0);
        ValidaHomologacaoBoleto(f);
    }

    QStringList divergencias()
    {
        db::Query q;
        // Each row becomes "field|old|new", and concat turns a null value into empty text instead
        // of making the whole string null. The ordering keeps the list comparable. No connection
        // filter appears here, so the two-connection test relies on the table itself showing a
        // session only its own rows.
        q.setSql(u"select concat(campo_alterado, '|', valor_antigo, '|', valor_novo) d, sequencial_titulo_receber, "
                 "sequencial_conta_corrente, id_especie_cobranca from korva_fin.divergencia_homologacao_boleto "
                 "order by campo_alterado"_s);
        q.open();
        QStringList r;
        for (q.first(); !q.eof(); q.next()) {
            // These checks run per row, so an empty result passes them; the callers compare the
            // returned list to catch that.
            EXPECT_EQ(q.fieldByName(u"sequencial_titulo_receber"_s).asString(), u"1"_s);
            EXPECT_EQ(q.fieldByName(u"sequencial_conta_corrente"_s).asString(), u"3410"_s);
            r.append(q.fieldByName(u"d"_s).asString());
        }
        return r;
    }

    QTemporaryDir m_pasta;
    QByteArray m_anterior;
};

// The key of title 1 written by hand from the key's rules, as the original
// stores it: text of each value, numbers shortest with a decimal comma.
QString chaveAMao(const QString& endereco = u"RODOVIA BR 163 KM, 12 DISTRITO INDUSTRIAL"_s)
{
    // Positions count from 0 and match RotuloCampoHomologacao: 7 is the payment place, 42 the
    // observation, empty here because the column is null. An empty value still takes its place, so
    // 58 values give 57 separators. The address at 13 is the company's street followed by more
    // text, which is why changing only the street alters it.
    const QStringList v = {
        {},  {}, u"79800000 DOURADOS MS"_s, {}, u"0"_s, u"1234,5"_s, {}, u"PAGAR EM QUALQUER BANCO"_s, u"109"_s, {},
        {}, u"CONTA 341"_s, {}, endereco, {}, {}, {}, {}, {}, u"000000076543218"_s, u"7654321"_s, u"8"_s,
        u"1234567"_s, {}, u"3410"_s, u"67890"_s, u"1"_s, {}, u"2,5"_s, u"4"_s, u"1"_s, u"0"_s, u"000"_s, u"B"_s, {},
        {}, {}, {}, u"7654321"_s, u"8"_s, {}, u"1"_s, {}, {}, {}, {}, u"1234"_s, u"5"_s, {}, {}, {}, {}, u"0"_s, {},
        {}, {}, {}, {},
    };
    EXPECT_EQ(v.size(), 58);
    return v.join(u'|');
}

} // namespace

// The approval of account 3410 and species 1 through its states, one check
// per row, each on what the rows before left.
TEST_F(HomologacaoBoletoTest, EstadosDaHomologacao)
{
    struct Caso {
        // The name is also compared further down to select the extra checks of two rows. Renaming
        // a row here alone would silently skip them.
        const char* nome;
        QString antes;
        QStringList mensagens;
        // Expected rows as divergencias() returns them, in field name order.
        QStringList divergencias;
    };
    // The lambda gives the enciphering a fixed number. Other tests pass 7 and 1 and the "D" call
    // below passes none, so reading a key back does not depend on which number was used.
    const QString cifradaAMao = CriptografaTexto(u"E"_s, chaveAMao(), QString(), [] { return 0x5A; });
    // The counts in the divergences are separators, or values minus one. The stored key has 57; a
    // | inside the street makes the current key 58, hence "57|58". A null stored key counts as -1,
    // hence "-1|57". On a count mismatch no single field is reported, though the address differs
    // too. A changed field with equal counts writes a row but shows no box.
    const Caso casos[] = {
        {"no approval row", {}, {}, {}},
        {"null flag records the key",
         u"INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente) VALUES (1, 3410)"_s,
         {EmHomologacao}, {}},
        {"approved and unchanged", u"UPDATE korva_fin.homologacao_boleto SET homologado = 1"_s, {}, {}},
        {"a key built by hand", u"UPDATE korva_fin.homologacao_boleto SET chave_boleto = '%1'"_s.arg(cifradaAMao), {},
         {}},
        {"payment place changed",
         u"UPDATE korva_fin.banco SET local_pagamento = 'SOMENTE NA AGÊNCIA' WHERE codigo_banco = 341"_s, {},
         {u"Local Pagamento|PAGAR EM QUALQUER BANCO|SOMENTE NA AGÊNCIA"_s}},
        {"a | in the address",
         u"UPDATE korva_fin.banco SET local_pagamento = 'PAGAR EM QUALQUER BANCO' WHERE codigo_banco = 341;"
         "UPDATE korva_fis.empresa SET endereco = 'RODOVIA|BR 163 KM' WHERE codigo_empresa = 1"_s,
         {CaixaQuantidade}, {Quantidade + u"|57|58"_s}},
        {"an empty stored key",
         u"UPDATE korva_fis.empresa SET endereco = 'RODOVIA BR 163 KM' WHERE codigo_empresa = 1;"
         "UPDATE korva_fin.homologacao_boleto SET chave_boleto = NULL"_s,
         {CaixaQuantidade}, {Quantidade + u"|-1|57"_s}},
        {"version 2 compares nothing", u"UPDATE korva_fin.homologacao_boleto SET versao_chave_boleto = 2"_s, {}, {}},
        {"version 2 in approval records an empty key",
         u"UPDATE korva_fin.homologacao_boleto SET homologado = 0, chave_boleto = 'x'"_s, {EmHomologacao}, {}},
        {"a line break recorded in the observation",
         u"UPDATE korva_fin.homologacao_boleto SET versao_chave_boleto = 1;"
         "UPDATE korva_fin.banco SET observacao_boleto = E'Pagar até o vencimento.\\r\\nObrigado.' "
         "WHERE codigo_banco = 341"_s,
         {EmHomologacao}, {}},
        {"the same observation on one line, approved",
         u"UPDATE korva_fin.homologacao_boleto SET homologado = 1;"
         "UPDATE korva_fin.banco SET observacao_boleto = 'Pagar até o vencimento.Obrigado.' WHERE codigo_banco = 341"_s,
         {}, {}},
    };
    // One form serves all the rows, so each check must read the changed configuration again rather
    // than reuse values from the previous fill. The last two rows also show that a line break is
    // dropped, not replaced by a space: the key recorded with CR LF in the observation equals that
    // of the joined text.
    TF_eDocImpressaoBoleto f;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.antes.isEmpty())
            exec(c.antes);
        // A fresh script per row, so a row with no expected messages starts with none left from
        // the row before.
        test::ScriptedDialogs dialogs;
        for (const QString& m : c.mensagens)
            dialogs.expectMessage(m, ui::Ok, ui::MsgType::Warning);
        verifica(f);
        dialogs.verify();
        // Both boxes are of the warning type; only the caption tells the homologation notice from
        // the count error.
        for (const auto& r : dialogs.records())
            EXPECT_EQ(r.caption, r.text == EmHomologacao ? u".:: Advertência ::."_s : u".:: Erro ::."_s);
        // Also proves that old rows are cleared. The version 2 row compares nothing, yet the
        // "-1|57" row left by the check before it must be gone.
        EXPECT_EQ(divergencias(), c.divergencias);
        EXPECT_EQ(ExisteDivergenciaHomologacao(), !c.divergencias.isEmpty());
        // The shared record must end with id 0 after every check, including those that found a
        // homologation row.
        EXPECT_EQ(HomologacaoBoleto.Id_homologacao_boleto, 0);

        const QString nome = QString::fromLatin1(c.nome);
        if (nome == u"null flag records the key") {
            // The flag goes to 0, the key deciphers to the one built by hand,
            // and the history has the boleto's row.
            EXPECT_EQ(scalar(u"SELECT homologado FROM korva_fin.homologacao_boleto"_s), u"0"_s);
            // Compares deciphered text, since the stored cipher text was not made with the fixed
            // number used above.
            EXPECT_EQ(CriptografaTexto(u"D"_s, scalar(u"SELECT chave_boleto FROM korva_fin.homologacao_boleto"_s),
                                       QString()),
                      chaveAMao());
            EXPECT_EQ(scalar(u"SELECT versao_chave_boleto FROM korva_fin.homologacao_boleto"_s), u"1"_s);
            EXPECT_EQ(scalar(u"SELECT usuario_chave_boleto = upper(session_user) FROM korva_fin.homologacao_boleto"_s),
                      u"t"_s);
            // The concatenation reads as count 1, type B, title 1, account 3410 and species 1,
            // giving "1B134101". A second group would come back as another row.
            EXPECT_EQ(scalar(u"SELECT concat(count(*), tipo, sequencial_titulo_receber, sequencial_conta_corrente, "
                             "id_especie_cobranca) FROM korva_fin.historico_homologacao "
                             "GROUP BY tipo, sequencial_titulo_receber, sequencial_conta_corrente, id_especie_cobranca"_s),
                      u"1B134101"_s);
        }
        if (nome == u"version 2 in approval records an empty key") {
            // The row started with 'x' as its key, so null here means the check overwrote it,
            // while the version stays 2.
            EXPECT_EQ(scalar(u"SELECT coalesce(chave_boleto, '<null>') FROM korva_fin.homologacao_boleto"_s),
                      u"<null>"_s);
            EXPECT_EQ(scalar(u"SELECT versao_chave_boleto FROM korva_fin.homologacao_boleto"_s), u"2"_s);
        }
    }
    // Three rows were in homologation: the null flag, version 2 with flag 0, and the line break.
    // Approved rows add no history. Reinicio does not clear this table, so the total holds only if
    // nothing wrote to it earlier.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.historico_homologacao"_s), u"3"_s);
}

// The labels of the 58 positions, the two that share one name included.
TEST(HomologacaoBoletoRotulos, CinquentaEOitoPosicoes)
{
    EXPECT_EQ(RotuloCampoHomologacao(0), u"Número Documento"_s);
    EXPECT_EQ(RotuloCampoHomologacao(7), u"Local Pagamento"_s);
    EXPECT_EQ(RotuloCampoHomologacao(42), u"Observação"_s);
    // Positions 44 and 50 have the same label, so a label alone cannot identify a position in the
    // key.
    EXPECT_EQ(RotuloCampoHomologacao(44), u"Conta Correspondente"_s);
    EXPECT_EQ(RotuloCampoHomologacao(46), u"Agencia Default"_s);
    EXPECT_EQ(RotuloCampoHomologacao(50), u"Conta Correspondente"_s);
    EXPECT_EQ(RotuloCampoHomologacao(57), u"Exibir Aviso de Término da Faixa"_s);
    // One past the last position, 57, gives empty text.
    EXPECT_TRUE(RotuloCampoHomologacao(58).isEmpty());
}

// Two connections check at once: each deletes and counts its own rows only.
TEST_F(HomologacaoBoletoTest, DuasConexoesVeemSoSuasDivergencias)
{
    // No key is given, so the column stays null and the first check must report "-1|57".
    exec(Reinicio + u"INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, "
                    "homologado, versao_chave_boleto) VALUES (1, 3410, 1, 1)"_s);
    {
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(CaixaQuantidade, ui::Ok, ui::MsgType::Warning);
        TF_eDocImpressaoBoleto f;
        verifica(f);
    }
    ASSERT_EQ(divergencias(), QStringList{Quantidade + u"|-1|57"_s});

    auto outra = database().connect();
    db::Session segunda;
    segunda.attach(outra.get());
    db::Session* primeira = db::Session::defaultSession();
    // verifica and the form work on the default session, so it is switched before the second form
    // is built. Only non-fatal checks follow until it is restored: a fatal one would return early
    // and leave the default pointing at a destroyed local.
    db::Session::setDefaultSession(&segunda);
    {
        exec(u"UPDATE korva_fin.homologacao_boleto SET chave_boleto = '%1'"_s.arg(
            CriptografaTexto(u"E"_s, chaveAMao(), QString(), [] { return 7; })));
        test::ScriptedDialogs dialogs;
        TF_eDocImpressaoBoleto f;
        exec(u"UPDATE korva_fin.banco SET local_pagamento = 'OUTRO' WHERE codigo_banco = 341"_s);
        verifica(f);
        EXPECT_EQ(divergencias(), QStringList{u"Local Pagamento|PAGAR EM QUALQUER BANCO|OUTRO"_s});
        // Puts the payment place back, as the configuration is shared by both connections.
        exec(u"UPDATE korva_fin.banco SET local_pagamento = 'PAGAR EM QUALQUER BANCO' WHERE codigo_banco = 341"_s);
    }
    db::Session::setDefaultSession(primeira);
    // The second check left the first connection's row alone.
    EXPECT_EQ(divergencias(), QStringList{Quantidade + u"|-1|57"_s});
    EXPECT_TRUE(ExisteDivergenciaHomologacao());
    segunda.detach();
}

// The divergence report: the page model of a check with one changed field.
TEST_F(HomologacaoBoletoTest, RelatorioDeDivergencias)
{
    exec(Reinicio + u"INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, "
                    "homologado, versao_chave_boleto, chave_boleto) VALUES (1, 3410, 1, 1, '%1');"
         "UPDATE korva_fin.banco SET local_pagamento = 'SOMENTE NA AGÊNCIA' WHERE codigo_banco = 341"_s.arg(
             CriptografaTexto(u"E"_s, chaveAMao(), QString(), [] { return 1; })));
    TF_eDocImpressaoBoleto f;
    verifica(f);
    // The place is restored before printing, so the report must take its values from the recorded
    // divergence row, not from the bank's current data.
    exec(u"UPDATE korva_fin.banco SET local_pagamento = 'PAGAR EM QUALQUER BANCO' WHERE codigo_banco = 341"_s);
    ASSERT_TRUE(ExisteDivergenciaHomologacao());

    TF_Rel_DivergenciaHomologacao rel;
    // A fixed print time keeps the page text the same on every run.
    rel.ppReport.printDateTime = QDateTime(QDate(2024, 3, 10), QTime(9, 5));
    QString modelo;
    const QString usuario = test::testUser().toUpper();
    test::ScriptedDialogs dialogs;
    // The handler runs while the preview is open, inside the print call below, so the pages are
    // generated while the report's data is still available.
    dialogs.expectModal([&](QWidget* w) {
        EXPECT_TRUE(qobject_cast<TF_Preview*>(w));
        for (const auto& p : rel.ppReport.generate()) {
            modelo += u"page %1 %2x%3\n"_s.arg(p.number).arg(p.size.width()).arg(p.size.height());
            for (const auto& i : p.items) {
                if (i.kind != print::ReportElement::Kind::Text)
                    continue;
                // Two fixed decimals keep the sizes stable in the stored file. The text is filled
                // in last, so a percent sign with a digit inside it cannot be taken for a
                // placeholder. The user's name is replaced because it depends on the test setup.
                modelo += u"  %1 %2,%3 %4x%5 %6pt%7 \"%8\"\n"_s.arg(i.name)
                              .arg(i.rect.x(), 0, 'f', 2)
                              .arg(i.rect.y(), 0, 'f', 2)
                              .arg(i.rect.width(), 0, 'f', 2)
                              .arg(i.rect.height(), 0, 'f', 2)
                              .arg(i.font.pointSize)
                              .arg(i.font.bold ? u" bold"_s : QString())
                              .arg(i.text == usuario ? u"<usuário>"_s : i.text);
            }
        }
        return 0;
    });
    rel.Pr_ImprimeDivergenciaHomologacao();
    dialogs.verify();
    // The report's query must be closed once the preview has ended.
    EXPECT_FALSE(rel.Q_DivergenciaHomologacaoBoleto->active());
    test::expectGoldenIn(test::goldenDir(u"banking"_s), u"divergencia_homologacao.txt"_s, modelo.toUtf8());
}
